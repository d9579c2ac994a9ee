#pragma once

#include "BaseForm.h"
#include "DateTime.h"

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UiServices;

// The date picker.
class TCalendarWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TCalendarWnd(QWidget* parent = nullptr);

    virtual TDateTime GetDate() const;
    virtual void SetDate(TDateTime value);
    QCalendarWidget* Calendar() const { return FCalendar; }

    // Shows the picker on date; when confirmed, stores the picked date in date and writes it in
    // the program's date form into edit, and returns true. Cancelled, it changes nothing.
    bool PickDateToEditField(UiServices& ui, TDateTime& date, QLineEdit& edit);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The year typed in the calendar's year field moves the picked date to that year.
    void TakeTypedYear();

    QCalendarWidget* FCalendar = nullptr;
    QPushButton* FOK = nullptr;
    QSpinBox* FYearEdit = nullptr;
};

// A date-time value's calendar date and back (the time of day is dropped).
QDate DateOfValue(TDateTime value);
TDateTime ValueOfDate(const QDate& date);
