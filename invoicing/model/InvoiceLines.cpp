/*
 * Computes the figures of one invoice line from its product, its quantity and the settings of its
 * document, storing no result. A getter first takes a LineSettings snapshot through Settings,
 * which climbs from the line to its invoice or other document, and then hands it to Values for
 * amounts in the document currency. The Recalc getters go on to convert those amounts when the
 * document is recalculated. The two concrete line classes at the end supply what the base leaves
 * open: discount, calculation mode and invoice, the last two found through the owning list. A line
 * without a product, or without a mode, therefore has zero net, VAT and gross values.
 */
#include "InvoiceLines.h"

#include "Customer.h"
#include "DocumentTypes.h"
#include "Invoice.h"
#include "InvoiceExtras.h"
#include "InvoiceLineLists.h"
#include "InvoicingHelpers.h"
#include "Product.h"
#include "Quantities.h"
#include "RegularInvoice.h"

TBasicDocument* TRegInvoiceRecordBase::GetDocument() const
{
    return TBasicDocument::Above(this, 3);
}

// Writes the product's own discount. DocumentDiscountFor reads that only under discount type 3, so
// with another type the stored value changes but the line's figures do not.
void TRegInvoiceRecordBase::SetDiscount(double value)
{
    if (Product())
        Product()->Discount().SetValue(value);
}

int TRegInvoiceRecordBase::PriceDecimals() const
{
    const int n = Product() ? Product()->PriceResolution().GetValue() : 0;
    // Only the conversions into the second currency use this fallback; Values hands on the stored
    // resolution as it is, 0 included.
    return n == 0 ? 2 : n;
}

double TRegInvoiceRecordBase::VatRate() const
{
    return Product() ? Product()->VatRate().GetValue() : 0.0;
}

Currency UnitPriceOfValue(Currency value, double quantity, int decimals)
{
    // The quantity is tested first because it is the divisor. A value of 10.00 over quantity 4
    // gives 2.50 at two decimals.
    return quantity == 0 ? Currency() : DivideAmount(value, quantity, decimals);
}

double DocumentDiscountFor(const TBasicInvoice* invoice, const TProduct* product)
{
    const TBasicInvoiceData* data = invoice ? invoice->InvoiceData() : nullptr;
    if (!data)
        return 0;
    // Type 0 gives no discount, 1 takes the recipient's and 3 the product's. Any other type, 2
    // included, falls to the discount stored on the invoice data itself.
    switch (data->DiscountType().GetValue()) {
    case 0:
        return 0;
    case 1: {
        const TCustomer* recipient = invoice->GetRecipient();
        return recipient ? recipient->Discount().GetValue() : 0.0;
    }
    case 3:
        return product ? product->Discount().GetValue() : 0.0;
    default:
        return data->Discount().GetValue();
    }
}

// A line that has a document but no invoice gets 0 here, since the lookup starts from GetInvoice.
double TRegInvoiceRecordBase::DocumentDiscount() const
{
    return DocumentDiscountFor(GetInvoice(), Product());
}

// Mode and Discount stay 0 in the result, and Values gives only zeros for mode 0. A caller that
// wants line values must fill in the mode first, as Settings does.
LineSettings TRegInvoiceRecordBase::SettingsOf(const TBasicDocument* document)
{
    LineSettings s;
    const TBasicDocumentData* header = document ? document->Header() : nullptr;
    if (!header)
        return s;
    s.Recalculated = document->IsRecalculated();
    s.BaseCurrency = header->BaseCurrency().GetValue();
    s.ExchangeRate = header->ExchangeRate().GetValue();
    s.Denominator = header->Denominator().GetValue();
    s.RecalculationType = header->RecalculationType().GetValue();
    return s;
}

LineSettings TRegInvoiceRecordBase::Settings() const
{
    // Lines of warehouse documents and orders price like invoice lines, in their document.
    const TBasicInvoice* invoice = GetInvoice();
    // The invoice is preferred and GetDocument is only the fallback for lines whose GetInvoice is
    // null.
    const TBasicDocument* document = invoice ? invoice : GetDocument();
    if (!document || !document->Header() || (invoice && !invoice->InvoiceData()))
        return {};
    LineSettings s = SettingsOf(document);
    // Both calls are virtual, so the concrete line class decides mode and discount, while the
    // currency part comes from the document alone.
    s.Mode = GetCalculationMode();
    s.Discount = GetDiscount();
    return s;
}

LineValues TRegInvoiceRecordBase::Values(const LineSettings& settings) const
{
    LineValues v;
    const TProduct* product = Product();
    if (!product)
        return v;
    LineAmounts line;
    line.VatRate = product->VatRate().GetValue();
    // A line without a quantity part counts as quantity 0 rather than failing.
    line.Quantity = Quantity() ? Quantity()->Value().GetValue() : 0.0;
    line.Discount = settings.Discount;
    line.Decimals = product->PriceResolution().GetValue();
    const Currency net = product->NetPrice().GetValue();
    const Currency gross = product->GrossPrice().GetValue();
    switch (settings.Mode) {
    case kPerProductMode:
        // The price basis decides which stored price is the source. The Calc call fills the net,
        // VAT and gross values inside line and returns the unit price of the other side, so it has
        // to run before those values are copied into v below.
        if (product->PriceBasis() == TProduct::kNetGiven) {
            line.UnitPrice = net;
            v.DiscountedGrossPrice = CalcAmountsFromNetPrice(line);
            v.DiscountedNetPrice = DiscountedAmount(net, line.Decimals, line.Discount);
        } else {
            line.UnitPrice = gross;
            const Currency unitNet = CalcAmountsFromGrossPrice(line);
            // Every basis other than kNetGiven is computed from the gross price, but the two
            // discounted unit prices are set only for kGrossGiven; for another basis they remain
            // 0.
            if (product->PriceBasis() == TProduct::kGrossGiven) {
                v.DiscountedNetPrice = unitNet;
                v.DiscountedGrossPrice = DiscountedAmount(gross, line.Decimals, line.Discount);
            }
        }
        v.Net = line.NetValue;
        v.Vat = line.VatValue;
        v.Gross = line.GrossValue;
        break;
    // The document sums these modes' other values per rate: the line gives only the one it is
    // priced in.
    case kNetMode:
        line.UnitPrice = net;
        v.Net = LineValue(line);
        v.DiscountedNetPrice = DiscountedAmount(net, line.Decimals, line.Discount);
        break;
    case kGrossMode:
        line.UnitPrice = gross;
        v.Gross = LineValue(line);
        v.DiscountedGrossPrice = DiscountedAmount(gross, line.Decimals, line.Discount);
        break;
    // Mode 0, which a line outside a document has, ends here with every figure 0.
    default:
        break;
    }
    return v;
}

Currency TRegInvoiceRecordBase::ConvertAmount(Currency amount, const LineSettings& settings,
                                              int decimals)
{
    // The base currency picks the direction of the conversion; the same rate and denominator serve
    // both ways.
    if (settings.BaseCurrency == TBasicDocumentData::kHomeCurrency)
        return InverseProportionalAmount(amount, decimals, settings.ExchangeRate,
                                         settings.Denominator);
    return ProportionalAmount(amount, decimals, settings.ExchangeRate, settings.Denominator);
}

// Overwrites the three amounts in place, so a caller that still needs the originals passes copies,
// as ConvertedValues does. The amounts go through one call together with the VAT rate and the
// recalculation type, instead of being converted separately.
void TRegInvoiceRecordBase::ConvertTriple(Currency& net, Currency& vat, Currency& gross,
                                          double vatRate, const LineSettings& settings)
{
    const int type = int(settings.RecalculationType);
    if (settings.BaseCurrency == TBasicDocumentData::kHomeCurrency)
        ConvertVatAmountsInverse(net, vat, gross, vatRate, settings.ExchangeRate,
                                 settings.Denominator, type);
    else
        ConvertVatAmounts(net, vat, gross, vatRate, settings.ExchangeRate, settings.Denominator,
                          type);
}

TRegInvoiceRecordBase::RecalcTriple
TRegInvoiceRecordBase::ConvertedValues(const LineSettings& settings) const
{
    const LineValues v = Values(settings);
    RecalcTriple t{v.Net, v.Vat, v.Gross};
    ConvertTriple(t.Net, t.Vat, t.Gross, VatRate(), settings);
    return t;
}

Currency TRegInvoiceRecordBase::GetNetValue() const
{
    return Values(Settings()).Net;
}

Currency TRegInvoiceRecordBase::GetGrossValue() const
{
    return Values(Settings()).Gross;
}

Currency TRegInvoiceRecordBase::GetTaxAmount() const
{
    return Values(Settings()).Vat;
}

Currency TRegInvoiceRecordBase::GetDiscountedNetPrice() const
{
    return Values(Settings()).DiscountedNetPrice;
}

Currency TRegInvoiceRecordBase::GetDiscountedGrossPrice() const
{
    return Values(Settings()).DiscountedGrossPrice;
}

Currency TRegInvoiceRecordBase::GetRecalcNetValue() const
{
    const LineSettings s = Settings();
    // A net total does not exist in gross mode, so this test comes before the one for
    // recalculation and holds for both cases.
    if (s.Mode == kGrossMode)
        return {};
    if (!s.Recalculated)
        return Values(s).Net;
    // Per-product lines carry all three values and convert them as a triple. A net-mode line has
    // only its net value, which is converted alone to two decimals.
    if (s.Mode == kPerProductMode)
        return ConvertedValues(s).Net;
    if (s.Mode == kNetMode)
        return ConvertAmount(Values(s).Net, s, 2);
    return {};
}

Currency TRegInvoiceRecordBase::GetRecalcGrossValue() const
{
    const LineSettings s = Settings();
    // Mirrors GetRecalcNetValue with the sides swapped: net mode gives 0, and gross mode converts
    // the single gross value.
    if (s.Mode == kNetMode)
        return {};
    if (!s.Recalculated)
        return Values(s).Gross;
    if (s.Mode == kPerProductMode)
        return ConvertedValues(s).Gross;
    if (s.Mode == kGrossMode)
        return ConvertAmount(Values(s).Gross, s, 2);
    return {};
}

Currency TRegInvoiceRecordBase::GetRecalcTaxAmount() const
{
    const LineSettings s = Settings();
    // Only per-product lines have a VAT amount of their own; in the net and gross modes Values
    // leaves it at 0.
    if (s.Mode != kPerProductMode)
        return {};
    if (!s.Recalculated)
        return Values(s).Vat;
    return ConvertedValues(s).Vat;
}

bool TRegInvoiceRecordBase::IsComplete() const
{
    return Product() && !Product()->Unit().IsBlank() && !Product()->Name().IsBlank();
}

Currency TRegInvoiceRecordBase::GetRecalcListNetPrice() const
{
    const LineSettings s = Settings();
    // Only gross mode is excluded, so a per-product line answers with its net list price even if
    // it is priced in gross. Discount and quantity play no part. With the default settings the
    // stored price comes back unconverted.
    if (s.Mode == kGrossMode || !Product())
        return {};
    const Currency price = Product()->NetPrice().GetValue();
    return s.Recalculated ? ConvertAmount(price, s, PriceDecimals()) : price;
}

Currency TRegInvoiceRecordBase::GetRecalcListGrossPrice() const
{
    const LineSettings s = Settings();
    // Stricter than the net counterpart: a per-product line gives 0 here.
    if (s.Mode != kGrossMode || !Product())
        return {};
    const Currency price = Product()->GrossPrice().GetValue();
    return s.Recalculated ? ConvertAmount(price, s, PriceDecimals()) : price;
}

Currency TRegInvoiceRecordBase::GetRecalcNetPrice() const
{
    const LineSettings s = Settings();
    if (s.Mode == kGrossMode)
        return {};
    if (!s.Recalculated)
        return Values(s).DiscountedNetPrice;
    // The unit price is derived from the converted line value, not by converting the price, so it
    // follows the amount shown for the line. A converted net value of 100.00 at quantity 3 and two
    // decimals gives 33.33.
    return UnitPriceOfValue(GetRecalcNetValue(), GetQuantity(), PriceDecimals());
}

Currency TRegInvoiceRecordBase::GetRecalcGrossPrice() const
{
    const LineSettings s = Settings();
    if (s.Mode != kGrossMode)
        return {};
    if (!s.Recalculated)
        return Values(s).DiscountedGrossPrice;
    return UnitPriceOfValue(GetRecalcGrossValue(), GetQuantity(), PriceDecimals());
}

void TRegInvoiceRecordBase::SetCalculationBase(std::uint32_t value)
{
    if (!Product())
        return;
    // The basis is stored before the recalculation runs, so the new one is already in place then.
    // Values looks at the basis only in per-product mode.
    Product()->PriceBasis().SetValue(value);
    Product()->RecalculatePrice();
}

const FvClassDecl& TRegInvoiceRecord::Decl()
{
    // The position in this array is the index that the constructor passes to Owned, so reordering
    // the entries means changing both. The second argument of each entry is a property id that
    // kProperties also lists.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 213),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 214),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 215),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRegInvoiceRecord::TRegInvoiceRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                     bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), Owned<TInvoiceItemOptions>(2));
}

double TRegInvoiceRecord::GetDiscount() const
{
    return DocumentDiscount();
}

std::uint32_t TRegInvoiceRecord::GetCalculationMode() const
{
    // The cast gives null for a missing owner or another kind of list. The mode is then 0 and the
    // line's values are zero.
    const TRegularInvoiceRecordsList* list = dynamic_cast<TRegularInvoiceRecordsList*>(Owner());
    return list ? list->GetCalculationMode() : 0;
}

bool TRegInvoiceRecord::IsComplete() const
{
    const TBasicInvoice* invoice = GetInvoice();
    // A simplified invoice drops the unit requirement of the base check; the product and its name
    // are still needed.
    if (invoice && invoice->InvoiceData() && invoice->InvoiceData()->Simplified().GetValue())
        return Product() && !Product()->Name().IsBlank();
    return TRegInvoiceRecordBase::IsComplete();
}

TBasicInvoice* TRegInvoiceRecord::GetInvoice() const
{
    const auto* list = dynamic_cast<TRegularInvoiceRecordsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}

const FvClassDecl& TOrderSpecificationItem::Decl()
{
    // Same order rule as in TRegInvoiceRecord: product, quantity, options, matching the indexes 0
    // to 2 in the constructor.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 2463),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2464),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 2465),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TOrderSpecificationItem::TOrderSpecificationItem(TBasicDataObject* owner, int linkColumn, bool bare,
                                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), Owned<TInvoiceItemOptions>(2));
}

double TOrderSpecificationItem::GetDiscount() const
{
    // A discount set through SetDiscount still reaches the product but does not lower the values
    // of this line.
    return 0;
}

std::uint32_t TOrderSpecificationItem::GetCalculationMode() const
{
    // Only its own list class is accepted as owner; under a TRegularInvoiceRecordsList the mode
    // would be 0, and GetInvoice below would give null in the same way.
    const auto* list = dynamic_cast<TOrderSpecificationItemsList*>(Owner());
    return list ? list->GetCalculationMode() : 0;
}

bool TOrderSpecificationItem::IsComplete() const
{
    return false;
}

TBasicInvoice* TOrderSpecificationItem::GetInvoice() const
{
    const auto* list = dynamic_cast<TOrderSpecificationItemsList*>(Owner());
    return list ? list->GetInvoice() : nullptr;
}
