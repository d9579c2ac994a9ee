// The choices inside an e-invoice: annotations, payment, corrections, advance invoices, third
// parties, transport and attachments. Each case reads an invoice, checks which alternatives were
// taken and what is written back, and validates the written invoice when the input was valid.
#include "KsefFaTestSupport.h"
#include "SchemaValidation.h"
#include "XsdLines.h"

#include <functional>

using namespace KsefFa_v3_0;

namespace {

// Builds a whole Adnotacje element from the content of its three choice groups. The three-argument
// form of arg fills the places in one pass, so a percent sign and digit inside one argument would
// not be taken for a place to fill.
QString Annotations(const char* exemption, const char* transport, const char* margin)
{
    // The five marks outside the groups stay at 2 in each case, so cases built here differ from
    // one another just in exemption, means of transport and margin.
    return QStringLiteral("<Adnotacje><P_16>2</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>2</P_18A>"
                          "<Zwolnienie>%1</Zwolnienie><NoweSrodkiTransportu>%2"
                          "</NoweSrodkiTransportu><P_23>2</P_23><PMarzy>%3</PMarzy></Adnotacje>")
        .arg(QString::fromUtf8(exemption), QString::fromUtf8(transport), QString::fromUtf8(margin));
}

// One row of the table: what goes into the minimal invoice, what the binding must hold after
// reading, and what it must write. The test below runs the same steps for each row, so a new
// choice needs a new row and no new test.
struct GroupCase
{
    // Given to SCOPED_TRACE, so a failure inside the shared loop or in Check names the case it
    // came from.
    const char* Name;
    // Pairs of a place in the minimal invoice and the XML for it. An empty list reads the minimal
    // invoice as it is.
    std::vector<InvoicePart> Parts;
    // Runs after reading and before writing, on the root of the binding that was read. It returns
    // nothing, which lets it use the ASSERT macros; a failed one leaves this function alone and
    // the loop goes on to the writing checks.
    std::function<void(TKsefFa_Faktura&)> Check;
    // Name of the element whose content is cut out of the written invoice and compared with
    // Written.
    const char* Section;
    // Expected content of the section, its tags and lines parted by a vertical bar. A null string
    // skips the comparison, while a string that is empty but not null is still compared.
    QString Written;
    // True has the written invoice validated against the schema. False skips that step and does
    // not demand that the schema refuse the text.
    bool Valid = true;
    // Replaces VAT in the minimal invoice before it is read. The correction case takes KOR, the
    // settling invoice ROZ and the advance invoice ZAL.
    const char* Kind = "VAT"; // RodzajFaktury
};

// Builds the table anew at each call. The invalid rows matter as much as the valid ones: they fix
// which alternative the reader takes when marks are missing, doubled or incomplete.
std::vector<GroupCase> Cases()
{
    // These three are the negative marks of the groups. A case passes them for the groups it does
    // not test, so that those hold a complete alternative and cannot disturb the result.
    const char* noTransport = "<P_22N>1</P_22N>";
    const char* noMargin = "<P_PMarzyN>1</P_PMarzyN>";
    const char* noExemption = "<P_19N>1</P_19N>";
    return {
        {"exemption with its basis",
         {{"Adnotacje",
           Annotations("<P_19>1</P_19><P_19A>art. 43 ust. 1</P_19A>", noTransport, noMargin)}},
         [](TKsefFa_Faktura& f) {
             // The outer Zwolnienie is the XML element; the inner one is the alternative for an
             // exemption, which stands beside P_19N and has no tag of its own in the text.
             auto& z = *f.Fa->Adnotacje->Zwolnienie;
             EXPECT_TRUE(z.Zwolnienie->Chosen);
             // The basis is a choice inside the chosen alternative, so it carries its own Chosen
             // mark.
             EXPECT_TRUE(z.Zwolnienie->P_19A->Chosen);
             EXPECT_FALSE(z.P_19N->Chosen);
             // An alternative that was not taken is absent as well as not chosen, which keeps its
             // tag out of the written section.
             EXPECT_TRUE(z.P_19N->Absent);
         },
         "Zwolnienie",
         QStringLiteral("<P_19>1</P_19>|<P_19A>art. 43 ust. 1</P_19A>")},
        {"no exemption",
         {},
         [](TKsefFa_Faktura& f) {
             // With no parts given, the mark comes from the minimal invoice itself, which already
             // holds P_19N.
             auto& z = *f.Fa->Adnotacje->Zwolnienie;
             EXPECT_TRUE(z.P_19N->Chosen);
             EXPECT_FALSE(z.Zwolnienie->Chosen);
         },
         "Zwolnienie",
         QStringLiteral("<P_19N>1</P_19N>")},
        {"exemption without basis",
         {{"Adnotacje", Annotations("<P_19>1</P_19>", noTransport, noMargin)}},
         [](TKsefFa_Faktura& f) { EXPECT_TRUE(f.Fa->Adnotacje->Zwolnienie->Zwolnienie->Chosen); },
         "Zwolnienie",
         QStringLiteral("<P_19>1</P_19>"),
         false},
        {"basis without exemption mark",
         {{"Adnotacje", Annotations("<P_19A>art. 43</P_19A>", noTransport, noMargin)}},
         [](TKsefFa_Faktura& f) {
             // The basis alone does not take the alternative. The case before has P_19 without a
             // basis and is chosen, so here it is the missing P_19 that decides.
             EXPECT_FALSE(f.Fa->Adnotacje->Zwolnienie->Zwolnienie->Chosen);
             EXPECT_FALSE(f.Fa->Adnotacje->Zwolnienie->P_19N->Chosen);
         },
         "Zwolnienie",
         QStringLiteral(""),
         false},
        {"both exemption alternatives",
         {{"Adnotacje", Annotations("<P_19>1</P_19><P_19B>dyr.</P_19B><P_19N>1</P_19N>",
                                    noTransport, noMargin)}},
         [](TKsefFa_Faktura& f) {
             // The reader does not settle a conflict between alternatives: both stay chosen and
             // both are written back, P_19 and P_19B first and P_19N after them. The text
             // therefore stays outside the schema and Valid is false.
             EXPECT_TRUE(f.Fa->Adnotacje->Zwolnienie->Zwolnienie->Chosen);
             EXPECT_TRUE(f.Fa->Adnotacje->Zwolnienie->P_19N->Chosen);
         },
         "Zwolnienie",
         QStringLiteral("<P_19>1</P_19>|<P_19B>dyr.</P_19B>|<P_19N>1</P_19N>"),
         false},
        {"new means of transport without the export document mark",
         {{"Adnotacje", Annotations(noExemption,
                                    "<P_22>1</P_22><NowySrodekTransportu><P_22A>2026-01-02</P_22A>"
                                    "<P_NrWierszaNST>1</P_NrWierszaNST><P_22B>100</P_22B>"
                                    "</NowySrodekTransportu>",
                                    noMargin)}},
         [](TKsefFa_Faktura& f) {
             // The outer object is the element and the member of the same name is its positive
             // alternative. Here P_22 and a vehicle are given, but P_42_5, which stands between
             // them in the next case, is not.
             auto& n = *f.Fa->Adnotacje->NoweSrodkiTransportu;
             EXPECT_FALSE(n.NoweSrodkiTransportu->Chosen);
             // The text holds one vehicle, yet the list stays empty: when the alternative is not
             // taken, its repeated elements are not kept either.
             EXPECT_EQ(n.NoweSrodkiTransportu->NowySrodekTransportu->GetChildCount(), 0u);
         },
         "NoweSrodkiTransportu",
         QStringLiteral(""),
         false},
        {"new land vehicle with a VIN",
         {{"Adnotacje",
           Annotations(noExemption,
                       "<P_22>1</P_22><P_42_5>2</P_42_5><NowySrodekTransportu>"
                       "<P_22A>2026-01-02</P_22A><P_NrWierszaNST>1</P_NrWierszaNST>"
                       "<P_22BMK>Marka</P_22BMK><P_22B>1500</P_22B><P_22B1>VIN123</P_22B1>"
                       "<P_22BT>osobowy</P_22BT></NowySrodekTransportu>",
                       noMargin)}},
         [](TKsefFa_Faktura& f) {
             // With P_42_5 in its place the same alternative is taken, which makes this the
             // counterpart of the case above.
             auto& n = *f.Fa->Adnotacje->NoweSrodkiTransportu->NoweSrodkiTransportu;
             EXPECT_TRUE(n.Chosen);
             // Checked with ASSERT because the next line dereferences the first item.
             ASSERT_EQ(n.NowySrodekTransportu->GetChildCount(), 1u);
             auto& vehicle = *n.NowySrodekTransportu->Item(0);
             // The kind of vehicle has no element of its own in the text. It follows from the
             // fields present: P_22B selects Ladowy, and Plywajacy stays unchosen.
             EXPECT_TRUE(vehicle.Ladowy->Chosen);
             EXPECT_FALSE(vehicle.Plywajacy->Chosen);
             // The vehicle number is one more choice nested within Ladowy, so three levels of
             // choice are settled from one flat run of elements.
             EXPECT_TRUE(vehicle.Ladowy->P_22B1->Chosen);
         },
         "NowySrodekTransportu",
         QStringLiteral("<P_22A>2026-01-02</P_22A>|<P_NrWierszaNST>1</P_NrWierszaNST>|"
                        "<P_22BMK>Marka</P_22BMK>|<P_22B>1500</P_22B>|<P_22B1>VIN123</P_22B1>|"
                        "<P_22BT>osobowy</P_22BT>")},
        {"margin procedure for works of art",
         {{"Adnotacje", Annotations(noExemption, noTransport,
                                    "<P_PMarzy>1</P_PMarzy><P_PMarzy_3_2>1</P_PMarzy_3_2>")}},
         [](TKsefFa_Faktura& f) {
             auto& m = *f.Fa->Adnotacje->PMarzy;
             // P_Marzy is the alternative that holds the P_PMarzy mark and, below it, the choice
             // of procedure.
             EXPECT_TRUE(m.P_Marzy->Chosen);
             EXPECT_TRUE(m.P_Marzy->P_PMarzy_3_2->Chosen);
             // Of the procedures just the one marked in the text may be chosen; a sibling that
             // turned up here would be written as a second mark.
             EXPECT_FALSE(m.P_Marzy->P_PMarzy_2->Chosen);
             EXPECT_FALSE(m.P_PMarzyN->Chosen);
         },
         "PMarzy",
         QStringLiteral("<P_PMarzy>1</P_PMarzy>|<P_PMarzy_3_2>1</P_PMarzy_3_2>")},
        {"partial payment mark without payments",
         {{"FaEnd", "<Platnosc><ZnacznikZaplatyCzesciowej>2</ZnacznikZaplatyCzesciowej>"
                    "</Platnosc>"}},
         [](TKsefFa_Faktura& f) {
             // The element and the choice inside it share the name Platnosc: p is the element, and
             // p.Platnosc the choice between paid in full and paid in part.
             auto& p = *f.Fa->Platnosc;
             EXPECT_FALSE(p.Platnosc->Absent);
             // The mark is enough to take this alternative, although no payment follows. That
             // differs from the vehicle case without P_42_5, where an incomplete group was not
             // taken.
             EXPECT_TRUE(p.Platnosc->ZaplataCzesciowa->Chosen);
             EXPECT_EQ(p.Platnosc->ZaplataCzesciowa->ZaplataCzesciowa->GetChildCount(), 0u);
         },
         "Platnosc",
         QStringLiteral("<ZnacznikZaplatyCzesciowej>2</ZnacznikZaplatyCzesciowej>"),
         false},
        {"partial payments paid in other ways",
         {{"FaEnd", "<Platnosc><ZnacznikZaplatyCzesciowej>1</ZnacznikZaplatyCzesciowej>"
                    "<ZaplataCzesciowa><KwotaZaplatyCzesciowej>50</KwotaZaplatyCzesciowej>"
                    "<DataZaplatyCzesciowej>2026-02-02</DataZaplatyCzesciowej>"
                    "<PlatnoscInna>1</PlatnoscInna><OpisPlatnosci>barter</OpisPlatnosci>"
                    "</ZaplataCzesciowa><ZaplataCzesciowa>"
                    "<KwotaZaplatyCzesciowej>10</KwotaZaplatyCzesciowej>"
                    "<DataZaplatyCzesciowej>2026-02-03</DataZaplatyCzesciowej>"
                    "</ZaplataCzesciowa></Platnosc>"}},
         [](TKsefFa_Faktura& f) {
             // The path goes from the element to the choice, then to the alternative for partial
             // payments, and last to the list of payments, which bears the same name as the
             // alternative.
             auto& list = *f.Fa->Platnosc->Platnosc->ZaplataCzesciowa->ZaplataCzesciowa;
             ASSERT_EQ(list.GetChildCount(), 2u);
             // The form of payment is settled for each payment by itself: the first has another
             // form with its description, the second has none and its choice is absent.
             EXPECT_TRUE(list.Item(0)->FormaPlatnosci->PlatnoscInna->Chosen);
             EXPECT_TRUE(list.Item(1)->FormaPlatnosci->Absent);
         },
         "Platnosc",
         QStringLiteral("<ZnacznikZaplatyCzesciowej>1</ZnacznikZaplatyCzesciowej>|"
                        "<ZaplataCzesciowa>|<KwotaZaplatyCzesciowej>50.00</KwotaZaplatyCzesciowej>|"
                        "<DataZaplatyCzesciowej>2026-02-02</DataZaplatyCzesciowej>|"
                        "<PlatnoscInna>1</PlatnoscInna>|<OpisPlatnosci>barter</OpisPlatnosci>|"
                        "</ZaplataCzesciowa>|<ZaplataCzesciowa>|"
                        "<KwotaZaplatyCzesciowej>10.00</KwotaZaplatyCzesciowej>|"
                        "<DataZaplatyCzesciowej>2026-02-03</DataZaplatyCzesciowej>|"
                        "</ZaplataCzesciowa>")},
        {"paid without a date, in two forms",
         {{"FaEnd", "<Platnosc><Zaplacono>1</Zaplacono><FormaPlatnosci>6</FormaPlatnosci>"
                    "<PlatnoscInna>1</PlatnoscInna><OpisPlatnosci>kompensata</OpisPlatnosci>"
                    "</Platnosc>"}},
         [](TKsefFa_Faktura& f) {
             // Zaplacono stands here without DataZaplaty. The case of payment terms below gives
             // both and takes the alternative.
             auto& p = *f.Fa->Platnosc;
             // The unfinished pair leaves the whole choice absent, so Zaplacono is missing from
             // the expected section, which begins with FormaPlatnosci.
             EXPECT_TRUE(p.Platnosc->Absent);
             // As with the exemption marks, two alternatives given together are both kept and both
             // written, which leaves the text invalid.
             EXPECT_TRUE(p.FormaPlatnosci->FormaPlatnosci->Chosen);
             EXPECT_TRUE(p.FormaPlatnosci->PlatnoscInna->Chosen);
         },
         "Platnosc",
         QStringLiteral("<FormaPlatnosci>6</FormaPlatnosci>|<PlatnoscInna>1</PlatnoscInna>|"
                        "<OpisPlatnosci>kompensata</OpisPlatnosci>"),
         false},
        {"payment terms, accounts and discount",
         {{"FaEnd",
           "<Platnosc><Zaplacono>1</Zaplacono><DataZaplaty>2026-02-01</DataZaplaty>"
           "<TerminPlatnosci><Termin>2026-02-15</Termin></TerminPlatnosci><TerminPlatnosci>"
           "<TerminOpis><Ilosc>14</Ilosc><Jednostka>dni</Jednostka><ZdarzeniePoczatkowe>"
           "dostawa</ZdarzeniePoczatkowe></TerminOpis></TerminPlatnosci>"
           "<FormaPlatnosci>6</FormaPlatnosci><RachunekBankowy><NrRB>PL61109010140000071219812874"
           "</NrRB></RachunekBankowy><RachunekBankowyFaktora><NrRB>61109010140000071219812875"
           "</NrRB><RachunekWlasnyBanku>2</RachunekWlasnyBanku></RachunekBankowyFaktora><Skonto>"
           "<WarunkiSkonta>7 dni</WarunkiSkonta><WysokoscSkonta>2%</WysokoscSkonta></Skonto>"
           "</Platnosc>"}},
         [](TKsefFa_Faktura& f) {
             auto& p = *f.Fa->Platnosc;
             // Zaplacono and DataZaplaty are both present, so the alternative is taken.
             EXPECT_TRUE(p.Platnosc->Zaplacono->Chosen);
             // LastItemIndex counts from zero, so 1 means two terms.
             EXPECT_EQ(p.TerminPlatnosci->LastItemIndex(), 1);
             // The second term gives a description, TerminOpis, in place of a date, so its Termin
             // is absent while the item itself exists.
             EXPECT_TRUE(p.TerminPlatnosci->ItemAt(1)->Termin->Absent);
             ASSERT_EQ(p.RachunekBankowy->GetChildCount(), 1u);
             ASSERT_EQ(p.RachunekBankowyFaktora->GetChildCount(), 1u);
             // The two accounts differ in their last digit, 4 against 5, so a factor's account
             // filled from the seller's list would fail here.
             EXPECT_EQ(p.RachunekBankowyFaktora->Item(0)->NrRB->Value()->GetText(),
                       QStringLiteral("61109010140000071219812875"));
         },
         "Skonto",
         QStringLiteral(
             "<WarunkiSkonta>7 dni</WarunkiSkonta>|<WysokoscSkonta>2%</WysokoscSkonta>")},
        {"correction of two invoices",
         {{"Fa",
           "<PrzyczynaKorekty>Rabat</PrzyczynaKorekty><TypKorekty>2</TypKorekty>"
           "<DaneFaKorygowanej><DataWystFaKorygowanej>2026-01-10</DataWystFaKorygowanej>"
           "<NrFaKorygowanej>FV/9/2026</NrFaKorygowanej><NrKSeF>1</NrKSeF>"
           "<NrKSeFFaKorygowanej>5261040828-20260110-0100A0B0C0D0-1F</NrKSeFFaKorygowanej>"
           "</DaneFaKorygowanej><DaneFaKorygowanej><DataWystFaKorygowanej>2026-01-11"
           "</DataWystFaKorygowanej><NrFaKorygowanej>FV/10/2026</NrFaKorygowanej>"
           "<NrKSeFN>1</NrKSeFN></DaneFaKorygowanej>"
           "<Podmiot1K><DaneIdentyfikacyjne><NIP>5261040828</NIP><Nazwa>Dawna nazwa</Nazwa>"
           "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. Stara 1</AdresL1>"
           "</Adres></Podmiot1K><P_15ZK>200.00</P_15ZK>"}},
         [](TKsefFa_Faktura& f) {
             // Korekta groups the correction fields and has no tag in the text: its elements stand
             // directly in Fa.
             auto& k = *f.Fa->Korekta;
             // The group counts as present as soon as the correction elements are read. This case
             // compares no section, since Written is null, and relies on these checks, the schema
             // and the second reading.
             EXPECT_FALSE(k.Absent);
             EXPECT_EQ(k.DaneFaKorygowanej->LastItemIndex(), 1);
             // The first corrected invoice has a KSeF number and the second the mark NrKSeFN, so
             // the choice must be settled separately for each item.
             EXPECT_TRUE(k.DaneFaKorygowanej->ItemAt(0)->NrKsefFaKorygowanej->Chosen);
             EXPECT_TRUE(k.DaneFaKorygowanej->ItemAt(1)->NrKSeFN->Chosen);
             // Podmiot1K comes without a prefix; the optional element must stay absent and not be
             // written empty.
             EXPECT_TRUE(k.Podmiot1K->PrefiksPodatnika->Absent);
         },
         "Fa",
         QString(),
         true,
         "KOR"},
        {"final invoice settling advances",
         {{"Fa", "<FakturaZaliczkowa><NrKSeFFaZaliczkowej>5261040828-20260105-0100A0B0C0D0-2A"
                 "</NrKSeFFaZaliczkowej></FakturaZaliczkowa><FakturaZaliczkowa><NrKSeFZN>1"
                 "</NrKSeFZN><NrFaZaliczkowej>ZAL/1/2026</NrFaZaliczkowej></FakturaZaliczkowa>"}},
         [](TKsefFa_Faktura& f) {
             // The expected section shows the content of the first FakturaZaliczkowa; the second
             // is covered by the checks here and by the second reading.
             auto& list = *f.Fa->FakturaZaliczkowa;
             ASSERT_EQ(list.GetChildCount(), 2u);
             // The first advance is named by its KSeF number, the second by NrKSeFZN with the
             // seller's own number, which are the two alternatives of the item.
             EXPECT_TRUE(list.Item(0)->NrKSeFFaZaliczkowej->Chosen);
             EXPECT_TRUE(list.Item(1)->NrKsefZN->Chosen);
         },
         "FakturaZaliczkowa",
         QStringLiteral("<NrKSeFFaZaliczkowej>5261040828-20260105-0100A0B0C0D0-2A"
                        "</NrKSeFFaZaliczkowej>"),
         true,
         "ROZ"},
        {"advance invoice with its order",
         {{"Fa", "<ZaliczkaCzesciowa><P_6Z>2026-01-20</P_6Z><P_15Z>123.00</P_15Z>"
                 "<KursWalutyZW>4.25</KursWalutyZW></ZaliczkaCzesciowa>"},
          {"FaEnd", "<Zamowienie><WartoscZamowienia>246.00</WartoscZamowienia>"
                    "<ZamowienieWiersz><NrWierszaZam>1</NrWierszaZam><P_7Z>Usługa</P_7Z>"
                    "<P_8BZ>2</P_8BZ><P_9AZ>100</P_9AZ><P_11NettoZ>200.00</P_11NettoZ>"
                    "<P_12Z>23</P_12Z><ProceduraZ>WSTO_EE</ProceduraZ></ZamowienieWiersz>"
                    "</Zamowienie>"}},
         [](TKsefFa_Faktura& f) {
             // An index of 0 means exactly one item; an empty list would end below it.
             EXPECT_EQ(f.Fa->ZaliczkaCzesciowa->LastItemIndex(), 0);
             // The value is normalised on reading: 4.25 becomes 4.250000. The written order shows
             // the same for other types, where a quantity of 2 gains six places and a unit price
             // of 100 gains eight.
             EXPECT_EQ(f.Fa->ZaliczkaCzesciowa->ItemAt(0)->KursWalutyZW->Value()->GetText(),
                       QStringLiteral("4.250000"));
             ASSERT_EQ(f.Fa->Zamowienie->ZamowienieWiersz->GetChildCount(), 1u);
             // The row has ProceduraZ but no GTUZ, so an optional element next to one that was
             // read must remain absent.
             EXPECT_TRUE(f.Fa->Zamowienie->ZamowienieWiersz->Item(0)->GTUZ->Absent);
         },
         "ZamowienieWiersz",
         QStringLiteral(
             "<NrWierszaZam>1</NrWierszaZam>|<P_7Z>Usługa</P_7Z>|<P_8BZ>2.000000</P_8BZ>|"
             "<P_9AZ>100.00000000</P_9AZ>|<P_11NettoZ>200.00</P_11NettoZ>|"
             "<P_12Z>23</P_12Z>|<ProceduraZ>WSTO_EE</ProceduraZ>"),
         true,
         "ZAL"},
        {"third party with another role and the authorised party",
         {{"Podmiot3",
           "<Podmiot3><DaneIdentyfikacyjne><IDWew>5261040828-00001</IDWew></DaneIdentyfikacyjne>"
           "<DaneKontaktowe><Email>a@b.pl</Email></DaneKontaktowe><RolaInna>1</RolaInna>"
           "<OpisRoli>Płatnik</OpisRoli><Udzial>50</Udzial></Podmiot3>"
           "<PodmiotUpowazniony><DaneIdentyfikacyjne><NIP>5261040828</NIP><Nazwa>Komornik</Nazwa>"
           "</DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju><AdresL1>ul. Sądowa 1</AdresL1>"
           "</Adres><DaneKontaktowe><EmailPU>k@s.pl</EmailPU><TelefonPU>123</TelefonPU>"
           "</DaneKontaktowe><RolaPU>2</RolaPU></PodmiotUpowazniony>"}},
         [](TKsefFa_Faktura& f) {
             auto* third = f.Podmiot3->ItemAt(0);
             // RolaInna with its description takes the place of a coded Rola, so just one of the
             // two may be chosen.
             EXPECT_TRUE(third->RolaInna->Chosen);
             EXPECT_FALSE(third->Rola->Chosen);
             EXPECT_TRUE(third->DaneIdentyfikacyjne->IDWew->Chosen);
             EXPECT_TRUE(third->NrKlienta->Absent);
             // ItemAt past the end gives a null pointer, so this proves there is no second
             // authorised party. The same holds for other uses of ItemAt: its result must be known
             // to exist before it is dereferenced.
             EXPECT_EQ(f.PodmiotUpowazniony->ItemAt(1), nullptr);
         },
         "PodmiotUpowazniony",
         QStringLiteral("<DaneIdentyfikacyjne>|<NIP>5261040828</NIP>|<Nazwa>Komornik</Nazwa>|"
                        "</DaneIdentyfikacyjne>|<Adres>|<KodKraju>PL</KodKraju>|"
                        "<AdresL1>ul. Sądowa 1</AdresL1>|</Adres>|<DaneKontaktowe>|"
                        "<EmailPU>k@s.pl</EmailPU>|<TelefonPU>123</TelefonPU>|</DaneKontaktowe>|"
                        "<RolaPU>2</RolaPU>")},
        {"transport with other cargo and stops",
         {{"FaEnd",
           "<WarunkiTransakcji><Umowy/><Zamowienia><NrZamowienia>Z/1</NrZamowienia></Zamowienia>"
           "<NrPartiiTowaru>P1</NrPartiiTowaru><NrPartiiTowaru>P2</NrPartiiTowaru>"
           "<KursUmowny>4.25</KursUmowny><WalutaUmowna>EUR</WalutaUmowna><Transport>"
           "<TransportInny>1</TransportInny><OpisInnegoTransportu>dron</OpisInnegoTransportu>"
           "<LadunekInny>1</LadunekInny><OpisInnegoLadunku>koperta</OpisInnegoLadunku>"
           "<JednostkaOpakowania>szt.</JednostkaOpakowania>"
           "<DataGodzRozpTransportu>2026-02-01T08:00:00</DataGodzRozpTransportu>"
           "<WysylkaZ><KodKraju>PL</KodKraju><AdresL1>Magazyn A</AdresL1></WysylkaZ>"
           "<WysylkaPrzez><KodKraju>DE</KodKraju><AdresL1>Berlin</AdresL1></WysylkaPrzez>"
           "<WysylkaPrzez><KodKraju>FR</KodKraju><AdresL1>Paryż</AdresL1></WysylkaPrzez>"
           "<WysylkaDo><KodKraju>ES</KodKraju><AdresL1>Madryt</AdresL1></WysylkaDo>"
           "</Transport></WarunkiTransakcji>"}},
         [](TKsefFa_Faktura& f) {
             auto& w = *f.Fa->WarunkiTransakcji;
             // Batch numbers are plain values, counted with GetCount; the lists of elements below
             // use GetChildCount.
             EXPECT_EQ(w.NrPartiiTowaru->GetCount(), 2u);
             // An empty Umowy element still counts as one item, although it holds nothing.
             EXPECT_EQ(w.Umowy->GetChildCount(), 1u);
             auto& t = *w.Transport->Item(0);
             // Mode of transport and cargo are two separate choices in one Transport, each with
             // its own mark and description; taking the other form in one must not affect the
             // other.
             EXPECT_TRUE(t.RodzajTransportu->TransportInny->Chosen);
             EXPECT_TRUE(t.OpisLadunku->LadunekInny->Chosen);
             // The stops between origin and destination repeat, and the expected section fixes
             // their order, DE before FR.
             EXPECT_EQ(t.WysylkaPrzez->GetChildCount(), 2u);
             EXPECT_EQ(t.JednostkaOpakowania->Value()->GetText(), QStringLiteral("szt."));
         },
         "Transport",
         QStringLiteral("<TransportInny>1</TransportInny>|<OpisInnegoTransportu>dron"
                        "</OpisInnegoTransportu>|<LadunekInny>1</LadunekInny>|<OpisInnegoLadunku>"
                        "koperta</OpisInnegoLadunku>|<JednostkaOpakowania>szt."
                        "</JednostkaOpakowania>|<DataGodzRozpTransportu>2026-02-01T08:00:00"
                        "</DataGodzRozpTransportu>|<WysylkaZ>|<KodKraju>PL</KodKraju>|<AdresL1>"
                        "Magazyn A</AdresL1>|</WysylkaZ>|<WysylkaPrzez>|<KodKraju>DE</KodKraju>|"
                        "<AdresL1>Berlin</AdresL1>|</WysylkaPrzez>|<WysylkaPrzez>|<KodKraju>FR"
                        "</KodKraju>|<AdresL1>Paryż</AdresL1>|</WysylkaPrzez>|<WysylkaDo>|"
                        "<KodKraju>ES</KodKraju>|<AdresL1>Madryt</AdresL1>|</WysylkaDo>")},
        {"attachment with a table",
         {{"Faktura",
           "<Zalacznik><BlokDanych><ZNaglowek>Odczyty</ZNaglowek><MetaDane><ZKlucz>Licznik"
           "</ZKlucz><ZWartosc>123</ZWartosc></MetaDane><Tekst><Akapit>Pierwszy</Akapit>"
           "<Akapit>Drugi</Akapit></Tekst><Tabela><TNaglowek><Kol Typ=\"txt\"><NKom>Okres"
           "</NKom></Kol><Kol Typ=\"dec\"><NKom>kWh</NKom></Kol><Kol Typ=\"date\"><NKom>Data"
           "</NKom></Kol></TNaglowek><Wiersz><WKom>styczeń</WKom><WKom>12.5</WKom><WKom>"
           "2026-01-31</WKom></Wiersz><Wiersz><WKom>luty</WKom><WKom>10</WKom><WKom></WKom>"
           "</Wiersz></Tabela></BlokDanych></Zalacznik>"}},
         [](TKsefFa_Faktura& f) {
             auto& block = *f.Zalacznik->BlokDanych->Item(0);
             // The paragraphs are repeated values in one Tekst, so they too are counted with
             // GetCount.
             EXPECT_EQ(block.Tekst->Akapit->GetCount(), 2u);
             auto& table = *block.Tabela->Item(0);
             EXPECT_EQ(table.TNaglowek->Kol->GetChildCount(), 3u);
             // The last cell of the second row is empty. It must still be written, as an opening
             // and a closing tag, or the row would have two cells under three columns.
             EXPECT_EQ(table.Wiersz->GetChildCount(), 2u);
             // The table has no totals row, and none may appear in the written text.
             EXPECT_TRUE(table.Suma->Absent);
         },
         "Tabela",
         QStringLiteral("<TNaglowek>|<Kol Typ=\"txt\">|<NKom>Okres</NKom>|</Kol>|<Kol Typ=\"dec\">|"
                        "<NKom>kWh</NKom>|</Kol>|<Kol Typ=\"date\">|<NKom>Data</NKom>|</Kol>|"
                        "</TNaglowek>|<Wiersz>|<WKom>styczeń</WKom>|<WKom>12.5</WKom>|"
                        "<WKom>2026-01-31</WKom>|</Wiersz>|<Wiersz>|<WKom>luty</WKom>|"
                        "<WKom>10</WKom>|<WKom></WKom>|</Wiersz>")},
    };
}

} // namespace

// Takes each case through reading, checking, writing, validation and a second reading. A fresh
// binding is made for each case, so nothing chosen in one can show up in the next.
TEST(KsefFaGroupsTest, ChoicesAreReadAndWrittenAsTheInvoiceHeldThem)
{
    for (const GroupCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        ReportingKsefFa invoice;
        QByteArray xml = MinimalInvoice(c.Parts);
        // The closing bracket in the pattern makes it match the complete value VAT and not the
        // start of a longer one. If nothing matches, the text stays as it is, and the check of
        // RodzajFaktury after reading fails for the other kinds.
        xml.replace("<RodzajFaktury>VAT<", "<RodzajFaktury>" + QByteArray(c.Kind) + '<');
        invoice.Read(xml);
        // Holds for the invalid cases too: an incomplete or doubled choice is read without a
        // report.
        EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
        EXPECT_EQ(invoice.Root().Fa->RodzajFaktury->Value()->GetText(), QLatin1String(c.Kind));
        c.Check(invoice.Root());
        // Written once and then used for the section, the schema and the second reading, so all
        // three judge the same bytes.
        const QByteArray written = invoice.Written();
        if (!c.Written.isNull()) {
            EXPECT_EQ(Section(written, QString::fromLatin1(c.Section)), c.Written);
        }
        if (c.Valid) {
            EXPECT_TRUE(ValidatesAgainstSchema(written, Fa3Schema()));
        }
        // What was written reads back into the same text.
        ReportingKsefFa again;
        again.Read(written);
        // Compared with the first output and not with the source, since the first pass may change
        // the text: 50 becomes 50.00, and an alternative not taken is dropped. After that the text
        // must be stable.
        EXPECT_EQ(again.Written(), written);
    }
}

// Guards the state before any reading: a new binding must not write a mark for a choice nobody
// made.
TEST(KsefFaGroupsTest, AnEmptyBindingWritesNoAlternative)
{
    TKsefFa binding;
    // Builds the tree, so it comes before the document is saved.
    binding.Initialize();
    XsdLines lines;
    binding.Document()->SaveToStrings(lines);
    const QByteArray written = lines.Text();
    // A null and an empty QString compare equal, so this accepts a section with no content as well
    // as one given back as null.
    EXPECT_EQ(Section(written, QStringLiteral("Zwolnienie")), QString());
    EXPECT_EQ(Section(written, QStringLiteral("NoweSrodkiTransportu")), QString());
    EXPECT_EQ(Section(written, QStringLiteral("PMarzy")), QString());
    // Splitting gives whole tag names, so P_6 is not found by mistake inside a longer name such as
    // P_6Z, as a search in the text would do.
    const QStringList tags = StartTags(written).split(u'|');
    for (const char* name : {"Zaplacono", "ZnacznikZaplatyCzesciowej", "FormaPlatnosci",
                             "PlatnoscInna", "P_6", "OkresFa", "DoZaplaty"})
        EXPECT_FALSE(tags.contains(QLatin1String(name))) << name;
}

// Shows that reading goes on after a fault: two columns, each lacking something different, give
// two reports from one pass.
TEST(KsefFaGroupsTest, ColumnWithoutTypeIsReported)
{
    ReportingKsefFa invoice;
    // The first column has a name but no Typ, the second a Typ but no name.
    invoice.Read(MinimalInvoice(
        {{"Faktura", "<Zalacznik><BlokDanych><Tabela><TNaglowek><Kol><NKom>A</NKom></Kol><Kol "
                     "Typ=\"int\"/></TNaglowek></Tabela></BlokDanych></Zalacznik>"}}));
    // The whole list is compared, so the order must follow the document and nothing else may be
    // reported, such as the missing rows of the table.
    EXPECT_EQ(invoice.Reports,
              Names({"attribute: Faktura/Zalacznik/BlokDanych/Tabela/TNaglowek/Kol@Typ",
                     "element: Faktura/Zalacznik/BlokDanych/Tabela/TNaglowek/Kol/NKom"}));
}
