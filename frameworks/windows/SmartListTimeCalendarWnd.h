#pragma once

#include "BaseForm.h"
#include "DateTime.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UiServices;

// The list view's date-and-time picker: a month calendar, hour and minute fields with up-downs.
class TSmartListTimeCalendarWnd : public TBaseForm
{
    Q_OBJECT
public:
    TSmartListTimeCalendarWnd(UiServices& ui, QWidget* parent = nullptr);

    // On OK stores the chosen day with the hour and minute (no seconds), writes " date hh:nn"
    // into panel and answers true.
    bool PickDateTimeToEditField(TDateTime& dateTime, QLabel* panel);

    virtual void SetHours(int hours);
    virtual void SetMinutes(int minutes);
    // Two digits below 10.
    static QString IntToStrEx(int n);
    // Keeps the dialog open with an error while a field is out of range.
    void BOKClick();

    QCalendarWidget* Calendar;
    QLineEdit* MHours;
    QSpinBox* UDHours;
    QLineEdit* MMinutes;
    QSpinBox* UDMinutes;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UiServices& FUi;
};
