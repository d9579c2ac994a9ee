#include "DepreciationMonthsFrm.h"

#include "DepreciationPlan.h"
#include "ExactDecimal.h"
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
    // A month writes off no more than is left of the value, and nothing below zero.
    amount.SetInputCheck([this](const QString& text) {
        const std::optional<double> most = MostOfTheEditedMonth();
        return most ? NumberInputCheck(false, true, kAmountDecimals, most)(text)
                    : AmountInputCheck(false)(text);
    });
    amount.SetInputFormat(AmountInputFormat());
    TSmartListColumn& booked = columns.AddColumn();
    booked.SetCaption(u"Zaksięgowano"_s);
    booked.SetAlignment(Qt::AlignCenter);
    ListView->SetDataType(booked, dtBool);
    booked.SetEditMode(emCheckBox);
    ColumnWidths = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    ApplyColumnWidths();
}

std::optional<double> TDepreciationMonthsFrame::MostOfTheEditedMonth() const
{
    // The grid edits the cell it has selected.
    const QModelIndex cell = ListView->SelectedCell();
    const int row = cell.isValid() ? cell.row() : ListView->currentIndex().row();
    if (row < 0 || row >= GetCount())
        return std::nullopt;
    const auto* month =
        dynamic_cast<const TDepreciationMonth*>(ObjectOf(ListView->Items().Items(row)));
    const std::optional<Currency> most = month ? MostDepreciationOf(*month) : std::nullopt;
    // money-double: the bound of the typed text's check, which compares numbers as typed
    return most ? std::optional<double>(ExactDecimal::FromCurrency(*most).NearestDouble())
                : std::nullopt;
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
