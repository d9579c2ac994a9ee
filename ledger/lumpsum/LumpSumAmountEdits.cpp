/*
 * Builds a label and an amount edit for each lump-sum rate and moves the texts between the edits
 * and an array indexed like the rate table.
 */
#include "LumpSumAmountEdits.h"

#include "EwBook.h"
#include "InputGuard.h"
#include "NamedControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

LumpSumAmountEdits::LumpSumAmountEdits(QWidget* parent, QGridLayout& grid, int row, int column)
{
    // The unsigned index is tested, then lowered, so the body sees 8 down to 0 without wrapping.
    for (std::size_t i = FEdits.size(); i-- > 0;) {
        const double rate = Lgdataspace::kLumpSumRates[i];
        const QString name = LumpSumAmountEditName(rate);
        // mid(1) swaps the first letter: EAmount1700 gets the label LAmount1700.
        auto* label =
            NamedLabel(parent, u"L"_s + name.mid(1), u"Kwota %1%:"_s.arg(LumpSumRateLabel(rate)));
        QLineEdit* edit = NamedAmountEdit(parent, name);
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
        texts[i] = TakenText(GuardOf(*FEdits[i]));
    return texts;
}
