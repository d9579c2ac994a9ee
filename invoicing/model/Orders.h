/*
 * Declares orders and supplies as documents built from nested owned parts: the document owns a
 * data part, the data part a list, and each line its product and quantity. Property values are
 * declared in the kProperties tables and read through accessors naming the same number, so table
 * and accessor must change together. Order and supply lines share one protocol: fill the working
 * quantity, book it with a forward or backward step, and undo that step on the same object if
 * needed. The lists repeat each step over their lines, and the documents create warehouse notes
 * from the working quantities.
 */
#pragma once

#include "Currency.h"
#include "Documents.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"

#include <optional>

// Forward declarations are enough here, as these types are used only through pointers and
// references until they are defined.
class TGoodsDispatchedNote;
class TGoodsReceivedNote;
class TInventoryDocument;
class TOrder;
class TPaymentTerms;
class TSupply;

// A line of an order: the quantity ordered, the quantity realised so far and a status. Its
// working quantity is what is realised (or taken back) in the next step.
class TOrderItem : public FvClass<TOrderItem, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 93;
    // Status of a line with something left to realise.
    static constexpr std::uint32_t kPartlyRealised = 8;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2102),
        FvProp::UInt(2103, 1),
        FvProp::UInt(2104),
        FvProp::UInt(2105),
        FvProp::Double(2106),
        FvProp::Date(2107),
        FvProp::UInt(2108).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TOrderItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false);

    // Realise compares statuses by size, so a higher number has to mean further progress.
    TUnsignedIntegerProperty& Status() const { return P<2103>(); }
    // Moves by the working quantity in each step, while the ordered quantity stays unchanged.
    TDoubleProperty& Realised() const { return P<2106>(); }

    // The working quantity.
    double GetQuantity() const override;
    void SetQuantity(double value) override;
    // By the order's discount type: 3 the product's, 1 the recipient's, 0 none, else the
    // order's.
    double GetDiscount() const override;
    // The order's price basis.
    std::uint32_t GetCalculationMode() const override;
    // Always null: an order line has no invoice above it, so shared invoice code has to expect
    // that.
    TBasicInvoice* GetInvoice() const override { return nullptr; }

    virtual double GetRemainingQuantity() const;
    virtual double GetRealisedQuantity() const;
    virtual TOrder* GetOrder() const;
    // The status is used only if the step leaves nothing to realise.
    virtual void Realise(std::uint32_t status);
    // The status is set whenever a quantity is taken back, whatever remains realised.
    virtual void Unrealise(std::uint32_t status);
    // Belongs to Realise, as UndoUnrealise does to Unrealise; mixing the pairs would move the
    // quantity further in the same direction instead of back.
    virtual void UndoRealise();
    virtual void UndoUnrealise();
    // Passing false sets the working quantity to 0, which takes the line out of the next step.
    virtual void TakeRemaining(bool take);
    virtual void TakeRealised(bool take);

private:
    double OrderedQuantity() const;
    // The status before the last step that moved a quantity. It is a plain member and not a
    // property, so the undo has to run on the same object, and just one step can be undone.
    std::uint32_t FStatusBefore = 0;
};

// The lines of an order. Deleted lines are left out of the steps and keep their quantities and
// status.
class TOrderItemsList : public TRegularInvoiceRecordsListBase
{
public:
    explicit TOrderItemsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             std::uint32_t parentTypeColumn = 0);
    TOrderItem* CreateItem() override;
    // With ordered quantities asked for, a pending order's own reservations (as stored) count
    // as available to its lines.
    void FetchStockAvailabilityEx(const TStockAvailabilityOptions& options) override;
    std::uint32_t GetCalculationMode() const override;
    TBasicInvoice* GetInvoice() const override { return nullptr; }

    // Null when the list does not stand inside an order.
    virtual TOrder* GetOrder() const;
    // Each calls the line operation on every live line; the count of items.
    virtual int RealiseAll(std::uint32_t status);
    virtual int UnrealiseAll(std::uint32_t status);
    virtual int UndoRealiseAll();
    virtual int UndoUnrealiseAll();
    virtual int TakeRemainingAll(bool take);
    virtual int TakeRealisedAll(bool take);

    // A snapshot in list order; the items still belong to the list.
    std::vector<TOrderItem*> LiveItems() const;
};

// A material of an order: a product, its quantity and the quantity used.
class TMaterial : public FvClass<TMaterial, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 94;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2132), FvProp::UInt(2133, 1), FvProp::UInt(2134, 1), FvProp::UInt(2135),
        FvProp::UInt(2136), FvProp::UInt(2137),    FvProp::UInt(2138)};
    static const FvClassDecl& Decl();
    explicit TMaterial(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false);

    // Null for a bare material.
    TProductQuantity* UsedQuantity() const;
    virtual double GetQuantityLeft() const;
};

// Fixes the item class and adds nothing else; materials have none of the step methods of order
// lines.
class TMaterialsList : public TStockManagingRecordsListBase
{
public:
    explicit TMaterialsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            std::uint32_t parentTypeColumn = 0)
        : TStockManagingRecordsListBase(TMaterial::kClassId, owner, linkColumn, parentTypeColumn)
    {}
};

// Holds what an order has beyond a basic document: its status, VAT regime, discount and price
// basis, with the payment terms, lines and materials as owned parts. Members that TOrder inherits
// point into this object, so it must not be replaced while the order is in use.
class TOrderData : public FvClass<TOrderData>
{
public:
    static constexpr std::uint16_t kClassId = 95;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2152, 8),
        FvProp::UInt(2153, 1),
        FvProp::Date(2154),
        FvProp::UInt(2155),
        FvProp::Double(2156),
        FvProp::UInt(2157),
        FvProp::UInt(2158, 3),
        FvProp::Bool(2159),
        FvProp::Bool(2160),
        FvProp::UInt(2161),
        FvProp::Text(2162),
        FvProp::Text(2163),
        FvProp::UInt(2164).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::UInt(2165).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::UInt(2166).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::UInt(2167).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::Varchar(2168).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::Double(2169).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::Bool(2170).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::Bool(2171).Since(FvVersion::FV343VAR19, WmVersion::WM141VAR19),
        FvSince::V360(FvProp::UInt(2172)),
        FvSince::V360(FvProp::Bool(2173)),
        FvSince::V360(FvProp::UInt(2174)),
        FvSince::V360(FvProp::Bool(2175)),
        FvProp::Bool(2176).Since(FvVersion::FV382VAR22, WmVersion::WM164VAR22),
        FvSince::V400(FvProp::Bool(2177)),
        FvSince::V400(FvProp::Bool(2178)),
        FvSince::V400(FvProp::Bool(2179)),
        FvSince::V400(FvProp::Bool(2180)),
        FvSince::V400(FvProp::Bool(2181)),
        FvSince::V400(FvProp::Bool(2182)),
        FvSince::V410(FvProp::Double(2183)),
    };
    static const FvClassDecl& Decl();
    explicit TOrderData(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    // The stored value decides whether the order's own reservations are added back to the
    // available stock.
    TUnsignedIntegerProperty& Status() const { return P<2152>(); }
    // A value of 0 means that the order has no date.
    TDateProperty& OrderDate() const { return P<2154>(); }
    // For the imposed rate, 1 leads to the intra-Community settings and 2 to ExportRate.
    TUnsignedIntegerProperty& Regime() const { return P<2155>(); }
    // Used unless DiscountType is 0, 1 or 3.
    TDoubleProperty& Discount() const { return P<2156>(); }
    TUnsignedIntegerProperty& DiscountType() const { return P<2157>(); }
    TUnsignedIntegerProperty& PriceBasis() const { return P<2158>(); }
    TBooleanProperty& ReverseCharge() const { return P<2159>(); }
    // This setting and the next are copied to a dispatched note, but not to a received one.
    TUnsignedIntegerProperty& FirstFurtherSetting() const { return P<2164>(); }
    TUnsignedIntegerProperty& SecondFurtherSetting() const { return P<2165>(); }
    TDoubleProperty& IntraCommunityRate() const { return P<2169>(); }
    // Comes before ReverseCharge when the imposed rate is chosen.
    TBooleanProperty& Exempt() const { return P<2170>(); }
    // The groups of all live lines joined bit by bit, unless ProductGroupsByHand is set.
    TUnsignedIntegerProperty& ProductGroups() const { return P<2172>(); }
    TUnsignedIntegerProperty& Procedures() const { return P<2174>(); }
    TBooleanProperty& IntraCommunityVatNotApplicable() const { return P<2176>(); }
    // When set, regime 1 no longer imposes IntraCommunityRate.
    TBooleanProperty& IntraCommunityNoDocumentRate() const { return P<2177>(); }
    TBooleanProperty& IntraCommunityZeroRate() const { return P<2178>(); }
    TBooleanProperty& TpProcedure() const { return P<2179>(); }
    // This flag and the next stop the update methods from replacing values set by hand.
    TBooleanProperty& ProductGroupsByHand() const { return P<2181>(); }
    TBooleanProperty& ProceduresByHand() const { return P<2182>(); }
    TDoubleProperty& ExportRate() const { return P<2183>(); }
    // Null for bare data.
    TPaymentTerms* PaymentTerms() const;
    // Null for bare data, as is the list of materials.
    TOrderItemsList* Items() const;
    TMaterialsList* Materials() const;
};

// A customer's order (document type 23).
class TOrder : public FvClass<TOrder, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t kClassId = 96;
    // These bits are joined with those of the basic document. The values for the parties differ
    // from those of a supply, so test each against its own class.
    static constexpr std::uint32_t kIssuerMissing = 2;
    static constexpr std::uint32_t kRecipientMissing = 4;
    static constexpr std::uint32_t kIncompleteLines = 128;
    // The one added property has the number under which the order data is declared as an owned
    // part.
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(2192)});
    static const FvClassDecl& Decl();
    explicit TOrder(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                    bool referential = false);

    // Null for a bare order.
    TOrderData* OrderData() const;
    std::uint32_t GetMissingDataFlags() const override;
    virtual TPaymentTerms* GetPaymentTerms() const;
    // The order's lines, typed (the stock-managing document's list).
    virtual TOrderItemsList* GetLines() const;
    virtual TMaterialsList* GetMaterials() const;
    // The rate the VAT regime imposes on the lines; -3 when it imposes none.
    virtual double GetFixedTaxRate() const;
    // Takes the working quantities, so these have to be filled beforehand. The order is not
    // changed: booking the quantities is a separate call to RealiseAll.
    virtual void CopyToDispatchedNote(TGoodsDispatchedNote& note) const;
    // Also takes the working quantities, but passes on neither the price and discount settings nor
    // the prices.
    virtual void CopyToReceivedNote(TGoodsReceivedNote& note) const;
    virtual bool SetRegimeB();
    // Returns true even for a bare order, where there is nothing to clear.
    virtual bool ClearRegimeB();
    virtual bool HasFixedTaxRate() const;
    virtual void UpdateProcedureMarkers();
    virtual void UpdateProductGroups();
    // Computes both values anew from the live lines, each under its own conditions.
    virtual void UpdateLineMarkers();
    // False also when the regime imposes no rate or the order has no lines.
    virtual bool HasLineWithOtherTaxRate() const;

private:
    // The rule of the regime that holds: its rate, or none.
    std::optional<double> RegimeRate() const;
};

// A line of a supply: what is to come at which purchase price, and what came so far.
class TSupplyItem : public FvClass<TSupplyItem, TStockManagingRecordBase>
{
public:
    static constexpr std::uint16_t kClassId = 98;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2232),  FvProp::UInt(2233),
                                                     FvProp::UInt(2234),  FvProp::Double(2235),
                                                     FvProp::Money(2236), FvProp::Byte(2237, 2)};
    static const FvClassDecl& Decl();
    explicit TSupplyItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false);

    TDoubleProperty& Received() const { return P<2235>(); }
    // A value of 0 means no price yet and lets a stock lookup fill in the offered one.
    TCurrencyProperty& PurchasePrice() const { return P<2236>(); }
    // Set together with the price, and passed on as the price resolution in a priced note.
    TByteProperty& PurchasePriceDecimals() const { return P<2237>(); }

    // The working quantity.
    double GetQuantity() const override;
    void SetQuantity(double value) override;
    // A line without a purchase price takes the price the newly found stock item offers.
    void FetchStockAvailability(bool includeAvailability) override;
    virtual TSupply* GetSupply() const;
    virtual double GetRemainingQuantity() const;
    virtual double GetReceivedQuantity() const;
    virtual bool IsComplete() const;
    // Purchase price × quantity, to 2 decimals.
    virtual Currency GetNetValue() const;
    // -1 nothing to compare, 0 partly received, 1 received.
    virtual int GetReceiptState() const;
    // Works like the steps of an order line, but a supply line has no status to keep or restore.
    virtual void Receive();
    virtual void Unreceive();
    virtual void UndoReceive();
    virtual void UndoUnreceive();
    virtual void TakeRemaining(bool take);
    virtual void TakeReceived(bool take);

private:
    double SuppliedQuantity() const;
};

// The lines of a supply, with the steps of a single line repeated over the list.
class TSupplyItemsList : public TStockManagingRecordsListBase
{
public:
    explicit TSupplyItemsList(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              std::uint32_t parentTypeColumn = 0);
    TSupplyItem* CreateItem() override;
    void FetchStockAvailability(bool includeAvailability) override;
    virtual TSupply* GetSupply() const;
    // Null for an item of another type; the line returned may be a deleted one.
    virtual TSupplyItem* GetLineAt(int index) const;
    virtual TSupplyItem* GetActiveLine(int n) const;
    virtual bool AllLinesComplete() const;
    // Covers the live lines, and is 0 when there are none.
    virtual Currency GetNetTotal() const;
    // The two taking operations visit every line, the others the live ones; the count of items.
    virtual int TakeRemainingAll(bool take);
    virtual int TakeReceivedAll(bool take);
    virtual int ReceiveAll();
    virtual int UnreceiveAll();
    virtual int UndoReceiveAll();
    virtual int UndoUnreceiveAll();

    std::vector<TSupplyItem*> Items(bool liveOnly) const;
};

// Ties a supply to its lines. Prices are kept on the lines, so there is no price basis, discount
// or VAT regime here as in the order data.
class TSupplyData : public FvClass<TSupplyData>
{
public:
    static constexpr std::uint16_t kClassId = 97;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Date(2222), FvProp::UInt(2223, 1)};
    static const FvClassDecl& Decl();
    explicit TSupplyData(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for bare data.
    TSupplyItemsList* Items() const;
};

// A supply from a supplier (document type 24); its recipient party holds the supplier.
class TSupply : public FvClass<TSupply, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t kClassId = 99;
    // Not the values an order uses for its parties; kIncompleteLines is the same in both.
    static constexpr std::uint32_t kIssuerMissing = 8;
    static constexpr std::uint32_t kSupplierMissing = 8192;
    static constexpr std::uint32_t kIncompleteLines = 128;
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(2252)});
    static const FvClassDecl& Decl();
    explicit TSupply(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                     bool referential = false);

    // Null for a bare supply.
    TSupplyData* SupplyData() const;
    std::uint32_t GetMissingDataFlags() const override;
    // Null for a bare supply.
    virtual TSupplyItemsList* GetLines() const;
    virtual TCustomer* GetSupplier() const;
    // Takes the working quantities without booking them as received; that is left to ReceiveAll.
    virtual void CopyToInventoryDocument(TInventoryDocument& target) const;
    // Like the method above, but each product gets the purchase price and decimals of its line,
    // and the note is marked as priced.
    virtual void CreatePricedReceivedNote(TGoodsReceivedNote& note) const;
};
