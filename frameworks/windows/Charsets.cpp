/*
 * Holds the table of character sets and finds an entry's position by its code.
 */
#include "Charsets.h"

// Rows follow display order, not code order, so a code is no index: code 15 sits at index 2.
// Moving or adding rows must keep kUtf8CharsetIndex on the UTF-8 row, now 26.
const std::array<CharsetChoice, 27> kCharsetChoices{{
    {u"ISO-8859-1 (zachodnie)", 1},
    {u"ISO-8859-2 (Europa Śr.)", 2},
    {u"ISO-8859-3 (Europa Płd)", 15},
    {u"ISO-8859-4 (Europa Płn)", 16},
    {u"ISO-8859-5 (cyrylica)", 17},
    {u"KOI8-R (rosyjski)", 13},
    {u"KOI8-U (ukraiński)", 14},
    {u"ISO-8859-6 (arabskie)", 18},
    {u"ISO-8859-7 (grecki)", 19},
    {u"ISO-8859-8-I (hebrajski)", 20},
    {u"ISO-8859-9 (turecki)", 21},
    {u"ISO-8859-10 (nordyckie)", 22},
    {u"ISO-8859-11 (tajski)", 23},
    {u"ISO-8859-13 (bałtyckie)", 24},
    {u"ISO-8859-14 (celtyckie)", 25},
    {u"ISO-8859-15 (zachodnie)", 26},
    {u"ISO-8859-16", 27},
    {u"Windows1250 (Europa Śr.)", 11},
    {u"Windows1251 (cyrylica)", 10},
    {u"Windows1252 (zachodnie)", 9},
    {u"Windows1253 (grecki)", 8},
    {u"Windows1254 (turecki)", 7},
    {u"Windows1255 (hebrajski)", 6},
    {u"Windows1256 (arabskie)", 5},
    {u"Windows1257 (bałtyckie)", 4},
    {u"Windows1258 (wietnamski)", 3},
    {u"UTF-8 (wielojęzykowe)", 12},
}};

std::optional<int> CharsetIndexOf(int code)
{
    // Code 12 runs to the last entry and gives 26; code 0 matches none.
    for (std::size_t i = 0; i < kCharsetChoices.size(); ++i)
        if (kCharsetChoices[i].Code == code)
            return int(i);
    return std::nullopt;
}
