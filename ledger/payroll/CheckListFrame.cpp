/*
 * Shows the live objects of a list in a table with check boxes and turns button clicks into
 * changes of that list. The table is a view only: each row carries a pointer to its object in the
 * check cell, and adding, deleting and moving change the list first and then rebuild the rows.
 * Derived frames supply the texts, the new objects and the editing windows. Searching uses the
 * same check marks, so a found row is left as the one checked row, ready for the buttons.
 */
#include "CheckListFrame.h"

#include "LanguageTexts.h"
#include "MessageBoxes.h"
#include "ObjectList.h"
#include "UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

bool ContainsPhrase(const QString& text, const QString& phrase)
{
    return !text.isEmpty() && !phrase.isEmpty() && text.toLower().contains(phrase.toLower());
}

TCheckListFrame::TCheckListFrame(UiServices& ui, std::vector<TColumn> columns, QWidget* parent)
    : QFrame(parent), FUi(ui), FColumns(std::move(columns))
{
    // The check column goes in front of the derived frame's own columns, so table column c shows
    // text c - 1 of RowTexts.
    FColumns.insert(FColumns.begin(), TColumn{QString(), Qt::AlignCenter, 0.05});
    ListView = new QTableWidget(0, int(FColumns.size()), this);
    ListView->setObjectName(u"ListView"_s);
    ListView->verticalHeader()->hide();
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setCursor(Qt::PointingHandCursor);
    QStringList captions;
    for (const TColumn& c : FColumns)
        captions << c.Caption;
    ListView->setHorizontalHeaderLabels(captions);
    ListView->horizontalHeader()->setStretchLastSection(true);

    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    BUp = button(u"BUp"_s, u"W górę"_s);
    BDown = button(u"BDown"_s, u"W dół"_s);
    BDelete = button(u"BDelete"_s, u"Usuń"_s);
    BAdd = button(u"BAdd"_s, u"Dodaj..."_s);
    CBSearchField = new QComboBox(this);
    CBSearchField->setObjectName(u"CBSearchField"_s);
    ESearch = new QLineEdit(this);
    ESearch->setObjectName(u"ESearch"_s);
    BSearch = button(u"BSearch"_s, u"Szukaj"_s);
    BSearchNext = button(u"BSearchNext"_s, u"Następny"_s);
    auto* tools = new QHBoxLayout;
    tools->addWidget(new QLabel(u"Szukaj w:"_s, this));
    tools->addWidget(CBSearchField);
    tools->addWidget(ESearch, 1);
    tools->addWidget(BSearch);
    tools->addWidget(BSearchNext);
    tools->addSpacing(16);
    for (QPushButton* b : {BUp, BDown, BDelete, BAdd})
        tools->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView, 1);
    layout->addLayout(tools);

    // A click in column 0 is for the check box, so it must not open the object too.
    connect(ListView, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != 0)
            EditItem(row);
    });
    connect(BAdd, &QPushButton::clicked, this, &TCheckListFrame::BAddClick);
    connect(BDelete, &QPushButton::clicked, this, &TCheckListFrame::BDeleteClick);
    connect(BUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(BDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(BSearch, &QPushButton::clicked, this, &TCheckListFrame::BSearchClick);
    connect(BSearchNext, &QPushButton::clicked, this, &TCheckListFrame::BSearchNextClick);
}

// Only stores the pointer; the rows stay as they were until RefreshList runs.
void TCheckListFrame::SetObjects(TBasicObjectList* list)
{
    FList = list;
}

bool TCheckListFrame::IsObjectShown(const TBasicDataObject&) const
{
    return true;
}

// The pointer is kept as an integer in the check cell and is valid only while the object lives, so
// the rows must be rebuilt after objects leave the list. A row outside the table, such as -1, has
// no cell and gives null.
TBasicDataObject* TCheckListFrame::ObjectAt(int row) const
{
    const QTableWidgetItem* cell = ListView->item(row, 0);
    return cell ? reinterpret_cast<TBasicDataObject*>(cell->data(Qt::UserRole).value<quintptr>())
                : nullptr;
}

// Rebuilds every row, which drops all check marks and the selection; callers that need a selected
// row set it again afterwards. Deleted objects and those IsObjectShown turns down get no row, so a
// row number is not an index into the list.
void TCheckListFrame::RefreshList()
{
    ListView->setRowCount(0);
    for (int i = 0; FList && i < FList->GetCount(); ++i) {
        TBasicDataObject* object = FList->GetItem(i);
        if (!object->IsNotDeleted() || !IsObjectShown(*object))
            continue;
        const int row = ListView->rowCount();
        ListView->insertRow(row);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        check->setData(Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(object)));
        // The check cell must be in place before FillRow, which finds the object through it.
        ListView->setItem(row, 0, check);
        FillRow(row);
    }
    SetColumnWidths();
}

// Replaces the text cells and leaves the check cell alone, so one row can be refreshed after an
// edit without losing its mark.
void TCheckListFrame::FillRow(int row)
{
    const TBasicDataObject* object = ObjectAt(row);
    if (!object)
        return;
    const QStringList texts = RowTexts(row, *object);
    // Stops at the shorter of columns and texts: missing texts leave cells empty and surplus ones
    // are ignored.
    for (int c = 1; c < int(FColumns.size()) && c - 1 < texts.size(); ++c) {
        auto* cell = new QTableWidgetItem(texts[c - 1]);
        cell->setTextAlignment(FColumns[c].Alignment | Qt::AlignVCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ListView->setItem(row, c, cell);
    }
}

// Shares are divided by their sum, so they need not add up to 1. With 0.05, 0.45 and 0.5 in a
// width of 400 the columns get 20, 180 and 200. Pixels lost by cutting to whole numbers go to the
// last column, which stretches.
void TCheckListFrame::SetColumnWidths()
{
    double total = 0;
    for (const TColumn& c : FColumns)
        total += c.Width;
    const int width = ListView->viewport()->width();
    for (int c = 0; c < int(FColumns.size()); ++c)
        ListView->setColumnWidth(c, int(FColumns[c].Width / total * width));
}

void TCheckListFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    SetColumnWidths();
}

int TCheckListFrame::RowCount() const
{
    return ListView->rowCount();
}

int TCheckListFrame::GetCheckedCount() const
{
    int count = 0;
    for (int row = 0; row < ListView->rowCount(); ++row)
        count += ListView->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

// Compares addresses, not contents; an object without a row counts as unchecked.
bool TCheckListFrame::IsObjectChecked(const TBasicDataObject& object) const
{
    for (int row = 0; row < ListView->rowCount(); ++row)
        if (ObjectAt(row) == &object)
            return ListView->item(row, 0)->checkState() == Qt::Checked;
    return false;
}

void TCheckListFrame::UncheckAll()
{
    for (int row = 0; row < ListView->rowCount(); ++row)
        ListView->item(row, 0)->setCheckState(Qt::Unchecked);
}

void TCheckListFrame::AddSearchField(int field, const QString& caption)
{
    CBSearchField->addItem(caption, field);
}

void TCheckListFrame::RepaintList()
{
    ListView->viewport()->update();
}

void TCheckListFrame::BAddClick()
{
    if (!FList)
        return;
    // The object stays outside the list while it is edited, so cancelling simply destroys it and
    // leaves the list unchanged.
    std::unique_ptr<TBasicDataObject> object = CreateObject();
    if (!EditNew(*object))
        return;
    object->SetInserted(true);
    FList->AddItem(std::move(object));
    RefreshList();
    ListView->selectRow(ListView->rowCount() - 1);
}

void TCheckListFrame::BDeleteClick()
{
    if (!FList || GetCheckedCount() == 0)
        return;
    if (ConfirmDelete &&
        !ConfirmMsg(FUi, CurrentLanguageTexts().Text(u"OBJECTSFRAME", u"DeleteCheckedConfirm")))
        return;
    // Each pointer is read from the table, which does not change until RefreshList, so the
    // remaining rows can still be found while the list is being altered.
    for (int row = ListView->rowCount() - 1; row >= 0; --row)
        if (ListView->item(row, 0)->checkState() == Qt::Checked)
            FList->MarkDeleted(ObjectAt(row));
    RefreshList();
}

void TCheckListFrame::MoveSelected(int step)
{
    const int row = ListView->currentRow();
    const int target = row + step;
    if (!FList || row < 0 || target < 0 || target >= ListView->rowCount())
        return;
    // Rows are translated to list indexes because objects without a row may lie between them. With
    // A, a deleted B and C in the list, C is row 1 but index 2, and moving it up exchanges indexes
    // 2 and 0.
    FList->ExchangeItems(FList->IndexOf(ObjectAt(row)), FList->IndexOf(ObjectAt(target)));
    RefreshList();
    ListView->selectRow(target);
}

bool TCheckListFrame::SearchFrom(int row)
{
    // A combo box with no fields has no current data, which reads as field 0.
    const int field = CBSearchField->currentData().toInt();
    // Without an OnSearchMatch the loop does not start and nothing is found.
    for (; row < ListView->rowCount() && OnSearchMatch; ++row) {
        if (const TBasicDataObject* object = ObjectAt(row);
            object && OnSearchMatch(*object, ESearch->text(), field)) {
            // The match becomes the only checked row, so marks the user set before are lost.
            UncheckAll();
            ListView->item(row, 0)->setCheckState(Qt::Checked);
            ListView->scrollToItem(ListView->item(row, 0));
            FLastFound = row;
            return true;
        }
    }
    return false;
}

void TCheckListFrame::BSearchClick()
{
    if (ESearch->text().isEmpty())
        return;
    // Old marks go before the search, so a search without a result leaves nothing checked.
    UncheckAll();
    FLastFound = -1;
    if (!SearchFrom(0))
        WarnMsg(FUi, CurrentLanguageTexts().Text(u"OBJECTSCHECKFRAME", u"ErrorNoRecordsFound"));
}

// Goes on below the last match. Before any match FLastFound is -1, so it starts at row 0. It does
// not wrap round, and when nothing more is found it keeps the last mark and shows no message.
void TCheckListFrame::BSearchNextClick()
{
    if (!ESearch->text().isEmpty())
        SearchFrom(FLastFound + 1);
}
