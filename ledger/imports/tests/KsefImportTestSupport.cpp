/*
 * Builds the XML text of one invoice by joining fixed elements with the fields of Fa3Invoice in
 * document order, and checks such bytes against the schema with xmllint. The fields go in as raw
 * markup without any escaping, so a test can replace a whole stretch of elements but must write
 * entities such as &amp; itself.
 */
#include "KsefImportTestSupport.h"

#include "KsefTestSupport.h"

using namespace Qt::StringLiterals;

QByteArray Fa3Invoice::Xml() const
{
    // An empty SellerAddressLine2 drops the AdresL2 element altogether instead of writing an empty
    // one.
    const QString seller =
        u"<Podmiot1><DaneIdentyfikacyjne><NIP>5261040828</NIP><Nazwa>Sprzedawca "
        u"sp. z o.o.</Nazwa></DaneIdentyfikacyjne><Adres><KodKraju>PL</KodKraju>"
        u"<AdresL1>ul. Długa 1</AdresL1>"_s +
        (SellerAddressLine2.isEmpty() ? QString()
                                      : u"<AdresL2>"_s + SellerAddressLine2 + u"</AdresL2>"_s) +
        u"</Adres></Podmiot1>"_s;
    // BuyerId is placed before Nazwa and BuyerAddress after the closed identification block. A
    // parser reads the fixed name as "Nabywca & Syn".
    const QString buyer = u"<Podmiot2><DaneIdentyfikacyjne>"_s + BuyerId +
                          u"<Nazwa>Nabywca &amp; Syn</Nazwa></DaneIdentyfikacyjne>"_s +
                          BuyerAddress + u"<JST>2</JST><GV>2</GV></Podmiot2>"_s;
    const QString notes = u"<Adnotacje><P_16>"_s + P16 +
                          u"</P_16><P_17>2</P_17><P_18>2</P_18><P_18A>"_s + P18A +
                          u"</P_18A><Zwolnienie><P_19N>1</P_19N></Zwolnienie><NoweSrodkiTransportu>"
                          u"<P_22N>1</P_22N></NoweSrodkiTransportu><P_23>2</P_23><PMarzy>"_s +
                          Margin + u"</PMarzy></Adnotacje>"_s;
    const QString text =
        u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Faktura xmlns=\""_s + Namespace +
        u"\"><Naglowek><KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA"
        u"</KodFormularza><WariantFormularza>3</WariantFormularza><DataWytworzeniaFa>"
        u"2026-02-01T10:00:00</DataWytworzeniaFa></Naglowek>"_s +
        seller + buyer + u"<Fa><KodWaluty>"_s + Currency + u"</KodWaluty>"_s + Head + Amounts +
        notes + u"<RodzajFaktury>"_s + Kind + u"</RodzajFaktury>"_s + AfterKind + Rows +
        u"</Fa></Faktura>\n"_s;
    return text.toUtf8();
}

QString Fa3SchemaErrors(const QByteArray& xml)
{
    return XmllintErrors(xml, u"fa3/schemat_FA(3)_v1-0E.xsd"_s);
}
