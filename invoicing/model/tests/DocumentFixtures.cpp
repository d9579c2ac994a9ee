/*
 * Fills one new product line in a caller's list, so that tests of different document classes can
 * share the same setup.
 */
#include "DocumentFixtures.h"

#include "InvoiceFixture.h"
#include "Product.h"
#include "Quantities.h"

TStockManagingRecordBase& AddProductLine(TStockManagingRecordsListBase& lines,
                                         const ProductLine& line)
{
    // The cast is to a reference, so a list that creates another kind of item throws
    // std::bad_cast.
    auto& made = dynamic_cast<TStockManagingRecordBase&>(*lines.CreateItem());
    made.SetInserted(true);
    TProduct& product = *made.Product();
    product.Name().SetAsString(line.Name);
    product.Unit().SetAsString(QStringLiteral("szt."));
    product.VatRate().SetValue(line.Rate);
    product.PriceBasis().SetValue(line.Basis);
    product.NetPrice().SetValue(Pln(line.Price));
    // Net and gross both get the line's price.
    product.GrossPrice().SetValue(Pln(line.Price));
    made.Quantity()->Value().SetValue(line.Quantity);
    made.SetStockItemId(line.StockItem);
    return made;
}
