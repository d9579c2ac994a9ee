#pragma once

#include "Company.h"
#include "EwBookFigures.h"
#include "EwBookItem.h"

#include <memory>

#include <vector>

namespace Lgdataspace {

class TEwBook;

// The lump-sum rates in per cent, in the order every rate listing follows. Kept at these nine,
// as the record has always listed them: the lump-sum act's 2 % (processed farm produce, from
// 2021) and 20 % (free professions, until 2021) have no column of their own.
inline constexpr double kLumpSumRates[] = {3.0, 5.5, 8.5, 10.0, 12.0, 12.5, 14.0, 15.0, 17.0};

// One month of a lump-sum record with its entries.
class TEwBookMonth : public TBasicDataObject
{
public:
    enum Statuses : std::uint32_t
    {
        Unknown = 0,
        NotApplicable = 1,
        Empty = 2,
        Open = 3,
        Closed = 4
    };

    explicit TEwBookMonth(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    TUnsignedIntegerProperty Book{this, 0, 1322};
    TIntegerProperty Month{this, 1, 1323};
    // A Statuses value.
    TUnsignedIntegerProperty Status{this, Empty, 1324};
    TIntegerProperty ExtraValue{this, 0, 1325};

    // Owned; null for a bare month.
    TEwBookItemsList* Items = nullptr;

    virtual TEwBook* GetEwBook() const;
    virtual Currency GetTotal() const;
    // Over the record's active months numbered up to this one, whatever their status.
    virtual Currency GetTotalToDate() const;
    virtual Currency GetSkipFromHealthTotal() const;
    // Deletes every entry, empties the month and renumbers the record.
    virtual void ClearItems();
    virtual Currency GetTotalAtRate(double rate) const;
    virtual Currency GetTotalAtRateToDate(double rate) const;
    virtual Currency GetPartnerTotal(const TPartner& partner) const;
    virtual Currency GetPartnerTotalAtRate(const TPartner& partner, double rate) const;
    virtual Currency GetPartnerSkipFromHealthTotal(const TPartner& partner) const;

    // The record's frozen figures while a scope over its months is open; null otherwise.
    const TEwBookFigures* Figures() const;

private:
    template <typename Figure> Currency ToDate(Figure figure) const;
};

class TEwBookMonthsList : public TItemsListBase<TEwBookMonth, kEwBookMonthClass, 53>
{
public:
    // Starts with months 1 to 12.
    explicit TEwBookMonthsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);
    ~TEwBookMonthsList() override;

    // The year's revenue kept in the program, without the opening amounts.
    virtual Currency GetTotal() const;
    // Active entries of the active months, those left out of the record included.
    virtual int GetItemsCount() const;
    // Deletes every month, then adds months 1 to 12, empty and marked inserted.
    virtual void Reset();
    virtual void RenumberItems();
    virtual TEwBookMonth* FindMonth(std::int32_t month) const;

    const TEwBookFigures* Figures() const { return FFigures.get(); }

private:
    friend class TEwBookFiguresScope;
    // Reading figures changes no data: a const record can be frozen too.
    mutable std::unique_ptr<TEwBookFigures> FFigures;
};

class TContributions;

// The result of one rate within a month or the year.
struct TEwTaxAtRateCalc
{
    double Rate = 0;
    // This rate's part of the period's revenue, 4 decimals.
    double Share = 1.0;
    Currency Revenue;
    Currency SocialAllotted;
    Currency HealthAllotted;
    Currency SocialDeducted;
    Currency HealthDeducted;
    // Whole złoty.
    Currency TaxBase;
    // Whole grosze.
    Currency Tax;
};

// One month, or the year when Month is 0.
struct TEwMonthTaxCalc
{
    std::uint16_t Month = 0;
    Currency Revenue;
    Currency SocialPaid;
    Currency HealthPaid;
    // Paid plus carried in; for health half the paid contribution (whole grosze).
    Currency SocialDeductible;
    Currency HealthDeductible;
    Currency SocialCarriedIn;
    Currency HealthCarriedIn;
    Currency SocialDeducted;
    Currency HealthDeducted;
    Currency SocialCarriedOut;
    Currency HealthCarriedOut;
    // One per lump-sum rate in table order; empty for a month that counts no revenue.
    std::vector<TEwTaxAtRateCalc> Rates;
    Currency TaxBase;
    // Whole złoty.
    Currency Tax;
};

// The request (Partner, ClosedMonthsOnly, IncludeContributions) and the result (Months: the
// month records, then the year record).
struct TEwYearTaxCalc
{
    // Not owned; null for the whole taxpayer.
    const TPartner* Partner = nullptr;
    bool ClosedMonthsOnly = false;
    bool IncludeContributions = false;
    std::vector<TEwMonthTaxCalc> Months;
};

// The lump-sum revenue record of one company and year.
class TEwBook : public TBasicDataObject
{
public:
    explicit TEwBook(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                     bool referential = false);

    TIntegerProperty Year;
    TIntegerProperty FirstMonth{this, 1, 1353};
    TBooleanProperty VatTaxable{this, true, 1354};
    TUnsignedIntegerProperty CompanyId{this, 0, 1355};
    TUnsignedIntegerProperty InitialItemPos{this, 0, 1356};
    // Kept elsewhere earlier in the year: the opening numbers and amounts apply.
    TBooleanProperty HasExternalPredecessor{this, false, 1357};
    TVarcharProperty Description{this, {}, 1358};
    TTextProperty Remarks{this, {}, 1359};
    TCurrencyProperty InitialSkipFromHealth{this, {}, 1360};
    TCurrencyProperty ExtraAmount{this, {}, 1361};
    // The rate of entries booked automatically.
    TDoubleProperty DefaultRate{this, 3.0, 1362};

    // Owned; null for a bare record.
    TEwBookMonthsList* Months = nullptr;
    TCompany* Company = nullptr;
    // The revenue by rate kept before the record began in the program.
    TEwBookAmountsList* InitialAmounts = nullptr;

    // Becomes a new record with the model's settings, company and opening amounts, twelve
    // empty months and empty contribution months.
    virtual void AssignFromModel(const TEwBook& model);
    // Appends the month records and then the year record to calc.Months. Changes nothing.
    virtual void CalculateTax(TEwYearTaxCalc& calc) const;

    // The contributions of the partner, or the company's own for null.
    const TContributions* ContributionsOf(const TPartner* partner) const;
};

using TEwBooksList = TItemsListBase<TEwBook, kEwBookClass, 54>;

} // namespace Lgdataspace
