/*
 * Computes the stock-taking rows of a book and hands them over as plain text lists in the shape of
 * a query result. One column table supplies the ids, aliases and types, and the values follow as
 * one flat list, row after row, in the same column order.
 */
#include "StockTakingTables.h"

#include "AppTexts.h"
#include "CodeLists.h"
#include "StockTakingTable.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct Column
{
    const char* Id;
    const char16_t* Key;
    const char16_t* Caption;
    const char* Type;
};
// The order here must match the order in which StockTakingRows writes an entry's values; a column
// added or moved here needs the same change there.
constexpr Column kColumns[] = {
    {"1105", u"STOCKTAKINGINFOITEM_DATE", u"Data", "8"},
    {"1106", u"STOCKTAKINGINFOITEM_DESCRIPTION", u"Opis", "6"},
    {"1107", u"STOCKTAKINGINFOITEM_VALUE", u"Wartość", "5"},
    {"1108", u"STOCKTAKINGINFOITEM_TYPE", u"Rodzaj", "12"},
};

QString Caption(const Column& column)
{
    const QString text = LanguageText(u"DBALIASES", column.Key);
    return text.isEmpty() ? QString::fromUtf16(column.Caption) : text;
}

} // namespace

TSelectQueryData StockTakingRows(const TBook& book)
{
    TSelectQueryData data;
    for (const Column& column : kColumns) {
        data.ColumnIds << QByteArray(column.Id);
        data.Aliases << Caption(column).toUtf8();
        data.Types << QByteArray(column.Type);
    }
    TStockTakingTable table;
    table.Calculate(book);
    for (int i = 0; i < table.Items->GetCount(); ++i) {
        const TStockTakingInfoItem& item = *table.Items->GetItem(i);
        // With four columns, column c of entry i lands at index 4 * i + c, so the value of the
        // third entry is at 10.
        data.Values << item.Date.GetAsString().toUtf8() << item.Description.GetAsString().toUtf8()
                    << item.Value.GetAsString().toUtf8()
                    << StockTakingTypeToStr(item.Type.GetValue()).toUtf8();
    }
    return data;
}

QString StockTakingPrintTitle(const QString& caption, const QString& company, const QString& nip)
{
    return caption + u" dla "_s + company + u" NIP "_s + nip;
}
