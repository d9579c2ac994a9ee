#pragma once

#include "Currency.h"
#include "StockManagingRecords.h"

#include <QString>

// A line added to any document's line list for a test, marked inserted.
struct ProductLine
{
    QString Name = QStringLiteral("Towar");
    double Price = 0;
    std::uint32_t Basis = 2;
    double Rate = 23;
    double Quantity = 1;
    std::uint32_t StockItem = 0;
};

TStockManagingRecordBase& AddProductLine(TStockManagingRecordsListBase& lines,
                                         const ProductLine& line);
