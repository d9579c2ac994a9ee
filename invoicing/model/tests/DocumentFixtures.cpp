#include "DocumentFixtures.h"

#include "InvoiceFixture.h"
#include "Product.h"
#include "Quantities.h"

TStockManagingRecordBase& AddProductLine(TStockManagingRecordsListBase& lines,
                                         const ProductLine& spec)
{
    auto& line = dynamic_cast<TStockManagingRecordBase&>(*lines.CreateItem());
    line.SetInserted(true);
    TProduct& product = *line.Product();
    product.Name().SetAsString(spec.Name);
    product.Unit().SetAsString(QStringLiteral("szt."));
    product.VatRate().SetValue(spec.Rate);
    product.PriceBasis().SetValue(spec.Basis);
    product.NetPrice().SetValue(Pln(spec.Price).Raw());
    product.GrossPrice().SetValue(Pln(spec.Price).Raw());
    line.Quantity()->Value().SetValue(spec.Quantity);
    line.SetStockItemId(spec.StockItem);
    return line;
}
