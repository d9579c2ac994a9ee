/*
 * Adds only a constructor to the file-export report window; everything else is inherited.
 */
#pragma once

#include "ExportReportBaseWnd.h"

class TXlsReportWnd : public TFileExportReportWnd
{
    Q_OBJECT
public:
    explicit TXlsReportWnd(UiServices& ui, QWidget* parent = nullptr);
};
