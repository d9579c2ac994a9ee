#pragma once

#include "EwBookSettings.h"

#include <array>

class QGridLayout;
class QLineEdit;
class QWidget;

// The nine right-aligned amount edits of the lump-sum rates with their labels ("Kwota 17%:"),
// laid out from the highest rate down; named EAmount1700 ... EAmount0300.
class LumpSumAmountEdits
{
public:
    // Adds a label and an edit per row of grid from row on, in columns column and column + 1.
    LumpSumAmountEdits(QWidget* parent, QGridLayout& grid, int row, int column);

    void Show(const LumpSumAmountTexts& texts);
    LumpSumAmountTexts Texts() const;
    // The edit of the rate at index of the model's rate table.
    QLineEdit* Edit(std::size_t index) const { return FEdits[index]; }

    static constexpr int kRows = int(kLumpSumRateCount);

private:
    std::array<QLineEdit*, kLumpSumRateCount> FEdits{}; // owned by their Qt parent
};
