// The contractual interest calculator contractinterest.
#include "AppCommonsBase.h"
#include "CLV300VAR26_NI.h"
#include "CalcProgram.h"

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator odsetek umownych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    // The spec carries a factory rather than a window, because the window needs a CalcEnvironment
    // and that is only handed over when the factory is called.
    CalcProgramSpec spec;
    spec.Type = cvtContractInterest;
    spec.UserLocale = true;
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_NI>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
