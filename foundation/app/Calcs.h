#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class UiServices;

// The suite's calculator programs. Each running calculator listens on a local socket named after
// its main-window class ("TCLV300VAR26_" + code) in the user's private runtime folder and answers
// "activate" and "close" with "1" or "0"; that socket stands for the window the programs look
// for. "close", a tab and a launcher's token closes only a calculator that launcher started.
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
// The socket of a calculator's channel; empty likewise, or when the user has no private folder.
QString CalcChannel(TCalcType type);
// The calculator's program file name; empty likewise.
QString CalcProgramFile(TCalcType type);

// The option that hands a started calculator its launcher's token ("--launcher=<hex>").
inline constexpr char16_t kCalcLauncherOption[] = u"--launcher=";
// This process's token as a launcher, random, the same for every calculator it starts.
const QByteArray& CalcLauncherToken();
// The token a calculator was started with (its program's arguments); empty for none or one that
// is not hex.
QByteArray CalcLauncherOf(const QStringList& arguments);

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
    // Closes the calculators this process started, the salary and interest calculators first
    // (2, 1, 4, 3), then 5 to 25; one that another program or the user started goes on.
    bool ShutDownAllCalcs() const;
    // Activates a running calculator, else starts its program; false (after telling the user)
    // when it cannot be started.
    bool RunCalc(TCalcType type) const;

private:
    bool Send(TCalcType type, const QByteArray& command) const;

    QString FProgramFolder;
    CalcLauncherHooks FHooks;
};

// Starts the program detached, as the shell's "open" does, handing it this launcher's token.
bool StartCalcProgram(const QString& path);
// The main program's hooks: start the program detached; tell the user with the language's
// "Calculators" / "ErrorCannotRun" text (its "%s" the path), or the fixed text without one.
CalcLauncherHooks ProgramCalcHooks(UiServices& ui);

// The fixed text the calculator programs show when a calculator cannot be run.
QString CalcCannotRunText(const QString& path);
