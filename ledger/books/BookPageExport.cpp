#include "BookPageExport.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "Customer.h"
#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "EquipmentRecordExport.h"
#include "LibraryUnits.h"
#include "NumberUtils.h"
#include "Shapemath.h"
#include "StoredValues.h"
#include "TextcodecCore.h"

#include <array>
#include <string>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

enum class Cell
{
    Position,
    Date,
    DocumentNo,
    CustomerName,
    CustomerAddress,
    Description,
    Sales,
    OtherRevenue,
    TotalRevenue,
    Goods,
    SideCosts,
    Wages,
    OtherExpenses,
    TotalExpenses,
    FreeColumn,
    ResearchDescription,
    ResearchAmount,
    Remarks
};

struct Column
{
    const char16_t* Caption;
    double Width;
    std::uint32_t Align; // 0 left, 1 centre, 2 right
    std::uint32_t Type;  // 3 unsigned, 5 currency, 6 text, 8 date
    Cell What;
    bool InCsv;
};

constexpr Column kColumns[] = {
    {u"1. L.p.", 5, 1, 3, Cell::Position, true},
    {u"2. Data zdarzenia", 11, 1, 8, Cell::Date, true},
    {u"3. Nr dowodu", 11, 1, 6, Cell::DocumentNo, true},
    {u"4. Nazwa kontrahenta", 13, 0, 6, Cell::CustomerName, true},
    {u"5. Adres kontrahenta", 16, 0, 6, Cell::CustomerAddress, true},
    {u"6. Opis zdarzenia", 16, 0, 6, Cell::Description, true},
    {u"7. Sprzedane towary i usługi", 10, 2, 5, Cell::Sales, true},
    {u"8. Pozostałe przychody", 10, 2, 5, Cell::OtherRevenue, true},
    {u"9. Razem przychód", 10, 2, 5, Cell::TotalRevenue, true},
    {u"10. Zakup towarów i materiałów", 10, 2, 5, Cell::Goods, true},
    {u"11. Koszty uboczne zakupu", 10, 2, 5, Cell::SideCosts, true},
    {u"12. Wynagrodzenia", 10, 2, 5, Cell::Wages, true},
    {u"13. Inne wydatki", 10, 2, 5, Cell::OtherExpenses, true},
    {u"14. Razem wydatki", 10, 2, 5, Cell::TotalExpenses, true},
    {u"15.", 10, 0, 6, Cell::FreeColumn, true},
    {u"16. B&R - opis kosztu", 10, 0, 6, Cell::ResearchDescription, false},
    {u"16. B&R - wartość", 10, 2, 5, Cell::ResearchAmount, false},
    {u"17. Uwagi", 16, 0, 6, Cell::Remarks, true},
};
constexpr std::size_t kColCount = std::size(kColumns);

// The CSV file numbers the remarks 16, as it has no research-and-development columns.
QString CsvHeading(const Column& column)
{
    return column.What == Cell::Remarks ? u"16. Uwagi"_s : QString::fromUtf16(column.Caption);
}

bool IsAmount(Cell what)
{
    return (what >= Cell::Sales && what <= Cell::TotalExpenses) || what == Cell::ResearchAmount;
}

Currency EntryAmount(const TBookItem& e, Cell what)
{
    switch (what) {
    case Cell::Sales: return e.GetSales();
    case Cell::OtherRevenue: return e.GetOtherRevenue();
    case Cell::TotalRevenue: return e.GetTotalRevenue();
    case Cell::Goods: return e.GetGoodsPurchase();
    case Cell::SideCosts: return e.GetSideCosts();
    case Cell::Wages: return e.GetWages();
    case Cell::OtherExpenses: return e.GetOtherExpenses();
    case Cell::TotalExpenses: return e.GetTotalExpenses();
    case Cell::ResearchAmount: return e.GetResearchCosts();
    default: return {};
    }
}

Currency MonthTotal(const TBookMonth& m, Cell what)
{
    switch (what) {
    case Cell::Sales: return m.GetSales();
    case Cell::OtherRevenue: return m.GetOtherRevenue();
    case Cell::TotalRevenue: return m.GetTotalRevenue();
    case Cell::Goods: return m.GetGoodsPurchase();
    case Cell::SideCosts: return m.GetSideCosts();
    case Cell::Wages: return m.GetWages();
    case Cell::OtherExpenses: return m.GetOtherExpenses();
    case Cell::TotalExpenses: return m.GetTotalExpenses();
    case Cell::ResearchAmount: return m.GetResearchCosts();
    default: return {};
    }
}

QString EntryText(const TBookItem& e, Cell what)
{
    const TCustomer* customer = e.CustomerObject;
    switch (what) {
    case Cell::DocumentNo: return e.DocumentSeqNo.GetValue();
    case Cell::CustomerName: return customer ? customer->Name.GetValue() : QString();
    case Cell::CustomerAddress: return customer ? customer->Address.GetValue() : QString();
    case Cell::Description: return e.EventDescription.GetValue();
    case Cell::FreeColumn: return e.FreeColumn.GetAsString();
    case Cell::ResearchDescription: return e.ResearchAndDevelopmentDescription.GetValue();
    case Cell::Remarks: return e.Remarks.GetValue();
    default: return {};
    }
}

QString SpreadsheetDate(double date)
{
    const TFormatSettings settings = FormatSettingsFromLocale();
    return FormatDateTime(u"yyyy-mm-dd"_s, date, settings) + u'T' +
           FormatDateTime(u"hh:nn:ss.zzz"_s, date, settings);
}

template <typename Visit> void ForEachBookEntry(const TBookMonth& month, Visit visit)
{
    for (int i = 0; month.Items && i < month.Items->GetCount(); ++i) {
        const TBookItem& entry = *month.Items->GetItem(i);
        if (entry.IsNotDeleted() && entry.IsShownInBook())
            visit(entry);
    }
}

std::string Bytes(const QString& text, std::uint8_t charset)
{
    return textcodec::FromUnicode(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                            std::size_t(text.size())),
        charset);
}

QByteArray CsvLine(const std::vector<std::string>& values, QChar separator)
{
    const std::vector<std::string_view> views(values.begin(), values.end());
    return QByteArray::fromStdString(textcodec::CsvEncodeValues(views, char(separator.unicode())));
}

} // namespace

QStringList BookPageCells(const TBookMonth& month, TTableScriptType form)
{
    const bool html = form == tsHTML;
    QStringList cells;
    cells.reserve(int(kColCount) * 2);
    for (const Column& c : kColumns)
        cells << QString::fromUtf16(c.Caption);
    const auto amountText = [html](Currency value) {
        return html ? CurrencyToText(value, 2, true, false)
                    : QString::fromLatin1(FloatToDBText(value.ToDouble(), -1));
    };
    ForEachBookEntry(month, [&](const TBookItem& e) {
        for (const Column& c : kColumns) {
            if (c.What == Cell::Position)
                cells << QString::number(e.ItemPos.GetValue());
            else if (c.What == Cell::Date)
                cells << (html ? DateToText(e.EventDate.GetValue(), false)
                               : SpreadsheetDate(e.EventDate.GetValue()));
            else if (IsAmount(c.What))
                cells << amountText(EntryAmount(e, c.What));
            else
                cells << EntryText(e, c.What);
        }
    });
    if (html)
        for (const Column& c : kColumns)
            cells << (IsAmount(c.What) ? amountText(MonthTotal(month, c.What)) : QString());
    return cells;
}

bool MakeBookPageTable(const TBookMonth& month, TTableScriptType form, TScriptLines& output)
{
    const QStringList cells = BookPageCells(month, form);
    TTableScriptParams params;
    InitTableScriptParams(params);
    params.Fields = &cells;
    params.ColCount = std::uint32_t(kColCount);
    for (const Column& c : kColumns) {
        params.ColWidths.push_back(c.Width);
        params.ColAligns.push_back(c.Align);
        params.ColTypes.push_back(c.Type);
    }
    LG_ENTRY(Shapemathlib(), Geom_NormalizeDoublePrecisionSet)
    (params.ColWidths.data(), std::uint32_t(params.ColWidths.size()), 1.0);
    params.HasHeadingRow = true;
    params.HasSummary = form == tsHTML;
    params.Title.clear();
    params.FontName = u"Arial"_s;
    params.FontSize = 10;
    params.Output = &output;
    params.OutputForm = form;
    return MakeTableScript(params);
}

QByteArrayList BookPageCsvLines(const TBookMonth& month, const BookPageCsvOptions& o)
{
    QByteArrayList lines;
    if (o.IncludeHeadingRow) {
        std::vector<std::string> values;
        for (const Column& c : kColumns)
            if (c.InCsv)
                values.push_back(Bytes(CsvHeading(c), o.Charset));
        lines << CsvLine(values, o.FieldSeparator);
    }
    const TFormatSettings settings = FormatSettingsFromLocale();
    ForEachBookEntry(month, [&](const TBookItem& e) {
        std::vector<std::string> values;
        for (const Column& c : kColumns) {
            if (!c.InCsv)
                continue;
            if (c.What == Cell::Position)
                values.push_back(std::to_string(e.ItemPos.GetValue()));
            else if (c.What == Cell::Date)
                values.push_back(
                    FormatDateTime(o.DateFormat, e.EventDate.GetValue(), settings).toStdString());
            else if (IsAmount(c.What))
                values.push_back(
                    FormatExportNumber(EntryAmount(e, c.What).ToDouble(), o.DecimalSeparator)
                        .toStdString());
            else
                values.push_back(Bytes(EntryText(e, c.What), o.Charset));
        }
        lines << CsvLine(values, o.FieldSeparator);
    });
    return lines;
}

QByteArray FormatExportNumber(double value, QChar decimalChar)
{
    return FloatToCsvText(value, decimalChar);
}
