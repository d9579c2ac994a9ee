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

QByteArray JpkV7File(JpkV7Schema schema, int kind)
{
    QStringList reports;
    switch (schema) {
    case JpkV7Schema::V1: {
        const VatCasesBook ledger(2021);
        JpkV7_v1_0::TJpkV7 binding;
        Collecting(binding, reports);
        TJpkV7_v1_0_Params p;
        SetPeriod(p, ledger, kind);
        p.Quarter = 1;
        p.PeriodKind = kind;
        p.Structure = &binding;
        EXPECT_TRUE(BuildJpkV7_v1_0(&p));
        return Comparable(binding, reports);
    }
    case JpkV7Schema::V2: {
        const VatCasesBook ledger(2023);
        JpkV7_v2_0::TJpkV7 binding;
        Collecting(binding, reports);
        TJpkV7_v2_0_Params p;
        SetPeriod(p, ledger, kind);
        p.Quarter = 1;
        p.PeriodKind = kind;
        p.Structure = &binding;
        EXPECT_TRUE(BuildJpkV7_v2_0(&p));
        return Comparable(binding, reports);
    }
    case JpkV7Schema::V3: {
        const VatCasesBook ledger(2026);
        JpkV7_v3_0::TJpkV7 binding;
        Collecting(binding, reports);
        TJpkV7_v3_0_Params p;
        SetPeriod(p, ledger, kind);
        p.PeriodNo = 1;
        p.Scope = kind;
        p.Document = &binding;
        EXPECT_TRUE(BuildJpkV7_v3_0(p));
        return Comparable(binding, reports);
    }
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
