/*
 * Keeps one row of fixed identity values per deliverable and builds the process's single
 * application object from the matching row. MyApp() asks ThisDeliverable() once, finds the row and
 * hands it to the constructor, which adds the row's texts to those the base has already read from
 * the running program's version resource.
 */
#include "AppCommons.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <stdexcept>

// The maker's addresses are configuration values of the build (CMake cache variables).
#define LG_UTF16(s) LG_UTF16_(s)
// The second step lets the argument expand before ## pastes the prefix; in one step the u would be
// glued to the macro's name instead of its text.
#define LG_UTF16_(s) u##s

namespace {

constexpr const char16_t* kSalesEmail = LG_UTF16(LG_PUBLISHER_SALES_EMAIL);
constexpr const char16_t* kDevelopmentEmail = LG_UTF16(LG_PUBLISHER_DEVELOPMENT_EMAIL);
constexpr const char16_t* kWebsite = LG_UTF16(LG_PUBLISHER_WEBSITE);
// Adjacent literals join at compile time, so the configured website must carry no scheme of its
// own.
constexpr const char16_t* kCalculatorsWebsite =
    u"https://" LG_UTF16(LG_PUBLISHER_WEBSITE) u"/kalkulatory/";

constexpr AppIdentity kIdentities[] = {
    {TDeliverable::Lg, u"Varsona Ledgerline", u"LG1260VR26", u"LG1200VR26_BCK", 18, kSalesEmail,
     kWebsite, u"lg.ini", u"lg.dat", u"legacy.dat", u"lg.chm", u"varsonaledgerline", u"remote.ini"},
    {TDeliverable::Billvault, u"Billwise", u"FV431VAR26", u"FV430VAR26_BCK", 15, kDevelopmentEmail,
     kWebsite, u"bw.ini", u"bw.dat", u"legacy.dat", u"bw.chm", u"", u"remote.ini"},
    {TDeliverable::Stockvault, nullptr, u"WM231VAR26", u"", 19, kSalesEmail, kWebsite,
     u"wmclient.ini", u"", u"", u"..\\wm.chm", u"", nullptr},
    {TDeliverable::Calculator, nullptr, u"CLV300VAR26", u"", 0, u"", kCalculatorsWebsite, u"", u"",
     u"", u"", u"", nullptr},
};

QString Text(const char16_t* s)
{
    return s ? QString::fromUtf16(s) : QString();
}

} // namespace

// Weak, so a strong definition linked into the same binary replaces it without a duplicate symbol
// error.
[[gnu::weak]] TDeliverable ThisDeliverable()
{
    return TDeliverable::Lg;
}

const AppIdentity& AppIdentityValues(TDeliverable deliverable)
{
    const auto* found = std::find_if(std::begin(kIdentities), std::end(kIdentities),
                                     [&](const auto& v) { return v.Deliverable == deliverable; });
    if (found == std::end(kIdentities))
        throw std::logic_error("no identity for this deliverable");
    return *found;
}

TMyApplication::TMyApplication(const AppIdentity& values) : FDeliverable(values.Deliverable)
{
    // The base constructor has run by now, so FProductName is filled if the program carries a
    // version resource and empty otherwise.
    FTitle = values.Title ? Text(values.Title) : FProductName;
    FVersionSign = Text(values.VersionSign);
    FArchiveVersionSign = Text(values.ArchiveVersionSign);
    FAppId = values.AppId;
    FPublisherEmail = Text(values.PublisherEmail);
    FPublisherWebsite = Text(values.PublisherWebsite);
    FIniFile = Text(values.IniFile);
    FDataFile = Text(values.DataFile);
    FLegacyDataFile = Text(values.LegacyDataFile);
    FHelpFile = Text(values.HelpFile);
    FMutex = Text(values.Mutex);
    FRemoteFileStorageIniFile = Text(values.RemoteFileStorageIniFile);
}

TMyApplication& MyApp()
{
    static TMyApplication app(AppIdentityValues(ThisDeliverable()));
    return app;
}
