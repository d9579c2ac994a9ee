/*
 * Translates between the account codes of book entries and the positions in the account choice,
 * and builds captions that carry the column numbers of a year's book form. One table drives the
 * list and both lookups, so an item's position in the list is its row in the table.
 */
#include "BookAccounts.h"

#include "BookItemsColumns.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct AccountRow
{
    std::uint32_t Account;
    const char16_t* Caption;
    ColumnRole Column;
};

// The codes are not consecutive, so a position cannot be computed from a code: code 6 is at index
// 5 and code 9 at index 6. Moving a row shifts the index of the rows around it.
constexpr AccountRow kAccounts[] = {
    {1, u"sprzedane towary i usługi", ColumnRole::Sales},
    {2, u"pozostałe przychody", ColumnRole::OtherRevenue},
    {3, u"zakup tow. handl. i mat.", ColumnRole::Goods},
    {4, u"koszty uboczne zakupu", ColumnRole::IncidentalCosts},
    {5, u"wynagrodzenia", ColumnRole::Salaries},
    {6, u"pozostałe wydatki", ColumnRole::OtherExpenses},
    {9, u"działalność bad.-rozw.", ColumnRole::Research},
};

} // namespace

std::vector<BookAccountItem> BookAccountItems(int year)
{
    std::vector<BookAccountItem> items;
    // The second arg replaces the lowest marker still present, so a caption must not itself
    // contain text such as %1.
    for (const AccountRow& row : kAccounts)
        items.push_back({row.Account, u"%1 (%2)"_s.arg(QString::fromUtf16(row.Caption))
                                          .arg(BookColumnNumber(row.Column, year))});
    return items;
}

int BookAccountIndex(std::uint32_t account)
{
    for (std::size_t i = 0; i < std::size(kAccounts); ++i)
        if (kAccounts[i].Account == account)
            return int(i);
    return -1;
}

std::uint32_t BookAccountAt(int index)
{
    // A code without an item does not survive the round trip: BookAccountIndex(7) is -1, and -1
    // gives 0 here.
    return index >= 0 && std::size_t(index) < std::size(kAccounts)
               ? kAccounts[std::size_t(index)].Account
               : 0;
}

EntryColumnCaptions EntryColumnCaptionsOf(int year)
{
    const auto column = [year](ColumnRole role) {
        return QString::number(BookColumnNumber(role, year));
    };
    return {
        u"Działalność badawczo rozwojowa - opis (kolumna %1):"_s.arg(column(ColumnRole::Research)),
        u"Kolumna %1:"_s.arg(column(ColumnRole::FreeColumn)),
        u"Uwagi (kolumna %1):"_s.arg(column(ColumnRole::Remarks))};
}
