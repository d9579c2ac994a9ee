/*
 * Lets the user pick a day, an hour and a minute and turns them into one TDateTime. Each time part
 * has two controls: a guarded text field for typing and a spin box whose arrows write into that
 * field. BOKClick copies checked numbers from the fields to the spin boxes, and
 * PickDateTimeToEditField reads the time from the spin boxes once the dialog was accepted.
 */
#include "SmartListTimeCalendarWnd.h"

#include "DateTimeFormat.h"
#include "FieldKinds.h"
#include "GuiLingo.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "SmartListCalendarWnd.h"
#include "SmartListViewCommons.h"
#include "UiServices.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* MakeField(QWidget* parent, const QString& name, int most)
{
    auto* field = new QLineEdit(u"0"_s, parent);
    field->setObjectName(name);
    // A whole number up to the clock's: "7,5", "abc" or "24" is refused with its reason, never
    // read as something else.
    GuardWholeUpTo(*field, most);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(32);
    // The parent has to be the dialog itself, as its eventFilter handles the field's focus event.
    field->installEventFilter(parent);
    return field;
}

QSpinBox* MakeUpDown(QWidget* parent, const QString& name, int maximum)
{
    auto* upDown = new QSpinBox(parent);
    upDown->setObjectName(name);
    MarkWholeInRange(*upDown, 0, maximum);
    // Only the arrows show and take a change: the field beside it carries the number typed.
    upDown->setFixedWidth(18);
    upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    if (auto* text = upDown->findChild<QLineEdit*>())
        text->setReadOnly(true);
    return upDown;
}

} // namespace

TSmartListTimeCalendarWnd::TSmartListTimeCalendarWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"SmartListTimeCalendarWnd"_s);
    setWindowTitle(u"Wybierz datę..."_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(u"Calendar"_s);
    layout->addWidget(Calendar);
    auto* time = new QHBoxLayout;
    auto* label1 = new QLabel(u"Godzina:"_s, this);
    label1->setObjectName(u"Label1"_s);
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    MHours = MakeField(this, u"MHours"_s, 23);
    UDHours = MakeUpDown(this, u"UDHours"_s, 23);
    auto* label2 = new QLabel(u":"_s, this);
    label2->setObjectName(u"Label2"_s);
    label2->setFont(bold);
    MMinutes = MakeField(this, u"MMinutes"_s, 59);
    UDMinutes = MakeUpDown(this, u"UDMinutes"_s, 59);
    // "Godzina" stands apart from the fields: each is named for what it holds.
    TInputGuard::Of(*MHours)->Caption = u"Godzina"_s;
    TInputGuard::Of(*MMinutes)->Caption = u"Minuty"_s;
    time->addWidget(label1);
    time->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(MHours), static_cast<QWidget*>(UDHours),
                       static_cast<QWidget*>(label2), static_cast<QWidget*>(MMinutes),
                       static_cast<QWidget*>(UDMinutes)})
        time->addWidget(w);
    layout->addLayout(time);
    layout->addLayout(MakeCalendarButtons(this, BOK, BCancel));
    connect(UDHours, &QSpinBox::valueChanged, this,
            [this](int value) { MHours->setText(QString::number(value)); });
    connect(UDMinutes, &QSpinBox::valueChanged, this,
            [this](int value) { MMinutes->setText(IntToStrEx(value)); });
    connect(BOK, &QPushButton::clicked, this, &TSmartListTimeCalendarWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TSmartListTimeCalendarWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a field selects its whole text; after the click that entered it has placed the
    // caret.
    if (event->type() == QEvent::FocusIn && (watched == MHours || watched == MMinutes)) {
        auto* field = static_cast<QLineEdit*>(watched);
        // The field is the timer's context object, so nothing runs if it is destroyed before the
        // event loop turns.
        QTimer::singleShot(0, field, &QLineEdit::selectAll);
    }
    return TBaseForm::eventFilter(watched, event);
}

void TSmartListTimeCalendarWnd::SetHours(int hours)
{
    // The text is set as well because valueChanged fires on a real change alone: with the spin box
    // already at 0, setValue(0) emits nothing and the field would keep its old text.
    UDHours->setValue(hours);
    MHours->setText(QString::number(hours));
}

void TSmartListTimeCalendarWnd::SetMinutes(int minutes)
{
    UDMinutes->setValue(minutes);
    MMinutes->setText(IntToStrEx(minutes));
}

QString TSmartListTimeCalendarWnd::IntToStrEx(int n)
{
    // 5 gives "05" and 12 gives "12".
    return n > 9 ? QString::number(n) : u'0' + QString::number(n);
}

void TSmartListTimeCalendarWnd::BOKClick()
{
    // A refused field ends the attempt here with the dialog still open, before either number is
    // read.
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    const int hours = TakenWhole<int>(GuardOf(*MHours));
    const int minutes = TakenWhole<int>(GuardOf(*MMinutes));
    // Both fields are rewritten in their standard form: an hour of 7 shows as "7", a minute of 7
    // as "07".
    MHours->setText(QString::number(hours));
    MMinutes->setText(IntToStrEx(minutes));
    if (hours < 0 || hours > 23) {
        ErrorMsg(FUi, GTL_LngStrW("SMARTLISTTIMECALENDARWND", "ErrorHoursRange"));
        return;
    }
    if (minutes < 0 || minutes > 59) {
        ErrorMsg(FUi, GTL_LngStrW("SMARTLISTTIMECALENDARWND", "ErrorMinutesRange"));
        return;
    }
    // The caller composes its result from the spin boxes, so without these two lines a typed time
    // would be lost.
    UDHours->setValue(hours);
    UDMinutes->setValue(minutes);
    accept();
}

bool TSmartListTimeCalendarWnd::PickDateTimeToEditField(TDateTime& dateTime, QLabel* panel)
{
    // Every run starts from the given value, so nothing left from an earlier run of the same
    // dialog shows.
    Calendar->setSelectedDate(ToQDate(DateOf(dateTime)));
    const TimeParts time = DecodeTime(dateTime);
    SetHours(time.Hour);
    SetMinutes(time.Minute);
    BOK->setFocus();
    if (FUi.RunModal(*this) != QDialog::Accepted)
        return false;
    // Seconds and milliseconds become 0: a value of 14:05:37 confirmed unchanged comes back as
    // 14:05:00. On Cancel this line is not reached and dateTime keeps its value.
    dateTime = ComposeDateTime(FromQDate(Calendar->selectedDate()),
                               EncodeTime(UDHours->value(), UDMinutes->value(), 0, 0));
    if (panel) {
        const TFormatSettings formats = FormatSettingsFromLocale();
        panel->setText(u' ' + DateToStr(dateTime, formats) + u' ' +
                       FormatDateTime(u"hh:nn"_s, dateTime, formats));
    }
    return true;
}
