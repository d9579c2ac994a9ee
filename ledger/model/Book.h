#pragma once

#include "BookMonth.h"
#include "Company.h"

namespace Lgdataspace {

// One revenue-and-expense book of one company for one calendar year.
class TBook : public TBasicDataObject
{
public:
    // Without bare the book owns its twelve months and a company (under 305).
    explicit TBook(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                   bool referential = false);

    TIntegerProperty Year;
    TIntegerProperty FirstMonth{this, 1, 303};
    TBooleanProperty VatTaxable{this, true, 304};
    TUnsignedIntegerProperty CompanyId{this, 0, 305};
    // The figures kept outside the program before the first month; they count only with
    // HasExternalPredecessor.
    TCurrencyProperty InitialSales{this, {}, 306};
    TCurrencyProperty InitialOtherRevenues{this, {}, 307};
    TCurrencyProperty InitialGoodsAcquisition{this, {}, 308};
    TCurrencyProperty InitialAcquisitionSideCosts{this, {}, 309};
    TCurrencyProperty InitialWages{this, {}, 310};
    TCurrencyProperty InitialOtherExpenses{this, {}, 311};
    TCurrencyProperty InitialResearchAndDevelopment{this, {}, 312, Sign(DataVersion::LG400VAR17)};
    TUnsignedIntegerProperty InitialItemPos{this, 1, 313};
    TBooleanProperty HasExternalPredecessor{this, false, 314};
    TVarcharProperty Description{this, {}, 315};
    TTextProperty Remarks{this, {}, 316};
    TCurrencyProperty InitialSkipFromHealth{this, {}, 317, Sign(DataVersion::LG1100VR25)};

    // Owned; null for a bare book.
    TBookMonthsList* Months = nullptr;
    TCompany* Company = nullptr;

    // Makes this book a new copy of the source with a fresh year: twelve new months and new
    // contribution months for the company and each partner.
    virtual void CopyAsNewBook(const TBook& source);

    // The opening values as column figures.
    ColumnTotals GetOpeningTotals() const;
};

class TBooksList : public TItemsListBase<TBook, kBookClass, 26>
{
public:
    using TItemsListBase::TItemsListBase;
};

} // namespace Lgdataspace
