/*
 * Lets document lines look up their products on the database server and book their quantities on
 * stock items. A fetch sends the product names of the live lines in one request and matches the
 * reply to the lines by position. The stock item id it leaves on a line decides whether later
 * steps see that line: CheckAvailability and ApplyStockEffect pass over lines with id 0. So the
 * ids have to be in place before either of them runs. Quantities are rounded to a fixed number of
 * decimals before they are compared or booked.
 */
#include "StockManagingRecords.h"

#include "DatabaseClient.h"
#include "Documents.h"
#include "IntegerText.h"
#include "Invoice.h"
#include "InvoiceExtras.h"
#include "PriceLists.h"
#include "Product.h"
#include "Quantities.h"
#include "Rounding.h"
#include "StockItems.h"
#include "StoredValues.h"
#include "TextTrim.h"

#include <QLocale>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using TemporaryStockItemsList = TItemsListBase<TStockItem, 74, 0>;

// Base64 text is plain ASCII, so fromLatin1 loses nothing, and accented letters and line breaks in
// the names survive inside a single parameter.
QString Base64Names(const QString& names)
{
    return QString::fromLatin1(names.toUtf8().toBase64());
}

// The client's request object is shared between calls, so it is cleared first; otherwise
// parameters of an earlier request would go along. Callers add their own parameters after this and
// before Execute.
void StartRequest(TRequest& request, const char* exaction, const QString& names)
{
    request.Clear();
    request.Add("action", u"51"_s);
    request.Add("exaction", QString::fromLatin1(exaction));
    request.Add("productnames", Base64Names(names));
}

// Runs the request as it stands at that moment. The callers take an empty result as no answer and
// leave their lines unchanged.
QByteArrayList Execute()
{
    QByteArrayList lines;
    GetDatabaseClient().ExecuteLines(lines);
    return lines;
}

// A document whose VAT treatment forbids taking a rate from the products directory.
bool KeepsOwnRates(const TBasicDocument* document)
{
    // A null document, or one that is not an invoice, ends in false, so its lines may take the
    // directory's rate.
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(document);
    const TBasicInvoiceData* data = invoice ? invoice->InvoiceData() : nullptr;
    return data && (data->ReverseCharge().GetValue() || data->Exempt().GetValue() ||
                    data->Territoriality() != 0);
}

QString NameOf(const TStockManagingRecordBase& line)
{
    return line.Product() ? line.Product()->Name().GetAsString() : QString();
}

} // namespace

double RoundedQuantity(double value)
{
    return RoundToDecimals(value, TStockManagingRecordBase::kQuantityDecimals);
}

QString ProductNamesParameter(const QStringList& names, bool list)
{
    // A single name goes without a line end, and an empty list gives an empty string.
    if (!list)
        return names.value(0);
    // The last name is closed with a line end too: A and B become "A\r\nB\r\n".
    QString text;
    for (const QString& name : names)
        text += name + u"\r\n"_s;
    return text;
}

TBasicDocument* TStockManagingRecordBase::GetDocument() const
{
    return TBasicDocument::Above(this, 3);
}

double TStockManagingRecordBase::GetQuantity() const
{
    return FQuantity ? FQuantity->Value().GetValue() : 0.0;
}

// Sets the value and, with it, the number of decimals to show, so a caller need not set the
// precision itself. A line without a quantity object is left alone.
void TStockManagingRecordBase::SetQuantity(double value)
{
    if (!FQuantity)
        return;
    FQuantity->Value().SetValue(value);
    // The decimals of the value written with six of them, trailing zeros dropped.
    QByteArray text = FormatFixed(value, kQuantityDecimals);
    // The decimal point stops the loop, so zeros of the whole part stay: 100 becomes "100.", not
    // "1".
    while (text.endsWith('0'))
        text.chop(1);
    const qsizetype dot = text.indexOf('.');
    const int decimals = dot < 0 ? -1 : int(text.size() - dot - 1);
    // A whole number gets -1 instead of 0. 2.5 is cut to "2.5" and gives 1; 3 is cut to "3." and
    // gives -1.
    FQuantity->Precision().SetValue(decimals > 0 ? decimals : -1);
}

// The fields are stock item id, available quantity, unit, offered price and price resolution,
// separated by semicolons. A reply may stop early: without a second field the available quantity
// becomes 0, while a missing or blank unit keeps the product's own.
void TStockManagingRecordBase::ApplyAvailabilityReply(const QByteArray& line)
{
    const QByteArrayList fields = line.split(';');
    FStockItemId = std::uint32_t(TextToInt(QString::fromLatin1(fields.value(0)).trimmed()));
    FAvailable = fields.size() > 1 ? DBTextToFloat(QString::fromLatin1(fields[1]).trimmed()) : 0.0;
    if (fields.size() > 2 && !fields[2].trimmed().isEmpty() && FProduct)
        FProduct->Unit().SetAsString(QString::fromUtf8(fields[2]));
    // Price and resolution are taken together or not at all, so a new price is never paired with
    // the resolution of an earlier reply.
    if (fields.size() >= 5) {
        const QString price = QString::fromLatin1(fields[3]).trimmed();
        const auto exact = DBTextToExactCurrency(price);
        // money-double: a stored form the exact reader does not take (an exponent), read as ever
        FOfferedPrice = exact ? *exact : FloatToCurr(DBTextToFloat(price));
        FOfferedResolution = TextToInt(QString::fromLatin1(fields[4]).trimmed());
    }
}

void TStockManagingRecordBase::ApplyFiscalReply(const QByteArray& line, bool updateTaxRate,
                                                const TBasicDocument* document)
{
    if (!FProduct)
        return;
    // Field 1 is the fiscal flag, field 2 the VAT rate and field 3 the fiscal name; field 0 is not
    // read. The flag is taken only when the rate field is there too.
    const QByteArrayList fields = line.split(';');
    if (fields.size() > 2) {
        // Has to come before the rate check, which reads this flag: a product the reply calls
        // non-fiscal keeps its rate.
        FProduct->Fiscal().SetValue(TextToInt(QString::fromLatin1(fields[1]).trimmed()) != 0);
        if (updateTaxRate) {
            const double rate = DBTextToFloat(QString::fromLatin1(fields[2]).trimmed());
            // An equal rate skips the recalculation. With 23 on the line and 8 in the reply, a
            // fiscal product changes to 8 and its price is worked out again, unless the document's
            // VAT treatment keeps its own rates.
            if (rate != FProduct->VatRate().GetValue() && FProduct->Fiscal().GetValue() &&
                !KeepsOwnRates(document)) {
                FProduct->VatRate().SetValue(rate);
                FProduct->RecalculatePrice();
            }
        }
    }
    if (fields.size() > 3)
        FProduct->FiscalName().SetAsString(QString::fromUtf8(fields[3]));
}

void TStockManagingRecordBase::FetchStockAvailability(bool includeAvailability)
{
    if (!FProduct)
        return;
    // A blank name is not sent. The line is taken off stock instead, so an id from an earlier name
    // can't be booked.
    if (FProduct->Name().IsBlank()) {
        FStockItemId = 0;
        FAvailable = 0;
        return;
    }
    TRequest& request = GetDatabaseClient().Request();
    StartRequest(request, "22", NameOf(*this));
    request.Add("stocksavailabilityoption", u"0"_s);
    request.Add("stocksincludeavailability", includeAvailability ? u"1"_s : u"0"_s);
    const QByteArrayList lines = Execute();
    if (!lines.isEmpty())
        ApplyAvailabilityReply(lines.first());
}

void TStockManagingRecordBase::FetchFiscalData(bool updateTaxRate)
{
    if (!FProduct)
        return;
    // Without a name there is nothing to look up, so fiscal data left from an earlier product is
    // wiped; the VAT rate stays.
    if (FProduct->Name().IsBlank()) {
        FProduct->Fiscal().SetValue(false);
        FProduct->FiscalName().SetAsString(QString());
        return;
    }
    StartRequest(GetDatabaseClient().Request(), "30", NameOf(*this));
    const QByteArrayList lines = Execute();
    if (!lines.isEmpty())
        ApplyFiscalReply(lines.first(), updateTaxRate, GetDocument());
}

// Collects pointers to items the list still owns, leaving out deleted lines and items of another
// class. It is a snapshot: lines added afterwards are not in it, and the order is that of the
// list.
std::vector<TStockManagingRecordBase*> TStockManagingRecordsListBase::LiveLines() const
{
    std::vector<TStockManagingRecordBase*> lines;
    for (int i = 0; i < GetCount(); ++i)
        if (TStockManagingRecordBase* line = GetLine(i); line && line->IsNotDeleted())
            lines.push_back(line);
    return lines;
}

// Counts lines tied to a stock item; id 0 means the line has none.
int TStockManagingRecordsListBase::CountStockLines() const
{
    const auto lines = LiveLines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [](const TStockManagingRecordBase* l) { return l->StockItemId(); }));
}

TStockManagingRecordBase* TStockManagingRecordsListBase::GetLine(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return dynamic_cast<TStockManagingRecordBase*>(GetItem(index));
}

TBasicDocument* TStockManagingRecordsListBase::GetDocument() const
{
    return TBasicDocument::Above(this, 2);
}

void TStockManagingRecordsListBase::FetchStockAvailability(bool includeAvailability)
{
    TStockAvailabilityOptions options;
    options.IncludeAvailability = includeAvailability;
    FetchStockAvailabilityEx(options);
}

// Asks for all live lines in one request. The reply carries no names, so its line i is taken to
// belong to live line i, and names and lines must be gathered in the same order.
void TStockManagingRecordsListBase::FetchStockAvailabilityEx(
    const TStockAvailabilityOptions& options)
{
    const auto lines = LiveLines();
    if (lines.empty())
        return;
    QStringList names;
    for (const TStockManagingRecordBase* line : lines) {
        // One line without a product calls off the whole fetch; leaving it out would shift every
        // later reply line to the wrong product.
        if (!line->Product())
            return;
        names.append(NameOf(*line));
    }
    TRequest& request = GetDatabaseClient().Request();
    StartRequest(request, "22", ProductNamesParameter(names, true));
    request.Add("stocksincludeavailability", options.IncludeAvailability ? u"1"_s : u"0"_s);
    if (options.IncludeAvailability) {
        request.Add("stocksavailabilityoption", QString::number(options.OptionMask));
        const auto date = [](TDateTime d) { return QString::fromLatin1(DateToDBText(d)); };
        // The mode and the dates of orders or supplies are sent only when their bit is set in the
        // mask.
        if (options.OptionMask & TStockAvailabilityOptions::kOrdered) {
            request.Add("stocksavailabilityordered", QString::number(options.OrderedMode));
            request.Add("stocksavailabilityorderedstartdate", date(options.OrderedFrom));
            request.Add("stocksavailabilityorderedenddate", date(options.OrderedTo));
        }
        if (options.OptionMask & TStockAvailabilityOptions::kSupplies) {
            request.Add("stocksavailabilitysupplies", QString::number(options.SuppliesMode));
            request.Add("stocksavailabilitysuppliesstartdate", date(options.SuppliesFrom));
            request.Add("stocksavailabilitysuppliesenddate", date(options.SuppliesTo));
        }
    }
    const QByteArrayList reply = Execute();
    // A reply shorter than the list can't be matched by position, so it is dropped whole and the
    // lines keep their earlier data. Surplus reply lines are ignored.
    if (reply.size() < qsizetype(lines.size()))
        return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank reply line clears the id and the available quantity, so the line is passed over
        // when stock is checked or booked.
        if (reply[qsizetype(i)].trimmed().isEmpty()) {
            lines[i]->SetStockItemId(0);
            lines[i]->SetAvailableQuantity(0);
        } else {
            lines[i]->ApplyAvailabilityReply(reply[qsizetype(i)]);
        }
    }
}

void TStockManagingRecordsListBase::FetchFiscalData(bool updateTaxRates)
{
    const auto lines = LiveLines();
    if (lines.empty())
        return;
    QStringList names;
    for (const TStockManagingRecordBase* line : lines) {
        if (!line->Product())
            return;
        names.append(NameOf(*line));
    }
    StartRequest(GetDatabaseClient().Request(), "30", ProductNamesParameter(names, true));
    const QByteArrayList reply = Execute();
    // The same rule as for availability: with fewer reply lines than names nothing is applied.
    if (reply.size() < qsizetype(lines.size()))
        return;
    const TBasicDocument* document = GetDocument();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (reply[qsizetype(i)].trimmed().isEmpty()) {
            lines[i]->Product()->Fiscal().SetValue(false);
            lines[i]->Product()->FiscalName().SetAsString(QString());
        } else {
            lines[i]->ApplyFiscalReply(reply[qsizetype(i)], updateTaxRates, document);
        }
    }
}

// Changes the given stock items in memory only; storing them is left to the caller, as
// ApplyStockEffect does. The lines stay as they are. A line whose item is not among those given is
// skipped without a sign.
void TStockManagingRecordsListBase::BookOnStockItems(const std::vector<TStockItem*>& stockItems,
                                                     bool increase, int maxEvents) const
{
    for (TStockManagingRecordBase* line : LiveLines()) {
        const auto found = std::find_if(stockItems.begin(), stockItems.end(), [&](TStockItem* s) {
            return s && s->Id() == line->StockItemId();
        });
        // The test for id 0 is needed beside the search, because a line without a stock item could
        // otherwise match an item whose own id is 0.
        if (!line->StockItemId() || found == stockItems.end())
            continue;
        TStockItem& item = **found;
        TProductQuantity* stock = item.Quantity();
        TStockItemEventsList* events = item.Events();
        const TProductQuantity* quantity = line->Quantity();
        if (!stock || !events || !quantity)
            continue;
        TStockItemEvent* event = events->CreateItem();
        event->SetInserted(true);
        const double value = RoundedQuantity(quantity->Value().GetValue());
        // The change is signed, so that the events read as a running account: taking 2.5 from 10
        // records -2.5 and 7.5.
        const double change = increase ? value : -value;
        const bool decimal = quantity->IsDecimal().GetValue();
        // Kept at the six decimals of a quantity: 10 - 0.1 - 0.2 books 9.7.
        const double updated = RoundedQuantity(stock->Value().GetValue() + change);
        event->Change()->Value().SetValue(change);
        event->Change()->IsDecimal().SetValue(decimal);
        event->UpdatedQuantity()->Value().SetValue(updated);
        event->UpdatedQuantity()->IsDecimal().SetValue(decimal);
        if (const TBasicDocument* document = line->GetDocument()) {
            if (const TBasicDocumentData* header = document->Header()) {
                event->Description().SetAsString(header->Number().GetAsString());
                event->DocumentType().SetValue(header->DocumentType().GetValue());
            }
            event->DocumentId().SetValue(document->Id());
        }
        // Written back before the next line is handled, so several lines on one item add up: from
        // 10, lines of 3 and 2 leave 7 and then 5.
        stock->Value().SetValue(updated);
        // Trimmed after the new event is complete, so that event counts towards the limit; with a
        // limit of 1 it is the only live one left.
        events->Trim(maxEvents);
    }
}

// Loads the stock items the lines point to, books on them and stores them. The starting quantity
// is the one just retrieved, not the available quantity a line got from an earlier fetch.
void TStockManagingRecordsListBase::ApplyStockEffect(bool increase, int maxEvents)
{
    TemporaryStockItemsList stockItems;
    for (const TStockManagingRecordBase* line : LiveLines()) {
        const std::uint32_t id = line->StockItemId();
        // Each item is loaded once even when several lines use it. Two copies would each get only
        // a part of the change, and the copy stored last would win.
        if (id && !stockItems.FindById(id))
            stockItems.CreateItem()->SetId(id);
    }
    if (stockItems.GetCount() == 0)
        return;
    // The items hold nothing but their ids up to here; booking needs the quantities this call
    // brings.
    stockItems.Retrieve(1);
    std::vector<TStockItem*> retrieved;
    for (int i = 0; i < stockItems.GetCount(); ++i)
        retrieved.push_back(stockItems.GetItem(i));
    BookOnStockItems(retrieved, increase, maxEvents);
    stockItems.Update();
}

// Lines on one stock item share its available quantity in list order. Returns false when a line
// asks for more than is left; with adjust, such a line is also cut to what is left. The short
// flags are set anew on the lines examined, and other lines keep theirs.
bool TStockManagingRecordsListBase::CheckAvailability(bool adjust, bool selectedOnly)
{
    std::vector<TStockManagingRecordBase*> taking;
    for (TStockManagingRecordBase* line : LiveLines())
        if (line->StockItemId() && (!selectedOnly || line->Selected()))
            taking.push_back(line);
    bool covered = true;
    std::vector<std::uint32_t> done;
    for (std::size_t i = 0; i < taking.size(); ++i) {
        const std::uint32_t id = taking[i]->StockItemId();
        // Without this, a later line of the same item would start again from the full available
        // quantity and lose its short flag.
        if (std::find(done.begin(), done.end(), id) != done.end())
            continue;
        done.push_back(id);
        // Compared and subtracted at the six decimals a quantity keeps, never in binary
        // fractions: 1 less 0.9 leaves room for 0.1.
        double remaining = RoundedQuantity(taking[i]->AvailableQuantity());
        // The first line's available quantity stands for the whole item. With 5 available and
        // lines of 3, 4 and 1, the first leaves 2, the second is short and adjusted to 2, and the
        // third is short and adjusted to 0.
        for (std::size_t j = i; j < taking.size(); ++j) {
            TStockManagingRecordBase* line = taking[j];
            if (line->StockItemId() != id)
                continue;
            const double asked = RoundedQuantity(line->GetQuantity());
            if (asked > remaining) {
                line->SetShort(true);
                if (adjust)
                    line->SetQuantity(remaining);
                // A short line uses up the rest even when it is not adjusted, so later lines can't
                // be served ahead of it.
                remaining = 0;
                covered = false;
            } else {
                line->SetShort(false);
                remaining = RoundedQuantity(remaining - asked);
            }
        }
    }
    return covered;
}

// A line fails without a product, without the fiscal flag or with a blank fiscal name. A list with
// no live lines gives true.
bool TStockManagingRecordsListBase::AllLinesFiscal() const
{
    for (const TStockManagingRecordBase* line : LiveLines()) {
        const TProduct* product = line->Product();
        if (!product || !product->Fiscal().GetValue() || product->FiscalName().IsBlank())
            return false;
    }
    return true;
}

bool TStockManagingRecordsListBase::HasNegativeQuantity() const
{
    const auto lines = LiveLines();
    return std::any_of(lines.begin(), lines.end(), [](const TStockManagingRecordBase* l) {
        return l->Quantity() && l->Quantity()->Value().GetValue() < 0;
    });
}

// Differs from HasNegativeQuantity in two ways: zero counts as well, and lines without a stock
// item are left out.
bool TStockManagingRecordsListBase::HasNonPositiveStockLine() const
{
    const auto lines = LiveLines();
    return std::any_of(lines.begin(), lines.end(), [](const TStockManagingRecordBase* l) {
        return l->StockItemId() && l->Quantity() && l->Quantity()->Value().GetValue() <= 0;
    });
}

int TStockManagingRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    for (TStockManagingRecordBase* line : LiveLines())
        if (line->Product())
            line->Product()->ApplyPriceList(priceList);
    return GetCount();
}

TStockManagingRecordBase*
TStockManagingRecordsListBase::FindLineByProductName(const QString& name) const
{
    // Both sides are lowered and trimmed, so " Bolt " finds a line named "BOLT". With several
    // matches the first live line is returned.
    const QString wanted = TrimmedText(name.toLower());
    for (TStockManagingRecordBase* line : LiveLines())
        if (line->Product() && TrimmedText(line->Product()->Name().GetLowerCase()) == wanted)
            return line;
    return nullptr;
}

bool TStockManagingRecordsListBase::HasNewMeansOfTransport() const
{
    for (const TStockManagingRecordBase* line : LiveLines())
        if (line->Product() && line->Product()->NewMeansOfTransport() &&
            line->Product()->NewMeansOfTransport()->GetActiveCount() > 0)
            return true;
    return false;
}

bool TStockManagingRecordsListBase::HasMarkedItemOptions() const
{
    for (const TStockManagingRecordBase* line : LiveLines())
        if (line->ItemOptions() && line->ItemOptions()->Marked().GetValue())
            return true;
    return false;
}

// Swaps what two lines hold while the line objects stay at their places in the list. If either
// index gives no line, nothing changes.
void TStockManagingRecordsListBase::ExchangeContents(int a, int b)
{
    TStockManagingRecordBase* first = GetLine(a);
    TStockManagingRecordBase* second = GetLine(b);
    if (!first || !second)
        return;
    SwapItemValues(first, second);
    // These are plain members beside the stored values and have to follow the product; otherwise a
    // line would be booked on the other product's stock item.
    std::swap(first->FStockItemId, second->FStockItemId);
    std::swap(first->FAvailable, second->FAvailable);
    std::swap(first->FShort, second->FShort);
}

TStockManagingRecordBase* AddLineWithProduct(TStockManagingRecordsListBase& list,
                                             const TProduct& product)
{
    auto* line = dynamic_cast<TStockManagingRecordBase*>(list.CreateItem());
    if (!line)
        return nullptr;
    line->SetInserted(true);
    // The line gets the values of the product in a product object of its own, and the list owns
    // the line; the source product is not tied to it.
    if (line->Product())
        line->Product()->AssignValues(product);
    return line;
}

// Carries over the product and the quantity, but not the stock item id or the available quantity,
// which the new line needs before it can be booked.
TStockManagingRecordBase* AddLineLike(TStockManagingRecordsListBase& list,
                                      const TStockManagingRecordBase& source)
{
    TStockManagingRecordBase* line = nullptr;
    if (source.Product()) {
        line = AddLineWithProduct(list, *source.Product());
    } else if ((line = dynamic_cast<TStockManagingRecordBase*>(list.CreateItem()))) {
        line->SetInserted(true);
    }
    if (line && line->Quantity() && source.Quantity())
        line->Quantity()->AssignValues(*source.Quantity());
    return line;
}

// If any live line is selected, only selected lines are taken, otherwise all; lines without a
// stock item then drop out.
std::vector<TStockManagingRecordBase*> LinesForStock(const TStockManagingRecordsListBase& lines)
{
    const std::vector<TStockManagingRecordBase*> live = lines.LiveLines();
    // Decided over all live lines before the stock filter: if the only selected line has no stock
    // item, the result is empty and does not fall back to the unselected lines.
    const bool selectedOnly =
        std::any_of(live.begin(), live.end(), [](const auto* l) { return l->Selected(); });
    std::vector<TStockManagingRecordBase*> taken;
    for (TStockManagingRecordBase* line : live)
        if ((!selectedOnly || line->Selected()) && line->StockItemId() != 0)
            taken.push_back(line);
    return taken;
}
