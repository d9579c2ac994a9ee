#include "EmployeeContributionMonthsFrm.h"

#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthForm.h"
#include "NumberUtils.h"
#include "UiServices.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeeContributionMonthsFrame::TEmployeeContributionMonthsFrame(
    UiServices& ui, TEmployeeContributionMonthWnd& monthWnd, QWidget* parent)
    : QFrame(parent), FUi(ui), FMonthWnd(monthWnd)
{
    setObjectName(u"ContributionMonthsFrame"_s);
    ListView = new QTableWidget(0, 5, this);
    ListView->setObjectName(u"ListView"_s);
    ListView->setHorizontalHeaderLabels(
        {u"M-c"_s, u"Kwota brutto"_s, u"ZUS zatrudniony"_s, u"ZUS pracodawca"_s, u"PIT"_s});
    ListView->verticalHeader()->hide();
    ListView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    connect(ListView, &QTableWidget::cellClicked, this, [this](int row, int) { OpenMonth(row); });
}

void TEmployeeContributionMonthsFrame::SetList(TEmployeeContributionMonthsList* list)
{
    FMonths = list;
}

void TEmployeeContributionMonthsFrame::RefreshList()
{
    ListView->setRowCount(0);
    for (int i = 0; FMonths && i < FMonths->GetCount(); ++i) {
        TEmployeeContributionMonth* month = FMonths->GetItem(i);
        if (!month->IsNotDeleted())
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        auto* number = new QTableWidgetItem(QString::number(month->Month.GetValue()));
        number->setTextAlignment(Qt::AlignCenter);
        number->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(month)));
        ListView->setItem(row, 0, number);
        FillRow(row);
    }
}

void TEmployeeContributionMonthsFrame::FillRow(int row)
{
    const QTableWidgetItem* first = ListView->item(row, 0);
    const auto* month = first ? reinterpret_cast<const TEmployeeContributionMonth*>(
                                    first->data(Qt::UserRole).value<quintptr>())
                              : nullptr;
    if (!month)
        return;
    const Currency amounts[] = {month->GetGrossTotal(), month->GetEmployeeContributionsTotal(),
                                month->GetEmployerContributionsTotal(),
                                Currency::FromRaw(month->TaxDue.GetValue())};
    for (int c = 0; c < 4; ++c) {
        auto* cell = new QTableWidgetItem(CurrencyToText(amounts[c], 2, true, false));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ListView->setItem(row, c + 1, cell);
    }
}

void TEmployeeContributionMonthsFrame::OpenMonth(int row)
{
    const QTableWidgetItem* first = ListView->item(row, 0);
    auto* month = first ? reinterpret_cast<TEmployeeContributionMonth*>(
                              first->data(Qt::UserRole).value<quintptr>())
                        : nullptr;
    if (!month)
        return;
    if (OnBeforeOpen)
        OnBeforeOpen();
    FMonthWnd.Object = month;
    FMonthWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FMonthWnd, window());
    if (FUi.RunModal(FMonthWnd) == QDialog::Accepted)
        FillRow(row);
}

void TEmployeeContributionMonthsFrame::RepaintList()
{
    ListView->viewport()->update();
}
