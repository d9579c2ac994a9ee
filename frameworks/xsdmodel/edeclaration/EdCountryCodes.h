/*
 * Ties a versioned country-code table to the value class and factory that use it. The factory is
 * asked for a value by type id and, for the country-code id, makes an EdCountryCode, whose
 * constructor fetches the list of its version from EdCountryItems and attaches it to itself. The
 * version is a template argument, so each list version has its own value class and its own factory
 * class.
 */
#pragma once

#include "EdTypes.h"

// The e-declaration country-code lists: one ordered table of the newest list, each code with the
// first list version that holds it. A version's list is the codes of that version or older, in
// table order.
enum class EdCountryList : std::uint8_t
{
    // The order carries meaning: EdCountryItems compares Since with the list number by <= and
    // indexes its array with these values, from V4_1 = 0 to V13 = 3. A newer version therefore
    // goes at the end, and the array of four lists there has to grow with it.
    V4_1,
    V6,
    V8,
    V13
};

struct EdCountryRow
{
    // Two letters and the terminating zero, by which fromLatin1 finds the end of the text.
    char Code[3];
    // There is no last version, so a code stays in every list from this one on.
    EdCountryList Since;
};

namespace edcountry {
using enum EdCountryList;
// Row order becomes item order in each list, and it is not alphabetical by code: SA stands between
// AN and AR. SS, marked V6, is skipped for V4_1 and sits between SD and SR in the later lists; XI
// is in V8 and V13, XU in V13 alone. Rows are copied without a check for duplicates, so a code
// must appear once.
inline constexpr EdCountryRow kRows[] = {
    {"AF", V4_1}, {"AX", V4_1}, {"AL", V4_1}, {"DZ", V4_1}, {"AD", V4_1}, {"AO", V4_1},
    {"AI", V4_1}, {"AQ", V4_1}, {"AG", V4_1}, {"AN", V4_1}, {"SA", V4_1}, {"AR", V4_1},
    {"AM", V4_1}, {"AW", V4_1}, {"AU", V4_1}, {"AT", V4_1}, {"AZ", V4_1}, {"BS", V4_1},
    {"BH", V4_1}, {"BD", V4_1}, {"BB", V4_1}, {"BE", V4_1}, {"BZ", V4_1}, {"BJ", V4_1},
    {"BM", V4_1}, {"BT", V4_1}, {"BY", V4_1}, {"BO", V4_1}, {"BQ", V6},   {"BA", V4_1},
    {"BW", V4_1}, {"BR", V4_1}, {"BN", V4_1}, {"IO", V4_1}, {"BG", V4_1}, {"BF", V4_1},
    {"BI", V4_1}, {"XC", V4_1}, {"CL", V4_1}, {"CN", V4_1}, {"HR", V4_1}, {"CW", V6},
    {"CY", V4_1}, {"TD", V4_1}, {"ME", V4_1}, {"DK", V4_1}, {"DM", V4_1}, {"DO", V4_1},
    {"DJ", V4_1}, {"EG", V4_1}, {"EC", V4_1}, {"ER", V4_1}, {"EE", V4_1}, {"ET", V4_1},
    {"FK", V4_1}, {"FJ", V4_1}, {"PH", V4_1}, {"FI", V4_1}, {"FR", V4_1}, {"TF", V4_1},
    {"GA", V4_1}, {"GM", V4_1}, {"GH", V4_1}, {"GI", V4_1}, {"GR", V4_1}, {"GD", V4_1},
    {"GL", V4_1}, {"GE", V4_1}, {"GU", V4_1}, {"GG", V4_1}, {"GY", V4_1}, {"GF", V4_1},
    {"GP", V4_1}, {"GT", V4_1}, {"GN", V4_1}, {"GQ", V4_1}, {"GW", V4_1}, {"HT", V4_1},
    {"ES", V4_1}, {"HN", V4_1}, {"HK", V4_1}, {"IN", V4_1}, {"ID", V4_1}, {"IQ", V4_1},
    {"IR", V4_1}, {"IE", V4_1}, {"IS", V4_1}, {"IL", V4_1}, {"JM", V4_1}, {"JP", V4_1},
    {"YE", V4_1}, {"JE", V4_1}, {"JO", V4_1}, {"KY", V4_1}, {"KH", V4_1}, {"CM", V4_1},
    {"CA", V4_1}, {"QA", V4_1}, {"KZ", V4_1}, {"KE", V4_1}, {"KG", V4_1}, {"KI", V4_1},
    {"CO", V4_1}, {"KM", V4_1}, {"CG", V4_1}, {"CD", V4_1}, {"KP", V4_1}, {"XK", V4_1},
    {"CR", V4_1}, {"CU", V4_1}, {"KW", V4_1}, {"LA", V4_1}, {"LS", V4_1}, {"LB", V4_1},
    {"LR", V4_1}, {"LY", V4_1}, {"LI", V4_1}, {"LT", V4_1}, {"LV", V4_1}, {"LU", V4_1},
    {"MK", V4_1}, {"MG", V4_1}, {"YT", V4_1}, {"MO", V4_1}, {"MW", V4_1}, {"MV", V4_1},
    {"MY", V4_1}, {"ML", V4_1}, {"MT", V4_1}, {"MP", V4_1}, {"MA", V4_1}, {"MQ", V4_1},
    {"MR", V4_1}, {"MU", V4_1}, {"MX", V4_1}, {"XL", V4_1}, {"FM", V4_1}, {"UM", V4_1},
    {"MD", V4_1}, {"MC", V4_1}, {"MN", V4_1}, {"MS", V4_1}, {"MZ", V4_1}, {"MM", V4_1},
    {"NA", V4_1}, {"NR", V4_1}, {"NP", V4_1}, {"NL", V4_1}, {"DE", V4_1}, {"NE", V4_1},
    {"NG", V4_1}, {"NI", V4_1}, {"NU", V4_1}, {"NF", V4_1}, {"NO", V4_1}, {"NC", V4_1},
    {"NZ", V4_1}, {"PS", V4_1}, {"OM", V4_1}, {"PK", V4_1}, {"PW", V4_1}, {"PA", V4_1},
    {"PG", V4_1}, {"PY", V4_1}, {"PE", V4_1}, {"PN", V4_1}, {"PF", V4_1}, {"PL", V4_1},
    {"GS", V4_1}, {"PT", V4_1}, {"PR", V4_1}, {"CF", V4_1}, {"CZ", V4_1}, {"KR", V4_1},
    {"ZA", V4_1}, {"RE", V4_1}, {"RU", V4_1}, {"RO", V4_1}, {"RW", V4_1}, {"EH", V4_1},
    {"BL", V4_1}, {"KN", V4_1}, {"LC", V4_1}, {"MF", V4_1}, {"VC", V4_1}, {"SV", V4_1},
    {"WS", V4_1}, {"AS", V4_1}, {"SM", V4_1}, {"SN", V4_1}, {"RS", V4_1}, {"SC", V4_1},
    {"SL", V4_1}, {"SG", V4_1}, {"SK", V4_1}, {"SI", V4_1}, {"SO", V4_1}, {"LK", V4_1},
    {"PM", V4_1}, {"US", V4_1}, {"SZ", V4_1}, {"SD", V4_1}, {"SS", V6},   {"SR", V4_1},
    {"SJ", V4_1}, {"SH", V4_1}, {"SY", V4_1}, {"CH", V4_1}, {"SE", V4_1}, {"TJ", V4_1},
    {"TH", V4_1}, {"TW", V4_1}, {"TZ", V4_1}, {"TG", V4_1}, {"TK", V4_1}, {"TO", V4_1},
    {"TT", V4_1}, {"TN", V4_1}, {"TR", V4_1}, {"TM", V4_1}, {"TV", V4_1}, {"UG", V4_1},
    {"UA", V4_1}, {"UY", V4_1}, {"UZ", V4_1}, {"VU", V4_1}, {"WF", V4_1}, {"VA", V4_1},
    {"HU", V4_1}, {"VE", V4_1}, {"GB", V4_1}, {"VN", V4_1}, {"IT", V4_1}, {"TL", V4_1},
    {"CI", V4_1}, {"BV", V4_1}, {"CX", V4_1}, {"IM", V4_1}, {"SX", V6},   {"CK", V4_1},
    {"VI", V4_1}, {"VG", V4_1}, {"HM", V4_1}, {"CC", V4_1}, {"MH", V4_1}, {"FO", V4_1},
    {"SB", V4_1}, {"ST", V4_1}, {"TC", V4_1}, {"ZM", V4_1}, {"CV", V4_1}, {"ZW", V4_1},
    {"AE", V4_1}, {"XI", V8},   {"XU", V13},
};
} // namespace edcountry

// One id serves every list version; which list applies is settled by the factory's template
// argument. The id lies outside 129 to 168 and 224 to 229, the ranges of the other e-declaration
// types.
inline constexpr int kEdCountryCodeTypeId = 240;

// The items of one version's list, shared by every value of it and made on first use.
std::shared_ptr<const XsdEnumeration> EdCountryItems(EdCountryList list);

// The country code of one list version: a normalized string that accepts the list's codes.
template <EdCountryList L> class EdCountryCode : public TXsdNormalizedString
{
public:
    explicit EdCountryCode(TXsdAtom* owner) : TXsdNormalizedString(owner)
    {
        ShareEnumeratedItems(EdCountryItems(L));
    }
};

// The list version must be picked to match the schema, since the type id alone cannot tell the
// versions apart.
template <EdCountryList L> class EdCountryCodeFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override
    {
        // A null result says that the id does not belong to this factory.
        if (typeId != kEdCountryCodeTypeId)
            return nullptr;
        return std::make_unique<EdCountryCode<L>>(owner);
    }
};
