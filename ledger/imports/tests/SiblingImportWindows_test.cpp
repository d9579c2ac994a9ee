// The sales-document import's windows with Qt's offscreen platform and the scripted UI services:
// the import window's rules and answers, the server's login, progress and settings windows.
// Each window leaves a screenshot.
#include "FvCompaniesFrm.h"
#include "FvConversionRules.h"
#include "FvConversionWnd.h"
#include "FvSettingsWnd.h"
#include "ImportWindowsTestSupport.h"
#include "SiblingImportWindows.h"
#include "WindowsTestSupport.h"
#include "WmLoginWnd.h"
#include "WmProgressWnd.h"
#include "WmSettingsWnd.h"

#include "AppSettings.h"
#include "AppSettingsFrame.h"
#include "Book.h"
#include "BookMonth.h"
#include "BookPickFrames.h"
#include "DateTime.h"
#include "EwBook.h"
#include "LedgerTestSupport.h"
#include "ScriptedUi.h"
#include "StoredValues.h"
#include "TempDir.h"
#include "VatPickFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Each row gives the choices made in the window and the controls they should enable. The first two
// choices are the source and the mode, the third is whether the company pays VAT, and the last two
// are whether to book into the book and into VAT. Booking only into VAT for a company that does
// not pay it leaves nothing to do, so Next stays off.
TEST(FvConversionRules, WhatTheChoicesEnable)
{
    struct Case
    {
        const char* Name;
        FvConversionChoices Choices;
        bool Next, GeneralVat, InternalAccount, RrVat, BookIntoVat;
    } const cases[] = {
        {"no kind",
         {true, 1, true, false, false, false, true, true},
         false,
         false,
         false,
         false,
         true},
        {"sales into the book",
         {true, 1, true, true, false, false, true, false},
         true,
         true,
         false,
         false,
         true},
        {"only VAT, not a payer",
         {true, 1, false, true, false, false, false, true},
         false,
         false,
         false,
         false,
         false},
        {"internal and RR, payer",
         {false, 1, true, false, true, true, false, true},
         true,
         false,
         true,
         true,
         true},
        {"lump sum: no internal or RR",
         {true, 2, true, false, true, true, true, false},
         true,
         false,
         false,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const FvConversionControls s = FvConversionControlsFor(c.Choices);
        EXPECT_EQ(s.Next, c.Next);
        EXPECT_EQ(s.GeneralVat, c.GeneralVat);
        EXPECT_EQ(s.InternalAccount, c.InternalAccount);
        EXPECT_EQ(s.RrVat, c.RrVat);
        EXPECT_EQ(s.BookIntoVat, c.BookIntoVat);
        // These two follow straight from the choices, so the table has no column for them: the
        // Billwise controls go with that source, and the accounts are visible in mode 1 alone.
        EXPECT_EQ(s.BillwiseControls, c.Choices.Billwise);
        EXPECT_EQ(s.AccountsVisible, c.Choices.Mode == 1);
    }
    // Each of the eight kinds sets its own bit, and bits 0, 4 and 6 stay clear: 2 + 4 + 8 + 32 +
    // 128 + 256 + 512 + 1024 = 1966.
    EXPECT_EQ(FvDocumentTypes({true, true, true, true, true, true, true, true}),
              (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 7) | (1u << 8) | (1u << 9) |
                  (1u << 10));
}

// A settings page of the program, standing for the ledger's own pages.
class FakePage final : public TAppSettingsFrame
{
public:
    // The page keeps a reference to the caller's string and writes straight into it, so the string
    // must outlive the page. Edit is a child widget, which Qt deletes together with the page.
    FakePage(QString& setting, QWidget* parent) : TAppSettingsFrame(parent), FSetting(setting)
    {
        setObjectName(u"SettingsPageWm"_s);
        Edit = new QLineEdit(this);
        Edit->setObjectName(u"EServerPath"_s);
        Edit->setGeometry(10, 10, 300, 24);
    }
    void LoadSettings() override { Edit->setText(FSetting); }
    // The text is trimmed on saving, so "  inny  " is stored as "inny". Until this is called the
    // setting keeps its old value.
    void SaveSettings() override { FSetting = Edit->text().trimmed(); }
    QLineEdit* Edit;

private:
    QString& FSetting;
};

// The import window together with its two settings windows. The order of the members matters: FWnd
// takes the script, the settings and both settings windows, so they are declared before it and
// destroyed after it. FSaved counts how often the window asks for the settings to be saved.
class SiblingWindows : public testing::Test, protected WizardMonths
{
protected:
    static void SetUpTestSuite() { LoadPolishTexts(); }
    SiblingWindows()
    {
        UseLedgerFactory();
        MakeMonths();
        // The windows are already built when this body runs, so the tests rely on FWnd reading the
        // settings later, when it gets a month or is refreshed, and not in its constructor.
        FSettings.BookItemSalesAccount = 2;
        FSettings.FvDirectory.clear();
    }

    // The maker holds a reference to the setting. The tests pass members of FSettings, which live
    // longer than the windows that call the maker.
    TSettingsPageWnd::PageMaker Page(QString& setting)
    {
        return [&setting](QWidget* panel) { return new FakePage(setting, panel); };
    }

    ScriptedUi FUi;
    TMySettings FSettings;
    int FSaved = 0;
    TFvSettingsWnd FFvSettingsWnd{FUi, Page(FSettings.FvDirectory)};
    TWmSettingsWnd FWmSettingsWnd{FUi, Page(FSettings.FvServerPath)};
    TFvConversionWnd FWnd{FUi, FSettings, FFvSettingsWnd, FWmSettingsWnd, [this] { ++FSaved; }};
};

// Giving the window a month is enough to fill in the period, the accounts and the VAT
// qualifications. The rest of the test unticks the document kinds and then changes where to book,
// to see when Next goes off.
TEST_F(SiblingWindows, BookMonthSetsThePeriodAndTheDefaults)
{
    FWnd.Mode = 1;
    FWnd.BookMonth = FMonth;
    FWnd.show();
    EXPECT_EQ(FWnd.EYearM->value(), 2024);
    // Months are counted from 0 here, so 1 is February.
    EXPECT_EQ(FWnd.CBMonth->currentIndex(), 1);
    // February of a leap year.
    EXPECT_EQ(DateToDBText(FWnd.GetDateFrom()), "2024-02-01");
    EXPECT_EQ(DateToDBText(FWnd.GetDateTo()), "2024-02-29");
    // The 2 is the sales account the fixture put into the settings.
    EXPECT_EQ(FWnd.GetGeneralSalesAccount(), 2u);
    EXPECT_EQ(FWnd.GetICVatQualification(), 4u);
    EXPECT_EQ(FWnd.GetExportVatQualification(), 8u);
    EXPECT_EQ(FWnd.GetInternalAccount(), 6u);
    EXPECT_EQ(FWnd.GetInternalVatQualification(), 64u);
    EXPECT_EQ(FWnd.GetRRAccount(), 3u);
    EXPECT_EQ(FWnd.GetRRVatQualification(), 1024u);
    EXPECT_EQ(FWnd.GetVatBookingMethod(), 2);
    EXPECT_TRUE(FWnd.RBBw->isChecked());
    EXPECT_TRUE(FWnd.BNext->isEnabled());
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSSource);
    SaveScreenshot(FWnd, u"sibling-import-source"_s);
    FWnd.PageControl->setCurrentWidget(FWnd.TSConversion);
    SaveScreenshot(FWnd, u"sibling-import-conversion"_s);

    // No kind of document: nothing to import.
    for (QCheckBox* box : {FWnd.CBVat, FWnd.CBVatMP, FWnd.CBMargin, FWnd.CBCrt, FWnd.CBReceipt,
                           FWnd.CBDaily, FWnd.CBInternal, FWnd.CBRR})
        box->setChecked(false);
    EXPECT_FALSE(FWnd.BNext->isEnabled());
    EXPECT_EQ(FWnd.GetDocumentTypes(), 0u);
    // One kind is enough to let the user go on, and it enables the controls of that kind alone:
    // the domestic VAT qualification stays off.
    FWnd.CBRR->setChecked(true);
    EXPECT_TRUE(FWnd.BNext->isEnabled());
    EXPECT_TRUE(FWnd.RRVatQualificationFrame->isEnabled());
    EXPECT_FALSE(FWnd.DomesticVatQualificationFrame->isEnabled());

    // Only into VAT, for a company that does not pay it.
    FBook.VatTaxable.SetValue(false);
    FWnd.CBBookIntoPit->setChecked(false);
    FWnd.CBBookIntoVat->setChecked(true);
    EXPECT_FALSE(FWnd.BNext->isEnabled());
    FWnd.hide();
}

// Both kinds are ticked in mode 1 first, where they are allowed. Going over to mode 2 must then
// untick them as well as disable them, or documents the record cannot take would still be asked
// for.
TEST_F(SiblingWindows, LumpSumRecordLeavesOutInternalAndRrInvoices)
{
    FWnd.Mode = 1;
    FWnd.CBInternal->setChecked(true);
    FWnd.CBRR->setChecked(true);
    FWnd.Mode = 2;
    FWnd.EwBookMonth = FEwMonth;
    FWnd.show();
    EXPECT_FALSE(FWnd.CBInternal->isChecked());
    EXPECT_FALSE(FWnd.CBRR->isChecked());
    EXPECT_FALSE(FWnd.CBInternal->isEnabled());
    EXPECT_FALSE(FWnd.CBInternalWEW->isChecked());
    // Bits 3 and 8 are the internal and the RR invoices, together the mask 264.
    EXPECT_EQ(FWnd.GetDocumentTypes() & ((1u << 3) | (1u << 8)), 0u);
    EXPECT_EQ(FWnd.GetDefaultEwRate(), 8.5);
    EXPECT_EQ(FWnd.EYearM->value(), 2025);
    // Index 11 is December, the month of FEwMonth.
    EXPECT_EQ(FWnd.CBMonth->currentIndex(), 11);
    EXPECT_EQ(FWnd.CBBookIntoPit->text(), u"Księguj do ryczałtu:"_s);
    // The label of the sales account now names the lump-sum rate, so the frame for picking an
    // account has to be hidden.
    EXPECT_EQ(FWnd.LGeneralSalesAccount->text(), u"Domyślna stawka ryczałtu:"_s);
    EXPECT_FALSE(FWnd.GeneralSalesAccountFrame->isVisible());
    FWnd.PageControl->setCurrentWidget(FWnd.TSConversion);
    SaveScreenshot(FWnd, u"sibling-import-lump-sum"_s);
    FWnd.hide();
}

// Clicks Next three times: with no invoicing folder, with no server port, and with a port set. The
// first two must give a message and keep the window open, and the third must close it with the
// choices stored.
TEST_F(SiblingWindows, NextChecksTheSourceLocation)
{
    FWnd.BookMonth = FMonth;
    FWnd.show();
    // No invoicing folder: no company path.
    FUi.AnswerMessage(1);
    // The window is moved to its second page first, so that the check below can tell that the
    // error brings the user back to the page with the source.
    FWnd.PageControl->setCurrentWidget(FWnd.TSConversion);
    FWnd.BNextClick();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"Billwise"_s));
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSSource);
    EXPECT_TRUE(FWnd.isVisible());

    FWnd.RBWm->setChecked(true);
    // A port of 0 counts as no server at all.
    FSettings.FvServerPort = 0;
    FUi.AnswerMessage(1);
    FWnd.BNextClick();
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.Questions()[1].Text.contains(u"Varsona Stockroom"_s));

    FSettings.FvServerPort = 4501;
    // No answer is queued for this click, because with the port filled in there is nothing left to
    // ask.
    FWnd.BNextClick();
    EXPECT_EQ(FWnd.result(), 1);
    EXPECT_EQ(FSettings.FvApp, 19u);
    const FvConversionOptions options = FWnd.Options();
    EXPECT_EQ(options.Source, 19);
    EXPECT_EQ(options.BookKind, 1);
}

// The data folder of the invoicing program's companies lies under the data home.
class DataHome
{
public:
    // The old value is read in the initializer, before the body overwrites the variable.
    explicit DataHome(const QString& folder) : FSaved(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    }
    ~DataHome()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so either
        // is put back as unset.
        if (FSaved.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", FSaved);
    }

private:
    QByteArray FSaved;
};

// Makes the missing parent folders first. A failed ASSERT leaves just this helper, not the test
// that called it, but the test is still marked as failed.
void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The list of companies is put together from two places: the "info" files in the data home name
// the companies, and "multistorage.info" in the program's folder says which one is current.
TEST_F(SiblingWindows, CompaniesOfTheInvoicingProgram)
{
    TempDir home;
    // Declared after the folder, so the variable is restored before the folder it points to is
    // removed.
    const DataHome dataHome(home.Path());
    const QString companies = home.File(u"Billwise"_s);
    WriteFile(companies + u"/001/info"_s, "[INFO]\nDescription=Sklep Łąka\n");
    WriteFile(companies + u"/002/info"_s, "[INFO]\nDescription=Hurtownia\n");
    const QString program = home.File(u"program"_s);
    WriteFile(program + u"/multistorage.info"_s, "[INFO]\nMode=2\nSelectedItem=002\n");

    // A folder that does not exist: no company, and no import from it.
    FSettings.FvDirectory = home.File(u"brak"_s);
    FWnd.RefreshCompanies();
    EXPECT_EQ(FWnd.BwCompaniesFrame->CBCompany->count(), 0);
    EXPECT_FALSE(FWnd.BwCompaniesFrame->CBCompany->isEnabled());
    EXPECT_TRUE(FWnd.GetCompanyPath().isEmpty());

    FSettings.FvDirectory = program;
    FWnd.RefreshCompanies();
    const QComboBox& box = *FWnd.BwCompaniesFrame->CBCompany;
    // The program's own single-company entry comes first, followed by folders 001 and 002, so
    // SelectedItem=002 lands at index 2.
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), u"Domyślna (tryb pojedynczej firmy)"_s);
    EXPECT_EQ(box.itemText(1), u"Sklep Łąka"_s);
    EXPECT_EQ(box.currentIndex(), 2); // the list's current company
    EXPECT_EQ(FWnd.GetCompanyPath(), companies + u"/002"_s);
    // The first entry has no folder in the data home: its path is the program's folder itself.
    FWnd.BwCompaniesFrame->CBCompany->setCurrentIndex(0);
    EXPECT_EQ(FWnd.GetCompanyPath(), QDir(program).absolutePath());
    FWnd.BookMonth = FMonth;
    FWnd.show();
    SaveScreenshot(FWnd, u"sibling-import-companies"_s);
    FWnd.hide();
}

// The window is opened twice. Leaving it with 2 must drop the typed text and save nothing, while
// OK must store the trimmed text and report one save.
TEST_F(SiblingWindows, ServerSettingsWindowStoresOnlyOnOk)
{
    FSettings.FvServerPath = u"serwer"_s;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TWmSettingsWnd&>(dialog);
        static_cast<FakePage*>(wnd.Page)->Edit->setText(u"inny"_s);
        SaveScreenshot(wnd, u"wm-settings"_s);
        return 2;
    });
    FWnd.BWmSettingsClick();
    EXPECT_EQ(FSettings.FvServerPath, u"serwer"_s);
    EXPECT_EQ(FSaved, 0);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TWmSettingsWnd&>(dialog);
        // The script answers without showing the window, so the handler calls FormShow itself. It
        // comes before the typing, because loading the setting would overwrite the new text.
        wnd.FormShow();
        static_cast<FakePage*>(wnd.Page)->Edit->setText(u"  inny  "_s);
        wnd.BOKClick();
        return wnd.result();
    });
    FWnd.BWmSettingsClick();
    EXPECT_EQ(FSettings.FvServerPath, u"inny"_s);
    EXPECT_EQ(FSaved, 1);
    EXPECT_EQ(FWmSettingsWnd.windowTitle(), u"Varsona Stockroom - ustawienia"_s);
}

// Follows a login from the warning to the answer, then the progress window through an abort. The
// settings are handed over through a function that returns a reference, so the changes made to
// FSettings between the calls take effect at once.
TEST_F(SiblingWindows, LoginAndProgressWindows)
{
    SiblingImportWindows windows(FUi, {[this]() -> TMySettings& { return FSettings; },
                                       Page(FSettings.FvDirectory), Page(FSettings.FvServerPath),
                                       [] {}});
    TWmLoginWnd& login = windows.LoginWnd();
    EXPECT_EQ(login.EPassword->echoMode(), QLineEdit::Password);
    // Without TLS the user is warned before typing a password that would travel in clear; No
    // shows no login window.
    FSettings.FvServerPath = u"serwer"_s;
    FSettings.FvServerUseSSL = false;
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(windows.AskServerLogin());
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Kind, ScriptedUi::AskKind::Message);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"nie jest szyfrowane"_s));
    // The second button is the default, so pressing Enter without reading does not send the
    // password in clear.
    EXPECT_EQ(FUi.Questions()[0].Flags & MessageFlags::kDefaultMask, MessageFlags::kDefaultButton2);
    // Over TLS, by the setting or by the address, nothing is asked.
    for (const auto& [path, tls] :
         {std::pair{u"serwer"_s, true}, {u"HTTPS://serwer/wm"_s, false}}) {
        FSettings.FvServerPath = path;
        FSettings.FvServerUseSSL = tls;
        // A login window left with 2 gives no login, just as a declined warning does.
        FUi.AnswerModal(2);
        EXPECT_FALSE(windows.AskServerLogin());
        EXPECT_EQ(FUi.Questions().back().Kind, ScriptedUi::AskKind::Modal);
    }
    // One warning and two login windows. A warning asked over TLS would make the count larger.
    EXPECT_EQ(FUi.Questions().size(), 3u);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TWmLoginWnd&>(dialog);
        wnd.show();
        wnd.ELogin->setText(u"jan"_s);
        wnd.EPassword->setText(u"tajne"_s);
        SaveScreenshot(wnd, u"wm-login"_s);
        wnd.BLoginClick();
        wnd.hide();
        return wnd.result();
    });
    const std::optional<ServerLogin> answer = windows.AskServerLogin();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->UserName, u"jan"_s);
    EXPECT_EQ(answer->Password, u"tajne"_s);
    // The password has been handed over in the answer, and the edit must not keep a copy of it.
    EXPECT_TRUE(login.EPassword->text().isEmpty());
    // The next showing starts empty.
    login.ELogin->setText(u"x"_s);
    login.FormShow();
    EXPECT_TRUE(login.ELogin->text().isEmpty());

    ImportProgress& progress = windows.Progress();
    progress.Reset();
    progress.SetText(u"Pobieranie obiektów (1/2)..."_s);
    progress.SetPosition(50);
    progress.Show();
    EXPECT_TRUE(progress.IsShowing());
    EXPECT_EQ(windows.ProgressWnd().windowTitle(), u"Varsona Stockroom - Import danych"_s);
    SaveScreenshot(windows.ProgressWnd(), u"wm-progress"_s);
    EXPECT_FALSE(progress.Aborted());
    windows.ProgressWnd().BAbort->click();
    // The abort is a flag that the running import reads through the progress interface. Closing
    // the window is a separate step.
    EXPECT_TRUE(progress.Aborted());
    progress.Close();
    EXPECT_FALSE(progress.IsShowing());
}

} // namespace
