/*
 * Constant tables drive the whole binding: the type rows are expanded at compile time into one
 * value class per id, and the child rows become elements in the constructors, which pick them by
 * index. A type id in a child row is either one of the types here or belongs to another factory of
 * the binding's chain. The place of a row is both its index and its position in the file, so a
 * moved row needs the same move among the members.
 */
#pragma once

#include "JpkTree.h"
#include "JpkTypeRows.h"

// The JPK_PKPIR(2) schema as data: its simple types, the simple children of its fixed elements
// and of its two row elements, and the namespaces of the root.
namespace jpkpkpir {

// The schema's factory covers just this range, so a type added to kTypes past the end needs
// kLastTypeId raised with it.
inline constexpr int kFirstTypeId = 288;
inline constexpr int kLastTypeId = 292;

// An amount (290) has 18 digits with 2 after the point, so at most 9999999999999999.99. The bound
// "1" of 291 is text that is read as an integer when the type's facets are made.
inline constexpr JpkTypeRow kTypes[] = {
    {.Id = 288, .Base = JpkBase::String, .Items = "JPK_PKPIR"},
    {.Id = 289, .Base = JpkBase::Byte, .IntegerItem = 1},
    {.Id = 290, .Base = JpkBase::Decimal, .TotalDigits = 18, .FractionDigits = 2},
    {.Id = 291, .Base = JpkBase::EDeclaration, .Parent = 133, .RangeMode = 1, .Min = "1"},
    {.Id = 292, .Base = JpkBase::Token, .MinLength = 1, .MaxLength = 256},
};

// The class names of the types: X(id, name).
#define LG_JPKPKPIR_TYPE_NAMES(X)                                                                  \
    X(288, TJpkPkpir_KodFormularza)                                                                \
    X(289, TJpkPkpir_CelZlozenia)                                                                  \
    X(290, TJpkPkpir_Kwotowy)                                                                      \
    X(291, TJpkPkpir_NaturalnyJPK)                                                                 \
    X(292, TJpkPkpir_ZnakowyJPK)

inline constexpr int kByteId = 8;

// Set as required attributes of KodFormularza, with their texts, as soon as the element is made.
inline constexpr JpkAttributeRow kFileCode[] = {{"kodSystemowy", "JPK_PKPIR (2)"},
                                                {"wersjaSchemy", "1-0"}};
inline constexpr int kFormVariant = 2;

inline constexpr JpkChildRow kHeader[] = {
    {"KodFormularza", 288},
    {"WariantFormularza", kByteId},
    {"CelZlozenia", 289},
    {"DataWytworzeniaJPK", 140},
    {"DataOd", 139},
    {"DataDo", 139},
    {"DomyslnyKodWaluty", 226},
    {"KodUrzedu", 192},
};

// The third field makes a child optional. It belongs to the row and not to the type: Miejscowosc
// and Poczta share 154, yet only Miejscowosc is required.
inline constexpr JpkChildRow kAddress[] = {
    {"KodKraju", 160},       {"Wojewodztwo", 155, true}, {"Powiat", 155, true},
    {"Gmina", 155, true},    {"Ulica", 156, true},       {"NrDomu", 157, true},
    {"NrLokalu", 158, true}, {"Miejscowosc", 154},       {"KodPocztowy", 159, true},
    {"Poczta", 154, true},
};

inline constexpr JpkChildRow kInfo[] = {{"P_1", 290}, {"P_2", 290}, {"P_3", 290}, {"P_4", 290}};

inline constexpr JpkChildRow kControl[] = {{"LiczbaWierszy", 291}, {"SumaPrzychodow", 290}};

// A row of the book and a stock-taking of the year, both with the fixed attribute typ="G".
inline constexpr JpkAttributeRow kRowKind[] = {{"typ", "G"}};
inline constexpr JpkChildRow kStockTaking[] = {{"P_5A", 139}, {"P_5B", 290}};
// K_7 to K_15 are the amounts that must be present; K_16B is an amount too but may be left out.
inline constexpr JpkChildRow kRow[] = {
    {"K_1", 291},         {"K_2", 139},         {"K_3", 292},        {"K_4", 292},  {"K_5", 292},
    {"K_6", 292},         {"K_7", 290},         {"K_8", 290},        {"K_9", 290},  {"K_10", 290},
    {"K_11", 290},        {"K_12", 290},        {"K_13", 290},       {"K_14", 290}, {"K_15", 290},
    {"K_16A", 292, true}, {"K_16B", 290, true}, {"K_17", 292, true},
};

// Each string is a complete declaration with its prefix and quotes, added to the root as it
// stands.
inline constexpr const char* kNamespaces[] = {
    R"(xmlns="http://jpk.mf.gov.pl/wzor/2016/10/26/10262/")",
    R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/")",
    R"(xmlns:kck="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/")",
    R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema")",
};

} // namespace jpkpkpir
