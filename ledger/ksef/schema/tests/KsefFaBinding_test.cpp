// The FA(3) binding: its root, header and parties, the invoice body, the footer, and what reading
// and writing make of present, absent and chosen elements.
#include "KsefFaTestSupport.h"
#include "SchemaValidation.h"
#include "XsdErrors.h"

using namespace KsefFa_v3_0;

namespace {

// Lists the direct children in index order without descending, so comparing its result checks both
// which children an element has and their order.
QStringList ChildNames(const TXsdAtom& atom)
{
    QStringList names;
    for (std::size_t i = 0; i < atom.GetChildCount(); ++i)
        names.append(atom.GetChild(i)->Name());
    return names;
}

} // namespace

// GetFaktura gives null until Initialize has built the tree. From then on all eight children exist
// as objects with nothing read, including parts an invoice may leave out, such as Stopka.
TEST(KsefFaBindingTest, TheRootExistsOnlyAfterInitialize)
{
    TKsefFa binding;
    EXPECT_EQ(binding.GetFaktura(), nullptr);
    binding.Initialize();
    // Stops the test on null, since the lines below dereference the root.
    ASSERT_NE(binding.GetFaktura(), nullptr);
    EXPECT_EQ(ChildNames(*binding.GetFaktura()),
              Names({"Naglowek", "Podmiot1", "Podmiot2", "Podmiot3", "PodmiotUpowazniony", "Fa",
                     "Stopka", "Zalacznik"}));
    // No document has been loaded, so the value has to come from the binding itself.
    EXPECT_EQ(binding.GetFaktura()->Podmiot1->PrefiksPodatnika->Value()->GetText(),
              QStringLiteral("PL"));
}

// Reads the minimal invoice and writes it back. The start is compared character by character: the
// XML declaration, the CRLF line ends and the default namespace, which leaves Faktura without a
// prefix.
TEST(KsefFaBindingTest, TheRootIsWrittenWithOneNamespaceAndTheFormCode)
{
    ReportingKsefFa invoice;
    invoice.Read(MinimalInvoice());
    const QString text = QString::fromUtf8(invoice.Written());
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Faktura "
                                       "xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">\r\n")));
    // Attributes and text are compared as one string, so the order of the two attributes counts
    // too.
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>")));
    EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
    EXPECT_TRUE(ValidatesAgainstSchema(invoice.Written(), Fa3Schema()));
}

// Parts left out still have objects, which is why Stopka or Korekta can be followed here without
// null checks. Absent is what tells that they were not in the invoice.
TEST(KsefFaBindingTest, OptionalPartsLeftOutStayOut)
{
    ReportingKsefFa invoice;
    invoice.Read(MinimalInvoice());
    EXPECT_TRUE(invoice.Reports.isEmpty());
    TKsefFa_Faktura& root = invoice.Root();
    EXPECT_TRUE(root.Stopka->Absent);
    EXPECT_TRUE(root.Zalacznik->Absent);
    EXPECT_TRUE(root.Fa->Korekta->Absent);
    // The correction group keeps the one block its minimum asks for, yet writes nothing.
    EXPECT_TRUE(root.Fa->Korekta->DaneFaKorygowanej->HasItems());
    const QString tags = StartTags(invoice.Written());
    // Splitting the list compares whole names; a plain substring search for P_6 would also hit
    // P_6_Od.
    for (const char* name : {"Stopka", "Zalacznik", "DaneFaKorygowanej", "P_6", "OkresFa",
                             "Rozliczenie", "KursWalutyZ"})
        EXPECT_FALSE(tags.split(u'|').contains(QLatin1String(name))) << name;
}

// The same incomplete XML goes to two bindings. ReportingKsefFa collects each missing element as a
// path and reads on, so both gaps appear, in document order. A plain TKsefFa throws ENoXsdElement
// out of LoadFromText instead.
TEST(KsefFaBindingTest, MissingRequiredElementsReachTheHandlerOrRaise)
{
    QByteArray xml = MinimalInvoice();
    const qsizetype from = xml.indexOf("<Naglowek>");
    // 11 is the length of "</Naglowek>", so the cut runs from the opening tag through the end of
    // the closing one.
    xml.remove(from, xml.indexOf("</Naglowek>") + 11 - from);
    xml.replace("<P_2>FV/1/2026</P_2>", "");
    ReportingKsefFa invoice;
    invoice.Read(xml);
    EXPECT_EQ(invoice.Reports, Names({"element: Faktura/Naglowek", "element: Faktura/Fa/P_2"}));

    TKsefFa raising;
    raising.Initialize();
    EXPECT_THROW(raising.Document()->LoadFromText(xml.toStdString()), ENoXsdElement);
}

// For each way to identify a buyer, reading must mark the matching alternative as Chosen and
// writing must give the same elements back. VatUE is the alternative made of two elements, KodUE
// and NrVatUE.
TEST(KsefFaBindingTest, BuyerIdentificationIsOneChosenAlternative)
{
    struct Case
    {
        const char* Identification;
        const char* Chosen;
        QString Written;
    };
    // Written has the form Section returns, with neighbouring elements joined by a bar.
    const Case cases[] = {
        {"<BrakID>1</BrakID><Nazwa>Osoba</Nazwa>", "BrakID",
         QStringLiteral("<BrakID>1</BrakID>|<Nazwa>Osoba</Nazwa>")},
        {"<KodUE>DE</KodUE><NrVatUE>123456789</NrVatUE>", "VatUE",
         QStringLiteral("<KodUE>DE</KodUE>|<NrVatUE>123456789</NrVatUE>")},
        {"<NrID>X-1</NrID>", "NrID", QStringLiteral("<NrID>X-1</NrID>")},
        {"<NIP>1111111111</NIP>", "NIP", QStringLiteral("<NIP>1111111111</NIP>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen);
        QByteArray xml = MinimalInvoice();
        // Takes out the buyer's name along with the NIP, so every case but BrakID leaves the buyer
        // without Nazwa, and the result still has to validate.
        xml.replace("<NIP>1111111111</NIP><Nazwa>Nabywca</Nazwa>", c.Identification);
        ReportingKsefFa invoice;
        invoice.Read(xml);
        EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
        TKsefFa_Podmiot2& id = *invoice.Root().Podmiot2->DaneIdentyfikacyjne;
        const std::pair<TXsdElement*, const char*> alternatives[] = {
            {id.NIP, "NIP"}, {id.VatUE, "VatUE"}, {id.NrID, "NrID"}, {id.BrakID, "BrakID"}};
        // Checks all four nodes, so a second alternative marked by mistake fails the case as well.
        for (const auto& [node, name] : alternatives)
            EXPECT_EQ(node->Chosen, qstrcmp(name, c.Chosen) == 0) << name;
        const QByteArray written = invoice.Written();
        const QString buyer = Section(written, QStringLiteral("Podmiot2"));
        EXPECT_TRUE(buyer.contains(c.Written)) << buyer.toStdString();
        // VatUE only groups its two elements in the tree and must not turn into a tag of its own.
        EXPECT_FALSE(StartTags(written).split(u'|').contains(QStringLiteral("VatUE")));
        EXPECT_TRUE(ValidatesAgainstSchema(written, Fa3Schema()));
    }
    // Here only the NIP element is replaced and Nazwa stays. With no KodKraju in the XML, the
    // country node must be Absent, and reading is not asked to fill it.
    ReportingKsefFa noCountry;
    QByteArray xml = MinimalInvoice();
    xml.replace("<NIP>1111111111</NIP>", "<NrID>X-1</NrID>");
    noCountry.Read(xml);
    EXPECT_TRUE(noCountry.Root().Podmiot2->DaneIdentyfikacyjne->NrID->KodKraju->Absent);
}

// Covers a date, a period and neither. Both nodes exist in each case, so Chosen is what tells them
// apart; when neither was read, both stay false and neither is written.
TEST(KsefFaBindingTest, SaleDateOrPeriodIsWhatTheInvoiceHeld)
{
    struct Case
    {
        const char* Extra;
        bool Date;
        bool Period;
    };
    const Case cases[] = {
        {"<P_6>2026-01-31</P_6>", true, false},
        {"<OkresFa><P_6_Od>2026-01-01</P_6_Od><P_6_Do>2026-01-31</P_6_Do></OkresFa>", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Extra);
        QByteArray xml = MinimalInvoice();
        // Puts the extra elements right before P_13_1, a place where the schema check below
        // accepts them.
        xml.replace("<P_13_1>", QByteArray(c.Extra) + "<P_13_1>");
        ReportingKsefFa invoice;
        invoice.Read(xml);
        EXPECT_TRUE(invoice.Reports.isEmpty());
        EXPECT_EQ(invoice.Root().Fa->P_6->Chosen, c.Date);
        EXPECT_EQ(invoice.Root().Fa->OkresFa->Chosen, c.Period);
        const QStringList tags = StartTags(invoice.Written()).split(u'|');
        EXPECT_EQ(tags.contains(QStringLiteral("P_6")), c.Date);
        EXPECT_EQ(tags.contains(QStringLiteral("P_6_Od")), c.Period);
        EXPECT_TRUE(ValidatesAgainstSchema(invoice.Written(), Fa3Schema()));
    }
}

TEST(KsefFaBindingTest, SettlementAndFooterAreWrittenAsRead)
{
    ReportingKsefFa invoice;
    // Each pair names a place in the minimal invoice and the XML to insert there.
    invoice.Read(MinimalInvoice(
        {{"FaEnd", "<Rozliczenie><DoZaplaty>123.00</DoZaplaty></Rozliczenie>"},
         {"Faktura", "<Stopka><Informacje><StopkaFaktury>Pierwsza</StopkaFaktury></Informacje>"
                     "<Informacje><StopkaFaktury>Druga</StopkaFaktury></Informacje>"
                     "<Informacje><StopkaFaktury>Trzecia</StopkaFaktury></Informacje>"
                     "<Rejestry><KRS>0000099999</KRS></Rejestry></Stopka>"}}));
    EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
    TKsefFa_FakturaFaRozliczenie& settlement = *invoice.Root().Fa->Rozliczenie;
    // DoZaplaty and DoRozliczenia are alternatives: reading one must leave the other unchosen, and
    // the written Rozliczenie holds the chosen one alone.
    EXPECT_TRUE(settlement.DoZaplaty->Chosen);
    EXPECT_FALSE(settlement.DoRozliczenia->Chosen);
    const QByteArray written = invoice.Written();
    EXPECT_EQ(Section(written, QStringLiteral("Rozliczenie")),
              QStringLiteral("<DoZaplaty>123.00</DoZaplaty>"));
    EXPECT_EQ(Section(written, QStringLiteral("Stopka")),
              QStringLiteral("<Informacje>|<StopkaFaktury>Pierwsza</StopkaFaktury>|</Informacje>|"
                             "<Rejestry>|<KRS>0000099999</KRS>|</Rejestry>"));
    EXPECT_TRUE(ValidatesAgainstSchema(written, Fa3Schema()));
}

// The minimal invoice already has row 1, so the two added rows make three. ZwrotAkcyzy must be
// written before the rows and Rozliczenie after them.
TEST(KsefFaBindingTest, RowsKeepTheirOrderAndPlace)
{
    ReportingKsefFa invoice;
    invoice.Read(MinimalInvoice(
        {{"Fa", "<ZwrotAkcyzy>1</ZwrotAkcyzy>"},
         {"FaEnd", "<FaWiersz><NrWierszaFa>2</NrWierszaFa><P_7>Druga</P_7></FaWiersz>"
                   "<FaWiersz><NrWierszaFa>3</NrWierszaFa><P_7>Trzecia</P_7></FaWiersz>"
                   "<Rozliczenie><DoRozliczenia>1.00</DoRozliczenia></Rozliczenie>"}}));
    EXPECT_TRUE(invoice.Reports.isEmpty());
    auto& rows = *invoice.Root().Fa->FaWiersz;
    // Stops the test when a row is missing, because Item(2), the third row counting from 0, is
    // used next.
    ASSERT_EQ(rows.GetChildCount(), 3u);
    EXPECT_EQ(rows.Item(2)->P_7->Value()->GetText(), QStringLiteral("Trzecia"));
    const QString tags = StartTags(invoice.Written());
    // The names form one unbroken run, so an extra element anywhere inside it fails the check.
    // P_11 and P_12 follow only the first row, as the other two were read without them.
    EXPECT_TRUE(tags.contains(QStringLiteral("RodzajFaktury|ZwrotAkcyzy|FaWiersz|NrWierszaFa|P_7|"
                                             "P_11|P_12|FaWiersz|NrWierszaFa|P_7|FaWiersz|"
                                             "NrWierszaFa|P_7|Rozliczenie|DoRozliczenia")))
        << tags.toStdString();
    // A row read with only some elements writes exactly those.
    EXPECT_EQ(Section(invoice.Written(), QStringLiteral("FaWiersz")),
              QStringLiteral("<NrWierszaFa>1</NrWierszaFa>|<P_7>Usługa</P_7>|<P_11>100.00</P_11>|"
                             "<P_12>23</P_12>"));
}

// These texts come from the binding, so Initialize is enough and no XML is read. Caption and
// Description are separate: KursWalutyZ has the first and an empty second.
TEST(KsefFaBindingTest, CaptionsAndItemTextsAreSet)
{
    TKsefFa binding;
    binding.Initialize();
    TKsefFa_FakturaFa& fa = *binding.GetFaktura()->Fa;
    EXPECT_EQ(fa.OkresFa->P_6_Od->Caption(), QStringLiteral("Okres sprzedaży od"));
    EXPECT_EQ(fa.OkresFa->P_6_Do->Caption(), QStringLiteral("Okres sprzedaży do"));
    EXPECT_EQ(fa.KodWaluty->Caption(), QStringLiteral("Kod waluty"));
    EXPECT_EQ(fa.KursWalutyZ->Caption(), QStringLiteral("Kurs waluty"));
    EXPECT_TRUE(fa.KursWalutyZ->Description().isEmpty());
    EXPECT_EQ(fa.P_15->Description(), QStringLiteral("Należność ogółem"));
    EXPECT_EQ(fa.FP->Value()->GetEnumeratedItemDescription(1), QStringLiteral("Tak"));
    EXPECT_EQ(fa.Adnotacje->P_16->Value()->GetEnumeratedItemDescription(2), QStringLiteral("Nie"));
    EXPECT_EQ(fa.Adnotacje->Zwolnienie->P_19N->Value()->GetEnumeratedItemDescription(1),
              QStringLiteral("Brak zwolnienia z podatku"));
    // The short description is held apart from the full one, so the text checked above does not
    // show up here.
    EXPECT_TRUE(
        fa.Adnotacje->Zwolnienie->P_19N->Value()->GetEnumeratedItemShortDescription(1).isEmpty());
    EXPECT_EQ(fa.Adnotacje->Zwolnienie->Zwolnienie->P_19->Caption(),
              QStringLiteral("Zwolnienie z podatku"));
    // Descriptions set on one element's items are that element's alone.
    EXPECT_TRUE(fa.TP->Value()->GetEnumeratedItemDescription(1) == QStringLiteral("Tak"));
    EXPECT_TRUE(fa.FaWiersz->Add() != nullptr);
    EXPECT_TRUE(
        fa.FaWiersz->Item(0)->StanPrzed->Value()->GetEnumeratedItemDescription(1).isEmpty());
}

// Line breaks may be CRLF, CR or LF, and blank lines do not count. Two lines fill AdresL1 and
// AdresL2; of three, the first two share AdresL1; four split two and two. Five are joined with
// spaces into one text, which runs on into AdresL2 only past 512 characters, so "a b c d e" leaves
// AdresL2 out.
TEST(KsefFaBindingTest, AddressTextFillsTheTwoLines)
{
    // Longer than the 512 characters of AdresL1. As a single input line it is cut there, and the
    // other 88 characters do not move on to AdresL2.
    const QString l600(600, u'a');
    QStringList five;
    // A different letter for each line makes a cut at the wrong place visible.
    for (int i = 0; i < 5; ++i)
        five.append(QString(219, QChar(u'a' + i)));
    const QString joined = five.join(u' ');
    // 5 * 219 characters plus 4 spaces make 1099, more than the 1024 that two lines hold, so this
    // case also covers the cut after AdresL2, where the last 75 characters are dropped.
    ASSERT_EQ(joined.size(), 1099);
    struct Case
    {
        QString Text;
        QString Line1;
        QString Line2; // null: left out
    };
    const Case cases[] = {
        {QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"), QStringLiteral("ul. Długa 1"),
         QStringLiteral("00-001 Warszawa")},
        {QStringLiteral("ul. Długa 1\r00-001 Warszawa"), QStringLiteral("ul. Długa 1"),
         QStringLiteral("00-001 Warszawa")},
        {QStringLiteral("ul. Długa 1\n00-001 Warszawa\n"), QStringLiteral("ul. Długa 1"),
         QStringLiteral("00-001 Warszawa")},
        {QStringLiteral("Firma\nul. Długa 1\n00-001 Warszawa"), QStringLiteral("Firma ul. Długa 1"),
         QStringLiteral("00-001 Warszawa")},
        {QStringLiteral("Firma\n\n   \nul. Długa 1\r\n \t\n00-001 Warszawa"),
         QStringLiteral("Firma ul. Długa 1"), QStringLiteral("00-001 Warszawa")},
        {QStringLiteral("a\nb\nc\nd"), QStringLiteral("a b"), QStringLiteral("c d")},
        {l600, l600.left(512), QString()},
        {five.join(u'\n'), joined.left(512), joined.mid(512, 512)},
        {QStringLiteral("a\nb\nc\nd\ne"), QStringLiteral("a b c d e"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.left(40).toStdString());
        TKsefFa binding;
        binding.Initialize();
        TKsefFa_Adres& address = *binding.GetFaktura()->Podmiot1->Adres;
        address.SetAddressText(c.Text);
        EXPECT_EQ(address.AdresL1->Value()->GetText(), c.Line1);
        // A null Line2 expects the element to be left out, which is not the same as present with
        // empty text.
        EXPECT_EQ(address.AdresL2->Absent, c.Line2.isNull());
        if (!c.Line2.isNull()) {
            EXPECT_EQ(address.AdresL2->Value()->GetText(), c.Line2);
        }
    }
    TKsefFa binding;
    binding.Initialize();
    // Blank lines alone leave nothing for AdresL1, so the call throws, and AdresL2 must stay left
    // out.
    EXPECT_THROW(binding.GetFaktura()->Podmiot1->Adres->SetAddressText(QStringLiteral(" \r\n ")),
                 EXsdInvalidValueFormat);
    EXPECT_TRUE(binding.GetFaktura()->Podmiot1->Adres->AdresL2->Absent);
}

// When LoadFromText returns false, the document loaded before must still be there, which is
// checked by writing it again and comparing the bytes.
TEST(KsefFaBindingTest, TextThatIsNoXmlIsRefusedAndChangesNothing)
{
    ReportingKsefFa invoice;
    invoice.Read(MinimalInvoice());
    const QByteArray before = invoice.Written();
    // Empty input, tags left open, an invoice cut off after 400 bytes, and a document type with an
    // external entity. All run against the same binding, so each refusal must leave it intact for
    // the next.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("<Faktura><Fa>"), MinimalInvoice().left(400),
          QByteArray("<!DOCTYPE Faktura [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Faktura>&e;"
                     "</Faktura>")}) {
        EXPECT_FALSE(invoice.Document()->LoadFromText(bad.toStdString()));
        EXPECT_FALSE(invoice.Document()->ParseError().isEmpty());
        EXPECT_EQ(invoice.Written(), before);
    }
    // A refusal is told by the return value and ParseError; the handler for missing elements must
    // not be called.
    EXPECT_TRUE(invoice.Reports.isEmpty());
}
