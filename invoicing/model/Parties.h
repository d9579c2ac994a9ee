#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

#include <QStringList>

class TCustomer;

// A country with its two-letter code and its names in four languages.
class TCountry : public FvClass<TCountry>
{
public:
    static constexpr std::uint16_t kClassId = 115;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(2582).Caption("COUNTRY_VALUE"), FvProp::Varchar(2583).Caption("COUNTRY_PL"),
        FvProp::Varchar(2584).Caption("COUNTRY_EN"), FvProp::Varchar(2585).Caption("COUNTRY_DE"),
        FvProp::Varchar(2586).Caption("COUNTRY_NL")};
    static const FvClassDecl& Decl();
    explicit TCountry(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                      bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

// A free custom field value of a customer.
class TCustomField : public FvClass<TCustomField>
{
public:
    static constexpr std::uint16_t kClassId = 113;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(2502),      FvProp::Varchar(2503), FvProp::UInt(2504),
        FvProp::UInt(2505),         FvProp::UInt(2506),    FvProp::UInt(2507),
        FvProp::UInt(2508, 0xFFFF), FvProp::UInt(2509, 2)};
    static const FvClassDecl& Decl();
    explicit TCustomField(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

class TCustomFieldsList : public TItemsListBase<TCustomField, 113, 117>
{
public:
    using TItemsListBase::TItemsListBase;
};

// A further party of a document or a customer in one role; its customer object holds the
// party's data.
class TThirdParty : public FvClass<TThirdParty>
{
public:
    static constexpr std::uint16_t kClassId = 116;
    // The roles the list operations know.
    static constexpr std::uint32_t kReceiver = 2;
    static constexpr std::uint32_t kPayer = 6;
    static constexpr std::uint32_t kLocalGovernmentReceiver = 8;
    static constexpr std::uint32_t kVatGroupReceiver = 10;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(2602),        FvProp::Bool(2603, true), FvProp::Varchar(2604),
        FvProp::Double(2605, 1.0), FvProp::UInt(2606),       FvProp::UInt(2607),
        FvProp::UInt(2608),        FvProp::Bool(2609)};
    static const FvClassDecl& Decl();
    explicit TThirdParty(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                         bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TUnsignedIntegerProperty& Role() const { return P<2602>(); }
    TBooleanProperty& InUse() const { return P<2603>(); }
    TBooleanProperty& Marked() const { return P<2609>(); }
    // Null for a bare party.
    TCustomer* Customer() const;
};

// The caption key of a role in the "KSEF2DBALIASES" section.
const char* ThirdPartyRoleCaptionKey(std::uint32_t role);

class TThirdPartiesList : public TItemsListBase<TThirdParty, 116, 121>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual int CountInUse() const;
    virtual void ClearInUse();
    virtual void DeleteNotInUse();
    virtual TThirdParty* FindByRole(std::uint32_t role) const;
    virtual TThirdParty* FindInUseByRole(std::uint32_t role) const;
    virtual TThirdParty* GetPayer() const;
    // The receiver, else the receiver as a local government unit, else as a VAT group member.
    virtual TThirdParty* GetRecipient() const;
    virtual TThirdParty* GetPayerInUse() const;
    virtual TThirdParty* GetRecipientInUse() const;
    // By the trimmed text of the party's customer property 451, letter case counting.
    virtual TThirdParty* FindByCustomerText(const QString& text) const;
    // Asks only the first party of the role.
    virtual bool IsRoleInUse(std::uint32_t role) const;
    virtual bool IsRoleInUseAndMarked(std::uint32_t role) const;

private:
    template <typename Match> TThirdParty* FindFirst(Match match) const;
};

// An authorised party of a document.
class TAuthorizedParty : public FvClass<TAuthorizedParty>
{
public:
    static constexpr std::uint16_t kClassId = 117;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2622), FvProp::UInt(2623),
                                                     FvProp::UInt(2624), FvProp::UInt(2625),
                                                     FvProp::Bool(2626)};
    static const FvClassDecl& Decl();
    explicit TAuthorizedParty(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TCustomer* Customer() const;
};

class TAuthorizedPartiesList : public TItemsListBase<TAuthorizedParty, 117, 122>
{
public:
    using TItemsListBase::TItemsListBase;
};

class TBankAccount : public FvClass<TBankAccount>
{
public:
    static constexpr std::uint16_t kClassId = 122;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::Varchar(2812),    FvProp::Varchar(2813),    FvProp::UInt(2814),
        FvProp::Varchar(2815),    FvProp::Varchar(2816),    FvProp::Bool(2817),
        FvProp::Bool(2818, true), FvProp::Bool(2819, true), FvProp::UInt(2820),
        FvProp::UInt(2821)};
    static const FvClassDecl& Decl();
    explicit TBankAccount(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& Number() const { return P<2812>(); }
    TVarcharProperty& FirstSuffix() const { return P<2813>(); }
    TVarcharProperty& SecondSuffix() const { return P<2815>(); }
    TVarcharProperty& ThirdSuffix() const { return P<2816>(); }
    TBooleanProperty& IsDefault() const { return P<2817>(); }
    TBooleanProperty& Active() const { return P<2818>(); }
    TBooleanProperty& Marked() const { return P<2819>(); }
};

// One line of a filled text list and the object it stands for.
struct BankAccountLine
{
    QString Text;
    TBankAccount* Account = nullptr;
};

class TBankAccountsList : public TItemsListBase<TBankAccount, 122, 130>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual int CountMarked() const;
    virtual int CountActive() const;
    // A new account with the values of the given one, marked inserted.
    virtual TBankAccount* AddCopy(const TBankAccount& account);
    // The lines are replaced; the result is their number.
    virtual int FillNumbers(std::vector<BankAccountLine>& lines, bool activeOnly) const;
    virtual int FillDescriptions(std::vector<BankAccountLine>& lines, bool activeOnly) const;
    virtual TBankAccount* GetDefault() const;

private:
    template <typename Text>
    int Fill(std::vector<BankAccountLine>& lines, bool activeOnly, Text text) const;
};

// A contact person.
class TCustomerAssistant : public FvClass<TCustomerAssistant>
{
public:
    static constexpr std::uint16_t kClassId = 105;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(2352),
                                                     FvProp::Bool(2353, true)};
    static const FvClassDecl& Decl();
    explicit TCustomerAssistant(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

using CustomerAssistantsList = TItemsListBase<TCustomerAssistant, 105, 110>;
