#pragma once

#include "ExportReportBaseWnd.h"

#include <functional>

class TPdfExportParamsWnd;
class TPrintReportFormatWnd;

// Moves the program's report format and PDF page settings in and out of the shared windows.
void LoadReportFormat(TPrintReportFormatWnd& window);
void StoreReportFormat(const TPrintReportFormatWnd& window);
void LoadPdfParams(TPdfExportParamsWnd& window);
void StorePdfParams(const TPdfExportParamsWnd& window);

class TPdfReportWnd : public FileExportReportWnd
{
    Q_OBJECT
public:
    // The shared format and parameter windows are lent for the window's life.
    TPdfReportWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd, TPdfExportParamsWnd& paramsWnd,
                  QWidget* parent = nullptr);

    virtual void LoadFormatWnd() { LoadReportFormat(FormatWnd); }
    virtual void StoreFormatWnd() { StoreReportFormat(FormatWnd); }
    virtual void LoadParamsWnd() { LoadPdfParams(ParamsWnd); }
    virtual void StoreParamsWnd() { StorePdfParams(ParamsWnd); }
    void BFormatClick();
    void BParamsClick();

    QPushButton* BPreview;
    QPushButton* BParams;
    QPushButton* BFormat;
    int PdfAction = 0; // 0 write the file, 1 preview
    TPrintReportFormatWnd& FormatWnd;
    TPdfExportParamsWnd& ParamsWnd;
};
