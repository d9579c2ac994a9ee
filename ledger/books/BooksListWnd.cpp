/*
 * Shows the list of books or of lump-sum records, whichever kind the selector names, and lets the
 * user open, add and clone them. ConfigureQuery points the query, the grid and the edit window at
 * the chosen kind, and it runs again before each execution of the query. Adding and cloning share
 * one path: a handler prepares the new object in FNewBook or FNewEwBook and calls AddExternal, and
 * CreateExternalObject then runs the properties dialog and stores the object once it is confirmed.
 * Kind 2 can be added or cloned only after SetEwBookWindows has supplied both its window and its
 * properties dialog.
 */
#include "BooksListWnd.h"

#include "BookPickFrames.h"
#include "BookPropertiesWnd.h"
#include "BookWnd.h"
#include "ReportListSetUp.h"
#include "ShownFailures.h"

#include "AppSettings.h"
#include "Book.h"
#include "CompanyData.h"
#include "EditSession.h"
#include "EwBook.h"
#include "MessageBoxes.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "StoppableSlot.h"
#include "UiServices.h"
#include "WaitCursor.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// What sets one kind of list apart. ConfigureQuery applies these values together, so a row must be
// consistent in itself: the class, the query and the key column all belong to the same record
// type.
struct ListKind
{
    int Kind;
    int ClassId;
    std::uint32_t QueryId;
    // The column whose value identifies the row's object; cloning reads it through SelectedKey as
    // the id to load.
    int KeyColumn;
    // Starting shares of the grid's width, which FitColumns replaces with measured ones. The
    // number of entries also tells ConfigureQuery how many columns get their decimals set.
    std::vector<double> Widths;
    // Where the rows' totals come from: the entries and the months.
    std::vector<int> TotalsClasses;
};

// The key column of each kind is also hidden by number in the constructor, so a new row here needs
// its column added there.
const ListKind kKinds[] = {
    {1, 21, 26, 301, {0.275, 0.1, 0.125, 0.125, 0.125, 0.125, 0.125}, {18, 20}},
    {2, 69, 54, 1351, {0.275, 0.1, 0.125}, {66, 67, 68}},
};

// Null for a kind without a row; callers check for it before using the result.
const ListKind* KindOf(int kind)
{
    for (const ListKind& k : kKinds)
        if (k.Kind == kind)
            return &k;
    return nullptr;
}

// A new book is stored durably before its window opens: closing that window without saving
// keeps the book.
void InsertNewBook(TBasicDataObject& book)
{
    // If Insert throws, Commit is not reached and the exception goes on to the caller.
    Dbstorage::TEditSession session;
    book.Insert();
    session.Commit();
}

} // namespace

TBooksListWnd::TBooksListWnd(TBookWnd& bookWnd, TBookPropertiesWnd& propertiesWnd, UiServices& ui,
                             PrintingServices& printing, QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent), FBookWnd(bookWnd), FPropertiesWnd(propertiesWnd)
{
    setObjectName(u"BooksListWnd"_s);
    setWindowTitle(u"Księgi"_s);
    resize(762, 384);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(u"Rodzaj rozliczenia:"_s, this);
    label->setObjectName(u"Label1"_s);
    BookTypeFrame = new TBookTypeFrame(this);
    top->addWidget(label);
    top->addWidget(BookTypeFrame);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(SelectResultFrame, 1);

    ANewBook = new QAction(u"Dodaj..."_s, this);
    ANewBook->setObjectName(u"ANewBook"_s);
    ANextYear = new QAction(u"Klonuj..."_s, this);
    ANextYear->setObjectName(u"ANextYear"_s);
    AddMenu = new QMenu(this);
    AddMenu->setObjectName(u"AddMenu"_s);
    popAddBook = AddMenu->addAction(u"Księga przychodów i rozchodów..."_s);
    popAddBook->setObjectName(u"popAddBook"_s);
    popAddEwBook = AddMenu->addAction(u"Ewidencja ryczałtu..."_s);
    popAddEwBook->setObjectName(u"popAddEwBook"_s);
    // Only once the program has handed over the lump-sum record's windows.
    popAddEwBook->setEnabled(false);
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    PopupMenu->addActions({AOpen, ANextYear});
    PopupMenu->addSeparator();
    PopupMenu->addActions({ASelectAll, ADelete});

    auto* bottom = new QHBoxLayout;
    BNew = new QToolButton(this);
    BNew->setObjectName(u"BNew"_s);
    BNew->setDefaultAction(ANewBook);
    BNew->setMenu(AddMenu);
    BNew->setPopupMode(QToolButton::MenuButtonPopup);
    BMenu = new QToolButton(this);
    BMenu->setObjectName(u"BMenu"_s);
    BMenu->setText(u"Menu..."_s);
    BMenu->setMenu(PopupMenu);
    BMenu->setPopupMode(QToolButton::MenuButtonPopup);
    BClose = new QPushButton(u"Zamknij"_s, this);
    BClose->setObjectName(u"BClose"_s);
    // Enter belongs to the list: it opens the selected row, and without one it must not close
    // the window through a default button.
    KeepEnterForTheList({BClose});
    bottom->addWidget(BNew);
    bottom->addWidget(BMenu);
    bottom->addStretch(1);
    bottom->addWidget(BClose);
    layout->addLayout(bottom);

    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.ShowKeyColumn = false;
    // One grid serves both kinds, so both key columns are hidden from the start and switching the
    // kind needs no change here.
    grid.HiddenColumns.Include(301);
    grid.HiddenColumns.Include(1351);
    grid.LocalSort = true;
    grid.AlignByType = true;
    SelectResultFrame->List->setStyleSheet(u"color: #000080;"_s);
    SelectResultFrame->List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        SelectResultFrame->List, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(SelectResultFrame->List->mapToGlobal(at)); });

    // The widths depend on the cell texts and on the room available, so they are fitted again when
    // either the rows or the frame's size change.
    grid.OnRowsChanged = [this] { FitColumns(); };
    connect(SelectResultFrame->ResizeTimer, &QTimer::timeout, this, [this] { FitColumns(); });

    // The first value is set before OnChange is connected, so that it cannot start a refresh while
    // the window is still being built.
    BookTypeFrame->SetValue(1);
    BookTypeFrame->OnChange = [this](TStaticDictionaryListFrame*) { BookTypeChanged(); };
    Query->OnBeforeExecute = [this](TSelectQuery&) { ConfigureQuery(); };
    // Called directly as well, so that the edit window and the class id are set before the query
    // first runs.
    ConfigureQuery();
    BindActions();
    connect(ANewBook, &QAction::triggered, this,
            [this] { TBaseForm::ShowButtonMenu(BNew, AddMenu); });
    connect(popAddBook, &QAction::triggered, this, Stoppable(popAddBook, [this] {
                RunShowingFailures(Ui(), [&] { popAddBookClick(); });
            }));
    connect(popAddEwBook, &QAction::triggered, this, Stoppable(popAddEwBook, [this] {
                RunShowingFailures(Ui(), [&] { popAddEwBookClick(); });
            }));
    connect(ANextYear, &QAction::triggered, this, Stoppable(ANextYear, [this] {
                RunShowingFailures(Ui(), [&] { ANextYearExecute(); });
            }));
    connect(BMenu, &QToolButton::clicked, this,
            [this] { TBaseForm::ShowButtonMenu(BMenu, PopupMenu); });
    connect(BClose, &QPushButton::clicked, this, [this] { done(2); });
    UpdateActionStates();
}

TBooksListWnd::~TBooksListWnd() = default;

// Gives each visible column the width of its longest text and the first visible one whatever room
// is left. With 700 usable pixels and texts needing 200, 100 and 100, the first grows to 500 and
// its share becomes 500 / 700, about 0.71. When the texts need more than the usable width, nothing
// is shrunk here and the shares add up to more than 1.
void TBooksListWnd::FitColumns()
{
    TSelectResultFrame& frame = *SelectResultFrame;
    SelectResultGrid& grid = frame.Grid();
    const TFilterHeader& header = frame.Header();
    const int count = header.count();
    // Without columns there is nothing to measure, and the shares below divide by this width, so
    // it must be positive.
    const int usable = frame.UsableWidth();
    if (count == 0 || usable <= 0)
        return;
    // The cell draws a blank beside its text, inside the grid lines.
    const QFontMetrics metrics(frame.List->font());
    // Hidden columns keep the width 1 and are left out of the total: the shares go by column
    // index, so each column needs an entry.
    std::vector<int> widths(std::size_t(count), 1);
    int first = -1;
    int total = 0;
    for (int c = 0; c < count; ++c) {
        if (header.isSectionHidden(c))
            continue;
        if (first < 0)
            first = c;
        int width = header.CaptionWidth(c);
        // Measures the text of every row, so the cost grows with the length of the list.
        for (int row = 0; row < grid.RowCount(); ++row)
            width = std::max(
                width, metrics.horizontalAdvance(grid.CellText(row, c).toString() + u"  "_s) + 2);
        widths[std::size_t(c)] = width;
        total += width;
    }
    if (first >= 0 && total < usable)
        widths[std::size_t(first)] += usable - total;
    grid.ColumnProportions.clear();
    for (int width : widths)
        grid.ColumnProportions.push_back(double(width) / usable);
    frame.ApplyColumnProportions();
}

void TBooksListWnd::showEvent(QShowEvent* event)
{
    TObjectListBaseWndEx::showEvent(event);
    FitColumns();
    GiveListTheKeyboard(*this);
}

// Only the pointer to the window is kept, so it must stay valid as long as this list uses it. The
// query is configured again because EditWnd holds a copy of that pointer, which would otherwise
// stay outdated while kind 2 is selected.
void TBooksListWnd::SetEwBookWindows(TObjectBaseWnd* recordWnd,
                                     std::function<bool(TEwBook&, QWidget*)> properties)
{
    FEwBookWnd = recordWnd;
    FEwBookProperties = std::move(properties);
    popAddEwBook->setEnabled(FEwBookWnd && FEwBookProperties);
    ConfigureQuery();
    UpdateActionStates();
}

// Runs a query of its own, so the shown list and its selection stay as they are.
bool TBooksListWnd::HasRecordsOfKind(int kind)
{
    const ListKind* listKind = KindOf(kind);
    if (!listKind)
        return false;
    TSelectQuery query;
    query.SetQueryId(listKind->QueryId);
    query.Execute();
    return query.Result().GetRecordCount() > 0;
}

// Turns 1 into 2 only when there are no books but there are lump-sum records; with both lists
// empty it stays 1. Any other value comes back unchanged, without a query.
int TBooksListWnd::KindToShow(int named)
{
    return named == 1 && !HasRecordsOfKind(1) && HasRecordsOfKind(2) ? 2 : named;
}

void TBooksListWnd::SetBookType(int kind)
{
    BookTypeFrame->SetValue(kind);
}

int TBooksListWnd::GetBookType() const
{
    return BookTypeFrame->GetValue();
}

void TBooksListWnd::ConfigureQuery()
{
    // An unknown kind leaves the previous settings in force.
    const ListKind* kind = KindOf(GetBookType());
    if (!kind)
        return;
    EditWnd = kind->Kind == 1 ? &FBookWnd : FEwBookWnd;
    ObjectClassId = kind->ClassId;
    ShownClasses = kind->TotalsClasses;
    Query->SetQueryId(kind->QueryId);
    SelectResultGrid& grid = SelectResultFrame->Grid();
    grid.KeyColumnId = kind->KeyColumn;
    grid.ColumnProportions = kind->Widths;
    grid.FillColumnDecimals(2, int(kind->Widths.size()));
}

void TBooksListWnd::BookTypeChanged()
{
    TWaitCursor wait(Ui());
    RefreshList();
}

void TBooksListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    // The enabled state of popAddEwBook doubles as the sign that the lump-sum windows are there.
    const bool kindReady = GetBookType() == 1 || (GetBookType() == 2 && popAddEwBook->isEnabled());
    // A clone needs exactly one row to serve as its model.
    ANextYear->setEnabled(kindReady && SelectResultFrame->Grid().SelectedCount() == 1);
}

// Returns null when no object was prepared or the user cancelled, and a cancelled object is
// dropped at once. A returned object still belongs to this window: the next add or clone replaces
// it, so the pointer must not be kept beyond that.
TBasicDataObject* TBooksListWnd::CreateExternalObject()
{
    if (GetBookType() == 2) {
        if (!FNewEwBook || !FEwBookProperties)
            return nullptr;
        if (!FEwBookProperties(*FNewEwBook, this)) {
            FNewEwBook.reset();
            return nullptr;
        }
        InsertNewBook(*FNewEwBook);
        return FNewEwBook.get();
    }
    if (GetBookType() != 1 || !FNewBook)
        return nullptr;
    // The dialog works on the prepared book itself, which must be handed over before Initialise.
    // Nothing is stored unless the dialog ends with 1.
    FPropertiesWnd.FBook = FNewBook.get();
    FPropertiesWnd.Initialise();
    if (Ui().RunModal(FPropertiesWnd) != 1) {
        FNewBook.reset();
        return nullptr;
    }
    InsertNewBook(*FNewBook);
    return FNewBook.get();
}

void TBooksListWnd::popAddBookClick()
{
    // The list must show books before AddExternal, because CreateExternalObject chooses what to
    // create by the selected kind. The wait cursor lasts only for this block, so it is gone when
    // the dialog opens.
    if (GetBookType() != 1) {
        SetBookType(1);
        TWaitCursor wait(Ui());
        RefreshList();
    }
    FNewBook = std::make_unique<TBook>();
    FNewBook->Year.SetValue(Ui().Now().date().year());
    AssignCompanyFromSettings(Settings(), *FNewBook->Company);
    AddExternal();
}

void TBooksListWnd::popAddEwBookClick()
{
    // Without the lump-sum windows, switching the kind would lead to a list whose records could
    // not be created.
    if (!popAddEwBook->isEnabled())
        return;
    if (GetBookType() != 2) {
        SetBookType(2);
        TWaitCursor wait(Ui());
        RefreshList();
    }
    FNewEwBook = std::make_unique<TEwBook>();
    FNewEwBook->Year.SetValue(Ui().Now().date().year());
    AssignCompanyFromSettings(Settings(), *FNewEwBook->Company);
    AddExternal();
}

void TBooksListWnd::ANextYearExecute()
{
    SelectResultGrid& grid = SelectResultFrame->Grid();
    if (grid.SelectedCount() != 1)
        return;
    if (GetBookType() == 2) {
        // The windows are checked first, so the question is not asked when the answer could not be
        // carried out.
        if (!popAddEwBook->isEnabled() ||
            !ConfirmMsg(Ui(), u"Ta operacja pozwoli utworzyć nową ewidencję z takimi samymi "
                              u"ustawieniami ogólnymi jak w wybranej ewidencji wzorcowej, ale bez "
                              u"wpisów z poprzedniej ewidencji. Można w ten sposób np. zacząć "
                              u"rozliczanie kolejnego roku podatkowego. Kontynuować?"_s))
            return;
        TEwBook source;
        // The id must be set before Retrieve, as it names the record to load.
        source.SetId(std::uint32_t(grid.SelectedKey(0)));
        source.Retrieve(0);
        FNewEwBook = std::make_unique<TEwBook>();
        FNewEwBook->AssignFromModel(source);
        AddExternal();
        return;
    }
    if (GetBookType() != 1)
        return;
    // Asked before anything is loaded or prepared, so declining changes nothing.
    if (!ConfirmMsg(Ui(), u"Ta operacja pozwoli utworzyć nową księgę z takimi samymi "
                          u"ustawieniami ogólnymi jak w wybranej księdze wzorcowej, ale bez wpisów "
                          u"z poprzedniej księgi. Można w ten sposób np. zacząć rozliczanie "
                          u"kolejnego roku podatkowego. Kontynuować?"_s))
        return;
    // The model is a local object, separate from the new book, and is gone when this method
    // returns.
    TBook source;
    source.SetId(std::uint32_t(grid.SelectedKey(0)));
    source.Retrieve(0);
    FNewBook = std::make_unique<TBook>();
    FNewBook->CopyAsNewBook(source);
    AddExternal();
}
