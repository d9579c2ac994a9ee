/*
 * Holds the table of date patterns as pairs of shown text and writer pattern. Six orders of day,
 * month and year repeat for the separators "-", "/", "." and none, 4 x 6 = 24 rows, in the order
 * the drop-down lists them.
 */
#include "DateFormats.h"

const std::array<DateFormatChoice, 24> kDateFormatChoices{{
    {u"DD-MM-RRRR", "DD-MM-YYYY"}, {u"MM-DD-RRRR", "MM-DD-YYYY"}, {u"DD-MM-RR", "DD-MM-YY"},
    {u"MM-DD-RR", "MM-DD-YY"},     {u"RRRR-MM-DD", "YYYY-MM-DD"}, {u"RR-MM-DD", "YY-MM-DD"},
    {u"DD/MM/RRRR", "DD/MM/YYYY"}, {u"MM/DD/RRRR", "MM/DD/YYYY"}, {u"DD/MM/RR", "DD/MM/YY"},
    {u"MM/DD/RR", "MM/DD/YY"},     {u"RRRR/MM/DD", "YYYY/MM/DD"}, {u"RR/MM/DD", "YY/MM/DD"},
    {u"DD.MM.RRRR", "DD.MM.YYYY"}, {u"MM.DD.RRRR", "MM.DD.YYYY"}, {u"DD.MM.RR", "DD.MM.YY"},
    {u"MM.DD.RR", "MM.DD.YY"},     {u"RRRR.MM.DD", "YYYY.MM.DD"}, {u"RR.MM.DD", "YY.MM.DD"},
    {u"DDMMRRRR", "DDMMYYYY"},     {u"MMDDRRRR", "MMDDYYYY"},     {u"DDMMRR", "DDMMYY"},
    {u"MMDDRR", "MMDDYY"},         {u"RRRRMMDD", "YYYYMMDD"},     {u"RRMMDD", "YYMMDD"},
}};
