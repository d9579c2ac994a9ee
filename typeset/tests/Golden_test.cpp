// Whole pages against reviewed page images. Antialiased text may differ by a few levels between
// font rasterisers, so pixels are compared with a tolerance; a failing page is saved next to
// its golden image as <name>.FAILED.png (LG_UPDATE_GOLDEN=1 writes the golden image instead).
// Colours are written in lower case: the markup reads only lower-case hexadecimal digits.

#include "Document.h"
#include "RequiredTools.h"
#include "TestFont.h"
#include "Typesetter.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Pixels whose channels differ by more than kLevel; at most kShare of them may.
constexpr int kLevel = 48;
constexpr double kShare = 0.002;

testing::AssertionResult MatchesGoldenImage(const QString& name, const QImage& actual)
{
    const QString path = QStringLiteral(LG_TEST_DATA) + u"/"_s + name + u".png"_s;
    if (qEnvironmentVariableIntValue("LG_UPDATE_GOLDEN") == 1) {
        actual.save(path);
        return testing::AssertionSuccess();
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage image = actual.convertToFormat(QImage::Format_RGB32);
    if (golden.size() != image.size()) {
        image.save(QStringLiteral(LG_TEST_DATA) + u"/"_s + name + u".FAILED.png"_s);
        return testing::AssertionFailure() << "size differs from " << path.toStdString();
    }
    qint64 bad = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            bad += std::abs(qRed(a[x]) - qRed(g[x])) > kLevel ||
                   std::abs(qGreen(a[x]) - qGreen(g[x])) > kLevel ||
                   std::abs(qBlue(a[x]) - qBlue(g[x])) > kLevel;
    }
    if (bad > qint64(kShare * image.width() * image.height())) {
        image.save(QStringLiteral(LG_TEST_DATA) + u"/"_s + name + u".FAILED.png"_s);
        return testing::AssertionFailure() << bad << " pixels differ from " << path.toStdString();
    }
    return testing::AssertionSuccess();
}

QImage Draw(const char* markup, std::uint32_t page = 1)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    Canvas canvas(image);
    TTypesetter r;
    r.SetCanvas(&canvas);
    r.SetResolution(96);
    EXPECT_TRUE(r.LoadXML(markup, std::strlen(markup)) && r.BuildTree());
    r.Paginate(true);
    EXPECT_TRUE(r.RenderRange(page, page));
    TDocument::SetCanvas(nullptr);
    return image;
}

class GoldenPages : public testing::Test
{
protected:
    void SetUp() override
    {
        LG_REQUIRE(RegisterTestFont(), "the font to draw with (fonts-liberation2)");
    }
};

constexpr char kPage[] = R"(<page width="400px" height="300px" padding="20px" bcgcolor="#fffff0"
    fontface="Liberation Sans" fontsize="12px">
  <pagebegin border-bottom="1px" margin-bottom="4px"><text textalign="center">Header</text></pagebegin>
  <pageend><textfield filltype="pagenum" fillpattern="Page #" textalign="right"/></pageend>
</page>)";
// An absolute child of the page, drawn under the flow on every page.
constexpr char kMark[] = R"(<rect position="absolute" left="5px" top="5px" x2="20px" y2="20px"
    filled="on" fillcolor="#3366cc" verticalorder="below"/>)";

} // namespace

TEST_F(GoldenPages, BlocksTextsAndShapes)
{
    const std::string markup = std::string("<document>") + kPage + "<body>" + kMark + R"(
  <div border="2px" bordercolor="#aa0000" padding="4px" bcgcolor="#eeeeff" margin-bottom="6px">
    <p>Zażółć gęślą jaźń &amp; &lt;tags&gt; "quoted" - a paragraph long enough to wrap onto
    a second line inside its bordered block.</p>
    <text textalign="right" fontbold="on">Right, bold</text>
  </div>
  <div borderstyle="dash" border="1px" height="40px">
    <ellipse x1="10px" y1="5px" x2="110px" y2="35px" pencolor="#008800" pensize="2px"/>
  </div>
  <line x1="0" y1="3px" x2="300px" y2="3px" penstyle="dot"/>
</body></document>)";
    EXPECT_TRUE(MatchesGoldenImage(u"blocks"_s, Draw(markup.c_str())));
}

TEST_F(GoldenPages, TableContinuedOnTheSecondPage)
{
    std::string rows;
    for (int i = 1; i <= 16; ++i)
        rows += "<trow><tcell>" + std::to_string(i) + "</tcell><tcell>Item " + std::to_string(i) +
                (i % 4 == 0 ? " with a longer name that wraps" : "") +
                "</tcell><tcell textalign=\"right\">" + std::to_string(i * 123) +
                ",00</tcell></trow>";
    const std::string markup = std::string("<document>") + kPage + "<body>" + kMark + R"(
  <table border-top="1px" border-left="1px" cellborder-bottom="1px" cellborder-right="1px"
         cellpadding="2px">
    <columns><col width="10"/><col width="60"/><col width="30" textalign="right"/></columns>
    <trow bcgcolor="#dddddd"><tcell>No</tcell><tcell>Name</tcell><tcell>Amount</tcell></trow>)" +
                               rows + "</table></body></document>";
    EXPECT_TRUE(MatchesGoldenImage(u"table-page1"_s, Draw(markup.c_str(), 1)));
    EXPECT_TRUE(MatchesGoldenImage(u"table-page2"_s, Draw(markup.c_str(), 2)));
}
