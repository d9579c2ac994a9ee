#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The book columns an entry is booked into, as the account choice lists them.
struct BookAccountItem
{
    std::uint32_t Account;
    QString Caption; // ends with the column's number in the book form of the year
};

// year: the book's; 0 gives the numbers of the form before the KSeF columns.
std::vector<BookAccountItem> BookAccountItems(int year = 0);
// The item of an account code; -1 for a code without one (7, 8 and others).
int BookAccountIndex(std::uint32_t account);
// The account code of an item; 0 for no item.
std::uint32_t BookAccountAt(int index);

// The captions of an entry's own book columns, numbered as the book form of year (0 as above)
// numbers them: the entry editor and the template editor show the same.
struct EntryColumnCaptions
{
    QString ResearchDescription;
    QString FreeColumn;
    QString Remarks;
};
EntryColumnCaptions EntryColumnCaptionsOf(int year);
