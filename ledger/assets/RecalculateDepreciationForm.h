#pragma once

#include "BaseForm.h"

class QComboBox;
class QPushButton;

// "Przelicz amortyzację": the month a recalculation starts from.
class TRecalculateDepreciationWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TRecalculateDepreciationWnd(QWidget* parent = nullptr);
    // 1 to 12.
    virtual int GetStartMonth() const;

    QComboBox* CBMonth;
    QPushButton* BNext;
    QPushButton* BCancel;
};
