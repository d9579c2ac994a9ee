#include "LedgerCaptions.h"

#include "GuiLingo.h"

#include <utility>

namespace {

using TCaptionKey = std::pair<int, const char*>;

constexpr TCaptionKey kVatQualifications[] = {
    {1, "VATQUALIFICATION_KRAJ"},
    {2, "VATQUALIFICATION_ZAGRANICA"},
    {4, "VATQUALIFICATION_WDT"},
    {8, "VATQUALIFICATION_EKSPORT"},
    {16, "VATQUALIFICATION_WNT"},
    {32, "VATQUALIFICATION_IMPORT_TOWAROW"},
    {64, "VATQUALIFICATION_IMPORT_USLUG"},
    {128, "VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA"},
    {256, "VATQUALIFICATION_NABYCIE_ST"},
    {512, "VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA"},
    {1024, "VATQUALIFICATION_NABYCIE_POZOSTALE"},
    {2048, "VATQUALIFICATION_INNE"},
};

constexpr TCaptionKey kBookAccounts[] = {
    {1, "BOOKACCOUNT_SALES"},
    {2, "BOOKACCOUNT_OTHER_REVENUES"},
    {3, "BOOKACCOUNT_GOODS_ACQUISITION"},
    {4, "BOOKACCOUNT_ACQUISITION_SIDE_COSTS"},
    {5, "BOOKACCOUNT_WAGES"},
    {6, "BOOKACCOUNT_OTHER_EXPENSES"},
    {9, "BOOKACCOUNT_RESEARCH_AND_DEVELOPMENT"},
};

constexpr TCaptionKey kKsefMarkers[] = {{1, "KSEF"}, {2, "OFF"}, {3, "BFK"}, {4, "DI"}};

template <std::size_t N> const char* KeyOf(const TCaptionKey (&table)[N], int value)
{
    for (const auto& [v, key] : table)
        if (v == value)
            return key;
    return nullptr;
}

template <std::size_t N> QString AliasOf(const TCaptionKey (&table)[N], int value)
{
    const char* key = KeyOf(table, value);
    return key ? GTL_LngStrW("DBALIASES", key) : QString();
}

} // namespace

QString VatQualificationAlias(int value)
{
    return AliasOf(kVatQualifications, value);
}

QString BookAccountAlias(int value)
{
    return AliasOf(kBookAccounts, value);
}

QString KsefMarkerToStr(int marker)
{
    const char* text = KeyOf(kKsefMarkers, marker);
    return text ? QString::fromLatin1(text) : QString();
}
