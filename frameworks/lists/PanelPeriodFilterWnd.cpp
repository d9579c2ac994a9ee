/*
 * Shows a tree of periods and reports the chosen one as a from/to pair of database date texts. The
 * tree has an All node, a Year node with years, months and quarters below it, and a Special node
 * with presets relative to today. Every node carries its own period in item data, so the current
 * item of the tree is the whole filter state. LoadValues or ResetYears works out the years and
 * BuildTree then makes or adjusts the nodes. Code that changes the tree raises Updating meanwhile,
 * so that only a choice made by the user reaches FireChange through the tree's signal.
 */
#include "PanelPeriodFilterWnd.h"

#include "ListTexts.h"
#include "PeriodTexts.h"
#include "SelectQuery.h"
#include "StoppableSlot.h"
#include "StoredValues.h"

#include <QDate>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// AddNode writes these three roles in column 0 and PeriodOf reads them back; the two must keep the
// same roles and types.
constexpr int kFromRole = Qt::UserRole;
constexpr int kToRole = Qt::UserRole + 1;
constexpr int kKindRole = Qt::UserRole + 2;
// A year's node keeps its year: its caption is for the eye, not to be read back.
constexpr int kYearRole = Qt::UserRole + 3;

TDateTime ClockToday()
{
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

} // namespace

// An empty today function falls back to the system clock; passing one in fixes the day that the
// current year and the presets are counted from.
TPanelPeriodFilterWnd::TPanelPeriodFilterWnd(QWidget* parent, std::function<TDateTime()> today)
    : ListFilterWidget(parent, false), FToday(today ? std::move(today) : ClockToday)
{
    setObjectName(u"PanelPeriodFilterWnd"_s);
    LDescription->hide();
    DateFrom = DateTo = FToday();
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(u"TreeView"_s);
    TreeView->setHeaderHidden(true);
    TreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeView);
    // Fires on a change of the current item, not on a repeated click on the same one. While
    // Updating is set the change came from this class and stays silent.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, Stoppable(TreeView, [this] {
                if (!Updating)
                    FireChange();
            }));
}

TPeriod TPanelPeriodFilterWnd::PeriodOf(const QTreeWidgetItem* node)
{
    return {node->data(0, kFromRole).toDouble(), node->data(0, kToRole).toDouble(),
            node->data(0, kKindRole).toInt()};
}

QTreeWidgetItem* TPanelPeriodFilterWnd::AddNode(QTreeWidgetItem* parent, const QString& caption,
                                                const TPeriod& period)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView);
    node->setText(0, caption);
    node->setData(0, kFromRole, period.From);
    node->setData(0, kToRole, period.To);
    node->setData(0, kKindRole, period.PeriodKind);
    return node;
}

// Makes a node current without notifying. The previous Updating value is put back rather than
// false, so a call made inside another update does not end the silence early.
void TPanelPeriodFilterWnd::Select(QTreeWidgetItem* node)
{
    const bool updating = std::exchange(Updating, true);
    TreeView->setCurrentItem(node);
    Updating = updating;
}

// Checked means that the current node is not the first top-level one, All. The Year and Special
// headings therefore count as checked although they carry the same period as All.
bool TPanelPeriodFilterWnd::GetChecked() const
{
    return TreeView->topLevelItemCount() > 0 && TreeView->currentItem() &&
           TreeView->currentItem() != TreeView->topLevelItem(0);
}

// Checking picks Today and unchecking picks All, both silently. Before the tree is built there is
// no node to pick and the call does nothing.
void TPanelPeriodFilterWnd::SetChecked(bool checked)
{
    if (checked && TodayNode)
        Select(TodayNode);
    else if (!checked && TreeView->topLevelItemCount() > 0)
        Select(TreeView->topLevelItem(0));
}

// Index 0 gives the start of the period and 1 its end; a higher index, or no current node, gives a
// null string.
QString TPanelPeriodFilterWnd::GetValue(unsigned index) const
{
    const QTreeWidgetItem* node = TreeView->currentItem();
    if (!node || index > 1)
        return {};
    const TPeriod period = PeriodOf(node);
    return QString::fromLatin1(DateToDBText(index == 0 ? period.From : period.To));
}

void TPanelPeriodFilterWnd::LoadValues(const TSelectResult& result, int columnId)
{
    const int currentYear = DecodeDate(FToday()).Year;
    std::vector<int> years{currentYear};
    if (YearsFromData) {
        const int index = result.FindColumn(std::uint32_t(columnId));
        if (index < 0) {
            Years.assign(1, std::uint16_t(currentYear));
            return;
        }
        QStringList dates;
        for (int i = 0; i < result.GetRecordCount(); ++i)
            dates.append(result.GetRecord(i)->Value(index));
        years = YearsOfDates(dates, currentYear);
    } else if (DateFrom != 0 && DateTo != 0) {
        // The two dates may come in either order. With 2021 and 2019 in a current year of 2024,
        // the loop appends 2019, 2020 and 2021 to 2024, and sorting gives 2019, 2020, 2021, 2024;
        // the years between stay out.
        const int first = DecodeDate(std::min(DateFrom, DateTo)).Year;
        const int last = DecodeDate(std::max(DateFrom, DateTo)).Year;
        for (int year = first; year <= last; ++year)
            if (std::find(years.begin(), years.end(), year) == years.end())
                years.push_back(year);
        std::sort(years.begin(), years.end());
    }
    Years.assign(years.begin(), years.end());
    BuildTree();
}

// Gives the year node sixteen children, twelve months followed by four quarters, each with its own
// period.
QTreeWidgetItem* TPanelPeriodFilterWnd::AddYear(QTreeWidgetItem* parent, unsigned year)
{
    QTreeWidgetItem* node = AddNode(parent, QString::number(year), YearPeriod(int(year)));
    node->setData(0, kYearRole, year);
    for (int month = 1; month <= 12; ++month)
        AddNode(node, MonthCaption(month), MonthPeriod(int(year), month));
    for (int quarter = 1; quarter <= 4; ++quarter)
        AddNode(node, QuarterCaption(quarter), QuarterPeriod(int(year), quarter));
    return node;
}

void TPanelPeriodFilterWnd::SortYears()
{
    // Captions of equal length sort as numbers do.
    YearNode->sortChildren(0, Qt::AscendingOrder);
}

// The first call builds everything; later calls only remove and add year nodes, so the remaining
// nodes keep their expansion and the stored node pointers stay valid.
void TPanelPeriodFilterWnd::BuildTree()
{
    const bool updating = std::exchange(Updating, true);
    const TPeriod all = PresetPeriod(pkAll, 0);
    if (!Built) {
        Built = true;
        AllNode = AddNode(nullptr, ListText(u"PERIODFILTERS", u"All", u"Wszystkie"_s), all);
        TreeView->setCurrentItem(AllNode);
        YearNode = AddNode(nullptr, ListText(u"PERIODFILTERS", u"Year", u"Rok"_s), all);
        const int currentYear = DecodeDate(FToday()).Year;
        for (const std::uint16_t year : Years) {
            QTreeWidgetItem* node = AddYear(YearNode, year);
            if (year == currentYear)
                node->setExpanded(true);
        }
        YearNode->setExpanded(true);
        QTreeWidgetItem* special =
            AddNode(nullptr, ListText(u"PERIODFILTERS", u"Special", u"Specjalne"_s), all);
        const std::pair<QString, int> specials[] = {
            {ListText(u"PERIODFILTERS", u"PastYear", u"Poprzedni rok"_s), pkPastYear},
            {ListText(u"PERIODFILTERS", u"PastQuarter", u"Poprzedni kwartał"_s), pkPastQuarter},
            {ListText(u"PERIODFILTERS", u"PastMonth", u"Poprzedni miesiąc"_s), pkPastMonth},
            {ListText(u"PERIODFILTERS", u"PastWeek", u"Poprzedni tydzień"_s), pkPastWeek},
            {ListText(u"PERIODFILTERS", u"CurrentYear", u"Bieżący rok"_s), pkCurrentYear},
            {ListText(u"PERIODFILTERS", u"CurrentQuarter", u"Bieżący kwartał"_s), pkCurrentQuarter},
            {ListText(u"PERIODFILTERS", u"CurrentMonth", u"Bieżący miesiąc"_s), pkCurrentMonth},
            {ListText(u"PERIODFILTERS", u"CurrentWeek", u"Bieżący tydzień"_s), pkCurrentWeek},
            {ListText(u"PERIODFILTERS", u"Yesterday", u"Wczoraj"_s), pkYesterday},
            {ListText(u"PERIODFILTERS", u"Today", u"Dzisiaj"_s), pkToday},
        };
        // The day is read once, so all ten presets agree even if midnight passes during the loop.
        const TDateTime today = FToday();
        for (const auto& [caption, kind] : specials) {
            QTreeWidgetItem* node = AddNode(special, caption, PresetPeriod(kind, today));
            if (kind == pkToday)
                TodayNode = node;
        }
        SortYears();
        special->setExpanded(true);
    } else {
        // Runs backwards because taking a child shifts the indexes of those after it. takeChild
        // only detaches the node, so it is deleted here, along with its months and quarters.
        for (int i = YearNode->childCount() - 1; i >= 0; --i) {
            const auto year = std::uint16_t(YearNode->child(i)->data(0, kYearRole).toUInt());
            if (std::find(Years.begin(), Years.end(), year) == Years.end())
                delete YearNode->takeChild(i);
        }
        for (const std::uint16_t year : Years) {
            bool present = false;
            for (int i = 0; i < YearNode->childCount() && !present; ++i)
                present = YearNode->child(i)->data(0, kYearRole).toUInt() == year;
            if (!present)
                AddYear(YearNode, year);
        }
        // AddYear appends, so 2023 added to 2022 and 2024 would stand last without this sort.
        SortYears();
    }
    Updating = updating;
}

int TPanelPeriodFilterWnd::GetSelectedKind() const
{
    const QTreeWidgetItem* node = TreeView->currentItem();
    return node ? PeriodOf(node).PeriodKind : 0;
}

// Picks the first node of that kind in tree order, then notifies once, even when no node matched.
// Kind 0, which GetSelectedKind returns when nothing is current, is ignored.
void TPanelPeriodFilterWnd::SelectKind(int kind)
{
    if (kind == 0)
        return;
    const bool updating = std::exchange(Updating, true);
    TreeView->clearSelection();
    QTreeWidgetItemIterator it(TreeView);
    for (; *it; ++it)
        if (PeriodOf(*it).PeriodKind == kind) {
            TreeView->setCurrentItem(*it);
            break;
        }
    Updating = updating;
    FireChange();
}

void TPanelPeriodFilterWnd::ResetYears()
{
    Years.assign(1, std::uint16_t(DecodeDate(FToday()).Year));
    BuildTree();
}

// Clearing the view deletes its items, so the node pointers are nulled with it. Built is reset to
// make the next BuildTree create the whole tree instead of updating through a null YearNode.
void TPanelPeriodFilterWnd::ClearTree()
{
    const bool updating = std::exchange(Updating, true);
    Built = false;
    Years.clear();
    TreeView->clear();
    AllNode = TodayNode = YearNode = nullptr;
    Updating = updating;
}
