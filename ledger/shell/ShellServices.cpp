/*
 * Keeps the shell's process-wide state in file-local variables behind plain functions. The
 * UiServices pointer is borrowed, so whoever installs it has to uninstall it with null before
 * destroying it.
 */
#include "ShellServices.h"

#include "BaseForm.h"
#include "Exception.h"
#include "MultiStorage.h"
#include "Paths.h"

namespace {

UiServices* GUi = nullptr;
bool GReadOnly = false;
bool GShowsNothing = false;
std::function<bool()> GFolderCheck;

} // namespace

UiServices& ShellUi()
{
    if (!GUi)
        throw EInvalidOperation(
            QStringLiteral("The program's desktop services are not installed."));
    return *GUi;
}

void SetShellUi(UiServices* ui)
{
    GUi = ui;
    TBaseForm::SetProgramInputUi(ui);
}

QString CompanyFolder()
{
    return MultiStorage().GetDataFolder();
}

QString CompanyPath(const QString& name)
{
    return JoinPath(CompanyFolder(), name);
}

bool DataSetReadOnly()
{
    // The check is asked only while the copy is still writable. Its first refusal latches: later
    // calls return true without asking, until SetDataSetReadOnly(false) clears the flag.
    if (!GReadOnly && GFolderCheck && !GFolderCheck())
        GReadOnly = true;
    return GReadOnly;
}

void SetDataSetReadOnly(bool value)
{
    GReadOnly = value;
}

bool DataSetShowsNothing()
{
    return GShowsNothing;
}

void SetDataSetShowsNothing(bool value)
{
    GShowsNothing = value;
}

void SetDataFolderCheck(std::function<bool()> check)
{
    GFolderCheck = std::move(check);
}
