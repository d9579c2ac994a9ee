/*
 * Declares the product record, its links to suppliers and its directory entry. Each class lists
 * its stored properties in a table of numbered entries, and the accessors reach a value by its
 * number. A product holds its net and gross prices side by side, with a basis that tells which one
 * is given; changing a price or the VAT rate does not update the other price until
 * RecalculatePrice runs. Price list lines use the same basis values, so prices pass between the
 * two without conversion.
 */
#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TCustomer;
class TLingoatedValuesList;
class TNewMeansOfTransportList;
class TPriceList;

// A product's link to one of its suppliers; the customer object stands for the stored supplier.
class TProductToSupplierAssignment : public FvClass<TProductToSupplierAssignment>
{
public:
    // The list class below and TProduct's declaration of that list repeat this number, so the
    // three must change together.
    static constexpr std::uint16_t kClassId = 100;
    // 2282 is also named in the declaration of the owned customer, and 2283 in TProduct's
    // declaration of the assignment list.
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2282), FvProp::UInt(2283)};
    static const FvClassDecl& Decl();
    explicit TProductToSupplierAssignment(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                          bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null when the assignment was built without its owned customer.
    TCustomer* Supplier() const;
};

class TProductToSupplierAssignmentsList
    : public TItemsListBase<TProductToSupplierAssignment, 100, 0>
{
public:
    using TItemsListBase::TItemsListBase;
};

// A product or service of the price book.
class TProduct : public FvClass<TProduct>
{
public:
    // TPriceListItem repeats this number where it declares its owned product.
    static constexpr std::uint16_t kClassId = 17;
    // Price basis.
    static constexpr std::uint32_t kNetGiven = 1;
    // RecalculatePrice ignores a basis other than these two, whereas
    // TPriceList::SetPricesFromProducts treats whatever is not kNetGiven as gross.
    static constexpr std::uint32_t kGrossGiven = 2;
    // The accessors below name these entries by number, so renumbering one means changing its
    // accessor as well. Several entries have no accessor here. Since gives the first version of
    // each of the two version series that has the property, with None where a series lacks it.
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Text(462).Caption("PRODUCT_NAME"),
        FvProp::Varchar(463).Caption("PRODUCT_SYMBOL"),
        FvProp::Varchar(464).Caption("PRODUCT_UNIT_TYPE"),
        FvProp::Double(465).Caption("PRODUCT_DISCOUNT"),
        FvProp::Money(466).Caption("PRODUCT_NET_PRICE"),
        FvProp::Money(467).Caption("PRODUCT_GROSS_PRICE"),
        FvProp::Double(468).Caption("PRODUCT_TAX_RATE"),
        FvProp::UInt(469).Caption("PRODUCT_CALC_BY"),
        FvProp::Byte(470)
            .Since(FvVersion::FV191VAR11, WmVersion::None)
            .Caption("PRODUCT_PRICE_RESOLUTION"),
        FvProp::Bool(471).Since(FvVersion::FV260VAR13, WmVersion::None).Caption("PRODUCT_FISCAL"),
        FvProp::Varchar(472)
            .Since(FvVersion::FV260VAR13, WmVersion::None)
            .Caption("PRODUCT_FISCAL_NAME"),
        FvProp::Varchar(473).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Varchar(474).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Text(475).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(476).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Varchar(477).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Bool(478, true).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(479)
            .Since(FvVersion::FV360VAR20, WmVersion::WM151VAR20)
            .Caption("PRODUCT_GROUPS"),
        FvProp::Varchar(480).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(481).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(482).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Money(483).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(484).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(485).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Double(486).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Double(487).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
    };
    static const FvClassDecl& Decl();

    // Attaches the discount and VAT rate handlers and, unless the product is bare, registers name,
    // symbol and unit as fields that can have language values.
    explicit TProduct(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false);

    TTextProperty& Name() const { return P<462>(); }
    TVarcharProperty& Symbol() const { return P<463>(); }
    TVarcharProperty& Unit() const { return P<464>(); }
    // A fraction, kept within bounds by ClampDiscount on each change.
    TDoubleProperty& Discount() const { return P<465>(); }
    // Setting this leaves GrossPrice as it was; call RecalculatePrice afterwards.
    TCurrencyProperty& NetPrice() const { return P<466>(); }
    TCurrencyProperty& GrossPrice() const { return P<467>(); }
    // May hold a special negative rate, so calculations must turn negatives into 0 first, as
    // RecalculatePrice does.
    TDoubleProperty& VatRate() const { return P<468>(); }
    TUnsignedIntegerProperty& PriceBasis() const { return P<469>(); }
    // Decimals of a computed price; 0 means 2.
    TByteProperty& PriceResolution() const { return P<470>(); }
    TBooleanProperty& Fiscal() const { return P<471>(); }
    TVarcharProperty& FiscalName() const { return P<472>(); }
    // The id of the product that CopyFromProduct last copied from.
    TUnsignedIntegerProperty& SourceProductId() const { return P<476>(); }
    TUnsignedIntegerProperty& ProductGroups() const { return P<479>(); }

    // Null for a bare product.
    TProductToSupplierAssignmentsList* SupplierAssignments() const;
    // Null for a bare product too, so callers test it before use.
    TLingoatedValuesList* LingoatedValues() const;
    TNewMeansOfTransportList* NewMeansOfTransport() const;

    // The same name, or else the same non-empty fiscal name.
    bool IsDuplicate(const TBasicDataObject& other) const override;
    // Called by the discount's change handler; corrects the value in place through the reference.
    virtual void ClampDiscount(double& value);
    // Does nothing in this class, and the constructor attaches no handler for it, so an override
    // alone is not called when the price changes.
    virtual void OnNetPriceSet(std::int64_t& value);
    virtual void OnGrossPriceSet(std::int64_t& value);
    // A negative rate other than the special ones (-1, -2, -3) becomes 0.
    virtual void NormalizeVatRate(double& value);
    // The name for the document's language, looked up through the language values; the stored name
    // is not changed.
    virtual QString GetDocName() const;
    virtual QString GetDocUnit() const;
    virtual QString GetDocSymbol() const;
    // The price that the price basis does not give, from the one it gives.
    virtual void RecalculatePrice();
    // False for a blank name.
    virtual bool HasName() const;
    // Takes prices, basis and precision from the first live line whose product has this name,
    // ignoring letter case and outer spaces.
    virtual void ApplyPriceList(const TPriceList& priceList);
    // Copies the other product's values and language values and records its id as the source.
    virtual void CopyFromProduct(const TProduct& other);
};

// An entry of the products directory: the id of a product.
class TProductsDirItem : public FvClass<TProductsDirItem>
{
public:
    static constexpr std::uint16_t kClassId = 19;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2272)};
    // Declares no owned objects: an entry refers to its product by id and does not hold it.
    static const FvClassDecl& Decl();
    explicit TProductsDirItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};
