/*
 * Holds set-up steps shared by report and register list windows: the taxpayer's title on printed
 * tables, the grid's look, keyboard focus and the common menus. The functions keep no state and
 * work on the window or grid they are given. TaxpayerTitledOutput is the exception: it holds its
 * window and a condition for as long as it lives.
 */
#include "ReportListSetUp.h"

#include "AppSettings.h"
#include "ObjectListBaseWndEx.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StockTakingTables.h"

#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

QString TaxpayerTitle(const QString& caption)
{
    const TMySettings& settings = Settings();
    return StockTakingPrintTitle(caption, settings.CompanyDescriptiveName(), settings.CompanyVatid);
}

// Keeps a reference to the window, which must therefore outlive this object. The caption is read
// anew for each table, so a changed window title is picked up.
TaxpayerTitledOutput::TaxpayerTitledOutput(SelectResultGrid& grid, UiServices& ui,
                                           const QWidget& window,
                                           std::function<bool()> namesTaxpayer)
    : ListOutput(grid, ui), FWindow(window), FNamesTaxpayer(std::move(namesTaxpayer))
{}

void TaxpayerTitledOutput::BeforeMakeTable(TTableScriptParams& params)
{
    // Without a condition the taxpayer is always named. The empty function has to be tested first,
    // since calling it would throw. When the condition says no, params.Title stays as it came.
    if (!FNamesTaxpayer || FNamesTaxpayer())
        params.Title = TaxpayerTitle(FWindow.windowTitle());
}

void SetUpReportGrid(TSelectResultFrame& frame, int keyColumn)
{
    SelectResultGrid& grid = frame.Grid();
    grid.KeyColumnId = keyColumn;
    grid.ShowKeyColumn = false;
    grid.AlignByType = true;
    QPalette palette = frame.List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    frame.List->setPalette(palette);
}

void PrintReportDirectly(TObjectListBaseWnd& window)
{
    window.PrintReportWnd = nullptr;
    window.PdfReportWnd = nullptr;
    window.PdfAsGraphics = true;
}

void GiveListTheKeyboard(TObjectListBaseWnd& window)
{
    SelectResultGrid& grid = window.SelectResultFrame->Grid();
    // An existing selection is respected and an empty list is left alone. Otherwise the first row
    // is selected, and the actions are updated to suit it.
    if (grid.SelectedCount() == 0 && grid.RowCount() > 0) {
        grid.SelectRow(0);
        window.UpdateActionStates();
    }
    window.SelectResultFrame->List->setFocus(Qt::OtherFocusReason);
}

void KeepEnterForTheList(std::initializer_list<QPushButton*> buttons)
{
    for (QPushButton* button : buttons) {
        // Both flags matter: Qt gives buttons in a dialog autoDefault, and such a button can
        // become the default one and take Enter even after setDefault(false).
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

// The menu is a child of the window and is deleted with it, so the caller must not delete it after
// the window. The actions stay the window's own.
QMenu* AddReportPopupMenu(TObjectListBaseWndEx& window)
{
    auto* menu = new QMenu(&window);
    menu->setObjectName(u"PopupMenu"_s);
    menu->addActions({window.AOpen, window.ASelectAll, window.ADelete});
    return menu;
}

QMenu* AddReportSaveMenu(TObjectListBaseWndEx& window)
{
    auto* menu = new QMenu(&window);
    menu->setObjectName(u"SaveMenu"_s);
    menu->addActions({window.AXls, window.ACsv, window.APdf, window.AHtml});
    return menu;
}
