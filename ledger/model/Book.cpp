/*
 * Builds a yearly book with its company and months, turns its opening values into column totals,
 * and copies a book as a new one. The copy first assigns the source's data, then creates the
 * book's months and resets the contribution months of the company and its partners.
 */
#include "Book.h"

#include <QDate>

namespace Lgdataspace {

TBook::TBook(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kBookClass, owner, linkColumn, referential),
      Year(this, QDate::currentDate().year(), 302)
{
    if (bare)
        return;
    // Plain sub-objects before lists: the object XML is read back in that order.
    Company = &Attach(std::make_unique<TCompany>(this, 305));
    Months = &Attach(std::make_unique<TBookMonthsList>(this, 282));
}

ColumnTotals TBook::GetOpeningTotals() const
{
    // Read whatever HasExternalPredecessor says; the caller decides whether they count.
    ColumnTotals opening;
    opening[Sales] = InitialSales.GetValue();
    opening[OtherRevenue] = InitialOtherRevenues.GetValue();
    opening[GoodsPurchase] = InitialGoodsAcquisition.GetValue();
    opening[SideCosts] = InitialAcquisitionSideCosts.GetValue();
    opening[Wages] = InitialWages.GetValue();
    opening[OtherExpenses] = InitialOtherExpenses.GetValue();
    opening[ResearchCosts] = InitialResearchAndDevelopment.GetValue();
    opening[ColumnTotals::kHealthExcluded] = InitialSkipFromHealth.GetValue();
    // Must follow the assignments: Sales 100 and OtherRevenue 20 give TotalRevenue 120.
    opening.CompleteSums();
    return opening;
}

void TBook::CopyAsNewBook(const TBook& source)
{
    if (Months) {
        // The destructor lowers the flag even when AssignAsNew throws, so it cannot leak into a
        // later copy.
        struct FreshMonths
        {
            TBookMonthsList& List;
            explicit FreshMonths(TBookMonthsList& list) : List(list) { List.FFreshOnCopy = true; }
            ~FreshMonths() { List.FFreshOnCopy = false; }
        } fresh(*Months);
        AssignAsNew(source);
    } else {
        AssignAsNew(source);
    }
    if (Months)
        Months->CreateMonths();
    if (!Company)
        return;
    if (Company->Contributions && Company->Contributions->Months)
        Company->Contributions->Months->ResetMonths();
    if (!Company->Partners)
        return;
    for (int i = 0; i < Company->Partners->GetCount(); ++i) {
        TPartner* partner = Company->Partners->GetItem(i);
        // Deleted partners stay in the list and are passed over.
        if (partner->IsNotDeleted() && partner->Contributions && partner->Contributions->Months)
            partner->Contributions->Months->ResetMonths();
    }
}

} // namespace Lgdataspace
