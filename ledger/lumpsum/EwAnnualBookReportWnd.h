#pragma once

#include "ObjectListBaseWndEx.h"

#include <cstdint>

class QMenu;
class QPushButton;

namespace Lgdataspace {
class TEwBook;
}

// "Roczna struktura przychodu": the lump-sum record's year month by month and in total, from the
// record's tax computation, listed, printed and exported like any query result. The caller sets
// the fields before every showing.
class TEwAnnualBookReportWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    TEwAnnualBookReportWnd(UiServices& ui, PrintingServices& printing, QWidget* parent = nullptr);

    void RunQuery() override; // builds the result from the computation
    virtual void UpdateCaption();
    // Selects the row of the month (1-12) when the report has one.
    void SelectMonth(int month);
    void BCloseClick() { accept(); }
    void BSaveClick();

    Lgdataspace::TEwBook* Book = nullptr; // the caller's
    std::uint32_t PartnerId = 0;          // 0: the whole business
    bool Detailed = false;
    bool ClosedMonthsOnly = false;
    bool IncludeContributions = true;

    QPushButton* BSave;
    QPushButton* BPrint;
    QPushButton* BPreview;
    QPushButton* BPrintFormat;
    QPushButton* BPrinter;
    QPushButton* BClose;
    QMenu* SaveMenu;
};
