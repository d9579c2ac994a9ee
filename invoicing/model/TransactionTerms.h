/*
 * Declares a tree of data classes: the terms object at the top owns four lists, and a transport in
 * one of them owns a customer and a list of stopovers. Each class pairs a class id with a table of
 * typed property ids, and its Decl hands both to the shared object model. Two dates have named
 * accessors; the other properties appear only as ids in the tables.
 */
#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TCustomer;

// The transaction terms of an e-invoice: agreements, orders, lots and transports, stored and
// carried as they are.

class TKsefTransactionTermsAgreement : public FvClass<TKsefTransactionTermsAgreement>
{
public:
    static constexpr std::uint16_t kClassId = 125;
    // The Agreements list names 2874 as its column in TKsefTransactionTerms::Decl, so the two
    // places must change together.
    static constexpr FvPropertyDecl kProperties[] = {FvProp::DateToday(2872), FvProp::Varchar(2873),
                                                     FvProp::UInt(2874)};
    static const FvClassDecl& Decl();
    explicit TKsefTransactionTermsAgreement(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                            bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // The method is const but returns a changeable reference, so a caller holding a const
    // agreement can still set the date.
    TDateProperty& AgreementDate() const { return P<2872>(); }
};

class TKsefTransactionTermsOrder : public FvClass<TKsefTransactionTermsOrder>
{
public:
    static constexpr std::uint16_t kClassId = 126;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::DateToday(2882), FvProp::Varchar(2883),
                                                     FvProp::UInt(2884)};
    static const FvClassDecl& Decl();
    explicit TKsefTransactionTermsOrder(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                        bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TDateProperty& OrderDate() const { return P<2882>(); }
};

class TKsefTransactionTermsLot : public FvClass<TKsefTransactionTermsLot>
{
public:
    static constexpr std::uint16_t kClassId = 127;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(2892), FvProp::UInt(2893)};
    static const FvClassDecl& Decl();
    explicit TKsefTransactionTermsLot(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                      bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

// Comes before the transport because the alias after it must exist when Stopovers names it as a
// return type.
class TKsefTransactionTermsTransportStopover
    : public FvClass<TKsefTransactionTermsTransportStopover>
{
public:
    static constexpr std::uint16_t kClassId = 130;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Text(2952), FvProp::UInt(2953),
                                                     FvProp::Varchar(2954), FvProp::UInt(2955)};
    static const FvClassDecl& Decl();
    explicit TKsefTransactionTermsTransportStopover(TBasicDataObject* owner = nullptr,
                                                    int linkColumn = 0, bool bare = false,
                                                    bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

using TKsefTransactionTermsTransportStopoversList =
    TItemsListBase<TKsefTransactionTermsTransportStopover, 130, 136>;

// The one list item here that owns objects itself. The customer is linked through this class's
// property 2905, the stopovers through their own property 2955.
class TKsefTransactionTermsTransport : public FvClass<TKsefTransactionTermsTransport>
{
public:
    static constexpr std::uint16_t kClassId = 128;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2902),     FvProp::Varchar(2903), FvProp::Bool(2904),
        FvProp::UInt(2905),     FvProp::Varchar(2906), FvProp::UInt(2907),
        FvProp::Varchar(2908),  FvProp::Varchar(2909), FvProp::DateTime(2910),
        FvProp::DateTime(2911), FvProp::Bool(2912),    FvProp::Text(2913),
        FvProp::UInt(2914),     FvProp::Varchar(2915), FvProp::Bool(2916),
        FvProp::Text(2917),     FvProp::UInt(2918),    FvProp::Varchar(2919),
        FvProp::UInt(2920)};
    static const FvClassDecl& Decl();
    explicit TKsefTransactionTermsTransport(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                            bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for a bare object.
    TCustomer* Party() const;
    TKsefTransactionTermsTransportStopoversList* Stopovers() const;
};

// The first number must equal the item's kClassId, here 125. The inherited constructors mean that
// a list is made with the same arguments as its base.
class TKsefTransactionTermsAgreementsList
    : public TItemsListBase<TKsefTransactionTermsAgreement, 125, 132>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TKsefTransactionTermsOrdersList : public TItemsListBase<TKsefTransactionTermsOrder, 126, 133>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TKsefTransactionTermsLotsList : public TItemsListBase<TKsefTransactionTermsLot, 127, 134>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TKsefTransactionTermsTransportsList
    : public TItemsListBase<TKsefTransactionTermsTransport, 128, 135>
{
public:
    using TItemsListBase::TItemsListBase;
};

// Holds the single-valued terms as properties and the repeating ones in lists. No property below
// points at a list, because the linking column sits in the list's items.
class TKsefTransactionTerms : public FvClass<TKsefTransactionTerms>
{
public:
    static constexpr std::uint16_t kClassId = 129;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Bool(2932),   FvProp::Varchar(2933), FvProp::Bool(2934), FvProp::Double(2935, 1.0),
        FvProp::Int(2936, 1), FvProp::UInt(2937),    FvProp::Bool(2938)};
    static const FvClassDecl& Decl();
    // All parameters have defaults, so this is the default constructor too, and explicit stops an
    // owner pointer from turning into a terms object unnoticed.
    explicit TKsefTransactionTerms(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                   bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for a bare object.
    TKsefTransactionTermsAgreementsList* Agreements() const;
    TKsefTransactionTermsOrdersList* Orders() const;
    TKsefTransactionTermsLotsList* Lots() const;
    TKsefTransactionTermsTransportsList* Transports() const;
};
