/*
 * Creates the book windows once and joins them through callbacks. A window or service that needs
 * another window calls its hook, and the lambda installed here prepares the target, runs it
 * modally and hands back the outcome, where 1 from RunModal means confirmed. Because the windows
 * are reused, each opening must first point its window at the current object and load it. The
 * yearly report alternates between its options dialog and the report, while the yearly summary is
 * calculated first and lent to its window only for the time it is shown.
 */
#include "BookWindows.h"

#include "AnnualBookReportWnd.h"
#include "AnnualReportParamsWnd.h"
#include "AnnualReportRules.h"
#include "BookItemEquipment.h"
#include "BookItemTemplateLogic.h"
#include "BookItemTemplateWnd.h"
#include "BookItemTemplatesListWnd.h"
#include "BookItemTemplatesPickWnd.h"
#include "BookItemWnd.h"
#include "BookPropertiesWnd.h"
#include "BookSummaryWnd.h"
#include "BookWnd.h"
#include "BooksListWnd.h"
#include "NewVatRegisterWnd.h"
#include "ProportionalTaxSettlementWnd.h"
#include "ShellBookServices.h"
#include "SpecialVatQualificationsWnd.h"
#include "VatRecordFrame.h"
#include "VatRecordRules.h"
#include "VatRegisterWnd.h"

#include "Book.h"
#include "BookItemTemplate.h"
#include "CalendarWnd.h"
#include "EquipmentRecordItemForm.h"
#include "ListMultifilterPickerWnd.h"
#include "NewReceiptWindows.h"
#include "PartnerWnd.h"
#include "ReceiptWnd.h"
#include "ReceiptsListWnd.h"
#include "SaveBookWnds.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StockTakingTable.h"
#include "StockTakingTablesListWnd.h"
#include "UiServices.h"
#include "VatRecord.h"
#include "WaitCursor.h"
#include "XDI.h"
#include "ZUSForm.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

// Members are built in the order the header declares them, whatever the order written here. FPeers
// and FServices must therefore stay declared ahead of the windows that take them, FPartnerWnd
// ahead of FPropertiesWnd, and FSpecialMarkings17Wnd ahead of FTemplateWnd, because the later ones
// receive references to the earlier ones.
BookWindows::BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature,
                         const BookWindowPeers& peers)
    : FUi(ui), FPrinting(printing), FPeers(peers),
      FServices(std::make_unique<ShellBookServices>(ui)),
      FPartnerWnd(std::make_unique<TPartnerWnd>(ui, FPeers.Calendar)),
      FBookWnd(std::make_unique<TBookWnd>(*FServices, ui, printing, signature)),
      FPropertiesWnd(std::make_unique<TBookPropertiesWnd>(ui, FPeers.Calendar, *FPartnerWnd)),
      FSpecialMarkings17Wnd(std::make_unique<TSpecialVatQualifications_v17Wnd>()),
      FSpecialMarkings21Wnd(
          std::make_unique<TSpecialVatQualifications_v21Wnd>(ui, FPeers.Calendar)),
      FProportionalWnd(std::make_unique<TProportionalTaxSettlementWnd>(ui)),
      FBookItemWnd(std::make_unique<TBookItemWnd>(*FServices, ui, FPeers.Calendar)),
      FTemplatesPickWnd(std::make_unique<TBookItemTemplatesPickWnd>(ui, printing)),
      FTemplateWnd(
          std::make_unique<TBookItemTemplateWnd>(ui, printing, signature, *FSpecialMarkings17Wnd)),
      FValuesPicker(std::make_unique<TListMultifilterPickerWnd>()), FSignature(signature),
      FSaveHtmlWnd(std::make_unique<TSaveHtmlBookWnd>(ui)),
      FSaveXlsWnd(std::make_unique<TSaveXlsBookWnd>(ui)),
      FSaveCsvWnd(std::make_unique<TSaveCsvBookWnd>(ui))
{
    // This and the following hooks capture this and look up the windows when they are called, not
    // when they are installed. That is why FStockTakingsWnd can still be null while its hook is
    // being set.
    FBookItemWnd->SaveAsTemplate = [this](Lgdataspace::TBookItem& item, QWidget* parent) {
        SaveAsTemplate(item, parent);
    };
    // Lump-sum templates have no picker yet; their action stays off.
    FServices->TemplatePicker = [this](bool lumpSum) -> std::optional<std::uint32_t> {
        if (lumpSum)
            return std::nullopt;
        return FTemplatesPickWnd->Pick(FBookWnd.get());
    };
    // The result is EntryStored from the helper, not the dialog's own answer; the inner lambda
    // only tells the helper whether the user confirmed the equipment item.
    FBookItemWnd->AddToEquipment = [this](Lgdataspace::TBookItem& item, QWidget* parent) {
        return AddBookItemToEquipment(item, FUi,
                                      [this, parent](Lgdataspace::TEquipmentRecordItem& equipment) {
                                          TEquipmentRecordItemWnd& wnd = FPeers.EquipmentItemWnd;
                                          // The item is set before LoadControls, which has to fill
                                          // the controls from it, and is cleared after the dialog
                                          // because this window is shared with the rest of the
                                          // program and outlives the item.
                                          wnd.FItem = &equipment;
                                          wnd.LoadControls();
                                          // The popup scope is a named local so that it lasts
                                          // through RunModal; as an unnamed temporary it would end
                                          // with its own statement, before the dialog opened.
                                          const TDynamicPopupScope popup(wnd, parent);
                                          const bool confirmed = FUi.RunModal(wnd) == 1;
                                          wnd.FItem = nullptr;
                                          return confirmed;
                                      })
            .EntryStored;
    };
    FBookItemWnd->SettleProportionally = [this](Lgdataspace::TBookItem& item, QWidget* parent) {
        return FProportionalWnd->Settle(item, parent);
    };
    FBookItemWnd->VatRecordFrame->EditSpecialMarkings = [this](Lgdataspace::TVatRecord& record,
                                                               QWidget* parent) {
        EditSpecialMarkings(record, parent);
    };
    FServices->EntryEditor = [this](Lgdataspace::TBookItem& entry) {
        return FBookItemWnd->Edit(entry, FBookWnd.get());
    };
    // One dialog serves every book, so FBook is replaced and Initialise repeated at each opening;
    // otherwise the controls would be those of the previous book.
    FBookWnd->OnProperties = [this](Lgdataspace::TBook& book, QWidget& parent) {
        FPropertiesWnd->FBook = &book;
        FPropertiesWnd->Initialise();
        const TDynamicPopupScope popup(*FPropertiesWnd, &parent);
        return FUi.RunModal(*FPropertiesWnd) == 1;
    };
    FBookWnd->OnContributions = [this](Lgdataspace::TBook& book, QWidget& parent) {
        FPeers.ZUSWnd.Book = &book;
        FPeers.ZUSWnd.Initialize();
        const TDynamicPopupScope popup(FPeers.ZUSWnd, &parent);
        return FUi.RunModal(FPeers.ZUSWnd) == 1;
    };
    FBookWnd->OnStockTakingsTable = [this](Lgdataspace::TBook& book, QWidget& parent) {
        // After the first use the same list is kept, so the query and reload below run at every
        // opening to show the takings of the book just set. The dialog's result is ignored because
        // the hook reports nothing back.
        if (!FStockTakingsWnd)
            FStockTakingsWnd = std::make_unique<TStockTakingTablesListWnd>(FUi, FPrinting);
        const TDynamicPopupScope popup(*FStockTakingsWnd, &parent);
        FStockTakingsWnd->Book = &book;
        FStockTakingsWnd->RunQuery();
        FStockTakingsWnd->ReloadResults();
        FUi.RunModal(*FStockTakingsWnd);
        // The list window stays alive after closing, while the book belongs to the caller, so the
        // pointer is dropped here.
        FStockTakingsWnd->Book = nullptr;
    };
    FBookWnd->OnAnnualReport = [this](Lgdataspace::TBook& book, QWidget& parent) {
        RunAnnualReport(&book, &parent);
    };
    FBookWnd->OnBookSummary = [this](Lgdataspace::TBook& book, QWidget& parent) {
        ShowBookSummary(book, &parent);
    };
    FBookWnd->SaveHtmlWnd = FSaveHtmlWnd.get();
    FBookWnd->SaveXlsWnd = FSaveXlsWnd.get();
    FBookWnd->SaveCsvWnd = FSaveCsvWnd.get();
    // The book window ran this in its own constructor, before the hooks above were set. It must
    // run again after them, or their actions would stay disabled.
    FBookWnd->UpdateBookMenu();
    FServices->ReceiptPicker = [this](bool costUpdate) { return PickReceipt(costUpdate); };
    FServices->ReceiptCreator = [this](std::uint32_t type, int month, int year) {
        return CreateReceipt(type, month, year);
    };
    // The register window takes a reference to this dialog, so the dialog has to exist first.
    FNewVatRegisterWnd = std::make_unique<TNewVatRegisterWnd>(ui, FPeers.Calendar);
    FVatRegisterWnd = std::make_unique<TVatRegisterWnd>(ui, printing, *FNewVatRegisterWnd);
}

void BookWindows::ShowVatRegisters(QWidget* mainWindow)
{
    RunVatRegisters(FUi, *FNewVatRegisterWnd, *FVatRegisterWnd, mainWindow);
}

void BookWindows::EditSpecialMarkings(Lgdataspace::TVatRecord& record, QWidget* parent)
{
    // The window for the 2017 form runs its whole edit itself. The other one is driven step by
    // step below: the record is set before loading, and is written only when the dialog returns 1,
    // so cancelling skips StoreToRecord.
    if (SpecialMarkingsVersionFor(record) == SpecialMarkingsVersion::Form2017) {
        FSpecialMarkings17Wnd->Edit(FUi, record, parent);
        return;
    }
    FSpecialMarkings21Wnd->FRecord = &record;
    FSpecialMarkings21Wnd->LoadFromRecord();
    const TDynamicPopupScope popup(*FSpecialMarkings21Wnd, parent);
    if (FUi.RunModal(*FSpecialMarkings21Wnd) == 1)
        FSpecialMarkings21Wnd->StoreToRecord();
}

std::uint32_t BookWindows::CreateReceipt(std::uint32_t documentType, int month, int year)
{
    // Types from 3 up go to the cost update window, lower ones to the internal receipt window: 2
    // gives an internal receipt and 3 a cost update. Month and year matter only for the latter and
    // are dropped otherwise.
    if (documentType >= 3)
        return CreateCostUpdateReceipt(FUi, FPeers.CostUpdateReceiptWnd, documentType,
                                       FBookWnd.get(), month, year);
    return CreateInternalReceipt(FUi, FPeers.InternalReceiptWnd, documentType, FBookWnd.get());
}

std::optional<std::uint32_t> BookWindows::PickReceipt(bool costUpdate)
{
    // The picker is made anew for each call and destroyed on return, so the selected key must be
    // read before leaving.
    std::unique_ptr<TReceiptsListWnd> picker;
    if (costUpdate)
        picker = std::make_unique<TCostUpdateReceiptsPickWnd>(FUi, FPrinting);
    else
        picker = std::make_unique<TInternalReceiptsPickWnd>(FUi, FPrinting);
    picker->RunQuery();
    picker->ReloadResults();
    if (FUi.RunModal(*picker) != 1)
        return std::nullopt;
    // A key of zero or below counts as no choice, so confirming with such a key gives the same
    // answer as cancelling; a key of 17 is returned as 17.
    const int id = picker->SelectResultFrame->Grid().SelectedKey(0);
    return id > 0 ? std::optional<std::uint32_t>(std::uint32_t(id)) : std::nullopt;
}

BookWindows::~BookWindows() = default;

void BookWindows::SaveAsTemplate(const Lgdataspace::TBookItem& entry, QWidget* parent)
{
    const Lgdataspace::TBook* book = entry.GetBook();
    // The template window is shared, so the book's year is lent to it only until this method ends;
    // the rollback restores the former value even when the editor throws. An entry without a book
    // gives year 0.
    const QScopedValueRollback year(FTemplateWnd->BookYear, book ? book->Year.GetValue() : 0);
    FTemplateWnd->EditNew(*BookItemTemplateLogic::FromBookItem(entry), parent);
}

void BookWindows::ShowTemplatesList()
{
    // The registry receives a factory and the address of FTemplatesList instead of a finished
    // window. This class never deletes that pointer. The list also borrows the values picker, not
    // just the template editor.
    XDI()->ShowForm(
        [this] {
            return new TBookItemTemplatesListWnd(FUi, FPrinting, *FTemplateWnd, *FValuesPicker);
        },
        &FTemplatesList, 0);
}

std::unique_ptr<TBooksListWnd> BookWindows::MakeBooksList(int kind, QWidget* parent) const
{
    auto list = std::make_unique<TBooksListWnd>(*FBookWnd, *FPropertiesWnd, FUi, FPrinting, parent);
    // The lump-sum window and dialog are handed over as they stand at this call, so
    // SetEwBookWindows has to come before a list that should offer them.
    list->SetEwBookWindows(FEwBookWnd, FEwBookProperties);
    list->SetBookType(kind);
    return list;
}

void BookWindows::SetEwBookWindows(TObjectBaseWnd* recordWnd, EwBookProperties properties)
{
    FEwBookWnd = recordWnd;
    FEwBookProperties = std::move(properties);
}

TAnnualReportParamsWnd& BookWindows::AnnualReportParamsWnd()
{
    // Later calls return the same window, so a reference taken from here stays valid as long as
    // this object does. The two getters below work alike.
    if (!FAnnualReportParamsWnd)
        FAnnualReportParamsWnd = std::make_unique<TAnnualReportParamsWnd>(FUi);
    return *FAnnualReportParamsWnd;
}

TAnnualBookReportWnd& BookWindows::AnnualReportWnd()
{
    if (!FAnnualReportWnd)
        FAnnualReportWnd = std::make_unique<TAnnualBookReportWnd>(FUi, FPrinting);
    return *FAnnualReportWnd;
}

TBookSummaryWnd& BookWindows::BookSummaryWnd()
{
    if (!FBookSummaryWnd)
        FBookSummaryWnd = std::make_unique<TBookSummaryWnd>(FUi, FPrinting, FSignature);
    return *FBookSummaryWnd;
}

void BookWindows::RunAnnualReport(Lgdataspace::TBook* book, QWidget* parent)
{
    TAnnualReportParamsWnd& params = AnnualReportParamsWnd();
    TAnnualBookReportWnd& report = AnnualReportWnd();
    params.FBook = book;
    // With no given book the options are prepared once, ahead of the loop, so they are not set up
    // again between rounds. With a given book they are prepared at the start of every round.
    if (!book)
        params.Prepare();
    for (;;) {
        if (book)
            params.Prepare();
        {
            // The inner block ends the popup scope before the report opens with a scope of its
            // own.
            const TDynamicPopupScope popup(params, parent);
            if (FUi.RunModal(params) != 1)
                return;
        }
        // Choosing no book ends the whole run. The check also guards BookAt(0) below, which needs
        // at least one chosen book.
        if (!book && params.BookCount() == 0)
            return;
        const Lgdataspace::TBook* first = book ? book : params.BookAt(0);
        // A report of no figure says why and goes back to its options.
        const QString empty = EmptyReportReason(params.ChosenBooks(), params.ClosedMonthsOnly());
        if (!empty.isEmpty()) {
            FUi.MessageBox(empty, MessageFlags::kOk | MessageFlags::kIconInformation,
                           u"Raport roczny PKPiR"_s);
            continue;
        }
        // The report window still holds the values of the previous round, so the partner is
        // cleared first; otherwise a report without a partner would carry the last one chosen.
        report.FPartnerId = 0;
        report.FPartnerName.clear();
        report.FPartnerShare = 0;
        if (params.IsPartnerSelected()) {
            report.FPartnerId = params.SelectedPartnerId();
            // The partners come from the company of the first book, even when several books are
            // chosen. If the book, company or list is null the loop does not run, and an id that
            // is not found leaves the name empty and the share at 0 while the id stays set.
            const Lgdataspace::TPartnersList* partners =
                first && first->Company ? first->Company->Partners : nullptr;
            for (int i = 0; partners && i < partners->GetCount(); ++i) {
                const Lgdataspace::TPartner& partner = *partners->GetItem(i);
                if (partner.Id() == report.FPartnerId) {
                    report.FPartnerName = partner.GetName();
                    report.FPartnerShare = partner.Share.GetValue();
                    break;
                }
            }
        }
        if (book) {
            report.FBookId = book->Id();
        } else {
            // The report keeps its books between rounds, so the list is emptied before the chosen
            // ones are added. With three chosen books, indexes 0 to 2 are added and the year below
            // comes from index 0.
            report.ClearBooks();
            for (int i = 0; i < params.BookCount(); ++i)
                report.AddBook(params.BookIdAt(i));
        }
        report.FShowContributions = params.ShowContributions();
        report.FClosedMonthsOnly = params.ClosedMonthsOnly();
        report.FIncludeStockTakings = params.IncludeStockTakings();
        report.FYear = first ? std::uint32_t(first->Year.GetValue()) : 0;
        {
            // The block confines the wait cursor to the query and reload, so it is gone before the
            // report takes user input.
            TWaitCursor wait(FUi);
            report.RunQuery();
            report.ReloadResults();
        }
        const TDynamicPopupScope popup(report, parent);
        FUi.RunModal(report);
    }
}

void BookWindows::ShowBookSummary(const Lgdataspace::TBook& book, QWidget* parent)
{
    // The summary needs the stock-taking table, so the table is calculated first. Both are locals,
    // and the window only borrows the summary while RunModal runs.
    Lgdataspace::TStockTakingTable table;
    table.Calculate(book);
    Lgdataspace::TBookSummary summary;
    summary.Calculate(book, table);
    TBookSummaryWnd& window = BookSummaryWnd();
    // The window forgets the summary however the dialog ends.
    struct Release
    {
        TBookSummaryWnd& Wnd;
        ~Release()
        {
            // UpdateControls has to follow the null assignment, since it is the step in which the
            // window takes its summary from ExternalObject.
            Wnd.ExternalObject = nullptr;
            Wnd.UpdateControls(TObjectBaseWnd::kCallersObject);
        }
    } release{window};
    // The release object already exists here, so a failure in UpdateControls clears the pointer
    // too. It is declared after the summary and thus destroyed before it, which means the window
    // lets go while the summary is still alive.
    window.ExternalObject = &summary;
    window.UpdateControls(TObjectBaseWnd::kCallersObject);
    const TDynamicPopupScope popup(window, parent);
    FUi.RunModal(window);
}
