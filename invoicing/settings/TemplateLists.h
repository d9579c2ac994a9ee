#pragma once

#include "CommonContainerU.h"
#include "IniFile.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

// Lists of templates kept by the invoicing settings, each in one INI section: the item at
// position i stores every field under the field's key followed by i ("Name0", "Name10"); an
// item exists while its lead key does. Writing erases the section first.

template <typename Item> struct TemplateField
{
    const char16_t* Key;
    std::variant<QString Item::*, std::int32_t Item::*, std::uint32_t Item::*, bool Item::*,
                 double Item::*>
        Member;
    bool Escaped = false;     // multi-line texts stand on one line
    bool ReadsAfresh = false; // a missing key gives the empty text, not the current one
};

namespace TemplateListDetail {
// One field of one item: written under key + suffix, read with the current value as default.
void WriteText(TCustomIniFile& ini, const QString& section, const QString& key,
               const QString& value, bool escaped);
QString ReadText(const TCustomIniFile& ini, const QString& section, const QString& key,
                 const QString& current, bool escaped, bool afresh);
} // namespace TemplateListDetail

// An item whose fields come from Item::Fields() and whose checks run in Item::Check().
template <typename Item> class TTemplateItemOf : public TObject
{
public:
    void WriteToIni(TCustomIniFile& iniFile, const QString& section, int suffix) const
    {
        const auto& self = static_cast<const Item&>(*this);
        for (const TemplateField<Item>& f : Item::Fields()) {
            const QString key = QString::fromUtf16(f.Key) + QString::number(suffix);
            std::visit(
                [&](auto member) {
                    const auto& value = self.*member;
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, QString>)
                        TemplateListDetail::WriteText(iniFile, section, key, value, f.Escaped);
                    else if constexpr (std::is_same_v<T, bool>)
                        iniFile.WriteBool(section, key, value);
                    else if constexpr (std::is_same_v<T, double>)
                        iniFile.WriteFloat(section, key, value);
                    else // unsigned values travel as their signed 32-bit pattern
                        iniFile.WriteInteger(section, key, std::int32_t(value));
                },
                f.Member);
        }
    }
    void LoadFromIni(const TCustomIniFile& iniFile, const QString& section, int suffix)
    {
        auto& self = static_cast<Item&>(*this);
        for (const TemplateField<Item>& f : Item::Fields()) {
            const QString key = QString::fromUtf16(f.Key) + QString::number(suffix);
            std::visit(
                [&](auto member) {
                    auto& value = self.*member;
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, QString>)
                        value = TemplateListDetail::ReadText(iniFile, section, key, value,
                                                             f.Escaped, f.ReadsAfresh);
                    else if constexpr (std::is_same_v<T, bool>)
                        value = iniFile.ReadBool(section, key, value);
                    else if constexpr (std::is_same_v<T, double>)
                        value = iniFile.ReadFloat(section, key, value);
                    else
                        value = T(iniFile.ReadInteger(section, key, std::int32_t(value)));
                },
                f.Member);
        }
        self.Check();
    }
};

template <typename Item> class TTemplateListOf
{
public:
    TTemplateListOf() = default;
    virtual ~TTemplateListOf() = default;
    TTemplateListOf(const TTemplateListOf&) = delete;
    TTemplateListOf& operator=(const TTemplateListOf&) = delete;

    // Null outside 0..count-1.
    Item* GetItems(int index) const { return FItems.template ItemAs<Item>(index); }
    int GetItemCount() const { return FItems.getCount(); }
    void ClearItems() { FItems.Clear(); }
    // Frees this list's items and appends a copy of each of source's, in order.
    void Copy(const TTemplateListOf& source)
    {
        if (&source == this)
            return;
        ClearItems();
        for (int i = 0; i < source.GetItemCount(); ++i)
            *AddItem() = *source.GetItems(i);
    }
    // A new item with the defaults, at the end; the list owns it.
    Item* AddItem()
    {
        auto owned = std::make_unique<Item>();
        Item* item = owned.get();
        FItems.Add(std::move(owned));
        return item;
    }
    void WriteToIni(TCustomIniFile& iniFile, const QString& section) const
    {
        iniFile.EraseSection(section);
        for (int i = 0; i < GetItemCount(); ++i)
            GetItems(i)->WriteToIni(iniFile, section, i);
    }
    // Items up to the first position without its lead key.
    void LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
    {
        ClearItems();
        const QString lead = QString::fromUtf16(Item::kLeadKey);
        for (int i = 0; iniFile.ValueExists(section, lead + QString::number(i)); ++i)
            AddItem()->LoadFromIni(iniFile, section, i);
    }

protected:
    TCommonContainer FItems;
};

class TAuthorizedPartyTemplate : public TTemplateItemOf<TAuthorizedPartyTemplate>
{
public:
    static constexpr const char16_t* kLeadKey = u"Name";
    static std::span<const TemplateField<TAuthorizedPartyTemplate>> Fields();
    void Check();

    std::int32_t Role = 0;
    QString Name;
    QString Address;
    std::int32_t Country = 0;
    QString Gln, Nip, Eori;
    QString CorrespondenceAddress;
    std::int32_t CorrespondenceCountry = 0;
    QString Phone, Email;
    bool Print = false;
};

class TBankAccountTemplate : public TTemplateItemOf<TBankAccountTemplate>
{
public:
    static constexpr const char16_t* kLeadKey = u"Number";
    static std::span<const TemplateField<TBankAccountTemplate>> Fields();
    void Check() {}

    QString Number, Swift, BankName, Description;
    bool Default = false;
    bool Render = true;
    bool Ksef = true;
};

class TThirdPartyTemplate : public TTemplateItemOf<TThirdPartyTemplate>
{
public:
    static constexpr const char16_t* kLeadKey = u"Name";
    static std::span<const TemplateField<TThirdPartyTemplate>> Fields();
    void Check();

    std::int32_t Role = 0;
    QString RoleDescription;
    QString Name;
    QString Address;
    std::int32_t Country = 0;
    QString Gln, Nip;
    std::int32_t NipType = 1;
    QString Eori;
    QString CorrespondenceAddress;
    std::int32_t CorrespondenceCountry = 0;
    QString Phone, Email, CustomerNo;
    double Share = 1.0;
    bool Use = true;
    bool Print = false;
};

class TCustomFieldTemplate : public TTemplateItemOf<TCustomFieldTemplate>
{
public:
    static constexpr const char16_t* kLeadKey = u"Name";
    static std::span<const TemplateField<TCustomFieldTemplate>> Fields();
    void Check();

    QString Name, Value;
    std::uint32_t Category = 0;
    std::uint32_t DocumentType = 0;
    std::uint32_t Language = 65535; // a document-language code, 65535 for none
    std::uint32_t Position = 2;     // 1 or 2
};

class TKsefAdditionalDescriptionTemplate
    : public TTemplateItemOf<TKsefAdditionalDescriptionTemplate>
{
public:
    static constexpr const char16_t* kLeadKey = u"Key";
    static std::span<const TemplateField<TKsefAdditionalDescriptionTemplate>> Fields();
    void Check() {}

    QString Key, Value;
    bool Default = false;
    std::uint32_t KsefInvoiceType = 0;
};

class TDefaultRemarksItem : public TTemplateItemOf<TDefaultRemarksItem>
{
public:
    static constexpr const char16_t* kLeadKey = u"DocumentType";
    static std::span<const TemplateField<TDefaultRemarksItem>> Fields();
    void Check() {}
    void Copy(const TDefaultRemarksItem& source) { *this = source; }

    QString Value;
    std::uint32_t DocumentType = 0;
};

using TAuthorizedPartyTemplates = TTemplateListOf<TAuthorizedPartyTemplate>;
using TThirdPartyTemplates = TTemplateListOf<TThirdPartyTemplate>;
using TCustomFieldTemplates = TTemplateListOf<TCustomFieldTemplate>;
using TKsefAdditionalDescriptionTemplates = TTemplateListOf<TKsefAdditionalDescriptionTemplate>;

class TBankAccountTemplates : public TTemplateListOf<TBankAccountTemplate>
{
public:
    // The first account marked default; null when none is.
    TBankAccountTemplate* FindDefault() const;
    int GetDefaultCount() const;
};

// One remark per document type; where a type occurs twice the first one counts.
class TDefaultRemarks : public TTemplateListOf<TDefaultRemarksItem>
{
public:
    using TTemplateListOf::AddItem;
    TDefaultRemarksItem* FindItemByDocumentType(std::uint32_t documentType) const;
    QString FindValueByDocumentType(std::uint32_t documentType) const;
    // The first item of the type takes the text; without one a new item is appended.
    TDefaultRemarksItem* AddItem(std::uint32_t documentType, const QString& value);
};
