/*
 * Declares the HTML report window, which adds only a constructor to the file export window.
 */
#pragma once

#include "ExportReportBaseWnd.h"

class THtmlReportWnd : public FileExportReportWnd
{
    Q_OBJECT
public:
    explicit THtmlReportWnd(UiServices& ui, QWidget* parent = nullptr);
};
