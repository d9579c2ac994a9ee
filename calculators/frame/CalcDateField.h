#pragma once

#include <QString>

class QWidget;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

// A calculator's date: typed in the regional short form or picked in the calendar (its button,
// F4 or Alt+Down), as the main program's dates are. The field and the button take the window's
// own names, the frame editName + "Frame". The calendar is lent and must outlive the frame.
TTDateFrame* NewCalcDateField(UiServices& ui, TCalendarWnd& calendar, QWidget* parent,
                              const QString& editName, const QString& buttonName);
