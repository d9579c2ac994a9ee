#pragma once

#include "DateTime.h"

#include <QString>

#include <vector>

class UiServices;

namespace Lgdataspace {
class TFixedAsset;
} // namespace Lgdataspace

// The rules of the fixed asset window that need no window: the questions on incomplete data
// before "Zapisz", what picking a depreciation method does to the asset and the pickers, and
// the first write-off date that follows the dates the user sets.
class FixedAssetFormLogic
{
public:
    // What the window does after the user picked a method.
    enum class ModeAction
    {
        Keep,   // stores the controls, the frequency picker showing Frequency
        Revert, // the user kept the plan: the method picker goes back to the stored method
        OneOff, // stores the controls, then ClearForOneOff
    };
    struct ModePick
    {
        ModeAction Action = ModeAction::Keep;
        int Frequency = 0; // the frequency picker afterwards
    };

    explicit FixedAssetFormLogic(UiServices& ui);

    // The questions on what the asset lacks, in the order they are asked.
    static std::vector<QString> IncompleteData(const Lgdataspace::TFixedAsset& asset);
    // Asks them in order; false at the first answer other than Yes.
    bool ConfirmIncompleteData(const Lgdataspace::TFixedAsset& asset) const;

    // mode and frequency are what the pickers show; a switch to one-off asks first when it
    // would drop plan years.
    ModePick PickMode(const Lgdataspace::TFixedAsset& asset, int mode, int frequency) const;
    // Drops the plan years (stored ones are marked deleted) and the periodic settings: no
    // frequency, multiplier 1, rate 0 and no depreciation from before the record.
    static void ClearForOneOff(Lgdataspace::TFixedAsset& asset);
    // Frequency, rate, multiplier and earlier depreciation apply only to such a method.
    static bool IsPeriodic(int mode);

    // When the asset is put to use and entered in the record; 0 is the empty date.
    struct UseDates
    {
        TDateTime Use = 0;
        TDateTime Registration = 0;
    };
    // The last day of the month after the later of the two dates: write-offs start the month
    // after the asset was entered in the record, which is at the latest the month it is put to
    // use (PIT act art. 22h(1)(1)). 0 when both dates are empty.
    static TDateTime FirstWriteOffDate(const UseDates& dates);
    // The first write-off date after the user changed the dates from before to after: it moves
    // with them while it is the date they gave before, else the user set it and it stays.
    static TDateTime FollowDates(TDateTime firstWriteOff, const UseDates& before,
                                 const UseDates& after);

private:
    UiServices& FUi;
};
