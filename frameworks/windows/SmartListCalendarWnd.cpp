/*
 * Converts between TDateTime and Qt's date types, builds the label and button row that calendar
 * windows use, and runs a modal month calendar. The picker converts the caller's date for the
 * calendar and converts the chosen day back only after OK.
 */
#include "SmartListCalendarWnd.h"

#include "TypedField.h"
#include "UiServices.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QDate ToQDate(TDateTime value)
{
    // Only the day is carried over; a time of day in value is dropped.
    const DateParts parts = DecodeDate(value);
    return QDate(parts.Year, parts.Month, parts.Day);
}

TDateTime FromQDate(const QDate& value)
{
    // A null QDate gives 0 for year, month and day, so the caller has to pass a valid date.
    return EncodeDate(value.year(), value.month(), value.day());
}

TDateTime FromQDateTime(const QDateTime& value)
{
    const QTime time = value.time();
    return ComposeDateTime(FromQDate(value.date()),
                           EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

void SetPanelColour(QLabel& panel, bool enabled)
{
    QPalette palette = panel.palette();
    palette.setColor(QPalette::WindowText,
                     enabled ? QColor(0x00, 0x00, 0x80) : QColor(0x80, 0x80, 0x80));
    panel.setPalette(palette);
}

QLabel* MakeDatePanel(QWidget* owner)
{
    auto* panel = new QLabel(owner);
    panel->setObjectName(u"DatePanel"_s);
    QFont font(u"Arial"_s);
    font.setPointSize(8);
    panel->setFont(font);
    SetPanelColour(*panel, true);
    return panel;
}

QHBoxLayout* MakeCalendarButtons(QWidget* owner, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(u"OK"_s, owner);
    ok->setObjectName(u"BOK"_s);
    cancel = new QPushButton(u"Anuluj"_s, owner);
    cancel->setObjectName(u"BCancel"_s);
    MarkLeaving(*cancel);
    // The row has no parent yet: the caller adds it to a layout, which takes ownership, while the
    // buttons already belong to owner.
    auto* row = new QHBoxLayout;
    row->addWidget(ok);
    row->addStretch();
    row->addWidget(cancel);
    return row;
}

TSmartListCalendarWnd::TSmartListCalendarWnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"SmartListCalendarWnd"_s);
    setWindowTitle(u"Wybierz datę..."_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(u"Calendar"_s);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    layout->addWidget(Calendar);
    layout->addLayout(MakeCalendarButtons(this, BOK, BCancel));
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TSmartListCalendarWnd::PickDateToEditField(UiServices& ui, TDateTime& date, QLabel* panel)
{
    Calendar->setSelectedDate(ToQDate(date));
    // Focus on OK lets Enter accept the proposed day at once.
    BOK->setFocus();
    // Leaving here on cancel comes before both writes, so neither date nor panel is touched.
    if (ui.RunModal(*this) != QDialog::Accepted)
        return false;
    // The result holds the day alone: a time that date had on entry is lost, even when the same
    // day is chosen.
    date = FromQDate(Calendar->selectedDate());
    // The panel is optional, and day and month take two digits, so day 7 shows as 07.
    if (panel)
        panel->setText(u' ' + Calendar->selectedDate().toString(u"dd-MM-yyyy"_s));
    return true;
}
