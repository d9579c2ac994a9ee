/*
 * Shows a paginated document page by page, with zoom, page turning and the choice of print range
 * and printer. The caller gives the document and page size, calls PrepareShow and then runs the
 * window; its result says whether to print. Each action changes FCurrentPage or FScale, then calls
 * RefreshView to draw and UpdateInterface to bring the controls in line. Pictures come from
 * FPages, which is dropped when the document or page size changes and built again by the next
 * RefreshView. Keys and the wheel arrive through eventFilter.
 */
#include "PrintPreviewWnd.h"

#include "FieldKinds.h"

#include "AppPrinter.h"
#include "DeviceCaps.h"
#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "OffscreenBitmap.h"
#include "PrintRangeWnd.h"
#include "RendererBinding.h"
#include "RendererDocument.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Each entry is read back by ScaleFromText like typed text, so it has to stay within kMinScale and
// kMaxScale, 25 to 500 percent.
constexpr const char16_t* kScales[] = {u"25%",  u"50%",  u"75%",  u"100%", u"125%",
                                       u"150%", u"200%", u"300%", u"400%", u"500%"};

QToolButton* ToolButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

} // namespace

TPrintPreviewWnd::TPrintPreviewWnd(UiServices& ui, TPrintRangeWnd& rangeWnd, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FRangeWnd(rangeWnd)
{
    // A view of pages: its zoom and page are no typed work.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"PrintPreviewWnd"_s);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    auto* bar = new QHBoxLayout(panel);
    FPageNumber = new QLabel(panel);
    FPageNumber->setObjectName(u"LPageNumber"_s);
    FZoomOut = ToolButton(panel, u"SBZoomOut"_s, u"−"_s);
    FFit = ToolButton(panel, u"SBFit"_s, u"▢"_s);
    FZoomIn = ToolButton(panel, u"SBZoomIn"_s, u"+"_s);
    FFirst = ToolButton(panel, u"BFirst"_s, u"|◀"_s);
    FPrevious = ToolButton(panel, u"BPrevious"_s, u"◀"_s);
    FNext = ToolButton(panel, u"BNext"_s, u"▶"_s);
    FLast = ToolButton(panel, u"BLast"_s, u"▶|"_s);
    FScaleBox = new QComboBox(panel);
    FScaleBox->setObjectName(u"CBScale"_s);
    FScaleBox->setEditable(true);
    // A zoom of the view, nothing kept, computed or printed: a text that is no zoom is refused with
    // its reason and leaves the view as it is (DoSelectScale).
    MarkFreeText(*FScaleBox);
    // Without this, Enter would add the typed zoom to the list.
    FScaleBox->setInsertPolicy(QComboBox::NoInsert);
    auto* printer = new QPushButton(u"Drukarka..."_s, panel);
    printer->setObjectName(u"BPrinter"_s);
    FRange = new QPushButton(u"Zakres..."_s, panel);
    FRange->setObjectName(u"BRange"_s);
    auto* print = new QPushButton(u"Drukuj"_s, panel);
    print->setObjectName(u"BPrint"_s);
    auto* close = new QPushButton(u"Zamknij"_s, panel);
    close->setObjectName(u"BClose"_s);
    // Enter in the scale box selects the scale; it must not press a button of the window.
    for (QPushButton* button : {printer, FRange, print, close})
        button->setAutoDefault(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{FPageNumber, FZoomOut, FFit, FZoomIn, FFirst, FPrevious,
                                         FNext, FLast, FScaleBox, printer, FRange, print, close})
        bar->addWidget(w);
    FScrollBox = new QScrollArea(this);
    FScrollBox->setObjectName(u"ScrollBox"_s);
    FScrollBox->setAlignment(Qt::AlignCenter);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    FImage = new QLabel;
    FImage->setObjectName(u"Image"_s);
    FScrollBox->setWidget(FImage);
    layout->addWidget(panel);
    layout->addWidget(FScrollBox, 1);
    setMinimumSize(FMinWidth, FMinHeight);
    // Laid over the scroll box, outside the layout: PositionNaviButtons places them.
    const auto naviPanel = [this](const QString& panelName, const QString& name,
                                  const QString& text, QToolButton*& button) {
        auto* navi = new QWidget(this);
        navi->setObjectName(panelName);
        button = ToolButton(navi, name, text);
        button->setAutoRaise(true);
        // The panel has no layout, so it and its button are sized by hand; PositionNaviButtons
        // relies on both having the same size.
        navi->resize(button->sizeHint());
        button->resize(button->sizeHint());
        return navi;
    };
    FUpPanel = naviPanel(u"UpPanel"_s, u"SBUp"_s, u"▲"_s, FUp);
    FDownPanel = naviPanel(u"DownPanel"_s, u"SBDown"_s, u"▼"_s, FDown);

    connect(FFirst, &QToolButton::clicked, this, &TPrintPreviewWnd::DoFirstPage);
    connect(FPrevious, &QToolButton::clicked, this, [this] { DoPreviousPage(false); });
    connect(FNext, &QToolButton::clicked, this, &TPrintPreviewWnd::DoNextPage);
    connect(FUp, &QToolButton::clicked, this, [this] { DoPreviousPage(false); });
    connect(FDown, &QToolButton::clicked, this, &TPrintPreviewWnd::DoNextPage);
    connect(FLast, &QToolButton::clicked, this, &TPrintPreviewWnd::DoLastPage);
    connect(FZoomIn, &QToolButton::clicked, this, &TPrintPreviewWnd::ZoomIn);
    connect(FZoomOut, &QToolButton::clicked, this, &TPrintPreviewWnd::ZoomOut);
    connect(FFit, &QToolButton::clicked, this, &TPrintPreviewWnd::Fit);
    // While the flag is set, UpdateInterface leaves the box alone and the entry picked from the
    // list stays selected. DoSelectScale runs to its end before the flag is cleared.
    connect(FScaleBox, &QComboBox::activated, this, [this] {
        FScaleSelected = true;
        DoSelectScale();
        FScaleSelected = false;
    });
    connect(FScaleBox->lineEdit(), &QLineEdit::returnPressed, this,
            &TPrintPreviewWnd::DoSelectScale);
    connect(printer, &QPushButton::clicked, this, &TPrintPreviewWnd::PrinterClick);
    connect(FRange, &QPushButton::clicked, this, &TPrintPreviewWnd::RangeClick);
    // The window prints nothing itself: result 1 tells the caller to print, 2 that the preview was
    // just closed.
    connect(print, &QPushButton::clicked, this, [this] { done(1); });
    connect(close, &QPushButton::clicked, this, [this] { done(2); });
    // The window sees keys and the wheel before its controls do.
    for (QObject* watched : std::initializer_list<QObject*>{FScrollBox, FScrollBox->viewport(),
                                                            FImage, FScaleBox, FUp, FDown, this})
        watched->installEventFilter(this);
}

TPrintPreviewWnd::~TPrintPreviewWnd()
{
    // The zoom box's edit loses the focus as the window's children go, and the box tells a
    // choice then: nothing of it may reach a window that is no longer one.
    FScaleBox->lineEdit()->disconnect(this);
    FScaleBox->disconnect(this);
}

// The document stays the caller's and must live as long as it is shown, since FPages keeps a
// reference to its parameter record. With null, PageCount gives 0 and RefreshView does nothing.
void TPrintPreviewWnd::SetDocument(RendererDocument* document)
{
    FDocument = document;
    FPages.reset();
    if (FDocument)
        SetTitle(FDocument->Title());
}

// PreviewPages copies the page size when it is built, so the old one has to go for a new size to
// count.
void TPrintPreviewWnd::SetPage(int width, int height)
{
    FPageWidth = width;
    FPageHeight = height;
    FPages.reset();
}

void TPrintPreviewWnd::SetTitle(const QString& title)
{
    setWindowTitle(GTL_LngStrW("PrintPreviewWnd", "Caption", {title}));
}

int TPrintPreviewWnd::PageCount() const
{
    return FDocument ? int(FDocument->PageCount()) : 0;
}

void TPrintPreviewWnd::FitMinimumSize()
{
    // Room for a long page number, so that the smallest window still shows the tool bar whole.
    FPageNumber->setMinimumWidth(FPageNumber->fontMetrics().horizontalAdvance(
        GTL_LngStrW("PrintPreviewWnd", "Page", {u"9999"_s, u"9999"_s})));
    // Taken after the label got its minimum width, so that the width is included. The minimum can
    // grow here but never shrink, even if a later language has shorter texts.
    const QSize needed = layout()->totalMinimumSize();
    FMinWidth = std::max(FMinWidth, needed.width());
    FMinHeight = std::max(FMinHeight, needed.height());
    setMinimumSize(FMinWidth, FMinHeight);
}

// Puts the view back to its starting state, so the same window can be shown again for another
// document. Call it after SetDocument and SetPage, because it already draws the first page.
void TPrintPreviewWnd::PrepareShow()
{
    FitMinimumSize();
    // Filled once, or a second showing would double the list. The first item added to an empty
    // combo box becomes current, here "25%"; UpdateInterface below replaces it with the real
    // scale.
    if (FScaleBox->count() == 0)
        for (const char16_t* s : kScales)
            FScaleBox->addItem(QString::fromUtf16(s));
    // The current page counts from 0, but the print range counts from 1, and 0 in both of its ends
    // means all pages.
    FCurrentPage = 0;
    FPageFrom = 0;
    FPageTo = 0;
    FRangeWnd.SetPrintRange(TPrintRangeWnd::prAllPages);
    FScale = PreviewMath::ClampScale(1);
    RefreshView(false);
    UpdateInterface();
}

// Draws the current page at the current scale. The renderer runs on a page turn or after FPages
// was dropped; a mere zoom rescales the picture already there.
void TPrintPreviewWnd::RefreshView(bool atBottom)
{
    if (!FDocument)
        return;
    WaitCursor wait(FUi);
    if (!FPages)
        FPages = std::make_unique<PreviewPages>(FDocument->Handle(), FDocument->Params(),
                                                FPrecisePreview, QSize(FPageWidth, FPageHeight),
                                                std::uint32_t(FUi.Metrics().DpiX));
    FImage->setPixmap(QPixmap::fromImage(FPages->Page(FCurrentPage, FScale)));
    // The scroll area does not size the label itself. This must come before PositionImage, whose
    // maximum() depends on the new height.
    FImage->resize(FImage->pixmap().size());
    PositionImage(atBottom);
}

// Shows the left edge and the top or bottom of the page. The wheel counts start again, so turns of
// the wheel made at the edge of one page do not count towards leaving the next.
void TPrintPreviewWnd::PositionImage(bool atBottom)
{
    FScrollBox->horizontalScrollBar()->setValue(0);
    QScrollBar* v = FScrollBox->verticalScrollBar();
    v->setValue(atBottom ? v->maximum() : 0);
    FDownCount = 0;
    FUpCount = 0;
}

void TPrintPreviewWnd::PositionNaviButtons()
{
    // The viewport is the scroll box's client area, here in window coordinates.
    const QWidget* client = FScrollBox->viewport();
    const QPoint origin = client->mapTo(this, QPoint(0, 0));
    // Right-aligned in the client area: with its origin at x 10, a width of 800 and a button 20
    // wide, the panel goes to x 790.
    FUpPanel->move(origin.x() + client->width() - FUp->width(), FScrollBox->y() + 3);
    FDownPanel->move(origin.x() + client->width() - FDown->width(),
                     origin.y() + client->height() - FDown->height());
    // Both panels are siblings of the scroll box and would be hidden if it lay above them.
    FUpPanel->raise();
    FDownPanel->raise();
}

void TPrintPreviewWnd::UpdateInterface()
{
    const int count = PageCount();
    FPageNumber->setText(GTL_LngStrW("PrintPreviewWnd", "Page",
                                     {QString::number(FCurrentPage + 1), QString::number(count)}));
    // A single page leaves nothing to choose unless FAllowPrintRange is set; RangeClick tests the
    // same condition.
    FRange->setEnabled(FAllowPrintRange || count > 1);
    const bool several = count > 1;
    for (QToolButton* button : {FFirst, FPrevious, FUp})
        button->setEnabled(several && FCurrentPage > 0);
    for (QToolButton* button : {FNext, FDown, FLast})
        button->setEnabled(several && FCurrentPage < count - 1);
    FZoomIn->setEnabled(FScale < PreviewMath::kMaxScale);
    // Fit may have set a scale below the minimum, such as 0.2; zooming out is then disabled, as at
    // the minimum itself.
    FZoomOut->setEnabled(FScale > PreviewMath::kMinScale);
    if (!FScaleSelected) {
        // The order matters: clearing the index also empties the edit, so the text is written
        // afterwards. It need not be a list entry, for example "110%".
        FScaleBox->setCurrentIndex(-1);
        FScaleBox->setEditText(PreviewMath::ScaleText(FScale));
    }
}

void TPrintPreviewWnd::DoFirstPage()
{
    FCurrentPage = 0;
    RefreshView(false);
    UpdateInterface();
}

void TPrintPreviewWnd::DoLastPage()
{
    // Without a document the count is 0, and max keeps the index at 0 instead of -1.
    FCurrentPage = std::max(PageCount() - 1, 0);
    RefreshView(false);
    UpdateInterface();
}

// atBottom is true when the wheel turns the page, so that reading upwards goes on from the foot of
// the previous page; buttons and keys start at its top.
void TPrintPreviewWnd::DoPreviousPage(bool atBottom)
{
    if (FCurrentPage <= 0)
        return;
    --FCurrentPage;
    RefreshView(atBottom);
    UpdateInterface();
}

void TPrintPreviewWnd::DoNextPage()
{
    // With no pages the right side is -1, so this returns as well.
    if (FCurrentPage >= PageCount() - 1)
        return;
    ++FCurrentPage;
    RefreshView(false);
    UpdateInterface();
}

void TPrintPreviewWnd::ZoomIn()
{
    // The step is added to whatever the scale is, with no rounding to the list: 1.1 becomes 1.35,
    // and 4.9 stops at 5.
    FScale = std::min(FScale + PreviewMath::kScaleStep, PreviewMath::kMaxScale);
    RefreshView(false);
    UpdateInterface();
}

void TPrintPreviewWnd::ZoomOut()
{
    FScale = std::max(FScale - PreviewMath::kScaleStep, PreviewMath::kMinScale);
    RefreshView(false);
    UpdateInterface();
}

// Never enlarges: a page of 800 × 1000 in an area of 1200 × 500 gets min(1.5, 0.5) = 0.5, while
// one that already fits gets 1. An unknown page size leaves the view as it was.
void TPrintPreviewWnd::Fit()
{
    const std::optional<double> scale =
        PreviewMath::FitScale(QSize(FPageWidth, FPageHeight), FScrollBox->viewport()->size());
    if (!scale)
        return;
    FScale = *scale;
    RefreshView(false);
    UpdateInterface();
}

void TPrintPreviewWnd::SBOneToOneClick()
{
    FScale = PreviewMath::ClampScale(1);
    RefreshView(false);
    UpdateInterface();
}

void TPrintPreviewWnd::DoSelectScale()
{
    const QString typed = FScaleBox->currentText();
    const std::optional<double> scale = PreviewMath::ScaleFromText(typed);
    if (!scale) {
        // The typed text stays for mending; only the digits of it would be another zoom.
        if (typed != FToldScale) {
            // Remembered until the event loop runs its timers, so a second signal for the same
            // entry does not repeat the message, while the same text entered later is refused with
            // a message again.
            FToldScale = typed;
            QTimer::singleShot(0, this, [this] { FToldScale.clear(); });
            ErrorMsg(FUi, PreviewMath::ScaleRefusal(typed));
        }
        FScaleBox->setFocus();
        return;
    }
    // The scale keeps its decimals though the box shows whole percents: 0.375 is drawn as such and
    // reads "37%".
    FScale = *scale;
    RefreshView(false);
    UpdateInterface();
}

// Scrolls within the page and turns it at its edges. A negative delta is a turn towards the user,
// that is, down. On a page taller than the view, the wheel must be turned FDownLimit or FUpLimit
// times at the edge before the page changes, so one turn too many does not leave it.
void TPrintPreviewWnd::WheelScroll(int delta)
{
    QScrollBar* v = FScrollBox->verticalScrollBar();
    const bool barShown = v->maximum() > 0;
    const bool taller = FImage->height() > FScrollBox->viewport()->height();
    // Without a vertical bar the whole page is in view and the wheel never turns it.
    if (delta < 0 && FCurrentPage < PageCount() - 1 && barShown && v->value() >= v->maximum()) {
        FUpCount = 0;
        if (!taller || ++FDownCount >= FDownLimit)
            DoNextPage();
        return;
    }
    if (delta > 0 && FCurrentPage > 0 && barShown && v->value() == 0) {
        FDownCount = 0;
        if (!taller || ++FUpCount >= FUpLimit)
            DoPreviousPage(true);
        return;
    }
    // Subtracted because down is negative: from 100, a delta of -120 leads to 220. The bar itself
    // holds the value within its range.
    v->setValue(v->value() - delta);
}

// Returns true when the key was used up, which makes eventFilter keep it from the control. The
// page keys are taken even when there is no page to turn to. Home, End and the arrows are taken
// just while there is something to scroll; otherwise the focused control gets them, such as the
// scale box.
bool TPrintPreviewWnd::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar* v = FScrollBox->verticalScrollBar();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool barShown = v->maximum() > 0;
    switch (key) {
    case Qt::Key_PageUp:
        ctrl ? DoFirstPage() : DoPreviousPage(false);
        return true;
    case Qt::Key_PageDown:
        ctrl ? DoLastPage() : DoNextPage();
        return true;
    case Qt::Key_Home:
        if (barShown)
            v->setValue(0);
        return barShown;
    case Qt::Key_End:
        if (barShown)
            v->setValue(v->maximum());
        return barShown;
    case Qt::Key_Up:
        if (barShown)
            v->setValue(v->value() - 10);
        return barShown;
    case Qt::Key_Down:
        if (barShown)
            v->setValue(v->value() + 10);
        return barShown;
    default:
        return false;
    }
}

bool TPrintPreviewWnd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && FFirstActivate) {
        // Maximizes on the first activation alone, so a size the user chooses later survives
        // switching between windows. The flag is cleared first, in case the state change activates
        // the window again.
        FFirstActivate = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    return TBaseForm::event(event);
}

bool TPrintPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (HandleKey(key->key(), key->modifiers()))
            return true;
    } else if (event->type() == QEvent::Wheel && watched != FScaleBox) {
        // Kept from the scroll area, which would otherwise scroll a second time for the same turn.
        // The scale box is left out, so over it the wheel keeps its usual effect.
        WheelScroll(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    } else if (event->type() == QEvent::MouseButtonPress &&
               (watched == FImage || watched == FScrollBox->viewport())) {
        // A click on the page takes the focus out of the scale box, so that further typing does
        // not go into it.
        if (QWidget* focus = focusWidget())
            focus->clearFocus();
    } else if (event->type() == QEvent::Resize && watched == FScrollBox->viewport()) {
        // The client area also changes when a scroll bar comes or goes.
        PositionNaviButtons();
    }
    return TBaseForm::eventFilter(watched, event);
}

void TPrintPreviewWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // The page goes back to its top on each resize, and the wheel counts are cleared with it.
    PositionImage(false);
    PositionNaviButtons();
}

void TPrintPreviewWnd::RangeClick()
{
    if (!FAllowPrintRange && PageCount() < 2)
        return;
    FRangeWnd.SetMinPage(1);
    // At least 1, so that the range stays valid when there are no pages.
    FRangeWnd.SetMaxPage(std::max(PageCount(), 1));
    FRangeWnd.move(FRange->mapToGlobal(QPoint(0, 0)));
    // Any result but 1 keeps the range chosen before.
    if (FUi.RunModal(FRangeWnd) != 1)
        return;
    const bool pages = FRangeWnd.PrintRange() == TPrintRangeWnd::prPageNums;
    FPageFrom = pages ? FRangeWnd.PageFrom() : 0;
    FPageTo = pages ? FRangeWnd.PageTo() : 0;
}

// Lets the user choose the printer and, if the paper size may change, lays the document out again
// for it. The order is fixed: the script is adapted and reloaded, the page size taken from the
// printer, the pages counted, and then the first page drawn.
void TPrintPreviewWnd::PrinterClick()
{
    try {
        QPrinter& printer = ApplicationPrinter();
        // The dialog shows the range chosen here and may change it; the printer keeps none of
        // its own, so that no later printout takes it.
        printer.setPrintRange(FPageFrom > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        printer.setFromTo(FPageFrom, FPageTo);
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, std::max(PageCount(), 1));
        const bool accepted = FUi.RunModal(dialog) == QDialog::Accepted;
        // Read before the printer's own range is reset below. A cancelled dialog leaves the range
        // of this window untouched.
        if (accepted) {
            const bool pages = printer.printRange() == QPrinter::PageRange;
            FPageFrom = pages ? printer.fromPage() : 0;
            FPageTo = pages ? printer.toPage() : 0;
        }
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
        if (!accepted || !FAllowPaperSizeChange || !FDocument)
            return;
        // A reference, so the sizes written below go into the document's own record, from which
        // pagination and preview work.
        TYPESET& t = FDocument->Params();
        if (FOnPageSizeChange && FScript) {
            FOnPageSizeChange(*this, *FScript);
            FDocument->Reload(*FScript);
            SetTitle(FDocument->Title());
        }
        const DeviceCaps caps = CapsOfPrinter(printer);
        t.uPhysicalWidth =
            std::uint32_t(std::floor(double(caps.PhysicalWidth) * t.uResolution / caps.DpiY));
        // Converts printer dots to the document's resolution, rounding down: 7015 dots at 600 dpi
        // are 3507.5 at 300, stored as 3507.
        t.uPhysicalHeight =
            std::uint32_t(std::floor(double(caps.PhysicalHeight) * t.uResolution / caps.DpiY));
        // This also drops FPages, so that RefreshView does not show a picture of the old layout.
        SetPage(int(t.uPhysicalWidth), int(t.uPhysicalHeight));
        // Pagination needs a canvas to measure on but draws no page to keep, so a tiny bitmap will
        // do.
        OffscreenBitmap measure(16, 16, 24);
        t.hCanvas = measure.GetCanvas();
        t.lpPageBreakProc = nullptr;
        t.bCountPages = 1;
        Typeset_Paginate(FDocument->Handle(), &t);
        // The bitmap dies at the end of this block, and the record outlives it; the canvas must
        // not stay there.
        t.hCanvas = nullptr;
        // The new layout may have fewer pages than the old, so the former index could lie past its
        // end.
        FCurrentPage = 0;
        RefreshView(false);
        UpdateInterface();
    } catch (const std::exception&) {
        // Every standard exception from the steps above ends in this one message, and the window
        // stays open.
        ErrorMsg(FUi, GTL_LngStrW("Errors", "ErrorPrinterSetup"));
    }
}
