/*
 * Supplies the captions of period filters, asking the translation library first and falling back
 * to the built-in Polish texts when it returns an empty one. Month and quarter names are items of
 * one semicolon-separated text, picked by index.
 */
#include "PeriodTexts.h"

#include "GuiLingo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

struct Text
{
    const char* Key;
    const char16_t* Polish;
};

// Item order matters in the lists: index 0 is the entry for all, so months run from 1 to 12 and
// quarters from 1 to 4.
constexpr Text kTexts[] = {
    {"All", u"Wszystkie"},
    {"Year", u"Rok"},
    {"Special", u"Specjalne"},
    {"PastYear", u"Poprzedni rok"},
    {"PastQuarter", u"Poprzedni kwartał"},
    {"PastMonth", u"Poprzedni miesiąc"},
    {"PastWeek", u"Poprzedni tydzień"},
    {"CurrentYear", u"Bieżący rok"},
    {"CurrentQuarter", u"Bieżący kwartał"},
    {"CurrentMonth", u"Bieżący miesiąc"},
    {"CurrentWeek", u"Bieżący tydzień"},
    {"Yesterday", u"Wczoraj"},
    {"Today", u"Dzisiaj"},
    {"Months", u"Wszystkie;Styczeń;Luty;Marzec;Kwiecień;Maj;Czerwiec;Lipiec;Sierpień;Wrzesień;"
               u"Październik;Listopad;Grudzień;"},
    {"Quarters", u"Wszystkie;I kwartał;II kwartał;III kwartał;IV kwartał;"},
};

QString Embedded(const char* key)
{
    for (const Text& t : kTexts)
        if (qstrcmp(t.Key, key) == 0)
            return QString::fromUtf16(t.Polish);
    // An unknown key gives an empty string.
    return {};
}

QString ListItem(const char* key, int index)
{
    const QString item = GTL_GetListItemW2("PERIODFILTERS", key, std::uint32_t(index));
    // For "Months", index 1 gives "Styczeń" and 12 gives "Grudzień". In the fallback, value()
    // returns an empty string for an index outside the list.
    return item.isEmpty() ? Embedded(key).split(u';').value(index) : item;
}

} // namespace

QString PeriodFilterText(const char* key)
{
    const QString text = GTL_LngStrW("PERIODFILTERS", key);
    return text.isEmpty() ? Embedded(key) : text;
}

QString MonthCaption(int number)
{
    return ListItem("Months", number);
}

QString QuarterCaption(int number)
{
    return ListItem("Quarters", number);
}
