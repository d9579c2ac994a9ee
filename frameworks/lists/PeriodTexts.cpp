/*
 * Names months and quarters in the current language, falling back to built-in Polish lists when
 * the language gives an empty text.
 */
#include "PeriodTexts.h"

#include "LanguageTexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString Item(const QString& text, const QString& fallback, int index)
{
    // Items count from 0, so 3 is Marzec; past the end value() gives an empty string.
    return text.isEmpty() ? fallback.split(u';').value(index) : text;
}

} // namespace

QString MonthCaption(int number)
{
    return Item(CurrentLanguageTexts().ListItem(u"PERIODFILTERS", u"Months", number),
                u"Wszystkie;Styczeń;Luty;Marzec;Kwiecień;Maj;Czerwiec;Lipiec;Sierpień;Wrzesień;"
                u"Październik;Listopad;Grudzień;"_s,
                number);
}

QString QuarterCaption(int number)
{
    return Item(CurrentLanguageTexts().ListItem(u"PERIODFILTERS", u"Quarters", number),
                u"Wszystkie;I kwartał;II kwartał;III kwartał;IV kwartał;"_s, number);
}
