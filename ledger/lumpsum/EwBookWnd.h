#pragma once

#include "BookMonthsBaseWnd.h"

#include <cstdint>
#include <functional>

class QAction;
class TEwBookItemsViewModeFrame;
class TEwBookPropertiesWnd;

namespace Lgdataspace {
class TEwBook;
class TEwBookMonth;
} // namespace Lgdataspace

// The working window of one lump-sum record: pick a month, move it through its statuses, keep
// its entries in the grid in the lump-sum or the VAT view, print its page, and reach the
// record's properties, annual report and contributions. Status changes and the properties are
// stored at once; closing stores the record and saves the data file.
class TEwBookWnd : public BookMonthsBaseWnd
{
    Q_OBJECT
public:
    // The properties dialog is the program's; it outlives the window.
    TEwBookWnd(BookWindowServices& services, UiServices& ui, PrintingServices& printing,
               SignaturePrompts& signature, TEwBookPropertiesWnd& propertiesWnd,
               QWidget* parent = nullptr);
    ~TEwBookWnd() override;

    using TObjectBaseWndEx::UpdateControls;
    void ShowObject(bool initial) override; // LoadControls
    void MakePrintScript(TStringList& script) override;
    // Every way of closing writes the record back and saves the data file; only a record shown
    // read-only closes the cancelling way, as it cannot be written.
    void done(int result) override;

    virtual void ShowSelectedMonth();
    virtual void MonthSelected();
    virtual void UpdateMonthControls();
    virtual void SaveRecord();
    virtual void ViewModeChanged();
    // Applies the actions' enabled states after the hooks below were set.
    void UpdateBookMenu();

    void APropertiesExecute();
    void AAnnualReportExecute();
    void AMonthTaxExecute();
    void AZUSExecute();

    Lgdataspace::TEwBookMonth* SelectedMonth() const;
    // Its number, 0 when none is selected.
    int SelectedMonthNumber() const;

    // The windows of other parts reached through the menu; an action without one stays off.
    // month: the month number the window starts at, 0 for none (the whole year).
    std::function<void(Lgdataspace::TEwBook&, int month, QWidget&)> OnAnnualReport;
    // The contributions window: true when the user accepted.
    std::function<bool(Lgdataspace::TEwBook&, int month, QWidget&)> OnContributions;

    Lgdataspace::TEwBook* Book = nullptr; // the window's object, not owned

    TEwBookItemsViewModeFrame* EwBookItemsViewModeFrame;
    QAction* AMonthTax;
    QAction* AAnnualReport;
    QAction* AZUS;
    QAction* AProperties;

protected:
    bool WriteControls(bool forSave) override; // StoreControls
    void showEvent(QShowEvent* event) override;
    bool RunOnSelectedMonth(BookMonthActions::Action action, const QString& lead) override;
    void MonthStatusChanged() override;

private:
    void KeepView() const override;
    void ApplyViewMode();

    TEwBookPropertiesWnd& FPropertiesWnd;
};
