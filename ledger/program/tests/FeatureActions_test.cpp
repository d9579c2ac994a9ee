// The main window's actions that open the feature libraries' windows: enabled once the
// libraries registered them, and each opens its window as the view mode demands.
#include "AboutLgWnd.h"
#include "AppCommons.h"
#include "AppSettings.h"
#include "ApplicationWindows.h"
#include "BackupWnd.h"
#include "BasicDocument.h"
#include "Book.h"
#include "BooksFrame.h"
#include "BooksListWnd.h"
#include "CashRegisterProgramWindows.h"
#include "CashRegistersListWnd.h"
#include "CsvWnd.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "CustomersListWnd.h"
#include "CustomersPickWnd.h"
#include "EditSession.h"
#include "EmailFileStorageWnd.h"
#include "EmailStorageClient.h"
#include "EmployeeForm.h"
#include "EquipmentRecordForm.h"
#include "EwBook.h"
#include "FeatureActions.h"
#include "FixedAssetsRecordForm.h"
#include "FtpFileStorageWnd.h"
#include "GoogleDriveFileStorageWnd.h"
#include "GoogleDriveStorageClient.h"
#include "HealthContribution.h"
#include "HealthPrevPeriodForm.h"
#include "JpkCommands.h"
#include "JpkExecutionReportWnd.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkXmlConfirmWnd.h"
#include "LG1260VR26.h"
#include "LgDBStorage.h"
#include "LicenceWnd.h"
#include "MainActionHandlers.h"
#include "MainActions.h"
#include "MultiStorage.h"
#include "NewJpkPkpirWnd.h"
#include "NewJpkVatWnd.h"
#include "PayrollForm.h"
#include "PayrollWindows.h"
#include "ProgramServices.h"
#include "ReceiptWnd.h"
#include "ReceiptsListWnd.h"
#include "RecordsWindows.h"
#include "RemoteFileStorageClient.h"
#include "RemoteStorageActions.h"
#include "ScriptedUi.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "ShellServices.h"
#include "ShellTestSupport.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "StorageTestSupport.h"
#include "Stream.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"
#include "TempDir.h"
#include "Vat7CreateForm.h"
#include "XDI.h"
#include "XsdLines.h"
#include "Zip.h"
#include "ZipStreams.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FeatureActions : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadProgramLanguage();
        UseLedgerFactory();
        RegisterFeatureActions();
    }

    void SetUp() override
    {
        SetShellUi(&Ui);
        RecreateSettings();
        XDI()->SetHost(&Windows);
        XDI()->Mode = TXDI::kSimpleView;
        XDI()->Initialized = false;
        Window = std::make_unique<TLG1260VR26>(Ui);
        Windows.AddWindow(Window.get());
        Windows.SetMdiArea(Window->MdiArea());
        XDI()->SetMode(TXDI::kSimpleView);
    }
    void TearDown() override
    {
        // The registry frees the list windows it opened and forgets them.
        XDI()->Initialized = false;
        XDI()->SetMode(TXDI::kSimpleView);
        ReleaseProgramWindows();
        Window.reset();
        XDI()->SetHost(nullptr);
        XDI()->Forms.Clear();
        SetShellUi(nullptr);
    }

    // Runs the action; the window it shows modally is looked at by check and cancelled.
    void RunModal(const QString& action, const std::function<void(QDialog&)>& check)
    {
        bool shown = false;
        Ui.AnswerModal([&](QDialog& dialog) {
            shown = true;
            check(dialog);
            return int(QDialog::Rejected);
        });
        QAction* a = Window->Action(action);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled()) << action.toStdString();
        a->trigger();
        EXPECT_TRUE(shown) << action.toStdString();
    }

    LedgerDatabase Db;
    ScriptedUi Ui;
    TApplicationWindows Windows{Ui};
    std::unique_ptr<TLG1260VR26> Window;
};

// In simple view each list is a modal window of its own; opened again it is the same window.
TEST_F(FeatureActions, ListsAreModalInSimpleView)
{
    struct Row
    {
        const char16_t* Action;
        TXDIListWindow** Reference;
        std::function<bool(QDialog&)> IsItsWindow;
    };
    const Row rows[] = {
        {u"ACustomers", &CustomersListWnd,
         [](QDialog& d) { return dynamic_cast<TCustomersListWnd*>(&d) != nullptr; }},
        {u"AInternalReceiptsList", &InternalReceiptsListWnd,
         [](QDialog& d) { return dynamic_cast<TInternalReceiptsListWnd*>(&d) != nullptr; }},
        {u"ACostUpdateReceiptsList", &CostUpdateReceiptsListWnd,
         [](QDialog& d) { return dynamic_cast<TCostUpdateReceiptsListWnd*>(&d) != nullptr; }},
        {u"ACashRegisters", &CashRegistersListWnd,
         [](QDialog& d) { return dynamic_cast<TCashRegistersListWnd*>(&d) != nullptr; }},
    };
    for (const Row& row : rows) {
        const QString action = QString::fromUtf16(row.Action);
        QDialog* first = nullptr;
        RunModal(action, [&](QDialog& d) {
            EXPECT_TRUE(row.IsItsWindow(d)) << action.toStdString();
            first = &d;
        });
        ASSERT_NE(*row.Reference, nullptr) << action.toStdString();
        RunModal(action, [&](QDialog& d) { EXPECT_EQ(&d, first) << action.toStdString(); });
    }
}

// The VAT-7 command asks for the period and the books first; cancelled, it makes nothing.
TEST_F(FeatureActions, Vat7StartsWithTheCreationDialog)
{
    Settings().Vat7TaxOffice = u"Urząd Skarbowy Kraków-Krowodrza"_s;
    RunModal(u"AVat7"_s, [](QDialog& d) {
        auto* create = dynamic_cast<TVat7CreateWnd*>(&d);
        ASSERT_NE(create, nullptr);
        EXPECT_NE(create->FResultBooks, nullptr);
    });
    EXPECT_TRUE(Ui.ScriptUsedUp());
    EXPECT_EQ(Ui.Questions().size(), 1u);
}

// Both book actions show the one books list, turned to their kind; lump-sum records can be
// added there.
TEST_F(FeatureActions, BookActionsShowTheBooksListOfTheirKind)
{
    RunModal(u"AEwBooks"_s, [](QDialog& d) {
        auto* list = dynamic_cast<TBooksListWnd*>(&d);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetBookType(), 2);
        EXPECT_TRUE(list->popAddEwBook->isEnabled());
    });
    RunModal(u"ABooks"_s, [](QDialog& d) {
        auto* list = dynamic_cast<TBooksListWnd*>(&d);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetBookType(), 1);
    });

    // A company keeping only lump-sum records finds them under either command, listed; once it
    // keeps a book too, each command shows its own kind again.
    const auto shows = [this](const QString& action, int kind, int rows) {
        RunModal(action, [&](QDialog& d) {
            auto& list = dynamic_cast<TBooksListWnd&>(d);
            EXPECT_EQ(list.GetBookType(), kind) << action.toStdString();
            EXPECT_EQ(list.SelectResultFrame->Grid().RowCount(), rows) << action.toStdString();
        });
    };
    Lgdataspace::TEwBook record;
    record.Year.SetValue(2026);
    record.Insert();
    shows(u"ABooks"_s, 2, 1);
    shows(u"AEwBooks"_s, 2, 1);
    Lgdataspace::TBook book;
    book.Year.SetValue(2026);
    book.Insert();
    shows(u"ABooks"_s, 1, 1);
    shows(u"AEwBooks"_s, 2, 1);
}

// In advanced view the books list stays open; each command turns it to its kind with that kind's
// rows.
TEST_F(FeatureActions, TheOpenBooksListTurnsToTheCommandsKind)
{
    Lgdataspace::TBook book;
    book.Year.SetValue(2026);
    book.Company->FullName.SetAsString(u"Księga Sp. j."_s);
    book.Insert();
    Lgdataspace::TEwBook record;
    record.Year.SetValue(2026);
    record.Company->FullName.SetAsString(u"Ryczałtowiec"_s);
    record.Insert();
    XDI()->SetMode(TXDI::kAdvancedView);
    const auto firstCompany = [] {
        TBooksListWnd* list = nullptr;
        for (int i = 0; i < XDI()->Forms.Count() && !list; ++i)
            list = dynamic_cast<TBooksListWnd*>(XDI()->Forms.Item(i)->Form);
        EXPECT_NE(list, nullptr);
        if (!list)
            return std::pair{0, QString()};
        const SelectResultGrid& grid = list->SelectResultFrame->Grid();
        EXPECT_EQ(grid.RowCount(), 1);
        return std::pair{list->GetBookType(),
                         grid.RowCount() ? grid.CellText(0, 0).toString() : QString()};
    };
    for (const auto& [action, kind, company] : {std::tuple{u"ABooks"_s, 1, u"Księga Sp. j."_s},
                                                std::tuple{u"AEwBooks"_s, 2, u"Ryczałtowiec"_s},
                                                std::tuple{u"ABooks"_s, 1, u"Księga Sp. j."_s}}) {
        SCOPED_TRACE(action.toStdString());
        Window->Action(action)->trigger();
        EXPECT_EQ(firstCompany(), std::pair(kind, company));
    }
    EXPECT_EQ(XDI()->Forms.Count(), 1);
}

// The new-receipt actions open the receipt window on a receipt of their kind; cancelled, nothing
// is stored.
TEST_F(FeatureActions, NewReceiptActionsOpenTheirKind)
{
    const std::pair<const char16_t*, std::uint32_t> rows[] = {
        {u"ANewInternalPurchaseReceipt", 1}, {u"ANewInternalSalesReceipt", 2},
        {u"ANewCostDecreaseReceipt24d", 3},  {u"ANewCostIncreaseReceipt24d", 4},
        {u"ANewCostDecreaseReceipt22p", 5},
    };
    for (const auto& [name, kind] : rows) {
        const QString action = QString::fromUtf16(name);
        RunModal(action, [&](QDialog& d) {
            auto* window = dynamic_cast<TReceiptWnd*>(&d);
            ASSERT_NE(window, nullptr) << action.toStdString();
            ASSERT_NE(window->Receipt(), nullptr);
            EXPECT_EQ(window->Receipt()->Id(), 0u);
            EXPECT_EQ(window->Receipt()->DocumentData->DocumentType.GetValue(), kind)
                << action.toStdString();
        });
    }
}

// In advanced view the contractors are a child of the frame, listed in the window menu.
TEST_F(FeatureActions, ContractorsAreAChildWindowInAdvancedView)
{
    Ui.AnswerMessage(kIdYes);
    Window->SwitchViewMode(TXDI::kAdvancedView);
    Window->Action(u"ACustomers"_s)->trigger();
    auto* list = dynamic_cast<TCustomersListWnd*>(CustomersListWnd);
    ASSERT_NE(list, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), Window->MdiArea());
    // Asked again, the open window comes to the front; no second one.
    Window->Action(u"ACustomers"_s)->trigger();
    EXPECT_EQ(CustomersListWnd, list);
    EXPECT_EQ(Window->MdiArea()->subWindowList().size(), 1);
}

// The company records load their own object and run as pop-ups of the main window.
TEST_F(FeatureActions, RecordsOpenModallyOverTheMainWindow)
{
    struct Row
    {
        const char16_t* Action;
        std::function<bool(QDialog&)> IsItsWindow;
    };
    const Row rows[] = {
        {u"ADepreciationRecord",
         [](QDialog& d) { return dynamic_cast<TFixedAssetsRecordWnd*>(&d) != nullptr; }},
        {u"AEquipmentRecord",
         [](QDialog& d) { return dynamic_cast<TEquipmentRecordWnd*>(&d) != nullptr; }},
        {u"APayroll", [](QDialog& d) { return dynamic_cast<TPayrollWnd*>(&d) != nullptr; }},
    };
    for (const Row& row : rows) {
        const QString action = QString::fromUtf16(row.Action);
        RunModal(action, [&](QDialog& d) {
            EXPECT_TRUE(row.IsItsWindow(d)) << action.toStdString();
            EXPECT_EQ(d.parentWidget(), Window.get()) << action.toStdString();
            auto& record = dynamic_cast<TObjectBaseWnd&>(d);
            EXPECT_NE(record.Object, nullptr) << action.toStdString();
        });
    }
    // The pop-up link goes again once the window has closed.
    EXPECT_NE(PayrollWnd().parentWidget(), Window.get());
}

// Every command has its window.
TEST_F(FeatureActions, EveryActionHasItsWindow)
{
    for (const MainActionDef& def : MainActionDefs()) {
        const QString name = QString::fromUtf16(def.Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(FindMainActionHandler(name), nullptr);
        EXPECT_EQ(Window->Action(name)->isEnabled(),
                  MainActionAvailable(name, MyApp().Directory()));
    }
}

// The employee's preview calculators: no salary calculator is built with the program, so the
// window offers none instead of failing on a missing file.
TEST_F(FeatureActions, EmployeeOffersNoMissingCalculator)
{
    ASSERT_FALSE(QFileInfo::exists(MyApp().Directory() + CalcProgramFile(cvtLSalary)));
    ASSERT_FALSE(QFileInfo::exists(MyApp().Directory() + CalcProgramFile(cvtCSalary)));
    TEmployeeWnd& employee = EmployeeWnd();
    EXPECT_FALSE(employee.BCalculator->isEnabled());
    for (const char* name : {"popLabor", "popCivil"})
        EXPECT_FALSE(
            employee.CalculatorsMenu->findChild<QAction*>(QString::fromLatin1(name))->isEnabled())
            << name;
}

// Each JPK command starts with its own parameters window over the main window; leaving it ends
// the command without a file.
TEST_F(FeatureActions, JpkCommandsStartWithTheirParametersWindows)
{
    const struct
    {
        const char16_t* Action;
        const char16_t* Window;
    } rows[] = {
        {u"AJpkV7", u"NewJpkV7Wnd"},
        {u"AJpkPkpir", u"NewJpkPkpirWnd"},
        {u"AJpkVat", u"NewJpkVatWnd"},
    };
    for (const auto& row : rows) {
        const QString action = QString::fromUtf16(row.Action);
        RunModal(action, [&](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromUtf16(row.Window)) << action.toStdString();
            EXPECT_EQ(d.parentWidget(), Window.get()) << action.toStdString();
        });
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// Both files of a book stored in the company's database, made through the program's windows:
// the checked book is read in full from the store, a rejected value is reported in the report
// window, and each file is saved where the user says.
TEST_F(FeatureActions, JpkPkpirAndVatFilesOfAStoredBook)
{
    StoreBook(Db.Store, 2024, {TestEntry(3, 1, 100000, 15, 1, 1, u"Odbiorca"_s)});
    Settings().CompanyVatid = u"1111111111"_s;
    Settings().CompanyFirstName = u"Jan"_s;
    Settings().CompanyLastName = u"Kowalski"_s;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto read = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The year of the book; its taxpayer has no NIP, which the Next check asks about and the
    // report names.
    Ui.AnswerModal([](QDialog& d) {
        auto& w = dynamic_cast<TNewJpkPkpirWnd&>(d);
        w.BeginDateFrame->SetDate(EncodeDate(2024, 1, 1));
        w.BeginDateChanged();
        w.EndDateFrame->SetDate(EncodeDate(2024, 12, 31));
        w.EndDateChanged();
        w.JpkTaxOfficeFrame->SelectValue(TMultiVar(u"1471"_s));
        w.BNext->click();
        return d.result();
    });
    Ui.AnswerMessage(kIdYes);
    Ui.AnswerModal([](QDialog& d) {
        auto* report = dynamic_cast<TJpkExecutionReportWnd*>(&d);
        EXPECT_TRUE(report && report->Report && report->Report->join(u'\n').contains(u"NIP\""_s));
        return 1;
    });
    Ui.AnswerModal([](QDialog& d) {
        EXPECT_NE(dynamic_cast<TJpkXmlConfirmWnd*>(&d), nullptr);
        return 1;
    });
    Ui.AnswerSaveFile(FileDialogResult{{folder.filePath(u"pkpir.xml"_s)}});
    Window->Action(u"AJpkPkpir"_s)->trigger();
    EXPECT_TRUE(Ui.ScriptUsedUp());
    EXPECT_EQ(Ui.Questions().back().File.FileName, u"JPK_PKPIR_2024-01-01_2024-12-31.xml"_s);
    const QByteArray pkpir = read(u"pkpir.xml"_s);
    EXPECT_TRUE(pkpir.contains("<etd:PelnaNazwa>Firma</etd:PelnaNazwa>"));
    EXPECT_TRUE(pkpir.contains("<K_4>Odbiorca</K_4>"));

    // March of the book, the taxpayer of the settings. The test program has no version
    // resource, so its system name is reported when the report window comes.
    Ui.AnswerModal([](QDialog& d) {
        auto& w = dynamic_cast<TNewJpkVatWnd&>(d);
        w.TaxationPeriodFrame->EYearM->setValue(2024);
        w.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
        w.BCreate->click();
        return d.result();
    });
    for (int i = 0; i < 2; ++i)
        Ui.AnswerModal([](QDialog& d) {
            EXPECT_TRUE(dynamic_cast<TJpkExecutionReportWnd*>(&d) ||
                        dynamic_cast<TJpkXmlConfirmWnd*>(&d));
            return 1;
        });
    Ui.AnswerSaveFile(FileDialogResult{{folder.filePath(u"vat.xml"_s)}});
    Window->Action(u"AJpkVat"_s)->trigger();
    EXPECT_EQ(Ui.Questions().back().File.FileName, u"JPK_VAT_03_2024.xml"_s);
    const QByteArray vat = read(u"vat.xml"_s);
    EXPECT_TRUE(vat.contains("<PelnaNazwa>Jan Kowalski</PelnaNazwa>"));
    EXPECT_TRUE(vat.contains("<NazwaKontrahenta>Odbiorca</NazwaKontrahenta>"));
}

// The JPK command reports rejected values and shows the file before it is written in the
// program's report and confirmation windows.
TEST_F(FeatureActions, JpkResultsShowInTheReportAndConfirmationWindows)
{
    const JpkResultWindows& windows = ProgramJpkResultWindows();
    Ui.AnswerModal([&](QDialog& d) {
        auto* report = dynamic_cast<TJpkExecutionReportWnd*>(&d);
        EXPECT_NE(report, nullptr);
        EXPECT_EQ(d.parentWidget(), Window.get());
        return 1;
    });
    EXPECT_EQ(windows.ShowReport({u"P_1: wartość spoza zakresu"_s}, Window.get()), 1);
    XsdLines xml;
    xml.AddLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    xml.AddLine("<JPK>Żółw</JPK>");
    Ui.AnswerModal([&](QDialog& d) {
        auto* confirm = dynamic_cast<TJpkXmlConfirmWnd*>(&d);
        EXPECT_NE(confirm, nullptr);
        EXPECT_TRUE(confirm && confirm->Browser->toPlainText().contains(u"Żółw"_s));
        return 2;
    });
    EXPECT_EQ(windows.ConfirmXml(xml, Window.get()), 2);
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// The about window: its own caption and the program's logo; its agreement button opens the
// licence, as the command "Licencja..." does: the GNU GPL version 3 of the LICENSE file.
TEST_F(FeatureActions, AboutAndLicenceShowTheProgramsLicence)
{
    const auto isLicence = [](QDialog& d) {
        SCOPED_TRACE("licence");
        auto* licence = dynamic_cast<TLicenceWnd*>(&d);
        ASSERT_NE(licence, nullptr);
        EXPECT_EQ(licence->windowTitle(), u"Umowa licencyjna"_s);
        const QString text = licence->Memo()->toPlainText();
        EXPECT_TRUE(text.startsWith(u"                    GNU GENERAL PUBLIC LICENSE\n"
                                    u"                       Version 3, 29 June 2007"_s))
            << text.left(200).toStdString();
        EXPECT_TRUE(
            text.trimmed().endsWith(u"<https://www.gnu.org/licenses/why-not-lgpl.html>."_s));
    };
    RunModal(u"AAbout"_s, [&](QDialog& d) {
        auto* about = dynamic_cast<TAboutLgWnd*>(&d);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->objectName(), u"AboutLgWnd"_s);
        EXPECT_EQ(about->windowTitle(), u"O programie"_s);
        EXPECT_FALSE(about->findChild<QLabel*>(u"Image1"_s)->pixmap().isNull());
        EXPECT_EQ(about->findChild<QPushButton*>(u"BHelp"_s)->text(), u"Pomoc"_s);
        EXPECT_EQ(d.parentWidget(), Window.get());
        QPushButton* licence = about->findChild<QPushButton*>(u"BLicence"_s);
        ASSERT_TRUE(licence->isEnabled());
        Ui.AnswerModal([&](QDialog& shown) {
            isLicence(shown);
            return 1;
        });
        licence->click();
    });
    RunModal(u"ALicence"_s, [&](QDialog& d) { isLicence(d); });
}

// Every contractor frame gets the program's picker: its "..." buttons search the dictionary by
// name or tax id over the frame's window; a pick fills the frame, a cancel leaves it alone.
TEST_F(FeatureActions, ContractorFramesPickFromTheDictionary)
{
    const auto store = [&](const QString& name, const QString& vatId) {
        Lgdataspace::TCustomer c;
        c.Name.SetAsString(name);
        c.Address.SetAsString(u"ul. Polna 1, "_s + name);
        c.VatId.SetAsString(vatId);
        Db.Store.InsertObjectTree(c);
        const int dictionary = 1;
        Db.Store.AddToDictionary(c, &dictionary);
        return int(c.Id());
    };
    store(u"Alfa"_s, u"1111111111"_s);
    const int beta = store(u"Żuraw sp. z o.o."_s, u"2222222222"_s);

    QDialog entry(Window.get());
    auto* frame = new TCustomerFrame(&entry);
    Lgdataspace::TCustomer own;
    own.Name.SetAsString(u"Dotychczasowy"_s);
    frame->FCustomer = &own;
    frame->LoadFromObject();
    int changes = 0;
    frame->OnCustomerChange = [&](TCustomerFrame*) { ++changes; };

    const struct
    {
        QToolButton* Button;
        const char* Filter; // the one filter the picker shows
        bool Pick;
        const char16_t* Name; // the frame's name afterwards
    } cases[] = {
        {frame->SBName, "NameFilter", false, u"Dotychczasowy"},
        {frame->SBNIP, "NIPFilter", false, u"Dotychczasowy"},
        {frame->SBName, "NameFilter", true, u"Żuraw sp. z o.o."},
        {frame->SBNIP, "NIPFilter", true, u"Żuraw sp. z o.o."},
    };
    int picks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter + std::string(c.Pick ? " pick" : " cancel"));
        ASSERT_TRUE(c.Button->isEnabled());
        bool shown = false;
        Ui.AnswerModal([&](QDialog& d) {
            shown = true;
            auto* picker = dynamic_cast<TCustomersPickWnd*>(&d);
            EXPECT_NE(picker, nullptr);
            if (!picker)
                return int(QDialog::Rejected);
            EXPECT_EQ(picker->parentWidget(), &entry);
            EXPECT_FALSE(picker->findChild<QWidget*>(QString::fromLatin1(c.Filter))->isHidden());
            EXPECT_EQ(picker->SelectResultFrame->Grid().RowCount(), 2);
            if (!c.Pick)
                return int(QDialog::Rejected);
            picker->SelectResultFrame->Grid().SelectByKey(beta);
            return int(kIdOk);
        });
        c.Button->click();
        EXPECT_TRUE(shown);
        picks += c.Pick ? 1 : 0;
        EXPECT_EQ(frame->EName->text(), QString::fromUtf16(c.Name));
        EXPECT_EQ(own.Name.GetValue(), QString::fromUtf16(c.Name));
        EXPECT_EQ(changes, picks);
    }
    EXPECT_EQ(frame->ENIP->text(), u"2222222222"_s);
}

// The data exchange offers the contractors under their caption, in both directions.
TEST_F(FeatureActions, ExchangeOffersTheContractors)
{
    RunModal(u"AExchange"_s, [&](QDialog& d) {
        auto* csv = dynamic_cast<TCsvWnd*>(&d);
        ASSERT_NE(csv, nullptr);
        csv->FormShow();
        ASSERT_EQ(csv->CBDatabase->count(), 1);
        EXPECT_EQ(csv->CBDatabase->itemText(0), u"Kontrahenci"_s);
        EXPECT_EQ(csv->CBOperationType->count(), 2);
    });
}

// The previous-period window offers the stored books of the asked year.
TEST_F(FeatureActions, PreviousPeriodOffersTheStoredBooksOfTheYear)
{
    StoreBook(Db.Store, 2025, {}, true, u"Alfa"_s);
    StoreBook(Db.Store, 2025, {}, true, u"Beta"_s);
    StoreBook(Db.Store, 2024, {}, true, u"Gamma"_s);
    Lgdataspace::THealthPrevPeriodData data;
    data.Year = 2025;
    THealthPrevPeriodWnd& wnd = HealthPrevPeriodWnd();
    wnd.Data = &data;
    wnd.LoadData();
    EXPECT_EQ(wnd.BooksFrame->RowCount(), 2);
    // Ticking a book on the check list offers its partners.
    EXPECT_FALSE(wnd.LPartnersList->isEnabled());
    wnd.BooksFrame->ListView->Items().Items(0).DoValueChanged(true, 0);
    EXPECT_EQ(wnd.BooksFrame->CheckedBooks().size(), 1u);
    EXPECT_TRUE(wnd.LPartnersList->isEnabled());
    wnd.Data = nullptr;
}

} // namespace

namespace {

// The storage windows get the main window's handlers for one showing only.
TEST_F(FeatureActions, RemoteStorageAndBackupOpenTheirWindows)
{
    using namespace Remotefilestorage;
    RunModal(u"AFtpFileStorage"_s, [](QDialog& d) {
        auto* ftp = dynamic_cast<TFtpFileStorageWnd*>(&d);
        ASSERT_NE(ftp, nullptr);
        EXPECT_TRUE(ftp->OnStoreDatabase && ftp->OnRestoreSettings && ftp->OnSettingsChanged);
        EXPECT_NE(ftp->FClient, nullptr);
    });
    RunModal(u"AFtpFileStorage"_s, [](QDialog& d) {
        auto& ftp = static_cast<TFtpFileStorageWnd&>(d);
        ftp.OnStoreDatabase = nullptr; // cleared again afterwards anyway
    });
    RunModal(u"AEmailFileStorage"_s, [](QDialog& d) {
        auto* email = dynamic_cast<TEmailFileStorageWnd*>(&d);
        ASSERT_NE(email, nullptr);
        EXPECT_TRUE(email->OnStoreDatabase && email->OnRestoreSettings && email->OnSettingsChanged);
        EXPECT_EQ(email->FClient, GetEmailStorageClient());
    });
    RunModal(u"ABackup"_s, [](QDialog& d) { EXPECT_NE(dynamic_cast<TBackupWnd*>(&d), nullptr); });
    RunModal(u"AGoogleFileStorage"_s, [](QDialog& d) {
        auto* drive = dynamic_cast<TGoogleDriveFileStorageWnd*>(&d);
        ASSERT_NE(drive, nullptr);
        EXPECT_TRUE(drive->OnStoreSettings && drive->OnRestoreDatabase && drive->OnSettingsChanged);
        EXPECT_EQ(drive->FClient, GetGoogleDriveStorageClient());
    });
}

// A remote store takes the company from memory; the data file takes in its journal first, so
// that it is whole by itself as well.
TEST_F(FeatureActions, ARemoteStoreFoldsTheJournalIntoTheDataFile)
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    TempDir dir;
    const QString dataFile = dir.File(u"lg.dat"_s);
    store.SaveToFile(dataFile, false);
    store.AttachJournal(dataFile);
    const auto detach = qScopeGuard([&] { store.DetachJournal(); });
    Lgdataspace::TCustomer customer;
    customer.Name.SetAsString(u"Archiwum zdalne"_s);
    {
        Dbstorage::TEditSession session(store);
        store.InsertObjectTree(customer);
        session.Commit();
    }
    TMemoryStream archive;
    ASSERT_TRUE(StoreDatabaseToStream(nullptr, &archive));
    Dbstorage::TLgDBStorage alone;
    alone.LoadFromFile(dataFile);
    EXPECT_EQ(alone.ReplayJournal(dataFile, true).Records, 0);
    EXPECT_NE(alone.FindContainer(customer.ObjectType())->FindObject(customer.Id()), nullptr);
}

// What a process started after a kill -9 finds: the data file and its journal read from disk in
// a fresh process; the company's sections, or nothing when it does not load.
QByteArray CompanyOnDisk(const QString& dataFile)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        QByteArray sections;
        try {
            Dbstorage::TLgDBStorage store;
            store.LoadDataFile(dataFile);
            store.ReplayJournal(dataFile, true);
            TMemoryStream stream;
            store.SaveToStream(stream, false);
            sections = stream.Bytes().mid(Dbstorage::kArchiveHeaderSize);
        } catch (const Exception&) {
        }
        for (qsizetype done = 0; done < sections.size();) {
            const ssize_t n =
                ::write(pipe[1], sections.constData() + done, std::size_t(sections.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    QByteArray read;
    char chunk[65536];
    for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        read.append(chunk, n);
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return read;
}

QByteArray CompanyInMemory()
{
    TMemoryStream stream;
    Dbstorage::LgDBStorage().SaveToStream(stream, false);
    return stream.Bytes().mid(Dbstorage::kArchiveHeaderSize);
}

class RemoteRestore : public FeatureActions
{
protected:
    void SetUp() override
    {
        FeatureActions::SetUp();
        MultiStorage().SingleModeFolder = Company.Path();
        MultiStorage().Mode = TMultiStorageMode::Single;
    }
    void TearDown() override
    {
        MultiStorage().Mode = TMultiStorageMode::Undefined;
        MultiStorage().SingleModeFolder.clear();
        FeatureActions::TearDown();
    }
    TempDir Company;
};

// The database goes out zip-packed and comes back only with the user's consent; by the time the
// user reads that it is restored, it is on disk.
TEST_F(RemoteRestore, TheDatabaseComesBackWithConsentAndIsOnDiskWhenReportedDone)
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    store.ClearAll();
    StoreBook(store, 2025, {{3, 1, 12345}});
    const QByteArray archived = CompanyInMemory();
    TMemoryStream archive;
    ASSERT_TRUE(StoreDatabaseToStream(nullptr, &archive));
    archive.SetPosition(0);
    EXPECT_TRUE(IsZipStream(archive));
    store.ClearAll();
    const QString dataFile = Company.File(u"lg.dat"_s);
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(RestoreDatabaseFromStream(nullptr, nullptr, &archive));
    EXPECT_FALSE(QFileInfo::exists(dataFile));
    Ui.AnswerMessage(kIdYes);
    Ui.AnswerMessage(kIdOk);
    EXPECT_TRUE(RestoreDatabaseFromStream(nullptr, nullptr, &archive));
    EXPECT_TRUE(Ui.Questions().back().Text.contains(u"pomyślnie przywrócona"_s));
    EXPECT_EQ(CompanyInMemory(), archived);
    EXPECT_EQ(CompanyOnDisk(dataFile), archived);

    // Archives without a database leave it as it was and say why, in place of success.
    const QByteArray folderOnly(
        "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x5a\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x06\x00\x00\x00\x6b\x6f\x70\x69\x61\x2f\x50\x4b\x01\x02\x14\x03"
        "\x14\x00\x00\x00\x00\x00\x00\x00\x21\x5a\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x6b\x6f"
        "\x70\x69\x61\x2f\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x34\x00\x00\x00\x24"
        "\x00\x00\x00\x00\x00",
        110);
    const std::pair<const char*, QByteArray> refused[] = {
        {"damaged", QByteArray("PK\x03\x04 not really")},
        {"empty entry", ZipSingleEntry(u"pusty"_s, QByteArray())},
        {"folder only", folderOnly},
        {"nothing at all", QByteArray()},
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        TMemoryStream stream(bytes);
        Ui.AnswerMessage(kIdYes);
        const qsizetype asked = Ui.Questions().size();
        EXPECT_THROW(RestoreDatabaseFromStream(nullptr, nullptr, &stream),
                     Remotefilestorage::EInvalidArchive);
        EXPECT_EQ(Ui.Questions().size(), asked + 1) << "no word of success";
        EXPECT_EQ(CompanyInMemory(), archived);
        EXPECT_EQ(CompanyOnDisk(dataFile), archived);
    }
}

// The local restore, too, writes what it restores before it says so, for the database and the
// settings alike.
TEST_F(RemoteRestore, ALocalRestoreIsOnDiskWhenReportedDone)
{
    Dbstorage::TLgDBStorage& store = Dbstorage::LgDBStorage();
    store.ClearAll();
    StoreBook(store, 2025, {{7, 2, 9900}});
    const QByteArray archived = CompanyInMemory();
    const QString backup = Company.File(u"kopia.bck"_s);
    store.SaveToFile(backup, true);
    store.ClearAll();
    Settings().CompanyCity = u"Gdańsk"_s;
    TMemoryStream image;
    Settings().SaveToStream(image);
    const QString settingsBackup = Company.Write(u"ustawienia.ini"_s, image.Bytes());
    Settings().CompanyCity = u"Sopot"_s;

    RunModal(u"ABackup"_s, [&](QDialog& dialog) {
        auto& window = dynamic_cast<TBackupWnd&>(dialog);
        for (const QString& file : {backup, settingsBackup}) {
            Ui.AnswerOpenFile(FileDialogResult{{file}, 1});
            window.SBSourceFile->click();
            Ui.AnswerMessage(kIdYes);
            Ui.AnswerMessage(kIdOk);
            window.BRestore->click();
            EXPECT_TRUE(Ui.Questions().back().Text.contains(u"pomyślnie przywróc"_s))
                << Ui.Questions().back().Text.toStdString();
        }
    });
    EXPECT_EQ(CompanyOnDisk(Company.File(u"lg.dat"_s)), archived);
    TMySettings onDisk;
    onDisk.LoadFromFile(Company.File(u"lg.ini"_s));
    EXPECT_EQ(onDisk.CompanyCity, u"Gdańsk"_s);
}

// Only settings of this program replace the settings; what is restored is in lg.ini before the
// user is told so.
TEST_F(RemoteRestore, SettingsComeBackOnlyFromASettingsArchiveAndAreOnDiskWhenReportedDone)
{
    Settings().CompanyCity = u"Gdańsk"_s;
    TMemoryStream settings;
    ASSERT_TRUE(StoreSettingsToStream(nullptr, &settings));
    TMemoryStream database;
    ASSERT_TRUE(StoreDatabaseToStream(nullptr, &database));
    Settings().CompanyCity = u"Sopot"_s;
    const QString iniFile = Company.File(u"lg.ini"_s);

    const std::pair<const char*, QByteArray> refused[] = {
        {"empty", QByteArray()},
        {"random bytes", QByteArray("\x13\x9a\x00\xff\x42 [GENERAL]\nView=1", 22)},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16)},
        {"a database archive", database.Bytes()},
        {"INI text of another program", QByteArray("[GENERAL]\r\nView=1\r\n")},
        {"settings cut short", settings.Bytes().left(settings.Size() / 3)},
        {"three lines of settings", QByteArray("[GENERAL]\r\nView=1\r\n[COMPANY]\r\n")},
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        TMemoryStream stream(bytes);
        const qsizetype asked = Ui.Questions().size();
        EXPECT_THROW(RestoreSettingsFromStream(nullptr, nullptr, &stream),
                     Remotefilestorage::EInvalidArchive);
        EXPECT_EQ(Ui.Questions().size(), asked) << "refused before anything is asked";
        EXPECT_EQ(Settings().CompanyCity, u"Sopot"_s);
        EXPECT_FALSE(QFileInfo::exists(iniFile));
    }

    Ui.AnswerMessage(kIdYes);
    Ui.AnswerMessage(kIdOk);
    EXPECT_TRUE(RestoreSettingsFromStream(nullptr, nullptr, &settings));
    EXPECT_EQ(Settings().CompanyCity, u"Gdańsk"_s);
    TMySettings onDisk;
    onDisk.LoadFromFile(iniFile);
    EXPECT_EQ(onDisk.CompanyCity, u"Gdańsk"_s);
}

} // namespace
