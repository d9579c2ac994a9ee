#pragma once

#include "BookMonthsBaseWnd.h"

#include <functional>

class TBookItemsViewModeFrame;
class TSaveCsvBookWnd;
class TSaveHtmlBookWnd;
class TSaveXlsBookWnd;

namespace Lgdataspace {
class TBook;
class TBookMonth;
} // namespace Lgdataspace

// The working window of one book: pick a month, move it through its statuses, keep its entries
// in the grid in the book or the VAT view, print its page, and open the book's yearly windows.
// Every change is stored in the ledger and saved to the data file at once.
class TBookWnd : public BookMonthsBaseWnd
{
    Q_OBJECT
public:
    TBookWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
             SignaturePrompts& signature, QWidget* parent = nullptr);
    ~TBookWnd() override;

    using TObjectBaseWndEx::UpdateControls;
    void ShowObject(bool initial) override;
    void MakePrintScript(TStringList& script) override;
    bool CanAccept() override;

    void LoadMonthItems();
    void MonthSelected();
    // The month buttons, print buttons and the caption.
    void UpdateControls();
    void SetMonthStatus(std::uint32_t status);
    void StoreBook();
    void ViewModeSelected();
    // The selected month's page: format 0 HTML, 2 spreadsheet XML; written after the save
    // window closed with OK.
    virtual void ExportPage(int format);
    void popCSVClick();

    // Windows of later parts reached through the book menu; an action without one stays off.
    std::function<void(Lgdataspace::TBook&, QWidget&)> OnAnnualReport;
    std::function<void(Lgdataspace::TBook&, QWidget&)> OnBookSummary;
    std::function<void(Lgdataspace::TBook&, QWidget&)> OnStockTakingsTable;
    std::function<bool(Lgdataspace::TBook&, QWidget&)> OnContributions;
    // The book properties dialog: true when the user accepted.
    std::function<bool(Lgdataspace::TBook&, QWidget&)> OnProperties;
    // Applies the actions' enabled states after the hooks above were set.
    void UpdateBookMenu();
    // The save windows of the page exports, not owned; an export without its window stays off.
    TSaveHtmlBookWnd* SaveHtmlWnd = nullptr;
    TSaveXlsBookWnd* SaveXlsWnd = nullptr;
    TSaveCsvBookWnd* SaveCsvWnd = nullptr;

    Lgdataspace::TBook* FBook = nullptr; // the window's object, not owned

    TBookItemsViewModeFrame* BookItemsViewModeFrame;
    QAction* AAnnualReport;
    QAction* ABookSummary;
    QAction* AStockTakingsTable;
    QAction* AZUS;
    QAction* AProperties;
    QPushButton* BExport; // hidden: nothing shown opens the export menu
    QMenu* ExportMenu;
    QAction* popXLS;
    QAction* popCSV;
    QAction* popHTML;

protected:
    bool WriteControls(bool forSave) override;
    bool RunOnSelectedMonth(BookMonthActions::Action action, const QString& lead) override;
    void MonthStatusChanged() override;

private:
    void KeepView() const override;
    void APropertiesExecute();
};
