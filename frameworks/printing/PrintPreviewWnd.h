#pragma once

#include "BaseForm.h"
#include "PreviewPages.h"
#include "TypesetterScriptBase.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class RendererDocument;
class TPrintRangeWnd;
class UiServices;

// Shows a paginated document page by page: zoom, fit, page turns by buttons, wheel and keys, a
// page range and another printer; closes with Print (1) or Close (2). The document belongs to
// the caller and is lent for one showing.
class TPrintPreviewWnd : public TBaseForm
{
    Q_OBJECT
public:
    using TPageSizeChange = std::function<void(TPrintPreviewWnd& sender, TScriptLines& script)>;

    TPrintPreviewWnd(UiServices& ui, TPrintRangeWnd& rangeWnd, QWidget* parent = nullptr);
    ~TPrintPreviewWnd() override;

    // Lends the document (paginated, its record's sizes set) for the next showing.
    void SetDocument(RendererDocument* document);
    // Virtual: a preview of a fixed page size keeps its own whatever the printer asks.
    virtual void SetPage(int width, int height);
    void SetTitle(const QString& title);
    bool PrecisePreview() const { return FPrecisePreview; }
    void SetPrecisePreview(bool value) { FPrecisePreview = value; }
    // The range is offered for every document of more than one page; this offers it for a
    // document of one page too.
    bool AllowPrintRange() const { return FAllowPrintRange; }
    void SetAllowPrintRange(bool value) { FAllowPrintRange = value; }
    bool AllowPaperSizeChange() const { return FAllowPaperSizeChange; }
    void SetAllowPaperSizeChange(bool value) { FAllowPaperSizeChange = value; }
    void SetOnPageSizeChange(TPageSizeChange handler) { FOnPageSizeChange = std::move(handler); }
    TScriptLines* Script() const { return FScript; }
    void SetScript(TScriptLines* script) { FScript = script; }
    int PageFrom() const { return FPageFrom; }
    int PageTo() const { return FPageTo; }
    int CurrentPage() const { return FCurrentPage; }
    double Scale() const { return FScale; }
    int PageCount() const;
    // Renders of a page so far (a zoom or a repaint does not render).
    int RenderCount() const { return FPages ? FPages->RenderCount() : 0; }

    // Resets page, scale and range and shows the first page; the caller then runs it modally.
    void PrepareShow();
    void DoFirstPage();
    void DoLastPage();
    void DoPreviousPage(bool atBottom);
    void DoNextPage();
    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Scale 1; no control of this window offers it.
    void SBOneToOneClick();
    void DoSelectScale();
    void WheelScroll(int delta);
    void RangeClick();
    // The printer's dialog, which shows the range chosen here and may change it.
    void PrinterClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The page size in pixels at screen resolution.
    int FPageWidth = 0;
    int FPageHeight = 0;

private:
    void RefreshView(bool atBottom);
    void PositionImage(bool atBottom);
    // Lays the up and down buttons over the right edge of the scroll box.
    void PositionNaviButtons();
    // Grows the designed size to what the tool bar needs in the current language.
    void FitMinimumSize();
    void UpdateInterface();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    UiServices& FUi;
    // The designed size; the window refuses to become smaller.
    int FMinWidth = 720;
    int FMinHeight = 400;
    TPrintRangeWnd& FRangeWnd;
    RendererDocument* FDocument = nullptr;
    std::unique_ptr<PreviewPages> FPages;
    bool FFirstActivate = true;
    int FCurrentPage = 0;
    double FScale = 1;
    bool FScaleSelected = false;
    // The refused zoom told while the key that entered it is handled (Enter reaches the box as
    // a choice and as a return), so that it is told once.
    QString FToldScale;
    bool FPrecisePreview = true;
    bool FAllowPrintRange = false;
    bool FAllowPaperSizeChange = false;
    TPageSizeChange FOnPageSizeChange;
    TScriptLines* FScript = nullptr;
    int FPageFrom = 0;
    int FPageTo = 0;
    int FDownCount = 0;
    int FUpCount = 0;
    int FDownLimit = 2;
    int FUpLimit = 2;

    QLabel* FPageNumber = nullptr;
    QToolButton* FZoomOut = nullptr;
    QToolButton* FFit = nullptr;
    QToolButton* FZoomIn = nullptr;
    QToolButton* FFirst = nullptr;
    QToolButton* FPrevious = nullptr;
    QToolButton* FNext = nullptr;
    QToolButton* FLast = nullptr;
    QComboBox* FScaleBox = nullptr;
    QPushButton* FRange = nullptr;
    QWidget* FUpPanel = nullptr;
    QToolButton* FUp = nullptr;
    QWidget* FDownPanel = nullptr;
    QToolButton* FDown = nullptr;
    QScrollArea* FScrollBox = nullptr;
    QLabel* FImage = nullptr;
};
