// The exact bytes of the list window's CSV, spreadsheet and HTML files, pinned by golden files in
// tests/data: every separator, decimal character, character set and locale a user can choose,
// over values that need quoting, line breaks, Polish letters and numbers of every size.
#include "ListOutput.h"

#include "DateTime.h"
#include "ExportValueText.h"
#include "Golden.h"
#include "ListsTestSupport.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "SelectResultGrid.h"
#include "TextcodecCore.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty bytes, so an export that was never written shows up
// as a difference from its golden file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString GoldenPath(const char* name)
{
    // LG_TEST_DATA has to be a string literal, because it is joined to the slash at compile time.
    return QStringLiteral(LG_TEST_DATA "/") + QLatin1String(name);
}

// Members are built in the order declared and destroyed in reverse, so Output goes before the Grid
// it refers to, and Grid before the Query it points at. Keep that order when adding members.
class ListExportGolden : public testing::Test
{
protected:
    ScriptedUi Ui;
    QTemporaryDir Dir;
    // Each column is its id, its type number and its heading. Cells hold stored text, with a
    // decimal point and year-first dates whatever the locale. Row 3 has empty cells in five typed
    // columns, and the ☺ in row 4 has no code in Windows-1250 or ISO-8859-2, so those files also
    // pin what is written for a character that cannot be encoded.
    std::unique_ptr<TSelectQuery> Query = MakeQuery(
        {{1, 2, u"Lp."_s},
         {2, 6, u"Kontrahent"_s},
         {3, 5, u"Kwota brutto"_s},
         {4, 8, u"Data"_s},
         {5, 4, u"Kurs"_s},
         {6, 9, u"Godzina"_s},
         {7, 7, u"Zmieniono"_s},
         {8, 1, u"Aktywny"_s},
         {9, 10, u"Uwagi; \"ważne\""_s}},
        {{u"1"_s, u"Zakład \"Łódź\"; sp. z o.o."_s, u"1234.5"_s, u"2024-03-01"_s, u"1.5e-5"_s,
          u"13:05:09"_s, u"2024-03-01 13:05:09.250"_s, u"1"_s, u"dwie\r\nlinie"_s},
         {u"2"_s, u"Żółć, tab\there"_s, u"-20"_s, u"2023-12-31"_s, u"4.2512"_s, u"08:00:00"_s,
          u"2023-12-31 23:59:59"_s, u"0"_s, u"<b>&amp;</b>"_s},
         {u"3"_s, u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"_s, u"123456789012.3456"_s, u""_s, u"0"_s, u""_s, u""_s,
          u""_s, u""_s},
         {u"4"_s, u"€ and ☺ outside the code pages"_s, u"0.0001"_s, u"1999-01-02"_s,
          u"-1234567.125"_s, u"23:59:59.999"_s, u"2000-02-29 00:00:00"_s, u"1"_s, u"a,b;c"_s}});
    SelectResultGrid Grid{Ui};
    ListOutput Output{Grid, Ui};
    // Takes the default locale when the fixture is constructed, which is before SetUp changes it,
    // so TearDown can put it back for later tests.
    QLocale FLocale;

    void SetUp() override
    {
        SetUpPrintingEnvironment(); // the table scripts escape through textcodec.so
        // Set before LoadResult, since the texts built during loading depend on it.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        Grid.Query = Query.get();
        Grid.KeyColumnId = 1;
        Grid.LoadResult();
        // Rows count from 0, so the selected row is the one whose Lp. is 2.
        Grid.SelectRow(1);
        Output.Caption = u"Kontrahenci"_s;
    }
    void TearDown() override { QLocale::setDefault(FLocale); }

    // Starting choices for a full export, which each test then narrows. The title carries angle
    // brackets, an ampersand and quotes, so the markup formats have to escape it.
    ListExportChoices Choices(const QString& name) const
    {
        ListExportChoices c;
        c.CheckedColumnIds = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        c.Title = u"Lista <kontrahentów> & \"spółek\""_s;
        c.FileName = Dir.filePath(name);
        return c;
    }
};

struct CsvCase
{
    const char* Golden;
    char Separator;
    char Decimal;
    std::uint8_t Charset;
    const char16_t* DateFormat;
    bool Heading;
    bool SelectedOnly;
};

TEST_F(ListExportGolden, CsvFiles)
{
    const std::uint8_t iso88592 = textcodec::CharsetToCode("iso-8859-2");
    // The fourth case uses a comma both between fields and inside numbers, so 1234,5 contains the
    // separator itself. The fifth leaves out the heading row and passes 0 as the character set.
    const CsvCase cases[] = {
        {"lista_utf8_srednik_przecinek.csv", ';', ',', textcodec::kUtf8Charset, u"yyyy-mm-dd", true,
         false},
        {"lista_cp1250_tab_kropka.csv", '\t', '.', textcodec::kSystemCharset, u"dd-mm-yyyy", true,
         false},
        {"lista_iso88592_przecinek_kropka.csv", ',', '.', iso88592, u"dd.mm.yyyy", true, false},
        {"lista_utf8_przecinek_przecinek.csv", ',', ',', textcodec::kUtf8Charset, u"yyyy-mm-dd",
         true, false},
        {"lista_systemowa_bez_naglowka.csv", ';', ',', 0, u"yy/m/d", false, false},
        {"lista_zaznaczone.csv", '|', '.', textcodec::kUtf8Charset, u"yyyy-mm-dd", true, true},
    };
    for (const CsvCase& t : cases) {
        SCOPED_TRACE(t.Golden);
        ListExportChoices c = Choices(QLatin1String(t.Golden));
        c.FieldSeparator = t.Separator;
        c.DecimalSeparator = t.Decimal;
        c.Charset = t.Charset;
        c.DateFormat = QString::fromUtf16(t.DateFormat);
        c.IncludeHeadingRow = t.Heading;
        // Range 1 writes just the selected rows, 0 writes them all.
        c.Range = t.SelectedOnly ? 1 : 0;
        // A failed write ends the whole test, while a golden mismatch below lets the remaining
        // cases run.
        ASSERT_TRUE(Output.WriteCsv(c));
        EXPECT_TRUE(MatchesGolden(GoldenPath(t.Golden), ReadAll(c.FileName)));
    }
}

TEST_F(ListExportGolden, CsvOfSomeColumnsInTheirResultOrder)
{
    ListExportChoices c = Choices(u"lista_kolumny.csv"_s);
    // Listed out of order on purpose: columns written in this order instead of the result's would
    // change the bytes.
    c.CheckedColumnIds = {9, 3, 2};
    ASSERT_TRUE(Output.WriteCsv(c));
    EXPECT_TRUE(MatchesGolden(GoldenPath("lista_kolumny.csv"), ReadAll(c.FileName)));
}

struct TableCase
{
    const char* Golden;
    bool Html;
    bool Polish;
    bool SelectedOnly;
};

TEST_F(ListExportGolden, SpreadsheetAndHtmlFiles)
{
    const TableCase cases[] = {
        {"lista_pl.xls", false, true, false},        {"lista_c.xls", false, false, false},
        {"lista_pl.html", true, true, false},        {"lista_c.html", true, false, false},
        {"lista_zaznaczone.html", true, true, true},
    };
    for (const TableCase& t : cases) {
        SCOPED_TRACE(t.Golden);
        QLocale::setDefault(t.Polish ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c());
        Grid.LoadResult(); // the display texts follow the locale
        Grid.SelectRow(1);
        // One proportion and alignment per list column: all but the key column.
        Grid.ColumnProportions = {0.2, 0.1, 0.1, 0.1, 0.1, 0.2, 0.05, 0.15};
        // The proportions add up to 1, and both lists have eight entries, matching ids 2 to 9
        // checked below.
        Grid.ColumnAlignments = {0, 1, 2, 1, 2, 0, 2, 0};
        ListExportChoices c = Choices(QLatin1String(t.Golden));
        c.CheckedColumnIds = {2, 3, 4, 5, 6, 7, 8, 9};
        c.Range = t.SelectedOnly ? 1 : 0;
        ASSERT_TRUE(t.Html ? Output.WriteHtml(c) : Output.WriteXls(c));
        EXPECT_TRUE(MatchesGolden(GoldenPath(t.Golden), ReadAll(c.FileName)));
    }
}

// The rule's two forms side by side: what differs is only the options' decimal character, date
// format and character set against the spreadsheet's fixed forms.
TEST(ExportValueText, CsvAndSpreadsheetForms)
{
    CsvExportOptions options;
    options.FieldSeparator = u'\t';
    options.DecimalSeparator = u',';
    options.DateFormat = u"dd.mm.yyyy"_s;
    options.Charset = textcodec::kSystemCharset;
    const ExportValueText csv(ExportForm::Csv, options);
    const ExportValueText spreadsheet(ExportForm::Spreadsheet, options);
    // The whole part is the day and the fraction is the time: 13:05:09.25 is 47109.25 seconds,
    // about 0.5452 of a day. That fraction is not exact in binary, so the expected .250 also needs
    // rounding to milliseconds.
    const double moment = EncodeDate(2024, 2, 29) + (13 * 3600 + 5 * 60 + 9.25) / 86400;

    EXPECT_EQ(csv.Number(-1234.5), "-1234,5");
    EXPECT_EQ(spreadsheet.Number(-1234.5), "-1234.5");
    // Small numbers are written out in full, without an exponent.
    EXPECT_EQ(csv.Number(1.5e-5), "0,000015");
    EXPECT_EQ(csv.Number(std::numeric_limits<double>::quiet_NaN()), "");

    EXPECT_EQ(csv.Date(moment), u"29.02.2024");
    EXPECT_EQ(csv.DateTime(moment), u"29.02.2024 13:05:09.250");
    EXPECT_EQ(csv.Time(moment), u"13:05:09.250");
    // The spreadsheet form gives one full timestamp for all three calls and ignores the dd.mm.yyyy
    // set in the options.
    for (const QString& cell :
         {spreadsheet.Date(moment), spreadsheet.DateTime(moment), spreadsheet.Time(moment)})
        EXPECT_EQ(cell, u"2024-02-29T13:05:09.250");

    // With no DateTimeFormat set, the date and time formats are joined by a space. Once it is set,
    // it replaces both, as the next check shows.
    options.TimeFormat = u"hh:nn"_s;
    EXPECT_EQ(ExportValueText(ExportForm::Csv, options).DateTime(moment), u"29.02.2024 13:05");
    options.DateTimeFormat = u"yyyymmddhhnnss"_s;
    EXPECT_EQ(ExportValueText(ExportForm::Csv, options).DateTime(moment), u"20240229130509");

    // The bytes are Windows-1250. The literal is split after \xF3 because the d that follows would
    // otherwise be read as another hex digit. The field holding a tab is quoted, and the null
    // string leaves an empty field after the last separator.
    EXPECT_EQ(csv.Line(QStringList{u"Łódź"_s, u"a\tb"_s, QString()}), "\xA3\xF3"
                                                                      "d\x9F\t\"a\tb\"\t");
    // An empty line is kept, and the last line gets its line break too.
    EXPECT_EQ(JoinExportLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace
