/*
 * Puts the program's windows one after another into a presentable state and saves a picture of
 * each into a folder. CaptureScreens takes the main window, its menus, the settings pages and the
 * company windows itself, then hands on to the capture functions for the books, the feature
 * windows, the annual report and the remote storage. Results are gathered with &=, which does not
 * short-circuit, so one failed picture makes the answer false while the later ones are still
 * taken. The steps share the view mode of XDI(), and a function that changes it puts the former
 * mode back.
 */
#include "ScreenCapture.h"

#include "AboutLgWnd.h"
#include "ProgramServices.h"
#include "ShellServices.h"

#include "AppSettings.h"
#include "AppSettingsFrame.h"
#include "AppSettingsWnd.h"
#include "AssetWindows.h"
#include "BasicDocument.h"
#include "Book.h"
#include "BookScreens.h"
#include "BooksListWnd.h"
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterPaymentsFrame.h"
#include "CompanyWindows.h"
#include "CustomersPickWnd.h"
#include "DateTime.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordForm.h"
#include "EwAnnualReportScreens.h"
#include "EwBookItemWindows.h"
#include "EwBookScreens.h"
#include "EwBookWindows.h"
#include "EwBookWnd.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "KsefConversionWnd.h"
#include "KsefImportWindows.h"
#include "LG1260VR26.h"
#include "MultiCompanyGUI.h"
#include "NewJpkV7Wnd.h"
#include "NewJpkVatWnd.h"
#include "PayrollForm.h"
#include "PayrollWindows.h"
#include "ProgramActions.h"
#include "ReceiptWnd.h"
#include "RecordsActions.h"
#include "RecordsWindows.h"
#include "RegistryWindows.h"
#include "RemoteStorageActions.h"
#include "UiServices.h"
#include "Vat7Command.h"
#include "Vat7CreateForm.h"
#include "Vat7Declarations.h"
#include "Vat7Form.h"
#include "VatRegisterClientRequestWnd.h"
#include "ViesClientRequestWnd.h"
#include "WindowPictures.h"
#include "XDI.h"
#include "ZUSForm.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The books list as the two "Księgi" commands open it, each on the kind it names.
bool CaptureBooksCommands(TLG1260VR26& mainWindow, const QString& folder)
{
    bool saved = true;
    // Read before the switch, so that the caller's mode can be set again once both lists are
    // pictured.
    const int mode = XDI()->Mode;
    XDI()->SetMode(TXDI::kAdvancedView);
    // The first list is still open when the second command runs, because CloseAll waits until the
    // loop is over. Both pictures therefore depend on what a command does with a list already
    // there.
    for (const auto& [action, name] : {std::pair{u"ABooks"_s, u"books-command-ABooks"_s},
                                       std::pair{u"AEwBooks"_s, u"books-command-AEwBooks"_s}}) {
        mainWindow.Action(action)->trigger();
        QWidget* list = nullptr;
        // dynamic_cast gives null for a form of another type, so the search goes on until the
        // first books list. With a book at 0 and the list at 1, pass 0 leaves list null, pass 1
        // sets it and the loop ends.
        for (int i = 0; i < XDI()->Forms.Count() && !list; ++i)
            list = dynamic_cast<TBooksListWnd*>(XDI()->Forms.Item(i)->Form);
        // With no list found the && stops before the dereference and the picture counts as failed;
        // the other command still gets its turn.
        saved &= list && SaveShownWindowPicture(*list, folder, name);
    }
    (void)XDI()->CloseAll();
    XDI()->SetMode(mode);
    return saved;
}

// The lump-sum record's menu, which leads to the month's tax and the contributions.
bool CaptureEwBookMenu(EwBookWindows& windows, const QString& folder)
{
    QMenu& menu = *windows.RecordWnd().BookMenu;
    // The menu has not been popped up here, so it is sized to its entries first; the picture would
    // otherwise have whatever size the widget happened to hold.
    menu.adjustSize();
    return SaveShownWindowPicture(menu, folder, u"ew-book-menu"_s);
}

// The feature windows the main window's actions open, each over an empty object of its own.
bool CaptureFeatureWindows(const QString& folder, const QDate& today)
{
    using namespace Lgdataspace;
    bool saved = true;
    const int mode = XDI()->Mode;
    XDI()->SetMode(TXDI::kAdvancedView);
    ShowCustomersList();
    // The global is read after ShowCustomersList has run. dynamic_cast answers null for a null
    // pointer as well as for an object that is no QWidget, and either counts as a failed picture.
    if (auto* list = dynamic_cast<QWidget*>(CustomersListWnd))
        saved &= SaveShownWindowPicture(*list, folder, u"records-CustomersListWnd"_s);
    else
        saved = false;
    (void)XDI()->CloseAll();
    // The mode goes back here already, so the windows below are pictured in the caller's mode.
    XDI()->SetMode(mode);

    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(2);
    receipt.DocumentData->IssueDate.SetValue(EncodeDate(today.year(), today.month(), today.day()));
    TInternalReceiptWnd& receiptWnd = InternalReceiptWnd();
    receiptWnd.ExternalObject = &receipt;
    // ExternalObject has to be set before this call, which asks the window to show the caller's
    // object. The equipment, VAT-7 and invoice windows below are filled in the same two steps.
    receiptWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    saved &= SaveWindowPicture(receiptWnd, folder, u"records-InternalReceiptWnd"_s);

    // The picker as a contractor frame's "..." by name opens it.
    TCustomersPickWnd& picker = ProgramCustomersPickWnd();
    // The pick column is set before the query runs, and the results are reloaded after it; the
    // picture comes last so that it shows them.
    picker.FPickColumn = 202;
    picker.RunQuery();
    picker.ReloadResults();
    saved &= SaveWindowPicture(picker, folder, u"records-CustomersPickWnd"_s);

    TBook book;
    book.Year.SetValue(today.year());
    TZUSWnd& zus = ZUSWnd();
    zus.Book = &book;
    zus.Initialize();
    saved &= SaveWindowPicture(zus, folder, u"payroll-ZUSWnd"_s);
    // The book is a local of this function while the window is only borrowed through ZUSWnd(), so
    // the pointer is taken back once the picture is done.
    zus.Book = nullptr;

    TFixedAssetsRecord assets;
    // The record takes over the new asset through the unique_ptr; the pointer kept here is
    // borrowed and good for as long as assets lives.
    auto* asset =
        static_cast<TFixedAsset*>(assets.Assets->AddItem(std::make_unique<TFixedAsset>()));
    TFixedAssetWnd& assetWnd = FixedAssetWnd();
    assetWnd.Object = asset;
    assetWnd.BeginEdit(true);
    saved &= SaveWindowPicture(assetWnd, folder, u"assets-FixedAssetWnd"_s);
    // Shown first: showing turns it to its first tab.
    assetWnd.show();
    assetWnd.PageControl->setCurrentIndex(1);
    saved &= SaveShownWindowPicture(assetWnd, folder, u"assets-FixedAssetWnd-params"_s);
    assetWnd.hide();
    // The window must let go of the asset before assets goes out of scope and takes it along.
    assetWnd.Object = nullptr;

    saved &= SaveWindowPicture(PayrollWnd(), folder, u"payroll-PayrollWnd"_s);

    TEquipmentRecord equipment;
    TEquipmentRecordWnd& equipmentWnd = EquipmentRecordWnd();
    equipmentWnd.ExternalObject = &equipment;
    equipmentWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    saved &= SaveWindowPicture(equipmentWnd, folder, u"assets-EquipmentRecordWnd"_s);

    saved &= SaveWindowPicture(ProgramVat7CreateWnd(), folder, u"vat7-Vat7CreateWnd"_s);
    TNewJpkVatWnd jpkVat(ShellUi(), ProgramCalendar(), Settings());
    saved &= SaveWindowPicture(jpkVat, folder, u"jpk-NewJpkVatWnd"_s);
    TNewJpkV7Wnd jpkV7(ShellUi(), ProgramCalendar(), Settings());
    saved &= SaveWindowPicture(jpkV7, folder, u"jpk-NewJpkV7Wnd"_s);
    // Shown first: showing turns it to its first page.
    jpkV7.show();
    jpkV7.PageControl->setCurrentIndex(1);
    saved &= SaveShownWindowPicture(jpkV7, folder, u"jpk-NewJpkV7Wnd-taxpayer"_s);
    jpkV7.hide();
    TCalendarWnd& calendar = ProgramCalendar();
    // The day comes from the caller's date, so the picture follows the clock of UiServices and not
    // whatever day the calendar was last set to.
    calendar.SetDate(EncodeDate(today.year(), today.month(), today.day()));
    saved &= SaveWindowPicture(calendar, folder, u"program-CalendarWnd"_s);
    for (const Vat7Form& form : kVat7Forms) {
        // The declaration belongs to this pass of the loop and dies at its end, which is why the
        // window releases it below.
        const auto declaration = MakeVat7Declaration(form);
        Vat7Wnd& vat7 = ProgramVat7Wnd(form);
        vat7.ExternalObject = declaration.get();
        vat7.UpdateControls(TObjectBaseWnd::kCallersObject);
        // Shown once: each activation turns back to the taxpayer's page.
        vat7.show();
        for (int page = 0; page < vat7.PGC->count(); ++page) {
            vat7.PGC->setCurrentIndex(page);
            // The page index keeps the file names of one form apart: its first two pages end in -0
            // and -1 after the window's object name.
            saved &= SaveShownWindowPicture(vat7, folder,
                                            u"vat7-%1-%2"_s.arg(vat7.objectName()).arg(page));
        }
        vat7.hide();
        // Has to come before the end of the pass, or the window would keep a pointer to a
        // declaration already deleted.
        vat7.ReleaseDeclaration();
    }
    // An invoice of the cash-basis register with a payment just added, its date entered.
    TCashRegister cashRegister;
    cashRegister.Year.SetValue(today.year());
    TCashRegisterItem& invoice = *cashRegister.Items->CreateItem();
    invoice.SetInserted(true);
    invoice.SeqNo = u"FV/1/%1"_s.arg(today.year());
    invoice.IssueDate.SetValue(EncodeDate(today.year(), today.month(), 1));
    invoice.ItemType.SetValue(1);
    invoice.TotalNetAmount.SetValue(Currency::FromUnits(123450, 2));
    // Declared after cashRegister, so it is destroyed before it: locals go in reverse order, and
    // the window never outlives the invoice it points to.
    TCashRegisterItemWnd invoiceWnd(ShellUi(), ProgramPrinting(), ProgramSignaturePrompts(),
                                    ProgramCalendar());
    invoiceWnd.ExternalObject = &invoice;
    invoiceWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    invoiceWnd.resize(900, 540);
    invoiceWnd.show();
    // click() runs the button's handler as a user's click would, so the new payment is in the
    // frame before the picture is taken. A disabled button would ignore it.
    invoiceWnd.PaymentsFrame->BAddNew->click();
    saved &=
        SaveShownWindowPicture(invoiceWnd, folder, u"registers-CashRegisterItemWnd-new-payment"_s);
    invoiceWnd.hide();

    // Without registry windows the two pictures are left out and that does not count as a failure.
    if (RegistryWindows* registries = ProgramRegistryWindows()) {
        RegistryWindowSet& windows = registries->Windows();
        saved &= SaveWindowPicture(*windows.VatRegisterClientRequestWnd, folder,
                                   u"registries-VatRegisterClientRequestWnd"_s);
        saved &= SaveWindowPicture(*windows.ViesClientRequestWnd, folder,
                                   u"registries-ViesClientRequestWnd"_s);
    }
    return saved;
}

} // namespace

bool CaptureScreens(TLG1260VR26& mainWindow, const QString& folder)
{
    // mkpath also answers true for a folder that already exists. A failure returns before the
    // settings or the view mode are touched.
    if (!QDir().mkpath(folder))
        return false;
    bool saved = true;
    // No hint page may cover the windows.
    Settings().ShowWelcomeScreen = Settings().ShowFVHint = Settings().ShowTRHint = false;
    const int mode = XDI()->Mode;
    XDI()->SetMode(TXDI::kSimpleView);
    saved &= SaveShownWindowPicture(mainWindow, folder, u"main-simple"_s);
    XDI()->SetMode(TXDI::kAdvancedView);
    // A set size for the advanced picture, so that it does not depend on how large the window was
    // before.
    mainWindow.resize(1100, 700);
    saved &= SaveShownWindowPicture(mainWindow, folder, u"main-advanced"_s);
    // The name serves twice, to find the menu and to name the file: MMBooks gives menu-MMBooks.
    for (const QString& menu : {u"MMBooks"_s, u"MMTools"_s, u"MMVerifiers"_s}) {
        QMenu* popup = mainWindow.Menu(menu);
        popup->adjustSize();
        saved &= SaveShownWindowPicture(*popup, folder, u"menu-"_s + menu);
    }
    XDI()->SetMode(mode);

    TAboutLgWnd about(mainWindow.Ui(), nullptr, &mainWindow);
    // The texts go in before the picture, or the window would be shown without them.
    ApplyProgramTexts(about);
    saved &= SaveWindowPicture(about, folder, u"program-AboutLgWnd"_s);

    TAppSettingsWnd settingsWnd(mainWindow.Ui(), &mainWindow);
    settingsWnd.show();
    for (int i = 0; i < settingsWnd.GetPageCount(); ++i) {
        // List row i and page i belong together, so choosing the row brings up the page whose
        // object name the file gets: SettingsPageBook gives settings-SettingsPageBook.
        settingsWnd.PagesList->setCurrentRow(i);
        saved &= SaveShownWindowPicture(settingsWnd, folder,
                                        u"settings-"_s + settingsWnd.GetPage(i)->objectName());
    }
    settingsWnd.hide();

    TMultiCompanyGUI& companies = MultiCompanyGUI();
    saved &= SaveWindowPicture(companies.SingleCompanyWnd(), folder, u"company-SingleCompanyWnd"_s);
    saved &= SaveWindowPicture(companies.SingleToMultipleCompaniesWnd(), folder,
                               u"company-SingleToMultipleCompaniesWnd"_s);
    saved &= SaveWindowPicture(companies.NewCompanyParamsWnd(), folder,
                               u"company-NewCompanyParamsWnd"_s);
    TMultipleCompaniesWnd& multiple = companies.MultipleCompaniesWnd();
    saved &= SaveWindowPicture(multiple, folder, u"company-MultipleCompaniesWnd"_s);
    saved &= SaveWindowPicture(*multiple.EditCompanyWnd, folder, u"company-EditCompanyWnd"_s);
    saved &= SaveWindowPicture(*multiple.NewCompanyWnd, folder, u"company-NewCompanyWnd"_s);
    saved &= SaveWindowPicture(companies.MultipleToSingleCompanyWnd(), folder,
                               u"company-MultipleToSingleCompanyWnd"_s);
    // A local with a Qt parent: it is destroyed at the end of this function and takes itself off
    // the main window's children, so it is not deleted twice.
    TLoadingCompanyWnd loading(&mainWindow);
    saved &= SaveWindowPicture(loading, folder, u"company-LoadingCompanyWnd"_s);
    saved &= CaptureBookScreens(ProgramBookWindows(mainWindow.Ui()), folder);
    saved &= CaptureEwBookScreens(ProgramEwBookWindows(mainWindow.Ui()), folder);
    saved &= CaptureEwBookItemScreens(ProgramEwBookItemWindows(mainWindow.Ui()), folder);
    saved &= CaptureEwBookMenu(ProgramEwBookWindows(mainWindow.Ui()), folder);
    saved &= CaptureBooksCommands(mainWindow, folder);
    saved &= SaveWindowPicture(ProgramKsefImportWindows(mainWindow.Ui()).ConversionWnd(), folder,
                               u"imports-KsefConversionWnd"_s);
    saved &= CaptureFeatureWindows(folder, mainWindow.Ui().Now().date());
    saved &= CaptureEwAnnualReportScreens(folder);
    saved &= CaptureRemoteStorageScreens(mainWindow.Ui(), folder);
    return saved;
}
