// Every window the program opens, reached as a user reaches it (the main window's commands, then
// each window's buttons and commands that lead on, the first row of its lists, its step on to the
// next window, and the windows it shows without waiting for them), in a company with a book, a
// lump-sum record and their open months with an entry each, and an employee paid in the year; the
// classes the commands reach are a table, and the window classes no command leads to there are
// made directly, from a table: both are checked against the window classes the sources define and
// make, so that a window added later and left out fails, as does a command that stops reaching its
// window. In each: every edit, editable combo box, spin box and grid cell editor is made by the
// input rule's makers or as free text or a whole number in a range; each number and date field,
// spin box and cell refuses what it cannot hold, with the reason beside it, and no accepting action
// goes on past such a text; with such a text in its first field, every button and action but those
// that leave without taking the values, pressed as a user presses it (the mouse, the shortcut, the
// menu item), and every row of its lists opened by a click, a double click or Enter, stops, names
// the field and opens nothing.
#include "ApplicationWindows.h"
#include "ChoiceWays.h"
#include "FeatureActions.h"
#include "LG1260VR26.h"
#include "MainActions.h"
#include "ShellTestSupport.h"
#include "TypedFieldsCheck.h"

#include "AppSettings.h"
#include "BookWindows.h"
#include "BookWndLogic.h"
#include "CashRegisterImportWnd.h"
#include "Employee.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "FixedAsset.h"
#include "FvConversionWnd.h"
#include "FvSettingsWnd.h"
#include "InputGuard.h"
#include "Ksef2InvoicePresendPreviewWnd.h"
#include "KsefImportWindows.h"
#include "KsefInvoiceErrorsWnd.h"
#include "KsefInvoicePreviewWnd.h"
#include "LibraryUnits.h"
#include "MultiStorage.h"
#include "Payroll.h"
#include "PayrollWindows.h"
#include "PdfPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "ProgramActions.h"
#include "ProgramServices.h"
#include "RecordsWindows.h"
#include "RegistryWindows.h"
#include "Salary.h"
#include "ScriptedUi.h"
#include "SeqNoTemplatesWnd.h"
#include "SettingsPages.h"
#include "ShellServices.h"
#include "SourceClasses.h"
#include "StoppingApplication.h"
#include "StorageTestSupport.h"
#include "TypedField.h"
#include "Vat7Declarations.h"
#include "Vat7Form.h"
#include "VatRegisterWnd.h"
#include "WindowsTestSupport.h"
#include "WmSettingsWnd.h"
#include "XDI.h"

#include "AboutWnd.h"
#include "AnnualBookReportWnd.h"
#include "BookItemWnd.h"
#include "BookPropertiesBaseWnd.h"
#include "CalendarWnd.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "CertificatePasswordWnd.h"
#include "CloseCheck.h"
#include "Company.h"
#include "CompanyFrame.h"
#include "CompanyWindows.h"
#include "CsvReportWnd.h"
#include "Customer.h"
#include "CustomersPickWnd.h"
#include "DeleteWalk.h"
#include "DigitalSignatureWnd.h"
#include "EmailFileStorageItemHeadersWnd.h"
#include "EmailFileStorageItemPropertiesWnd.h"
#include "EmailFileStoragePasswordWnd.h"
#include "EmailFileStorageProgressWnd.h"
#include "EmailFileStorageUsernameWnd.h"
#include "EmbeddedObjectBaseWnd.h"
#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYear.h"
#include "EmployeeContributionYearForm.h"
#include "EwAnnualBookReportWnd.h"
#include "EwBookItemWnd.h"
#include "EwHealthContributionForm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "FtpFileStorageDirNameWnd.h"
#include "FtpFileStorageItemPropertiesWnd.h"
#include "FtpFileStoragePasswordWnd.h"
#include "FtpFileStorageProgressWnd.h"
#include "FtpFileStorageUsernameWnd.h"
#include "FvConversionWnd.h"
#include "FvSettingsWnd.h"
#include "GoogleDriveFileStorageAgreementWnd.h"
#include "GoogleDriveFileStorageDescriptionWnd.h"
#include "GoogleDriveFileStorageDirNameWnd.h"
#include "GoogleDriveFileStorageItemInformationWnd.h"
#include "GoogleDriveFileStorageItemPropertiesWnd.h"
#include "GoogleDriveFileStorageLoginSplashWnd.h"
#include "GoogleDriveFileStorageProgressWnd.h"
#include "GoogleDriveFileStorageScopeInformationWnd.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "HtmlReportWnd.h"
#include "HtmlTipWnd.h"
#include "HtmlVatRegisterWnd.h"
#include "ImportedBookItemsWnd.h"
#include "JpkExecutionReportWnd.h"
#include "JpkV7SelectItemsWnd.h"
#include "Ksef2AuthenticationExpiredWarnWnd.h"
#include "Ksef2CryptoErrorWnd.h"
#include "Ksef2ExceptionWnd.h"
#include "Ksef2InvoicePresendPreviewWnd.h"
#include "Ksef2InvoiceProcessingProgressWnd.h"
#include "Ksef2LocalStorageErrorWnd.h"
#include "Ksef2MakeServerSideOfflineInvoiceWnd.h"
#include "Ksef2NewServerSideSessionWnd.h"
#include "Ksef2PrivateKeyWnd.h"
#include "Ksef2PromptWnd.h"
#include "Ksef2RequireConnectionWnd.h"
#include "KsefConversionInvoicesMetadataWnd.h"
#include "KsefConversionWnd.h"
#include "KsefExecutionReportWnd.h"
#include "KsefInvoiceErrorsWnd.h"
#include "KsefInvoicePreviewWnd.h"
#include "KsefSettingsWnd.h"
#include "KsefXmlConfirmWnd.h"
#include "LeavingCheck.h"
#include "LgHTMLTipWnd.h"
#include "ListMultifilterPickerWnd.h"
#include "ListsAtRest.h"
#include "MakeClientSideKsef2OfflineInvoiceWnd.h"
#include "NewClientSideKsef2SessionWnd.h"
#include "NextDepreciationYearForm.h"
#include "ObjectBaseWnd.h"
#include "PartnerWnd.h"
#include "Payroll.h"
#include "PdfExportParamsWnd.h"
#include "PdfPreviewWnd.h"
#include "PdfVatRegisterWnd.h"
#include "PreviewProgressWnd.h"
#include "PrintCashRegisterWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintVatRegisterFormatWnd.h"
#include "PrintVatRegisterWnd.h"
#include "ProportionalTaxSettlementWnd.h"
#include "QrCodePreviewWnd.h"
#include "RecalculateDepreciationForm.h"
#include "RemarksWnd.h"
#include "SaveBookWnds.h"
#include "SeqNoTemplates.h"
#include "SeqNoTemplatesWnd.h"
#include "SmartListCalendarWnd.h"
#include "SmartListMultiSelWnd.h"
#include "SmartListTimeCalendarWnd.h"
#include "SmartListView.h"
#include "SpecialVatQualificationsWnd.h"
#include "Stream.h"
#include "Vat7Form.h"
#include "VatRegisterClientBasicReportWnd.h"
#include "VatRegisterClientFullReportWnd.h"
#include "VatRegisterClientRequestWnd.h"
#include "VatRegisterClientSelectEntityWnd.h"
#include "VatRegisterWnd.h"
#include "ViesClientReportWnd.h"
#include "ViesClientRequestWnd.h"
#include "WmLoginWnd.h"
#include "WmProgressWnd.h"
#include "WmSettingsWnd.h"
#include "XlsReportWnd.h"
#include "XmlPreviewWnd.h"
#include "YearlyHealthContributionForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <iostream>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// A user who answers every question with its Escape answer (No, Cancel), but the questions of a
// step he takes on with its first (Yes, OK), cancels every file dialog and opens nothing outside;
// each modal window is handed to the walk.
class WalkingUi : public ScriptedUi
{
public:
    std::function<int(QDialog&)> Modal;
    bool GoingOn = false;
    int AskModal(QDialog& dialog) override { return Modal ? Modal(dialog) : QDialog::Rejected; }
    int AskMessage(const QString& text, unsigned flags, const QString&) override
    {
        Messages << text;
        Flags.push_back(flags);
        const MessageBoxLayout layout = LayoutOfMessageBox(flags);
        return GoingOn ? layout.Buttons.front() : layout.Escape;
    }
    std::optional<FileDialogResult> AskOpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogResult> AskSaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> AskFolder(const QString&, const QString&) override { return {}; }
    bool AskWithAction(const QString&, const QString&, const QString&) override { return false; }
    bool ShellOpen(const QString&) override { return false; }
    QStringList Messages;
    std::vector<unsigned> Flags; // of each message, in order
};

// The main window's commands that open no window of the program: the calculators are programs
// of their own (their test walks them), the rest leave, switch the view or open the help.
bool OpensAWindow(const MainActionDef& def)
{
    static const QSet<QString> others{u"AExit"_s, u"ASimpleView"_s, u"AAdvancedView"_s, u"AHelp"_s};
    return QStringView(def.Category) != u"Calcs" && !others.contains(QString::fromUtf16(def.Name));
}

// The commands and buttons of a window that may lead to further windows: all but those that
// destroy, accept or leave, print or export, or reach outside the program.
bool LeadsOn(const QString& name)
{
    static const QRegularExpression command(u"^(A|B|pop)[A-Z]"_s);
    static const QRegularExpression other(
        u"Delete|Remove|Clear|Print|Pdf|PDF|Preview|Export|Csv|CSV|Xls|XLS|Html|HTML|Close|Cancel|"
        u"Exit|Help|Send|Import|Download|Upload|Restore|Backup|OK|Ok|Save|Next|Create|Calc|Settle|"
        u"Accept|Refresh|Select|Pick|Filter|Search|Up$|Down$|Connect|Login|Verify|Check|Online|"
        u"Fetch|Mail|OpenFile|Folder|Browse|Shell|Www|Link"_s);
    return command.match(name).hasMatch() && !other.match(name).hasMatch();
}

constexpr int kDepth = 4;

// The rows of a list opened past a refused field, up to a bound that keeps a long list short.
constexpr int kRows = 24;

// A row opened as a user opens one.
struct RowGesture
{
    QString Name;
    void (*Open)(QAbstractItemView& view, int row);
};

QPoint PlaceOfRow(const QAbstractItemView& view, int row)
{
    const QRect cell = view.visualRect(view.model()->index(row, 0));
    return {view.viewport()->width() / 2, cell.center().y()};
}

const RowGesture kRowGestures[] = {
    {u"click"_s,
     [](QAbstractItemView& view, int row) {
         QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, PlaceOfRow(view, row));
     }},
    {u"double click"_s,
     [](QAbstractItemView& view, int row) {
         // As the system delivers one: a click, then the second press as a double click.
         const QPoint at = PlaceOfRow(view, row);
         QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
         QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
         QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
     }},
    {u"Enter"_s,
     [](QAbstractItemView& view, int row) {
         view.setFocus();
         view.setCurrentIndex(view.model()->index(row, 0));
         QTest::keyClick(&view, Qt::Key_Return);
     }},
};

// ---- Choices changed past a refused field ----

// What a choice control shows: a combo box's item, an option's or a check box's state, a spin
// box's value, a list's current row.
QString ShownChoice(const QWidget& control)
{
    if (const QString date = ShownDate(control); !date.isNull())
        return date;
    if (const QString state = ShownState(control); !state.isNull())
        return state;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        const QModelIndex current = view->currentIndex();
        return u"wiersz %1"_s.arg(current.isValid() ? current.row() + 1 : 0);
    }
    return {};
}

void WheelOver(QWidget& widget, int steps)
{
    const QPoint at = widget.rect().center();
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

void KeyInto(QWidget& widget, Qt::Key key)
{
    widget.setFocus();
    QTest::keyClick(&widget, key);
}

// A row of a list other than its current one, where it has one.
int OtherRow(const QAbstractItemView& view)
{
    const int rows = view.model() ? view.model()->rowCount() : 0;
    const int current = view.currentIndex().isValid() ? view.currentIndex().row() : -1;
    return rows == 0 ? -1 : (current + 1) % rows;
}

bool IsCombo(const QWidget& control)
{
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    return combo && combo->count() > 1;
}

bool IsOption(const QWidget& control)
{
    return qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
}

bool IsSpin(const QWidget& control)
{
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control);
    return spin && !spin->isReadOnly();
}

bool IsEditedInPlace(const QModelIndex& cell)
{
    return cell.isValid() && cell.flags().testFlag(Qt::ItemIsEditable);
}

// A list whose rows are chosen; a grid's cells edited in place are fields, not choices.
bool IsList(const QWidget& control)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(&control);
    if (!view || qobject_cast<const QHeaderView*>(view) || control.inherits("QComboBoxListView") ||
        OtherRow(*view) < 0)
        return false;
    return !IsEditedInPlace(view->currentIndex()) &&
           !IsEditedInPlace(view->model()->index(OtherRow(*view), 0));
}

// Above this many field-and-choice pairs a window base's fields take turns over its choices.
constexpr qsizetype kChoicesPastEveryField = 400;

const ChoiceGesture kChoiceGestures[] = {
    {u"a click in the list"_s, IsCombo,
     [](QWidget& control) {
         auto& combo = static_cast<QComboBox&>(control);
         combo.showPopup();
         QAbstractItemView& view = *combo.view();
         const int row = (combo.currentIndex() + 1) % combo.count();
         QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                           view.visualRect(view.model()->index(row, 0)).center());
     }},
    {u"a key"_s, IsCombo,
     [](QWidget& control) {
         auto& combo = static_cast<QComboBox&>(control);
         KeyInto(combo, combo.currentIndex() + 1 < combo.count() ? Qt::Key_Down : Qt::Key_Up);
     }},
    {u"the wheel"_s, IsCombo,
     [](QWidget& control) {
         auto& combo = static_cast<QComboBox&>(control);
         WheelOver(combo, combo.currentIndex() + 1 < combo.count() ? -1 : 1);
     }},
    {u"a click"_s, IsOption,
     [](QWidget& control) {
         QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(6, control.height() / 2));
     }},
    {u"the space bar"_s, IsOption, [](QWidget& control) { KeyInto(control, Qt::Key_Space); }},
    {u"a key"_s, IsSpin, [](QWidget& control) { KeyInto(control, Qt::Key_Up); }},
    {u"the wheel"_s, IsSpin, [](QWidget& control) { WheelOver(control, 1); }},
    {u"a click on another row"_s, IsList,
     [](QWidget& control) {
         auto& view = static_cast<QAbstractItemView&>(control);
         const QRect cell = view.visualRect(view.model()->index(OtherRow(view), 0));
         QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                           QPoint(std::clamp(cell.center().x(), 1, view.viewport()->width() - 1),
                                  cell.center().y()));
     }},
    {u"a key"_s, IsList, [](QWidget& control) { KeyInto(control, Qt::Key_Down); }, false},
};

// The window classes the commands reach in the test's company (the main window's, then on from
// window to window); the others are made directly.
const QStringList kReachedByCommands{
    u"JpkV7DeclarationWndOf"_s,
    u"TAboutLgWnd"_s,
    u"TAnnualReportParamsWnd"_s,
    u"TAppSettingsWnd"_s,
    u"TBackupWnd"_s,
    u"TBookDepreciationWnd"_s,
    u"TBookItemTemplateWnd"_s,
    u"TBookItemTemplatesListWnd"_s,
    u"TBookItemTemplatesPickWnd"_s,
    u"TBookItemWnd"_s,
    u"TBookPayrollWnd"_s,
    u"TBookPropertiesWnd"_s,
    u"TBookSummaryWnd"_s,
    u"TBookWnd"_s,
    u"TBooksListWnd"_s,
    u"TCashRegisterItemWnd"_s,
    u"TCashRegisterWnd"_s,
    u"TCashRegistersListWnd"_s,
    u"TCostUpdateReceiptWnd"_s,
    u"TCostUpdateReceiptsListWnd"_s,
    u"TCostUpdateReceiptsPickWnd"_s,
    u"TCsvWnd"_s,
    u"TCustomerWnd"_s,
    u"TCustomersListWnd"_s,
    u"TEmailFileStorageAccountWnd"_s,
    u"TEmailFileStorageSettingsWnd"_s,
    u"TEmailFileStorageWnd"_s,
    u"TEmployeeContributionMonthWnd"_s,
    u"TEmployeeWnd"_s,
    u"TEquipmentRecordItemWnd"_s,
    u"TEquipmentRecordWnd"_s,
    u"TEwAnnualReportParamsWnd"_s,
    u"TEwBookItemTemplateWnd"_s,
    u"TEwBookItemTemplatesListWnd"_s,
    u"TEwBookItemTemplatesPickWnd"_s,
    u"TEwBookItemWnd"_s,
    u"TEwBookPropertiesWnd"_s,
    u"TEwBookWnd"_s,
    u"TEwZUSWnd"_s,
    u"TFixedAssetWnd"_s,
    u"TFixedAssetsRecordWnd"_s,
    u"TFtpFileStorageAccountWnd"_s,
    u"TFtpFileStorageSettingsWnd"_s,
    u"TFtpFileStorageWnd"_s,
    u"TGoogleDriveFileStorageSettingsWnd"_s,
    u"TGoogleDriveFileStorageWnd"_s,
    u"TInternalReceiptWnd"_s,
    u"TInternalReceiptsListWnd"_s,
    u"TInternalReceiptsPickWnd"_s,
    u"TJpkExecutionReportWnd"_s,
    u"TJpkV7SelectVatRecordsWnd"_s,
    u"TJpkXmlConfirmWnd"_s,
    u"TLG1260VR26"_s,
    u"TLicenceWnd"_s,
    u"TNewCashRegisterWnd"_s,
    u"TNewJpkPkpirWnd"_s,
    u"TNewJpkV7Wnd"_s,
    u"TNewJpkVatWnd"_s,
    u"TNewVatRegisterWnd"_s,
    u"TPartnerWnd"_s,
    u"TPayrollWnd"_s,
    u"TSettingsPageBook"_s,
    u"TSettingsPageCompany"_s,
    u"TSettingsPageDatabase"_s,
    u"TSettingsPageDeclarations"_s,
    u"TSettingsPageDocuments"_s,
    u"TSettingsPageEwBook"_s,
    u"TSettingsPageFv"_s,
    u"TSettingsPageKsef"_s,
    u"TSettingsPageRecords"_s,
    u"TSettingsPageWm"_s,
    u"TSingleCompanyWnd"_s,
    u"TSpecialVatQualifications_v17Wnd"_s,
    u"TSpecialVatQualifications_v21Wnd"_s,
    u"TStockTakingTablesListWnd"_s,
    u"TVat7CreateWnd"_s,
    u"TZUSWnd"_s,
    u"Vat7Wnd"_s,
};

// Window classes of the tree that no program opens (lg does not even link them): the list
// framework's multilingual dictionary editor, which only its own test opens.
const QStringList kOpenedByNoProgram{u"TMultiLingualDictionaryEditWnd"_s};

// The class a window is of, as its source names it.
QString ClassOf(const QWidget& window)
{
    return SourceClassName(typeid(window));
}

// The window classes the sources of lg define.
QStringList WindowClassesOfTheTree()
{
    const QStringList folders{u"ledger"_s, u"frameworks"_s, u"foundation"_s};
    return WindowClassesOfTheTree(QStringLiteral(LG_SOURCE_DIR), folders, folders);
}

// A window class that no command leads to in the test's company, and how it is opened.
struct DirectWindow
{
    QString Class;
    std::function<QWidget&()> Open;
};

// The cash-register import's account choice, which the program makes of a frame of the books.
class AccountChoice final : public BookAccountChoice
{
public:
    ~AccountChoice() override
    {
        // A walk that opens no import window leaves it to nobody.
        if (FWidget && !FWidget->parent())
            delete FWidget.data();
    }
    QWidget& Widget() override { return *FWidget; }
    std::uint32_t GetAccount() const override { return 0; }
    void SetAccount(std::uint32_t) override {}

private:
    QPointer<QWidget> FWidget = new QWidget; // the import window takes it over
};

class AllWindowsInput : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadProgramLanguage();
        UseLedgerFactory();
        RegisterFeatureActions();
        // The check lists tint their rows through pixkit.so, as the program binds it.
        if (!Pixkit().IsBound())
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        SetShellUi(&Ui);
        RecreateSettings();
        Settings().ShowWelcomeScreen = Settings().ShowFVHint = Settings().ShowTRHint = false;
        // A company whose declarations and files can be made: the steps that lead on go on.
        TMySettings& company = Settings();
        company.CompanyFirstName = u"Jan"_s;
        company.CompanyLastName = u"Kowalski"_s;
        company.CompanyFullName = u"Firma"_s;
        company.CompanyVatid = u"5260250274"_s;
        company.CompanyEmail = company.JpkV7Email = u"jan@example.com"_s;
        company.Vat7TaxOffice = company.JpkV7TaxOffice = company.JpkPkpirTaxOffice = u"1471"_s;
        // Early in July: June, the month with the entries, is the one to declare.
        Ui.SetNow(QDateTime(QDate(2026, 7, 10), QTime(10, 0)));
        XDI()->SetHost(&Windows);
        XDI()->Mode = TXDI::kSimpleView;
        XDI()->Initialized = false;
        Window = std::make_unique<TLG1260VR26>(Ui);
        Windows.AddWindow(Window.get());
        Windows.SetMdiArea(Window->MdiArea());
        XDI()->SetMode(TXDI::kSimpleView);
        Ui.Modal = [this](QDialog& dialog) {
            if (!FOpenedPastRefusal)
                return Walk(dialog);
            *FOpenedPastRefusal << dialog.objectName();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        Ui.Modal = {};
        // A window made for another goes after it.
        while (!Owned.empty())
            Owned.pop_back();
        FRegistry.reset();
        XDI()->Initialized = false;
        XDI()->SetMode(TXDI::kSimpleView);
        ReleaseProgramWindows();
        Window.reset();
        XDI()->SetHost(nullptr);
        XDI()->Forms.Clear();
        SetShellUi(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // Checks a window the first time it opens with its caption (one list window serves the books
    // and the lump-sum records: what a command of the main window opens is walked for each
    // command), then goes on to the windows it leads to. A step that leads on ("Dalej >>") is
    // taken last, and its result handed back, so the windows after it are walked too.
    int Walk(QWidget& window)
    {
        const QString kind = (FDepth == 0 ? Command + u' ' : QString()) +
                             QString::fromLatin1(window.metaObject()->className()) + u' ' +
                             window.windowTitle();
        if (FDepth >= kDepth || Walked.contains(kind))
            return QDialog::Rejected;
        Walked << kind;
        // The pages and frames made of window classes count as reached with the window; a dialog
        // it keeps as a child is a window of its own, reached only when it is walked.
        Reached << ClassOf(window);
        for (const QWidget* part : window.findChildren<QWidget*>())
            if (!part->isWindow())
                Reached << ClassOf(*part);
        // Only the step itself goes on: the windows it opens are walked as any other.
        const QScopedValueRollback going(Ui.GoingOn, false);
        ++FDepth;
        const auto leave = qScopeGuard([this] { --FDepth; });
        Show(window);
        if (FLeavingEveryWay)
            LeaveEveryWayPastARefusal(kind, window);
        if (FClosingChanged || FClosingLookedAt)
            CloseEveryWay(kind, window);
        if (FLeavingUnsaved)
            LeaveUnsavedEveryWay(kind, window);
        if (FCheckingCaptions)
            CheckCaptionsWhole(kind, window);
        if (!FDeleting && !FLeavingEveryWay && !FClosingChanged && !FClosingLookedAt &&
            !FLeavingUnsaved && !FCheckingCaptions) {
            int fields = 0;
            for (TypedFieldFinding& finding :
                 CheckTypedFields(window, {}, &fields, &TakingAMinus, &NotesOutside))
                Findings.push_back(std::move(finding));
            Fields += fields;
            TypeEverywherePastARefusal(window);
            PressEveryCommandPastARefusal(window);
            ChangeEveryChoicePastARefusal(window);
            ApplyPastARefusal(window);
        }
        const QPointer<QWidget> alive(&window);
        // A window opened directly holds none of the data a command gives it: its fields are
        // walked, not its commands.
        const auto open = [&] { return alive && window.isVisible() && !FDirect; };
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
            if (open() && view->window() == &window)
                OpenFirstRow(*view);
        // A command that ends the window to go elsewhere (JPK-V7 instead of VAT-7) leaves it for
        // the walk to come back to.
        const auto pressIn = [&](const QString& what, const std::function<void()>& press) {
            Press(kind, what, press);
            if (alive && !window.isVisible())
                Show(window);
        };
        for (QAction* action : window.findChildren<QAction*>())
            if (open() && LeadsOn(action->objectName()) && action->isEnabled())
                pressIn(action->objectName(), [this, action] { PressAction(*action); });
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (open() && button->window() == &window && LeadsOn(button->objectName()) &&
                button->isEnabled() && button->isVisible() && !button->menu())
                pressIn(button->objectName(), [button] { Click(*button); });
        if (FDeleting && open())
            PressEveryDelete(window);
        if (QPushButton* step = open() ? StepOn(window) : nullptr) {
            Press(kind, step->objectName(), [this, step] {
                const QScopedValueRollback leading(Ui.GoingOn, true);
                Click(*step);
            });
            if (alive && !window.isVisible()) {
                auto* dialog = qobject_cast<QDialog*>(&window);
                return dialog ? dialog->result() : QDialog::Rejected;
            }
        }
        if (alive)
            window.hide();
        return QDialog::Rejected;
    }

    // With a refused text in each typed field in turn, a key typed into every other field (and
    // taken back) is no command: what follows the typing reads past the refusal, never stopped.
    void TypeEverywherePastARefusal(QWidget& window)
    {
        const QPointer<QWidget> alive(&window);
        const auto editable = [&](const QLineEdit& edit) {
            return edit.window() == &window && !edit.isReadOnly() && edit.isVisible() &&
                   edit.isEnabled();
        };
        // A field may go while the walk types (a grid cell's editor closes with its focus).
        QList<QPointer<QLineEdit>> edits;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>())
            edits << edit;
        for (const QPointer<QLineEdit>& refusing : edits) {
            if (!alive || !refusing || !TInputGuard::Of(*refusing) ||
                RefusalCases(*refusing).empty())
                continue;
            ShowPagesOf(*refusing);
            QApplication::processEvents();
            if (!editable(*refusing))
                continue;
            TInputGuard& guard = *TInputGuard::Of(*refusing);
            const QString refused = RefusalCases(*refusing).front();
            TypeOver(*refusing, refused);
            refusing->clearFocus();
            QApplication::processEvents();
            if (guard.Refusal().isEmpty())
                continue;
            for (const QPointer<QLineEdit>& other : edits) {
                if (!alive || !refusing || !other || other == refusing)
                    continue;
                ShowPagesOf(*other);
                QApplication::processEvents();
                if (!editable(*other))
                    continue;
                const qsizetype told = Ui.Messages.size();
                other->setFocus();
                QTest::keyClick(other, Qt::Key_End);
                QTest::keyClick(other, Qt::Key_1);
                QTest::keyClick(other, Qt::Key_Backspace);
                other->clearFocus();
                QApplication::processEvents();
                for (const QString& message : Ui.Messages.mid(told))
                    if (message.startsWith(u"Nie można wykonać polecenia:"_s))
                        Findings.push_back({window.objectName(), other->objectName(),
                                            u"typing past „%1” in %2 was stopped: %3"_s.arg(
                                                refused, guard.FieldName(), message)});
            }
            if (refusing) {
                guard.Restore();
                refusing->clearFocus();
            }
        }
    }

    // With a refused text in the window's first typed field, every button and action that does
    // not leave without taking the values is pressed: each stops there, the window stays with the
    // text untaken and a message names the field; no window opens past it.
    void PressEveryCommandPastARefusal(QWidget& window)
    {
        QLineEdit* edit = nullptr;
        for (QLineEdit* candidate : window.findChildren<QLineEdit*>())
            if (candidate->window() == &window && TInputGuard::Of(*candidate) &&
                !candidate->isReadOnly() && !RefusalCases(*candidate).empty()) {
                ShowPagesOf(*candidate);
                QApplication::processEvents();
                if (candidate->isVisible() && candidate->isEnabled()) {
                    edit = candidate;
                    break;
                }
            }
        if (!edit)
            return;
        const QPointer<QLineEdit> field(edit);
        const QPointer<QWidget> alive(&window);
        TInputGuard& guard = *TInputGuard::Of(*edit);
        const QString refused = RefusalCases(*edit).front();
        const QString name = guard.FieldName();
        const auto find = [&](const QString& command, const QString& problem) {
            Findings.push_back({window.objectName(), command, problem});
        };
        struct Pressed
        {
            QString Name;
            QPointer<QObject> Source;
            std::function<void()> Press;
        };
        std::vector<Pressed> commands;
        // A button that drops a menu down is not a command: its menu's actions are.
        const auto dropsAMenu = [](const QAbstractButton& button) {
            const auto* push = qobject_cast<const QPushButton*>(&button);
            const auto* tool = qobject_cast<const QToolButton*>(&button);
            return (push && push->menu()) || (tool && tool->menu());
        };
        // A Qt control's own buttons and menus (the calendar's) are the control's, not commands.
        const auto ofAQtControl = [](const QObject& object) {
            for (const QObject* o = object.parent(); o; o = o->parent())
                if (qobject_cast<const QCalendarWidget*>(o))
                    return true;
            return false;
        };
        // A button that stays down when pressed (a choice of source) is an option, as the gate
        // takes it, not a command.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->window() == &window && !IsLeaving(*button) && button->isVisible() &&
                !ofAQtControl(*button) && button->isEnabled() && !button->isCheckable() &&
                (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
                !dropsAMenu(*button))
                commands.push_back({button->objectName(), button, [b = QPointer(button)] {
                                        if (b)
                                            Click(*b);
                                    }});
        for (QAction* action : window.findChildren<QAction*>())
            if (!IsLeaving(*action) && action->isEnabled() && !action->isSeparator() &&
                !ofAQtControl(*action) && !action->menu() &&
                !qobject_cast<QLineEdit*>(action->parent()))
                commands.push_back({action->objectName(), action, [this, a = QPointer(action)] {
                                        if (a)
                                            PressAction(*a);
                                    }});
        // With the refused text typed again, press: the window stays, opens nothing and keeps the
        // text untaken; a command tells a message naming the field, a row that opens nothing may
        // say nothing. False when the field is gone or takes the text back by itself.
        const auto pressPast = [&](const QString& what, const std::function<void()>& press,
                                   bool tells) {
            if (!alive || !field)
                return false;
            ShowPagesOf(*edit);
            const qsizetype typing = Ui.Messages.size();
            TypeOver(*edit, refused);
            edit->clearFocus();
            QApplication::processEvents();
            if (guard.Refusal().isEmpty())
                return false;
            // What follows the typing (sums, states, a working copy) reads without stopping it.
            if (Ui.Messages.size() > typing)
                find(what, u"typing „%1” in %2 was stopped: %3"_s.arg(
                               refused, name, Ui.Messages.mid(typing).join(u" | "_s)));
            const qsizetype told = Ui.Messages.size();
            const QList<QWidget*> before = OpenWindows();
            QStringList opened;
            {
                const QScopedValueRollback stopping(FOpenedPastRefusal, &opened);
                press();
                QApplication::processEvents();
            }
            for (QWidget* other : OpenWindows())
                if (!before.contains(other)) {
                    opened << other->objectName();
                    other->close();
                }
            if (!alive)
                return false;
            const QStringList messages = Ui.Messages.mid(told);
            if (!window.isVisible()) {
                find(what, u"closed past „%1” in %2"_s.arg(refused, name));
                Show(window);
            } else if (!opened.isEmpty()) {
                find(what, u"opened %1 past „%2” in %3"_s.arg(opened.join(u", "_s), refused, name));
            } else if (!field || guard.Refusal().isEmpty()) {
                find(what, u"took „%1” in %2"_s.arg(refused, name));
            } else if ((tells || !messages.isEmpty()) &&
                       std::none_of(messages.cbegin(), messages.cend(),
                                    [&](const QString& m) { return m.contains(name); })) {
                find(what, u"went on past „%1” without a message naming %2 (told: %3)"_s.arg(
                               refused, name, messages.join(u" | "_s)));
            }
            return true;
        };
        for (const Pressed& c : commands)
            if (c.Source && !pressPast(c.Name.isEmpty() ? u"(bez nazwy)"_s : c.Name, c.Press, true))
                return;
        // Every row of every list of the window, opened as a user opens one: a click, a double
        // click, Enter.
        for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
            if (!alive || view->window() != &window || qobject_cast<QHeaderView*>(view))
                continue;
            const QPointer<QAbstractItemView> list(view);
            for (int row = 0;
                 list && list->model() && row < std::min(list->model()->rowCount(), kRows); ++row)
                for (const RowGesture& gesture : kRowGestures) {
                    if (!list || !list->model() || row >= list->model()->rowCount())
                        break;
                    const QString what =
                        u"%1 [%2] %3"_s.arg(list->objectName()).arg(row + 1).arg(gesture.Name);
                    if (!pressPast(
                            what,
                            [&] {
                                ShowPagesOf(*list);
                                QApplication::processEvents();
                                if (list->isVisible() && list->isEnabled())
                                    gesture.Open(*list, row);
                            },
                            false))
                        return;
                }
        }
        if (field) {
            guard.Restore();
            edit->clearFocus();
        }
    }

    // A window opened by the test itself, with the data a command would give it, walked as the
    // command's own: its fields, not its commands.
    void WalkMade(QWidget& window, const QString& command)
    {
        Command = command;
        const QScopedValueRollback directly(FDirect, true);
        Walk(window);
    }

    // ---- Choices changed past a refused field ----
    // With a refused text in each typed field in turn, every combo box, option, check box, spin
    // box and list of the window is changed as a user changes it (mouse, keys, wheel). Each
    // change is refused, naming the field, and the control goes on showing what it showed: what
    // the window holds. One left changed is a finding, told or not. A list moved through by a key
    // goes on, unless the window's handler of its row reads the field: then it stops there,
    // naming it, and the row shows what the window holds. Every field meets every
    // choice, except in a window base of many fields and choices (the declarations' seventy
    // amounts), where the fields take turns over the choices: its gate refuses a choice whichever
    // field is refused, and every field with every choice makes far too long a walk there.
    void ChangeEveryChoicePastARefusal(QWidget& window)
    {
        const QPointer<QWidget> alive(&window);
        const bool gated = qobject_cast<TBaseForm*>(&window) != nullptr;
        QList<QPointer<QLineEdit>> refusable;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>())
            if (edit->window() == &window && TInputGuard::Of(*edit) && !edit->isReadOnly() &&
                !RefusalCases(*edit).empty())
                refusable << edit;
        QList<std::pair<QPointer<QWidget>, const ChoiceGesture*>> choices;
        const auto serve = [&](QWidget& control, const ChoiceGesture& gesture) {
            if (gesture.Serves(control))
                choices.push_back({&control, &gesture});
        };
        for (QWidget* control : window.findChildren<QWidget*>())
            if (control->window() == &window) {
                for (const ChoiceGesture& gesture : kChoiceGestures)
                    serve(*control, gesture);
                for (const ChoiceGesture& gesture : ChoiceWaysBesideTheGate())
                    serve(*control, gesture);
            }
        if (refusable.isEmpty() || choices.isEmpty())
            return;
        const qsizetype fields = refusable.size();
        const bool turns = gated && fields * choices.size() > kChoicesPastEveryField;
        const qsizetype steps = turns ? std::max(fields, choices.size()) : fields * choices.size();
        // The field typed in the turn under way, which gets its text back once the turn is
        // over, whichever of its steps goes no further.
        QPointer<QLineEdit> typed;
        for (qsizetype step = 0; step < steps && alive; ++step) {
            const auto& [control, gesture] = choices[step % choices.size()];
            const qsizetype turn = turns ? step % fields : step / choices.size();
            const bool lastOfTurn =
                turns || step + 1 == steps || (step + 1) / choices.size() != turn;
            const auto restore = qScopeGuard([&] {
                if (typed && lastOfTurn) {
                    TInputGuard::Of(*typed)->Restore();
                    typed->clearFocus();
                }
                if (lastOfTurn)
                    typed = nullptr;
            });
            // The field of this turn; taking turns, else the next one the control does not hold.
            QPointer<QLineEdit> refusing;
            for (qsizetype k = 0; k < (turns ? fields : 1) && !refusing; ++k) {
                const QPointer<QLineEdit>& candidate = refusable[(turn + k) % fields];
                if (candidate && !(control && control->isAncestorOf(candidate)))
                    refusing = candidate;
            }
            if (!refusing || !control || !gesture->Serves(*control))
                continue;
            // A way beside the gate is tried past one field only.
            if (!gesture->EveryField && !turns && turn != 0)
                continue;
            TInputGuard& guard = *TInputGuard::Of(*refusing);
            const QString refused = RefusalCases(*refusing).front();
            const QString name = guard.FieldName();
            ShowPagesOf(*refusing);
            QApplication::processEvents();
            if (!refusing->isVisible() || !refusing->isEnabled())
                continue;
            TypeOver(*refusing, refused);
            typed = refusing;
            refusing->clearFocus();
            QApplication::processEvents();
            if (guard.Refusal().isEmpty() || !control)
                continue;
            ShowPagesOf(*control);
            QApplication::processEvents();
            if (!control->isVisible() || !control->isEnabled() || !refusing ||
                guard.Refusal().isEmpty())
                continue;
            const QString shown = ShownChoice(*control);
            const qsizetype told = Ui.Messages.size();
            const int lastResort = TStoppingApplication::StopsReached();
            const QVariant choice = ChoiceOf(*control);
            const QList<QWidget*> before = OpenWindows();
            QStringList opened;
            {
                const QScopedValueRollback stopping(FOpenedPastRefusal, &opened);
                gesture->Make(*control);
                QApplication::processEvents();
            }
            for (QWidget* other : OpenWindows())
                if (!before.contains(other)) {
                    opened << other->objectName();
                    other->close();
                }
            if (!alive)
                return;
            if (!window.isVisible())
                Show(window);
            const QString what =
                u"%1 (%2)"_s.arg(control ? control->objectName() : QString(), gesture->Name);
            const QStringList messages = Ui.Messages.mid(told);
            const auto find = [&](const QString& problem) {
                Findings.push_back({window.objectName(), what, problem});
            };
            const bool changed = control && ShownChoice(*control) != shown;
            const bool named = std::any_of(messages.cbegin(), messages.cend(),
                                           [&](const QString& m) { return m.contains(name); });
            // A window outside the window bases has no gate, and a way beside the gate passes
            // it: a choice that reads nothing refused is simply made, and one that does must
            // stop in its handler with what it showed.
            const bool gatedWay = gated && gesture->Gated;
            if (TStoppingApplication::StopsReached() != lastResort)
                find(u"a stop past „%1” in %2 passed through Qt's code (told: %3)"_s.arg(
                    refused, name, messages.join(u" | "_s)));
            else if (!gatedWay && changed && !messages.isEmpty())
                find(u"shows %1 past „%2” in %3 after a stop, it showed %4 (told: %5)"_s.arg(
                    ShownChoice(*control), refused, name, shown, messages.join(u" | "_s)));
            else if (gatedWay && changed)
                find(u"shows %1 past „%2” in %3, the window holds %4 (told: %5)"_s.arg(
                    ShownChoice(*control), refused, name, shown, messages.join(u" | "_s)));
            // A way beside the gate may open a window where no gate stands (a date field's
            // calendar in a window outside the window bases).
            else if (!opened.isEmpty() && (gatedWay || (gesture->Gated && gesture->EveryField)))
                find(u"opened %1 past „%2” in %3"_s.arg(opened.join(u", "_s), refused, name));
            else if (gatedWay && !named)
                find(u"refused past „%1” without a message naming %2 (told: %3)"_s.arg(
                    refused, name, messages.join(u" | "_s)));
            // Past the gate the change was made: put back with the field mended, the window
            // holds again the data the walk was given.
            if (!gesture->Gated && control && refusing && ChoiceOf(*control) != choice) {
                guard.Restore();
                refusing->clearFocus();
                ChooseAgain(*control, choice);
                QApplication::processEvents();
            }
        }
    }

    // ---- An apply past a refused field ----
    // The object a window edits and its apply as the window's own handlers call it (before
    // printing, before another window opens); none for a window that edits none.
    static std::pair<TBasicDataObject*, std::function<void()>> ApplyOf(QWidget& window)
    {
        if (auto* own = qobject_cast<TObjectBaseWnd*>(&window))
            return {own->Object, [own] { own->ApplyControls(false); }};
        if (auto* embedded = qobject_cast<TEmbeddedObjectBaseWnd*>(&window))
            return {embedded->Object, [embedded] { embedded->ApplyControls(false); }};
        if (auto* entry = qobject_cast<TBookItemWnd*>(&window))
            return {entry->FItem, [entry] { entry->StoreEntry(false); }};
        if (auto* entry = qobject_cast<TEwBookItemWnd*>(&window))
            return {entry->Entry, [entry] { entry->StoreEntry(false); }};
        return {};
    }

    static QByteArray Written(const TBasicDataObject& object)
    {
        TMemoryStream stream;
        object.WriteToStream(stream);
        return stream.Bytes();
    }

    // With a refused text in each typed field in turn, the window's apply stops before it
    // writes anything: the object it edits keeps every value, those of the fields before the
    // refused one included.
    void ApplyPastARefusal(QWidget& window)
    {
        const auto [object, apply] = ApplyOf(window);
        if (!object)
            return;
        const QPointer<QWidget> alive(&window);
        QList<QPointer<QLineEdit>> refusable;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>())
            if (edit->window() == &window && TInputGuard::Of(*edit) && !edit->isReadOnly() &&
                !RefusalCases(*edit).empty())
                refusable << edit;
        for (const QPointer<QLineEdit>& refusing : refusable) {
            if (!alive || !refusing)
                continue;
            ShowPagesOf(*refusing);
            QApplication::processEvents();
            if (!refusing->isVisible() || !refusing->isEnabled())
                continue;
            TInputGuard& guard = *TInputGuard::Of(*refusing);
            const QString refused = RefusalCases(*refusing).front();
            const auto restore = qScopeGuard([&] {
                if (refusing) {
                    guard.Restore();
                    refusing->clearFocus();
                }
            });
            TypeOver(*refusing, refused);
            refusing->clearFocus();
            QApplication::processEvents();
            if (guard.Refusal().isEmpty())
                continue;
            const QByteArray before = Written(*object);
            bool stopped = false;
            try {
                apply();
            } catch (const TActionStop&) {
                stopped = true;
            }
            QApplication::processEvents();
            if (!alive)
                return;
            if (Written(*object) != before)
                Findings.push_back(
                    {window.objectName(), refusing->objectName(),
                     u"an apply past „%1” changed what the window edits"_s.arg(refused)});
            else if (!stopped)
                Findings.push_back({window.objectName(), refusing->objectName(),
                                    u"an apply went on past „%1”"_s.arg(refused)});
        }
    }

    // Every delete of the window (DeleteWalk), the windows it opens walked; each question it asks
    // with a "Tak" must default to "Nie", and is answered "Nie", so nothing asked about is deleted.
    void PressEveryDelete(QWidget& window)
    {
        const QString kind = window.windowTitle();
        ::PressEveryDelete(window, ClassOf(window), Ui.Flags, Ui.Messages, Deletes,
                           [&](const QString& what, const std::function<void()>& press) {
                               Press(kind, what, press);
                           });
    }

    // Zamknij, Anuluj, Esc and × past a refused text in each field of the window: the window goes
    // (LeavingCheck) and is shown again for the walk to go on.
    void LeaveEveryWayPastARefusal(const QString& kind, QWidget& window)
    {
        if (&window == Window.get())
            return;
        Press(kind, u"leaving"_s, [&] {
            for (TypedFieldFinding& finding : CheckLeavingPastRefusals(
                     window, Ui.Messages, Ui.Flags, [&] { Show(window); }, &LeftWays))
                Leaving.push_back(std::move(finding));
        });
    }

    // Esc and × with each field of the window changed in turn (CloseCheck): the window asks
    // before it drops the change; Esc after each look through it asks nothing, since nothing was
    // typed. A window that stores each change as it is made is only named.
    void CloseEveryWay(const QString& kind, QWidget& window)
    {
        if (&window == Window.get())
            return;
        if (auto* form = qobject_cast<TBaseForm*>(&window);
            form && form->CloseQuestion().DropsNothing()) {
            DroppingNothing << ClassOf(window);
            return;
        }
        const auto reopen = [&] { Reopen(window); };
        if (FClosingChanged)
            Press(kind, u"closing"_s, [&] {
                for (TypedFieldFinding& finding :
                     CheckClosingChanged(window, Ui.Messages, Ui.Flags, reopen, &ClosedChanged))
                    Closing.push_back(std::move(finding));
            });
        // The boxes whose click, either way, puts their protocol's port into its field: ticked
        // and unticked again, the window stores another port than it was opened with.
        static const std::pair<QString, QString> kSettingAValue[] = {
            {u"EmailFileStorageAccountWnd"_s, u"CBPop3UseTLS"_s},
            {u"EmailFileStorageAccountWnd"_s, u"CBSmtpUseTLS"_s},
        };
        if (FClosingLookedAt)
            Press(kind, u"looking"_s, [&] {
                for (TypedFieldFinding& finding :
                     CheckClosingLookedAt(window, Ui.Messages, Ui.Flags, reopen, &LookedAt))
                    if (std::find(std::cbegin(kSettingAValue), std::cend(kSettingAValue),
                                  std::pair(finding.Window, finding.Field)) ==
                        std::cend(kSettingAValue))
                        Closing.push_back(std::move(finding));
            });
    }

    // Opened again as the program opens it: a window lent an object takes it anew, as it was
    // put back when the window went (its lists show its rows again, for the walk to go on from
    // them).
    void Reopen(QWidget& window)
    {
        if (auto* embedded = qobject_cast<TEmbeddedObjectBaseWnd*>(&window);
            embedded && embedded->Object)
            embedded->BeginEdit(true);
        if (auto* entry = qobject_cast<TBookItemWnd*>(&window))
            entry->LoadFromItem(true);
        if (auto* entry = qobject_cast<TEwBookItemWnd*>(&window))
            entry->LoadControls(true);
        Show(window);
    }

    // What the window edits, read as it would be stored: its object, the company of a book's
    // properties, the numbering templates; none for a window that edits none of them.
    static std::function<QByteArray()> EditedOf(QWidget& window)
    {
        if (ApplyOf(window).first)
            return [&window] {
                const TBasicDataObject* object = ApplyOf(window).first;
                return object ? Written(*object) : QByteArray();
            };
        if (auto* properties = qobject_cast<BookPropertiesBaseWnd*>(&window))
            return [properties] {
                const Lgdataspace::TCompany* company = properties->CompanyFrame->FCompany;
                return company ? Written(*company) : QByteArray();
            };
        if (auto* numbering = qobject_cast<TSeqNoTemplatesWnd*>(&window))
            return [numbering] {
                TSeqNoTemplates templates;
                numbering->SaveTemplates(templates);
                QStringList held;
                for (int i = 0; i < templates.getCount(); ++i)
                    if (const TSeqNoTemplate* t = templates.getPointer(i))
                        held << u"%1|%2|%3|%4"_s.arg(t->DocumentType())
                                    .arg(t->Prefix(), t->Suffix())
                                    .arg(t->Padding());
                return held.join(u'\n').toUtf8();
            };
        return {};
    }

    // Esc and × answered "Tak" after a change the window wrote into what it edits (as printing
    // writes it): the window goes by its own cancel, and what it edits holds what Anuluj leaves.
    void LeaveUnsavedEveryWay(const QString& kind, QWidget& window)
    {
        const std::function<QByteArray()> edited = EditedOf(window);
        if (&window == Window.get() || !edited)
            return;
        std::function<void()> write = ApplyOf(window).second;
        if (!write)
            write = [] {};
        Press(kind, u"leaving unsaved"_s, [&] {
            for (TypedFieldFinding& finding : CheckLeavingUnsaved(
                     window, [&] { Reopen(window); }, write, edited,
                     [this](bool yes) { Ui.GoingOn = yes; }, &LeftUnsaved))
                Unsaved.push_back(std::move(finding));
        });
    }

    // A button pressed as a user presses it, through the mouse.
    static void Click(QAbstractButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    }

    // An action pressed as a user presses it: through its tool button, its shortcut or its item in
    // a menu. One that none of them offers (a row menu made as it pops up) is triggered, as the
    // program triggers it.
    void PressAction(QAction& action)
    {
        bool ran = false;
        const qsizetype told = Ui.Messages.size();
        const QMetaObject::Connection watch =
            QObject::connect(&action, &QAction::triggered, [&ran] { ran = true; });
        const auto pressed = [&] { return ran || Ui.Messages.size() > told; };
        const QPointer<QAction> alive(&action);
        for (QObject* object : action.associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(object);
                button && button->isVisible() && button->isEnabled() && !pressed()) {
                Click(*button);
                QApplication::processEvents();
            }
        if (alive && !pressed() && !action.shortcut().isEmpty())
            if (QWidget* target = QApplication::activeWindow()) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keySequence(focused && focused->window() == target ? focused : target,
                                   action.shortcut());
                QApplication::processEvents();
            }
        if (alive && !pressed())
            for (QObject* object : action.associatedObjects())
                if (auto* menu = qobject_cast<QMenu*>(object); menu && !pressed()) {
                    const QPointer<QMenu> open(menu);
                    menu->popup(QPoint(0, 0));
                    QApplication::processEvents();
                    const QPoint at = menu->actionGeometry(&action).center();
                    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
                    QApplication::processEvents();
                    if (open && open->isVisible())
                        open->hide();
                    if (!alive)
                        break;
                }
        if (alive)
            QObject::disconnect(watch);
        if (alive && !pressed()) {
            ++Triggered;
            action.trigger();
        }
    }

    // Shown again at once after it was hidden, a window is not made active by itself.
    static void Show(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // A list leads on from its first row, opened as a user opens it: its page chosen, a click on
    // the row, then Enter.
    void OpenFirstRow(QAbstractItemView& view)
    {
        QAbstractItemModel* model = view.model();
        if (qobject_cast<QHeaderView*>(&view) || !model)
            return;
        ShowPagesOf(view);
        QApplication::processEvents();
        if (!view.isVisible() || model->rowCount() == 0)
            return;
        const QRect first = view.visualRect(model->index(0, 0));
        const QPoint at(view.viewport()->width() / 2, first.center().y());
        const QPointer<QAbstractItemView> alive(&view);
        Press(view.window()->windowTitle(), view.objectName(), [&] {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            if (alive && view.isVisible())
                QTest::keyClick(&view, Qt::Key_Return);
        });
    }

    // Runs a press; the windows it leaves open beside the walked ones (shown without waiting for
    // them) are walked too, then closed as a user closes them.
    void Press(const QString& window, const QString& what, const std::function<void()>& press)
    {
        const QList<QWidget*> before = OpenWindows();
        try {
            press();
        } catch (const std::exception& e) {
            Failures << u"%1 / %2: %3"_s.arg(window, what, QString::fromUtf8(e.what()));
        }
        for (QWidget* opened : OpenWindows())
            if (!before.contains(opened)) {
                const QPointer<QWidget> alive(opened);
                Walk(*opened);
                if (alive)
                    opened->close();
            }
    }

    // The program's windows on the screen, menus and tips aside.
    static QList<QWidget*> OpenWindows()
    {
        QList<QWidget*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                open << widget;
        }
        return open;
    }

    // The button that takes a window's step on to the next one: its caption points on (">>").
    static QPushButton* StepOn(QWidget& window)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->window() == &window && button->isVisible() && button->isEnabled() &&
                button->text().trimmed().endsWith(u">>"_s))
                return button;
        return nullptr;
    }

    // A window made for the walk of the program's services and the windows it is lent.
    template <typename Window, typename... Args>
    DirectWindow Make(const QString& name, Args&... args)
    {
        return {name, [this, &args...]() -> QWidget& {
                    Owned.push_back(std::make_unique<Window>(args...));
                    return *Owned.back();
                }};
    }
    // A window lent to the walk: made by the program or by the walk for another one.
    template <typename Window> Window& Helper(std::unique_ptr<Window> window)
    {
        Window& lent = *window;
        Owned.push_back(std::move(window));
        return lent;
    }

    // The window classes no command of the test's company leads to, opened directly: the
    // program's own where it keeps one.
    std::vector<DirectWindow> DirectWindows()
    {
        const auto fvPage = [this](QWidget* panel) {
            return new TSettingsPageFv(Settings(), Ui, panel);
        };
        const auto wmPage = [](QWidget* panel) { return new TSettingsPageWm(Settings(), panel); };
        return {
            {u"THealthContributionWnd"_s, []() -> QWidget& { return HealthContributionWnd(); }},
            {u"THealthPrevPeriodWnd"_s, []() -> QWidget& { return HealthPrevPeriodWnd(); }},
            {u"TVatRegisterWnd"_s,
             [this]() -> QWidget& { return ProgramBookWindows(Ui).VatRegisterWnd(); }},
            // The register's print and PDF option windows, which it keeps unshown.
            {u"TPrintVatRegisterWnd"_s,
             [this]() -> QWidget& {
                 return *ProgramBookWindows(Ui).VatRegisterWnd().PrintVatRegisterWnd;
             }},
            {u"TPdfVatRegisterWnd"_s,
             [this]() -> QWidget& {
                 return *ProgramBookWindows(Ui).VatRegisterWnd().PdfVatRegisterWnd;
             }},
            {u"TCalendarWnd"_s, []() -> QWidget& { return ProgramCalendar(); }},
            {u"TKsefConversionWnd"_s,
             [this]() -> QWidget& { return ProgramKsefImportWindows(Ui).ConversionWnd(); }},
            {u"TCashRegisterImportWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TCashRegisterImportWnd>(Ui, Account));
             }},
            {u"TFvSettingsWnd"_s,
             [this, fvPage]() -> QWidget& {
                 return Helper(std::make_unique<TFvSettingsWnd>(Ui, fvPage));
             }},
            {u"TWmSettingsWnd"_s,
             [this, wmPage]() -> QWidget& {
                 return Helper(std::make_unique<TWmSettingsWnd>(Ui, wmPage));
             }},
            {u"TFvConversionWnd"_s,
             [this, fvPage, wmPage]() -> QWidget& {
                 return Helper(std::make_unique<TFvConversionWnd>(
                     Ui, Settings(), Helper(std::make_unique<TFvSettingsWnd>(Ui, fvPage)),
                     Helper(std::make_unique<TWmSettingsWnd>(Ui, wmPage)), [] {}));
             }},
            {u"TKsefInvoicePreviewWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TKsefInvoicePreviewWnd>(
                     Ui, Helper(std::make_unique<TKsefInvoiceErrorsWnd>(Ui))));
             }},
            {u"TKsef2InvoicePresendPreviewWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TKsef2InvoicePresendPreviewWnd>(
                     Ui, Helper(std::make_unique<TKsefInvoiceErrorsWnd>(Ui))));
             }},
            {u"TPrintPreviewWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TPrintPreviewWnd>(
                     Ui, Helper(std::make_unique<TPrintRangeWnd>(Ui))));
             }},
            {u"THTMLTipWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<THTMLTipWnd>(TLgHTMLTipWnd::ProgramOutside(Ui)));
             }},
            {u"TPdfPreviewWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TPdfPreviewWnd>(
                     Ui, Helper(std::make_unique<TPrintRangeWnd>(Ui))));
             }},
            {u"TSeqNoTemplatesWnd"_s,
             [this]() -> QWidget& {
                 return Helper(std::make_unique<TSeqNoTemplatesWnd>(Ui, ProgramNumbering()));
             }},
            {u"TVatRegisterClientBasicReportWnd"_s,
             [this]() -> QWidget& { return *Registry().VatRegisterClientBasicReportWnd; }},
            {u"TViesClientReportWnd"_s,
             [this]() -> QWidget& { return *Registry().ViesClientReportWnd; }},
            Make<TMultipleCompaniesWnd>(u"TMultipleCompaniesWnd"_s, Ui, Store),
            Make<TMultipleToSingleCompanyWnd>(u"TMultipleToSingleCompanyWnd"_s, Store),
            Make<TSingleToMultipleCompaniesWnd>(u"TSingleToMultipleCompaniesWnd"_s, Store),
            Make<TVat7Wnd>(u"Vat7WndOf"_s, Ui, ProgramPrinting(), ProgramSignaturePrompts(),
                           ProgramCalendar(), Settings()),
            Make<TAnnualBookReportWnd>(u"TAnnualBookReportWnd"_s, Ui, ProgramPrinting()),
            Make<TCashRegisterMatchedPaymentsWnd>(u"TCashRegisterMatchedPaymentsWnd"_s, Ui),
            Make<TCertificatePasswordWnd>(u"TCertificatePasswordWnd"_s),
            Make<TCsvReportWnd>(u"TCsvReportWnd"_s, Ui),
            Make<TCustomersPickWnd>(u"TCustomersPickWnd"_s, Ui, ProgramPrinting()),
            Make<TDigitalSignatureWnd>(u"TDigitalSignatureWnd"_s, Ui),
            Make<TEditCompanyWnd>(u"TEditCompanyWnd"_s),
            Make<Remotefilestorage::TEmailFileStorageItemHeadersWnd>(
                u"TEmailFileStorageItemHeadersWnd"_s),
            Make<Remotefilestorage::TEmailFileStorageItemPropertiesWnd>(
                u"TEmailFileStorageItemPropertiesWnd"_s),
            Make<Remotefilestorage::TEmailFileStoragePasswordWnd>(
                u"TEmailFileStoragePasswordWnd"_s),
            Make<Remotefilestorage::TEmailFileStorageProgressWnd>(
                u"TEmailFileStorageProgressWnd"_s),
            Make<Remotefilestorage::TEmailFileStorageUsernameWnd>(
                u"TEmailFileStorageUsernameWnd"_s),
            Make<TEmployeeContributionYearWnd>(u"TEmployeeContributionYearWnd"_s),
            Make<TEwAnnualBookReportWnd>(u"TEwAnnualBookReportWnd"_s, Ui, ProgramPrinting()),
            Make<TEwHealthContributionWnd>(u"TEwHealthContributionWnd"_s, Ui),
            Make<TFirstDepreciationYearWnd>(u"TFirstDepreciationYearWnd"_s),
            Make<TFixedAssetPrintSettingsWnd>(u"TFixedAssetPrintSettingsWnd"_s),
            Make<TFixedAssetsRecordPrintSettingsWnd>(u"TFixedAssetsRecordPrintSettingsWnd"_s),
            Make<Remotefilestorage::TFtpFileStorageDirNameWnd>(u"TFtpFileStorageDirNameWnd"_s),
            Make<Remotefilestorage::TFtpFileStorageItemPropertiesWnd>(
                u"TFtpFileStorageItemPropertiesWnd"_s),
            Make<Remotefilestorage::TFtpFileStoragePasswordWnd>(u"TFtpFileStoragePasswordWnd"_s),
            Make<Remotefilestorage::TFtpFileStorageProgressWnd>(u"TFtpFileStorageProgressWnd"_s),
            Make<Remotefilestorage::TFtpFileStorageUsernameWnd>(u"TFtpFileStorageUsernameWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageAgreementWnd>(
                u"TGoogleDriveFileStorageAgreementWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageDescriptionWnd>(
                u"TGoogleDriveFileStorageDescriptionWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageDirNameWnd>(
                u"TGoogleDriveFileStorageDirNameWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageItemInformationWnd>(
                u"TGoogleDriveFileStorageItemInformationWnd"_s, Ui),
            Make<Remotefilestorage::TGoogleDriveFileStorageItemPropertiesWnd>(
                u"TGoogleDriveFileStorageItemPropertiesWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageLoginSplashWnd>(
                u"TGoogleDriveFileStorageLoginSplashWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageProgressWnd>(
                u"TGoogleDriveFileStorageProgressWnd"_s),
            Make<Remotefilestorage::TGoogleDriveFileStorageScopeInformationWnd>(
                u"TGoogleDriveFileStorageScopeInformationWnd"_s),
            Make<THtmlReportWnd>(u"THtmlReportWnd"_s, Ui),
            Make<THtmlVatRegisterWnd>(u"THtmlVatRegisterWnd"_s, Ui),
            Make<TImportedBookItemsWnd>(u"TImportedBookItemsWnd"_s, Ui),
            Make<TJpkV7SelectItemsWnd>(u"TJpkV7SelectItemsWnd"_s, Ui, ProgramPrinting()),
            Make<TKsef2CryptoErrorWnd>(u"TKsef2CryptoErrorWnd"_s),
            Make<TKsef2DemoAuthenticationExpiredWarnWnd>(
                u"TKsef2DemoAuthenticationExpiredWarnWnd"_s),
            Make<TKsef2DeployedAuthenticationExpiredWarnWnd>(
                u"TKsef2DeployedAuthenticationExpiredWarnWnd"_s),
            Make<TKsef2ExceptionWnd>(u"TKsef2ExceptionWnd"_s),
            Make<TKsef2InvoiceProcessingProgressWnd>(u"TKsef2InvoiceProcessingProgressWnd"_s, Ui),
            Make<TKsef2InvoiceSendDemoPromptWnd>(u"TKsef2InvoiceSendDemoPromptWnd"_s),
            Make<TKsef2InvoiceSendDeployedPromptWnd>(u"TKsef2InvoiceSendDeployedPromptWnd"_s),
            Make<TKsef2LocalStorageErrorWnd>(u"TKsef2LocalStorageErrorWnd"_s),
            Make<TKsef2MakeServerSideOfflineInvoiceWnd>(u"TKsef2MakeServerSideOfflineInvoiceWnd"_s,
                                                        Ui),
            Make<TKsef2NewServerSideSessionWnd>(u"TKsef2NewServerSideSessionWnd"_s, Ui),
            Make<TKsef2PrivateKeyWnd>(u"TKsef2PrivateKeyWnd"_s),
            Make<TKsef2RequireConnectionWnd>(u"TKsef2RequireConnectionWnd"_s),
            Make<TKsefConversionInvoicesMetadataWnd>(u"TKsefConversionInvoicesMetadataWnd"_s, Ui),
            Make<TKsefExecutionReportWnd>(u"TKsefExecutionReportWnd"_s, Ui),
            Make<TKsefInvoiceErrorsWnd>(u"TKsefInvoiceErrorsWnd"_s, Ui),
            Make<TKsefSettingsWnd>(u"TKsefSettingsWnd"_s, Settings(), Ui),
            Make<TKsefXmlConfirmWnd>(u"TKsefXmlConfirmWnd"_s, Ui),
            Make<TLgHTMLTipWnd>(u"TLgHTMLTipWnd"_s, Ui),

            Make<TListMultifilterPickerWnd>(u"TListMultifilterPickerWnd"_s),
            Make<TLoadingCompanyWnd>(u"TLoadingCompanyWnd"_s),
            Make<TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd>(
                u"TMakeClientSideKsef2DemoOfflineInvoiceConfirmWnd"_s),
            Make<TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd>(
                u"TMakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd"_s),
            Make<TMakeClientSideKsef2OfflineInvoiceWnd>(u"TMakeClientSideKsef2OfflineInvoiceWnd"_s,
                                                        Ui),
            Make<TNewClientSideKsef2DemoSessionConfirmWnd>(
                u"TNewClientSideKsef2DemoSessionConfirmWnd"_s),
            Make<TNewClientSideKsef2DeployedSessionConfirmWnd>(
                u"TNewClientSideKsef2DeployedSessionConfirmWnd"_s),
            Make<TNewClientSideKsef2SessionWnd>(u"TNewClientSideKsef2SessionWnd"_s, Ui),
            Make<TNewCompanyParamsWnd>(u"TNewCompanyParamsWnd"_s),
            Make<TNewCompanyWnd>(u"TNewCompanyWnd"_s, Ui),
            Make<TNextDepreciationYearWnd>(u"TNextDepreciationYearWnd"_s),
            Make<TPdfExportParamsWnd>(u"TPdfExportParamsWnd"_s),
            Make<TPreviewProgressWnd>(u"TPreviewProgressWnd"_s),
            Make<TPrintCashRegisterWnd>(u"TPrintCashRegisterWnd"_s, Ui),
            Make<TPrintRangeWnd>(u"TPrintRangeWnd"_s, Ui),
            Make<TPrintVatRegisterFormatWnd>(u"TPrintVatRegisterFormatWnd"_s),
            Make<TProportionalTaxSettlementWnd>(u"TProportionalTaxSettlementWnd"_s, Ui),
            Make<TQrCodePreviewWnd>(u"TQrCodePreviewWnd"_s, Ui),
            Make<TRecalculateDepreciationWnd>(u"TRecalculateDepreciationWnd"_s),
            Make<TRemarksWnd>(u"TRemarksWnd"_s),
            Make<TSaveCsvBookWnd>(u"TSaveCsvBookWnd"_s, Ui),
            Make<TSaveHtmlBookWnd>(u"TSaveHtmlBookWnd"_s, Ui),
            Make<TSaveXlsBookWnd>(u"TSaveXlsBookWnd"_s, Ui),
            Make<TSmartListCalendarWnd>(u"TSmartListCalendarWnd"_s),
            Make<TSmartListMultiSelWnd>(u"TSmartListMultiSelWnd"_s),
            Make<TSmartListTimeCalendarWnd>(u"TSmartListTimeCalendarWnd"_s, Ui),
            Make<TUnprivilegedUpdateWnd>(u"TUnprivilegedUpdateWnd"_s, Ui),
            Make<TVatRegisterClientFullReportWnd>(u"TVatRegisterClientFullReportWnd"_s, Ui,
                                                  ProgramPrinting()),
            Make<TVatRegisterClientRequestWnd>(u"TVatRegisterClientRequestWnd"_s, Ui,
                                               ProgramCalendar()),
            Make<TVatRegisterClientSelectEntityWnd>(u"TVatRegisterClientSelectEntityWnd"_s),
            Make<TViesClientRequestWnd>(u"TViesClientRequestWnd"_s, Ui),
            Make<TWmLoginWnd>(u"TWmLoginWnd"_s),
            Make<TWmProgressWnd>(u"TWmProgressWnd"_s),
            Make<TXlsReportWnd>(u"TXlsReportWnd"_s, Ui),
            Make<TXmlPreviewWnd>(u"TXmlPreviewWnd"_s),
            Make<TYearlyHealthContributionWnd>(u"TYearlyHealthContributionWnd"_s, Ui),
        };
    }

    // Each list and grid of window that shows, on each of its tab pages in turn: every caption of
    // its header shows whole, its column as wide as the caption needs (a caption wrapped over
    // the lines of a taller header needs its widest word).
    void CheckCaptionsWhole(const QString& kind, QWidget& window)
    {
        const auto check = [&](const QString& page) {
            QApplication::processEvents();
            for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
                const QHeaderView* header = nullptr;
                if (const auto* table = qobject_cast<const QTableView*>(view))
                    header = table->horizontalHeader();
                else if (const auto* tree = qobject_cast<const QTreeView*>(view))
                    header = tree->header();
                if (!header || view->window() != &window || !view->isVisible() ||
                    !header->isVisible() || !view->model())
                    continue;
                ++CaptionsLookedAt;
                const QFontMetrics metrics = header->fontMetrics();
                const bool wrapping = header->height() >= 2 * metrics.height() + 4;
                const int margins =
                    2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                for (int c = 0; c < header->count(); ++c) {
                    const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
                    if (header->isSectionHidden(c) || caption.isEmpty())
                        continue;
                    int needed = header->sectionSizeHint(c);
                    if (wrapping) {
                        needed = 0;
                        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
                            needed = std::max(needed, metrics.horizontalAdvance(word) + margins);
                    }
                    const QString cut = u"%1 / %2: „%3” %4 px of %5"_s.arg(
                        kind, view->objectName(), caption, QString::number(header->sectionSize(c)),
                        QString::number(needed));
                    if (header->sectionSize(c) < needed && !CutCaptions.contains(cut))
                        CutCaptions << cut;
                }
            }
            // Shown whole, the lists rest: none fits or resizes a column while nothing changes.
            if (const ListsAtRest rest = RestLists(window, 20); rest.Fits > 0 || rest.Resizes > 0)
                RestlessLists << u"%1%2: %3 fits, %4 columns resized at rest"_s.arg(
                    kind, page, QString::number(rest.Fits), QString::number(rest.Resizes));
        };
        check({});
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (tabs->window() != &window || !tabs->isVisible())
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i)
                if (i != shown && tabs->isTabEnabled(i) && tabs->isTabVisible(i)) {
                    tabs->setCurrentIndex(i);
                    check(u" / "_s + tabs->tabText(i));
                }
            tabs->setCurrentIndex(shown);
        }
    }

    // Every command of the main window that opens a window, followed.
    void WalkMainCommands()
    {
        for (const MainActionDef& def : MainActionDefs()) {
            QAction* action = Window->Action(QString::fromUtf16(def.Name));
            if (OpensAWindow(def) && action && action->isEnabled()) {
                Command = action->objectName();
                Press(u"LG1260VR26"_s, Command, [this, action] { PressAction(*action); });
            }
        }
    }

    // The windows no command path reached, opened directly.
    void WalkDirectWindows()
    {
        for (const DirectWindow& direct : DirectWindows())
            if (!Reached.contains(direct.Class)) {
                Command = direct.Class;
                const QScopedValueRollback directly(FDirect, true);
                Walk(direct.Open());
            }
    }

    RegistryWindowSet& Registry()
    {
        if (!FRegistry)
            FRegistry =
                std::make_unique<RegistryWindowSet>(Ui, ProgramPrinting(), ProgramCalendar());
        return *FRegistry;
    }

    // One for the process: the program's controllers made once (the companies' windows) keep the
    // services they were first given, through every test of the suite.
    static WalkingUi& SharedUi()
    {
        static WalkingUi ui;
        return ui;
    }

    LedgerDatabase Db;
    WalkingUi& Ui = SharedUi();
    TApplicationWindows Windows{Ui};
    std::unique_ptr<TLG1260VR26> Window;
    QSet<QString> Walked;
    QSet<QString> Reached; // the classes of the windows walked
    std::vector<TypedFieldFinding> Findings;
    QStringList Failures;
    int Fields = 0;
    int Triggered = 0;        // actions pressed that no tool button, shortcut or menu offered
    QStringList TakingAMinus; // the number fields that take a minus, told for a reader to judge
    QStringList NotesOutside; // the fields whose notes stand as windows of their own
    DeleteWalkResult Deletes;
    QString Command; // the main window's command being followed
    AccountChoice Account;
    TMultiStorage Store;
    std::unique_ptr<RegistryWindowSet> FRegistry;
    std::vector<std::unique_ptr<QWidget>> Owned; // the windows made for the walk

    // Walks the deletes of every window, not the fields.
    bool FDeleting = false;
    // The walk leaves each window every way past a refused text, and checks nothing else.
    bool FLeavingEveryWay = false;
    std::vector<TypedFieldFinding> Leaving;
    int LeftWays = 0; // the windows left past a refused text, once for each way
    // The walk changes each field of each window in turn and leaves it by Esc and ×.
    bool FClosingChanged = false;
    std::vector<TypedFieldFinding> Closing;
    int ClosedChanged = 0;         // the changes left by Esc or ×
    QSet<QString> DroppingNothing; // the windows that store each change as it is made
    // The walk looks through each window (its pages, check boxes put back, lists' rows) and
    // leaves it by Esc.
    bool FClosingLookedAt = false;
    int LookedAt = 0; // the looks followed by Esc
    // The walk leaves each window that edits an object by Anuluj, and by Esc and × with "Tak".
    bool FLeavingUnsaved = false;
    std::vector<TypedFieldFinding> Unsaved;
    int LeftUnsaved = 0; // the windows so left
    // The walk looks at the captions of each window's lists and grids, and checks nothing else.
    bool FCheckingCaptions = false;
    QStringList CutCaptions;
    QStringList RestlessLists;
    int CaptionsLookedAt = 0; // the lists and grids looked at, once for each page

private:
    int FDepth = 0;
    bool FDirect = false;

    // While a command is pressed past a refused field: the windows it opened.
    QStringList* FOpenedPastRefusal = nullptr;
};

// The test's company: a book and a lump-sum record of 2026 with June open and an entry in each.
void StoreMonthsWithEntries(Dbstorage::TLgDBStorage& store)
{
    StoreBook(store, 2026, {TestEntry(6, 7, 1234500, 15, 1, 1, u"Odbiorca"_s)});
    Lgdataspace::TEwBook record;
    record.Year.SetValue(2026);
    record.Months->FindMonth(6)->Status.SetValue(Lgdataspace::TEwBookMonth::Open);
    record.Insert();
    Lgdataspace::TEwBookItem& revenue = *record.Months->FindMonth(6)->Items->CreateItem();
    revenue.SetInserted(true);
    revenue.RevenueDate.SetValue(EncodeDate(2026, 6, 15));
    revenue.BookingDate.SetValue(EncodeDate(2026, 6, 15));
    revenue.Amounts->SetAmountAtRate(Currency::FromRaw(2500000), 8.5);
    record.Months->RenumberItems();
    StoreWholeEwBook(record);
}

// An employee added to the company's payroll, as fill makes him, and stored with it; the rows
// of the payroll's list follow the order the employees were added in.
void StoreEmployee(const std::function<void(Lgdataspace::TEmployee&)>& fill)
{
    Lgdataspace::EnsurePayrollStored();
    Lgdataspace::TPayroll payroll;
    payroll.SetId(1);
    payroll.Retrieve(0);
    auto& employee = *static_cast<Lgdataspace::TEmployee*>(
        payroll.Employees->AddItem(std::make_unique<Lgdataspace::TEmployee>()));
    employee.SetInserted(true);
    fill(employee);
    StoreWhole(payroll);
}

// An employee paid in 2026, January computed: "ZUS / PIT" has its months to open, the first
// with the figures the computation gives.
void StorePaidEmployee()
{
    StoreEmployee([](Lgdataspace::TEmployee& employee) {
        employee.FirstName.SetAsString(u"Anna"_s);
        employee.LastName.SetAsString(u"Nowak"_s);
        employee.Salary->BaseSalary.SetValue(Currency::FromRaw(5000'0000));
        auto& year =
            *static_cast<Lgdataspace::TEmployeeContributionYear*>(employee.Salary->Years->AddItem(
                std::make_unique<Lgdataspace::TEmployeeContributionYear>()));
        year.SetInserted(true);
        year.Year.SetValue(2026u);
        Lgdataspace::FindMonthItem(*year.Months, 1)->Calculate();
    });
}

TEST_F(AllWindowsInput, EveryNumberAndDateFieldRefusesWhatItCannotHold)
{
    StoreMonthsWithEntries(Db.Store);
    StorePaidEmployee();
    WalkMainCommands();
    Reached << ClassOf(*Window);
    const QSet<QString> byCommands = Reached;
    WalkDirectWindows();
    const QStringList defined = WindowClassesOfTheTree();
    ASSERT_GT(defined.size(), 100); // the sources were read
    QStringList direct;
    for (const DirectWindow& window : DirectWindows())
        direct << window.Class;
    // Each window class of the tree is reached by the commands as the table says, or made
    // directly, or opened by no program: a class added later and left out fails, as does a
    // command that stops reaching its window.
    QStringList reachedNow;
    for (const QString& name : byCommands)
        if (defined.contains(name) || name == ClassOf(*Window))
            reachedNow << name;
    reachedNow.sort();
    QStringList listed = kReachedByCommands;
    listed.sort();
    EXPECT_EQ(reachedNow, listed) << "reached by the commands: "
                                  << reachedNow.join(u", "_s).toStdString();
    for (const QString& name : defined)
        EXPECT_EQ(int(kReachedByCommands.contains(name)) + int(direct.contains(name)) +
                      int(kOpenedByNoProgram.contains(name)),
                  1)
            << name.toStdString() << ": in none of the tables, or in more than one";
    for (const QString& name : direct + kReachedByCommands + kOpenedByNoProgram)
        EXPECT_TRUE(defined.contains(name) || name == ClassOf(*Window))
            << "no such window: " << name.toStdString();
    for (const QString& name : direct)
        EXPECT_TRUE(Reached.contains(name)) << "made directly, not walked: " << name.toStdString();
    for (const QString& name : kOpenedByNoProgram)
        EXPECT_FALSE(Reached.contains(name)) << name.toStdString();
    QStringList walked = Walked.values();
    walked.sort();
    std::cout << "Walked " << walked.size() << ", fields " << Fields << ", actions triggered "
              << Triggered << ": " << walked.join(u", "_s).toStdString() << '\n';
    TakingAMinus.removeDuplicates();
    TakingAMinus.sort();
    std::cout << "Taking a minus: " << TakingAMinus.join(u"; "_s).toStdString() << '\n';
    // Every refusal's note stands inside its window, beside its field or along its row or
    // column just past the fields next to it: none needs a window of its own outside.
    NotesOutside.removeDuplicates();
    NotesOutside.sort();
    EXPECT_EQ(NotesOutside.join(u"; "_s).toStdString(), "") << "notes outside their windows";
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
    EXPECT_TRUE(Findings.empty()) << DescribeFindings(Findings).toStdString();
}

// A row in the payroll and in the fixed assets record, so that their lists' deletes are reached.
void StoreRecordsWithARow()
{
    StoreEmployee(
        [](Lgdataspace::TEmployee& employee) { employee.LastName.SetAsString(u"Nowak"_s); });
    Lgdataspace::TFixedAssetsRecord assets;
    auto& asset = static_cast<Lgdataspace::TFixedAsset&>(
        *assets.Assets->AddItem(std::make_unique<Lgdataspace::TFixedAsset>()));
    asset.Name.SetAsString(u"Koparka"_s);
    asset.SetInserted(true);
    assets.Insert();
}

// Every delete a user reaches from the main window, in every list with a row, by a button, an
// action, the Delete key or a row's ✕: a delete asks, and a question whose "Tak" deletes defaults
// to "Nie", so Enter keeps what is there.
TEST_F(AllWindowsInput, EveryDeleteQuestionDefaultsToNo)
{
    StoreMonthsWithEntries(Db.Store);
    StoreRecordsWithARow();
    // A contractor in the dictionary, so that the contractors' list has a row to delete.
    Lgdataspace::TCustomer customer;
    customer.Name.SetAsString(u"Alfa"_s);
    customer.VatId.SetAsString(u"1111111111"_s);
    Db.Store.InsertObjectTree(customer);
    const int dictionary = 1;
    Db.Store.AddToDictionary(customer, &dictionary);
    FDeleting = true;
    WalkMainCommands();
    QStringList& asked = Deletes.Asked;
    asked.removeDuplicates();
    asked.sort();
    std::cout << "Delete questions: " << asked.join(u"; "_s).toStdString() << '\n';
    // The entries of both months and the months themselves were reached.
    for (const QString& reached : {u"TBookWnd"_s, u"TEwBookWnd"_s, u"TPayrollWnd"_s,
                                   u"TFixedAssetsRecordWnd"_s, u"TCustomersListWnd"_s})
        EXPECT_TRUE(std::any_of(asked.cbegin(), asked.cend(), [&](const QString& q) {
            return q.startsWith(reached);
        })) << reached.toStdString();
    EXPECT_GE(asked.size(), 5);
    EXPECT_TRUE(Deletes.DefaultingToYes.isEmpty())
        << Deletes.DefaultingToYes.join(u'\n').toStdString();
    Deletes.Unasked.removeDuplicates();
    EXPECT_TRUE(Deletes.Unasked.isEmpty())
        << "deleted without a question: " << Deletes.Unasked.join(u'\n').toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// Every window the walk reaches, with a refused text typed into each field in turn and left, goes
// by each of its leaving buttons, Esc and the title bar's close, or asks about the typed work;
// none stops on the field.
TEST_F(AllWindowsInput, LeavingIsNeverStoppedByARefusedText)
{
    StoreMonthsWithEntries(Db.Store);
    FLeavingEveryWay = true;
    WalkMainCommands();
    WalkDirectWindows();
    std::cout << "Walked " << Walked.size() << ", left past a refusal " << LeftWays << '\n';
    EXPECT_GT(Walked.size(), 50);
    EXPECT_GT(LeftWays, 100);
    EXPECT_TRUE(Leaving.empty()) << DescribeFindings(Leaving).toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// Every window the walk reaches, in a company with a stored fixed asset and employees, one of
// them paid: unchanged, Esc closes it at once; each of its fields, options, combo boxes and spin
// boxes changed in turn, neither Esc nor the title bar's close drops the change without a
// question whose default is "Nie".
TEST_F(AllWindowsInput, OneKeyNeverDropsAChange)
{
    StoreMonthsWithEntries(Db.Store);
    // The paid employee first: the walk opens a list's first row, and his leads on to his
    // computed salary months.
    StorePaidEmployee();
    StoreRecordsWithARow();
    FClosingChanged = true;
    WalkMainCommands();
    WalkDirectWindows();
    QStringList asMade = DroppingNothing.values();
    asMade.sort();
    std::cout << "Walked " << Walked.size() << ", changes left by Esc or × " << ClosedChanged
              << "; storing each change as made: " << asMade.join(u", "_s).toStdString() << '\n';
    // Every window the field walk reaches is reached here too, the windows opened from a
    // window's list (the computed salary month from the employee's) among them.
    for (const QString& name : kReachedByCommands)
        if (name != ClassOf(*Window)) {
            EXPECT_TRUE(Reached.contains(name)) << "not reached: " << name.toStdString();
        }
    for (const DirectWindow& direct : DirectWindows())
        EXPECT_TRUE(Reached.contains(direct.Class))
            << "made directly, not walked: " << direct.Class.toStdString();
    EXPECT_GT(ClosedChanged, 200);
    EXPECT_TRUE(Closing.empty()) << DescribeFindings(Closing).toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// Every window the walk reaches, opened over the stored objects of the company (an asset, a paid
// employee, the book's and the record's entries): its pages turned to, each check box ticked and
// unticked again, each list's row moved to another, Esc closes it without asking about changes.
TEST_F(AllWindowsInput, LookingThroughAWindowLeavesNothingToAsk)
{
    StoreMonthsWithEntries(Db.Store);
    StorePaidEmployee();
    StoreRecordsWithARow();
    FClosingLookedAt = true;
    WalkMainCommands();
    WalkDirectWindows();
    std::cout << "Walked " << Walked.size() << ", looks left by Esc " << LookedAt << '\n';
    EXPECT_GT(LookedAt, 100);
    EXPECT_TRUE(Closing.empty()) << DescribeFindings(Closing).toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// Every window the walk reaches over the stored objects of OneKeyNeverDropsAChange that edits an
// object (or a book's company, or the numbering templates): a change written into it, then Esc
// with "Tak" and × with "Tak" leave it holding the bytes Anuluj leaves.
TEST_F(AllWindowsInput, LeavingWithoutSavingPutsBackWhatAnulujPutsBack)
{
    StoreMonthsWithEntries(Db.Store);
    StorePaidEmployee();
    StoreRecordsWithARow();
    FLeavingUnsaved = true;
    WalkMainCommands();
    WalkDirectWindows();
    std::cout << "Walked " << Walked.size() << ", left without saving " << LeftUnsaved << '\n';
    EXPECT_GT(LeftUnsaved, 20);
    EXPECT_TRUE(Unsaved.empty()) << DescribeFindings(Unsaved).toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// Every window the walk reaches, opened over the stored objects of the company, at the size it
// opens at: no list or grid shows a caption cut, on any of its pages, and once shown none fits
// itself again or resizes a column while the window is left alone.
TEST_F(AllWindowsInput, EveryListShowsItsCaptionsWholeAndThenRests)
{
    StoreMonthsWithEntries(Db.Store);
    StorePaidEmployee();
    StoreRecordsWithARow();
    FCheckingCaptions = true;
    WalkMainCommands();
    WalkDirectWindows();
    std::cout << "Walked " << Walked.size() << ", lists looked at " << CaptionsLookedAt << '\n';
    EXPECT_GT(CaptionsLookedAt, 50);
    EXPECT_TRUE(CutCaptions.isEmpty()) << CutCaptions.join(u'\n').toStdString();
    EXPECT_TRUE(RestlessLists.isEmpty()) << RestlessLists.join(u'\n').toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
}

// ---- Every version of the declaration forms ----

// The VAT-7 window of each version of its form, with a declaration of that version, is walked as
// the commands' windows are: every typed field refuses what it cannot hold, what follows the
// typing never stops, and no choice goes on past a refused field.
TEST_F(AllWindowsInput, EveryVersionOfTheDeclarationFormIsWalked)
{
    std::vector<std::unique_ptr<Lgdataspace::Vat7Declaration>> declarations;
    std::vector<std::unique_ptr<Vat7Wnd>> windows;
    QStringList walked;
    for (const Vat7Form& form : kVat7Forms) {
        declarations.push_back(Lgdataspace::MakeVat7Declaration(form));
        windows.push_back(std::make_unique<Vat7Wnd>(
            form, Ui, ProgramPrinting(), ProgramSignaturePrompts(), ProgramCalendar(), Settings()));
        Vat7Wnd& window = *windows.back();
        window.ExternalObject = declarations.back().get();
        window.UpdateControls(TObjectBaseWnd::kCallersObject);
        const int before = Fields;
        WalkMade(window, u"VAT-7(%1)"_s.arg(QString::fromUtf8(form.Name)));
        if (Fields > before)
            walked << QString::fromUtf8(form.Name);
        window.hide();
        window.ReleaseDeclaration();
    }
    EXPECT_EQ(walked.size(), kVat7VersionCount) << walked.join(u", "_s).toStdString();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(u'\n').toStdString();
    EXPECT_TRUE(Findings.empty()) << DescribeFindings(Findings).toStdString();
}

} // namespace
