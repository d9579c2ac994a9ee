/*
 * Turns stored codes into text through small constant tables. The account table holds text keys,
 * which are looked up under DBALIASES at each call, while the marker table holds the final text,
 * returned untranslated.
 */
#include "LedgerCaptions.h"

#include "CodeLists.h"
#include "GuiLingo.h"

#include <utility>

namespace {

using TCaptionKey = std::pair<int, const char*>;

// Codes 7 and 8 have no row, so BookAccountAlias(7) gives the empty text.
constexpr TCaptionKey kBookAccounts[] = {
    {1, "BOOKACCOUNT_SALES"},
    {2, "BOOKACCOUNT_OTHER_REVENUES"},
    {3, "BOOKACCOUNT_GOODS_ACQUISITION"},
    {4, "BOOKACCOUNT_ACQUISITION_SIDE_COSTS"},
    {5, "BOOKACCOUNT_WAGES"},
    {6, "BOOKACCOUNT_OTHER_EXPENSES"},
    {9, "BOOKACCOUNT_RESEARCH_AND_DEVELOPMENT"},
};

using K = Lgdataspace::VatDocumentKind;
constexpr TCaptionKey kKsefMarkers[] = {{int(Stored(K::Ksef)), "KSEF"},
                                        {int(Stored(K::Off)), "OFF"},
                                        {int(Stored(K::Bfk)), "BFK"},
                                        {int(Stored(K::Di)), "DI"}};

// A linear search for the first row with the value. Null means that no row has it, so callers test
// the result before using it as text.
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
    const QString key = Lgdataspace::VatQualificationKey(value);
    // The temporary byte array lives until the whole expression ends, so the pointer stays valid
    // during the call.
    return key.isEmpty() ? QString() : GTL_LngStrW("DBALIASES", key.toLatin1().constData());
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
