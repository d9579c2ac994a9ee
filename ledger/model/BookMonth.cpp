/*
 * Derives monthly, year-to-date and yearly figures from the entries, the opening amounts of a book
 * begun elsewhere and the contribution records. A month's status and its closed-only flag decide
 * whether it counts, and cumulative figures visit months by number through ForMonthsUpToThis.
 * Column totals come from the book's frozen figures when there are some and are computed
 * otherwise; partner figures and contributions are computed on each call. The list creates the
 * twelve months, adds them up and hands the running entry number from one to the next.
 */
#include "BookMonth.h"

#include "Book.h"
#include "BookFigures.h"
#include "Company.h"

namespace Lgdataspace {

// A bare month has no entry list, so Items must be tested before use throughout.
TBookMonth::TBookMonth(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kBookMonthClass, owner, linkColumn, referential)
{
    if (!bare)
        Items = &Attach(std::make_unique<TBookItemsList>(this, 232));
}

// The book is two owners up, behind the list of months. A month without an owner has no book.
TBook* TBookMonth::GetBook() const
{
    TBasicDataObject* list = Owner();
    return list ? AsItemOf<TBook>(list->Owner()) : nullptr;
}

// Null when the month is in no list or its list has no figures open; callers then compute for
// themselves.
const TBookFigures* TBookMonth::Figures() const
{
    const auto* list = AsItemOf<TBookMonthsList>(Owner());
    return list ? list->Figures() : nullptr;
}

// For a book with an external predecessor and FirstMonth 4 this is month 3. With FirstMonth 1 it
// would be month 0, which CreateMonths never makes, so no month qualifies.
bool TBookMonth::IsCarryOverMonth() const
{
    const TBook* book = GetBook();
    return book && book->HasExternalPredecessor.GetValue() &&
           Month.GetValue() == book->FirstMonth.GetValue() - 1;
}

// With the flag off every status passes; with it on just closed months do.
bool TBookMonth::IsCountedByStatus() const
{
    return !FClosedOnly || Status == Closed;
}

// True guarantees that Items is not null, which ComputeColumnTotals relies on.
bool TBookMonth::CountsEntries() const
{
    return Status != OutsideBook && IsCountedByStatus() && Items;
}

// If a book taken over from elsewhere starts in April, March returns the opening totals while
// January and February return zeros. A running sum therefore takes the opening amounts once.
ColumnTotals TBookMonth::OpeningTotals() const
{
    const TBook* book = Status == OutsideBook ? GetBook() : nullptr;
    return book && IsCarryOverMonth() ? book->GetOpeningTotals() : ColumnTotals();
}

// Works without the frozen figures. A month of the book that is skipped for not being closed also
// ends up in OpeningTotals, which gives zeros because its status is not OutsideBook.
ColumnTotals TBookMonth::ComputeColumnTotals() const
{
    return CountsEntries() ? Items->GetTotals() : OpeningTotals();
}

ColumnTotals TBookMonth::GetColumnTotals() const
{
    const TBookFigures* figures = Figures();
    return figures ? figures->MonthTotals(*this) : ComputeColumnTotals();
}

// Months are chosen by number, so their order in the list does not matter, and this month is among
// them unless deleted. A month without a book is visited alone, whether deleted or not.
template <typename Visit> void TBookMonth::ForMonthsUpToThis(Visit visit) const
{
    const TBook* book = GetBook();
    if (!book || !book->Months) {
        visit(*this);
        return;
    }
    const TBookMonthsList& months = *book->Months;
    for (int i = 0; i < months.GetCount(); ++i) {
        const TBookMonth* month = months.GetItem(i);
        if (month->IsNotDeleted() && month->Month.GetValue() <= Month.GetValue())
            visit(*month);
    }
}

ColumnTotals TBookMonth::GetCumulativeTotals() const
{
    if (const TBookFigures* figures = Figures())
        return figures->TotalsUpTo(*this);
    ColumnTotals sum;
    ForMonthsUpToThis([&sum](const TBookMonth& month) { sum += month.ComputeColumnTotals(); });
    return sum;
}

// The walk includes this month, so it is filtered out again by number. For a month without a book
// nothing remains and the result is zero.
ColumnTotals TBookMonth::GetTotalsBefore() const
{
    if (const TBookFigures* figures = Figures())
        return figures->TotalsBefore(*this);
    ColumnTotals sum;
    ForMonthsUpToThis([&](const TBookMonth& month) {
        if (month.Month.GetValue() < Month.GetValue())
            sum += month.ComputeColumnTotals();
    });
    return sum;
}

// Opening amounts exist only as totals, with no entries marked for a single partner, so every
// column is divided by the share: 1000 at one half gives 500. In counted months the entry list
// separates shared entries from the partner's own.
ColumnTotals TBookMonth::GetPartnerColumnTotals(const TPartner& partner) const
{
    if (Status == OutsideBook) {
        const TBook* book = GetBook();
        if (!book || !IsCarryOverMonth())
            return {};
        const ColumnTotals opening = book->GetOpeningTotals();
        ColumnTotals shares;
        for (int kind = 0; kind <= ResearchCosts; ++kind)
            shares[kind] = ShareOf(opening[kind], partner.Share.GetValue());
        // The sums are rebuilt from the partner's columns after all of them have been divided.
        shares.CompleteSums();
        return shares;
    }
    if (!IsCountedByStatus() || !Items)
        return {};
    return Items->GetPartnerTotals(partner);
}

// Without frozen figures each of these getters computes all columns again. For several values,
// keep one GetColumnTotals result.
Currency TBookMonth::GetSales() const
{
    return GetColumnTotals()[Sales];
}
Currency TBookMonth::GetOtherRevenue() const
{
    return GetColumnTotals()[OtherRevenue];
}
Currency TBookMonth::GetTotalRevenue() const
{
    return GetColumnTotals()[TotalRevenue];
}
Currency TBookMonth::GetGoodsPurchase() const
{
    return GetColumnTotals()[GoodsPurchase];
}
Currency TBookMonth::GetSideCosts() const
{
    return GetColumnTotals()[SideCosts];
}
Currency TBookMonth::GetWages() const
{
    return GetColumnTotals()[Wages];
}
Currency TBookMonth::GetOtherExpenses() const
{
    return GetColumnTotals()[OtherExpenses];
}
Currency TBookMonth::GetTotalExpenses() const
{
    return GetColumnTotals()[TotalExpenses];
}
Currency TBookMonth::GetResearchCosts() const
{
    return GetColumnTotals()[ResearchCosts];
}
// Total costs and income are no columns of their own; ColumnTotals works them out from the others.
Currency TBookMonth::GetTotalCosts() const
{
    return GetColumnTotals().TotalCosts();
}
Currency TBookMonth::GetIncome() const
{
    return GetColumnTotals().Income();
}
Currency TBookMonth::GetHealthExcludedAmount() const
{
    return GetColumnTotals()[ColumnTotals::kHealthExcluded];
}

// These sum every month up to this one on each call when no figures are frozen, so reading them
// for twelve months walks January's entries twelve times.
Currency TBookMonth::GetCumulativeSales() const
{
    return GetCumulativeTotals()[Sales];
}
Currency TBookMonth::GetCumulativeOtherRevenue() const
{
    return GetCumulativeTotals()[OtherRevenue];
}
Currency TBookMonth::GetCumulativeTotalRevenue() const
{
    return GetCumulativeTotals()[TotalRevenue];
}
Currency TBookMonth::GetCumulativeGoodsPurchase() const
{
    return GetCumulativeTotals()[GoodsPurchase];
}
Currency TBookMonth::GetCumulativeSideCosts() const
{
    return GetCumulativeTotals()[SideCosts];
}
Currency TBookMonth::GetCumulativeWages() const
{
    return GetCumulativeTotals()[Wages];
}
Currency TBookMonth::GetCumulativeOtherExpenses() const
{
    return GetCumulativeTotals()[OtherExpenses];
}
Currency TBookMonth::GetCumulativeTotalExpenses() const
{
    return GetCumulativeTotals()[TotalExpenses];
}
Currency TBookMonth::GetCumulativeTotalCosts() const
{
    return GetCumulativeTotals().TotalCosts();
}
Currency TBookMonth::GetCumulativeIncome() const
{
    return GetCumulativeTotals().Income();
}
Currency TBookMonth::GetCumulativeResearchCosts() const
{
    return GetCumulativeTotals()[ResearchCosts];
}

// --- contributions

Currency TBookMonth::ContributionOf(const TContributions* contributions, std::int32_t month,
                                    ContributionKind kind)
{
    // The month is checked to be positive before the cast, since a negative number would turn into
    // a huge unsigned one. Missing contributions or a missing record count as zero.
    const TContributionMonth* record = contributions && contributions->Months && month > 0
                                           ? contributions->Months->FindMonth(std::uint32_t(month))
                                           : nullptr;
    if (!record)
        return {};
    switch (kind) {
    case ContributionKind::PaidSocial:
        return record->PaidSocial.GetValue();
    case ContributionKind::Health:
        return record->Health.GetValue();
    case ContributionKind::PaidHealth:
        return record->PaidHealth.GetValue();
    }
    // Reached for a kind that is none of the enumerators above.
    return {};
}

// A partnership returns zero, because there the contributions are read from each partner's record
// through PartnerContribution.
Currency TBookMonth::OwnContribution(ContributionKind kind) const
{
    const TBook* book = GetBook();
    const TCompany* company = book ? book->Company : nullptr;
    if (!company || company->Partnership.GetValue())
        return {};
    // The carry-over month stands for everything before the book's start. With 100 paid in each of
    // January to March, all outside a book starting in April, March returns 300 and the other two
    // return 0. The cumulative sum for April is then 300 plus April's own, with nothing counted
    // twice.
    if (Status == OutsideBook) {
        if (!IsCarryOverMonth())
            return {};
        Currency sum;
        // Reads the records directly: OwnContribution would return zero for the earlier months and
        // would call itself without end for this one.
        ForMonthsUpToThis([&](const TBookMonth& month) {
            sum += ContributionOf(company->Contributions, month.Month.GetValue(), kind);
        });
        return sum;
    }
    if (!IsCountedByStatus())
        return {};
    return ContributionOf(company->Contributions, Month.GetValue(), kind);
}

// Adds OwnContribution month by month, which is why the carry-over month may hold the sum of the
// months before the start and the others must hold zero.
Currency TBookMonth::CumulativeOwnContribution(ContributionKind kind) const
{
    Currency sum;
    ForMonthsUpToThis([&](const TBookMonth& month) { sum += month.OwnContribution(kind); });
    return sum;
}

// Unlike OwnContribution, each month outside the book returns its own record and the carry-over
// month gathers nothing, so the cumulative sum still takes each month once.
Currency TBookMonth::PartnerContribution(const TPartner& partner, ContributionKind kind) const
{
    const TBook* book = GetBook();
    // Months before the start of a taken-over book can never be closed in it, so the closed-only
    // flag does not drop them. With FirstMonth 4 and the flag set, an outside January still counts
    // while an open May gives zero.
    const bool beforeExternalStart = Status == OutsideBook && book &&
                                     book->HasExternalPredecessor.GetValue() &&
                                     Month.GetValue() < book->FirstMonth.GetValue();
    if (FClosedOnly && Status != Closed && !beforeExternalStart)
        return {};
    return ContributionOf(partner.Contributions, Month.GetValue(), kind);
}

Currency TBookMonth::CumulativePartnerContribution(const TPartner& partner,
                                                   ContributionKind kind) const
{
    Currency sum;
    ForMonthsUpToThis(
        [&](const TBookMonth& month) { sum += month.PartnerContribution(partner, kind); });
    return sum;
}

// The retirement figures are the PaidSocial contributions.
Currency TBookMonth::GetRetirement() const
{
    return OwnContribution(ContributionKind::PaidSocial);
}
Currency TBookMonth::GetHealth() const
{
    return OwnContribution(ContributionKind::Health);
}
Currency TBookMonth::GetPaidHealth() const
{
    return OwnContribution(ContributionKind::PaidHealth);
}
Currency TBookMonth::GetCumulativeRetirement() const
{
    return CumulativeOwnContribution(ContributionKind::PaidSocial);
}
Currency TBookMonth::GetCumulativeHealth() const
{
    return CumulativeOwnContribution(ContributionKind::Health);
}
Currency TBookMonth::GetCumulativePaidHealth() const
{
    return CumulativeOwnContribution(ContributionKind::PaidHealth);
}

// --- partners

Currency TBookMonth::GetPartnerSales(const TPartner& p) const
{
    // The frozen figures hold nothing per partner, so each of these getters goes through the
    // entries again, even inside an open scope. Keep one GetPartnerColumnTotals result when
    // several columns are needed.
    return GetPartnerColumnTotals(p)[Sales];
}
Currency TBookMonth::GetPartnerOtherRevenue(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[OtherRevenue];
}
Currency TBookMonth::GetPartnerTotalRevenue(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[TotalRevenue];
}
Currency TBookMonth::GetPartnerGoodsPurchase(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[GoodsPurchase];
}
Currency TBookMonth::GetPartnerSideCosts(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[SideCosts];
}
Currency TBookMonth::GetPartnerWages(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[Wages];
}
Currency TBookMonth::GetPartnerOtherExpenses(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[OtherExpenses];
}
Currency TBookMonth::GetPartnerTotalExpenses(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[TotalExpenses];
}
Currency TBookMonth::GetPartnerTotalCosts(const TPartner& p) const
{
    return GetPartnerColumnTotals(p).TotalCosts();
}
Currency TBookMonth::GetPartnerIncome(const TPartner& p) const
{
    return GetPartnerColumnTotals(p).Income();
}
Currency TBookMonth::GetPartnerHealthExcluded(const TPartner& p) const
{
    return GetPartnerColumnTotals(p)[ColumnTotals::kHealthExcluded];
}
// Contributions come whole from the partner's own record; the share is not applied to them.
Currency TBookMonth::GetPartnerRetirement(const TPartner& p) const
{
    return PartnerContribution(p, ContributionKind::PaidSocial);
}
Currency TBookMonth::GetPartnerHealth(const TPartner& p) const
{
    return PartnerContribution(p, ContributionKind::Health);
}
Currency TBookMonth::GetPartnerPaidHealth(const TPartner& p) const
{
    return PartnerContribution(p, ContributionKind::PaidHealth);
}
Currency TBookMonth::GetPartnerCumulativeRetirement(const TPartner& p) const
{
    return CumulativePartnerContribution(p, ContributionKind::PaidSocial);
}
Currency TBookMonth::GetPartnerCumulativeHealth(const TPartner& p) const
{
    return CumulativePartnerContribution(p, ContributionKind::Health);
}
Currency TBookMonth::GetPartnerCumulativePaidHealth(const TPartner& p) const
{
    return CumulativePartnerContribution(p, ContributionKind::PaidHealth);
}

// --- neighbours and state

TBookMonth* TBookMonth::GetPreviousMonth() const
{
    // The neighbour is looked up by number within the same list, so January has no previous month
    // and a deleted month is not returned.
    const auto* list = dynamic_cast<const TBookMonthsList*>(Owner());
    return list && Month.GetValue() >= 2 ? list->FindMonth(Month.GetValue() - 1) : nullptr;
}

TBookMonth* TBookMonth::GetNextMonth() const
{
    const auto* list = dynamic_cast<const TBookMonthsList*>(Owner());
    // The limit of 11 leaves December without a next month; the following year's book is not
    // consulted.
    return list && Month.GetValue() <= 11 ? list->FindMonth(Month.GetValue() + 1) : nullptr;
}

// The year picks the form: 2015 gives 1, 2016 to 2025 give 2, and 2026 onwards gives 3. Without a
// book the result is 0.
int TBookMonth::GetFormVersion() const
{
    const TBook* book = GetBook();
    if (!book)
        return 0;
    const std::int32_t year = book->Year.GetValue();
    return year < 2016 ? 1 : year < 2026 ? 2 : 3;
}

// Entries are marked deleted before the renumbering, which skips deleted ones and so closes the
// gap. If January held 10 shown entries and is cleared, February's first number goes from 11 to 1
// in a book that starts at 1.
void TBookMonth::ClearEntries()
{
    if (Items)
        Items->MarkAllDeleted();
    Status.SetValue(NotOpened);
    const TBook* book = GetBook();
    if (book && book->Months)
        book->Months->RenumberAll();
}

// --- the book's months

TBookMonthsList::TBookMonthsList(TBasicDataObject* owner, int linkColumn)
    : TItemsListBase(owner, linkColumn)
{
    // A new list already holds months 1 to 12, so code that fills a book looks a month up and does
    // not add it.
    CreateMonths();
}

TBookMonthsList::~TBookMonthsList() = default;

// Earlier months are marked deleted and stay in the list beside the new ones of the same number.
// Loops over the list therefore have to test IsNotDeleted.
void TBookMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (std::int32_t month = 1; month <= 12; ++month) {
        auto item = std::make_unique<TBookMonth>();
        item->SetInserted(true);
        item->Month.SetValue(month);
        AddItem(std::move(item));
    }
}

// With FFreshOnCopy set, the source's months are not copied: the source just has to be a list of
// months, and this list's items are cleared. A source of another type returns false and changes
// nothing.
bool TBookMonthsList::AssignAsNew(const TBasicDataObject& source, bool restricted)
{
    if (!FFreshOnCopy)
        return TItemsListBase::AssignAsNew(source, restricted);
    if (!dynamic_cast<const TBookMonthsList*>(&source))
        return false;
    ClearItems();
    return true;
}

TBook* TBookMonthsList::GetBook() const
{
    return dynamic_cast<TBook*>(Owner());
}

// For figures that are not part of ColumnTotals, such as contributions; the callable is run on
// each month that is not deleted.
template <typename Figure> Currency TBookMonthsList::SumOverMonths(Figure figure) const
{
    Currency sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted())
            sum += figure(*month);
    }
    return sum;
}

// Goes through GetColumnTotals and so uses frozen figures when they are open. The opening amounts
// are included by way of the carry-over month.
ColumnTotals TBookMonthsList::GetYearTotals() const
{
    ColumnTotals sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted())
            sum += month->GetColumnTotals();
    }
    return sum;
}

// Adds up shares already worked out per month, so entries marked for one partner stay whole in the
// year's total as well.
ColumnTotals TBookMonthsList::GetPartnerYearTotals(const TPartner& partner) const
{
    ColumnTotals sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted())
            sum += month->GetPartnerColumnTotals(partner);
    }
    return sum;
}

// Each getter builds the totals of the whole year and returns one column, so call GetYearTotals
// once to read several.
Currency TBookMonthsList::GetSalesTotal() const
{
    return GetYearTotals()[Sales];
}
Currency TBookMonthsList::GetOtherRevenueTotal() const
{
    return GetYearTotals()[OtherRevenue];
}
Currency TBookMonthsList::GetTotalRevenueTotal() const
{
    return GetYearTotals()[TotalRevenue];
}
Currency TBookMonthsList::GetGoodsPurchaseTotal() const
{
    return GetYearTotals()[GoodsPurchase];
}
Currency TBookMonthsList::GetSideCostsTotal() const
{
    return GetYearTotals()[SideCosts];
}
Currency TBookMonthsList::GetWagesTotal() const
{
    return GetYearTotals()[Wages];
}
Currency TBookMonthsList::GetOtherExpensesTotal() const
{
    return GetYearTotals()[OtherExpenses];
}
Currency TBookMonthsList::GetTotalExpensesTotal() const
{
    return GetYearTotals()[TotalExpenses];
}
Currency TBookMonthsList::GetTotalCostsTotal() const
{
    return GetYearTotals().TotalCosts();
}
Currency TBookMonthsList::GetIncomeTotal() const
{
    return GetYearTotals().Income();
}
Currency TBookMonthsList::GetHealthExcludedTotal() const
{
    return GetYearTotals()[ColumnTotals::kHealthExcluded];
}
// Months before the start of a taken-over book enter through the sum that the carry-over month
// returns.
Currency TBookMonthsList::GetRetirementTotal() const
{
    return SumOverMonths([](const TBookMonth& m) { return m.GetRetirement(); });
}
Currency TBookMonthsList::GetHealthTotal() const
{
    return SumOverMonths([](const TBookMonth& m) { return m.GetHealth(); });
}

Currency TBookMonthsList::GetPartnerSalesTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[Sales];
}
Currency TBookMonthsList::GetPartnerOtherRevenueTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[OtherRevenue];
}
Currency TBookMonthsList::GetPartnerTotalRevenueTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[TotalRevenue];
}
Currency TBookMonthsList::GetPartnerGoodsPurchaseTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[GoodsPurchase];
}
Currency TBookMonthsList::GetPartnerSideCostsTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[SideCosts];
}
Currency TBookMonthsList::GetPartnerWagesTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[Wages];
}
Currency TBookMonthsList::GetPartnerOtherExpensesTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[OtherExpenses];
}
Currency TBookMonthsList::GetPartnerTotalExpensesTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[TotalExpenses];
}
Currency TBookMonthsList::GetPartnerTotalCostsTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p).TotalCosts();
}
Currency TBookMonthsList::GetPartnerIncomeTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p).Income();
}
Currency TBookMonthsList::GetPartnerHealthExcludedTotal(const TPartner& p) const
{
    return GetPartnerYearTotals(p)[ColumnTotals::kHealthExcluded];
}
// Here each month supplies its own contribution, including the months before a taken-over book's
// start.
Currency TBookMonthsList::GetPartnerRetirementTotal(const TPartner& p) const
{
    return SumOverMonths([&p](const TBookMonth& m) { return m.GetPartnerRetirement(p); });
}
Currency TBookMonthsList::GetPartnerHealthTotal(const TPartner& p) const
{
    return SumOverMonths([&p](const TBookMonth& m) { return m.GetPartnerHealth(p); });
}

// Month status and the closed-only flag play no part, so entries of months outside the book are
// counted too.
int TBookMonthsList::GetEntryCount() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted() && month->Items)
            count += month->Items->GetActiveCount();
    }
    return count;
}

// Numbers run on in list order, so the list must hold its months in ascending order, as
// CreateMonths adds them. From 1, with 3 shown entries in January and 2 in February, the months
// get 1 to 3 and 4 to 5, and March starts at 6.
void TBookMonthsList::RenumberAll()
{
    const TBook* book = GetBook();
    std::int32_t next = book && book->HasExternalPredecessor.GetValue()
                            ? std::int32_t(book->InitialItemPos.GetValue())
                            : 1;
    for (int i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetItem(i);
        if (!month->IsNotDeleted() || !month->Items)
            continue;
        const std::int32_t after = month->Items->NumberFrom(next);
        // A month outside the book is numbered as well, but the next month starts from the same
        // number again.
        if (month->Status != TBookMonth::OutsideBook)
            next = after;
    }
}

// Changes which months count in the totals, so it must not be called while figures are frozen.
void TBookMonthsList::SetClosedOnly(bool value)
{
    for (int i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted())
            month->SetClosedOnly(value);
    }
}

// Skipping deleted months matters here, since after CreateMonths a deleted month with the same
// number may come first in the list.
TBookMonth* TBookMonthsList::FindMonth(std::int32_t number) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted() && month->Month == number)
            return month;
    }
    return nullptr;
}

} // namespace Lgdataspace
