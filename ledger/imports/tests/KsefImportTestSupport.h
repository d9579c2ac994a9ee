#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// A small hand-made FA(3) invoice, valid against the official schema as it stands; each field
// holds the XML of one stretch of the document, in schema order.
struct Fa3Invoice
{
    QString Currency = QStringLiteral("PLN");
    // P_1, P_2 and the sale date (P_6 or OkresFa).
    QString Head = QStringLiteral("<P_1>2026-02-01</P_1><P_2>FV/1/2026</P_2>");
    // P_13_1 .. P_15, KursWalutyZ.
    QString Amounts = QStringLiteral("<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1>"
                                     "<P_15>123.00</P_15>");
    // The content of Adnotacje after P_16 and P_18A, whose values follow.
    QString P16 = QStringLiteral("2");
    QString P18A = QStringLiteral("2");
    QString Margin = QStringLiteral("<P_PMarzyN>1</P_PMarzyN>");
    QString Kind = QStringLiteral("VAT");
    // Between RodzajFaktury and the rows: correction data, FP, TP.
    QString AfterKind;
    QString Rows = QStringLiteral("<FaWiersz><NrWierszaFa>1</NrWierszaFa><P_7>Usługa</P_7>"
                                  "<P_11>100.00</P_11><P_12>23</P_12></FaWiersz>");
    // The buyer's identification (before Nazwa) and its address, if any.
    QString BuyerId = QStringLiteral("<NIP>1111111111</NIP>");
    QString BuyerAddress;
    QString SellerAddressLine2;
    // Replaces the namespace, for documents of another structure.
    QString Namespace = QStringLiteral("http://crd.gov.pl/wzor/2025/06/25/13775/");

    QByteArray Xml() const;
};

// xmllint's complaints about an FA(3) document; empty when it is valid.
QString Fa3SchemaErrors(const QByteArray& xml);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
