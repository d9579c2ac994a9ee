/*
 * Answers the queries that list a whole dictionary, such as the currencies or the countries, from
 * one constant table. DictionaryList finds the table entry for the frame's query id, adds its id
 * column and its other columns, then writes a row for each stored object of the class, with the
 * cells in the order of the columns. The columns come before the look-up of the objects, so an
 * empty dictionary still gives its headings.
 */
#include "FvQueries.h"

#include "DataObject.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace Dbstorage::FvQueries {

namespace {

struct DictionaryColumn
{
    std::uint16_t Id;
    std::uint8_t Type;
    const char* Alias;
};

// Every stored object of one dictionary, a row each: its id, then the listed properties.
struct DictionaryQuery
{
    std::uint32_t QueryId;
    std::uint16_t ObjectType;
    DictionaryColumn IdColumn;
    // A query with fewer than six columns leaves the rest with Id 0, and both column loops of
    // DictionaryList skip those. Query 95 fills none, so its rows hold the id cell alone.
    std::array<DictionaryColumn, 6> Columns = {};
};

constexpr DictionaryColumn kCurrencyId{321, 3, "CURRENCY_ID"};
constexpr DictionaryColumn kCountryId{2581, 3, "COUNTRY_ID"};
constexpr DictionaryColumn kCurrencyNames[] = {
    {322, 6, "CURRENCY_NAME_PL"}, {325, 6, "CURRENCY_NAME_EN"}, {326, 12, "CURRENCY_ISO"}};
constexpr DictionaryColumn kCountryValue{2582, 6, "COUNTRY_VALUE"};
constexpr DictionaryColumn kCountryPl{2583, 6, "COUNTRY_PL"};
constexpr DictionaryColumn kCountryEn{2584, 6, "COUNTRY_EN"};
constexpr DictionaryColumn kCountryDe{2585, 6, "COUNTRY_DE"};
constexpr DictionaryColumn kCountryNl{2586, 6, "COUNTRY_NL"};

constexpr DictionaryQuery kDictionaryQueries[] = {
    {21,
     31,
     kCurrencyId,
     {kCurrencyNames[0], kCurrencyNames[1], kCurrencyNames[2], {328, 12, "CURRENCY_TABLE"}}},
    {22,
     31,
     kCurrencyId,
     {kCurrencyNames[0],
      kCurrencyNames[1],
      kCurrencyNames[2],
      {330, 4, "CURRENCY_CURRENT_RATE"},
      {331, 8, "CURRENCY_RATE_DATE"},
      {332, 12, "CURRENCY_CURRENT_TABLE_NO"}}},
    {95, 90, {2051, 3, "INTERESTRATE_ID"}},
    {119, 115, kCountryId, {kCountryValue}},
    {120, 115, kCountryId, {kCountryValue, kCountryPl, kCountryEn, kCountryDe, kCountryNl}},
    {125, 115, kCountryId, {kCountryPl}},
    {126, 115, kCountryId, {kCountryEn}},
    {127, 115, kCountryId, {kCountryDe}},
    {128, 115, kCountryId, {kCountryNl}},
};

} // namespace

bool DictionaryList(TQueryFrame& frame)
{
    const auto* end = std::end(kDictionaryQueries);
    const auto* query =
        std::find_if(std::begin(kDictionaryQueries), end, [&frame](const DictionaryQuery& q) {
            return q.QueryId == frame.Query().QueryId;
        });
    // An unknown id returns before any column is added, leaving the frame as it was.
    if (query == end)
        return false;
    frame.AddColumn(query->IdColumn.Id, query->IdColumn.Type, {query->IdColumn.Alias});
    for (const DictionaryColumn& column : query->Columns)
        if (column.Id != 0)
            frame.AddColumn(column.Id, column.Type, {column.Alias});
    const TGlobalContainer* entries = frame.Storage().FindContainer(query->ObjectType);
    if (!entries)
        return true;
    for (int i = 0; i < entries->GetCount(); ++i) {
        const TBasicDataObject& entry = *entries->GetObject(i);
        // Tested before the id cell is written, so a skipped object leaves no part of a row
        // behind.
        if (entry.ObjectType() != query->ObjectType)
            continue;
        frame.AddIdCell(entry.Id());
        // The same test as for the headings above; if the two differed, cells would move under the
        // wrong column.
        for (const DictionaryColumn& column : query->Columns)
            if (column.Id != 0)
                frame.AddPropertyCell(entry, column.Id);
    }
    return true;
}

} // namespace Dbstorage::FvQueries
