#include "ShellServices.h"

#include "Exception.h"
#include "MultiStorage.h"
#include "Paths.h"

namespace {

UiServices* GUi = nullptr;
bool GReadOnly = false;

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
    return GReadOnly;
}

void SetDataSetReadOnly(bool value)
{
    GReadOnly = value;
}
