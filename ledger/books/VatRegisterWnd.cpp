/*
 * Builds the window that shows one VAT register and runs it in turns with the dialog that asks for
 * it. The constructor ties the steps together with hooks: before the query runs, the dialog's
 * answers become its parameters and are copied into the window's fields; after it has run, the
 * columns are chosen and sized; once the grid has its rows, the caption and the period's totals
 * are written. IsRowSummed is the one rule for which rows count, shared by the sum strip, the
 * totals label and the printed output. A caller runs the query first, then reloads the results,
 * then shows the window.
 */
#include "VatRegisterWnd.h"

#include "HtmlVatRegisterWnd.h"
#include "NewVatRegisterWnd.h"
#include "PdfVatRegisterWnd.h"
#include "PrintVatRegisterFormatWnd.h"
#include "PrintVatRegisterWnd.h"
#include "VatRegisterLayout.h"

#include "AmountFunctions.h"
#include "AppSettings.h"
#include "AppTexts.h"
#include "LanguageTexts.h"
#include "LibraryUnits.h"
#include "NamedControls.h"
#include "PdfExportParamsWnd.h"
#include "ReportListSetUp.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "Shapemath.h"
#include "StoredValues.h"
#include "StringUtils.h"
#include "TaxationPeriod.h"
#include "UiServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kSalesTypeColumn = 495;
constexpr std::uint32_t kBookItemPosColumn = 496;
// The three line amounts appear here as well: they are summed, but get no filter in their headers.
constexpr std::uint32_t kUnfilteredColumns[] = {492, 493, 494, 489, 490, 491};
// The shares of the list's width of the columns both registers show, in their order.
constexpr double kShares[] = {0.06,  0.07,  0.07, 0.125, 0.145, 0.09, 0.065,
                              0.065, 0.065, 0.04, 0.065, 0.065, 0.065};
// PrepareResult appends these two after the thirteen shares above, the sales type's before the
// book position's, so the order here must follow the order of the columns.
constexpr double kSalesTypeShare = 0.065;
constexpr double kBookItemPosShare = 0.05;

// QStringList::value answers an index outside the list with an empty string, so a period number of
// 0 (index -1) leaves a gap in the caption instead of stopping the program.
QString OrBuiltIn(const QString& text, const QStringList& builtIn, int index)
{
    return text.isEmpty() ? builtIn.value(index) : text;
}

} // namespace

TVatRegisterWnd::TVatRegisterWnd(UiServices& ui, PrintingServices& printing,
                                 TNewVatRegisterWnd& dialog, QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), FDialog(dialog)
{
    setObjectName(u"VatRegisterWnd"_s);
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The output gets the row test as a callable that goes through the virtual IsRowSummed, so the
    // printed sums follow the same rule as those on screen, also in a class that overrides it.
    auto output = std::make_unique<VatRegisterOutput>(SelectResultFrame->Grid(), ui,
                                                      [this](const TSelectRecord& record) {
                                                          bool include = true;
                                                          IsRowSummed(record, include);
                                                          return include;
                                                      });
    // The plain pointer must be taken before the move: afterwards the local unique_ptr is null and
    // the base's Output owns the object.
    FOutput = output.get();
    Output = std::move(output);

    // Made before the print and PDF windows, which both take a reference to it.
    FormatWnd = new TPrintVatRegisterFormatWnd(this);
    PrintReportFormatWnd = FormatWnd;
    PrintVatRegisterWnd = new TPrintVatRegisterWnd(ui, *FormatWnd, this);
    PdfParamsWnd = new TPdfExportParamsWnd(this);
    PdfVatRegisterWnd = new TPdfVatRegisterWnd(ui, *FormatWnd, *PdfParamsWnd, this);
    HtmlVatRegisterWnd = new THtmlVatRegisterWnd(ui, this);
    PdfAsGraphics = true;

    Query->SetQueryId(29);
    // The rows keep the order the register is built in (book, month, entry) until the user
    // sorts by a column: a new query's order would have the grid sort them by document number,
    // so that "FK 1/04" came before "FV 1/04" whatever their dates.
    Query->SetOrderMode(0);
    // Both hooks call virtual methods when the query runs, not now, so the dialog's answers are
    // read afresh for each register.
    Query->OnBeforeExecute = [this](TSelectQuery& query) { SetQueryParams(query); };
    Query->OnAfterExecute = [this](TSelectQuery& query) { PrepareResult(query); };

    SetUpReportGrid(*SelectResultFrame, 0); // the register has no key column
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.LocalSort = true;
    grid.SumsVisible = true;
    grid.HeaderFiltersEnabled = true;
    grid.SumColumns = TLargeSet();
    for (std::uint32_t id : kVatLineAmountColumns)
        grid.SumColumns.Include(id);
    for (std::uint32_t id : kUnfilteredColumns)
        grid.NoHeaderFilterColumns.Include(id);
    // The column index is left unnamed because a row counts as a whole: its net, VAT and gross are
    // all summed or all left out.
    grid.OnSumValue = [this](const TSelectRecord& record, int, bool& include) {
        IsRowSummed(record, include);
    };
    // This has to wait for the rows, because ShowPeriodTotals adds up what the grid holds. The
    // caption uses the fields SetQueryParams filled before the query ran.
    grid.OnDataLoaded = [this] {
        UpdateCaption();
        ShowPeriodTotals();
    };
    // The rate and the book position are shown as words and "-"; their values stay numbers.
    grid.DisplayTextColumns.Include(kVatRateColumn);
    grid.DisplayTextColumns.Include(kBookItemPosColumn);
    // Whatever is not the rate column is treated as the book position, so another column added to
    // DisplayTextColumns needs a branch of its own here. A rate that is no number is shown as it
    // came.
    grid.OnDisplayText = [](const TSelectRecord& record, int column) {
        const QStringView value = record.ValueView(column);
        if (record.GetField(column).GetColumnId() == kVatRateColumn) {
            const std::optional<double> rate = RowVatRate(record, column);
            return rate ? VatRateToStr(*rate, true, true) : value.toString();
        }
        // An empty or non-numeric text converts to 0, so it shows "-" just as a stored 0 does;
        // "12" shows 12.
        const qlonglong position = value.toLongLong();
        return position > 0 ? QString::number(position) : u"-"_s;
    };
    // The result gives the rate as a text column; it sorts by its number. Rows of equal values
    // keep the book's order, so that a register sorted by date reads day by day as booked.
    grid.OnCompareRecords = [&grid](const TSelectRecord& a, const TSelectRecord& b, int& r) {
        // The result is asked for at each comparison, not captured, since the grid gets a new one
        // with every run. Capturing the grid by reference is sound because the hook is stored in
        // that same grid.
        const TSelectResult& result = *grid.Result();
        const int c = grid.SortColumnIndex;
        const int type = int(result.GetColumnType(c));
        r = CompareDBTextValues(a.ValueView(c), b.ValueView(c),
                                grid.SortColumnId == int(kVatRateColumn) ? 4 : type);
        // The tie is broken only if the result has the position column; FindColumn gives a
        // negative index otherwise, and the rows then stay equal.
        if (const int position = result.FindColumn(kBookItemPosColumn); r == 0 && position >= 0)
            r = CompareDBTextValues(a.ValueView(position), b.ValueView(position),
                                    int(result.GetColumnType(position)));
    };

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    ASelectAll->setObjectName(u"ASelectAll1"_s);
    APrint->setObjectName(u"APrint1"_s);
    APdf->setObjectName(u"APdf1"_s);
    AHtml->setObjectName(u"AHtml1"_s);
    AXls->setObjectName(u"AXls1"_s);
    ACsv->setObjectName(u"ACsv1"_s);
    ARefresh->setObjectName(u"ARefresh1"_s);
    PopupMenu->addAction(ASelectAll);
    PopupMenu->addSeparator();
    PopupMenu->addAction(APrint);
    // The language file's text wins; the Polish one stands in when it has none, so the submenu is
    // not left without a title.
    const QString saveAs = LanguageText(u"VATREGISTERWND", u"popSaveReportAs");
    popSaveReportAs = PopupMenu->addMenu(saveAs.isEmpty() ? u"Zapisz zestawienie jako"_s : saveAs);
    popSaveReportAs->setObjectName(u"popSaveReportAs"_s);
    popSaveReportAs->addActions({APdf, AHtml, AXls, ACsv});
    PopupMenu->addSeparator();
    PopupMenu->addAction(ARefresh);
    // Qt emits customContextMenuRequested only under this policy. The point it sends is relative
    // to the list, while popup wants screen coordinates, hence the mapping.
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->setFixedHeight(50);
    QFont small(u"Arial"_s);
    small.setPointSize(8);
    Panel2->setFont(small);
    Button4 = ActionButton(Panel2, u"Button4"_s, APrinter);
    Button3 = ActionButton(Panel2, u"Button3"_s, APrintFormat);
    Button2 = ActionButton(Panel2, u"Button2"_s, APreview);
    // This button and BClose are made without an action, so their clicks are connected by hand at
    // the end of the constructor; the other four take theirs from the action given.
    BPrint = NamedButton(Panel2, u"BPrint"_s, u"Drukuj..."_s);
    BMenu = ActionButton(Panel2, u"BMenu"_s, APdf);
    BClose = NamedButton(Panel2, u"BClose"_s, u"Zamknij"_s);
    LPeriodTotals = new QLabel(Panel2);
    LPeriodTotals->setObjectName(u"LPeriodTotals"_s);
    QFont bold = LPeriodTotals->font();
    bold.setBold(true);
    LPeriodTotals->setFont(bold);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->addWidget(LPeriodTotals);
    // The stretch keeps the totals at the left edge and pushes the buttons to the right one.
    buttons->addStretch(1);
    for (QPushButton* button : {Button4, Button3, Button2, BPrint, BMenu, BClose}) {
        button->setFixedSize(78, 26);
        buttons->addWidget(button);
    }
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    // Adding the frame to this layout makes Panel1 its parent. The stretch of 1 gives the list all
    // the spare height, while Panel2 keeps its fixed 50 pixels.
    panel->addWidget(SelectResultFrame, 1);
    panel->addWidget(Panel2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    resize(946, 448);

    connect(BClose, &QPushButton::clicked, this, &TVatRegisterWnd::BCloseClick);
    connect(BPrint, &QPushButton::clicked, this, &TVatRegisterWnd::BPrintClick);
}

TVatRegisterWnd::~TVatRegisterWnd() = default;

// Runs just before the query executes. The order of the five values is the query's own: kind,
// first day, last day, books, transaction mask. The books travel as one text, so books 3 and 5 are
// sent as "3;5".
void TVatRegisterWnd::SetQueryParams(TSelectQuery& query)
{
    UIntList books;
    for (int i = 0; i < FDialog.BookCount(); ++i)
        books.push_back(FDialog.BookIdAt(i));
    const QStringList params{QString::number(FDialog.Kind()),
                             QString::fromLatin1(DateToDBText(FDialog.PeriodStart())),
                             QString::fromLatin1(DateToDBText(FDialog.PeriodEnd())),
                             JoinUInts(books, u';'), QString::number(FDialog.TransactionMask())};
    query.SetParams(&params);
    // The answers are kept because PrepareResult and UpdateCaption need them after the query;
    // reading the copies keeps the columns and caption in step with the rows shown.
    FKind = FDialog.Kind();
    FQuarterly = FDialog.IsQuarterly();
    FPeriod = FDialog.PeriodNumber();
    FYear = unsigned(FDialog.PeriodYear());
    FShowBookItemPos = FDialog.ShowBookItemPos();
}

void TVatRegisterWnd::PrepareResult(TSelectQuery&)
{
    // The rate and position texts are written as the grid loads the rows (OnDisplayText).
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The window is reused for one register after another, so the set starts empty each time;
    // otherwise a position column hidden once would stay hidden.
    grid.HiddenColumns = TLargeSet();
    // Hidden from view, yet still in the records, where IsRowSummed reads it.
    grid.HiddenColumns.Include(kSalesTypeColumn);
    if (!FShowBookItemPos)
        grid.HiddenColumns.Include(kBookItemPosColumn);
    std::vector<double> shares(std::begin(kShares), std::end(kShares));
    if (FKind == 2)
        shares.push_back(kSalesTypeShare);
    if (FShowBookItemPos)
        shares.push_back(kBookItemPosShare);
    // The thirteen basic shares add up to 0.99, and to 1.04 with the book position's 0.05, so they
    // are brought to a total of 1.0 whatever the choice of columns. The call works on the vector's
    // own buffer and must come before the grid is given the shares.
    LG_ENTRY(Shapemathlib(), Geom_NormalizeDoublePrecisionSet)
    (shares.data(), std::uint32_t(shares.size()), 1.0);
    grid.ColumnProportions = shares;
    grid.FillColumnDecimals(2, int(shares.size()));
}

// Any kind other than 1 is captioned as purchases. The period counts from 1 and the lists from 0:
// quarter 3 of 2024 takes item 2 and gives "Rejestr sprzedaży VAT III kwartał 2024" for sales.
void TVatRegisterWnd::UpdateCaption()
{
    static const QStringList quarters{u"I kwartał"_s, u"II kwartał"_s, u"III kwartał"_s,
                                      u"IV kwartał"_s};
    QString caption = FKind == 1 ? u"Rejestr sprzedaży VAT "_s : u"Rejestr zakupów VAT "_s;
    const int item = FPeriod - 1;
    caption += FQuarterly
                   ? OrBuiltIn(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Quarters", item),
                               quarters, item)
                   : OrBuiltIn(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", item),
                               MonthNames(), item);
    caption += u' ' + QString::number(FYear);
    SetWindowCaption(caption);
}

// Adds up the items of the summary by rate, so the label agrees with the printed summary. Items of
// 100 net, 23 VAT, 123 gross and 50, 4, 54 give 150, 27 and 177. A rate whose rows are all refused
// has an item of zeros and changes nothing.
void TVatRegisterWnd::ShowPeriodTotals()
{
    TRateItem total;
    for (const TRateItem& item :
         SumByRate(SelectResultFrame->Grid(), false, [this](const TSelectRecord& record) {
             bool include = true;
             IsRowSummed(record, include);
             return include;
         })) {
        total.Net += item.Net;
        total.Vat += item.Vat;
        total.Gross += item.Gross;
    }
    const auto amount = [](Currency value) { return CurrencyToText(value, 2, true, false); };
    LPeriodTotals->setText(u"Razem w okresie: netto %1, VAT %2, brutto %3"_s.arg(
        amount(total.Net), amount(total.Vat), amount(total.Gross)));
}

// A row is left out when its sales type is 2. A result without that column has its rows counted.
// The value passed in is overwritten, not combined: type 1 gives true and type 2 false, whatever
// include held before.
void TVatRegisterWnd::IsRowSummed(const TSelectRecord& record, bool& include) const
{
    const TSelectField salesType = record.FindField(kSalesTypeColumn);
    include = !(salesType && salesType.GetAsUnsigned() == 2);
}

void TVatRegisterWnd::ReloadResults()
{
    // The base loads the rows first; the widths are then applied from the proportions
    // PrepareResult left in the grid.
    TObjectListBaseWndEx::ReloadResults();
    SelectResultFrame->ApplyColumnProportions();
    // Each register opens at its first column, whatever the one before was scrolled to.
    SelectResultFrame->List->horizontalScrollBar()->setValue(0);
}

// The current layout is loaded before each showing, so edits dropped with Cancel do not come back
// the next time. Only OK stores them.
void TVatRegisterWnd::EditReportFormat()
{
    LoadFormatWnd();
    if (Ui().RunModal(*FormatWnd) == kIdOk)
        SaveFormatWnd();
}

void TVatRegisterWnd::LoadFormatWnd()
{
    LoadVatRegisterFormat(*FormatWnd);
}

void TVatRegisterWnd::SaveFormatWnd()
{
    StoreVatRegisterFormat(*FormatWnd);
}

void TVatRegisterWnd::BCloseClick()
{
    // RunVatRegisters ignores this result: however the register is closed, the dialog comes next.
    done(kIdOk);
}

void TVatRegisterWnd::BPrintClick()
{
    Print();
}

void RunVatRegisters(UiServices& ui, TNewVatRegisterWnd& dialog, TVatRegisterWnd& window,
                     QWidget* mainWindow)
{
    // The layout the printout uses follows the settings the program loaded.
    LoadVatRegisterLayout(Settings());
    const TDynamicPopupScope popup(dialog, mainWindow);
    // Each OK in the dialog gives one register. The query must run before the reload, which puts
    // its rows in the grid, and both before the window is shown. Anything but OK ends the loop.
    while (ui.RunModal(dialog) == kIdOk) {
        window.RunQuery();
        window.ReloadResults();
        ui.RunModal(window);
    }
}
