#pragma once

#include <QString>

#include <functional>

class UiServices;

// The suite's calculator programs. Each running calculator listens on a local socket named after
// its main-window class ("TCLV300VAR26_" + code) and answers "activate" and "close" with "1" or
// "0"; that socket stands for the window the programs look for.
enum TCalcType
{
    cvtNone,
    cvtLSalary,
    cvtCSalary,
    cvtTaxInterest,
    cvtStatutoryInterest,
    cvtDepreciation,
    cvtIdentifiers,
    cvtCurrencies,
    cvtMileage,
    cvtDomesticAllowance,
    cvtAbroadAllowance,
    cvtCommercialInterest,
    cvtContractInterest,
    cvtStays,
    cvtVies,
    cvtIban,
    cvtLocalTravels,
    cvtProlongationFee,
    cvtNrb,
    cvtVat,
    cvtLSalary2023,
    cvtCSalary2023,
    cvtDistanceUnits,
    cvtAreaUnits,
    cvtVolumeUnits,
    cvtMassUnits
};

// The main-window class of a calculator; empty for cvtNone and values outside the table.
QString CalcWindowClass(TCalcType type);
// The calculator's program file name; empty likewise.
QString CalcProgramFile(TCalcType type);

// What starting a calculator needs of its surroundings.
struct CalcLauncherHooks
{
    // Starts the program at path; false when it could not be started.
    std::function<bool(const QString& path)> Open;
    // Tells the user that path cannot be run.
    std::function<void(const QString& path)> CannotRun;
};

// Starts, activates and closes calculators. Calculators start from programFolder (the running
// program's folder, with a trailing "/").
class TCalcLauncher
{
public:
    TCalcLauncher(QString programFolder, CalcLauncherHooks hooks);

    // The calculator's program file is there to start; a command for a missing one stays off.
    bool IsCalcInstalled(TCalcType type) const;
    bool IsCalcRunning(TCalcType type) const;
    bool ActivateCalc(TCalcType type) const;
    bool ShutDownCalc(TCalcType type) const;
    // Closes the salary and interest calculators first (2, 1, 4, 3), then 5 to 25.
    bool ShutDownAllCalcs() const;
    // Activates a running calculator, else starts its program; false (after telling the user)
    // when it cannot be started.
    bool RunCalc(TCalcType type) const;

private:
    bool Send(TCalcType type, const QByteArray& command) const;

    QString FProgramFolder;
    CalcLauncherHooks FHooks;
};

// Starts the program detached, as the shell's "open" does.
bool StartCalcProgram(const QString& path);
// The main program's hooks: start the program detached; tell the user with the language's
// "Calculators" / "ErrorCannotRun" text (its "%s" the path), or the fixed text without one.
CalcLauncherHooks ProgramCalcHooks(UiServices& ui);

// The fixed text the calculator programs show when a calculator cannot be run.
QString CalcCannotRunText(const QString& path);
