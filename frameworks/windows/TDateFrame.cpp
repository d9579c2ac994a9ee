#include "TDateFrame.h"

#include "CalendarWnd.h"
#include "DateTimeFormat.h"
#include "InputGuard.h"
#include "StoppableSlot.h"
#include "UiServices.h"
#include "UnreadableCells.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

TDateTime ValueOfDateTime(const QDateTime& now)
{
    return ValueOfDate(now.date()) + now.time().msecsSinceStartOfDay() / kMSecsPerDay;
}

// Keeps a flag set for a scope, also when an exception leaves it.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

TTDateFrame::TTDateFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : QFrame(parent), FDate(ValueOfDateTime(ui.Now())), FUi(ui), FCalendar(calendar),
      FTakenDate(FDate)
{
    setObjectName(u"TDateFrame"_s);
    // Tab stops on the field alone: the calendar is reached from it with F4 or Alt+Down.
    setFocusPolicy(Qt::NoFocus);
    resize(124, 24);
    // Its parts are placed by hand, so layouts learn its height here.
    setMinimumHeight(24);
    EDate = new QLineEdit(u"EDate"_s, this);
    EDate->setObjectName(u"EDate"_s);
    EDate->setGeometry(0, 0, 79, 22);
    EDate->installEventFilter(this);
    setFocusProxy(EDate);
    BChange = new QToolButton(this);
    BChange->setObjectName(u"BChange"_s);
    BChange->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BChange->setGeometry(78, 0, 22, 22);
    BChange->setFocusPolicy(Qt::NoFocus);
    BClear = new QToolButton(this);
    BClear->setObjectName(u"BClear"_s);
    BClear->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    BClear->setGeometry(102, 0, 22, 22);
    BClear->setFocusPolicy(Qt::NoFocus);
    connect(BChange, &QToolButton::clicked, this, &TTDateFrame::BChangeClick);
    connect(BClear, &QToolButton::clicked, this, &TTDateFrame::BClearClick);
    // The guard sees each change first, so the frame knows whether the text is refused.
    TInputGuard::Attach(*EDate, DateInputCheck([&ui] { return ui.Now().date().year(); })).Holds =
        TInputHolds::Date;
    connect(EDate, &QLineEdit::textChanged, this, [this] { EDateChange(); });
    connect(EDate, &QLineEdit::editingFinished, this, &TTDateFrame::EDateExit);
    KeepShown(*this);
    UpdateLayout();
}

TTDateFrame::~TTDateFrame()
{
    EDate->disconnect(this);
}

void TTDateFrame::SetDate(TDateTime value)
{
    {
        FlagScope updating(Updating);
        FDate = value;
        FTakenDate = value;
        // A stored date no calendar holds is shown as such, never as a made-up year that a
        // save would then store in its place; the field refuses it until a date is typed.
        EDate->setText(value == 0              ? QString()
                       : IsCalendarDate(value) ? DateToStr(value, FormatSettingsFromLocale())
                                               : QString::fromUtf16(kUnreadableCell));
    }
    KeepShown(*this);
    UpdateLayout();
}

TDateTime TTDateFrame::TakenDate() const
{
    TakenText(GuardOf(*EDate));
    return FDate;
}

void TTDateFrame::SetEditable(bool value)
{
    if (value == Editable)
        return;
    Editable = value;
    UpdateLayout();
}

void TTDateFrame::SetClearVisible(bool value)
{
    ClearVisible = value;
    UpdateLayout();
}

void TTDateFrame::SetEnabled(bool value)
{
    setEnabled(value);
    EDate->setEnabled(value);
    BChange->setEnabled(value);
    BClear->setEnabled(value);
}

void TTDateFrame::UpdateLayout()
{
    BClear->setVisible(ClearVisible);
    if (ClearVisible) {
        BClear->move(width() - BClear->width(), BClear->y());
        BChange->move(BClear->x() - BChange->width(), BChange->y());
    } else {
        BChange->move(width() - BChange->width(), BChange->y());
    }
    EDate->resize(BChange->x() - 1, EDate->height());
    EDate->setReadOnly(!Editable);
    QPalette palette = EDate->palette();
    palette.setColor(QPalette::Base,
                     Editable ? QColor(Qt::white) : palette.color(QPalette::Button));
    EDate->setPalette(palette);
}

void TTDateFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateLayout();
}

void TTDateFrame::FireChange()
{
    // Stopped, the frame shows again the date its window holds.
    RunHeld(this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TTDateFrame::BChangeClick()
{
    bool picked = false;
    {
        FlagScope updating(Updating);
        TDateTime date = FDate == 0 ? ValueOfDateTime(FUi.Now()) : FDate;
        picked = FCalendar.PickDateToEditField(FUi, date, *EDate);
        if (picked)
            FDate = FTakenDate = date;
    }
    if (picked)
        FireChange();
}

void TTDateFrame::BClearClick()
{
    SetDate(0);
}

bool TTDateFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EDate && event->type() == QEvent::KeyPress && BChange->isEnabled()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_F4 ||
            (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier))) {
            // As the button's own press: the window's fields are settled before the calendar.
            BChange->click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TTDateFrame::EDateExit()
{
    // What was typed shows as the date it was read as; a text that is no date stays for mending,
    // its reason beside it (InputGuard.h), and an empty one gives way to the date in force.
    if (!Editable || Updating || !TInputGuard::Of(*EDate)->Refusal().isEmpty())
        return;
    FTakenDate = FDate;
    const QString shown = FDate == 0 ? QString() : DateToStr(FDate, FormatSettingsFromLocale());
    if (EDate->text() != shown) {
        FlagScope updating(Updating);
        EDate->setText(shown);
    }
}

void TTDateFrame::FollowEDateChange()
{
    if (!Editable || Updating)
        return;
    TDateTime value = 0;
    if (TryStrToDate(EDate->text(), FormatSettingsFromLocale(), value, FUi.Now().date().year()))
        FDate = value;
    else if (ClearVisible && EDate->text().trimmed().isEmpty())
        FDate = 0; // a date that may be cleared by its button may be cleared by typing too
    else if (!TInputGuard::Of(*EDate)->Refusal().isEmpty())
        FDate = FTakenDate; // nothing follows a date typed on the way to one that is none
    // What follows each key is a view of the typing, not a command.
    FireChange();
}
