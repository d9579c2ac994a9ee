/*
 * Gives each outside service its address, taken from an INI file or else from a constant table. A
 * lookup finds the service's row, and the row's index picks the string from a parallel array that
 * the first lookup fills. Later changes to the file or to the environment variable do not reach a
 * running process.
 */
#include "ServiceAddresses.h"

#include "IniFile.h"

#include <QStandardPaths>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Setting
{
    ServiceAddress Service;
    const char16_t* Key;
    const char16_t* Default;
};

// Services are matched by the enum value in the row, so the rows need not follow the enum's order.
constexpr std::array<Setting, 7> kSettings{{
    {ServiceAddress::VatWhiteList, u"VatWhiteList", u"https://wl-api.mf.gov.pl"},
    {ServiceAddress::Vies, u"Vies", u"https://ec.europa.eu"},
    {ServiceAddress::KsefTest, u"KsefTest", u"https://api-test.ksef.mf.gov.pl/v2/"},
    {ServiceAddress::KsefDemo, u"KsefDemo", u"https://api-demo.ksef.mf.gov.pl/v2/"},
    {ServiceAddress::KsefProduction, u"KsefProduction", u"https://api.ksef.mf.gov.pl/v2/"},
    {ServiceAddress::CentralBank, u"CentralBank", u"https://api.nbp.pl"},
    {ServiceAddress::RegisterLookup, u"RegisterLookup", u""},
}};

const Setting& SettingOf(ServiceAddress service)
{
    for (const Setting& s : kSettings)
        if (s.Service == service)
            return s;
    return kSettings.front();
}

QString SettingsFile()
{
    const QByteArray named = qgetenv("LG_SERVICES_FILE");
    if (!named.isEmpty())
        return QString::fromLocal8Bit(named);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/ledgerline/services.ini"_s;
}

// Read once: every client sees the same addresses for the life of the process.
const std::array<QString, kSettings.size()>& Addresses()
{
    static const std::array<QString, kSettings.size()> addresses = [] {
        std::array<QString, kSettings.size()> values;
        TMemIniFile file;
        try {
            file = TMemIniFile(SettingsFile());
        } catch (const std::exception&) {
            // An unreadable file leaves the official addresses.
        }
        // The loop also runs after a failed load, on the default-constructed file.
        for (size_t i = 0; i < kSettings.size(); ++i) {
            const QString value =
                file.ReadString(u"SERVICES"_s, QString::fromUtf16(kSettings[i].Key), {}).trimmed();
            values[i] = value.startsWith(u"https://"_s, Qt::CaseInsensitive)
                            ? value
                            : QString::fromUtf16(kSettings[i].Default);
        }
        return values;
    }();
    return addresses;
}

} // namespace

QString ServiceAddressOf(ServiceAddress service)
{
    // The subtraction is valid only because SettingOf returns a reference into kSettings, not a
    // copy.
    return Addresses()[size_t(&SettingOf(service) - kSettings.data())];
}

QString ServiceAddressKey(ServiceAddress service)
{
    return QString::fromUtf16(SettingOf(service).Key);
}
