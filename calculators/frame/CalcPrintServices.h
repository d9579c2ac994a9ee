#pragma once

#include "TypesetterScriptBase.h"

class QWidget;

// What a calculator's print buttons ask of the printing: the application printer, its set-up,
// the shared preview and the PDF file. Tests install a recording stand-in.
class CalcPrintServices
{
public:
    virtual ~CalcPrintServices() = default;
    virtual void Print(const TScriptLines& document) = 0;
    // 1 when the user asked to print from the preview.
    virtual int Preview(TScriptLines& document) = 0;
    virtual void PrinterSetup(QWidget* owner) = 0;
    // Asks where, writes the PDF there, opens it and tells the user the file's path; nothing
    // when the user cancels.
    virtual void SavePdf(const TScriptLines& document) = 0;
};
