// Whole JPK_V7 files of every schema version, monthly and quarterly, and a JPK_VAT(3) file of a
// month, built from a book holding every VAT qualification, marker and rate, against their golden
// files: the rows, amounts, controls and declaration sums stay as they were written.
#include "JpkV7Builder.h"
#include "JpkVatBuilder.h"
#include "VatCasesBook.h"

#include "Golden.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The file without its creation time, then the values its types rejected.
template <typename Binding> QByteArray Comparable(Binding& binding, const QStringList& reports)
{
    XsdLines lines;
    binding.Document()->SaveToStrings(lines);
    QString text = QString::fromUtf8(lines.Text());
    text.replace(QRegularExpression(u"<DataWytworzeniaJPK>[^<]*</DataWytworzeniaJPK>"_s),
                 u"<DataWytworzeniaJPK>(now)</DataWytworzeniaJPK>"_s);
    return (text + u"\n-- rejected values\n"_s + reports.join(u'\n') + u'\n').toUtf8();
}

template <typename Binding> void Collecting(Binding& binding, QStringList& reports)
{
    binding.OnInvalidValue = [&reports](TXsdValue* value, const QString& text, bool& raise) {
        reports << value->Owner()->Name() + u": "_s + text;
        raise = false;
    };
    binding.Initialize();
}

template <typename Params> void SetPeriod(Params& p, const VatCasesBook& ledger, int kind)
{
    const int year = ledger.Book->Year.GetValue();
    const bool quarter = kind == 8;
    p.Books = &ledger.Books;
    p.Company = ledger.Book->Company;
    p.DateFrom = EncodeDate(year, quarter ? 1 : 3, 1);
    p.DateTo = EncodeDate(year, 3, 31);
    p.Year = year;
    p.TaxOfficeCode = u"1471"_s;
    p.SystemName = u"Ledgerline"_s;
}

// A file of one version: Build sets what the version's parameters name differently and builds.
template <typename Binding, typename Params, typename Build>
QByteArray JpkV7File(int year, int kind, Build build)
{
    const VatCasesBook ledger(year);
    QStringList reports;
    Binding binding;
    Collecting(binding, reports);
    Params p;
    SetPeriod(p, ledger, kind);
    EXPECT_TRUE(build(p, binding));
    return Comparable(binding, reports);
}

// Versions 1 and 2 name the quarter, the period kind and the binding alike.
template <typename Binding, typename Params>
QByteArray EarlyJpkV7File(int year, int kind, bool (*build)(const Params*))
{
    return JpkV7File<Binding, Params>(year, kind, [&](Params& p, Binding& b) {
        p.Quarter = 1;
        p.PeriodKind = kind;
        p.Structure = &b;
        return build(&p);
    });
}

QByteArray JpkV7File(JpkV7Schema schema, int kind)
{
    switch (schema) {
    case JpkV7Schema::V1:
        return EarlyJpkV7File<JpkV7_v1_0::TJpkV7>(2021, kind, &BuildJpkV7_v1_0);
    case JpkV7Schema::V2:
        return EarlyJpkV7File<JpkV7_v2_0::TJpkV7>(2023, kind, &BuildJpkV7_v2_0);
    case JpkV7Schema::V3:
        return JpkV7File<JpkV7_v3_0::TJpkV7, TJpkV7_v3_0_Params>(
            2026, kind, [kind](TJpkV7_v3_0_Params& p, JpkV7_v3_0::TJpkV7& b) {
                p.PeriodNo = 1;
                p.Scope = kind;
                p.Document = &b;
                return BuildJpkV7_v3_0(p);
            });
    }
    return {};
}

TEST(JpkGoldenFiles, JpkV7OfEveryVersionMonthlyAndQuarterly)
{
    for (const JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3})
        for (const auto& [kind, form] : {std::pair{3, 'M'}, std::pair{8, 'K'}}) {
            const QString name =
                u"JpkV7%1_v%2.golden"_s.arg(QLatin1Char(form)).arg(int(schema) + 1);
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(
                MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + name, JpkV7File(schema, kind)));
        }
}

TEST(JpkGoldenFiles, JpkVatOfAMonth)
{
    const VatCasesBook ledger(2019);
    QStringList reports;
    JpkVat_v3_0::TJpkVat binding;
    Collecting(binding, reports);
    TJpkVat_v3_0_Params p;
    p.Books = &ledger.Books;
    p.DateFrom = EncodeDate(2019, 3, 1);
    p.DateTo = EncodeDate(2019, 3, 31);
    p.Company = ledger.Book->Company;
    p.SystemName = u"Ledgerline"_s;
    p.Document = &binding;
    BuildJpkVat(p);
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral(LG_TEST_DATA "/JpkVat.golden"), Comparable(binding, reports)));
}

} // namespace
