/*
 * Implements a product's pricing, duplicate check, document texts and copying. The constructor
 * attaches handlers that correct the discount and VAT rate whenever they change, while the net and
 * gross prices are brought into line only when RecalculatePrice is called. Prices can also be
 * taken from a price list, matched by product name. Owned lists are absent on a bare product, so
 * the code that uses the language values tests for null first.
 */
#include "Product.h"

#include "Customer.h"
#include "InvoiceExtras.h"
#include "InvoicingHelpers.h"
#include "LingoatedValues.h"
#include "PriceLists.h"

const FvClassDecl& TProductToSupplierAssignment::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(16, 2282, true)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TProductToSupplierAssignment::Supplier() const
{
    return Owned<TCustomer>(0);
}

const FvClassDecl& TProduct::Decl()
{
    // The accessors below fetch these lists by position, 0 to 2, so the order here must match the
    // indexes they pass.
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TProductToSupplierAssignmentsList>(100, 2283),
        FvList<TLingoatedValuesList>(114, 2528, 2529),
        FvList<TNewMeansOfTransportList>(121, 2732),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TProduct::TProduct(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The price hooks change nothing, so they cost no handler on every product.
    Discount().OnChange = [this](double& value) { ClampDiscount(value); };
    // The handlers call virtual methods, so an override in a derived class takes effect here too.
    VatRate().OnChange = [this](double& value) { NormalizeVatRate(value); };
    if (TLingoatedValuesList* values = LingoatedValues())
        for (const TObjectProperty* field :
             {static_cast<TObjectProperty*>(&Name()), static_cast<TObjectProperty*>(&Symbol()),
              static_cast<TObjectProperty*>(&Unit())})
            values->RegisterField(field->PropertyId(), false, 0);
}

TProductToSupplierAssignmentsList* TProduct::SupplierAssignments() const
{
    return Owned<TProductToSupplierAssignmentsList>(0);
}

TLingoatedValuesList* TProduct::LingoatedValues() const
{
    return Owned<TLingoatedValuesList>(1);
}

TNewMeansOfTransportList* TProduct::NewMeansOfTransport() const
{
    return Owned<TNewMeansOfTransportList>(2);
}

bool TProduct::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* product = dynamic_cast<const TProduct*>(&other);
    if (!product)
        return false;
    // Names are compared exactly, including letter case and spaces, unlike the price list lookup.
    // Two empty names also match.
    if (Name().GetAsUTF8() == product->Name().GetAsUTF8())
        return true;
    // Without this test, two differently named products with no fiscal name would count as
    // duplicates.
    if (FiscalName().IsBlank() || product->FiscalName().IsBlank())
        return false;
    return FiscalName().GetAsUTF8() == product->FiscalName().GetAsUTF8();
}

void TProduct::ClampDiscount(double& value)
{
    ClampFraction(value);
}

void TProduct::OnNetPriceSet(std::int64_t&)
{}

void TProduct::OnGrossPriceSet(std::int64_t&)
{}

// The leading :: selects the global function; the plain name would find this method and recurse
// without end.
void TProduct::NormalizeVatRate(double& value)
{
    ::NormalizeVatRate(value);
}

QString TProduct::GetDocName() const
{
    return TextInDocumentLanguage(LingoatedValues(), Name());
}

QString TProduct::GetDocUnit() const
{
    return TextInDocumentLanguage(LingoatedValues(), Unit());
}

QString TProduct::GetDocSymbol() const
{
    return TextInDocumentLanguage(LingoatedValues(), Symbol());
}

// Works out the price of a single unit through the invoice line calculation, so the quantity is
// fixed at 1. Special negative rates count as 0, and an unknown basis leaves both prices alone.
void TProduct::RecalculatePrice()
{
    const double rate = VatRate().GetValue() < 0 ? 0.0 : VatRate().GetValue();
    const std::uint32_t basis = PriceBasis().GetValue();
    if (basis != kNetGiven && basis != kGrossGiven)
        return;
    LineAmounts line;
    line.VatRate = rate;
    line.Quantity = 1;
    line.Decimals = PriceResolution().GetValue();
    if (basis == kNetGiven) {
        line.UnitPrice = NetPrice().GetValue();
        GrossPrice().SetValue(CalcAmountsFromNetPrice(line));
    } else {
        line.UnitPrice = GrossPrice().GetValue();
        NetPrice().SetValue(CalcAmountsFromGrossPrice(line));
    }
}

bool TProduct::HasName() const
{
    return !Name().IsBlank();
}

// Copies both prices as the list holds them, with no recalculation, so their rounding stays that
// of the list. Without a live line of this name the product is unchanged.
void TProduct::ApplyPriceList(const TPriceList& priceList)
{
    const TPriceListItemsList* lines = priceList.Lines();
    const TPriceListItem* entry = lines ? lines->FindByProductName(Name().GetAsString()) : nullptr;
    if (!entry)
        return;
    NetPrice().SetValue(entry->NetPrice().GetValue());
    GrossPrice().SetValue(entry->GrossPrice().GetValue());
    PriceBasis().SetValue(entry->PriceBasis().GetValue());
    PriceResolution().SetValue(entry->Precision().GetValue());
}

void TProduct::CopyFromProduct(const TProduct& other)
{
    CopyValues(other, false, true);
    // Language values are assigned separately, and only when both products have such a list; a
    // bare product on either side skips the step.
    if (TLingoatedValuesList* values = LingoatedValues())
        if (const TLingoatedValuesList* theirs = other.LingoatedValues())
            values->AssignValues(*theirs, false);
    // Set last, so the link to the source holds whatever the steps above copied.
    SourceProductId().SetValue(other.Id());
}

const FvClassDecl& TProductsDirItem::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}
