#pragma once

#include <QFrame>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TEquipmentRecordItemWnd;
class UiServices;

namespace Lgdataspace {
class TEquipmentRecordItem;
class TEquipmentRecordItemsList;
} // namespace Lgdataspace

// The items of the equipment record: a check list with adding, editing (a click on a row),
// deleting the checked rows, moving and searching by document number or name.
class TEquipmentRecordItemsFrame : public QFrame
{
    Q_OBJECT
public:
    TEquipmentRecordItemsFrame(UiServices& ui, TEquipmentRecordItemWnd& itemWnd,
                               QWidget* parent = nullptr);

    virtual void SetList(Lgdataspace::TEquipmentRecordItemsList* list);
    virtual void RefreshList();
    virtual void FillRow(int row);
    // True when the user saved the new item.
    virtual bool EditNew(Lgdataspace::TEquipmentRecordItem& item);
    virtual void EditItem(int row);
    virtual void ItemClicked(int row);
    bool ValidateAll(bool validate) const;
    void UncheckAll();
    int RowCount() const;
    int GetCheckedCount() const;

    void BAddClick();
    void BDeleteClick();
    void MoveSelected(int step);
    void BSearchClick();
    void BSearchNextClick();

    QTableWidget* ListView;
    QPushButton* BUp;
    QPushButton* BDown;
    QPushButton* BDelete;
    QPushButton* BAdd;
    QComboBox* CBSearchField;
    QLineEdit* ESearch;
    QPushButton* BSearch;
    QPushButton* BSearchNext;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns' shares of the list's width.
    void SetColumnWidths();
    Lgdataspace::TEquipmentRecordItem* ItemOf(int row) const;
    bool Matches(const Lgdataspace::TEquipmentRecordItem& item) const;
    // Checks the first matching row from row on; false when none.
    bool SearchFrom(int row);
    UiServices& FUi;
    TEquipmentRecordItemWnd& FItemWnd;
    Lgdataspace::TEquipmentRecordItemsList* FItems = nullptr;
    int FLastFound = -1;
};
