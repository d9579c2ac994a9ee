// typeset.so as its hosts use it: loaded by path, every entry point resolved by name.

#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "TypesetApi.h"

#include <QString>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

class TypesetModule : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Binding().Bind(QStringLiteral(LG_BINARY_DIR "/typeset.so"), kTypesetEntryPoints,
                       {u"Cannot initialize typeset.so"_s, u"Cannot initialize typeset.so."_s});
    }

    static LibraryBinding& Binding()
    {
        static LibraryBinding binding;
        return binding;
    }

    template <typename F> static F Fn(const char* name)
    {
        return reinterpret_cast<F>(Binding().Entry(name));
    }

#define TS(name) Fn<T##name>(#name)

    static std::uint32_t Load(const std::string& markup)
    {
        const std::uint32_t h = TS(Typeset_CreateObject)();
        TYPESET t{};
        t.lpXMLBuffer = markup.data();
        t.nXMLBufferSize = std::uint32_t(markup.size());
        EXPECT_EQ(TS(Typeset_LoadXML)(h, &t), 1);
        EXPECT_EQ(TS(Typeset_BuildTree)(h, &t), 1);
        return h;
    }
};

} // namespace

TEST_F(TypesetModule, ExportsExactlyItsEntryPoints)
{
    EXPECT_TRUE(ExportsExactly(QStringLiteral(LG_BINARY_DIR "/typeset.so"), kTypesetEntryPoints));
}

TEST_F(TypesetModule, RecordsKeepTheirFieldOrder)
{
    EXPECT_LT(offsetof(TYPESET, lpXMLBuffer), offsetof(TYPESET, nXMLBufferSize));
    EXPECT_LT(offsetof(TYPESET, nXMLBufferSize), offsetof(TYPESET, hDevice));
    EXPECT_LT(offsetof(TYPESET, hCanvas), offsetof(TYPESET, uResolution));
    EXPECT_LT(offsetof(TYPESET, uPhysicalHeight), offsetof(TYPESET, bCountPages));
    EXPECT_LT(offsetof(TYPESET, bCountPages), offsetof(TYPESET, uFirstPage));
    EXPECT_LT(offsetof(TYPESET, uLastPage), offsetof(TYPESET, lpPageBreakProc));
    EXPECT_LT(offsetof(TYPESET, lpPageBreakProc), offsetof(TYPESET, bSavePagesToFiles));
    EXPECT_LT(offsetof(TYPESET, bSavePagesToFiles), offsetof(TYPESET, lpPageSaveDir));
    EXPECT_LT(offsetof(TYPESET, lpPageSaveDir), offsetof(TYPESET, bPageFileFormat));
    EXPECT_LT(offsetof(PAGEBREAKPARAMS, hCanvas), offsetof(PAGEBREAKPARAMS, bSavePagesToFiles));
    EXPECT_LT(offsetof(PAGEBREAKPARAMS, bPageFileFormat), offsetof(PAGEBREAKPARAMS, lpPageSaveDir));
    EXPECT_LT(offsetof(PAGEBREAKPARAMS, lpPageSaveDir), offsetof(PAGEBREAKPARAMS, uRendObj));
}

TEST_F(TypesetModule, HandlesAreNeverReused)
{
    const std::uint32_t a = TS(Typeset_CreateObject)();
    EXPECT_EQ(TS(Typeset_FreeObject)(a), 1u);
    EXPECT_EQ(TS(Typeset_FreeObject)(a), 0u);
    const std::uint32_t b = TS(Typeset_CreateObject)();
    EXPECT_EQ(b, a + 1);
    TYPESET t{};
    EXPECT_EQ(TS(Typeset_LoadXML)(a, &t), 0);
    EXPECT_EQ(TS(Typeset_Reset)(a), 0u);
    EXPECT_EQ(TS(Typeset_GetPageCount)(a), 0u);
    EXPECT_EQ(TS(Typeset_LoadXML)(b, nullptr), 0);
    t.nXMLBufferSize = 5; // a length without a buffer
    EXPECT_EQ(TS(Typeset_LoadXML)(b, &t), 0);
    EXPECT_EQ(TS(Typeset_Reset)(12345), 0u);
    EXPECT_EQ(TS(Typeset_FreeObject)(b), 1u);
}

TEST_F(TypesetModule, RenderWithoutTreeAnswersFailure)
{
    const std::uint32_t h = TS(Typeset_CreateObject)();
    TYPESET t{};
    EXPECT_EQ(TS(Typeset_Paginate)(h, &t), 0);
    EXPECT_EQ(TS(Typeset_Render)(h, &t), 0);
    EXPECT_EQ(TS(Typeset_RenderRange)(h, &t), 0);
    EXPECT_EQ(TS(Typeset_GetPageCount)(h), 0u);
    EXPECT_EQ(TS(Typeset_GetSavedPagesFileCount)(h), 0u);
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(TS(Typeset_GetSavedPagesFiles)(h, 3, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(TS(Typeset_GetSavedPagesFiles)(h, 0, nullptr, 8), 0);
    EXPECT_EQ(TS(Typeset_GetSavedPagesFiles)(h, 0, buffer, 0), 0);
    TS(Typeset_FreeObject)(h);
}

TEST_F(TypesetModule, BrowsesTheTreeNodeByNode)
{
    const std::uint32_t h = Load("<document><head><title>Faktura żółć</title></head><body>"
                                 "<p fontsize='14pt'>Razem</p></body></document>");
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, 1), 1u);
    EXPECT_EQ(TS(Typeset_GetChildNodeCount)(h, 1), 1u);
    const std::uint32_t page = TS(Typeset_GetChildNodes)(h, 1, 0);
    EXPECT_EQ(page, 2u);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, page), 5u);
    const std::uint32_t p = TS(Typeset_GetChildNodes)(h, page, 0);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, p), 7u);
    const std::uint32_t text = TS(Typeset_GetChildNodes)(h, p, 0);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, text), 18u);
    EXPECT_EQ(TS(Typeset_GetChildNodes)(h, p, 1), 0u);
    EXPECT_EQ(TS(Typeset_GetPropertyCount)(h, 1), 0u);
    EXPECT_EQ(TS(Typeset_GetPropertyCount)(h, text), 25u);
    const std::int32_t size = TS(Typeset_FindPropertyIndex)(h, text, "FontSize");
    EXPECT_EQ(size, 6);
    char buffer[16];
    TS(Typeset_GetPropertyName)(h, text, std::uint32_t(size), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "fontsize");
    TS(Typeset_GetPropertyValue)(h, text, std::uint32_t(size), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "14pt");
    TS(Typeset_GetPropertyValue)(h, text, std::uint32_t(size), buffer, 4); // cut, terminated
    EXPECT_STREQ(buffer, "14p");
    TS(Typeset_GetPropertyValue)(h, text, 99, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(TS(Typeset_FindPropertyIndex)(h, text, "nosuch"), -1);
    EXPECT_EQ(TS(Typeset_FindPropertyIndex)(h, text, nullptr), -1);
    EXPECT_EQ(TS(Typeset_FindPropertyIndex)(h, 1, "class"), -1);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, 0), 0u);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h, 99999), 0u);

    char16_t title[8];
    EXPECT_EQ(TS(Typeset_GetDocTitle)(h, title, 8), 1);
    EXPECT_EQ(QString::fromUtf16(title), u"Faktura"_s); // cut by its last character
    char16_t whole[32];
    EXPECT_EQ(TS(Typeset_GetDocTitle)(h, whole, 32), 1);
    EXPECT_EQ(QString::fromUtf16(whole), u"Faktura żółć"_s);
    EXPECT_EQ(TS(Typeset_GetDocTitle)(h, whole, 0), 0);

    // A second object's tree takes over the node ids; resetting either empties the registry.
    const std::uint32_t h2 = Load("<document><body><div/><div/></body></document>");
    EXPECT_EQ(TS(Typeset_GetChildNodeCount)(h, 2), 2u);
    EXPECT_EQ(TS(Typeset_Reset)(h), 1u);
    EXPECT_EQ(TS(Typeset_GetNodeType)(h2, 1), 0u);
    EXPECT_EQ(TS(Typeset_FreeObject)(h), 1u);
    EXPECT_EQ(TS(Typeset_FreeObject)(h2), 1u);
}

TEST_F(TypesetModule, CipherPadsRoundTripsAndRefusesBadLengths)
{
    const std::uint8_t key[] = {'T', 'e', 's', 't', 'K', 'e', 'y'};
    TS(Typeset_SetKey)(key, sizeof key);
    std::uint8_t buffer[32] = {'a', 'b', 'c', 'd', 'e', 0x55, 0x55, 0x55};
    EXPECT_EQ(TS(Typeset_Encode)(buffer, buffer, 0), 0u);
    EXPECT_EQ(TS(Typeset_Encode)(buffer, buffer, 5), 8u);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buffer), 8).toHex(),
              QByteArray("c4089dd9beeafe85"));
    TS(Typeset_SetKey)(key, 0); // ignored: the key stays
    TS(Typeset_SetKey)(nullptr, 4);
    std::uint8_t out[32] = {};
    TS(Typeset_Decode)(buffer, out, 7); // not whole blocks: nothing written
    EXPECT_EQ(out[0], 0);
    TS(Typeset_Decode)(buffer, out, 8);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(out), 8), QByteArray("abcde\0\0\0", 8));
    std::uint8_t nine[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(TS(Typeset_Encode)(nine, nine, 9), 16u);
}

TEST_F(TypesetModule, ScaleAcceptsOnlyPositiveNumbers)
{
    // A block 15 inches high on pages of 1000 pixels at 96 dpi: 2 pages, 3 at twice the scale.
    // A scale of 0 or NaN would make it vanish (1 page), a negative one kilometres long.
    const auto pagesAt = [](double scale) {
        const std::uint32_t h = Load(R"(<document><page height="1000px" padding="0"/>)"
                                     R"(<body><div height="15in"/></body></document>)");
        TS(Typeset_SetScale)(h, scale);
        TS(Typeset_SetScale)(99999, 0.5); // unknown handle: nothing happens
        TYPESET t{};
        t.uResolution = 96;
        t.bCountPages = 1;
        EXPECT_EQ(TS(Typeset_Paginate)(h, &t), 1);
        const std::uint32_t pages = TS(Typeset_GetPageCount)(h);
        TS(Typeset_FreeObject)(h);
        return pages;
    };
    EXPECT_EQ(pagesAt(1.0), 2u);
    EXPECT_EQ(pagesAt(2.0), 3u);
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(pagesAt(bad), 2u);
    }
}

TEST_F(TypesetModule, ExportsOnlyItsEntryPoints)
{
    void* module = dlopen(LG_BINARY_DIR "/typeset.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dlsym(module, "Typeset_CreateObject"), nullptr);
    // The renderer's own classes stay inside: a host's copy never binds to them.
    EXPECT_EQ(dlsym(module, "_Z10ReadMarkupPKcm"), nullptr);
    EXPECT_EQ(dlsym(module, "_Z10Utf8ToWideRK10QByteArray"), nullptr);
    dlclose(module);
}
