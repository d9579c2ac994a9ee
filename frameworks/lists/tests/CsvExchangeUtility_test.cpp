// The CSV exchange engine: file layout by column type, the import request it sends, column
// selection and the capabilities XML.
#include "CsvExchangeUtility.h"
#include "LocaleScope.h"

#include "ProtocolTestModel.h"

#include "ColumnRanges.h"
#include "CsvFile.h"
#include "Golden.h"
#include "InProcessObjects.h"
#include "TextcodecCore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Dataexchange;

namespace {

// TypedStore answers these two ids itself and passes every other query to the base store, so each
// must stay distinct from the ids the tests use from there.
constexpr int kTypedQuery = 50;
constexpr int kGoldenQuery = 51;

// The protocol test store plus one query whose columns carry every type the file layout knows.
class TypedStore : public prototest::TestStore
{
public:
    void BuildQueryResult(TQueryRequest& query) override
    {
        if (query.QueryId == kGoldenQuery)
            return BuildGoldenResult(query);
        if (query.QueryId != kTypedQuery)
            return TestStore::BuildQueryResult(query);
        // The number after the query is the column id, which tests pass to ExportOf; the next one
        // is the type code that decides how the values are written.
        AddResultColumn(query, 1, 6, u"Nazwa"_s);
        AddResultColumn(query, 2, 5, u"Kwota"_s);
        AddResultColumn(query, 3, 8, u"Data"_s);
        AddResultColumn(query, 4, 7, u"Chwila"_s);
        AddResultColumn(query, 5, 9, u"Czas"_s);
        AddResultColumn(query, 6, 10, u"Uwagi\r\nwielowierszowe"_s);
        AddResultColumn(query, 7, 4, u"Ułamek"_s);
        // Values run row by row: fourteen values over seven columns make two rows. The second
        // leaves dates, times and texts empty to show what is written for them. Adding a column
        // means adding a value to each row.
        Values = {"Łódź, \"A\"",
                  "1234.50",
                  "2024-03-05",
                  "2024-03-05 08:09:10",
                  "08:09:10",
                  "a\r\nb",
                  "0.25",
                  "",
                  "0",
                  "",
                  "",
                  "",
                  "",
                  "-1.5"};
        for (const QByteArray& value : std::as_const(Values))
            query.Values.append(value);
    }
    // Every type, values that need quoting, Polish letters and numbers of every size.
    void BuildGoldenResult(TQueryRequest& query)
    {
        AddResultColumn(query, 1, 2, u"Lp."_s);
        AddResultColumn(query, 2, 6, u"Kontrahent; \"nazwa\""_s);
        AddResultColumn(query, 3, 5, u"Kwota"_s);
        AddResultColumn(query, 4, 4, u"Kurs"_s);
        AddResultColumn(query, 5, 8, u"Data"_s);
        AddResultColumn(query, 6, 7, u"Zmieniono"_s);
        AddResultColumn(query, 7, 9, u"Godzina"_s);
        AddResultColumn(query, 8, 1, u"Aktywny"_s);
        AddResultColumn(query, 9, 10, u"Uwagi\r\nwielowierszowe"_s);
        // Twenty-seven values over nine columns make three rows. The last has Polish capitals,
        // signs outside the single-byte code pages and empty dates. Any change here alters the
        // golden files' expected content.
        const char* const values[] = {"1",
                                      "Zakład \"Łódź\"; sp. z o.o.",
                                      "1234.50",
                                      "1.5e-5",
                                      "2024-03-05",
                                      "2024-03-05 08:09:10",
                                      "08:09:10",
                                      "1",
                                      "dwie\r\nlinie",
                                      "2",
                                      "Żółć, tab\there",
                                      "-20",
                                      "-1234567.125",
                                      "1999-12-31",
                                      "2000-02-29 23:59:59.999",
                                      "23:59:59",
                                      "0",
                                      "a,b;c",
                                      "3",
                                      "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż € ☺",
                                      "0.0001",
                                      "0",
                                      "",
                                      "",
                                      "",
                                      "",
                                      ""};
        for (const char* value : values)
            query.Values.append(QByteArray(value));
    }
    QByteArrayList Values;
};

// Puts an in-process server behind the global database client for the lifetime of one test. The
// hooks are process-wide, so two of these must not be alive at once.
class Database
{
public:
    Database()
    {
        SetDatabaseClient(&Client);
        SetInProcessHandler(&Server);
    }
    ~Database()
    {
        // The globals point into this object, so they are cleared before the members go; the order
        // mirrors the constructor's in reverse.
        SetInProcessHandler(nullptr);
        SetDatabaseClient(nullptr);
    }
    // Server refers to Store and Client to Server, so this declaration order builds each before
    // its user and destroys it after.
    TypedStore Store;
    prototest::TestServer Server{Store};
    TLocalDatabaseClient Client{Server};
};

// Exports the utility's first item with exactly the given columns, in the given order. The
// selection stays on the item afterwards, so later direct Export calls reuse it.
QByteArrayList ExportOf(TCsvExchangeUtility& utility, std::initializer_list<std::uint32_t> columns)
{
    TCsvExchangeItem& item = *utility.GetItem(0);
    // Selecting appends to what is already chosen, so without this a second export would still
    // carry the first one's columns.
    item.ClearSelectedColumns();
    for (const std::uint32_t id : columns)
        item.SelectColumn(id);
    QByteArrayList lines;
    item.Export(lines);
    return lines;
}

} // namespace

TEST(CsvExchange, ExportWritesValuesByColumnType)
{
    Database db;
    TCsvExchangeUtility utility;
    utility.AddItem(99).QueryId = kTypedQuery;
    utility.DateFormat = u"DD.MM.YYYY"_s;
    utility.TimeFormat = u"hh:nn"_s;
    utility.DecimalSeparator = ',';
    utility.FieldSeparator = ';';
    // Id 99 is not a column of the query. It is left out of the heading and the rows without
    // leaving an empty field, so seven fields remain.
    const QByteArrayList lines = ExportOf(utility, {1, 2, 3, 4, 5, 6, 7, 99});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Nazwa;Kwota;Data;Chwila;Czas;Uwagi wielowierszowe;Ułamek");
    // The quotes in the text are doubled and the field is quoted. The amounts take the decimal
    // comma, the line break becomes one space, and the moment is the date format and the time
    // format joined by a space, which drops its seconds.
    EXPECT_EQ(lines[1], "\"Łódź, \"\"A\"\"\";1234,50;05.03.2024;05.03.2024 08:09;08:09;a b;0,25");
    // Empty dates and times stay empty instead of becoming day zero.
    EXPECT_EQ(lines[2], ";0;;;;;-1,5");

    // Without the heading the result is just the two data rows, so the size drops from three to
    // two.
    utility.IncludeHeaders = false;
    utility.FlattenMultiLineText = false;
    utility.DecimalSeparator = '.';
    // Empty formats fall back to year-month-day dates and, for the moment, a time with
    // milliseconds: 08:09:10 becomes 08:09:10.000.
    utility.DateFormat.clear();
    utility.TimeFormat.clear();
    utility.Charset = 11; // Windows-1250
    const QByteArrayList raw = ExportOf(utility, {6, 2, 3, 4, 1});
    ASSERT_EQ(raw.size(), 2);
    // With flattening off the break survives inside a quoted field. The literal is split after
    // \xF3 because a hex escape takes every hex digit that follows, and the "d" of "Łódź" would be
    // swallowed.
    EXPECT_EQ(raw[0], "\"a\r\nb\";1234.50;2024-03-05;2024-03-05 08:09:10.000;\"\xA3\xF3"
                      "d\x9F, \"\"A\"\"\"");
}

// One export configuration and the golden file it must reproduce. An empty format string leaves
// that format to the utility's fallback.
struct GoldenCase
{
    // Serves twice: as the name of the file written to the temporary folder and as the name of the
    // expected one.
    const char* Golden;
    char Separator;
    char Decimal;
    std::uint8_t Charset;
    const char16_t* DateFormat;
    const char16_t* TimeFormat;
    const char16_t* DateTimeFormat;
    bool Headers;
    bool Flatten;
};

// The exact bytes of exchange files, pinned by golden files in tests/data.
TEST(CsvExchange, ExportFilesMatchTheGoldenFiles)
{
    // The files' dates follow the regional date separator; the golden files hold the C locale's.
    const LocaleScope pointLocale("C.UTF-8", QLocale::c());
    // Looked up by name, so the test does not depend on the number the codec gives this charset.
    const std::uint8_t iso88592 = textcodec::CharsetToCode("iso-8859-2");
    // Between them the rows cover three field separators, both decimal signs, three charsets,
    // exports with and without headings, and flattening on and off. The last one sets a format for
    // moments alone.
    const GoldenCase cases[] = {
        {"wymiana_utf8_srednik_przecinek.csv", ';', ',', textcodec::kUtf8Charset, u"", u"", u"",
         true, true},
        {"wymiana_cp1250_tab_kropka.csv", '\t', '.', textcodec::kSystemCharset, u"DD.MM.YYYY",
         u"hh:nn", u"", true, false},
        {"wymiana_iso88592_przecinek.csv", ',', ',', iso88592, u"yyyy/mm/dd", u"", u"", false,
         true},
        {"wymiana_wlasny_format_chwili.csv", ';', '.', textcodec::kUtf8Charset, u"", u"",
         u"dd-mm-yyyy hh:nn:ss", true, false},
    };
    Database db;
    QTemporaryDir dir;
    for (const GoldenCase& t : cases) {
        // Adds the golden file's name to any failure inside the loop, which otherwise would not
        // say which case broke.
        SCOPED_TRACE(t.Golden);
        // A fresh utility for each case keeps one case's settings and selection out of the next.
        TCsvExchangeUtility utility;
        utility.AddItem(99).QueryId = kGoldenQuery;
        utility.FieldSeparator = t.Separator;
        utility.DecimalSeparator = t.Decimal;
        utility.Charset = t.Charset;
        utility.DateFormat = QString::fromUtf16(t.DateFormat);
        utility.TimeFormat = QString::fromUtf16(t.TimeFormat);
        utility.DateTimeFormat = QString::fromUtf16(t.DateTimeFormat);
        utility.IncludeHeaders = t.Headers;
        utility.FlattenMultiLineText = t.Flatten;
        const QString path = dir.filePath(QLatin1String(t.Golden));
        // Goes through the real writer, so line ends and any byte order mark are part of the
        // comparison, not just the fields.
        SaveCsvLines(path, ExportOf(utility, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QFile file(path);
        // Opened without the Text flag, so Qt does not translate line ends and the bytes compared
        // are those on disk.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + QLatin1String(t.Golden),
                                  file.readAll()));
    }
}

TEST(CsvExchange, ExportEdges)
{
    Database db;
    TCsvExchangeUtility utility;
    TCsvExchangeItem& item = utility.AddItem(99);
    item.QueryId = kTypedQuery;
    QByteArrayList lines;
    // An empty selection is not an error: the export adds no lines, not even a heading.
    item.Export(lines); // nothing selected
    EXPECT_TRUE(lines.isEmpty());
    // Only unknown columns: an empty heading line, and rows without values.
    lines = ExportOf(utility, {98});
    // Three lines: the heading and the query's two rows. Rows are still counted when none of their
    // fields are written.
    EXPECT_EQ(lines, (QByteArrayList{"", "", ""}));
    // Export that is not allowed is an error, not an empty file.
    item.CanExport = false;
    lines.clear();
    EXPECT_THROW(item.Export(lines), ECsvExchangeError);
    EXPECT_TRUE(lines.isEmpty());
    // Query errors pass through.
    item.CanExport = true;
    // The database error reaches the caller with its own type and is not wrapped in
    // ECsvExchangeError.
    item.QueryId = prototest::kFailingQuery;
    EXPECT_THROW(item.Export(lines), EDatabaseError);
}

TEST(CsvExchange, ImportSendsOneRequest)
{
    Database db;
    TCsvExchangeUtility utility;
    utility.FieldSeparator = '\t';
    utility.DecimalSeparator = ',';
    utility.Charset = 11;
    utility.ImportMode = 2;
    TCsvExchangeItem& item = utility.AddItem(prototest::kClient);
    // The order of selection tells the server what each field means: name then NIP matches the
    // data below and is sent as "201;202".
    item.SelectColumn(prototest::kName);
    item.SelectColumn(prototest::kNip);
    // Windows-1250 bytes: "Łódź".
    EXPECT_EQ(item.Import({"Nazwa\tNIP",
                           "\xA3\xF3"
                           "d\x9F\t1",
                           "Inna\t2", ""}),
              2);
    // Reads back the request the client sent, so the checks cover what crossed to the server as
    // well as its result.
    const TRequest& sent = db.Client.Request();
    EXPECT_EQ(sent.Value("columns"), u"201;202"_s);
    EXPECT_EQ(sent.Value("csvfieldseparator"), u"\t"_s);
    EXPECT_EQ(sent.Value("csvdecimalseparator"), u","_s);
    // The test sets no DateFormat; the request still names one, so the server need not guess how
    // dates are written.
    EXPECT_EQ(sent.Value("csvdateformat"), u"YYYYMMDD"_s);
    EXPECT_EQ(sent.Value("csvimportmode"), u"2"_s);
    EXPECT_TRUE(sent.Has("csvincludesheaders"));
    // The Windows-1250 bytes arrive as Unicode text. Every line gets a CR LF, the empty last one
    // too, which is why the data ends with two.
    EXPECT_EQ(sent.Value("csvdata"), u"Nazwa\tNIP\r\nŁódź\t1\r\nInna\t2\r\n\r\n"_s);
    EXPECT_EQ(db.Store.GetObjectCount(prototest::kClient), 2);

    utility.IncludeHeaders = false;
    // The refused request is still kept by the client, so the next check can look at it. The
    // heading option is expressed by the parameter's presence: switched off, it is absent rather
    // than sent as "0".
    item.ObjectType = prototest::kPlain;
    EXPECT_THROW(item.Import({"x"}), EDatabaseError); // the server refuses the class
    EXPECT_FALSE(db.Client.Request().Has("csvincludesheaders"));
}

TEST(CsvExchange, ColumnSelection)
{
    TCsvExchangeUtility utility;
    TCsvExchangeItem& item = utility.AddItem(16);
    // The second 202 is ignored, so five inserts leave four columns.
    item.PossibleColumns.Insert(204).Insert(202).Insert(5000).Insert(203).Insert(202);
    EXPECT_EQ(item.PossibleColumns.Count(), 4);
    item.SelectColumn(204);
    item.SelectColumn(202);
    // Selecting a column again neither duplicates it nor moves it: 204 keeps its first place.
    item.SelectColumn(204);
    EXPECT_EQ(item.SelectedColumns, (std::vector<std::uint32_t>{204, 202}));
    // Replaces the earlier 204, 202 order with ascending ids, regardless of the order of
    // insertion. Column 5000 is possible but does not become selected.
    item.SelectAllPossibleColumns();
    EXPECT_EQ(item.SelectedColumns, (std::vector<std::uint32_t>{202, 203, 204}));
    item.UnselectColumn(203);
    EXPECT_EQ(item.SelectedColumns, (std::vector<std::uint32_t>{202, 204}));
    TLargeSet set;
    set.Include(1);
    set.Include(204);
    set.Include(4096);
    // A set is added to the selection instead of replacing it: 204 is already there and stays put,
    // while 1 and 4096 are appended in ascending order, though neither is among the possible
    // columns.
    item.SelectColumns(set);
    EXPECT_EQ(item.SelectedColumns, (std::vector<std::uint32_t>{202, 204, 1, 4096}));
    EXPECT_TRUE(item.IsColumnSelected(4096));
    item.ClearSelectedColumns();
    EXPECT_TRUE(item.HasNoSelectedColumns());
}

TEST(CsvExchange, FormatFloatValueUsesTheGivenSeparator)
{
    const TCsvExchangeUtility utility;
    // The item belongs to no utility, so the separator has to come from the argument. Whole
    // numbers get no decimal part: 7 stays "7".
    TCsvExchangeItem item;
    EXPECT_EQ(item.FormatFloatValue(-1234.5, ','), u"-1234,5"_s);
    EXPECT_EQ(item.FormatFloatValue(0.25, '.'), u"0.25"_s);
    EXPECT_EQ(item.FormatFloatValue(7, ','), u"7"_s);
}

TEST(CsvExchange, CapabilitiesRoundTrip)
{
    TCsvExchangeUtility utility;
    TCsvExchangeItem& item = utility.AddItem(16);
    item.QueryId = 24;
    item.CanExport = false;
    item.PossibleColumns.Insert(203).Insert(202);
    item.SelectColumn(202);
    // The old content must disappear: writing replaces the list instead of appending to it.
    QByteArrayList lines{"old"};
    utility.WriteCapabilities(lines);
    // Possible columns keep their order of insertion, 203 before 202, because that order is the
    // one shown to the user. CanImport was not set and is written as 1.
    EXPECT_EQ(lines,
              (QByteArrayList{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<csvcapabilities>",
                              "\t<object>", "\t\t<type>16</type>", "\t\t<import>1</import>",
                              "\t\t<export>0</export>", "\t\t<query>24</query>",
                              "\t\t<possiblecolumns>203;202</possiblecolumns>",
                              "\t\t<selectedcolumns>202</selectedcolumns>", "\t</object>",
                              "</csvcapabilities>"}));

    TCsvExchangeUtility read;
    // A skipped object (no possible columns) and an unknown element are left out.
    QByteArrayList withSkipped = lines;
    // Index 2 is just after the opening root element, so the extra object comes before the real
    // one and reading has to continue past it.
    withSkipped.insert(2, "<object><type>5</type><query>1</query><possiblecolumns/></object><x/>");
    ASSERT_TRUE(read.ReadCapabilities(withSkipped));
    EXPECT_TRUE(read.CapabilitiesLoaded);
    ASSERT_EQ(read.GetItemCount(), 1);
    const TCsvExchangeItem& back = *read.GetItem(0);
    EXPECT_EQ(back.ObjectType, 16u);
    EXPECT_EQ(back.QueryId, 24u);
    EXPECT_TRUE(back.CanImport);
    EXPECT_FALSE(back.CanExport);
    EXPECT_EQ(back.PossibleColumns.Get(0), 203u);
    EXPECT_EQ(back.SelectedColumns, (std::vector<std::uint32_t>{202}));
    // The item read back must point to the utility that read it, not to the one that wrote the
    // lines.
    EXPECT_EQ(back.Owner, &read);

    // A root name in the wrong letter case, an unclosed root and no lines at all. Each is reported
    // by the return value.
    for (const QByteArrayList& bad : {QByteArrayList{"<CsvCapabilities/>"},
                                      QByteArrayList{"<csvcapabilities>"}, QByteArrayList{}}) {
        TCsvExchangeUtility kept;
        // An item present beforehand shows that a failed read does not clear what was loaded
        // earlier.
        kept.AddItem(1);
        EXPECT_FALSE(kept.ReadCapabilities(bad));
        EXPECT_EQ(kept.GetItemCount(), 1);
        EXPECT_FALSE(kept.CapabilitiesLoaded);
    }
}

TEST(CsvExchange, LoadCapabilitiesAsksTheServerOnce)
{
    Database db;
    TCsvExchangeUtility utility;
    // The request handler knows no capabilities action.
    EXPECT_THROW(utility.LoadCapabilities(), EDatabaseError);
    // With the flag set the call returns without a request; a request would have been refused
    // again, just as above.
    utility.CapabilitiesLoaded = true;
    EXPECT_NO_THROW(utility.LoadCapabilities());
}
