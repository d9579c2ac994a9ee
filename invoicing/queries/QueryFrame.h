#pragma once

#include "Currency.h"
#include "DBStorage.h"
#include "DateTime.h"

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

class TObjectProperty;

namespace Dbstorage {

// Error codes of the invoicing queries, as the request handler knows them.
enum TQueryErrorCode : std::uint32_t
{
    qecQueryFailed = 5,
    qecInvalidRequest = 7,
    qecQueryDoesntExist = 22,
    qecInvalidQueryParams = 28,
};

[[noreturn]] void FailQuery(std::uint32_t code);

// "Today" for the queries that compare with it (due dates); the system date unless a test sets
// another clock. The time of day is dropped.
using TQueryClock = TDateTime (*)();
void SetQueryClock(TQueryClock clock);
TDateTime QueryToday();

// The last day of the date's month.
TDateTime EndOfMonthDate(TDateTime date);

// A number line's value: the digits and a minus met before the first digit, modulo 2^32; a
// text without digits gives 0. So "12x3" reads 123, "1-2" 12 and "abc" 0.
std::int32_t DBTextToInt(QStringView text);

// How a column's caption is found: the text of a key of "DBALIASES" (the empty key included),
// or no caption at all without a look-up.
struct TColumnAlias
{
    const char* Key;
    static constexpr TColumnAlias Empty() { return {nullptr}; }
};

// What every invoicing query shares: its parameter lines read as numbers, dates and flags, its
// columns and its cells. Lines are read by position; a line the record lacks answers error 28.
class TQueryFrame
{
public:
    TQueryFrame(TDBStorage& storage, TQueryRequest& query) : FStorage(storage), FQuery(query) {}

    TDBStorage& Storage() const { return FStorage; }
    TQueryRequest& Query() const { return FQuery; }

    // Error 28 unless the record has at least count lines; nothing is appended before it.
    void RequireParams(int count) const;
    QString Text(int line) const;
    // The digits (and a minus before the first of them), modulo 2^32; none give 0.
    std::int32_t Number(int line) const;
    std::uint32_t Key(int line) const { return std::uint32_t(Number(line)); }
    bool Flag(int line) const { return Number(line) != 0; }
    // "yyyy-mm-dd" (longer texts cut to 10 characters); anything else the empty date.
    TDateTime Date(int line) const;

    void AddColumn(std::uint32_t id, int typeCode, TColumnAlias alias);
    void AddCell(const QByteArray& text) { FQuery.Values.append(text); }
    // A cell made for the row moves in: two counter updates less on each of millions of cells.
    void AddCell(QByteArray&& text) { FQuery.Values.append(std::move(text)); }
    void AddIdCell(std::uint32_t id) { AddCell(QByteArray::number(id)); }
    // The property's own UTF-8 text (a number with six decimals, a date "yyyy-mm-dd"); empty
    // when the object has no such property.
    void AddPropertyCell(const TBasicDataObject& object, unsigned propertyId);

    // A text many rows share (the name of a code, a caption), found once a query: find runs
    // the first time the key is asked for. A query has a few such texts.
    template <class Find> const QByteArray& SharedText(std::uint64_t key, Find find)
    {
        for (const auto& [known, text] : FSharedTexts)
            if (known == key)
                return text;
        return FSharedTexts.emplace_back(key, find()).second;
    }

private:
    TDBStorage& FStorage;
    TQueryRequest& FQuery;
    std::vector<std::pair<std::uint64_t, QByteArray>> FSharedTexts;
};

// Digits, a point and no grouping on every locale, trailing zeros dropped: written from the
// fixed-point value itself, so every amount the type holds comes out exact (1234.5, 0,
// -12.3456, 100000000000).
QByteArray AmountText(Currency value);

} // namespace Dbstorage
