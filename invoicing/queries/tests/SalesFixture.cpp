/*
 * Builds sales documents of each class for the query tests and turns query results into rows that
 * can be looked up. Every Store function follows the same path: create an empty object, fill the
 * shared header, add class-specific data and lines, insert the whole tree into the store and
 * return the id. The store must already be set up, since the objects come from the registered
 * factory and go to DBStorage(). Rows and Numbers then read what a query returned.
 */
#include "SalesFixture.h"

#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "CorrectionLines.h"
#include "Corrections.h"
#include "Customer.h"
#include "DailyReport.h"
#include "InvoiceLineLists.h"
#include "MarginInvoice.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "Product.h"
#include "Properties.h"
#include "Quantities.h"
#include "QueryRequest.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "RegularInvoice.h"
#include "SaleDocuments.h"

#include "DBStorage.h"

using namespace Dbstorage;
using namespace Qt::StringLiterals;

// The property must exist on the object, because the lookup result is used directly.
void Set(TBasicDataObject& object, unsigned property, const QString& text)
{
    object.FindProperty(property)->SetAsString(text);
}

// Midnight of the day; a test adds a fraction to get a time, 0.5 being noon.
TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

namespace {

// The list must create stock-managing records; for another type the reference cast throws
// std::bad_cast. The new line is marked inserted so that it is stored along with its document.
void AddLine(TStockManagingRecordsListBase& lines, const Line& spec)
{
    auto& line = dynamic_cast<TStockManagingRecordBase&>(*lines.CreateItem());
    line.SetInserted(true);
    TProduct& product = *line.Product();
    product.Name().SetAsString(spec.Name);
    product.Unit().SetAsString(u"szt."_s);
    product.VatRate().SetValue(spec.Rate);
    product.PriceBasis().SetValue(TProduct::kNetGiven);
    product.NetPrice().SetValue(FloatToCurr(spec.NetPrice));
    // Net and gross price get the same figure, with the basis saying that net is the given one. A
    // margin invoice line of 500 therefore has 500 in both.
    product.GrossPrice().SetValue(FloatToCurr(spec.NetPrice));
    product.PriceResolution().SetValue(std::uint8_t(spec.PriceDecimals));
    line.Quantity()->Value().SetValue(spec.Quantity);
}

// The header every document shares: type, number, issue day, home currency, a recipient.
void FillHeader(TBasicDocumentData& header, int type, const QString& number, TDateTime issued,
                const QString& recipient)
{
    Set(header, 1792, QString::number(type));
    Set(header, 1793, number);
    header.IssueDate().SetValue(issued);
    Set(header, 1802, u"1"_s);
    Set(*header.Issuer(), 422, u"Firma Testowa"_s);
    Set(*header.Issuer(), 423, u"ul. Polna 1, Poznań"_s);
    Set(*header.Issuer(), 424, u"779-000-00-01"_s);
    // An empty name leaves the recipient untouched, which is how the daily report ends up without
    // one.
    if (!recipient.isEmpty()) {
        Set(*header.Recipient(), 422, recipient);
        Set(*header.Recipient(), 423, u"ul. Długa 5, Łódź"_s);
        // Kept with its space and dashes on purpose for the tests: the register is expected to
        // show PL7250001122.
        Set(*header.Recipient(), 424, u"PL 725-000-11-22"_s);
    }
}

} // namespace

// Sets only what every invoice needs; the other members keep their defaults until the caller
// changes them before StoreInvoice.
InvoiceSpec Spec(int type, const QString& number, TDateTime issued, std::vector<Line> lines)
{
    InvoiceSpec spec;
    spec.Type = type;
    spec.Number = number;
    spec.Issued = issued;
    spec.Lines = std::move(lines);
    return spec;
}

// The local object is destroyed on return, so the caller keeps only the id and reaches the invoice
// through the store.
std::uint32_t StoreInvoice(const InvoiceSpec& spec)
{
    auto object = CreateDataObject(28, false);
    auto& invoice = dynamic_cast<TRegularInvoice&>(*object);
    FillHeader(*invoice.Header(), spec.Type, spec.Number, spec.Issued, u"Kowalski Sp. z o.o."_s);
    TBasicInvoiceData& data = *invoice.InvoiceData();
    Set(data, 1860, QString::number(spec.CalculationMode));
    Set(data, 1859, spec.StorePayments ? u"1"_s : u"0"_s);
    Set(data, 1868, QString::number(spec.Scope));
    data.VatDate().SetValue(spec.Issued);
    TBasicDocumentData& header = *invoice.Header();
    // Has to follow FillHeader, which has already written the home currency here.
    Set(header, 1802, QString::number(spec.Currency));
    Set(header, 1799, spec.Duplicate ? u"1"_s : u"0"_s);
    // The rate is written only together with a target currency; with 0 the header keeps its own
    // defaults and spec.Rate is ignored.
    if (spec.RecalcCurrency != 0) {
        header.Recalculate().SetValue(true);
        header.RecalcCurrency().SetValue(spec.RecalcCurrency);
        header.ExchangeRate().SetValue(spec.Rate);
    }
    TSaleDocumentData& sale = *invoice.SaleData();
    // A zero sale date means none was given, and the issue day is used.
    sale.SaleDate().SetValue(spec.SaleDate != 0.0 ? spec.SaleDate : spec.Issued);
    Set(sale, 1923, spec.ContinuousSale ? u"1"_s : u"0"_s);
    for (const Line& line : spec.Lines)
        AddLine(*invoice.GetRecords(), line);
    TPaymentTerms& terms = *invoice.GetPaymentTerms();
    terms.Rule().SetValue(TPaymentTerms::kFixedDate);
    terms.FixedDate().SetValue(spec.Due);
    // A mode of 0 or more is taken as it is, so 0 counts as given. Otherwise the due date decides:
    // FV/1, due 10 January, gets 1, and the pro forma without one gets 7.
    terms.PaymentMode().SetValue(spec.PaymentMode >= 0 ? std::uint32_t(spec.PaymentMode)
                                 : spec.Due != 0.0     ? 1u
                                                       : 7u);
    // Payments are stored whether or not the invoice is flagged as keeping payment information.
    // QString::number writes six significant digits, enough for amounts such as 449.49.
    for (const auto& [date, amount] : spec.Payments) {
        TBasicDataObject& payment = *invoice.GetInvoicePayments()->CreateItem();
        payment.SetInserted(true);
        dynamic_cast<TDateProperty&>(*payment.FindProperty(1194)).SetValue(date);
        Set(payment, 1195, QString::number(amount));
    }
    DBStorage()->InsertObjectTree(invoice);
    return invoice.Id();
}

std::uint32_t StoreDailyReport(const QString& number, TDateTime issued)
{
    auto object = CreateDataObject(38, false);
    auto& report = dynamic_cast<TDailyReport&>(*object);
    FillHeader(*report.Header(), 10, number, issued, {});
    report.InvoiceData()->VatDate().SetValue(issued);
    report.ReportData()->SaleDate().SetValue(issued);
    // 3 x 10 at 8%: 30 net, 2.4 tax, 32.4 gross, the figures the register test expects.
    AddLine(*report.GetRecords(), {u"Bułki"_s, 10, 8, 3});
    DBStorage()->InsertObjectTree(report);
    return report.Id();
}

std::uint32_t StoreMarginInvoice(const QString& number, TDateTime issued)
{
    auto object = CreateDataObject(35, false);
    auto& invoice = dynamic_cast<TMarginInvoice&>(*object);
    FillHeader(*invoice.Header(), 9, number, issued, u"Nowak"_s);
    invoice.InvoiceData()->VatDate().SetValue(issued);
    invoice.SaleData()->SaleDate().SetValue(issued);
    // Stored so that the test can show it has no effect: the register still gives "krajowa" for a
    // margin invoice.
    Set(*invoice.InvoiceData(), 1855, u"2"_s);
    AddLine(*invoice.GetRecords(), {u"Antyk"_s, 500});
    DBStorage()->InsertObjectTree(invoice);
    return invoice.Id();
}

std::uint32_t StoreCorrectingNote(const QString& number, TDateTime issued)
{
    auto object = CreateDataObject(44, false);
    auto& note = dynamic_cast<TCrtNote&>(*object);
    FillHeader(*note.Header(), 4, number, issued, u"Nowak"_s);
    Set(*note.InvoiceData(), 1855, u"1"_s);
    // The corrected invoice is named by its number as text, not by id, so the note can be stored
    // whether or not that invoice exists.
    Set(*note.CorrectionData(), 642, u"FV/1/2024"_s);
    note.IncorrectContent()->SetAsString(u"Nabywca: Kowalsky"_s);
    note.CorrectedContent()->SetAsString(u"Nabywca:\r\nKowalski"_s);
    DBStorage()->InsertObjectTree(note);
    return note.Id();
}

// Stores one line whose two halves hold the quantity before and after the correction. With 5 and 3
// at a price of 10, net goes from 50 to 30.
std::uint32_t StoreCorrectingInvoice(const QString& number, TDateTime issued, double before,
                                     double after)
{
    auto object = CreateDataObject(58, false);
    auto& invoice = dynamic_cast<TCrtInvoice&>(*object);
    FillHeader(*invoice.Header(), 5, number, issued, u"Kowalski Sp. z o.o."_s);
    invoice.InvoiceData()->VatDate().SetValue(issued);
    Set(*invoice.InvoiceData(), 1860, u"1"_s);
    Set(*invoice.CorrectionData(), 642, u"FV/1/2024"_s);
    Set(*invoice.CorrectionData(), 648, u"1"_s);
    invoice.CorrectionData()->CorrectedSaleDate().SetValue(Day(2024, 1, 1));
    TCrtInvoiceRecord& line = *invoice.GetRecords()->CreateItem();
    line.SetInserted(true);
    line.NameProperty().SetAsString(u"Towar A"_s);
    line.TitleProperty().SetAsString(u"zmiana ilości"_s);
    // AddLine does not fit here, as each half of the line has a product and a quantity of its own.
    const std::pair<TCrtSubrecordBase*, double> parts[] = {{line.Before(), before},
                                                           {line.After(), after}};
    for (const auto& [part, quantity] : parts) {
        TProduct& product = *part->Product();
        // The unit differs between the halves as well, so the correction changes more than the
        // quantity.
        product.Unit().SetAsString(part == line.After() ? u"kg"_s : u"szt."_s);
        product.NetPrice().SetValue(FloatToCurr(10));
        product.GrossPrice().SetValue(FloatToCurr(10));
        product.PriceBasis().SetValue(TProduct::kNetGiven);
        product.VatRate().SetValue(23);
        part->Quantity()->Value().SetValue(quantity);
        // Comes last in the loop, once price, rate and quantity of this half are set.
        part->Recalculate();
    }
    DBStorage()->InsertObjectTree(invoice);
    return invoice.Id();
}

std::uint32_t StoreRRInvoice(const QString& number, TDateTime issued,
                             const std::vector<Line>& lines)
{
    auto object = CreateDataObject(45, false);
    auto& invoice = dynamic_cast<TRRInvoice&>(*object);
    FillHeader(*invoice.Header(), 3, number, issued, u"Jan Rolnik"_s);
    // Added to the recipient that FillHeader has just filled, on top of the usual name, address
    // and number.
    Set(*invoice.Header()->Recipient(), 432, u"850101-12345"_s);
    Set(*invoice.InvoiceData(), 1860, u"1"_s);
    for (const Line& line : lines)
        AddLine(*invoice.GetRecords(), line);
    DBStorage()->InsertObjectTree(invoice);
    return invoice.Id();
}

// Sets just the header and the lines; unlike the invoices, no tax or sale date is written.
std::uint32_t StoreReceipt(const QString& number, TDateTime issued, const std::vector<Line>& lines)
{
    auto object = CreateDataObject(32, false);
    auto& receipt = dynamic_cast<TReceipt&>(*object);
    FillHeader(*receipt.Header(), 7, number, issued, u"Nowak"_s);
    for (const Line& line : lines)
        AddLine(*receipt.GetRecords(), line);
    DBStorage()->InsertObjectTree(receipt);
    return receipt.Id();
}

// Values is one flat list, row after row, with as many values per row as there are symbols: 102
// values under 17 symbols make 6 rows. An incomplete row at the end is dropped.
std::vector<Row> Rows(const TQueryRequest& result)
{
    std::vector<Row> rows;
    const qsizetype columns = result.Symbols.size();
    for (qsizetype first = 0; first + columns <= result.Values.size(); first += columns) {
        Row row;
        for (qsizetype c = 0; c < columns; ++c)
            row[result.Symbols[c]] = result.Values[first + c];
        rows.push_back(row);
    }
    return rows;
}

// Keeps the order of the result, so tests can check sorting with it. The query must return column
// 1793, or at() throws; an empty result gives an empty list.
QByteArrayList Numbers(const TQueryRequest& result)
{
    QByteArrayList numbers;
    for (const Row& row : Rows(result))
        numbers.append(row.at("1793"));
    return numbers;
}
