/*
 * Computes a margin invoice from gross prices alone and turns such an invoice into a correction.
 * Amounts flow upwards: a line works out its value from its product, quantity and discount, the
 * list sums its live lines, and the invoice reports that sum as both net and gross with zero tax.
 * Lines reach the other way, through list and margin data up to the invoice, for the discount type
 * and the currency conversion. Nothing is cached, so each getter computes from the present state
 * of the lines. Bare objects lack their owned parts, which is why the getters test for null and
 * fall back to zero.
 */
#include "MarginInvoice.h"

#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "CorrectionLines.h"
#include "DocumentTables.h"
#include "InvoiceExtras.h"
#include "InvoiceLineLists.h"
#include "InvoicingHelpers.h"
#include "Product.h"
#include "Quantities.h"

#include <algorithm>

// Lines

const FvClassDecl& TMarginInvoiceRecord::Decl()
{
    // The order matters: the constructor fetches these parts by position, 0 for the product, 1 for
    // the quantity and 2 for the options.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 573),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 574),
        FvSubObject<TInvoiceItemOptions>(TInvoiceItemOptions::kClassId, 575),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TMarginInvoiceRecord::TMarginInvoiceRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                           bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetOwnedParts(Owned<TProduct>(0), Owned<TProductQuantity>(1), Owned<TInvoiceItemOptions>(2));
}

TMarginInvoice* TMarginInvoiceRecord::GetMarginInvoice() const
{
    // Null for a line that stands outside a margin invoice list. Such a line still has a value,
    // but its amounts are not converted.
    const auto* list = dynamic_cast<TMarginInvoiceRecordsList*>(Owner());
    return list ? list->GetMarginInvoice() : nullptr;
}

double TMarginInvoiceRecord::GetDiscount() const
{
    return DocumentDiscountFor(GetMarginInvoice(), Product());
}

// Writes the product's own discount, while GetDiscount() decides by the invoice's discount type.
// The value read back need not be the one set here.
void TMarginInvoiceRecord::SetDiscount(double value)
{
    if (Product())
        Product()->Discount().SetValue(value);
}

void TMarginInvoiceRecord::SetGrossPrice(Currency value)
{
    if (!Product())
        return;
    // The basis and the price must both be in place before RecalculatePrice(), so that the product
    // is worked out from the gross price and not from its former basis.
    Product()->PriceBasis().SetValue(TProduct::kGrossGiven);
    Product()->GrossPrice().SetValue(value);
    Product()->RecalculatePrice();
}

Currency TMarginInvoiceRecord::GetGrossPrice() const
{
    return Product() ? Product()->GrossPrice().GetValue() : Currency();
}

double TMarginInvoiceRecord::VatRate() const
{
    return Product() ? Product()->VatRate().GetValue() : 0.0;
}

// Computed on every call from the gross unit price, quantity, discount and the product's price
// resolution. The VAT rate goes into the calculation too, but only the gross result is used.
Currency TMarginInvoiceRecord::GetValue() const
{
    if (!Product())
        return {};
    LineAmounts line;
    line.UnitPrice = GetGrossPrice();
    line.VatRate = VatRate();
    line.Quantity = GetQuantity();
    line.Discount = GetDiscount();
    line.Decimals = Product()->PriceResolution().GetValue();
    CalcAmountsFromGrossPrice(line);
    return line.GrossValue;
}

// Converts an amount by the invoice's settings, or returns it unchanged when the line has no
// invoice or the invoice is not recalculated.
Currency TMarginInvoiceRecord::Recalculated(Currency amount) const
{
    const TMarginInvoice* invoice = GetMarginInvoice();
    if (!invoice || !invoice->IsRecalculated())
        return amount;
    // A resolution of 0, or a missing product, means two decimals here; a resolution of 4 is kept
    // as 4.
    const int n = Product() ? Product()->PriceResolution().GetValue() : 0;
    return TRegInvoiceRecordBase::ConvertAmount(amount, TRegInvoiceRecordBase::SettingsOf(invoice),
                                                n == 0 ? 2 : n);
}

Currency TMarginInvoiceRecord::GetRecalcGrossPrice() const
{
    return Recalculated(GetGrossPrice());
}

Currency TMarginInvoiceRecord::GetRecalcValue() const
{
    // Converts the finished line value instead of multiplying the converted price. Because of
    // rounding, the converted price times the quantity may differ slightly from this amount.
    return Recalculated(GetValue());
}

// Only the name and the unit count; a line with a zero price or quantity still passes.
bool TMarginInvoiceRecord::IsComplete() const
{
    return Product() && !Product()->Name().IsBlank() && !Product()->Unit().IsBlank();
}

// List

TMarginInvoiceRecordsList::TMarginInvoiceRecordsList(TBasicDataObject* owner, int linkColumn,
                                                     std::uint32_t parentTypeColumn)
    : TStockManagingRecordsListBase(TMarginInvoiceRecord::kClassId, owner, linkColumn,
                                    parentTypeColumn)
{
    SetListType(kQueryId);
}

TMarginInvoiceRecord* TMarginInvoiceRecordsList::CreateItem()
{
    return dynamic_cast<TMarginInvoiceRecord*>(TBasicObjectList::CreateItem());
}

TMarginInvoiceRecord* TMarginInvoiceRecordsList::GetRecord(int index) const
{
    return dynamic_cast<TMarginInvoiceRecord*>(GetItem(index));
}

TMarginInvoiceRecord* TMarginInvoiceRecordsList::GetLiveLine(int n) const
{
    return dynamic_cast<TMarginInvoiceRecord*>(GetActiveItem(n));
}

TMarginInvoice* TMarginInvoiceRecordsList::GetMarginInvoice() const
{
    // Two levels up: the list belongs to the margin data, and the margin data to the invoice.
    return dynamic_cast<TMarginInvoice*>(TBasicDocument::Above(this, 2));
}

// The common filter behind the sums, rates and names: lines marked deleted stay in the list but
// must not count. The vector is a snapshot of pointers to the list's own records, so fetch it anew
// after adding or removing lines.
std::vector<TMarginInvoiceRecord*> TMarginInvoiceRecordsList::LiveRecords() const
{
    std::vector<TMarginInvoiceRecord*> records;
    for (int i = 0; i < GetCount(); ++i)
        if (TMarginInvoiceRecord* r = GetRecord(i); r && !r->Deleted())
            records.push_back(r);
    return records;
}

Currency TMarginInvoiceRecordsList::GetValue() const
{
    Currency sum;
    for (const TMarginInvoiceRecord* r : LiveRecords())
        sum += r->GetValue();
    return sum;
}

Currency TMarginInvoiceRecordsList::GetRecalcValue() const
{
    Currency sum;
    for (const TMarginInvoiceRecord* r : LiveRecords())
        sum += r->GetRecalcValue();
    return sum;
}

Currency TMarginInvoiceRecordsList::GetValueForRate(double rate) const
{
    Currency sum;
    // An exact comparison of doubles. Pass a rate obtained from GetTaxRate() or GetTaxRates(), not
    // one computed anew, or lines may be missed.
    for (const TMarginInvoiceRecord* r : LiveRecords())
        if (r->VatRate() == rate)
            sum += r->GetValue();
    return sum;
}

Currency TMarginInvoiceRecordsList::GetZeroRateValue() const
{
    return GetValueForRate(0.0);
}

Currency TMarginInvoiceRecordsList::GetRecalcZeroRateValue() const
{
    // Each line is converted before it is added, as in GetRecalcValue(), so the two sums agree
    // when every live line has a zero rate.
    Currency sum;
    for (const TMarginInvoiceRecord* r : LiveRecords())
        if (r->VatRate() == 0.0)
            sum += r->GetRecalcValue();
    return sum;
}

bool TMarginInvoiceRecordsList::AreAllComplete() const
{
    const auto records = LiveRecords();
    // True for a list without live lines, so an empty invoice is not flagged for incomplete lines.
    return std::all_of(records.begin(), records.end(),
                       [](const TMarginInvoiceRecord* r) { return r->IsComplete(); });
}

void TMarginInvoiceRecordsList::GetTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    // Lines at 8, 23 and 8 percent give 23, 8. A line without a product counts as rate 0 and can
    // add that rate to the result.
    for (const TMarginInvoiceRecord* r : LiveRecords())
        if (std::find(rates.begin(), rates.end(), r->VatRate()) == rates.end())
            rates.push_back(r->VatRate());
    std::stable_sort(rates.begin(), rates.end(), std::greater<>());
}

int TMarginInvoiceRecordsList::GetTaxRateCount() const
{
    std::vector<double> rates;
    GetTaxRates(rates);
    return int(rates.size());
}

double TMarginInvoiceRecordsList::GetTaxRate(int index) const
{
    // The rates are rebuilt on every call, so an index means the same rate only as long as the
    // lines do not change.
    std::vector<double> rates;
    GetTaxRates(rates);
    return index >= 0 && index < int(rates.size()) ? rates[std::size_t(index)] : 0.0;
}

int TMarginInvoiceRecordsList::ApplyPriceList(const TPriceList& priceList)
{
    for (TMarginInvoiceRecord* r : LiveRecords()) {
        TProduct* product = r->Product();
        if (!product)
            continue;
        product->ApplyPriceList(priceList);
        // A product left with basis 0 by the price list is switched to gross-given and
        // recalculated, because the line's value starts from the gross price. Other bases stay as
        // they are.
        if (product->PriceBasis() == 0) {
            product->PriceBasis().SetValue(TProduct::kGrossGiven);
            product->RecalculatePrice();
        }
    }
    // The size of the whole list, including deleted lines and those without a product, not the
    // number of prices changed.
    return GetCount();
}

// Invoice

const FvClassDecl& TMarginInvoiceData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TMarginInvoiceRecordsList>(TMarginInvoiceRecord::kClassId, 572)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TMarginInvoiceRecordsList* TMarginInvoiceData::Records() const
{
    return Owned<TMarginInvoiceRecordsList>(0);
}

const FvClassDecl& TMarginInvoice::Decl()
{
    static constexpr auto kOwned = FvJoin(
        kSaleDocumentOwned, {FvSubObject<TMarginInvoiceData>(TMarginInvoiceData::kClassId, 542)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TMarginInvoice::TMarginInvoice(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // Hands the base class the list of this invoice's lines. It is null for a bare invoice, which
    // has no margin data.
    FLines = GetRecords();
}

TMarginInvoiceData* TMarginInvoice::MarginData() const
{
    // Position 3 relies on the sale document's owned parts taking 0 to 2, with the margin data
    // joined on behind them. Another part added to the base would shift it.
    return Owned<TMarginInvoiceData>(3);
}

TMarginInvoiceRecordsList* TMarginInvoice::GetRecords() const
{
    return MarginData() ? MarginData()->Records() : nullptr;
}

std::uint32_t TMarginInvoice::GetMissingDataFlags() const
{
    std::uint32_t flags = TSaleDocument::GetMissingDataFlags();
    // Adds its bit to the flags of the base class, so those found there are kept.
    if (GetRecords() && !GetRecords()->AreAllComplete())
        flags |= kIncompleteLines;
    return flags;
}

Currency TMarginInvoice::GetNetValue() const
{
    // With no tax shown, net plus tax equals gross only if net is the gross value itself. The
    // per-rate and recalculated getters follow the same rule.
    return GetGrossValue();
}

Currency TMarginInvoice::GetTaxAmount() const
{
    return {};
}

Currency TMarginInvoice::GetGrossValue() const
{
    return GetRecords() ? GetRecords()->GetValue() : Currency();
}

Currency TMarginInvoice::GetRecalcNetValue() const
{
    return GetRecalcGrossValue();
}

Currency TMarginInvoice::GetRecalcTaxAmount() const
{
    return {};
}

Currency TMarginInvoice::GetRecalcGrossValue() const
{
    return GetRecords() ? GetRecords()->GetRecalcValue() : Currency();
}

int TMarginInvoice::GetTaxRateCount() const
{
    return GetRecords() ? GetRecords()->GetTaxRateCount() : 0;
}

double TMarginInvoice::GetTaxRate(int index) const
{
    return GetRecords() ? GetRecords()->GetTaxRate(index) : 0.0;
}

Currency TMarginInvoice::GetNetValueForRate(double rate) const
{
    return GetGrossValueForRate(rate);
}

Currency TMarginInvoice::GetTaxAmountForRate(double) const
{
    return {};
}

Currency TMarginInvoice::GetGrossValueForRate(double rate) const
{
    return GetRecords() ? GetRecords()->GetValueForRate(rate) : Currency();
}

void TMarginInvoice::GetNames(QStringList& names, bool unique) const
{
    names.clear();
    if (!GetRecords())
        return;
    // Names stay as typed (Unicode): two names never merge by a code page's "?".
    for (const TMarginInvoiceRecord* r : GetRecords()->LiveRecords()) {
        // A line without a product gives an empty name; with unique set, several of them leave
        // one. The comparison is case-sensitive, so "Tour" and "tour" both stay.
        const QString name = r->Product() ? r->Product()->Name().GetAsString() : QString();
        if (!unique || !names.contains(name))
            names.append(name);
    }
}

// The base class runs first, and the scheme's mark is then added to the marks it leaves. Marks of
// 0x01 with scheme 3 become 0x41. Scheme 0 and unknown schemes add nothing.
void TMarginInvoice::UpdateProcedures()
{
    TSaleDocument::UpdateProcedures();
    TBasicInvoiceData* data = InvoiceData();
    if (!data || !MarginData())
        return;
    constexpr std::uint32_t kMarginTravel = 0x20;
    constexpr std::uint32_t kMarginGoods = 0x40;
    std::uint32_t marks = data->Procedures().GetValue();
    switch (MarginData()->Scheme().GetValue()) {
    case 0:
        break;
    case TMarginInvoiceData::kTravelAgent:
        marks |= kMarginTravel;
        break;
    case 2:
    case 3:
    case 4:
        marks |= kMarginGoods;
        break;
    default:
        break;
    }
    data->Procedures().SetValue(marks);
}

// Fills a correction from this invoice: first the common part by the base class, then the scheme,
// then a before and an after part for each live line. A correction that is not a TCrtInvoice gets
// the common part only.
void TMarginInvoice::InitCorrection(TCrtDocument& correction, bool zeroAfter) const
{
    TSaleDocument::InitCorrection(correction, zeroAfter);
    auto* target = dynamic_cast<TCrtInvoice*>(&correction);
    if (!target)
        return;
    target->RefreshRecipientAsIssued();
    target->RefreshIssuerAsIssued();
    // Without margin data the scheme is written as 0, so the correction does not keep a value from
    // an earlier document.
    const std::uint32_t scheme = MarginData() ? MarginData()->Scheme().GetValue() : 0;
    if (target->CrtInvoiceData())
        target->CrtInvoiceData()->CorrectedMarginScheme().SetValue(scheme);
    if (target->CorrectionData())
        target->CorrectionData()->CorrectedMarginScheme().SetValue(scheme);
    target->PrepareCopiedSettings();
    TCrtInvoiceRecordsList* lines = target->GetRecords();
    if (!lines || !GetRecords())
        return;
    // Lines already in the correction are marked deleted first, so preparing it a second time
    // replaces them instead of doubling them.
    lines->MarkAllDeleted();
    for (const TMarginInvoiceRecord* line : GetRecords()->LiveRecords()) {
        TCrtInvoiceRecord* item = lines->CreateItem();
        item->SetInserted(true);
        item->NameProperty().SetAsString(line->Product() ? line->Product()->Name().GetAsString()
                                                         : QString());
        // Worked out once and used for both parts, so an unchanged correction starts with a
        // difference of zero.
        const Currency value = line->GetValue();
        // Each part receives its own copy of the product and quantity, so that editing the after
        // part leaves the before part as it was invoiced.
        for (TCrtSubrecordBase* part : {item->Before(), item->After()}) {
            if (part->Product() && line->Product())
                part->Product()->CopyValues(*line->Product(), false, false);
            if (part->Quantity() && line->Quantity())
                part->Quantity()->CopyValues(*line->Quantity(), false, false);
            part->SetDiscount(line->GetDiscount());
        }
        TCrtSubrecordBase& before = *item->Before();
        // Must follow CopyValues(), which brings in the product's own net price. Two pieces at
        // 50.00 without discount give a net price of 50.00, net and gross values of 100.00 and tax
        // of 0.
        before.Product()->NetPrice().SetValue(line->GetGrossPrice());
        before.Product()->GrossPrice().SetValue(line->GetGrossPrice());
        before.TaxAmount().SetValue(Currency());
        before.NetValue().SetValue(value);
        before.GrossValue().SetValue(value);
        CopyLanguageTexts(*item, *line, 1122, 1107, 1108);
        if (item->ItemOptions() && line->ItemOptions())
            item->ItemOptions()->CopyValues(*line->ItemOptions(), false, false);
        TCrtSubrecordBase& after = *item->After();
        // For a full reversal the quantity becomes 0 and the amounts are recalculated from it.
        // Otherwise the after part takes the amounts of the before part directly, with no VAT
        // split out of the gross value.
        if (zeroAfter) {
            after.Quantity()->Value().SetValue(0);
            after.Recalculate();
        } else {
            after.TaxAmount().SetValue(Currency());
            after.NetValue().SetValue(value);
            after.GrossValue().SetValue(value);
        }
    }
}
