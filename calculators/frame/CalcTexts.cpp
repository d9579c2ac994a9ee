/*
 * Chooses the Polish plural from the whole number, so 22 gives "22 pełnych dób".
 */
#include "CalcTexts.h"

using namespace Qt::StringLiterals;

QString FullDaysText(int days)
{
    if (days == 1)
        return u"1 pełna doba"_s;
    return QString::number(days) + (days >= 2 && days <= 4 ? u" pełne doby"_s : u" pełnych dób"_s);
}
