/*
 * Turns the items of an equipment record into rows of eight columns, either as cells for the
 * table-script builder or as CSV lines in bytes. Both paths skip deleted items and number the rest
 * from 1, so the numbers have no gaps. Both begin with the same headings, though the CSV form can
 * leave them out. The order of the headings, the row values and the column settings has to stay
 * the same.
 */
#include "EquipmentRecordExport.h"

#include "Currency.h"
#include "EquipmentRecord.h"
#include "StoredValues.h"

#include <string>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

const QStringList& Headings()
{
    static const QStringList headings{
        u"L.p."_s,         u"Data nabycia"_s,    u"Nr dowodu nabycia"_s, u"Nazwa"_s,
        u"Cena nabycia"_s, u"Pozycja w PKPiR"_s, u"Data likwidacji"_s,   u"Przyczyna likwidacji"_s};
    return headings;
}

// The cells travel as one flat list, so this count has to equal both the number of headings and
// the number of cells added per item.
constexpr std::uint32_t kColCount = 8;

} // namespace

QStringList EquipmentTableCells(const TEquipmentRecord& record, TTableScriptType form)
{
    const bool html = form == tsHTML;
    QStringList cells = Headings();
    const ExportTableCells text(form);
    // A date of 0.0 stands for no date; the XHTML form still hands it to the formatter, while the
    // spreadsheet form leaves the cell empty.
    const auto dateText = [html, &text](double date) {
        return html || date != 0.0 ? text.Date(date) : QString();
    };
    // The counter moves only for items that are kept: with the second of three deleted, the rows
    // are numbered 1 and 2. A record without a list gives the headings alone.
    for (int i = 0, n = 0; record.Items && i < record.Items->GetCount(); ++i) {
        const TEquipmentRecordItem& item = *record.Items->GetItem(i);
        if (!item.IsNotDeleted())
            continue;
        const bool liquidated = item.Liquidated.GetValue();
        cells << QString::number(++n) << dateText(item.AcquisitionDate.GetValue())
              << item.DocumentSeqNo.GetValue() << item.Name.GetValue()
              << text.Amount(item.Price.GetValue()) << QString::number(item.BookItemPos.GetValue());
        // Both branches have to add exactly two cells, or the rows that follow would shift against
        // the headings.
        if (liquidated)
            cells << dateText(item.LiquidationDate.GetValue()) << item.LiquidationReason.GetValue();
        else
            cells << (html ? u"n/d"_s : QString()) << u"n/d"_s;
    }
    return cells;
}

bool MakeEquipmentTable(const TEquipmentRecord& record, TTableScriptType form, TScriptLines& output)
{
    const QStringList cells = EquipmentTableCells(record, form);
    TTableScriptParams params = ExportTableParams(cells, form, output);
    params.ColCount = kColCount;
    // Each of the three lists has one entry per column in heading order, so a new column needs a
    // value in all of them and a higher count.
    params.ColWidths = {0.05, 0.11, 0.14, 0.22, 0.10, 0.06, 0.11, 0.16};
    params.ColAligns = {1, 1, 1, 0, 2, 1, 1, 0};
    params.ColTypes = {3, 8, 6, 6, 5, 3, 8, 6};
    return MakeTableScript(params);
}

QByteArrayList EquipmentCsvLines(const TEquipmentRecord& record, const EquipmentCsvOptions& o)
{
    const ExportValueText csv(ExportForm::Csv, o);
    QByteArrayList lines;
    if (o.IncludeHeadingRow)
        lines << csv.Line(Headings());
    const std::string none = csv.Bytes(u"n/d"_s);
    // An empty date stays empty rather than becoming the first day of the calendar.
    const auto dateOrEmpty = [&csv](double value) {
        return value == 0.0 ? std::string() : csv.Date(value).toStdString();
    };
    for (int i = 0, n = 0; record.Items && i < record.Items->GetCount(); ++i) {
        const TEquipmentRecordItem& item = *record.Items->GetItem(i);
        if (!item.IsNotDeleted())
            continue;
        const bool liquidated = item.Liquidated.GetValue();
        // An item that is not liquidated gets the n/d mark in both last fields; a liquidated one
        // without a date gets an empty field.
        std::vector<std::string> values{
            std::to_string(++n),
            dateOrEmpty(item.AcquisitionDate.GetValue()),
            csv.Bytes(item.DocumentSeqNo.GetValue()),
            csv.Bytes(item.Name.GetValue()),
            csv.Number(item.Price.GetValue().ForDisplay()).toStdString(),
            std::to_string(item.BookItemPos.GetValue()),
            liquidated ? dateOrEmpty(item.LiquidationDate.GetValue()) : none,
            liquidated ? csv.Bytes(item.LiquidationReason.GetValue()) : none};
        lines << csv.Line(values);
    }
    return lines;
}
