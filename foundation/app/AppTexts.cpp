/*
 * Fills the "%s" markers of a language text and trims blanks from byte texts.
 */
#include "AppTexts.h"

#include "LanguageTexts.h"

using namespace Qt::StringLiterals;

QString LanguageText(QStringView section, QStringView key, const QStringList& args)
{
    const QString text = CurrentLanguageTexts().Text(section, key);
    QString result;
    qsizetype from = 0;
    for (const QString& arg : args) {
        const qsizetype at = text.indexOf(u"%s"_s, from);
        // Markers are sought only in the original text, so a "%s" inside an argument stays as it
        // is. Surplus arguments are dropped, and surplus markers remain in the result.
        if (at < 0)
            break;
        result.append(QStringView(text).sliced(from, at - from)).append(arg);
        from = at + 2;
    }
    return result.append(QStringView(text).sliced(from));
}

QByteArray TrimBlankBytes(const QByteArray& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ')
        ++from;
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ')
        --to;
    return text.sliced(from, to - from);
}
