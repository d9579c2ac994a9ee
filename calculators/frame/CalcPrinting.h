#pragma once

#include "CalcPrintServices.h"
#include "DocumentOutput.h"

#include <memory>

class TPreviewProgressWnd;
class TPrintPreviewWnd;
class TPrintRangeWnd;
class UiServices;

// The calculator's printing: the preview-progress, preview and print-range windows it creates at
// start-up, in that order, and the output through the renderer.
class CalcPrinting final : public CalcPrintServices
{
public:
    explicit CalcPrinting(UiServices& ui);
    ~CalcPrinting() override;

    void Print(const TScriptLines& document) override;
    int Preview(TScriptLines& document) override;
    void PrinterSetup(QWidget* owner) override;
    void SavePdf(const TScriptLines& document) override;

private:
    UiServices& FUi;
    std::unique_ptr<TPreviewProgressWnd> FProgress;
    std::unique_ptr<TPrintRangeWnd> FRange;
    std::unique_ptr<TPrintPreviewWnd> FPreview;
    std::unique_ptr<DocumentOutput> FOutput;
};
