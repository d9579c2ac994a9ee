// The preview, its progress and the page-range window, driven through ScriptedUi.
#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "PreviewPages.h"
#include "PreviewProgressWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingTestEnvironment.h"
#include "ScriptedUi.h"
#include "TableScript.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The cells lie in one flat list, captions first and then two for each row, so Table(3) passes 2 +
// 6 = 8 cells for ColCount to split. The parameters point at local variables, which is enough
// because the script is made before the function returns.
TScriptLines Table(int rows)
{
    QStringList cells{u"Lp."_s, u"Nazwa"_s};
    for (int i = 1; i <= rows; ++i)
        cells << QString::number(i) << u"Pozycja %1"_s.arg(i);
    TTableScriptParams p;
    InitTableScriptParams(p);
    TScriptLines out;
    p.Fields = &cells;
    p.ColCount = 2;
    p.Title = u"Lista"_s;
    p.Output = &out;
    EXPECT_TRUE(MakeTableScript(p));
    return out;
}

// A key press as the focused scroll box would get it; the window sees it first.
void PressKey(TPrintPreviewWnd& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers at once and does not take the event over, so it can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(window.findChild<QScrollArea*>(u"ScrollBox"_s), &press);
}

// Output takes the address of Progress, and Preview takes Range, so each is declared after what it
// uses.
class PrintingWindows : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintingEnvironment(); }

    ScriptedUi Ui;
    TPreviewProgressWnd Progress;
    DocumentOutput Output{Ui, &Progress};
    TPrintRangeWnd Range{Ui};
    TPrintPreviewWnd Preview{Ui, Range};
};

} // namespace

TEST(PreviewMath, ScalesFitsAndTexts)
{
    // The sums fall outside the range on either side: 5.15 is cut to 5.0 and 0.15 is raised to
    // 0.25.
    EXPECT_DOUBLE_EQ(PreviewMath::ClampScale(4.9 + 0.25), 5.0);
    EXPECT_DOUBLE_EQ(PreviewMath::ClampScale(0.4 - 0.25), 0.25);
    // Characters around the number are ignored and the result is clamped, so 1000 per cent gives
    // 5.0 instead of 10.0. Text without a number, or a zero, gives no value.
    EXPECT_EQ(PreviewMath::ScaleFromText(u"150 %"_s), 1.5);
    EXPECT_EQ(PreviewMath::ScaleFromText(u"x150"_s), 1.5);
    EXPECT_EQ(PreviewMath::ScaleFromText(u"1000"_s), 5.0);
    EXPECT_FALSE(PreviewMath::ScaleFromText(u"abc"_s));
    EXPECT_FALSE(PreviewMath::ScaleFromText(u"0%"_s));
    EXPECT_EQ(PreviewMath::ScaleText(1.25), u"125%"_s);
    // A4 in a wide, low box: the height decides; a tiny box goes below the minimum scale.
    const QSize a4(794, 1123);
    // The height allows about 500 / 1123 = 0.445, the width about 2000 / 794 = 2.5, and the
    // smaller one wins.
    const double wide = *PreviewMath::FitScale(a4, QSize(2000, 500));
    EXPECT_LT(wide, 1.0);
    // Rounding down to whole pixels keeps a tiny floating-point excess from failing the bound.
    EXPECT_LE(std::floor(1123 * wide), 500);
    EXPECT_LT(*PreviewMath::FitScale(a4, QSize(100, 100)), 0.25);
    // Fitting never enlarges here: the box would allow 5.0, yet the scale stops at 1.0.
    EXPECT_EQ(*PreviewMath::FitScale(QSize(100, 100), QSize(500, 500)), 1.0);
    EXPECT_FALSE(PreviewMath::FitScale(QSize(0, 10), QSize(5, 5)));
}

TEST_F(PrintingWindows, PreviewPagesZoomsAndTurns)
{
    TScriptLines doc = Table(150);
    // The function runs while PreviewDocument holds the window open, so it is queued before that
    // call, and its return value becomes the user's answer.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(Preview.windowTitle(), u"Podgląd wydruku [Lista]"_s);
        EXPECT_GE(Preview.PageCount(), 3);
        EXPECT_EQ(Preview.RenderCount(), 1);
        Preview.ZoomIn();
        Preview.ZoomIn();
        EXPECT_DOUBLE_EQ(Preview.Scale(), 1.5);
        EXPECT_EQ(Preview.RenderCount(), 1); // zoom rescales the page it has
        PressKey(Preview, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(Preview.CurrentPage(), Preview.PageCount() - 1);
        PressKey(Preview, Qt::Key_PageUp);
        EXPECT_EQ(Preview.CurrentPage(), Preview.PageCount() - 2);
        PressKey(Preview, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        // One rendering for the first page and one for each of the three page turns; the two zooms
        // added none.
        EXPECT_EQ(Preview.RenderCount(), 4);
        Preview.Fit();
        EXPECT_LE(Preview.Scale(), 1.0);
        return 1;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, true, Preview, false), 1);
    EXPECT_FALSE(Progress.isVisible());
}

// At the foot of a page taller than the view the first notch only counts, the second turns.
TEST_F(PrintingWindows, WheelTurnsAtTheSecondNotch)
{
    TScriptLines doc = Table(150);
    Ui.AnswerModal([&](QDialog&) {
        // Without a minimum size the window can really shrink to 500 pixels in height, which makes
        // the page taller than the view.
        Preview.setMinimumSize(0, 0);
        Preview.show();
        Preview.resize(800, 500);
        Preview.ZoomIn();
        // Pending layout events have to run first, or the scroll bar would still have its old
        // range.
        QCoreApplication::processEvents();
        QScrollBar* v = Preview.findChild<QScrollArea*>(u"ScrollBox"_s)->verticalScrollBar();
        v->setValue(v->maximum());
        // With no range to scroll, the top and the foot of the page would be the same place and
        // the checks below would prove nothing.
        EXPECT_GT(v->maximum(), 0);
        // Qt reports one wheel notch as 120, negative when turned towards the user, which moves
        // down the page.
        Preview.WheelScroll(-120);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        Preview.WheelScroll(-120);
        EXPECT_EQ(Preview.CurrentPage(), 1);
        EXPECT_EQ(v->value(), 0);
        Preview.WheelScroll(120); // at the top of page 2: one notch counts
        EXPECT_EQ(Preview.CurrentPage(), 1);
        Preview.WheelScroll(120);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        EXPECT_EQ(v->value(), v->maximum()); // the page before, seen from its foot
        return 2;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 2);
}

TEST_F(PrintingWindows, OnePageDisablesPagingAndRangeIsPassedOn)
{
    TScriptLines doc = Table(3);
    Preview.SetAllowPrintRange(true);
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_FALSE(Preview.findChild<QWidget*>(u"BNext"_s)->isEnabled());
        EXPECT_FALSE(Preview.findChild<QWidget*>(u"BFirst"_s)->isEnabled());
        PressKey(Preview, Qt::Key_PageDown);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        // This second answer is queued from inside the first and is used up by RangeClick. MaxPage
        // of 1 shows that the preview has passed its page count to the range window.
        Ui.AnswerModal([&](QDialog&) {
            EXPECT_EQ(Range.MaxPage(), 1);
            Range.SetPrintRange(TPrintRangeWnd::prPageNums);
            return 1;
        });
        Preview.RangeClick();
        return 1;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 1);
    EXPECT_EQ(Preview.PageFrom(), 1);
    EXPECT_EQ(Preview.PageTo(), 1);
}

TEST_F(PrintingWindows, CancelInTheProgressEndsThePreview)
{
    TScriptLines doc = Table(150);
    Progress.Start(OutputProgress::Operation::Preview);
    EXPECT_EQ(Progress.windowTitle(), u"Podgląd"_s);
    Progress.CancelButton()->click();
    EXPECT_FALSE(Progress.GoOn());
    EXPECT_FALSE(Progress.isVisible());
    Progress.SetForPDF();
    EXPECT_EQ(Progress.windowTitle(), u"Dokument PDF"_s);
    // A new operation starts with Status true again; cancelling during it ends with 2, unshown.
    int calls = 0;
    // Passes each call on to the real progress window and presses its Cancel during the second
    // GoOn. The press comes before the forwarded call, so that same GoOn already returns false.
    struct Canceller : OutputProgress
    {
        TPreviewProgressWnd& Wnd;
        int& Calls;
        Canceller(TPreviewProgressWnd& w, int& c) : Wnd(w), Calls(c) {}
        void Start(Operation o) override { Wnd.Start(o); }
        bool GoOn() override
        {
            if (++Calls == 2)
                Wnd.CancelButton()->click();
            return Wnd.GoOn();
        }
        void Finish() override { Wnd.Finish(); }
    } canceller(Progress, calls);
    DocumentOutput output(Ui, &canceller);
    // No modal answer is queued, as the preview window is not expected to open.
    EXPECT_EQ(PreviewDocument(output, doc, true, Preview, true), 2);
    EXPECT_TRUE(Progress.Status() == false);
}

TEST_F(PrintingWindows, RangeWindow)
{
    Range.SetMinPage(1);
    Range.SetMaxPage(5);
    // A selection is not accepted as a range and falls back to all pages, which keeps the page
    // fields disabled.
    Range.SetPrintRange(TPrintRangeWnd::prSelection);
    EXPECT_EQ(Range.PrintRange(), TPrintRangeWnd::prAllPages);
    EXPECT_FALSE(Range.findChild<QWidget*>(u"EFrom"_s)->isEnabled());
    Range.SetPrintRange(TPrintRangeWnd::prPageNums);
    EXPECT_TRUE(Range.findChild<QWidget*>(u"EFrom"_s)->isEnabled());
    // A range of one page, from 3 to 3, is valid.
    Range.SetPageFrom(3);
    Range.SetPageTo(3);
    Range.BOKClick();
    EXPECT_EQ(Range.result(), 1);
    // The successful OK left the result at 1, so it is cleared to show that the refused one does
    // not set it again.
    Range.setResult(0);
    Range.SetPageFrom(4);
    // From 4 to 3 is reversed, so OK shows a message, and its answer has to be ready beforehand.
    Ui.AnswerMessage(kIdOk);
    Range.BOKClick();
    EXPECT_EQ(Range.result(), 0);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"Strona od nie może być większa niż strona do."_s);
}
