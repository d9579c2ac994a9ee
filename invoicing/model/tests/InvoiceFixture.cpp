/*
 * Builds a regular invoice in memory for the model tests. The constructor sets the calculation
 * mode, Add appends a line from its figures, and Recalculate fills in the header's second
 * currency. Nothing is computed here: the amounts come from the invoice when a test reads them.
 */
#include "InvoiceFixture.h"

#include "ModelTestSupport.h"

InvoiceFixture::InvoiceFixture(std::uint32_t mode)
{
    UseInvoicingFactory();
    FInvoice = std::make_unique<TRegularInvoice>();
    Data().CalculationMode().SetValue(mode);
    Data().DiscountType().SetValue(3);
    Header().BaseCurrency().SetValue(1);
}

TRegInvoiceRecord& InvoiceFixture::Add(const LineSpec& spec)
{
    TRegInvoiceRecord* line = Lines().CreateItem();
    // Marked as inserted, a line leaves the list as soon as it is deleted; a test that needs a
    // stored line clears the mark afterwards.
    line->SetInserted(true);
    TProduct& product = *line->Product();
    product.Name() = QStringLiteral("Towar");
    product.Unit() = QStringLiteral("szt.");
    product.VatRate().SetValue(spec.Rate);
    product.PriceBasis().SetValue(spec.Basis);
    product.NetPrice().SetValue(Pln(spec.Price));
    product.GrossPrice().SetValue(Pln(spec.Price));
    product.Discount().SetValue(spec.Discount);
    product.PriceResolution().SetValue(spec.Decimals);
    line->Quantity()->Value().SetValue(spec.Quantity);
    return *line;
}

void InvoiceFixture::Recalculate(std::uint32_t baseCurrency, std::uint32_t recalcCurrency,
                                 double rate, int units, std::uint32_t type)
{
    Header().BaseCurrency().SetValue(baseCurrency);
    Header().Recalculate().SetValue(true);
    Header().RecalcCurrency().SetValue(recalcCurrency);
    Header().ExchangeRate().SetValue(rate);
    Header().Denominator().SetValue(units);
    Header().RecalculationType().SetValue(type);
}
