#include "GuiLingo.h"

#include "AppTexts.h"
#include "LanguageTexts.h"
#include "LibraryUnits.h"
#include "LingoExports.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

#define GTL(name) (Guilingo().Entry<decltype(name)>(#name))

TLibraryUnit& Guilingo()
{
    static TLibraryUnit unit({u"lingo.so", kLingoEntryNames, u"Cannot initialize lingo.so.",
                              u"Cannot initialize lingo.so."});
    return unit;
}

void InitGUILingo(const QString& path)
{
    Guilingo().Init(path);
}
void FreeGUILingo()
{
    Guilingo().Free();
}

namespace {

constexpr unsigned kResultSize = 8192;

// The nine argument slots as the library reads them: zero-terminated texts, null for empty.
template <typename Text, typename Unit> struct PackedArgs
{
    explicit PackedArgs(const QList<Text>& args)
    {
        Q_ASSERT(args.size() <= kMaxLookupArgs);
        for (qsizetype i = 0; i < args.size() && i < kMaxLookupArgs; ++i) {
            Texts[std::size_t(i)] = args[i];
            Pointers[std::size_t(i)] =
                args[i].isEmpty()
                    ? nullptr
                    : reinterpret_cast<const Unit*>(Texts[std::size_t(i)].constData());
        }
        Count = unsigned(std::min<qsizetype>(args.size(), kMaxLookupArgs));
    }
    const Unit* const* List() const { return Count ? Pointers.data() : nullptr; }
    std::array<Text, kMaxLookupArgs> Texts;
    std::array<const Unit*, kMaxLookupArgs> Pointers{};
    unsigned Count = 0;
};

template <typename Unit, typename Call> std::vector<Unit> Result(Call call)
{
    std::vector<Unit> buffer(kResultSize, Unit(0));
    call(buffer.data(), kResultSize);
    buffer.back() = Unit(0);
    return buffer;
}

QString Wide(const std::vector<char16_t>& buffer)
{
    return QString::fromUtf16(buffer.data());
}

class LingoLanguageTexts final : public LanguageTexts
{
public:
    QString Text(QStringView section, QStringView key) const override
    {
        // Unbound, the look-up would ask these texts again.
        if (!Guilingo().IsBound())
            return {};
        return GTL_LngStrW(section.toLatin1().constData(), key.toLatin1().constData());
    }
    QString ListItem(QStringView section, QStringView key, int index) const override
    {
        return index < 0 ? QString()
                         : GTL_GetListItemW2(section.toLatin1().constData(),
                                             key.toLatin1().constData(), std::uint32_t(index));
    }
};

} // namespace

namespace {

// One look-up: the library fills a result buffer; unbound, the text is empty.
template <typename Call> QString WideLookUp(const QStringList& args, Call call)
{
    if (!Guilingo().IsBound())
        return {};
    const PackedArgs<QString, char16_t> packed(args);
    return Wide(Result<char16_t>(
        [&](char16_t* result, unsigned size) { call(packed.List(), packed.Count, result, size); }));
}

template <typename Call> QByteArray NarrowLookUp(const QList<QByteArray>& args, Call call)
{
    if (!Guilingo().IsBound())
        return {};
    const PackedArgs<QByteArray, char> packed(args);
    return QByteArray(Result<char>([&](char* result, unsigned size) {
                          call(packed.List(), packed.Count, result, size);
                      }).data());
}

} // namespace

QString GTL_LngStrW(const char* section, const char* key, const QStringList& args)
{
    // A program without the library (a calculator) may have installed texts of its own.
    if (!Guilingo().IsBound())
        return LanguageText(QString::fromLatin1(section), QString::fromLatin1(key), args);
    return WideLookUp(args, [&](auto list, unsigned count, char16_t* result, unsigned size) {
        GTL(GTL_GetStringW)(section, key, list, count, result, size);
    });
}

QString GTL_LngStrW_2(std::uint32_t shell, const char* section, const char* key,
                      const QStringList& args)
{
    return WideLookUp(args, [&](auto list, unsigned count, char16_t* result, unsigned size) {
        GTL(GTL_GetStringW_2)(shell, section, key, list, count, result, size);
    });
}

QString GTL_LngStrW(int textId, const QStringList& args)
{
    return WideLookUp(args, [&](auto list, unsigned count, char16_t* result, unsigned size) {
        GTL(GTL_GetStringResW)(textId, list, count, result, size);
    });
}

QByteArray GTL_LngStr(const char* section, const char* key, const QList<QByteArray>& args)
{
    return NarrowLookUp(args, [&](auto list, unsigned count, char* result, unsigned size) {
        GTL(GTL_GetString)(section, key, list, count, result, size);
    });
}

QByteArray GTL_LngStr_2(std::uint32_t shell, const char* section, const char* key,
                        const QList<QByteArray>& args)
{
    return NarrowLookUp(args, [&](auto list, unsigned count, char* result, unsigned size) {
        GTL(GTL_GetString_2)(shell, section, key, list, count, result, size);
    });
}

QByteArray GTL_LngStr(int textId, const QList<QByteArray>& args)
{
    return NarrowLookUp(args, [&](auto list, unsigned count, char* result, unsigned size) {
        GTL(GTL_GetStringRes)(textId, list, count, result, size);
    });
}

namespace {

NarrowArgList gNarrowArgs;
WideArgList gWideArgs;

// The shared list's first count texts: the list passed only carries the packing call's result.
template <typename Text>
QList<Text> UsedArgs(const std::array<Text, kMaxLookupArgs>& shared, unsigned count)
{
    return QList<Text>(shared.begin(), shared.begin() + std::min<unsigned>(count, kMaxLookupArgs));
}

} // namespace

const NarrowArgList* GTL_StrArgsA(const QByteArray& a1, const QByteArray& a2, const QByteArray& a3,
                                  const QByteArray& a4, const QByteArray& a5, const QByteArray& a6,
                                  const QByteArray& a7, const QByteArray& a8, const QByteArray& a9)
{
    gNarrowArgs = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    return &gNarrowArgs;
}

const WideArgList* GTL_StrArgsW(const QString& a1, const QString& a2, const QString& a3,
                                const QString& a4, const QString& a5, const QString& a6,
                                const QString& a7, const QString& a8, const QString& a9)
{
    gWideArgs = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    return &gWideArgs;
}

QString GTL_LngStrW(const char* section, const char* key, const WideArgList*, unsigned count)
{
    return GTL_LngStrW(section, key, UsedArgs(gWideArgs, count));
}

QString GTL_LngStrW_2(std::uint32_t shell, const char* section, const char* key, const WideArgList*,
                      unsigned count)
{
    return GTL_LngStrW_2(shell, section, key, UsedArgs(gWideArgs, count));
}

QString GTL_LngStrW(int textId, const WideArgList*, unsigned count)
{
    return GTL_LngStrW(textId, UsedArgs(gWideArgs, count));
}

QByteArray GTL_LngStr(const char* section, const char* key, const NarrowArgList*, unsigned count)
{
    return GTL_LngStr(section, key, UsedArgs(gNarrowArgs, count));
}

QByteArray GTL_LngStr_2(std::uint32_t shell, const char* section, const char* key,
                        const NarrowArgList*, unsigned count)
{
    return GTL_LngStr_2(shell, section, key, UsedArgs(gNarrowArgs, count));
}

QByteArray GTL_LngStr(int textId, const NarrowArgList*, unsigned count)
{
    return GTL_LngStr(textId, UsedArgs(gNarrowArgs, count));
}

QByteArray GTL_GetSectionName2(std::uint32_t section)
{
    if (!Guilingo().IsBound())
        return {};
    return TrimBlankBytes(QByteArray(Result<char>([&](char* result, unsigned size) {
                                         GTL(GTL_GetSectionName)(section, result, size);
                                     }).data()));
}

QByteArray GTL_GetValueName2(std::uint32_t section, std::uint32_t value)
{
    if (!Guilingo().IsBound())
        return {};
    return TrimBlankBytes(QByteArray(Result<char>([&](char* result, unsigned size) {
                                         GTL(GTL_GetValueName)(section, value, result, size);
                                     }).data()));
}

QString GTL_GetValueW2(std::uint32_t section, std::uint32_t value)
{
    if (!Guilingo().IsBound())
        return {};
    return Wide(Result<char16_t>([&](char16_t* result, unsigned size) {
        GTL(GTL_GetValueW)(section, value, result, size);
    }));
}

QString GTL_GetListItemW2(const char* section, const char* key, std::uint32_t index)
{
    if (!Guilingo().IsBound())
        return {};
    return Wide(Result<char16_t>([&](char16_t* result, unsigned size) {
        GTL(GTL_GetListItemW)(section, key, index, result, size);
    }));
}

QByteArray GTL_GetValue2(std::uint32_t section, std::uint32_t value)
{
    if (!Guilingo().IsBound())
        return {};
    return QByteArray(Result<char>([&](char* result, unsigned size) {
                          GTL(GTL_GetValue)(section, value, result, size);
                      }).data());
}

QString GTL_GetListItemW2(std::uint32_t shell, const char* section, const char* key,
                          std::uint32_t index)
{
    if (!Guilingo().IsBound())
        return {};
    return Wide(Result<char16_t>([&](char16_t* result, unsigned size) {
        GTL(GTL_GetListItemW_2)(shell, section, key, index, result, size);
    }));
}

QByteArray GTL_GetListItem2(const char* section, const char* key, std::uint32_t index)
{
    if (!Guilingo().IsBound())
        return {};
    return QByteArray(Result<char>([&](char* result, unsigned size) {
                          GTL(GTL_GetListItem)(section, key, index, result, size);
                      }).data());
}

QByteArray GTL_GetListItem2(std::uint32_t shell, const char* section, const char* key,
                            std::uint32_t index)
{
    if (!Guilingo().IsBound())
        return {};
    return QByteArray(Result<char>([&](char* result, unsigned size) {
                          GTL(GTL_GetListItem_2)(shell, section, key, index, result, size);
                      }).data());
}

void InstallLingoLanguageTexts()
{
    static const LingoLanguageTexts texts;
    InstallLanguageTexts(&texts);
}
