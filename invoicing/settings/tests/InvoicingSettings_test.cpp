// The invoicing settings: defaults, the checks and cross-key rules of loading, saves by
// sub-groups, old keys, secrets, the stockvault variant and failures of files.
#include "FiscalDevicesCore.h"
#include "Golden.h"
#include "InvoicingSettings.h"
#include "SettingsTestSupport.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Invoicing::TMySettings;

namespace {

class InvoicingSettings : public testing::Test
{
protected:
    void SetUp() override { RecreateFiscalDevice(); }
    static void Load(TMySettings& s, const QString& text)
    {
        TDBSafeMemIniFile ini = IniOf(text);
        s.FromString(ini.Text());
    }
    static TDBSafeMemIniFile Saved(TMySettings& s, Invoicing::TSettingsSubGroups groups = 0)
    {
        return IniOf(s.AsString(groups));
    }
    TypesetCipherScope FCipher;
};

struct LoadCase
{
    const char* Name;
    QString File;
    std::function<double(const TMySettings&)> Value;
    double Expected;
};

class SettingsLoad : public InvoicingSettings, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(SettingsLoad, ChecksReplaceOrKeepValues)
{
    TMySettings s;
    Load(s, GetParam().File);
    EXPECT_DOUBLE_EQ(GetParam().Value(s), GetParam().Expected);
}

#define VALUE(member) [](const TMySettings& s) { return double(s.member); }

INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsLoad,
    testing::Values(
        LoadCase{"GuiLanguageFresh", u""_s, VALUE(GUILanguage), 0},
        LoadCase{"GuiLanguageStored", u"[LANGUAGES]\nGUILanguage=1"_s, VALUE(GUILanguage), 1},
        LoadCase{"DocsLanguageNotADocLanguage", u"[LANGUAGES]\nDocsLanguage=3"_s,
                 VALUE(DocsLanguage), 0},
        LoadCase{"DocsLanguageUser", u"[LANGUAGES]\nDocsLanguage2=31"_s, VALUE(DocsLanguage2), 31},
        LoadCase{"DefaultCountryMissing", u"[LOCATION]\nCountryPrintMode=0"_s,
                 VALUE(DefaultCountry), 161},
        LoadCase{"DefaultCountryOut", u"[LOCATION]\nDefaultCountry=244"_s, VALUE(DefaultCountry),
                 0},
        LoadCase{"CountryPrintModeOut", u"[LOCATION]\nCountryPrintMode=0"_s,
                 VALUE(CountryPrintMode), 3},
        LoadCase{"SellerCountryNegative", u"[DEFAULT_SELLER]\nCountry=-1"_s, VALUE(SellerCountry),
                 0},
        LoadCase{"TaxpayerStatusOut", u"[DEFAULT_SELLER]\nTaxpayerStatus=5"_s,
                 VALUE(SellerTaxPayerStatus), 0},
        LoadCase{"IdDateMissing", u""_s, VALUE(SellerIDDate), 36526},
        LoadCase{"IdDateUnreadable", u"[DEFAULT_SELLER]\nIDDate=wczoraj"_s, VALUE(SellerIDDate), 0},
        LoadCase{"PaymentTypeOut", u"[DEFAULT_INVOICE]\nPaymentType=12"_s, VALUE(PaymentMode), 0},
        LoadCase{"TaxRateOld", u"[DEFAULT_INVOICE]\nTaxRate=22"_s, VALUE(TaxRate), 23},
        LoadCase{"TaxRateReduced", u"[DEFAULT_INVOICE]\nTaxRate=8"_s, VALUE(TaxRate), 8},
        LoadCase{"TaxRateUnreadable", u"[DEFAULT_INVOICE]\nTaxRate=x"_s, VALUE(TaxRate), 0},
        LoadCase{"TaxRateRROld", u"[DEFAULT_INVOICE]\nTaxRateRR=6"_s, VALUE(TaxRateRR), 7},
        LoadCase{"ExportRateSpecial", u"[DEFAULT_INVOICE]\nExportTransactionRate=-2"_s,
                 VALUE(ExportTransactionRate), -2},
        LoadCase{"EuRateOther", u"[DEFAULT_INVOICE]\nEuTransactionRate=5"_s,
                 VALUE(EuTransactionRate), 0},
        LoadCase{"Discount", u"[DEFAULT_INVOICE]\nDiscountValue=-12.34567"_s, VALUE(DiscountValue),
                 12.3457},
        LoadCase{"DiscountTypeOut", u"[DEFAULT_INVOICE]\nDiscountType=4"_s, VALUE(DiscountType), 0},
        LoadCase{"InvoiceTypeOut", u"[DEFAULT_INVOICE]\nType=26"_s, VALUE(InvoiceType), 1},
        LoadCase{"RemittanceOption", u"[SPECIALS]\nRemittanceAutoCreateOption=0"_s,
                 VALUE(RemittanceAutoCreateOption), 3},
        LoadCase{"GrnHeader", u"[INVENTORY]\nGRNHeader=4"_s, VALUE(GRNHeader), 2},
        LoadCase{"HistoryLimitEdge", u"[INVENTORY]\nInventoryHistoryItemLimit=2500"_s,
                 VALUE(InventoryHistoryItemLimit), 2500},
        LoadCase{"HistoryLimitOver", u"[INVENTORY]\nInventoryHistoryItemLimit=2501"_s,
                 VALUE(InventoryHistoryItemLimit), 500},
        LoadCase{"InterestMode", u"[VINDICATION]\nVindicationInterestMode=0"_s,
                 VALUE(VindicationInterestMode), 1},
        LoadCase{"InterestRateNegative", u"[VINDICATION]\nVindicationSingleInterestRate=-0.05"_s,
                 VALUE(VindicationSingleInterestRate), 0.13},
        LoadCase{"InterestRateZero", u"[VINDICATION]\nVindicationSingleInterestRate=0"_s,
                 VALUE(VindicationSingleInterestRate), 0},
        LoadCase{"ReminderCounter", u"[VINDICATION]\nReminderAppointedDateCounter=-1"_s,
                 VALUE(ReminderAppointedDateCounter), 7},
        LoadCase{"OrderLanguageKept", u"[ORDERS]\nOrderDocsLanguage=4"_s, VALUE(OrderDocsLanguage),
                 0},
        LoadCase{"OrderLanguageTaken", u"[ORDERS]\nOrderDocsLanguage=32"_s,
                 VALUE(OrderDocsLanguage), 32},
        LoadCase{"SessionTimeout", u"[SERVER]\nSessionTimeout=0"_s, VALUE(SessionTimeout), 10},
        LoadCase{"Port", u"[EMAIL]\nPort=0"_s, VALUE(EmailPort), 25},
        LoadCase{"MailFontSize", u"[EMAIL]\nDefaultFontSize=73"_s, VALUE(EmailDefaultFontSize), 8},
        LoadCase{"KsefMode", u"[KSEF]\nKsefMode=1"_s, VALUE(KsefMode), 2},
        LoadCase{"KsefValidity", u"[KSEF]\nKsefStoredAccessTokenValidity=46000.123456789012"_s,
                 VALUE(KsefStoredAccessTokenValidity), 46000.123456789012},
        LoadCase{"KsefValidityEmpty", u"[KSEF]\nKsefStoredRefreshTokenValidity="_s,
                 VALUE(KsefStoredRefreshTokenValidity), 0},
        LoadCase{"FiscalPaymentMode", u"[FISCAL_DEVICES]\nPaymentMode=7"_s,
                 VALUE(FiscalPaymentMode), 0},
        LoadCase{"BooleanWord", u"[PDF]\nAutoOpenPDF=nie"_s, VALUE(AutoOpenPDF), 1},
        LoadCase{"HexInteger", u"[ORDERS]\nOrderStatus=0x10"_s, VALUE(OrderStatus), 16}),
    [](const auto& c) { return std::string(c.param.Name); });

#undef VALUE

struct RuleCase
{
    const char* Name;
    QString Invoice; // keys of "DEFAULT_INVOICE" and "SPECIALS" given as whole sections
    QString Expected;
};

class CrossKeyRules : public InvoicingSettings, public testing::WithParamInterface<RuleCase>
{
};

QString RuleState(const TMySettings& s)
{
    return QStringLiteral("sale %1%2 tax %3%4%5 exempt %6%7 term %8/%9 purpose %10")
        .arg(int(s.ContinuousSale))
        .arg(int(s.PeriodicalSale))
        .arg(int(s.TaxatedByCustomer))
        .arg(int(s.Isg))
        .arg(int(s.Oss))
        .arg(int(s.Exempted))
        .arg(int(s.ReverseCharge))
        .arg(s.PaymentTiming)
        .arg(s.PaymentTimingCount)
        .arg(s.RemittancePurpose);
}

TEST_P(CrossKeyRules, RunOnTheValuesJustRead)
{
    TMySettings s;
    Load(s, GetParam().Invoice);
    EXPECT_EQ(RuleState(s), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CrossKeyRules,
    testing::Values(
        RuleCase{"Fresh", u""_s, u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"BothSales", u"[DEFAULT_INVOICE]\nContinuousSale=1\nPeriodicalSale=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"PeriodicAlone", u"[DEFAULT_INVOICE]\nPeriodicalSale=1"_s,
                 u"sale 01 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"IsgAndOss", u"[DEFAULT_INVOICE]\nIsg=1\nOss=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"OssAlone", u"[DEFAULT_INVOICE]\nOss=1"_s,
                 u"sale 00 tax 001 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"AllThree", u"[DEFAULT_INVOICE]\nTaxatedByCustomer=1\nIsg=1\nOss=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"ExemptAndReverse", u"[DEFAULT_INVOICE]\nExempted=1\nReverseCharge=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"OldTermOnly", u"[DEFAULT_INVOICE]\nPaymentTerm=14"_s,
                 u"sale 00 tax 000 exempt 00 term 1/14 purpose 0"_s},
        RuleCase{"OldTermIgnored", u"[DEFAULT_INVOICE]\nPaymentTerm=14\nPaymentTimingCount=30"_s,
                 u"sale 00 tax 000 exempt 00 term 0/30 purpose 0"_s},
        RuleCase{"OldTermZero", u"[DEFAULT_INVOICE]\nPaymentTerm=0"_s,
                 u"sale 00 tax 000 exempt 00 term 1/1 purpose 0"_s},
        RuleCase{"TimingOut", u"[DEFAULT_INVOICE]\nPaymentTiming=4\nPaymentTimingCount=-3"_s,
                 u"sale 00 tax 000 exempt 00 term 1/1 purpose 0"_s},
        RuleCase{"PurposeOfType1", u"[SPECIALS]\nRemittanceType=1\nRemittancePurpose=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 0"_s},
        RuleCase{"PurposeOfType0", u"[SPECIALS]\nRemittancePurpose=1"_s,
                 u"sale 00 tax 000 exempt 00 term 0/1 purpose 1"_s}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(SettingsTables, EveryKeyIsReadOnceAndWrittenByOneBlock)
{
    using Invoicing::TSettingsSubGroup;
    const auto placements = TMySettings::KeyPlacements();
    QSet<QString> seen;
    for (const TMySettings::KeyPlacement& p : placements) {
        const QString name = p.Section + u'/' + p.Key;
        EXPECT_EQ(p.LoadSteps, 1) << name.toStdString();
        EXPECT_EQ(p.SaveBlocks, 1) << name.toStdString();
        EXPECT_FALSE(seen.contains(name.toUpper())) << name.toStdString();
        seen.insert(name.toUpper());
    }
    // The keys whose block differs from the rest of their section.
    const std::pair<QString, std::optional<TSettingsSubGroup>> expected[] = {
        {u"DEFAULT_SELLER/StateCode"_s, Invoicing::ssgLocalization},
        {u"DEFAULT_SELLER/Name"_s, Invoicing::ssgSeller},
        {u"GENERAL/View"_s, Invoicing::ssgUserInterface},
        {u"GENERAL/PDFMultipleSaveDirectory"_s, Invoicing::ssgSales},
        {u"GENERAL/CustomersAutoSave"_s, std::nullopt},
        {u"GENERAL/ExchangeRatesAutoUpdate"_s, std::nullopt},
        {u"LANGUAGES/GUILanguage"_s, Invoicing::ssgLocalization},
        {u"LANGUAGES/DocsLanguage"_s, Invoicing::ssgInvoices},
        {u"LANGUAGES/EnforcePolishHeaders"_s, Invoicing::ssgDocuments},
        {u"DEFAULT_INVOICE/Unit"_s, Invoicing::ssgSales},
        {u"DEFAULT_INVOICE/CopyCount"_s, Invoicing::ssgInvoices},
        {u"INVENTORY/InventoryHistoryMode"_s, Invoicing::ssgServer},
        {u"INVENTORY/GRNHeader"_s, Invoicing::ssgInventory},
        {u"SPECIALS/RemittanceType"_s, Invoicing::ssgRemittances},
        {u"SPECIALS/PaymentReceiptAutoCreate"_s, Invoicing::ssgPaymentReceipts},
        {u"KSEF/KsefMode"_s, std::nullopt},
        {u"KSEF/KsefStoredMode"_s, Invoicing::ssgInvoices},
        {u"JPK_FA/JpkFaPost"_s, Invoicing::ssgUserInterface},
    };
    for (const auto& [name, group] : expected) {
        const auto found = std::find_if(placements.begin(), placements.end(), [&](const auto& p) {
            return p.Section + u'/' + p.Key == name;
        });
        ASSERT_NE(found, placements.end()) << name.toStdString();
        EXPECT_EQ(found->SubGroup, group) << name.toStdString();
    }
}

TEST_F(InvoicingSettings, EverythingRoundTripsThroughTheFile)
{
    TempDir dir;
    TMySettings s;
    s.GUILanguage = 1; // a new object's -1 reads back as 0
    s.SellerName = u"  Firma \"Zażółć\"\r\nSp. z o.o."_s;
    s.SellerAddress = u"ul. Długa 5\r\n00-950 Warszawa"_s;
    s.SellerIDDate = 45000.5;
    s.DefaultProcedures = std::int64_t(1) << 31;
    s.KsefFooter = u"Dziękujemy÷za zakupy"_s; // a substitute character of the escaping
    s.ProductUnit = u"kg"_s;
    s.TaxRate = 8;
    s.DiscountValue = 2.5;
    s.KsefStoredAccessTokenValidity = 46001.123456789;
    s.CertificateContent = u"MIIC-certyfikat"_s;
    s.SetEmailPasswordText("tajne hasło 123");
    s.BankAccountTemplates().AddItem()->Number = u"PL61 1090 1014 0000 0712 1981 2874"_s;
    s.SellerThirdParties().AddItem()->Name = u"Odbiorca"_s;
    s.SellerAuthorizedParties().AddItem()->Name = u"Pełnomocnik"_s;
    s.SellerCustomFields().AddItem()->Name = u"Pole"_s;
    s.KsefAdditionalDescriptionTemplates().AddItem()->Key = u"Klucz"_s;
    s.DefaultRemarks().AddItem(1, u"Uwaga\r\ndruga linia"_s);
    s.SeqNoTemplates().FindByType(1)->SetPrefix(u"F VAT/"_s);
    s.ReminderTemplate().FindItem(diAfterText)->Text = u"Własny tekst"_s;
    s.InvoiceTemplate().FindItem(diDocHeader)->Align = taCenter;
    s.EmailTemplates().SetDefault(s.EmailTemplates().getPointer(1));
    const QString path = dir.File(u"bw.ini"_s);
    s.SaveToFile(path);
    EXPECT_EQ(std::filesystem::status(path.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(dir.Read(u"bw.ini"_s).contains("tajne"));
    EXPECT_FALSE(dir.Read(u"bw.ini"_s).contains("[HEAD]"));

    TMySettings back;
    back.LoadFromFile(path);
    const QStringList expected = s.AsString().split(u"\r\n"_s);
    const QStringList read = back.AsString().split(u"\r\n"_s);
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], expected[i]);
    EXPECT_EQ(back.SellerName, s.SellerName);
    EXPECT_EQ(back.KsefFooter, s.KsefFooter);
    EXPECT_EQ(back.DefaultProcedures, -(std::int64_t(1) << 31));
    EXPECT_EQ(back.EmailPasswordText().View().toByteArray(), QByteArray("tajne hasło 123"));
    EXPECT_EQ(back.EmailTemplates().GetDefault(), back.EmailTemplates().getPointer(1));
    EXPECT_EQ(back.ReminderTemplate().FindItem(diAfterText)->Text, u"Własny tekst"_s);
}

// An older file in Windows-1250 with old keys, out-of-range values, broken layouts and lists
// with gaps: what it loads as, written out, is the golden file, which loads to itself again.
TEST_F(InvoicingSettings, AnOlderFileLoadsAsTheGoldenOne)
{
    TMySettings s;
    s.LoadFromFile(QStringLiteral(LG_TEST_DATA "/old_bw.ini"));
    const QString saved = s.AsString();
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/old_bw.saved.ini"), saved.toUtf8()));
    TMySettings again;
    again.FromString(saved);
    EXPECT_EQ(again.AsString(), saved);
    EXPECT_EQ(s.DocumentRemarks(),
              (QStringList{u"Dziękujemy za zakupy"_s, u"Towar pozostaje własnością sprzedawcy"_s}));
}

TEST_F(InvoicingSettings, SaveBySubGroupsKeepsTheRestOfTheFile)
{
    TempDir dir;
    TMySettings s;
    const QString path = dir.File(u"bw.ini"_s);
    s.SaveToFile(path, Invoicing::SubGroups({Invoicing::ssgHints}));
    TDBSafeMemIniFile written(path);
    EXPECT_EQ(written.ReadSections(), (QStringList{u"GENERAL"_s, u"HINTS"_s, u"KSEF"_s}));
    EXPECT_EQ(written.ReadSection(u"GENERAL"_s),
              (QStringList{u"CustomersAutoSave"_s, u"ProductsAutoSave"_s, u"DoAutobackup"_s,
                           u"CompressAutobackup"_s, u"ExchangeRatesAutoUpdate"_s}));
    EXPECT_EQ(written.ReadSection(u"KSEF"_s).size(), 15);
    EXPECT_EQ(s.SubGroupsOfLastSave(), Invoicing::SubGroups({Invoicing::ssgHints}));

    // A complete file with a foreign key: only the hint and the always-written keys change.
    s.SaveToFile(path);
    TDBSafeMemIniFile complete(path);
    complete.WriteString(u"SELLERX"_s, u"Own"_s, u"zostaje"_s);
    complete.UpdateFile();
    TMySettings changed;
    changed.SellerName = u"Inna"_s;
    changed.TRHint = false;
    changed.SetHintsAsShown();
    changed.SaveToFile(path, Invoicing::SubGroups({Invoicing::ssgHints}));
    TDBSafeMemIniFile after(path);
    EXPECT_EQ(after.ReadString(u"SELLERX"_s, u"Own"_s, {}), u"zostaje"_s);
    EXPECT_EQ(after.ReadString(u"DEFAULT_SELLER"_s, u"Name"_s, u"?"_s), u""_s);
    EXPECT_EQ(after.ReadString(u"HINTS"_s, u"TRHint"_s, {}), u"0"_s);
    EXPECT_EQ(after.ReadString(u"HINTS"_s, u"CyclicInvoicesHint"_s, {}), u"0"_s);
    EXPECT_EQ(after.ReadString(u"HINTS"_s, u"FiscalReceiptsNote"_s, {}), u"1"_s);
    EXPECT_EQ(after.ReadString(u"HINTS"_s, u"SettingsHint"_s, {}), u"1"_s);
    EXPECT_EQ(after.ReadSections(), complete.ReadSections());
}

TEST_F(InvoicingSettings, OneGroupAsTextAndThenAll)
{
    TMySettings s;
    const TDBSafeMemIniFile email = Saved(s, Invoicing::SubGroups({Invoicing::ssgEmail}));
    EXPECT_EQ(email.ReadSections(), (QStringList{u"GENERAL"_s, u"KSEF"_s, u"EMAIL"_s}));
    EXPECT_EQ(email.ReadString(u"EMAIL"_s, u"TemplateDescription1"_s, {}), u"Podstawowy"_s);
    EXPECT_EQ(email.ReadString(u"EMAIL"_s, u"TemplateDescription3"_s, u"?"_s), u""_s);
    EXPECT_EQ(email.ReadString(u"EMAIL"_s, u"DefaultTemplate"_s, {}), u"-1"_s);
    EXPECT_EQ(s.EmailDefaultTemplate, 0);
    const TDBSafeMemIniFile all = Saved(s);
    // A new file's sections in the order of the save blocks; empty lists leave none.
    EXPECT_EQ(all.ReadSections(), (QStringList{u"GENERAL"_s,
                                               u"INVOICE_LIST"_s,
                                               u"ORDER_LIST"_s,
                                               u"REPORTS"_s,
                                               u"JPK_FA"_s,
                                               u"LANGUAGES"_s,
                                               u"DEFAULT_SELLER"_s,
                                               u"LOCATION"_s,
                                               u"FISCAL_DEVICES"_s,
                                               u"DEFAULT_INVOICE"_s,
                                               u"HINTS"_s,
                                               u"KSEF"_s,
                                               u"SERIALS"_s,
                                               u"INVENTORY"_s,
                                               u"SERVER"_s,
                                               u"SPECIALS"_s,
                                               u"PAYMENTS"_s,
                                               u"VINDICATION"_s,
                                               u"ORDERS"_s,
                                               u"INVOICE_MATRIX"_s,
                                               u"COLORS"_s,
                                               u"SPACING"_s,
                                               u"REMINDERTEMPLATE"_s,
                                               u"DEMANDTEMPLATE"_s,
                                               u"INTERESTNOTETEMPLATE"_s,
                                               u"ACCOUNTINGNOTETEMPLATE"_s,
                                               u"ORDERTEMPLATE"_s,
                                               u"GOODSDISPATCHEDNOTETEMPLATE"_s,
                                               u"GOODSRECEIVEDNOTETEMPLATE"_s,
                                               u"DIGITAL_SIGNATURE"_s,
                                               u"PDF"_s,
                                               u"EMAIL"_s}));
    EXPECT_TRUE(all.ValueExists(u"KSEF"_s, u"KsefInvoiceMarginRight"_s));
    EXPECT_TRUE(all.ValueExists(u"SERIALS"_s, u"Template20LPadding"_s));
    EXPECT_FALSE(all.ValueExists(u"SERIALS"_s, u"Template12Prefix"_s));
}

TEST_F(InvoicingSettings, SessionKeysOnlyWithTheInvoicesGroup)
{
    TMySettings s;
    s.KsefStoredAccessToken = u"chroniony"_s;
    for (const auto& [groups, written] :
         {std::pair{Invoicing::SubGroups({Invoicing::ssgServer}), false},
          std::pair{Invoicing::SubGroups({Invoicing::ssgInvoices}), true},
          std::pair{Invoicing::TSettingsSubGroups(0), true}}) {
        const TDBSafeMemIniFile ini = Saved(s, groups);
        EXPECT_TRUE(ini.ValueExists(u"KSEF"_s, u"KsefMode"_s));
        EXPECT_EQ(ini.ValueExists(u"KSEF"_s, u"KsefStoredAccessToken"_s), written);
    }
    const TDBSafeMemIniFile server = Saved(s, Invoicing::SubGroups({Invoicing::ssgServer}));
    EXPECT_EQ(server.ReadSection(u"INVENTORY"_s),
              (QStringList{u"InventoryHistoryMode"_s, u"InventoryHistoryItemLimit"_s}));
    const TDBSafeMemIniFile local = Saved(s, Invoicing::SubGroups({Invoicing::ssgLocalization}));
    EXPECT_EQ(local.ReadSection(u"DEFAULT_SELLER"_s),
              (QStringList{u"StateCode"_s, u"KsefTaxpayerPrefix"_s}));
}

TEST_F(InvoicingSettings, NumberingKeysFollowTheDocumentType)
{
    TMySettings s;
    const TDBSafeMemIniFile ini = Saved(s, Invoicing::SubGroups({Invoicing::ssgServer}));
    QStringList order;
    for (const QString& key : ini.ReadSection(u"SERIALS"_s))
        if (key.endsWith(u"Prefix"_s))
            order << key.mid(8, key.size() - 14);
    EXPECT_EQ(order.join(u','), u"0,1,2,8,6,4,3,5,7,9,10,11,13,14,15,16,17,18,19,20"_s);

    Load(s, u"[SERIALS]\nSerialNoMode=3\nTemplate12Prefix=X\nTemplate12Suffix=\n"
            "Template12LPadding=2\nTemplate13Prefix=UPO/\nTemplate13Suffix=÷/#RRRR#\n"
            "Template13LPadding=4\nTemplate14Prefix=W/"_s);
    EXPECT_EQ(s.SeqNoMode, 0);
    EXPECT_EQ(s.SeqNoTemplates().FindByType(13), nullptr);
    EXPECT_EQ(s.SeqNoTemplates().FindByType(14)->Prefix(), u"UPO/"_s);
    EXPECT_EQ(s.SeqNoTemplates().FindByType(14)->Suffix(), u" /#RRRR#"_s);
    EXPECT_EQ(s.SeqNoTemplates().FindByType(14)->Padding(), 4u);
    EXPECT_EQ(s.SeqNoTemplates().FindByType(15)->Prefix(), u"WEZ/"_s); // one key of three
}

TEST_F(InvoicingSettings, OldRemarksAndOldAccounts)
{
    TMySettings s;
    Load(s, u"[DEFAULT_INVOICE]\nRemark1=÷Płatne÷\nRemark2=PŁATNE\nRemark3=\nRemark4=Inne\n"
            "Remark6=po przerwie\n[DEFAULT_SELLER]\nAccount=11 1111\nAccount1=\n"
            "Account2=22 2222\nAccount3=11 1111\nDefaultAccount=1"_s);
    EXPECT_EQ(s.DocumentRemarks(), (QStringList{u"Płatne"_s, u"Inne"_s}));
    ASSERT_EQ(s.BankAccountTemplates().GetItemCount(), 2);
    EXPECT_EQ(s.BankAccountTemplates().GetItems(0)->Number, u"11 1111"_s);
    EXPECT_FALSE(s.BankAccountTemplates().GetItems(0)->Default);
    EXPECT_EQ(s.BankAccountTemplates().GetItems(1)->Number, u"22 2222"_s);
    EXPECT_TRUE(s.BankAccountTemplates().GetItems(1)->Default);
    EXPECT_TRUE(s.SellerAccounts().isEmpty());

    // A save drops "Account", so the next load finds no old accounts; numbered keys stay.
    TempDir dir;
    const QString path =
        dir.Write(u"bw.ini"_s, "[DEFAULT_SELLER]\r\nAccount=11\r\nAccount1=33\r\n");
    TMySettings first;
    first.LoadFromFile(path);
    ASSERT_EQ(first.BankAccountTemplates().GetItemCount(), 2);
    first.BankAccountTemplates().GetItems(0)->Number = u"44"_s;
    first.SaveToFile(path);
    const TDBSafeMemIniFile saved(path);
    EXPECT_FALSE(saved.ValueExists(u"DEFAULT_SELLER"_s, u"Account"_s));
    EXPECT_TRUE(saved.ValueExists(u"DEFAULT_SELLER"_s, u"Account1"_s));
    TMySettings second;
    second.LoadFromFile(path);
    ASSERT_EQ(second.BankAccountTemplates().GetItemCount(), 2);
    EXPECT_EQ(second.BankAccountTemplates().GetItems(0)->Number, u"44"_s);

    // With a bank account list in the file the old keys are ignored.
    TMySettings listed;
    Load(listed, u"[DEFAULT_SELLER]\nAccount=11\n[BANKACCOUNTS]\nNumber0=99"_s);
    ASSERT_EQ(listed.BankAccountTemplates().GetItemCount(), 1);
    EXPECT_EQ(listed.BankAccountTemplates().GetItems(0)->Number, u"99"_s);
    EXPECT_EQ(listed.SellerAccounts(), QStringList{u"11"_s});

    // Without "Account" the numbered keys are not read.
    TMySettings gap;
    Load(gap, u"[DEFAULT_SELLER]\nAccount1=11\nAccount2=22"_s);
    EXPECT_EQ(gap.BankAccountTemplates().GetItemCount(), 0);
}

TEST_F(InvoicingSettings, MessageTemplatesOfTheMailbox)
{
    struct Case
    {
        const char* Name;
        QString File;
        QStringList Descriptions;
        int Default; // -1: none
    };
    for (const Case& c : {
             Case{"NoSection", u""_s, {u"Podstawowy"_s, u"Prezentacja możliwości"_s}, -1},
             Case{"SectionWithoutTemplates", u"[EMAIL]\nPort=25"_s, {}, -1},
             Case{"DefaultSecond",
                  u"[EMAIL]\nTemplateDescription1=÷A÷\nTemplateTitle1=t\nTemplateContent1=c\n"
                  "TemplateDescription2=B\nTemplateTitle2=\nTemplateContent2=\nDefaultTemplate=1"_s,
                  {u"A"_s, u"B"_s},
                  1},
             Case{"BlankDescriptionEnds",
                  u"[EMAIL]\nTemplateDescription1=A\nTemplateTitle1=\nTemplateContent1=\n"
                  "TemplateDescription2=÷\nTemplateTitle2=\nTemplateContent2=\n"
                  "TemplateDescription3=C\nTemplateTitle3=\nTemplateContent3=\nDefaultTemplate=2"_s,
                  {u"A"_s},
                  -1},
             Case{"MissingKeyEnds",
                  u"[EMAIL]\nTemplateDescription1=A\nTemplateTitle1=\nDefaultTemplate=0"_s,
                  {},
                  -1},
         }) {
        SCOPED_TRACE(c.Name);
        TMySettings s;
        Load(s, c.File);
        QStringList descriptions;
        for (int i = 0; i < s.EmailTemplates().getCount(); ++i)
            descriptions << s.EmailTemplates().getPointer(i)->Description();
        EXPECT_EQ(descriptions, c.Descriptions);
        const TMessageTemplate* def = s.EmailTemplates().GetDefault();
        EXPECT_EQ(def ? s.EmailTemplates().getIndex(def) : -1, c.Default);
    }

    // Written and read again: the same two entries, still without a default.
    TMySettings fresh;
    TMySettings back;
    back.FromString(fresh.AsString(Invoicing::SubGroups({Invoicing::ssgEmail})));
    ASSERT_EQ(back.EmailTemplates().getCount(), 2);
    EXPECT_EQ(back.EmailTemplates().getPointer(1)->Content(),
              fresh.EmailTemplates().getPointer(1)->Content());
    EXPECT_EQ(back.EmailTemplates().GetDefault(), nullptr);
}

TEST_F(InvoicingSettings, MailPasswordKeepsItsCipherForm)
{
    TMySettings s;
    s.SetEmailPasswordText("haslo");
    const QString stored = Saved(s).ReadString(u"EMAIL"_s, u"Password"_s, {});
    EXPECT_EQ(stored, QString::fromLatin1(TAppSettingsBase::EncodeString("haslo")));

    Load(s, u"[EMAIL]\nLogin=jan"_s);
    EXPECT_EQ(s.EmailPasswordText().View().toByteArray(), QByteArray("haslo"));
    Load(s, u"[EMAIL]\nPassword=ABCDEF"_s); // no whole block
    EXPECT_EQ(s.EmailPasswordText().Size(), 0);
    EXPECT_TRUE(s.EmailPassword.isEmpty());
    Load(s, u"[EMAIL]\nPassword="_s + stored.toLower());
    EXPECT_EQ(s.EmailPasswordText().View().toByteArray(), QByteArray("haslo"));
    EXPECT_EQ(s.EmailPassword, stored);
}

TEST_F(InvoicingSettings, KsefTokensAreHeldProtected)
{
    const ScopedXdgHome home;
    TMySettings s;
    s.SetKsefSecret(&Invoicing::FvSettingsValues::KsefCredentialToken, u"token-123"_s);
    EXPECT_FALSE(s.KsefCredentialToken.contains(u"token-123"_s));
    EXPECT_FALSE(s.AsString().contains(u"token-123"_s));
    TMySettings back;
    back.FromString(s.AsString());
    EXPECT_EQ(back.KsefSecret(&Invoicing::FvSettingsValues::KsefCredentialToken), u"token-123"_s);
    EXPECT_THROW(back.KsefSecret(&Invoicing::FvSettingsValues::SellerName), EArgumentException);
}

TEST_F(InvoicingSettings, DefaultProceduresKeepTheLow32Bits)
{
    TMySettings s;
    s.DefaultProcedures = std::int64_t(1) << 40;
    EXPECT_EQ(Saved(s).ReadString(u"DEFAULT_INVOICE"_s, u"DefaultProcedures"_s, {}), u"0"_s);
    s.DefaultProcedures = std::int64_t(1) << 31;
    EXPECT_EQ(Saved(s).ReadString(u"DEFAULT_INVOICE"_s, u"DefaultProcedures"_s, {}),
              u"-2147483648"_s);
}

TEST_F(InvoicingSettings, FiscalHandlerWithoutItsDriverIsWrittenBackAsNone)
{
    TMySettings s;
    Load(s, u"[FISCAL_DEVICES]\nHandler=1"_s);
    EXPECT_EQ(s.FiscalHandler, 1);
    EXPECT_EQ(FiscalDevice().ActiveHandler(), nullptr);
    EXPECT_EQ(Saved(s).ReadString(u"FISCAL_DEVICES"_s, u"Handler"_s, {}), u"0"_s);
}

TEST_F(InvoicingSettings, TemplatesComeWithTheirDefaultTexts)
{
    TMySettings s;
    const auto text = [](const TDocumentTemplate& t, TDocItemType type) {
        return t.FindItem(type)->Text;
    };
    EXPECT_EQ(text(s.ReminderTemplate(), diForeText), text(s.DemandTemplate(), diForeText));
    EXPECT_NE(text(s.ReminderTemplate(), diAfterText), text(s.DemandTemplate(), diAfterText));
    EXPECT_TRUE(text(s.InterestNoteTemplate(), diAfterText).isEmpty());
    EXPECT_EQ(text(s.OrderTemplate(), diPageFooter), s.GetDefaultAdFooter());
    EXPECT_TRUE(s.GetDefaultAdFooter().startsWith(u"Wydruk z programu Billwise - więcej"_s));
    EXPECT_FALSE(s.InvoiceTemplate().FindItem(diLogo)->Print);
    EXPECT_FALSE(s.ReminderTemplate().FindItem(diStamp)->Print);

    // A reminder whose text before the table sits two rows above it: defaults come back.
    TDBSafeMemIniFile ini = Saved(s, Invoicing::SubGroups({Invoicing::ssgDocuments}));
    ini.WriteInteger(u"REMINDERTEMPLATE"_s, u"Mtx4"_s, 12);
    ini.WriteInteger(u"REMINDERTEMPLATE"_s, u"Mtx5"_s, 12);
    ini.WriteInteger(u"REMINDERTEMPLATE"_s, u"Mtx6"_s, 2);
    ini.WriteInteger(u"REMINDERTEMPLATE"_s, u"Mtx7"_s, 2);
    ini.WriteString(u"REMINDERTEMPLATE"_s, u"ItemText5"_s, u"inny"_s);
    ini.WriteString(u"DEFAULT_INVOICE"_s, u"AdFooter"_s, u""_s);
    ini.DeleteKey(u"DEFAULT_INVOICE"_s, u"PrintLogo"_s);
    TMySettings back;
    back.FromString(ini.Text());
    EXPECT_EQ(text(back.ReminderTemplate(), diForeText), back.GetDefaultReminderForeText());
    EXPECT_EQ(GridOf(back.ReminderTemplate()), GridOf(s.ReminderTemplate()));
    EXPECT_TRUE(text(back.InvoiceTemplate(), diPageFooter).isEmpty());
    EXPECT_TRUE(back.InvoiceTemplate().FindItem(diLogo)->Print); // the rebuilt item's default
}

TEST_F(InvoicingSettings, AFailedLoadKeepsTheValuesAndTheFile)
{
    TempDir dir;
    TMySettings source;
    source.SetEmailPasswordText("x");
    source.GUILanguage = 1;
    const QString path = dir.File(u"bw.ini"_s);
    source.SaveToFile(path);
    const QByteArray bytes = dir.Read(u"bw.ini"_s);

    TMySettings s;
    s.SellerName = u"Przed"_s;
    s.BankAccountTemplates().AddItem()->Number = u"1"_s;
    TAppSettingsBase::SetStringCipher(nullptr); // the password cannot be read now
    EXPECT_THROW(s.LoadFromFile(path), EInvalidOperation);
    EXPECT_EQ(s.GUILanguage, -1);
    EXPECT_EQ(s.SellerName, u"Przed"_s);
    EXPECT_EQ(s.BankAccountTemplates().GetItemCount(), 1);
    // Read whole, so kept whole beside it: only then may a save replace it.
    EXPECT_EQ(dir.Read(u"bw.ini.bad"_s), bytes);
    s.SaveToFile(path);
    EXPECT_EQ(dir.Read(u"bw.ini.bad"_s), bytes);
    EXPECT_NE(dir.Read(u"bw.ini"_s), bytes);
}

TEST_F(InvoicingSettings, AFailedWriteLeavesTheOldFileWhole)
{
    TempDir dir;
    const QString path = dir.Write(u"bw.ini"_s, "[LANGUAGES]\r\nGUILanguage=1\r\n");
    // In a child, so that the file-size limit cannot reach other tests.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TMySettings s;
        try {
            s.SaveToFile(path);
        } catch (const EWriteError&) {
            ::_exit(0);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write must raise EWriteError";
    EXPECT_EQ(dir.Read(u"bw.ini"_s), QByteArray("[LANGUAGES]\r\nGUILanguage=1\r\n"));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"bw.ini"_s});
}

TEST_F(InvoicingSettings, RecreateGivesTheDefaults)
{
    Invoicing::Settings().GUILanguage = 1;
    Invoicing::Settings().SellerName = u"Zmieniona"_s;
    TMySettings& fresh = Invoicing::RecreateSettings();
    EXPECT_EQ(&fresh, &Invoicing::Settings());
    EXPECT_EQ(fresh.GUILanguage, -1);
    EXPECT_TRUE(fresh.SellerName.isEmpty());
    EXPECT_EQ(fresh.SeqNoTemplates().getCount(), 20);
    EXPECT_EQ(fresh.GetKsefDefaultContextId(), fresh.SellerNIP);
}

// ---- the sales-and-warehouse library's variant

class StockvaultSettings : public InvoicingSettings
{
protected:
    TMySettings FSettings{Invoicing::StockvaultSettingsVariant()};
};

TEST_F(StockvaultSettings, OwnFooterNumberingAndLocalisationSection)
{
    EXPECT_TRUE(FSettings.GetDefaultAdFooter().startsWith(
        u"Wydruk z programu Varsona Stockroom - więcej informacji na "_s));
    EXPECT_EQ(FSettings.SeqNoTemplates().getCount(), 23);
    EXPECT_EQ(FSettings.SeqNoTemplates().FindByType(25)->Prefix(), u"IN/"_s);

    Load(FSettings, u"[LANGUAGES]\nGUILanguage=1\n[LOCALIZATION]\nStateCode=5"_s);
    EXPECT_EQ(FSettings.GUILanguage, 0); // not read there; the default fails its check
    EXPECT_EQ(FSettings.SellerAddStateStr, 5);
    Load(FSettings, u"[LOCALIZATION]\nGUILanguage=1"_s);
    EXPECT_EQ(FSettings.GUILanguage, 1);
    const TDBSafeMemIniFile ini =
        Saved(FSettings, Invoicing::SubGroups({Invoicing::ssgLocalization}));
    EXPECT_EQ(ini.ReadSection(u"LOCALIZATION"_s),
              (QStringList{u"GUILanguage"_s, u"StateCode"_s, u"KsefTaxpayerPrefix"_s}));
}

TEST_F(StockvaultSettings, MissingSectionsKeepWhatTheObjectHolds)
{
    Load(FSettings, u"[DEFAULT_INVOICE]\nPrintLogo=1\nAdFooter=inna\n[EMAIL]\nPort=26\n"
                    "[ORDERTEMPLATE]\nMtx18=0\nMtx19=0\nItemText8=inna"_s);
    EXPECT_FALSE(FSettings.InvoiceTemplate().FindItem(diLogo)->Print);
    EXPECT_EQ(FSettings.InvoiceTemplate().FindItem(diPageFooter)->Text,
              FSettings.GetDefaultAdFooter());
    EXPECT_EQ(FSettings.EmailPort, 26);
    EXPECT_EQ(FSettings.EmailTemplates().getCount(), 0);
    // The order template's section is there and fails the check: defaults and their texts.
    EXPECT_EQ(FSettings.OrderTemplate().GetMatrix(1, 9), diPageFooter);
    EXPECT_EQ(FSettings.OrderTemplate().FindItem(diPageFooter)->Text,
              FSettings.GetDefaultAdFooter());
    EXPECT_FALSE(FSettings.ReminderTemplate().FindItem(diForeText)->Text.isEmpty());

    TMySettings plain{Invoicing::StockvaultSettingsVariant()};
    Load(plain, u"[GENERAL]\nView=1"_s);
    EXPECT_EQ(plain.EmailTemplates().getCount(), 2);
    Load(plain, u"[DEFAULT_SELLER]\nAccount1=11\n[DIGITAL_SIGNATURE]\nCertificateFile=C:\\a.pfx"_s);
    EXPECT_EQ(plain.CertificateFile, u"C:\\a.pfx"_s);
    EXPECT_EQ(plain.BankAccountTemplates().GetItemCount(), 0);
}

TEST_F(StockvaultSettings, ProgramKeysAreReadButNotWritten)
{
    Load(FSettings, u"[GENERAL]\nDoAutobackup=0\n[KSEF]\nKsefMode=3"_s);
    EXPECT_FALSE(FSettings.DoAutobackup);
    EXPECT_EQ(FSettings.KsefMode, 3);
    TempDir dir;
    const QString path = dir.Write(u"wmclient.ini"_s, "[GENERAL]\r\nDoAutobackup=1\r\n");
    FSettings.SaveToFile(path);
    TDBSafeMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"GENERAL"_s, u"DoAutobackup"_s, {}), u"1"_s);
    EXPECT_FALSE(ini.ValueExists(u"GENERAL"_s, u"CustomersAutoSave"_s));
    EXPECT_FALSE(ini.ValueExists(u"KSEF"_s, u"KsefMode"_s));
    EXPECT_TRUE(ini.ValueExists(u"KSEF"_s, u"KsefStoredMode"_s));
    EXPECT_TRUE(ini.ValueExists(u"GENERAL"_s, u"View"_s));
}

} // namespace
