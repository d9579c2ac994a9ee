// The official sample invoices (templates of the official KSeF clients with their placeholders
// filled): read into a binding, written back and validated against the official schema.
#include "KsefFaTestSupport.h"
#include "SchemaValidation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// What the templates' placeholders stand for.
QByteArray Filled(QByteArray xml)
{
    const std::pair<const char*, const char*> values[] = {
        {"#nip#", "5261040828"},
        {"#nipOdbiorca#", "1111111111"},
        {"#nip_podmiot1#", "5261040828"},
        {"#nip_podmiot2#", "1111111111"},
        {"#subject2nip#", "1111111111"},
        {"#selfInvocingNip#", "7010001454"},
        {"#nip1_podmiot3#", "2222222222"},
        {"#nip2_podmiot3#", "3333333333"},
        {"#idWewnetrzne#", "5261040828-00001"},
        {"#idwew1_podmiot3#", "5261040828-00002"},
        {"#idwew2_podmiot3#", "5261040828-00003"},
        {"#subject3IdentifierValue#", "<NIP>2222222222</NIP>"},
        {"#invoice_number#", "0001"},
        {"#invoicing_date#", "2026-02-01"},
    };
    for (const auto& [placeholder, value] : values)
        xml.replace(placeholder, value);
    // Some templates are made at the very first instant the schema allows, with a zone. The
    // model keeps date-times without their zone, and a time without a zone within 14 hours of
    // the schema's bound is indeterminate for XML Schema: a day later it is simply valid.
    xml.replace("<DataWytworzeniaFa>2025-09-01T00:00:00Z",
                "<DataWytworzeniaFa>2025-09-02T00:00:00Z");
    return xml;
}

QStringList Samples()
{
    QStringList files;
    QDirIterator it(SchemasDir() + QStringLiteral("/fa3/samples"), {QStringLiteral("*.xml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

bool IsMultipleSubject3(const QString& file)
{
    return file.endsWith(QLatin1String("with-multiple-Subject3.xml"));
}

} // namespace

TEST(KsefFaSamplesTest, OfficialSamplesAreReadWrittenAndValid)
{
    const QStringList files = Samples();
    ASSERT_GE(files.size(), 10);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray xml = Filled(f.readAll());
        ASSERT_FALSE(
            QRegularExpression(QStringLiteral("#\\w+#")).match(QString::fromUtf8(xml)).hasMatch());
        ReportingKsefFa invoice;
        invoice.Read(xml);
        const QByteArray written = invoice.Written();
        if (IsMultipleSubject3(file)) {
            // Each third party names itself by NIP and by an internal id, which the schema's
            // choice forbids: the binding reads both, reports nothing and writes both back.
            EXPECT_FALSE(ValidatesAgainstSchema(xml, Fa3Schema()));
            EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
            auto& third = *invoice.Root().Podmiot3;
            ASSERT_EQ(third.LastItemIndex(), 1);
            for (int i = 0; i < 2; ++i) {
                EXPECT_TRUE(third.ItemAt(i)->DaneIdentyfikacyjne->NIP->Chosen);
                EXPECT_TRUE(third.ItemAt(i)->DaneIdentyfikacyjne->IDWew->Chosen);
            }
            const testing::AssertionResult valid = ValidatesAgainstSchema(written, Fa3Schema());
            EXPECT_FALSE(valid);
            EXPECT_NE(std::string(valid.message()).find("IDWew"), std::string::npos)
                << valid.message();
            continue;
        }
        EXPECT_TRUE(ValidatesAgainstSchema(xml, Fa3Schema()));
        EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
        EXPECT_TRUE(ValidatesAgainstSchema(written, Fa3Schema()));
        ReportingKsefFa again;
        again.Read(written);
        EXPECT_EQ(again.Written(), written);
    }
}
