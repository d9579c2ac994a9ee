#include "SmartListDateFrame.h"

#include "DateTimeFormat.h"
#include "InputGuard.h"
#include "InputRule.h"
#include "SmartListCalendarWnd.h"
#include "StoppableSlot.h"
#include "UiServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kButtonSize = 22;

} // namespace

TSmartListDateFrame::TSmartListDateFrame(UiServices& ui, QWidget* parent) : QFrame(parent), FUi(ui)
{
    setObjectName(u"SmartListDateFrame"_s);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    resize(145, kButtonSize);
    DatePanel = MakeDatePanel(this);
    EDate = new QLineEdit(this);
    EDate->setObjectName(u"EDate"_s);
    EDate->setFrame(false);
    EDate->setFont(DatePanel->font());
    TInputGuard::Attach(*EDate, DateInputCheck([&ui] { return ui.Now().date().year(); })).Holds =
        TInputHolds::Date;
    setFocusProxy(EDate);
    connect(EDate, &QLineEdit::editingFinished, this,
            Stoppable(EDate, this, &TSmartListDateFrame::EDateExit));
    SBDateOfSale = new QToolButton(this);
    SBDateOfSale->setObjectName(u"SBDateOfSale"_s);
    SBDateOfSale->setAutoRaise(true);
    SBDateOfSale->setText(u"…"_s);
    SBContinuous = new QToolButton(this);
    SBContinuous->setObjectName(u"SBContinuous"_s);
    SBContinuous->setAutoRaise(true);
    SBContinuous->setCheckable(true);
    SBContinuous->setText(u"M"_s);
    connect(SBDateOfSale, &QToolButton::clicked, this, &TSmartListDateFrame::SBDateOfSaleClick);
    connect(SBContinuous, &QToolButton::clicked, this, &TSmartListDateFrame::SBContinuousClick);
    FDate = FromQDateTime(ui.Now());
    RefreshInterface();
    ShowDate();
}

void TSmartListDateFrame::SetDate(TDateTime value)
{
    FDate = value;
    RefreshInterface();
    ShowDate();
    if (OnDateChange)
        OnDateChange(this, value);
}

void TSmartListDateFrame::SetContinuous(bool value)
{
    if (FContinuous == value)
        return;
    FContinuous = value;
    RefreshInterface();
}

void TSmartListDateFrame::SetShowContinuous(bool value)
{
    if (FShowContinuous == value)
        return;
    FShowContinuous = value;
    RefreshInterface();
}

void TSmartListDateFrame::SetAlignment(Qt::Alignment value)
{
    DatePanel->setAlignment(value | Qt::AlignVCenter);
    EDate->setAlignment(value | Qt::AlignVCenter);
}

QString TSmartListDateFrame::FormatDate(TDateTime value) const
{
    if (value == 0)
        return {};
    const TFormatSettings formats = FormatSettingsFromLocale();
    return FContinuous ? FormatDateTime(u"mmmm yyyy"_s, value, formats) : DateToStr(value, formats);
}

void TSmartListDateFrame::SetEnabled(bool value)
{
    DatePanel->setEnabled(value);
    EDate->setEnabled(value);
    SBDateOfSale->setEnabled(value);
    SBContinuous->setEnabled(value);
    SetPanelColour(*DatePanel, value);
    setEnabled(value);
}

void TSmartListDateFrame::SBDateOfSaleClick()
{
    TSmartListCalendarWnd calendar(this);
    const bool picked = calendar.PickDateToEditField(FUi, FDate, DatePanel);
    // The keys after the calendar belong to this date, not to whatever had the focus before.
    if (EDate->isVisible()) {
        EDate->setFocus(Qt::OtherFocusReason);
        EDate->selectAll();
    }
    if (!picked)
        return;
    ShowDate(true);
    if (OnDateChange)
        OnDateChange(this, FDate);
}

void TSmartListDateFrame::EDateExit()
{
    const TInputGuard& guard = GuardOf(*EDate);
    // A refused text stays for mending, its reason beside it (InputGuard.h); a cell's editor
    // closing (Esc drops what was typed) is no leaving of the field.
    if (FContinuous || !isVisible() || !guard.Refusal().isEmpty())
        return;
    const TDateTime typed = TakenDateValue(guard, FUi.Now().date().year());
    // An emptied field gives way to the date in force: a cell's date is never cleared by typing.
    if (typed == 0 || std::floor(typed) == std::floor(FDate))
        ShowDate();
    else
        SetDate(typed);
}

void TSmartListDateFrame::ShowDate(bool overRefused)
{
    // The row's value set again (a refresh) leaves the user's text for mending, as a cell's line
    // editor does; a day picked replaces it.
    if (!overRefused && !GuardOf(*EDate).Refusal().isEmpty())
        return;
    const QString shown = FDate == 0 ? QString() : DateToStr(FDate, FormatSettingsFromLocale());
    if (EDate->text() != shown)
        EDate->setText(shown);
}

void TSmartListDateFrame::SBContinuousClick()
{
    if (FClearing)
        return;
    FContinuous = !FContinuous;
    RefreshInterface();
}

void TSmartListDateFrame::resizeEvent(QResizeEvent* event)
{
    RefreshInterface();
    QFrame::resizeEvent(event);
}

void TSmartListDateFrame::RefreshInterface()
{
    FClearing = true;
    SBContinuous->setVisible(FShowContinuous);
    SBContinuous->setChecked(FContinuous);
    DatePanel->setText(FormatDate(FDate));
    // The month of a continuous date is shown, a day typed.
    DatePanel->setVisible(FContinuous);
    EDate->setVisible(!FContinuous);
    const int h = height();
    int right = width();
    if (FShowContinuous) {
        right -= kButtonSize;
        SBContinuous->setGeometry(right, 0, kButtonSize, h);
    }
    SBDateOfSale->setGeometry(right - kButtonSize, 0, kButtonSize, h);
    DatePanel->setGeometry(0, 0, right - kButtonSize, h);
    EDate->setGeometry(DatePanel->geometry());
    FClearing = false;
}
