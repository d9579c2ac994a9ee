/*
 * Shows the stock-taking tables of a book in a sortable grid with a row of print and export
 * buttons. The constructor ties one TSelectQuery to the grid; RunQuery later fills that query's
 * result from the book's lists, and ReloadResults lets the base class do its reload before it
 * sorts the rows. Printouts pass through an output object that builds its title from the window's
 * caption and the company settings. Buttons and menus work through the same inherited actions, so
 * both reach the same behaviour.
 */
#include "StockTakingTablesListWnd.h"

#include "AppSettings.h"
#include "Book.h"
#include "ListOutput.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StockTakingTables.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDateColumn = 1105;

// Every table printout of the list names the taxpayer.
class StockTakingOutput : public ListOutput
{
public:
    StockTakingOutput(SelectResultGrid& grid, UiServices& ui, const QWidget& window)
        : ListOutput(grid, ui), FWindow(window)
    {}
    // Reads the caption and the settings at each call instead of at construction, so a printout
    // carries the company's name and tax id as they stand at that moment.
    void BeforeMakeTable(TTableScriptParams& params) override
    {
        const TMySettings& settings = Settings();
        params.Title = StockTakingPrintTitle(
            FWindow.windowTitle(), settings.CompanyDescriptiveName(), settings.CompanyVatid);
    }

private:
    // Held by reference: the window owns this output through Output, so the output must not be
    // used once the window is gone.
    const QWidget& FWindow;
};

// Copies the action's text once and connects the click alone; a later change of the action's text
// or enabled state does not reach the button.
QPushButton* ActionButton(QWidget* parent, const QString& name, QAction* action)
{
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

} // namespace

TStockTakingTablesListWnd::TStockTakingTablesListWnd(UiServices& ui, PrintingServices& printing,
                                                     QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setObjectName(u"StockTakingTablesListWnd"_s);
    setWindowTitle(u"Tabela spisów z natury (remanentów)"_s);
    setMinimumSize(640, 320);
    Output = std::make_unique<StockTakingOutput>(SelectResultFrame->Grid(), ui, *this);

    Query = std::make_unique<TSelectQuery>();
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a plain pointer while Query keeps the ownership. RunQuery therefore refills
    // this same object; replacing it would mean setting the grid's pointer again.
    grid.Query = Query.get();
    grid.KeyColumnId = 1101;
    grid.ShowKeyColumn = false;
    grid.LocalSort = true;
    grid.AlignByType = true;
    // Shares of the width that add up to 1: 0.15 + 0.40 + 0.15 + 0.30.
    grid.ColumnProportions = {0.15, 0.40, 0.15, 0.30};
    grid.FillColumnDecimals(2, 4);
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    PopupMenu->addActions({AOpen, ASelectAll, ADelete});
    PopupMenu->addSeparator();
    SaveMenu = new QMenu(this);
    SaveMenu->setObjectName(u"SaveMenu"_s);
    SaveMenu->addActions({AXls, ACsv, APdf, AHtml});

    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    BSave = ActionButton(this, u"BSave"_s, APdf);
    BPrint = ActionButton(this, u"BPrint"_s, APrint);
    Button2 = ActionButton(this, u"Button2"_s, APreview);
    Button3 = ActionButton(this, u"Button3"_s, APrintFormat);
    Button4 = ActionButton(this, u"Button4"_s, APrinter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {Button4, Button3, Button2, BPrint, BSave, BClose})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(720, 420);
    connect(BClose, &QPushButton::clicked, this, &TStockTakingTablesListWnd::BCloseClick);
}

void TStockTakingTablesListWnd::RunQuery()
{
    // Without a book nothing is loaded and the result stays as it was.
    if (Book)
        Query->Result().LoadFromLists(StockTakingRows(*Book));
}

void TStockTakingTablesListWnd::ReloadResults()
{
    TObjectListBaseWndEx::ReloadResults();
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The sort column is set before SortRows uses it. Since this runs at each reload, an order the
    // user chose in the grid gives way to this one.
    grid.SetSort(kDateColumn, true);
    grid.SortRows();
}

void TStockTakingTablesListWnd::BSaveClick()
{
    ShowButtonMenu(BSave, SaveMenu);
}
