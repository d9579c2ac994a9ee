/*
 * Runs the VAT-7 forms on one engine driven by the form's tables: each field row becomes a
 * property object, and totals are sums of signed terms over form positions. Vat7Data keeps its
 * properties in a vector parallel to the form's fields, so one index serves both. The getters of
 * totals go through ComputedAmounts, which works from the current boxes at each call, so there is
 * no cached total to refresh after an edit. The form is held by reference and must outlive the
 * data and the declaration made from it.
 */
#include "Vat7Declarations.h"

#include "Exception.h"
#include "LedgerValues.h"
#include "LgDataObjectFactory.h"
#include "TotalsReach.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Lgdataspace {

namespace {

// The kinds that break out of the switch are the texts, which share the varchar property at the
// end. A kind added to the enumeration without a case here would become a text as well.
std::unique_ptr<TObjectProperty> MakeField(TBasicDataObject* owner, Vat7FieldKind kind, unsigned id)
{
    switch (kind) {
    case Vat7FieldKind::Amount:
        return std::make_unique<TCurrencyProperty>(owner, Currency(), id);
    case Vat7FieldKind::Flag:
    case Vat7FieldKind::VatZdFlag:
        return std::make_unique<TBooleanProperty>(owner, false, id);
    case Vat7FieldKind::Count:
        return std::make_unique<TUnsignedIntegerProperty>(owner, 0, id);
    case Vat7FieldKind::FillDate:
        // The date starts as the day the object is made, and ClearAmounts leaves it alone, so
        // filling again from the books does not change it.
        return std::make_unique<TDateProperty>(owner, Today(), id);
    case Vat7FieldKind::FirstName:
    case Vat7FieldKind::LastName:
    case Vat7FieldKind::Email:
    case Vat7FieldKind::Unused:
    case Vat7FieldKind::Phone:
        break;
    }
    return std::make_unique<TVarcharProperty>(owner, QString(), id);
}

// What ClearAmounts resets: everything but the date; the oldest form keeps its texts.
bool IsCleared(const Vat7Form& form, Vat7FieldKind kind)
{
    switch (kind) {
    case Vat7FieldKind::FillDate:
        return false;
    case Vat7FieldKind::FirstName:
    case Vat7FieldKind::LastName:
    case Vat7FieldKind::Email:
    case Vat7FieldKind::Unused:
    case Vat7FieldKind::Phone:
        return form.Version != Vat7Version::Oldest;
    // Amounts, flags and counts end here, and so would a new kind that has no case of its own.
    default:
        return true;
    }
}

// The positions the form computes, in the order the amounts are worked out.
std::array<int, 7> ComputedPositions(const Vat7Form& form)
{
    // Totals stand before the amounts derived from them, and FirstComputedPast searches in this
    // order: an output tax total that is too large is reported before the payable tax it inflates.
    // A total the form lacks stands here as 0.
    return {form.OutputNetTotalPosition, form.OutputTaxTotalPosition, form.InputTaxTotalPosition,
            form.TaxPayablePosition,     form.SurplusPosition,        form.RefundTotalPosition,
            form.CarryForwardPosition};
}

// A box's amount in place of the stored one, for an amount the user is typing.
struct BoxInPlace
{
    int Position;
    Currency Amount;
};

// The form's computed amounts over the amounts of its boxes; sums past the amounts' reach are
// refused (ERangeError) as every sum is.
class ComputedAmounts
{
public:
    ComputedAmounts(const Vat7Form& form, const Vat7Data& data, std::optional<BoxInPlace> inPlace)
        : FForm(form), FData(data), FInPlace(inPlace)
    {}

    Currency OutputNet() const { return TermsTotal(FForm.OutputNetTerms); }
    Currency OutputTax() const { return TermsTotal(FForm.OutputTaxTerms); }
    Currency InputTax() const { return TermsTotal(FForm.InputTaxTerms); }
    Currency Refund() const { return TermsTotal(FForm.RefundTerms); }
    // Output tax of 500, input tax of 300 and a cash register deduction of 50 give 500 - 300 - 50
    // = 150. When the input tax equals or exceeds the output tax the result is 0 and the
    // deductions are not looked at. The result is not held at 0: a difference of 40 with a
    // deduction of 50 gives -10.
    Currency Payable() const
    {
        const Currency difference = OutputTax() - InputTax();
        if (difference <= Currency())
            return {};
        return difference - BoxAmount(FForm.CashRegistersDeducted) -
               BoxAmount(FForm.AbandonedCollection);
    }
    Currency Surplus() const
    {
        const Currency difference = InputTax() - OutputTax();
        // Forms differ on equal taxes. With 300 on both sides and 80 in the cash register refund
        // box, a form with SurplusOnEqual gives 0 + 80 = 80, and one without it gives 0.
        const bool surplus =
            FForm.SurplusOnEqual ? difference >= Currency() : difference > Currency();
        return surplus ? difference + BoxAmount(FForm.CashRegistersRefunded) : Currency();
    }
    Currency CarryForward() const { return Surplus() - Refund(); }
    // The amount of a computed position; 0 for another.
    Currency AmountAt(int position) const
    {
        // Callers should ask for a real position: a total the form lacks is held as 0, so 0 would
        // match it, which is why FirstComputedPast screens zeros out before coming here.
        if (position == FForm.OutputNetTotalPosition)
            return OutputNet();
        if (position == FForm.OutputTaxTotalPosition)
            return OutputTax();
        if (position == FForm.InputTaxTotalPosition)
            return InputTax();
        if (position == FForm.TaxPayablePosition)
            return Payable();
        if (position == FForm.SurplusPosition)
            return Surplus();
        if (position == FForm.RefundTotalPosition)
            return Refund();
        if (position == FForm.CarryForwardPosition)
            return CarryForward();
        return {};
    }

private:
    Currency BoxAmount(int position) const
    {
        // The typed amount replaces the stored one wherever the box is read, in the sums as well
        // as in the cash register and abandoned collection boxes, so all the results agree on it.
        return FInPlace && FInPlace->Position == position ? FInPlace->Amount
                                                          : FData.AmountOf(position);
    }
    Currency TermsTotal(std::span<const Vat7Term> terms) const
    {
        Currency total;
        // Just the direction of Sign counts, not its size: amounts of 100 and 40, the second with
        // a negative sign, total 60. An empty list of terms totals 0.
        for (const Vat7Term& term : terms)
            total += term.Sign < 0 ? -BoxAmount(term.Position) : BoxAmount(term.Position);
        return total;
    }

    const Vat7Form& FForm;
    const Vat7Data& FData;
    std::optional<BoxInPlace> FInPlace;
};

ComputedAmounts ComputedOf(const Vat7Form& form, const Vat7Data& data,
                           std::optional<BoxInPlace> inPlace = std::nullopt)
{
    return ComputedAmounts(form, data, inPlace);
}

} // namespace

// For example 2.49 becomes 2, 2.50 becomes 3 and -2.50 becomes -3.
Currency RoundToWholeZloty(Currency amount)
{
    return RoundCurrency(amount, 0);
}

// Property ids are counted from the form's first one: if that were 100, the header would take 100
// to 106, with Year at 104. The header members are initialised in the order the class declares
// them, then come the fields, the company and its link, so moving a declaration changes the layout
// too.
Vat7Data::Vat7Data(const Vat7Form& form, TBasicDataObject* owner, int linkColumn, bool bare,
                   bool referential)
    : TBasicDataObject(form.DataClassId, owner, linkColumn, referential),
      Quarterly(this, false, form.FirstPropertyId), Text(this, {}, form.FirstPropertyId + 1),
      Month(this, 0, form.FirstPropertyId + 2), Quarter(this, 0, form.FirstPropertyId + 3),
      Year(this, 0, form.FirstPropertyId + 4), TaxOffice(this, {}, form.FirstPropertyId + 5),
      Correction(this, false, form.FirstPropertyId + 6), FForm(form)
{
    FFields.reserve(form.Fields.size());
    for (const Vat7Field& field : form.Fields)
        FFields.push_back(MakeField(this, field.Kind, Vat7PropertyId(form, field)));
    // Attach keeps the company, and the Company member is a plain pointer to it. A bare object
    // goes without the company but still gets the link property below.
    if (!bare)
        Company = &Attach(std::make_unique<TCompany>(this, int(form.CompanyLinkId)));
    FCompanyLink = std::make_unique<TUnsignedIntegerProperty>(this, 0, form.CompanyLinkId);
}

TObjectProperty* Vat7Data::Field(int position) const
{
    // FindVat7Field returns a pointer into the form's own array, so the subtraction gives the
    // field's index, and FFields has the matching property there. That holds as long as the
    // constructor adds exactly one property per field, in form order.
    const Vat7Field* field = FindVat7Field(FForm, position);
    return field ? FFields[std::size_t(field - FForm.Fields.data())].get() : nullptr;
}

TCurrencyProperty* Vat7Data::Amount(int position) const
{
    // The cast gives null both for a position without a field and for a field of another kind,
    // such as a flag, so callers test for one thing.
    return dynamic_cast<TCurrencyProperty*>(Field(position));
}

TBooleanProperty* Vat7Data::Flag(int position) const
{
    return dynamic_cast<TBooleanProperty*>(Field(position));
}

TObjectProperty* Vat7Data::FieldOfKind(Vat7FieldKind kind) const
{
    for (std::size_t i = 0; i < FForm.Fields.size(); ++i)
        if (FForm.Fields[i].Kind == kind)
            return FFields[i].get();
    return nullptr;
}

Currency Vat7Data::AmountOf(int position) const
{
    const TCurrencyProperty* amount = Amount(position);
    return amount ? amount->GetValue() : Currency();
}

void Vat7Data::ClearAmounts()
{
    for (std::size_t i = 0; i < FForm.Fields.size(); ++i)
        if (IsCleared(FForm, FForm.Fields[i].Kind))
            FFields[i]->Clear();
}

void Vat7Data::RoundAmounts()
{
    for (std::size_t i = 0; i < FForm.Fields.size(); ++i)
        if (FForm.Fields[i].Kind == Vat7FieldKind::Amount) {
            // The static cast relies on MakeField making a TCurrencyProperty for each Amount
            // field; the two have to change together.
            auto& amount = static_cast<TCurrencyProperty&>(*FFields[i]);
            amount.SetValue(RoundToWholeZloty(amount.GetValue()));
        }
}

Vat7Declaration::Vat7Declaration(const Vat7Form& form, TBasicDataObject* owner, int linkColumn,
                                 bool bare, bool referential)
    : TDeclaration(form.DeclarationClassId, owner, linkColumn, bare, referential), FForm(form)
{
    // The data part is itself made in full, so a declaration that has data also has a taxpayer
    // record, and GetDeclarationData does not return null.
    if (!bare)
        FData = &Attach(std::make_unique<Vat7Data>(form, this, int(form.DataLinkId), false, false));
    FDataLink = std::make_unique<TUnsignedIntegerProperty>(this, 0, form.DataLinkId);
}

// Totals, the trial of a typed amount and the filling all get the data here, so on a bare
// declaration they throw instead of reading through a null pointer.
Vat7Data& Vat7Declaration::RequireData() const
{
    if (!FData)
        throw std::logic_error("A VAT-7 declaration made without its data part");
    return *FData;
}

TCompany* Vat7Declaration::GetDeclarationData() const
{
    return RequireData().Company;
}

Currency Vat7Declaration::GetOutputNetTotal() const
{
    return ComputedOf(FForm, RequireData()).OutputNet();
}

Currency Vat7Declaration::GetOutputTaxTotal() const
{
    return ComputedOf(FForm, RequireData()).OutputTax();
}

Currency Vat7Declaration::GetInputTaxTotal() const
{
    return ComputedOf(FForm, RequireData()).InputTax();
}

Currency Vat7Declaration::GetTaxPayable() const
{
    return ComputedOf(FForm, RequireData()).Payable();
}

Currency Vat7Declaration::GetInputTaxSurplus() const
{
    return ComputedOf(FForm, RequireData()).Surplus();
}

Currency Vat7Declaration::GetRefundTotal() const
{
    return ComputedOf(FForm, RequireData()).Refund();
}

Currency Vat7Declaration::GetCarryForward() const
{
    return ComputedOf(FForm, RequireData()).CarryForward();
}

// Tries an amount without storing it. With a limit of 999 and 600 already in one output tax box,
// typing 500 into another makes a total of 1100, and the position of that total is returned.
int Vat7Declaration::FirstComputedPast(int position, Currency amount, Currency most) const
{
    const ComputedAmounts computed = ComputedOf(FForm, RequireData(), {{position, amount}});
    // A position of 0 is one the form does not have.
    return FirstTotalPast(
               ComputedPositions(FForm),
               [&](int total) { return total == 0 ? Currency() : computed.AmountAt(total); }, most)
        .value_or(0);
}

bool Vat7Declaration::IsComputedPosition(int position) const
{
    const auto positions = ComputedPositions(FForm);
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

Currency Vat7Declaration::ComputedAmount(int position) const
{
    return ComputedOf(FForm, RequireData()).AmountAt(position);
}

// The declaration has no owner object and no link column, comes with its data and taxpayer parts,
// and belongs to the caller.
std::unique_ptr<Vat7Declaration> MakeVat7Declaration(const Vat7Form& form)
{
    return std::make_unique<Vat7Declaration>(form, nullptr, 0, false, false);
}

namespace {

// Gives each class a maker of the one signature the registration takes. The bare flag is passed
// on, so the factory decides whether the parts are built.
template <class T> std::unique_ptr<TBasicDataObject> Make(bool bare)
{
    return std::make_unique<T>(nullptr, 0, bare);
}

} // namespace

void RegisterVat7Classes()
{
    // Data classes take 30, 52, 54 and 56, and each declaration takes the number after its data.
    RegisterLedgerClass(30, &Make<TVat7Data>);
    RegisterLedgerClass(31, &Make<TVat7>);
    RegisterLedgerClass(52, &Make<TVat7_v15Data>);
    RegisterLedgerClass(53, &Make<TVat7_v15>);
    RegisterLedgerClass(54, &Make<TVat7_v16Data>);
    RegisterLedgerClass(55, &Make<TVat7_v16>);
    RegisterLedgerClass(56, &Make<TVat7_v17Data>);
    RegisterLedgerClass(57, &Make<TVat7_v17>);
}

} // namespace Lgdataspace
