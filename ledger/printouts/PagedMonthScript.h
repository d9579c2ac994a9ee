#pragma once

#include "DesignedDocumentScript.h"
#include "TableColumnFit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A column of a month table: its share of the width (a weight) and its alignment.
struct MonthColumn
{
    double Weight;
    const char* Align;
};
// The opening line of a month table: the table and its columns, widths in percent.
QByteArray MonthTableStart(std::span<const MonthColumn> columns, std::span<const double> widths);

// The pages of a month printout: each group runs from row First to row Last (indices into the
// measured rows). OverlongRow is the first row that does not fit on an empty page (-1: none);
// Pages is then empty.
struct MonthPageGroup
{
    std::size_t First = 0;
    std::size_t Last = 0;
};
struct MonthPageSplit
{
    std::vector<MonthPageGroup> Pages;
    std::ptrdiff_t OverlongRow = -1;
};

// Fills pages with rows: a row that leaves no room at all after it opens the next page, while a
// row that exactly fills an empty page stays on it.
MonthPageSplit SplitMonthPages(std::int32_t bodyHeight, std::int32_t headerHeight,
                               std::int32_t summaryHeight,
                               const std::vector<std::int32_t>& rowHeights);

// A month of a book or a lump-sum record as a landscape table split into pages by the renderer's
// own measurements: a measuring document of the whole month is laid out first, the heights of its
// named rows are read back, and the real document is written as one unbreakable block per page,
// each with the table header, its rows and its page sums. A running header in the top margin
// carries the title and the page number. Before that, the month's texts are measured in the
// page's font: each column is made as wide as its dates, numbers and amounts need, so that the
// font size the user sets never breaks them, and the rest of the width goes by the weights.
template <typename Entry> class PagedMonthScript : public TDesignedDocumentScript
{
public:
    // Throws EPrintoutError when the month cannot be measured or an entry does not fit on a page;
    // the output is then empty.
    void Make(TScriptLines& output) override;

    struct RowHeight
    {
        const Entry* Item;
        std::int32_t Height;
    };
    bool Measuring() const { return FMeasuring; }
    std::int32_t HeaderHeight() const { return FHeaderHeight; }
    std::int32_t SummaryHeight() const { return FSummaryHeight; }
    std::int32_t BodyHeight() const { return FBodyHeight; }
    const std::vector<RowHeight>& RowHeights() const { return FRowHeights; }

protected:
    virtual void WriteTableHeader() = 0;
    virtual void WriteItemRow(const Entry& item, int index) = 0;
    virtual void WritePageSums(const Entry* first, const Entry* last) = 0;
    virtual void GenerateBody();
    virtual void MeasureNode(std::uint32_t handle, std::uint32_t node);
    // Lays the measuring document out and reads the heights back; a test may put its own
    // heights in place.
    virtual void MeasureDocument();
    void GenerateStyles();
    virtual std::span<const MonthColumn> Columns() const = 0;
    // The table's opening line with the fitted widths.
    QByteArray TableStart() const;
    // What the column fit learns of a row and its cells while the month is written for it; the
    // cell's colspan and rowspan are read from its markup attributes.
    void FitRow();
    void FitCell(const QString& text, TextHold hold, QByteArrayView attributes = {});

    // The month's entries in list order and whether each is printed.
    virtual int EntryCount() const = 0;
    virtual const Entry* EntryAt(int index) const = 0;
    virtual bool IsPrinted(const Entry& item) const = 0;
    virtual QString MakeTitle() const = 0;
    // What keeps the month's figures fixed while it is written (the book's figure scope).
    virtual void BeginFigures() {}
    virtual void EndFigures() {}

    bool FMeasuring = false;
    std::int32_t FHeaderHeight = 0;
    std::int32_t FSummaryHeight = 0;
    std::int32_t FBodyHeight = 0;
    std::vector<RowHeight> FRowHeights;
    std::vector<double> FColumnWidths;

private:
    void FitColumns();
    void MeasurePass();
    std::vector<std::int32_t> RowHeightList() const;
    std::unique_ptr<TableColumnFit> FFit; // only while the texts are collected
    void WriteRunningHeader();
    void WritePages();
    void MakePasses();
};
