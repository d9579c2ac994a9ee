// The equipment record's exports, each read back by a real reader: LibreOffice for the
// spreadsheet XML, xmllint for the XHTML page, the CSV decoder for the CSV file.
#include "EquipmentRecordExport.h"

#include "DateTime.h"
#include "EquipmentRecord.h"
#include "Golden.h"
#include "GuiLingo.h"
#include "LanguageTexts.h"
#include "LedgerTestSupport.h"
#include "PrintingTestEnvironment.h"
#include "RequiredTools.h"
#include "TempDir.h"
#include "TextcodecCore.h"
#include "ToolRun.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// xmllint runs with --nonet below, so the DTD has to be on the local disk.
constexpr char kXhtmlDtd[] =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-transitional.dtd";

// The two items cover a full row and one with gaps. The first name holds <, > and &, which the
// markup exports have to escape and the CSV has to leave alone.
class EquipmentExport : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        InstallLingoLanguageTexts();
        // Makes the locale use a decimal comma, so an export that must write a point can't pass by
        // taking the locale's separator.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        // Liquidated on 10 May 2023 for theft; a desk with no date, not liquidated.
        TEquipmentRecordItem& first = Add(u"Krzesło <obrotowe> & podnóżek"_s, 1234.50);
        first.AcquisitionDate.SetValue(EncodeDate(2023, 2, 1));
        first.DocumentSeqNo.SetAsString(u"FV 1/2023"_s);
        first.BookItemPos.SetValue(7u);
        first.Liquidated.SetValue(true);
        first.LiquidationDate.SetValue(EncodeDate(2023, 5, 10));
        first.LiquidationReason.SetAsString(u"kradzież"_s);
        TEquipmentRecordItem& second = Add(u"Biurko"_s, 850);
        // A date of 0.0 means that no date was entered.
        second.AcquisitionDate.SetValue(0.0);
    }
    void TearDown() override
    {
        // The language texts and the locale are shared by the whole process, so both are put back
        // for the tests that follow.
        InstallLanguageTexts(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    // FRecord owns the item; the reference lets a test fill in the remaining fields.
    TEquipmentRecordItem& Add(const QString& name, double price)
    {
        auto* item = static_cast<TEquipmentRecordItem*>(
            FRecord.Items->AddItem(std::make_unique<TEquipmentRecordItem>()));
        item->Name.SetAsString(name);
        item->Price.SetValue(FloatToCurr(price));
        return *item;
    }
    TEquipmentRecord FRecord;
    TempDir FDir;
};

TEST_F(EquipmentExport, SpreadsheetCells)
{
    const QStringList cells = EquipmentTableCells(FRecord, tsXLS);
    // The cells are one flat list, row by row: 8 headings and 8 cells for each of two items make
    // 24. Row r starts at 8 x r, so the first item is at 8 and the second at 16.
    ASSERT_EQ(cells.size(), 24);
    // Dates are written in ISO form with a time, and the price has a point and no grouping
    // whatever the locale, as the values are meant for a program to read.
    EXPECT_EQ(cells.mid(8, 8), (QStringList{u"1"_s, u"2023-02-01T00:00:00.000"_s, u"FV 1/2023"_s,
                                            u"Krzesło <obrotowe> & podnóżek"_s, u"1234.5"_s, u"7"_s,
                                            u"2023-05-10T00:00:00.000"_s, u"kradzież"_s}));
    // No date is no day 0, and "n/d" stays out of the date column.
    EXPECT_EQ(cells.mid(16, 8), (QStringList{u"2"_s, QString(), QString(), u"Biurko"_s, u"850"_s,
                                             u"0"_s, QString(), u"n/d"_s}));
    // The same positions in display form: 9 and 12 are the first item's purchase date and price,
    // 17 is the second item's purchase date, and 22 and 23 are its liquidation date and reason.
    const QStringList html = EquipmentTableCells(FRecord, tsHTML);
    EXPECT_EQ(html[9], u"01.02.2023"_s); // the language's date format
    // The thousands separator is taken from the locale, as it need not be a plain space.
    EXPECT_EQ(html[12], u"1 234,50"_s.replace(u' ', QLocale().groupSeparator()));
    EXPECT_EQ(html.mid(22, 2), (QStringList{u"n/d"_s, u"n/d"_s}));
    EXPECT_EQ(html[17], QString());
}

TEST_F(EquipmentExport, SpreadsheetOpensInLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    LG_REQUIRE(!soffice.isEmpty(), "LibreOffice (soffice)");
    TScriptLines lines;
    ASSERT_TRUE(MakeEquipmentTable(FRecord, tsXLS, lines));
    const QString file = FDir.File(u"wyposazenie.xls"_s);
    WriteExportLines(file, lines);
    QProcess office;
    // Numbers and dates as the checks below spell them, in any locale the tests run in.
    office.setProcessEnvironment(CLocaleEnvironment());
    // A profile of its own in the temporary directory keeps the run apart from any LibreOffice
    // profile of the user. The input filter is named, so the format isn't left to be guessed from
    // the .xls ending.
    office.start(soffice,
                 {u"-env:UserInstallation=file://"_s + FDir.File(u"profile"_s), u"--headless"_s,
                  u"--infilter=MS Excel 2003 XML"_s, u"--convert-to"_s,
                  u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s, FDir.Path(), file});
    ASSERT_TRUE(office.waitForFinished(120000));
    // The converter keeps the base name and changes the ending to .csv.
    const QString csv = QString::fromUtf8(FDir.Read(u"wyposazenie.csv"_s));
    ASSERT_FALSE(csv.isEmpty()) << office.readAllStandardError().toStdString();
    const QStringList rows = csv.split(u'\n', Qt::SkipEmptyParts);
    // One heading row and two items; no cell here holds a line break, so splitting at line ends is
    // enough.
    ASSERT_EQ(rows.size(), 3) << csv.toStdString();
    EXPECT_TRUE(rows[0].startsWith(u"L.p.,Data nabycia,"_s)) << rows[0].toStdString();
    // The name holds no comma, so the converter may write it with or without quotes, and either
    // form is accepted.
    EXPECT_TRUE(rows[1].contains(u"\"Krzesło <obrotowe> & podnóżek\",1234.5,7,"_s) ||
                rows[1].contains(u"Krzesło <obrotowe> & podnóżek,1234.5,7,"_s))
        << rows[1].toStdString();
    // Only the year is looked for, so the test doesn't depend on how the converter spells a date.
    EXPECT_TRUE(rows[1].contains(u"2023"_s)) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].endsWith(u"kradzież"_s)) << rows[1].toStdString();
    // The empty dates read back empty, not as 1899-12-30.
    EXPECT_TRUE(rows[2].startsWith(u"2,,,Biurko,850,0,,n/d"_s)) << rows[2].toStdString();
}

TEST_F(EquipmentExport, HtmlIsValidXhtml)
{
    LG_REQUIRE(QFile::exists(QLatin1String(kXhtmlDtd)), kXhtmlDtd);
    TScriptLines lines;
    ASSERT_TRUE(MakeEquipmentTable(FRecord, tsHTML, lines));
    const QString file = FDir.File(u"wyposazenie.html"_s);
    WriteExportLines(file, lines);
    QProcess xmllint;
    // With --dtdvalid the exit code is 0 only when the page is well formed and also valid against
    // the DTD.
    xmllint.start(u"xmllint"_s,
                  {u"--noout"_s, u"--nonet"_s, u"--dtdvalid"_s, QLatin1String(kXhtmlDtd), file});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    const QString page = QString::fromUtf8(FDir.Read(u"wyposazenie.html"_s));
    EXPECT_TRUE(page.contains(u"Krzesło &lt;obrotowe&gt; &amp; podnóżek"_s));
    // Checked on the raw bytes, because the line ends are part of the format.
    EXPECT_TRUE(FDir.Read(u"wyposazenie.html"_s).contains("\r\n"));
}

TEST_F(EquipmentExport, CsvInTheChosenCharset)
{
    EquipmentCsvOptions options;
    options.FieldSeparator = u';';
    options.DecimalSeparator = u',';
    options.DateFormat = u"yyyy-mm-dd"_s;
    options.Charset = textcodec::CharsetToCode("windows-1250");
    const QString file = FDir.File(u"w.csv"_s);
    WriteExportLines(file, EquipmentCsvLines(FRecord, options));
    const QByteArray bytes = FDir.Read(u"w.csv"_s);
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at LF leaves a CR at the end of each line, which is chopped off before decoding.
    ASSERT_EQ(lines.size(), 4); // three lines and the empty rest after the last CR LF
    const std::string first = lines[1].chopped(1).toStdString();
    std::size_t position = 0;
    // The view points into first, so that string has to live as long as the decoding runs.
    const std::string_view view(first);
    // The decoder takes a span of lines and a starting position; here it gets a single line from
    // its beginning, and it has to find 8 values there.
    const std::vector<std::string> values =
        textcodec::CsvDecodeValues(std::span<const std::string_view>(&view, 1), position, ';');
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values[1], "2023-02-01");
    // The decoded values are still windows-1250 bytes, so text beyond ASCII is converted before it
    // is compared.
    EXPECT_EQ(textcodec::ToUnicode(values[3], options.Charset), u"Krzesło <obrotowe> & podnóżek");
    EXPECT_EQ(values[4], "1234,5");
    EXPECT_EQ(values[6], "2023-05-10");
    EXPECT_EQ(textcodec::ToUnicode(values[7], options.Charset), u"kradzież");
    // The missing purchase date is empty, but the liquidation date says n/d, unlike the
    // spreadsheet, where that column stays empty.
    EXPECT_TRUE(lines[2].startsWith("2;;;Biurko;850;0;n/d;n/d\r"));

    options.IncludeHeadingRow = false;
    options.DecimalSeparator = u'.';
    // Without the heading the first item moves to index 0.
    const QByteArrayList plain = EquipmentCsvLines(FRecord, options);
    ASSERT_EQ(plain.size(), 2);
    EXPECT_TRUE(plain[0].contains(";1234.5;"));
}

// One CSV golden file and the options that have to reproduce it.
struct CsvGoldenCase
{
    // Names both the golden file and the file written into the temporary directory.
    const char* Golden;
    char16_t Separator;
    char16_t Decimal;
    const char* Charset;
    const char16_t* DateFormat;
    bool Heading;
};

// The exact bytes of the three files, pinned by golden files in tests/data.
TEST_F(EquipmentExport, FilesMatchTheGoldenFiles)
{
    // Chosen to strain the quoting and the charsets: the name holds quotes, a semicolon, a comma
    // and a line break. The smiley exists in neither windows-1250 nor ISO 8859-2, and the euro
    // sign is missing from the latter. The price has four decimals.
    TEquipmentRecordItem& third = Add(u"Regał \"Łoś\"; dąb, 2 szt.\r\n€ ☺"_s, 123456789.1234);
    third.AcquisitionDate.SetValue(EncodeDate(2024, 2, 29));
    // The tab matters in the third case, where the tab is the field separator.
    third.DocumentSeqNo.SetAsString(u"RK\t7"_s);
    third.BookItemPos.SetValue(12u);
    third.Liquidated.SetValue(true);
    // Liquidated but without a date, a combination that the two items from SetUp don't have.
    third.LiquidationDate.SetValue(0.0);
    third.LiquidationReason.SetAsString(u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"_s);
    Add(u"Lampa"_s, 0.01).AcquisitionDate.SetValue(EncodeDate(1999, 12, 31));
    const auto read = [this](const char* name) { return FDir.Read(QLatin1String(name)); };
    const auto golden = [](const char* name) {
        return QStringLiteral(LG_TEST_DATA "/") + QLatin1String(name);
    };
    for (const auto& [name, form] :
         {std::pair{"wyposazenie.html", tsHTML}, {"wyposazenie.xls", tsXLS}}) {
        SCOPED_TRACE(name);
        TScriptLines lines;
        ASSERT_TRUE(MakeEquipmentTable(FRecord, form, lines));
        WriteExportLines(FDir.File(QLatin1String(name)), lines);
        EXPECT_TRUE(MatchesGolden(golden(name), read(name)));
    }
    // In the first case the comma separates both fields and decimals, so an amount with decimals
    // holds the field separator itself. The third case also leaves out the heading row.
    const CsvGoldenCase cases[] = {
        {"wyposazenie_utf8_domyslne.csv", u',', u',', "utf-8", u"dd-mm-yyyy", true},
        {"wyposazenie_cp1250_srednik_kropka.csv", u';', u'.', "windows-1250", u"yyyy-mm-dd", true},
        {"wyposazenie_iso88592_tab_przecinek.csv", u'\t', u',', "iso-8859-2", u"d.m.yyyy", false},
    };
    for (const CsvGoldenCase& t : cases) {
        SCOPED_TRACE(t.Golden);
        EquipmentCsvOptions options;
        options.FieldSeparator = t.Separator;
        options.DecimalSeparator = t.Decimal;
        options.Charset = textcodec::CharsetToCode(t.Charset);
        options.DateFormat = QString::fromUtf16(t.DateFormat);
        options.IncludeHeadingRow = t.Heading;
        WriteExportLines(FDir.File(QLatin1String(t.Golden)), EquipmentCsvLines(FRecord, options));
        EXPECT_TRUE(MatchesGolden(golden(t.Golden), read(t.Golden)));
    }
}

TEST(EquipmentCsv, Amounts)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Whole amounts get no decimals, and the separator is the one passed in: a point comes out
    // although the locale uses a comma.
    EXPECT_EQ(FloatToCsvText(850, u','), "850");
    EXPECT_EQ(FloatToCsvText(1234.5, u'.'), "1234.5");
    EXPECT_EQ(FloatToCsvText(-0.25, u','), "-0,25");
    QLocale::setDefault(QLocale::c());
}

TEST(EquipmentCsv, EmptyRecord)
{
    UseLedgerFactory();
    TEquipmentRecord record;
    EquipmentCsvOptions options;
    options.IncludeHeadingRow = false;
    // With neither heading nor items there are no lines at all, while the table form still has its
    // 8 heading cells.
    EXPECT_TRUE(EquipmentCsvLines(record, options).isEmpty());
    EXPECT_EQ(EquipmentTableCells(record, tsXLS).size(), 8);
}

} // namespace
