// The statutory interest calculator statinterest.
#include "AppCommonsBase.h"
#include "CLV300VAR26_CI.h"
#include "CalcProgram.h"
#include "RateTableFiles.h"

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26065", u"Kalkulator odsetek ustawowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtStatutoryInterest;
    spec.UserLocale = true;
    spec.StartUp = [](UiServices& ui) {
        // The kinds match those the window passes to its base and RatesTable() chooses from; a
        // kind added there has to be loaded here too. The start goes on whatever the load brings.
        LoadProgramRateTables(ui, {2, 3});
        return true;
    };
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_CI>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
