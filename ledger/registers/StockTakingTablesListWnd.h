#pragma once

#include "ObjectListBaseWndEx.h"

class QMenu;
class QPushButton;

namespace Lgdataspace {
class TBook;
}

// "Tabela spisów z natury (remanentów)": the stock-takings of one book, computed from the book
// at each loading and listed, sorted, summed, printed and exported like any query result.
class TStockTakingTablesListWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    TStockTakingTablesListWnd(UiServices& ui, PrintingServices& printing,
                              QWidget* parent = nullptr);

    void RunQuery() override;      // ExecuteQuery
    void ReloadResults() override; // sorted by date
    void BCloseClick() { accept(); }
    void BSaveClick();

    Lgdataspace::TBook* Book = nullptr; // the caller's
    QPushButton* BClose;
    QPushButton* BSave;
    QPushButton* BPrint;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QMenu* PopupMenu;
    QMenu* SaveMenu;
};
