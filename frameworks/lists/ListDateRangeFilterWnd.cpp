/*
 * Filters by a range of dates entered in two date frames. The two ends are put in order when they
 * are read, not when they are entered, so either frame may hold the earlier date. Changes coming
 * from the frames are passed on only while the filter is checked, whereas a range set as text is
 * reported in any case.
 */
#include "ListDateRangeFilterWnd.h"

#include "StoredValues.h"
#include "StringUtils.h"
#include "TDateFrame.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TListDateRangeFilterWnd::TListDateRangeFilterWnd(UiServices& ui, TCalendarWnd& calendar,
                                                 QWidget* parent)
    : ListFilterWidget(parent)
{
    setObjectName(u"ListDateRangeFilterWnd"_s);
    AllowExcluded = false;
    StartDate = new TTDateFrame(ui, calendar, this);
    StartDate->setObjectName(u"StartDate"_s);
    EndDate = new TTDateFrame(ui, calendar, this);
    EndDate->setObjectName(u"EndDate"_s);
    Label1 = new QLabel(u"::"_s, this);
    Label1->setObjectName(u"Label1"_s);
    // The clock is read once and the same moment goes into both frames, so the range starts out
    // with equal ends.
    const QDateTime now = ui.Now();
    const TDateTime today = EncodeDate(now.date().year(), now.date().month(), now.date().day()) +
                            now.time().msecsSinceStartOfDay() / kMSecsPerDay;
    StartDate->SetDate(today);
    EndDate->SetDate(today);
    StartDate->SetEditable(true);
    EndDate->SetEditable(true);
    auto* row = new QHBoxLayout;
    row->addWidget(StartDate, 1);
    row->addWidget(Label1);
    row->addWidget(EndDate, 1);
    row->addWidget(SBCheck);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LDescription);
    layout->addLayout(row);
    // The callbacks are attached after the starting dates are set, so building the window reports
    // no change.
    StartDate->OnChange = [this](TTDateFrame* sender) { DateChanged(sender); };
    EndDate->OnChange = [this](TTDateFrame* sender) { DateChanged(sender); };
}

QString TListDateRangeFilterWnd::GetValue(unsigned index) const
{
    // With 10 May in StartDate and 3 May in EndDate, index 0 gives 3 May and index 1 gives 10 May.
    const TDateTime first = std::min(StartDate->TakenDate(), EndDate->TakenDate());
    const TDateTime last = std::max(StartDate->TakenDate(), EndDate->TakenDate());
    if (index > 1)
        return {};
    return QString::fromLatin1(DateToDBText(index == 0 ? first : last));
}

void TListDateRangeFilterWnd::SetLocked(bool locked)
{
    LockControls(locked, {LDescription, StartDate, EndDate, SBCheck});
}

void TListDateRangeFilterWnd::SetValue(const QString& text)
{
    TextList parts;
    // The text needs two parts separated by a semicolon. With fewer, both dates stay as they were
    // and no change is reported; parts after the second are ignored.
    if (SplitText(u';', text, parts) < 2)
        return;
    StartDate->SetDate(DBTextToDate(parts[0]));
    EndDate->SetDate(DBTextToDate(parts[1]));
    FireChange();
}

void TListDateRangeFilterWnd::DateChanged(TTDateFrame*)
{
    // A date edited while the filter is off stays in its frame and is picked up the next time
    // GetValue is called.
    if (GetChecked())
        FireChange();
}
