#pragma once

#include "Vat7Forms.h"

#include "Company.h"
#include "Currency.h"
#include "DataObject.h"
#include "Declaration.h"
#include "Properties.h"

#include <memory>
#include <vector>

namespace Lgdataspace {

class TBooksList;

// The data part of a VAT-7 of any form: the seven header properties, then one property per
// field of the form in form order, then the owned taxpayer record and its link.
class Vat7Data : public TBasicDataObject
{
public:
    Vat7Data(const Vat7Form& form, TBasicDataObject* owner, int linkColumn, bool bare,
             bool referential);

    const Vat7Form& Form() const { return FForm; }

    TBooleanProperty Quarterly;
    TVarcharProperty Text;
    TUnsignedIntegerProperty Month;
    TUnsignedIntegerProperty Quarter;
    TUnsignedIntegerProperty Year;
    TVarcharProperty TaxOffice;
    TBooleanProperty Correction;

    // Owned; null for a bare object.
    TCompany* Company = nullptr;

    // The field of a form position; null when the form has none of that kind there.
    TCurrencyProperty* Amount(int position) const;
    TBooleanProperty* Flag(int position) const;
    TObjectProperty* Field(int position) const;
    // The first field of a kind (names, phone, count, date); null when the form lacks it.
    TObjectProperty* FieldOfKind(Vat7FieldKind kind) const;
    // 0 for a position the form does not store.
    Currency AmountOf(int position) const;

    // Every amount, flag and count, and the signatory texts (not the header nor the date).
    virtual void ClearAmounts();
    // Every amount to whole złoty, halves away from zero.
    virtual void RoundAmounts();

private:
    const Vat7Form& FForm;
    std::vector<std::unique_ptr<TObjectProperty>> FFields;
    std::unique_ptr<TUnsignedIntegerProperty> FCompanyLink;
};

// A VAT-7 declaration of any form: owns its data part, computes the form's totals and fills
// itself from the books.
class Vat7Declaration : public TDeclaration
{
public:
    Vat7Declaration(const Vat7Form& form, TBasicDataObject* owner, int linkColumn, bool bare,
                    bool referential);

    const Vat7Form& Form() const { return FForm; }
    // Null for a bare declaration.
    Vat7Data* Data() const { return FData; }

    // The taxpayer record; std::logic_error for a bare declaration.
    virtual TCompany* GetDeclarationData() const;
    virtual Currency GetOutputNetTotal() const;
    virtual Currency GetOutputTaxTotal() const;
    virtual Currency GetInputTaxTotal() const;
    virtual Currency GetTaxPayable() const;
    virtual Currency GetInputTaxSurplus() const;
    virtual Currency GetRefundTotal() const;
    virtual Currency GetCarryForward() const;
    // The amount of a computed position (totals, payable, surplus ...); 0 for another.
    Currency ComputedAmount(int position) const;
    bool IsComputedPosition(int position) const;
    // The first computed position whose amount, were amount in the box at position, would be
    // more than most either side, or pass the amounts' reach on the way; 0 when none would.
    int FirstComputedPast(int position, Currency amount, Currency most) const;
    // The books are only read.
    virtual void FillFromBooks(TDateTime from, TDateTime to, const TBooksList& books);

private:
    Vat7Data& RequireData() const;

    const Vat7Form& FForm;
    Vat7Data* FData = nullptr;
    std::unique_ptr<TUnsignedIntegerProperty> FDataLink;
};

// The classes by their names: thin bindings of the engine to each form.
template <Vat7Version V> class Vat7DataOf : public Vat7Data
{
public:
    explicit Vat7DataOf(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false)
        : Vat7Data(Vat7FormOf(V), owner, linkColumn, bare, referential)
    {}
};

template <Vat7Version V> class Vat7DeclarationOf : public Vat7Declaration
{
public:
    explicit Vat7DeclarationOf(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false)
        : Vat7Declaration(Vat7FormOf(V), owner, linkColumn, bare, referential)
    {}
};

using TVat7Data = Vat7DataOf<Vat7Version::Oldest>;
using TVat7_v15Data = Vat7DataOf<Vat7Version::V15>;
using TVat7_v16Data = Vat7DataOf<Vat7Version::V16>;
using TVat7_v17Data = Vat7DataOf<Vat7Version::V17>;
using TVat7_v18Data = Vat7DataOf<Vat7Version::V18>;
using TVat7 = Vat7DeclarationOf<Vat7Version::Oldest>;
using TVat7_v15 = Vat7DeclarationOf<Vat7Version::V15>;
using TVat7_v16 = Vat7DeclarationOf<Vat7Version::V16>;
using TVat7_v17 = Vat7DeclarationOf<Vat7Version::V17>;
using TVat7_v18 = Vat7DeclarationOf<Vat7Version::V18>;

// A new declaration of a form (the one the VAT-7 command makes for a period).
std::unique_ptr<Vat7Declaration> MakeVat7Declaration(const Vat7Form& form);

// Hands the ledger factory the classes 30, 31 and 52-57; versions 18 (61, 62) are made only
// directly. Safe to call more than once.
void RegisterVat7Classes();

// Whole złoty, halves away from zero, in integer arithmetic.
Currency RoundToWholeZloty(Currency amount);

} // namespace Lgdataspace
