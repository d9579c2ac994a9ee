/*
 * Lets the user pick a month or a quarter as a list's period filter, adding the quarter side to
 * the month filter it derives from. PeriodType decides which entry list fills the inherited combo
 * and how a chosen entry turns into dates; the month cases of GetValue and SelectCurrentPeriod go
 * to the base class. A switch by button or by SetPeriodType records the old type, picks an entry
 * and calls OnPeriodTypeChange; the combo itself is refilled only by SetItems.
 */
#include "ListPeriodFilterWnd.h"

#include "StoredValues.h"

#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListPeriodFilterWnd::TListPeriodFilterWnd(QWidget* parent, std::function<TDateTime()> today)
    : TListMonthFilterWnd(parent, std::move(today))
{
    setObjectName(u"ListPeriodFilterWnd"_s);
    SBPeriodType = new QToolButton(this);
    SBPeriodType->setObjectName(u"SBPeriodType"_s);
    SBPeriodType->setCheckable(true);
    SBPeriodType->setText(u"Q"_s);
    FLayout->addWidget(SBPeriodType, 1, 2);
    connect(SBPeriodType, &QToolButton::clicked, this, &TListPeriodFilterWnd::SBPeriodTypeClick);
}

const std::vector<TPeriodEntry>& TListPeriodFilterWnd::Entries() const
{
    return PeriodType == 0 ? MonthEntries : QuarterEntries;
}

QString TListPeriodFilterWnd::GetValue(unsigned index) const
{
    // For quarters, index 0 gives the first day and 1 the last day of the chosen entry; a higher
    // index or no choice gives an empty string.
    if (PeriodType == 0)
        return TListMonthFilterWnd::GetValue(index);
    const int chosen = CBMonths->currentIndex();
    if (chosen < 0 || chosen >= int(QuarterEntries.size()) || index > 1)
        return {};
    const TPeriodEntry& entry = QuarterEntries[std::size_t(chosen)];
    return QString::fromLatin1(DateToDBText(index == 0 ? entry.FirstDay : entry.LastDay));
}

void TListPeriodFilterWnd::SetLocked(bool locked)
{
    TListMonthFilterWnd::SetLocked(locked);
    SBPeriodType->setEnabled(!locked);
}

void TListPeriodFilterWnd::SetValue(const QString& text)
{
    Updating = true;
    const DateParts d = DecodeDate(DBTextToDate(text));
    // Integer division groups the months in threes: May gives (5 - 1) / 3 + 1 = 2, December 11 / 3
    // + 1 = 4.
    const int number = PeriodType == 0 ? d.Month : (d.Month - 1) / 3 + 1;
    const int index = IndexOf(Entries(), number, d.Year);
    // A date whose period is not offered leaves the choice as it was and reports no change.
    if (index >= 0) {
        CBMonths->setCurrentIndex(index);
        FireChange();
    }
    Updating = false;
}

void TListPeriodFilterWnd::SetItems(const QStringList& list)
{
    Updating = true;
    const int chosen = CBMonths->currentIndex();
    // The choice carries over only within one period type: a month number would mean nothing among
    // quarters.
    const bool remember =
        PeriodType == PreviousPeriodType && chosen >= 0 && chosen < int(Entries().size());
    // Copied by value, because both entry vectors are replaced below.
    const TPeriodEntry previous = remember ? Entries()[std::size_t(chosen)] : TPeriodEntry{};
    const QStringList dates = OfferedDates(list);
    // Values taken from the column build the active kind only and empty the other; otherwise both
    // are built.
    const bool bothKinds = !ValuesFromColumn;
    MonthEntries =
        PeriodType == 0 || bothKinds ? MonthEntriesOf(dates, WithAll) : std::vector<TPeriodEntry>{};
    QuarterEntries = PeriodType == 1 || bothKinds ? QuarterEntriesOf(dates, WithAll)
                                                  : std::vector<TPeriodEntry>{};
    FillCombo(Entries(), PeriodType == 1, remember ? previous.Number : -1, previous.Year);
    if (CBMonths->currentIndex() < 0)
        ChooseAfterSwitch();
    PreviousPeriodType = PeriodType;
    Updating = false;
}

void TListPeriodFilterWnd::ChooseAfterSwitch()
{
    // With WithAll set the first entry is passed over, so a switch lands on a real period when
    // there is one.
    if (WithAll && CBMonths->count() > 1)
        CBMonths->setCurrentIndex(1);
    else if (CBMonths->count() > 0)
        CBMonths->setCurrentIndex(0);
}

void TListPeriodFilterWnd::SelectCurrentPeriod()
{
    if (PeriodType == 0)
        return TListMonthFilterWnd::SelectCurrentPeriod();
    const DateParts d = DecodeDate(Today());
    const int index = IndexOf(QuarterEntries, (d.Month - 1) / 3 + 1, d.Year);
    if (index < 0)
        return;
    CBMonths->setCurrentIndex(index);
    if (GetChecked())
        FireChange();
}

void TListPeriodFilterWnd::SetPeriodType(int type)
{
    if (type == PeriodType)
        return;
    PreviousPeriodType = PeriodType;
    PeriodType = type;
    // setChecked does not emit clicked, so SBPeriodTypeClick does not run a second time.
    SBPeriodType->setChecked(type == 1);
    ChooseAfterSwitch();
    if (OnPeriodTypeChange)
        OnPeriodTypeChange(this);
}

void TListPeriodFilterWnd::SBPeriodTypeClick()
{
    // The checkable button has already toggled when clicked arrives, so isChecked gives the new
    // type.
    PreviousPeriodType = PeriodType;
    PeriodType = SBPeriodType->isChecked() ? 1 : 0;
    ChooseAfterSwitch();
    if (OnPeriodTypeChange)
        OnPeriodTypeChange(this);
}
