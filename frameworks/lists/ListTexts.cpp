/*
 * Looks a text up in the current language, falls back when it is empty, then fills the
 * placeholders from left to right.
 */
#include "ListTexts.h"

#include "LanguageTexts.h"

QString ListText(QStringView section, QStringView key, const QString& fallback,
                 const QStringList& args)
{
    QString text = CurrentLanguageTexts().Text(section, key);
    if (text.isEmpty())
        text = fallback;
    qsizetype at = 0;
    for (const QString& arg : args) {
        at = text.indexOf(u"%s", at);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        // Continuing behind the inserted argument keeps a "%s" inside it from being taken as the
        // next placeholder.
        at += arg.size();
    }
    return text;
}
