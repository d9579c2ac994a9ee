/*
 * Gives a value of an FA(3) simple type its limits and its list of permitted items.
 * ApplyKsefFaType is the way in: the first value of a type has MakeBlocks combine its inherited
 * facets, the row from kKsefFaTypes and the matching table of kEnumerations. The result is kept
 * for the life of the process, and every later value of that type shares it instead of building
 * its own. The item tables are constant data; they become typed values only when their type is
 * first used.
 */
#include "KsefFaTypes.h"

#include "DateTime.h"

#include <QString>

#include <array>
#include <mutex>

namespace {

// An enumeration item as written: the value's text (a number for the integer kinds) and its two
// display texts, UTF-8.
struct EnumItem
{
    // For integer kinds this must be plain digits, since text that is no number would convert to
    // 0.
    const char* Value;
    // Null when the table gives no text; QString::fromUtf8 turns that into an empty string, so
    // {"AT"} yields an item with neither description nor caption.
    const char* Description = nullptr;
    const char* Caption = nullptr;
};

// These are the country prefixes of EU VAT numbers, not plain ISO codes: Greece is EL rather than
// GR, and XI stands for Northern Ireland.
constexpr EnumItem kKodyKrajowUe[] = {{"AT"}, {"BE"}, {"BG"}, {"CY"}, {"CZ"}, {"DK"}, {"EE"},
                                      {"FI"}, {"FR"}, {"DE"}, {"EL"}, {"HR"}, {"HU"}, {"IE"},
                                      {"IT"}, {"LV"}, {"LT"}, {"LU"}, {"MT"}, {"NL"}, {"PL"},
                                      {"PT"}, {"RO"}, {"SK"}, {"SI"}, {"ES"}, {"SE"}, {"XI"}};

// Beyond national currencies the list holds ISO 4217 codes such as XAU for gold and XXX for no
// currency, so an item here is not necessarily money of a country. GGP, IMP and JEP are not ISO
// 4217 codes.
constexpr EnumItem kKodWaluty[] = {
    {"AED"}, {"AFN"}, {"ALL"}, {"AMD"}, {"ANG"}, {"AOA"}, {"ARS"}, {"AUD"}, {"AWG"}, {"AZN"},
    {"BAM"}, {"BBD"}, {"BDT"}, {"BGN"}, {"BHD"}, {"BIF"}, {"BMD"}, {"BND"}, {"BOB"}, {"BOV"},
    {"BRL"}, {"BSD"}, {"BTN"}, {"BWP"}, {"BYN"}, {"BZD"}, {"CAD"}, {"CDF"}, {"CHE"}, {"CHF"},
    {"CHW"}, {"CLF"}, {"CLP"}, {"CNY"}, {"COP"}, {"COU"}, {"CRC"}, {"CUC"}, {"CUP"}, {"CVE"},
    {"CZK"}, {"DJF"}, {"DKK"}, {"DOP"}, {"DZD"}, {"EGP"}, {"ERN"}, {"ETB"}, {"EUR"}, {"FJD"},
    {"FKP"}, {"GBP"}, {"GEL"}, {"GGP"}, {"GHS"}, {"GIP"}, {"GMD"}, {"GNF"}, {"GTQ"}, {"GYD"},
    {"HKD"}, {"HNL"}, {"HRK"}, {"HTG"}, {"HUF"}, {"IDR"}, {"ILS"}, {"IMP"}, {"INR"}, {"IQD"},
    {"IRR"}, {"ISK"}, {"JEP"}, {"JMD"}, {"JOD"}, {"JPY"}, {"KES"}, {"KGS"}, {"KHR"}, {"KMF"},
    {"KPW"}, {"KRW"}, {"KWD"}, {"KYD"}, {"KZT"}, {"LAK"}, {"LBP"}, {"LKR"}, {"LRD"}, {"LSL"},
    {"LYD"}, {"MAD"}, {"MDL"}, {"MGA"}, {"MKD"}, {"MMK"}, {"MNT"}, {"MOP"}, {"MRU"}, {"MUR"},
    {"MVR"}, {"MWK"}, {"MXN"}, {"MXV"}, {"MYR"}, {"MZN"}, {"NAD"}, {"NGN"}, {"NIO"}, {"NOK"},
    {"NPR"}, {"NZD"}, {"OMR"}, {"PAB"}, {"PEN"}, {"PGK"}, {"PHP"}, {"PKR"}, {"PLN"}, {"PYG"},
    {"QAR"}, {"RON"}, {"RSD"}, {"RUB"}, {"RWF"}, {"SAR"}, {"SBD"}, {"SCR"}, {"SDG"}, {"SEK"},
    {"SGD"}, {"SHP"}, {"SLL"}, {"SOS"}, {"SRD"}, {"SSP"}, {"STN"}, {"SVC"}, {"SYP"}, {"SZL"},
    {"THB"}, {"TJS"}, {"TMT"}, {"TND"}, {"TOP"}, {"TRY"}, {"TTD"}, {"TWD"}, {"TZS"}, {"UAH"},
    {"UGX"}, {"USD"}, {"USN"}, {"UYI"}, {"UYU"}, {"UYW"}, {"UZS"}, {"VES"}, {"VND"}, {"VUV"},
    {"WST"}, {"XAF"}, {"XAG"}, {"XAU"}, {"XBA"}, {"XBB"}, {"XBC"}, {"XBD"}, {"XCD"}, {"XCG"},
    {"XDR"}, {"XOF"}, {"XPD"}, {"XPF"}, {"XPT"}, {"XSU"}, {"XUA"}, {"XXX"}, {"YER"}, {"ZAR"},
    {"ZMW"}, {"ZWL"}};

constexpr EnumItem kKodFormularza[] = {{"FA"}};
// Type 336 is of kind Byte, so this item is stored as the number 3, unlike the text "FA" above.
constexpr EnumItem kWariantFormularza[] = {{"3"}};
constexpr EnumItem kKolTyp[] = {{"date"}, {"datetime"}, {"dec"}, {"int"}, {"time"}, {"txt"}};

// Only the description is filled in; the caption of these items stays empty.
constexpr EnumItem kFormaPlatnosci[] = {{"1", "Gotówka"}, {"2", "Karta"},  {"3", "Bon"},
                                        {"4", "Czek"},    {"5", "Kredyt"}, {"6", "Przelew"},
                                        {"7", "Mobilna"}};

// The numbers skip 6, so a value must not be derived from the position in the table: "7" is the
// sixth item.
constexpr EnumItem kRodzajTransportu[] = {
    {"1", "Transport morski"},   {"2", "Transport kolejowy"}, {"3", "Transport drogowy"},
    {"4", "Transport lotniczy"}, {"5", "Przesyłka pocztowa"}, {"7", "Stałe instalacje przesyłowe"},
    {"8", "Żegluga śródlądowa"}};

constexpr EnumItem kLadunek[] = {{"1", "Bańka"},
                                 {"2", "Beczka"},
                                 {"3", "Butla"},
                                 {"4", "Karton"},
                                 {"5", "Kanister"},
                                 {"6", "Klatka"},
                                 {"7", "Kontener"},
                                 {"8", "Kosz/koszyk"},
                                 {"9", "Łubianka"},
                                 {"10", "Opakowanie zbiorcze"},
                                 {"11", "Paczka"},
                                 {"12", "Pakiet"},
                                 {"13", "Paleta"},
                                 {"14", "Pojemnik"},
                                 {"15", "Pojemnik do ładunków masowych stałych"},
                                 {"16", "Pojemnik do ładunków masowych w postaci płynnej"},
                                 {"17", "Pudełko"},
                                 {"18", "Puszka"},
                                 {"19", "Skrzynia"},
                                 {"20", "Worek"}};

// Used by two types, 339 and 340; a change here affects both.
constexpr EnumItem kTakNie[] = {{"1", "Tak"}, {"2", "Nie"}};

// Type 331 is a Token, so even "23" is kept as text and compares as such. The value and its
// display differ for several items: "0 KR" is shown as "0% KR" and "zw" as "zw.", and the blank
// inside "0 KR" is part of the value.
constexpr EnumItem kStawkaPodatku[] = {
    {"23", "23%"}, {"22", "22%"},  {"8", "8%"},       {"7", "7%"},         {"5", "5%"},
    {"4", "4%"},   {"3", "3%"},    {"0 KR", "0% KR"}, {"0 WDT", "0% WDT"}, {"0 EX", "0% EX"},
    {"zw", "zw."}, {"oo", "o.o."}, {"np I", "np I"},  {"np II", "np II"}};

// The common end of the long descriptions. It starts with a blank because it is joined directly to
// the letter or point number before it.
#define LG_REG_END                                                                                    \
    " rozporządzenia w sprawie szczegółowego zakresu danych zawartych w deklaracjach podatkowych " \
    "i w ewidencji w zakresie podatku od towarów i usług"
// Both arguments must be string literals, as the pieces are joined at compile time.
// LG_GOODS("GTU_01", "a") gives the value "GTU_01", a description with "lit. a rozporządzenia" in
// it, and the code again as caption.
#define LG_GOODS(code, letter)                                                                     \
    {                                                                                              \
        code, "Dostawa towarów, o których mowa w § 10 ust. 3 pkt 1 lit. " letter LG_REG_END, code  \
    }
// Differs from LG_GOODS in citing point 2, on services, in place of point 1, on goods.
#define LG_SERVICES(code, letter)                                                                  \
    {                                                                                              \
        code, "Świadczenie usług, o których mowa w § 10 ust. 3 pkt 2 lit. " letter LG_REG_END,     \
            code                                                                                   \
    }
// The second argument is a point number such as "2a", not a letter, and the cited paragraph is
// ust. 4.
#define LG_PROCEDURE(code, point)                                                                  \
    {                                                                                              \
        code, "Oznaczenie dotyczące procedury, o której mowa w § 10 ust. 4 pkt " point LG_REG_END, \
            code                                                                                   \
    }

// The letters start again at "a" with GTU_11, because the services are listed under a point of
// their own: ten goods codes run from a to j, three service codes from a to c.
constexpr EnumItem kGTU[] = {
    LG_GOODS("GTU_01", "a"),   LG_GOODS("GTU_02", "b"),    LG_GOODS("GTU_03", "c"),
    LG_GOODS("GTU_04", "d"),   LG_GOODS("GTU_05", "e"),    LG_GOODS("GTU_06", "f"),
    LG_GOODS("GTU_07", "g"),   LG_GOODS("GTU_08", "h"),    LG_GOODS("GTU_09", "i"),
    LG_GOODS("GTU_10", "j"),   LG_SERVICES("GTU_11", "a"), LG_SERVICES("GTU_12", "b"),
    LG_SERVICES("GTU_13", "c")};

// Shared by types 332 and 333. The point numbers follow the regulation and have gaps, so they
// cannot be counted up from the position.
constexpr EnumItem kOznaczenieProcedury[] = {
    LG_PROCEDURE("WSTO_EE", "2a"),       LG_PROCEDURE("IED", "2b"),
    LG_PROCEDURE("TT_D", "5"),           LG_PROCEDURE("I_42", "8"),
    LG_PROCEDURE("I_63", "9"),           LG_PROCEDURE("B_SPV", "10"),
    LG_PROCEDURE("B_SPV_DOSTAWA", "11"), LG_PROCEDURE("B_MPV_PROWIZJA", "12")};

#undef LG_GOODS
#undef LG_SERVICES
#undef LG_PROCEDURE
#undef LG_REG_END

// Stored as numbers, with the full sentence as description and no caption.
constexpr EnumItem kTypKorekty[] = {
    {"1", "Korekta skutkująca w dacie ujęcia faktury pierwotnej"},
    {"2", "Korekta skutkująca w dacie wystawienia faktury korygującej"},
    {"3", "Korekta skutkująca w dacie innej, w tym gdy dla różnych pozycji faktury korygującej "
          "daty te są różne"}};

constexpr EnumItem kRachunekWlasnyBanku[] = {
    {"1", "Rachunek banku lub rachunek spółdzielczej kasy oszczędnościowo-kredytowej służący do "
          "dokonywania rozliczeń z tytułu nabywanych przez ten bank lub tę kasę wierzytelności "
          "pieniężnych"},
    {"2", "Rachunek banku lub rachunek spółdzielczej kasy oszczędnościowo-kredytowej "
          "wykorzystywany przez ten bank lub tę kasę do pobrania należności od nabywcy towarów "
          "lub usług za dostawę towarów lub świadczenie usług, potwierdzone fakturą, i "
          "przekazania jej w całości albo części dostawcy towarów lub usługodawcy"},
    {"3", "Rachunek banku lub rachunek spółdzielczej kasy oszczędnościowo-kredytowej prowadzony "
          "przez ten bank lub tę kasę w ramach gospodarki własnej, niebędący rachunkiem "
          "rozliczeniowym"}};

// Here the description carries the full legal wording and the caption a short name for display.
// The values are text codes, and "KOR_ZAL" and "KOR_ROZ" are items of their own, not combinations
// of "KOR" with another.
constexpr EnumItem kRodzajFaktury[] = {
    {"VAT", "Faktura podstawowa", "Faktura podstawowa"},
    {"KOR", "Faktura korygująca", "Korygująca"},
    {"ZAL",
     "Faktura dokumentująca otrzymanie zapłaty lub jej części przed dokonaniem czynności oraz "
     "faktura wystawiona w związku z art. 106f ust. 4 ustawy (faktura zaliczkowa)",
     "Zaliczkowa"},
    {"ROZ", "Faktura wystawiona w związku z art. 106f ust. 3 ustawy", "Końcowa - rozliczeniowa"},
    {"UPR", "Faktura, o której mowa w art. 106e ust. 5 pkt 3 ustawy", "Uproszczona"},
    {"KOR_ZAL",
     "Faktura korygująca fakturę dokumentującą otrzymanie zapłaty lub jej części przed dokonaniem "
     "czynności oraz fakturę wystawioną w związku z art. 106f ust. 4 ustawy (faktura korygująca "
     "fakturę zaliczkową)",
     "Korekta zaliczkowej"},
    {"KOR_ROZ", "Faktura korygująca fakturę wystawioną w związku z art. 106f ust. 3 ustawy",
     "Korekta końcowej - rozliczeniowej"}};

// Type 325 is an integer kind, so these codes are numbers, each with a long description and a
// shorter caption.
constexpr EnumItem kStatusInfoPodatnika[] = {
    {"1", "Podatnik znajdujący się w stanie likwidacji", "W stanie likwidacji"},
    {"2", "Podatnik, który jest w trakcie postępowania restrukturyzacyjnego",
     "W trakcie postępowania restrukturyzacyjnego"},
    {"3", "Podatnik znajdujący się w stanie upadłości", "W stanie upadłości"},
    {"4", "Przedsiębiorstwo w spadku", "Przedsiębiorstwo w spadku"}};

constexpr EnumItem kRolaPodmiotuUpowaznionego[] = {
    {"1", "Organ egzekucyjny - w przypadku, o którym mowa w art. 106c pkt 1 ustawy",
     "Organ egzekucyjny"},
    {"2", "Komornik sądowy - w przypadku, o którym mowa w art. 106c pkt 2 ustawy",
     "Komornik sądowy"},
    {"3",
     "Przedstawiciel podatkowy - w przypadku gdy na fakturze występują dane przedstawiciela "
     "podatkowego, o którym mowa w art. 18a - 18d ustawy",
     "Przedstawiciel podatkowy"}};

// Eleven numbered roles. They are stored as integers, so "10" and "11" are the numbers 10 and 11.
constexpr EnumItem kRolaPodmiotu3[] = {
    {"1", "Faktor - w przypadku gdy na fakturze występują dane faktora", "Faktor"},
    {"2",
     "Odbiorca - w przypadku gdy na fakturze występują dane jednostek wewnętrznych, oddziałów, "
     "wyodrębnionych w ramach nabywcy, które same nie stanowią nabywcy w rozumieniu ustawy",
     "Odbiorca"},
    {"3",
     "Podmiot pierwotny - w przypadku gdy na fakturze występują dane podmiotu będącego w "
     "stosunku do podatnika podmiotem przejętym lub przekształconym, który dokonywał dostawy lub "
     "świadczył usługę. Z wyłączeniem przypadków, o których mowa w art. 106j ust.2 pkt 3 ustawy, "
     "gdy dane te wykazywane są w części Podmiot1K",
     "Podmiot pierwotny"},
    {"4",
     "Dodatkowy nabywca - w przypadku gdy na fakturze występują dane kolejnych (innych niż "
     "wymieniony w części Podmiot2) nabywców",
     "Dodatkowy nabywca"},
    {"5",
     "Wystawca faktury - w przypadku gdy na fakturze występują dane podmiotu wystawiającego "
     "fakturę w imieniu podatnika. Nie dotyczy przypadku, gdy wystawcą faktury jest nabywca",
     "Wystawca faktury"},
    {"6",
     "Dokonujący płatności - w przypadku gdy na fakturze występują dane podmiotu regulującego "
     "zobowiązanie w miejsce nabywcy",
     "Dokonujący płatności"},
    {"7", "Jednostka samorządu terytorialnego - wystawca", "JST - wystawca"},
    {"8", "Jednostka samorządu terytorialnego - odbiorca", "JST - odbiorca"},
    {"9", "Członek grupy VAT - wystawca", "Członek grupy VAT - wystawca"},
    {"10", "Członek grupy VAT - odbiorca", "Członek grupy VAT - odbiorca"},
    {"11", "Pracownik", "Pracownik"}};

// Connects a type id with its item table. The tables differ in length, so each is held as a
// pointer with a count; the pointer refers to constant data that lives as long as the process.
struct EnumOfType
{
    int Id;
    const EnumItem* Items;
    std::size_t Count;
};

// N is deduced from the array, so the count cannot drift from the table when items are added.
template <std::size_t N> constexpr EnumOfType Enum(int id, const EnumItem (&items)[N])
{
    return {id, items, N};
}

// A type missing here simply gets no items of its own. An id should appear once: MakeBlocks looks
// through the whole list, so of two entries the later would win. How the item texts are read is
// not stated here but comes from the Base of the type's row.
constexpr EnumOfType kEnumerations[] = {
    Enum(298, kKodyKrajowUe),
    Enum(299, kKodWaluty),
    Enum(300, kKodFormularza),
    Enum(320, kFormaPlatnosci),
    Enum(321, kLadunek),
    Enum(323, kRachunekWlasnyBanku),
    Enum(325, kStatusInfoPodatnika),
    Enum(326, kRolaPodmiotuUpowaznionego),
    Enum(327, kRolaPodmiotu3),
    Enum(329, kRodzajFaktury),
    Enum(330, kTypKorekty),
    Enum(331, kStawkaPodatku),
    Enum(332, kOznaczenieProcedury),
    Enum(333, kOznaczenieProcedury),
    Enum(334, kGTU),
    Enum(335, kRodzajTransportu),
    Enum(336, kWariantFormularza),
    Enum(339, kTakNie),
    Enum(340, kTakNie),
    Enum(345, kKolTyp),
};

// For these kinds an item is stored as a 64-bit integer, the same form in which DescribeItems in
// KsefFaBuild.cpp makes its keys.
bool IsIntegerKind(KsefFaBase base)
{
    return base == KsefFaBase::Integer || base == KsefFaBase::Byte || base == KsefFaBase::Naturalny;
}

// Converts one constant table into typed items. The same table gives different values under
// different kinds: "3" becomes the number 3 for Byte and the text "3" for Token.
std::shared_ptr<const XsdEnumeration> MakeEnumeration(const EnumOfType& e, KsefFaBase base)
{
    std::vector<TXsdEnumeratedItem> items;
    items.reserve(e.Count);
    for (std::size_t i = 0; i < e.Count; ++i) {
        const EnumItem& item = e.Items[i];
        TMultiVar value;
        if (IsIntegerKind(base))
            value.SetAsInt64(QByteArray(item.Value).toLongLong());
        else
            value.SetAsString(QString::fromUtf8(item.Value));
        items.push_back(
            {value, QString::fromUtf8(item.Description), QString::fromUtf8(item.Caption)});
    }
    // The list is moved into a const object, as many values will share it and none may alter it
    // through this pointer.
    return std::make_shared<const XsdEnumeration>(std::move(items));
}

// Reads a Min or Max text of a row into the type its values are compared in. SetRowFacets receives
// this function as a callback, so its signature has to fit there.
TMultiVar Bound(KsefFaBase base, const char* text)
{
    const QString t = QString::fromLatin1(text);
    TMultiVar v;
    switch (base) {
    case KsefFaBase::Decimal:
        v.SetAsExtended(t.toDouble());
        break;
    case KsefFaBase::Data:
    case KsefFaBase::DataCzas: {
        // Fields are taken by position: "2025-09-01T00:00:00" gives 2025 from 0, 09 from 5 and 01
        // from 8.
        TDateTime day = EncodeDate(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
        // A bare date has exactly 10 characters; anything longer carries a time after the "T",
        // with hours at 11, minutes at 14 and seconds at 17. "2050-01-01T23:59:59" thus ends at
        // the last second of that day, while "2050-01-01" stays at its start.
        if (t.size() > 10)
            day += EncodeTime(t.mid(11, 2).toInt(), t.mid(14, 2).toInt(), t.mid(17, 2).toInt(), 0);
        v.SetAsDateTime(day);
        break;
    }
    // Among the rows with limits, 307 is the one that comes here: its "1" becomes the integer 1.
    default:
        v.SetAsInt64(t.toLongLong());
        break;
    }
    return v;
}

// What all values of one type have in common. Both parts are const and reference-counted, so a
// value can hold them without copying.
struct TypeBlocks
{
    std::shared_ptr<const XsdFacets> Facets;
    // Null for a type without an enumeration.
    std::shared_ptr<const XsdEnumeration> Items;
};

// One slot per type id, 48 in all, the same number as the rows of kKsefFaTypes.
constexpr std::size_t kTypeCount = kKsefFaLastTypeId - kKsefFaFirstTypeId + 1;

// The blocks of a type from the facets its bases gave the first value made.
TypeBlocks MakeBlocks(const TXsdValue& made, int id)
{
    const KsefFaTypeRow& row = KsefFaTypeRowOf(id);
    // A copy, so the value passed in is not changed here. The row is applied on top of it, which
    // lets a type narrow its parent: 342 sets a maximum length of 13 where its parent 303 has 20.
    XsdFacets f = made.Facets();
    SetRowFacets(f, row, &Bound);
    TypeBlocks blocks{std::make_shared<const XsdFacets>(std::move(f)), nullptr};
    for (const EnumOfType& e : kEnumerations)
        if (e.Id == id)
            blocks.Items = MakeEnumeration(e, row.Base);
    return blocks;
}

} // namespace

// Call it once the bases of the value have set their facets: the first call for an id copies them
// for the whole process, so an incomplete value would spoil every later one. The id must be within
// the range of the table, since it indexes the arrays directly.
void ApplyKsefFaType(TXsdValue& value, int id)
{
    // Each type has its own flag, so building one does not hold up another. Threads that meet on
    // the same id wait until its slot is filled; if building throws, the flag stays unset and the
    // next call tries again.
    static std::array<TypeBlocks, kTypeCount> all;
    static std::array<std::once_flag, kTypeCount> made;
    const auto index = std::size_t(id - kKsefFaFirstTypeId);
    // A type's bases are fixed, so the facets they give the first value hold for every value.
    std::call_once(made[index], [&] { all[index] = MakeBlocks(value, id); });
    // No lock is needed to read the slot: call_once has made the finished write visible, and
    // nothing writes it again.
    value.ShareFacets(all[index].Facets);
    // Without items of its own the type leaves whatever enumeration the value already has in
    // place.
    if (all[index].Items)
        value.ShareEnumeratedItems(all[index].Items);
}
