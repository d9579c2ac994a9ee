#include "Exception.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kNames[] = {"Probe_Add", "Probe_Count"};
using AddFn = int (*)(int);
using CountFn = int (*)();

const LibraryBinding::Texts kTexts{u"Cannot initialize probe.so"_s,
                                   u"Cannot initialize probe.so."_s};

QString Probe(const char* name)
{
    return QStringLiteral(PROBES_DIR "/") + QLatin1String(name);
}

QString BindMessage(const QString& path)
{
    LibraryBinding b;
    try {
        b.Bind(path, kNames, kTexts);
    } catch (const Exception& e) {
        EXPECT_FALSE(b.IsBound());
        return e.Message();
    }
    return u"bound"_s;
}

} // namespace

TEST(LibraryBinding, FailureTexts)
{
    EXPECT_EQ(BindMessage(Probe("no_such_probe.so")), kTexts.LoadFailed);
    EXPECT_EQ(BindMessage(Probe("probe_partial.so")), kTexts.EntryMissing);
    EXPECT_EQ(BindMessage(Probe("probe_complete.so")), u"bound"_s);
}

// A module exports exactly the entry points its sources mark, and leaves out those that are not
// built into it.
TEST(LibraryBinding, ProbesExportExactlyTheirEntryPoints)
{
    EXPECT_TRUE(ExportsExactly(Probe("probe_complete.so"), kNames));
    EXPECT_TRUE(ExportsExactly(Probe("probe_partial.so"), std::span(kNames).first(1)));
}

TEST(LibraryBinding, TwoBindingsReachOneModule)
{
    LibraryBinding a, b;
    a.Bind(Probe("probe_complete.so"), kNames, kTexts);
    b.Bind(Probe("probe_complete.so"), kNames, kTexts);
    const int start = reinterpret_cast<CountFn>(a.Entry(1))();
    reinterpret_cast<AddFn>(a.Entry(0))(5);
    EXPECT_EQ(reinterpret_cast<CountFn>(b.Entry(1))(), start + 5);
    EXPECT_EQ(a.Entry("Probe_Count"), a.Entry(1));
    EXPECT_EQ(a.Entry("Probe_Missing"), nullptr);
    a.Free();
    EXPECT_FALSE(a.IsBound());
    EXPECT_EQ(a.Entry("Probe_Add"), nullptr);
    EXPECT_THROW(a.Entry(0), std::out_of_range);
    EXPECT_EQ(reinterpret_cast<AddFn>(b.Entry(0))(1), start + 6) << "b keeps the module loaded";
}
