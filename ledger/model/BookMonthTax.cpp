// The income tax of a book month: stock-taking difference, taxation basis, tax, tax due and
// instalment, for the owner and for each partner, year to date.
#include "BookMonth.h"

#include "Amounts.h"
#include "Book.h"
#include "Company.h"
#include "IncomeTaxRules.h"
#include "StockTakingTable.h"

#include "DateTime.h"

namespace Lgdataspace {

namespace {

const TCompany* CompanyOf(const TBook* book)
{
    return book ? book->Company : nullptr;
}

// A missing book or company counts as no partnership, so callers then take the sole proprietor's
// path and have to cope with null contributions themselves.
bool IsPartnership(const TBook* book)
{
    const TCompany* company = CompanyOf(book);
    return company && company->Partnership.GetValue();
}

const TContributions* ContributionsOf(const TBook& book, const TPartner* partner)
{
    return partner ? partner->Contributions : book.Company ? book.Company->Contributions : nullptr;
}

// Covers every month below the first one, not only the one just before it: with FirstMonth 5,
// months 1 to 4 qualify.
bool BeforeExternalStart(const TBookMonth& month, const TBook& book)
{
    return book.HasExternalPredecessor.GetValue() &&
           month.Month.GetValue() < book.FirstMonth.GetValue();
}

// Steps shared by the owner's and a partner's basis, after the year's months are summed.
Currency FinishTaxationBasis(Currency basis, Currency revenue, Currency paidHealth,
                             Currency stockTakingDifference, const TContributions& c,
                             std::int32_t year, std::int32_t month)
{
    if (c.IncludeLoss.GetValue())
        basis -= c.Loss.GetValue();
    // The difference is opening stock less later stock, so a grown stock raises the basis: 10,000
    // at the start and 12,000 now give -2,000, which adds 2,000.
    basis -= stockTakingDifference;
    if (c.TaxMode.GetValue() == 2)
        basis -=
            LimitLinearTaxHealthDeduction(paidHealth, std::uint32_t(year), std::uint32_t(month));
    if (c.MidClassMode.GetValue() == 1)
        basis -= CalcMiddleClassRelief(revenue, std::uint32_t(year), std::uint32_t(month));
    // Clamping comes last, once every deduction is in, so a deduction larger than the income ends
    // as a zero basis and not as a negative one.
    return RoundToZloty(MaxZero(basis));
}

// The instalment of one month, given the instalments of the months before it.
Currency InstallmentGiven(const TBookMonth& month, const TPartner* partner, Currency earlier)
{
    const TBook* book = month.GetBook();
    if (!book)
        return {};
    // Months kept elsewhere before the book began take the advance recorded with the
    // contributions. This comes before the closed-only test, so recorded advances still count when
    // only closed months are asked for. A month with no record goes on to the tests below.
    if (month.Status == TBookMonth::OutsideBook) {
        if (!BeforeExternalStart(month, *book))
            return {};
        const TContributions* c = ContributionsOf(*book, partner);
        if (const TContributionMonth* record =
                c && c->Months ? c->Months->FindMonth(std::uint32_t(month.Month.GetValue()))
                               : nullptr)
            return record->TaxAdvance.GetValue();
    }
    if (month.ClosedOnly() && month.Status != TBookMonth::Closed)
        return {};
    // A partner is valid only in a partnership and the null partner only outside one; a mismatch
    // yields zero.
    if (IsPartnership(book) != (partner != nullptr))
        return {};
    // Tax due is year to date, so the earlier instalments come off it. With taxes due of 100, 250,
    // 200 and 400 the instalments are 100, 150, 0 and 150: a fall is not paid back, it lowers
    // later instalments.
    return MaxZero(month.GetTaxDue(partner) - earlier);
}

// Each month's instalment is its tax due less the instalments of the months before it: one pass
// over the months computes every one of them once.
Currency InstallmentOf(const TBookMonth& target, const TPartner* partner)
{
    const TBook* book = target.GetBook();
    if (!book || !book->Months)
        return InstallmentGiven(target, partner, {});
    // The sum grows in list order, so the months must stand in calendar order for it to hold just
    // the earlier instalments.
    Currency earlier;
    for (int i = 0; i < book->Months->GetCount(); ++i) {
        const TBookMonth& month = *book->Months->GetItem(i);
        if (!month.IsNotDeleted())
            continue;
        const Currency own = InstallmentGiven(month, partner, earlier);
        if (&month == &target)
            return own;
        earlier += own;
    }
    // Reached when the target is deleted or not in the list; it is then set against the
    // instalments of all the active months.
    return InstallmentGiven(target, partner, earlier);
}

} // namespace

void TBookMonth::ComputeTaxationCore(bool includeStockTaking)
{
    const TBook* book = GetBook();
    if (!includeStockTaking || !book) {
        // nullptr does not convert implicitly to bool, so this picks the pointer overload and does
        // not call itself again.
        ComputeTaxationCore(nullptr);
        return;
    }
    TStockTakingTable table;
    table.Calculate(*book);
    ComputeTaxationCore(&table);
}

void TBookMonth::ComputeTaxationCore(const TStockTakingTable* stockTaking)
{
    const TBook* book = GetBook();
    const TCompany* company = CompanyOf(book);
    const Currency difference = stockTaking ? StockTakingDifference(*stockTaking) : Currency();
    // The cache holds plain partner pointers and is rebuilt whole on each run. Entries follow the
    // order of the active partners, and GetPartnerTaxationBasis uses one position for all months,
    // so after partners are added, removed or reordered every month has to be computed again.
    FPartnerCache.clear();
    if (company && company->Partnership.GetValue()) {
        // In a partnership the month's own values stay zero; the amounts live only in the partner
        // entries.
        FIncome = {};
        FStockTakingDifference = {};
        if (!company->Partners)
            return;
        for (int i = 0; i < company->Partners->GetCount(); ++i) {
            const TPartner* partner = company->Partners->GetItem(i);
            if (!partner->IsNotDeleted())
                continue;
            FPartnerCache.push_back({partner, GetPartnerIncome(*partner),
                                     ShareOf(difference, partner->Share.GetValue())});
        }
        return;
    }
    FIncome = GetIncome();
    FStockTakingDifference = difference;
}

Currency TBookMonth::GetStockTakingDifference() const
{
    const TBook* book = GetBook();
    if (!book)
        return {};
    TStockTakingTable table;
    table.Calculate(*book);
    return StockTakingDifference(table);
}

Currency TBookMonth::StockTakingDifference(const TStockTakingTable& table) const
{
    if (Status == OutsideBook || (FClosedOnly && Status != Closed))
        return {};
    const TBook* book = GetBook();
    if (!book || !table.Items->HasBeginStockTaking())
        return {};
    // The opening stock less the in-year stock-taking of the latest month up to this one.
    const std::int32_t year = book->Year.GetValue();
    const TStockTakingInfoItemsList& items = *table.Items;
    const auto monthOf = [year](const TStockTakingInfoItem& item) {
        const DateParts date = DecodeDate(item.Date.GetValue());
        // An item from another year maps to month 0, which can never exceed latestMonth and so is
        // never chosen.
        return date.Year == year ? date.Month : 0;
    };
    int latestMonth = 0;
    for (int i = 0; i < items.GetCount(); ++i) {
        const TStockTakingInfoItem& item = *items.GetItem(i);
        const int month = monthOf(item);
        if (item.IsNotDeleted() && item.Type == MidStockTaking && month <= Month.GetValue() &&
            month > latestMonth)
            latestMonth = month;
    }
    if (latestMonth == 0)
        return {};
    // Several counts in the latest month add up, while counts of earlier months are superseded.
    // With an opening 10,000, March 8,000 and June 7,000 plus 500, April gives 2,000 and June
    // 2,500; February, with no count yet, gives zero.
    Currency intermediate;
    for (int i = 0; i < items.GetCount(); ++i) {
        const TStockTakingInfoItem& item = *items.GetItem(i);
        if (item.IsNotDeleted() && item.Type == MidStockTaking && monthOf(item) == latestMonth)
            intermediate += item.Value.GetValue();
    }
    return table.GetBeginValue() - intermediate;
}

Currency TBookMonth::GetPartnerStockTakingDifference(const TPartner& partner) const
{
    // StockTakingDifference makes the same test, but asking here first avoids building the table
    // for a month that shows nothing.
    if (Status == OutsideBook || (FClosedOnly && Status != Closed))
        return {};
    return ShareOf(GetStockTakingDifference(), partner.Share.GetValue());
}

Currency TBookMonth::GetTaxationBasis() const
{
    const TBook* book = GetBook();
    const TContributions* c = book ? ContributionsOf(*book, nullptr) : nullptr;
    if (!book || !book->Months || !c || IsPartnership(book))
        return {};
    Currency basis, revenue, paidHealth;
    for (int i = 0; i < book->Months->GetCount(); ++i) {
        const TBookMonth& m = *book->Months->GetItem(i);
        if (!m.IsNotDeleted())
            continue;
        // Stopping here relies on the months being in ascending order; a later month placed early
        // would cut the sum short.
        if (m.Month.GetValue() > Month.GetValue())
            break;
        // FIncome is the cached income of one month, so ComputeAll must have run for all months up
        // to this one. The stock difference already covers the year to date and is therefore taken
        // once, from this month, and not summed in the loop.
        basis += m.FIncome - m.GetRetirement();
        paidHealth += m.GetPaidHealth();
        if (c->MidClassMode.GetValue() == 1)
            revenue += m.GetTotalRevenue();
    }
    return FinishTaxationBasis(basis, revenue, paidHealth, FStockTakingDifference, *c,
                               book->Year.GetValue(), Month.GetValue());
}

Currency TBookMonth::GetPartnerTaxationBasis(const TPartner* partner) const
{
    const TBook* book = GetBook();
    if (!partner || !book || !book->Months || !partner->Contributions || !IsPartnership(book))
        return {};
    // The position found in this month's cache serves for every other month below. A partner
    // missing from it, as before any computation, gets a zero basis.
    std::size_t k = 0;
    while (k < FPartnerCache.size() && FPartnerCache[k].Partner != partner)
        ++k;
    if (k == FPartnerCache.size())
        return {};
    const TContributions& c = *partner->Contributions;
    Currency basis, revenue, paidHealth;
    for (int i = 0; i < book->Months->GetCount(); ++i) {
        const TBookMonth& m = *book->Months->GetItem(i);
        if (!m.IsNotDeleted() || m.Month.GetValue() > Month.GetValue())
            continue;
        // With only closed months asked for, months before the start of a book kept elsewhere
        // still count, although their status is not closed.
        if (FClosedOnly && m.Status != Closed &&
            !(m.Status == OutsideBook && BeforeExternalStart(m, *book)))
            continue;
        // Every month's cache follows the same partner list; a shorter one adds nothing.
        if (k < m.FPartnerCache.size())
            basis += m.FPartnerCache[k].Income;
        basis -= m.GetPartnerRetirement(*partner);
        paidHealth += m.GetPartnerPaidHealth(*partner);
        if (c.MidClassMode.GetValue() == 1)
            revenue += m.GetPartnerTotalRevenue(*partner);
    }
    return FinishTaxationBasis(basis, revenue, paidHealth, FPartnerCache[k].StockTakingDifference,
                               c, book->Year.GetValue(), Month.GetValue());
}

Currency TBookMonth::GetTax(const TPartner* partner) const
{
    const TBook* book = GetBook();
    const TContributions* c = book ? ContributionsOf(*book, partner) : nullptr;
    if (!c)
        return {};
    const Currency basis = partner ? GetPartnerTaxationBasis(partner) : GetTaxationBasis();
    // Mode 1 is the progressive scale; any other mode is taxed linearly. The basis runs from the
    // start of the year, so the tax does too.
    if (c->TaxMode.GetValue() == 1)
        return CalcProgressiveTax(basis, std::uint32_t(book->Year.GetValue()),
                                  std::uint32_t(Month.GetValue()), c->UseTaxFreeAmount.GetValue());
    return CalcLinearTax(basis);
}

Currency TBookMonth::GetTaxDue(const TPartner* partner) const
{
    Currency due = GetTax(partner);
    const TBook* book = GetBook();
    // Until 2021 the health contributions paid so far reduce the tax.
    if (book && book->Months && book->Year.GetValue() < 2022) {
        for (int i = 0; i < book->Months->GetCount(); ++i) {
            const TBookMonth& m = *book->Months->GetItem(i);
            if (!m.IsNotDeleted())
                continue;
            if (m.Month.GetValue() > Month.GetValue())
                break;
            // Each month's contribution comes off in full before clamping: a tax of 1,000 with 300
            // in both January and February leaves 400 due for February.
            due -= partner ? m.GetPartnerHealth(*partner) : m.GetHealth();
        }
    }
    return RoundToZloty(MaxZero(due));
}

Currency TBookMonth::GetInstallment() const
{
    return InstallmentOf(*this, nullptr);
}

Currency TBookMonth::GetPartnerInstallment(const TPartner& partner) const
{
    return InstallmentOf(*this, &partner);
}

void TBookMonthsList::ComputeAll(bool includeStockTaking)
{
    // One table for every month and partner of the computation.
    const TBook* book = GetBook();
    std::unique_ptr<TStockTakingTable> table;
    if (includeStockTaking && book) {
        table = std::make_unique<TStockTakingTable>();
        table->Calculate(*book);
    }
    // Every month must be filled before any basis is read, because a basis adds up the caches of
    // the earlier months. A deleted month keeps its old cache, which the sums skip.
    for (int i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetItem(i);
        if (month->IsNotDeleted())
            month->ComputeTaxationCore(table.get());
    }
}

Currency TBookMonthsList::GetStockTakingDifferenceTotal() const
{
    const TBook* book = GetBook();
    if (!book)
        return {};
    TStockTakingTable table;
    table.Calculate(*book);
    const TStockTakingInfoItemsList& items = *table.Items;
    if (!items.HasBeginStockTaking())
        return {};
    // The closing count takes precedence over in-year ones: with an opening 10,000, a last in-year
    // count of 8,000 and a closing 6,000 the result is 4,000, and without the closing count 2,000.
    // Month statuses and the closed-only setting play no part here.
    return table.GetBeginValue() -
           (items.HasEndStockTaking() ? table.GetEndValue() : items.GetLastMidStockTakingValue());
}

Currency TBookMonthsList::GetPartnerStockTakingDifferenceTotal(const TPartner& partner) const
{
    return ShareOf(GetStockTakingDifferenceTotal(), partner.Share.GetValue());
}

} // namespace Lgdataspace
