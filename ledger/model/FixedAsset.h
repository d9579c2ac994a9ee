#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "LedgerValues.h"
#include "MonthBounds.h"
#include "ObjectList.h"
#include "Properties.h"

#include <cstdint>

// The record of fixed and intangible assets with each asset's depreciation plan: years of
// twelve months, each month with its write-off and whether it was posted to the book.
namespace Lgdataspace {

class TFixedAsset;
class TDepreciationYear;

class TDepreciationMonth : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 42;
    explicit TDepreciationMonth(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false);

    TUnsignedIntegerProperty Month{this, 0, 872};
    TCurrencyProperty Amount{this, {}, 873};
    TBooleanProperty Booked{this, false, 874};
    TUnsignedIntegerProperty YearId{this, 0, 875};
};

class TDepreciationMonthsList : public TItemsListBase<TDepreciationMonth, 42, 40>
{
public:
    explicit TDepreciationMonthsList(TBasicDataObject* owner = nullptr, int linkColumn = 0);

    // Drops the months (stored ones are marked deleted) and adds months 1 to 12 at zero.
    virtual void ResetMonths();
    virtual Currency GetBookedTotal() const;
    virtual Currency GetTotal() const;
    // Months at zero need no posting.
    virtual bool IsFullyBooked() const;
    virtual TDepreciationYear* GetYear() const;
    virtual TDepreciationMonth* FindMonth(std::uint32_t month) const;
};

class TDepreciationYear : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 41;
    explicit TDepreciationYear(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false);

    TUnsignedIntegerProperty Year{this, 0, 852};
    TUnsignedIntegerProperty AssetId{this, 0, 853};
    TDepreciationMonthsList* Months = nullptr;

    virtual TFixedAsset* GetAsset() const;
    // The planned amounts of this and the earlier years, booked or not, with the depreciation
    // made before the asset entered the record.
    virtual Currency GetCumulativeDepreciation() const;
    // Plans the months from the asset's settings: (false, 0) for a year just added, (true, m)
    // to replan the last year's unbooked months from month m. Leaves everything as it was when
    // the plan cannot be made.
    void CalculateMonths(bool recalculate, std::uint32_t fromMonth);
};

class TDepreciationYearsList : public TItemsListBase<TDepreciationYear, 41, 39>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual bool IsFullyBooked() const;
    virtual TDepreciationYear* FindYear(std::uint32_t year) const;
    virtual TDepreciationYear* GetLastYear() const;
    virtual TDepreciationYear* GetPreviousYear(std::uint32_t year) const;
};

class TFixedAsset : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 40;
    enum : std::uint32_t
    {
        dmLinear = 1,
        dmDegressive = 2,
        dmOneOff = 3
    };
    enum : std::uint32_t
    {
        dfMonthly = 1,
        dfQuarterly = 2,
        dfYearly = 3
    };

    explicit TFixedAsset(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false);

    TDateProperty AcquisitionDate{this, Today(), 822};
    TDateProperty UseDate{this, Today(), 823};
    TVarcharProperty AcquisitionDocument{this, {}, 824};
    TVarcharProperty Name{this, {}, 825};
    TVarcharProperty Symbol{this, {}, 826};
    TCurrencyProperty InitialValue{this, {}, 827};
    TDoubleProperty DepreciationRate{this, 0.0, 828};
    TUnsignedIntegerProperty DepreciationMode{this, dmLinear, 829};
    TDoubleProperty DepreciationMultiplier{this, 1.0, 830};
    TDateProperty DepreciationStart{this, 0.0, 831};
    TUnsignedIntegerProperty DepreciationFrequency{this, dfMonthly, 832};
    TCurrencyProperty UpdatedInitialValue{this, {}, 833};
    TCurrencyProperty ImprovementValue{this, {}, 834};
    TCurrencyProperty PreviousDepreciation{this, {}, 835};
    TDateProperty RegistrationDate{this, Today(), 836};
    TBooleanProperty Liquidated{this, false, 837};
    TDateProperty LiquidationDate{this, 0.0, 838};
    TVarcharProperty LiquidationReason{this, {}, 839};
    TUnsignedIntegerProperty RecordId{this, 0, 840};
    TDepreciationYearsList* Years = nullptr;

    // The last day of the month after the month of RegistrationDate.
    virtual TDateTime GetDefaultDepreciationStart() const;
    // 0 once liquidated; otherwise what is left to write off (can be negative).
    virtual Currency GetRemainingValue() const;
    virtual Currency GetTotalDepreciation() const;
    virtual Currency GetDepreciableValue() const;
    virtual Currency GetMonthDepreciation(std::uint16_t year, std::uint16_t month) const;
    virtual void MarkMonthDepreciationBooked(std::uint16_t year, std::uint16_t month);

    // Write-offs run to the end of the month of liquidation or sale.
    bool DepreciatesIn(std::uint16_t year, std::uint16_t month) const;
};

class TFixedAssetsList : public TItemsListBase<TFixedAsset, 40, 38>
{
public:
    using TItemsListBase::TItemsListBase;
};

// Object 1 of its class: a company database holds exactly one.
class TFixedAssetsRecord : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 39;
    explicit TFixedAssetsRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false);

    TFixedAssetsList* Assets = nullptr;

    virtual Currency GetMonthDepreciationTotal(std::uint16_t year, std::uint16_t month) const;
    // Nothing is stored; the caller stores the record.
    virtual void MarkMonthDepreciationBooked(std::uint16_t year, std::uint16_t month);
};

// Inserts the empty record, object 1, when the database has none yet. Raises what the
// database client raises.
void EnsureFixedAssetsRecordStored();

} // namespace Lgdataspace
