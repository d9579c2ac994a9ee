/*
 * Declares the file export window's spreadsheet variant, which adds just a constructor.
 */
#pragma once

#include "ExportReportBaseWnd.h"

class TXlsReportWnd : public FileExportReportWnd
{
    Q_OBJECT
public:
    explicit TXlsReportWnd(UiServices& ui, QWidget* parent = nullptr);
};
