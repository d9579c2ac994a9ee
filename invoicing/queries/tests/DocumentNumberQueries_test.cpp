/*
 * Checks three queries on document numbers: 36 lists numbered documents, 38 finds the last number
 * of a type and 39 works out the next number of a template. Header puts bare header objects into
 * storage, with no document around them, so a test controls type, number, date and duplicate flag
 * directly. The expectations compare the flat Values list, so the order of storing matters.
 */
#include "Properties.h"
#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// A stored document header: type, number, date of issue, duplicate flag.
const TBasicDataObject& Header(int type, const QString& number, const QString& issued = {},
                               bool duplicate = false)
{
    return AddStored(20, {{1792, QString::number(type)},
                          {1793, number},
                          {1795, issued.isEmpty() ? u"2024-03-05"_s : issued},
                          {1799, duplicate ? u"1"_s : u"0"_s}});
}

// Lays out the four values query 36 gives per document: class number, header id, type and number.
// The class goes with the type, such as 28 for type 1 and 45 for type 3.
QByteArrayList Row(int objectType, const TBasicDataObject& data, int type, const char* number)
{
    return {QByteArray::number(objectType), QByteArray::number(data.Id()), QByteArray::number(type),
            number};
}

} // namespace

TEST(DocumentNumberQueries, NumberedDocumentsByTypeAndIssueDate)
{
    QueryStorage();
    const TBasicDataObject& vat = Header(1, u"FV/1"_s, u"2024-01-01"_s);
    Header(1, u"   "_s);
    Header(1, u"FV/1"_s, u"2024-01-15"_s, true);
    const TBasicDataObject& rr = Header(3, u"RR/1"_s, u"2024-01-31"_s);
    const TBasicDataObject& margin = Header(9, u"VM/\u017b"_s, u"2024-02-01"_s);
    // Left out like the blank number and the duplicate: type 26 is not listed even with a proper
    // number.
    Header(26, u"X/1"_s);

    struct Case
    {
        QByteArrayList Params;
        std::vector<QByteArrayList> Rows;
    };
    // The count of parameters decides their meaning: one is a type list, two a period, three a
    // type list and a period, and four are ignored. Both period ends count, so VM/Ż of 1 February
    // stays in the sixth case while FV/1 of 1 January falls out. The unknown type 99 is passed
    // over.
    const Case cases[] = {
        {{}, {Row(28, vat, 1, "FV/1"), Row(45, rr, 3, "RR/1"), Row(35, margin, 9, "VM/Ż")}},
        {{"3;9"}, {Row(45, rr, 3, "RR/1"), Row(35, margin, 9, "VM/Ż")}},
        {{"3;99"}, {Row(45, rr, 3, "RR/1")}},
        {{"2024-01-01", "2024-01-31"}, {Row(28, vat, 1, "FV/1"), Row(45, rr, 3, "RR/1")}},
        {{"2024-01-01", ""},
         {Row(28, vat, 1, "FV/1"), Row(45, rr, 3, "RR/1"), Row(35, margin, 9, "VM/Ż")}},
        {{"1;9", "2024-01-02", "2024-02-01"}, {Row(35, margin, 9, "VM/Ż")}},
        {{"a", "b", "c", "d"},
         {Row(28, vat, 1, "FV/1"), Row(45, rr, 3, "RR/1"), Row(35, margin, 9, "VM/Ż")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Params.join('|').toStdString());
        QByteArrayList expected;
        for (const QByteArrayList& row : c.Rows)
            expected += row;
        const TQueryRequest result = RunQuery(36, c.Params);
        EXPECT_TRUE(result.Symbols.isEmpty());
        EXPECT_EQ(result.Values, expected);
    }
}

TEST(DocumentNumberQueries, LastNumberOfATypeInStorageOrder)
{
    QueryStorage();
    Header(1, u"FV/9"_s);
    Header(1, u"FV/2"_s);
    Header(1, u""_s);
    Header(2, u"MP/1"_s);
    Header(4, u" "_s);
    // The number stored last wins, not the highest: FV/2 after FV/9. The blank one stored later is
    // skipped.
    EXPECT_EQ(RunQuery(38, {"1"}).Values, QByteArrayList({"FV/2"}));
    EXPECT_TRUE(RunQuery(38, {"4"}).Values.isEmpty());
    EXPECT_TRUE(RunQuery(38, {"26"}).Values.isEmpty());
    EXPECT_EQ(QueryError(38), 7u);
}

TEST(DocumentNumberQueries, NextNumberOfATemplate)
{
    QueryStorage();
    Header(1, u"INV/0007/2024"_s);
    Header(1, u"INV/12/2024"_s);
    Header(7, u"INV/5/2024"_s);   // another type fits the template as well
    Header(1, u"INV/99x/2024"_s); // not of the template's form
    Header(1, u"INV/500/2023"_s);
    Header(1, u"inv/900/2024"_s); // prefixes compare with case
    struct Case
    {
        QByteArrayList Params;
        QByteArray Next;
    };
    // Parameters are type, date, prefix, suffix and least number of digits. The counters that fit
    // 2024 are 7, 12 and 5, so the next is 13, padded to 0013 for four digits and left whole for
    // one. With a 2025 date the suffix becomes /2025, nothing fits and counting starts at 1.
    const Case cases[] = {
        {{"1", "2024-03-05", "INV/", "/#YYYY#", "4"}, "INV/0013/2024"},
        {{"2", "2024-03-05", "INV/", "/#yyyy#", "4"}, "INV/0013/2024"},
        {{"1", "2025-01-01", "INV/", "/#RRRR#", "4"}, "INV/0001/2025"},
        {{"1", "2024-03-05", "INV/", "/#YYYY#", "1"}, "INV/13/2024"},
        {{"1", "2024-03-05", "INV/", "/#YYYY#", "0"}, "INV/13/2024"},
        {{"1", "2024-03-05", "INV/", "/#YYYY#", "-3"}, "INV/13/2024"},
        {{"1", "2024-03-05", "FV/#MM#/", "", "3"}, "FV/03/001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Params.join('|').toStdString());
        EXPECT_EQ(RunQuery(39, c.Params).Values, QByteArrayList({c.Next}));
    }
    EXPECT_TRUE(RunQuery(39, {"0", "2024-03-05", "INV/", "", "4"}).Values.isEmpty());
    EXPECT_TRUE(RunQuery(39, {"26", "2024-03-05", "INV/", "", "4"}).Values.isEmpty());
    TQueryRequest record;
    // A missing fifth parameter is an error, not a default, and must leave no values behind.
    EXPECT_EQ(QueryError(39, {"1", "2024-03-05", "INV/", "/2024"}, &record), 7u);
    EXPECT_TRUE(record.Values.isEmpty());
    EXPECT_EQ(QueryError(39, {"1", "2024-03-05", "INV/", "", "100"}), 7u);
}

TEST(DocumentNumberQueries, CountersAreNeitherCutNorWrapped)
{
    QueryStorage();
    Header(1, u"N123"_s);
    Header(1, u"N4294967296"_s);              // 2^32: the low 32 bits would read 0
    Header(1, u"N99999999999999999999999"_s); // too long to be a counter: passed over
    // 2^32 + 1. Were the second counter cut to 0, N123 would be the highest and the answer N124.
    EXPECT_EQ(RunQuery(39, {"1", "2024-01-01", "N", "", "0"}).Values,
              QByteArrayList({"N4294967297"}));
    Header(1, u"N999999999999999999"_s);
    EXPECT_EQ(RunQuery(39, {"1", "2024-01-01", "N", "", "0"}).Values,
              QByteArrayList({"N1000000000000000000"}));
}
