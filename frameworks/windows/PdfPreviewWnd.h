#pragma once

#include "PrintPreviewWnd.h"

#include <QSize>

// The print preview in the page size of a PDF file rather than of the printer: no printer
// button, and its print button saves.
class TPdfPreviewWnd : public TPrintPreviewWnd
{
    Q_OBJECT
public:
    TPdfPreviewWnd(UiServices& ui, TPrintRangeWnd& rangeWnd, QWidget* parent = nullptr);

    // The page size the preview keeps, in millimetres, as pixels at screen resolution.
    void SetPageSizeMm(unsigned widthMm, unsigned heightMm);
    // Ignores the size asked for: the pages keep the PDF page size.
    void SetPage(int width, int height) override;
    QSize PageSize() const { return {FPageWidth, FPageHeight}; }

private:
    UiServices& FUi;
};
