/*
 * Offers the lump-sum rates in a drop-down and translates between the chosen row and the rate. The
 * rows are added in the order of kLumpSumRates, so a row index is also an index into that table;
 * both accessors depend on this.
 */
#include "DefaultEwRateFrame.h"

#include "EwBookSettings.h"

#include "EwBook.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TDefaultEwRateFrame::TDefaultEwRateFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"DefaultEwRateFrame"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CBRates = new QComboBox(this);
    CBRates->setObjectName(u"CBRates"_s);
    for (const double rate : Lgdataspace::kLumpSumRates)
        CBRates->addItem(LumpSumRatePickText(rate));
    CBRates->setMaxVisibleItems(12);
    CBRates->setCurrentIndex(0);
    layout->addWidget(CBRates);
}

double TDefaultEwRateFrame::GetRate() const
{
    const int index = CBRates->currentIndex();
    // An empty choice is index -1, which must not reach the table.
    if (index < 0 || index >= int(kLumpSumRateCount))
        return 3.0;
    return Lgdataspace::kLumpSumRates[index];
}

void TDefaultEwRateFrame::SetRate(double rate)
{
    // An unknown rate comes back as a negative index, raised here to 0, the 3 per cent row.
    CBRates->setCurrentIndex(std::max(LumpSumRateIndex(rate), 0));
}
