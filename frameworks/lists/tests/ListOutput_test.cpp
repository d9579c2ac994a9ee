/*
 * Exports a two-row list to CSV, spreadsheet XML, HTML and PDF, then reads the results back with
 * outside programs, so the checks do not rest on the exporter's own idea of each format. The
 * fixture loads a grid from an in-memory query, and ListOutput takes the rows, widths and
 * selection from that grid and the columns, title and path from the export choices. Python, iconv,
 * xmllint, LibreOffice and the Poppler tools must be installed for these tests to pass. The report
 * settings are shared by the whole process, so the tests that touch them reset them before and
 * after.
 */
#include "ListOutput.h"

#include "DocumentOutput.h"
#include "ListOutputSettings.h"
#include "ListsTestSupport.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "SelectResultGrid.h"
#include "TextcodecCore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Has to come back unchanged from every format: the tag and ampersand need escaping in HTML and
// XML, the quote needs doubling in CSV.
const QString kNasty = u"<b>&\"x"_s;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Grid and Output keep using the objects declared above them, so the declaration order matters.
// SetUp selects no row; a test that exports a selection makes its own.
struct OutputFixture : testing::Test
{
    ScriptedUi Ui;
    QTemporaryDir Dir;
    std::unique_ptr<TSelectQuery> Query =
        MakeQuery({{1, 2, u"Id"_s},
                   {2, 6, u"Kontrahent"_s},
                   {3, 5, u"Kwota"_s},
                   {4, 8, u"Data"_s},
                   {5, 4, u"Liczba"_s},
                   {6, 9, u"Godzina"_s}},
                  {{u"1"_s, kNasty, u"1234.5"_s, u"2024-03-01"_s, u"1.5e-5"_s, u"13:05:09"_s},
                   {u"2"_s, u"Zakład Łódź"_s, u"-20"_s, u"2023-12-31"_s, u"2"_s, u"08:00:00"_s}});
    SelectResultGrid Grid{Ui};
    ListOutput Output{Grid, Ui};

    void SetUp() override
    {
        SetUpPrintingEnvironment(); // the table scripts escape through textcodec.so
        Grid.Query = Query.get();
        Grid.KeyColumnId = 1;
        Grid.LoadResult();
        Output.Caption = u"Kontrahenci"_s;
    }
    ListExportChoices Choices(const QString& name) const
    {
        ListExportChoices c;
        // Column 1 is the key and stays out, which leaves five columns per exported row.
        c.CheckedColumnIds = {2, 3, 4, 5, 6};
        c.Title = u"Lista <kontrahentów>"_s;
        c.FileName = Dir.filePath(name);
        return c;
    }
};

TEST_F(OutputFixture, CsvInEveryCharsetReadsBackWithPythonCsv)
{
    // Both character sets besides UTF-8 contain the Polish letters in the second row, so nothing
    // may be lost in any of the three.
    const std::pair<std::uint32_t, const char*> charsets[] = {
        {textcodec::kUtf8Charset, "UTF-8"},
        {textcodec::kSystemCharset, "WINDOWS-1250"},
        {textcodec::CharsetToCode("iso-8859-2"), "ISO-8859-2"}};
    for (const auto& [code, iconvName] : charsets) {
        SCOPED_TRACE(iconvName);
        ListExportChoices c = Choices(u"lista.csv"_s);
        // Each pass writes the same path, and a file left there would raise the overwrite
        // question, for which no answer is scripted.
        QFile::remove(c.FileName);
        c.Charset = code;
        ASSERT_TRUE(Output.WriteCsv(c));
        const ToolRun utf8 = RunTool(
            u"iconv"_s, {u"-f"_s, QString::fromLatin1(iconvName), u"-t"_s, u"UTF-8"_s, c.FileName});
        ASSERT_EQ(utf8.ExitCode, 0) << utf8.Err.constData();
        const QString path = Dir.filePath(u"utf8.csv"_s);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(utf8.Out);
        // Closing flushes the converted text to disk before Python opens it.
        out.close();
        const QJsonDocument rows =
            RunPythonJson(u"import csv,json,sys\n"
                          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                          "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"_s,
                          {path});
        ASSERT_TRUE(rows.isArray());
        ASSERT_EQ(rows.array().size(), 3);
        const QJsonArray first = rows.array()[1].toArray();
        EXPECT_EQ(rows.array()[0].toArray()[0].toString(), u"Kontrahent"); // the checked columns
        EXPECT_EQ(first[0].toString(), kNasty);
        // The stored 1234.5 gets a decimal comma, 1.5e-5 is written without an exponent, and the
        // time gains milliseconds.
        EXPECT_EQ(first[1].toString(), u"1234,5");
        EXPECT_EQ(first[2].toString(), u"2024-03-01");
        EXPECT_EQ(first[3].toString(), u"0,000015");
        EXPECT_EQ(first[4].toString(), u"13:05:09.000");
        EXPECT_EQ(rows.array()[2].toArray()[0].toString(), u"Zakład Łódź");
    }
}

TEST_F(OutputFixture, SpreadsheetXmlIsWellFormedAndOpensInLibreOffice)
{
    const ListExportChoices c = Choices(u"lista.xml"_s);
    ASSERT_TRUE(Output.WriteXls(c));
    const QByteArray bytes = ReadAll(c.FileName);
    // The byte order mark has to come before the XML declaration, with nothing in between.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    const ToolRun lint = RunTool(u"xmllint"_s, {u"--noout"_s, c.FileName});
    EXPECT_EQ(lint.ExitCode, 0) << lint.Err.constData();
    EXPECT_TRUE(bytes.contains("2024-03-01T00:00:00.000"));
    // A time alone is stored as a moment on 1899-12-30, the day spreadsheets use as zero.
    EXPECT_TRUE(bytes.contains("1899-12-30T13:05:09.000"));

    const QString outDir = Dir.filePath(u"lo"_s);
    // The private profile keeps this run apart from any LibreOffice the user has open. In the
    // filter options, 59 and 34 are the codes of the semicolon and the double quote, and 76
    // selects UTF-8, which is what the Python reader below expects.
    const ToolRun convert =
        RunTool(u"soffice"_s, {u"-env:UserInstallation=file://"_s + Dir.filePath(u"profile"_s),
                               u"--headless"_s, u"--infilter=MS Excel 2003 XML"_s,
                               u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):59,34,76,1"_s,
                               u"--outdir"_s, outDir, c.FileName});
    ASSERT_EQ(convert.ExitCode, 0) << convert.Err.constData();
    const QJsonDocument rows =
        RunPythonJson(u"import csv,json,sys\n"
                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                      "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"_s,
                      {QDir(outDir).filePath(u"lista.csv"_s)});
    ASSERT_TRUE(rows.isArray());
    ASSERT_GE(rows.array().size(), 3);
    EXPECT_EQ(rows.array()[0].toArray()[0].toString(), u"Kontrahent");
    EXPECT_EQ(rows.array()[1].toArray()[0].toString(), kNasty);
    EXPECT_EQ(rows.array()[2].toArray()[0].toString(), u"Zakład Łódź");
    EXPECT_EQ(rows.array()[1].toArray()[1].toString().toDouble(), 1234.5);
}

TEST_F(OutputFixture, HtmlReadsBackWithAnHtmlParser)
{
    ListExportChoices c = Choices(u"lista.html"_s);
    c.Range = 1;
    Grid.SelectRow(0);
    ASSERT_TRUE(Output.WriteHtml(c));
    // Collects the text of each td, heading cells included. The parser may deliver one cell in
    // several pieces, so they are appended, and it turns entities back into characters.
    const QJsonDocument cells = RunPythonJson(
        u"import html.parser,json,sys\n"
        "class P(html.parser.HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(); self.cells=[]; self.inside=False; self.title=''\n"
        "    def handle_starttag(self,t,a):\n"
        "        if t=='td': self.inside=True; self.cells.append('')\n"
        "    def handle_endtag(self,t):\n"
        "        if t=='td': self.inside=False\n"
        "    def handle_data(self,d):\n"
        "        if self.inside: self.cells[-1]+=d\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read()); print(json.dumps(p.cells))"_s,
        {c.FileName});
    ASSERT_TRUE(cells.isArray());
    // Heading row and the one selected row, five columns each.
    ASSERT_EQ(cells.array().size(), 10);
    EXPECT_EQ(cells.array()[0].toString(), u"Kontrahent");
    // Cells 0 to 4 are the heading, so 5 is the first cell of the selected row.
    EXPECT_EQ(cells.array()[5].toString(), kNasty);
}

TEST_F(OutputFixture, ExistingFileIsReplacedOnlyAfterConsent)
{
    const ListExportChoices c = Choices(u"stary.csv"_s);
    QFile f(c.FileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    // Answers are queued before the call that asks. After No, the export must report failure and
    // leave the old bytes alone.
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(Output.WriteCsv(c));
    EXPECT_EQ(ReadAll(c.FileName), "old");
    Ui.AnswerMessage(kIdYes);
    EXPECT_TRUE(Output.WriteCsv(c));
    // The heading starts at the very first byte, so no byte order mark is written with the default
    // character set.
    EXPECT_TRUE(ReadAll(c.FileName).startsWith("Kontrahent;"));
    ASSERT_EQ(Ui.Questions().size(), 2u);
}

TEST_F(OutputFixture, TableParamsFollowTheCheckedColumns)
{
    // One entry for each of the columns 2 to 6, in that order.
    Grid.ColumnProportions = {0.1, 0.2, 0.3, 0.25, 0.15};
    Grid.ColumnAlignments = {0, 1, 2, 0, 0};
    ListExportChoices c = Choices(u"x"_s);
    c.CheckedColumnIds = {2, 4, 5};
    c.Range = 1; // nothing selected: the heading row only
    TTableScriptParams params;
    params.OutputForm = tsHTML;
    QStringList fields;
    Output.FillTableParams(params, fields, &c);
    EXPECT_EQ(params.ColCount, 3u);
    EXPECT_EQ(fields, (QStringList{u"Kontrahent"_s, u"Data"_s, u"Liczba"_s}));
    // Columns 2, 4 and 5 sit at positions 0, 2 and 3, which picks 0.1, 0.3 and 0.25. The widths
    // are passed on as they are, not stretched to add up to 1.
    EXPECT_EQ(params.ColWidths, (std::vector<double>{0.1, 0.3, 0.25}));
    // The same positions hold 0, 2 and 0 in the grid. The script numbers alignments differently,
    // so the grid's 2 arrives as 1.
    EXPECT_EQ(params.ColAligns, (std::vector<std::uint32_t>{0, 1, 0}));
    EXPECT_EQ(params.ColTypes, (std::vector<std::uint32_t>{6, 8, 4}));
    EXPECT_EQ(params.Title, c.Title);
}

TEST_F(OutputFixture, PdfOfTheListReadsBackWithPoppler)
{
    SetUpPrintingEnvironment();
    ResetListOutputSettings();
    SetPdfLandscape(true);
    TTableScriptParams used;
    const ListExportChoices c = Choices(u"lista.pdf"_s);
    const TScriptLines script = Output.MakeTable(tsPDF, &c, true, true, &used);
    // The table script gets the page already turned, 297 wide by 210 high. The PDF parameters
    // below keep the upright width of 210 and state the turn through Orientation, so it must not
    // be applied to both.
    EXPECT_EQ(used.PageWidth, 297);
    EXPECT_EQ(used.PageHeight, 210);
    TPDFParams params = ListOutput::PdfParams(true, false);
    EXPECT_EQ(params.PageWidth, 210u);
    EXPECT_EQ(params.Orientation, poLandscape);
    DocumentOutput output(Ui, nullptr);
    ASSERT_TRUE(output.SaveDocumentToPDF(script, c.FileName, params, false));
    const ToolRun info = RunTool(u"pdfinfo"_s, {c.FileName});
    ASSERT_EQ(info.ExitCode, 0);
    // simplified() reduces the padding pdfinfo puts after its labels to single spaces.
    EXPECT_TRUE(info.Out.simplified().contains("Pages: 1")) << info.Out.constData();
    // In points, 297 mm is 297 / 25.4 * 72, about 842, and 210 mm is about 595.
    EXPECT_TRUE(info.Out.simplified().contains("Page size: 842 x 595 pts (A4)")); // landscape
    const ToolRun text = RunTool(u"pdftotext"_s, {c.FileName, u"-"_s});
    ASSERT_EQ(text.ExitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(text.Out).contains(kNasty)) << text.Out.constData();
    EXPECT_TRUE(QString::fromUtf8(text.Out).contains(u"Zakład Łódź"));
    ResetListOutputSettings();
}

TEST(BatchPdfPath, SafeNamesAndNumberedRepeats)
{
    QTemporaryDir dir;
    EXPECT_EQ(SafeFileName(u"FA/1/2025"_s), u"FA_1_2025");
    // Slashes, backslashes and colons become underscores, and so do leading dots, while the dots
    // further in stay. An empty name still has to give a usable one.
    EXPECT_EQ(SafeFileName(u"../..\\x:y"_s), u"___.._x_y");
    EXPECT_EQ(SafeFileName(u""_s), u"_");
    const QString first = BatchPdfPath(dir.path(), u"FA/1/2025"_s, {});
    EXPECT_EQ(first, dir.filePath(u"FA_1_2025.pdf"_s));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(first).open(QIODevice::WriteOnly);
    // A file left by an earlier run is the same path (the user is asked); one of this batch
    // gets a number.
    EXPECT_EQ(BatchPdfPath(dir.path(), u"FA/1/2025"_s, {}), first);
    // The list of paths already used is given in lower case and still matches, so names differing
    // just in case count as repeats. The number goes before the extension.
    EXPECT_EQ(BatchPdfPath(dir.path(), u"FA/1/2025"_s, {first.toLower()}),
              dir.filePath(u"FA_1_2025 (1).pdf"_s));
}

TEST(ListOutputSettings, StartValuesAndDefaultsStayApart)
{
    ResetListOutputSettings();
    EXPECT_EQ(GetReportFontName(), u"Arial");
    EXPECT_EQ(GetReportFontSize(), 9);
    EXPECT_EQ(GetPdfResolution(), 600);
    // Changing the current size must leave the default at 9, and turning the page must leave the
    // stored width at 210.
    SetReportFontSize(12);
    SetPdfLandscape(true);
    EXPECT_EQ(GetDefaultReportFontSize(), 9);
    EXPECT_EQ(GetPdfPageWidth(), 210);
    ResetListOutputSettings();
}

} // namespace
