// Sale documents made from dispatch notes and orders, and dispatch notes made from them.
#include "Currencies.h"
#include "Customer.h"
#include "DocumentTables.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "InvoiceExtras.h"
#include "InvoicingHelpers.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "ModelAmounts.h"
#include "Orders.h"
#include "Parties.h"
#include "Product.h"
#include "Quantities.h"
#include "WarehouseDocuments.h"

#include <algorithm>

namespace {

// Either pointer may be null, when a document has no such property; the target then keeps the
// value it had. This lets the callers pass getter results without testing them.
template <class TSetting> void CopySetting(TSetting* to, const TSetting* from)
{
    if (to && from)
        to->SetValue(from->GetValue());
}

// Copies the party's contents into the object the target already owns. The to != from test keeps a
// party from being copied onto itself when both documents hand out the same object.
void CopyParty(TCustomer* to, const TCustomer* from)
{
    if (to && from && to != from)
        to->CopyFrom(*from);
}

// With a list missing on either side the target stays as it is. Otherwise the values are assigned
// into the existing list, so pointers to the list itself stay valid.
void CopyList(TBasicObjectList* to, const TBasicObjectList* from)
{
    if (to && from)
        to->AssignValues(*from);
}

// Amounts in the texts about an order: with the currency's sign, 2 decimals.
QString AmountText(Currency amount, std::uint32_t currency)
{
    return FormatCurrencyAmount(amount, currency, true, 2);
}

// The format settings are filled on each call and nothing is cached here.
QString DateText(TDateTime date)
{
    NumberFormatSettings settings;
    FillNumberFormatSettings(settings);
    return DateToStr(date, settings.Dates);
}

std::uint32_t CurrencyOf(const TBasicDocument& document)
{
    return document.Header() ? document.Header()->BaseCurrency().GetValue() : 0;
}

// Without a header the date is 0.0, which sorts before any present-day date and so also passes an
// "issued no later than" test.
TDateTime IssueDateOf(const TBasicDocument& document)
{
    return document.Header() ? document.Header()->IssueDate().GetValue() : 0.0;
}

} // namespace

// Picks from Documents those that count as advances to be settled, in the order they were given.
// The texts about earlier advances, the subtraction in a final invoice and its invoice chain all
// rest on this selection, so a change here shifts amounts as well as wording.
std::vector<const TBasicInvoice*> TOrderSettlementRequest::Advances() const
{
    constexpr std::uint32_t kAdvanceScope = 2;
    std::vector<const TBasicInvoice*> advances;
    for (const TBasicInvoice* document : Documents) {
        // A pointer already collected is skipped, because a final invoice would otherwise subtract
        // the same advance twice. The comparison is by object, not by document number or id.
        if (!document || !document->InvoiceData() ||
            std::find(advances.begin(), advances.end(), document) != advances.end())
            continue;
        const std::uint32_t type = document->DocumentType();
        // Types 4, 6 and 22 never count as advances. Type 9 counts only when the document being
        // made is of type 9 too.
        if (type == 4 || type == 6 || type == 22 || (type == 9 && TargetType != 9))
            continue;
        // Scope is the field that CreateFromOrder fills from request.Kind, so this recognises
        // documents by how they were made from the order.
        if (document->InvoiceData()->Scope() == kAdvanceScope)
            advances.push_back(document);
    }
    return advances;
}

// Type 9 works with gross prices whatever CalculationMode says. The answer decides both which
// order sums are read and which price AddValueLine sets, so the two must always be taken from here
// together.
bool TOrderSettlementRequest::NetPrices() const
{
    return CalculationMode == kNetMode && TargetType != 9;
}

// Ties the invoice to the note by id and type, and passes on the note's order id, or 0 when the
// note has no inventory data. Each call overwrites the previous link, so with several notes the
// last one whose header was copied is the one recorded.
void TSaleDocument::NoteSourceInto(TBasicInvoiceData& data, const TGoodsDispatchedNote& note)
{
    data.SourceDocumentId().SetValue(note.Id());
    data.SourceDocumentType().SetValue(note.Header() ? note.Header()->DocumentType().GetValue()
                                                     : 0);
    data.Scope().SetValue(0);
    data.OrderId().SetValue(note.InventoryData() ? note.InventoryData()->OrderId().GetValue() : 0);
}

// All or nothing: without invoice data, or without a header on either side, not even the parties
// are copied.
void TSaleDocument::CopyHeaderFromDispatchNote(const TGoodsDispatchedNote& note)
{
    TBasicInvoiceData* data = InvoiceData();
    if (!data || !Header() || !note.Header())
        return;
    CopyParty(GetIssuer(), note.GetIssuer());
    CopyParty(GetRecipient(), note.GetRecipient());
    CopyPropertyValue(*Header(), *note.Header(), 1802);
    CopySetting(GetCalculationModeProperty(), note.GetCalculationModeProperty());
    CopySetting(GetDiscountTypeProperty(), note.GetDiscountTypeProperty());
    CopySetting(GetDiscountProperty(), note.GetDiscountProperty());
    CopySetting(GetStockSetting2(), note.GetStockSetting2());
    CopySetting(GetStockSetting1(), note.GetStockSetting1());
    NoteSourceInto(*data, note);
}

// The lines are added to those the document already has. The result is true even when there was no
// header or line list to copy from.
bool TSaleDocument::CreateFromDispatchNote(const TGoodsDispatchedNote& note)
{
    CopyHeaderFromDispatchNote(note);
    if (GetLines() && note.GetLines())
        for (const TStockManagingRecordBase* line : note.GetLines()->LiveLines())
            AddLineLike(*GetLines(), *line);
    return true;
}

// Collects several notes into one document with a line per product name. For example, "Bolt" with
// quantity 2 on one note and "Bolt " with 3 on the next become one line of 5, since names are
// compared trimmed. Apart from the quantity, the line keeps the data of the first one found.
void TSaleDocument::CreateFromDispatchNotes(const std::vector<const TGoodsDispatchedNote*>& notes)
{
    const auto blank = [](const TCustomer* party) {
        return party && party->Name().IsBlank() && party->Address().IsBlank() &&
               party->TaxId().IsBlank();
    };
    bool first = true;
    for (const TGoodsDispatchedNote* note : notes) {
        if (!note)
            continue;
        // Later notes get to supply the header only while the issuer or the recipient has neither
        // name, address nor tax id. Such a copy replaces the settings and the source link as well,
        // not just the blank party. A null party does not count as blank.
        if (first || blank(GetIssuer()) || blank(GetRecipient()))
            CopyHeaderFromDispatchNote(*note);
        first = false;
        if (!GetLines() || !note->GetLines())
            continue;
        for (const TStockManagingRecordBase* from : note->GetLines()->LiveLines()) {
            const QString name = from->Product() ? from->Product()->Name().GetTrimmed() : QString();
            // The list is read again for each source line, because the previous step may have
            // added one. This way two lines with the same name on a single note are joined too.
            const auto mine = GetLines()->LiveLines();
            const auto same = std::find_if(mine.begin(), mine.end(), [&](const auto* line) {
                return line->Product() && line->Product()->Name().GetTrimmed() == name;
            });
            if (same == mine.end()) {
                AddLineLike(*GetLines(), *from);
            } else if ((*same)->Quantity() && from->Quantity()) {
                TDoubleProperty& quantity = (*same)->Quantity()->Value();
                // Rounded after each addition, as binary fractions do not add up exactly: 0.1 +
                // 0.2 is not quite 0.3.
                quantity.SetValue(
                    RoundedQuantity(quantity.GetValue() + from->Quantity()->Value().GetValue()));
            }
        }
    }
}

// The counterpart of CopyHeaderFromDispatchNote for the opposite direction, but with the lines and
// without the parties. CopyToDispatchNote adds the parties for callers that need them.
void TSaleDocument::CopySettingsToNote(TGoodsDispatchedNote& note) const
{
    if (note.Header() && Header())
        CopyPropertyValue(*note.Header(), *Header(), 1802);
    CopySetting(note.GetCalculationModeProperty(), GetCalculationModeProperty());
    CopySetting(note.GetDiscountTypeProperty(), GetDiscountTypeProperty());
    CopySetting(note.GetDiscountProperty(), GetDiscountProperty());
    CopySetting(note.GetStockSetting2(), GetStockSetting2());
    CopySetting(note.GetStockSetting1(), GetStockSetting1());
    if (note.InventoryData() && InvoiceData())
        note.InventoryData()->OrderId().SetValue(InvoiceData()->OrderId().GetValue());
    if (!note.GetLines() || !GetLines())
        return;
    // Only lines tied to a stock item go onto the note. Of lines with stock item ids 12, 0 and 7,
    // the middle one stays behind.
    for (const TStockManagingRecordBase* line : GetLines()->LiveLines())
        if (line->StockItemId() != 0)
            AddLineLike(*note.GetLines(), *line);
}

void TSaleDocument::CopyToDispatchNote(TGoodsDispatchedNote& note) const
{
    CopyParty(note.GetIssuer(), GetIssuer());
    CopyParty(note.GetRecipient(), GetRecipient());
    CopySettingsToNote(note);
}

namespace {

// A generated line: one unit of the price at a VAT rate, the other price computed.
void AddValueLine(TStockManagingRecordsListBase& lines, const TOrderSettlementRequest& request,
                  const QString& name, double rate, Currency price, bool net, double quantity)
{
    auto* line = dynamic_cast<TStockManagingRecordBase*>(lines.CreateItem());
    if (!line || !line->Product() || !line->Quantity())
        return;
    line->SetInserted(true);
    TProduct& product = *line->Product();
    product.Name().SetAsString(name);
    product.VatRate().SetValue(rate);
    product.Unit().SetAsString(request.Unit);
    product.Symbol().SetAsString(request.Symbol);
    // The sign of the line is carried by the quantity: advances are deducted with -1 and a
    // positive price.
    line->Quantity()->Value().SetValue(quantity);
    // The basis must match the price that was set, since it records which of the two was given.
    // With net 100.00 at 23 percent the gross price becomes 123.00.
    if (net) {
        product.NetPrice().SetValue(price);
        product.PriceBasis().SetValue(TProduct::kNetGiven);
    } else {
        product.GrossPrice().SetValue(price);
        product.PriceBasis().SetValue(TProduct::kGrossGiven);
    }
    // Has to come last, once the rate, the given price and the basis are all in place.
    product.RecalculatePrice();
}

// Empty when there is no order or it has no lines, so loops over the rates then simply add
// nothing.
std::vector<double> OrderRates(const TOrderSettlementRequest& request)
{
    std::vector<double> rates;
    if (request.Order && request.Order->GetLines())
        request.Order->GetLines()->GetTaxRates(rates);
    return rates;
}

// Reads the net or gross sum according to NetPrices(), the same choice the callers pass to
// AddValueLine. Mixing them would put a gross amount into a net price.
Currency OrderValueForRate(const TOrderSettlementRequest& request, double rate)
{
    const TOrderItemsList* items = request.Order ? request.Order->GetLines() : nullptr;
    if (!items)
        return {};
    return request.NetPrices() ? items->GetNetValueForRate(rate)
                               : items->GetGrossValueForRate(rate);
}

} // namespace

// Stands for the whole order with one line per VAT rate instead of its products. An order with
// 100.00 at 23 percent and 50.00 at 8 percent gives two lines, both named LineName.
void TSaleDocument::AddOrderValueLines(const TOrderSettlementRequest& request)
{
    if (!GetLines())
        return;
    for (const double rate : OrderRates(request))
        AddValueLine(*GetLines(), request, request.LineName, rate, OrderValueForRate(request, rate),
                     request.NetPrices(), 1.0);
}

// Lists the advances issued up to this document's own issue date, oldest first. When there are
// none, the heading is left out as well. The document's issue date and currency must therefore be
// set before the call.
void TSaleDocument::AppendPreviousAdvances(QStringList& lines,
                                           const TOrderSettlementRequest& request) const
{
    const TDateTime issued = IssueDateOf(*this);
    std::vector<const TBasicInvoice*> advances;
    // An advance with exactly the same date as this document still counts as earlier.
    for (const TBasicInvoice* advance : request.Advances())
        if (IssueDateOf(*advance) <= issued)
            advances.push_back(advance);
    if (advances.empty())
        return;
    // The sort is stable, so advances with equal dates stay in the order of request.Documents.
    std::stable_sort(advances.begin(), advances.end(), [](const auto* a, const auto* b) {
        return IssueDateOf(*a) < IssueDateOf(*b);
    });
    const std::uint32_t currency = CurrencyOf(*this);
    lines.append(GTL_LngStrW("INVOICE", "PreviouslyIssued"));
    for (const TBasicInvoice* advance : advances) {
        const QString number = advance->Header()->Number().GetAsString();
        const QString date = DateText(IssueDateOf(*advance));
        // Types 7 and 9 show the gross value alone; the others show net, tax and gross. The choice
        // follows the advance's own type, not that of this document.
        const std::uint32_t type = advance->DocumentType();
        if (type == 7 || type == 9)
            lines.append(
                GTL_LngStrW("INVOICE", "PreviouslyIssuedItemSpl",
                            {number, date, AmountText(advance->GetGrossValue(), currency)}));
        else
            lines.append(GTL_LngStrW("INVOICE", "PreviouslyIssuedItem",
                                     {number, date, AmountText(advance->GetNetValue(), currency),
                                      AmountText(advance->GetTaxAmount(), currency),
                                      AmountText(advance->GetGrossValue(), currency)}));
    }
}

// Gives the totals of the whole order, not of this document's lines. Here the choice between a
// single gross value and net, tax and gross follows request.TargetType.
void TSaleDocument::AppendEstimatedAmounts(QStringList& lines,
                                           const TOrderSettlementRequest& request) const
{
    const TOrderItemsList* items = request.Order ? request.Order->GetLines() : nullptr;
    if (!items)
        return;
    const std::uint32_t currency = CurrencyOf(*this);
    lines.append(GTL_LngStrW("INVOICE", "EstimatedTotalAmount"));
    if (request.TargetType == 7 || request.TargetType == 9)
        lines.append(GTL_LngStrW("INVOICE", "EstimatedSingleValue",
                                 {AmountText(items->GetGrossValue(), currency)}));
    else
        lines.append(GTL_LngStrW("INVOICE", "EstimatedAmountValues",
                                 {AmountText(items->GetNetValue(), currency),
                                  AmountText(items->GetTaxAmount(), currency),
                                  AmountText(items->GetGrossValue(), currency)}));
}

// Builds the document in a fixed sequence: header and parties, invoice settings, document
// language, then the lines that request.Kind calls for. The request is also written to: LineName
// and, for an advance, Amount are filled in when they have to be derived, and the caller sees the
// results.
bool TSaleDocument::CreateFromOrder(TOrderSettlementRequest& request)
{
    const TOrder* order = request.Order;
    TBasicDocumentData* header = Header();
    TBasicInvoiceData* data = InvoiceData();
    const TBasicDocumentData* orderHeader = order ? order->Header() : nullptr;
    const TOrderData* orderData = order ? order->OrderData() : nullptr;
    // All requirements are tested before the first change, so a false result leaves both the
    // document and the request as they were.
    if (!header || !data || !orderHeader || !orderData || !GetLines())
        return false;
    if (request.LineName.isEmpty())
        request.LineName = orderHeader->Number().GetAsString();

    header->DocumentType().SetValue(request.TargetType);
    CopyParty(GetIssuer(), order->GetIssuer());
    CopyList(GetThirdParties(), order->GetThirdParties());
    CopyList(GetAuthorizedParties(), order->GetAuthorizedParties());
    CopyParty(GetRecipient(), order->GetRecipient());
    for (const unsigned id : {1802u, 1804u, 1805u, 1807u, 1806u, 1803u, 1808u, 1815u, 1818u, 1819u})
        CopyPropertyValue(*header, *orderHeader, id);

    // Type 9 gets fixed settings instead of the order's. This goes with NetPrices(), which gives
    // gross prices for this type.
    if (request.TargetType == 9) {
        data->CalculationMode().SetValue(kPerProductMode);
        data->Territoriality().SetValue(0);
        data->IntraCommunityRate().SetValue(0);
        data->IntraCommunityVatNotApplicable().SetValue(false);
        data->ExportRate().SetValue(0);
        for (const unsigned id : {1884u, 1885u, 1864u, 1874u, 1866u})
            if (auto* flag = dynamic_cast<TBooleanProperty*>(data->FindProperty(id)))
                flag->SetValue(false);
        data->FurtherValue().SetValue(1);
        data->FurtherText().SetAsString(QString());
    } else {
        // The calculation mode comes from the request, not from the order, because NetPrices()
        // reads the same field and the prices on the lines must agree with it.
        data->CalculationMode().SetValue(request.CalculationMode);
        // Each pair is the invoice's property id followed by the order's. The lookups are used
        // without a test, so both ids have to exist on their own side when a pair is added.
        const std::pair<unsigned, unsigned> settings[] = {
            {1855, 2155}, {1871, 2169}, {1883, 2176}, {1916, 2183}, {1884, 2177}, {1885, 2178},
            {1864, 2159}, {1874, 2171}, {1866, 2170}, {1869, 2167}, {1870, 2168}};
        for (const auto& [to, from] : settings)
            data->FindProperty(to)->Assign(*orderData->FindProperty(from));
    }
    // Copied for every target type, type 9 included, which is why it stands outside the branches
    // above.
    const std::pair<unsigned, unsigned> markers[] = {
        {1879, 2172}, {1880, 2173}, {1881, 2174}, {1882, 2175}};
    for (const auto& [to, from] : markers)
        data->FindProperty(to)->Assign(*orderData->FindProperty(from));
    if (IsDocumentLanguageType(request.TargetType))
        for (const unsigned id : {1809u, 1816u, 1817u})
            CopyPropertyValue(*header, *orderHeader, id);

    CopySetting(GetDiscountTypeProperty(), order->GetDiscountTypeProperty());
    CopySetting(GetDiscountProperty(), order->GetDiscountProperty());
    CopySetting(GetStockSetting2(), order->GetStockSetting2());
    CopySetting(GetStockSetting1(), order->GetStockSetting1());
    data->OrderId().SetValue(order->Id());
    // Advances() reads this back when a later document settles the same order.
    data->Scope().SetValue(std::uint32_t(request.Kind));
    CopyPropertyValue(*header, *orderHeader, 1797);
    if (GetPaymentTerms() && order->GetPaymentTerms())
        GetPaymentTerms()->AssignValues(*order->GetPaymentTerms());

    // The texts of the lines below are the document language's.
    if (Guilingo().IsBound())
        ActivateDocLang(int(header->Language().GetValue()));

    TStockManagingRecordsListBase& lines = *GetLines();
    // LinesSource 1 gives one line per VAT rate, 2 copies the order's own lines, and other values
    // add none. Shared by a whole invoice and a final one that shows its deductions.
    const auto addWholeLines = [&] {
        if (request.LinesSource == 1)
            AddOrderValueLines(request);
        else if (request.LinesSource == 2 && order->GetLines())
            for (const TStockManagingRecordBase* line : order->GetLines()->LiveLines())
                AddLineLike(lines, *line);
    };
    switch (request.Kind) {
    case TOrderSettlementRequest::kWhole:
        addWholeLines();
        break;
    case TOrderSettlementRequest::kAdvance: {
        // In mode 2 the amount is worked out from the order's value and the fraction, and a
        // fraction of zero or less gives zero. In other modes request.Amount is taken as it came.
        if (request.AmountMode == 2)
            request.Amount = request.Fraction > 0
                                 ? ProportionalAmount(request.OrderValue, 2, request.Fraction, 1)
                                 : Currency();
        // Each rate's share of the advance; the last takes the rest, so the lines add up to the
        // advance exactly (and take all of it when the order has no value to divide by).
        const std::vector<double> rates = OrderRates(request);
        // Sum of the shares handed out so far. An advance of 100.00 on an order worth 150.00, with
        // 50.00 at each of three rates, is split into 33.33, 33.33 and, as the remainder, 33.34.
        Currency given;
        for (std::size_t i = 0; i < rates.size(); ++i) {
            const Currency share =
                i + 1 == rates.size()
                    ? request.Amount - given
                    : ShareOfAmount(request.Amount, OrderValueForRate(request, rates[i]),
                                    request.OrderValue, 2);
            given += share;
            AddValueLine(lines, request, request.LineName, rates[i], share, request.NetPrices(),
                         1.0);
        }
        // The order's products go to the specification, while the invoice lines above carry only
        // the amounts. The symbol is cleared on the copies; the order's lines keep theirs.
        if (TOrderSpecificationItemsList* specification = GetOrderSpecification();
            specification && order->GetLines())
            for (const TStockManagingRecordBase* line : order->GetLines()->LiveLines())
                if (TStockManagingRecordBase* copy = AddLineLike(*specification, *line);
                    copy && copy->Product())
                    copy->Product()->Symbol().SetAsString(QString());
        data->HasOrderSpecification().SetValue(true);
        data->OrderSpecificationMode().SetValue(1);
        break;
    }
    case TOrderSettlementRequest::kFinal: {
        const std::vector<const TBasicInvoice*> advances = request.Advances();
        // Mode 2 shows only what is left to pay at each rate. Mode 1 shows the full order and then
        // the deductions. Any other mode adds no lines, but the chain below is still filled.
        if (request.FinalMode == 2) {
            for (const double rate : OrderRates(request)) {
                // With 1000.00 ordered at a rate and advances of 300.00 and 200.00, one line of
                // 500.00 is left.
                Currency left = OrderValueForRate(request, rate);
                for (const TBasicInvoice* advance : advances)
                    left -= request.NetPrices() ? advance->GetNetValueForRate(rate)
                                                : advance->GetGrossValueForRate(rate);
                // A rate already covered by the advances gets no line, neither zero nor negative.
                if (left > Currency())
                    AddValueLine(lines, request, request.LineName, rate, left, request.NetPrices(),
                                 1.0);
            }
        } else if (request.FinalMode == 1) {
            addWholeLines();
            for (const TBasicInvoice* advance : advances) {
                const QString name = GTL_LngStrW(
                    "INVOICE", "PartialSettlementItem",
                    {advance->Header()->Number().GetAsString(), DateText(IssueDateOf(*advance))});
                // Net or gross follows the advance's own calculation mode, not the request's, so
                // the deduction starts from the price the advance was based on. Type 9 still
                // forces gross.
                const bool net = advance->InvoiceData()->CalculationMode() == kNetMode &&
                                 request.TargetType != 9;
                // One deduction per rate of the advance. A gross value of 123.00 becomes a line of
                // -1 at 123.00, which lowers an order of 369.00 to 246.00.
                for (int i = 0; i < advance->GetTaxRateCount(); ++i) {
                    const double rate = advance->GetTaxRate(i);
                    AddValueLine(lines, request, name, rate,
                                 net ? advance->GetNetValueForRate(rate)
                                     : advance->GetGrossValueForRate(rate),
                                 net, -1.0);
                }
            }
        }
        // Refers to every settled advance by number, KSeF number and date, however the lines were
        // made.
        if (TInvoiceChainItemsList* chain = GetInvoiceChain())
            for (const TBasicInvoice* advance : advances) {
                TInvoiceChainItem* entry = chain->CreateItem();
                entry->SetInserted(true);
                entry->ReferenceText().SetAsString(advance->Header()->Number().GetAsString());
                entry->ReferenceKsefNumber().SetAsString(
                    advance->InvoiceData()->KsefNumber().GetAsString());
                entry->ReferenceDate().SetValue(IssueDateOf(*advance));
            }
        data->InvoiceChainMode().SetValue(1);
        data->HasInvoiceChain().SetValue(true);
        break;
    }
    // Other kinds get the header and settings but no lines, and the result is still true.
    default:
        break;
    }
    return true;
}
