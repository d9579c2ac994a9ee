/*
 * Shows a date with its time in a label and lets the user change it through the calendar behind
 * the button. SetDate and a successful pick both end in OnDateChange, while the constructor fills
 * in the current time without raising it. The label's text comes from Format, which leaves 0
 * blank.
 */
#include "SmartListDateTimeFrame.h"

#include "DateTimeFormat.h"
#include "SmartListCalendarWnd.h"
#include "SmartListTimeCalendarWnd.h"
#include "UiServices.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

TSmartListDateTimeFrame::TSmartListDateTimeFrame(UiServices& ui, QWidget* parent)
    : QFrame(parent), FUi(ui)
{
    setObjectName(u"SmartListDateTimeFrame"_s);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    DatePanel = MakeDatePanel(this);
    SBDate = new QToolButton(this);
    SBDate->setObjectName(u"SBDate"_s);
    SBDate->setAutoRaise(true);
    SBDate->setText(u"…"_s);
    // 27 pixels at 120 DPI, scaled and rounded: 96 DPI gives (2592 + 60) / 120 = 22.
    const int s = (ui.Metrics().DpiY * 27 + 60) / 120;
    resize(145, s);
    connect(SBDate, &QToolButton::clicked, this, &TSmartListDateTimeFrame::SBDateClick);
    FDate = FromQDateTime(ui.Now());
    DatePanel->setText(Format(FDate));
}

void TSmartListDateTimeFrame::SetDate(TDateTime value)
{
    FDate = value;
    DatePanel->setText(Format(value));
    if (OnDateChange)
        OnDateChange(this, value);
}

QString TSmartListDateTimeFrame::Format(TDateTime value) const
{
    if (value == 0)
        return {};
    const TFormatSettings formats = FormatSettingsFromLocale();
    return u' ' + DateToStr(value, formats) + u' ' + FormatDateTime(u"hh:nn"_s, value, formats);
}

void TSmartListDateTimeFrame::SetAlignment(Qt::Alignment value)
{
    DatePanel->setAlignment(value | Qt::AlignVCenter);
}

void TSmartListDateTimeFrame::Enable(bool value)
{
    DatePanel->setEnabled(value);
    SBDate->setEnabled(value);
}

void TSmartListDateTimeFrame::SBDateClick()
{
    TSmartListTimeCalendarWnd calendar(FUi, this);
    if (calendar.PickDateTimeToEditField(FDate, DatePanel) && OnDateChange)
        OnDateChange(this, FDate);
    update();
}

void TSmartListDateTimeFrame::resizeEvent(QResizeEvent* event)
{
    const int s = height();
    // The button is a square as tall as the frame and the label gets the rest less one pixel: at
    // 145 by 22 the button starts at 123 and the label is 122 wide.
    SBDate->setGeometry(width() - s, 0, s, s);
    DatePanel->setGeometry(0, 0, width() - s - 1, s);
    QFrame::resizeEvent(event);
}
