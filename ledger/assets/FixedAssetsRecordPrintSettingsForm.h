#pragma once

#include "BaseForm.h"

class QRadioButton;
class QSpinBox;

// "Wydruk ewidencji": all assets or the checked ones, for one year.
class TFixedAssetsRecordPrintSettingsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFixedAssetsRecordPrintSettingsWnd(QWidget* parent = nullptr);
    virtual bool GetSelectedOnly() const;
    virtual int GetYear() const;

    QRadioButton* RBAll;
    QRadioButton* RBSelected;
    QSpinBox* UDYear;
};
