#pragma once

#include "BaseForm.h"

class QLabel;
class QRadioButton;
class QSpinBox;

// "Karta środka trwałego": whether the card carries one year's plan.
class TFixedAssetPrintSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFixedAssetPrintSettingsWnd(QWidget* parent = nullptr);
    // 0 for the card without a plan.
    virtual int GetScheduleYear() const;
    virtual void UpdateEnabledState();

    QRadioButton* RBIncludeSchedule;
    QRadioButton* RBNoSchedule;
    QLabel* LYear;
    QSpinBox* UDYear;
};
