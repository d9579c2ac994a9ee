// The identifier verifier zivezurivuv (NIP, REGON, PESEL).
#include "AppCommonsBase.h"
#include "CLV300VAR26_VF.h"
#include "CalcProgram.h"

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Weryfikator NIP/REGON/PESEL", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtIdentifiers;
    spec.FixedTitle = u"Weryfikator NIP/REGON/PESEL"_s;
    // It checks numbers and prints nothing: no library to bind, no printing windows.
    spec.LoadsLibraries = false;
    spec.Prints = false;
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_VF>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
