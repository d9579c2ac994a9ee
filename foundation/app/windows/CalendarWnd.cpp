#include "CalendarWnd.h"

#include "UiServices.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

QDate DateOfValue(TDateTime value)
{
    const DateParts parts = DecodeDate(value);
    return QDate(parts.Year, parts.Month, parts.Day);
}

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
    if (ui.RunModal(*this) != 1)
        return false;
    date = GetDate();
    edit.setText(QLocale().toString(DateOfValue(date), QLocale::ShortFormat));
    return true;
}
