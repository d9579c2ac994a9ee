#pragma once

#include "JpkTree.h"
#include "JpkTypeRows.h"

// The JPK_VAT(3) schema as data: its simple types, the simple children of its fixed elements and
// of its two row elements, and the namespaces of the root.
namespace jpkvat {

inline constexpr int kFirstTypeId = 272;
inline constexpr int kLastTypeId = 282;

inline constexpr JpkTypeRow kTypes[] = {
    {.Id = 272, .Base = JpkBase::String, .Items = "JPK_VAT"},
    {.Id = 273,
     .Base = JpkBase::EDeclaration,
     .Parent = 140,
     .RangeMode = 3,
     .Min = "2016-07-01T00:00:00",
     .Max = "2030-12-31T23:59:59"},
    {.Id = 274,
     .Base = JpkBase::EDeclaration,
     .Parent = 139,
     .RangeMode = 3,
     .Min = "2016-07-01",
     .Max = "2030-01-01"},
    {.Id = 275,
     .Base = JpkBase::EDeclaration,
     .Parent = 139,
     .RangeMode = 3,
     .Min = "2006-01-01",
     .Max = "2030-01-01"},
    {.Id = 276,
     .Base = JpkBase::EDeclaration,
     .Parent = 133,
     .RangeMode = 3,
     .Min = "0",
     .Max = "999"},
    {.Id = 277, .Base = JpkBase::Token, .MinLength = 1, .MaxLength = 240},
    {.Id = 278, .Base = JpkBase::Decimal, .TotalDigits = 18, .FractionDigits = 2},
    {.Id = 279, .Base = JpkBase::EDeclaration, .Parent = 133, .RangeMode = 1, .Min = "1"},
    {.Id = 280, .Base = JpkBase::Token, .MinLength = 1, .MaxLength = 256},
    {.Id = 281,
     .Base = JpkBase::Token,
     .MinLength = 5,
     .MaxLength = 50,
     .Pattern = R"(^([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.([a-zA-Z]{2,5})$)",
     // An address cut to the maximum would still match and name someone else.
     .Strict = true},
    // The schema's PelnaNazwa takes at most 240 characters; a longer name is cut, not refused.
    {.Id = 282, .Base = JpkBase::Token, .MinLength = 1, .MaxLength = 240},
};

// The class names of the types: X(id, name).
#define LG_JPKVAT_TYPE_NAMES(X)                                                                    \
    X(272, TJpkVat_KodFormularza)                                                                  \
    X(273, TJpkVat_DataCzas)                                                                       \
    X(274, TJpkVat_Data)                                                                           \
    X(275, TJpkVat_DataT)                                                                          \
    X(276, TJpkVat_CelZlozenia)                                                                    \
    X(277, TJpkVat_NazwaSystemu)                                                                   \
    X(278, TJpkVat_Kwotowy)                                                                        \
    X(279, TJpkVat_NaturalnyJPK)                                                                   \
    X(280, TJpkVat_ZnakowyJPK)                                                                     \
    X(281, TJpkVat_AdresEmail)                                                                     \
    X(282, TJpkVat_PelnaNazwa)

inline constexpr int kByteId = 8;

inline constexpr JpkAttributeRow kFileCode[] = {{"kodSystemowy", "JPK_VAT (3)"},
                                                {"wersjaSchemy", "1-1"}};
inline constexpr int kFormVariant = 3;

inline constexpr JpkChildRow kHeader[] = {
    {"KodFormularza", 272}, {"WariantFormularza", kByteId},
    {"CelZlozenia", 276},   {"DataWytworzeniaJPK", 273},
    {"DataOd", 274},        {"DataDo", 274},
    {"NazwaSystemu", 277},
};
inline constexpr JpkChildRow kSubject[] = {{"NIP", 145}, {"PelnaNazwa", 282}, {"Email", 281, true}};
inline constexpr JpkChildRow kSalesControl[] = {{"LiczbaWierszySprzedazy", 279},
                                                {"PodatekNalezny", 278}};
inline constexpr JpkChildRow kPurchaseControl[] = {{"LiczbaWierszyZakupow", 279},
                                                   {"PodatekNaliczony", 278}};

// The fields of the rows before their amounts; the amounts K_10 to K_39 of a sales row and K_43
// to K_50 of a purchase row follow, each optional of type 278.
inline constexpr JpkChildRow kSalesRow[] = {
    {"LpSprzedazy", 279},         {"NrKontrahenta", 150},  {"NazwaKontrahenta", 280},
    {"AdresKontrahenta", 280},    {"DowodSprzedazy", 280}, {"DataWystawienia", 275},
    {"DataSprzedazy", 275, true},
};
inline constexpr JpkChildRow kPurchaseRow[] = {
    {"LpZakupu", 279},    {"NrDostawcy", 150}, {"NazwaDostawcy", 280},    {"AdresDostawcy", 280},
    {"DowodZakupu", 280}, {"DataZakupu", 275}, {"DataWplywu", 275, true},
};
inline constexpr int kAmountId = 278;
inline constexpr int kFirstSalesAmount = 10;
inline constexpr int kLastSalesAmount = 39;
inline constexpr int kFirstPurchaseAmount = 43;
inline constexpr int kLastPurchaseAmount = 50;

inline constexpr const char* kNamespaces[] = {
    R"(xmlns="http://jpk.mf.gov.pl/wzor/2017/11/13/1113/")",
    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/")",
    R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema")",
};

} // namespace jpkvat
