// The service addresses come from one settings file with the official addresses as defaults; a
// test points the program at its fakes through the file, not through code.
#include "ServiceAddresses.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ServiceAddresses, TheFileNamedForTheProcessOverridesTheOfficialAddresses)
{
    TempDir dir;
    const QString file = dir.Write(u"services.ini"_s,
                                   "[SERVICES]\r\n"
                                   "KsefDemo=https://127.0.0.1:4443/v2/\r\n"
                                   "VatWhiteList= https://127.0.0.1:4444 \r\n"
                                   "Vies=http://127.0.0.1:80\r\n" // not https: the default stays
                                   "RegisterLookup=https://127.0.0.1:4445\r\n");
    const ScopedEnv named("LG_SERVICES_FILE", file.toLocal8Bit());
    struct Case
    {
        ServiceAddress Service;
        const char16_t* Expected;
    };
    const Case cases[] = {
        {ServiceAddress::KsefDemo, u"https://127.0.0.1:4443/v2/"},
        {ServiceAddress::VatWhiteList, u"https://127.0.0.1:4444"},
        {ServiceAddress::Vies, u"https://ec.europa.eu"},
        {ServiceAddress::RegisterLookup, u"https://127.0.0.1:4445"},
        {ServiceAddress::KsefTest, u"https://api-test.ksef.mf.gov.pl/v2/"},
        {ServiceAddress::KsefProduction, u"https://api.ksef.mf.gov.pl/v2/"},
        {ServiceAddress::CentralBank, u"https://api.nbp.pl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ServiceAddressOf(c.Service), QString::fromUtf16(c.Expected))
            << ServiceAddressKey(c.Service).toStdString();
}

} // namespace
