/*
 * Shows the collected rows in a grid with check boxes and reports which ones the user left out.
 * LoadRows fills the query that the grid displays, ReloadResults checks every row, and ShowPicker
 * runs the window modally. The result is 1 for going on and 2 for cancelling. The window deletes
 * nothing itself: the caller reads UncheckedIds afterwards.
 */
#include "JpkV7PickerWnd.h"

#include "MessageBoxes.h"
#include "NamedControls.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Relative widths of the shown columns; amounts at 9, 11 and 12.
constexpr double kWidths[] = {0.12, 0.12, 0.09, 0.08, 0.13, 0.13, 0.08,
                              0.08, 0.08, 0.07, 0.06, 0.06, 0.07};
// Counted without the hidden key column: 0 is "Nr dowodu", so 9, 11 and 12 are "Netto", "VAT" and
// "Brutto", while 10 is the text column "Stawki".
constexpr int kAmountColumns[] = {9, 11, 12};

} // namespace

JpkV7PickerWnd::JpkV7PickerWnd(UiServices& ui, PrintingServices& printing, int keyColumn,
                               QWidget* parent)
    : TObjectListBaseWndEx(ui, printing, parent)
{
    setWindowTitle(u"JPK-V7M/K - Księgowania do uwzględnienia"_s);
    Query = std::make_unique<TSelectQuery>();
    SelectResultGrid& grid = SelectResultFrame->Grid();
    // The grid gets a plain pointer; Query keeps the object alive.
    grid.Query = Query.get();
    grid.KeyColumnId = keyColumn;
    grid.ShowKeyColumn = false;
    grid.CheckBoxes = true;
    grid.LocalSort = true;
    grid.AlignByType = true;
    // The widths add up to 1.17 and not to 1, so each is divided by the sum: 0.12 becomes about
    // 0.103.
    const double total = std::accumulate(std::begin(kWidths), std::end(kWidths), 0.0);
    grid.ColumnProportions.clear();
    for (double width : kWidths)
        grid.ColumnProportions.push_back(width / total);
    grid.ColumnDecimals.assign(std::size(kWidths), -1);
    for (int column : kAmountColumns)
        grid.ColumnDecimals[std::size_t(column)] = 2;
    QPalette palette = SelectResultFrame->List->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    SelectResultFrame->List->setPalette(palette);

    BNext = NamedButton(this, u"BNext"_s, u"Dalej >>"_s);
    BCheckAll = NamedButton(this, u"BCheckAll"_s, u"Zaznacz wszystkie"_s);
    BUncheckAll = NamedButton(this, u"BUncheckAll"_s, u"Odznacz wszystkie"_s);
    BCancel = NamedButton(this, u"BCancel"_s, u"Anuluj"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BCheckAll);
    buttons->addWidget(BUncheckAll);
    buttons->addStretch(1);
    buttons->addWidget(BNext);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SelectResultFrame, 1);
    layout->addLayout(buttons);
    resize(1100, 520);
    connect(BNext, &QPushButton::clicked, this, &JpkV7PickerWnd::BNextClick);
    connect(BCheckAll, &QPushButton::clicked, this, &JpkV7PickerWnd::BCheckAllClick);
    connect(BUncheckAll, &QPushButton::clicked, this, &JpkV7PickerWnd::BUncheckAllClick);
    connect(BCancel, &QPushButton::clicked, this, &JpkV7PickerWnd::BCancelClick);
}

void JpkV7PickerWnd::LoadRows(const TSelectQueryData& rows)
{
    TSelectResult& result = Query->Result();
    result.Clear();
    result.LoadFromLists(rows);
}

// Field 0 is the key column, present in the record although the grid hides it, so rows must be
// loaded with the id first.
std::vector<std::uint32_t> JpkV7PickerWnd::UncheckedIds() const
{
    const SelectResultGrid& grid = SelectResultFrame->Grid();
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < grid.RowCount(); ++i)
        if (!grid.IsRowChecked(i))
            ids.push_back(grid.RowRecord(i)->GetField(0).GetAsUnsigned());
    return ids;
}

int JpkV7PickerWnd::ShowPicker(QWidget* parent)
{
    // Lives until RunModal has returned, so it covers the whole time the window is shown.
    const TDynamicPopupScope popup(*this, parent);
    return Ui().RunModal(*this);
}

// The base call comes first, as CheckAll needs the rows in place. Any earlier unchecking is lost.
void JpkV7PickerWnd::ReloadResults()
{
    TObjectListBaseWndEx::ReloadResults();
    SelectResultFrame->Grid().CheckAll();
}

// An empty selection is allowed after a question; answering no leaves the window open.
void JpkV7PickerWnd::BNextClick()
{
    if (SelectResultFrame->Grid().CheckedCount() == 0 &&
        !ConfirmMsg(Ui(), u"Nie zaznaczono żadnych księgowań do uwzględnienia w JPK-V7. Czy "
                          "kontynuować tworzenie \"pustej\" struktury?"_s))
        return;
    done(1);
}

void JpkV7PickerWnd::BCheckAllClick()
{
    SelectResultFrame->Grid().CheckAll();
}

void JpkV7PickerWnd::BUncheckAllClick()
{
    SelectResultFrame->Grid().UncheckAll();
}

// Reached through reject() as well, so dismissing the dialog gives 2 and not Qt's usual 0.
void JpkV7PickerWnd::BCancelClick()
{
    done(2);
}
