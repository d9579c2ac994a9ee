#include "SmartListDateFrame.h"

#include "DateTimeFormat.h"
#include "SmartListCalendarWnd.h"
#include "UiServices.h"

#include <QLabel>
#include <QToolButton>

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
}

void TSmartListDateFrame::SetDate(TDateTime value)
{
    FDate = value;
    RefreshInterface();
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
    SBDateOfSale->setEnabled(value);
    SBContinuous->setEnabled(value);
    SetPanelColour(*DatePanel, value);
    setEnabled(value);
}

void TSmartListDateFrame::SBDateOfSaleClick()
{
    TSmartListCalendarWnd calendar(this);
    if (calendar.PickDateToEditField(FUi, FDate, DatePanel) && OnDateChange)
        OnDateChange(this, FDate);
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
    const int h = height();
    int right = width();
    if (FShowContinuous) {
        right -= kButtonSize;
        SBContinuous->setGeometry(right, 0, kButtonSize, h);
    }
    SBDateOfSale->setGeometry(right - kButtonSize, 0, kButtonSize, h);
    DatePanel->setGeometry(0, 0, right - kButtonSize, h);
    FClearing = false;
}
