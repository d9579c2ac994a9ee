#include "BookWindows.h"

#include "BookPropertiesWnd.h"
#include "BookWnd.h"
#include "BooksListWnd.h"
#include "ShellBookServices.h"

#include "BasicDocument.h"
#include "Book.h"
#include "CalendarWnd.h"
#include "CompanyFiles.h"
#include "CostUpdateReceipt.h"
#include "DocumentNumbering.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "PartnerWnd.h"
#include "ReceiptCreation.h"
#include "ReceiptWnd.h"
#include "ReceiptsListWnd.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "UiServices.h"
#include "YearlyHealthContributionForm.h"
#include "ZUSForm.h"

BookWindows::BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature)
    : FUi(ui), FPrinting(printing), FServices(std::make_unique<ShellBookServices>(ui)),
      FCalendar(std::make_unique<TCalendarWnd>()),
      FPartnerWnd(std::make_unique<TPartnerWnd>(ui, *FCalendar)),
      FNumbering(std::make_unique<LedgerDocumentNumbering>()),
      FInternalReceiptWnd(std::make_unique<TInternalReceiptWnd>(
          ui, printing, signature, *FCalendar, *FNumbering, [] { SaveDatabase(false); })),
      FCostUpdateReceiptWnd(std::make_unique<TCostUpdateReceiptWnd>(
          ui, printing, signature, *FCalendar, *FNumbering, [] { SaveDatabase(false); })),
      FHealthPrevPeriodWnd(std::make_unique<THealthPrevPeriodWnd>(
          ui,
          [] {
              auto books = std::make_unique<Lgdataspace::TBooksList>();
              books->Retrieve(0);
              return books;
          })),
      FHealthWnd(std::make_unique<THealthContributionWnd>(ui, *FHealthPrevPeriodWnd)),
      FYearlyHealthWnd(std::make_unique<TYearlyHealthContributionWnd>(ui)),
      FZUSWnd(std::make_unique<TZUSWnd>(ui, *FHealthWnd, *FYearlyHealthWnd)),
      FBookWnd(std::make_unique<TBookWnd>(*FServices, ui, printing, signature)),
      FPropertiesWnd(std::make_unique<TBookPropertiesWnd>(ui, *FCalendar, *FPartnerWnd))
{
    FBookWnd->OnProperties = [this](Lgdataspace::TBook& book, QWidget& parent) {
        FPropertiesWnd->FBook = &book;
        FPropertiesWnd->Initialise();
        // A pop-up of the book window for this showing only, also when an exception passes.
        struct Popup
        {
            TBookPropertiesWnd& Wnd;
            ~Popup() { Wnd.UninitializeDynamicPopup(); }
        } popup{*FPropertiesWnd};
        FPropertiesWnd->InitializeDynamicPopup(&parent);
        return FUi.RunModal(*FPropertiesWnd) == 1;
    };
    FBookWnd->OnContributions = [this](Lgdataspace::TBook& book, QWidget& parent) {
        FZUSWnd->Book = &book;
        FZUSWnd->Initialize();
        struct Popup
        {
            TZUSWnd& Wnd;
            ~Popup() { Wnd.UninitializeDynamicPopup(); }
        } popup{*FZUSWnd};
        FZUSWnd->InitializeDynamicPopup(&parent);
        return FUi.RunModal(*FZUSWnd) == 1;
    };
    FBookWnd->UpdateBookMenu();
    FServices->ReceiptPicker = [this](bool costUpdate) { return PickReceipt(costUpdate); };
    FServices->ReceiptCreator = [this](std::uint32_t type, int month, int year) {
        return CreateReceipt(type, month, year);
    };
}

std::uint32_t BookWindows::CreateReceipt(std::uint32_t documentType, int month, int year)
{
    const bool costUpdate = documentType >= 3;
    std::unique_ptr<Lgdataspace::TBasicDocument> receipt;
    if (costUpdate) {
        auto document = std::make_unique<Lgdataspace::TCostUpdateReceipt>();
        if (!SetCostUpdateReceiptPeriod(*document, month, year))
            return 0;
        receipt = std::move(document);
    } else {
        receipt = std::make_unique<Lgdataspace::TInternalReceipt>();
    }
    receipt->DocumentData->DocumentType.SetValue(documentType);
    TReceiptWnd& wnd = costUpdate ? static_cast<TReceiptWnd&>(*FCostUpdateReceiptWnd)
                                  : static_cast<TReceiptWnd&>(*FInternalReceiptWnd);
    wnd.ExternalObject = receipt.get();
    wnd.ObjectId = 0;
    // The month and year the grid gives stay as given.
    wnd.FMonthLocked = costUpdate && month != 0 && year != 0;
    wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    struct Popup
    {
        TReceiptWnd& Wnd;
        ~Popup()
        {
            Wnd.UninitializeDynamicPopup();
            Wnd.ExternalObject = nullptr;
            Wnd.FMonthLocked = false;
        }
    } popup{wnd};
    wnd.InitializeDynamicPopup(FBookWnd.get());
    return FUi.RunModal(wnd) == 1 ? wnd.ObjectId : 0;
}

std::optional<std::uint32_t> BookWindows::PickReceipt(bool costUpdate)
{
    std::unique_ptr<TReceiptsListWnd> picker;
    if (costUpdate)
        picker = std::make_unique<TCostUpdateReceiptsPickWnd>(FUi, FPrinting);
    else
        picker = std::make_unique<TInternalReceiptsPickWnd>(FUi, FPrinting);
    picker->RunQuery();
    picker->ReloadResults();
    if (FUi.RunModal(*picker) != 1)
        return std::nullopt;
    const int id = picker->SelectResultFrame->Grid().SelectedKey(0);
    return id > 0 ? std::optional<std::uint32_t>(std::uint32_t(id)) : std::nullopt;
}

BookWindows::~BookWindows() = default;

std::unique_ptr<TBooksListWnd> BookWindows::MakeBooksList(int kind, QWidget* parent) const
{
    auto list = std::make_unique<TBooksListWnd>(*FBookWnd, *FPropertiesWnd, FUi, FPrinting, parent);
    list->SetBookType(kind);
    return list;
}
