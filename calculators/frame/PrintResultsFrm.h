#pragma once

#include "TypesetterScriptBase.h"

#include <QFrame>

#include <functional>

class CalcPrintServices;
class QPushButton;

namespace Calcframe {

// Print, preview, printer set-up and PDF file of the calculator's last result. The document is the
// renderer markup of that result; any change of an input clears it, so nothing printed ever
// disagrees with the inputs on screen.
class TPrintResultsFrame : public QFrame
{
    Q_OBJECT
public:
    // print: lent, the program's printing.
    explicit TPrintResultsFrame(CalcPrintServices& print, QWidget* parent = nullptr);

    void SetEnabled(bool value);
    virtual void ClearDocument();
    TScriptLines& Document() { return FDocument; }
    // Asked before the document is printed, previewed or saved: false stops it (a field holds a
    // text that was refused).
    void SetGate(std::function<bool()> gate) { FGate = std::move(gate); }

    void BPrintClick();
    void BPreviewClick();
    void BPrinterClick();
    void BPdfClick();

private:
    // The gate let the document go out, and there is still one to send.
    bool MayGoOut();

    CalcPrintServices& FPrint;
    std::function<bool()> FGate;
    TScriptLines FDocument;
    QPushButton* FPrintButton = nullptr;
    QPushButton* FPreviewButton = nullptr;
    QPushButton* FPrinterButton = nullptr;
    QPushButton* FPdfButton = nullptr;
};

} // namespace Calcframe
