#include "DepreciationMonthsFrm.h"

#include "DepreciationPlan.h"
#include "FixedAsset.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TDepreciationMonthsFrame::TDepreciationMonthsFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"DepreciationMonthsFrame"_s);
    ListView = new QTableWidget(0, 3, this);
    ListView->setObjectName(u"ListView"_s);
    ListView->setHorizontalHeaderLabels({u"Miesiąc"_s, u"Kwota"_s, u"Zaksięgowano"_s});
    ListView->verticalHeader()->hide();
    ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    BRecalculate = new QPushButton(u"Przelicz niezaksięgowane..."_s, this);
    BRecalculate->setObjectName(u"BRecalculate"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView, 1);
    layout->addWidget(BRecalculate, 0, Qt::AlignRight);
    connect(ListView, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FFilling)
            return;
        ValidateAll(false);
        // Shows the amount as it was stored.
        if (item->column() == 1) {
            FFilling = true;
            const auto* month = reinterpret_cast<const TDepreciationMonth*>(
                ListView->item(item->row(), 0)->data(Qt::UserRole).value<quintptr>());
            item->setText(DepreciationAmountText(*month));
            FFilling = false;
        }
        if (OnItemChanged)
            OnItemChanged();
    });
}

void TDepreciationMonthsFrame::SetList(TDepreciationMonthsList* list)
{
    if (list == FMonths)
        return;
    // Rows of another list must not be read back into months that may be gone.
    FMonths = list;
    FFilling = true;
    ListView->setRowCount(0);
    FFilling = false;
}

void TDepreciationMonthsFrame::RefreshList()
{
    FFilling = true;
    ListView->setRowCount(0);
    for (int i = 0; FMonths && i < FMonths->GetCount(); ++i) {
        TDepreciationMonth* month = FMonths->GetItem(i);
        if (!month->IsNotDeleted())
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(month->Month.GetValue()));
        number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        number->setTextAlignment(Qt::AlignCenter);
        number->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(month)));
        auto* amount = new QTableWidgetItem(DepreciationAmountText(*month));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* booked = new QTableWidgetItem;
        booked->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        booked->setCheckState(month->Booked.GetValue() ? Qt::Checked : Qt::Unchecked);
        ListView->setItem(row, 0, number);
        ListView->setItem(row, 1, amount);
        ListView->setItem(row, 2, booked);
    }
    FFilling = false;
}

bool TDepreciationMonthsFrame::ValidateAll(bool)
{
    for (int row = 0; row < ListView->rowCount(); ++row) {
        auto* month = reinterpret_cast<TDepreciationMonth*>(
            ListView->item(row, 0)->data(Qt::UserRole).value<quintptr>());
        ReadDepreciationMonth(*month, ListView->item(row, 1)->text(),
                              ListView->item(row, 2)->checkState() == Qt::Checked);
    }
    return true;
}

void TDepreciationMonthsFrame::RepaintList()
{
    ListView->viewport()->update();
}
