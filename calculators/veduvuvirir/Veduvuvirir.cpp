// The depreciation calculator veduvuvirir.
#include "AppCommonsBase.h"
#include "CLV300VAR26_DE.h"
#include "CalcProgram.h"

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator amortyzacji", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtDepreciation;
    spec.UserLocale = true;
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_DE>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
