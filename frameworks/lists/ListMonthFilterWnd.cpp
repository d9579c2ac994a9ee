/*
 * Offers months in a combo box and reports the chosen one as two dates, its first and its last
 * day. MonthEntries runs parallel to the combo rows: SetItems rebuilds both, and GetValue uses the
 * row index to find the entry. The months come from the column's values or from the span between
 * RangeStart and RangeEnd, with today added when WithCurrentMonth is set. FillCombo works on the
 * list it is given and leaves MonthEntries alone, so its caller must keep the two in step.
 */
#include "ListMonthFilterWnd.h"

#include "PeriodTexts.h"
#include "StoppableSlot.h"
#include "StoredValues.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

TDateTime ClockToday()
{
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

} // namespace

// An empty function falls back to the system clock; passing one lets the caller decide which day
// counts as today.
TListMonthFilterWnd::TListMonthFilterWnd(QWidget* parent, std::function<TDateTime()> today)
    : ListFilterWidget(parent), FToday(today ? std::move(today) : ClockToday)
{
    setObjectName(u"ListMonthFilterWnd"_s);
    // The two values are the ends of a range, not a list of choices, so excluded values cannot
    // replace them.
    AllowExcluded = false;
    RangeStart = RangeEnd = FToday();
    CBMonths = new QComboBox(this);
    CBMonths->setObjectName(u"CBMonths"_s);
    CBMonths->setMaxVisibleItems(16);
    FLayout = new QGridLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->addWidget(LDescription, 0, 0, 1, 3);
    FLayout->addWidget(CBMonths, 1, 0);
    FLayout->addWidget(SBCheck, 1, 1);
    connect(CBMonths, &QComboBox::activated, this, Stoppable(CBMonths, [this] {
                if (GetChecked())
                    FireChange();
            }));
}

QString TListMonthFilterWnd::GetValue(unsigned index) const
{
    const int chosen = CBMonths->currentIndex();
    // Index 0 asks for the first day and 1 for the last, so February 2023 gives 1 and 28 February.
    // With nothing chosen both are empty.
    if (chosen < 0 || chosen >= int(MonthEntries.size()) || index > 1)
        return {};
    const TPeriodEntry& entry = MonthEntries[std::size_t(chosen)];
    return QString::fromLatin1(DateToDBText(index == 0 ? entry.FirstDay : entry.LastDay));
}

void TListMonthFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, CBMonths, SBCheck});
}

void TListMonthFilterWnd::LoadValues(const TSelectResult& result, int columnId)
{
    QStringList values;
    if (ValuesFromColumn)
        GetColumnValues(result, columnId, values);
    else
        values = MonthStartsBetween(RangeStart, RangeEnd);
    SetItems(values);
}

void TListMonthFilterWnd::SetValue(const QString& text)
{
    Updating = true;
    // Only the month and year count, so 17 March 2024 selects the row of March 2024. A month that
    // is not offered leaves the choice alone and fires nothing.
    const DateParts d = DecodeDate(DBTextToDate(text));
    const int index = IndexOf(MonthEntries, d.Month, d.Year);
    if (index >= 0) {
        CBMonths->setCurrentIndex(index);
        FireChange();
    }
    Updating = false;
}

void TListMonthFilterWnd::ClearValue()
{
    Updating = true;
    CBMonths->setCurrentIndex(-1);
    Updating = false;
}

QStringList TListMonthFilterWnd::OfferedDates(const QStringList& list) const
{
    QStringList dates = list;
    if (WithCurrentMonth)
        dates.append(QString::fromLatin1(DateToDBText(Today())));
    return dates;
}

int TListMonthFilterWnd::IndexOf(const std::vector<TPeriodEntry>& entries, int number, int year)
{
    // The year has to match too, since the same month number can occur once for each year offered.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Number == number && entries[i].Year == year)
            return int(i);
    return -1;
}

void TListMonthFilterWnd::FillCombo(const std::vector<TPeriodEntry>& entries, bool quarters,
                                    int number, int year)
{
    CBMonths->clear();
    for (const TPeriodEntry& entry : entries) {
        QString caption = quarters ? QuarterCaption(entry.Number) : MonthCaption(entry.Number);
        // An entry numbered 0 shows its caption without a year.
        if (entry.Number != 0)
            caption += u' ' + QString::number(DecodeDate(entry.FirstDay).Year);
        CBMonths->addItem(caption);
    }
    // A negative number means there is no choice to restore; 0 cannot say that, because it is a
    // valid entry number.
    CBMonths->setCurrentIndex(number < 0 ? -1 : IndexOf(entries, number, year));
}

void TListMonthFilterWnd::SetItems(const QStringList& list)
{
    Updating = true;
    const int chosen = CBMonths->currentIndex();
    const bool remember = chosen >= 0 && chosen < int(MonthEntries.size());
    // Copied, because MonthEntries is replaced next and the old row may then hold another month:
    // March in row 2 moves to row 3 when a month is added before it.
    const TPeriodEntry previous = remember ? MonthEntries[std::size_t(chosen)] : TPeriodEntry{};
    MonthEntries = MonthEntriesOf(OfferedDates(list), WithAll);
    FillCombo(MonthEntries, false, remember ? previous.Number : -1, previous.Year);
    // The first row is taken when nothing was chosen before or the former month is gone. Setting
    // the index in code emits no activated signal, so no change is reported.
    if (CBMonths->currentIndex() < 0 && CBMonths->count() > 0)
        CBMonths->setCurrentIndex(0);
    Updating = false;
}

void TListMonthFilterWnd::SetWithCurrentMonth(bool value)
{
    WithCurrentMonth = value;
    FireChange();
}

void TListMonthFilterWnd::SetWithAll(bool value)
{
    WithAll = value;
    FireChange();
}

void TListMonthFilterWnd::SelectCurrentPeriod()
{
    const DateParts d = DecodeDate(Today());
    // Searches the entries already loaded, so nothing happens when today's month is not among
    // them.
    const int index = IndexOf(MonthEntries, d.Month, d.Year);
    if (index < 0)
        return;
    CBMonths->setCurrentIndex(index);
    if (GetChecked())
        FireChange();
}

void TListMonthFilterWnd::ResetItems()
{
    // With an empty list, today's date is the only one handed on, and only when WithCurrentMonth
    // is set.
    SetItems({});
}
