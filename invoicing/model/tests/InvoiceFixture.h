#pragma once

#include "Currency.h"
#include "Customer.h"
#include "InvoiceLineLists.h"
#include "Product.h"
#include "Quantities.h"
#include "RegularInvoice.h"

#include <memory>

// A regular invoice built for a test, with lines added by their figures.
struct LineSpec
{
    double Price = 0;
    std::uint32_t Basis = TProduct::kNetGiven;
    double Rate = 23;
    double Quantity = 1;
    double Discount = 0;
    std::uint8_t Decimals = 0;
};

class InvoiceFixture
{
public:
    explicit InvoiceFixture(std::uint32_t mode);

    TRegularInvoice& Invoice() { return *FInvoice; }
    TRegularInvoiceRecordsList& Lines() { return *FInvoice->GetRecords(); }
    TBasicInvoiceData& Data() { return *FInvoice->InvoiceData(); }
    TBasicDocumentData& Header() { return *FInvoice->Header(); }
    // The price goes into both unit prices; the product's discount counts (discount type 3).
    TRegInvoiceRecord& Add(const LineSpec& spec);
    // The document in currency 2 shown also in the home currency, or the reverse.
    void Recalculate(std::uint32_t baseCurrency, std::uint32_t recalcCurrency, double rate,
                     int units, std::uint32_t type);

private:
    std::unique_ptr<TRegularInvoice> FInvoice;
};

inline Currency Pln(double amount)
{
    return FloatToCurr(amount);
}
