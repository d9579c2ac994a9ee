/*
 * Declares an export window that adds only a constructor to its base.
 */
#pragma once

#include "ExportReportBaseWnd.h"

class THtmlReportWnd : public TFileExportReportWnd
{
    Q_OBJECT
public:
    explicit THtmlReportWnd(UiServices& ui, QWidget* parent = nullptr);
};
