#pragma once

#include "DocumentOutput.h"
#include "PageLayoutParams.h"
#include "TableColumnFit.h"
#include "TypesetApi.h"
#include "TypesetterScriptBase.h"

#include "Currency.h"
#include "DateTime.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class TMySettings;

// A designed printout that cannot be produced: the renderer refused the month's measuring
// document, or an entry does not fit on an empty page. The output list is left empty.
class EPrintoutError : public EPrintingError
{
public:
    using EPrintingError::EPrintingError;
};

// A column of a printed table: its weight in the width and its alignment, its caption in the
// heading row with the attributes of the caption's cell (such as a centred text; empty for none),
// and how its cells may break.
struct TableColumn
{
    double Weight;
    const char* Align;
    const char* CaptionAttributes;
    const char16_t* Caption;
    TextHold Hold;
};
// A cell of a fitted table in column with its attributes (such as " colspan=\"2\""): a whole
// value unbreakable; an empty text an empty cell.
QByteArray FittedCellMarkup(const TableColumn& column, const QString& text,
                            const QByteArray& attributes = {});

// The base of the ledger's designed printouts: fixed layouts whose font and margins the user
// sets per kind of printout. A script serves one Make: load the layout, set the object, Make.
class TDesignedDocumentScript : public TTypesetterScriptBase
{
public:
    TDesignedDocumentScript();
    ~TDesignedDocumentScript() override;

    virtual void ApplyLayoutParams();
    virtual void LoadLayoutParams(const TMySettings& settings) = 0;

    TPageLayoutParams& LayoutParams() const { return *FLayoutParams; }

    // The page-break callback of a layout run that only counts pages: every break is accepted.
    static std::int32_t AcceptPageBreak(PAGEBREAKPARAMS* params);

protected:
    // Clears the caller's list and makes it the script's output.
    void BeginDocument(TScriptLines& output);
    // The heading style class: the big font size, bold, a line below.
    QByteArray HeadingStyle(const char* name, const char* marginBottom) const;
    // A table fitted to its cells in the printout's font and page (see FitPrintedTable), one
    // line for its columns and captions, one a row and its end: cells hold the captions, then
    // every row's texts, one per column. tableStart is the table's opening tag without its ">",
    // captionRow the caption row's opening tag, paddingLines a cell's padding on each side.
    // Whole values are written unbreakable; when the page holds them only at a smaller font,
    // the table takes that font.
    QByteArrayList FittedTableMarkup(const QByteArray& tableStart, const QByteArray& captionRow,
                                     std::span<const TableColumn> columns, const QStringList& cells,
                                     double paddingLines) const;
    // The opening of such a table up to its columns, for a table that writes its own rows: cells
    // hold every row's texts (the captions first when captionRow), a text that spans columns in
    // the first column of its row.
    QByteArray FittedTableStart(const QByteArray& tableStart, std::span<const TableColumn> columns,
                                const QStringList& cells, bool captionRow,
                                double paddingLines) const;

    std::unique_ptr<TPageLayoutParams> FLayoutParams;
};

// The texts every designed printout writes: amounts with two decimals and the system's
// separators, unsigned; dates in the language's date format (empty for the empty date) or in the
// system's short date format; month names of the language library.
QString PrintoutAmount(Currency value);
QString PrintoutDate(TDateTime date);
QString SystemShortDate(TDateTime date);
QString PrintoutMonthName(int month);
