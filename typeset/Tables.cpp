// Tables: proportional columns spread over the content width without losing pixels, cells
// flowing around row spans, rows that are placed whole, and span heights settled over rows.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "LayoutHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Spans are whole numbers of at least 1 (a span below 1 counts as 1).
int SpanOf(const TScalarProperty& span)
{
    const double v = span.GetValue();
    // The upper bound keeps the cast to int in range. NaN and values from 1e9 up also fail the
    // test and count as 1, while 2.7 counts as 2.
    return v >= 1 && v < 1e9 ? int(v) : 1;
}

// The five lengths of a group at place fromAt into the group at place toAt of another item.
void CopySides(TDocItem& to, int toAt, const TDocItem& from, int fromAt)
{
    // Assign does not pass a value on to linked properties, so each of the five places is copied
    // by itself.
    for (int i = 0; i < 5; ++i)
        to.MutableProperty(toAt + i).Assign(from.GetProperty(fromAt + i));
}

TTableCell* AsCell(TRenderableItem* item)
{
    // The type test is what makes the static_cast valid; a null item or another kind answers null,
    // so callers can loop over mixed children.
    return item && item->ElementType() == etTableCell ? static_cast<TTableCell*>(item) : nullptr;
}

TTableRow* AsRow(TDocItem* item)
{
    return item && item->ElementType() == etTableRow ? static_cast<TTableRow*>(item) : nullptr;
}

} // namespace

// ---- table

TRenderableItem* TTable::CreateBlockChild(std::uint32_t type)
{
    if (type != etTableRow)
        return nullptr;
    // The row carries the table's cell padding and cell border at the same places.
    // TTableRow::CreateBlockChild later hands them to its cells as their own padding and border.
    auto* row = static_cast<TTableRow*>(TDocBlock::CreateBlockChild(type));
    CopySides(*row, CellPadding.kFirst, *this, CellPadding.kFirst);
    CopySides(*row, CellBorder.kFirst, *this, CellBorder.kFirst);
    return row;
}

bool TTable::IsGridCellTaken(int column, int row) const
{
    // Places outside the grid count as taken, so a search for free room stops at the edges without
    // a test of its own.
    if (column < 0 || column >= GetColumnCount() || row < 0 || row >= FGridRows)
        return true;
    // The grid is stored column after column: with 3 rows, column 2 and row 1 lie at 2 * 3 + 1 =
    // 7.
    return FSpanGrid[std::size_t(column) * std::size_t(FGridRows) + std::size_t(row)] != 0;
}

void TTable::SetGridCellTaken(int column, int row, bool taken)
{
    if (column >= 0 && column < GetColumnCount() && row >= 0 && row < FGridRows)
        FSpanGrid[std::size_t(column) * std::size_t(FGridRows) + std::size_t(row)] = taken;
}

void TTable::AddSpanningCell(TTableCell& cell)
{
    // A cell is listed once, however often it is added. Entries keep the order of adding, and
    // TTableCell::GetColumnIndex relies on that order running from upper to lower rows.
    if (std::find(SpanningCells.begin(), SpanningCells.end(), &cell) == SpanningCells.end())
        SpanningCells.push_back(&cell);
}

void TTable::PlaceHorizontally()
{
    // The base places the table itself first; the column edges below are derived from its content
    // rect.
    TDocBlock::PlaceHorizontally();
    if (FColumns.empty())
        return;
    double sum = 0;
    for (const auto& c : FColumns)
        sum += c.Width;
    // Columns without proportions share the width equally.
    if (!(sum > 0) || !std::isfinite(sum)) {
        for (auto& c : FColumns)
            c.Width = 1;
        sum = double(FColumns.size());
    }
    // From here the widths are percentages that add up to 100, so placing the table again leaves
    // the proportions as they are.
    for (auto& c : FColumns)
        c.Width *= 100 / sum;
    const shapemath::TRect r = GetContentRect();
    const double w = shapemath::RectWidth(r);
    double x = r.left;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        FColumns[i].LeftEdge = TruncToInt(x);
        double rest = 0;
        // Each right edge comes from the share of the columns still to come, not from adding up
        // rounded widths, so rounding errors do not pile up. Three equal columns in 100 pixels
        // from 0 get the edges 0-32, 33-66 and 67-99: widths 33, 34 and 33, with no pixel lost.
        for (std::size_t j = i + 1; j < FColumns.size(); ++j)
            rest += FColumns[j].Width;
        const double restPx = w * rest / 100 + 0.5;
        const double c = w - restPx - x + r.left + 1;
        FColumns[i].RightEdge = TruncToInt(FColumns[i].LeftEdge + c - 1);
        x = TruncToInt(x + c);
    }
    // The grid is rebuilt empty at each placement, with a row for each child that is a table row.
    // CurrentRow starts at -1 because every row advances it before its cells are placed; the table
    // must therefore be placed first, then its rows from top to bottom, each followed by its
    // cells.
    FGridRows = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        FGridRows += AsRow(&GetChild(i)) != nullptr;
    FSpanGrid.assign(FColumns.size() * std::size_t(FGridRows), 0);
    CurrentRow = -1;
}

int TTable::Measure()
{
    IsAbsolute = IsAbsolutelyPlaced();
    std::vector<TTableRow*> rows;
    double sum = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (TTableRow* row = AsRow(&GetChild(i))) {
            rows.push_back(row);
            // Rows are measured before the spans are settled, since row heights from single-row
            // cells are the starting point for the sweeps below.
            sum += row->Measure();
        }
    }
    auto rowIndex = [&rows](const TTableRow* row) {
        const auto it = std::find(rows.begin(), rows.end(), row);
        return it == rows.end() ? -1 : int(it - rows.begin());
    };
    // Heights only grow, so the settling ends; the bound guards against the unforeseen.
    for (int sweep = 0; sweep < 10000; ++sweep) {
        bool changed = false;
        for (TTableCell* cell : SpanningCells) {
            const int d = rowIndex(cell->OwnerRow());
            if (d < 0)
                continue;
            // A span that reaches past the last row is cut to the rows that exist.
            const int span = std::min(SpanOf(cell->RowSpan), int(rows.size()) - d);
            double f = 0;
            for (int k = d; k < d + span; ++k)
                f = ExtentOf(f + rows[std::size_t(k)]->Height.GetValue());
            const double cellHeight = cell->Height.GetValue();
            // The rows together are taller than the cell: the cell grows to their sum and is
            // measured again at that height.
            if (f > cellHeight) {
                cell->Height.SetValue(f);
                cell->Measure();
                changed = true;
            } else if (f < cellHeight) {
                const double diff = cellHeight - f;
                double spread = 0;
                for (int k = d; k < d + span; ++k) {
                    // The missing height is shared out in whole pixels, and the last row takes
                    // what is left. A lack of 10 over 3 rows gives floor(3.83) = 3, then floor(7 /
                    // 2 + 0.5) = 4, then 3.
                    const int left = d + span - k;
                    const double add = std::floor((diff - spread) / left + (left == 1 ? 0 : 0.5));
                    spread += add;
                    TTableRow* row = rows[std::size_t(k)];
                    row->Height.SetValue(row->Height.GetValue() + add);
                    // The other cells of the row grow along with it. The spanning cell is left
                    // out, as it already has the height the rows are being raised to.
                    for (int c = 0; c < row->GetItemCount(); ++c)
                        if (TRenderableItem* other = row->GetItem(c); other && other != cell)
                            other->Height.SetValue(other->Height.GetValue() + add);
                    sum = ExtentOf(sum + add);
                }
                changed = true;
            }
        }
        // Raising rows for one span can upset another that shares them, so sweeps go on until one
        // passes without a change.
        if (!changed)
            break;
    }
    const int total = ExtentOf(Padding.Bottom->GetValue() + Padding.Top->GetValue() +
                               Border.Top->GetValue() + Border.Bottom->GetValue() + sum);
    // The height is only raised: a table already taller than its rows, padding and borders need
    // keeps its height.
    if (Height.GetValue() < total)
        Height.SetValue(total);
    // This comes after the height is settled, because the image is loaded for the final size.
    LoadBackgroundImage(TruncToInt(Width.GetValue()), TruncToInt(Height.GetValue()));
    return GetOuterHeight();
}

// ---- row

TTable* TTableRow::OwnerTable() const
{
    return Parent() && Parent()->ElementType() == etTable ? static_cast<TTable*>(Parent())
                                                          : nullptr;
}

TRenderableItem* TTableRow::CreateBlockChild(std::uint32_t type)
{
    TTable* table = OwnerTable();
    // A row takes at most as many cells as the table has columns, so the columns must be known
    // before any cell is created.
    if (type != etTableCell || !table || GetItemCount() >= table->GetColumnCount())
        return nullptr;
    auto* cell = static_cast<TTableCell*>(TDocBlock::CreateBlockChild(type));
    CopySides(*cell, Padding.kFirst, *this, CellPadding.kFirst);
    CopySides(*cell, Border.kFirst, *this, CellBorder.kFirst);
    // The column depends on the spans of the cells ahead in the row and of those reaching down
    // from above. The new cell starts with that column's text alignment.
    const int column = cell->GetColumnIndex();
    if (column >= 0 && column < table->GetColumnCount())
        cell->TextAlign.SetCode(table->Columns()[std::size_t(column)].TextAlign);
    return cell;
}

void TTableRow::PlaceHorizontally()
{
    // The row covers the table's content rect exactly, without sides of its own, so its cells line
    // up with the column edges.
    SetLengthAt(kMarginAt, 0);
    SetLengthAt(Border.kFirst, 0);
    SetLengthAt(Padding.kFirst, 0);
    TTable* table = OwnerTable();
    if (!table)
        return;
    const shapemath::TRect content = table->GetContentRect();
    Left.SetValue(content.left);
    Width.SetValue(shapemath::RectWidth(content));
    Top.SetValue(content.top);
    // Cells read both values to find their place, so a row must be placed once per placement of
    // the table, just before its cells.
    table->NextColumn = 0;
    ++table->CurrentRow;
}

int TTableRow::Measure()
{
    IsAbsolute = IsAbsolutelyPlaced();
    int h = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        TTableCell* cell = AsCell(GetItem(i));
        if (!cell)
            continue;
        const int ch = cell->Measure();
        // Cells spanning several rows are measured too but do not stretch this one;
        // TTable::Measure spreads their height over all the rows they cover.
        if (SpanOf(cell->RowSpan) == 1)
            h = std::max(h, ch);
    }
    const int g = ExtentOf(Padding.Top->GetValue() + Padding.Bottom->GetValue() +
                           Border.Top->GetValue() + Border.Bottom->GetValue() + h);
    if (h > Height.GetValue())
        Height.SetValue(h);
    // A second pass is needed because the row height is known only after all cells are measured.
    // Children are aligned once the cell has that height.
    for (int i = 0; i < GetItemCount(); ++i) {
        TTableCell* cell = AsCell(GetItem(i));
        if (cell && SpanOf(cell->RowSpan) == 1) {
            cell->Height.SetValue(Height.GetValue());
            cell->AlignChildrenVertically();
        }
    }
    // The row's own padding and border are added after the cells got their height, so they do not
    // enlarge the cells.
    if (Height.GetValue() < g)
        Height.SetValue(g);
    return TruncToInt(Height.GetValue());
}

int TTableRow::GetKeepTogetherHeight() const
{
    // A spanning cell counts for the row it starts in, so a row is not placed where its span would
    // run off the page.
    int h = TruncToInt(Height.GetValue());
    if (const TTable* table = OwnerTable())
        for (const TTableCell* cell : table->SpanningCells)
            if (cell->OwnerRow() == this)
                h = std::max(h, TruncToInt(cell->Height.GetValue()));
    return h;
}

int TTableRow::GetFittingHeight(int top, int bottom)
{
    // Both ends are inclusive, and the sum is done in 64 bits so that extreme positions cannot
    // overflow. Between 10 and 59 there are 50 pixels: a row of 50 answers 50, but 0 if a cell of
    // height 80 starts in it.
    return std::int64_t(bottom) - top + 1 < GetKeepTogetherHeight() ? 0
                                                                    : TruncToInt(Height.GetValue());
}

bool TTableRow::Paginate(const PaginationContext* context)
{
    TPage* page = StartPlacement(*this, true);
    if (!page)
        return true;
    page->BreakKind = kwSoft;
    page->SetFlowCursor(page->FlowCursor + AlignOffset);
    const int y = page->FlowCursor;
    Top.SetValue(Margin.Top->GetValue() + y);
    const int c = GetRemainingHeight();
    const std::int64_t room = std::int64_t(page->GetFlowBottom()) - y + 1;
    const bool fits = room >= c && room >= GetKeepTogetherHeight();
    // A row that cannot fit even an empty page is placed there, clipped, never dropped.
    bool forced = false;
    // Repeated rows are placed whether they fit or not. For others, false leaves the row unplaced,
    // before any height is consumed.
    if (!fits && !RepeatsOnEveryPage()) {
        if (!page->TakeForcedPlacement())
            return false;
        forced = true;
    }
    const bool drawing = IsDrawing(context);
    ConsumedHeight = std::uint32_t(std::max(GetOuterHeight(), 0));
    if (drawing) {
        ForcedScope forcedScope(*page, forced, drawing);
        for (int i = int(NextChild); i < GetItemCount(); ++i) {
            NextChild = std::uint32_t(i);
            if (TRenderableItem* cell = GetItem(i))
                cell->Paginate(context);
            // Cells stand side by side, so each starts again at the row's top whatever the one
            // before did to the cursor.
            page->SetFlowCursor(y);
        }
    }
    // The cursor moves below the row even when nothing is drawn, so a run without drawing uses up
    // the same room.
    page->SetFlowCursor(y + c);
    NoteFlowProgress(*this);
    FinishPlacement(*this);
    return true;
}

// ---- cell

TTableRow* TTableCell::OwnerRow() const
{
    return AsRow(Parent());
}

TTable* TTableCell::OwnerTable() const
{
    const TTableRow* row = OwnerRow();
    return row ? row->OwnerTable() : nullptr;
}

void TTableCell::LoadFromXml(const MarkupElement& element)
{
    // The attributes must be read first: RowSpan decides whether the cell joins the table's
    // spanning cells.
    TDocBlock::LoadFromXml(element);
    if (TTable* table = OwnerTable(); table && RowSpan.GetValue() > 1)
        table->AddSpanningCell(*this);
}

int TTableCell::GetColumnIndex() const
{
    const TTableRow* row = OwnerRow();
    const TTable* table = OwnerTable();
    if (!row || !table)
        return 0;
    int index = 0;
    for (int i = 0; i < row->GetItemCount(); ++i) {
        const TTableCell* cell = AsCell(row->GetItem(i));
        if (cell == this)
            break;
        if (cell)
            index += SpanOf(cell->ColSpan);
    }
    if (table->SpanningCells.empty())
        return index;
    const int myRow = row->GetIndex();
    // A spanning cell from a row above that reaches this row at or left of the index moves it one
    // to the right. With a cell of RowSpan 2 at the start of row 0, the first cell of row 1 goes
    // from 0 to 1. The recursion ends because it looks only at rows further up.
    for (const TTableCell* spanning : table->SpanningCells) {
        const int spanRow = spanning->OwnerRow() ? spanning->OwnerRow()->GetIndex() : 0;
        if (spanning == this || spanRow >= myRow)
            break;
        if (spanRow + SpanOf(spanning->RowSpan) > myRow && spanning->GetColumnIndex() <= index)
            ++index;
    }
    return index;
}

void TTableCell::PlaceHorizontally()
{
    SetLengthAt(kMarginAt, 0);
    TTableRow* row = OwnerRow();
    TTable* table = OwnerTable();
    if (!row || !table)
        return;
    Top.SetValue(row->Top.GetValue());
    const int columns = table->GetColumnCount();
    const int r = table->CurrentRow;
    const int rows = table->GetRowCount();
    int s = table->NextColumn;
    // Columns held by spans from rows above are skipped, which makes cells flow around them.
    while (s <= columns - 1 && r <= rows - 1 && table->IsGridCellTaken(s, r))
        ++s;
    table->NextColumn = s;
    // Without a free column the cell gets width 0 and marks nothing in the grid.
    if (s > columns - 1 || r > rows - 1 || r < 0) {
        Width.SetValue(0);
        return;
    }
    // The column span is cut to the free run. With four columns, a start at 1 and column 3 taken,
    // e stops at 2 and a ColSpan of 3 becomes 2. The cut spans are written back, so later readers
    // see the real ones.
    int e = s;
    while (e + 1 <= columns - 1 && !table->IsGridCellTaken(e + 1, r))
        ++e;
    ColSpan.SetValue(std::min(SpanOf(ColSpan), e - s + 1));
    RowSpan.SetValue(std::min(SpanOf(RowSpan), rows - r));
    const int colSpan = SpanOf(ColSpan);
    // The whole rectangle is marked, including rows not placed yet; their cells find it taken when
    // their turn comes.
    for (int col = s; col < s + colSpan; ++col)
        for (int k = r; k < r + SpanOf(RowSpan); ++k)
            table->SetGridCellTaken(col, k, true);
    const auto& first = table->Columns()[std::size_t(s)];
    const auto& last = table->Columns()[std::size_t(s + colSpan - 1)];
    Left.SetValue(first.LeftEdge);
    // Edges are inclusive, hence the 1; a cell over several columns reaches from the first one's
    // left edge to the last one's right edge.
    Width.SetValue(double(last.RightEdge) - first.LeftEdge + 1);
    table->NextColumn = s + colSpan;
}
