/*
 * Maps type ids 224 to 229 to their code tables, to enumerations made from those tables, and to
 * new values. A value created by the factory fetches its list in its constructor, so a new id
 * needs a case in both switches and a place in the id range.
 */
#include "Edkodycechkraj_v3_0e.h"

#include <array>

std::span<const char* const> EdCountryFeatureCodes(int typeId)
{
    using namespace edcountryfeature;
    switch (typeId) {
    case 225:
        return kMSCountry;
    case 226:
        return kCurr;
    case 227:
        return kMSCurr;
    case 228:
        return kMSCurrExPLN;
    case 229:
        return kEULanguage;
    default:
        // Also the answer for 224, which has no table.
        return {};
    }
}

std::shared_ptr<const XsdEnumeration> EdCountryFeatureItems(int typeId)
{
    static const auto lists = [] {
        std::array<std::shared_ptr<const XsdEnumeration>,
                   kEdLastCountryFeatureId - kEdFirstCountryFeatureId + 1>
            made;
        // Every id in the range gets a list, so 224 holds an empty one and not null.
        for (int id = kEdFirstCountryFeatureId; id <= kEdLastCountryFeatureId; ++id) {
            std::vector<TXsdEnumeratedItem> items;
            for (const char* code : EdCountryFeatureCodes(id))
                items.push_back({TMultiVar(QString::fromLatin1(code)), {}, {}});
            made[std::size_t(id - kEdFirstCountryFeatureId)] =
                std::make_shared<const XsdEnumeration>(std::move(items));
        }
        return made;
    }();
    // Tested before the subtraction, since 223 would give -1, a huge index once converted to
    // size_t.
    if (typeId < kEdFirstCountryFeatureId || typeId > kEdLastCountryFeatureId)
        return nullptr;
    return lists[std::size_t(typeId - kEdFirstCountryFeatureId)];
}

namespace eDKodyCechKraj_v3_0E {

std::unique_ptr<TXsdValue> TeDKodyCechKrajValueFactory::CreateOwnValue(int typeId,
                                                                       TXsdAtom* owner) const
{
    switch (typeId) {
    case 224:
        return std::make_unique<TeDCountryCodeExMS_Type>(owner);
    case 225:
        return std::make_unique<TeDMSCountryCode_Type>(owner);
    case 226:
        return std::make_unique<TeDCurrCode_Type>(owner);
    case 227:
        return std::make_unique<TeDMSCurrCode_Type>(owner);
    case 228:
        return std::make_unique<TeDMSCurrCodeExPLN_Type>(owner);
    case 229:
        return std::make_unique<TeDEULanguageCode_Type>(owner);
    default:
        return nullptr;
    }
}

} // namespace eDKodyCechKraj_v3_0E
