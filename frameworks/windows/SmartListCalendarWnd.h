#pragma once

#include "DateTime.h"

#include <QDialog>

class QCalendarWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;
class UiServices;

// The list view's date picker: a month calendar with OK and "Anuluj".
class TSmartListCalendarWnd : public QDialog
{
    Q_OBJECT
public:
    explicit TSmartListCalendarWnd(QWidget* parent = nullptr);

    // Shows the calendar on date; on OK stores the chosen day, writes " dd-mm-yyyy" into panel
    // and answers true. On cancel nothing changes.
    bool PickDateToEditField(UiServices& ui, TDateTime& date, QLabel* panel);

    QCalendarWidget* Calendar;
    QPushButton* BOK;
    QPushButton* BCancel;
};

QDate ToQDate(TDateTime value);
TDateTime FromQDate(const QDate& value);
TDateTime FromQDateTime(const QDateTime& value);
// The date text of the date frames: navy, grey when disabled.
void SetPanelColour(QLabel& panel, bool enabled);
// "DatePanel", the date text of a date frame, in small Arial and enabled colour.
QLabel* MakeDatePanel(QWidget* owner);
// The calendars' closing row: "BOK" at the left edge, "BCancel" ("Anuluj") at the right.
QHBoxLayout* MakeCalendarButtons(QWidget* owner, QPushButton*& ok, QPushButton*& cancel);
