/*
 * Shows salary items as a grid and writes each edit back into the item the row stands for. One
 * table, kFlags, ties each flag column to a boolean property, and SetupColumns, FillItem and
 * StoreItem walk it in the same order, so a caption, its check box and its property stay together.
 * The constructor builds the columns; SetList then hands over the items, FillItem copies an item
 * into its row and StoreItem copies the row back.
 */
#include "IncidentalSalaryItemsFrm.h"

#include "IncidentalSalaryItem.h"
#include "InputRule.h"
#include "NumberUtils.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

using Flag = TBooleanProperty TIncidentalSalaryItem::*;
// A grid caption with the item property behind it, held as a pointer to member so that one loop
// can serve every flag.
struct FlagColumn
{
    const char16_t* Caption;
    Flag Member;
};
// FP and FGŚP edit the flags the month's computation reads for those bases (1061, 1062).
constexpr FlagColumn kFlags[] = {{u"EME", &TIncidentalSalaryItem::InRetirementBase},
                                 {u"REN", &TIncidentalSalaryItem::InDisabilityBase},
                                 {u"WYP", &TIncidentalSalaryItem::InAccidentalBase},
                                 {u"CHO", &TIncidentalSalaryItem::InSicknessBase},
                                 {u"FP", &TIncidentalSalaryItem::InFpBase},
                                 {u"FGŚP", &TIncidentalSalaryItem::InFgspBase},
                                 {u"ZDR", &TIncidentalSalaryItem::InHealthBase},
                                 {u"PIT", &TIncidentalSalaryItem::InTaxBase},
                                 {u"UKŚ", &TIncidentalSalaryItem::InMidClassBase}};
// Column 0 is the check column, so the data starts at 1. Flag f sits in column 3 + f: PIT has
// index 7 in kFlags and so column 10. These numbers must follow the order in which SetupColumns
// adds the columns.
constexpr int kTitleColumn = 1;
constexpr int kAmountColumn = 2;
constexpr int kFirstFlagColumn = 3;
constexpr double kFlagWidth = 0.07;

} // namespace

TIncidentalSalaryItemsFrame::TIncidentalSalaryItemsFrame(UiServices& ui, QWidget* parent)
    : TObjectsCheckFrame(ui, parent)
{
    setObjectName(u"IncidentalSalaryItemsFrame"_s);
    SBPick->setVisible(false);
    StoreOnChange = true; // shows the amount as it was stored
    ListView->SetNavigationMode(nmGrid);
    KeepColumnWidthsOnResize();
    SetupColumns();
}

void TIncidentalSalaryItemsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    columns.ClearColumns();
    TSmartListColumn& check = columns.AddColumn();
    check.SetAlignment(Qt::AlignCenter);
    ListView->SetDataType(check, dtCheck);
    TSmartListColumn& title = columns.AddColumn();
    title.SetCaption(u"Tytuł / opis"_s);
    title.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TSmartListColumn& amount = columns.AddColumn();
    amount.SetCaption(u"Kwota"_s);
    amount.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount.SetInputCheck(AmountInputCheck());
    amount.SetInputFormat(AmountInputFormat());
    // The assignment drops the widths of an earlier call before the flags add theirs. The shares
    // add up to 1: 0.37 here and 9 × 0.07 = 0.63 for the flags, so another flag needs room taken
    // from the others.
    ColumnWidths = {0.05, 0.22, 0.1};
    for (const FlagColumn& f : kFlags) {
        TSmartListColumn& flag = columns.AddColumn();
        flag.SetCaption(QString::fromUtf16(f.Caption));
        flag.SetAlignment(Qt::AlignCenter);
        ListView->SetDataType(flag, dtBool);
        flag.SetEditMode(emCheckBox);
        ColumnWidths.push_back(kFlagWidth);
    }
    ApplyColumnWidths();
}

void TIncidentalSalaryItemsFrame::SetList(TIncidentalSalaryItemsList* list)
{
    SetObjects(list);
}

// A row whose object is not a salary item is left as it is.
void TIncidentalSalaryItemsFrame::FillItem(TSmartListItem& row)
{
    const auto* item = dynamic_cast<const TIncidentalSalaryItem*>(ObjectOf(row));
    if (!item)
        return;
    row.SetValues(kTitleColumn, item->Title.GetValue());
    row.SetValues(kAmountColumn, CurrencyToText(item->Amount.GetValue(), 2, true, false));
    for (int f = 0; f < int(std::size(kFlags)); ++f)
        row.SetValues(kFirstFlagColumn + f, (item->*kFlags[f].Member).GetValue());
}

// The reverse of FillItem: the amount goes back from text to currency, and the flags are read from
// the columns FillItem wrote. A row without a salary item has nothing to store and still counts as
// stored.
bool TIncidentalSalaryItemsFrame::StoreItem(TSmartListItem& row, bool)
{
    auto* item = dynamic_cast<TIncidentalSalaryItem*>(ObjectOf(row));
    if (!item)
        return true;
    item->Title.SetAsString(row.GetValues(kTitleColumn).toString());
    item->Amount.SetValue(TextToCurrency(row.GetValues(kAmountColumn).toString()));
    for (int f = 0; f < int(std::size(kFlags)); ++f)
        (item->*kFlags[f].Member).SetValue(row.GetValues(kFirstFlagColumn + f).toBool());
    return true;
}
