/*
 * Shows a lump-sum record's revenue structure for the year in a grid and offers it for printing
 * and saving. RunQuery asks no database: it has EwAnnualReportRows compute the rows from Book and
 * loads them into the query's result, where the grid finds them. OnDataLoaded then updates the
 * window title, which EwAnnualReportOutput in turn uses for the printout. Book and the options
 * PartnerId, Detailed, ClosedMonthsOnly and IncludeContributions have to be set before RunQuery,
 * which reads them anew at each run.
 */
#include "EwAnnualBookReportWnd.h"

#include "AppSettings.h"
#include "EwAnnualReport.h"
#include "EwBook.h"
#include "ListOutput.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKeyColumn = 1321;

// The whole business's printout names the taxpayer; a partner's caption already names the
// partner.
class EwAnnualReportOutput : public ListOutput
{
public:
    // Only stores the reference to the window; that matters because the window passes itself while
    // its own constructor is still running.
    EwAnnualReportOutput(SelectResultGrid& grid, UiServices& ui,
                         const TEwAnnualBookReportWnd& window)
        : ListOutput(grid, ui), FWindow(window)
    {}
    void BeforeMakeTable(TTableScriptParams& params) override
    {
        // PartnerId 0 stands for the whole business; for a partner the title is left as it came.
        if (FWindow.PartnerId != 0)
            return;
        const TMySettings& settings = Settings();
        // The window title is read when the table is made, not at construction, so it is the
        // caption that UpdateCaption set for the current Book.
        params.Title = FWindow.windowTitle() + u" dla "_s + settings.CompanyDescriptiveName() +
                       u" NIP "_s + settings.CompanyVatid;
    }

private:
    const TEwAnnualBookReportWnd& FWindow;
};

QPushButton* ActionButton(QWidget* parent, const QString& name, QAction* action)
{
    // Takes the action's text once; the click triggers the action, so the button itself needs no
    // handler in the window.
    auto* button = new QPushButton(action->text(), parent);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

} // namespace

TEwAnnualBookReportWnd::TEwAnnualBookReportWnd(UiServices& ui, PrintingServices& printing,
                                               QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setObjectName(u"EwAnnualBookReportWnd"_s);
    setWindowTitle(u"Roczna struktura przychodu"_s);
    setMinimumSize(640, 320);
    Output = std::make_unique<EwAnnualReportOutput>(SelectResultFrame->Grid(), ui, *this);
    // Printing goes straight to the printer; a PDF takes the printer's page, asks only for the
    // path and holds each page as one image.
    PrintReportWnd = nullptr;
    PdfReportWnd = nullptr;
    PdfAsGraphics = true;

    // No query id is set, since RunQuery supplies the rows itself; the object serves as the holder
    // of the result that the grid reads.
    Query = std::make_unique<TSelectQuery>();
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.Query = Query.get();
    grid.KeyColumnId = kKeyColumn;
    grid.ShowKeyColumn = false;
    grid.AlignByType = true;
    grid.OnDataLoaded = [this] { UpdateCaption(); };
    // The rows keep the computation's order: months, then the year.
    SelectResultFrame->Header().setSectionsClickable(false);
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);

    SaveMenu = new QMenu(this);
    SaveMenu->setObjectName(u"SaveMenu"_s);
    SaveMenu->addActions({AXls, ACsv, APdf, AHtml});

    BSave = new QPushButton(u"Zapisz"_s, this);
    BSave->setObjectName(u"BSave"_s);
    BPrint = ActionButton(this, u"BPrint"_s, APrint);
    BPreview = ActionButton(this, u"BPreview"_s, APreview);
    BPrintFormat = ActionButton(this, u"BPrintFormat"_s, APrintFormat);
    BPrinter = ActionButton(this, u"BPrinter"_s, APrinter);
    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BSave, BPrint, BPreview, BPrintFormat, BPrinter})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(1200, 460);
    connect(BSave, &QPushButton::clicked, this, &TEwAnnualBookReportWnd::BSaveClick);
    connect(BClose, &QPushButton::clicked, this, &TEwAnnualBookReportWnd::BCloseClick);
}

void TEwAnnualBookReportWnd::RunQuery()
{
    TSelectResult& result = Query->Result();
    // Cleared before the test of Book, so that a window without one shows an empty table and not
    // the rows of an earlier run.
    result.Clear();
    if (!Book)
        return;
    // The options go in by position, so their order has to match the parameter's fields.
    const TSelectQueryData data =
        EwAnnualReportRows(*Book, {PartnerId, Detailed, ClosedMonthsOnly, IncludeContributions});
    // Every shown column (all but the key) gets the same share of the width and two decimals.
    const int shown = int(data.ColumnIds.size()) - 1;
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The number of columns is taken from the computed data, so the shares are rebuilt at each
    // run: 5 column ids leave 4 shown, each with 1.0 / 4 = 0.25. The data needs at least one
    // column besides the key, or the division has no meaning.
    grid.ColumnProportions.assign(std::size_t(shown), 1.0 / shown);
    grid.FillColumnDecimals(2, shown);
    // Loaded last, when the shares and decimals already fit the new columns.
    result.LoadFromLists(data);
}

void TEwAnnualBookReportWnd::UpdateCaption()
{
    // Without a Book the title set before stays.
    if (Book)
        setWindowTitle(EwAnnualReportCaption(*Book, PartnerId));
}

void TEwAnnualBookReportWnd::BSaveClick()
{
    ShowButtonMenu(BSave, SaveMenu);
}
