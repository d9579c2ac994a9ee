/*
 * Puts the book windows into chosen states with sample data and saves a picture of each.
 * StoreSampleBook stores one filled book, and its id is what the later steps open, read back and
 * report on. The windows come from BookWindows and outlive the run, while several records shown in
 * them are locals, so their pointers are cleared once the picture is taken. The results are
 * gathered with &=, which still makes the next call after a failure: one failed picture turns the
 * result false but stops nothing.
 */
#include "BookScreens.h"

#include "AnnualBookReportWnd.h"
#include "AnnualReportParamsWnd.h"
#include "BookDepreciationWnd.h"
#include "BookItemWnd.h"
#include "BookItemsFrame.h"
#include "BookItemsViewModeFrame.h"
#include "BookMonthsFrame.h"
#include "BookPayrollWnd.h"
#include "BookPropertiesWnd.h"
#include "BookSummaryWnd.h"
#include "BookWindows.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "BooksListWnd.h"
#include "ImportedBookItemsWnd.h"
#include "InputGuard.h"
#include "NewVatRegisterWnd.h"
#include "PartnerWnd.h"
#include "PrintVatRegisterFormatWnd.h"
#include "ProportionalTaxSettlementWnd.h"
#include "SelectResultFrame.h"
#include "ShellBookServices.h"
#include "SmartListView.h"
#include "VatRegisterWnd.h"

#include "Book.h"
#include "Partner.h"
#include "Payroll.h"
#include "StockTakingTable.h"
#include "UiServices.h"
#include "WindowPictures.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A book of the year with a month of sales and purchases, each with its VAT part, and a
// stock-taking.
std::uint32_t StoreSampleBook(int year, int month)
{
    TBook book;
    book.Year.SetValue(year);
    book.Company->FullName.SetAsString(u"Przykładowa Firma Handlowa"_s);
    // Only the sample month is set to Open; the menu picture of the following month counts on that
    // one not being opened.
    book.Months->FindMonth(month)->Status.SetValue(TBookMonth::Open);
    book.Insert();
    TBookMonth& target = *book.Months->FindMonth(month);
    const char16_t* names[] = {u"Hurtownia Łódź sp. z o.o.", u"Usługi IT Kowalski",
                               u"Stacja Paliw Orlik"};
    for (int i = 0; i < 8; ++i) {
        TBookItem& e = *target.Items->CreateItem();
        e.SetInserted(true);
        // Even rows get account 1 and the sales text, odd rows account 6 and the purchase text.
        // The VAT qualification further down follows the same i % 2, so the three must be changed
        // together.
        e.Account.SetValue(i % 2 ? 6u : 1u);
        // Counted in hundredths: i = 0 gives 12050, that is 120.50, and i = 7 gives 96050, that is
        // 960.50.
        e.Amount.SetValue(Currency::FromUnits(12000 * (i + 1) + 50, 2));
        // The days run 2, 5, 8 and so on up to 23, so they exist in February too.
        const TDateTime day = EncodeDate(year, month, 2 + 3 * i);
        e.EventDate.SetValue(day);
        e.EventDescription.SetAsString(i % 2 ? u"Zakup materiałów biurowych"_s
                                             : u"Sprzedaż usług programistycznych"_s);
        e.DocumentSeqNo.SetAsString(u"FV/%1/%2"_s.arg(i + 1).arg(year));
        // Three names serve eight entries: i = 3 starts again with the first name.
        e.CustomerObject->Name.SetAsString(QString::fromUtf16(names[i % 3]));
        e.CustomerObject->Address.SetAsString(u"ul. Piotrkowska 1, 90-001 Łódź"_s);
        e.CustomerObject->VatId.SetAsString(u"7250012%1"_s.arg(345 + i));
        TVatRecord& vat = *e.VatRecordObject;
        for (TDateProperty* d :
             {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
            d->SetValue(day);
        vat.VatQualification.SetValue(i % 2 ? 1024u : 1u);
        TVatItem& line = *vat.Items->CreateItem();
        line.SetInserted(true);
        line.NetValue.SetValue(e.Amount.GetValue());
        // 23 hundredths of the net value: 120.50 gives 27.715. Four decimals are asked for, so the
        // half grosz is not cut off here.
        line.TaxAmount.SetValue(
            Currency::MulDiv(e.Amount.GetValue(), 23, 100, 4, AmountRounding::TowardZero));
        // Summed from the two values just set, so net and tax add up to gross exactly.
        line.GrossValue.SetValue(e.Amount.GetValue() + line.TaxAmount.GetValue());
    }
    // A stock-taking on the month's last day: the closing one in December.
    TBookItem& stock = *target.Items->CreateItem();
    stock.SetInserted(true);
    stock.Account.SetValue(6u);
    stock.Amount.SetValue(Currency::FromUnits(738420, 2));
    // daysInMonth gives 28 to 31, so the date is right in a leap year as well.
    stock.EventDate.SetValue(EncodeDate(year, month, QDate(year, month, 1).daysInMonth()));
    stock.EventDescription.SetAsString(u"Spis z natury"_s);
    stock.DocumentSeqNo.SetAsString(u"SN 1/%1"_s.arg(year));
    // A stock-taking has no trading partner and no VAT part; these two flags take the place of the
    // customer and VAT fields filled for the entries above.
    stock.UndefinedCustomer.SetValue(true);
    stock.VatRecordObject->SkipVatAccounting.SetValue(true);
    stock.StockTaking.SetValue(true);
    stock.StockTakingType.SetValue(month == 12 ? EndStockTaking : MidStockTaking);
    // Numbered after the last entry is added and before the book is stored, so the stored
    // positions take in the stock-taking too.
    book.Months->RenumberAll();
    StoreWholeBook(book);
    // The book itself is a local and ends here; callers reach the stored one by this id.
    return book.Id();
}

} // namespace

bool CaptureBooksList(BookWindows& windows, int kind, const QString& folder, const QString& name)
{
    const auto list = windows.MakeBooksList(kind);
    list->resize(900, 420);
    list->RunQuery();
    // Reloaded after the query has run, so that the picture shows the rows it found.
    list->ReloadResults();
    return SaveWindowPicture(*list, folder, name);
}

bool CaptureMonthsWindow(BookMonthsBaseWnd& wnd, std::uint32_t id, QComboBox& viewOptions,
                         const std::function<void()>& viewChanged, const QString& folder,
                         const QString& name, const QString& vatViewName)
{
    // With kOwnObject the window works on the record named by ObjectId, so the id has to be in
    // place before UpdateControls.
    wnd.ObjectId = id;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    wnd.resize(1280, 640);
    bool saved = SaveWindowPicture(wnd, folder, name);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the view is
    // applied by calling viewChanged explicitly.
    viewOptions.setCurrentIndex(1);
    viewChanged();
    saved &= SaveWindowPicture(wnd, folder, vatViewName);
    // The window is used again for later pictures, which expect its own view.
    viewOptions.setCurrentIndex(0);
    viewChanged();
    return saved;
}

bool CaptureNewEntryMenuOfNextMonth(BookMonthsBaseWnd& wnd,
                                    const std::function<void()>& monthSelected,
                                    const QString& folder, const QString& name)
{
    QComboBox& months = *wnd.BookMonthsFrame->CBMonths;
    const int shown = months.currentIndex();
    // The remainder wraps round at the end of the list: with twelve months, index 11 leads to 0.
    // The list must hold at least one month, or the remainder would divide by zero.
    months.setCurrentIndex((shown + 1) % months.count());
    monthSelected();
    wnd.resize(1280, 640);
    wnd.show();
    // The button needs its final place on the screen before mapToGlobal is asked where the menu
    // should open.
    SettleEvents();
    QMenu& menu = *wnd.BookItemsFrame->BNewItem->menu();
    // popup returns at once, where exec would wait for a choice and the picture could not be
    // taken.
    menu.popup(wnd.BookItemsFrame->BNewItem->mapToGlobal(QPoint(0, 0)));
    const bool saved = SaveShownWindowPicture(menu, folder, name);
    menu.close();
    wnd.hide();
    // Index and month are put back together; the index alone would leave the list and the window's
    // content apart.
    months.setCurrentIndex(shown);
    monthSelected();
    return saved;
}

bool CaptureBookScreens(BookWindows& windows, const QString& folder)
{
    UiServices& ui = windows.Services().Ui();
    const QDate today = ui.Now().date();
    const std::uint32_t id = StoreSampleBook(today.year(), today.month());
    bool saved = true;

    saved &= CaptureBooksList(windows, 1, folder, u"books-list"_s);
    TBookWnd& wnd = windows.BookWnd();
    saved &= CaptureMonthsWindow(
        wnd, id, *wnd.BookItemsViewModeFrame->CBOptions, [&wnd] { wnd.ViewModeSelected(); }, folder,
        u"book-window-book-view"_s, u"book-window-vat-view"_s);
    // Maximised on a 1600-pixel screen: the amount columns beside the texts.
    wnd.resize(1600, 900);
    saved &= SaveWindowPicture(wnd, folder, u"book-window-1600"_s);
    // Scrolled to its end: the remarks, where a stock-taking shows its value. Shown and laid out
    // first: a hidden grid has no width to scroll through.
    wnd.show();
    SettleEvents();
    QScrollBar& across = *wnd.BookItemsFrame->ListView->horizontalScrollBar();
    across.setValue(across.maximum());
    saved &= SaveShownWindowPicture(wnd, folder, u"book-window-1600-end"_s);
    // Scrolled back so that later pictures of this window start at the first column again.
    across.setValue(across.minimum());
    wnd.hide();
    saved &= CaptureNewEntryMenuOfNextMonth(
        wnd, [&wnd] { wnd.MonthSelected(); }, folder, u"book-new-entry-menu-month-not-open"_s);
    wnd.CanCancel();

    TBookPropertiesWnd& properties = windows.PropertiesWnd();
    // Borrowed from the book window, which still holds the book it opened by id.
    properties.FBook = wnd.FBook;
    properties.Initialise();
    saved &= SaveWindowPicture(properties, folder, u"book-properties"_s);
    // Never inserted, so the dialog shows the state it has for a record still to be created.
    TBook fresh;
    properties.FBook = &fresh;
    properties.Initialise();
    saved &= SaveWindowPicture(properties, folder, u"book-properties-new"_s);
    properties.show();
    properties.PGC->setCurrentWidget(properties.TSCompany);
    saved &= SaveShownWindowPicture(properties, folder, u"book-properties-new-company"_s);
    properties.hide();
    // The dialog lives longer than the local fresh, so it must not keep the pointer to it.
    properties.FBook = nullptr;

    TPartner partner;
    TPartnerWnd& partnerWnd = windows.PartnerWnd();
    partnerWnd.FPartner = &partner;
    partnerWnd.LoadControls();
    saved &= SaveWindowPicture(partnerWnd, folder, u"book-partner"_s);
    partnerWnd.FPartner = nullptr;

    TBookDepreciationWnd& depreciation = windows.Services().DepreciationWnd();
    depreciation.FYear = std::uint16_t(today.year());
    depreciation.FMonth = std::uint16_t(today.month());
    depreciation.FAmount = FloatToCurr(1234.56);
    // Year, month and amount are plain fields, so they are set before Prepare gets the dialog
    // ready.
    depreciation.Prepare();
    saved &= SaveWindowPicture(depreciation, folder, u"book-depreciation-dialog"_s);

    TPayroll payroll;
    TBookPayrollWnd& payrollWnd = windows.Services().PayrollWnd();
    payrollWnd.FPayroll = &payroll;
    payrollWnd.FTargetYear = std::uint16_t(today.year());
    payrollWnd.FTargetMonth = std::uint16_t(today.month());
    payrollWnd.SetSourceYear(today.year());
    payrollWnd.SetSourceMonth(today.month());
    // Called once source and target are both set; here they name the same month.
    payrollWnd.Refresh();
    saved &= SaveWindowPicture(payrollWnd, folder, u"book-payroll-dialog"_s);
    payrollWnd.FPayroll = nullptr;

    TBookItemWnd& editor = windows.BookItemWnd();
    // A second copy, read from the data set by id. The editor, the settlement, the imported
    // entries and the summary below work on this one and not on the book window's object.
    TBook book;
    book.SetId(id);
    book.Retrieve(0);
    TBookItemsList& entries = *book.Months->FindMonth(today.month())->Items;
    // With no entry in the month there is nothing to edit or settle; these pictures are then
    // skipped and saved is left as it was.
    if (entries.GetCount() > 0) {
        editor.FItem = entries.GetItem(0);
        editor.LoadFromItem(true);
        saved &= SaveWindowPicture(editor, folder, u"book-entry-editor"_s);
        // An amount typed that is no number: kept, marked, its reason beside it, until Esc.
        editor.EAmount->selectAll();
        // insert replaces the selected text, as typing over it would.
        editor.EAmount->insert(u"2500N"_s);
        TInputGuard::Of(*editor.EAmount)->Settle();
        saved &= SaveWindowPicture(editor, folder, u"book-entry-refused-amount"_s);
        // The refused text is taken back before the cancel, so the editor is not left with it.
        TInputGuard::Of(*editor.EAmount)->Restore();
        editor.BCancelClick();
        TProportionalTaxSettlementWnd& settlement = windows.ProportionalWnd();
        // The second entry when there are two or more, otherwise the first and only one.
        settlement.FBookItem = entries.GetItem(entries.GetCount() > 1 ? 1 : 0);
        settlement.Prepare();
        saved &= SaveWindowPicture(settlement, folder, u"book-proportional-settlement"_s);
        settlement.FBookItem = nullptr;
    }

    TImportedBookItemsWnd& imported = windows.Services().ImportedItemsWnd();
    imported.SetBookItems(&entries);
    imported.VatColumns = true;
    imported.Refresh();
    saved &= SaveWindowPicture(imported, folder, u"book-imported-entries"_s);
    imported.SetBookItems(nullptr);
    // Refreshed again after the list is taken away, so no rows stay behind that refer to entries
    // of the local book.
    imported.Refresh();
    TNewVatRegisterWnd& vatDialog = windows.NewVatRegisterWnd();
    saved &= SaveWindowPicture(vatDialog, folder, u"vat-register-dialog"_s);
    TVatRegisterWnd& vatRegister = windows.VatRegisterWnd();
    vatRegister.RunQuery();
    vatRegister.ReloadResults();
    vatRegister.SelectResultFrame->SelectAll();
    saved &= SaveWindowPicture(vatRegister, folder, u"vat-register-sales"_s);
    // Has to come before FormatWnd is dereferenced for its picture.
    vatRegister.LoadFormatWnd();
    saved &= SaveWindowPicture(*vatRegister.FormatWnd, folder, u"vat-register-format"_s);

    TAnnualReportParamsWnd& params = windows.AnnualReportParamsWnd();
    // The same dialog is pictured without a book and then with one. Setting the field triggers
    // nothing by itself, so Prepare follows each change.
    params.FBook = nullptr;
    params.Prepare();
    saved &= SaveWindowPicture(params, folder, u"annual-report-params-choice"_s);
    params.FBook = &book;
    params.Prepare();
    saved &= SaveWindowPicture(params, folder, u"annual-report-params-book"_s);
    params.FBook = nullptr;
    TAnnualBookReportWnd& report = windows.AnnualReportWnd();
    report.FBookId = id;
    report.FYear = std::uint32_t(today.year());
    // The sample month is open, not closed; a report limited to closed months would leave it out.
    report.FClosedMonthsOnly = false;
    report.FShowContributions = true;
    report.RunQuery();
    report.ReloadResults();
    report.resize(1180, 460);
    saved &= SaveWindowPicture(report, folder, u"annual-report"_s);

    TStockTakingTable table;
    // The stock-taking table comes first, because the summary is calculated from the book and this
    // table together.
    table.Calculate(book);
    TBookSummary summary;
    summary.Calculate(book, table);
    TBookSummaryWnd& summaryWnd = windows.BookSummaryWnd();
    summaryWnd.ExternalObject = &summary;
    summaryWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    saved &= SaveWindowPicture(summaryWnd, folder, u"book-summary"_s);
    summaryWnd.ExternalObject = nullptr;
    // Clearing ExternalObject alone would leave the window's FSummary pointing at the local
    // summary; this second update makes it let go.
    summaryWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    return saved;
}
