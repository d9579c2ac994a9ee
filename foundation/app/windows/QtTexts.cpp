#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool InstallQtPolishTexts()
{
    static QTranslator texts;
    if (!texts.isEmpty())
        return true;
    if (!texts.load(QLocale(QLocale::Polish, QLocale::Poland), u"qtbase"_s, u"_"_s,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&texts);
}
