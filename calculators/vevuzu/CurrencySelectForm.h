#pragma once

#include "BaseForm.h"

#include <cstdint>

class QComboBox;
class QPushButton;
class QTreeWidget;

// The currency picker: all currencies, or those of the central bank's table A or B.
class TCurrencySelectWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TCurrencySelectWnd(QWidget* parent = nullptr);

    // Preselects a currency of 1..count (other ids keep the earlier choice); gives the count.
    int SetSelectedId(std::uint32_t id);
    std::uint32_t FCurrencyId = 0;

    void FormShow();
    void FillList();
    void BSelectClick();
    void ListColumnClick(int column);
    int SortColumn() const { return FSortColumn; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int FSortColumn = 0;
    QComboBox* FRange = nullptr;
    QTreeWidget* FList = nullptr;
    QPushButton* FSelect = nullptr;
};
