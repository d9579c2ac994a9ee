#pragma once

#include "ObjectListBaseWndEx.h"

#include <cstdint>
#include <vector>

class QPushButton;
struct TSelectQueryData;

// The window of the JPK_V7 record pickers: the collected records in a checked grid sorted by a
// click on a column title; "Dalej >>" keeps the checked ones.
class JpkV7PickerWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    JpkV7PickerWnd(UiServices& ui, PrintingServices& printing, int keyColumn,
                   QWidget* parent = nullptr);

    // Replaces the result by the rows (the key column first).
    void LoadRows(const TSelectQueryData& rows);
    void RunQuery() override {}
    // The ids of the rows left unchecked, in grid order.
    std::vector<std::uint32_t> UncheckedIds() const;
    int ShowPicker(QWidget* parent);

    void BNextClick();
    void BCheckAllClick();
    void BUncheckAllClick();
    void BCancelClick();
    void reject() override { BCancelClick(); }

    QPushButton* BNext;
    QPushButton* BCheckAll;
    QPushButton* BUncheckAll;
    QPushButton* BCancel;

    // Every row starts checked.
    void ReloadResults() override;
};
