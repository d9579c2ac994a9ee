#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;
class QSpinBox;

// A year chosen with an up-down between a lower limit and 10000.
class TYearChoiceWnd : public TBaseForm
{
    Q_OBJECT
public:
    TYearChoiceWnd(const QString& name, const QString& caption, const QString& text,
                   QWidget* parent = nullptr);
    virtual int GetYear() const;
    virtual void SetYear(int year);
    virtual int GetMinYear() const;
    virtual void SetMinYear(int year);

    QLabel* LInfo;
    QSpinBox* UDYear;
    QPushButton* BOK;
    QPushButton* BCancel;
};
