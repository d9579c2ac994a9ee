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
        if (at < 0)
            break;
        result.append(QStringView(text).sliced(from, at - from)).append(arg);
        from = at + 2;
    }
    return result.append(QStringView(text).sliced(from));
}
