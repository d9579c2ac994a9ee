#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "FvDataObject.h"
#include "ObjectList.h"

#include <QStringList>

class TBasicDocument;
class TInvoiceItemOptions;
class TPriceList;
class TProduct;
class TProductQuantity;
class TStockItem;

// The base of every line that names a product and a quantity and can move stock. The stock
// state is transient: what the last availability request answered for the line's product.
class TStockManagingRecordBase : public FvDataObject
{
public:
    // Quantities are kept and compared to this many decimals.
    static constexpr int kQuantityDecimals = 6;

    std::uint32_t StockItemId() const { return FStockItemId; }
    void SetStockItemId(std::uint32_t id) { FStockItemId = id; }
    double AvailableQuantity() const { return FAvailable; }
    void SetAvailableQuantity(double quantity) { FAvailable = quantity; }
    Currency OfferedNetPrice() const { return FOfferedPrice; }
    int OfferedPriceResolution() const { return FOfferedResolution; }
    bool IsShort() const { return FShort; }
    void SetShort(bool value) { FShort = value; }
    double WorkingQuantity() const { return FWorkingQuantity; }
    void SetWorkingQuantity(double value) { FWorkingQuantity = value; }

    // Null until the derived class makes them (and for a bare line).
    TProduct* Product() const { return FProduct; }
    TProductQuantity* Quantity() const { return FQuantity; }
    TInvoiceItemOptions* ItemOptions() const { return FItemOptions; }

    // Line, list, document data, document; null outside a document.
    virtual TBasicDocument* GetDocument() const;
    virtual double GetQuantity() const;
    virtual void FetchStockAvailability(bool includeAvailability);
    virtual void FetchFiscalData(bool updateTaxRate);
    // The value and the decimals it has at six decimals (-1 for none).
    virtual void SetQuantity(double value);

    // One reply line of an availability request (fields split at ";").
    void ApplyAvailabilityReply(const QByteArray& line);
    // One reply line of a fiscal-data request; document is the line's document.
    void ApplyFiscalReply(const QByteArray& line, bool updateTaxRate,
                          const TBasicDocument* document);

protected:
    using FvDataObject::FvDataObject;
    // The derived class points the base at its owned objects.
    void SetOwnedParts(TProduct* product, TProductQuantity* quantity, TInvoiceItemOptions* options)
    {
        FProduct = product;
        FQuantity = quantity;
        FItemOptions = options;
    }

private:
    friend class TStockManagingRecordsListBase;
    std::uint32_t FStockItemId = 0;
    double FAvailable = 0;
    Currency FOfferedPrice;
    int FOfferedResolution = 0;
    bool FShort = false;
    double FWorkingQuantity = 0;
    TProduct* FProduct = nullptr;
    TProductQuantity* FQuantity = nullptr;
    TInvoiceItemOptions* FItemOptions = nullptr;
};

struct TStockAvailabilityOptions
{
    // Bits of OptionMask.
    static constexpr int kOrdered = 2;
    static constexpr int kSupplies = 4;

    bool IncludeAvailability = false;
    int OptionMask = 0;
    int OrderedMode = 0;
    TDateTime OrderedFrom = 0;
    TDateTime OrderedTo = 0;
    int SuppliesMode = 0;
    TDateTime SuppliesFrom = 0;
    TDateTime SuppliesTo = 0;
};

// The base of every list of stock-moving lines.
class TStockManagingRecordsListBase : public TBasicObjectList
{
public:
    using TBasicObjectList::TBasicObjectList;

    virtual int CountStockLines() const;
    // The item at a raw position; null for one of another class.
    virtual TStockManagingRecordBase* GetLine(int index) const;
    // The owner's owner: list, document data, document.
    virtual TBasicDocument* GetDocument() const;
    virtual void FetchStockAvailability(bool includeAvailability);
    virtual void FetchStockAvailabilityEx(const TStockAvailabilityOptions& options);
    virtual void FetchFiscalData(bool updateTaxRates);
    // Books the live lines on their stock items (retrieved and stored through the client).
    virtual void ApplyStockEffect(bool increase, int maxEvents);
    // True when every taking-part line is covered by what its stock item has left; with adjust
    // a short line asks only what is left.
    virtual bool CheckAvailability(bool adjust, bool selectedOnly);
    virtual bool AllLinesFiscal() const;
    virtual bool HasNegativeQuantity() const;
    virtual bool HasNonPositiveStockLine() const;
    virtual int ApplyPriceList(const TPriceList& priceList);
    virtual TStockManagingRecordBase* FindLineByProductName(const QString& name) const;
    virtual bool HasNewMeansOfTransport() const;
    virtual bool HasMarkedItemOptions() const;

    // The stock-item and shortage state follows the values of the two lines.
    void ExchangeContents(int a, int b);

    // The booking itself on stock items already at hand (by id): one event per line.
    void BookOnStockItems(const std::vector<TStockItem*>& stockItems, bool increase,
                          int maxEvents) const;

    // The live lines in list order.
    std::vector<TStockManagingRecordBase*> LiveLines() const;
};

// The product names of a request: each followed by CR LF (a list) or the one name as it is.
QString ProductNamesParameter(const QStringList& names, bool list);
// A quantity rounded to the six decimals that lines keep.
double RoundedQuantity(double value);

// A new line at the end of a list, marked inserted, whose product and quantity take the values
// of another line's (as new objects: nothing of the source's stored ids comes along); null when
// the list makes no stock line.
TStockManagingRecordBase* AddLineLike(TStockManagingRecordsListBase& list,
                                      const TStockManagingRecordBase& source);
// The same with only the product; the quantity stays the new line's.
TStockManagingRecordBase* AddLineWithProduct(TStockManagingRecordsListBase& list,
                                             const TProduct& product);
// The lines a warehouse document is filled with: the live lines (only the selected ones when
// any is selected) that have a stock item.
std::vector<TStockManagingRecordBase*> LinesForStock(const TStockManagingRecordsListBase& lines);
