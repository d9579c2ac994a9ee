#pragma once

#include "AnnualReportRules.h"

#include "ObjectListBaseWndEx.h"

class QMenu;
class QPushButton;
class QToolButton;
class TSelectQuery;

// "Roczna struktura przychodu ...": the months of the year with revenue, costs and income, and on
// request the contributions and the tax cumulated, as the ledger's book summary query computes
// them for the books and the partner the caller set in the fields.
class TAnnualBookReportWnd : public TObjectListBaseWndEx, public AnnualBookReportFields
{
    Q_OBJECT
public:
    TAnnualBookReportWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);

    virtual void SetQueryParams(TSelectQuery& query);
    // Called by the result grid after each reload.
    virtual void UpdateCaption();

    QPushButton* BClose;
    QToolButton* BSave; // the PDF action, the other file outputs in its drop-down
    QPushButton* BPrint;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QMenu* PopupMenu;
    QMenu* SaveMenu;
};
