/*
 * Shows a calendar in a tool window and converts between its dates and day-number values.
 * PickDateToEditField drives a whole pick: it loads the date, runs the window modally and, on OK,
 * writes the result back. The calendar's selected date holds the pick, so a typed year is carried
 * into it by TakeTypedYear, reached from both the event filter and editingFinished.
 */
#include "CalendarWnd.h"

#include "DateTimeFormat.h"
#include "UiServices.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

QDate DateOfValue(TDateTime value)
{
    const DateParts parts = DecodeDate(value);
    return QDate(parts.Year, parts.Month, parts.Day);
}

// Whole days counted from day zero: 1 January 1900 gives 2, and a date before day zero gives a
// negative number.
TDateTime ValueOfDate(const QDate& date)
{
    return TDateTime(kDayZero.daysTo(date));
}

TCalendarWnd::TCalendarWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"CalendarWnd"_s);
    setWindowFlags(Qt::Tool);
    FCalendar = new QCalendarWidget(this);
    FCalendar->setObjectName(u"Calendar"_s);
    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel"_s);
    panel->setFixedHeight(51);
    FOK = new QPushButton(panel);
    FOK->setObjectName(u"BOK"_s);
    FOK->setDefault(true);
    auto* cancel = new QPushButton(panel);
    cancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCalendar);
    layout->addWidget(panel);
    connect(FOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    // The calendar's own year field turns only the page it shows; a typed year belongs to the
    // picked date too, and Enter there finishes the year instead of closing the picker.
    if ((FYearEdit = FCalendar->findChild<QSpinBox*>())) {
        FYearEdit->installEventFilter(this);
        connect(FYearEdit, &QSpinBox::editingFinished, this, &TCalendarWnd::TakeTypedYear);
    }
}

void TCalendarWnd::TakeTypedYear()
{
    // Commits text still being typed, so that value() does not return the previous year.
    FYearEdit->interpretText();
    const QDate picked = FCalendar->selectedDate();
    const int year = FYearEdit->value();
    if (year == picked.year())
        return;
    // 29 February of a year that has none becomes the 28th.
    const QDate first(year, picked.month(), 1);
    // Counting from the 1st keeps the date valid: 29 February 2024 moved to 2023 adds min(29, 28)
    // - 1 = 27 days.
    FCalendar->setSelectedDate(first.addDays(std::min(picked.day(), first.daysInMonth()) - 1));
}

bool TCalendarWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FYearEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taken before the focus moves: an editingFinished raised by the focus loss then finds
            // the years equal and returns early.
            TakeTypedYear();
            // Leaving the field closes it as the calendar does on its own.
            FCalendar->setFocus();
            return true;
        }
    }
    return TBaseForm::eventFilter(watched, event);
}

TDateTime TCalendarWnd::GetDate() const
{
    return ValueOfDate(FCalendar->selectedDate());
}

void TCalendarWnd::SetDate(TDateTime value)
{
    FCalendar->setSelectedDate(DateOfValue(value));
}

void TCalendarWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FOK->setFocus();
}

bool TCalendarWnd::PickDateToEditField(UiServices& ui, TDateTime& date, QLineEdit& edit)
{
    SetDate(date);
    // 1 is the code OK passes to done(); any other result leaves date and edit untouched.
    if (ui.RunModal(*this) != 1)
        return false;
    date = GetDate();
    edit.setText(DateToStr(date, FormatSettingsFromLocale()));
    return true;
}
