// The white-list and VIES windows' rules without widgets: questions answered from a script.
#include "PrintingTestEnvironment.h"
#include "RegistryFiles.h"
#include "RegistryReportTexts.h"
#include "ScriptedUi.h"
#include "VatRegisterClient.h"
#include "VatRegisterClientRequestRules.h"
#include "ViesClient.h"
#include "ViesClientRequestRules.h"
#include "ViesCountryCodes.h"

#include "DateTime.h"
#include "GuiLingo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <set>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

class RegistryRules : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintingEnvironment(); }
    ScriptedUi FUi;
};

TEST_F(RegistryRules, CountryListHoldsTheVatMemberStatesWithTheirTexts)
{
    std::set<QString> codes;
    for (const ViesCountry& c : kViesCountries) {
        const QString code = QString::fromUtf16(c.Code);
        SCOPED_TRACE(code.toStdString());
        codes.insert(code);
        EXPECT_EQ(c.Id, int(codes.size())); // ids run 1, 2, ... in list order
        EXPECT_EQ(ViesCountryIdToCode(c.Id), code);
        EXPECT_EQ(ViesCountryCodeToId(code), c.Id);
        EXPECT_TRUE(IsViesCountryCode(code));
        EXPECT_TRUE(ViesCountryText(c).startsWith(code + u'-')) << ViesCountryText(c).toStdString();
    }
    EXPECT_EQ(codes.size(), 28u);
    EXPECT_TRUE(codes.count(u"EL"_s) && codes.count(u"XI"_s));
    EXPECT_FALSE(codes.count(u"GB"_s) || codes.count(u"GR"_s));
    EXPECT_EQ(ViesCountryText(kViesCountries[13]), u"HU-Węgry"_s);
    for (const QString& odd : {u""_s, u"de"_s, u" DE"_s, u"GB"_s, u"DEU"_s})
        EXPECT_EQ(ViesCountryCodeToId(odd), 0) << odd.toStdString();
    for (int id : {0, -1, 29})
        EXPECT_TRUE(ViesCountryIdToCode(id).isEmpty());
}

struct ViesCase
{
    const char* Name;
    ViesRequestFields In;
    std::vector<int> Answers; // to the questions, in order
    bool Accepted;
    ViesRequestField Focus;
    QString VatNumber;
    QString RequesterVatNumber;
    std::vector<const char*> Asked; // keys of section VIESCLIENTREQUESTWND
};

class ViesRequestCheckTest : public testing::TestWithParam<ViesCase>
{
protected:
    void SetUp() override { SetUpPrintingEnvironment(); }
};

TEST_P(ViesRequestCheckTest, AsksInOrderAndStopsWhereTheUserSays)
{
    const ViesCase& c = GetParam();
    ScriptedUi ui;
    for (int a : c.Answers)
        ui.AnswerMessage(a);
    ViesRequestFields fields = c.In;
    const ViesRequestCheck check = CheckViesRequest(fields, ui);
    EXPECT_EQ(check.Accepted, c.Accepted);
    EXPECT_EQ(check.Focus, c.Focus);
    EXPECT_EQ(fields.VatNumber, c.VatNumber);
    EXPECT_EQ(fields.RequesterVatNumber, c.RequesterVatNumber);
    ASSERT_EQ(ui.Questions().size(), c.Asked.size());
    for (std::size_t i = 0; i < c.Asked.size(); ++i) {
        SCOPED_TRACE(c.Asked[i]);
        EXPECT_EQ(ui.Questions()[i].Text, GTL_LngStrW("VIESCLIENTREQUESTWND", c.Asked[i]));
        EXPECT_FALSE(ui.Questions()[i].Text.isEmpty());
        const bool question = QByteArray(c.Asked[i]).startsWith("Filter");
        EXPECT_EQ(ui.Questions()[i].Flags, question ? 35u : 0x10u);
    }
    EXPECT_TRUE(ui.ScriptUsedUp());
}

const ViesRequestFields kDe{u"DE"_s, u"DE 123-456"_s, false, {}, {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ViesRequestCheckTest,
    testing::Values(ViesCase{"FilterThenPrefix",
                             kDe,
                             {kIdYes, kIdYes},
                             true,
                             ViesRequestField::None,
                             u"123456"_s,
                             {},
                             {"FilterVatNumberPrompt", "FilterVatNumberStateCodePrompt"}},
                    ViesCase{"NoKeepsTheText",
                             kDe,
                             {kIdNo, kIdNo},
                             true,
                             ViesRequestField::None,
                             u"DE 123-456"_s,
                             {},
                             {"FilterVatNumberPrompt", "FilterVatNumberStateCodePrompt"}},
                    ViesCase{"CancelInTheSecondQuestion",
                             kDe,
                             {kIdYes, kIdCancel},
                             false,
                             ViesRequestField::None,
                             u"DE123456"_s,
                             {},
                             {"FilterVatNumberPrompt", "FilterVatNumberStateCodePrompt"}},
                    ViesCase{"CancelInTheFirstQuestion",
                             kDe,
                             {kIdCancel},
                             false,
                             ViesRequestField::None,
                             u"DE 123-456"_s,
                             {},
                             {"FilterVatNumberPrompt"}},
                    ViesCase{"GreekPrefix",
                             {u"EL"_s, u"EL123"_s, false, {}, {}},
                             {kIdYes},
                             true,
                             ViesRequestField::None,
                             u"123"_s,
                             {},
                             {"FilterVatNumberStateCodePrompt"}},
                    ViesCase{"BritishPrefixIsAskedAbout",
                             {u"IE"_s, u"gb1"_s, false, {}, {}},
                             {kIdNo},
                             true,
                             ViesRequestField::None,
                             u"gb1"_s,
                             {},
                             {"FilterVatNumberStateCodePrompt"}},
                    ViesCase{"OneCharacterIsNoPrefix",
                             {u"AT"_s, u"A"_s, false, {}, {}},
                             {},
                             true,
                             ViesRequestField::None,
                             u"A"_s,
                             {},
                             {}},
                    ViesCase{"PolishLettersAreFiltered",
                             {u"PL"_s, u"5Ł2"_s, false, {}, {}},
                             {kIdYes},
                             true,
                             ViesRequestField::None,
                             u"52"_s,
                             {},
                             {"FilterVatNumberPrompt"}},
                    // The requester's number is asked about even when its field is off.
                    ViesCase{"RequesterAskedWhenOff",
                             {u"DE"_s, u"DE1"_s, false, {}, u"PL 52-60"_s},
                             {kIdNo, kIdYes, kIdYes},
                             true,
                             ViesRequestField::None,
                             u"1"_s,
                             u"52-60"_s,
                             {"FilterRequesterVatNumberPrompt", "FilterVatNumberStateCodePrompt",
                              "FilterRequesterVatNumberStateCodePrompt"}},
                    ViesCase{"NoCountry",
                             {{}, u"1"_s, false, {}, {}},
                             {kIdOk},
                             false,
                             ViesRequestField::CountryCode,
                             u"1"_s,
                             {},
                             {"ErrorNoCountryCode"}},
                    ViesCase{"NoNumberAfterFiltering",
                             {u"DE"_s, u"--"_s, false, {}, {}},
                             {kIdYes, kIdOk},
                             false,
                             ViesRequestField::VatNumber,
                             {},
                             {},
                             {"FilterVatNumberPrompt", "ErrorNoVatNumber"}},
                    ViesCase{"ApproxNeedsRequesterCountry",
                             {u"DE"_s, u"1"_s, true, {}, u"5"_s},
                             {kIdOk},
                             false,
                             ViesRequestField::RequesterCountryCode,
                             u"1"_s,
                             u"5"_s,
                             {"ErrorNoRequesterCountryCode"}},
                    ViesCase{"ApproxNeedsRequesterNumber",
                             {u"DE"_s, u"1"_s, true, u"PL"_s, {}},
                             {kIdOk},
                             false,
                             ViesRequestField::RequesterVatNumber,
                             u"1"_s,
                             {},
                             {"ErrorNoRequesterVatNumber"}},
                    ViesCase{"PlainCheckIgnoresEmptyRequester",
                             {u"DE"_s, u"1"_s, false, {}, {}},
                             {},
                             true,
                             ViesRequestField::None,
                             u"1"_s,
                             {},
                             {}}),
    [](const testing::TestParamInfo<ViesCase>& p) { return std::string(p.param.Name); });

struct WhiteListCase
{
    int Kind;
    QString In;
    std::vector<int> Answers;
    bool Accepted;
    bool Focus;
    QString Out;
    std::vector<const char*> Asked;
};

TEST_F(RegistryRules, WhiteListValuesAreDigitsOrTheUserKeepsThem)
{
    const WhiteListCase cases[] = {
        {rkNip, u"526-025-02-74"_s, {kIdYes}, true, false, u"5260250274"_s, {"ErrorUntidyNip"}},
        {rkNip, u"526-025-02-74"_s, {kIdNo}, false, true, u"526-025-02-74"_s, {"ErrorUntidyNip"}},
        {rkRegon, u"abc"_s, {kIdYes, kIdOk}, false, true, {}, {"ErrorUntidyRegon", "ErrorNoRegon"}},
        {rkBankAccount,
         u" 90 2490 "_s,
         {kIdYes},
         true,
         false,
         u"902490"_s,
         {"ErrorUntidyBankAccount"}},
        {rkBankAccount,
         u"PL"_s,
         {kIdYes, kIdOk},
         false,
         true,
         {},
         {"ErrorUntidyBankAccount", "ErrorNoBankAccount"}},
        {rkNip, u"5260250274"_s, {}, true, false, u"5260250274"_s, {}},
        {rkNone, u"x"_s, {}, false, false, u"x"_s, {}},
    };
    for (const WhiteListCase& c : cases) {
        SCOPED_TRACE(c.In.toStdString());
        ScriptedUi ui;
        for (int a : c.Answers)
            ui.AnswerMessage(a);
        QString value = c.In;
        const VatRegisterRequestCheck check = CheckVatRegisterRequest(c.Kind, value, ui);
        EXPECT_EQ(check.Accepted, c.Accepted);
        EXPECT_EQ(check.FocusValue, c.Focus);
        EXPECT_EQ(value, c.Out);
        ASSERT_EQ(ui.Questions().size(), c.Asked.size());
        for (std::size_t i = 0; i < c.Asked.size(); ++i)
            EXPECT_EQ(ui.Questions()[i].Text,
                      GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", c.Asked[i]));
    }
    EXPECT_EQ(GTL_LngStrW("VATREGISTERCLIENTREQUESTWND", "ErrorNoRegon"),
              u"Należy podać numer REGON."_s);
}

TEST_F(RegistryRules, SearchWaitsForAKindAndAValue)
{
    EXPECT_TRUE(VatRegisterRequestReady(rkNip, u" 1 "_s));
    EXPECT_TRUE(VatRegisterRequestReady(rkBankAccount, u"x"_s));
    EXPECT_FALSE(VatRegisterRequestReady(rkRegon, u" \t "_s));
    EXPECT_FALSE(VatRegisterRequestReady(rkNone, u"1"_s));
    EXPECT_FALSE(VatRegisterRequestReady(4, u"1"_s));
}

TEST_F(RegistryRules, StatusWordsAndColours)
{
    const struct
    {
        std::int32_t Code;
        QString Window;
        ReportColour Colour;
        QString Report;
    } cases[] = {
        {0, u"CZYNNY"_s, kPositiveColour, u"CZYNNY"_s},
        {1, u"ZWOLNIONY"_s, kPositiveColour, u"ZWOLNIONY"_s},
        {2, u"NIEZAREJESTROWANY"_s, kNegativeColour, u"NIEZAREJESTROWANY"_s},
        {7, QString(), kNeutralColour, u"NIEZAREJESTROWANY"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(VatStatusOf(c.Code).Text, c.Window);
        EXPECT_EQ(VatStatusOf(c.Code).Colour, c.Colour);
        EXPECT_EQ(VatStatusReportText(c.Code), c.Report);
    }
    EXPECT_EQ(ViesValidity(true).Text, u"TAK"_s);
    EXPECT_EQ(ViesValidity(true).Colour, (ReportColour{0, 128, 0}));
    EXPECT_EQ(ViesValidity(false).Text, u"NIE"_s);
    EXPECT_EQ(ViesValidity(false).Colour, (ReportColour{255, 0, 0}));
}

TEST_F(RegistryRules, TaxpayerRowsAndSelection)
{
    TVatRegisterReport report;
    TVatRegisterEntity* first = report.Entities.AddNew();
    first->Name = u"Pierwszy"_s;
    first->ResidenceAddress = u"Siedziba 1"_s;
    first->WorkingAddress = u" \t"_s;
    TVatRegisterEntity* second = report.Entities.AddNew();
    second->Name = u"Drugi"_s;
    second->Nip = u"1"_s;
    second->Regon = u"2"_s;
    second->ResidenceAddress = u"Siedziba 2"_s;
    second->WorkingAddress = u"Praca 2"_s;
    EXPECT_EQ(SelectedEntity(report), nullptr);
    EXPECT_EQ(EntityRowTexts(*first), (QStringList{u"Pierwszy"_s, {}, {}, u"Siedziba 1"_s}));
    EXPECT_EQ(EntityRowTexts(*second), (QStringList{u"Drugi"_s, u"1"_s, u"2"_s, u"Praca 2"_s}));
    second->Selected = true;
    EXPECT_EQ(SelectedEntity(report), second);
    first->Selected = true;
    EXPECT_EQ(SelectedEntity(report), first);
}

TEST_F(RegistryRules, ProposedNamesAreValidFileNames)
{
    const QDateTime at(QDate(2024, 5, 16), QTime(14, 22, 33));
    TViesReport vies;
    vies.CountryCode = u"DE"_s;
    vies.VatNumber = u"123456789"_s;
    EXPECT_EQ(ViesReportFileName(vies, at, u"_VIES.xml"_s),
              u"DE123456789_20240516_142233_VIES.xml"_s);
    vies.VatNumber = u"1/2:3"_s;
    EXPECT_EQ(ViesReportFileName(vies, at, u"_VIES.pdf"_s), u"DE1_2_3_20240516_142233_VIES.pdf"_s);
    EXPECT_EQ(VatRegisterPdfFileName(u"52*60?"_s, at), u"52_60__20240516_142233_VAT.pdf"_s);
}

TEST_F(RegistryRules, DatesOfTheReports)
{
    const TDateTime day = EncodeDate(2024, 3, 5);
    const TDateTime moment = day + EncodeTime(14, 7, 9, 0);
    EXPECT_EQ(ReportDate(moment), u"2024-03-05"_s);
    EXPECT_EQ(ReportDateTime(moment), u"2024-03-05 14:07:09"_s);
    EXPECT_TRUE(ReportDate(0).isEmpty());
    EXPECT_TRUE(ReportDateTime(0).isEmpty());
    // The test environment's locale is Polish.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(GeneralDateTimeText(day), u"05.03.2024"_s);
    EXPECT_EQ(GeneralDateTimeText(moment), u"05.03.2024 14:07:09"_s);
    EXPECT_EQ(GeneralDateTimeText(EncodeTime(8, 30, 0, 0)), u"08:30:00"_s);
}

TEST_F(RegistryRules, SourceIsSavedAsItCameWithItsLineEnd)
{
    TViesReport report;
    report.UnparsedResponse = u"<a>Zażółć &amp; \"x\"</a>"_s;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"DE1_VIES.xml"_s);
    SaveViesSource(path, report);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), u"<a>Zażółć &amp; \"x\"</a>"_s.toUtf8() + "\r\n");
    EXPECT_THROW(SaveViesSource(dir.filePath(u"missing/x.xml"_s), report), Exception);
}

TEST_F(RegistryRules, TemporaryFilesArePrivateAndGoWithTheirOwner)
{
    QString name;
    {
        std::unique_ptr<QTemporaryFile> first = WritePrivateTempFile(u".html"_s, "<p>PESEL</p>");
        std::unique_ptr<QTemporaryFile> second = WritePrivateTempFile(u".html"_s, "x");
        name = first->fileName();
        EXPECT_NE(name, second->fileName());
        EXPECT_TRUE(name.endsWith(u".html"_s));
        const QFileInfo info(name);
        EXPECT_EQ(info.permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFileDevice::Permissions());
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "<p>PESEL</p>");
    }
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_EQ(LinesFileBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace
