/*
 * Adds four fixed family names where the installed list has no exact, case-sensitive match, then
 * sorts ignoring case.
 */
#include "FontNames.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

QStringList InstalledFontNames()
{
    QStringList names = QFontDatabase::families();
    for (const QString& mapped : {u"Arial"_s, u"Courier New"_s, u"Tahoma"_s, u"Times New Roman"_s})
        if (!names.contains(mapped))
            names.append(mapped);
    names.sort(Qt::CaseInsensitive);
    return names;
}
