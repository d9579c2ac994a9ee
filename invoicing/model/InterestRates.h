#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "FvDataObject.h"
#include "ObjectList.h"

// One period of the statutory interest rate: from its first day until the day before the next
// period starts.
class TInterestRate : public FvClass<TInterestRate>
{
public:
    static constexpr std::uint16_t kClassId = 90;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Date(2052), FvProp::Double(2053)};
    static const FvClassDecl& Decl();
    explicit TInterestRate(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TDateProperty& FirstDay() const { return P<2052>(); }
    // A fraction a year.
    TDoubleProperty& Rate() const { return P<2053>(); }

    // The day before the next period's first day; 2100-01-01 for the last period; the empty
    // date outside a list of rates.
    virtual TDateTime GetEndDate() const;
};

class TInterestRatesList : public TItemsListBase<TInterestRate, 90, 95>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual void SortByDate();
    // The interest over every period the days from .. to (both counted) touch, each period's
    // piece rounded and added; sorts the periods first.
    virtual Currency ComputeInterest(Currency amount, TDateTime from, TDateTime to);
};

// The interest at the statutory rates of the process-wide list (loaded on first use).
Currency GetInterest(Currency amount, TDateTime first, TDateTime last);
