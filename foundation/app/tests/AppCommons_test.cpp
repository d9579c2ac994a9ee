#include "AppCommons.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "Paths.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"12.6.0.26300", u"Varsona Ledgerline 2026", u"12.6",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

TEST(AppCommons, MainProgramIdentity)
{
    TMyApplication& app = MyApp();
    EXPECT_EQ(&app, &MyApp());
    EXPECT_EQ(app.Deliverable(), TDeliverable::Lg);
    EXPECT_EQ(app.Title(), u"Varsona Ledgerline"_s);
    EXPECT_EQ(app.ProductName(), u"Varsona Ledgerline 2026"_s);
    EXPECT_EQ(app.FileVersion(), u"12.6.0.26300"_s);
    EXPECT_EQ(app.ShortName(), u"Varsona Ledgerline 12.6"_s);
    EXPECT_EQ(app.VersionSign(), u"LG1260VR26"_s);
    EXPECT_EQ(app.ArchiveVersionSign(), u"LG1200VR26_BCK"_s);
    EXPECT_EQ(app.AppId(), 18);
    EXPECT_EQ(app.IniFile(), u"lg.ini"_s);
    EXPECT_EQ(app.Mutex(), u"varsonaledgerline"_s);
    EXPECT_EQ(app.RemoteFileStorageIniFile(), u"remote.ini"_s);
    EXPECT_EQ(app.Directory(), ProgramFolder() + u'/');
    EXPECT_EQ(app.HintsDirectory(), app.Directory() + u"Hints/"_s);
}

TEST(AppCommons, SiblingValues)
{
    const AppIdentity& bill = AppIdentityValues(TDeliverable::Billvault);
    EXPECT_EQ(bill.AppId, 15);
    EXPECT_EQ(QString::fromUtf16(bill.VersionSign), u"FV431VAR26"_s);
    EXPECT_EQ(QString::fromUtf16(bill.IniFile), u"bw.ini"_s);
    const AppIdentity& stock = AppIdentityValues(TDeliverable::Stockvault);
    EXPECT_EQ(stock.AppId, 19);
    EXPECT_EQ(stock.Title, nullptr); // taken from the running program's resource
    EXPECT_EQ(stock.RemoteFileStorageIniFile, nullptr);
}

// A library has its own identity object but reads the version and folder of its host.
TEST(AppCommons, LibraryReadsItsHost)
{
    LibraryBinding probe;
    const std::array<const char*, 2> names{"Probe_MyApp", "Probe_Text"};
    probe.Bind(QStringLiteral(PROBES_DIR "/identity_probe.so"), names, {u"load"_s, u"entry"_s});
    // Its copy of the core stays inside it.
    EXPECT_TRUE(ExportsExactly(QStringLiteral(PROBES_DIR "/identity_probe.so"), names));
    const auto probeApp = reinterpret_cast<const void* (*)() noexcept>(probe.Entry(0));
    const auto probeText = reinterpret_cast<int (*)(int, char16_t*, int) noexcept>(probe.Entry(1));
    EXPECT_NE(probeApp(), static_cast<const void*>(&MyApp()));

    const auto text = [&](int which) {
        char16_t buffer[512];
        const int n = probeText(which, buffer, 512);
        return QString::fromUtf16(buffer, std::min(n, 512));
    };
    EXPECT_EQ(text(0), u"Varsona Ledgerline 2026"_s); // the title is the host's product name
    EXPECT_EQ(text(1), MyApp().FileVersion());
    EXPECT_EQ(text(2), MyApp().Directory());
    EXPECT_EQ(text(3), u"wmclient.ini"_s);
}

} // namespace
