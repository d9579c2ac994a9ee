/*
 * Maps a combo box of twelve months and one later entry to periods 1 to 13, and reports a user's
 * choice. FillPeriods has to run before SetPeriod, since an empty box accepts no period.
 */
#include "CashRegisterPeriodFrame.h"

#include "LanguageTexts.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TCashRegisterPeriodFrame::TCashRegisterPeriodFrame(QWidget* parent)
    : QFrame(parent), CBPeriods(new QComboBox(this))
{
    setObjectName(u"CashRegisterPeriodFrame"_s);
    CBPeriods->setObjectName(u"CBPeriods"_s);
    CBPeriods->setMaxVisibleItems(13);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBPeriods);
    connect(CBPeriods, &QComboBox::activated, this, &TCashRegisterPeriodFrame::CBPeriodsSelect);
}

int TCashRegisterPeriodFrame::GetPeriod() const
{
    // Row 0 is period 1, and no selection (-1) gives 0.
    return CBPeriods->currentIndex() + 1;
}

void TCashRegisterPeriodFrame::SetPeriod(int period)
{
    // Period 13 selects row 12; 0 or 14 clears the selection.
    CBPeriods->setCurrentIndex(period >= 1 && period <= CBPeriods->count() ? period - 1 : -1);
}

void TCashRegisterPeriodFrame::FillPeriods()
{
    // Clearing loses the earlier choice, so the period has to be set again after a refill.
    CBPeriods->clear();
    for (int month = 0; month < 12; ++month)
        CBPeriods->addItem(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month));
    CBPeriods->addItem(u"(późniejsze)"_s);
}

void TCashRegisterPeriodFrame::CBPeriodsSelect()
{
    if (OnPeriodChanged)
        OnPeriodChanged(this);
}
