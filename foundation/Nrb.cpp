#include "Nrb.h"

#include "StringUtils.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString KeepLettersAndDigits(QStringView text)
{
    QString out;
    // One unit at a time through the shared caseless match, as the rule is defined; a lone
    // surrogate is not valid text to the matcher and is dropped.
    for (const QChar c : text)
        if (RegExMatch(u"[A-Za-z0-9]"_s, QString(c)))
            out += c;
    return out;
}

QString NormalizeNrb(QStringView text)
{
    QString n = KeepLettersAndDigits(QLocale().toUpper(text.toString()));
    if (!n.startsWith(u"PL"))
        n.prepend(u"PL"_s);
    return n;
}

QString FormatNrb(QStringView text)
{
    const QString d = NormalizeNrb(text).mid(2);
    if (d.size() != 26)
        return d;
    QString out = d.left(2);
    for (qsizetype i = 2; i < 26; i += 4)
        out += u' ' + d.mid(i, 4);
    return out;
}
