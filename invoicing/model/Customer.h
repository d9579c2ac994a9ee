#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TActualRecipientsList;
class TBasicDocument;
class TCustomFieldsList;
class TThirdPartiesList;
class TBankAccountsList;

// A customer (contractor), also the frozen copy of a party inside a document.
class TCustomer : public FvClass<TCustomer>
{
public:
    static constexpr std::uint16_t kClassId = 16;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Text(422).Caption("CUSTOMER_NAME"),
        FvProp::Text(423).Caption("CUSTOMER_ADDRESS"),
        FvProp::Varchar(424).Caption("CUSTOMER_NIP"),
        FvProp::Varchar(425).Caption("CUSTOMER_PHONE"),
        FvProp::Varchar(426).Caption("CUSTOMER_FAX"),
        FvProp::Varchar(427).Caption("CUSTOMER_EMAIL"),
        FvProp::Varchar(428).Caption("CUSTOMER_WEBSITE"),
        FvProp::Varchar(429).Caption("CUSTOMER_ACCOUNT"),
        FvProp::Varchar(430).Caption("CUSTOMER_REGON"),
        FvProp::Varchar(431).Caption("CUSTOMER_KRS"),
        FvProp::Varchar(432).Caption("CUSTOMER_PESEL"),
        FvProp::Varchar(433).Caption("CUSTOMER_ID_NO"),
        FvProp::Varchar(434).Caption("CUSTOMER_ID_ISSUER"),
        FvProp::Date(435).Caption("CUSTOMER_ID_DATE"),
        FvProp::UInt(436, 1).Caption("CUSTOMER_CATEGORY"),
        FvProp::Double(437).Caption("CUSTOMER_DISCOUNT"),
        FvProp::Text(438).Caption("CUSTOMER_REMARKS"),
        FvProp::UInt(439, 1).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(440).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Bool(441, true).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(442).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(443).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Text(444).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::UInt(445).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::UInt(446)
            .Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25)
            .Caption("CUSTOMER_COUNTRY"),
        FvProp::UInt(447).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(448).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(449).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(450).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(451).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Varchar(452).Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25),
        FvProp::Bool(453).Since(FvVersion::FV410VAR26, WmVersion::WM210VAR26),
        FvProp::Varchar(454).Since(FvVersion::FV420VAR26, WmVersion::WM220VAR26),
        FvProp::Varchar(455).Since(FvVersion::FV420VAR26, WmVersion::WM220VAR26),
    };
    static const FvClassDecl& Decl();

    explicit TCustomer(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                       bool referential = false);

    TTextProperty& Name() const { return P<422>(); }
    TTextProperty& Address() const { return P<423>(); }
    TVarcharProperty& TaxId() const { return P<424>(); }
    TVarcharProperty& Account() const { return P<429>(); }
    TVarcharProperty& Pesel() const { return P<432>(); }
    TDoubleProperty& Discount() const { return P<437>(); }
    TUnsignedIntegerProperty& Country() const { return P<446>(); }
    TVarcharProperty& PartyKey() const { return P<451>(); }
    // The single account still waits to be moved into the bank-account list.
    TBooleanProperty& AccountToMove() const { return P<453>(); }

    // Null for a bare customer.
    TActualRecipientsList* ActualRecipients() const;
    TCustomFieldsList* CustomFields() const;
    TThirdPartiesList* ThirdParties() const;
    TBankAccountsList* BankAccounts() const;

    // The same tax id (letters and digits, a matching EU country prefix) when either has one,
    // else the same PESEL digits when either has one, else the same name.
    bool IsDuplicate(const TBasicDataObject& other) const override;
    virtual void ClampDiscount(double& value);
    virtual QString GetPlainTaxId() const;
    virtual QString GetNameAndAddress() const;
    virtual bool HasNameAddressAndCountry() const;
    // The other customer's values, and those of its owned objects pair by pair.
    virtual void CopyFrom(const TCustomer& other);
    virtual void MoveAccountToBankAccounts();
    // Which side of a document this very object stands for: 1 the issuer's, 2 the recipient's,
    // 0 none.
    virtual int GetSideInDocument(const TBasicDocument& document) const;
};

// An entry of the customers directory: the id of a customer.
class TCustomersDirItem : public FvClass<TCustomersDirItem>
{
public:
    static constexpr std::uint16_t kClassId = 18;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(52)};
    static const FvClassDecl& Decl();
    explicit TCustomersDirItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

// An actual issuer of a document; its customer object holds the issuer's data.
class TActualIssuer : public FvClass<TActualIssuer>
{
public:
    static constexpr std::uint16_t kClassId = 91;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2062), FvProp::UInt(2063)};
    static const FvClassDecl& Decl();
    explicit TActualIssuer(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                           bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // Null for a bare object.
    TCustomer* Customer() const { return Owned<TCustomer>(0); }
};

// A further receiving party of a customer: kind 1 the receiver, 2 the payer.
class TActualRecipient : public FvClass<TActualRecipient>
{
public:
    static constexpr std::uint16_t kClassId = 92;
    static constexpr std::uint32_t kReceiver = 1;
    static constexpr std::uint32_t kPayer = 2;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2082), FvProp::UInt(2083),
                                                     FvProp::UInt(2084), FvProp::Bool(2085)};
    static const FvClassDecl& Decl();
    explicit TActualRecipient(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& Kind() const { return P<2084>(); }
    TBooleanProperty& Used() const { return P<2085>(); }
    TCustomer* Customer() const { return Owned<TCustomer>(0); }
};

using ActualIssuersList = TItemsListBase<TActualIssuer, 91, 96>;

class TActualRecipientsList : public TItemsListBase<TActualRecipient, 92, 102>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual TActualRecipient* FindPayer() const;
    virtual TActualRecipient* FindReceiver() const;
    virtual TActualRecipient* GetOrAddPayer();
    virtual TActualRecipient* GetOrAddReceiver();
    // Both return the number of live recipients set.
    virtual int ClearAllUseFlags();
    virtual int SetAllUseFlags();
    virtual bool IsPayerUsed() const;
    virtual bool IsReceiverUsed() const;

private:
    TActualRecipient* FindKind(std::uint32_t kind) const;
    TActualRecipient* GetOrAddKind(std::uint32_t kind);
    int SetUseFlags(bool value);
};
