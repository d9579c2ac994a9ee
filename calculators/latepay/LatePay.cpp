// The late-payment interest calculator latepay.
#include "AppCommonsBase.h"
#include "CLV300VAR26_MI.h"
#include "CalcProgram.h"
#include "RateTableFiles.h"

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator odsetek w transakcjach handlowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtCommercialInterest;
    spec.UserLocale = true;
    spec.StartUp = [](UiServices& ui) {
        // The kinds match those the window uses: 4 and 5 go to its base class and to
        // ShowRatesTable, and RatesTable picks between them. A kind added there has to be added
        // here as well.
        LoadProgramRateTables(ui, {4, 5});
        return true;
    };
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_MI>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
