/*
 * Loads the compiled-in language file into FShell once, at construction, and answers later lookups
 * from it. Section and key names are converted to ANSI for each lookup.
 */
#include "CalcLanguage.h"

#include "AnsiCodePage.h"
#include "ShellLoader.h"
#include "Stream.h"
#include "TextLookup.h"
#include "WindowTexts.h"

#include <QFile>

using namespace Qt::StringLiterals;

CalcLanguage::CalcLanguage()
{
    QFile file(u":/calculators/calculators.lng"_s);
    if (!file.open(QIODevice::ReadOnly))
        return;
    TMemoryStream stream(file.readAll());
    Guilingo::LoadShellStream(FShell, stream);
}

QString CalcLanguage::Text(QStringView section, QStringView key) const
{
    return Guilingo::GetText(FShell, AnsiFromWide(section), AnsiFromWide(key), {});
}

QString CalcLanguage::ListItem(QStringView section, QStringView key, int index) const
{
    // The sign is checked before the cast, since -1 as an unsigned number would become a huge
    // index.
    return index < 0 ? QString()
                     : Guilingo::GetListItem(FShell, AnsiFromWide(section), AnsiFromWide(key),
                                             unsigned(index));
}

void CalcLanguage::ApplyToWindows(QObject* application) const
{
    Guilingo::UpdateAll(FShell, application);
}
