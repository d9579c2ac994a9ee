/*
 * Holds the VAT marking tables and the widget-free rules that the markings windows apply to them.
 * Each table row ties a stored bit to its texts, and the special kinds also carry the group that
 * decides whether they act as check boxes or as one of two radio groups. An edit runs from stored
 * bits through SpecialKindsChoice::SetValue to the controls, back through GetValue, and then
 * through SpecialKindsAfterEdit, which merges the result using the mask from SpecialKindsInEffect.
 * Document markings are checked separately, against the dates and the year that MarkingsCheckYear
 * finds.
 */
#include "SpecialVatMarkings.h"

#include "Book.h"
#include "BookItem.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "VatRecord.h"

using namespace Lgdataspace;

namespace {

using S = SpecialVatQualification;
using P = ProcedureMarker;
using G = ProductGroup;
using SD = SalesDocumentMarker;
using PD = PurchaseDocumentMarker;

// clang-format off
constexpr SpecialKind kSpecialKinds[] = {
    {Stored(S::Art129Supply), SpecialKindGroup::Check, false, u"CBKrajArt129",
     u"Dostawa towarów, o której mowa w art. 129 ustawy",
     u"Sprzedaż krajowa opodatkowane stawką 0%:"},
    {Stored(S::Art100Services), SpecialKindGroup::Check, false, u"CBZagranicaArt100",
     u"Świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy",
     u"Sprzedaż poza krajem:"},
    {Stored(S::Art28bImportOfServices), SpecialKindGroup::Check, false, u"CImportUslugArt28B",
     u"Import usług nabywanych od podatników podatku od wartości dodanej, do których stosuje się art. 28b ustawy",
     u"Import usług:"},
    {Stored(S::BuyerTaxedGoods), SpecialKindGroup::A, false, u"RBNabyciePodatnikNabywcaArt17Ust1Pkt5",
     u"Dostawa towarów, dla których podatnikiem jest nabywca zgodnie z art. 17 ust. 1 pkt 5 ustawy",
     u"Nabycie opodatkowane u nabywcy:"},
    {Stored(S::BuyerTaxedSupplies), SpecialKindGroup::A, false, u"RBNabyciePodatnikNabywcaArt17Ust1Pkt78",
     u"Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z art. 17 ust. 1 pkt 7 lub 8 ustawy",
     u"Nabycie opodatkowane u nabywcy:"},
    {Stored(S::StockTakingTax), SpecialKindGroup::B, false, u"RBSpisZNaturyArt14",
     u"Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa w art. 14 ust. 5 ustawy",
     u"Inne:"},
    {Stored(S::CashRegisterRefund), SpecialKindGroup::B, false, u"RBZwrotKasyArt111",
     u"Zwrot odliczonej lub zwróconej kwoty wydatkowanej na zakup kas rejestrujących, o którym mowa w art. 111 ust. 6 ustawy",
     u"Inne:"},
    {Stored(S::MeansOfTransportWnt), SpecialKindGroup::B, false, u"RBSrTransportuArt103",
     u"Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu, wykazanego w poz. 24, podlegająca wpłacie w terminie, o którym mowa w art. 103 ust. 3, w związku z ust. 4 ustawy",
     u"Inne:"},
    {Stored(S::Art103GoodsWnt), SpecialKindGroup::B, false, u"RBPaliwaArt103",
     u"Kwota podatku od wewnątrzwspólnotowego nabycia towarów, o których mowa w art. 103 ust. 5aa ustawy, podlegająca wpłacie w terminach, o których mowa w art. 103 ust. 5a i 5b ustawy",
     u"Inne:"},
    {Stored(S::FixedAssetsInputCorrection), SpecialKindGroup::B, false, u"RBKorektaNabycieST",
     u"Korekta podatku naliczonego od nabycia środków trwałych",
     u"Inne:"},
    {Stored(S::OtherInputCorrection), SpecialKindGroup::B, false, u"RBKorektaNabyciePozostale",
     u"Korekta podatku naliczonego od pozostałych nabyć",
     u"Inne:"},
    {Stored(S::Art89b1Correction), SpecialKindGroup::B, false, u"RBKorektaArt89BUst1",
     u"Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy",
     u"Inne:"},
    {Stored(S::Art89b4Correction), SpecialKindGroup::B, false, u"RBKorektaArt89BUst4",
     u"Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy ",
     u"Inne:"},
    {Stored(S::UnreturnedDeposit), SpecialKindGroup::Check, true, u"CBNiezwroconaKaucja",
     u"Niezwrócona kaucja pobrana za produkty w opakowaniach na napoje  objęte systemem kaucyjnym",
     u"Sprzedaż krajowa:"},
};

// Each row pairs one stored procedure bit with its code and its Polish description. The bit comes
// from the ProcedureMarker enum, so the order of rows affects only the order in which callers walk
// the table, not what is stored.
constexpr MarkingCode kProcedures[] = {
    {Stored(P::WstoEe), u"WSTO_EE",
     u"Wewnątrzwspólnotowa sprzedaż towarów na odległość, które w momencie rozpoczęcia ich wysyłki lub transportu znajdują się na terytorium kraju oraz świadczenie usług telekomunikacyjnych, nadawczych i elektronicznych, o których mowa w art. 28k ustawy, na rzecz podmiotów niebędących podatnikami, posiadających siedzibę, stałe miejsce zamieszkania lub miejsce pobytu na terytorium państwa członkowskiego innym niż terytorium kraju"},
    {Stored(P::Ied), u"IED",
     u"Dostawa towarów, o której mowa w art. 7a ust. 1 i 2 ustawy, dokonywana przez podatnika ułatwiającego te dostawy, który nie korzysta z procedury szczególnej, o której mowa w dziale XII w rozdziale 6a lub 9 ustawy lub odpowiadających im regulacjach, dla których miejscem dostawy jest terytorium kraju"},
    {Stored(P::Sw), u"SW",
     u"Dostawa w ramach sprzedaży wysyłkowej z terytorium kraju, o której mowa w art. 23 ustawy"},
    {Stored(P::Ee), u"EE",
     u"Świadczenie usług telekomunikacyjnych, nadawczych i elektronicznych, o których mowa w art. 28k ustawy"},
    {Stored(P::Tp), u"TP",
     u"Istniejące powiązania między nabywcą a dokonującym dostawy towarów lub usługodawcą, o których mowa w art. 32 ust. 2 pkt 1 ustawy"},
    {Stored(P::TtWnt), u"TT_WNT",
     u"Wewnątrzwspólnotowe nabycie towarów dokonane przez drugiego w kolejności podatnika VAT w ramach transakcji trójstronnej w procedurze uproszczonej, o której mowa w dziale XII rozdziale 8 ustawy"},
    {Stored(P::TtD), u"TT_D",
     u"Dostawa towarów poza terytorium kraju dokonana przez drugiego w kolejności podatnika VAT w ramach transakcji trójstronnej w procedurze uproszczonej, o której mowa w dziale XII rozdziale 8 ustawy"},
    {Stored(P::MrT), u"MR_T",
     u"Świadczenie usług turystyki opodatkowane na zasadach marży zgodnie z art. 119 ustawy"},
    {Stored(P::MrUz), u"MR_UZ",
     u"Dostawa towarów używanych, dzieł sztuki, przedmiotów kolekcjonerskich i antyków, opodatkowana na zasadach marży zgodnie z art. 120 ustawy"},
    {Stored(P::I42), u"I_42",
     u"Wewnątrzwspólnotowa dostawa towarów następująca po imporcie tych towarów w ramach procedury celnej 42 (import)"},
    {Stored(P::I63), u"I_63",
     u"Wewnątrzwspólnotowa dostawa towarów następująca po imporcie tych towarów w ramach procedury celnej 63 (import)"},
    {Stored(P::BSpv), u"B_SPV",
     u"Transfer bonu jednego przeznaczenia dokonany przez podatnika działającego we własnym imieniu, opodatkowany zgodnie z art. 8a ust. 1 ustawy"},
    {Stored(P::BSpvDostawa), u"B_SPV_DOSTAWA",
     u"Dostawa towarów oraz świadczenie usług, których dotyczy bon jednego przeznaczenia na rzecz podatnika, który wyemitował bon zgodnie z art. 8a ust. 4 ustawy"},
    {Stored(P::BMpvProwizja), u"B_MPV_PROWIZJA",
     u"Świadczenie usług pośrednictwa oraz innych usług dotyczących transferu bonu różnego przeznaczenia, opodatkowane zgodnie z art. 8b ust. 2 ustawy"},
    {Stored(P::Mpp), u"MPP",
     u"Transakcja objęta obowiązkiem stosowania mechanizmu podzielonej płatności"},
};

// Same row layout as the procedures, but the bits belong to ProductGroup. The two sets are
// separate, so a bit from one must not be looked up in the other.
constexpr MarkingCode kProductGroups[] = {
    {Stored(G::Gtu01), u"GTU_01",
     u"Dostawa napojów alkoholowych - alkoholu etylowego, piwa, wina, napojów fermentowanych i wyrobów pośrednich, w rozumieniu przepisów o podatku akcyzowym"},
    {Stored(G::Gtu02), u"GTU_02",
     u"Dostawa towarów, o których mowa w art. 103 ust. 5aa ustawy"},
    {Stored(G::Gtu03), u"GTU_03",
     u"Dostawa oleju opałowego w rozumieniu przepisów o podatku akcyzowym oraz olejów smarowych, pozostałych olejów o kodach CN od 2710 19 71 do 2710 19 99, z wyłączeniem wyrobów o kodzie CN 2710 19 85 (oleje białe, parafina ciekła) oraz smarów plastycznych zaliczanych do kodu CN 2710 19 99, olejów smarowych o kodzie CN 2710 20 90, preparatów smarowych objętych pozycją CN 3403, z wyłączeniem smarów plastycznych objętych tą pozycją"},
    {Stored(G::Gtu04), u"GTU_04",
     u"Dostawa wyrobów tytoniowych, suszu tytoniowego, płynu do papierosów elektronicznych i wyrobów nowatorskich, w rozumieniu przepisów o podatku akcyzowym"},
    {Stored(G::Gtu05), u"GTU_05",
     u"Dostawa odpadów - wyłącznie określonych w poz. 79-91 załącznika nr 15 do ustawy"},
    {Stored(G::Gtu06), u"GTU_06",
     u"Dostawa urządzeń elektronicznych oraz części i materiałów do nich, wyłącznie określonych w poz. 7-9, 59-63, 65, 66, 69 i 94-96 załącznika nr 15 do ustawy"},
    {Stored(G::Gtu07), u"GTU_07",
     u"Dostawa pojazdów oraz części samochodowych o kodach wyłącznie CN 8701 - 8708 oraz CN 8708 10"},
    {Stored(G::Gtu08), u"GTU_08",
     u"Dostawa metali szlachetnych oraz nieszlachetnych - wyłącznie określonych w poz. 1-3 załącznika nr 12 do ustawy oraz w poz. 12-25, 33-40, 45, 46, 56 i 78 załącznika nr 15 do ustawy"},
    {Stored(G::Gtu09), u"GTU_09",
     u"Dostawa leków oraz wyrobów medycznych - produktów leczniczych, środków spożywczych specjalnego przeznaczenia żywieniowego oraz wyrobów medycznych, objętych obowiązkiem zgłoszenia, o którym mowa w art. 37av ust. 1 ustawy z dnia 6 września 2001 r. - Prawo farmaceutyczne (Dz. U. z 2019 r. poz. 499, z późn. zm.)"},
    {Stored(G::Gtu10), u"GTU_10",
     u"Dostawa budynków, budowli i gruntów"},
    {Stored(G::Gtu11), u"GTU_11",
     u"Świadczenie usług w zakresie przenoszenia uprawnień do emisji gazów cieplarnianych, o których mowa w ustawie z dnia 12 czerwca 2015 r. o systemie handlu uprawnieniami do emisji gazów cieplarnianych (Dz. U. z 2018 r. poz. 1201 i 2538 oraz z 2019 r. poz. 730, 1501 i 1532)"},
    {Stored(G::Gtu12), u"GTU_12",
     u"Świadczenie usług o charakterze niematerialnym - wyłącznie: doradczych, księgowych, prawnych, zarządczych, szkoleniowych, marketingowych, firm centralnych (head offices), reklamowych, badania rynku i opinii publicznej, w zakresie badań naukowych i prac rozwojowych"},
    {Stored(G::Gtu13), u"GTU_13",
     u"Świadczenie usług transportowych i gospodarki magazynowej - Sekcja H PKWiU 2015 symbol ex 49.4, ex 52.1"},
};

// Sales and purchase rows share this table, and their bits come from two different enums. A bit
// therefore identifies a marking only together with its Property: WEW, for example, has one row
// under 1185 and another under 1186.
constexpr DocumentMarking kDocumentMarkings[] = {
    {1185, Stored(SD::Fp), u"CBVsoFp", u"FP - faktura do paragonu fiskalnego, o której mowa w art. 109 ust. 3d ustawy"},
    {1185, Stored(SD::Ro), u"CBVsoRo", u"RO - dokument zbiorczy wewn. zawierający sprzedaż z kas rejestrujących"},
    {1185, Stored(SD::Wew), u"CBVsoWew", u"WEW - dokument wewnętrzny"},
    {1185, Stored(SD::Corr89A1), u"CBVsoKorekta89aUst1", u"Korekta, o której mowa w art. 89a ust. 1 ustawy"},
    {1185, Stored(SD::Corr89A4), u"CBVsoKorekta89aUst4", u"Korekta, o której mowa w art. 89a ust. 4 ustawy"},
    {1185, Stored(SD::Margin), u"CBVsoMarza", u"Sprzedaż VAT marża"},
    {1186, Stored(PD::Mk), u"CBVpoMk", u"MK - faktura wystawiona przez podatnika, który wybrał metodę kasową"},
    {1186, Stored(PD::VatRr), u"CBVpoVatRr", u"VAT_RR - faktura VAT RR, o której mowa w art. 116 ustawy"},
    {1186, Stored(PD::Wew), u"CBVpoWew", u"WEW - dokument wewnętrzny"},
    {1186, Stored(PD::Mpp), u"CBVpoMpp", u"MPP - transakcja objęta obowiązkiem stosowania MPP"},
    {1186, Stored(PD::Imp), u"CBVpoImp", u"IMP - podatek naliczony z tyt. importu towarów, w tym rozliczany wg z art. 33a ustawy"},
    {1186, Stored(PD::Margin), u"CBVpoMarza", u"Zakup VAT marża"},
};
// clang-format on

std::uint32_t GroupBits(SpecialKindGroup group, bool form2021)
{
    // Builds the mask of a group from the table, so a kind added there is picked up here without
    // further change. With form2021 false the kinds reserved for that form are left out; in this
    // table that concerns the unreturned deposit alone, so the Check mask keeps its other three
    // bits.
    std::uint32_t bits = 0;
    for (const SpecialKind& kind : kSpecialKinds)
        if (kind.Group == group && (form2021 || !kind.Form2021Only))
            bits |= kind.Bit;
    return bits;
}

std::uint32_t LowestBit(std::uint32_t bits)
{
    // On unsigned values ~bits + 1 is the two's complement negation, which shares only the lowest
    // set bit with the original. For 24 (binary 11000) the result is 8; for 0 the sum wraps round
    // to 0 and the result is 0.
    return bits & (~bits + 1);
}

} // namespace

std::span<const SpecialKind> SpecialKinds()
{
    // The span points into a constexpr array at namespace scope, so it stays valid for the whole
    // run and callers may keep it. The same holds for the three functions below.
    return kSpecialKinds;
}

std::span<const MarkingCode> ProcedureCodes()
{
    return kProcedures;
}

std::span<const MarkingCode> ProductGroupCodes()
{
    return kProductGroups;
}

std::span<const DocumentMarking> DocumentMarkings()
{
    return kDocumentMarkings;
}

void SpecialKindsChoice::SetValue(std::uint32_t value)
{
    // Check boxes are replaced outright, so a bit missing from value clears its box, unlike the
    // radio groups below. Bits that belong to no kind in the table, or only to the 2021 form when
    // that is off, are dropped here and do not come back from GetValue.
    Checks = value & GroupBits(SpecialKindGroup::Check, FForm2021);
    // A radio group can show one choice only, so when value has several of its bits the lowest
    // wins: 24 leaves GroupA at 8. When none is set the earlier choice stays, because a radio
    // group has no way to show an empty state once a button was checked.
    if (const std::uint32_t a = value & GroupBits(SpecialKindGroup::A, FForm2021))
        GroupA = LowestBit(a);
    if (const std::uint32_t b = value & GroupBits(SpecialKindGroup::B, FForm2021))
        GroupB = LowestBit(b);
}

std::uint32_t SpecialKindsChoice::GetValue() const
{
    // The result need not equal what SetValue was given. A fresh choice given 0 returns 16 | 32 =
    // 48, the two radio defaults, so callers must limit it to the bits in effect before storing
    // it.
    return Checks | GroupA | GroupB;
}

std::uint32_t SpecialKindsInEffect(const TVatRecord& record)
{
    // The rule for which kinds count lives in TVatRecord, so it is asked rather than repeated
    // here. A scratch record gets the same qualification and every special bit set; whatever
    // survives GetEffectiveSpecialQualifications is the mask for that qualification. The caller's
    // record is left untouched.
    TVatRecord probe(nullptr, 0, true);
    probe.VatQualification.SetValue(record.VatQualification.GetValue());
    probe.SpecialVatQualifications.SetValue(~0U);
    // Check box kinds are added whatever the qualification, and with true so that the mask also
    // covers the kind reserved for the 2021 form.
    return probe.GetEffectiveSpecialQualifications() | GroupBits(SpecialKindGroup::Check, true);
}

std::uint32_t SpecialKindsAfterEdit(std::uint32_t shown, std::uint32_t stored,
                                    std::uint32_t inEffect)
{
    // Inside the mask the window decides, outside it the record does. With shown 48, stored 8 and
    // inEffect 7 the result is 0 | 8 = 8: the radio defaults 16 and 32 are not written to the
    // record, and its own 8 survives. Both halves must use the same mask, or a bit could be lost
    // or taken from the wrong side.
    return (shown & inEffect) | (stored & ~inEffect);
}

std::uint32_t ExclusiveCheck(std::uint32_t bits, std::uint32_t clicked, bool checked,
                             std::uint32_t group)
{
    // Unchecking clears just the clicked box and checks no other, so a group may end with nothing
    // chosen.
    if (!checked)
        return bits & ~clicked;
    // The whole group is cleared before the clicked bit is set, while bits outside the group pass
    // through. With bits 9, group 7 and clicked 2 this gives (9 & ~7) | 2 = 10: the 1 gives way to
    // the 2 and the 8 stays.
    return (bits & ~group) | clicked;
}

std::optional<QString> ValidateDocumentMarkings(std::uint32_t salesOptions, TDateTime maturityDate,
                                                TDateTime paidDate, int bookYear)
{
    // Books up to and including 2021 pass without any date check; 2022 is the first year checked.
    // A record for which no book was found has year 0 and passes here too.
    if (bookYear <= 2021)
        return std::nullopt;
    // A date equal to 0 counts as not entered. Only the first failure is reported: with both
    // corrections marked and both dates missing, the user sees this message, and the next one only
    // after the payment term is filled in.
    if ((salesOptions & kCorrection89aUst1) && maturityDate == 0)
        return QStringLiteral("Jeśli wybrano ocję Korekta, o której mowa w art. 89a ust. 1 "
                              "ustawy, należy wskazać również termin płatności.");
    // This correction depends on the date of payment, not on the payment term, so a maturity date
    // alone does not satisfy it.
    if ((salesOptions & kCorrection89aUst4) && paidDate == 0)
        return QStringLiteral("Jeśli wybrano ocję Korekta, o której mowa w art. 89a ust. 4 "
                              "ustawy, należy wskazać również datę zapłaty.");
    return std::nullopt;
}

int MarkingsCheckYear(const TVatRecord& record)
{
    // The record knows only its owner, so the owner's runtime type tells which kind of book to
    // ask. dynamic_cast gives null for a null owner as well, so a record without one needs no
    // separate test. An entry that is not in a book yet fails the inner condition and falls
    // through.
    if (const auto* entry = dynamic_cast<const TBookItem*>(record.Owner()))
        if (const TBook* book = entry->GetBook())
            return book->Year.GetValue();
    if (const auto* entry = dynamic_cast<const TEwBookItem*>(record.Owner()))
        if (const TEwBook* book = entry->GetEwBook())
            return book->Year.GetValue();
    // Year 0 means that no book was found; ValidateDocumentMarkings treats it like any year up to
    // 2021 and asks for no dates.
    return 0;
}
