/*
 * Flattens book entries and VAT records into the lists a query result is loaded from. Header
 * writes symbol, type and caption for each column, and AddRow appends one value per column to a
 * single flat list. Nothing in that list marks the end of a row, so kColumns and AddRow must keep
 * the same number and order of columns. The two public functions differ in which objects get a row
 * and where the document and contractor come from.
 */
#include "JpkV7PickerRows.h"

#include "AmountFunctions.h"
#include "BookItem.h"
#include "CodeLists.h"
#include "Customer.h"
#include "EwBookItem.h"
#include "StoredValues.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <QStringList>

#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A null Symbol marks the key column, whose symbol the caller of Header supplies.
struct Column
{
    const char* Symbol;
    const char* Type;
    const char* Caption;
};

// The key column first. "Inne" takes the symbol of the exclusion options it shows besides the
// marks: the grid finds a column's caption by its symbol, so sharing the procedures' one would
// show "Procedury" twice.
constexpr Column kColumns[] = {
    {nullptr, "3", ""},
    {"236", "6", "Nr dowodu"},
    {"202", "6", "Nazwa kontrahenta"},
    {"204", "6", "Nr kontrahenta"},
    {"1173", "8", "Data VAT"},
    {"1175", "12", "Księgowanie"},
    {"1176", "12", "Księgowanie szczeg."},
    {"1182", "12", "GTU"},
    {"1181", "12", "Procedury"},
    {"1184", "12", "Inne"},
    {"1190", "5", "Netto"},
    {"1193", "12", "Stawki"},
    {"1191", "5", "VAT"},
    {"1192", "5", "Brutto"},
};

// The key's number takes the place of the null symbol: book entries start with "231" and VAT
// records with "1171".
TSelectQueryData Header(int key)
{
    TSelectQueryData data;
    for (const Column& c : kColumns) {
        data.ColumnIds << (c.Symbol ? QByteArray(c.Symbol) : QByteArray::number(key));
        data.Types << QByteArray(c.Type);
        data.Aliases << QByteArray(c.Caption);
    }
    return data;
}

QByteArray AmountText(Currency amount)
{
    return FloatToDBText(amount.ForDisplay(), -1);
}

// The document and contractor a row shows.
struct Source
{
    QString DocumentNo;
    const TCustomer* Customer = nullptr;
};

// Appends 14 values, one for each entry of kColumns. A missing contractor still gives two empty
// texts, because leaving them out would shift all later values by two columns.
void AddRow(TSelectQueryData& data, std::uint32_t id, const Source& source,
            const TVatRecord& record)
{
    data.Values << QByteArray::number(id) << source.DocumentNo.toUtf8()
                << (source.Customer ? source.Customer->Name.GetAsString().toUtf8() : QByteArray())
                << (source.Customer ? source.Customer->VatId.GetAsString().toUtf8() : QByteArray())
                << record.VatDate.GetAsString().toUtf8()
                << VatQualificationToStr(std::int32_t(record.VatQualification.GetValue())).toUtf8()
                << SpecialSalesTypesToStr(record.GetEffectiveSpecialQualifications()).toUtf8()
                << GtuCodesToStr(record.ProductGroups.GetValue()).toUtf8()
                << ProcedureMarkersToStr(record.Procedures.GetValue()).toUtf8()
                << JpkV7OtherMarks(record).toUtf8();
    // A record without items shows zero amounts, again to keep the number of values.
    const TVatItemsList* items = record.Items;
    data.Values << AmountText(items ? items->GetNetTotal() : Currency())
                << JpkV7RatesText(record).toUtf8()
                << AmountText(items ? items->GetTaxTotal() : Currency())
                << AmountText(items ? items->GetGrossTotal() : Currency());
}

} // namespace

// Only groups with something set add a part, so no stray separator appears: a record with nothing
// but the purchase-side exclusion gives just "wykl. zak.".
QString JpkV7OtherMarks(const TVatRecord& record)
{
    QStringList marks;
    if (const std::uint32_t sales = record.SalesDocumentOptions.GetValue())
        marks << SalesDocumentMarkersToStr(sales);
    if (const std::uint32_t purchase = record.PurchaseDocumentOptions.GetValue())
        marks << PurchaseDocumentMarkersToStr(purchase);
    // The exclusion bits count in this mode alone; in any other mode they are not read.
    if (record.VatQualificationMode.GetValue() ==
        Stored(VatQualificationModeCode::WithExclusions)) {
        const auto options = VatBits<VatQualificationExclusion>::FromStored(
            record.VatQualificationOptions.GetValue());
        if (options.Has(VatQualificationExclusion::OffSalesSide))
            marks << u"wykl. sprzed."_s;
        if (options.Has(VatQualificationExclusion::OffPurchaseSide))
            marks << u"wykl. zak."_s;
    }
    return marks.join(u" | "_s);
}

QString JpkV7RatesText(const TVatRecord& record)
{
    if (!record.Items)
        return {};
    std::vector<double> rates;
    record.Items->CollectTaxRates(rates);
    QStringList texts;
    for (double rate : rates)
        texts << VatRateToStr(rate, true, false);
    return texts.join(u" | "_s);
}

// An entry without a VAT record gets no row. It therefore never shows up among the unchecked ids,
// and the picker leaves it in the list. The row's key is the id of the entry, not of its VAT
// record.
TSelectQueryData JpkV7BookItemRows(const BorrowingContainer<TBookItem>& items)
{
    TSelectQueryData data = Header(kJpkV7BookItemKey);
    for (int i = 0; i < items.Count(); ++i) {
        const TBookItem& item = *items.Item(i);
        if (item.VatRecordObject)
            AddRow(data, item.Id(), {item.DocumentSeqNo.GetAsString(), item.CustomerObject},
                   *item.VatRecordObject);
    }
    return data;
}

// Every record gets a row. The book entry is asked for first, then the other kind of entry; with
// neither, document and contractor stay empty.
TSelectQueryData JpkV7VatRecordRows(const BorrowingContainer<TVatRecord>& records)
{
    TSelectQueryData data = Header(kJpkV7VatRecordKey);
    for (int i = 0; i < records.Count(); ++i) {
        const TVatRecord& record = *records.Item(i);
        Source source;
        if (const TBookItem* item = record.GetBookItem())
            source = {item->DocumentSeqNo.GetAsString(), item->CustomerObject};
        else if (const TEwBookItem* entry = record.GetEwBookItem())
            source = {entry->DocumentSeqNo.GetAsString(), entry->CustomerObject};
        AddRow(data, record.Id(), source, record);
    }
    return data;
}
