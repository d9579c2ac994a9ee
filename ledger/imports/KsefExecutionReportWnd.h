#pragma once

#include "JpkExecutionReportWnd.h"

// The problems the e-invoice import met while reading: the user goes on to the documents to
// post, or back to the import's settings.
class TKsefExecutionReportWnd : public TJpkExecutionReportWnd
{
    Q_OBJECT
public:
    explicit TKsefExecutionReportWnd(UiServices& ui, QWidget* parent = nullptr);
};
