#pragma once

#include "BookWindowServices.h"

#include <functional>
#include <memory>

class BookAccountChoice;
class TBookDepreciationWnd;
class TBookPayrollWnd;
class TCashRegisterImportWnd;
class TCashRegisterMatchedPaymentsWnd;
class TImportedBookItemsWnd;
class UiServices;

// The book windows' services in the program: the shell's data file and ledger requests, the
// booking dialogs of this module, and the editors, pickers and receipt windows that the other
// window modules install as they come.
class ShellBookServices final : public BookWindowServices
{
public:
    explicit ShellBookServices(UiServices& ui);
    ~ShellBookServices() override;

    void UnbookCashRegisterPayments(const std::vector<std::uint32_t>& entryIds) override;
    void ExchangeCashRegisterPaymentRefs(std::uint32_t first, std::uint32_t second) override;
    bool BookItemHasCashRegisterPayment(std::uint32_t entryId) override;
    void StoreCustomerInDictionary(const Lgdataspace::TCustomer& customer) override;
    QString RequestNextSeqNo(std::uint32_t documentType, TDateTime date, const QString& prefix,
                             const QString& suffix, std::uint32_t padding) override;
    bool EditBookItem(Lgdataspace::TBookItem& entry) override;
    bool EditEwBookItem(Lgdataspace::TEwBookItem& entry) override;
    std::optional<std::uint32_t> PickBookItemTemplate() override;
    std::optional<std::uint32_t> PickEwBookItemTemplate() override;
    std::optional<std::uint32_t> PickInternalReceipt() override;
    std::optional<std::uint32_t> PickCostUpdateReceipt() override;
    std::uint32_t CreateInternalReceipt(std::uint32_t documentType) override;
    std::uint32_t CreateCostUpdateReceipt(std::uint32_t documentType, int month, int year) override;
    std::optional<DepreciationBookingAnswer>
    AskDepreciationBooking(const DepreciationBookingRequest& request) override;
    std::optional<PayrollBookingAnswer> AskPayrollBooking(const Lgdataspace::TPayroll& payroll,
                                                          int year, int month) override;
    bool HasEntryEditor() const override { return bool(EntryEditor); }
    bool HasTemplatePickers() const override { return bool(TemplatePicker); }
    bool HasEwTemplatePicker() const override { return TemplatePicker && EwTemplatePickerReady; }
    bool HasReceiptWindows() const override { return bool(ReceiptPicker); }
    bool HasCashRegisterImport() const override { return true; }
    bool ImportCashRegister(CashRegisterBooking& booking) override;
    std::optional<std::vector<bool>> PickImportedEntries(const TBasicObjectList& entries,
                                                         bool vatColumns,
                                                         const ImportedEntryNotes& notes) override;
    InvoiceImportWindows* InvoiceImports() override { return ImportWindows; }

    // Installed by the window modules that own these windows.
    std::function<bool(Lgdataspace::TBookItem&)> EntryEditor;
    std::function<bool(Lgdataspace::TEwBookItem&)> EwEntryEditor;
    std::function<std::optional<std::uint32_t>(bool lumpSum)> TemplatePicker;
    // Whether TemplatePicker also answers for lump-sum templates.
    bool EwTemplatePickerReady = false;
    // costUpdate false: internal receipts.
    std::function<std::optional<std::uint32_t>(bool costUpdate)> ReceiptPicker;
    std::function<std::uint32_t(std::uint32_t type, int month, int year)> ReceiptCreator;
    // The document imports' windows and converters, and the window of documents to post that
    // replaces the plain one; installed by the import module (not owned).
    InvoiceImportWindows* ImportWindows = nullptr;
    std::function<std::optional<std::vector<bool>>(const TBasicObjectList&, bool vatColumns,
                                                   const ImportedEntryNotes&)>
        ImportedEntriesPicker;

    UiServices& Ui() const { return FUi; }
    TBookDepreciationWnd& DepreciationWnd();
    TBookPayrollWnd& PayrollWnd();
    TImportedBookItemsWnd& ImportedItemsWnd();

private:
    UiServices& FUi;
    std::unique_ptr<TBookDepreciationWnd> FDepreciationWnd;
    std::unique_ptr<TBookPayrollWnd> FPayrollWnd;
    std::unique_ptr<BookAccountChoice> FImportAccount;
    std::unique_ptr<TCashRegisterImportWnd> FCashRegisterImportWnd;
    std::unique_ptr<TCashRegisterMatchedPaymentsWnd> FMatchedPaymentsWnd;
    std::unique_ptr<TImportedBookItemsWnd> FImportedItemsWnd;
};
