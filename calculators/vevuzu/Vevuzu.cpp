// The currency calculator vevuzu.
#include "AppCommonsBase.h"
#include "CLV300VAR26_CR.h"
#include "CalcProgram.h"
#include "CurrExchngRates.h"
#include "CurrencyData.h"
#include "Exception.h"
#include "MessageBoxes.h"
#include "Paths.h"

#include <QFile>

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator walutowy", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

int main(int argc, char** argv)
{
    CalcProgramSpec spec;
    spec.Type = cvtCurrencies;
    spec.StartUp = [](UiServices& ui) {
        // A library beside the program wins over the shared one. Only its presence is tested, so a
        // copy there that does not load is reported and the shared one is not tried.
        const QString own = JoinPath(ProgramFolder(), u"fxquote.so");
        const QString path =
            QFile::exists(own) ? own : JoinPath(ProgramFolder(), u"../Shared/fxquote.so");
        try {
            InitCurrExchngRates(path);
        } catch (const Exception&) {
            ErrorMsg(ui, QStringLiteral("Nie można załadować biblioteki fxquote.so lub jej wersja "
                                        "jest nieprawidłowa. Ponowna instalacja programu może "
                                        "rozwiązać ten problem."));
            return false;
        }
        // Reached only with the library bound; the factory is a static object, so the pointer
        // holds until the program ends.
        RegisterDataObjectFactory(&CurrCalcDataObjectFactory());
        return true;
    };
    // Runs only when called, so the window is not built before RunCalculator starts.
    spec.MakeMainWindow = [](CalcEnvironment& environment) {
        return std::make_unique<TCLV300VAR26_CR>(environment);
    };
    return RunCalculator(argc, argv, spec);
}
