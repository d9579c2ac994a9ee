/*
 * Answers the book windows' requests in one of three ways: a direct call to a ledger function, a
 * std::function hook that another module fills in, or a modal window owned here. The windows are
 * built on first use and kept for later calls, so each request loads its inputs before RunModal
 * and copies the answer out afterwards. An empty hook is not an error: the pickers then give
 * nullopt, the receipt creators give 0, and the entry editors decide by the entry's id.
 */
#include "ShellBookServices.h"

#include "BookDepreciationWnd.h"
#include "BookPayrollWnd.h"
#include "BookPickFrames.h"
#include "CashRegisterImport.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "ImportedBookItemsWnd.h"

#include "BookItem.h"
#include "EwBookItem.h"
#include "LedgerRequests.h"
#include "ReceiptCreation.h"
#include "UiServices.h"

ShellBookServices::ShellBookServices(UiServices& ui) : FUi(ui)
{}

// Defaulted here rather than in the header, because unique_ptr needs the complete window types to
// delete them and the header only forward-declares them.
ShellBookServices::~ShellBookServices() = default;

void ShellBookServices::UnbookCashRegisterPayments(const std::vector<std::uint32_t>& entryIds)
{
    UnlinkBookItemsPayments(entryIds);
}

void ShellBookServices::ExchangeCashRegisterPaymentRefs(std::uint32_t first, std::uint32_t second)
{
    SwapBookItemsPayments(first, second);
}

bool ShellBookServices::BookItemHasCashRegisterPayment(std::uint32_t entryId)
{
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which would call itself endlessly.
    return ::BookItemHasCashRegisterPayment(entryId);
}

void ShellBookServices::StoreCustomerInDictionary(const Lgdataspace::TCustomer& customer)
{
    SaveContractorCopy(customer);
}

QString ShellBookServices::RequestNextSeqNo(std::uint32_t documentType, TDateTime date,
                                            const QString& prefix, const QString& suffix,
                                            std::uint32_t padding)
{
    return ::RequestNextSeqNo(documentType, date, prefix, suffix, padding);
}

// Until the entry editor is installed a new entry keeps what the add action filled in, and a
// stored entry is left as it is.
bool ShellBookServices::EditBookItem(Lgdataspace::TBookItem& entry)
{
    if (EntryEditor)
        return EntryEditor(entry);
    return entry.Id() == 0;
}

bool ShellBookServices::EditEwBookItem(Lgdataspace::TEwBookItem& entry)
{
    if (EwEntryEditor)
        return EwEntryEditor(entry);
    // An id of 0 marks an entry not stored yet, so true lets the add go on; false for a stored
    // entry reports that nothing was edited.
    return entry.Id() == 0;
}

std::optional<std::uint32_t> ShellBookServices::PickBookItemTemplate()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test first. The
    // caller sees the same nullopt whether no picker is installed or the picker returned no
    // choice.
    return TemplatePicker ? TemplatePicker(false) : std::nullopt;
}

std::optional<std::uint32_t> ShellBookServices::PickEwBookItemTemplate()
{
    return TemplatePicker ? TemplatePicker(true) : std::nullopt;
}

std::optional<std::uint32_t> ShellBookServices::PickInternalReceipt()
{
    return ReceiptPicker ? ReceiptPicker(false) : std::nullopt;
}

std::optional<std::uint32_t> ShellBookServices::PickCostUpdateReceipt()
{
    return ReceiptPicker ? ReceiptPicker(true) : std::nullopt;
}

std::uint32_t ShellBookServices::CreateInternalReceipt(std::uint32_t documentType)
{
    // Internal receipts pass 0 for month and year, since this request has no period; the same hook
    // gets a real month and year from CreateCostUpdateReceipt.
    return ReceiptCreator ? ReceiptCreator(documentType, 0, 0) : 0;
}

std::uint32_t ShellBookServices::CreateCostUpdateReceipt(std::uint32_t documentType, int month,
                                                         int year)
{
    return ReceiptCreator ? ReceiptCreator(documentType, month, year) : 0;
}

TBookDepreciationWnd& ShellBookServices::DepreciationWnd()
{
    if (!FDepreciationWnd)
        FDepreciationWnd = std::make_unique<TBookDepreciationWnd>(FUi);
    return *FDepreciationWnd;
}

TBookPayrollWnd& ShellBookServices::PayrollWnd()
{
    if (!FPayrollWnd)
        FPayrollWnd = std::make_unique<TBookPayrollWnd>(FUi);
    return *FPayrollWnd;
}

std::optional<DepreciationBookingAnswer>
ShellBookServices::AskDepreciationBooking(const DepreciationBookingRequest& request)
{
    TBookDepreciationWnd& wnd = DepreciationWnd();
    // The window still holds the values of its previous run, so all three inputs are overwritten
    // before Prepare is called.
    wnd.FYear = request.Year;
    wnd.FMonth = request.Month;
    wnd.FAmount = request.Amount;
    wnd.Prepare();
    if (FUi.RunModal(wnd) != 1)
        return std::nullopt;
    return DepreciationBookingAnswer{wnd.GetTitle(), wnd.GetGenerateInternalReceipt()};
}

std::optional<PayrollBookingAnswer>
ShellBookServices::AskPayrollBooking(const Lgdataspace::TPayroll& payroll, int year, int month)
{
    TBookPayrollWnd& wnd = PayrollWnd();
    wnd.SetSourceYear(year);
    wnd.SetSourceMonth(month);
    wnd.FTargetYear = std::uint16_t(year);
    wnd.FTargetMonth = std::uint16_t(month);
    // The payroll is only borrowed for the run. The pointer is set before Refresh and cleared
    // before the result is tested, so neither the accepted nor the cancelled path leaves the
    // reused window pointing at a payroll that may be gone.
    wnd.FPayroll = &payroll;
    wnd.Refresh();
    const int result = FUi.RunModal(wnd);
    wnd.FPayroll = nullptr;
    if (result != 1)
        return std::nullopt;
    // Source month and year are taken from the window, not from the arguments, which only preset
    // them.
    return PayrollBookingAnswer{wnd.GetKind(),       wnd.GetTitle(),
                                wnd.GetBookingDay(), wnd.GetSourceMonth(),
                                wnd.GetSourceYear(), wnd.GetGenerateInternalReceipt()};
}

namespace {

// The book's account choice as the register import offers it.
class BookAccountFrameChoice final : public BookAccountChoice
{
public:
    QWidget& Widget() override { return *FFrame; }
    std::uint32_t GetAccount() const override { return FFrame->GetAccount(); }
    void SetAccount(std::uint32_t account) override { FFrame->SetAccount(account); }

private:
    TBookAccountFrame* FFrame = new TBookAccountFrame; // the import window takes it over
};

} // namespace

bool ShellBookServices::ImportCashRegister(CashRegisterBooking& booking)
{
    // The three objects are created together, so testing one covers all. The account choice comes
    // first because the import window's constructor takes a reference to it; it is also declared
    // before the window in the class, so it is destroyed after it.
    if (!FCashRegisterImportWnd) {
        FImportAccount = std::make_unique<BookAccountFrameChoice>();
        FCashRegisterImportWnd = std::make_unique<TCashRegisterImportWnd>(FUi, *FImportAccount);
        FMatchedPaymentsWnd = std::make_unique<TCashRegisterMatchedPaymentsWnd>(FUi);
    }
    return ImportCashRegisterPayments(FUi, *FCashRegisterImportWnd, *FMatchedPaymentsWnd, booking);
}

TImportedBookItemsWnd& ShellBookServices::ImportedItemsWnd()
{
    if (!FImportedItemsWnd)
        FImportedItemsWnd = std::make_unique<TImportedBookItemsWnd>(FUi);
    return *FImportedItemsWnd;
}

std::optional<std::vector<bool>>
ShellBookServices::PickImportedEntries(const TBasicObjectList& entries, bool vatColumns,
                                       const ImportedEntryNotes& notes)
{
    // An installed picker replaces the built-in window entirely, and it alone receives the notes.
    if (ImportedEntriesPicker)
        return ImportedEntriesPicker(entries, vatColumns, notes);
    TImportedBookItemsWnd& wnd = ImportedItemsWnd();
    // The list's runtime type decides which kind of entry the window shows; a list of neither type
    // reaches SetEwBookItems as a null pointer.
    if (const auto* items = dynamic_cast<const Lgdataspace::TBookItemsList*>(&entries))
        wnd.SetBookItems(items);
    else
        wnd.SetEwBookItems(dynamic_cast<const Lgdataspace::TEwBookItemsList*>(&entries));
    wnd.VatColumns = vatColumns;
    wnd.Refresh();
    const bool accepted = FUi.RunModal(wnd) == QDialog::Accepted;
    std::vector<bool> keep;
    // Gives one flag per entry in list order: three entries with the second unticked give true,
    // false, true. A cancelled run skips the loop, and the ticks have to be read before the list
    // is taken away from the window below.
    for (int i = 0; accepted && i < entries.GetCount(); ++i)
        keep.push_back(wnd.IsChecked(*entries.GetItem(i)));
    // The window keeps no pointer into a list that ends with the run.
    wnd.SetBookItems(nullptr);
    wnd.Refresh();
    if (!accepted)
        return std::nullopt;
    return keep;
}
