/*
 * Splits a span of days over the statutory rate periods and adds up the interest of the pieces. A
 * period stores only its first day and takes its end from the next item in the list, so the ends
 * are right only while the list is in date order; ComputeInterest sorts before it reads them.
 */
#include "InterestRates.h"

#include "Currencies.h"
#include "Dictionaries.h"
#include "InvoicingHelpers.h"

#include <cmath>

const FvClassDecl& TInterestRate::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TDateTime TInterestRate::GetEndDate() const
{
    const auto* list = dynamic_cast<const TInterestRatesList*>(Owner());
    if (!list)
        return 0;
    const int index = list->IndexOf(this);
    if (index < 0)
        return 0;
    if (index + 1 >= list->GetCount())
        return EncodeDate(2100, 1, 1);
    return list->GetItem(index + 1)->FirstDay().GetValue() - 1;
}

void TInterestRatesList::SortByDate()
{
    for (int i = 0; i < GetCount(); ++i)
        for (int j = i + 1; j < GetCount(); ++j)
            if (GetItem(j)->FirstDay().GetValue() < GetItem(i)->FirstDay().GetValue())
                ExchangeItems(i, j);
}

Currency TInterestRatesList::ComputeInterest(Currency amount, TDateTime from, TDateTime to)
{
    SortByDate();
    const double first = std::floor(from);
    const double last = std::floor(to);
    Currency total;
    for (int i = 0; i < GetCount(); ++i) {
        const TInterestRate& period = *GetItem(i);
        const double start = std::floor(period.FirstDay().GetValue());
        const double end = std::floor(period.GetEndDate());
        const bool startInside = start >= first && start <= last;
        const bool endInside = end >= first && end <= last;
        if (!startInside && !endInside && !(start < first && end > last))
            continue;
        // Cuts the period to the span: for days 5 to 20 and periods starting on days 1, 10 and 15
        // the pieces are 5 to 9, 10 to 14 and 15 to 20.
        const double pieceStart = startInside ? start : first;
        const double pieceEnd = end < first || end > last ? last : end;
        total += CalcInterestForPeriod(amount, period.Rate().GetValue(), pieceStart, pieceEnd);
    }
    return total;
}

Currency GetInterest(Currency amount, TDateTime first, TDateTime last)
{
    // The sort inside ComputeInterest reorders the process-wide list itself.
    auto* rates = dynamic_cast<TInterestRatesList*>(InterestRates().GetList());
    return rates ? rates->ComputeInterest(amount, first, last) : Currency();
}
