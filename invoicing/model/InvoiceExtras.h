#pragma once

#include "Currency.h"
#include "FvDataObject.h"
#include "ObjectList.h"

#include <QStringList>

class TBasicDocument;
class TBasicInvoice;
class TLingoatedValuesList;

// A free additional description (key and value) of an e-invoice.
class TKsefAdditionalDescription : public FvClass<TKsefAdditionalDescription>
{
public:
    static constexpr std::uint16_t kClassId = 118;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Int(2642, -1), FvProp::Varchar(2643),
                                                     FvProp::Varchar(2644), FvProp::UInt(2645),
                                                     FvProp::Bool(2646),    FvProp::UInt(2647)};
    static const FvClassDecl& Decl();
    explicit TKsefAdditionalDescription(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& Key() const { return P<2643>(); }
    TVarcharProperty& Value() const { return P<2644>(); }
};

class TKsefAdditionalDescriptionsList : public TItemsListBase<TKsefAdditionalDescription, 118, 123>
{
public:
    using TItemsListBase::TItemsListBase;

    // The owner's owner: the invoice (null outside one).
    virtual TBasicInvoice* GetInvoice() const;
    // A copy unless a live description has the same key and value; null then.
    virtual TKsefAdditionalDescription* AddUnique(const TKsefAdditionalDescription& description);
    // "key: value", or the one of them that is not blank; the lines are replaced.
    virtual int FillLines(QStringList& lines) const;
};

// The options of one invoice line.
class TInvoiceItemOptions : public FvClass<TInvoiceItemOptions>
{
public:
    static constexpr std::uint16_t kClassId = 119;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2662), FvProp::Varchar(2663),    FvProp::Date(2664),       FvProp::Money(2665),
        FvProp::UInt(2666), FvProp::Bool(2667, true), FvProp::Bool(2668, true), FvProp::Bool(2669)};
    static const FvClassDecl& Decl();
    explicit TInvoiceItemOptions(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                 bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // The line's procedure markers (bits of ProcedureMarkersText).
    TUnsignedIntegerProperty& ProcedureMarkers() const { return P<2666>(); }
    TBooleanProperty& Marked() const { return P<2669>(); }
};

// A settlement line of an invoice.
class TSettlement : public FvClass<TSettlement>
{
public:
    static constexpr std::uint16_t kClassId = 120;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Money(2682), FvProp::Varchar(2683),
                                                     FvProp::UInt(2684), FvProp::UInt(2685)};
    static const FvClassDecl& Decl();
    explicit TSettlement(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false);

    TCurrencyProperty& Amount() const { return P<2682>(); }
    TVarcharProperty& Description() const { return P<2683>(); }
    TLingoatedValuesList* LingoatedValues() const;

    // The third owner up: list, invoice data, document. Null outside a document.
    virtual TBasicDocument* GetDocument() const;
    // In the document's other currency (2 decimals, halves away from zero); unchanged outside a
    // document or at a rate that cannot convert.
    virtual Currency GetConvertedAmount() const;
    virtual QString GetDescription() const;
};

class TSettlementsList : public TItemsListBase<TSettlement, 120, 124>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual Currency GetTotal() const;
    virtual Currency GetConvertedTotal() const;
    virtual Currency GetPositiveTotal() const;
    virtual Currency GetNegativeTotal() const;
    virtual bool HasNegative() const;
    virtual bool HasPositive() const;
    virtual bool HasZero() const;
    // The owner's owner; null outside a document.
    virtual TBasicDocument* GetDocument() const;

private:
    template <typename Term> Currency Sum(Term term) const;
    template <typename Test> bool Any(Test test) const;
};

// A reference to another invoice.
class TInvoiceChainItem : public FvClass<TInvoiceChainItem>
{
public:
    static constexpr std::uint16_t kClassId = 112;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(2482), FvProp::Date(2483), FvProp::UInt(2484),
        FvProp::Varchar(2485).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)};
    static const FvClassDecl& Decl();
    explicit TInvoiceChainItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& ReferenceText() const { return P<2482>(); }
    TDateProperty& ReferenceDate() const { return P<2483>(); }
    TVarcharProperty& ReferenceKsefNumber() const { return P<2485>(); }
};

class TInvoiceChainItemsList : public TItemsListBase<TInvoiceChainItem, 112, 115>
{
public:
    using TItemsListBase::TItemsListBase;
    // A live reference with both its texts blank.
    virtual bool HasBlankEntry() const;
};

// A new means of transport sold with a product.
class TNewMeansOfTransport : public FvClass<TNewMeansOfTransport>
{
public:
    static constexpr std::uint16_t kClassId = 121;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2732),    FvProp::UInt(2733, 1), FvProp::Date(2734),    FvProp::Varchar(2735),
        FvProp::Varchar(2736), FvProp::Varchar(2737), FvProp::Varchar(2738), FvProp::Varchar(2739),
        FvProp::Varchar(2740), FvProp::UInt(2741, 1), FvProp::Varchar(2742), FvProp::Varchar(2743),
        FvProp::Varchar(2744), FvProp::Varchar(2745), FvProp::Varchar(2746), FvProp::Varchar(2747),
        FvProp::Varchar(2748), FvProp::Varchar(2749), FvProp::Varchar(2750)};
    static const FvClassDecl& Decl();
    explicit TNewMeansOfTransport(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

class TNewMeansOfTransportList : public TItemsListBase<TNewMeansOfTransport, 121, 129>
{
public:
    using TItemsListBase::TItemsListBase;
};
