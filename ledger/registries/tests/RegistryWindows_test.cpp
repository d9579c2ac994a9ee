// The white-list and VIES windows offscreen, answered by a script, and the program's look-ups end
// to end against the ledger's request handler and the fake white-list and VIES services.
#include "RegistryWindows.h"
#include "VatRegisterClientBasicReportWnd.h"
#include "VatRegisterClientFullReportWnd.h"
#include "VatRegisterClientRequestWnd.h"
#include "VatRegisterClientSelectEntityWnd.h"
#include "ViesClientCountryCodeFrame.h"
#include "ViesClientReportWnd.h"
#include "ViesClientRequestWnd.h"

#include "CalendarWnd.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "DateTime.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "HtmlFrame.h"
#include "HttpsTransport.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingCoreServices.h"
#include "PrintingTestEnvironment.h"
#include "ProgramServices.h"
#include "RegistrySettings.h"
#include "ScriptedUi.h"
#include "StorageTestSupport.h"
#include "TDateFrame.h"
#include "TlsPeer.h"
#include "VatRegisterClient.h"
#include "ViesClient.h"
#include "WindowsTestSupport.h"
#include "XmlPreviewWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vatregisterclient;
using namespace Viesclient;

namespace {

// A modal answer that shows the window as the user would see it, lets act work on it and gives
// the result the window closed with (0 when it stayed open).
std::function<int(QDialog&)> Act(std::function<void(QDialog&)> act)
{
    return [act = std::move(act)](QDialog& dialog) {
        dialog.setResult(0);
        dialog.show();
        act(dialog);
        const int result = dialog.isVisible() ? 0 : dialog.result();
        dialog.hide();
        return result;
    };
}

template <typename T> std::function<int(QDialog&)> Click(QPushButton* T::*button)
{
    return Act([button](QDialog& d) { (dynamic_cast<T&>(d).*button)->click(); });
}

QColor TextColour(const QLabel& label)
{
    return label.palette().color(QPalette::WindowText);
}

class RegistryWindowsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        LoadPolishTexts();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FUi.SetNow(QDateTime(QDate(2024, 5, 16), QTime(14, 22, 33)));
    }
    ScriptedUi FUi;
    FakePrinting FPrinting;
};

// --- VIES request window and its country lists

TEST_F(RegistryWindowsTest, CountryListsFollowTheLanguageAndKeepTheChoice)
{
    TViesClientRequestWnd wnd(FUi);
    ApplyProgramTexts(wnd);
    QComboBox& combo = *wnd.CountryCodeFrame->CBDictionary;
    ASSERT_EQ(combo.count(), 29);
    EXPECT_EQ(combo.itemText(0), u"---"_s);
    EXPECT_EQ(combo.itemText(9), u"EL-Grecja"_s);
    EXPECT_EQ(combo.itemText(28), u"XI-Irlandia Płn"_s);
    EXPECT_EQ(combo.maxVisibleItems(), 32);
    EXPECT_EQ(wnd.windowTitle(), u"Potwierdzenie numeru VAT (VIES)"_s);
    EXPECT_EQ(wnd.CBApproxMode->text(), u"Prześlij również dane pytającego:"_s);

    wnd.SetCountryCode(u"de"_s); // codes are compared exactly
    EXPECT_EQ(wnd.GetCountryCode(), QString());
    wnd.SetCountryCode(u"DE"_s);
    wnd.SetRequesterCountryCode(u"PL"_s);
    EXPECT_EQ(combo.currentText(), u"DE-Niemcy"_s);

    // Another language's texts for two states, then back.
    const int section = LG_ENTRY(Guilingo(), GTL_GetSectionIndex)("VIESCLIENTCOUNTRYCODEFRAME");
    ASSERT_GE(section, 0);
    const auto setText = [&](const char* key, const char16_t* text) {
        const int value = LG_ENTRY(Guilingo(), GTL_GetValueIndex)(unsigned(section), key);
        ASSERT_GE(value, 0);
        ASSERT_TRUE(LG_ENTRY(Guilingo(), GTL_SetValueW)(unsigned(section), unsigned(value), text));
    };
    setText("VIESCOUNTRY_DE", u"DE-Germany");
    setText("VIESCOUNTRY_PL", u"PL-Poland");
    EXPECT_TRUE(LG_ENTRY(Guilingo(), GTL_UpdateMe)(&wnd));
    EXPECT_EQ(combo.currentText(), u"DE-Germany"_s);
    EXPECT_EQ(wnd.RequesterCountryCodeFrame->CBDictionary->currentText(), u"PL-Poland"_s);
    EXPECT_EQ(wnd.GetCountryCode(), u"DE"_s);
    EXPECT_EQ(wnd.GetRequesterCountryCode(), u"PL"_s);
    setText("VIESCOUNTRY_DE", u"DE-Niemcy");
    setText("VIESCOUNTRY_PL", u"PL-Polska");
    LG_ENTRY(Guilingo(), GTL_UpdateMe)(&wnd);
    EXPECT_EQ(combo.currentText(), u"DE-Niemcy"_s);
}

TEST_F(RegistryWindowsTest, ViesRequestTidiesTheNumberAndStaysOpenOnCancel)
{
    TViesClientRequestWnd wnd(FUi);
    ApplyProgramTexts(wnd);
    wnd.SetCountryCode(u"DE"_s);
    wnd.SetVatNumber(u"  DE 123-456 "_s);
    EXPECT_EQ(wnd.EVatNumber->text(), u"DE 123-456"_s);
    wnd.ERequesterVatNumber->setText(u"PL 1"_s); // disabled, still asked about

    FUi.AnswerMessage(kIdYes);    // filter the number
    FUi.AnswerMessage(kIdNo);     // keep the requester's number
    FUi.AnswerMessage(kIdCancel); // the prefix question: stop
    FUi.AnswerModal(Click<TViesClientRequestWnd>(&TViesClientRequestWnd::BCheck));
    EXPECT_EQ(FUi.RunModal(wnd), 0);
    EXPECT_EQ(wnd.EVatNumber->text(), u"DE123456"_s);
    EXPECT_FALSE(wnd.ERequesterVatNumber->isEnabled());

    FUi.AnswerMessage(kIdNo);  // requester's filter again
    FUi.AnswerMessage(kIdYes); // remove "DE"
    FUi.AnswerMessage(kIdNo);  // requester's "PL" stays
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_TRUE(wnd.CountryCodeFrame->hasFocus() ||
                    wnd.CountryCodeFrame->CBDictionary->hasFocus() || !wnd.isActiveWindow());
        wnd.BCheck->click();
    }));
    EXPECT_EQ(FUi.RunModal(wnd), 1);
    EXPECT_EQ(wnd.GetVatNumber(), u"123456"_s);
    EXPECT_EQ(wnd.GetRequesterVatNumber(), u"PL 1"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(RegistryWindowsTest, ApproximateCheckNeedsTheRequester)
{
    TViesClientRequestWnd wnd(FUi);
    ApplyProgramTexts(wnd);
    wnd.SetCountryCode(u"FR"_s);
    wnd.SetVatNumber(u"APPROX"_s);
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerModal(Act([&](QDialog&) {
        wnd.CBApproxMode->click();
        EXPECT_TRUE(wnd.RequesterCountryCodeFrame->isEnabled());
        EXPECT_TRUE(wnd.ERequesterVatNumber->isEnabled());
        wnd.BCheck->click();
    }));
    EXPECT_EQ(FUi.RunModal(wnd), 0);
    EXPECT_EQ(FUi.Questions().back().Text, u"Należy wybrać kraj rejestracji pytającego."_s);
    wnd.SetRequesterCountryCode(u"PL"_s);
    wnd.SetRequesterVatNumber(u"5260250274"_s);
    FUi.AnswerModal(Click<TViesClientRequestWnd>(&TViesClientRequestWnd::BCheck));
    EXPECT_EQ(FUi.RunModal(wnd), 1);
    EXPECT_TRUE(wnd.IsApproxMode());
    wnd.adjustSize();
    SaveScreenshot(wnd, u"ViesClientRequestWnd"_s);
}

// --- VIES report window

TViesReport ViesReport(bool valid)
{
    TViesReport r;
    r.CountryCode = u"DE"_s;
    r.VatNumber = u"123/456"_s;
    r.Valid = valid;
    r.Name = u"Müller & Söhne <GmbH>"_s;
    r.Address = u"Hauptstraße 1\r\n10115 Berlin\r\nDeutschland"_s;
    r.TraderName = u"nie pokazywana"_s;
    r.RequestDate = EncodeDate(2024, 3, 5);
    r.UnparsedResponse = u"<env:Envelope>Zażółć \"gęślą\" &amp; jaźń</env:Envelope>"_s;
    return r;
}

TEST_F(RegistryWindowsTest, ViesReportShowsTheAnswerAndItsSource)
{
    TXmlPreviewWnd preview;
    TViesClientReportWnd wnd(FUi, FPrinting, preview);
    ApplyProgramTexts(wnd);
    const TViesReport report = ViesReport(true);
    wnd.FReport = &report;
    wnd.LoadReport();
    EXPECT_EQ(wnd.EVatNumber->text(), u"123/456"_s);
    EXPECT_EQ(wnd.EName->text(), u"Müller & Söhne <GmbH>"_s);
    EXPECT_EQ(wnd.EAddress->text(), u"Hauptstraße 1 10115 Berlin Deutschland"_s);
    EXPECT_EQ(wnd.ERequestDate->text(), u"2024-03-05 00:00:00"_s);
    EXPECT_EQ(wnd.LValidValue->text(), u"TAK"_s);
    EXPECT_EQ(TextColour(*wnd.LValidValue), QColor(0, 128, 0));
    EXPECT_TRUE(wnd.BSelect->isEnabled());
    FUi.AnswerModal(Click<TViesClientReportWnd>(&TViesClientReportWnd::BSelect));
    EXPECT_EQ(FUi.RunModal(wnd), 1);

    // The source: a private file while the preview shows it, gone afterwards.
    QString shown;
    FUi.AnswerModal([&](QDialog&) {
        shown = preview.FileName;
        EXPECT_TRUE(QFile::exists(shown));
        EXPECT_EQ(QFileInfo(shown).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFileDevice::Permissions());
        QFile file(shown);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), report.UnparsedResponse.toUtf8() + "\r\n");
        return 2;
    });
    wnd.popShowSource->trigger();
    EXPECT_TRUE(shown.endsWith(u".xml"_s));
    EXPECT_FALSE(QFile::exists(shown));
    FUi.AnswerModal([&](QDialog&) -> int { throw Exception(u"preview failed"_s); });
    EXPECT_THROW(wnd.popShowSourceClick(), Exception);
    EXPECT_FALSE(QFile::exists(preview.FileName));

    // Saving the source: proposed name, written unchanged with its line end.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"zrodlo.xml"_s);
    FUi.AnswerSaveFile(FileDialogResult{{path}, 1});
    wnd.popSaveSource->trigger();
    const FileDialogRequest& asked = FUi.Questions().back().File;
    EXPECT_EQ(asked.FileName, u"DE123_456_20240516_142233_VIES.xml"_s);
    EXPECT_EQ(asked.DefaultExt, u"xml"_s);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), report.UnparsedResponse.toUtf8() + "\r\n");
    FUi.AnswerSaveFile(std::nullopt);
    wnd.popSaveSource->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    FPrinting.SavePaths = {QByteArray()};
    wnd.popSaveToPdf->trigger();
    FPrinting.PreviewResult = 1;
    wnd.popPrint->trigger();
    wnd.popPrinter->trigger();
    EXPECT_EQ(FPrinting.Calls, (QStringList{u"pdf DE123_456_20240516_142233_VIES.pdf"_s,
                                            u"preview"_s, u"print 0-0"_s, u"setup"_s}));
    EXPECT_TRUE(FPrinting.LastParams.AskForPath);
    EXPECT_FALSE(FPrinting.LastParams.AsGraphics);
    EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"Ważny: TAK"_s));
    EXPECT_TRUE(FUi.ScriptUsedUp());
    SaveScreenshot(wnd, u"ViesClientReportWnd"_s);
}

TEST_F(RegistryWindowsTest, InvalidNumberCannotBeSelected)
{
    TXmlPreviewWnd preview;
    TViesClientReportWnd wnd(FUi, FPrinting, preview);
    ApplyProgramTexts(wnd);
    TViesReport report = ViesReport(false);
    report.ApproxMode = true;
    report.TraderAddress.clear();
    wnd.FReport = &report;
    wnd.LoadReport();
    EXPECT_EQ(wnd.LValidValue->text(), u"NIE"_s);
    EXPECT_EQ(TextColour(*wnd.LValidValue), QColor(255, 0, 0));
    EXPECT_FALSE(wnd.BSelect->isEnabled());
    EXPECT_EQ(wnd.EName->text(), u"nie pokazywana"_s);
    EXPECT_EQ(wnd.EAddress->text(), QString());
    FUi.AnswerModal(Click<TViesClientReportWnd>(&TViesClientReportWnd::BClose));
    EXPECT_EQ(FUi.RunModal(wnd), 2);
    SaveScreenshot(wnd, u"ViesClientReportWnd-invalid"_s);
}

// --- White-list request and selection windows

TEST_F(RegistryWindowsTest, WhiteListRequestCleansTheChosenValue)
{
    TCalendarWnd calendar;
    TVatRegisterClientRequestWnd wnd(FUi, calendar);
    ApplyProgramTexts(wnd);
    EXPECT_EQ(wnd.GetRequestKind(), 1);
    EXPECT_DOUBLE_EQ(wnd.GetReportingDate(), EncodeDate(2024, 5, 16) + EncodeTime(14, 22, 33, 0));
    EXPECT_FALSE(wnd.BCheck->isEnabled());
    wnd.ENip->setText(u"  "_s);
    EXPECT_FALSE(wnd.BCheck->isEnabled());
    wnd.ENip->setText(u"526-025-02-74"_s);
    EXPECT_TRUE(wnd.BCheck->isEnabled());
    EXPECT_FALSE(wnd.ERegon->isEnabled());

    FUi.AnswerMessage(kIdNo);
    FUi.AnswerModal(Act([&](QDialog&) {
        wnd.BCheck->click();
        EXPECT_TRUE(wnd.ENip->hasFocus() || !wnd.isActiveWindow());
    }));
    EXPECT_EQ(FUi.RunModal(wnd), 0);
    EXPECT_EQ(wnd.ENip->text(), u"526-025-02-74"_s);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerModal(Click<TVatRegisterClientRequestWnd>(&TVatRegisterClientRequestWnd::BCheck));
    EXPECT_EQ(FUi.RunModal(wnd), 1);
    EXPECT_EQ(wnd.GetNip(), u"5260250274"_s);
    EXPECT_EQ(FUi.Questions()[1].Text,
              u"Należy podać NIP składający się wyłącznie z cyfr. Odfiltrować pozostałe znaki?"_s);

    wnd.SetRequestKind(2);
    EXPECT_EQ(wnd.GetRequestKind(), 2);
    EXPECT_TRUE(wnd.ERegon->isEnabled());
    EXPECT_FALSE(wnd.ENip->isEnabled());
    wnd.ERegon->setText(u"abc"_s);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdOk);
    FUi.AnswerModal(Click<TVatRegisterClientRequestWnd>(&TVatRegisterClientRequestWnd::BCheck));
    EXPECT_EQ(FUi.RunModal(wnd), 0);
    EXPECT_EQ(FUi.Questions().back().Text, u"Należy podać numer REGON."_s);
    EXPECT_EQ(wnd.ERegon->text(), QString());

    wnd.SetRequestKind(7); // no such kind: nothing changes
    EXPECT_EQ(wnd.GetRequestKind(), 2);
    wnd.SetRequestKind(3);
    wnd.SetBankAccount(u"PL 61 1090 1014"_s);
    EXPECT_EQ(wnd.EBankAccount->text(), u"6110901014"_s);
    wnd.ReportingDateFrame->BClearClick();
    EXPECT_EQ(wnd.GetReportingDate(), 0.0);
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_TRUE(wnd.EBankAccount->hasFocus() || !wnd.isActiveWindow());
        wnd.BCancel->click();
    }));
    EXPECT_EQ(FUi.RunModal(wnd), 2);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    wnd.SetReportingDate(EncodeDate(2024, 3, 1));
    SaveScreenshot(wnd, u"VatRegisterClientRequestWnd"_s);
}

// A refused reporting date stops "Szukaj" with a message that names the field, as every refusal
// names its field.
TEST_F(RegistryWindowsTest, ARefusedReportingDateIsNamed)
{
    TCalendarWnd calendar;
    TVatRegisterClientRequestWnd wnd(FUi, calendar);
    ApplyProgramTexts(wnd);
    wnd.ENip->setText(u"5260250274"_s);
    auto* date = wnd.ReportingDateFrame->findChild<QLineEdit*>();
    ASSERT_TRUE(date);
    for (const QString& typed : {u"31.06.2026"_s, u"abc"_s}) {
        SCOPED_TRACE(typed.toStdString());
        FUi.AnswerModal(Act([&](QDialog&) {
            TypeOver(*date, typed);
            FUi.AnswerMessage(kIdOk);
            wnd.BCheck->click();
            wnd.BCancel->click();
        }));
        EXPECT_EQ(FUi.RunModal(wnd), 2);
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(told.contains(u"pole „Data aktualności”"_s)) << told.toStdString();
        EXPECT_FALSE(told.contains(u"zaznaczone pole"_s)) << told.toStdString();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Three taxpayers as the service gives them: the second without a working address.
TVatRegisterReport ThreeTaxpayers()
{
    TVatRegisterReport report;
    report.RequestDateTime = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
    report.ReportingDate = EncodeDate(2024, 3, 1);
    report.RequestId = u"d2n10-84df1a1"_s;
    const struct
    {
        const char16_t* Name;
        const char16_t* Working;
        std::int32_t Status;
    } rows[] = {{u"Zakład \"Łąka\" Sp. z o.o. & <syn>", u"ul. Robocza 1, Łódź", 1},
                {u"Drugi", u"  ", 0},
                {u"Trzeci", u"Praca 3", 2}};
    for (const auto& r : rows) {
        TVatRegisterEntity& e = *report.Entities.AddNew();
        e.Name = QString::fromUtf16(r.Name);
        e.Nip = u"5260250274"_s;
        e.Regon = u"000002217"_s;
        e.ResidenceAddress = u"ul. Świętokrzyska 12, 00-916 Warszawa"_s;
        e.WorkingAddress = QString::fromUtf16(r.Working);
        e.StatusVat = r.Status;
    }
    TVatRegisterEntity& first = *report.Entities.GetItem(0);
    json_t* accounts =
        json_pack("[ss]", "90249000050247256316596736", "29105000997603123456789123");
    first.AccountNumbers->LoadFromJson(accounts);
    json_decref(accounts);
    json_t* persons = json_loads(R"([{"firstName":"Jan","lastName":"Żółć","nip":"1234563218"},)"
                                 R"({"companyName":"Wspólnik <S.A.> & Syn"}])",
                                 0, nullptr);
    first.Representatives->LoadFromJson(persons);
    first.Partners->LoadFromJson(persons);
    json_decref(persons);
    first.RegistrationLegalDate = EncodeDate(2019, 5, 10);
    return report;
}

TEST_F(RegistryWindowsTest, SelectionNamesTheFirstChosenTaxpayer)
{
    TVatRegisterClientSelectEntityWnd wnd;
    ApplyProgramTexts(wnd);
    const TVatRegisterReport report = ThreeTaxpayers();
    wnd.FEntities = &report.Entities;
    wnd.FillList();
    QTreeWidget& list = *wnd.ListView;
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.headerItem()->text(3), u"Adres"_s);
    EXPECT_EQ(list.topLevelItem(0)->text(3), u"ul. Robocza 1, Łódź"_s);
    EXPECT_EQ(list.topLevelItem(1)->text(3), u"ul. Świętokrzyska 12, 00-916 Warszawa"_s);
    EXPECT_FALSE(wnd.BSelect->isEnabled());
    list.topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(wnd.BSelect->isEnabled());
    list.topLevelItem(1)->setSelected(true);
    EXPECT_EQ(wnd.GetSelectedEntity(), report.Entities.GetItem(1));
    list.clearSelection();
    EXPECT_FALSE(wnd.BSelect->isEnabled());
    wnd.BSelectClick(); // does nothing without a choice
    list.topLevelItem(2)->setSelected(true);
    FUi.AnswerModal(
        Click<TVatRegisterClientSelectEntityWnd>(&TVatRegisterClientSelectEntityWnd::BSelect));
    EXPECT_EQ(FUi.RunModal(wnd), 1);
    EXPECT_EQ(wnd.GetSelectedEntity(), report.Entities.GetItem(2));
    SaveScreenshot(wnd, u"VatRegisterClientSelectEntityWnd"_s);

    const TVatRegisterEntitiesList none;
    wnd.FEntities = &none;
    wnd.FillList();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    FUi.AnswerModal(
        Click<TVatRegisterClientSelectEntityWnd>(&TVatRegisterClientSelectEntityWnd::BClose));
    EXPECT_EQ(FUi.RunModal(wnd), 2);
}

// --- White-list report windows

class WhiteListReportWindows : public RegistryWindowsTest
{
protected:
    void SetUp() override
    {
        RegistryWindowsTest::SetUp();
        ApplyProgramTexts(FFull);
        ApplyProgramTexts(FBasic);
    }
    TVatRegisterClientFullReportWnd FFull{FUi, FPrinting};
    TVatRegisterClientBasicReportWnd FBasic{FUi, FPrinting, FFull};
};

TEST_F(WhiteListReportWindows, BasicReportShowsStatusInItsColour)
{
    TVatRegisterReport report = ThreeTaxpayers();
    const struct
    {
        int Chosen;
        std::int32_t Status;
        QString Text;
        QColor Colour;
    } cases[] = {{0, 1, u"ZWOLNIONY"_s, QColor(0, 128, 0)},
                 {1, 0, u"CZYNNY"_s, QColor(0, 128, 0)},
                 {2, 2, u"NIEZAREJESTROWANY"_s, QColor(255, 0, 0)},
                 {2, 9, QString(), QColor(0, 0, 0)}};
    FBasic.FReport = &report;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        for (int i = 0; i < report.Entities.GetCount(); ++i)
            report.Entities.GetItem(i)->Selected = i == c.Chosen;
        report.Entities.GetItem(c.Chosen)->StatusVat = c.Status;
        FBasic.LoadReport();
        EXPECT_EQ(FBasic.LStatusValue->text(), c.Text);
        EXPECT_EQ(TextColour(*FBasic.LStatusValue), c.Colour);
    }
    report.Entities.GetItem(2)->Selected = false;
    report.Entities.GetItem(0)->Selected = true;
    report.Entities.GetItem(0)->StatusVat = 0;
    FBasic.LoadReport();
    EXPECT_EQ(FBasic.EName->text(), u"Zakład \"Łąka\" Sp. z o.o. & <syn>"_s);
    EXPECT_EQ(FBasic.LStatus->text(), u"Status obecny (2024-03-05):"_s);
    EXPECT_EQ(FBasic.ERequestDateTime->text(), u"2024-03-05 14:07:09"_s);
    EXPECT_EQ(FBasic.EReportingDate->text(), u"2024-03-01"_s);
    EXPECT_EQ(FBasic.EWorkingAddress->text(), u"ul. Robocza 1, Łódź"_s);
    SaveScreenshot(FBasic, u"VatRegisterClientBasicReportWnd"_s);

    report.Entities.GetItem(0)->Nip = u"526/02:50"_s;
    FPrinting.SavePaths = {QByteArray()};
    FBasic.popSaveToPdf->trigger();
    FPrinting.PreviewResult = 2;
    FBasic.popPrint->trigger();
    EXPECT_EQ(FPrinting.Calls,
              (QStringList{u"pdf 526_02_50_20240516_142233_VAT.pdf"_s, u"preview"_s}));
    EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"RAPORT SKRÓCONY"_s));
    FUi.AnswerModal(
        Click<TVatRegisterClientBasicReportWnd>(&TVatRegisterClientBasicReportWnd::BClose));
    EXPECT_EQ(FUi.RunModal(FBasic), 1);
}

TEST_F(WhiteListReportWindows, FullReportPageIsPrivateAndGoesWithTheWindow)
{
    TVatRegisterReport report = ThreeTaxpayers();
    report.Entities.GetItem(0)->Selected = true;
    FBasic.FReport = &report;
    FBasic.LoadReport();

    // Opened twice: only the second page is left; closed by its title bar: none.
    QString first;
    QString second;
    FUi.AnswerModal(Act([&](QDialog&) {
        first = FFull.HtmlFileName();
        EXPECT_TRUE(QFile::exists(first));
        EXPECT_EQ(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFileDevice::Permissions());
        EXPECT_TRUE(FFull.HtmlFrame->WebBrowser->toPlainText().contains(
            u"Zakład \"Łąka\" Sp. z o.o. & <syn>"_s));
        FFull.LoadReport();
        second = FFull.HtmlFileName();
        EXPECT_FALSE(QFile::exists(first));
        EXPECT_TRUE(QFile::exists(second));
        FFull.close();
    }));
    FBasic.BFullReport->click();
    EXPECT_FALSE(second.isEmpty());
    EXPECT_FALSE(QFile::exists(second));

    FUi.AnswerModal(Act([&](QDialog&) {
        FFull.resize(834, 601);
        SaveScreenshot(FFull, u"VatRegisterClientFullReportWnd"_s);
        // The page's table widths, which the browser control does not read from its style.
        std::vector<std::pair<qreal, qreal>> widths;
        for (QTextFrame* f : FFull.HtmlFrame->WebBrowser->document()->rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(f)) {
                const QTextTableFormat format = table->format();
                EXPECT_EQ(format.width().rawValue(), 100);
                EXPECT_TRUE(format.borderCollapse());
                widths.emplace_back(format.columnWidthConstraints().value(0).rawValue(),
                                    format.columnWidthConstraints().value(1).rawValue());
            }
        const std::pair<qreal, qreal> main{55, 45};
        const std::pair<qreal, qreal> person{30, 70};
        // The taxpayer, the virtual accounts, two representatives, two partners, the request.
        EXPECT_EQ(widths, (std::vector{main, main, person, person, person, person, main}));
        second = FFull.HtmlFileName();
        FPrinting.PreviewResult = 1;
        FFull.popPrint->trigger();
        FFull.BClose->click();
    }));
    FBasic.BFullReport->click();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_EQ(FPrinting.Calls, (QStringList{u"preview"_s, u"print 0-0"_s}));
    // The printed report is the full renderer report, not the page.
    EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"RAPORT Z WYKAZU"_s));
    EXPECT_TRUE(FPrinting.LastScript.first().startsWith(u"<document>"_s));

    // Destroyed while shown (the program's end): the page goes too.
    {
        TVatRegisterClientFullReportWnd shortLived(FUi, FPrinting);
        shortLived.FReport = &report;
        shortLived.LoadReport();
        second = shortLived.HtmlFileName();
        EXPECT_TRUE(QFile::exists(second));
    }
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(WhiteListReportWindows, NoChosenTaxpayerWritesNothing)
{
    TVatRegisterReport report = ThreeTaxpayers();
    FBasic.FReport = &report;
    const QString notFound = u"Nie znaleziono obiektu o zadanych parametrach."_s;
    for (int i = 0; i < 4; ++i)
        FUi.AnswerMessage(kIdOk);
    FBasic.LoadReport();
    EXPECT_EQ(FBasic.EName->text(), QString());
    FBasic.BFullReport->click(); // no page, no window
    FBasic.popSaveToPdf->trigger();
    FBasic.popPrint->trigger();
    ASSERT_EQ(FUi.Questions().size(), 4u);
    for (const auto& q : FUi.Questions())
        EXPECT_EQ(q.Text, notFound);
    EXPECT_TRUE(FFull.HtmlFileName().isEmpty());
    EXPECT_TRUE(FPrinting.Calls.isEmpty());
}

// --- The program's look-ups end to end

class RegistryLookupsEndToEnd : public RegistryWindowsTest
{
protected:
    void SetUp() override
    {
        RegistryWindowsTest::SetUp();
        GetNetSettings().CaBundle = FWhiteList.CaPem();
        GetRegistrySettings().VatRegisterBaseUrl = FWhiteList.BaseUrl();
        // Both peers use a CA of their own; the VIES checks trust theirs when they run.
        GetRegistrySettings().ViesBaseUrl = FVies.BaseUrl();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FWindows.Windows().VatRegisterClientRequestWnd.get(),
                 FWindows.Windows().VatRegisterClientSelectEntityWnd.get(),
                 FWindows.Windows().VatRegisterClientFullReportWnd.get(),
                 FWindows.Windows().VatRegisterClientBasicReportWnd.get(),
                 FWindows.Windows().ViesClientRequestWnd.get(),
                 FWindows.Windows().ViesClientReportWnd.get()})
            ApplyProgramTexts(*w);
    }
    void TearDown() override
    {
        GetNetSettings() = NetSettings();
        GetRegistrySettings() = RegistrySettings();
        ResetApplicationPrinter();
    }
    void TrustVies() { GetNetSettings().CaBundle = FVies.CaPem(); }

    LedgerDatabase FDb;
    TlsPeer FWhiteList{u"whitelist_server.py"_s};
    TlsPeer FVies{u"vies_server.py"_s,
                  {QStringLiteral(LG_SCHEMAS_DIR "/registries/vies/checkVatService.wsdl")}};
    TCalendarWnd FCalendar;
    TPrintRangeWnd FRange{FUi};
    TPrintPreviewWnd FPreview{FUi, FRange};
    DocumentOutput FOutput{FUi, nullptr};
    PrintingCoreServices FRealPrinting{FOutput, FPreview};
    RegistryWindows FWindows{FUi, [this]() -> PrintingServices& { return FRealPrinting; },
                             [this]() -> TCalendarWnd& { return FCalendar; }, FDb.Client};
    QTemporaryDir FDir;
    QWidget FParent;
};

TEST_F(RegistryLookupsEndToEnd, WhiteListByNipAndByBankAccountWithAChoice)
{
    TVatRegisterClientRequestWnd& request = *FWindows.Windows().VatRegisterClientRequestWnd;
    TVatRegisterClientBasicReportWnd& basic = *FWindows.Windows().VatRegisterClientBasicReportWnd;
    const QString pdf = FDir.filePath(u"raport.pdf"_s);
    // One taxpayer by NIP: the basic report straight away, saved as PDF.
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(request.ENip->text(), u"5260250274"_s);
        EXPECT_EQ(request.parentWidget(), &FParent);
        request.SetReportingDate(EncodeDate(2024, 3, 1));
        request.BCheck->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(basic.ENip->text(), u"5260250274"_s);
        EXPECT_EQ(basic.LStatusValue->text(), u"CZYNNY"_s);
        basic.popSaveToPdf->trigger();
        basic.BClose->click();
    }));
    FUi.AnswerSaveFile(FileDialogResult{{pdf}, 1});
    // Then by bank account: two taxpayers, the second chosen, the full report printed.
    FUi.AnswerModal(Act([&](QDialog&) {
        request.RBBankAccount->click();
        request.EBankAccount->setText(u"88 8899 9900 0011 1122 2233 3344"_s);
        request.BCheck->click();
    }));
    FUi.AnswerMessage(kIdYes); // the account's blanks filtered
    FUi.AnswerModal(Act([&](QDialog&) {
        auto& select = *FWindows.Windows().VatRegisterClientSelectEntityWnd;
        ASSERT_EQ(select.ListView->topLevelItemCount(), 2);
        select.ListView->topLevelItem(1)->setSelected(true);
        select.BSelect->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(basic.EName->text(), u"Drugi"_s);
        EXPECT_EQ(basic.LStatusValue->text(), u"ZWOLNIONY"_s);
        basic.BFullReport->click();
        basic.BClose->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        FWindows.Windows().VatRegisterClientFullReportWnd->popPrint->trigger();
        FWindows.Windows().VatRegisterClientFullReportWnd->BClose->click();
    }));
    FUi.AnswerModal(1); // the print preview's print button
    FUi.AnswerModal(2); // the choice again: closed
    FUi.AnswerModal(2); // the request window: cancelled
    const QString printed = FDir.filePath(u"printed.pdf"_s);
    ResetApplicationPrinter(printed);

    FWindows.ShowVatRegisterLookup(u"5260250274"_s, &FParent);
    EXPECT_TRUE(FUi.ScriptUsedUp()) << FUi.Questions().back().Text.toStdString();
    EXPECT_EQ(request.parentWidget(), nullptr);
    const QString reportText = PdfLayoutText(pdf);
    EXPECT_TRUE(reportText.contains(u"Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>"_s))
        << reportText.toStdString();
    EXPECT_TRUE(PdfLayoutText(printed).contains(u"Drugi"_s));
    EXPECT_TRUE(PdfLayoutText(printed).contains(u"RAPORT Z WYKAZU PODATNIKÓW VAT"_s));
    EXPECT_EQ(FUi.WaitCursorDepth(), 0);
}

TEST_F(RegistryLookupsEndToEnd, ViesChecksFillTheContractor)
{
    TrustVies();
    TViesClientRequestWnd& request = *FWindows.Windows().ViesClientRequestWnd;
    TViesClientReportWnd& report = *FWindows.Windows().ViesClientReportWnd;
    const QString source = FDir.filePath(u"zrodlo.xml"_s);
    // An invalid number first: its report can only be closed; then a valid one, selected.
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(request.GetCountryCode(), u"DE"_s);
        EXPECT_EQ(request.GetVatNumber(), u"000000000"_s);
        request.BCheck->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_FALSE(report.BSelect->isEnabled());
        EXPECT_EQ(report.LValidValue->text(), u"NIE"_s);
        report.BClose->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        request.SetVatNumber(u"123456789"_s);
        request.BCheck->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(report.EName->text(), u"Müller & Söhne <GmbH>"_s);
        report.popSaveSource->trigger();
        report.BSelect->click();
    }));
    FUi.AnswerSaveFile(FileDialogResult{{source}, 1});
    ViesLookup lookup;
    lookup.CountryCode = u"DE"_s;
    lookup.VatNumber = u"000000000"_s;
    ASSERT_TRUE(FWindows.ShowViesLookup(lookup, &FParent));
    EXPECT_EQ(lookup.Name, u"Müller & Söhne <GmbH>"_s);
    EXPECT_EQ(lookup.Address, u"Hauptstraße 1\r\n10115 Berlin"_s);
    EXPECT_EQ(lookup.CountryCode + lookup.VatNumber, u"DE123456789"_s);
    QFile saved(source);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.endsWith("</env:Envelope>\r\n"));
    EXPECT_TRUE(bytes.contains("Müller &amp; Söhne &lt;GmbH&gt;"_ba)) << bytes.toStdString();

    // The approximate check prints the trader's data; closing the request ends the look-up.
    FUi.AnswerModal(Act([&](QDialog&) {
        request.SetCountryCode(u"FR"_s);
        request.SetVatNumber(u"APPROX"_s);
        request.CBApproxMode->click();
        request.SetRequesterCountryCode(u"PL"_s);
        request.SetRequesterVatNumber(u"5260250274"_s);
        request.BCheck->click();
    }));
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(report.EName->text(), u"Société Générale & Cie"_s);
        EXPECT_EQ(report.EAddress->text(), u"29 BD HAUSSMANN\n75009 PARIS"_s.replace(u'\n', u' '));
        report.popPrint->trigger();
        SaveScreenshot(report, u"ViesClientReportWnd-approx"_s);
        report.BClose->click();
    }));
    FUi.AnswerModal(1);
    FUi.AnswerModal(2);
    const QString printed = FDir.filePath(u"vies.pdf"_s);
    ResetApplicationPrinter(printed);
    ViesLookup approx;
    EXPECT_FALSE(FWindows.ShowViesLookup(approx, &FParent));
    EXPECT_TRUE(FUi.ScriptUsedUp());
    const QString text = PdfLayoutText(printed);
    EXPECT_TRUE(text.contains(u"Nazwa podmiotu: Société Générale & Cie"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Id zapytania: WAPIAAAAXyZ123"_s));
}

TEST_F(RegistryLookupsEndToEnd, ContractorFrameTakesTheCheckedTrader)
{
    TrustVies();
    Lgdataspace::TCustomer customer;
    TCustomerFrame frame;
    frame.FCustomer = &customer;
    frame.LoadFromObject();
    InstallRegistryLookups(&FWindows);
    frame.SetEnabled(true);
    EXPECT_TRUE(frame.popVies->isEnabled());
    EXPECT_TRUE(frame.popVatRegister->isEnabled());

    frame.ENIP->setText(u"PL 526-025-02-74"_s);
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(FWindows.Windows().VatRegisterClientRequestWnd->ENip->text(), u"5260250274"_s);
        FWindows.Windows().VatRegisterClientRequestWnd->BCancel->click();
    }));
    frame.popVatRegister->trigger();

    frame.ENIP->setText(u"DE123456789"_s);
    FUi.AnswerModal(Act([&](QDialog&) {
        EXPECT_EQ(FWindows.Windows().ViesClientRequestWnd->GetCountryCode(), u"DE"_s);
        EXPECT_EQ(FWindows.Windows().ViesClientRequestWnd->GetVatNumber(), u"123456789"_s);
        FWindows.Windows().ViesClientRequestWnd->BCheck->click();
    }));
    FUi.AnswerModal(Click<TViesClientReportWnd>(&TViesClientReportWnd::BSelect));
    frame.popVies->trigger();
    InstallRegistryLookups(nullptr);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(frame.EName->text(), u"Müller & Söhne <GmbH>"_s);
    EXPECT_EQ(frame.MAddress->toPlainText(), u"Hauptstraße 1\n10115 Berlin"_s);
    EXPECT_EQ(frame.ENIP->text(), u"DE123456789"_s);
}

} // namespace
