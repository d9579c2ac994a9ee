#pragma once

#include "BaseForm.h"

class QLabel;
class QToolButton;
class TSelectResultFrame;
class UiServices;

// The documents sent to KSeF that are still processed or were rejected; a frame for the
// issuing side, with no behaviour of its own yet.
class TKsef2InvoiceProcessingProgressWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TKsef2InvoiceProcessingProgressWnd(UiServices& ui, QWidget* parent = nullptr);

    QLabel* LInfo;
    QToolButton* SBInProgress;
    QToolButton* SBFailures;
    QLabel* LPeriod;
    TSelectResultFrame* SelectResultFrame;
};
