/*
 * Works out the amounts of correction lines, where a line holds a before part and an after part
 * and its differences are after less before. Each part reads its calculation mode and discount
 * from the document above it whenever asked, and Recalculate writes the resulting net, gross and
 * VAT into the part. The line's differences and the converted figures start from those stored
 * amounts, so a changed price, quantity or mode shows up in them only once Recalculate has run.
 * The concrete classes at the end declare their owned sub-objects and hand them to the shared base
 * code through SetParts.
 */
#include "CorrectionLines.h"

#include "CorrectingInvoice.h"
#include "Corrections.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "InvoiceExtras.h"
#include "InvoicingHelpers.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoatedValues.h"
#include "Product.h"
#include "Quantities.h"

namespace {

// A missing part counts as zero, so a line with only an after part still yields that part's whole
// amount as its difference.
Currency Value(const TCrtSubrecordBase* part,
               TCurrencyProperty& (TCrtSubrecordBase::*which)() const)
{
    return part ? (part->*which)().GetValue() : Currency();
}

// Starts from the general document settings, then takes the mode from the invoice data and the
// margin flag from the type of the corrected document. Without a document, header or invoice data
// the default settings come back.
LineSettings CorrectionSettings(const TCrtDocument* document)
{
    if (!document || !document->Header() || !document->InvoiceData())
        return {};
    LineSettings s = TRegInvoiceRecordBase::SettingsOf(document);
    s.Mode = document->InvoiceData()->CalculationMode().GetValue();
    s.Margin = document->CorrectedType() == TCrtDocumentData::kMarginInvoice;
    return s;
}

// price × quantity to 2 decimals; 0 for no quantity or no price.
Currency Extended(Currency price, double quantity)
{
    // Only NetValue is read from the result, so the price may just as well be a gross one, as in
    // gross mode. No discount is set here because the callers pass a price that already has it.
    LineAmounts line;
    line.UnitPrice = price;
    line.Quantity = quantity;
    CalcAmountsFromNetPrice(line);
    return line.NetValue;
}

} // namespace

// Null when the owner is not a correction line; Settings then falls back to the defaults.
TCrtRecordBase* TCrtSubrecordBase::GetRecord() const
{
    return dynamic_cast<TCrtRecordBase*>(Owner());
}

LineSettings TCrtSubrecordBase::Settings() const
{
    const TCrtRecordBase* record = GetRecord();
    const TCrtDocument* document = record ? record->GetCrtDocument() : nullptr;
    LineSettings s = CorrectionSettings(document);
    // The discount is looked up for this part's own product, so the before and after parts of one
    // line can carry different discounts.
    s.Discount = DocumentDiscountFor(document, FProduct);
    return s;
}

double TCrtSubrecordBase::VatRate() const
{
    return FProduct ? FProduct->VatRate().GetValue() : 0.0;
}

double TCrtSubrecordBase::QuantityValue() const
{
    return FQuantity ? FQuantity->Value().GetValue() : 0.0;
}

int TCrtSubrecordBase::PriceDecimals() const
{
    // A resolution of 0 is read as 2 decimals; any other value is taken as it is, so 4 stays 4.
    const int n = FProduct ? FProduct->PriceResolution().GetValue() : 0;
    return n == 0 ? 2 : n;
}

double TCrtSubrecordBase::GetDiscount() const
{
    return Settings().Discount;
}

void TCrtSubrecordBase::SetDiscount(double value)
{
    // Writes the product's own discount, while GetDiscount asks DocumentDiscountFor with both the
    // document and the product. Stored amounts do not change until Recalculate runs.
    if (FProduct)
        FProduct->Discount().SetValue(value);
}

// Prices the line from whichever unit price the product's basis names; the opposite price comes
// back in OtherUnitPrice. With a net price of 100.00 and 23% VAT, that is a gross price of 123.00.
// The discount is a parameter because Recalculate needs the result both with and without it.
LineAmounts TCrtSubrecordBase::PricedLine(const LineSettings& settings, double discount) const
{
    LineAmounts line;
    line.VatRate = VatRate();
    line.Quantity = QuantityValue();
    line.Discount = discount;
    line.Decimals = FProduct ? FProduct->PriceResolution().GetValue() : 0;
    // Outside per-product mode only the rate, quantity, discount and decimals are filled in, and
    // no amounts are computed.
    if (!FProduct || settings.Mode != kPerProductMode)
        return line;
    if (FProduct->PriceBasis() == TProduct::kNetGiven) {
        line.UnitPrice = FProduct->NetPrice().GetValue();
        CalcAmountsFromNetPrice(line);
    } else if (FProduct->PriceBasis() == TProduct::kGrossGiven) {
        line.UnitPrice = FProduct->GrossPrice().GetValue();
        CalcAmountsFromGrossPrice(line);
    }
    return line;
}

Currency TCrtSubrecordBase::GetDiscountedNetPrice() const
{
    const LineSettings s = Settings();
    if (!FProduct)
        return {};
    const int n = FProduct->PriceResolution().GetValue();
    // A price that was given is discounted directly. One that has to be derived comes from
    // PricedLine below, so it follows from the discounted gross price. Gross mode has no net price
    // and ends in zero.
    if (s.Mode == kNetMode ||
        (s.Mode == kPerProductMode && FProduct->PriceBasis() == TProduct::kNetGiven))
        return DiscountedAmount(FProduct->NetPrice().GetValue(), n, s.Discount);
    if (s.Mode == kPerProductMode && FProduct->PriceBasis() == TProduct::kGrossGiven)
        return PricedLine(s, s.Discount).OtherUnitPrice;
    return {};
}

Currency TCrtSubrecordBase::GetDiscountedGrossPrice() const
{
    const LineSettings s = Settings();
    if (!FProduct)
        return {};
    const int n = FProduct->PriceResolution().GetValue();
    // Mirrors the net version: the given gross price is discounted directly, a derived one comes
    // from the discounted net price, and net mode yields zero.
    if (s.Mode == kGrossMode ||
        (s.Mode == kPerProductMode && FProduct->PriceBasis() == TProduct::kGrossGiven))
        return DiscountedAmount(FProduct->GrossPrice().GetValue(), n, s.Discount);
    if (s.Mode == kPerProductMode && FProduct->PriceBasis() == TProduct::kNetGiven)
        return PricedLine(s, s.Discount).OtherUnitPrice;
    return {};
}

// Writes the stored amounts that the differences are built from, so it has to follow any change of
// price, quantity, rate, discount or mode. Without a product, or in a mode not handled here, the
// old amounts stay.
void TCrtSubrecordBase::Recalculate()
{
    const LineSettings s = Settings();
    if (!FProduct)
        return;
    switch (s.Mode) {
    case kPerProductMode: {
        const std::uint32_t basis = FProduct->PriceBasis().GetValue();
        // With no usable basis there is no given price to start from, so the method leaves before
        // anything is written.
        if (basis != TProduct::kNetGiven && basis != TProduct::kGrossGiven)
            return;
        // The other unit price follows the given one, without discount.
        const Currency other = PricedLine(s, 0).OtherUnitPrice;
        if (basis == TProduct::kNetGiven)
            FProduct->GrossPrice().SetValue(other);
        else
            FProduct->NetPrice().SetValue(other);
        // This second pass has the discount, so the stored values include it while the stored unit
        // prices do not. It reads only the given price, so the opposite price written just above
        // does not feed back into it.
        const LineAmounts line = PricedLine(s, s.Discount);
        NetValue().SetValue(line.NetValue);
        GrossValue().SetValue(line.GrossValue);
        TaxAmount().SetValue(line.VatValue);
        break;
    }
    case kGrossMode:
        // Only the gross is kept per line in this mode. Net and VAT are cleared so that figures
        // from an earlier mode do not linger: 3 pieces at 19.99 without discount store gross
        // 59.97, net 0 and VAT 0.
        NetValue().SetValue(Currency());
        GrossValue().SetValue(Extended(GetDiscountedGrossPrice(), QuantityValue()));
        TaxAmount().SetValue(Currency());
        break;
    case kNetMode:
        NetValue().SetValue(Extended(GetDiscountedNetPrice(), QuantityValue()));
        // Gross and VAT are cleared for the same reason as in gross mode; here the net is the only
        // figure a line holds.
        GrossValue().SetValue(Currency());
        TaxAmount().SetValue(Currency());
        break;
    default:
        break;
    }
}

Currency TCrtSubrecordBase::GetRecalcNetValue() const
{
    const LineSettings s = Settings();
    const Currency net = NetValue().GetValue();
    if (s.Mode == kGrossMode)
        return {};
    if (!s.Recalculated)
        return net;
    if (s.Mode == kPerProductMode) {
        // The three amounts are converted together, and the results come back through the
        // arguments. Local copies are passed, so the stored values stay in the original currency.
        Currency n = net, v = TaxAmount().GetValue(), g = GrossValue().GetValue();
        TRegInvoiceRecordBase::ConvertTriple(n, v, g, VatRate(), s);
        return n;
    }
    if (s.Mode == kNetMode)
        return TRegInvoiceRecordBase::ConvertAmount(net, s, 2);
    return {};
}

// Counterpart of GetRecalcNetValue: net mode has no gross and gives zero, an unconverted document
// returns the stored value, and per-product lines convert all three amounts together.
Currency TCrtSubrecordBase::GetRecalcGrossValue() const
{
    const LineSettings s = Settings();
    const Currency gross = GrossValue().GetValue();
    if (s.Mode == kNetMode)
        return {};
    if (!s.Recalculated)
        return gross;
    if (s.Mode == kPerProductMode) {
        Currency n = NetValue().GetValue(), v = TaxAmount().GetValue(), g = gross;
        TRegInvoiceRecordBase::ConvertTriple(n, v, g, VatRate(), s);
        return g;
    }
    if (s.Mode == kGrossMode)
        return TRegInvoiceRecordBase::ConvertAmount(gross, s, 2);
    return {};
}

Currency TCrtSubrecordBase::GetRecalcNetPrice() const
{
    const LineSettings s = Settings();
    if (s.Mode == kGrossMode)
        return {};
    if (!s.Recalculated)
        return GetDiscountedNetPrice();
    // The price is derived from the converted value instead of being converted itself, so it
    // matches the line's value: 30.00 for a quantity of 4 gives 7.50. The discount is already
    // contained in that value.
    return UnitPriceOfValue(GetRecalcNetValue(), QuantityValue(), PriceDecimals());
}

Currency TCrtSubrecordBase::GetRecalcGrossPrice() const
{
    const LineSettings s = Settings();
    // Only gross mode yields a price here. Per-product lines get zero, although
    // GetRecalcGrossValue does have a figure for them.
    if (s.Mode != kGrossMode)
        return {};
    if (!s.Recalculated)
        return GetDiscountedGrossPrice();
    return UnitPriceOfValue(GetRecalcGrossValue(), QuantityValue(), PriceDecimals());
}

const FvClassDecl& TCrtInvoiceSubrecord::Decl()
{
    // The position in this table is the index the constructor passes to Owned, quantity at 0 and
    // product at 1. Reordering the entries means changing the constructor as well.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1105),
        FvSubObject<TProduct>(TProduct::kClassId, 1106)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtInvoiceSubrecord::TCrtInvoiceSubrecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                           bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetParts(Owned<TProductQuantity>(0), Owned<TProduct>(1));
}

const FvClassDecl& TCrtOrderSpecificationSubitem::Decl()
{
    // Same order as in the invoice subrecord, and the constructor below depends on it in the same
    // way.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 2855),
        FvSubObject<TProduct>(TProduct::kClassId, 2856)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtOrderSpecificationSubitem::TCrtOrderSpecificationSubitem(TBasicDataObject* owner,
                                                             int linkColumn, bool bare,
                                                             bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetParts(Owned<TProductQuantity>(0), Owned<TProduct>(1));
}

// Defined here, where TProductQuantity is a complete type, which destroying FDifference requires.
TCrtRecordBase::~TCrtRecordBase() = default;

// Called from the constructors of the concrete lines, once their owned sub-objects exist. The
// parts are only referred to here; the quantity difference is the one object this method creates,
// and only when there is an after part.
void TCrtRecordBase::SetParts(TCrtSubrecordBase* before, TCrtSubrecordBase* after,
                              TInvoiceItemOptions* options, TLingoatedValuesList* values,
                              std::initializer_list<std::uint32_t> languageKeys)
{
    FBefore = before;
    FAfter = after;
    FLingoatedValues = values;
    if (after)
        FDifference = std::make_unique<TProductQuantity>(this, 0);
    // The line's own product is that of the after part, and its quantity is the difference, so
    // code working on the general line sees what the correction changes.
    SetOwnedParts(after ? after->Product() : nullptr, FDifference.get(), options);
    if (values)
        for (const std::uint32_t key : languageKeys)
            values->RegisterField(key, false, 0);
}

// Null when the object found above the line is not a correction document; the line then works with
// default settings.
TCrtDocument* TCrtRecordBase::GetCrtDocument() const
{
    return dynamic_cast<TCrtDocument*>(TBasicDocument::Above(this, 3));
}

LineSettings TCrtRecordBase::Settings() const
{
    return CorrectionSettings(GetCrtDocument());
}

// Refreshes one object kept by the line and returns it, so each call overwrites what an earlier
// caller still points to. If a part or its quantity is missing, the object comes back as it was,
// or null if there is none.
TProductQuantity* TCrtRecordBase::GetQuantityDifference() const
{
    if (!FDifference || !FBefore || !FAfter || !FBefore->Quantity() || !FAfter->Quantity())
        return FDifference.get();
    const TProductQuantity& before = *FBefore->Quantity();
    const TProductQuantity& after = *FAfter->Quantity();
    // At the six decimals a quantity keeps: 3 less 2.9 is 0.1.
    FDifference->Value().SetValue(
        RoundedQuantity(after.Value().GetValue() - before.Value().GetValue()));
    FDifference->IsDecimal().SetValue(after.IsDecimal().GetValue() &&
                                      before.IsDecimal().GetValue());
    return FDifference.get();
}

// Subtracts the stored amounts of the parts and recalculates nothing. With before 123.00 and after
// 100.00 gross, the gross difference is -23.00.
CrtFigures TCrtRecordBase::Differences() const
{
    const LineSettings s = Settings();
    const auto diff = [&](TCurrencyProperty& (TCrtSubrecordBase::*which)() const) {
        return Value(FAfter, which) - Value(FBefore, which);
    };
    const Currency gross = diff(&TCrtSubrecordBase::GrossValue);
    // Tested before the mode, so a margin line in any mode reports its gross difference as the net
    // too, with no VAT.
    if (s.Margin)
        return {gross, Currency(), gross};
    CrtFigures f;
    // A figure the mode does not use is forced to zero, whatever the parts still have stored.
    f.Net = s.Mode == kGrossMode ? Currency() : diff(&TCrtSubrecordBase::NetValue);
    f.Vat = s.Mode == kPerProductMode ? diff(&TCrtSubrecordBase::TaxAmount) : Currency();
    f.Gross = s.Mode == kNetMode ? Currency() : gross;
    return f;
}

Currency TCrtRecordBase::GetNetDifference() const
{
    return Differences().Net;
}

Currency TCrtRecordBase::GetTaxDifference() const
{
    return Differences().Vat;
}

Currency TCrtRecordBase::GetGrossDifference() const
{
    return Differences().Gross;
}

Currency TCrtRecordBase::GetRecalcNetDifference() const
{
    const LineSettings s = Settings();
    if (!s.Recalculated)
        return GetNetDifference();
    // Keeps net equal to gross for margin lines after conversion too.
    if (s.Margin)
        return GetRecalcGrossDifference();
    // The difference itself is converted, to 2 decimals, and not the before and after amounts one
    // by one.
    return TRegInvoiceRecordBase::ConvertAmount(GetNetDifference(), s, 2);
}

Currency TCrtRecordBase::GetRecalcGrossDifference() const
{
    const LineSettings s = Settings();
    if (!s.Recalculated)
        return GetGrossDifference();
    return TRegInvoiceRecordBase::ConvertAmount(GetGrossDifference(), s, 2);
}

Currency TCrtRecordBase::GetRecalcTaxDifference() const
{
    const LineSettings s = Settings();
    if (!s.Recalculated)
        return GetTaxDifference();
    if (s.Margin)
        return {};
    return TRegInvoiceRecordBase::ConvertAmount(GetTaxDifference(), s, 2);
}

// Picks the language in order: the active document language, then the one in the document header,
// then code 0. The fallback is used only when no entry exists for that key and code; an entry that
// is found is returned even if its text is empty.
QString TCrtRecordBase::LanguageText(std::uint32_t key, const QString& fallback) const
{
    if (!FLingoatedValues)
        return fallback;
    const TLanguageRecord* active = Guilingo().IsBound() ? DocLanguages().GetActive() : nullptr;
    std::uint32_t code = 0;
    if (active)
        code = std::uint32_t(active->Code());
    else if (const TCrtDocument* document = GetCrtDocument(); document && document->Header())
        code = document->Header()->Language().GetValue();
    if (const TLingoatedValue* value = FLingoatedValues->FindValue(key, code))
        return value->GetValue();
    return fallback;
}

QString TCrtRecordBase::GetName() const
{
    return LanguageText(NameProperty().PropertyId(), NameProperty().GetAsString());
}

QString TCrtRecordBase::GetTitle() const
{
    return LanguageText(TitleProperty().PropertyId(), TitleProperty().GetAsString());
}

// The unit belongs to the part's product, but its translations sit in the line's list under a key
// of their own, so before and after units can differ in every language.
QString TCrtRecordBase::GetBeforeUnit() const
{
    if (!FBefore || !FBefore->Product())
        return {};
    return LanguageText(BeforeUnitKey(), FBefore->Product()->Unit().GetAsString());
}

QString TCrtRecordBase::GetAfterUnit() const
{
    if (!FAfter || !FAfter->Product())
        return {};
    return LanguageText(AfterUnitKey(), FAfter->Product()->Unit().GetAsString());
}

bool TCrtRecordBase::TaxRateChanged() const
{
    // A part without a product has rate 0 and so counts as changed against a part taxed at 23.
    // With either part missing the answer is false.
    return FBefore && FAfter && FBefore->VatRate() != FAfter->VatRate();
}

// Touches only the after part; the before part keeps its basis and amounts. The basis has to be
// set first, because Recalculate reads it to decide which price is the given one.
void TCrtRecordBase::SetCalculationBase(std::uint32_t value)
{
    if (!FAfter || !FAfter->Product())
        return;
    FAfter->Product()->PriceBasis().SetValue(value);
    FAfter->Product()->RecalculatePrice();
    FAfter->Recalculate();
}

const FvClassDecl& TCrtInvoiceRecord::Decl()
{
    // The same class appears twice, so only the position tells the parts apart: index 0 is before
    // and index 1 is after. Swapping them would reverse the sign of every difference.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TCrtInvoiceSubrecord>(TCrtInvoiceSubrecord::kClassId, 1124),
        FvSubObject<TCrtInvoiceSubrecord>(TCrtInvoiceSubrecord::kClassId, 1125),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 1127),
        FvList<TLingoatedValuesList>(TLingoatedValue::kClassId, 2528, 2529),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtInvoiceRecord::TCrtInvoiceRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                     bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetParts(Owned<TCrtInvoiceSubrecord>(0), Owned<TCrtInvoiceSubrecord>(1),
             Owned<TInvoiceItemOptions>(2), Owned<TLingoatedValuesList>(3),
             {1122, 1123, 1107, 1108});
}

bool TCrtInvoiceRecord::IsComplete() const
{
    if (NameProperty().IsBlank())
        return false;
    // On a simplified invoice a name is enough. Otherwise both parts need a product with a unit,
    // and a line without a document is held to that stricter rule.
    const TCrtDocument* document = GetCrtDocument();
    if (document && document->InvoiceData() && document->InvoiceData()->Simplified().GetValue())
        return true;
    const auto hasUnit = [](const TCrtSubrecordBase* part) {
        return part && part->Product() && !part->Product()->Unit().IsBlank();
    };
    return hasUnit(Before()) && hasUnit(After());
}

// Null when the line sits under a correction document of another kind.
TCrtInvoice* TCrtInvoiceRecord::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}

const FvClassDecl& TCrtOrderSpecificationItem::Decl()
{
    // Laid out like the table of the invoice line, so the constructor can pass the same indexes to
    // SetParts.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TCrtOrderSpecificationSubitem>(TCrtOrderSpecificationSubitem::kClassId, 2834),
        FvSubObject<TCrtOrderSpecificationSubitem>(TCrtOrderSpecificationSubitem::kClassId, 2835),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 2837),
        FvList<TLingoatedValuesList>(TLingoatedValue::kClassId, 2528, 2529),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtOrderSpecificationItem::TCrtOrderSpecificationItem(TBasicDataObject* owner, int linkColumn,
                                                       bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetParts(Owned<TCrtOrderSpecificationSubitem>(0), Owned<TCrtOrderSpecificationSubitem>(1),
             Owned<TInvoiceItemOptions>(2), Owned<TLingoatedValuesList>(3),
             {2832, 2833, 2857, 2858});
}

// Needs a name and a unit on both parts, with no exception for simplified invoices as invoice
// lines have.
bool TCrtOrderSpecificationItem::IsComplete() const
{
    const auto hasUnit = [](const TCrtSubrecordBase* part) {
        return part && part->Product() && !part->Product()->Unit().IsBlank();
    };
    return !NameProperty().IsBlank() && hasUnit(Before()) && hasUnit(After());
}

TCrtInvoice* TCrtOrderSpecificationItem::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}
