#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The date patterns that the CSV writers and the export windows offer: the list item the user
// sees (Polish "R" for the year) and the pattern the writers format with.
struct DateFormatChoice
{
    const char16_t* Item;
    const char* Pattern;
};

extern const std::array<DateFormatChoice, 24> kDateFormatChoices;
