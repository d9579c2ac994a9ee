#include "Properties.h"
#include "QueryFrame.h"
#include "QueryResultBuilder.h"
#include "QueryTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

TEST(QueryFrame, NumberAndDateLines)
{
    TDBStorage& storage = QueryStorage();
    struct Case
    {
        QByteArray Line;
        std::int32_t Value;
    };
    // Digits are gathered and other characters skipped, so 12x3 gives 123. A minus counts only
    // ahead of the digits, and a second one does not cancel the first. Large values wrap to 32
    // bits: 4294967297 is 2^32 + 1 and gives 1.
    const Case cases[] = {{"007", 7},
                          {"-12", -12},
                          {"1-2", 12},
                          {"", 0},
                          {"abc", 0},
                          {"12x3", 123},
                          {"-", 0},
                          {"--7", -7},
                          {" 15 ", 15},
                          {"4294967297", 1},
                          {"2147483648", std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) {
        TQueryRequest query;
        query.Params = {c.Line};
        EXPECT_EQ(TQueryFrame(storage, query).Number(0), c.Value) << c.Line.constData();
    }
    struct DateCase
    {
        QByteArray Line;
        TDateTime Value;
    };
    // Surrounding spaces and text after the day are ignored, but month and day need two digits
    // each. Anything that is not a real date, such as 30 February, gives 0.
    const DateCase dates[] = {{"2024-03-05", EncodeDate(2024, 3, 5)},
                              {"2024-3-5", 0.0},
                              {"2024-03-05T10:00", EncodeDate(2024, 3, 5)},
                              {" 2024-03-05 ", EncodeDate(2024, 3, 5)},
                              {"2024-02-30", 0.0},
                              {"", 0.0}};
    for (const DateCase& c : dates) {
        TQueryRequest query;
        query.Params = {c.Line};
        EXPECT_EQ(TQueryFrame(storage, query).Date(0), c.Value) << c.Line.constData();
    }
}

TEST(QueryFrame, AmountsAreWrittenExactly)
{
    struct Case
    {
        std::int64_t Raw;
        QByteArray Text;
    };
    // Raw counts ten-thousandths, so 12345000 is 1234.5. Trailing zeros go, and the point with
    // them when no fraction is left; zeros inside the fraction stay, as in 0.05. The last values
    // need more digits than a double can hold, and the lowest has no positive counterpart in 64
    // bits.
    const Case cases[] = {{12345000, "1234.5"},
                          {0, "0"},
                          {-123456, "-12.3456"},
                          {1, "0.0001"},
                          {-5000, "-0.5"},
                          {500, "0.05"},
                          {-10000, "-1"},
                          {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
                          // From 10^11 on a 15-digit general form would turn to an exponent.
                          {1000000000000000, "100000000000"},
                          {123456789012345678, "12345678901234.5678"},
                          {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}};
    for (const Case& c : cases)
        EXPECT_EQ(AmountText(Currency::FromRaw(c.Raw)), c.Text) << c.Raw;
}

TEST(QueryFrame, UnknownQueriesAndMissingLinesAppendNothing)
{
    QueryStorage();
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Params;
        std::uint32_t Code;
    };
    // Code 22 means the query number is unknown, whatever lines come with it; 28 means a known
    // query lacks a line it must have. One line is not enough for 65 or 121.
    const Case cases[] = {{0, {}, 22},
                          {2, {u"1"_s.toUtf8()}, 22},
                          {78, {}, 22},
                          {137, {}, 22},
                          {std::uint32_t(-1), {}, 22},
                          // A line the query reads but the record lacks.
                          {20, {}, 28},
                          {66, {}, 28},
                          {65, {"7"}, 28},
                          {121, {"5"}, 28}};
    for (const Case& c : cases) {
        TQueryRequest record;
        EXPECT_EQ(QueryError(c.QueryId, c.Params, &record), c.Code) << c.QueryId;
        EXPECT_TRUE(record.Symbols.isEmpty() && record.Aliases.isEmpty() &&
                    record.Types.isEmpty() && record.Values.isEmpty())
            << c.QueryId;
    }
}

TEST(QueryFrame, WithoutABuilderEveryQueryIsUnknown)
{
    QueryStorage();
    // The builder is global, so it must be installed again before the test ends. EXPECT rather
    // than ASSERT lets the reinstall run even if the first check fails.
    SetQueryResultBuilder(nullptr);
    EXPECT_EQ(QueryError(1), 22u);
    InstallQueryResultBuilder();
    EXPECT_EQ(QueryError(1), 0u);
}

TEST(MemoDictionary, EntriesOfEveryDictionaryInStoredOrder)
{
    QueryStorage();
    EXPECT_EQ(RunQuery(1).Values.size(), 0);
    AddStored(11, {{172, u"3"_s}, {173, u"Dziękujemy za zakupy"_s}});
    AddStored(11, {{172, u"1"_s}, {173, u"Płatne\r\nprzelewem"_s}});
    AddStored(11, {{172, u"3"_s}, {173, QString()}});
    const TQueryRequest result = RunQuery(1, {"ignored"});
    EXPECT_EQ(result.Symbols, QByteArrayList({"171", "172", "173"}));
    EXPECT_EQ(result.Types, QByteArrayList({"3", "3", "10"}));
    EXPECT_EQ(result.Aliases, QByteArrayList({"Id", "Słownik", "Treść"}));
    // Values is one flat list, three cells a row. Rows follow the order of storing, not the
    // dictionary number, a line break inside a text is kept, and a null text comes out empty.
    EXPECT_EQ(result.Values, QByteArrayList({"1", "3", "Dziękujemy za zakupy", "2", "1",
                                             "Płatne\r\nprzelewem", "3", "3", ""}));
}
