#pragma once

#include "BookColumns.h"
#include "BookItem.h"
#include "BookItemsColumns.h"
#include "BookItemsFrameLogic.h"
#include "BookWindowServices.h"
#include "ScriptedUi.h"
#include "StorageTestSupport.h"

#include "Exception.h"
#include "ObjectList.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Lgdataspace {
class TBook;
class TEwBook;
} // namespace Lgdataspace
namespace Dbstorage {
class TLgDBStorage;
}

// Loads the Polish language texts through lingo.so once per process.
void UseBookTestLanguage();

// The grid's summed columns in the book's order (7 to 14), then the research value (16), each
// with the book column it shows: written out here, apart from the program's own tables.
struct SummedBookColumn
{
    ColumnRole Role;
    Lgdataspace::BookColumn Column;
};
inline constexpr SummedBookColumn kSummedBookColumns[] = {
    {ColumnRole::Sales, Lgdataspace::Sales},
    {ColumnRole::OtherRevenue, Lgdataspace::OtherRevenue},
    {ColumnRole::TotalRevenue, Lgdataspace::TotalRevenue},
    {ColumnRole::Goods, Lgdataspace::GoodsPurchase},
    {ColumnRole::IncidentalCosts, Lgdataspace::SideCosts},
    {ColumnRole::Salaries, Lgdataspace::Wages},
    {ColumnRole::OtherExpenses, Lgdataspace::OtherExpenses},
    {ColumnRole::TotalExpenses, Lgdataspace::TotalExpenses},
    {ColumnRole::Research, Lgdataspace::ResearchCosts},
};

// The program around the book windows, answered from the test: every call is recorded; the
// editors and dialogs answer what the test set.
class ScriptedBookServices : public BookWindowServices
{
public:
    // Saves counts the durable steps: the outermost commits of edit sessions on the store
    // installed for the test.
    ScriptedBookServices();
    ~ScriptedBookServices() override;
    void UnbookCashRegisterPayments(const std::vector<std::uint32_t>& ids) override
    {
        Unbooked.push_back(ids);
    }
    void ExchangeCashRegisterPaymentRefs(std::uint32_t a, std::uint32_t b) override
    {
        Exchanged.push_back({a, b});
    }
    bool BookItemHasCashRegisterPayment(std::uint32_t id) override
    {
        if (PaymentLookupFails)
            throw Exception(QStringLiteral("lookup failed"));
        return PaidEntries.contains(id);
    }
    void StoreCustomerInDictionary(const Lgdataspace::TCustomer& customer) override;
    QString RequestNextSeqNo(std::uint32_t, TDateTime, const QString& prefix, const QString&,
                             std::uint32_t) override
    {
        return prefix + QString::number(++SeqNo);
    }
    bool EditBookItem(Lgdataspace::TBookItem& entry) override
    {
        ++Edits;
        return EditBook ? EditBook(entry) : true;
    }
    bool EditEwBookItem(Lgdataspace::TEwBookItem& entry) override
    {
        return EditEw ? EditEw(entry) : true;
    }
    std::optional<std::uint32_t> PickBookItemTemplate() override { return Picked; }
    std::optional<std::uint32_t> PickEwBookItemTemplate() override { return Picked; }
    std::optional<std::uint32_t> PickInternalReceipt() override { return Picked; }
    std::optional<std::uint32_t> PickCostUpdateReceipt() override { return Picked; }
    std::uint32_t CreateInternalReceipt(std::uint32_t) override { return Picked.value_or(0); }
    std::uint32_t CreateCostUpdateReceipt(std::uint32_t, int month, int year) override
    {
        ReceiptPeriod = {month, year};
        return Picked.value_or(0);
    }
    std::optional<DepreciationBookingAnswer>
    AskDepreciationBooking(const DepreciationBookingRequest& request) override
    {
        DepreciationAsked = request;
        return Depreciation;
    }
    std::optional<PayrollBookingAnswer> AskPayrollBooking(const Lgdataspace::TPayroll&, int,
                                                          int) override
    {
        return Payroll;
    }
    bool HasCashRegisterImport() const override { return true; }
    bool ImportCashRegister(CashRegisterBooking& booking) override
    {
        return CashRegisterImport && CashRegisterImport(booking);
    }
    // Keeps every entry unless the test answers otherwise.
    std::optional<std::vector<bool>> PickImportedEntries(const TBasicObjectList& entries,
                                                         bool vatColumns,
                                                         const ImportedEntryNotes& notes) override
    {
        PickedWithVatColumns.push_back(vatColumns);
        PickedNotes = notes;
        if (PickImported)
            return PickImported(entries);
        return std::vector<bool>(std::size_t(entries.GetCount()), true);
    }
    InvoiceImportWindows* InvoiceImports() override { return InvoiceImportPeers; }

    std::set<std::uint32_t> PaidEntries;
    bool PaymentLookupFails = false;
    // Name, address and tax id of each contractor handed to the dictionary.
    std::vector<QStringList> DictionaryCustomers;
    int Saves = 0;
    int Edits = 0;
    int SeqNo = 0;
    std::function<bool(Lgdataspace::TBookItem&)> EditBook;
    std::function<bool(Lgdataspace::TEwBookItem&)> EditEw;
    std::optional<std::uint32_t> Picked;
    std::pair<int, int> ReceiptPeriod;
    std::vector<std::vector<std::uint32_t>> Unbooked;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Exchanged;
    std::optional<DepreciationBookingRequest> DepreciationAsked;
    std::optional<DepreciationBookingAnswer> Depreciation;
    std::optional<PayrollBookingAnswer> Payroll;
    std::function<bool(CashRegisterBooking&)> CashRegisterImport;
    std::function<std::optional<std::vector<bool>>(const TBasicObjectList&)> PickImported;
    std::vector<bool> PickedWithVatColumns;
    // What the last import noted of the entries it offered.
    ImportedEntryNotes PickedNotes;
    InvoiceImportWindows* InvoiceImportPeers = nullptr;

private:
    Dbstorage::TLgDBStorage* FStore;
};

// A stored book of the year with its months open from openMonth on (none when 0).
std::unique_ptr<Lgdataspace::TBook> MakeStoredBook(int year, int openMonth, bool vatTaxable = true);
// The same for a lump-sum record.
std::unique_ptr<Lgdataspace::TEwBook> MakeStoredEwBook(int year, int openMonth);
// Some of the book's own values and its company's, then every month's status and entries, in list
// order; with the marks that decide what the next store inserts and deletes (an entry put back may
// stay marked changed: the next store then writes it as it is).
std::string HeldBook(const Lgdataspace::TBook& book, bool withMarks);
// The same of the book as the store holds it.
std::string StoredBook(std::uint32_t id);
// A stored internal (types 1, 2) or cost-update (3 to 5) receipt; its id.
std::uint32_t StoreReceipt(std::uint32_t documentType, const QString& number, double amount,
                           TDateTime issued);

// The entries frame's logic over a test database, with the scripted program around it.
class BookItemsFrameFixture : public testing::Test
{
protected:
    // The amount of each entry the frame shows, in its order.
    std::vector<Currency> Amounts() const
    {
        std::vector<Currency> amounts;
        for (const TBasicDataObject* row : FLogic.Rows())
            amounts.push_back(static_cast<const Lgdataspace::TBookItem*>(row)->Amount.GetValue());
        return amounts;
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    BookItemsFrameLogic FLogic{FServices, FUi};
};

// A stored 2026 book whose October holds what a damaged or crafted file can: two entries of
// the top amount in the sales column (so the column's sum passes the reach), one of 1 234,56 zł
// of other expenses, one of 1,00 zł of side costs dated 1e300 (past every calendar, also as the
// store keeps it) and one of 5,00 zł in a column the book does not have; entry n's document is
// FV/n/10/2026.
struct UnreadableBook
{
    std::uint32_t Id = 0;
    // The entries' positions in the month, in the order above.
    static constexpr int kTop = 0, kSecondTop = 1, kReal = 2, kFarDate = 3, kUnknownColumn = 4;
    static constexpr int kMonth = 10;
};
UnreadableBook StoreUnreadableBook();
// An amount written "1 234,56" in the locale's separators, as the lists show amounts; a trailing
// blank stays.
QString InLocale(const char16_t* shown);
