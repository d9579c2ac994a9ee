/*
 * Describes the declaration pages as constant tables, so that a change of wording, order or
 * version is made here rather than in layout code. Amount and flag rows carry a bit mask of schema
 * versions, tested by JpkV7PageHas, while refund rows mark a missing version by a null caption.
 * The order of rows is the order on the page. Positions are named as in the schema and link each
 * row to the declaration's value.
 */
#pragma once

#include "JpkV7Tables.h"

#include <span>

// The pages of the JPK_V7 declaration window as data: the rows of each page with their
// positions and captions, and where the schema versions differ. The frames lay themselves out
// from these rows.

// Which schema versions a row belongs to: bit 1 << version.
inline constexpr unsigned kJpkV7PageAll = 7;
// Masks add up the version bits, 1, 2 and 4 from the first version to the third: 3 is the first
// two, 6 the last two. A further version would need a new bit here and in kJpkV7PageAll, or its
// pages would lose these rows.
inline constexpr unsigned kJpkV7PageUntil2 = 3;
inline constexpr unsigned kJpkV7PageSince2 = 6;
inline constexpr unsigned kJpkV7PageOnly1 = 1;
inline constexpr unsigned kJpkV7PageOnly3 = 4;

// A row of an amount page: a heading (no positions) or a caption with a base and/or a tax
// position; Derived rows are computed and shown read-only.
struct JpkV7AmountRow
{
    // Captions are UTF-16 and are turned into QString when the page is laid out.
    const char16_t* Caption;
    // A null position leaves its cell of the grid empty; a row with both positions gets two edits
    // on one line.
    const char* Base = nullptr;
    const char* Tax = nullptr;
    // The defaults suit an ordinary row, which can end after its positions. A row that sets a
    // later flag has to spell out the fields before it, as the aggregate is filled in order.
    unsigned Versions = kJpkV7PageAll;
    bool Derived = false;
    bool Heading = false;
};

namespace jpkv7page {

// P_36 has two rows with different captions, whose masks 3 and 4 share no bit, so each version
// shows exactly one of them. Were the masks to overlap, the page would hold two edits for one
// position and a lookup by name would reach only the first. P_360 exists in the third version
// alone. The closing totals are derived, so they are read-only.
inline constexpr JpkV7AmountRow kOutputTax[] = {
    {u"1. Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolnione od podatku",
     "P_10"},
    {u"2. Dostawa towarów oraz świadczenie usług poza terytorium kraju", "P_11"},
    {u"2a. w tym świadczenie usług, o których mowa w art.100 ust.1 pkt 4 ustawy", "P_12"},
    {u"3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%",
     "P_13"},
    {u"3a. w tym dostawa towarów, o której mowa w art.129 ustawy", "P_14"},
    {u"4. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 5%",
     "P_15", "P_16"},
    {u"5. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 7% "
     u"albo 8%",
     "P_17", "P_18"},
    {u"6. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 22% "
     u"albo 23%",
     "P_19", "P_20"},
    {u"7. Wewnątrzwspólnotowa dostawa towarów", "P_21"},
    {u"8. Eksport towarów", "P_22"},
    {u"9. Wewnątrzwspólnotowe nabycie towarów", "P_23", "P_24"},
    {u"10. Import towarów podlegający rozliczeniu zgodnie z art.33a ustawy", "P_25", "P_26"},
    {u"11. Import usług z wyłączeniem usług nabywanych od podatników podatku od wartości "
     u"dodanej, do których stosuje się art. 28b ustawy",
     "P_27", "P_28"},
    {u"12. Import usług nabywanych od podatników podatku od wartości dodanej, do których "
     u"stosuje się art. 28b ustawy",
     "P_29", "P_30"},
    {u"13. Dostawa towarów, dla których podatnikiem jest nabywca  zgodnie z art. 17 ust. 1 "
     u"pkt 5 ustawy",
     "P_31", "P_32"},
    {u"14. Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa "
     u"w art.14 ust. 5 ustawy",
     nullptr, "P_33"},
    {u"15. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o "
     u"którym mowa w art. 111 ust. 6 ustawy",
     nullptr, "P_34"},
    {u"16. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, "
     u"wykazanego w poz. 24, podlegająca wpłacie w terminie, o którym mowa w art.103 ust.3, w "
     u"związku z ust. 4 ustawy",
     nullptr, "P_35"},
    {u"17. Kwota podatku od wewnątrzwspólnotowego nabycia towarów, o których mowa w art. 103 "
     u"ust. 5aa ustawy, podlegająca wpłacie w terminach, o których mowa w art. 103 ust. 5a i "
     u"5b ustawy",
     nullptr, "P_36", kJpkV7PageUntil2},
    {u"17. Wysokość podatku należnego od wewnątrzwspólnotowego nabycia towarów, o których mowa "
     u"w art. 103 ust. 5aa ustawy, podlegająca wpłacie w terminie, o którym mowa w art. 103 "
     u"ust. 5a i 5ac ustawy",
     nullptr, "P_36", kJpkV7PageOnly3},
    {u"18. Wysokość podatku od niezwróconej kaucji pobranej za produkty w opakowaniach na "
     u"napoje objęte systemem kaucyjnym, podlegająca wpłacie przez podmiot reprezentujący, o "
     u"którym mowa w art. 17b ustawy",
     nullptr, "P_360", kJpkV7PageOnly3},
    {u"RAZEM", "P_37", "P_38", kJpkV7PageAll, true},
};

// Headings spell out two null positions and the mask only to reach the last flag. P_39 has no base
// amount, so the titles of the columns wait for P_40, the first row that has one.
inline constexpr JpkV7AmountRow kInputTax[] = {
    {u"PRZENIESIENIA", nullptr, nullptr, kJpkV7PageAll, false, true},
    {u"Kwota nadwyżki z poprzedniej deklaracji (kwota z poz. \"Kwota do przeniesienia na "
     u"następny okres rozliczeniowy\" z poprzedniej deklaracji lub wynikająca z decyzji)",
     nullptr, "P_39"},
    {u"NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT", nullptr, nullptr,
     kJpkV7PageAll, false, true},
    {u"Nabycie towarów i usług zaliczanych u podatników do środków trwałych", "P_40", "P_41"},
    {u"Nabycie towarów i usług pozostałych", "P_42", "P_43"},
    {u"Korekta podatku naliczonego od nabycia środków trwałych", nullptr, "P_44"},
    {u"Korekta podatku naliczonego od pozostałych nabyć", nullptr, "P_45"},
    {u"Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy", nullptr, "P_46"},
    {u"Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy", nullptr, "P_47"},
    {u"PODATEK NALICZONY - DO ODLICZENIA", nullptr, nullptr, kJpkV7PageAll, false, true},
    {u"Razem kwota podatku naliczonego do odliczenia", nullptr, "P_48", kJpkV7PageAll, true},
};

} // namespace jpkv7page

// A refund alternative of the payable-tax page, in page order, with its caption per version
// (null where the version has none).
struct JpkV7RefundRow
{
    // Position and Control carry the same number, as in P_540 and RBFld540; keep the two in step
    // when adding a row.
    const char* Position;
    const char* Control;
    // Indexed by schema version, so each row needs its captions in version order. The caption also
    // decides whether the version has the alternative, which is why there is no mask.
    std::array<const char16_t*, kJpkV7SchemaCount> Caption;
};

// Counting the captions that are not null gives four alternatives in the first version, six in the
// second and five in the third. P_540 and P_560 are missing from the first, P_57 from the third.
inline constexpr JpkV7RefundRow kJpkV7RefundRows[] = {
    {"P_540",
     "RBFld540",
     {nullptr, u"Zwrot na rachunek rozliczeniowy podatnika w terminie 15 dni",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 15 dni"}},
    {"P_55",
     "RBFld55",
     {u"Zwrot na rachunek VAT, o którym mowa w art. 87 ust. 6a ustawy (25 dni)",
      u"Zwrot na rachunek VAT podatnika w terminie 25 dni",
      u"Zwrot na rachunek VAT podatnika w terminie 25 dni"}},
    {"P_56",
     "RBFld56",
     {u"Zwrot w terminie, o którym mowa w art. 87 ust. 6 ustawy (25 dni)",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 25 dni (art. 87 ust. 6 ustawy)",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 25 dni (art. 87 ust. 6 ustawy)"}},
    {"P_560",
     "RBFld560",
     {nullptr, u"Zwrot na rachunek rozliczeniowy podatnika w terminie 40 dni",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 40 dni"}},
    {"P_57",
     "RBFld57",
     {u"Zwrot w terminie, o którym mowa w art. 87 ust. 2 ustawy (60 dni)",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 60 dni", nullptr}},
    {"P_58",
     "RBFld58",
     {u"Zwrot w terminie, o którym mowa w art. 87 ust. 5a zdanie pierwsze ustawy (180 dni)",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 180 dni",
      u"Zwrot na rachunek rozliczeniowy podatnika w terminie 180 dni"}},
};

// A flag of the others page: ticked when written.
struct JpkV7FlagRow
{
    const char* Position;
    const char* Control;
    const char16_t* Caption;
    // Used with JpkV7PageHas, like the mask of an amount row.
    unsigned Versions = kJpkV7PageAll;
    bool InRow = false; // side by side under the page's first label
};

// The first four flags share a line and the other two stand apart from it. P_660 has mask 6, so
// the first version has five flags and the later ones six.
inline constexpr JpkV7FlagRow kJpkV7FlagRows[] = {
    {"P_63", "CBFld63", u"art. 119 ustawy", kJpkV7PageAll, true},
    {"P_64", "CBFld64", u"art. 120 ust. 4 lub 5 ustawy", kJpkV7PageAll, true},
    {"P_65", "CBFld65", u"art. 122 ustawy", kJpkV7PageAll, true},
    {"P_66", "CBFld66", u"art. 136 ustawy", kJpkV7PageAll, true},
    {"P_660", "CBFld660",
     u"Podatnik ułatwiał w okresie rozliczeniowym dokonanie czynności, o których mowa w art. "
     u"109b ust. 4 ustawy",
     kJpkV7PageSince2},
    {"P_67", "CBFld67",
     u"Podatnik korzysta z obniżenia zobowiązania podatkowego, o którym mowa w art. 108d ustawy"},
};

// Shifts the version's bit down to the lowest place and tests it. For the third version, mask 4
// gives 4 >> 2 = 1 and the row is shown, while mask 3 gives 3 >> 2 = 0 and it is left out.
inline constexpr bool JpkV7PageHas(unsigned versions, JpkV7Schema schema)
{
    return (versions >> unsigned(schema)) & 1U;
}

// The notice comes in three pieces to be joined in the order they stand here. This one opens the
// text, so it has no leading space.
inline constexpr const char16_t* kJpkV7PouczeniaStart =
    u"W przypadku niewpłacenia w obowiązującym terminie podatku podlegającego wpłacie do urzędu "
    u"skarbowego lub wpłacenia go w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
    u"wystawienia tytułu wykonawczego zgodnie z przepisami o postępowaniu egzekucyjnym w "
    u"administracji.";
// A whole sentence about members of a VAT group, so the notice reads correctly with or without it.
// The leading space separates it from the piece before.
inline constexpr const char16_t* kJpkV7PouczeniaGroup =
    u" Niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego również na "
    u"członka grupy VAT.";
// Starts with a space too, so it can follow either of the pieces above directly.
inline constexpr const char16_t* kJpkV7PouczeniaEnd =
    u" Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie "
    u"grozi odpowiedzialność przewidziana w przepisach Kodeksu karnego skarbowego.";
