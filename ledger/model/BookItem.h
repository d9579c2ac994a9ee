#pragma once

#include "BookColumns.h"
#include "Customer.h"
#include "DataVersions.h"
#include "LedgerValues.h"
#include "VatRecord.h"

#include <optional>
#include <vector>

namespace Lgdataspace {

class TBasicDocumentData;
class TBook;
class TBookItemTemplate;
class TBookMonth;
class TCashRegisterPayment;
class TCostUpdateReceipt;
class TInternalReceipt;
class TPartner;

// One entry of the revenue-and-expense book with its contractor and VAT part.
class TBookItem : public TBasicDataObject
{
    friend class TBookFigures;
    // The entry's place in its book's open figures, which check it is theirs; beside the base's
    // fields, which a reader of the figures touches anyway.
    mutable std::int32_t FFigureSlot = -1;

public:
    // Without bare the entry owns a contractor (under 242) and a VAT record (under 244).
    explicit TBookItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false);

    TUnsignedIntegerProperty BookMonth{this, 0, 232};
    // The running number within the book year; 0 for an entry not shown in the book.
    TIntegerProperty ItemPos{this, 0, 233};
    TDateProperty EventDate{this, Today(), 234};
    TVarcharProperty EventDescription{this, {}, 235};
    TVarcharProperty DocumentSeqNo{this, {}, 236};
    TCurrencyProperty Amount{this, {}, 237};
    // A BookColumn of 1-6 or 9.
    TUnsignedIntegerProperty Account{this, 1, 238};
    TVarcharProperty ResearchAndDevelopmentDescription{
        this, {}, 239, Sign(DataVersion::LG400VAR17)};
    TVarcharProperty Remarks{this, {}, 240};
    TCurrencyProperty FreeColumn{this, {}, 241};
    TUnsignedIntegerProperty Customer{this, 0, 242};
    TBooleanProperty UndefinedCustomer{this, false, 243};
    TUnsignedIntegerProperty VatRecord{this, 0, 244};
    TBooleanProperty SelectedPartnerOnly{this, false, 245};
    TUnsignedIntegerProperty Partner{this, 0, 246};
    TBooleanProperty Investment{this, false, 247};
    TBooleanProperty StockTaking{this, false, 248, Sign(DataVersion::LG510VAR18)};
    // 1 opening, 2 intermediate, 3 closing.
    TUnsignedIntegerProperty StockTakingType{this, 0, 249, Sign(DataVersion::LG510VAR18)};
    TBooleanProperty CashAccounting{this, false, 250, Sign(DataVersion::LG1100VR25)};
    TBooleanProperty SkipFromHealth{this, false, 251, Sign(DataVersion::LG1100VR25)};
    TVarcharProperty KsefNo{this, {}, 252, Sign(DataVersion::LG1200VR26)};

    // Owned; null for a bare entry.
    TCustomer* CustomerObject = nullptr;
    TVatRecord* VatRecordObject = nullptr;

    virtual Currency GetSales() const;
    virtual Currency GetOtherRevenue() const;
    virtual Currency GetTotalRevenue() const;
    virtual Currency GetHealthExcludedAmount() const;
    virtual Currency GetGoodsPurchase() const;
    virtual Currency GetSideCosts() const;
    virtual Currency GetWages() const;
    virtual Currency GetOtherExpenses() const;
    virtual Currency GetTotalExpenses() const;
    virtual Currency GetResearchCosts() const;
    virtual Currency GetCumulativeSales() const;
    virtual Currency GetCumulativeOtherRevenue() const;
    virtual Currency GetCumulativeTotalRevenue() const;
    virtual Currency GetCumulativeGoodsPurchase() const;
    virtual Currency GetCumulativeSideCosts() const;
    virtual Currency GetCumulativeWages() const;
    virtual Currency GetCumulativeOtherExpenses() const;
    virtual Currency GetCumulativeTotalExpenses() const;
    virtual Currency GetCumulativeResearchCosts() const;
    // Year to date up to and including this entry; 0 for a kind that is no BookColumn.
    virtual Currency GetCumulative(int kind) const;
    virtual TBookMonth* GetBookMonth() const;
    virtual TBook* GetBook() const;
    virtual bool IsShownInBook() const;
    virtual bool IsCountedInColumns() const;
    virtual void AssignFromTemplate(const TBookItemTemplate& source);
    virtual void AssignFromInternalReceipt(const TInternalReceipt& receipt);
    virtual void AssignFromCostUpdateReceipt(const TCostUpdateReceipt& receipt);
    // Needs the payment's register document (the payment in its item's list).
    virtual void AssignFromCashRegisterPayment(const TCashRegisterPayment& payment);

    // Not stored: the id of the register payment the entry was last filled from.
    std::uint32_t Tag = 0;

    // What a template carries: description, amount, column, remarks, markings, contractor,
    // VAT lines (as new lines) and qualification. Dates, numbers, the free column, partner and
    // stock-taking settings stay as they are.
    void CopyReusableFrom(const TBookItem& source);

    // The entry's value in a column kind (the getters above); 0 for other kinds.
    Currency ColumnValue(int kind) const;
    // The value a cell of the book shows in a column kind: none (a dash) for an entry the
    // column totals leave out, so that every summed column's cells add up to its total.
    std::optional<Currency> ShownColumnValue(int kind) const;
    // A stock-taking's value as the stock-taking table takes it (amount and free column); none
    // for another entry.
    std::optional<Currency> StockTakingValue() const;
    // The remarks the book shows: a stock-taking's value before the entry's own remarks, as its
    // summed columns show none; amountText writes the amount as the cells around it do.
    QString ShownRemarks(QString (*amountText)(Currency)) const;
    // Adds the entry's health-excluded amount, and its amount to its column when it counts
    // there, as a month's totals take it; the caller skips a deleted entry.
    void AddTo(ColumnTotals& totals) const;
    // The VAT lines a month's VAT totals take; null for an entry deleted or kept out of the
    // VAT accounting.
    const TVatItemsList* CountedVatLines() const;

private:
    // A document without VAT accounting, booked on its issue date with an undefined contractor.
    void FillFromReceipt(const TBasicDocumentData& document, Currency amount, int account,
                         std::uint32_t vatQualification);
};

// An amount as the book's cells and remarks write it (two decimals, the regional separators): the
// entry grid, its page files and the JPK_PKPIR remarks show a stock-taking's value alike.
QString BookAmountText(Currency value);

class TBookItemsList : public TItemsListBase<TBookItem, kBookItemClass, 20>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Currency GetSalesTotal() const;
    virtual Currency GetOtherRevenueTotal() const;
    virtual Currency GetTotalRevenueTotal() const;
    virtual Currency GetGoodsPurchaseTotal() const;
    virtual Currency GetSideCostsTotal() const;
    virtual Currency GetWagesTotal() const;
    virtual Currency GetOtherExpensesTotal() const;
    virtual Currency GetTotalExpensesTotal() const;
    virtual Currency GetResearchCostsTotal() const;
    virtual Currency GetHealthExcludedTotal() const;
    virtual TBookMonth* GetBookMonth() const;
    virtual int GetShownCount() const;
    // 0 when the book keeps no VAT.
    virtual Currency GetVatNetTotal() const;
    virtual Currency GetVatTotal() const;
    virtual Currency GetVatGrossTotal() const;
    // Appends new copies (marked inserted) of the source's active entries, then renumbers the
    // book. Each copy is also appended to copies when given.
    virtual void AppendCopies(const TBookItemsList& source,
                              std::vector<TBookItem*>* copies = nullptr);
    // Running numbers of this month's entries, continuing those of the earlier months.
    virtual void Renumber();
    // Numbers the shown entries from start on; returns the number after the last one given.
    std::int32_t NumberFrom(std::int32_t start);
    virtual Currency GetPartnerSales(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenue(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenue(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchase(const TPartner& partner) const;
    virtual Currency GetPartnerSideCosts(const TPartner& partner) const;
    virtual Currency GetPartnerWages(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerResearchCosts(const TPartner& partner) const;
    virtual Currency GetPartnerHealthExcluded(const TPartner& partner) const;

    // Every column total in one pass over the entries.
    ColumnTotals GetTotals() const;
    // Every column of a partner's share in one pass.
    ColumnTotals GetPartnerTotals(const TPartner& partner) const;

private:
    Currency SumVat(Currency (TVatItemsList::*lineSum)() const,
                    Currency VatTotals::*frozenSum) const;
};

} // namespace Lgdataspace
