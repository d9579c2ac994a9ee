/*
 * Lays out one labelled edit per lump-sum rate in a caller's grid and moves their texts in and out
 * as an array. Index i means the same rate in FEdits, in the texts and in kLumpSumRates, so Show
 * and Texts do not depend on the order on screen.
 */
#include "LumpSumAmountEdits.h"

#include "EwBook.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// "8,5" in labels, "0850" in names: the rate in hundredths of a per cent.
QString RateLabel(double rate)
{
    return QString::number(rate).replace(u'.', u',');
}

} // namespace

LumpSumAmountEdits::LumpSumAmountEdits(QWidget* parent, QGridLayout& grid, int row, int column)
{
    // Counts down, so the last rate gets the top row. The test lowers i before the body runs,
    // which lets an unsigned index reach 0 and stop there.
    for (std::size_t i = FEdits.size(); i-- > 0;) {
        const double rate = Lgdataspace::kLumpSumRates[i];
        // The added half rounds to the nearest whole before the cut: 8.5 gives 850.5, then 850,
        // padded to 0850.
        const QString code = u"%1"_s.arg(int(rate * 100 + 0.5), 4, 10, QChar(u'0'));
        auto* label = new QLabel(u"Kwota %1%:"_s.arg(RateLabel(rate)), parent);
        label->setObjectName(u"LAmount"_s + code);
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(u"EAmount"_s + code);
        edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        grid.addWidget(label, row, column);
        grid.addWidget(edit, row, column + 1);
        ++row;
        FEdits[i] = edit;
    }
}

void LumpSumAmountEdits::Show(const LumpSumAmountTexts& texts)
{
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        FEdits[i]->setText(texts[i]);
}

LumpSumAmountTexts LumpSumAmountEdits::Texts() const
{
    LumpSumAmountTexts texts;
    for (std::size_t i = 0; i < FEdits.size(); ++i)
        texts[i] = FEdits[i]->text();
    return texts;
}
