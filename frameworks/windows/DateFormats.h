#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The date patterns that the CSV writers and the export windows offer: the list item the user
// sees (Polish "R" for the year) and the pattern the writers format with.
struct TDateFormatChoice
{
    const char16_t* Item;
    const char* Pattern;
};

extern const std::array<TDateFormatChoice, 24> kDateFormatChoices;
