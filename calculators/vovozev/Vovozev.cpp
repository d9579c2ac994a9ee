// The tax-arrears interest calculator vovozev.
#include "AppCommonsBase.h"
#include "CLV300VAR26_TI.h"
#include "CalcProgram.h"
#include "RateTableFiles.h"

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26065", u"Kalkulator odsetek podatkowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtTaxInterest;
    spec.UserLocale = true;
    spec.StartUp = [](UiServices& ui) {
        // Table 1 is the one the window's RatesTable hands out, so it is loaded in the start-up
        // step.
        LoadProgramRateTables(ui, {1});
        return true;
    };
    // Passed as a factory, because the window needs the environment it is called with.
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_TI>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
