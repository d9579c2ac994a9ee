#pragma once

#include "ExportReportBaseWnd.h"

#include <functional>

class TPrintReportFormatWnd;

class TPrintReportWnd : public TExportReportBaseWnd
{
    Q_OBJECT
public:
    TPrintReportWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd, QWidget* parent = nullptr);

    virtual void LoadFormatWnd();
    virtual void StoreFormatWnd();
    void UpdateButtons() override;
    void BFormatClick();
    void BPrinterClick();

    QPushButton* BPrint;
    QPushButton* BPreview;
    QPushButton* BPrinter;
    QPushButton* BFormat;
    TPrintReportFormatWnd& FormatWnd;
    // Shows the printer set-up of the program's printer; only the printer choice changes.
    std::function<void(QWidget* parent)> OnPrinterSetup;
};
