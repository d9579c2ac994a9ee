// The preview, its progress and the page-range window, driven through ScriptedUi.
#include "DocumentOutput.h"
#include "DocumentPreview.h"
#include "OffscreenBitmap.h"
#include "PreviewPages.h"
#include "PreviewProgressWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingTestEnvironment.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "ScriptedUi.h"
#include "TableScript.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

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
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(window.findChild<QScrollArea*>(u"ScrollBox"_s), &press);
}

// Types text into the scale box and presses Enter, as the user would.
void ScaleBoxEnter(TPrintPreviewWnd& window, const QString& text)
{
    if (text.isEmpty())
        return;
    QLineEdit* edit = window.findChild<QComboBox*>(u"CBScale"_s)->lineEdit();
    edit->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

QScrollBar* ScrollBar(TPrintPreviewWnd& window)
{
    return window.findChild<QScrollArea*>(u"ScrollBox"_s)->verticalScrollBar();
}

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
    EXPECT_DOUBLE_EQ(PreviewMath::ClampScale(4.9 + 0.25), 5.0);
    EXPECT_DOUBLE_EQ(PreviewMath::ClampScale(0.4 - 0.25), 0.25);
    EXPECT_EQ(PreviewMath::ScaleFromText(u"150 %"_s), 1.5);
    EXPECT_FALSE(PreviewMath::ScaleFromText(u"abc"_s));
    EXPECT_FALSE(PreviewMath::ScaleFromText(u"0%"_s));
    EXPECT_EQ(PreviewMath::ScaleText(1.25), u"125%"_s);
    // A4 in a wide, low box: the height decides; a tiny box goes below the minimum scale.
    const QSize a4(794, 1123);
    const double wide = *PreviewMath::FitScale(a4, QSize(2000, 500));
    EXPECT_LT(wide, 1.0);
    EXPECT_LE(std::floor(1123 * wide), 500);
    EXPECT_LT(*PreviewMath::FitScale(a4, QSize(100, 100)), 0.25);
    EXPECT_EQ(*PreviewMath::FitScale(QSize(100, 100), QSize(500, 500)), 1.0);
    EXPECT_FALSE(PreviewMath::FitScale(QSize(0, 10), QSize(5, 5)));
}

TEST_F(PrintingWindows, PreviewPagesZoomsAndTurns)
{
    TScriptLines doc = Table(150);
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
        Preview.setMinimumSize(0, 0);
        Preview.show();
        Preview.resize(800, 500);
        Preview.ZoomIn();
        QCoreApplication::processEvents();
        QScrollBar* v = Preview.findChild<QScrollArea*>(u"ScrollBox"_s)->verticalScrollBar();
        v->setValue(v->maximum());
        EXPECT_GT(v->maximum(), 0);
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

// The whole page in view: no vertical bar, and the wheel never turns the page.
TEST_F(PrintingWindows, WheelNeverTurnsAPageThatFits)
{
    TScriptLines doc = Table(150);
    Ui.AnswerModal([&](QDialog&) {
        Preview.show();
        QCoreApplication::processEvents();
        ScaleBoxEnter(Preview, u"25"_s);
        QCoreApplication::processEvents();
        EXPECT_EQ(ScrollBar(Preview)->maximum(), 0);
        for (int i = 0; i < 3; ++i)
            Preview.WheelScroll(-120);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        return 2;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 2);
}

// Enter in the scale box sets the scale and presses no button of the window (the printer set-up
// would ask for a scripted answer and fail the test).
TEST_F(PrintingWindows, ScaleBoxZoomAndOneToOne)
{
    TScriptLines doc = Table(3);
    Ui.AnswerModal([&](QDialog&) {
        Preview.show();
        QCoreApplication::processEvents();
        struct Step
        {
            QString Typed; // entered in the scale box first, unless empty
            void (TPrintPreviewWnd::*Action)();
            double Scale;
            QString Shown;
            bool Refused; // told why, the typed text kept for mending, the view as it was
        };
        // A zoom is a percentage as typed: never its digits alone ("12,5" is no 125 %), never
        // one past the range cut to it.
        const Step steps[] = {
            {u"490"_s, &TPrintPreviewWnd::ZoomIn, 5.0, u"500%"_s, false},
            {u"40"_s, &TPrintPreviewWnd::ZoomOut, 0.25, u"25%"_s, false},
            {u"1000"_s, nullptr, 0.25, u"1000"_s, true},
            {u"abc"_s, nullptr, 0.25, u"abc"_s, true},
            {u"x150 %"_s, nullptr, 0.25, u"x150 %"_s, true},
            {u"12,5"_s, nullptr, 0.25, u"12,5"_s, true},
            {u"12.5"_s, nullptr, 0.25, u"12.5"_s, true},
            {u"150 %"_s, nullptr, 1.5, u"150%"_s, false},
            {u"0"_s, nullptr, 1.5, u"0"_s, true},
            {u"300"_s, &TPrintPreviewWnd::SBOneToOneClick, 1.0, u"100%"_s, false},
        };
        auto* box = Preview.findChild<QComboBox*>(u"CBScale"_s);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.Typed.toStdString());
            const std::size_t asked = Ui.Questions().size();
            if (step.Refused)
                Ui.AnswerMessage(kIdOk);
            ScaleBoxEnter(Preview, step.Typed);
            QCoreApplication::processEvents();
            if (step.Action)
                (Preview.*step.Action)();
            EXPECT_DOUBLE_EQ(Preview.Scale(), step.Scale);
            EXPECT_EQ(box->currentText(), step.Shown);
            EXPECT_EQ(Ui.Questions().size(), asked + (step.Refused ? 1 : 0));
            if (step.Refused && Ui.Questions().size() > asked) {
                EXPECT_TRUE(Ui.Questions().back().Text.contains(u"„"_s + step.Typed + u"”"_s))
                    << Ui.Questions().back().Text.toStdString();
            }
        }
        return 2;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 2);
}

// The up and down buttons lie over the right edge of the scroll box's client area, follow it
// when the window is resized, and turn pages; Page Up shows the page before from its top.
TEST_F(PrintingWindows, NaviButtonsOverTheScrollBox)
{
    TScriptLines doc = Table(150);
    Ui.AnswerModal([&](QDialog&) {
        Preview.show();
        QCoreApplication::processEvents();
        Preview.showNormal();
        auto* scrollBox = Preview.findChild<QScrollArea*>(u"ScrollBox"_s);
        auto* up = Preview.findChild<QWidget*>(u"UpPanel"_s);
        auto* down = Preview.findChild<QWidget*>(u"DownPanel"_s);
        for (const QSize size : {QSize(900, 700), QSize(1000, 560)}) {
            Preview.resize(size);
            QCoreApplication::processEvents();
            const QWidget* client = scrollBox->viewport();
            const QRect area(client->mapTo(&Preview, QPoint(0, 0)), client->size());
            EXPECT_EQ(up->geometry().right(), area.right());
            EXPECT_EQ(up->y(), scrollBox->y() + 3);
            EXPECT_EQ(down->geometry().right(), area.right());
            EXPECT_EQ(down->geometry().bottom(), area.bottom());
            EXPECT_TRUE(up->isVisible() && down->isVisible());
        }
        auto* sbUp = Preview.findChild<QToolButton*>(u"SBUp"_s);
        auto* sbDown = Preview.findChild<QToolButton*>(u"SBDown"_s);
        EXPECT_FALSE(sbUp->isEnabled());
        sbDown->click();
        EXPECT_EQ(Preview.CurrentPage(), 1);
        sbUp->click();
        EXPECT_EQ(Preview.CurrentPage(), 0);

        Preview.ZoomIn();
        QCoreApplication::processEvents();
        PressKey(Preview, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(Preview.CurrentPage(), Preview.PageCount() - 1);
        EXPECT_FALSE(sbDown->isEnabled());
        PressKey(Preview, Qt::Key_End);
        QScrollBar* v = ScrollBar(Preview);
        EXPECT_GT(v->value(), 0);
        PressKey(Preview, Qt::Key_PageUp);
        EXPECT_EQ(Preview.CurrentPage(), Preview.PageCount() - 2);
        EXPECT_EQ(v->value(), 0);
        return 2;
    });
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 2);
}

// The window maximises itself on its first activation only and refuses to become smaller than
// its designed size.
TEST_F(PrintingWindows, FirstActivationMaximisesAndSmallSizesAreRefused)
{
    TScriptLines doc = Table(3);
    for (const bool first : {true, false}) {
        Ui.AnswerModal([&](QDialog&) {
            Preview.show();
            Preview.activateWindow();
            QCoreApplication::processEvents();
            EXPECT_EQ(Preview.isMaximized(), first);
            Preview.showNormal();
            Preview.resize(200, 100);
            QCoreApplication::processEvents();
            EXPECT_GE(Preview.width(), Preview.minimumWidth());
            EXPECT_GE(Preview.height(), Preview.minimumHeight());
            EXPECT_GE(Preview.minimumWidth(), 720);
            EXPECT_GE(Preview.minimumHeight(), 400);
            Preview.hide();
            return 2;
        });
        EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, true), 2);
    }
}

// The list form leaves the list with the window for a change of paper; the text and stream forms
// leave none, so that a change of paper never rebuilds an earlier document.
TEST_F(PrintingWindows, OnlyTheListFormKeepsTheScript)
{
    TScriptLines doc = Table(150);
    QBuffer stream;
    stream.setData(RendererDocument::JoinLines(doc));
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    const auto expectScript = [&](TScriptLines* expected) {
        Ui.AnswerModal([&, expected](QDialog&) {
            EXPECT_EQ(Preview.Script(), expected);
            EXPECT_GE(Preview.PageCount(), 3);
            return 2;
        });
    };
    expectScript(&doc);
    EXPECT_EQ(PreviewDocument(Output, doc, false, Preview, false), 2);
    expectScript(nullptr);
    EXPECT_EQ(PreviewDocument(Output, doc.join('\n'), false, Preview, false), 2);
    expectScript(nullptr);
    EXPECT_EQ(PreviewDocument(Output, stream, false, Preview, false), 2);
}

TEST_F(PrintingWindows, OnePageDisablesPagingAndRangeIsPassedOn)
{
    TScriptLines doc = Table(3);
    Preview.SetAllowPrintRange(true);
    Ui.AnswerModal([&](QDialog&) {
        for (const QString& name :
             {u"BFirst"_s, u"BPrevious"_s, u"SBUp"_s, u"BNext"_s, u"SBDown"_s, u"BLast"_s})
            EXPECT_FALSE(Preview.findChild<QWidget*>(name)->isEnabled()) << name.toStdString();
        PressKey(Preview, Qt::Key_PageDown);
        EXPECT_EQ(Preview.CurrentPage(), 0);
        PressKey(Preview, Qt::Key_PageUp);
        EXPECT_EQ(Preview.CurrentPage(), 0);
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
    // Esc and the close box stop it as the button does.
    const std::pair<const char*, std::function<void()>> leaving[] = {
        {"Esc",
         [this] {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&Progress, &escape);
         }},
        {"×", [this] { Progress.close(); }},
    };
    for (const auto& [way, leave] : leaving) {
        Progress.Start(OutputProgress::Operation::Preview);
        ASSERT_TRUE(Progress.GoOn()) << way;
        leave();
        EXPECT_FALSE(Progress.GoOn()) << way;
        EXPECT_FALSE(Progress.isVisible()) << way;
    }
    Progress.SetForPDF();
    EXPECT_EQ(Progress.windowTitle(), u"Dokument PDF"_s);
    // A new operation starts with Status true again; cancelling during it ends with 2, unshown.
    int calls = 0;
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
    EXPECT_EQ(PreviewDocument(output, doc, true, Preview, true), 2);
    EXPECT_TRUE(Progress.Status() == false);
}

TEST_F(PrintingWindows, RangeWindow)
{
    Range.SetMinPage(1);
    Range.SetMaxPage(5);
    Range.SetPrintRange(TPrintRangeWnd::prSelection);
    EXPECT_EQ(Range.PrintRange(), TPrintRangeWnd::prAllPages);
    EXPECT_FALSE(Range.findChild<QWidget*>(u"EFrom"_s)->isEnabled());
    Range.SetPrintRange(TPrintRangeWnd::prPageNums);
    EXPECT_TRUE(Range.findChild<QWidget*>(u"EFrom"_s)->isEnabled());
    Range.SetPageFrom(3);
    Range.SetPageTo(3);
    Range.BOKClick();
    EXPECT_EQ(Range.result(), 1);
    Range.setResult(0);
    Range.SetPageFrom(4);
    Ui.AnswerMessage(kIdOk);
    Range.BOKClick();
    EXPECT_EQ(Range.result(), 0);
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"Strona od nie może być większa niż strona do."_s);
}

// For speed the preview draws every page into one 32-bit bitmap; each page must still match a
// fresh 24-bit bitmap's, whatever page was drawn before it.
TEST_F(PrintingWindows, PreviewPagesMatchA24BitBitmap)
{
    RendererDocument document(Table(60));
    ASSERT_TRUE(document.Load());
    TYPESET& t = document.Params();
    constexpr std::uint32_t kDpi = 150;
    t.uResolution = kDpi;
    t.uPhysicalWidth = 210 * kDpi * 10 / 254;
    t.uPhysicalHeight = 297 * kDpi * 10 / 254;
    OffscreenBitmap measure(16, 16, 24);
    t.hCanvas = measure.GetCanvas();
    t.bCountPages = 1;
    ASSERT_TRUE(Typeset_Paginate(document.Handle(), &t));
    ASSERT_GE(document.PageCount(), 2u);
    const QSize page(int(t.uPhysicalWidth), int(t.uPhysicalHeight));
    // Precise with the page at printer size: scale 1 is the rendered picture itself.
    PreviewPages pages(document.Handle(), t, true, page, 96);
    for (std::uint32_t index : {0u, 1u, 0u}) {
        OffscreenBitmap bitmap(page.width(), page.height(), 24);
        bitmap.Clear(Qt::white);
        TYPESET one = t;
        one.hCanvas = bitmap.GetCanvas();
        one.bCountPages = 0;
        one.uFirstPage = one.uLastPage = index + 1;
        Typeset_RenderRange(document.Handle(), &one);
        const QImage expected = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(pages.Page(int(index), 1.0).convertToFormat(QImage::Format_RGB32), expected)
            << "page " << index;
    }
}
