/*
 * Exercises the registry of fiscal device handlers. A TFiscalDevice takes over registered
 * handlers, finds them by index or name, tracks the active one, and passes an ini object and an
 * escaping to them to save and load settings. TestDriver takes the place of a real driver, and the
 * last case covers the instance that the whole process shares.
 */
#include "FiscalDevicesCore.h"

#include "Exception.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Turns a CR LF pair into one pilcrow sign and back, so a header of two lines fits in a single ini
// value. The texts used here contain no pilcrow of their own, since decoding would turn it into a
// line break.
class IdentityEscaping final : public SettingsEscaping
{
public:
    QString EncodeSpecialChars(const QString& text) const override
    {
        return QString(text).replace(u"\r\n"_s, u"\u00b6"_s);
    }
    QString DecodeSpecialChars(const QString& text) const override
    {
        return QString(text).replace(u"\u00b6"_s, u"\r\n"_s);
    }
};

// Overrides Connect and leaves the other device operations to the base class, where the ones tried
// below throw EAbstractError.
class TestDriver : public TFiscalDeviceHandler
{
public:
    TestDriver(TFiscalDevice* parent, const QString& name, const QString& section,
               bool failWrite = false)
        : TFiscalDeviceHandler(parent), FFailWrite(failWrite)
    {
        FName = name;
        FIniSectionName = section;
    }
    void WriteToIni(TCustomIniFile& iniFile, const SettingsEscaping& escaping) override
    {
        // Throws before the base class writes anything, so a failing driver leaves no section
        // behind.
        if (FFailWrite)
            throw EWriteError(u"device gone"_s);
        TFiscalDeviceHandler::WriteToIni(iniFile, escaping);
    }
    bool Connect() override { return true; }

private:
    bool FFailWrite;
};

TEST(FiscalDevice, RegistryLookups)
{
    TFiscalDevice registry;
    auto* a =
        registry.RegisterHandler(std::make_unique<TestDriver>(&registry, u"Posnet"_s, u"A"_s));
    auto* b =
        registry.RegisterHandler(std::make_unique<TestDriver>(&registry, u"Posnet"_s, u"B"_s));
    EXPECT_EQ(registry.GetHandlerCount(), 2);
    EXPECT_EQ(registry.GetHandlers(-1), nullptr);
    EXPECT_EQ(registry.GetHandlers(2), nullptr);
    // Two handlers may share a name: the first one registered is found, and case matters.
    EXPECT_EQ(registry.FindHandlerByName(u"Posnet"_s), a);
    EXPECT_EQ(registry.FindHandlerByName(u"posnet"_s), nullptr);

    b->Activate();
    EXPECT_EQ(registry.ActiveHandler(), b);
    // Having the registry as parent is not enough. This driver was not registered, so activating
    // it leaves b active.
    TestDriver stranger(&registry, u"Elzab"_s, u"C"_s);
    stranger.Activate();
    EXPECT_EQ(registry.ActiveHandler(), b);
    registry.SetActiveHandler(nullptr);
    EXPECT_EQ(registry.ActiveHandler(), nullptr);
}

TEST(FiscalDevice, AbstractOperationsThrow)
{
    TFiscalDevice registry;
    TestDriver driver(&registry, u"x"_s, u"x"_s);
    EXPECT_TRUE(driver.Connect());
    EXPECT_THROW(driver.OpenReceipt(), EAbstractError);
    QString device, version;
    EXPECT_THROW(driver.ReadVersion(device, version), EAbstractError);
    EXPECT_FALSE(driver.Initialized());
    EXPECT_EQ(driver.LastReceiptNumber(), 0);
}

TEST(FiscalDevice, SettingsRoundTripAndFailingDriverIsSkipped)
{
    const IdentityEscaping escaping;
    TFiscalDevice registry;
    auto* failing =
        registry.RegisterHandler(std::make_unique<TestDriver>(&registry, u"f"_s, u"F"_s, true));
    auto* good = registry.RegisterHandler(std::make_unique<TestDriver>(&registry, u"g"_s, u"G"_s));
    failing->SetHeader(u"never"_s);
    good->SetHeader(u"Sklep \u017b\u00f3\u0142w\r\nul. Kr\u00f3tka 1"_s);
    good->SetPrintFooter(true);
    good->SetFooter(u"Dzi\u0119kujemy"_s);
    TMemIniFile ini;
    registry.WriteAllToIni(ini, escaping);
    // The exception of the first driver stays inside WriteAllToIni, and the driver registered
    // after it is still written.
    EXPECT_FALSE(ini.SectionExists(u"F"_s));
    EXPECT_TRUE(ini.ReadBool(u"G"_s, u"PrintFooter"_s, false));

    TFiscalDevice other;
    auto* reader = other.RegisterHandler(std::make_unique<TestDriver>(&other, u"g"_s, u"G"_s));
    // Set to true beforehand, so the false checked below must come from reading the ini.
    reader->SetPrintSystemNumber(true);
    other.ReadAllFromIni(ini, escaping);
    EXPECT_EQ(reader->Header(), good->Header());
    EXPECT_EQ(reader->Footer(), good->Footer());
    EXPECT_TRUE(reader->PrintFooter());
    EXPECT_FALSE(reader->PrintSystemNumber());
}

TEST(FiscalDevice, ProcessRegistry)
{
    // The shared instance outlives a test, so it is renewed before use and again afterwards. The
    // reference taken below is not used past the second call.
    RecreateFiscalDevice();
    TFiscalDevice& first = FiscalDevice();
    first.RegisterHandler(std::make_unique<TestDriver>(&first, u"x"_s, u"x"_s));
    EXPECT_EQ(FiscalDevice().GetHandlerCount(), 1);
    RecreateFiscalDevice();
    EXPECT_EQ(FiscalDevice().GetHandlerCount(), 0);
    EXPECT_EQ(FiscalDevice().ActiveHandler(), nullptr);
}

} // namespace
