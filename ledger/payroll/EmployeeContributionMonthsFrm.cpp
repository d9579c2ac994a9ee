/*
 * Lists a year's months as read-only rows and opens the month window for the one chosen. SetList
 * hands over the months, FillItem turns each into the texts of its row, and ShowMonth moves the
 * current row without opening anything. OpenMonth lends the record to the month window passed in
 * by reference and redraws the row if the window was accepted.
 */
#include "EmployeeContributionMonthsFrm.h"

#include "BaseForm.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionMonthForm.h"
#include "NumberUtils.h"
#include "RecordLists.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QPushButton>
#include <QToolButton>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEmployeeContributionMonthsFrame::TEmployeeContributionMonthsFrame(
    UiServices& ui, TEmployeeContributionMonthWnd& monthWnd, QWidget* parent)
    : TObjectsCheckFrame(ui, parent), FMonthWnd(monthWnd)
{
    setObjectName(u"ContributionMonthsFrame"_s);
    SetUpRecordList(*this, [this](TSmartListItem& item) { OpenMonth(item); });
    // The base frame brings buttons to add, move and delete rows; they are hidden because months
    // are neither added, moved nor deleted here.
    for (QWidget* button : std::initializer_list<QWidget*>{BAdd, BUp, BDown, BDelete})
        button->setVisible(false);
    SetupColumns();
}

void TEmployeeContributionMonthsFrame::resizeEvent(QResizeEvent* event)
{
    // The base handler goes first, so that the geometry set after it is the one that stays.
    TObjectsCheckFrame::resizeEvent(event);
    ListView->setGeometry(rect()); // no buttons below
}

void TEmployeeContributionMonthsFrame::SetupColumns()
{
    // The widths are shares of the list: 0.1 for the month and four times 0.225 for the amounts
    // make 1.
    SetUpRecordColumns(*this,
                       {{u"M-c"_s, Qt::AlignCenter},
                        {u"Kwota brutto"_s, Qt::AlignRight},
                        {u"ZUS zatrudniony"_s, Qt::AlignRight},
                        {u"ZUS pracodawca"_s, Qt::AlignRight},
                        {u"PIT"_s, Qt::AlignRight}},
                       {0.1, 0.225, 0.225, 0.225, 0.225}, false);
}

void TEmployeeContributionMonthsFrame::SetList(TEmployeeContributionMonthsList* list)
{
    SetObjects(list);
}

void TEmployeeContributionMonthsFrame::FillItem(TSmartListItem& item)
{
    const auto* month = dynamic_cast<const TEmployeeContributionMonth*>(ObjectOf(item));
    if (!month)
        return;
    // In the order of the columns set up in SetupColumns, after the month number.
    const Currency amounts[] = {month->GetGrossTotal(), month->GetEmployeeContributionsTotal(),
                                month->GetEmployerContributionsTotal(), month->TaxDue.GetValue()};
    item.SetValues(0, QString::number(month->Month.GetValue()));
    // Column 0 holds the month number, so amounts[0] goes to column 1 and amounts[3] to column 4.
    for (int c = 0; c < int(std::size(amounts)); ++c)
        item.SetValues(c + 1, CurrencyToText(amounts[c], 2, true, false));
}

void TEmployeeContributionMonthsFrame::ShowMonth(int month)
{
    // The row is found by the month number, not by position. If no row has it, the current row
    // stays as it was.
    for (int row = 0; row < GetCount(); ++row) {
        TSmartListItem& item = ListView->Items().Items(row);
        const auto* object = dynamic_cast<const TEmployeeContributionMonth*>(ObjectOf(item));
        if (object && int(object->Month.GetValue()) == month) {
            // The rows are read only: the current row is set without an editor to open.
            const QModelIndex cell = ListView->model()->index(row, 0);
            ListView->setCurrentIndex(cell);
            ListView->scrollTo(cell);
            return;
        }
    }
}

bool TEmployeeContributionMonthsFrame::StoreItem(TSmartListItem&, bool)
{
    return true; // the months are edited in their window
}

void TEmployeeContributionMonthsFrame::OpenMonth(TSmartListItem& item)
{
    auto* month = dynamic_cast<TEmployeeContributionMonth*>(ObjectOf(item));
    if (!month)
        return;
    // Has to run before the month is handed over below, so that the window starts from settings
    // already stored.
    if (OnBeforeOpen)
        OnBeforeOpen();
    FMonthWnd.Object = month;
    FMonthWnd.BeginEdit(true);
    const TDynamicPopupScope popup(FMonthWnd, window());
    // The month window edits the record itself; after an accepted edit the row still has the old
    // texts and is filled again.
    if (Ui().RunModal(FMonthWnd) == QDialog::Accepted)
        FillItem(item);
}
