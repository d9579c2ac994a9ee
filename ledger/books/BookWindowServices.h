#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "InvoiceConverters.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CashRegisterBooking;
class InvoiceImportWindows;
class TBasicObjectList;

namespace Lgdataspace {
class TBookItem;
class TCustomer;
class TEwBookItem;
class TPayroll;
} // namespace Lgdataspace

// What the book windows' logic asks of the program around it: the
// ledger's own requests, and the editors, pickers and dialogs of the other windows. The program
// answers through the shell and the windows; tests answer from a script.

struct DepreciationBookingRequest
{
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    Currency Amount;
};

struct DepreciationBookingAnswer
{
    QString Title; // trimmed
    bool GenerateInternalReceipt = false;
};

struct PayrollBookingAnswer
{
    int Kind = 1;  // 0 salaries in one entry, 1 one entry per employee, 2 employer contributions
    QString Title; // as typed
    int BookingDay = 0;
    int SourceMonth = 0;
    int SourceYear = 0;
    bool GenerateInternalReceipt = false;
};

class BookWindowServices
{
public:
    virtual ~BookWindowServices() = default;

    virtual void UnbookCashRegisterPayments(const std::vector<std::uint32_t>& entryIds) = 0;
    virtual void ExchangeCashRegisterPaymentRefs(std::uint32_t first, std::uint32_t second) = 0;
    // Whether a cash-basis register payment refers to the stored entry.
    virtual bool BookItemHasCashRegisterPayment(std::uint32_t entryId) = 0;
    // A copy of the contractor, limited to its update columns, goes into the dictionary.
    virtual void StoreCustomerInDictionary(const Lgdataspace::TCustomer& customer) = 0;
    virtual QString RequestNextSeqNo(std::uint32_t documentType, TDateTime date,
                                     const QString& prefix, const QString& suffix,
                                     std::uint32_t padding) = 0;

    // Modal editors of a new or stored entry: true when the user confirmed.
    virtual bool EditBookItem(Lgdataspace::TBookItem& entry) = 0;
    virtual bool EditEwBookItem(Lgdataspace::TEwBookItem& entry) = 0;
    // Pickers: the picked id, none when the user cancelled.
    virtual std::optional<std::uint32_t> PickBookItemTemplate() = 0;
    virtual std::optional<std::uint32_t> PickEwBookItemTemplate() = 0;
    virtual std::optional<std::uint32_t> PickInternalReceipt() = 0;
    virtual std::optional<std::uint32_t> PickCostUpdateReceipt() = 0;
    // A new receipt filled in and stored by its window: its id, 0 when cancelled.
    virtual std::uint32_t CreateInternalReceipt(std::uint32_t documentType) = 0;
    virtual std::uint32_t CreateCostUpdateReceipt(std::uint32_t documentType, int month,
                                                  int year) = 0;
    // Whether the program has the windows behind the template, receipt and editor calls yet;
    // the actions that need a missing one stay off.
    virtual bool HasEntryEditor() const { return true; }
    virtual bool HasTemplatePickers() const { return true; }
    virtual bool HasEwTemplatePicker() const { return HasTemplatePickers(); }
    virtual bool HasReceiptWindows() const { return true; }
    virtual bool HasCashRegisterImport() const { return false; }
    // The cash-basis register import into the booking's month; true when entries were added.
    virtual bool ImportCashRegister(CashRegisterBooking&) { return false; }
    // The imported-items window ("Dokumenty do zaksięgowania") over converted entries, with or
    // without the VAT columns, telling what the notes say of their entries: one flag per item of
    // the list, in index order, true for those the user keeps; none when cancelled.
    virtual std::optional<std::vector<bool>> PickImportedEntries(const TBasicObjectList&, bool,
                                                                 const ImportedEntryNotes&)
    {
        return std::nullopt;
    }
    // The windows and converters of the document imports; none while the program has no
    // converters, and then the import actions stay off.
    virtual InvoiceImportWindows* InvoiceImports() { return nullptr; }
    // The booking dialogs: none when the user cancelled.
    virtual std::optional<DepreciationBookingAnswer>
    AskDepreciationBooking(const DepreciationBookingRequest& request) = 0;
    virtual std::optional<PayrollBookingAnswer>
    AskPayrollBooking(const Lgdataspace::TPayroll& payroll, int year, int month) = 0;
};
