// An invoice as a host retrieves it, in the object XML form, against a fixture written by an
// earlier version of the writer: the form is a contract with the programs that read it.
#include "DataObject.h"
#include "ObjectFactory.h"
#include "SalesFixture.h"
#include "ServerTestSupport.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(LG_TEST_DATA "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// New objects take today's date and time as defaults: those values read as a fixed mark.
QByteArray WithoutToday(QByteArray text)
{
    const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    static const QRegularExpression stamp(u"( \\d\\d:\\d\\d:\\d\\d)?\""_s);
    QString result = QString::fromUtf8(text);
    result.replace(QRegularExpression(QString::fromLatin1(today) + stamp.pattern()), u"TODAY\""_s);
    return result.toUtf8();
}

// The offset of the first byte where the two differ; -1 when equal.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return a.size() == b.size() ? -1 : common;
}

} // namespace

TEST(InvoiceXml, RetrievedInvoiceIsWrittenAsBefore)
{
    FreshServer();
    InvoiceSpec spec =
        Spec(1, u"FV/7/2024 \"A&B\""_s, Day(2024, 3, 5),
             {{u"Krzesło \"Łąka\" <b> & 'x'\r\n\tż\U0001F600\x01"_s, 123.45, 23, 2.5, 2},
              {u"Stół"_s, 1000, 8, 1},
              {u"Usługa"_s, 0.01, 0, 1000}});
    spec.Due = Day(2024, 3, 19);
    spec.StorePayments = true;
    spec.Payments = {{Day(2024, 3, 10), 100.5}, {Day(2024, 3, 12), 20}};
    const std::uint32_t id = StoreInvoice(spec);

    auto invoice = CreateDataObject(28, false);
    invoice->SetId(id);
    invoice->Retrieve(0);
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        const QByteArray written = WithoutToday(invoice->XMLText(extended));
        const QByteArray expected =
            Fixture(extended ? u"invoice-extended.xml"_s : u"invoice.xml"_s);
        const qsizetype at = FirstDifference(written, expected);
        EXPECT_EQ(at, -1) << "written: " << written.mid(std::max<qsizetype>(at - 80, 0), 160).data()
                          << "\nexpected: "
                          << expected.mid(std::max<qsizetype>(at - 80, 0), 160).data();
    }
}
