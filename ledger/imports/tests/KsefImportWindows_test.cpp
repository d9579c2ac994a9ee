// The e-invoice import's windows with Qt's offscreen platform and the scripted UI services: the
// KSeF settings page and window, the wizard's controls, checks and file list, the invoice
// picker, the execution report, the documents to post with their columns and sorting, and the
// whole import through the entry grid's driver. Each window leaves a screenshot.
#include "ImportWindowsTestSupport.h"
#include "ImportedBookItemsFrm.h"
#include "ImportedBookItemsWnd.h"
#include "KsefConversionInvoicesMetadataWnd.h"
#include "KsefConversionWnd.h"
#include "KsefExecutionReportWnd.h"
#include "KsefExportPackage.h"
#include "KsefImportTestSupport.h"
#include "KsefImportWindows.h"
#include "KsefSettingsWnd.h"
#include "KsefTestSupport.h"
#include "SettingsPageKsefFrm.h"
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "BookPickFrames.h"
#include "Customer.h"
#include "DataProtection.h"
#include "DateUtils.h"
#include "DefaultEwRateFrame.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "Ksef2Client.h"
#include "Ksef2Commons.h"
#include "Ksef2CredentialTypeFrame.h"
#include "Ksef2InvoicesMetadataFrame.h"
#include "Ksef2InvoicesMetadataSubjectTypeFrame.h"
#include "KsefFilePathFrame.h"
#include "ListViewEx.h"
#include "NumberUtils.h"
#include "ScriptedUi.h"
#include "TempDir.h"
#include "UnreadableCells.h"
#include "VatItem.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using Importedbookitems::ImportedBookItemsModel;
using Importedbookitems::TImportedBookItemsWnd;

namespace {

// Gives each test its own directory, settings and scripted UI. Answers given to FUi wait in a
// script, so a test has to queue them before the call that opens the dialog or message.
class KsefImportWindowsTest : public testing::Test
{
protected:
    // The captions and messages compared in these tests are Polish texts, so the language is set
    // once for the suite, before a window is built.
    static void SetUpTestSuite() { UseKsefTestLanguage(); }
    void SetUp() override
    {
        UseLedgerFactory();
        // The key path must be set before a test stores a secret through FSettings. It lies in
        // FDir, so each test works with a key path of its own.
        SetDataProtectionKeyFile(FDir.File(u"keys/data-protection.key"_s));
        Ksef2client::RecreateKsef2Client();
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the client is replaced and
        // the key path cleared while FDir still exists. The next test inherits neither.
        Ksef2client::RecreateKsef2Client();
        SetDataProtectionKeyFile({});
    }

    // Members are destroyed in reverse order, so the directory goes last, after the settings and
    // the UI. Windows local to a test are gone before any of them.
    TempDir FDir;
    ScriptedUi FUi;
    TMySettings FSettings;
    NoKsefWindows FKsefWindows;
};

TEST_F(KsefImportWindowsTest, SettingsPageKeepsTokensSealedAndFollowsTheSwitch)
{
    FSettings.KsefConfigure = true;
    FSettings.KsefMode = 3;
    FSettings.SetKsefSecret(&MySettingsValues::KsefCredentialToken, u"tajny-token"_s);
    FSettings.KsefDemoAccessCerFilePath = u"/home/u/demo.cer"_s;
    TKsefSettingsWnd window(FSettings, FUi);
    TSettingsPageKsef& page = *window.FPage;
    // Moves to the second tab first, so that the return to index 0 shows that LoadSettings resets
    // the tab.
    page.CertificatesPageControl->setCurrentIndex(1);
    window.LoadSettings();
    EXPECT_EQ(page.CertificatesPageControl->currentIndex(), 0);
    // The stored mode 3 is the one shown as RBDeployed.
    EXPECT_TRUE(page.RBDeployed->isChecked());
    EXPECT_EQ(page.ECredentialToken->text(), u"tajny-token"_s);
    EXPECT_EQ(page.ECredentialToken->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page.EDemoCredentialToken->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page.DemoAccessCerFilePathFrame->GetPath(), u"/home/u/demo.cer"_s);
    EXPECT_TRUE(page.RBDemo->isEnabled());
    window.show();
    SaveScreenshot(window, u"ksef-settings"_s);

    // The clear button empties the field; only saving changes the setting.
    page.SBCredentialTokenClear->click();
    EXPECT_TRUE(page.ECredentialToken->text().isEmpty());
    page.EDemoCredentialToken->setText(u"  nowy  "_s);
    FUi.AnswerModal(2);
    // The token field is already empty here, yet cancelling must leave the stored token as it was.
    window.BCancel->click();
    EXPECT_EQ(FSettings.KsefSecret(&MySettingsValues::KsefCredentialToken), u"tajny-token"_s);
    // Saving writes the fields as they stand: the emptied one clears its token, and "  nowy  " is
    // stored trimmed as "nowy".
    window.SaveSettings();
    EXPECT_TRUE(FSettings.KsefSecret(&MySettingsValues::KsefCredentialToken).isEmpty());
    EXPECT_EQ(FSettings.KsefSecret(&MySettingsValues::KsefDemoCredentialToken), u"nowy"_s);
    // KsefSecret gives back the readable token, while the settings field itself must not contain
    // its plain text.
    EXPECT_FALSE(FSettings.KsefDemoCredentialToken.contains(u"nowy"_s));

    // Unconfigured: everything but the switch is off, and only the switch is saved.
    page.CBConfigure->click();
    EXPECT_FALSE(page.RBDemo->isEnabled());
    EXPECT_FALSE(page.ECredentialToken->isEnabled());
    EXPECT_FALSE(page.DemoCredentialTypeFrame->isEnabled());
    EXPECT_TRUE(page.CertificatesPageControl->isEnabled());
    // setChecked works on a disabled button too, so the page now shows another mode than the
    // stored one. KsefMode staying 3 shows that saving skipped it.
    page.RBDemo->setChecked(true);
    window.SaveSettings();
    EXPECT_FALSE(FSettings.KsefConfigure);
    EXPECT_EQ(FSettings.KsefMode, 3);
    window.BOK->click();
    EXPECT_EQ(window.result(), 1);
}

TEST_F(KsefImportWindowsTest, ReportShowsTheLinesAndCancelGoesBack)
{
    TKsefExecutionReportWnd report(FUi);
    const QStringList lines{u"a.xml Niezdefiniowany wymagany element \"Faktura::Fa::P_2\" "
                            u"struktury KSeF."_s,
                            u"e.xml: Brak informacji o kursie waluty w polu "
                            u"Faktura::Fa::KursWalutyZ; dokument został pominięty."_s};
    // The window reads the lines through a plain pointer, so it has to be set before LoadReport,
    // and the list stays the caller's.
    report.Report = &lines;
    report.LoadReport();
    // Each report line becomes one top-level item.
    EXPECT_EQ(report.ReportList->topLevelItemCount(), 2);
    EXPECT_TRUE(
        report.LHeader->text().startsWith(u"Podczas wczytywania danych ze struktury KSeF"_s));
    EXPECT_EQ(report.windowTitle(),
              u"Raport problemów napotkanych podczas importu danych ze struktury KSeF"_s);
    report.show();
    SaveScreenshot(report, u"ksef-execution-report"_s);
    report.BCancel->click();
    EXPECT_EQ(report.result(), 2);
}

// Runs the picker twice on the same window and list, first cancelled and then accepted, to show
// that the flags are written only on acceptance.
TEST_F(KsefImportWindowsTest, PickerMarksOnlyTheCheckedInvoices)
{
    TKsefInvoiceMetadataList invoices;
    invoices.resize(3);
    for (int i = 0; i < 3; ++i) {
        invoices[std::size_t(i)].InvoiceNumber = u"FV/%1/2026"_s.arg(i + 1);
        invoices[std::size_t(i)].SellerName = u"Sprzedawca Łódź"_s;
        invoices[std::size_t(i)].IssueDate = u"2026-01-0%1"_s.arg(i + 1);
        invoices[std::size_t(i)].GrossAmount = 123.45 * (i + 1);
        // Only the second invoice starts flagged. The accepted run checks the first and third, so
        // the flags go from 0, 1, 0 to 1, 0, 1 and every one of them has to be rewritten.
        invoices[std::size_t(i)].SelectedForImport = i == 1;
    }
    TKsefConversionInvoicesMetadataWnd window(FUi);
    TKsef2InvoicesMetadataFrame& frame = *window.Ksef2InvoicesMetadataFrame;

    // Cancel leaves the flags alone.
    FUi.AnswerModal(2);
    EXPECT_FALSE(PickKsefInvoices(window, FUi, invoices, nullptr));
    EXPECT_EQ(invoices[1].SelectedForImport, 1);

    FUi.AnswerModal([&](QDialog&) {
        EXPECT_EQ(frame.GetItemCount(), 3);
        // The second invoice arrives flagged, but the flag is not taken over as a check: OK stays
        // off until something is checked in the window.
        EXPECT_FALSE(window.BOK->isEnabled());
        window.BCheckAll->click();
        EXPECT_TRUE(window.BOK->isEnabled());
        window.UncheckAll->click();
        EXPECT_FALSE(window.BOK->isEnabled());
        window.BOKClick(); // counts itself: nothing checked is refused
        const QModelIndex first = frame.InvoicesMetadataListView->model()->index(0, 0);
        // Setting the check state through the model is the way a click on the checkbox in a view
        // takes as well, so the OK button has to follow it.
        frame.InvoicesMetadataListView->model()->setData(first, Qt::Checked, Qt::CheckStateRole);
        frame.InvoicesMetadataListView->model()->setData(first.siblingAtRow(2), Qt::Checked,
                                                         Qt::CheckStateRole);
        EXPECT_TRUE(window.BOK->isEnabled());
        window.show();
        SaveScreenshot(window, u"ksef-invoices-picker"_s);
        return 1;
    });
    // Answers the refusal that BOKClick shows inside the modal handler above. It has to be queued
    // before PickKsefInvoices, because the handler runs during that call.
    FUi.AnswerMessage(1);
    EXPECT_TRUE(PickKsefInvoices(window, FUi, invoices, nullptr));
    EXPECT_EQ(invoices[0].SelectedForImport, 1);
    EXPECT_EQ(invoices[1].SelectedForImport, 0);
    EXPECT_EQ(invoices[2].SelectedForImport, 1);
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Należy zaznaczyć przynajmniej jedną fakturę do zaimportowania."_s);
    EXPECT_EQ(frame.GetItemCount(), 0); // no pointer into the list is kept
    // An answer left in the script would mean that an expected dialog or message never came up.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Adds the wizard with its commands and settings window, and the book months from WizardMonths. A
// test picks the target book by setting FBookMonth or FEwBookMonth and then calls Prepare, which
// fills the controls.
class WizardTest : public KsefImportWindowsTest, protected WizardMonths
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the ledger factory is in place before MakeMonths runs.
        // The wizard itself was constructed before SetUp, so it can only see the accounts 2 and 4
        // by reading the settings later.
        KsefImportWindowsTest::SetUp();
        MakeMonths();
        FSettings.BookItemSalesAccount = 2;
        FSettings.BookItemPurchaseAccount = 4;
    }

    // The order matters: FWnd is given FCommands and FSettingsWnd, so both must be constructed
    // before it and destroyed after it.
    Ksef2Commands FCommands{FUi, FKsefWindows};
    TKsefSettingsWnd FSettingsWnd{FSettings, FUi};
    TKsefConversionWnd FWnd{FUi, FCommands, FSettingsWnd, FSettings};
};

// Prepares one wizard first for a month of the book and then for a month of the flat-rate
// register, so the second half also shows what Prepare resets and what it keeps.
TEST_F(WizardTest, PrepareFillsTheMonthAndTheTargets)
{
    // A book that is not VAT taxable must leave the VAT target both unchecked and disabled.
    FBook.VatTaxable.SetValue(false);
    FWnd.FBookMonth = FMonth;
    FWnd.Prepare();
    // The month list counts from zero, so index 1 is February. The end date is the last second of
    // that month, the 29th because 2024 is a leap year.
    EXPECT_EQ(FWnd.CBMonth->currentIndex(), 1);
    EXPECT_EQ(FWnd.EYearM->value(), 2024);
    EXPECT_EQ(DateTimeToSecondsText(FWnd.GetDateTo()), u"2024-02-29 23:59:59"_s);
    EXPECT_EQ(FWnd.GetSalesAccount(), 2);
    EXPECT_EQ(FWnd.GetPurchaseAccount(), 4);
    EXPECT_EQ(FWnd.GetTargetType(), 1);
    EXPECT_FALSE(FWnd.CBBookIntoVat->isChecked());
    EXPECT_FALSE(FWnd.CBBookIntoVat->isEnabled());
    EXPECT_EQ(FWnd.CBBookIntoPit->text(), u"Księguj do PKPiR:"_s);
    // 0x7f is a mask with its lowest seven bits set, the state right after Prepare.
    EXPECT_EQ(FWnd.GetInvoiceKinds(), 0x7f);
    EXPECT_EQ(FWnd.LActiveKsefAuthentication->text(), u"Aktualne uwierzytelnienie: BRAK"_s);
    // Without an active authentication one can be created, but there is none to revoke.
    EXPECT_TRUE(FWnd.popCreateNewKsefAuthentication->isEnabled());
    EXPECT_FALSE(FWnd.popRevokeKsefAuthentication->isEnabled());
    // isVisible is false for any child of a window that is not shown, so the panels can only be
    // checked after show.
    FWnd.show();
    EXPECT_TRUE(FWnd.KsefPanel->isVisible());
    EXPECT_FALSE(FWnd.FilesPanel->isVisible());
    EXPECT_TRUE(FWnd.SalesAccountFrame->isVisible());
    EXPECT_FALSE(FWnd.EwRateFrame->isVisible());
    SaveScreenshot(FWnd, u"ksef-conversion-online"_s);

    // Neither target: the check says so before anything is asked.
    FWnd.CBBookIntoPit->click();
    // Clicking the target off also disables the choice of its booking method.
    EXPECT_FALSE(FWnd.CBPitBookingMethod->isEnabled());
    FWnd.SBFiles->click();
    FUi.AnswerMessage(1);
    FWnd.BNextClick();
    // Exactly one question since the test began: the refusal itself, with no confirmation before
    // or after it.
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(
        FUi.Questions()[0].Text.startsWith(u"Aby kontynuować import danych z dokumentów XML"_s));

    FWnd.hide();
    // The wizard tells the kind of book by which month pointer is set, so the old one is cleared
    // before the other is given.
    FWnd.FBookMonth = nullptr;
    FWnd.FEwBookMonth = FEwMonth;
    // Set to a value other than the default, so that the 0 below shows that Prepare resets the
    // subject type.
    FWnd.KsefSubjectTypeFrame->SetSubjectType(1);
    FWnd.Prepare();
    EXPECT_EQ(FWnd.GetSubjectType(), 0);
    EXPECT_EQ(FWnd.GetEwRate(), 8.5);
    EXPECT_EQ(FWnd.EYearM->value(), 2025);
    EXPECT_EQ(FWnd.CBBookIntoPit->text(), u"Księguj do ryczałtu:"_s);
    // The VAT target was off for the first book and is checked again here, so Prepare does not
    // carry its state over from one book to the next.
    EXPECT_TRUE(FWnd.CBBookIntoVat->isChecked());
    FWnd.show();
    // The file source chosen with SBFiles above survives the second Prepare.
    EXPECT_TRUE(FWnd.FilesPanel->isVisible());
    EXPECT_TRUE(FWnd.EwRateFrame->isVisible());
    EXPECT_FALSE(FWnd.PurchaseAccountFrame->isVisible());
    SaveScreenshot(FWnd, u"ksef-conversion-files"_s);
}

// The account choices number the columns as the target book's form does, as its grid does.
TEST_F(WizardTest, AccountChoicesNumberTheColumnsOfTheBooksForm)
{
    // The same two choices carry different column numbers by year: items 0 and 5 end in (7) and
    // (13) for 2024, but in (9) and (15) for 2026.
    for (const auto& [year, sales, other] :
         {std::tuple{2024, u"(7)"_s, u"(13)"_s}, std::tuple{2026, u"(9)"_s, u"(15)"_s}}) {
        SCOPED_TRACE(year);
        // Only the year of the same book changes between the rounds, so Prepare has to rebuild the
        // captions instead of keeping those of the first round.
        FBook.Year.SetValue(year);
        FWnd.FBookMonth = FMonth;
        FWnd.Prepare();
        for (const TBookAccountFrame* frame : {FWnd.SalesAccountFrame, FWnd.PurchaseAccountFrame}) {
            EXPECT_TRUE(frame->CBBookAccount->itemText(0).endsWith(sales));
            EXPECT_TRUE(frame->CBBookAccount->itemText(5).endsWith(other));
        }
    }
}

TEST_F(WizardTest, FilesAreListedOnceWithTheirSizes)
{
    // 1536 bytes are 1.5 units of 1024 and show as 2K, not cut down to 1K; the empty file shows as
    // 0K.
    const QString a = FDir.Write(u"a.xml"_s, QByteArray(1536, 'x'));
    // Differs from the first file in letter case only and has to count as another file, which
    // needs a file system that tells the two apart.
    const QString upper = FDir.Write(u"A.xml"_s, {});
    FWnd.FBookMonth = FMonth;
    FWnd.Prepare();
    FWnd.SBFiles->click();
    // Of the four paths two remain: the repeated one is dropped without a message, and the missing
    // one is reported and left out.
    FUi.AnswerOpenFile(FileDialogResult{{a, a, upper, FDir.File(u"gone.xml"_s)}, 1});
    FUi.AnswerMessage(1); // the error of the missing file
    FWnd.BAddNewFilesClick();
    ASSERT_EQ(FWnd.FilesListView->topLevelItemCount(), 2);
    EXPECT_EQ(FWnd.FilesListView->topLevelItem(0)->text(2), u"2K"_s);
    EXPECT_EQ(FWnd.FilesListView->topLevelItem(1)->text(0), u"A.xml"_s);
    EXPECT_EQ(FWnd.FilesListView->topLevelItem(1)->text(2), u"0K"_s);
    EXPECT_TRUE(FWnd.BClearFiles->isEnabled());
    // Clearing needs only a filled list, while deleting also needs a selected row.
    EXPECT_FALSE(FWnd.BDeleteSelectedFiles->isEnabled());
    FWnd.FilesListView->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(FWnd.BDeleteSelectedFiles->isEnabled());
    // 7 is the answer No, which keeps both files; 6 below is Yes and removes the selected one.
    FUi.AnswerMessage(7);
    FWnd.BDeleteSelectedFilesClick();
    EXPECT_EQ(FWnd.GetFilesCount(), 2);
    FUi.AnswerMessage(6);
    FWnd.BDeleteSelectedFilesClick();
    QStringList paths;
    FWnd.GetFilePaths(paths);
    EXPECT_EQ(paths, QStringList({upper}));
    EXPECT_EQ(FWnd.FilesListView->topLevelItemCount(), 1);
    FWnd.show();
    SaveScreenshot(FWnd, u"ksef-conversion-file-list"_s);

    // Own invoices to the book: no question, the options carry the files.
    FWnd.BNextClick();
    EXPECT_EQ(FWnd.result(), 1);
    const KsefConversionOptions options = FWnd.Options();
    // Source 2 stands for the file list, as chosen with SBFiles.
    EXPECT_EQ(options.Source, 2);
    EXPECT_EQ(options.Files, QStringList({upper}));
    EXPECT_TRUE(options.OwnInvoices);
    EXPECT_FALSE(options.ForeignInvoices);
    EXPECT_TRUE(options.BookIntoVat);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Entries of two invoices as the conversion makes them, for the documents to post.
void AddEntry(TBookItemsList& list, const QString& number, const QString& contractor,
              TDateTime date, double amount, std::uint32_t qualification, std::uint32_t sales,
              std::uint32_t purchase)
{
    // The entry returned is already in the list, which owns it; the fields are filled in place.
    TBookItem& e = *list.CreateItem();
    e.DocumentSeqNo.SetAsString(number);
    e.CustomerObject->Name.SetAsString(contractor);
    e.CustomerObject->VatId.SetAsString(u"5261040828"_s);
    e.EventDate.SetValue(date);
    // Raw amounts count ten-thousandths, so 100 becomes 1000000. The cast cuts off anything
    // smaller.
    e.Amount.SetValue(Currency::FromRaw(std::int64_t(amount * 10000)));
    e.Account.SetValue(1);
    e.VatRecordObject->VatQualification.SetValue(qualification);
    e.VatRecordObject->SalesDocumentOptions.SetValue(sales);
    e.VatRecordObject->PurchaseDocumentOptions.SetValue(purchase);
    e.VatRecordObject->VatDocumentType.SetValue(1);
    TVatItem& row = *e.VatRecordObject->Items->CreateItem();
    // The row is taxed at 23%: for an amount of 100 the raw net is 1000000, the tax 230000 and the
    // gross 1230000, that is 100, 23 and 123.
    row.NetValue.SetValue(Currency::FromRaw(std::int64_t(amount * 10000)));
    row.TaxAmount.SetValue(Currency::FromRaw(std::int64_t(amount * 2300)));
    row.GrossValue.SetValue(Currency::FromRaw(std::int64_t(amount * 12300)));
}

// Reads a column as the view would show it, from the top row down, so comparing the result checks
// the current order as well as the texts.
QStringList Column(const ImportedBookItemsModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, column), Qt::DisplayRole).toString();
    return texts;
}

QStringList Captions(const ImportedBookItemsModel& model)
{
    QStringList captions;
    for (int c = 0; c < model.columnCount(); ++c)
        captions << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return captions;
}

// One model is switched between both kinds of book, with and without VAT, and finally to no list,
// so columns left over from the case before would show up as wrong captions.
TEST_F(KsefImportWindowsTest, DocumentsToPostColumnsByModeAndVat)
{
    TBookItemsList book;
    AddEntry(book, u"FV/1"_s, u"Żuraw"_s, EncodeDate(2026, 1, 5) + 0.75, 100, 1, 1, 0);
    TEwBookItemsList ew;
    ew.CreateItem();
    ImportedBookItemsModel model;
    // Stays attached to the model for the whole test and checks that its signals and indexes
    // remain consistent through every switch.
    QAbstractItemModelTester tester(&model);
    // VAT adds eight columns in either mode, four before Wartość and four after it: 9 become 17
    // for the book and 7 become 15 for the register.
    const struct
    {
        const TBasicObjectList* List;
        bool Vat;
        QStringList Captions;
    } cases[] = {
        {&book,
         false,
         {u""_s, u"Nr dowodu"_s, u"Nr KSeF"_s, u"Data zdarzenia"_s, u"Kontrahent"_s, u"NIP"_s,
          u"Opis zdarzenia"_s, u"Konto księgi"_s, u"Wartość"_s}},
        {&book,
         true,
         {u""_s, u"Nr dowodu"_s, u"Nr KSeF"_s, u"Data zdarzenia"_s, u"Kontrahent"_s, u"NIP"_s,
          u"Opis zdarzenia"_s, u"Konto księgi"_s, u"Rozliczenie VAT"_s, u"GTU"_s, u"Procedury"_s,
          u"Inne"_s, u"Wartość"_s, u"Netto"_s, u"VAT"_s, u"Brutto"_s, u"Dokument"_s}},
        {&ew,
         false,
         {u""_s, u"Nr dowodu"_s, u"Nr KSeF"_s, u"Data przychodu"_s, u"Kontrahent"_s, u"NIP"_s,
          u"Wartość"_s}},
        {&ew,
         true,
         {u""_s, u"Nr dowodu"_s, u"Nr KSeF"_s, u"Data przychodu"_s, u"Kontrahent"_s, u"NIP"_s,
          u"Rozliczenie VAT"_s, u"GTU"_s, u"Procedury"_s, u"Inne"_s, u"Wartość"_s, u"Netto"_s,
          u"VAT"_s, u"Brutto"_s, u"Dokument"_s}},
        {nullptr, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Captions.join(u',').toStdString());
        model.SetOwnedList(c.List);
        model.SetShowVat(c.Vat);
        // The captions are compared only after Refresh, which follows both setters.
        model.Refresh();
        EXPECT_EQ(Captions(model), c.Captions);
        EXPECT_EQ(model.rowCount(), c.List ? 1 : 0);
        double sum = 0;
        for (double w : model.ColumnWeights())
            sum += w;
        // The weights are shares of the full width and must add up to 1, within rounding. Without
        // a list there are no columns, so their sum of 0 is let through.
        EXPECT_TRUE(c.Captions.isEmpty() || std::abs(sum - 1.0) < 1e-9);
    }
    model.SetOwnedList(&book);
    model.SetShowVat(true);
    model.Refresh();
    EXPECT_EQ(Column(model, model.ColumnOf(Importedbookitems::icValue)),
              QStringList({CurrencyToText(Currency::FromRaw(1000000), 2, true, false)}));
    EXPECT_EQ(Column(model, model.ColumnOf(Importedbookitems::icDocument)),
              QStringList({u"KSEF"_s}));
    const QString other = Column(model, model.ColumnOf(Importedbookitems::icOther))[0];
    EXPECT_EQ(other, u"FP"_s);
    // The sales option alone gives "FP"; a purchase option set as well is appended after " | ".
    // Changing an entry in place needs a Refresh before it is read again.
    book.GetItem(0)->VatRecordObject->PurchaseDocumentOptions.SetValue(1);
    model.Refresh();
    EXPECT_TRUE(
        Column(model, model.ColumnOf(Importedbookitems::icOther))[0].startsWith(u"FP | "_s));
}

TEST_F(KsefImportWindowsTest, DocumentsToPostSortByTheClickedColumn)
{
    TBookItemsList book;
    AddEntry(book, u"FV/2"_s, u"Łukasz"_s, EncodeDate(2026, 1, 5) + 0.75, 50, 1, 0, 0);
    AddEntry(book, u"FV/1"_s, u"Adam"_s, EncodeDate(2026, 1, 5) + 0.25, 300, 1, 0, 0);
    AddEntry(book, u"FV/3"_s, u"Zenon"_s, EncodeDate(2026, 1, 4), 100, 1, 0, 0);
    // A deleted entry keeps its place in the list, so the one added next is item 3 although the
    // model shows three rows.
    book.MarkDeleted(book.GetItem(2)); // never shown
    AddEntry(book, u"FV/4"_s, u"Ewa"_s, EncodeDate(2026, 1, 3), -20, 1, 0, 0);
    ImportedBookItemsModel model;
    model.SetOwnedList(&book);
    model.SetShowVat(false);
    model.Refresh();
    ASSERT_EQ(model.rowCount(), 3);
    const int contractor = model.ColumnOf(Importedbookitems::icContractor);
    const int value = model.ColumnOf(Importedbookitems::icValue);
    model.ColumnClick(model.ColumnOf(Importedbookitems::icCheck));
    // The check column cannot be sorted by; -1 means that no sort column is set.
    EXPECT_EQ(model.SortColumn(), -1);
    model.ColumnClick(contractor);
    EXPECT_EQ(Column(model, contractor), QStringList({u"Adam"_s, u"Ewa"_s, u"Łukasz"_s}));
    model.ColumnClick(contractor);
    EXPECT_EQ(Column(model, contractor), QStringList({u"Łukasz"_s, u"Ewa"_s, u"Adam"_s}));
    model.ColumnClick(value);
    // A click on another column starts ascending again, even though the contractor column was last
    // descending.
    EXPECT_TRUE(model.SortAscending());
    // Ordered by value, -20, 50, 300; sorting the shown texts would put 300 before 50.
    EXPECT_EQ(Column(model, contractor), QStringList({u"Ewa"_s, u"Łukasz"_s, u"Adam"_s}));
    // The same day at another time compares equal: the earlier order stays.
    model.ColumnClick(model.ColumnOf(Importedbookitems::icEventDate));
    // Ewa has the 3rd, the others both the 5th. Adam's time is the earlier one, but only the day
    // counts, so Łukasz stays ahead as in the sort by value.
    EXPECT_EQ(Column(model, contractor), QStringList({u"Ewa"_s, u"Łukasz"_s, u"Adam"_s}));

    // Checks follow their entries through a sort.
    model.SetChecked(0, true);
    model.ColumnClick(value);
    EXPECT_TRUE(model.IsObjectChecked(*book.GetItem(3)));
    EXPECT_FALSE(model.IsObjectChecked(*book.GetItem(0)));
    EXPECT_FALSE(model.IsObjectChecked(*book.GetItem(2)));
    EXPECT_EQ(model.GetCheckedCount(), 1);
}

// An entry whose VAT rows sum past the reach of amounts (crafted, or damaged in the file it came
// from) shows those sums as unreadable, and the user is told once, however often the list is
// painted or sorted; its other cells and the other entries show as ever.
TEST_F(KsefImportWindowsTest, DocumentsToPostShowASumPastTheReachAsUnreadable)
{
    TBookItemsList book;
    AddEntry(book, u"FV/1/2026"_s, u"Adam"_s, EncodeDate(2026, 1, 5), 100, 1, 0, 0);
    // The raw net is 6000000000000000000 and the gross 7380000000000000000. Each still fits a
    // signed 64-bit number, whose limit is about 9.22e18; only adding the second row goes past it.
    AddEntry(book, u"FV/2/2026"_s, u"Ewa"_s, EncodeDate(2026, 1, 6), 600000000000000.0, 1, 0, 0);
    TVatItem& twin = *book.GetItem(1)->VatRecordObject->Items->CreateItem();
    twin.NetValue.SetValue(Currency::FromRaw(6000000000000000000));
    // The tax grows by the smallest raw unit only, so its sum 1380000000000000001 stays in range
    // and must still be shown exactly.
    twin.TaxAmount.SetValue(Currency::FromRaw(1));
    twin.GrossValue.SetValue(Currency::FromRaw(6000000000000000000));
    TImportedBookItemsWnd window(FUi);
    // Only one message answer is queued, for the single notice expected over both passes.
    FUi.AnswerMessage(kIdOk);
    std::size_t told = 0;
    FUi.AnswerModal([&](QDialog&) {
        ImportedBookItemsModel& model = window.ImportedBookItemsFrame->Model;
        window.show();
        for (int pass = 0; pass < 2; ++pass) {
            (void)window.grab();
            // The column clicked holds the unreadable sum, so sorting has to cope with it in both
            // directions.
            model.ColumnClick(model.ColumnOf(Importedbookitems::icNet));
            QApplication::processEvents();
        }
        // The sorting may have moved the rows, so the intact entry is found by its contractor;
        // with two rows the other index is 1 - first.
        const int first =
            Column(model, model.ColumnOf(Importedbookitems::icContractor)).indexOf(u"Adam"_s);
        const int crafted = 1 - first;
        const QString unreadable = QString::fromUtf16(kUnreadableCell);
        for (const Importedbookitems::ImportedColumn sum :
             {Importedbookitems::icNet, Importedbookitems::icGross}) {
            EXPECT_EQ(Column(model, model.ColumnOf(sum))[crafted], unreadable);
            EXPECT_NE(Column(model, model.ColumnOf(sum))[first], unreadable);
        }
        EXPECT_EQ(Column(model, model.ColumnOf(Importedbookitems::icNet))[first],
                  CurrencyToText(Currency::FromRaw(1000000), 2, true, false));
        EXPECT_EQ(Column(model, model.ColumnOf(Importedbookitems::icVat))[crafted],
                  CurrencyToText(Currency::FromRaw(1380000000000000001), 2, true, false));
        EXPECT_EQ(Column(model, model.ColumnOf(Importedbookitems::icDocumentNumber))[crafted],
                  u"FV/2/2026"_s);
        // Counted by kind, because the recorded questions need not all be messages, and taken
        // after both passes so that a repeated notice would show.
        told = std::size_t(std::count_if(
            FUi.Questions().begin(), FUi.Questions().end(),
            [](const ScriptedUi::Asked& a) { return a.Kind == ScriptedUi::AskKind::Message; }));
        return 2;
    });
    EXPECT_FALSE(Importedbookitems::PickImportedEntries(window, FUi, book, true, nullptr));
    EXPECT_EQ(told, 1u);
    ASSERT_FALSE(FUi.Questions().empty());
    const auto message = std::find_if(FUi.Questions().begin(), FUi.Questions().end(), [](auto& a) {
        return a.Kind == ScriptedUi::AskKind::Message;
    });
    ASSERT_NE(message, FUi.Questions().end());
    EXPECT_TRUE(message->Text.startsWith(u"Lista zawiera wartości, których nie można odczytać"_s))
        << message->Text.toStdString();
    EXPECT_TRUE(message->Text.contains(u"wykracza poza zakres"_s)) << message->Text.toStdString();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(KsefImportWindowsTest, DocumentsToPostAnswerWhichEntriesAreChecked)
{
    TBookItemsList book;
    // The second entry has Polish letters, quotes and an ampersand in its contractor, and carries
    // the phrase searched for below.
    AddEntry(book, u"FV/1/2026"_s, u"Hurtownia Łódź sp. z o.o."_s, EncodeDate(2026, 1, 5), 1234.5,
             1, 1, 0);
    AddEntry(book, u"FV/2/2026"_s, u"Ząbkowice \"Zorza\" & S-ka"_s, EncodeDate(2026, 1, 7), 99,
             1024, 0, 9);
    TImportedBookItemsWnd window(FUi);
    FUi.AnswerModal([&](QDialog&) {
        ImportedBookItemsModel& model = window.ImportedBookItemsFrame->Model;
        // Import is available only while something is checked; the steps below turn it on, off and
        // on again.
        EXPECT_FALSE(window.BImport->isEnabled());
        model.SetChecked(1, true);
        EXPECT_TRUE(window.BImport->isEnabled());
        model.SetChecked(1, false);
        EXPECT_FALSE(window.BImport->isEnabled());
        model.SetChecked(1, true);
        window.show();
        // The search selects the row whose contractor holds the phrase; none further on.
        Importedbookitems::TImportedBookItemsFrame& frame = *window.ImportedBookItemsFrame;
        frame.CBSearchField->setCurrentIndex(frame.CBSearchField->findText(u"Kontrahent"_s));
        // The lower-case phrase has to find "Zorza" in the middle of the name, so the search
        // ignores case and matches parts of a text.
        frame.ESearchPhrase->setText(u"zorza"_s);
        frame.SBSearchItemClick();
        const QModelIndexList selected = frame.ListView->selectionModel()->selectedRows();
        EXPECT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.value(0).row(), 1);
        // Queued for the message of the next search: the only match is row 1, so there is none
        // after it.
        FUi.AnswerMessage(1);
        frame.SBSearchNextItemClick();
        EXPECT_EQ(FUi.Questions().back().Text, u"Nie znaleziono kolejnego pasującego rekordu."_s);
        SaveScreenshot(window, u"imported-book-items"_s);
        // The two answers are taken in this order by the two BImportClick calls below: No for the
        // first, Yes for the second.
        FUi.AnswerMessage(kIdNo);
        FUi.AnswerMessage(kIdYes);
        window.BImportClick(); // answered No: stays open
        EXPECT_TRUE(window.isVisible());
        window.BImportClick();
        // Hands on the result that the confirmed import has set, so the picker sees the same
        // outcome as from a real dialog.
        return window.result();
    });
    const std::optional<std::vector<bool>> keep =
        Importedbookitems::PickImportedEntries(window, FUi, book, true, nullptr);
    ASSERT_TRUE(keep);
    // One flag for each entry, in the order of the list: only the second was checked.
    EXPECT_EQ(*keep, std::vector<bool>({false, true}));
    // The model is emptied once the pick is over, so the window no longer shows entries of a list
    // it does not own.
    EXPECT_EQ(window.ImportedBookItemsFrame->Model.rowCount(), 0);
    FUi.AnswerModal(2);
    // Cancelling gives no vector at all, which differs from a vector in which nothing is kept.
    EXPECT_FALSE(Importedbookitems::PickImportedEntries(window, FUi, book, true, nullptr));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
