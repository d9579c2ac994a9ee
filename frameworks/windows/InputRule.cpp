#include "InputRule.h"

#include "NumberUtils.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Spaces of any width count as the group separator too: Polish settings group with a no-break
// space that nobody types.
bool IsGroupSeparator(QChar c, QChar localeGroup)
{
    return c == localeGroup || c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The integer part: plain digits, or groups of three after a first group of one to three.
bool IsIntegerPart(QStringView text, QChar group)
{
    if (text.isEmpty())
        return true;
    qsizetype digitsInGroup = 0;
    bool grouped = false;
    for (const QChar c : text) {
        if (IsDigit(c)) {
            ++digitsInGroup;
            if (grouped && digitsInGroup > 3)
                return false;
            continue;
        }
        if (!IsGroupSeparator(c, group) || digitsInGroup == 0 || (grouped && digitsInGroup != 3) ||
            (!grouped && digitsInGroup > 3))
            return false;
        grouped = true;
        digitsInGroup = 0;
    }
    return !grouped || digitsInGroup == 3;
}

} // namespace

bool IsNumberInput(const QString& text, bool negativeAllowed, bool fractionAllowed)
{
    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return true;
    if (rest.front() == u'-') {
        if (!negativeAllowed)
            return false;
        rest = rest.mid(1);
    }
    const NumberSeparators separators = LocaleNumberSeparators();
    const qsizetype point = fractionAllowed ? rest.indexOf(separators.Decimal) : -1;
    const QStringView integer = point < 0 ? rest : rest.left(point);
    const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
    if (integer.isEmpty() && fraction.isEmpty())
        return false;
    for (const QChar c : fraction)
        if (!IsDigit(c))
            return false;
    return IsIntegerPart(integer, separators.Thousand);
}

TInputCheck NumberInputCheck(bool negativeAllowed, bool fractionAllowed)
{
    return [negativeAllowed, fractionAllowed](const QString& text) {
        if (IsNumberInput(text, negativeAllowed, fractionAllowed))
            return QString();
        if (!negativeAllowed && IsNumberInput(text, true, fractionAllowed))
            return u"Ta wartość nie może być ujemna."_s;
        if (!fractionAllowed)
            return u"„%1” nie jest liczbą całkowitą. Wpisz ją samymi cyframi, np. %2."_s.arg(
                text.trimmed(), QLocale().toString(1234));
        return u"„%1” nie jest liczbą. Wpisz ją cyframi, część ułamkową po znaku „%2”, "
               u"np. %3."_s.arg(text.trimmed(), LocaleNumberSeparators().Decimal,
                                QLocale().toString(1234.56, 'f', 2));
    };
}
