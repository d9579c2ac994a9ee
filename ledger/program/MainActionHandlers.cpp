/*
 * Finds the function behind an action name in two places: a map filled at run time through
 * RegisterMainActionHandler, and a constant table of the shell's own actions. Lookup and
 * availability check both ask the map first, so a registered handler overrides a table row of the
 * same name. A table row can also name a check for a file beside the program; a registered action
 * counts as available without one.
 */
#include "MainActionHandlers.h"

#include "AppCommons.h"
#include "CompanyFiles.h"
#include "LG1260VR26.h"
#include "MultiCompanyGUI.h"
#include "ProgramServices.h"
#include "XDI.h"

#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Each calculator type makes its own plain function, because a TMainActionHandler is a bare
// pointer that cannot carry the type along.
template <TCalcType Type> void RunCalc(TLG1260VR26&)
{
    RunProgramCalc(Type);
}

void Help(TLG1260VR26&)
{
    OpenHelpFile(MyApp().Directory() + MyApp().HelpFile());
}

// What a shell action starts that must be there beside the program; null needs nothing.
using TNeeds = bool (*)(const QString& programFolder);

template <TCalcType Type> bool CalcInstalled(const QString& programFolder)
{
    return TCalcLauncher(programFolder, {}).IsCalcInstalled(Type);
}

// The parts are joined as they stand, so programFolder must end with a slash; MainActionAvailable
// sees to that.
bool HelpInstalled(const QString& programFolder)
{
    return QFileInfo(programFolder + MyApp().HelpFile()).isFile();
}

struct HandlerRow
{
    const char16_t* Action;
    TMainActionHandler Handler;
    TNeeds Needs = nullptr;
};

// Rows only for actions whose windows exist.
constexpr HandlerRow kHandlers[] = {
    {u"AExit", [](TLG1260VR26& w) { w.close(); }},
    {u"ACCSalary", &RunCalc<cvtCSalary>, &CalcInstalled<cvtCSalary>},
    {u"ALCSalary", &RunCalc<cvtLSalary>, &CalcInstalled<cvtLSalary>},
    {u"ACInterest", &RunCalc<cvtStatutoryInterest>, &CalcInstalled<cvtStatutoryInterest>},
    {u"ATInterest", &RunCalc<cvtTaxInterest>, &CalcInstalled<cvtTaxInterest>},
    {u"AMInterest", &RunCalc<cvtCommercialInterest>, &CalcInstalled<cvtCommercialInterest>},
    {u"ANInterest", &RunCalc<cvtContractInterest>, &CalcInstalled<cvtContractInterest>},
    {u"ADepreciation", &RunCalc<cvtDepreciation>, &CalcInstalled<cvtDepreciation>},
    {u"ACurrencies", &RunCalc<cvtCurrencies>, &CalcInstalled<cvtCurrencies>},
    {u"AMileage", &RunCalc<cvtMileage>, &CalcInstalled<cvtMileage>},
    {u"ADomesticAllowance", &RunCalc<cvtDomesticAllowance>, &CalcInstalled<cvtDomesticAllowance>},
    {u"AAbroadAllowance", &RunCalc<cvtAbroadAllowance>, &CalcInstalled<cvtAbroadAllowance>},
    {u"AVerifier", &RunCalc<cvtIdentifiers>, &CalcInstalled<cvtIdentifiers>},
    {u"ACompanies", [](TLG1260VR26&) { MultiCompanyGUI().Execute(); }},
    {u"ASimpleView", [](TLG1260VR26& w) { w.SwitchViewMode(TXDI::kSimpleView); }},
    {u"AAdvancedView", [](TLG1260VR26& w) { w.SwitchViewMode(TXDI::kAdvancedView); }},
    {u"AHelp", &Help, &HelpInstalled},
};

// Created on first use, so registering does not depend on the order in which static objects are
// initialised.
std::map<QString, TMainActionHandler>& Registered()
{
    static std::map<QString, TMainActionHandler> handlers;
    return handlers;
}

} // namespace

void RegisterMainActionHandler(QStringView action, TMainActionHandler handler)
{
    // The handler must not be null: MainActionAvailable looks only for the key.
    Registered()[action.toString()] = handler;
}

namespace {

const HandlerRow* FindShellAction(QStringView action)
{
    for (const HandlerRow& row : kHandlers)
        if (action == QStringView(row.Action))
            return &row;
    return nullptr;
}

} // namespace

TMainActionHandler FindMainActionHandler(QStringView action)
{
    if (const auto it = Registered().find(action.toString()); it != Registered().end())
        return it->second;
    const HandlerRow* row = FindShellAction(action);
    return row ? row->Handler : nullptr;
}

bool MainActionAvailable(QStringView action, const QString& programFolder)
{
    if (Registered().contains(action.toString()))
        return true;
    const HandlerRow* row = FindShellAction(action);
    if (!row)
        return false;
    // The checks append file names directly, so "/opt/lg" becomes "/opt/lg/" first. A row without
    // a check, such as AExit, is available whatever the folder.
    QString folder = programFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return !row->Needs || row->Needs(folder);
}
