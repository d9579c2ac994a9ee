// The JPK execution report: rows and their colours, loading, saving the lines, the results.
#include "JpkExecutionReportWnd.h"
#include "ListViewEx.h"
#include "ReportRows.h"
#include "ScriptedUi.h"
#include "WindowsTestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the calls of UpdateInterface in place of the window's own handling: the override does not
// call the base, so a test sees how often a load asks for an update and nothing of what the update
// would do.
class CountingReportWnd : public TJpkExecutionReportWnd
{
public:
    using TJpkExecutionReportWnd::TJpkExecutionReportWnd;
    void UpdateInterface() override { ++Updates; }
    int Updates = 0;
};

// Renders the whole window and reads one pixel of it. The point is given in the child's
// coordinates and mapped to the window's; the image is indexed in device pixels, so the two agree
// at a scale of 1.
QColor PixelAt(QWidget& window, QWidget& child, QPoint at)
{
    return window.grab().toImage().pixelColor(child.mapTo(&window, at));
}

} // namespace

// Index 2 shows that the colours repeat with period two, and index 1 that selection overrides the
// alternation. The heights follow 36 * dpi / 96: 120 gives 45 and 144 gives 54.
TEST(JpkExecutionReportWndTest, RowsAlternateAndScaleWithTheScreen)
{
    EXPECT_EQ(ReportRowColorsOf(0, false).Background, QColor(u"#ffffff"_s));
    EXPECT_EQ(ReportRowColorsOf(1, false).Background, QColor(u"#f2f9ff"_s));
    EXPECT_EQ(ReportRowColorsOf(2, false).Background, QColor(u"#ffffff"_s));
    EXPECT_EQ(ReportRowColorsOf(1, false).Text, QColor(u"#001426"_s));
    EXPECT_EQ(ReportRowColorsOf(1, true).Background, QColor(u"#005bae"_s));
    EXPECT_EQ(ReportRowColorsOf(1, true).Text, QColor(Qt::white));
    EXPECT_EQ(ReportRowHeight(96), 36);
    EXPECT_EQ(ReportRowHeight(120), 45);
    EXPECT_EQ(ReportRowHeight(144), 54);
}

TEST(JpkExecutionReportWndTest, LoadingReplacesTheRowsAndDrawsThem)
{
    LoadPolishTexts();
    ScriptedUi ui;
    CountingReportWnd window(ui);
    const QStringList first{u"Pierwszy & jedyny problem"_s, u"Drugi"_s, u"Trzeci"_s};
    // The window gets the address of the list, so the list has to be alive when LoadReport reads
    // it.
    window.Report = &first;
    window.LoadReport();
    EXPECT_EQ(window.ReportList->topLevelItemCount(), 3);
    EXPECT_EQ(window.Updates, 1);
    const QStringList second{u"Nieprawidłowa wartość pola NIP nabywcy w wierszu 12: "
                             u"\"123\" - wartość nie odpowiada wzorcowi, który dopuszcza wyłącznie "
                             u"dziesięć cyfr bez kresek i odstępów, zgodnie ze schematem JPK_V7M"_s,
                             u"Zażółć gęślą jaźń"_s};
    // Two lines after three: rows that were appended instead of replaced would give a count of
    // five.
    window.Report = &second;
    window.LoadReport();
    // An assertion that stops the test, since the lines below dereference the items at 0 and 1.
    ASSERT_EQ(window.ReportList->topLevelItemCount(), 2);
    EXPECT_EQ(window.ReportList->topLevelItem(1)->text(0), second[1]);
    EXPECT_EQ(window.Updates, 2);
    window.show();
    // Lets the pending show and layout events run before the row rectangles are measured.
    QCoreApplication::processEvents();
    // White first row, light blue second, each with the empty margin of the row height.
    const QRect row0 = window.ReportList->visualItemRect(window.ReportList->topLevelItem(0));
    const QRect row1 = window.ReportList->visualItemRect(window.ReportList->topLevelItem(1));
    EXPECT_EQ(row0.height(), 36);
    // visualItemRect answers in viewport coordinates, so the viewport is the child to map from.
    // Five pixels in from the corner lies in the row's margin, clear of the text.
    EXPECT_EQ(PixelAt(window, *window.ReportList->viewport(), row0.topLeft() + QPoint(5, 5)),
              QColor(u"#ffffff"_s));
    EXPECT_EQ(PixelAt(window, *window.ReportList->viewport(), row1.topLeft() + QPoint(5, 5)),
              QColor(u"#f2f9ff"_s));
    // The one column is never wider than the list: no horizontal scrolling.
    EXPECT_LT(window.ReportList->columnWidth(0), window.ReportList->width());
    SaveScreenshot(window, u"JpkExecutionReportWnd"_s);
}

// The two scripted answers are a chosen path and a cancelled dialog, used up by the two clicks in
// that order.
TEST(JpkExecutionReportWndTest, SavingWritesTheLinesAndKeepsTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"raport.txt"_s);
    ScriptedUi ui;
    ui.AnswerSaveFile(FileDialogResult{{path}, 1});
    ui.AnswerSaveFile(std::nullopt);
    TJpkExecutionReportWnd window(ui);
    const QStringList lines{u"Błąd 1"_s, u"Błąd 2"_s};
    window.Report = &lines;
    window.LoadReport();
    // With the second row current, the file must still hold both lines: saving does not depend on
    // the selection.
    window.ReportList->setCurrentItem(window.ReportList->topLevelItem(1));
    window.show();
    window.BSaveReport->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last line ends with CR LF too, and the Polish letters are compared as UTF-8 bytes.
    EXPECT_EQ(file.readAll(), u"Błąd 1\r\nBłąd 2\r\n"_s.toUtf8());
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions()[0].File.DefaultExt, u"txt"_s);
    EXPECT_EQ(ui.Questions()[0].File.Filter,
              u"Dokumenty tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"_s);
    window.BSaveReport->click(); // cancelled
    EXPECT_TRUE(window.isVisible());
    // Holds only if the second click asked for a file as well and took the empty answer.
    EXPECT_TRUE(ui.ScriptUsedUp());
}

TEST(JpkExecutionReportWndTest, ButtonsEndWithTheirResults)
{
    ScriptedUi ui;
    struct Case
    {
        const char* Name;
        int Result;
    };
    // Each case gets a new window, so no result carries over from the case before. Closing the
    // window must end like BCancel, with 2.
    for (const Case c : {Case{"BOK", 1}, Case{"BCancel", 2}, Case{"close", 2}}) {
        SCOPED_TRACE(c.Name);
        TJpkExecutionReportWnd window(ui);
        window.show();
        // "close" is no button name but stands for closing the window itself; the other names are
        // looked up as object names of its buttons.
        if (qstrcmp(c.Name, "close") == 0)
            window.close();
        else
            window.findChild<QPushButton*>(QString::fromLatin1(c.Name))->click();
        EXPECT_EQ(window.result(), c.Result);
        EXPECT_FALSE(window.isVisible());
    }
}
