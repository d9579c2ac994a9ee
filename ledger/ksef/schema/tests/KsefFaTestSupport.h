#pragma once

#include "KsefFa.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

// An initialised FA(3) binding whose handlers record every report instead of raising it, as the
// e-invoice import sets them: "element: <path>", "attribute: <path>@<name>", "value: <path>
// '<text>'", "occurrence <n>: <path>".
class ReportingKsefFa : public KsefFa_v3_0::TKsefFa
{
public:
    ReportingKsefFa();
    KsefFa_v3_0::TKsefFa_Faktura& Root() const { return *GetFaktura(); }
    // Reads UTF-8 XML; fails the test when it is not well formed.
    void Read(const QByteArray& xml);
    QByteArray Written() const;

    QStringList Reports;
};

// The path of a node as a reader of the XML sees it ("Faktura/Fa/P_2"), groups left out.
QString XmlPath(const TXsdAtom* atom);

// A valid invoice with the least content the schema asks for; replacements are (marker, text)
// pairs, the markers being the comments "<!--Podmiot3-->", "<!--Fa-->" (after RodzajFaktury),
// "<!--Adnotacje-->" (the whole annotations), "<!--FaEnd-->" (after the rows) and
// "<!--Faktura-->" (after "Fa"), each replaced by its text.
struct InvoicePart
{
    InvoicePart(const char* marker, const char* text)
        : Marker(QString::fromUtf8(marker)), Text(QString::fromUtf8(text))
    {}
    InvoicePart(const char* marker, QString text)
        : Marker(QString::fromUtf8(marker)), Text(std::move(text))
    {}
    QString Marker;
    QString Text;
};
QByteArray MinimalInvoice(const std::vector<InvoicePart>& replacements = {});

// The lines of xml from the first start tag of name to its end tag, without either, each trimmed
// and joined by "|": the content of the element as written.
QString Section(const QByteArray& xml, const QString& name);
// The names of the start tags in xml, in order, joined by "|".
QString StartTags(const QByteArray& xml);

// Texts as a list (the tests' names are ASCII).
QStringList Names(std::initializer_list<const char*> names);

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The official FA(3) schema, relative to the shared schemas folder.
QString Fa3Schema();

// The Ministry of Finance's example e-invoices kept with the tests, full paths in name order.
QStringList Fa3Examples();
// The same document with every element under prefix, bound to the FA(3) namespace on the root
// in place of the default namespace.
QByteArray WithPrefix(const QByteArray& xml, const QString& prefix);
