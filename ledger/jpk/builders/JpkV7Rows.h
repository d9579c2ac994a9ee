/*
 * Keeps the sales row and the purchase row each as one macro list, expanded once into a constexpr
 * table of children and once into an enum whose values index that table. JpkV7PlanRow filters a
 * table for one schema version, and the JpkV7Row constructor makes the children and choice groups
 * from that plan. Access runs through JpkV7RowPlaces instead: operator[] turns an enum value into
 * a place and fetches the child standing there. Both paths must apply the same version filter in
 * the same table order, because only position ties a field to its child.
 */
#pragma once

#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The sales and purchase rows of the JPK_V7 records part in the three schema versions: one table
// of the children of any version, each with the versions that have it, expanded into the row of
// one version. A child is reached by its name through an index; the versions that lack a child
// give null.

// X(name, type id in versions 1 and 2, type id in version 3, versions, optional, choice group).
#define LG_JPKV7_SALES_ROW(X)                                                                      \
    X(LpSprzedazy, 296, 296, kJpkV7All, false, 0)                                                  \
    X(KodKrajuNadaniaTIN, 322, 322, kJpkV7All, true, 0)                                            \
    X(NrKontrahenta, 150, 150, kJpkV7All, false, 0)                                                \
    X(NazwaKontrahenta, 315, 330, kJpkV7All, false, 0)                                             \
    X(DowodSprzedazy, 315, 315, kJpkV7All, false, 0)                                               \
    X(DataWystawienia, 310, 310, kJpkV7All, false, 0)                                              \
    X(DataSprzedazy, 310, 310, kJpkV7All, true, 0)                                                 \
    X(NrKSeF, 331, 331, kJpkV7Only3, false, 2)                                                     \
    X(OFF, 165, 165, kJpkV7Only3, false, 2)                                                        \
    X(BFK, 165, 165, kJpkV7Only3, false, 2)                                                        \
    X(DI, 165, 165, kJpkV7Only3, false, 2)                                                         \
    X(TypDokumentu, 317, 317, kJpkV7All, true, 0)                                                  \
    X(GTU_01, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_02, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_03, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_04, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_05, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_06, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_07, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_08, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_09, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_10, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_11, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_12, 165, 165, kJpkV7All, true, 0)                                                        \
    X(GTU_13, 165, 165, kJpkV7All, true, 0)                                                        \
    X(SW, 165, 165, 0b001, true, 0)                                                                \
    X(EE, 165, 165, 0b001, true, 0)                                                                \
    X(WSTO_EE, 165, 165, kJpkV7Since2, true, 0)                                                    \
    X(IED, 165, 165, kJpkV7Since2, true, 0)                                                        \
    X(TP, 165, 165, kJpkV7All, true, 0)                                                            \
    X(TT_WNT, 165, 165, kJpkV7All, true, 0)                                                        \
    X(TT_D, 165, 165, kJpkV7All, true, 0)                                                          \
    X(MR_T, 165, 165, kJpkV7All, true, 0)                                                          \
    X(MR_UZ, 165, 165, kJpkV7All, true, 0)                                                         \
    X(I_42, 165, 165, kJpkV7All, true, 0)                                                          \
    X(I_63, 165, 165, kJpkV7All, true, 0)                                                          \
    X(B_SPV, 165, 165, kJpkV7All, true, 0)                                                         \
    X(B_SPV_DOSTAWA, 165, 165, kJpkV7All, true, 0)                                                 \
    X(B_MPV_PROWIZJA, 165, 165, kJpkV7All, true, 0)                                                \
    X(MPP, 165, 165, 0b001, true, 0)                                                               \
    X(KorektaPodstawyOpodt, 165, 165, kJpkV7All, true, 0)                                          \
    X(TerminPlatnosci, 329, 329, kJpkV7Since2, true, 1)                                            \
    X(DataZaplaty, 329, 329, kJpkV7Since2, true, 1)                                                \
    X(K_10, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_11, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_12, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_13, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_14, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_15, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_16, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_17, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_18, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_19, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_20, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_21, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_22, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_23, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_24, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_25, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_26, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_27, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_28, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_29, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_30, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_31, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_32, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_33, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_34, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_35, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_36, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_360, 313, 313, kJpkV7Only3, true, 0)                                                       \
    X(SprzedazVAT_Marza, 313, 313, kJpkV7All, true, 0)

// Has the columns of the sales list. The order of the entries becomes the order of the children in
// the row, so an entry put in the wrong spot moves its element in the document. Here the four
// children NrKSeF, OFF, BFK and DI are optional and form group 1, while in the sales list they are
// not optional and form group 2, because group 1 is taken there by the two payment dates.
#define LG_JPKV7_PURCHASE_ROW(X)                                                                   \
    X(LpZakupu, 296, 296, kJpkV7All, false, 0)                                                     \
    X(KodKrajuNadaniaTIN, 322, 322, kJpkV7All, true, 0)                                            \
    X(NrDostawcy, 150, 150, kJpkV7All, false, 0)                                                   \
    X(NazwaDostawcy, 315, 330, kJpkV7All, false, 0)                                                \
    X(DowodZakupu, 315, 315, kJpkV7All, false, 0)                                                  \
    X(DataZakupu, 310, 310, kJpkV7All, false, 0)                                                   \
    X(DataWplywu, 310, 310, kJpkV7All, true, 0)                                                    \
    X(NrKSeF, 331, 331, kJpkV7Only3, true, 1)                                                      \
    X(OFF, 165, 165, kJpkV7Only3, true, 1)                                                         \
    X(BFK, 165, 165, kJpkV7Only3, true, 1)                                                         \
    X(DI, 165, 165, kJpkV7Only3, true, 1)                                                          \
    X(DokumentZakupu, 316, 316, kJpkV7All, true, 0)                                                \
    X(MPP, 165, 165, 0b001, true, 0)                                                               \
    X(IMP, 165, 165, kJpkV7All, true, 0)                                                           \
    X(K_40, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_41, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_42, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_43, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_44, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_45, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_46, 313, 313, kJpkV7All, true, 0)                                                          \
    X(K_47, 313, 313, kJpkV7All, true, 0)                                                          \
    X(ZakupVAT_Marza, 313, 313, kJpkV7All, true, 0)

// One child of a row table.
struct JpkV7RowChild
{
    // Becomes the element name as it stands, through fromLatin1, so it has to stay within Latin-1.
    const char* Name;
    // The two columns differ only where version 3 changed a type: NazwaKontrahenta and
    // NazwaDostawcy go from 315 to 330, the other entries repeat their id.
    std::array<int, 2> TypeId; // versions 1 and 2; version 3
    // Bit mask tested with JpkV7Has; a version whose bit is missing gets neither the child nor a
    // place for it.
    unsigned Versions;
    bool Optional;
    // Numbers are local to one table, and members of a group need not be neighbours: the plan
    // collects them by number.
    int Choice; // 0 none; else the group, added in number order
};

namespace jpkv7 {
// The # operator turns the entry's name into the element name, so the enum constant and the XML
// name come from the same token and cannot drift apart. Renaming an entry therefore renames the
// element that is written.
#define LG_X(name, id12, id3, versions, optional, choice)                                          \
    {#name, {id12, id3}, versions, optional, choice},
// Must be an object with linkage and a constant address, since JpkV7Row takes the table itself as
// a template argument by reference.
inline constexpr JpkV7RowChild kSalesRow[] = {LG_JPKV7_SALES_ROW(LG_X)};
inline constexpr JpkV7RowChild kPurchaseRow[] = {LG_JPKV7_PURCHASE_ROW(LG_X)};
#undef LG_X
} // namespace jpkv7

// Index of a child in kSalesRow, counted over the entries of every version: it is not the place in
// a row. K_10 is 43 here but stands at place 35 in a version 1 row, 36 in version 2 and 40 in
// version 3, so a value has to go through operator[] before it can address a child.
enum class JpkV7Sales : std::uint8_t
{
// The same list with all columns but the name dropped; enumerators take the values 0, 1, 2 and so
// on in list order, which is what makes them valid indexes of the table. Giving one an explicit
// value would break that.
#define LG_X(name, id12, id3, versions, optional, choice) name,
    LG_JPKV7_SALES_ROW(LG_X)
#undef LG_X
        Count
};

// Index of a child in kPurchaseRow. Being a separate scoped enum, it can repeat names of the sales
// list with other values: MPP is 39 there and 12 here. A row accepts only its own enum, so the two
// cannot be mixed up by accident.
enum class JpkV7Purchase : std::uint8_t
{
#define LG_X(name, id12, id3, versions, optional, choice) name,
    // Count follows the last entry and so equals the length of the table, 23 here and 72 for
    // sales. It is a bound and not a child; operator[] must not be given it.
    LG_JPKV7_PURCHASE_ROW(LG_X)
#undef LG_X
        Count
};

// The children of a row of one version in table order, the version's own only, and its choice
// groups in number order as places among those children.
struct JpkV7RowPlan
{
    // The type id is already the one of the chosen version, so a plan serves only the version it
    // was made for.
    std::vector<XsdPlainChild> Children;
    // A group appears only if the version has at least one of its members. Sales rows of version 1
    // thus have no groups, those of version 2 have the payment dates, and those of version 3 have
    // the payment dates followed by the NrKSeF group, although the latter comes earlier in the
    // table.
    std::vector<std::vector<std::size_t>> Choices;
};
// The plan holds no pointer to a row, so one plan can serve any number of rows.
JpkV7RowPlan JpkV7PlanRow(std::span<const JpkV7RowChild> table, JpkV7Schema schema);
// Where each child of the table stands among the children of a row of the version; -1 where
// the version has none.
template <std::size_t N>
constexpr std::array<int, N> JpkV7RowPlaces(const JpkV7RowChild (&table)[N], JpkV7Schema schema)
{
    std::array<int, N> places{};
    // Counts only the children the version has, so places stay dense. In versions 1 and 2
    // TypDokumentu gets place 7, right after DataSprzedazy at 6; in version 3 the four children
    // from NrKSeF to DI take 7 to 10 and TypDokumentu moves to 11.
    int next = 0;
    for (std::size_t i = 0; i < N; ++i)
        places[i] = JpkV7Has(table[i].Versions, schema) ? next++ : -1;
    return places;
}

// A row of one version: made with its list as parent and the list's name, which appends it.
// A row keeps no table of its own: its children are found at their fixed places. A file holds
// many rows, so their children are made in one block each.
template <JpkV7Schema S, typename Field, const auto& Table> class JpkV7Row : public TXsdElement
{
public:
    // The children have to be the first thing added to the row: operator[] uses places counted
    // from 0, and a child added ahead of them would shift every lookup by one.
    JpkV7Row(TXsdAtom* parent, const QString& name) : TXsdElement(parent, name, 0)
    {
        // Made once for each combination of version and table, when the first such row is
        // constructed, and then shared by all later ones. Otherwise each row of a file would
        // filter the table and build its strings again.
        static const JpkV7RowPlan plan = JpkV7PlanRow(Table, S);
        // Returns the first element of the block; the others follow it in plan order, which the
        // pointer arithmetic below relies on.
        TXsdElement* first = AddPlainChildren(plan.Children);
        for (const std::vector<std::size_t>& places : plan.Choices) {
            TChoice group;
            group.reserve(places.size());
            // Places count from the start of the block, so first + place is the planned child: in
            // a version 2 sales row the payment date group is first + 34 and first + 35.
            for (const std::size_t place : places)
                group.push_back(first + place);
            AddChoice(group);
        }
    }

    // The child; null when the version has none of that name.
    TXsdElement* operator[](Field field) const
    {
        // Worked out at compile time for each version and table, so a lookup costs two index steps
        // and no name comparison.
        static constexpr auto kPlaces = JpkV7RowPlaces(Table, S);
        const int place = kPlaces[std::size_t(field)];
        // The null has to be checked by code that handles several versions: SW gives an element in
        // version 1 and null in versions 2 and 3, while WSTO_EE does the reverse.
        return place < 0 ? nullptr : static_cast<TXsdElement*>(GetChild(std::size_t(place)));
    }
};

// The enum and the table must come from the same list. Pairing JpkV7Sales with kPurchaseRow would
// compile, yet find the wrong children or read past the places.
template <JpkV7Schema S> using JpkV7SalesRow = JpkV7Row<S, JpkV7Sales, jpkv7::kSalesRow>;
template <JpkV7Schema S> using JpkV7PurchaseRow = JpkV7Row<S, JpkV7Purchase, jpkv7::kPurchaseRow>;

namespace JpkV7_v1_0 {
using TJpkV7_SprzedazWiersz = JpkV7SalesRow<kSchema>;
using TJpkV7_ZakupWiersz = JpkV7PurchaseRow<kSchema>;
} // namespace JpkV7_v1_0
namespace JpkV7_v2_0 {
using TJpkV7_SprzedazWiersz = JpkV7SalesRow<kSchema>;
using TJpkV7_ZakupWiersz = JpkV7PurchaseRow<kSchema>;
} // namespace JpkV7_v2_0
namespace JpkV7_v3_0 {
using TJpkV7_SprzedazWiersz = JpkV7SalesRow<kSchema>;
using TJpkV7_ZakupWiersz = JpkV7PurchaseRow<kSchema>;
} // namespace JpkV7_v3_0
