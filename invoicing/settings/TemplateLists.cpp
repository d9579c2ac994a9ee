/*
 * Supplies the field tables, the range checks and the lookups for the template lists of the
 * invoicing settings. The item base class in the header walks a table to write or read each field
 * under its key plus the item's position, then runs Check once all fields are read. Text fields
 * pass through the two helpers here, which handle escaping and missing keys. A key in a table is
 * also a key in the file, so renaming one leaves stored values unread.
 */
#include "TemplateLists.h"

#include "AppSettingsBase.h"

#include <algorithm>
#include <iterator>

namespace TemplateListDetail {

void WriteText(TCustomIniFile& ini, const QString& section, const QString& key,
               const QString& value, bool escaped)
{
    ini.WriteString(section, key, escaped ? TAppSettingsBase::EncodeSpecialChars(value) : value);
}

QString ReadText(const TCustomIniFile& ini, const QString& section, const QString& key,
                 const QString& current, bool escaped, bool afresh)
{
    // The current text is encoded before it serves as fallback, since the result is decoded below
    // in either case; a raw fallback could come out altered. Reading afresh ignores the current
    // text altogether.
    const QString fallback = afresh    ? QString()
                             : escaped ? TAppSettingsBase::EncodeSpecialChars(current)
                                       : current;
    const QString read = ini.ReadString(section, key, fallback);
    return escaped ? TAppSettingsBase::DecodeSpecialChars(read) : read;
}

} // namespace TemplateListDetail

namespace {

constexpr std::int32_t kLastCountry = 243;

// Works on the field in place, as the Check methods pass their members directly.
void EnsureCountry(std::int32_t& country)
{
    TAppSettingsBase::EnsureIntegralRange(country, 0, kLastCountry);
}

// Out-of-range roles become 0 and are not moved to the nearest valid one: with last = 3, a role of
// 4 gives 0.
void EnsureRoleOrNone(std::int32_t& role, std::int32_t last)
{
    if (role < 1 || role > last)
        role = 0;
}

// The document-language codes a setting may name.
constexpr std::uint32_t kDocLanguages[] = {0, 1, 2, 5, 31, 32, 33};
// Must equal the initial value of Language in the header. It is not in the list above, so Check
// simply assigns it again.
constexpr std::uint32_t kNoLanguage = 65535;

} // namespace

std::span<const TemplateField<TAuthorizedPartyTemplate>> TAuthorizedPartyTemplate::Fields()
{
    using T = TAuthorizedPartyTemplate;
    // Static because the returned span only points at the array. Name has to stay in the table: it
    // is the lead key, and loading stops at the first position without it.
    static const TemplateField<T> fields[] = {
        {u"Role", &T::Role},
        {u"Name", &T::Name},
        {u"Address", &T::Address, true},
        {u"Country", &T::Country},
        {u"Gln", &T::Gln},
        {u"Nip", &T::Nip},
        {u"Eori", &T::Eori},
        {u"CorrespondenceAddress", &T::CorrespondenceAddress, true},
        {u"CorrespondenceCountry", &T::CorrespondenceCountry},
        {u"Phone", &T::Phone},
        {u"Email", &T::Email},
        {u"Print", &T::Print},
    };
    return fields;
}

void TAuthorizedPartyTemplate::Check()
{
    // Three roles are valid here, against twelve for a third party.
    EnsureRoleOrNone(Role, 3);
    EnsureCountry(Country);
    EnsureCountry(CorrespondenceCountry);
}

std::span<const TemplateField<TBankAccountTemplate>> TBankAccountTemplate::Fields()
{
    using T = TBankAccountTemplate;
    // Number is the lead key, so it is what marks an account as present in the file.
    static const TemplateField<T> fields[] = {
        {u"Number", &T::Number},     {u"Swift", &T::Swift},
        {u"BankName", &T::BankName}, {u"Description", &T::Description},
        {u"Default", &T::Default},   {u"Render", &T::Render},
        {u"Ksef", &T::Ksef},
    };
    return fields;
}

std::span<const TemplateField<TThirdPartyTemplate>> TThirdPartyTemplate::Fields()
{
    using T = TThirdPartyTemplate;
    // Share is a double and goes through WriteFloat and ReadFloat; the header picks the call from
    // the member's type.
    static const TemplateField<T> fields[] = {
        {u"Role", &T::Role},
        {u"RoleDescription", &T::RoleDescription},
        {u"Name", &T::Name},
        {u"Address", &T::Address, true},
        {u"Country", &T::Country},
        {u"Gln", &T::Gln},
        {u"Nip", &T::Nip},
        {u"NipType", &T::NipType},
        {u"Eori", &T::Eori},
        {u"CorrespondenceAddress", &T::CorrespondenceAddress, true},
        {u"CorrespondenceCountry", &T::CorrespondenceCountry},
        {u"Phone", &T::Phone},
        {u"Email", &T::Email},
        {u"CustomerNo", &T::CustomerNo},
        {u"Share", &T::Share},
        {u"Use", &T::Use},
        {u"Print", &T::Print},
    };
    return fields;
}

void TThirdPartyTemplate::Check()
{
    EnsureRoleOrNone(Role, 12);
    // Any value but 1 turns into 0, so a stored 2 gives 0. A missing key leaves a new item at its
    // initial 1.
    if (NipType != 1)
        NipType = 0;
    EnsureCountry(Country);
    EnsureCountry(CorrespondenceCountry);
    // Out-of-range shares are reset and not clamped: both 1.5 and -0.2 become 1.0.
    if (!(Share >= 0.0 && Share <= 1.0)) // NaN included
        Share = 1.0;
}

std::span<const TemplateField<TCustomFieldTemplate>> TCustomFieldTemplate::Fields()
{
    using T = TCustomFieldTemplate;
    // The four numeric fields are unsigned but stored as signed integers with the same bits.
    static const TemplateField<T> fields[] = {
        {u"Name", &T::Name},         {u"Value", &T::Value},
        {u"Category", &T::Category}, {u"DocumentType", &T::DocumentType},
        {u"Language", &T::Language}, {u"Position", &T::Position},
    };
    return fields;
}

void TCustomFieldTemplate::Check()
{
    // A code outside the list, such as 3, becomes "none".
    if (std::find(std::begin(kDocLanguages), std::end(kDocLanguages), Language) ==
        std::end(kDocLanguages))
        Language = kNoLanguage;
    // Both 0 and 7 become 2. A stored -1 reads as a huge unsigned number and ends up as 2 too.
    if (Position == 0 || Position > 2)
        Position = 2;
}

std::span<const TemplateField<TKsefAdditionalDescriptionTemplate>>
TKsefAdditionalDescriptionTemplate::Fields()
{
    using T = TKsefAdditionalDescriptionTemplate;
    static const TemplateField<T> fields[] = {
        {u"Key", &T::Key},
        {u"Value", &T::Value},
        {u"Default", &T::Default},
        {u"KsefInvoiceType", &T::KsefInvoiceType},
    };
    return fields;
}

std::span<const TemplateField<TDefaultRemarksItem>> TDefaultRemarksItem::Fields()
{
    using T = TDefaultRemarksItem;
    // The lead key is DocumentType, so a remark can exist without a stored Value; its text is then
    // empty.
    static const TemplateField<T> fields[] = {
        {u"Value", &T::Value, true, true},
        {u"DocumentType", &T::DocumentType},
    };
    return fields;
}

// The list still owns the returned account, so the pointer ends with ClearItems, Copy into this
// list or a new load.
TBankAccountTemplate* TBankAccountTemplates::FindDefault() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItems(i)->Default)
            return GetItems(i);
    return nullptr;
}

// Can exceed 1, as nothing here clears other marks; FindDefault then takes the first.
int TBankAccountTemplates::GetDefaultCount() const
{
    int count = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        count += GetItems(i)->Default ? 1 : 0;
    return count;
}

TDefaultRemarksItem* TDefaultRemarks::FindItemByDocumentType(std::uint32_t documentType) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItems(i)->DocumentType == documentType)
            return GetItems(i);
    return nullptr;
}

// An empty result means either no item or an item with empty text; FindItemByDocumentType tells
// them apart.
QString TDefaultRemarks::FindValueByDocumentType(std::uint32_t documentType) const
{
    const TDefaultRemarksItem* item = FindItemByDocumentType(documentType);
    return item ? item->Value : QString();
}

TDefaultRemarksItem* TDefaultRemarks::AddItem(std::uint32_t documentType, const QString& value)
{
    TDefaultRemarksItem* item = FindItemByDocumentType(documentType);
    // The call without arguments is visible only through the using declaration in the header; this
    // overload would otherwise hide it.
    if (!item)
        item = AddItem();
    // Needed for a new item, whose type starts at 0; for a found one it changes nothing.
    item->DocumentType = documentType;
    item->Value = value;
    return item;
}
