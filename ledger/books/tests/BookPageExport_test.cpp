// The book page exports, each read back by a real reader: Python's html.parser for the HTML page,
// LibreOffice for the spreadsheet XML, Python's csv module for the CSV file.
#include "BookPageExport.h"

#include "BookPrintingTestSupport.h"
#include "BookTestSupport.h"

#include "Book.h"
#include "DateTime.h"
#include "EquipmentRecordExport.h"
#include "Golden.h"
#include "NumberUtils.h"
#include "RequiredTools.h"
#include "TempDir.h"
#include "TextcodecCore.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Prints the cells of every table row of an HTML file as JSON, one list per row.
constexpr char kHtmlRows[] = R"(
import html.parser, json, sys
class Rows(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.rows = []; self.cell = None
    def handle_starttag(self, tag, attrs):
        if tag == 'tr': self.rows.append([])
        elif tag in ('td', 'th'): self.cell = ''
    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self.cell is not None:
            self.rows[-1].append(self.cell.strip()); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
p = Rows(); p.feed(open(sys.argv[1], encoding='utf-8').read()); p.close()
print(json.dumps(p.rows))
)";

// Prints the records of a CSV file as JSON: file, encoding, delimiter.
constexpr char kCsvRows[] = R"(
import csv, json, sys
with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[3]))))
)";

// Runs a script with python3 -c, so args[0] is the script's sys.argv[1]. The script must print one
// JSON array of arrays of strings, because toString gives an empty text for a JSON number. On
// failure it records a test failure and returns no rows without ending the test, so callers assert
// the row count before they index.
QList<QStringList> RunPython(const char* script, const QStringList& args)
{
    QProcess python;
    python.start(u"python3"_s, QStringList{u"-c"_s, QString::fromUtf8(script)} + args);
    // waitForFinished is false both when python3 cannot start and when 60 seconds run out; a
    // script that raised an exception shows in the exit code.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Lets expected amounts be typed with a plain space: "1 234,50" gets the separator of the default
// locale, which therefore has to be set first. It replaces each space in the text, so pass it the
// number alone, without words around it.
QString Grouped(QString text)
{
    return text.replace(u' ', QLocale().groupSeparator());
}

// Gives each test January 2024 with four entries: a sale, an expense with a free-column amount, a
// research cost and an investment. The exports leave the investment out, so three entry rows are
// expected. In an HTML or sheet row, cells 0 to 14 are book columns 1 to 15, cells 15 and 16 are
// the two halves of column 16, and cell 17 is the remarks.
class BookPageExport : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookPrintingTestEnvironment(); }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        FBook.Year.SetValue(2024);
        FMonth = FBook.Months->FindMonth(1);
        // The texts carry what the formats must escape or quote: angle brackets and an ampersand
        // for markup, double quotes and a semicolon for CSV, a line break inside the address, and
        // Polish letters for the charsets.
        TBookItem& sale =
            Add(1, 1234.50, u"FV 1/2024"_s, u"Sprzedaż \"mebli\"; <biurowych> & krzeseł"_s);
        sale.CustomerObject->Name.SetAsString(u"Zakład Łódź, sp. z o.o."_s);
        sale.CustomerObject->Address.SetAsString(u"ul. Żółta 1\r\n90-001 Łódź"_s);
        sale.Remarks.SetAsString(u"pilne"_s);
        Add(6, 99.99, u"RK 7"_s, u"Paliwo"_s).FreeColumn.SetValue(FloatToCurr(12.5));
        TBookItem& research = Add(9, 300, u"FV 3"_s, u"Badania"_s);
        research.ResearchAndDevelopmentDescription.SetAsString(u"prototyp"_s);
        // Were this 5 000 not left out, the row count and the totals of the tests below would both
        // change.
        Add(3, 5000, u"FV 4"_s, u"Maszyna"_s).Investment.SetValue(true);
        // Numbers the entries once all of them are in the list. A test that adds more has to call
        // it again before exporting, as the numbers are part of the output.
        FBook.Months->RenumberAll();
    }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

    // Adds an entry to January, dated the 31st, and returns it so that the caller can set further
    // fields. The list creates the entry, and the reference is not to be deleted.
    TBookItem& Add(std::uint32_t account, double amount, const QString& number,
                   const QString& description)
    {
        TBookItem& e = *FMonth->Items->CreateItem();
        e.Account.SetValue(account);
        e.Amount.SetValue(FloatToCurr(amount));
        e.EventDate.SetValue(EncodeDate(2024, 1, 31));
        e.DocumentSeqNo.SetAsString(number);
        e.EventDescription.SetAsString(description);
        return e;
    }
    // Returns the full path, ready to be handed to a reader as an argument.
    QString Write(const QString& name, const QByteArrayList& lines)
    {
        const QString path = FDir.File(name);
        WriteExportLines(path, lines);
        return path;
    }

    TBook FBook;
    // Points into FBook's months, so it is valid as long as the fixture's book is.
    TBookMonth* FMonth = nullptr;
    TempDir FDir;
};

TEST_F(BookPageExport, HtmlPageReadsBackWithTheMonthTotals)
{
    TScriptLines lines;
    ASSERT_TRUE(MakeBookPageTable(*FMonth, tsHTML, lines));
    const QList<QStringList> rows = RunPython(kHtmlRows, {Write(u"strona.html"_s, lines)});
    ASSERT_EQ(rows.size(), 5); // headings, three entries (no investment), totals
    ASSERT_EQ(rows[0].size(), 18);
    EXPECT_EQ(rows[0][6], u"7. Sprzedane towary i usługi"_s);
    EXPECT_EQ(rows[0][16], u"16. B&R - wartość"_s);
    const QStringList& sale = rows[1];
    ASSERT_EQ(sale.size(), 18);
    EXPECT_EQ(sale[0], u"1"_s);
    EXPECT_EQ(sale[1], u"31.01.2024"_s);
    EXPECT_EQ(sale[3], u"Zakład Łódź, sp. z o.o."_s);
    EXPECT_EQ(sale[5], u"Sprzedaż \"mebli\"; <biurowych> & krzeseł"_s);
    EXPECT_EQ(sale[6], Grouped(u"1 234,50"_s));
    // Cell 8 is column 9, the revenue total of columns 7 and 8: 1 234,50 + 0,00.
    EXPECT_EQ(sale[8], Grouped(u"1 234,50"_s));
    // Cells 9 to 13 hold a written zero, while the free column in cell 14 is blank when it has no
    // amount.
    EXPECT_EQ(sale.mid(9, 5), QStringList(5, u"0,00"_s));
    EXPECT_EQ(sale[17], u"pilne"_s);
    EXPECT_EQ(rows[2][12], u"99,99"_s);
    EXPECT_EQ(rows[2][14], u"12,50"_s);
    EXPECT_EQ(sale[14], QString());
    EXPECT_EQ(rows[3][15], u"prototyp"_s);
    EXPECT_EQ(rows[3][16], u"300,00"_s);
    const QStringList& totals = rows[4];
    ASSERT_EQ(totals.size(), 18);
    EXPECT_EQ(totals.mid(0, 6), QStringList(6, QString()));
    EXPECT_EQ(totals[6], Grouped(u"1 234,50"_s));
    // Total expenses are the 99,99 of the second entry alone. The research cost of 300,00 is
    // summed in cell 16, and neither the free column's 12,50 nor the investment's 5 000 is added
    // here.
    EXPECT_EQ(totals[13], u"99,99"_s);
    EXPECT_EQ(totals[16], u"300,00"_s);
    EXPECT_EQ(totals[17], QString());
}

TEST_F(BookPageExport, SpreadsheetOpensInLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    LG_REQUIRE(!soffice.isEmpty(), "LibreOffice (soffice)");
    TScriptLines lines;
    ASSERT_TRUE(MakeBookPageTable(*FMonth, tsXLS, lines));
    // Checked in the raw XML because the conversion respells dates; in the converted row the test
    // looks just for the year.
    EXPECT_TRUE(lines.join().contains("2024-01-31T00:00:00.000"));
    const QString file = Write(u"strona.xls"_s, lines);
    QProcess office;
    // Numbers and dates as the checks below spell them, in any locale the tests run in.
    office.setProcessEnvironment(CLocaleEnvironment());
    // The profile inside the temporary directory keeps this run apart from the user's own
    // LibreOffice settings and from an instance already running. The input filter is named because
    // the file is XML under an .xls name. In the output filter 44 and 34 are the codes of the
    // comma and the double quote and 76 selects UTF-8, which is how kCsvRows reads the result.
    office.start(soffice,
                 {u"-env:UserInstallation=file://"_s + FDir.File(u"profile"_s), u"--headless"_s,
                  u"--infilter=MS Excel 2003 XML"_s, u"--convert-to"_s,
                  u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s, FDir.Path(), file});
    // The conversion is judged by the file it leaves, not by the exit code, with up to three
    // minutes allowed for it.
    ASSERT_TRUE(office.waitForFinished(180000));
    ASSERT_TRUE(QFile::exists(FDir.File(u"strona.csv"_s)))
        << office.readAllStandardError().toStdString();
    const QList<QStringList> rows =
        RunPython(kCsvRows, {FDir.File(u"strona.csv"_s), u"utf-8"_s, u","_s});
    ASSERT_EQ(rows.size(), 4); // headings and three entries: no totals in the spreadsheet
    ASSERT_EQ(rows[1].size(), 18);
    EXPECT_EQ(rows[0][17], u"17. Uwagi"_s);
    EXPECT_EQ(rows[1][0], u"1"_s);
    EXPECT_TRUE(rows[1][1].contains(u"2024"_s)) << rows[1][1].toStdString();
    EXPECT_EQ(rows[1][4], u"ul. Żółta 1\r\n90-001 Łódź"_s);
    // The sheet holds a number, not the page's text: 1234.5 comes back without grouping or a
    // trailing zero, where the HTML page has "1 234,50".
    EXPECT_EQ(rows[1][6], u"1234.5"_s);
    EXPECT_EQ(rows[1][7], u"0"_s);
    // The free column is the amount as the book shows it, blank when zero.
    EXPECT_EQ(rows[2][14], u"12.5"_s);
    EXPECT_EQ(rows[1][14], QString());
    EXPECT_EQ(rows[3][16], u"300"_s);
}

// Reads the file with the same charset and separator it was written with, so quoting and encoding
// are both proved by an independent reader.
TEST_F(BookPageExport, CsvReadsBackInTheChosenCharset)
{
    BookPageCsvOptions options;
    options.FieldSeparator = u';';
    options.DecimalSeparator = u',';
    options.DateFormat = u"dd-mm-yyyy"_s;
    options.Charset = textcodec::CharsetToCode("windows-1250");
    const QString file = Write(u"strona.csv"_s, BookPageCsvLines(*FMonth, options));
    EXPECT_FALSE(FDir.Read(u"strona.csv"_s).contains("\xc5\x81")); // no UTF-8 "Ł"
    const QList<QStringList> rows = RunPython(kCsvRows, {file, u"cp1250"_s, u";"_s});
    ASSERT_EQ(rows.size(), 4);
    // Two cells fewer than the page's 18, as both research columns are absent. Cells 0 to 14 keep
    // their places and the remarks move from 17 to 15, under the heading number 16.
    ASSERT_EQ(rows[0].size(), 16);
    EXPECT_EQ(rows[0][14], u"15."_s);
    EXPECT_EQ(rows[0][15], u"16. Uwagi"_s);
    const QStringList& sale = rows[1];
    ASSERT_EQ(sale.size(), 16);
    EXPECT_EQ(sale.mid(0, 3), (QStringList{u"1"_s, u"31-01-2024"_s, u"FV 1/2024"_s}));
    EXPECT_EQ(sale[3], u"Zakład Łódź, sp. z o.o."_s);
    EXPECT_EQ(sale[4], u"ul. Żółta 1\r\n90-001 Łódź"_s);
    EXPECT_EQ(sale[5], u"Sprzedaż \"mebli\"; <biurowych> & krzeseł"_s);
    // Cells 6 to 13 are columns 7 to 14: the sale in 7, again in the revenue total 9, and a plain
    // "0" elsewhere.
    EXPECT_EQ(sale.mid(6, 8), (QStringList{u"1234,5"_s, u"0"_s, u"1234,5"_s, u"0"_s, u"0"_s, u"0"_s,
                                           u"0"_s, u"0"_s}));
    EXPECT_EQ(sale[15], u"pilne"_s);
    EXPECT_EQ(rows[2][12], u"99,99"_s);
    EXPECT_EQ(rows[2][13], u"99,99"_s);
    EXPECT_EQ(rows[2][14], u"12,5"_s);
    EXPECT_EQ(sale[14], QString());
    // The research amount has no CSV column.
    EXPECT_EQ(rows[3].mid(6, 8), QStringList(8, u"0"_s));

    // The same options are used again, so the semicolon and the date format still apply. Without
    // the heading row the sale moves from rows[1] to plain[0].
    options.IncludeHeadingRow = false;
    options.DecimalSeparator = u'.';
    options.Charset = textcodec::CharsetToCode("utf-8");
    const QList<QStringList> plain = RunPython(
        kCsvRows, {Write(u"bez.csv"_s, BookPageCsvLines(*FMonth, options)), u"utf-8"_s, u";"_s});
    ASSERT_EQ(plain.size(), 3);
    EXPECT_EQ(plain[0][6], u"1234.5"_s);
}

// One CSV variant. Golden is both the name of the file written to the temporary directory and the
// name of the expected file under LG_TEST_DATA.
struct CsvGoldenCase
{
    const char* Golden;
    char16_t Separator;
    char16_t Decimal;
    const char* Charset;
    const char16_t* DateFormat;
    bool Heading;
};

// The exact bytes of the three files, pinned by golden files in tests/data.
TEST_F(BookPageExport, FilesMatchTheGoldenFiles)
{
    // The characters are chosen against the cases below. Windows-1250 has the euro sign but ISO
    // 8859-2 does not, and neither has the smiley. The semicolon and the tab are each a field
    // separator in one case, so they have to be told apart from data.
    Add(2, 0.01, u"FV 5; \"korekta\""_s, u"Usługa, tab\tznak € ☺"_s)
        .Remarks.SetAsString(u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"_s);
    // An amount with four decimals, which shows where a form rounds to two and where it keeps them
    // all.
    Add(4, 123456789.1234, u"WB 1"_s, u"Duża kwota"_s);
    Add(5, -250.5, u"KOR 1"_s, u"Zwrot\nzakupu"_s);
    FBook.Months->RenumberAll();
    for (const auto& [golden, form] : {std::pair{"strona.html", tsHTML}, {"strona.xls", tsXLS}}) {
        SCOPED_TRACE(golden);
        TScriptLines lines;
        ASSERT_TRUE(MakeBookPageTable(*FMonth, form, lines));
        // Written out and read back, so the comparison covers the bytes on disk and not the lines
        // in memory.
        Write(QLatin1String(golden), lines);
        EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + QLatin1String(golden),
                                  FDir.Read(QLatin1String(golden))));
    }
    // The last case uses the comma both between fields and in amounts, so a value such as 1234,5
    // contains the separator itself; its golden file pins how that is written. It is also the one
    // case without headings.
    const CsvGoldenCase cases[] = {
        {"strona_cp1250_srednik_przecinek.csv", u';', u',', "windows-1250", u"dd-mm-yyyy", true},
        {"strona_utf8_przecinek_kropka.csv", u',', u'.', "utf-8", u"yyyy-mm-dd", true},
        {"strona_iso88592_tab_przecinek.csv", u'\t', u',', "iso-8859-2", u"d.m.yy", true},
        {"strona_utf8_przecinek_przecinek.csv", u',', u',', "utf-8", u"yyyy-mm-dd", false},
    };
    for (const CsvGoldenCase& t : cases) {
        SCOPED_TRACE(t.Golden);
        BookPageCsvOptions options;
        options.FieldSeparator = t.Separator;
        options.DecimalSeparator = t.Decimal;
        options.Charset = textcodec::CharsetToCode(t.Charset);
        options.DateFormat = QString::fromUtf16(t.DateFormat);
        options.IncludeHeadingRow = t.Heading;
        Write(QLatin1String(t.Golden), BookPageCsvLines(*FMonth, options));
        EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + QLatin1String(t.Golden),
                                  FDir.Read(QLatin1String(t.Golden))));
    }
}

// The exported page adds up as the book does: an opening stock-taking keeps its Lp. and carries
// its value in its remarks; its summed columns show the page's dash, or no value in the files
// a program reads.
TEST_F(BookPageExport, AStockTakingsValueIsInItsRemarksNotInTheSummedColumns)
{
    // Uses the same account as the fuel entry, whose 99,99 stands in cell 12. If the stock-taking
    // were counted, its 7 384,20 would show up there and in the total beside it.
    TBookItem& stock = Add(6, 7384.20, u"SN 1/2024"_s, u"Spis z natury"_s);
    stock.EventDate.SetValue(EncodeDate(2024, 1, 1));
    stock.StockTaking.SetValue(true);
    stock.StockTakingType.SetValue(1);
    // Has to follow the change of date and the new entry, so that ItemPos is current when the
    // exported number is compared with it.
    FBook.Months->RenumberAll();
    const QString remark = u"Remanent: "_s + Grouped(u"7 384,20"_s);

    TScriptLines lines;
    ASSERT_TRUE(MakeBookPageTable(*FMonth, tsHTML, lines));
    const QList<QStringList> rows = RunPython(kHtmlRows, {Write(u"strona.html"_s, lines)});
    ASSERT_EQ(rows.size(), 6); // headings, four entries (no investment), totals
    const QStringList& totals = rows.back();
    // Although dated 1 January, the stock-taking is the last row before the totals: rows keep the
    // order in which the entries were added. Its number is therefore read from ItemPos and not
    // assumed.
    const QStringList& stockRow = rows[4];
    ASSERT_EQ(stockRow.size(), 18);
    EXPECT_EQ(stockRow[0], QString::number(stock.ItemPos.GetValue()));
    EXPECT_EQ(stockRow[17], remark);
    // These are the summed cells; 14 is the free column and 15 the research description. For each,
    // the amounts of the entry rows, dashes skipped, must equal the totals row: in cell 12 that is
    // 99,99 plus a dash against 99,99.
    for (const int column : {6, 7, 8, 9, 10, 11, 12, 13, 16}) {
        EXPECT_EQ(stockRow[column], u"-"_s) << column;
        Currency shown;
        // Starts after the headings and stops before the totals row, which would otherwise be
        // added to itself.
        for (qsizetype r = 1; r + 1 < rows.size(); ++r)
            if (rows[r][column] != u"-"_s)
                shown +=
                    TextToCurrency(QString(rows[r][column]).remove(QLocale().groupSeparator()));
        // The group separator is removed on both sides before the text is converted to an amount.
        EXPECT_EQ(shown, TextToCurrency(QString(totals[column]).remove(QLocale().groupSeparator())))
            << column;
    }

    const QStringList sheet = BookPageCells(*FMonth, tsXLS);
    // One flat list, 18 cells to a row: the headings and four entries, with no totals row. The
    // stock-taking is row 4, so its cells start at 72 and its summed columns at 78.
    ASSERT_EQ(sheet.size(), 18 * 5);
    EXPECT_EQ(sheet.mid(18 * 4 + 6, 8), QStringList(8, QString()));
    EXPECT_EQ(sheet[18 * 4 + 16], QString());
    EXPECT_EQ(sheet[18 * 4 + 17], remark);

    BookPageCsvOptions options;
    options.FieldSeparator = u';';
    options.Charset = textcodec::CharsetToCode("utf-8");
    const QList<QStringList> csv = RunPython(
        kCsvRows, {Write(u"strona.csv"_s, BookPageCsvLines(*FMonth, options)), u"utf-8"_s, u";"_s});
    ASSERT_EQ(csv.size(), 5);
    ASSERT_EQ(csv[4].size(), 16);
    // Blank, not "0" as in other entries' empty columns, so a reading program can tell "no value"
    // from zero.
    EXPECT_EQ(csv[4].mid(6, 8), QStringList(8, QString()));
    // The remark is text and keeps the locale's grouping and comma, whatever decimal separator the
    // file uses for its amounts.
    EXPECT_EQ(csv[4][15], remark);
}

// Each form has its own minimum for a month without entries: HTML gives headings and totals (2 ×
// 18 = 36 cells), the sheet just its 18 headings, and CSV one heading line, or nothing at all when
// headings are turned off.
TEST_F(BookPageExport, EmptyMonthKeepsTheHeadingsAndZeroTotals)
{
    TBookMonth& february = *FBook.Months->FindMonth(2);
    const QStringList html = BookPageCells(february, tsHTML);
    ASSERT_EQ(html.size(), 36);
    EXPECT_EQ(html.mid(18 + 6, 8), QStringList(8, u"0,00"_s));
    EXPECT_EQ(html[18 + 16], u"0,00"_s);
    EXPECT_EQ(BookPageCells(february, tsXLS).size(), 18);
    EXPECT_EQ(BookPageCsvLines(february, {}).size(), 1);
    BookPageCsvOptions noHeading;
    noHeading.IncludeHeadingRow = false;
    EXPECT_TRUE(BookPageCsvLines(february, noHeading).isEmpty());
    TScriptLines lines;
    // No entries is not a failure: the table is still made and reported as such.
    EXPECT_TRUE(MakeBookPageTable(february, tsHTML, lines));
}

struct NumberCase
{
    double Value;
    char16_t Decimal;
    const char* Text;
};

// A plain TEST without the fixture, so it sets the Polish locale itself. That locale groups digits
// and uses a decimal comma, and the cases show that neither gets into the number: the decimal
// character comes from the argument alone.
TEST(BookPageNumbers, ShortestFormWithTheChosenDecimalCharacter)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Covers dropped trailing zeros, a bare "0", a negative below one, and the two ends where a
    // shortest form could turn to an exponent: 1000000 and 0.0001 must stay written out.
    const NumberCase cases[] = {
        {1234.5, u',', "1234,5"}, {1234.5, u'.', "1234.5"},   {0, u',', "0"},
        {-0.01, u',', "-0,01"},   {1000000, u'.', "1000000"}, {0.0001, u'.', "0.0001"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FormatExportNumber(c.Value, QChar(c.Decimal)), QByteArray(c.Text));
    }
}

} // namespace
