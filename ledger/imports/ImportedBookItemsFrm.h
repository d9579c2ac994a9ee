#pragma once

#include "ImportedBookItemsModel.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class UiServices;

namespace Importedbookitems {

// The check list of imported entries: the model's columns sharing the list's width by their
// weights, a header click sorting by its column, and a search strip that selects the next row
// whose cell in the chosen column holds a phrase.
class TImportedBookItemsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TImportedBookItemsFrame(UiServices& ui, QWidget* parent = nullptr);

    void SetOwnedList(const TBasicObjectList* list) { Model.SetOwnedList(list); }
    void RefreshList();
    void ArrangeList();
    void ColumnClick(int column);
    void FillSearchFieldList();
    void SBSearchItemClick();
    void SBSearchNextItemClick();

    ImportedBookItemsModel Model;
    QTableView* ListView;
    QWidget* SearchPanel;
    QLabel* LSearchField;
    QComboBox* CBSearchField;
    QLineEdit* ESearchPhrase;
    QToolButton* SBSearchItem;
    QToolButton* SBSearchNextItem;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SearchFrom(int row);

    UiServices& FUi;
};

} // namespace Importedbookitems
