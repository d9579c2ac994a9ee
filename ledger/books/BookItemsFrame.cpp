/*
 * Shows the entries in a grid with a search bar, a strip of sums and buttons, and passes what the
 * user does to BookItemsFrameLogic. The logic decides what is allowed and changes the entries; the
 * frame then redraws the rows, numbers, sums and button states concerned, or everything through
 * RefreshList. Grid columns, sum cells and FLogic.Layout() share one index, so CreateColumns
 * rebuilds them together. FUpdating mutes the grid's change signals while the frame writes cells;
 * it is a plain flag, not a counter, so a method that clears it must not be called inside another
 * guarded stretch.
 */
#include "BookItemsFrame.h"

#include "BookWindowServices.h"
#include "NamedControls.h"
#include "ShownFailures.h"

#include "BaseForm.h"
#include "SmartListHeader.h"
#include "SmartListView.h"
#include "StoppableSlot.h"
#include "WaitCursor.h"

#include "DataObject.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kHoverColour = 0x0066B3FF;
// The book's numbered captions are long: at least this many lines, more when a narrow column
// needs them; the other views' are one line.
constexpr int kBookCaptionLines = 3;
// What the header leaves free on each side of a wrapped caption.
constexpr int kHeaderTextMargin = 3;

// The owner becomes the action's parent, so Qt deletes the action together with it.
QAction* MakeAction(QWidget* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Left falls under default, as would a value outside the enum. The vertical centre is given each
// time, since a horizontal flag alone says nothing about the vertical place.
Qt::Alignment AlignmentOf(ColumnAlign align)
{
    switch (align) {
    case ColumnAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// Builds and connects the controls but leaves the grid without columns and rows; those come with
// RefreshList, once the logic has its list. The order inside matters: the actions have to exist
// before the menus and the connection tables take their pointers, and the list before its filters
// and callbacks are set.
TBookItemsFrame::TBookItemsFrame(BookItemsFrameLogic& logic, UiServices& ui, QWidget* parent)
    : QWidget(parent), FLogic(logic), FUi(ui)
{
    setObjectName(u"BookItemsFrame"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    SearchPanel = new QWidget(this);
    SearchPanel->setObjectName(u"SearchPanel"_s);
    auto* search = new QHBoxLayout(SearchPanel);
    search->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(u"Szukaj w:"_s, SearchPanel);
    searchLabel->setObjectName(u"LSearchField"_s);
    CBSearchField = new QComboBox(SearchPanel);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    ESearchPhrase = NamedEdit(SearchPanel, u"ESearchPhrase"_s);
    SBSearchItem = new QToolButton(SearchPanel);
    SBSearchItem->setObjectName(u"SBSearchItem"_s);
    SBSearchItem->setText(u"Szukaj"_s);
    SBSearchNextItem = new QToolButton(SearchPanel);
    SBSearchNextItem->setObjectName(u"SBSearchNextItem"_s);
    SBSearchNextItem->setText(u"Następny"_s);
    search->addWidget(searchLabel);
    search->addWidget(CBSearchField);
    search->addWidget(ESearchPhrase, 1);
    search->addWidget(SBSearchItem);
    search->addWidget(SBSearchNextItem);
    layout->addWidget(SearchPanel);

    ListView = new TSmartListView(ui, this);
    ListView->setObjectName(u"ListView"_s);
    // The frame moves and deletes entries itself, through MoveChecked and DeleteChosen, so that
    // the logic changes the entries before the grid changes its rows.
    ListView->AllowUp = ListView->AllowDown = ListView->AllowDelete = false;
    // Two filters, since Qt sends keys to the list but mouse and resize events to its viewport;
    // eventFilter tells them apart by the watched object.
    ListView->installEventFilter(this);
    ListView->viewport()->installEventFilter(this);
    layout->addWidget(ListView, 1);

    SumPanel = new QWidget(this);
    SumPanel->setObjectName(u"SumPanel"_s);
    // The panel has no layout: ArrangeSumCells places the cells by hand under their columns and
    // gives them this height.
    SumPanel->setFixedHeight(19);
    layout->addWidget(SumPanel);

    auto* bottom = new QHBoxLayout;
    BNewItem = new QToolButton(this);
    BNewItem->setObjectName(u"BNewItem"_s);
    BNewItem->setText(u"Dodaj nowy wpis..."_s);
    // In this mode the main part of the button emits clicked, which NewItemClick handles, while
    // the arrow opens the attached menu.
    BNewItem->setPopupMode(QToolButton::MenuButtonPopup);
    BNewItem->setMinimumSize(135, 26);
    BUp = new QPushButton(u"W górę"_s, this);
    BUp->setObjectName(u"BUp"_s);
    BDown = new QPushButton(u"W dół"_s, this);
    BDown->setObjectName(u"BDown"_s);
    BDelete = new QPushButton(u"Usuń"_s, this);
    BDelete->setObjectName(u"BDelete"_s);
    BSort = new QToolButton(this);
    BSort->setObjectName(u"BSort"_s);
    BSort->setText(u"Sortuj wg dat"_s);
    BImport = new QToolButton(this);
    BImport->setObjectName(u"BImport"_s);
    BImport->setText(u"Zaimportuj"_s);
    BImport->setPopupMode(QToolButton::MenuButtonPopup);
    for (QWidget* w :
         {static_cast<QWidget*>(BNewItem), static_cast<QWidget*>(BUp), static_cast<QWidget*>(BDown),
          static_cast<QWidget*>(BDelete), static_cast<QWidget*>(BSort)})
        bottom->addWidget(w);
    bottom->addStretch(1);
    bottom->addWidget(BImport);
    layout->addLayout(bottom);

    AAddSales = MakeAction(this, "AAddSales", u"Sprzedaż..."_s);
    AAddPurchase = MakeAction(this, "AAddPurchase", u"Zakup..."_s);
    AAddFromTemplate = MakeAction(this, "AAddFromTemplate", u"Wg szablonu..."_s);
    ABookDepreciation = MakeAction(this, "ABookDepreciation", u"Amortyzacja..."_s);
    ABookPayroll = MakeAction(this, "ABookPayroll", u"Wynagrodzenia..."_s);
    ANewInternalReceipt =
        MakeAction(this, "ANewInternalReceipt", u"Dowód wewnętrzny - utwórz i zaksięguj..."_s);
    ABookInternalReceipt =
        MakeAction(this, "ABookInternalReceipt", u"Dowód wewnętrzny - zaksięguj istniejący..."_s);
    ANewCostUpdateReceipt = MakeAction(this, "ANewCostUpdateReceipt",
                                       u"Aktualizacja kosztów - utwórz i zaksięguj..."_s);
    ABookCostUpdateReceipt = MakeAction(this, "ABookCostUpdateReceipt",
                                        u"Aktualizacja kosztów - zaksięguj istniejący..."_s);
    AAddEwRevenue = MakeAction(this, "AAddEwRevenue", u"Przychód..."_s);
    AAddEwPurchase = MakeAction(this, "AAddEwPurchase", u"Zakup (VAT)..."_s);
    AAddFromEwTemplate = MakeAction(this, "AAddFromEwTemplate", u"Wg szablonu..."_s);
    AImportSales = MakeAction(this, "AImportSales", u"Sprzedaż z Billwise / Stockroom..."_s);
    AImportCashRegister =
        MakeAction(this, "AImportCashRegister", u"Rozliczenia z ewidencji kasowej PIT..."_s);
    AImportFromKsef =
        MakeAction(this, "AImportFromKsef", u"Faktury z Krajowego Systemu e-Faktur..."_s);

    // A disabled action serving as a line of text at the top of a menu. It and its separator sit
    // in three menus at once; being shared, they are changed in all three by one call in
    // ExplainGreyedChoices.
    ANewItemReason = MakeAction(this, "ANewItemReason", QString());
    ANewItemReason->setEnabled(false);
    ANewItemReason->setVisible(false);
    FNewItemReasonLine = new QAction(this);
    FNewItemReasonLine->setSeparator(true);
    FNewItemReasonLine->setVisible(false);

    NewBookItemMenu = new QMenu(this);
    NewBookItemMenu->setObjectName(u"NewBookItemMenu"_s);
    NewBookItemMenu->addActions({ANewItemReason, FNewItemReasonLine});
    NewBookItemMenu->addActions({AAddSales, AAddPurchase, AAddFromTemplate});
    NewBookItemMenu->addSeparator();
    NewBookItemMenu->addActions({ABookDepreciation, ABookPayroll});
    NewBookItemMenu->addSeparator();
    popInternalReceipt = NewBookItemMenu->addMenu(u"Inne dowody księgowe"_s);
    popInternalReceipt->setObjectName(u"popInternalReceipt"_s);
    popInternalReceipt->addActions({ANewInternalReceipt, ABookInternalReceipt});
    popInternalReceipt->addSeparator();
    popInternalReceipt->addActions({ANewCostUpdateReceipt, ABookCostUpdateReceipt});
    NewEwBookItemMenu = new QMenu(this);
    NewEwBookItemMenu->setObjectName(u"NewEwBookItemMenu"_s);
    NewEwBookItemMenu->addActions({ANewItemReason, FNewItemReasonLine});
    NewEwBookItemMenu->addActions({AAddEwRevenue, AAddEwPurchase});
    NewEwBookItemMenu->addSeparator();
    NewEwBookItemMenu->addAction(AAddFromEwTemplate);
    NewEwBookItemMenu->addSeparator();
    // The same two actions as in popInternalReceipt, so one state and one connection serve both
    // menus.
    NewEwBookItemMenu->addActions({ANewInternalReceipt, ABookInternalReceipt});
    ImportMenu = new QMenu(this);
    ImportMenu->setObjectName(u"ImportMenu"_s);
    ImportMenu->addActions({ANewItemReason, FNewItemReasonLine});
    ImportMenu->addActions({AImportSales, AImportCashRegister, AImportFromKsef});
    BImport->setMenu(ImportMenu);
    // QMenu does not show the tool tips of its actions unless told to; the reasons that
    // ExplainGreyedChoices puts there would stay unseen.
    for (QMenu* menu : {NewBookItemMenu, NewEwBookItemMenu, popInternalReceipt, ImportMenu})
        menu->setToolTipsVisible(true);
    BNewItem->setMenu(NewBookItemMenu);

    // These commands differ only in the logic's method they call, so a table of member pointers
    // lets them share one kind of slot. Each method returns an entry or null, and Run copes with
    // both.
    const std::pair<QAction*, TBasicDataObject* (BookItemsFrameLogic::*)()> adds[] = {
        {AAddSales, &BookItemsFrameLogic::AddSales},
        {AAddPurchase, &BookItemsFrameLogic::AddPurchase},
        {AAddFromTemplate, &BookItemsFrameLogic::AddFromTemplate},
        {AAddEwRevenue, &BookItemsFrameLogic::AddEwRevenue},
        {AAddEwPurchase, &BookItemsFrameLogic::AddEwPurchase},
        {AAddFromEwTemplate, &BookItemsFrameLogic::AddFromEwTemplate},
        {ANewInternalReceipt, &BookItemsFrameLogic::NewInternalReceipt},
        {ABookInternalReceipt, &BookItemsFrameLogic::BookInternalReceipt},
        {ANewCostUpdateReceipt, &BookItemsFrameLogic::NewCostUpdateReceipt},
        {ABookCostUpdateReceipt, &BookItemsFrameLogic::BookCostUpdateReceipt},
    };
    // The init capture copies the member pointer into the slot; the table itself is gone once the
    // constructor returns.
    for (const auto& [action, add] : adds)
        connect(action, &QAction::triggered, this, Stoppable(action, [this, add = add] {
                    RunShowingFailures(FUi, [&] { Run(add); });
                }));
    // This command and the two after it can bring several entries at once, so their list goes
    // straight to EntriesAdded, which ignores an empty one.
    connect(ABookDepreciation, &QAction::triggered, this, Stoppable(ABookDepreciation, [this] {
                RunShowingFailures(FUi, [&] { EntriesAdded(FLogic.BookDepreciation()); });
            }));
    connect(ABookPayroll, &QAction::triggered, this, Stoppable(ABookPayroll, [this] {
                RunShowingFailures(FUi, [&] { EntriesAdded(FLogic.BookPayroll()); });
            }));
    connect(AImportCashRegister, &QAction::triggered, this, Stoppable(AImportCashRegister, [this] {
                RunShowingFailures(FUi, [&] { EntriesAdded(FLogic.ImportCashRegister()); });
            }));
    // Whatever a pass brought in, the grid is filled again from the month; also after a
    // failure, which may come after the copies reached the month.
    for (const auto& [action, import] :
         {std::pair{AImportSales, &BookItemsFrameLogic::ImportSales},
          std::pair{AImportFromKsef, &BookItemsFrameLogic::ImportFromKsef}})
        connect(action, &QAction::triggered, this, Stoppable(action, [this, import = import] {
                    // Starts as true so that a failure inside the import, which skips the
                    // assignment, still leads to a refill. When the import returns false the grid
                    // keeps its rows and check marks.
                    bool changed = true;
                    RunShowingFailures(FUi, [&] { changed = (FLogic.*import)(); });
                    if (changed)
                        RefreshList();
                }));

    connect(BNewItem, &QToolButton::clicked, this, &TBookItemsFrame::NewItemClick);
    connect(BImport, &QToolButton::clicked, this,
            [this] { TBaseForm::ShowButtonMenu(BImport, ImportMenu); });
    connect(BUp, &QPushButton::clicked, this,
            [this] { RunShowingFailures(FUi, [&] { MoveChecked(-1); }); });
    connect(BDown, &QPushButton::clicked, this,
            [this] { RunShowingFailures(FUi, [&] { MoveChecked(1); }); });
    connect(BDelete, &QPushButton::clicked, this,
            [this] { RunShowingFailures(FUi, [&] { DeleteChosen(); }); });
    connect(BSort, &QToolButton::clicked, this,
            [this] { RunShowingFailures(FUi, [&] { SortClick(); }); });
    // "Szukaj" and Enter in the phrase box search from the first row; "Następny" goes on from the
    // current one.
    connect(SBSearchItem, &QToolButton::clicked, this, [this] { Search(false); });
    connect(SBSearchNextItem, &QToolButton::clicked, this, [this] { Search(true); });
    connect(ESearchPhrase, &QLineEdit::returnPressed, this, [this] { Search(false); });

    // The strip is not part of the list, so it has to be shifted when the list scrolls;
    // sectionResized below does the same when a column changes its width.
    ListView->OnScrolled = [this](TSmartListView&) { ArrangeSumCells(); };
    ListView->OnStartItemHover = [](TSmartListView&, TSmartListItem& item) {
        item.SetColor(kHoverColour);
    };
    ListView->OnEndItemHover = [](TSmartListView&, TSmartListItem& item) {
        item.SetColor(std::nullopt);
    };
    // A check mark set by the user arrives here and changes what the buttons may do. While the
    // frame writes cells itself it skips this and calls UpdateButtons once at the end; otherwise
    // filling 100 rows of the 2026 book, with 20 text cells each, could work the states out 2000
    // times.
    ListView->Items().OnValueChanged = [this](SmartListModel&, TSmartListItem&, int) {
        if (!FUpdating)
            UpdateButtons();
    };
    // "Usuń" follows the highlighted entry while none is checked.
    connect(ListView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!FUpdating)
            UpdateButtons();
    });
    auto& action = ListView->AddUserAction();
    action.ImageIndex = 3;
    // The row is asked from the item at the moment of the click, as deletions may have moved it
    // since it was added.
    action.OnTrigger = [this](TSmartListView&, TSmartListItem& item, TSmartListUserAction&) {
        RunShowingFailures(FUi, [&] { EditRow(item.GetIndex()); });
    };
    connect(ListView->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { ArrangeSumCells(); });
}

// Hands the list to the logic and draws nothing; the columns, the rows and the menu of BNewItem
// follow at the next RefreshList.
void TBookItemsFrame::SetBookItems(Lgdataspace::TBookItemsList* items)
{
    FLogic.SetBookItems(items);
}

void TBookItemsFrame::SetEwBookItems(Lgdataspace::TEwBookItemsList* items)
{
    FLogic.SetEwBookItems(items);
}

bool TBookItemsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A click selects a row; a double click or Enter opens its entry, Insert adds one, Delete
    // deletes it. A stop in what they run ends here, before Qt's code that filters the event.
    if (watched == ListView->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex cell = ListView->indexAt(mouse->position().toPoint());
        // A double click on the check column is left to the list, so two quick clicks on a box do
        // not open the editor. One below the last row has no valid cell and passes on as well.
        if (cell.isValid() && cell.column() != FLogic.Columns()[ColumnRole::Check]) {
            RunHeld(nullptr, [&] { RunShowingFailures(FUi, [&] { EditRow(cell.row()); }); });
            return true;
        }
    }
    if (watched == ListView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier held, Insert and Delete go on to the list untouched.
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            RunHeld(nullptr, [this] { NewItemClick(); });
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            RunHeld(nullptr, [&] { RunShowingFailures(FUi, [&] { DeleteChosen(); }); });
            return true;
        }
        const QModelIndex current = ListView->currentIndex();
        // Modifiers are not tested here: Key_Enter from the keypad comes with KeypadModifier,
        // which a test for NoModifier would refuse.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && current.isValid()) {
            RunHeld(nullptr, [&] { RunShowingFailures(FUi, [&] { EditRow(current.row()); }); });
            return true;
        }
    }
    // The shares are of the list's own width, which a hidden grid learns only when it is shown.
    if (watched == ListView->viewport() && event->type() == QEvent::Resize)
        ApplyColumnWidths();
    return QWidget::eventFilter(watched, event);
}

// The viewport's own resize, caught in eventFilter, is needed besides this one, as the viewport
// can change its width without the frame, for instance when the vertical scroll bar appears.
void TBookItemsFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyColumnWidths();
}

// Rebuilds the columns, the header, the search fields and the sum cells. BuildLayout has to run
// before Layout is read. The columns are added in the layout's order, on which FillRow,
// ApplyColumnWidths and the sum cells rely when they use one index for both.
void TBookItemsFrame::CreateColumns()
{
    SmartListModel& model = ListView->Columns();
    model.ClearColumns();
    FLogic.BuildLayout();
    for (const BookItemsColumn& c : FLogic.Layout()) {
        TSmartListColumn& column = model.AddColumn();
        // The other columns are made read-only because an entry is changed in its editor; the
        // check column is not, so the user can tick it.
        if (c.Role == ColumnRole::Check) {
            ListView->SetDataType(column, dtCheck);
        } else {
            column.SetCaption(c.Caption);
            column.SetEditable(false);
            column.SetAlignment(AlignmentOf(c.Align));
        }
    }
    // ApplyColumnWidths takes more than one line as the mark of a wrapped header and may raise the
    // number, so the base number is set before it runs.
    ListView->Header().SetTextLines(FLogic.ViewMode() == BookItemsView::Book ? kBookCaptionLines
                                                                             : 1);
    // Clearing drops the chosen field, so after a refill the box stands on the first one again.
    // The PropertyId travels as the item's data for Search.
    CBSearchField->clear();
    for (const BookItemsSearchField& f : FLogic.SearchFields())
        CBSearchField->addItem(f.Caption, f.PropertyId);
    ApplyColumnWidths();
    BuildSumCells();
}

// Gives a column the widest of three: its share of the view, its longest caption word with padding
// and, for a date column, a whole date. With 1600 pixels and no scroll bar a share of 0.07 gives
// 112; a longest word of 110 pixels needs 110 + 8 = 118 and wins.
void TBookItemsFrame::ApplyColumnWidths()
{
    const auto& layout = FLogic.Layout();
    SmartListModel& model = ListView->Columns();
    // A resize may come before the columns are built or while the logic's new layout and the
    // grid's columns differ in number. Indices would not match then, and CreateColumns calls this
    // again when it is done.
    if (int(layout.size()) != model.ColumnCount())
        return;
    const int scroll =
        ListView->verticalScrollBar()->isVisible() ? ListView->verticalScrollBar()->width() : 0;
    // In a viewport narrower than 600 pixels the shares stop shrinking and the grid scrolls
    // sideways instead.
    const int width = std::max(ListView->viewport()->width(), 600) - scroll;
    // The captions wrap between words: no column is narrower than its caption's longest word, so
    // a window that is not maximised scrolls instead of cutting a word ("darzenia").
    SmartListHeader& header = ListView->Header();
    const QFontMetrics captions(header.font());
    // The header's text margins on both sides and a grid line.
    const int padding = 2 * kHeaderTextMargin + 2;
    // A date shows whole, with the cell's margin of a letter on either side.
    const QFontMetrics cells(ListView->font());
    const int date =
        cells.horizontalAdvance(u"00.00.0000"_s) + 2 * cells.horizontalAdvance(u'i') + padding;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        TSmartListColumn& column = model.Columns(int(i));
        int longestWord = 0;
        // A caption without words leaves longestWord at 0 and gets no padding, so the check
        // column's width is its share alone.
        for (const QString& word : column.Caption().split(u' ', Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, captions.horizontalAdvance(word));
        constexpr ColumnRole kDates[] = {ColumnRole::EventDate,   ColumnRole::EntryDate,
                                         ColumnRole::IssueDate,   ColumnRole::ReceiptDate,
                                         ColumnRole::RevenueDate, ColumnRole::SaleDate,
                                         ColumnRole::VatDate};
        const bool dated =
            std::find(std::begin(kDates), std::end(kDates), layout[i].Role) != std::end(kDates);
        column.SetWidth(std::max({int(std::lround(layout[i].Width * width)),
                                  longestWord > 0 ? longestWord + padding : 0, dated ? date : 0}));
    }
    // ... and a wrapped header has as many lines as its longest caption needs.
    if (header.TextLines() > 1) {
        // Starting from the base number keeps a wrapped header from going below three lines. The
        // measuring box is high enough not to limit the text and at least one pixel wide however
        // narrow the column is.
        int lines = kBookCaptionLines;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const TSmartListColumn& column = model.Columns(int(i));
            const QRect box(0, 0, std::max(column.Width() - 2 * kHeaderTextMargin, 1), 1 << 16);
            const int height =
                captions.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, column.Caption())
                    .height();
            // The division rounds up: a height of 61 with a spacing of 15 gives (61 + 14) / 15 = 5
            // lines, where plain division would give 4 and cut the last one.
            lines = std::max(lines, (height + captions.lineSpacing() - 1) / captions.lineSpacing());
        }
        // An unchanged header is left alone. updateGeometries is a protected slot of Qt's view,
        // hence the call by name.
        if (lines != header.TextLines()) {
            header.SetTextLines(lines);
            // The rows start below the header's new height.
            QMetaObject::invokeMethod(ListView, "updateGeometries");
        }
    }
    ArrangeSumCells();
}

// Text i goes into column i, so RowTexts has to follow the layout's order. The check column is
// passed over: it holds the user's mark, which has to survive a rewrite after an edit. A row
// without an entry is left as it is.
void TBookItemsFrame::FillRow(TSmartListItem& item)
{
    const auto* entry = static_cast<const TBasicDataObject*>(item.Data());
    if (!entry)
        return;
    const QStringList texts = FLogic.RowTexts(*entry);
    const int check = FLogic.Columns()[ColumnRole::Check];
    for (int i = 0; i < texts.size(); ++i)
        if (i != check)
            item.SetValues(i, texts[i]);
}

// SetData comes first because FillRow reads the entry back from the row. The row keeps a bare
// pointer to a TBasicDataObject, the type that the casts in FillRow and RowObject expect.
void TBookItemsFrame::AppendRow(TBasicDataObject& entry)
{
    TSmartListItem& item = ListView->Items().Add();
    item.SetData(&entry);
    FillRow(item);
}

// Fills the grid anew from the logic: the columns first, since rows are written by column index,
// then the rows. Check marks and the chosen search field are lost. Button states, sums and the
// menu are worked out once, after the last row.
void TBookItemsFrame::RefreshList()
{
    FUpdating = true;
    ListView->BeginUpdate();
    ListView->Clear();
    CreateColumns();
    for (TBasicDataObject* entry : FLogic.Rows())
        AppendRow(*entry);
    ListView->EndUpdate();
    FUpdating = false;
    UpdateButtons();
    UpdateSums();
    UpdateNewItemMenu();
    ListView->Arrange();
    FUnreadable.TellRecords(FLogic.UnreadableLines());
}

// With the month not open, OnOpenMonth is asked first; if there is no handler, or it returns
// false, no menu appears. An open month skips the question.
void TBookItemsFrame::NewItemClick()
{
    if (!FLogic.MonthOpen() && (!OnOpenMonth || !OnOpenMonth()))
        return;
    TBaseForm::ShowButtonMenu(BNewItem, BNewItem->menu());
}

// With neither list set the button keeps the menu it had, at first the book's from the
// constructor.
void TBookItemsFrame::UpdateNewItemMenu()
{
    if (FLogic.BookItems())
        BNewItem->setMenu(NewBookItemMenu);
    else if (FLogic.EwBookItems())
        BNewItem->setMenu(NewEwBookItemMenu);
}

// Puts the reason for a greyed choice into its tool tip and status tip. It reads isEnabled, so
// UpdateButtons calls it after the last setEnabled on these actions. A reason that concerns the
// month comes before the choice's own.
void TBookItemsFrame::ExplainGreyedChoices()
{
    const QString month = FLogic.NoNewEntryReason();
    ANewItemReason->setText(month);
    ANewItemReason->setVisible(!month.isEmpty());
    FNewItemReasonLine->setVisible(!month.isEmpty());
    const BookWindowServices& services = FLogic.Services();
    const QString noTemplates = u"Wpisy wg szablonu nie są dostępne w tym oknie."_s;
    const QString noReceipts = u"Dowody księgowe nie są dostępne w tym oknie."_s;
    const QString noImport = u"Ten import nie jest dostępny w tym oknie."_s;
    // The register's settlements go into the books from the year it was kept in.
    const QString cashRegister =
        FLogic.Year() <= 2024
            ? u"Rozliczenia z ewidencji kasowej PIT importuje się do ksiąg od 2025 roku."_s
            : noImport;
    // An empty text means that the service is there and there is nothing to explain. The imports
    // have a text at all times, but it is used just while the import is greyed.
    const std::pair<QAction*, QString> missing[] = {
        {AAddFromTemplate, services.HasTemplatePickers() ? QString() : noTemplates},
        {AAddFromEwTemplate, services.HasEwTemplatePicker() ? QString() : noTemplates},
        {ANewInternalReceipt, services.HasReceiptWindows() ? QString() : noReceipts},
        {ABookInternalReceipt, services.HasReceiptWindows() ? QString() : noReceipts},
        {ANewCostUpdateReceipt, services.HasReceiptWindows() ? QString() : noReceipts},
        {ABookCostUpdateReceipt, services.HasReceiptWindows() ? QString() : noReceipts},
        {AImportSales, noImport},
        {AImportFromKsef, noImport},
        {AImportCashRegister, cashRegister},
    };
    for (QMenu* menu : {NewBookItemMenu, NewEwBookItemMenu, popInternalReceipt, ImportMenu})
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action == ANewItemReason)
                continue;
            QString why;
            if (!action->isEnabled()) {
                why = month;
                // The test for an empty text keeps the month's reason once it is set. A greyed
                // choice without a row in the table, such as AAddSales, ends without a reason of
                // its own.
                for (const auto& [choice, reason] : missing)
                    if (choice == action && why.isEmpty())
                        why = reason;
            }
            // Done for enabled choices too: the empty text clears a reason left from an earlier
            // state, and Qt then falls back to the action's caption.
            action->setToolTip(why);
            action->setStatusTip(why);
        }
}

// Null for a row outside the grid, so callers may pass the -1 of CheckedRow or a neighbour past
// either end and test just the result.
TBasicDataObject* TBookItemsFrame::RowObject(int row) const
{
    if (row < 0 || row >= ListView->Count())
        return nullptr;
    return static_cast<TBasicDataObject*>(ListView->Items().Items(row).Data());
}

int TBookItemsFrame::RowCount() const
{
    return ListView->Count();
}

// The row is tested in the loop's condition, so one outside the grid gives an empty list.
QStringList TBookItemsFrame::RowTexts(int row) const
{
    QStringList texts;
    const SmartListModel& model = ListView->Items();
    for (int c = 0; row >= 0 && row < model.Count() && c < model.ColumnCount(); ++c)
        texts.push_back(model.BuildValueStr(model.Items(row), c));
    return texts;
}

// A column without a sum gives an empty text, which keeps the index equal to the column's. The VAT
// view has no cells and gives an empty list.
QStringList TBookItemsFrame::SumTexts() const
{
    QStringList texts;
    for (const QLabel* cell : FSumCells)
        texts.push_back(cell ? cell->text() : QString());
    return texts;
}

// A row outside the grid is ignored; the button states are worked out again in either case.
void TBookItemsFrame::SetChecked(int row, bool checked)
{
    if (row >= 0 && row < ListView->Count())
        ListView->Items().Items(row).SetChecked(checked);
    UpdateButtons();
}

// The row is given when exactly one is checked; none and several both give -1, and count tells
// them apart.
int TBookItemsFrame::CheckedRow(int& count) const
{
    count = ListView->Items().CheckedCount();
    const TSmartListItem* checked = ListView->Items().Checked();
    return count == 1 && checked ? checked->GetIndex() : -1;
}

// Applies the logic's states first, then narrows them by what the window's services offer, and
// explains the result last.
void TBookItemsFrame::UpdateButtons()
{
    int checked = 0;
    const int row = CheckedRow(checked);
    const BookItemsFrameLogic::ActionStates s = FLogic.States(RowCount(), checked, row);
    const std::pair<QAction*, bool> actions[] = {
        {AAddSales, s.AddSales},
        {AAddPurchase, s.AddPurchase},
        {AAddFromTemplate, s.AddFromTemplate},
        {ABookDepreciation, s.BookDepreciation},
        {ABookPayroll, s.BookPayroll},
        {ANewInternalReceipt, s.NewInternalReceipt},
        {ABookInternalReceipt, s.BookInternalReceipt},
        {ANewCostUpdateReceipt, s.NewCostUpdateReceipt},
        {ABookCostUpdateReceipt, s.BookCostUpdateReceipt},
        {AAddEwRevenue, s.AddEwRevenue},
        {AAddEwPurchase, s.AddEwPurchase},
        {AAddFromEwTemplate, s.AddFromEwTemplate},
        {AImportCashRegister, s.ImportCashRegister},
        {AImportSales, s.ImportSales},
        {AImportFromKsef, s.ImportFromKsef},
    };
    for (const auto& [action, enabled] : actions)
        action->setEnabled(enabled);
    const BookWindowServices& services = FLogic.Services();
    // A choice whose window is not there is greyed even when the logic would allow it, so these
    // tests must follow the loop above.
    if (!services.HasTemplatePickers())
        AAddFromTemplate->setEnabled(false);
    if (!services.HasEwTemplatePicker())
        AAddFromEwTemplate->setEnabled(false);
    if (!services.HasReceiptWindows())
        for (QAction* action : {ANewInternalReceipt, ABookInternalReceipt, ANewCostUpdateReceipt,
                                ABookCostUpdateReceipt})
            action->setEnabled(false);
    popInternalReceipt->setEnabled(s.InternalReceiptMenu || s.NewInternalReceipt);
    ExplainGreyedChoices();
    // The action stands in the lump-sum menu alone, so its state decides just while such a list is
    // set; otherwise it is left visible.
    AAddEwPurchase->setVisible(FLogic.EwBookItems() == nullptr || s.AddEwPurchaseVisible);
    AImportCashRegister->setVisible(FLogic.BookItems() != nullptr);
    BSort->setEnabled(s.Sort);
    BUp->setEnabled(s.Up);
    BDown->setEnabled(s.Down);
    const std::vector<int> rows = RowsToDelete();
    // With nothing checked the logic is asked about the highlighted row as if it were the one
    // checked: with 10 rows and row 4 current, States(10, 1, 4).Delete. The test for empty has to
    // come before front().
    BDelete->setEnabled(checked > 0
                            ? s.Delete
                            : !rows.empty() && FLogic.States(RowCount(), 1, rows.front()).Delete);
}

// Makes one slot for each layout column, null where nothing is summed, so that index i means the
// same column as in the grid. In the VAT view no slots are left, and ArrangeSumCells then has
// nothing to place.
void TBookItemsFrame::BuildSumCells()
{
    for (QLabel* cell : FSumCells)
        delete cell;
    FSumCells.clear();
    if (FLogic.ViewMode() == BookItemsView::Vat)
        return;
    for (const BookItemsColumn& c : FLogic.Layout()) {
        QLabel* cell = nullptr;
        if (c.Summed) {
            cell = new QLabel(SumPanel);
            cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            QFont font(u"Arial"_s);
            font.setBold(true);
            cell->setFont(font);
            cell->setStyleSheet(u"color: #000080;"_s);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A child added to a parent that is already on screen stays hidden until it is shown.
            cell->show();
        }
        FSumCells.push_back(cell);
    }
}

void TBookItemsFrame::UpdateSums()
{
    if (FLogic.ViewMode() == BookItemsView::Vat)
        return;
    const QStringList texts = FLogic.SumTexts();
    // Ends at the shorter of the two lists, so a difference in length cannot run past either.
    for (std::size_t i = 0; i < FSumCells.size() && qsizetype(i) < texts.size(); ++i)
        if (FSumCells[i])
            FSumCells[i]->setText(texts[qsizetype(i)]);
    ArrangeSumCells();
}

// Puts the cells under their columns. x starts at the first column's left edge, moved back by the
// scrolled distance, which is taken as pixels: a frame of 1, no row header and a scroll of 100
// give -99, and with columns of 32 and 48 the next ones start at -67 and -19. The panel clips what
// lies outside it.
void TBookItemsFrame::ArrangeSumCells()
{
    int x = ListView->frameWidth() + ListView->verticalHeader()->width() -
            ListView->horizontalScrollBar()->value();
    for (std::size_t i = 0; i < FSumCells.size(); ++i) {
        const int width = ListView->columnWidth(int(i));
        if (QLabel* cell = FSumCells[i])
            cell->setGeometry(x, 0, width, SumPanel->height());
        // Moves on for a column without a cell too, or the cells after it would slide to the left.
        x += width;
    }
}

// Rewrites the position column alone, since adding, deleting or editing one entry can shift the
// numbers of others. Unlike RefreshList it keeps the check marks. It leaves FUpdating cleared.
void TBookItemsFrame::RefreshPositionTexts()
{
    const int column = FLogic.Columns()[ColumnRole::Position];
    FUpdating = true;
    for (int row = 0; row < ListView->Count(); ++row)
        if (const TBasicDataObject* entry = RowObject(row))
            ListView->Items().Items(row).SetValues(column, FLogic.PositionText(*entry));
    FUpdating = false;
}

// Opens the row's entry through the logic and touches the grid when EditEntry returns true. The
// row keeps its place even after a change of date; ordering is left to SortClick.
void TBookItemsFrame::EditRow(int row)
{
    TBasicDataObject* entry = RowObject(row);
    if (!entry)
        return;
    bool renumbered = false;
    if (!FLogic.EditEntry(*entry, renumbered))
        return;
    if (renumbered)
        RefreshPositionTexts();
    // Set only at this point because RefreshPositionTexts clears the flag when it ends; set before
    // it, FillRow would run unguarded after a renumbering.
    FUpdating = true;
    FillRow(ListView->Items().Items(row));
    FUpdating = false;
    UpdateButtons();
    UpdateSums();
    FUnreadable.TellRecords(FLogic.UnreadableLines());
    ListView->setFocus();
}

void TBookItemsFrame::UncheckAll()
{
    FUpdating = true;
    for (int row = 0; row < ListView->Count(); ++row)
        ListView->Items().Items(row).SetChecked(false);
    FUpdating = false;
    UpdateButtons();
}

// A null entry becomes an empty list, which EntriesAdded ignores, so a command that gave no entry
// leaves the grid as it was.
void TBookItemsFrame::Run(TBasicDataObject* (BookItemsFrameLogic::*add)())
{
    TBasicDataObject* entry = (FLogic.*add)();
    EntriesAdded(entry ? std::vector<TBasicDataObject*>{entry} : std::vector<TBasicDataObject*>{});
}

void TBookItemsFrame::EntriesAdded(const std::vector<TBasicDataObject*>& entries)
{
    if (entries.empty())
        return;
    // "Usuń" and the move buttons act on checked rows, so marks left from before would keep them
    // on the old entries. UncheckAll clears FUpdating, so the flag is set after it.
    UncheckAll();
    FUpdating = true;
    // The logic has numbered and marked them; the frame only shows them.
    for (TBasicDataObject* entry : entries)
        AppendRow(*entry);
    FUpdating = false;
    RefreshPositionTexts();
    UpdateButtons();
    UpdateSums();
    // At least 0, as an empty list has returned above. New rows stand at the end, and selecting
    // the last makes it the current one, on which Enter then acts.
    const int last = ListView->Count() - 1;
    ListView->scrollTo(ListView->model()->index(last, 0));
    ListView->selectRow(last);
    // Back on the entries, wherever the focus was: never on a month button that a key would
    // press by mistake.
    ListView->setFocus();
}

// Exchanges the one checked entry with the neighbour above (-1) or below (1). With none or several
// checked, row is -1 and a is null; going up from row 0, other is -1 and b is null. The exchange
// concerns what the entries hold, so both rows keep their pointers and are written again. The sums
// are not touched, since the same amounts remain.
void TBookItemsFrame::MoveChecked(int step)
{
    int count = 0;
    const int row = CheckedRow(count);
    const int other = row + step;
    TBasicDataObject* a = RowObject(row);
    TBasicDataObject* b = RowObject(other);
    if (!a || !b || !FLogic.ExchangeEntries(*a, *b))
        return;
    FUpdating = true;
    FillRow(ListView->Items().Items(row));
    FillRow(ListView->Items().Items(other));
    // The check mark moves with the entry's data.
    ListView->Items().Items(row).SetChecked(false);
    ListView->Items().Items(other).SetChecked(true);
    FUpdating = false;
    UpdateButtons();
}

// Gives the checked rows in ascending order, which DeleteRows needs, and the current row just when
// none is checked. UpdateButtons asks here as well, so the state of "Usuń" concerns the very rows
// that would go.
std::vector<int> TBookItemsFrame::RowsToDelete() const
{
    std::vector<int> rows;
    for (int row = 0; row < ListView->Count(); ++row)
        if (ListView->Items().Items(row).GetChecked())
            rows.push_back(row);
    const QModelIndex current = ListView->currentIndex();
    if (rows.empty() && current.isValid() && RowObject(current.row()))
        rows.push_back(current.row());
    return rows;
}

// The Delete key comes here without the button, so the button's state is worked out afresh and
// decides for both ways.
void TBookItemsFrame::DeleteChosen()
{
    UpdateButtons();
    if (BDelete->isEnabled())
        DeleteRows(RowsToDelete());
}

// The entries are collected before any row goes, as they are found by row index. When
// DeleteEntries returns false the grid stays as it is.
void TBookItemsFrame::DeleteRows(const std::vector<int>& rows)
{
    std::vector<TBasicDataObject*> entries;
    for (int row : rows)
        if (TBasicDataObject* entry = RowObject(row))
            entries.push_back(entry);
    {
        // The block ends the wait cursor before the grid is changed.
        TWaitCursor wait(FUi);
        if (!FLogic.DeleteEntries(entries, true))
            return;
    }
    // Removing the current row moves the current index, which without the flag would call
    // UpdateButtons with some of the rows still to go.
    FUpdating = true;
    // Goes from the last row to the first: with rows 2 and 5, removing 2 first would turn 5 into
    // 4, and the next step would take a wrong row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        ListView->Items().Delete(ListView->Items().Items(*row));
    FUpdating = false;
    RefreshPositionTexts();
    UpdateButtons();
    UpdateSums();
}

// Sorting can move many entries, so the whole grid is filled again and the check marks go; when
// the logic returns false they stay.
void TBookItemsFrame::SortClick()
{
    if (FLogic.SortByDate())
        RefreshList();
}

// Tests the entries one by one through OnSearchMatch and stops at the first match. The search does
// not go round: with no match down to the last row, the current row stays where it was.
void TBookItemsFrame::Search(bool next)
{
    const QString text = ESearchPhrase->text();
    // Not a grid column but the PropertyId that CreateColumns stored with the search field.
    const std::uint32_t column = CBSearchField->currentData().toUInt();
    if (text.isEmpty() || !OnSearchMatch)
        return;
    const QModelIndex current = ListView->currentIndex();
    // "Następny" starts below the current row so as not to find the same entry again: from row 7
    // it goes on at 8. Without a current row it starts at 0.
    const int start = next && current.isValid() ? current.row() + 1 : 0;
    for (int row = start; row < ListView->Count(); ++row) {
        const TBasicDataObject* entry = RowObject(row);
        if (entry && OnSearchMatch(*entry, text, column)) {
            // Column 1 is the position in each of the views; column 0 holds the check box.
            ListView->setCurrentIndex(ListView->model()->index(row, 1));
            ListView->scrollTo(ListView->model()->index(row, 1));
            ListView->selectRow(row);
            return;
        }
    }
}
