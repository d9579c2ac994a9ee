#pragma once

#include <QString>

#include <vector>

class UiServices;

namespace Lgdataspace {
class TFixedAsset;
} // namespace Lgdataspace

// The rules of the fixed asset window that need no window: the questions on incomplete data
// before "Zapisz" and what picking a depreciation method does to the asset and the pickers.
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

private:
    UiServices& FUi;
};
