#include "DepreciationMonthsFrm.h"

#include "DepreciationPlan.h"
#include "FixedAsset.h"
#include "InputRule.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QPushButton>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

constexpr int kAmountColumn = 1;

} // namespace

TDepreciationMonthsFrame::TDepreciationMonthsFrame(UiServices& ui, QWidget* parent)
    : TObjectsFrame(ui, parent)
{
    setObjectName(u"DepreciationMonthsFrame"_s);
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    BRecalculate = new QPushButton(u"Przelicz niezaksięgowane..."_s, this);
    BRecalculate->setObjectName(u"BRecalculate"_s);
    StoreOnChange = true; // shows the amount as it was stored
    ListView->SetNavigationMode(nmGrid);
    KeepColumnWidthsOnResize();
    SetupColumns();
}

void TDepreciationMonthsFrame::resizeEvent(QResizeEvent* event)
{
    TObjectsFrame::resizeEvent(event);
    // On the button row the base frame keeps below the list, at the right.
    const int width = BRecalculate->sizeHint().width();
    BRecalculate->setGeometry(this->width() - width, BAdd->y(), width, BAdd->height());
}

void TDepreciationMonthsFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    columns.ClearColumns();
    TSmartListColumn& month = columns.AddColumn();
    month.SetCaption(u"Miesiąc"_s);
    month.SetAlignment(Qt::AlignCenter);
    month.SetEditable(false);
    TSmartListColumn& amount = columns.AddColumn();
    amount.SetCaption(u"Kwota"_s);
    amount.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount.SetInputCheck(AmountInputCheck());
    amount.SetInputFormat(AmountInputFormat());
    TSmartListColumn& booked = columns.AddColumn();
    booked.SetCaption(u"Zaksięgowano"_s);
    booked.SetAlignment(Qt::AlignCenter);
    ListView->SetDataType(booked, dtBool);
    booked.SetEditMode(emCheckBox);
    ColumnWidths = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    ApplyColumnWidths();
}

void TDepreciationMonthsFrame::SetList(TDepreciationMonthsList* list)
{
    if (list == FMonths)
        return;
    // Rows of another list must not be read back into months that may be gone.
    FMonths = list;
    SetObjects(list);
    const FlagScope updating(Updating);
    ListView->Clear();
}

void TDepreciationMonthsFrame::FillItem(TSmartListItem& item)
{
    const auto* month = dynamic_cast<const TDepreciationMonth*>(ObjectOf(item));
    if (!month)
        return;
    item.SetValues(0, QString::number(month->Month.GetValue()));
    item.SetValues(kAmountColumn, DepreciationAmountText(*month));
    item.SetValues(2, month->Booked.GetValue());
}

bool TDepreciationMonthsFrame::StoreItem(TSmartListItem& item, bool)
{
    if (auto* month = dynamic_cast<TDepreciationMonth*>(ObjectOf(item)))
        ReadDepreciationMonth(*month, item.GetValues(kAmountColumn).toString(),
                              item.GetValues(2).toBool());
    return true;
}
