#pragma once

#include "Currency.h"
#include "Documents.h"
#include "InvoiceLineLists.h"

#include <QStringList>

#include <memory>

class TCustomer;
class TGoodsDispatchedNote;
class TGoodsReceivedNote;

// The warehouse side of a warehouse document: its stock, acceptance and where it came from.
class TInventoryDocumentData : public FvClass<TInventoryDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 77;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1582, 1).Caption("INVENTORYDOCUMENTDATA_STOCK"),
        FvProp::Bool(1583).Caption("INVENTORYDOCUMENTDATA_ACCEPTED"), FvProp::Varchar(1584),
        FvProp::UInt(1585).Since(FvVersion::FV271VAR16, WmVersion::None),
        FvProp::UInt(1586).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17)};
    static const FvClassDecl& Decl();
    explicit TInventoryDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                    bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TBooleanProperty& Accepted() const { return P<1583>(); }
    // The serial number of the note a correction corrects.
    TVarcharProperty& CorrectedNumber() const { return P<1584>(); }
    TUnsignedIntegerProperty& OrderId() const { return P<1585>(); }
    TUnsignedIntegerProperty& SupplyId() const { return P<1586>(); }
};

// A stock-managing document with warehouse data.
class TInventoryDocument : public FvClass<TInventoryDocument, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t kClassId = 78;
    // Flags of missing data beyond the number's.
    static constexpr std::uint32_t kIssuerMissing = 8;
    static constexpr std::uint32_t kRecipientMissing = 16;
    static constexpr std::uint32_t kIncompleteLines = 128;
    static constexpr std::uint32_t kSupplierMissing = 8192;
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(1592)});
    static const FvClassDecl& Decl();
    explicit TInventoryDocument(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    // Null for a bare document.
    TInventoryDocumentData* InventoryData() const;
    // The product names of the live lines in line order (each once when unique), as typed; the
    // count of live lines.
    virtual int GetProductNames(QStringList& names, bool unique) const;

protected:
    TInventoryDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                       bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
    // The number's flag and the issuer's (name or address blank).
    std::uint32_t HeaderFlags() const;
    // Fills a new correction of a source of the first of the class's two types; false, with
    // nothing changed, for any other source.
    bool FillCorrection(const TInventoryDocument& source, bool withSettings);
};

class TGoodsDispatchedNoteRecord : public FvClass<TGoodsDispatchedNoteRecord, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 79;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1612), FvProp::UInt(1613).Caption("GDNRECORD_PRODUCT"),
        FvProp::UInt(1614).Caption("GDNRECORD_QUANTITY")};
    static const FvClassDecl& Decl();
    explicit TGoodsDispatchedNoteRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false, bool referential = false);

    // By the note's discount type: 3 the product's, 1 the recipient's, 0 none, else the note's.
    double GetDiscount() const override;
    // The note's price basis.
    std::uint32_t GetCalculationMode() const override;
    TBasicInvoice* GetInvoice() const override { return nullptr; }
    virtual TGoodsDispatchedNote* GetNote() const;
};

class TGoodsDispatchedNoteRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 81;
    explicit TGoodsDispatchedNoteRecordsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                             std::uint32_t parentTypeColumn = 0);
    TGoodsDispatchedNoteRecord* CreateItem() override;
    std::uint32_t GetCalculationMode() const override;
    TBasicInvoice* GetInvoice() const override { return nullptr; }
    TGoodsDispatchedNote* GetNote() const;
};

class TGoodsDispatchedNoteData : public FvClass<TGoodsDispatchedNoteData>
{
public:
    static constexpr std::uint16_t kClassId = 80;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1632), FvProp::Double(1633), FvProp::UInt(1634, 3),
        FvProp::UInt(1635).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::UInt(1636).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17)};
    static const FvClassDecl& Decl();
    explicit TGoodsDispatchedNoteData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                      bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& DiscountType() const { return P<1632>(); }
    TDoubleProperty& Discount() const { return P<1633>(); }
    TUnsignedIntegerProperty& PriceBasis() const { return P<1634>(); }
    TUnsignedIntegerProperty& FirstFurtherSetting() const { return P<1635>(); }
    TUnsignedIntegerProperty& SecondFurtherSetting() const { return P<1636>(); }
    // Null for bare data.
    TGoodsDispatchedNoteRecordsList* Records() const;
};

// A goods dispatched note (document type 18) or its correction (19).
class TGoodsDispatchedNote : public FvClass<TGoodsDispatchedNote, TInventoryDocument>
{
public:
    static constexpr std::uint16_t kClassId = 81;
    static constexpr auto kProperties =
        FvJoin(TInventoryDocument::kProperties, {FvProp::UInt(1662)});
    static const FvClassDecl& Decl();
    explicit TGoodsDispatchedNote(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    TGoodsDispatchedNoteData* NoteData() const;
    std::uint32_t GetMissingDataFlags() const override;
    // The note's lines, typed (the stock-managing document's list).
    virtual TGoodsDispatchedNoteRecordsList* GetLines() const;
    virtual bool CreateCorrection(const TGoodsDispatchedNote& source);
};

// A line of a goods received note: a product and a quantity.
class TGoodsReceivedNoteSimpleRecord
    : public FvClass<TGoodsReceivedNoteSimpleRecord, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 82;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1732).Caption("GRNSIMPLERECORD_PRODUCT"),
        FvProp::UInt(1733).Caption("GRNSIMPLERECORD_QUANTITY"), FvProp::UInt(1734)};
    static const FvClassDecl& Decl();
    explicit TGoodsReceivedNoteSimpleRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                            bool bare = false, bool referential = false);

    // A product without a net price takes the price the newly found stock item offers.
    void FetchStockAvailability(bool includeAvailability) override;
    virtual TGoodsReceivedNote* GetNote() const;
    virtual bool IsComplete() const;
    // Quantity × net price, to 2 decimals.
    virtual Currency GetNetValue() const;
};

class TGoodsReceivedNoteSimpleRecordsList : public TStockManagingRecordsListBase
{
public:
    static constexpr std::uint32_t kQueryId = 87;
    explicit TGoodsReceivedNoteSimpleRecordsList(TBasicDataObject* owner = nullptr,
                                                 int linkColumn = 0,
                                                 std::uint32_t parentTypeColumn = 0);
    TGoodsReceivedNoteSimpleRecord* CreateItem() override;
    void FetchStockAvailability(bool includeAvailability) override;
    virtual TGoodsReceivedNote* GetNote() const;
    virtual TGoodsReceivedNoteSimpleRecord* GetActiveLine(int n) const;
    virtual TGoodsReceivedNoteSimpleRecord* GetLineAt(int index) const;
    virtual bool AllLinesComplete() const;
    virtual Currency GetNetTotal() const;
};

class TGoodsReceivedNoteData : public FvClass<TGoodsReceivedNoteData>
{
public:
    static constexpr std::uint16_t kClassId = 83;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Bool(1692).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17)};
    static const FvClassDecl& Decl();
    explicit TGoodsReceivedNoteData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                    bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // The lines carry purchase prices.
    TBooleanProperty& Priced() const { return P<1692>(); }
    // Null for bare data.
    TGoodsReceivedNoteSimpleRecordsList* Records() const;
};

// A goods received note (document type 20) or its correction (21). Its recipient party holds
// the supplier.
class TGoodsReceivedNote : public FvClass<TGoodsReceivedNote, TInventoryDocument>
{
public:
    static constexpr std::uint16_t kClassId = 84;
    static constexpr auto kProperties =
        FvJoin(TInventoryDocument::kProperties, {FvProp::UInt(1712)});
    static const FvClassDecl& Decl();
    explicit TGoodsReceivedNote(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false);

    TGoodsReceivedNoteData* NoteData() const;
    std::uint32_t GetMissingDataFlags() const override;
    virtual TGoodsReceivedNoteSimpleRecordsList* GetLines() const;
    virtual TCustomer* GetSupplier() const;
    virtual bool CreateCorrection(const TGoodsReceivedNote& source);
};

// A stock line of the moment, never stored: a product at net price 0 (2 decimals) and a
// quantity of 0.
class TInventoryInsertion : public FvClass<TInventoryInsertion, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 104;
    static constexpr std::array<FvPropertyDecl, 0> kProperties{};
    static const FvClassDecl& Decl();
    // Only the owner counts: the product and quantity always exist and are never linked.
    explicit TInventoryInsertion(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false);
    ~TInventoryInsertion() override;

    virtual Currency GetNetValue() const;

private:
    std::unique_ptr<TProduct> FOwnProduct;
    std::unique_ptr<TProductQuantity> FOwnQuantity;
};

// Quantity × unit price to 2 decimals, halves away from zero.
Currency QuantityValue(double quantity, Currency price);
