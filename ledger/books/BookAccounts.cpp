#include "BookAccounts.h"

using namespace Qt::StringLiterals;

const std::vector<BookAccountItem>& BookAccountItems()
{
    static const std::vector<BookAccountItem> items{
        {1, u"sprzedane towary i usługi (7)"_s},
        {2, u"pozostałe przychody (8)"_s},
        {3, u"zakup tow. handl. i mat. (10)"_s},
        {4, u"koszty uboczne zakupu (11)"_s},
        {5, u"wynagrodzenia (12)"_s},
        {6, u"pozostałe wydatki (13)"_s},
        {9, u"działalność bad.-rozw. (16)"_s},
    };
    return items;
}

int BookAccountIndex(std::uint32_t account)
{
    const auto& items = BookAccountItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Account == account)
            return int(i);
    return -1;
}

std::uint32_t BookAccountAt(int index)
{
    const auto& items = BookAccountItems();
    return index >= 0 && std::size_t(index) < items.size() ? items[std::size_t(index)].Account : 0;
}
