#include "CalcDocScript.h"

#include "AppCommonsBase.h"
#include "CalcTesting.h"
#include "Golden.h"
#include "PrintingTestEnvironment.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The test program stands for a calculator whose product name needs escaping.
LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator <próbny> & spółka", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

class BodyScript : public TCalcDocScript
{
public:
    explicit BodyScript(bool closing) : FClosing(closing) {}

protected:
    void GenerateBody() override
    {
        AddParagraph(FTitle, R"( class="h1")"_ba);
        AddParagraph(u"Kwota: 1 234,50"_s);
        if (FClosing)
            GenerateProgramInfo();
    }

private:
    bool FClosing;
};

class CalcDocScriptTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetUpPrintingEnvironment();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    TScriptLines Make(bool closing)
    {
        BodyScript script(closing);
        script.SetTitle(u"Próba"_s);
        script.SetGeneratedAt(ComposeDateTime(EncodeDate(2026, 3, 3), EncodeTime(14, 5, 9, 0)));
        TScriptLines lines;
        script.Make(lines);
        return lines;
    }
};

TEST_F(CalcDocScriptTest, WritesTheFrameAndTheClosingBlock)
{
    const TScriptLines lines = Make(true);
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/CalcDocScript.golden"),
                              lines.join('\n') + '\n'));
    const QByteArray all = lines.join('\n');
    EXPECT_TRUE(all.contains("Data i czas wygenerowania dokumentu: 03.03.2026 14:05:09"));
    EXPECT_TRUE(all.contains("Kalkulator &lt;próbny&gt; &amp; spółka wersja 3.0.0.26012"));
    EXPECT_TRUE(all.contains("www.varsona.pl/kalkulatory"));
}

// The footer's own "(C)" stands for the copyright sign: the line after it does not repeat it.
TEST_F(CalcDocScriptTest, ThePrintedFooterCarriesOneCopyrightSign)
{
    SetUpCalcTests();
    const QString printed = RenderToPdfText(Make(true), u"footer.pdf"_s);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(printed.contains(u"(C) 2026 Varsona - www.varsona.pl/kalkulatory"_s))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"Copyright"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u'\u00A9')) << printed.toStdString();
}

TEST_F(CalcDocScriptTest, WithoutTheClosingBlockTheDocumentStillEnds)
{
    const TScriptLines lines = Make(false);
    EXPECT_FALSE(lines.join('\n').contains("subtext\"><text>"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "</body></document>");
}

} // namespace
