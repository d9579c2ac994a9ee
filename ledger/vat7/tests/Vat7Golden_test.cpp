// The VAT-7 of every form filled from a book holding every VAT qualification, marker and rate,
// for a month and for a quarter, against its golden file: every amount position as filled.
#include "StoredValues.h"
#include "Vat7Declarations.h"

#include "VatCasesBook.h"

#include "Golden.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QByteArray Filled(Vat7Version version, const VatCasesBook& ledger, int fromMonth)
{
    const int year = ledger.Book->Year.GetValue();
    auto d = MakeVat7Declaration(Vat7FormOf(version));
    d->FillFromBooks(EncodeDate(year, fromMonth, 1), EncodeDate(year, 3, 31), ledger.Books);
    QStringList lines;
    for (const Vat7Field& field : d->Form().Fields)
        if (field.Kind == Vat7FieldKind::Amount)
            lines << u"P_%1 %2"_s.arg(field.Position)
                         .arg(QString::fromLatin1(
                             FloatToDBText(d->Data()->AmountOf(field.Position).ForDisplay(), 2)));
    return (lines.join(u'\n') + u'\n').toUtf8();
}

TEST(Vat7Golden, EveryFormFilledForAMonthAndAQuarter)
{
    const VatCasesBook ledger(2021);
    for (int v = 0; v < kVat7VersionCount; ++v)
        for (const int fromMonth : {3, 1}) {
            const QString name =
                u"Vat7_v%1_%2.golden"_s.arg(v).arg(fromMonth == 3 ? u"month"_s : u"quarter"_s);
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/") + name,
                                      Filled(Vat7Version(v), ledger, fromMonth)));
        }
}

} // namespace
