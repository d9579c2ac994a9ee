/*
 * Holds what differs between the VAT-7 forms as constant data and gives lookups over it. Each form
 * has a table of fields, lists of the positions that make up its totals, and rules that route
 * ledger entries to positions; one row of kVat7Forms ties these together. Callers first get a form
 * by version, period start or class id, then use it to find a field by position or derive a
 * field's property id. Position numbers have meaning only within one form, so a position must stay
 * paired with the form it came from. The tables refer to each other by plain numbers, so a change
 * to one usually has to be carried into the others.
 */
#include "Vat7Forms.h"

#include <iterator>

namespace {

using K = Vat7FieldKind;
using P = Vat7Page;
// The short names keep a field to one row of the tables below. The LG_VAT7 macros also expand to
// K, P, N and T, so all four must be in scope wherever those macros are used.
constexpr Vat7Column N = Vat7Column::Net;
constexpr Vat7Column T = Vat7Column::Tax;

// Captions shared by several forms.
constexpr const char* kExemptV15 =
    "1. Dostawa towarów oraz świadczenie usług, na terytorium kraju, zwolnione od podatku";
// Differs from kExemptV15 only in the comma after "usług". The two stay separate because each form
// reproduces its own printed wording; the V15 text serves the oldest form and versions 15 to 17,
// this one version 18.
constexpr const char* kExemptV18 =
    "1. Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolnione od podatku";
constexpr const char* kAbroad = "2. Dostawa towarów oraz świadczenie usług poza terytorium kraju";
constexpr const char* kArt100 =
    "2a. w tym świadczenie usług, o których mowa w art.100 ust.1 pkt 4 ustawy";
constexpr const char* kZeroV15 =
    "3. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowane stawką 0%";
constexpr const char* kZeroV18 =
    "3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%";
constexpr const char* kArt129 = "3a. w tym dostawa towarów, o której mowa w art.129 ustawy";
constexpr const char* kRate5V15 = "4. Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
                                  "opodatkowane stawką 3% albo 5%";
// From this wording on the line names 5% alone. The rules change with it: versions 16 and 17 match
// AtRate(5) where the earlier ones match AtRates(3, 5).
constexpr const char* kRate5V16 =
    "4. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowane stawką 5%";
constexpr const char* kRate5V18 =
    "4. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 5%";
// Serves versions 15, 16 and 17; the oldest form has its own text with "odpowiednio" written
// directly in its table.
constexpr const char* kRate8V15 = "5. Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
                                  "opodatkowane stawką 7% albo 8%";
constexpr const char* kRate8V18 = "5. Dostawa towarów oraz świadczenie usług na terytorium kraju, "
                                  "opodatkowane stawką 7% albo 8%";
constexpr const char* kRate23V15 =
    "6. Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
    "opodatkowane stawką 22% albo 23%";
constexpr const char* kRate23V18 = "6. Dostawa towarów oraz świadczenie usług na terytorium kraju, "
                                   "opodatkowane stawką 22% albo 23%";
constexpr const char* kWdt = "7. Wewnątrzwspólnotowa dostawa towarów";
constexpr const char* kExport = "8. Eksport towarów";
constexpr const char* kWnt = "9. Wewnątrzwspólnotowe nabycie towarów";
constexpr const char* kImportGoodsV15 =
    "10. Import towarów, podlegający rozliczeniu zgodnie z art.33a ustawy";
constexpr const char* kImportGoodsV18 =
    "10. Import towarów podlegający rozliczeniu zgodnie z art.33a ustawy";
constexpr const char* kImportServices =
    "11. Import usług z wyłączeniem usług nabywanych od podatników podatku od wartości dodanej, "
    "do których stosuje się art. 28b ustawy";
constexpr const char* kServices28b =
    "12. Import usług nabywanych od podatników podatku od wartości "
    "dodanej, do których stosuje się art. 28b ustawy";
constexpr const char* kBuyerSupplier =
    "13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca  zgodnie z "
    "art. 17 ust. 1 pkt 7 lub 8 ustawy (wypełnia dostawca)";
constexpr const char* kArt17p5 =
    "14. Dostawa towarów, dla których podatnikiem jest nabywca zgodnie "
    "z art. 17 ust. 1 pkt 5 ustawy (wypełnia nabywca)";
constexpr const char* kBuyerBuyer =
    "15. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z "
    "art. 17 ust. 1 pkt 7 lub 8 ustawy (wypełnia nabywca)";
constexpr const char* kStockTakingV15 = "16. Kwota podatku należnego od towarów i usług objętycyh "
                                        "spisem z natury, o którym mowa w art.14 ust. 5 ustawy";
// The first of the tax-only lines: it and the lines after it have a caption on a Tax field and no
// Net field beside it.
constexpr const char* kStockTaking =
    "16. Kwota podatku należnego od towarów i usług objętych spisem "
    "z natury, o którym mowa w art.14 ust. 5 ustawy";
constexpr const char* kCashReturn =
    "17. Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o którym "
    "mowa w art. 111 ust. 6 ustawy";
// The caption quotes position 24, the tax on intra-Community acquisitions in versions 15 to 18.
// The text is fixed, so it must be edited by hand if that position ever moves; the oldest form has
// its own text quoting position 34.
constexpr const char* kTransportV15 =
    "17. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, wykazanego "
    "w poz. 24, podlegającego wpłacie w terminie, o którym mowa w art.103 ust.3, w związku z "
    "ust.4 ustawy";
constexpr const char* kTransportV16 =
    "18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, wykazanego "
    "w poz. 24, podlegającego wpłacie w terminie, o którym mowa w art.103 ust.3, w związku z ust. "
    "4 ustawy";
constexpr const char* kTransportV18 =
    "18. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, wykazanego "
    "w poz. 24, podlegająca wpłacie w terminie, o którym mowa w art.103 ust.3, w związku z ust. 4 "
    "ustawy";
// Used from version 17 on, at position 39. Like the transport line it is subtracted from the
// output tax total, because the amount is paid under separate deadlines.
constexpr const char* kFuelsV17 =
    "19. Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych, podlegającego wpłacie "
    "w terminach, o których mowa w art.103 ust.5a i 5b ustawy";
constexpr const char* kFuelsV18 =
    "19. Kwota podatku od wewnątrzwspólnotowego nabycia paliw silnikowych, podlegająca wpłacie w "
    "terminach, o których mowa w art.103 ust.5a i 5b ustawy";

constexpr const char* kCarried =
    "Kwota nadwyżki z poprzedniej deklaracji (kwota z poz. \"Kwota do przeniesienia na następny "
    "okres rozliczeniowy\" z poprzedniej deklaracji lub wynikająca z decyzji)";
// Used by the oldest form alone, at position 48; the later forms have no such input line.
constexpr const char* kStockInput = "Kwota podatku naliczonego wynikającego ze spisu natury, o "
                                    "którym mowa w art.113 ust.5 ustawy";
constexpr const char* kFixedAssets =
    "Nabycie towarów i usług zaliczanych u podatników do środków trwałych";
constexpr const char* kOtherAcq = "Nabycie towarów i usług pozostałych";
constexpr const char* kCorrFixed = "Korekta podatku naliczonego od nabycia środków trwałych";
constexpr const char* kCorrOther = "Korekta podatku naliczonego od pozostałych nabyć";
// Present from version 15 on, while the art. 89b ust. 4 counterpart below is an amount only in
// versions 17 and 18. Up to version 16 that increase is merely declared by the flag
// kArt89bIncrease.
constexpr const char* kCorr89b1 =
    "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy";
constexpr const char* kCorr89b4 =
    "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy";

constexpr const char* kCashDeducted =
    "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia "
    "w danym okresie rozliczeniowym";
constexpr const char* kAbandoned = "Kwota podatku objęta zaniechaniem poboru";
constexpr const char* kCashRefunded =
    "Kwota wydatkowana na zakup kas rejestrujących, przysługująca "
    "do zwrotu w danym okresie rozliczeniowym";
// Exists only on version 18, where it takes position 58 and pushes the 25, 60 and 180 day refunds
// to 59, 60 and 61.
constexpr const char* kVatAccount = "na rachunek VAT:";
constexpr const char* kRefund25 = "w terminie 25 dni:";
constexpr const char* kRefund60 = "w terminie 60 dni:";
constexpr const char* kRefund180 = "w terminie 180 dni:";

constexpr const char* kArt119 = "art. 119 ustawy";
constexpr const char* kArt120 = "art. 120 ust. 4 lub 5 ustawy";
constexpr const char* kArt122 = "art. 122 ustawy";
constexpr const char* kArt136 = "art. 136 ustawy";
// A yes/no statement on the forms up to version 16. Version 17 drops the flag and has the amount
// itself at position 50.
constexpr const char* kArt89bIncrease = "Podatnik w okresie rozliczeniowym dokonał zwiększenia "
                                        "podatku naliczonego na podstawie art.89b ust.4 ustawy";
constexpr const char* kArt108d =
    "Podatnik korzysta z obniżenia zobowiązania podatkowego, o którym mowa w art. 108d ustawy";
// Quotes position 58, which is the kVatAccount amount in kV18Fields; the number in the text and
// the row there have to stay equal.
constexpr const char* kVatAccountRequest =
    "Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)";
// This caption and the next two are used through LG_VAT7_ATTACHMENTS, so they cover the forms up
// to version 17. Version 18 spells out longer texts in its own table.
constexpr const char* kRefundRequest = "Wniosek o zwrot podatku";
constexpr const char* kAccelerated = "Wniosek o przyspieszenie zwrotu podatku";
constexpr const char* kVatZd = "VAT-ZD";

// The others page as the forms up to version 17 have it, after the flags of art. 119-136.
#define LG_VAT7_ATTACHMENTS(first)                                                                 \
    {(first), K::Flag, P::Others, T, kRefundRequest},                                              \
        {(first) + 1, K::Flag, P::Others, T, kAccelerated},                                        \
        {(first) + 2, K::VatZdFlag, P::Others, T, kVatZd},                                         \
        {(first) + 3, K::Count, P::Others, T, nullptr},                                            \
        {(first) + 4, K::FirstName, P::Others, T, nullptr},                                        \
    {                                                                                              \
        (first) + 5, K::LastName, P::Others, T, nullptr                                            \
    }

// Each row gives position, kind, page, column and caption, with a final true for a "w tym" line. A
// Tax amount with a null caption belongs to the Net row directly before it, as 26 does to 25.
// Positions 45, 46, 55, 58, 60, 61 and 65 are missing here because they are not plain fields; they
// are named separately in the form's row of kVat7Forms. The order of rows matters too, since
// Vat7PropertyId counts them.
constexpr Vat7Field kOldestFields[] = {
    {20, K::Amount, P::OutputTax, N, kExemptV15},
    {21, K::Amount, P::OutputTax, N, kAbroad},
    {22, K::Amount, P::OutputTax, N, kArt100, true},
    {23, K::Amount, P::OutputTax, N, kZeroV15},
    {24, K::Amount, P::OutputTax, N, kArt129, true},
    {25, K::Amount, P::OutputTax, N,
     "4. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowane stawką "
     "odpowiednio 3% albo 5%"},
    {26, K::Amount, P::OutputTax, T, nullptr},
    {27, K::Amount, P::OutputTax, N,
     "5. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowane stawką "
     "odpowiednio 7% albo 8%"},
    {28, K::Amount, P::OutputTax, T, nullptr},
    {29, K::Amount, P::OutputTax, N,
     "6. Dostawa towarów oraz świadczenie usług, na terytorium kraju, opodatkowane stawką "
     "odpowiednio 22% albo 23%"},
    {30, K::Amount, P::OutputTax, T, nullptr},
    {31, K::Amount, P::OutputTax, N, kWdt},
    {32, K::Amount, P::OutputTax, N, kExport},
    {33, K::Amount, P::OutputTax, N, kWnt},
    {34, K::Amount, P::OutputTax, T, nullptr},
    {35, K::Amount, P::OutputTax, N, kImportGoodsV15},
    {36, K::Amount, P::OutputTax, T, nullptr},
    {37, K::Amount, P::OutputTax, N, "11. Import usług"},
    {38, K::Amount, P::OutputTax, T, nullptr},
    {39, K::Amount, P::OutputTax, N,
     "11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się "
     "art.28b ustawy",
     true},
    {40, K::Amount, P::OutputTax, T, nullptr},
    {41, K::Amount, P::OutputTax, N,
     "12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz.42 "
     "wypełnia tylko nabywca)"},
    {42, K::Amount, P::OutputTax, T, nullptr},
    {43, K::Amount, P::OutputTax, T,
     "13. Kwota podatku naleznego od towarów i usług objętycyh spisem z natury, o którym mowa w "
     "art.14 ust.6 ustawy"},
    {44, K::Amount, P::OutputTax, T,
     "14. Kwota podatku naleznego od wewnątrzwspólnotowego nabycia środków transportu, wykazanego "
     "w poz. 34, podlegającego wpłacie w terminie, o którym mowa w art.103 ust.3, w związku z "
     "ust.4 ustawy"},
    {47, K::Amount, P::InputTax, T, kCarried},
    {48, K::Amount, P::InputTax, T, kStockInput},
    {49, K::Amount, P::InputTax, N, kFixedAssets},
    {50, K::Amount, P::InputTax, T, nullptr},
    {51, K::Amount, P::InputTax, N, kOtherAcq},
    {52, K::Amount, P::InputTax, T, nullptr},
    {53, K::Amount, P::InputTax, T, kCorrFixed},
    {54, K::Amount, P::InputTax, T, kCorrOther},
    {56, K::Amount, P::PayableTax, T, kCashDeducted},
    {57, K::Amount, P::PayableTax, T, kAbandoned},
    {59, K::Amount, P::PayableTax, T, kCashRefunded},
    {62, K::Amount, P::PayableTax, T, kRefund25},
    {63, K::Amount, P::PayableTax, T, kRefund60},
    {64, K::Amount, P::PayableTax, T, kRefund180},
    {66, K::Flag, P::Others, T, kArt119},
    {67, K::Flag, P::Others, T, kArt120},
    {68, K::Flag, P::Others, T, kArt122},
    {69, K::Flag, P::Others, T, kArt136},
    {70, K::Flag, P::Others, T, kArt89bIncrease},
    LG_VAT7_ATTACHMENTS(71),
    {78, K::Phone, P::Others, T, nullptr},
    {79, K::FillDate, P::Others, T, nullptr},
};

// Numbering starts at 10 here, not 20, so no position carries over from the oldest form. Position
// 70 is listed as Unused: it still occupies a place in the table, and removing it would lower the
// property ids of the phone and fill date rows by one.
constexpr Vat7Field kV15Fields[] = {
    {10, K::Amount, P::OutputTax, N, kExemptV15},
    {11, K::Amount, P::OutputTax, N, kAbroad},
    {12, K::Amount, P::OutputTax, N, kArt100, true},
    {13, K::Amount, P::OutputTax, N, kZeroV15},
    {14, K::Amount, P::OutputTax, N, kArt129, true},
    {15, K::Amount, P::OutputTax, N, kRate5V15},
    {16, K::Amount, P::OutputTax, T, nullptr},
    {17, K::Amount, P::OutputTax, N, kRate8V15},
    {18, K::Amount, P::OutputTax, T, nullptr},
    {19, K::Amount, P::OutputTax, N, kRate23V15},
    {20, K::Amount, P::OutputTax, T, nullptr},
    {21, K::Amount, P::OutputTax, N, kWdt},
    {22, K::Amount, P::OutputTax, N, kExport},
    {23, K::Amount, P::OutputTax, N, kWnt},
    {24, K::Amount, P::OutputTax, T, nullptr},
    {25, K::Amount, P::OutputTax, N, kImportGoodsV15},
    {26, K::Amount, P::OutputTax, T, nullptr},
    {27, K::Amount, P::OutputTax, N, kImportServices},
    {28, K::Amount, P::OutputTax, T, nullptr},
    {29, K::Amount, P::OutputTax, N, kServices28b},
    {30, K::Amount, P::OutputTax, T, nullptr},
    {31, K::Amount, P::OutputTax, N, kBuyerSupplier},
    {32, K::Amount, P::OutputTax, N, kArt17p5},
    {33, K::Amount, P::OutputTax, T, nullptr},
    {34, K::Amount, P::OutputTax, N, kBuyerBuyer},
    {35, K::Amount, P::OutputTax, T, nullptr},
    {36, K::Amount, P::OutputTax, T, kStockTakingV15},
    {37, K::Amount, P::OutputTax, T, kTransportV15},
    {40, K::Amount, P::InputTax, T, kCarried},
    {41, K::Amount, P::InputTax, N, kFixedAssets},
    {42, K::Amount, P::InputTax, T, nullptr},
    {43, K::Amount, P::InputTax, N, kOtherAcq},
    {44, K::Amount, P::InputTax, T, nullptr},
    {45, K::Amount, P::InputTax, T, kCorrFixed},
    {46, K::Amount, P::InputTax, T, kCorrOther},
    {47, K::Amount, P::InputTax, T, kCorr89b1},
    {49, K::Amount, P::PayableTax, T, kCashDeducted},
    {50, K::Amount, P::PayableTax, T, kAbandoned},
    {52, K::Amount, P::PayableTax, T, kCashRefunded},
    {55, K::Amount, P::PayableTax, T, kRefund25},
    {56, K::Amount, P::PayableTax, T, kRefund60},
    {57, K::Amount, P::PayableTax, T, kRefund180},
    {59, K::Flag, P::Others, T, kArt119},
    {60, K::Flag, P::Others, T, kArt120},
    {61, K::Flag, P::Others, T, kArt122},
    {62, K::Flag, P::Others, T, kArt136},
    {63, K::Flag, P::Others, T, kArt89bIncrease},
    LG_VAT7_ATTACHMENTS(64),
    {70, K::Unused, P::Others, T, nullptr},
    {71, K::Phone, P::Others, T, nullptr},
    {72, K::FillDate, P::Others, T, nullptr},
};

// Equal to version 15 in its positions up to 36. The new line at 37 moves what follows up by one:
// transport goes from 37 to 38 and the carried-over amount from 40 to 41. Code that handles both
// versions must not reuse these numbers.
constexpr Vat7Field kV16Fields[] = {
    {10, K::Amount, P::OutputTax, N, kExemptV15},
    {11, K::Amount, P::OutputTax, N, kAbroad},
    {12, K::Amount, P::OutputTax, N, kArt100, true},
    {13, K::Amount, P::OutputTax, N, kZeroV15},
    {14, K::Amount, P::OutputTax, N, kArt129, true},
    {15, K::Amount, P::OutputTax, N, kRate5V16},
    {16, K::Amount, P::OutputTax, T, nullptr},
    {17, K::Amount, P::OutputTax, N, kRate8V15},
    {18, K::Amount, P::OutputTax, T, nullptr},
    {19, K::Amount, P::OutputTax, N, kRate23V15},
    {20, K::Amount, P::OutputTax, T, nullptr},
    {21, K::Amount, P::OutputTax, N, kWdt},
    {22, K::Amount, P::OutputTax, N, kExport},
    {23, K::Amount, P::OutputTax, N, kWnt},
    {24, K::Amount, P::OutputTax, T, nullptr},
    {25, K::Amount, P::OutputTax, N, kImportGoodsV15},
    {26, K::Amount, P::OutputTax, T, nullptr},
    {27, K::Amount, P::OutputTax, N, kImportServices},
    {28, K::Amount, P::OutputTax, T, nullptr},
    {29, K::Amount, P::OutputTax, N, kServices28b},
    {30, K::Amount, P::OutputTax, T, nullptr},
    {31, K::Amount, P::OutputTax, N, kBuyerSupplier},
    {32, K::Amount, P::OutputTax, N, kArt17p5},
    {33, K::Amount, P::OutputTax, T, nullptr},
    {34, K::Amount, P::OutputTax, N, kBuyerBuyer},
    {35, K::Amount, P::OutputTax, T, nullptr},
    {36, K::Amount, P::OutputTax, T, kStockTaking},
    {37, K::Amount, P::OutputTax, T, kCashReturn},
    {38, K::Amount, P::OutputTax, T, kTransportV16},
    {41, K::Amount, P::InputTax, T, kCarried},
    {42, K::Amount, P::InputTax, N, kFixedAssets},
    {43, K::Amount, P::InputTax, T, nullptr},
    {44, K::Amount, P::InputTax, N, kOtherAcq},
    {45, K::Amount, P::InputTax, T, nullptr},
    {46, K::Amount, P::InputTax, T, kCorrFixed},
    {47, K::Amount, P::InputTax, T, kCorrOther},
    {48, K::Amount, P::InputTax, T, kCorr89b1},
    {50, K::Amount, P::PayableTax, T, kCashDeducted},
    {51, K::Amount, P::PayableTax, T, kAbandoned},
    {53, K::Amount, P::PayableTax, T, kCashRefunded},
    {56, K::Amount, P::PayableTax, T, kRefund25},
    {57, K::Amount, P::PayableTax, T, kRefund60},
    {58, K::Amount, P::PayableTax, T, kRefund180},
    {60, K::Flag, P::Others, T, kArt119},
    {61, K::Flag, P::Others, T, kArt120},
    {62, K::Flag, P::Others, T, kArt122},
    {63, K::Flag, P::Others, T, kArt136},
    {64, K::Flag, P::Others, T, kArt89bIncrease},
    LG_VAT7_ATTACHMENTS(65),
    {71, K::Unused, P::Others, T, nullptr},
    {72, K::Phone, P::Others, T, nullptr},
    {73, K::FillDate, P::Others, T, nullptr},
};

// Versions 17 and 18 share the output and input sections but for a few captions.
#define LG_VAT7_OUTPUT_V17(exempt, zero, rate5, rate8, rate23, importGoods, transport, fuels)      \
    {10, K::Amount, P::OutputTax, N, exempt}, {11, K::Amount, P::OutputTax, N, kAbroad},           \
        {12, K::Amount, P::OutputTax, N, kArt100, true}, {13, K::Amount, P::OutputTax, N, zero},   \
        {14, K::Amount, P::OutputTax, N, kArt129, true}, {15, K::Amount, P::OutputTax, N, rate5},  \
        {16, K::Amount, P::OutputTax, T, nullptr}, {17, K::Amount, P::OutputTax, N, rate8},        \
        {18, K::Amount, P::OutputTax, T, nullptr}, {19, K::Amount, P::OutputTax, N, rate23},       \
        {20, K::Amount, P::OutputTax, T, nullptr}, {21, K::Amount, P::OutputTax, N, kWdt},         \
        {22, K::Amount, P::OutputTax, N, kExport}, {23, K::Amount, P::OutputTax, N, kWnt},         \
        {24, K::Amount, P::OutputTax, T, nullptr}, {25, K::Amount, P::OutputTax, N, importGoods},  \
        {26, K::Amount, P::OutputTax, T, nullptr},                                                 \
        {27, K::Amount, P::OutputTax, N, kImportServices},                                         \
        {28, K::Amount, P::OutputTax, T, nullptr}, {29, K::Amount, P::OutputTax, N, kServices28b}, \
        {30, K::Amount, P::OutputTax, T, nullptr},                                                 \
        {31, K::Amount, P::OutputTax, N, kBuyerSupplier},                                          \
        {32, K::Amount, P::OutputTax, N, kArt17p5}, {33, K::Amount, P::OutputTax, T, nullptr},     \
        {34, K::Amount, P::OutputTax, N, kBuyerBuyer}, {35, K::Amount, P::OutputTax, T, nullptr},  \
        {36, K::Amount, P::OutputTax, T, kStockTaking},                                            \
        {37, K::Amount, P::OutputTax, T, kCashReturn},                                             \
        {38, K::Amount, P::OutputTax, T, transport}, {39, K::Amount, P::OutputTax, T, fuels},      \
        {42, K::Amount, P::InputTax, T, kCarried}, {43, K::Amount, P::InputTax, N, kFixedAssets},  \
        {44, K::Amount, P::InputTax, T, nullptr}, {45, K::Amount, P::InputTax, N, kOtherAcq},      \
        {46, K::Amount, P::InputTax, T, nullptr}, {47, K::Amount, P::InputTax, T, kCorrFixed},     \
        {48, K::Amount, P::InputTax, T, kCorrOther}, {49, K::Amount, P::InputTax, T, kCorr89b1},   \
        {50, K::Amount, P::InputTax, T, kCorr89b4},                                                \
        {52, K::Amount, P::PayableTax, T, kCashDeducted},                                          \
        {53, K::Amount, P::PayableTax, T, kAbandoned},                                             \
    {                                                                                              \
        55, K::Amount, P::PayableTax, T, kCashRefunded                                             \
    }

// The macro supplies positions 10 to 55 and leaves its last element without a comma, so the comma
// after the call is required. The refund rows follow at 58, because 56 and 57 are named in
// kVat7Forms and are not fields. Position 72 has no row at all, unlike the Unused rows of versions
// 15 and 16, so it takes up no property id.
constexpr Vat7Field kV17Fields[] = {
    LG_VAT7_OUTPUT_V17(kExemptV15, kZeroV15, kRate5V16, kRate8V15, kRate23V15, kImportGoodsV15,
                       kTransportV16, kFuelsV17),
    {58, K::Amount, P::PayableTax, T, kRefund25},
    {59, K::Amount, P::PayableTax, T, kRefund60},
    {60, K::Amount, P::PayableTax, T, kRefund180},
    {62, K::Flag, P::Others, T, kArt119},
    {63, K::Flag, P::Others, T, kArt120},
    {64, K::Flag, P::Others, T, kArt122},
    {65, K::Flag, P::Others, T, kArt136},
    LG_VAT7_ATTACHMENTS(66),
    {73, K::Phone, P::Others, T, nullptr},
    {74, K::FillDate, P::Others, T, nullptr},
};

// Shares positions 10 to 55 with version 17 and differs from 58 on: the VAT account refund is
// inserted there, flags 67 and 68 are new, and an e-mail row stands between the last name and the
// phone. For that reason it does not use LG_VAT7_ATTACHMENTS.
constexpr Vat7Field kV18Fields[] = {
    LG_VAT7_OUTPUT_V17(kExemptV18, kZeroV18, kRate5V18, kRate8V18, kRate23V18, kImportGoodsV18,
                       kTransportV18, kFuelsV18),
    {58, K::Amount, P::PayableTax, T, kVatAccount},
    {59, K::Amount, P::PayableTax, T, kRefund25},
    {60, K::Amount, P::PayableTax, T, kRefund60},
    {61, K::Amount, P::PayableTax, T, kRefund180},
    {63, K::Flag, P::Others, T, kArt119},
    {64, K::Flag, P::Others, T, kArt120},
    {65, K::Flag, P::Others, T, kArt122},
    {66, K::Flag, P::Others, T, kArt136},
    {67, K::Flag, P::Others, T, kArt108d},
    {68, K::Flag, P::Others, T, kVatAccountRequest},
    {69, K::Flag, P::Others, T, "Wniosek o zwrot podatku (VAT-ZZ)"},
    {70, K::Flag, P::Others, T, "Wniosek o przyspieszenie zwrotu podatku (VAT-ZT)"},
    {71, K::VatZdFlag, P::Others, T,
     "Zawiadomienie o skorygowaniu podstawy opodatkowania oraz kwoty podatku należnego (VAT-ZD)"},
    {72, K::FirstName, P::Others, T, nullptr},
    {73, K::LastName, P::Others, T, nullptr},
    {74, K::Email, P::Others, T, nullptr},
    {75, K::Phone, P::Others, T, nullptr},
    {76, K::FillDate, P::Others, T, nullptr},
};

#undef LG_VAT7_ATTACHMENTS
#undef LG_VAT7_OUTPUT_V17

// Totals.
constexpr Vat7Term kOldestOutputNet[] = {{20}, {21}, {23}, {25}, {27}, {29},
                                         {31}, {32}, {33}, {35}, {37}, {41}};
// A term is a position with an optional factor, and -1 subtracts. Position 44 is transport tax
// already contained in 34: with 230 in 34, of which 50 is repeated in 44, the two contribute 230 -
// 50 = 180. Position 40 is absent because it is a part of 38.
constexpr Vat7Term kOldestOutputTax[] = {{26}, {28}, {30}, {34}, {36}, {38}, {42}, {43}, {44, -1}};
// Adds the carried-over surplus, tax amounts and corrections. The net values 49 and 51 stay out,
// as they are the bases of 50 and 52.
constexpr Vat7Term kOldestInput[] = {{47}, {48}, {50}, {52}, {53}, {54}};
// The refund deadlines of this form; together they are the refund split up by term.
constexpr Vat7Term kOldestRefunds[] = {{62}, {63}, {64}};

// One list serves versions 15 to 18, whose net positions are the same. It skips 12 and 14, the "w
// tym" lines: with 500 in 11, of which 200 in 12, and 300 in 13, of which 100 in 14, these lines
// add 800 and not 1100.
constexpr Vat7Term kOutputNet[] = {{10}, {11}, {13}, {15}, {17}, {19}, {21}, {22},
                                   {23}, {25}, {27}, {29}, {31}, {32}, {34}};
// The sign belongs to the meaning and not to the number: 37 is subtracted here as the transport
// line, but in versions 16 to 18 position 37 is the returned cash register relief and is added.
constexpr Vat7Term kV15OutputTax[] = {{16}, {18}, {20}, {24}, {26},    {28},
                                      {30}, {33}, {35}, {36}, {37, -1}};
// The returned relief at 37 raises the tax due, and the transport line, now at 38, lowers it.
constexpr Vat7Term kV16OutputTax[] = {{16}, {18}, {20}, {24}, {26}, {28},
                                      {30}, {33}, {35}, {36}, {37}, {38, -1}};
// Used by versions 17 and 18 alike. Both 38 and 39 are taken off, since their tax is settled
// separately: with 1000 in 24, 100 in 38 and 300 in 39, the three give 600.
constexpr Vat7Term kV17OutputTax[] = {{16}, {18}, {20}, {24}, {26},     {28},    {30},
                                      {33}, {35}, {36}, {37}, {38, -1}, {39, -1}};
// The first term of each input list is the surplus carried over from the previous declaration, so
// it counts as deductible tax of this period.
constexpr Vat7Term kV15Input[] = {{40}, {42}, {44}, {45}, {46}, {47}};
constexpr Vat7Term kV16Input[] = {{41}, {43}, {45}, {46}, {47}, {48}};
// One term longer than version 16 because of the art. 89b ust. 4 correction at 50; version 18 uses
// the same list.
constexpr Vat7Term kV17Input[] = {{42}, {44}, {46}, {47}, {48}, {49}, {50}};
constexpr Vat7Term kV15Refunds[] = {{55}, {56}, {57}};
constexpr Vat7Term kV16Refunds[] = {{56}, {57}, {58}};
constexpr Vat7Term kV17Refunds[] = {{58}, {59}, {60}};
// Version 18 needs its own list for the fourth refund position. With the version 17 list, the 180
// day refund at 61 would be left out of the sum.
constexpr Vat7Term kV18Refunds[] = {{58}, {59}, {60}, {61}};

// Filling.
using enum Lgdataspace::VatQualificationCode;
using enum Lgdataspace::SpecialVatQualification;
using enum Vat7Side;
using Lgdataspace::kVatRateExempt;
using Lgdataspace::When;

// Each rule pairs a condition with a side and the net and tax positions, in that order; 0 means
// there is no position for that column, as for exempt sales. Acquisitions taxed by the buyer have
// a rule on both sides: Wnt with 1000 net and 230 tax belongs in 33 and 34 as output and in 51 and
// 52 as input. The seller's and the buyer's reverse charge share net position 41, but only the
// buyer's rule names tax position 42. Corrections, the carried-over surplus and the "w tym" lines
// have no rule here.
constexpr Vat7Contribution kOldestContributions[] = {
    {When(Kraj).AtRate(kVatRateExempt), Output, {20, 0}},
    {When(Kraj).AtRate(0), Output, {23, 0}},
    {When(Kraj).AtRates(3, 5), Output, {25, 26}},
    {When(Kraj).AtRates(7, 8), Output, {27, 28}},
    {When(Kraj).AtRates(22, 23), Output, {29, 30}},
    {When(Zagranica), Output, {21, 0}},
    {When(Wdt), Output, {31, 0}},
    {When(Eksport), Output, {32, 0}},
    {When(Wnt), Output, {33, 34}},
    {When(Wnt), Input, {51, 52}},
    {When(ImportTowarow), Output, {35, 36}},
    {When(ImportTowarow), Input, {51, 52}},
    {When(ImportUslug), Output, {37, 38}},
    {When(ImportUslug), Input, {51, 52}},
    {When(SprzedazPodatnikNabywca), Output, {41, 0}},
    {When(NabycieSt), Input, {49, 50}},
    {When(NabyciePodatnikNabywca), Output, {41, 42}},
    {When(NabyciePodatnikNabywca), Input, {51, 52}},
    {When(NabyciePozostale), Input, {51, 52}},
};
// Reverse charge is now split: the supplier goes to 31 and the buyer to 34 and 35. Positions 29,
// 30, 32 and 33 count in the totals but have no rule, since these conditions do not tell art. 28b
// services or art. 17 ust. 1 pkt 5 goods apart; such entries fall under 27 and 28 or 34 and 35.
constexpr Vat7Contribution kV15Contributions[] = {
    {When(Kraj).AtRate(kVatRateExempt), Output, {10, 0}},
    {When(Kraj).AtRate(0), Output, {13, 0}},
    {When(Kraj).AtRates(3, 5), Output, {15, 16}},
    {When(Kraj).AtRates(7, 8), Output, {17, 18}},
    {When(Kraj).AtRates(22, 23), Output, {19, 20}},
    {When(Zagranica), Output, {11, 0}},
    {When(Wdt), Output, {21, 0}},
    {When(Eksport), Output, {22, 0}},
    {When(Wnt), Output, {23, 24}},
    {When(Wnt), Input, {43, 44}},
    {When(ImportTowarow), Output, {25, 26}},
    {When(ImportTowarow), Input, {43, 44}},
    {When(ImportUslug), Output, {27, 28}},
    {When(ImportUslug), Input, {43, 44}},
    {When(SprzedazPodatnikNabywca), Output, {31, 0}},
    {When(NabycieSt), Input, {41, 42}},
    {When(NabyciePodatnikNabywca), Output, {34, 35}},
    {When(NabyciePodatnikNabywca), Input, {43, 44}},
    {When(NabyciePozostale), Input, {43, 44}},
};
// The output positions are those of version 15, but the input ones are one higher, 42 to 45 in
// place of 41 to 44. Copying an input rule between the two tables unchanged would put net amounts
// into tax positions and the other way round.
constexpr Vat7Contribution kV16Contributions[] = {
    {When(Kraj).AtRate(kVatRateExempt), Output, {10, 0}},
    {When(Kraj).AtRate(0), Output, {13, 0}},
    {When(Kraj).AtRate(5), Output, {15, 16}},
    {When(Kraj).AtRates(7, 8), Output, {17, 18}},
    {When(Kraj).AtRates(22, 23), Output, {19, 20}},
    {When(Zagranica), Output, {11, 0}},
    {When(Wdt), Output, {21, 0}},
    {When(Eksport), Output, {22, 0}},
    {When(Wnt), Output, {23, 24}},
    {When(Wnt), Input, {44, 45}},
    {When(ImportTowarow), Output, {25, 26}},
    {When(ImportTowarow), Input, {44, 45}},
    {When(ImportUslug), Output, {27, 28}},
    {When(ImportUslug), Input, {44, 45}},
    {When(SprzedazPodatnikNabywca), Output, {31, 0}},
    {When(NabycieSt), Input, {42, 43}},
    {When(NabyciePodatnikNabywca), Output, {34, 35}},
    {When(NabyciePodatnikNabywca), Input, {44, 45}},
    {When(NabyciePozostale), Input, {44, 45}},
};
// Serves versions 17 and 18, which is possible because no rule goes beyond position 50 and the two
// forms differ only later. With and Without pairs split a kind of entry: imported services go
// either to 29 and 30 or to 27 and 28, never both. The rules for 12 and 14 instead repeat part of
// what the rules for 11 and 13 cover, which matches their "w tym" lines. The Inne rules name only
// a tax position, so they fill the tax-only lines and the input corrections.
constexpr Vat7Contribution kV17Contributions[] = {
    {When(Kraj).AtRate(kVatRateExempt), Output, {10, 0}},
    {When(Kraj).AtRate(0), Output, {13, 0}},
    {When(Kraj).AtRate(0).With(Art129Supply), Output, {14, 0}},
    {When(Kraj).AtRate(5), Output, {15, 16}},
    {When(Kraj).AtRates(7, 8), Output, {17, 18}},
    {When(Kraj).AtRates(22, 23), Output, {19, 20}},
    {When(Zagranica), Output, {11, 0}},
    {When(Zagranica).With(Art100Services), Output, {12, 0}},
    {When(Wdt), Output, {21, 0}},
    {When(Eksport), Output, {22, 0}},
    {When(Wnt), Output, {23, 24}},
    {When(Wnt), Input, {45, 46}},
    {When(ImportTowarow), Output, {25, 26}},
    {When(ImportTowarow), Input, {45, 46}},
    {When(ImportUslug).Without(Art28bImportOfServices), Output, {27, 28}},
    {When(ImportUslug).With(Art28bImportOfServices), Output, {29, 30}},
    {When(ImportUslug), Input, {45, 46}},
    {When(SprzedazPodatnikNabywca), Output, {31, 0}},
    {When(NabycieSt), Input, {43, 44}},
    {When(NabyciePodatnikNabywca).Without(BuyerTaxedGoods), Output, {34, 35}},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods), Output, {32, 33}},
    {When(NabyciePodatnikNabywca), Input, {45, 46}},
    {When(NabyciePozostale), Input, {45, 46}},
    {When(Inne).FirstOf(StockTakingTax), Output, {0, 36}},
    {When(Inne).FirstOf(CashRegisterRefund), Output, {0, 37}},
    {When(Inne).FirstOf(MeansOfTransportWnt), Output, {0, 38}},
    {When(Inne).FirstOf(Art103GoodsWnt), Output, {0, 39}},
    {When(Inne).FirstOf(FixedAssetsInputCorrection), Input, {0, 47}},
    {When(Inne).FirstOf(OtherInputCorrection), Input, {0, 48}},
    {When(Inne).FirstOf(Art89b1Correction), Input, {0, 49}},
    {When(Inne).FirstOf(Art89b4Correction), Input, {0, 50}},
};

// Two grammatical cases of the same Polish noun. The forms up to version 16 use this one, versions
// 17 and 18 the other.
constexpr const char* kPodatku = "podatku";
constexpr const char* kPodatkiem = "podatkiem";

} // namespace

// Rows are initialized by place, so swapping two neighbouring numbers still compiles. Order of
// rows must follow the values of Vat7Version, because Vat7FormOf indexes by them. The seven
// numbers after the field table are exactly the positions that table skips, and the three after
// the refund list repeat the cash register and abandoned-tax positions, so both groups change
// whenever fields are renumbered. In each row the seventh value plus 7 plus the number of fields
// equals the sixth, as in 562 + 7 + 52 = 621, so a new field upsets that too.
const Vat7Form kVat7Forms[kVat7VersionCount] = {
    {Vat7Version::Oldest,
     "",
     30,
     31,
     642,
     621,
     562,
     0,
     20160101,
     kOldestFields,
     45,
     46,
     55,
     58,
     60,
     61,
     65,
     kOldestOutputNet,
     kOldestOutputTax,
     kOldestInput,
     kOldestRefunds,
     56,
     57,
     59,
     false,
     kOldestContributions,
     false,
     kPodatku,
     "TVat7Script"},
    {Vat7Version::V15,
     "_v15",
     52,
     53,
     1182,
     1165,
     1102,
     20160101,
     20160701,
     kV15Fields,
     38,
     39,
     48,
     51,
     53,
     54,
     58,
     kOutputNet,
     kV15OutputTax,
     kV15Input,
     kV15Refunds,
     49,
     50,
     52,
     true,
     kV15Contributions,
     false,
     kPodatku,
     "TVat7_v15Script"},
    {Vat7Version::V16,
     "_v16",
     54,
     55,
     1282,
     1266,
     1202,
     20160701,
     20170101,
     kV16Fields,
     39,
     40,
     49,
     52,
     54,
     55,
     59,
     kOutputNet,
     kV16OutputTax,
     kV16Input,
     kV16Refunds,
     50,
     51,
     53,
     true,
     kV16Contributions,
     false,
     kPodatku,
     "TVat7_v16Script"},
    {Vat7Version::V17,
     "_v17",
     56,
     57,
     1382,
     1366,
     1302,
     20170101,
     20180701,
     kV17Fields,
     40,
     41,
     51,
     54,
     56,
     57,
     61,
     kOutputNet,
     kV17OutputTax,
     kV17Input,
     kV17Refunds,
     52,
     53,
     55,
     true,
     kV17Contributions,
     false,
     kPodatkiem,
     "TVat7_v17Script"},
    {Vat7Version::V18,
     "_v18",
     61,
     62,
     1482,
     1469,
     1402,
     20180701,
     0,
     kV18Fields,
     40,
     41,
     51,
     54,
     56,
     57,
     62,
     kOutputNet,
     kV17OutputTax,
     kV17Input,
     kV18Refunds,
     52,
     53,
     55,
     true,
     kV17Contributions,
     true,
     kPodatkiem,
     "TVat7_v18Script"},
};

// Returns a reference into the static table, so it stays valid for the whole run and two forms can
// be compared by address.
const Vat7Form& Vat7FormOf(Vat7Version version)
{
    // There is no range check: the version must be one of the enumerators that has a row, with
    // Oldest equal to 0.
    return kVat7Forms[int(version)];
}

// Picks the form by the first day of the declared period, not by the day of filing: a declaration
// for June 2018 made in July still gets version 17.
const Vat7Form& Vat7FormForPeriodStart(TDateTime firstDay)
{
    const DateParts d = DecodeDate(firstDay);
    // Packs the date into one number that sorts like the date: 1 July 2016 becomes 20160000 + 700
    // + 1 = 20160701. Any time of day is dropped.
    const int ymd = d.Year * 10000 + d.Month * 100 + d.Day;
    // The start is inclusive and the end exclusive, with 0 for an open end. 20160701 therefore
    // fails version 15, which ends there, and matches version 16, which starts there. When a new
    // form is added, its start must equal the end given to the one before, or dates fall into a
    // gap or to the earlier row.
    for (const Vat7Form& form : kVat7Forms)
        if ((form.ValidFromYmd == 0 || ymd >= form.ValidFromYmd) &&
            (form.ValidToYmd == 0 || ymd < form.ValidToYmd))
            return form;
    // The present ranges cover all dates without a gap, so this is reached only if an edit to the
    // table opens one; it keeps the function returning a valid form.
    return kVat7Forms[0];
}

// Separate from the choice of form: version 18 has no end date, so Vat7FormForPeriodStart still
// returns it for these later periods, and a caller that cares must ask here as well.
bool FiledAsJpkV7(TDateTime firstDay)
{
    return firstDay >= EncodeDate(2020, 10, 1);
}

// Either of a form's two class ids leads to it. The first match wins, so an id must not be
// repeated in another row.
const Vat7Form* Vat7FormOfClass(int classId)
{
    for (const Vat7Form& form : kVat7Forms)
        if (form.DataClassId == classId || form.DeclarationClassId == classId)
            return &form;
    // An id that belongs to no form is an ordinary result, so the caller has to test for null.
    return nullptr;
}

// The same number can mean different things: 58 is the VAT account refund in version 18, the 25
// day refund in version 17 and the 180 day refund in version 16.
const Vat7Field* FindVat7Field(const Vat7Form& form, int position)
{
    for (const Vat7Field& field : form.Fields)
        if (field.Position == position)
            return &field;
    // Null also comes back for positions that exist on the form but not among its fields, such as
    // the output totals at 45 and 46 of the oldest form.
    return nullptr;
}

// The id comes from the row's place in the table and not from its position number. Inserting,
// removing or moving a row changes the ids of the rows after it.
unsigned Vat7PropertyId(const Vat7Form& form, const Vat7Field& field)
{
    // Subtracting addresses gives the index, so the field must be an element of this very form's
    // table, as FindVat7Field returns it; a copy or another form's field gives a meaningless
    // result. On the oldest form, position 47 is the 26th row, index 25, so with a FirstPropertyId
    // of 562 its id is 562 + 7 + 25 = 594.
    return form.FirstPropertyId + 7 + unsigned(&field - form.Fields.data());
}
