#pragma once

#include "ImportedBookItemsModel.h"

#include <QFrame>

class QTableView;

namespace Importedbookitems {

// The check list of imported entries: the model's columns sharing the list's width by their
// weights, a header click sorting by its column.
class TImportedBookItemsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TImportedBookItemsFrame(QWidget* parent = nullptr);

    void SetOwnedList(const TBasicObjectList* list) { Model.SetOwnedList(list); }
    void RefreshList();
    void ArrangeList();
    void ColumnClick(int column);

    ImportedBookItemsModel Model;
    QTableView* ListView;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Importedbookitems
