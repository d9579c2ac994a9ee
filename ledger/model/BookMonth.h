#pragma once

#include "BookItem.h"

#include <memory>

namespace Lgdataspace {

class TBook;
class TBookFigures;
class TContributions;
class TStockTakingTable;

// One month of a book: its entries, its status and every monthly and year-to-date figure.
class TBookMonth : public TBasicDataObject
{
public:
    enum Statuses : std::uint32_t
    {
        OutsideBook = 1,
        NotOpened = 2,
        Open = 3,
        Closed = 4
    };

    explicit TBookMonth(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false);

    TUnsignedIntegerProperty Book{this, 0, 282};
    TIntegerProperty Month{this, 1, 283};
    TUnsignedIntegerProperty Status{this, NotOpened, 284};
    TIntegerProperty AuxiliaryNumber{this, 0, 285};

    // Owned; null for a bare month.
    TBookItemsList* Items = nullptr;

    virtual Currency GetSales() const;
    virtual Currency GetOtherRevenue() const;
    virtual Currency GetTotalRevenue() const;
    virtual Currency GetHealthExcludedAmount() const;
    virtual Currency GetGoodsPurchase() const;
    virtual Currency GetSideCosts() const;
    virtual Currency GetWages() const;
    virtual Currency GetOtherExpenses() const;
    virtual Currency GetTotalExpenses() const;
    virtual Currency GetTotalCosts() const;
    virtual Currency GetIncome() const;
    virtual Currency GetResearchCosts() const;
    virtual Currency GetCumulativeSales() const;
    virtual Currency GetCumulativeOtherRevenue() const;
    virtual Currency GetCumulativeTotalRevenue() const;
    virtual Currency GetCumulativeGoodsPurchase() const;
    virtual Currency GetCumulativeSideCosts() const;
    virtual Currency GetCumulativeWages() const;
    virtual Currency GetCumulativeOtherExpenses() const;
    virtual Currency GetCumulativeTotalExpenses() const;
    virtual Currency GetCumulativeTotalCosts() const;
    virtual Currency GetCumulativeIncome() const;
    virtual Currency GetCumulativeResearchCosts() const;
    // The owner's own contributions; 0 in a partnership.
    virtual Currency GetRetirement() const;
    virtual Currency GetHealth() const;
    virtual Currency GetPaidHealth() const;
    virtual Currency GetCumulativeRetirement() const;
    virtual Currency GetCumulativeHealth() const;
    virtual Currency GetCumulativePaidHealth() const;
    virtual TBook* GetBook() const;
    // The month just before the book's first month of a book kept elsewhere before.
    virtual bool IsCarryOverMonth() const;
    virtual TBookMonth* GetPreviousMonth() const;
    virtual TBookMonth* GetNextMonth() const;
    // 1 before 2016, 2 up to 2025, 3 from 2026; 0 without a book.
    virtual int GetFormVersion() const;
    virtual Currency GetPartnerSales(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenue(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenue(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchase(const TPartner& partner) const;
    virtual Currency GetPartnerSideCosts(const TPartner& partner) const;
    virtual Currency GetPartnerWages(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerTotalCosts(const TPartner& partner) const;
    virtual Currency GetPartnerRetirement(const TPartner& partner) const;
    virtual Currency GetPartnerHealth(const TPartner& partner) const;
    virtual Currency GetPartnerPaidHealth(const TPartner& partner) const;
    virtual Currency GetPartnerCumulativeRetirement(const TPartner& partner) const;
    virtual Currency GetPartnerCumulativeHealth(const TPartner& partner) const;
    virtual Currency GetPartnerCumulativePaidHealth(const TPartner& partner) const;
    virtual Currency GetPartnerIncome(const TPartner& partner) const;
    virtual Currency GetPartnerHealthExcluded(const TPartner& partner) const;
    // Deletes every entry, sets the month not opened and renumbers the book.
    virtual void ClearEntries();

    // Every column figure of the month (index 0 the health-excluded amount); from the frozen
    // figures while the book has them.
    ColumnTotals GetColumnTotals() const;
    // The same, always from the entries.
    ColumnTotals ComputeColumnTotals() const;
    // Whether the month's figures are its entries' totals; otherwise they are OpeningTotals.
    bool CountsEntries() const;
    // A carry-over month's opening figures; nothing for any other month.
    ColumnTotals OpeningTotals() const;
    ColumnTotals GetPartnerColumnTotals(const TPartner& partner) const;
    // Summed over the book's active months numbered up to this one, or below it.
    ColumnTotals GetCumulativeTotals() const;
    ColumnTotals GetTotalsBefore() const;
    bool ClosedOnly() const { return FClosedOnly; }
    void SetClosedOnly(bool value) { FClosedOnly = value; }
    // The book's frozen figures while a TBookFiguresScope is open; null otherwise.
    const TBookFigures* Figures() const;

    enum class ContributionKind
    {
        PaidSocial,
        Health,
        PaidHealth
    };
    static Currency ContributionOf(const TContributions* contributions, std::int32_t month,
                                   ContributionKind kind);

    // Income tax, year to date (BookMonthTax.cpp). The list's ComputeAll fills the caches of
    // every month first; bases, taxes and instalments read them. Bases and taxes due are whole
    // złoty and never negative. partner null: the sole proprietor.
    virtual void ComputeTaxationCore(bool includeStockTaking);
    // With the book's stock-taking table already built; null leaves the stock out.
    void ComputeTaxationCore(const TStockTakingTable* stockTaking);
    // Each builds the book's stock-taking table; a computation over the months builds it once.
    virtual Currency GetStockTakingDifference() const;
    virtual Currency GetPartnerStockTakingDifference(const TPartner& partner) const;
    Currency StockTakingDifference(const TStockTakingTable& table) const;
    virtual Currency GetTaxationBasis() const;
    virtual Currency GetPartnerTaxationBasis(const TPartner* partner) const;
    virtual Currency GetTax(const TPartner* partner) const;
    virtual Currency GetTaxDue(const TPartner* partner) const;
    Currency GetOwnTax() const { return GetTax(nullptr); }
    Currency GetOwnTaxDue() const { return GetTaxDue(nullptr); }
    Currency GetPartnerTax(const TPartner& partner) const { return GetTax(&partner); }
    Currency GetPartnerTaxDue(const TPartner& partner) const { return GetTaxDue(&partner); }
    virtual Currency GetInstallment() const;
    virtual Currency GetPartnerInstallment(const TPartner& partner) const;

protected:
    // The taxation core's results of the month and of each partner.
    struct TPartnerTaxationCoreValue
    {
        const TPartner* Partner = nullptr;
        Currency Income;
        Currency StockTakingDifference;
    };
    Currency FIncome;
    Currency FStockTakingDifference;
    std::vector<TPartnerTaxationCoreValue> FPartnerCache;

private:
    // While only closed months are asked for, a month that is not closed shows nothing.
    bool IsCountedByStatus() const;
    Currency OwnContribution(ContributionKind kind) const;
    Currency CumulativeOwnContribution(ContributionKind kind) const;
    Currency PartnerContribution(const TPartner& partner, ContributionKind kind) const;
    Currency CumulativePartnerContribution(const TPartner& partner, ContributionKind kind) const;
    // The book's active months numbered up to this month, this one included.
    template <typename Visit> void ForMonthsUpToThis(Visit visit) const;

    bool FClosedOnly = false;
};

class TBookMonthsList : public TItemsListBase<TBookMonth, kBookMonthClass, 22>
{
public:
    // Starts with months 1 to 12.
    explicit TBookMonthsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);
    ~TBookMonthsList() override;

    virtual Currency GetSalesTotal() const;
    virtual Currency GetOtherRevenueTotal() const;
    virtual Currency GetTotalRevenueTotal() const;
    virtual Currency GetGoodsPurchaseTotal() const;
    virtual Currency GetSideCostsTotal() const;
    virtual Currency GetWagesTotal() const;
    virtual Currency GetOtherExpensesTotal() const;
    virtual Currency GetTotalExpensesTotal() const;
    virtual Currency GetTotalCostsTotal() const;
    virtual Currency GetRetirementTotal() const;
    virtual Currency GetHealthTotal() const;
    virtual Currency GetIncomeTotal() const;
    virtual Currency GetHealthExcludedTotal() const;
    virtual TBook* GetBook() const;
    virtual int GetEntryCount() const;
    virtual void RenumberAll();
    virtual void SetClosedOnly(bool value);
    virtual TBookMonth* FindMonth(std::int32_t month) const;
    virtual Currency GetPartnerSalesTotal(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenueTotal(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenueTotal(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchaseTotal(const TPartner& partner) const;
    virtual Currency GetPartnerSideCostsTotal(const TPartner& partner) const;
    virtual Currency GetPartnerWagesTotal(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpensesTotal(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpensesTotal(const TPartner& partner) const;
    virtual Currency GetPartnerTotalCostsTotal(const TPartner& partner) const;
    virtual Currency GetPartnerRetirementTotal(const TPartner& partner) const;
    virtual Currency GetPartnerHealthTotal(const TPartner& partner) const;
    virtual Currency GetPartnerIncomeTotal(const TPartner& partner) const;
    virtual Currency GetPartnerHealthExcludedTotal(const TPartner& partner) const;
    // Deletes every month, then adds months 1 to 12, each marked to be inserted.
    virtual void CreateMonths();

    // Income tax (BookMonthTax.cpp): the taxation core of every active month, in list order.
    virtual void ComputeAll(bool includeStockTaking);
    virtual Currency GetStockTakingDifferenceTotal() const;
    virtual Currency GetPartnerStockTakingDifferenceTotal(const TPartner& partner) const;

    ColumnTotals GetYearTotals() const;
    ColumnTotals GetPartnerYearTotals(const TPartner& partner) const;
    const TBookFigures* Figures() const { return FFigures.get(); }

    // While a book is copied as a new one its months are made afresh: the source's months and
    // entries are not copied only to be deleted again.
    bool AssignAsNew(const TBasicDataObject& source, bool restricted = false) override;

private:
    friend class TBook;
    friend class TBookFiguresScope;
    bool FFreshOnCopy = false;
    template <typename Figure> Currency SumOverMonths(Figure figure) const;
    std::unique_ptr<TBookFigures> FFigures;
};

} // namespace Lgdataspace
