#include "MainActionHandlers.h"

#include "AppCommons.h"
#include "CompanyFiles.h"
#include "LG1260VR26.h"
#include "MultiCompanyGUI.h"
#include "ProgramServices.h"
#include "XDI.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

template <TCalcType Type> void RunCalc(TLG1260VR26&)
{
    RunProgramCalc(Type);
}

void Help(TLG1260VR26&)
{
    OpenHelpFile(MyApp().Directory() + MyApp().HelpFile());
}

struct HandlerRow
{
    const char16_t* Action;
    TMainActionHandler Handler;
};

// Rows only for actions whose windows exist.
constexpr HandlerRow kHandlers[] = {
    {u"AExit", [](TLG1260VR26& w) { w.close(); }},
    {u"ACCSalary", &RunCalc<cvtCSalary>},
    {u"ALCSalary", &RunCalc<cvtLSalary>},
    {u"ACInterest", &RunCalc<cvtStatutoryInterest>},
    {u"ATInterest", &RunCalc<cvtTaxInterest>},
    {u"AMInterest", &RunCalc<cvtCommercialInterest>},
    {u"ANInterest", &RunCalc<cvtContractInterest>},
    {u"ADepreciation", &RunCalc<cvtDepreciation>},
    {u"ACurrencies", &RunCalc<cvtCurrencies>},
    {u"AMileage", &RunCalc<cvtMileage>},
    {u"ADomesticAllowance", &RunCalc<cvtDomesticAllowance>},
    {u"AAbroadAllowance", &RunCalc<cvtAbroadAllowance>},
    {u"AVerifier", &RunCalc<cvtIdentifiers>},
    {u"ACompanies", [](TLG1260VR26&) { MultiCompanyGUI().Execute(); }},
    {u"ASimpleView", [](TLG1260VR26& w) { w.SwitchViewMode(TXDI::kSimpleView); }},
    {u"AAdvancedView", [](TLG1260VR26& w) { w.SwitchViewMode(TXDI::kAdvancedView); }},
    {u"AHelp", &Help},
};

std::map<QString, TMainActionHandler>& Registered()
{
    static std::map<QString, TMainActionHandler> handlers;
    return handlers;
}

} // namespace

void RegisterMainActionHandler(QStringView action, TMainActionHandler handler)
{
    Registered()[action.toString()] = handler;
}

TMainActionHandler FindMainActionHandler(QStringView action)
{
    if (const auto it = Registered().find(action.toString()); it != Registered().end())
        return it->second;
    for (const HandlerRow& row : kHandlers)
        if (action == QStringView(row.Action))
            return row.Handler;
    return nullptr;
}
