#pragma once

#include <QFrame>

#include <functional>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace Lgdataspace {
class TIncidentalSalaryItemsList;
}

// The month's incidental salary items, edited in place: title, amount and the bases the amount
// enters.
class TIncidentalSalaryItemsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TIncidentalSalaryItemsFrame(QWidget* parent = nullptr);

    virtual void SetList(Lgdataspace::TIncidentalSalaryItemsList* list);
    virtual void RefreshList();
    void BAddClick();
    void BDeleteClick();
    void MoveSelected(int step);

    QTableWidget* ListView;
    QPushButton* BUp;
    QPushButton* BDown;
    QPushButton* BDelete;
    QPushButton* BAdd;
    // Raised after a cell was edited, an item added or items deleted.
    std::function<void()> OnItemChanged;
    std::function<void()> OnItemAdded;
    std::function<void()> OnItemDeleted;

private:
    void CellChanged(QTableWidgetItem* cell);
    Lgdataspace::TIncidentalSalaryItemsList* FItems = nullptr;
    bool FFilling = false;
};
