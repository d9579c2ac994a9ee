#include "Calcs.h"

#include "AppTexts.h"
#include "MessageBoxes.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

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
static_assert(std::size(kCalcs) == cvtMassUnits);

const CalcEntry* Find(TCalcType type)
{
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

QString CalcProgramFile(TCalcType type)
{
    const CalcEntry* entry = Find(type);
    return entry ? QString::fromUtf16(entry->Program) : QString();
}

bool StartCalcProgram(const QString& path)
{
    return QProcess::startDetached(path, {});
}

QString CalcCannotRunText(const QString& path)
{
    return u"Nie można uruchomić "_s + path + u'.';
}

CalcLauncherHooks ProgramCalcHooks(UiServices& ui)
{
    return {&StartCalcProgram, [&ui](const QString& path) {
                const QString text = LanguageText(u"Calculators", u"ErrorCannotRun", {path});
                ErrorMsg(ui, text.isEmpty() ? CalcCannotRunText(path) : text);
            }};
}

TCalcLauncher::TCalcLauncher(QString programFolder, CalcLauncherHooks hooks)
    : FProgramFolder(std::move(programFolder)), FHooks(std::move(hooks))
{
    if (!FProgramFolder.endsWith(u'/'))
        FProgramFolder += u'/';
}

bool TCalcLauncher::IsCalcInstalled(TCalcType type) const
{
    const QString file = CalcProgramFile(type);
    if (file.isEmpty())
        return false;
    const QFileInfo program(FProgramFolder + file);
    return program.isFile() && program.isExecutable();
}

bool TCalcLauncher::IsCalcRunning(TCalcType type) const
{
    const QString windowClass = CalcWindowClass(type);
    if (windowClass.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(windowClass);
    return socket.waitForConnected(kReplyTimeoutMs);
}

bool TCalcLauncher::Send(TCalcType type, const QByteArray& command) const
{
    const QString windowClass = CalcWindowClass(type);
    if (windowClass.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(windowClass);
    if (!socket.waitForConnected(kReplyTimeoutMs))
        return false;
    socket.write(command + '\n');
    if (!socket.waitForBytesWritten(kReplyTimeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kReplyTimeoutMs))
            return false;
    return socket.readLine().trimmed() == "1";
}

bool TCalcLauncher::ActivateCalc(TCalcType type) const
{
    return Send(type, "activate");
}

bool TCalcLauncher::ShutDownCalc(TCalcType type) const
{
    return Send(type, "close");
}

bool TCalcLauncher::ShutDownAllCalcs() const
{
    bool result = false;
    for (const TCalcType type : {cvtCSalary, cvtLSalary, cvtStatutoryInterest, cvtTaxInterest})
        result = ShutDownCalc(type);
    for (int type = cvtDepreciation; type <= cvtMassUnits; ++type)
        result = ShutDownCalc(TCalcType(type));
    return result;
}

bool TCalcLauncher::RunCalc(TCalcType type) const
{
    if (CalcProgramFile(type).isEmpty())
        return false;
    if (IsCalcRunning(type))
        return ActivateCalc(type);
    const QString path = FProgramFolder + CalcProgramFile(type);
    if (FHooks.Open && FHooks.Open(path))
        return true;
    if (FHooks.CannotRun)
        FHooks.CannotRun(path);
    return false;
}
