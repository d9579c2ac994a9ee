// The declaration frame: head, style sheet and template from the resources, and the one-pass
// filling of the placeholders.
#include "DeclarationScript.h"
#include "Vat7PrintoutTestSupport.h"

#include "AppPrinter.h"
#include "Exception.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTemplate = 11017;
constexpr int kStyles = 11018;
constexpr int kMissing = 4711;

// A declaration printout with the pairs it is given.
class FixedScript : public TDeclarationScript
{
public:
    FixedScript(int templateId, int stylesId, std::vector<TDeclarationValue> pairs = {})
        : FPairs(std::move(pairs))
    {
        FTemplateId = templateId;
        FStylesId = stylesId;
        FTitle = u"Deklaracja & <test>"_s;
    }
    std::function<void()> AfterFill;

protected:
    void FillValues() override
    {
        for (const TDeclarationValue& pair : FPairs)
            AddValue(pair.Key, pair.Value);
        if (AfterFill)
            AfterFill();
    }

private:
    std::vector<TDeclarationValue> FPairs;
};

class DeclarationScript : public testing::Test
{
protected:
    void SetUp() override { SetUpVat7Printouts(); }
};

bool HasLine(const TScriptLines& lines, const QByteArray& part)
{
    for (const QByteArray& line : lines)
        if (line.contains(part))
            return true;
    return false;
}

} // namespace

TEST_F(DeclarationScript, PlaceholdersAreFilledInOnePass)
{
    struct Case
    {
        const char* Line;
        std::vector<TDeclarationValue> Pairs;
        const char* Filled;
    };
    const Case cases[] = {
        {"<text>#10#</text>", {{u"#10#"_s, u"1 234"_s}}, "<text>1 234</text>"},
        {"#10#, #10#", {{u"#10#"_s, u"5"_s}}, "5, 5"},
        {"#10#", {{u"#10#"_s, u"first"_s}, {u"#10#"_s, u"second"_s}}, "first"},
        // A text that holds a later key is not searched again.
        {"#9# #40#", {{u"#9#"_s, u"Firma #40#"_s}, {u"#40#"_s, u"7"_s}}, "Firma #40# 7"},
        {"#40# #9#", {{u"#9#"_s, u"Firma #40#"_s}, {u"#40#"_s, u"7"_s}}, "7 Firma #40#"},
        {"#11# stays", {{u"#10#"_s, u"5"_s}}, "#11# stays"},
        {"#x#10#", {{u"#10#"_s, u"5"_s}}, "#x5"},
        {"#1.1##1.2#", {{u"#1.1#"_s, u"7"_s}, {u"#1.2#"_s, u"2"_s}}, "72"},
        {"a#10#b", {{u"#10#"_s, QString()}}, "ab"},
        {"#10", {{u"#10#"_s, u"5"_s}}, "#10"},
        {"#6#",
         {{u"#6#"_s, u"Urząd Łódź"_s}},
         "Urz\xC4\x85"
         "d \xC5\x81\xC3\xB3"
         "d\xC5\xBA"},
        {"#6#", {{u"#6#"_s, u"A & B <c> \"d\""_s}}, "A &amp; B &lt;c&gt; &quot;d&quot;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(PlaceholderFiller(c.Pairs).Fill(c.Line), QByteArray(c.Filled));
    }
}

TEST_F(DeclarationScript, DocumentIsHeadTemplateAndFoot)
{
    FixedScript script(kTemplate, kStyles);
    TScriptLines output{"left over"};
    script.Make(output);
    const TScriptLines form = LoadResourceLines(kTemplate);
    const TScriptLines styles = LoadResourceLines(kStyles);
    ASSERT_EQ(styles.size(), 19);
    ASSERT_EQ(output.size(), 23 + form.size() + 1);
    EXPECT_EQ(output[0], "<document><head><title>Deklaracja &amp; &lt;test&gt;</title>");
    EXPECT_EQ(output[1], "<style>");
    EXPECT_EQ(output.mid(2, 19), styles);
    EXPECT_EQ(output[21], "</style>");
    EXPECT_TRUE(output[22].startsWith(R"(</head><page autodimensions="off" adjustpadding="off" )"));
    EXPECT_TRUE(output[22].contains(
        R"(padding-left="0mm" padding-top="0mm" padding-right="0mm" padding-bottom="0mm" )"
        R"(interln="100%" fontface="Arial" fontsize="12" )"))
        << output[22].toStdString();
    EXPECT_TRUE(output[22].endsWith("<body>"));
    // Without pairs every placeholder prints as itself.
    EXPECT_EQ(output.mid(23, form.size()), form);
    EXPECT_EQ(output.back(), "</body></document>");
    EXPECT_EQ(XmllintErrors(output), QString());
}

TEST_F(DeclarationScript, MissingResourcesLoadAsNothing)
{
    EXPECT_TRUE(LoadResourceLines(kMissing).isEmpty());

    FixedScript noStyles(kTemplate, kMissing);
    TScriptLines output;
    noStyles.Make(output);
    EXPECT_FALSE(HasLine(output, "<style>"));
    EXPECT_EQ(output.size(), 2 + LoadResourceLines(kTemplate).size() + 1);

    FixedScript noTemplate(kMissing, kStyles, {{u"#10#"_s, u"5"_s}});
    noTemplate.Make(output);
    EXPECT_EQ(output.size(), 24);
    EXPECT_EQ(output.back(), "</body></document>");
}

TEST_F(DeclarationScript, FormResourcesAreUtf8WithCrLfLines)
{
    for (int id = 11001; id <= 11020; ++id) {
        SCOPED_TRACE(id);
        QFile file(u":/rcdata/"_s + QString::number(id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(bytes.endsWith('\n'));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
        EXPECT_EQ(LoadResourceLines(id).size(), bytes.count("\r\n") + 1);
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
    }
    // A Polish caption reaches the renderer as its UTF-8 bytes.
    EXPECT_TRUE(HasLine(LoadResourceLines(11001), "Urz\xC4\x85"
                                                  "d skarbowy"));
    EXPECT_TRUE(HasLine(LoadResourceLines(11003), "Kwarta\xC5\x82"));
}

TEST_F(DeclarationScript, PageIsMeasuredUprightAndThePrinterKeepsItsOrientation)
{
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    FixedScript script(kTemplate, kStyles);
    TScriptLines output;
    script.Make(output);
    // A4 upright, as the printer measures it (its width comes out a little under 210 mm).
    const auto page = QRegularExpression(uR"(width="(\d+)mm" height="(\d+)mm")"_s)
                          .match(QString::fromUtf8(output[22]));
    ASSERT_TRUE(page.hasMatch());
    EXPECT_GE(page.captured(1).toInt(), 209);
    EXPECT_LE(page.captured(1).toInt(), 210);
    EXPECT_EQ(page.captured(2).toInt(), 297);
    EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(DeclarationScript, FailedFillingLeavesTheHead)
{
    FixedScript script(kTemplate, kStyles);
    script.AfterFill = [] { throw Exception(u"broken"_s); };
    TScriptLines output;
    EXPECT_THROW(script.Make(output), Exception);
    EXPECT_EQ(output.size(), 23);
}

TEST_F(DeclarationScript, SecondMakeKeepsTheFirstTexts)
{
    const std::vector<TDeclarationValue> pairs{{u"#10#"_s, u"first"_s}};
    FixedScript script(kTemplate, kStyles, pairs);
    TScriptLines output;
    script.Make(output);
    script.Make(output);
    EXPECT_EQ(script.Values().size(), 2u);
    EXPECT_TRUE(HasLine(output, ">first</text>"));
}
