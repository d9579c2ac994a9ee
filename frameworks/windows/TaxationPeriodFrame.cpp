/*
 * Lets the user pick a month, a quarter or a free range of dates by radio button, and works out
 * the period's dates, number and year from the controls of the checked kind. A click enters
 * through RBMonthClick and a choice made by the program through Choose; both report through
 * DoChange, which runs OnChange, and lay the controls out with ArrangeControls. The radio buttons
 * themselves hold the current kind, so no separate field has to be kept in step with them. The
 * Allow flags decide which groups are visible and which kinds Choose accepts.
 */
#include "TaxationPeriodFrame.h"

#include "CalendarWnd.h"
#include "FrameTexts.h"
#include "NamedControls.h"
#include "StoppableSlot.h"
#include "TDateFrame.h"
#include "TaxationPeriod.h"
#include "UiServices.h"
#include "WholeNumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

QSpinBox* MakeYear(QWidget* parent, const QString& name)
{
    QSpinBox* year = NamedYearBox(parent, name);
    year->setAlignment(Qt::AlignCenter);
    return year;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

} // namespace

TTaxationPeriodFrame::TTaxationPeriodFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"TaxationPeriodFrame"_s);
    resize(237, 249);
    RBMonth = new QRadioButton(u"Miesięczny"_s, this);
    RBMonth->setObjectName(u"RBMonth"_s);
    RBMonth->setGeometry(8, 4, 220, 20);
    // One kind has to be on from the start: with no button checked the getters would fall through
    // to the date range.
    RBMonth->setChecked(true);
    LMonth = MakeLabel(this, u"LMonth"_s, u"Miesiąc:"_s, QRect(26, 30, 60, 20));
    CBMonth = new QComboBox(this);
    CBMonth->setObjectName(u"CBMonth"_s);
    CBMonth->addItems(MonthNames());
    CBMonth->setMaxVisibleItems(12);
    CBMonth->setGeometry(90, 28, 139, 24);
    LYearM = MakeLabel(this, u"LYearM"_s, u"Rok:"_s, QRect(26, 60, 60, 20));
    EYearM = MakeYear(this, u"EYearM"_s);
    EYearM->setGeometry(90, 58, 80, 24);
    RBQuarter = new QRadioButton(u"Kwartalny"_s, this);
    RBQuarter->setObjectName(u"RBQuarter"_s);
    RBQuarter->setGeometry(8, 90, 220, 20);
    LQuarter = MakeLabel(this, u"LQuarter"_s, u"Kwartał:"_s, QRect(26, 116, 60, 20));
    CBQuarter = new QComboBox(this);
    CBQuarter->setObjectName(u"CBQuarter"_s);
    CBQuarter->addItems({u"I"_s, u"II"_s, u"III"_s, u"IV"_s});
    CBQuarter->setGeometry(90, 114, 80, 24);
    LYearQ = MakeLabel(this, u"LYearQ"_s, u"Rok:"_s, QRect(26, 146, 60, 20));
    EYearQ = MakeYear(this, u"EYearQ"_s);
    EYearQ->setGeometry(90, 144, 80, 24);
    RBArbitrary = new QRadioButton(u"Dowolny"_s, this);
    RBArbitrary->setObjectName(u"RBArbitrary"_s);
    RBArbitrary->setGeometry(8, 176, 220, 20);
    LSince = MakeLabel(this, u"LSince"_s, u"Od:"_s, QRect(26, 200, 40, 20));
    SinceDateFrame = new TTDateFrame(ui, calendar, this);
    SinceDateFrame->setObjectName(u"SinceDateFrame"_s);
    SinceDateFrame->setGeometry(90, 198, 124, 24);
    LUntil = MakeLabel(this, u"LUntil"_s, u"Do:"_s, QRect(26, 226, 40, 20));
    UntilDateFrame = new TTDateFrame(ui, calendar, this);
    UntilDateFrame->setObjectName(u"UntilDateFrame"_s);
    UntilDateFrame->setGeometry(90, 224, 124, 24);
    SinceDateFrame->SetEditable(true);
    UntilDateFrame->SetEditable(true);
    FKinds = new QButtonGroup(this);
    for (QRadioButton* radio : {RBMonth, RBQuarter, RBArbitrary}) {
        FKinds->addButton(radio);
        // QRadioButton emits clicked for a user's click but not for setChecked, which is why
        // Choose calls DoChange itself.
        connect(radio, &QRadioButton::clicked, this, &TTaxationPeriodFrame::RBMonthClick);
    }
    KeepShown(*FKinds);
    // A year typed or stepped, or set by the program: a stop in the window's handler shows the
    // year the window holds again.
    for (QSpinBox* year : {EYearM, EYearQ})
        connect(year, &QSpinBox::valueChanged, this,
                Stoppable(year, [this](int value) { YearChanging(value); }));

    const QDate today = ui.Now().date();
    // The year boxes are already connected, but OnYearChanging is still empty during construction,
    // so these first values reach no handler of the window.
    EYearM->setValue(today.year());
    EYearQ->setValue(today.year());
    CBMonth->setCurrentIndex(today.month() - 1);
    // The list counts from 0: August gives (8 - 1) / 3 = 2, the entry III.
    CBQuarter->setCurrentIndex((today.month() - 1) / 3);
    // The date range starts as the current month too, so switching to the arbitrary kind begins
    // with a filled, valid range.
    const TaxationPeriod month = MonthlyPeriod(today.year(), today.month());
    SinceDateFrame->SetDate(month.Since);
    UntilDateFrame->SetDate(month.Until);
    ApplyFrameTexts(*this, u"TAXATIONPERIODFRAME");
    // AllowArbitrary starts as false, so this first pass hides the date range and its radio
    // button.
    ArrangeControls();
}

void TTaxationPeriodFrame::YearChanging(int year)
{
    if (OnYearChanging) {
        short newYear = short(year);
        OnYearChanging(this, newYear);
    }
}

void TTaxationPeriodFrame::ArrangeControls()
{
    // Built anew on each call, because it copies the Allow flags as they are at that moment.
    const struct
    {
        bool Allowed;
        QRadioButton* Radio;
        std::initializer_list<QWidget*> Others;
    } groups[] = {
        {AllowMonthly, RBMonth, {LMonth, CBMonth, LYearM, EYearM}},
        {AllowQuarterly, RBQuarter, {LQuarter, CBQuarter, LYearQ, EYearQ}},
        {AllowArbitrary, RBArbitrary, {LSince, SinceDateFrame, LUntil, UntilDateFrame}},
    };
    for (const auto& group : groups) {
        group.Radio->setVisible(group.Allowed);
        for (QWidget* control : group.Others) {
            control->setVisible(group.Allowed);
            // Only the controls beside the radio button are disabled; the button itself stays
            // enabled so that the user can move to its kind.
            control->setEnabled(group.Radio->isChecked());
        }
    }
}

// The checked button alone picks the source; the Allow flags are not consulted. TakenValue and
// TakenDate stop the calling action while the field they read holds a refused text, so a caller
// must be ready for the read not to return.
TDateTime TTaxationPeriodFrame::GetSince() const
{
    if (RBMonth->isChecked())
        return MonthlyPeriod(TakenValue(*EYearM), CBMonth->currentIndex() + 1).Since;
    if (RBQuarter->isChecked())
        return QuarterlyPeriod(TakenValue(*EYearQ), CBQuarter->currentIndex() + 1).Since;
    return SinceDateFrame->TakenDate();
}

TDateTime TTaxationPeriodFrame::GetUntil() const
{
    // The month list counts from 0 and MonthlyPeriod from 1: index 1 (luty) with the year 2024
    // becomes month 2 and ends on 29 February 2024.
    if (RBMonth->isChecked())
        return MonthlyPeriod(TakenValue(*EYearM), CBMonth->currentIndex() + 1).Until;
    if (RBQuarter->isChecked())
        return QuarterlyPeriod(TakenValue(*EYearQ), CBQuarter->currentIndex() + 1).Until;
    return UntilDateFrame->TakenDate();
}

int TTaxationPeriodFrame::GetPeriodNumber() const
{
    if (RBMonth->isChecked())
        return CBMonth->currentIndex() + 1;
    if (RBQuarter->isChecked())
        return CBQuarter->currentIndex() + 1;
    // A range of dates has no number; 0 lies outside both 1..12 and 1..4, so it cannot be mistaken
    // for a month or a quarter.
    return 0;
}

int TTaxationPeriodFrame::GetYear() const
{
    if (RBMonth->isChecked())
        return TakenValue(*EYearM);
    if (RBQuarter->isChecked())
        return TakenValue(*EYearQ);
    // For a range of dates 0 stands for no single year, as the range may cross from one year into
    // the next.
    return 0;
}

bool TTaxationPeriodFrame::IsQuarterly() const
{
    // A kind that is not allowed reads as not chosen, even if its button is still checked.
    return AllowQuarterly && RBQuarter->isChecked();
}

bool TTaxationPeriodFrame::IsMonthly() const
{
    return AllowMonthly && RBMonth->isChecked();
}

bool TTaxationPeriodFrame::IsArbitrary() const
{
    return AllowArbitrary && RBArbitrary->isChecked();
}

bool TTaxationPeriodFrame::Allowed(Kind kind) const
{
    return kind == Kind::Monthly     ? AllowMonthly
           : kind == Kind::Quarterly ? AllowQuarterly
                                     : AllowArbitrary;
}

QRadioButton* TTaxationPeriodFrame::RadioOf(Kind kind) const
{
    return kind == Kind::Monthly ? RBMonth : kind == Kind::Quarterly ? RBQuarter : RBArbitrary;
}

// Checks the button of kind or, as a checked button of an exclusive group cannot simply be
// switched off, answers false by checking another one. For a kind that is not allowed nothing
// changes and OnChange does not run.
void TTaxationPeriodFrame::Choose(Kind kind, bool value)
{
    if (!Allowed(kind))
        return;
    // Its destructor runs on each way out below, also when no other kind is allowed and the old
    // one stays checked. The controls are arranged before OnChange runs, so the handler sees them
    // matching the new kind, and Updating is cleared last so that RBMonthClick stays quiet
    // throughout.
    struct Guard
    {
        TTaxationPeriodFrame* Frame;
        ~Guard()
        {
            Frame->ArrangeControls();
            Frame->DoChange();
            Frame->Updating = false;
        }
    };
    Updating = true;
    const Guard guard{this};
    if (value) {
        RadioOf(kind)->setChecked(true);
        return;
    }
    // The other groups in their fallback order: monthly, quarterly, arbitrary, skipping kind.
    for (const Kind other : {Kind::Monthly, Kind::Quarterly, Kind::Arbitrary})
        if (other != kind && Allowed(other)) {
            // With the default flags SetMonthly(false) skips monthly and lands on quarterly;
            // SetQuarterly(false) lands on monthly.
            RadioOf(other)->setChecked(true);
            return;
        }
}

void TTaxationPeriodFrame::SetQuarterly(bool value)
{
    Choose(Kind::Quarterly, value);
}

void TTaxationPeriodFrame::SetMonthly(bool value)
{
    Choose(Kind::Monthly, value);
}

void TTaxationPeriodFrame::SetArbitrary(bool value)
{
    Choose(Kind::Arbitrary, value);
}

void TTaxationPeriodFrame::DoChange()
{
    // Whoever changed the kind, the user or the program: stopped, the frame shows again the
    // kind its window holds.
    if (!RunHeld(FKinds, [this] {
            if (OnChange)
                OnChange(this);
        }))
        ArrangeControls();
}

void TTaxationPeriodFrame::RBMonthClick()
{
    if (Updating)
        return;
    // The handler runs before the layout here, so if it is stopped and the former kind comes back,
    // the controls are arranged for that kind.
    DoChange();
    ArrangeControls();
}

void TTaxationPeriodFrame::SetAllowMonthly(bool value)
{
    if (value == AllowMonthly)
        return;
    // Must come before the flag is cleared: Choose returns at once for a kind that is not allowed,
    // which would leave the button of a hidden group checked.
    if (!value && RBMonth->isChecked())
        SetMonthly(false);
    AllowMonthly = value;
    // Choose arranged the controls while the old flag was still in force, so the group is hidden
    // only by this call.
    ArrangeControls();
}

void TTaxationPeriodFrame::SetAllowQuarterly(bool value)
{
    if (value == AllowQuarterly)
        return;
    // Falls back to monthly, or to arbitrary if monthly is not allowed. OnChange runs within this
    // call, while AllowQuarterly is still true.
    if (!value && RBQuarter->isChecked())
        SetQuarterly(false);
    AllowQuarterly = value;
    ArrangeControls();
}

void TTaxationPeriodFrame::SetAllowArbitrary(bool value)
{
    if (value == AllowArbitrary)
        return;
    if (!value && RBArbitrary->isChecked())
        SetArbitrary(false);
    // Allowing the kind only shows its group; the kind checked before stays checked.
    AllowArbitrary = value;
    ArrangeControls();
}
