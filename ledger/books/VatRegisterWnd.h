#pragma once

#include "ObjectListBaseWndEx.h"
#include "VatRegisterOutput.h"

class QLabel;
class QMenu;
class QPushButton;
class TNewVatRegisterWnd;
class THtmlVatRegisterWnd;
class TPdfExportParamsWnd;
class TPdfVatRegisterWnd;
class TPrintVatRegisterFormatWnd;
class TPrintVatRegisterWnd;
class TSelectQuery;
class TSelectRecord;

// A VAT register ("rejestr VAT"): the sales or purchase register of the chosen books for one
// month or quarter, rebuilt by the ledger's query on every run from the answers of the dialog,
// with column sums, print, preview and saving. Made once and shown modally only.
class TVatRegisterWnd : public TObjectListBaseWndEx
{
    Q_OBJECT
public:
    using TRateItem = ::TRateItem;

    // The dialog is read every time the query runs; it must outlive the window.
    TVatRegisterWnd(UiServices& ui, PrintingServices& printing, TNewVatRegisterWnd& dialog,
                    QWidget* parent = nullptr);
    ~TVatRegisterWnd() override;

    virtual void PrepareResult(TSelectQuery& query);
    virtual void SetQueryParams(TSelectQuery& query);
    virtual void UpdateCaption();
    // The period's net, VAT and gross under the list, whatever is selected; the sum strip
    // shows the selection's.
    void ShowPeriodTotals();
    virtual void IsRowSummed(const TSelectRecord& record, bool& include) const;
    void ReloadResults() override;
    void EditReportFormat() override;
    // The format window from the current layout, and back after OK.
    virtual void LoadFormatWnd();
    virtual void SaveFormatWnd();

    void BCloseClick();
    void BPrintClick();

    // The output's hooks write the printed and saved table.
    VatRegisterOutput& RegisterOutput() const { return *FOutput; }

    int FKind = 0; // 1 sales, 2 purchases
    bool FQuarterly = false;
    int FPeriod = 0;
    unsigned FYear = 0;
    bool FShowBookItemPos = false;

    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* LPeriodTotals;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button2;
    QPushButton* BPrint;
    QPushButton* BMenu;
    QPushButton* BClose;
    QMenu* PopupMenu;
    QMenu* popSaveReportAs;
    TPrintVatRegisterFormatWnd* FormatWnd; // owned as a child, as the windows below
    // The register's variants of the print, PDF and HTML option windows. The register prints
    // and saves PDF without options and uses the list's own HTML window, so they stay unused
    // until a caller offers them.
    TPrintVatRegisterWnd* PrintVatRegisterWnd;
    TPdfExportParamsWnd* PdfParamsWnd;
    TPdfVatRegisterWnd* PdfVatRegisterWnd;
    THtmlVatRegisterWnd* HtmlVatRegisterWnd;

private:
    TNewVatRegisterWnd& FDialog;
    VatRegisterOutput* FOutput; // owned by the base's Output
};

// What the main window's "Rejestry VAT..." does: the dialog, then the register built from its
// answers, again until the dialog is cancelled.
void RunVatRegisters(UiServices& ui, TNewVatRegisterWnd& dialog, TVatRegisterWnd& window,
                     QWidget* mainWindow);
