/*
 * Each row constructor makes the named fields from its table first and then appends the optional
 * K_ amounts, so the children stand in schema order.
 */
#include "JpkVatRows.h"

using namespace jpkvat;

void JpkVatRow::AddAmounts(int first, int last)
{
    // K() subtracts this offset: with a first of 10, K(12) is FAmounts[2].
    FFirstAmount = first;
    FAmounts.reserve(std::size_t(last - first + 1));
    for (int number = first; number <= last; ++number)
        FAmounts.push_back(&JpkAddChild(this, QStringLiteral("K_%1").arg(number), kAmountId, true));
}

JpkVatSalesRow::JpkVatSalesRow(TXsdAtom* parent, const QString& name)
    : JpkVatRow(parent, name, 0), FFields(JpkAddChildren(this, kSalesRow)),
      LpSprzedazy(*FFields[0]), NrKontrahenta(*FFields[1]), NazwaKontrahenta(*FFields[2]),
      AdresKontrahenta(*FFields[3]), DowodSprzedazy(*FFields[4]), DataWystawienia(*FFields[5]),
      DataSprzedazy(*FFields[6])
{
    // The initialisers above pick fields by position, 0 to 6, so a table of another length must
    // not compile.
    static_assert(std::size(kSalesRow) == 7);
    AddAmounts(kFirstSalesAmount, kLastSalesAmount);
}

JpkVatPurchaseRow::JpkVatPurchaseRow(TXsdAtom* parent, const QString& name)
    : JpkVatRow(parent, name, 0), FFields(JpkAddChildren(this, kPurchaseRow)),
      LpZakupu(*FFields[0]), NrDostawcy(*FFields[1]), NazwaDostawcy(*FFields[2]),
      AdresDostawcy(*FFields[3]), DowodZakupu(*FFields[4]), DataZakupu(*FFields[5]),
      DataWplywu(*FFields[6])
{
    static_assert(std::size(kPurchaseRow) == 7);
    AddAmounts(kFirstPurchaseAmount, kLastPurchaseAmount);
}
