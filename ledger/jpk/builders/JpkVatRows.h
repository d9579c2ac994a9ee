#pragma once

#include "Jpkvat_v3_0.h"

#include <vector>

// The sales and purchase rows of a JPK_VAT(3) file: the fields of the record, then its optional
// amounts, made in schema order from the rows of JpkVatTables.h. A row is made with its list as
// parent and the list's name, which appends it to the list.
class JpkVatRow : public TXsdElement
{
public:
    // The amount K_number; number within the row's range.
    TXsdElement& K(int number) const { return *FAmounts[std::size_t(number - FFirstAmount)]; }
    int FirstAmount() const { return FFirstAmount; }
    int LastAmount() const { return FFirstAmount + int(FAmounts.size()) - 1; }

protected:
    using TXsdElement::TXsdElement;
    // The optional amounts K_first to K_last, after the fields the derived row made.
    void AddAmounts(int first, int last);

private:
    int FFirstAmount = 0;
    std::vector<TXsdElement*> FAmounts;
};

class JpkVatSalesRow : public JpkVatRow
{
    // Made first; the members refer into it.
    std::array<TXsdElement*, std::size(jpkvat::kSalesRow)> FFields;

public:
    JpkVatSalesRow(TXsdAtom* parent, const QString& name);

    TXsdElement& LpSprzedazy;
    TXsdElement& NrKontrahenta;
    TXsdElement& NazwaKontrahenta;
    TXsdElement& AdresKontrahenta;
    TXsdElement& DowodSprzedazy;
    TXsdElement& DataWystawienia;
    TXsdElement& DataSprzedazy; // optional
};

class JpkVatPurchaseRow : public JpkVatRow
{
    std::array<TXsdElement*, std::size(jpkvat::kPurchaseRow)> FFields;

public:
    JpkVatPurchaseRow(TXsdAtom* parent, const QString& name);

    TXsdElement& LpZakupu;
    TXsdElement& NrDostawcy;
    TXsdElement& NazwaDostawcy;
    TXsdElement& AdresDostawcy;
    TXsdElement& DowodZakupu;
    TXsdElement& DataZakupu;
    TXsdElement& DataWplywu; // optional
};

namespace JpkVat_v3_0 {
using TJpkVat_SprzedazWiersz = JpkVatSalesRow;
using TJpkVat_ZakupWiersz = JpkVatPurchaseRow;
} // namespace JpkVat_v3_0
