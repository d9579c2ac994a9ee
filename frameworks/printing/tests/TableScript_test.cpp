// Table printouts in their three forms: goldens, validity as XHTML, the spreadsheet as an office
// suite reads it, and the rules of widths, alignments, sheet names, headers and footers.
#include "PrintingTestEnvironment.h"
#include "RequiredTools.h"
#include "TableScript.h"
#include "TempDir.h"
#include "ToolRun.h"

#include "Golden.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr char kXhtmlDtd[] =
    "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-xhtml1-20020801/xhtml1-transitional.dtd";

class TableScript : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        InitTableScriptParams(P);
        P.Fields = &Cells;
        P.Output = &Out;
    }

    TScriptLines Make(TTableScriptType form)
    {
        Out.clear();
        P.OutputForm = form;
        EXPECT_TRUE(MakeTableScript(P));
        return Out;
    }

    // A list of the kind the list windows print: a heading, rows with Polish text and the
    // characters markup must escape, a sum row.
    void UseInvoiceList()
    {
        Cells = QStringList{u"Lp."_s,
                            u"Kontrahent"_s,
                            u"Data"_s,
                            u"Kwota"_s,
                            u"Zapłacono"_s,
                            u"1"_s,
                            u"Żółć & <Syn> \"S.A.\""_s,
                            u"2024-03-01T00:00:00"_s,
                            u"1234.5"_s,
                            u"1"_s,
                            u"2"_s,
                            u"Łódź sp. z o.o."_s,
                            u"2024-03-02T00:00:00"_s,
                            u"99"_s,
                            u"0"_s,
                            u""_s,
                            u"Razem"_s,
                            u""_s,
                            u"1333.5"_s,
                            u""_s};
        P.ColCount = 5;
        P.ColWidths = {0.5, 3, 1, 1, 0.5};
        P.ColAligns = {2, 0, 1, 2, 1};
        P.ColTypes = {3, 0, 8, 5, 1};
        P.HasHeadingRow = true;
        P.HasSummary = true;
        P.Title = u"Faktury / marzec: <2024>"_s;
        P.Header = u"Strona"_s;
        P.Footer = u"#pagenum#"_s;
    }

    QByteArray Text(const TScriptLines& lines) { return lines.join("\n") + "\n"; }

    QStringList Cells;
    TScriptLines Out;
    TTableScriptParams P;
};

bool WellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The named attribute of the first element of that name, as a markup reader reads it.
QString AttributeOf(const QByteArray& xml, const QString& element, const QString& attribute)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            return reader.attributes().value(attribute).toString();
    return QString();
}

} // namespace

TEST_F(TableScript, GoldenForms)
{
    UseInvoiceList();
    const struct
    {
        TTableScriptType form;
        const char* golden;
    } forms[] = {{tsHTML, "table.xhtml"},
                 {tsTypeset, "table-typeset.xml"},
                 {tsXLS, "table-spreadsheet.xml"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.golden);
        const QByteArray text = Text(Make(f.form));
        EXPECT_TRUE(
            MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + QLatin1String(f.golden), text));
        EXPECT_TRUE(WellFormed(text));
    }
    EXPECT_EQ(Make(tsPDF), Make(tsTypeset));
}

TEST_F(TableScript, XhtmlIsValidTransitional)
{
    LG_REQUIRE(QFile::exists(QLatin1String(kXhtmlDtd)), kXhtmlDtd);
    UseInvoiceList();
    TempDir dir;
    const QString file = dir.Write(u"t.html"_s, Text(Make(tsHTML)));
    QProcess xmllint;
    xmllint.start(u"xmllint"_s,
                  {u"--noout"_s, u"--nonet"_s, u"--dtdvalid"_s, QLatin1String(kXhtmlDtd), file});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

// The office suite reads the sheet with its types: numbers as numbers, the date as a date.
TEST_F(TableScript, SpreadsheetOpensInLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    LG_REQUIRE(!soffice.isEmpty(), "LibreOffice (soffice)");
    UseInvoiceList();
    TempDir dir;
    const QString file = dir.Write(u"t.xml"_s, Text(Make(tsXLS)));
    QProcess office;
    // Numbers and dates as the checks below spell them, in any locale the tests run in.
    office.setProcessEnvironment(CLocaleEnvironment());
    office.start(soffice,
                 {u"-env:UserInstallation=file://"_s + dir.File(u"profile"_s), u"--headless"_s,
                  u"--infilter=MS Excel 2003 XML"_s, u"--convert-to"_s,
                  u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s, dir.Path(), file});
    ASSERT_TRUE(office.waitForFinished(120000));
    const QString csv = QString::fromUtf8(dir.Read(u"t.csv"_s));
    ASSERT_FALSE(csv.isEmpty()) << office.readAllStandardError().toStdString();
    const QStringList rows = csv.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 4);
    EXPECT_TRUE(rows[0].contains(u"Kontrahent"_s));
    EXPECT_TRUE(rows[1].contains(u"\"Żółć & <Syn> \"\"S.A.\"\"\""_s)) << rows[1].toStdString();
    EXPECT_TRUE(rows[1].contains(u"1234.5"_s)) << rows[1].toStdString();
    // Empty typed cells are written as empty text cells and read back empty.
    EXPECT_TRUE(rows[3].contains(u",Razem,"_s)) << rows[3].toStdString();
    EXPECT_TRUE(rows[3].contains(u",1333.5,"_s)) << rows[3].toStdString();
    EXPECT_TRUE(rows[2].contains(u"2024-03-02"_s) || rows[2].contains(u"03/02/24"_s))
        << rows[2].toStdString();
}

TEST_F(TableScript, RefusesIncompleteRowsAndNoColumns)
{
    Cells = QStringList(7, u"x"_s);
    P.ColCount = 3;
    Out = {"kept"_ba};
    P.OutputForm = tsHTML;
    EXPECT_FALSE(MakeTableScript(P));
    P.ColCount = 0;
    EXPECT_FALSE(MakeTableScript(P));
    EXPECT_EQ(Out, TScriptLines{"kept"_ba});
    P.ColCount = 7;
    EXPECT_TRUE(MakeTableScript(P));
    EXPECT_EQ(Out.first(), "kept"_ba); // appended, not cleared
}

// The report font comes from the settings file: whatever a name holds stays the value it is
// in the page of the renderer form and in the style of the XHTML form.
TEST_F(TableScript, HostileFontNamesStayAValue)
{
    UseInvoiceList();
    for (const QString& name : {u"Times \"New\" Roman"_s, u"A<b>&c;"_s, u"x\" fontsize=\"99"_s,
                                u"Sans'/></page><body>&amp;"_s}) {
        SCOPED_TRACE(name.toStdString());
        P.FontName = name;
        const QByteArray typeset = Text(Make(tsTypeset));
        EXPECT_TRUE(WellFormed(typeset));
        EXPECT_EQ(AttributeOf(typeset, u"page"_s, u"fontface"_s), name);
        const QByteArray xhtml = Text(Make(tsHTML));
        EXPECT_TRUE(WellFormed(xhtml));
        EXPECT_EQ(AttributeOf(xhtml, u"div"_s, u"style"_s),
                  u"font-face:"_s + name + u";font-size:10pt"_s);
    }
}

TEST_F(TableScript, WidthsAreSharesInXhtmlButRawInTheRendererForm)
{
    Cells = {u"a"_s, u"b"_s};
    P.ColCount = 2;
    const struct
    {
        TTableScriptColWidths widths;
        const char* html[2];
        const char* typeset[2];
    } cases[] = {
        {{1, 3}, {"width:25%", "width:75%"}, {"width=\"100%\"", "width=\"300%\""}},
        {{0.25, 0.75}, {"width:25%", "width:75%"}, {"width=\"25%\"", "width=\"75%\""}},
        {{}, {"width:50%", "width:50%"}, {"width=\"100%\"", "width=\"100%\""}},
        {{-2, 0}, {"width:50%", "width:50%"}, {"width=\"100%\"", "width=\"100%\""}},
    };
    for (const auto& c : cases) {
        P.ColWidths = c.widths;
        const TScriptLines html = Make(tsHTML);
        const TScriptLines typeset = Make(tsTypeset);
        const qsizetype firstCol = typeset.indexOf("</columns>"_ba) - 2;
        for (int col = 0; col < 2; ++col) {
            SCOPED_TRACE(col);
            EXPECT_TRUE(html.join().contains(c.html[col]));
            EXPECT_TRUE(typeset[firstCol + col].contains(c.typeset[col]))
                << typeset[firstCol + col].toStdString();
        }
    }
}

TEST_F(TableScript, UnknownAlignmentRepeatsTheCellBeforeInXhtml)
{
    Cells = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    P.ColCount = 2;
    P.ColAligns = {2, 7};
    const TScriptLines html = Make(tsHTML);
    EXPECT_TRUE(html.contains(R"(<td style=";text-align:right;" >d</td>)"_ba));
    EXPECT_TRUE(html.contains(R"(<td style=";text-align:right;width:50%" >b</td>)"_ba));
    EXPECT_TRUE(Make(tsTypeset).contains(R"(<col width="100%" textalign="" />)"_ba));
}

TEST_F(TableScript, SheetNameIsCutAtWholeCharacters)
{
    Cells = {u"x"_s};
    P.ColCount = 1;
    const struct
    {
        QString title;
        QByteArray name;
    } cases[] = {
        {QString(40, u'a'), QByteArray(30, 'a')},
        {u"A/B"_s, "A_B"_ba},
        {u"[x]:*?\\"_s, "_x_____"_ba},
        // 29 bytes, then "&" would need 5 more: cut before it, never inside the entity
        {QString(29, u'b') + u"&c"_s, QByteArray(29, 'b')},
        // Polish letters are two bytes each: 15 of them fill 30 bytes, the 16th is left out
        {QString(16, u'ż'), QString(15, u'ż').toUtf8()},
        {QString(28, u'c') + u"😀"_s, QByteArray(28, 'c')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        P.Title = c.title;
        const TScriptLines xls = Make(tsXLS);
        EXPECT_EQ(xls[19], "<Worksheet ss:Name=\"" + c.name + "\">");
        EXPECT_TRUE(WellFormed(xls.join("\n")));
    }
}

TEST_F(TableScript, HeadersAndFooters)
{
    Cells = {u"x"_s};
    P.ColCount = 1;
    P.Footer = u"#pagenum#"_s;
    P.Header = u"Strona <1>"_s;
    const TScriptLines t = Make(tsTypeset);
    EXPECT_EQ(
        t[5],
        R"(<text position="absolute" left="0mm" top="10mm" textalign="center">Strona &lt;1&gt;</text>)"_ba);
    EXPECT_EQ(
        t[6],
        R"(<textfield position="absolute" filltype="pagenum" left="0mm" top="-10mm" textalign="center" />)"_ba);
    for (const char16_t* key : {u"#pagecount#", u"#date#", u"#time#", u"#datetime#"}) {
        P.Header = QString::fromUtf16(key);
        EXPECT_TRUE(Make(tsTypeset)[5].startsWith("<textfield"));
    }
    EXPECT_FALSE(Make(tsHTML).join().contains("pagenum"));
}

TEST_F(TableScript, OneRowIsHeadingAndSum)
{
    Cells = {u"a"_s};
    P.ColCount = 1;
    P.HasHeadingRow = true;
    P.HasSummary = true;
    EXPECT_TRUE(Make(tsTypeset).contains(R"(<tcell fontbold="on">a</tcell>)"_ba));
    EXPECT_TRUE(Make(tsHTML).contains(
        R"(<td style="font-weight:bold;text-align:left;width:100%" >a</td>)"_ba));
    P.HasHeadingRow = false;
    P.HasSummary = false;
    EXPECT_TRUE(Make(tsTypeset).contains("<tcell >a</tcell>"_ba));
}

// A printed table fitted to its cells: whole values and the heading's words get their widths,
// free text the rest; a page too narrow at the chosen size takes a smaller font rather than
// breaking a number. Other forms keep their widths.
TEST_F(TableScript, FittedColumnsHoldWholeValuesAndCaptionWords)
{
    const QString number = u"KOR/FZ/00123/04/2026"_s;
    const QString amount = UnbreakableText(u"123 456,78"_s);
    Cells = {u"Nr dokumentu"_s,
             u"Kontrahent"_s,
             u"Wartość brutto"_s,
             number,
             u"Hurtownia Łódź sp. z o.o."_s,
             amount};
    P.ColCount = 3;
    P.HasHeadingRow = true;
    P.ColHolds = {TextHold::Whole, TextHold::Words, TextHold::Whole};
    struct Case
    {
        const char* Name;
        TTableScriptType Form;
        std::int32_t PageWidth;
        bool Shrinks;
    };
    for (const Case& c :
         {Case{"a page that holds them", tsTypeset, 210, false},
          Case{"PDF as printed", tsPDF, 210, false}, Case{"a narrow page", tsTypeset, 70, true}}) {
        SCOPED_TRACE(c.Name);
        P.OutputForm = c.Form;
        P.FontSize = 10;
        P.PageWidth = c.PageWidth;
        P.PageMargins = QRect(QPoint(10, 10), QPoint(10, 10));
        P.ColWidths = {0.2, 0.6, 0.2};
        FitTableScriptColumns(P);
        EXPECT_EQ(P.FontSize < 10, c.Shrinks) << P.FontSize;
        EXPECT_GE(P.FontSize, 1);
        ASSERT_EQ(P.ColWidths.size(), 3u);
        const double total = c.PageWidth - 20;
        const PrintedTextMeter meter(P.FontName, P.FontSize, PrintoutResolutions());
        const PrintedTextMeter bold(P.FontName, P.FontSize, PrintoutResolutions(), true);
        EXPECT_NEAR(P.ColWidths[0] + P.ColWidths[1] + P.ColWidths[2], 100, 1e-6);
        EXPECT_GE(P.ColWidths[0] * total / 100, meter.WidthMm(number));
        EXPECT_GE(P.ColWidths[2] * total / 100, meter.WidthMm(amount));
        EXPECT_GE(P.ColWidths[2] * total / 100, bold.WidthMm(u"brutto"_s));
        EXPECT_GE(P.ColWidths[0] * total / 100, bold.WidthMm(u"dokumentu"_s));
        // The markup keeps the fitted shares to a hundredth of a percent.
        const TScriptLines typeset = Make(c.Form);
        const qsizetype firstCol = typeset.indexOf("</columns>"_ba) - 3;
        EXPECT_TRUE(typeset[firstCol].contains(
            "width=\"" + QByteArray::number(std::int64_t(std::floor(P.ColWidths[0] * 100))) +
            "%\""))
            << typeset[firstCol].toStdString();
    }
    P.OutputForm = tsHTML;
    P.ColWidths = {0.2, 0.6, 0.2};
    FitTableScriptColumns(P);
    EXPECT_EQ(P.ColWidths, TTableScriptColWidths({0.2, 0.6, 0.2}));
}
