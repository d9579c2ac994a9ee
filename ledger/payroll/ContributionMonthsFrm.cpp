/*
 * Shows the owner's contribution months as a grid in which single cells may be edited.
 * SetupColumns fixes the columns for the book's year, and filling, edit permission and storing
 * then go through the same row functions with those columns. Typed text stays in the grid item
 * until StoreItem writes it to the month object. The set of months is fixed, so the buttons for
 * adding and picking are hidden.
 */
#include "ContributionMonthsFrm.h"

#include "Book.h"
#include "InputRule.h"
#include "NumberUtils.h"
#include "OwnerContributions.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QPushButton>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

Qt::Alignment AlignmentOf(int alignment)
{
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignHCenter
                                     : alignment == 2 ? Qt::AlignRight
                                                      : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

// The advance is kept in whole złoty: an amount with grosze is refused, never rounded.
QString WholeZlotyRefusal(const QString& text)
{
    const QString refusal = AmountInputCheck()(text);
    // The ordinary amount check speaks first and its message wins. A remainder by kScale then
    // means a part below one złoty: 120 leaves none, while 120,50 leaves half of kScale and is
    // refused.
    if (!refusal.isEmpty() || TextToCurrency(text).Raw() % Currency::kScale == 0)
        return refusal;
    return u"„%1” ma grosze, a zaliczka jest w pełnych złotych. Nic nie zostało zaokrąglone: "
           u"popraw ją albo naciśnij Esc."_s.arg(text.trimmed());
}

} // namespace

TContributionMonthsFrame::TContributionMonthsFrame(UiServices& ui, QWidget* parent)
    : TObjectsFrame(ui, parent)
{
    setObjectName(u"ContributionMonthsFrame"_s);
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    // Only the cells of months kept here (or elsewhere before) take typing.
    ListView->SetNavigationMode(nmGrid);
    KeepColumnWidthsOnResize();
    // A column can only be editable as a whole, so this narrows it to single cells. The permission
    // is worked out anew at each attempt and follows the book's current first month.
    ListView->OnWantStartEditing = [this](TSmartListView&, TSmartListItem& item, int column,
                                          bool& allow) {
        const std::vector<ContributionCell> cells = CellsOf(item);
        allow = column < int(cells.size()) && cells[std::size_t(column)].Editable;
    };
}

void TContributionMonthsFrame::resizeEvent(QResizeEvent* event)
{
    // The base class must place its controls first, or it would undo the full-size geometry set
    // below.
    TObjectsFrame::resizeEvent(event);
    ListView->setGeometry(rect()); // no buttons below
}

void TContributionMonthsFrame::SetList(TContributionMonthsList* list)
{
    SetObjects(list);
}

std::vector<ContributionColumnSpec> TContributionMonthsFrame::Columns() const
{
    // Without a book the year is 2022, the same as the default of ContributionPeriod, so columns
    // and period agree.
    return BookContributionColumns(FBook ? FBook->Year.GetValue() : 2022);
}

ContributionPeriod TContributionMonthsFrame::Period() const
{
    return PeriodOf(FBook);
}

void TContributionMonthsFrame::SetupColumns()
{
    // Kept as a member because CellsOf, StoreItem and SetMonthHealth find cells by position in it;
    // it must always match the columns built below.
    FColumns = Columns();
    SmartListModel& columns = ListView->Columns();
    columns.ClearColumns();
    double total = 0;
    for (const ContributionColumnSpec& spec : FColumns)
        total += spec.Weight;
    ColumnWidths.clear();
    for (const ContributionColumnSpec& spec : FColumns) {
        TSmartListColumn& column = columns.AddColumn();
        column.SetCaption(spec.Caption);
        column.SetAlignment(AlignmentOf(spec.Alignment));
        column.SetEditable(spec.Kind != ContributionColumn::Month);
        if (spec.Kind != ContributionColumn::Month) {
            // A contribution paid or due is never below zero.
            column.SetInputCheck(spec.Kind == ContributionColumn::TaxAdvance
                                     ? WholeZlotyRefusal
                                     : AmountInputCheck(false));
            column.SetInputFormat(AmountInputFormat());
        }
        // Turned into shares of the whole: with the 2022 weights, which sum to 1.3, the month gets
        // 0.1 / 1.3 = 0.077 and each amount 0.231.
        ColumnWidths.push_back(spec.Weight / total);
    }
    ApplyColumnWidths();
}

// An item without a month object gives no cells, so filling it does nothing and editing it is
// refused.
std::vector<ContributionCell> TContributionMonthsFrame::CellsOf(const TSmartListItem& item) const
{
    const auto* month = dynamic_cast<const TContributionMonth*>(ObjectOf(item));
    return month ? FillContributionRow(*month, FColumns, Period())
                 : std::vector<ContributionCell>();
}

void TContributionMonthsFrame::FillItem(TSmartListItem& item)
{
    const std::vector<ContributionCell> cells = CellsOf(item);
    for (int c = 0; c < int(cells.size()); ++c)
        item.SetValues(c, cells[std::size_t(c)].Text);
}

bool TContributionMonthsFrame::StoreItem(TSmartListItem& item, bool)
{
    auto* month = dynamic_cast<TContributionMonth*>(ObjectOf(item));
    if (!month)
        return true;
    // The cells are computed afresh for their Editable flags, and only their texts are then
    // replaced by those in the grid. Locked cells therefore store 0 whatever they show.
    std::vector<ContributionCell> cells = CellsOf(item);
    for (int c = 0; c < int(cells.size()); ++c)
        cells[std::size_t(c)].Text = item.GetValues(c).toString();
    ReadContributionRow(*month, FColumns, cells);
    return true;
}

bool TContributionMonthsFrame::StoreAll(bool flag)
{
    // Must come before the base call, which stores from the items and would miss text still in the
    // open editor.
    ListView->EndEditing(); // what is being typed counts
    return TObjectsFrame::StoreAll(flag);
}

// Changes only the text in the grid; the month object gets the amount when the item is stored. If
// the columns are not set up yet or no row has that month, nothing happens.
void TContributionMonthsFrame::SetMonthHealth(int month, Currency amount)
{
    const int column = ColumnIndexOf(FColumns, ContributionColumn::Health);
    for (int row = 0; row < GetCount() && column >= 0; ++row) {
        TSmartListItem& item = ListView->Items().Items(row);
        const auto* object = dynamic_cast<const TContributionMonth*>(ObjectOf(item));
        if (!object || int(object->Month.GetValue()) != month)
            continue;
        // Formatted the same way as the amounts FillContributionRow produces, so StoreItem reads
        // it back like any other cell.
        item.SetValues(column, CurrencyToText(amount, 2, true, false));
        ListView->scrollTo(ListView->model()->index(row, column));
        return;
    }
}
