/*
 * Starts the calculator programs and talks to those already running. A calculator type selects a
 * table entry, which gives both the program file and the window class from which the message
 * channel is named. RunCalc tries that channel first and starts a program only when nobody
 * answers. Each started program receives this process's token on its command line, and
 * ShutDownAllCalcs sends the same token with its close command.
 */
#include "Calcs.h"

#include "AppTexts.h"
#include "MessageBoxes.h"

#include "SingleInstance.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Code ends the window class and Program is the file name within the program folder.
struct CalcEntry
{
    const char16_t* Code;
    const char16_t* Program;
};

// Indexed by TCalcType from cvtLSalary on; the 2023 salary types share class and file.
constexpr CalcEntry kCalcs[] = {
    {u"LS", u"payemploy"},     {u"CS", u"paycivil"},      {u"TI", u"vovozev"},
    {u"CI", u"statinterest"},  {u"DE", u"veduvuvirir"},   {u"VF", u"zivezurivuv"},
    {u"CR", u"vevuzu"},        {u"ML", u"vodurazeduro"},  {u"DA", u"perdiemhome"},
    {u"AA", u"perdiemabroad"}, {u"MI", u"latepay"},       {u"NI", u"contractinterest"},
    {u"ST", u"vudadev"},       {u"VI", u"vies"},          {u"IB", u"iban"},
    {u"LT", u"zoduzidod"},     {u"PF", u"vuzadizavuver"}, {u"NR", u"nrb"},
    {u"VA", u"vat"},           {u"LS", u"payemploy"},     {u"CS", u"paycivil"},
    {u"DU", u"zovedirud"},     {u"AU", u"doduzarovero"},  {u"VU", u"vorididu"},
    {u"MU", u"masa"},
};
// Ties the table to the enumeration: a type added at the end without its entry stops the build.
static_assert(std::size(kCalcs) == cvtMassUnits);

const CalcEntry* Find(TCalcType type)
{
    // Type value 1 is entry 0. Value 0 and values beyond the table give null, which the callers
    // turn into empty names.
    const int index = int(type) - 1;
    return index >= 0 && index < int(std::size(kCalcs)) ? &kCalcs[index] : nullptr;
}

// A calculator answers at once; the bound only keeps a hung one from blocking the caller.
constexpr int kReplyTimeoutMs = 5000;

} // namespace

QString CalcWindowClass(TCalcType type)
{
    const CalcEntry* entry = Find(type);
    return entry ? u"TCLV300VAR26_"_s + QString::fromUtf16(entry->Code) : QString();
}

QString CalcChannel(TCalcType type)
{
    // An unknown type must stay an empty name here, not become a channel made from an empty class.
    const QString windowClass = CalcWindowClass(type);
    return windowClass.isEmpty() ? QString() : ProgramChannel(windowClass);
}

QString CalcProgramFile(TCalcType type)
{
    const CalcEntry* entry = Find(type);
    return entry ? QString::fromUtf16(entry->Program) : QString();
}

const QByteArray& CalcLauncherToken()
{
    // Drawn once per process, so the token given at start still matches at closing. Four 32-bit
    // words are 16 bytes, or 32 hexadecimal digits.
    static const QByteArray token = [] {
        std::array<quint32, 4> words;
        QRandomGenerator::system()->fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
    }();
    return token;
}

QByteArray CalcLauncherOf(const QStringList& arguments)
{
    const QString option = QString::fromUtf16(kCalcLauncherOption);
    for (const QString& argument : arguments)
        if (argument.startsWith(option)) {
            // The first argument with the option decides, even when its token is refused.
            // Characters outside Latin-1 turn into '?' and so fail the digit test.
            const QByteArray token = argument.mid(option.size()).toLatin1();
            const bool hex =
                !token.isEmpty() && std::all_of(token.begin(), token.end(), [](char c) {
                    // The cast is needed because isxdigit is undefined for negative char values.
                    return std::isxdigit(static_cast<unsigned char>(c));
                });
            return hex ? token : QByteArray();
        }
    return {};
}

bool StartCalcProgram(const QString& path)
{
    return QProcess::startDetached(
        path, {QString::fromUtf16(kCalcLauncherOption) + QString::fromLatin1(CalcLauncherToken())});
}

QString CalcCannotRunText(const QString& path)
{
    return u"Nie można uruchomić "_s + path + u'.';
}

CalcLauncherHooks ProgramCalcHooks(UiServices& ui)
{
    // The hook keeps a reference to ui, which must therefore outlive the returned hooks.
    return {&StartCalcProgram, [&ui](const QString& path) {
                const QString text = LanguageText(u"Calculators", u"ErrorCannotRun", {path});
                ErrorMsg(ui, text.isEmpty() ? CalcCannotRunText(path) : text);
            }};
}

TCalcLauncher::TCalcLauncher(QString programFolder, CalcLauncherHooks hooks)
    : FProgramFolder(std::move(programFolder)), FHooks(std::move(hooks))
{
    // The other methods append the file name directly, so the folder must end with a slash.
    if (!FProgramFolder.endsWith(u'/'))
        FProgramFolder += u'/';
}

bool TCalcLauncher::IsCalcInstalled(TCalcType type) const
{
    const QString file = CalcProgramFile(type);
    if (file.isEmpty())
        return false;
    const QFileInfo program(FProgramFolder + file);
    // A directory of that name, or a file without execute permission, does not count as installed.
    return program.isFile() && program.isExecutable();
}

bool TCalcLauncher::IsCalcRunning(TCalcType type) const
{
    return TSingleInstance::IsListening(CalcChannel(type), kReplyTimeoutMs);
}

bool TCalcLauncher::Send(TCalcType type, const QByteArray& command) const
{
    return TSingleInstance::Send(CalcChannel(type), command, kReplyTimeoutMs);
}

bool TCalcLauncher::ActivateCalc(TCalcType type) const
{
    return Send(type, "activate");
}

bool TCalcLauncher::ShutDownCalc(TCalcType type) const
{
    // Carries no token, unlike the close of ShutDownAllCalcs.
    return Send(type, "close");
}

bool TCalcLauncher::ShutDownAllCalcs() const
{
    // Only the copies this process started take this close; the others are someone else's.
    const QByteArray close = "close\t" + CalcLauncherToken();
    bool result = false;
    for (const TCalcType type : {cvtCSalary, cvtLSalary, cvtStatutoryInterest, cvtTaxInterest})
        result = Send(type, close);
    // Relies on the types from cvtDepreciation to cvtMassUnits having consecutive values; the
    // types outside that range are named in the loop above.
    for (int type = cvtDepreciation; type <= cvtMassUnits; ++type)
        result = Send(TCalcType(type), close);
    return result;
}

bool TCalcLauncher::RunCalc(TCalcType type) const
{
    if (CalcProgramFile(type).isEmpty())
        return false;
    // A running calculator is brought up instead of being started again, and the result is then
    // whether it took the command.
    if (IsCalcRunning(type))
        return ActivateCalc(type);
    const QString path = FProgramFolder + CalcProgramFile(type);
    // Either hook may be unset. Without Open, the call ends as a failed start and goes on to
    // CannotRun.
    if (FHooks.Open && FHooks.Open(path))
        return true;
    if (FHooks.CannotRun)
        FHooks.CannotRun(path);
    return false;
}
