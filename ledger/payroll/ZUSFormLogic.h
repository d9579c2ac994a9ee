#pragma once

namespace Lgdataspace {
class TContributions;
} // namespace Lgdataspace

// The rules of the owner's contributions window that need no window: the tax form, the tax-free
// amount and the middle-class relief that go together.
class ZUSFormLogic
{
public:
    struct TaxChoice
    {
        bool Progressive = true; // the tax scale; else the flat tax
        int MidClassMode = 0;    // 0: no relief
    };

    // What the record shows: the relief only in a progressive record of 2022, the one year it
    // was given.
    static TaxChoice Shown(int bookYear, const Lgdataspace::TContributions& contributions);
    // The relief goes with the tax scale only: picking the flat tax drops it, picking a relief
    // turns to the scale.
    static TaxChoice FlatTaxPicked(TaxChoice choice);
    static TaxChoice ReliefPicked(TaxChoice choice);
    // The tax-free amount applies on the tax scale only.
    static bool UsesTaxFreeAmount(bool progressive, bool checked);
};
