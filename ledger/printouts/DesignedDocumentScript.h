#pragma once

#include "DocumentOutput.h"
#include "PageLayoutParams.h"
#include "TypesetApi.h"
#include "TypesetterScriptBase.h"

#include "Currency.h"
#include "DateTime.h"

#include <QString>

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

    std::unique_ptr<TPageLayoutParams> FLayoutParams;
};

// The texts every designed printout writes: amounts with two decimals and the system's
// separators, unsigned; dates in the language's date format (empty for the empty date) or in the
// system's short date format; month names of the language library.
QString PrintoutAmount(Currency value);
QString PrintoutDate(TDateTime date);
QString SystemShortDate(TDateTime date);
QString PrintoutMonthName(int month);

// A column of a printed table: its width and alignment, and its caption in the heading row with
// the attributes of the caption's cell (such as a centred text; empty for none).
struct TableColumn
{
    const char* Width;
    const char* Align;
    const char* CaptionAttributes;
    const char16_t* Caption;
};
// The table's "<col>" elements, one a column.
QByteArray ColumnsMarkup(std::span<const TableColumn> columns);
// The heading cell of column around its rendered caption.
QByteArray CaptionCellMarkup(const TableColumn& column, const QByteArray& caption);
QByteArray CellMarkup(const QByteArray& content);
