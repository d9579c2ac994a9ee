/*
 * Holds the JPK_V7 schemas as constexpr tables, so that a difference between versions is a changed
 * row and not changed code. JpkV7TypeOf resolves a type id by looking at a version's deltas before
 * the version 2 rows. The child rows give names, types and fixed attributes to the element
 * constructors, which pick them by index, so row order is part of the contract. One macro list of
 * positions yields both the position table and the class members, and the sums refer to its
 * entries by name.
 */
#pragma once

#include "JpkTypeRows.h"

#include <array>
#include <cstdint>
#include <span>

// The JPK_V7M / JPK_V7K schemas as data: the three schema versions, the simple types of each
// (rows of version 2 with the rows in which versions 1 and 3 differ), the simple children of the
// fixed elements and the declaration positions. JpkV7Types.h and JpkV7Elements.h expand them
// into one set of classes per version.
enum class JpkV7Schema : std::uint8_t
{
    // The values 0, 1 and 2 index the per-version arrays and are the bit numbers in the Versions
    // masks, so a new version goes at the end.
    V1,
    V2,
    V3
};
// Must equal the number of enumerators. Raising it does not make the compiler ask for more texts:
// an std::array with too few initialisers is filled up with null pointers or zeros.
inline constexpr int kJpkV7SchemaCount = 3;

// One text per schema version, indexed by JpkV7Schema.
using JpkV7Texts = std::array<const char*, kJpkV7SchemaCount>;

// ---- Simple types ----

inline constexpr int kJpkV7FirstTypeId = 296;
// Not each id in the range has a type: 297 to 307 and 314 have no row in any version, and
// JpkV7TypeOf returns an empty row for them.
inline constexpr int kJpkV7LastTypeId = 331;

using JpkV7Base = JpkBase;
using JpkV7TypeRow = JpkTypeRow;

// The types of schema version 2.
inline constexpr JpkV7TypeRow kJpkV7Types[] = {
    {.Id = 296, .Base = JpkV7Base::EDeclaration, .Parent = 133, .RangeMode = 1, .Min = "1"},
    {.Id = 308, .Base = JpkV7Base::String, .Items = "JPK_VAT"},
    {.Id = 309,
     .Base = JpkV7Base::EDeclaration,
     .Parent = 140,
     .RangeMode = 3,
     .Min = "2022-01-01T00:00:00",
     .Max = "2050-12-31T23:59:59"},
    {.Id = 310,
     .Base = JpkV7Base::EDeclaration,
     .Parent = 139,
     .RangeMode = 1,
     .Min = "2006-01-01"},
    {.Id = 311, .Base = JpkV7Base::Token, .MinLength = 1, .MaxLength = 240},
    {.Id = 312, .Base = JpkV7Base::EDeclaration, .Parent = 141, .RangeMode = 1, .Min = "2022"},
    {.Id = 313, .Base = JpkV7Base::Decimal, .TotalDigits = 18, .FractionDigits = 2},
    {.Id = 315, .Base = JpkV7Base::Token, .MinLength = 1, .MaxLength = 256},
    {.Id = 316, .Base = JpkV7Base::String, .Items = "MK|VAT_RR|WEW"},
    {.Id = 317, .Base = JpkV7Base::String, .Items = "RO|WEW|FP"},
    {.Id = 318,
     .Base = JpkV7Base::Token,
     .MinLength = 3,
     .MaxLength = 255,
     .Pattern = "^(.)+@(.)+$"},
    {.Id = 319, .Base = JpkV7Base::Token, .MinLength = 1, .MaxLength = 240},
    {.Id = 320, .Base = JpkV7Base::EDeclaration, .Parent = 129, .MaxLength = 16},
    {.Id = 321, .Base = JpkV7Base::CountryCode, .Items = "EL"},
    {.Id = 322, .Base = JpkV7Base::Own, .Parent = 321, .RemoveItem = "GR"},
    {.Id = 323, .Base = JpkV7Base::String, .Items = "VAT-7"},
    {.Id = 324, .Base = JpkV7Base::String, .Items = "VAT-7K"},
    {.Id = 325, .Base = JpkV7Base::Byte, .IntegerItem = 22},
    {.Id = 326, .Base = JpkV7Base::Byte, .IntegerItem = 16},
    {.Id = 327, .Base = JpkV7Base::EDeclaration, .Parent = 137, .RangeMode = 2, .Max = "0"},
    {.Id = 328,
     .Base = JpkV7Base::EDeclaration,
     .Parent = 136,
     .RangeMode = 3,
     .Min = "1",
     .Max = "1",
     .FractionDigits = 0},
    {.Id = 329,
     .Base = JpkV7Base::EDeclaration,
     .Parent = 139,
     .RangeMode = 1,
     .Min = "2016-01-01"},
};

// Rows of one version that replace (or, for a new id, add to) the rows above.
struct JpkV7TypeDelta
{
    // The one version the row applies to. A type that differs from version 2 in both other
    // versions needs two rows, as 325 has with 21 and 23.
    JpkV7Schema Schema;
    // Replaces the whole version 2 row; nothing is merged. A field left out takes the default of
    // the row type and not the version 2 value, which is why the version 3 row of 309 repeats
    // Parent, RangeMode and Max although only Min differs.
    JpkV7TypeRow Row;
};

// A row with nothing but an Id takes the type away from the version, as 329 in version 1. In these
// rows, as in the table above, RangeMode 1 goes with Min alone, 2 with Max alone and 3 with both,
// so a new bound needs the mode changed too: version 1 adds a Max to 310 and moves it from 1 to 3.
inline constexpr JpkV7TypeDelta kJpkV7TypeDeltas[] = {
    {JpkV7Schema::V1,
     {.Id = 309,
      .Base = JpkV7Base::EDeclaration,
      .Parent = 140,
      .RangeMode = 3,
      .Min = "2020-07-01T00:00:00",
      .Max = "2030-12-31T23:59:59"}},
    // The first version closes its dates at 1 January 2030.
    {JpkV7Schema::V1,
     {.Id = 310,
      .Base = JpkV7Base::EDeclaration,
      .Parent = 139,
      .RangeMode = 3,
      .Min = "2006-01-01",
      .Max = "2030-01-01"}},
    {JpkV7Schema::V1,
     {.Id = 312, .Base = JpkV7Base::GYear, .RangeMode = 3, .Min = "2020", .Max = "2030"}},
    {JpkV7Schema::V1, {.Id = 325, .Base = JpkV7Base::Byte, .IntegerItem = 21}},
    {JpkV7Schema::V1, {.Id = 326, .Base = JpkV7Base::Byte, .IntegerItem = 15}},
    {JpkV7Schema::V1, {.Id = 329}},
    {JpkV7Schema::V3,
     {.Id = 309,
      .Base = JpkV7Base::EDeclaration,
      .Parent = 140,
      .RangeMode = 3,
      .Min = "2026-02-01T00:00:00",
      .Max = "2050-12-31T23:59:59"}},
    {JpkV7Schema::V3,
     {.Id = 312, .Base = JpkV7Base::EDeclaration, .Parent = 141, .RangeMode = 1, .Min = "2026"}},
    {JpkV7Schema::V3, {.Id = 325, .Base = JpkV7Base::Byte, .IntegerItem = 23}},
    {JpkV7Schema::V3, {.Id = 326, .Base = JpkV7Base::Byte, .IntegerItem = 17}},
    {JpkV7Schema::V3, {.Id = 330, .Base = JpkV7Base::Token, .MinLength = 1, .MaxLength = 512}},
    {JpkV7Schema::V3, {.Id = 331, .Base = JpkV7Base::Token}},
};

// The row of a type in a version; a row with Base Absent when the version has none.
constexpr JpkV7TypeRow JpkV7TypeOf(JpkV7Schema schema, int id)
{
    // Searched first so that a delta hides the version 2 row of the same id: 325 gives 21 for V1
    // and 23 for V3, while V2 has no deltas and falls through to 22.
    for (const JpkV7TypeDelta& delta : kJpkV7TypeDeltas)
        if (delta.Schema == schema && delta.Row.Id == id)
            return delta.Row;
    for (const JpkV7TypeRow& row : kJpkV7Types)
        if (row.Id == id)
            return row;
    // Reached for 330 and 331 before version 3, and for ids with no row at all. The removed 329 of
    // version 1 does not get here, since its delta is returned above.
    return {};
}

// The class names of the types: X(id, name).
#define LG_JPKV7_TYPE_NAMES(X)                                                                     \
    X(296, TJpkV7_NaturalnyJPK)                                                                    \
    X(308, TJpkV7_KodFormularza)                                                                   \
    X(309, TJpkV7_DataCzas)                                                                        \
    X(310, TJpkV7_DataT)                                                                           \
    X(311, TJpkV7_NazwaSystemu)                                                                    \
    X(312, TJpkV7_Rok)                                                                             \
    X(313, TJpkV7_Kwotowy)                                                                         \
    X(315, TJpkV7_ZnakowyJPK)                                                                      \
    X(316, TJpkV7_DowoduZakupu)                                                                    \
    X(317, TJpkV7_DowoduSprzedazy)                                                                 \
    X(318, TJpkV7_AdresEmail)                                                                      \
    X(319, TJpkV7_PelnaNazwa)                                                                      \
    X(320, TJpkV7_Telefon)                                                                         \
    X(321, TJpkV7_KodKraju)                                                                        \
    X(322, TJpkV7_KodKrajuJPK)                                                                     \
    X(323, TJpkV7_KodFormularzaVAT7)                                                               \
    X(324, TJpkV7_KodFormularzaVAT7K)                                                              \
    X(325, TJpkV7_WariantFormularzaVAT7)                                                           \
    X(326, TJpkV7_WariantFormularzaVAT7K)                                                          \
    X(327, TJpkV7_KwotaCZero)                                                                      \
    X(328, TJpkV7_Kwota2NieujemnaPouczenia)
// Kept apart from the main list because version 1 has no type 329; a class made for it there would
// rest on an empty row.
#define LG_JPKV7_TYPE_NAMES_SINCE_V2(X) X(329, TJpkV7_DataTP)
// Types 330 and 331 have rows in the version 3 deltas alone. The lists do not include one another,
// so version 3 needs all three of them for its full set.
#define LG_JPKV7_TYPE_NAMES_SINCE_V3(X)                                                            \
    X(330, TJpkV7_Znakowy)                                                                         \
    X(331, TJpkV7_NumerKSeF)

// ---- Fixed elements ----

// Built-in type ids the fixed elements use besides the schema's own.
inline constexpr int kJpkV7TokenId = 1;
inline constexpr int kJpkV7StringId = 2;
// WariantFormularza uses this plain type, so its row's FormVariant is what narrows the value to
// the version's number.
inline constexpr int kJpkV7ByteId = 8;

// A fixed attribute: required, its text set when it is made.
struct JpkV7AttributeRow
{
    const char* Name;
    int TypeId;
    // Give all three texts even when they are equal, as kPurpose does with "P_7": a text left out
    // would be a null pointer for that version.
    JpkV7Texts Value;
};

// A child element with a simple value: made in row order, Optional ones with the required flag
// cleared; FormVariant > 0 (per version) is the one integer item the element's value accepts.
struct JpkV7ChildRow
{
    // Not unique within a table: kHeader has KodFormularza twice and kDeclarationHeader repeats
    // two names. The constructors therefore pick rows by index, and inserting a row shifts the
    // indexes after it.
    const char* Name;
    // Either one of the schema's own ids, from 296 up, or the id of a built-in or imported type,
    // such as 163 or 192.
    int TypeId;
    bool Optional = false;
    // Only a view: the attribute array must outlive the row, as the namespace-level constexpr
    // arrays here do.
    std::span<const JpkV7AttributeRow> Attributes = {};
    // Zeros mean that no item is added to the element's value.
    std::array<int, kJpkV7SchemaCount> FormVariant = {};
};

namespace jpkv7 {

// Shared by the monthly and quarterly codes of both the file and the declaration, so one change
// here alters wersjaSchemy in all four.
inline constexpr JpkV7Texts kSchemaVersion = {"1-2E", "1-0E", "1-0E"};

// A monthly file of version 2 gets kodSystemowy "JPK_V7M (2)" and wersjaSchemy "1-0E"; the second
// index of each row is the version.
inline constexpr JpkV7AttributeRow kMonthlyFileCode[] = {
    {"kodSystemowy", kJpkV7StringId, {"JPK_V7M (1)", "JPK_V7M (2)", "JPK_V7M (3)"}},
    {"wersjaSchemy", kJpkV7StringId, kSchemaVersion}};
// Differs from the monthly list in kodSystemowy alone; SetupForm decides which of the two elements
// stays in the document.
inline constexpr JpkV7AttributeRow kQuarterlyFileCode[] = {
    {"kodSystemowy", kJpkV7StringId, {"JPK_V7K (1)", "JPK_V7K (2)", "JPK_V7K (3)"}},
    {"wersjaSchemy", kJpkV7StringId, kSchemaVersion}};
inline constexpr JpkV7AttributeRow kPurpose[] = {{"poz", kJpkV7StringId, {"P_7", "P_7", "P_7"}}};

// The file header: the two form alternatives first.
inline constexpr JpkV7ChildRow kHeader[] = {
    {"KodFormularza", 308, true, kMonthlyFileCode},
    {"KodFormularza", 308, true, kQuarterlyFileCode},
    {"WariantFormularza", kJpkV7ByteId, false, {}, {1, 2, 3}},
    {"DataWytworzeniaJPK", 309},
    {"NazwaSystemu", 311},
    {"CelZlozenia", 163, false, kPurpose},
    {"KodUrzedu", 192},
    {"Rok", 312},
    {"Miesiac", 142},
};

// The same in each version, but spelled out three times because an attribute row takes one text
// per version.
inline constexpr JpkV7Texts kTaxCode = {"VAT", "VAT", "VAT"};
inline constexpr JpkV7Texts kLiability = {"Z", "Z", "Z"};
// The number in brackets has to agree with type 325, which gives WariantFormularzaDekl its value:
// 21, 22 and 23 for versions 1, 2 and 3. A new variant means changing both places.
inline constexpr JpkV7AttributeRow kMonthlyDeclarationCode[] = {
    {"kodSystemowy", kJpkV7StringId, {"VAT-7 (21)", "VAT-7 (22)", "VAT-7 (23)"}},
    {"kodPodatku", kJpkV7StringId, kTaxCode},
    {"rodzajZobowiazania", kJpkV7TokenId, kLiability},
    {"wersjaSchemy", kJpkV7StringId, kSchemaVersion}};
// Tied in the same way to type 326, with 15, 16 and 17.
inline constexpr JpkV7AttributeRow kQuarterlyDeclarationCode[] = {
    {"kodSystemowy", kJpkV7StringId, {"VAT-7K (15)", "VAT-7K (16)", "VAT-7K (17)"}},
    {"kodPodatku", kJpkV7StringId, kTaxCode},
    {"rodzajZobowiazania", kJpkV7TokenId, kLiability},
    {"wersjaSchemy", kJpkV7StringId, kSchemaVersion}};

// The declaration header: the VAT-7 pair, the VAT-7K pair and the quarter, all optional.
inline constexpr JpkV7ChildRow kDeclarationHeader[] = {
    {"KodFormularzaDekl", 323, true, kMonthlyDeclarationCode},
    {"KodFormularzaDekl", 324, true, kQuarterlyDeclarationCode},
    {"WariantFormularzaDekl", 325, true},
    {"WariantFormularzaDekl", 326, true},
    {"Kwartal", 143, true},
};

// Type 328 has both Min and Max at "1" and no fraction digits, so 1 is the one value that fits.
inline constexpr JpkV7ChildRow kPouczenia = {"Pouczenia", 328};

// What a taxpayer adds to its identifier.
inline constexpr JpkV7ChildRow kContact[] = {{"Email", 318}, {"Telefon", 320, true}};
// These come before the contact rows in the output, because the identifier is the base class of
// the person that adds the contact.
inline constexpr JpkV7ChildRow kNonNaturalPersonId[] = {{"NIP", 145}, {"PelnaNazwa", 319}};

// Row 0 must stay the count and row 1 the tax: JpkV7Control reads both control tables by these
// indexes.
inline constexpr JpkV7ChildRow kSalesControl[] = {{"LiczbaWierszySprzedazy", 133},
                                                  {"PodatekNalezny", 313}};
inline constexpr JpkV7ChildRow kPurchaseControl[] = {{"LiczbaWierszyZakupow", 133},
                                                     {"PodatekNaliczony", 313}};

inline constexpr const char* kTaxpayerRole = "Podatnik";

// The namespace declarations of the root, per version: the default one of the monthly or the
// quarterly form first, then the others.
struct Namespaces
{
    // The complete declaration text with its xmlns= part, since SetupForm appends it to the root's
    // list unchanged.
    const char* Monthly;
    const char* Quarterly;
    // Views one of the kOthers arrays, whose length may differ: versions 1 and 2 have two entries,
    // version 3 has four.
    std::span<const char* const> Others;
};
inline constexpr const char* kXmlSchema = R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema")";
// The etd declaration differs in each version, so the three lists can share the XML Schema entry
// only.
inline constexpr const char* kOthersV1[] = {
    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/")",
    kXmlSchema};
inline constexpr const char* kOthersV2[] = {
    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/")",
    kXmlSchema};
// Version 3 also declares kk and kus, which the earlier versions do not.
inline constexpr const char* kOthersV3[] = {
    R"(xmlns:kk="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/")",
    R"(xmlns:kus="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/")",
    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/")",
    kXmlSchema};
// Indexed by JpkV7Schema. In version 3 the monthly form has the higher number of the pair, the
// reverse of versions 1 and 2, so the two cannot be told apart by numeric order.
inline constexpr Namespaces kNamespaces[kJpkV7SchemaCount] = {
    {R"(xmlns="http://crd.gov.pl/wzor/2020/05/08/9393/")",
     R"(xmlns="http://crd.gov.pl/wzor/2020/05/08/9394/")", kOthersV1},
    {R"(xmlns="http://crd.gov.pl/wzor/2021/12/27/11148/")",
     R"(xmlns="http://crd.gov.pl/wzor/2021/12/27/11149/")", kOthersV2},
    {R"(xmlns="http://crd.gov.pl/wzor/2025/12/19/14090/")",
     R"(xmlns="http://crd.gov.pl/wzor/2025/12/19/14089/")", kOthersV3},
};

} // namespace jpkv7

// ---- Declaration positions ----

// The versions a position exists in, as bits of JpkV7Schema.
inline constexpr unsigned kJpkV7All = 0b111;
// Bit 0 is version 1, bit 1 version 2 and bit 2 version 3, so 0b110 covers versions 2 and 3.
inline constexpr unsigned kJpkV7Since2 = 0b110;
inline constexpr unsigned kJpkV7Only3 = 0b100;
inline constexpr unsigned kJpkV7Until2 = 0b011;

// How a position starts: a mark holds 1; Refund marks are the alternatives of the one choice
// group; Declared marks start omitted; Required positions keep the required flag.
enum JpkV7PositionKind : std::uint8_t
{
    // The plain case: the position starts empty with the required flag cleared. It is not limited
    // to money, as P_61 and P_ORDZU use it with types of their own.
    kJpkV7Amount,
    kJpkV7Required,
    // Holds its 1 from the start, so the value does not tell whether the term was chosen; the
    // choice group does.
    kJpkV7Refund,
    // Also holds 1 from the start, but with Absent set, which has to be cleared for the mark to be
    // written.
    kJpkV7Declared
};

// Every position of any version in schema order: X(name, type id, kind, versions).
#define LG_JPKV7_POSITIONS(X)                                                                      \
    X(P_10, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_11, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_12, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_13, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_14, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_15, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_16, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_17, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_18, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_19, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_20, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_21, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_22, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_23, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_24, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_25, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_26, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_27, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_28, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_29, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_30, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_31, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_32, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_33, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_34, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_35, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_36, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_360, 138, kJpkV7Amount, kJpkV7Only3)                                                       \
    X(P_37, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_38, 137, kJpkV7Required, kJpkV7All)                                                        \
    X(P_39, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_40, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_41, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_42, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_43, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_44, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_45, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_46, 327, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_47, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_48, 137, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_49, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_50, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_51, 138, kJpkV7Required, kJpkV7All)                                                        \
    X(P_52, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_53, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_54, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_540, 165, kJpkV7Refund, kJpkV7Since2)                                                      \
    X(P_55, 165, kJpkV7Refund, kJpkV7All)                                                          \
    X(P_56, 165, kJpkV7Refund, kJpkV7All)                                                          \
    X(P_560, 165, kJpkV7Refund, kJpkV7Since2)                                                      \
    X(P_57, 165, kJpkV7Refund, kJpkV7Until2)                                                       \
    X(P_58, 165, kJpkV7Refund, kJpkV7All)                                                          \
    X(P_59, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_60, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_61, 129, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_62, 138, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_63, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_64, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_65, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_66, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_660, 165, kJpkV7Declared, kJpkV7Since2)                                                    \
    X(P_67, 165, kJpkV7Declared, kJpkV7All)                                                        \
    X(P_68, 327, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_69, 327, kJpkV7Amount, kJpkV7All)                                                          \
    X(P_ORDZU, 130, kJpkV7Amount, kJpkV7All)

struct JpkV7PositionRow
{
    // Made from the macro argument with #, so it matches the member of JpkV7Positions exactly and
    // cannot drift from it.
    const char* Name;
    int TypeId;
    JpkV7PositionKind Kind;
    // A mask of the constants above and not a version number; test it with JpkV7Has.
    unsigned Versions;
};

// The row number is also the index into FByRow, and the members are assigned by expanding the same
// list, so all three follow from one order.
inline constexpr JpkV7PositionRow kJpkV7Positions[] = {
#define LG_X(name, id, kind, versions) {#name, id, kind, versions},
    LG_JPKV7_POSITIONS(LG_X)
#undef LG_X
};

// Shifts the version's bit down to bit 0. P_57 has 0b011: for V2 a shift by 1 leaves 1, so it
// exists; for V3 a shift by 2 leaves 0, so it does not.
constexpr bool JpkV7Has(unsigned versions, JpkV7Schema schema)
{
    return (versions >> unsigned(schema)) & 1U;
}

// The sums of the declaration, by position name: Total := sum of Plus − sum of Minus. A name the
// version lacks counts as 0.
struct JpkV7Sum
{
    // Computed compares this name with the total asked for, so it must match the entry in kTotals.
    const char* Total;
    // Names are looked up as text when a sum is worked out. A misspelled one is not reported: it
    // finds no position and counts as 0, just like a name the version lacks.
    std::span<const char* const> Plus;
    std::span<const char* const> Minus;
};

namespace jpkv7 {
// P_12 and P_14 are not in the list, so entering them leaves P_37 as it is.
inline constexpr const char* kTaxBasePlus[] = {"P_10", "P_11", "P_13", "P_15", "P_17",
                                               "P_19", "P_21", "P_22", "P_23", "P_25",
                                               "P_27", "P_29", "P_31"};
// P_16 230, P_18 80 and P_36 50 give a P_38 of 260.
inline constexpr const char* kOutputTaxPlus[] = {"P_16", "P_18", "P_20", "P_24", "P_26",
                                                 "P_28", "P_30", "P_32", "P_33", "P_34"};
// P_360 exists in version 3 alone; in the others it finds no position and takes nothing off, so
// one list serves all versions.
inline constexpr const char* kOutputTaxMinus[] = {"P_35", "P_360", "P_36"};
// P_46 is added although it lowers the sum: its type 327 has Max "0", so it is entered as zero or
// a negative amount. P_43 500 with P_46 -100 gives 400. P_40 and P_42 are not counted.
inline constexpr const char* kInputTaxPlus[] = {"P_39", "P_41", "P_43", "P_44",
                                                "P_45", "P_46", "P_47"};
} // namespace jpkv7

// Stands apart from the settlement: P_51, P_53 and P_62 do not use it.
inline constexpr JpkV7Sum kJpkV7TaxBase = {"P_37", jpkv7::kTaxBasePlus, {}};
// Together with the input tax it drives the settlement, so a change to one of its positions can
// move P_51, P_53 and P_62 as well.
inline constexpr JpkV7Sum kJpkV7OutputTax = {"P_38", jpkv7::kOutputTaxPlus, jpkv7::kOutputTaxMinus};
inline constexpr JpkV7Sum kJpkV7InputTax = {"P_48", jpkv7::kInputTaxPlus, {}};
