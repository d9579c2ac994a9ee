// Filling a VAT-7 of any form from the VAT part of the book entries of a period.
#include "Vat7Declarations.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "BookOrder.h"
#include "CodeLists.h"
#include "VatRecord.h"

#include <cmath>

namespace Lgdataspace {

namespace {

// Adds the VAT lines of one entry to the positions of the form, side by side.
class RowFiller
{
public:
    // What depends on the whole entry is settled once here, so that Add has to look at the single
    // row alone.
    RowFiller(Vat7Data& data, const TVatRecord& record)
        : FData(data), FForm(data.Form()), FQualification(record.Qualification())
    {
        // A form without GatesSides keeps both sides open, whatever settlement the record belongs
        // to.
        FOutput = !FForm.GatesSides || record.IsInSalesSettlement();
        FInput = !FForm.GatesSides || record.IsInPurchaseSettlement();
        // An exempt-related purchase deducts nothing, yet the tax it owes as the buyer (an
        // acquisition, an import, a reverse charge) is still output tax.
        if (IsPurchaseVatQualification(FQualification) &&
            record.RelatedSalesKind() == RelatedSales::Exempt)
            FInput = false;
        // Conditions are given FSpecial whichever side they are for, so a closed side's
        // qualifications are taken out lest they count on the open one. This has to follow the
        // last change to FOutput and FInput.
        FSpecial = record.Specials();
        if (!FOutput)
            FSpecial = FSpecial.Except(kOtherSalesQualifications);
        if (!FInput)
            FSpecial = FSpecial.Except(kOtherPurchaseQualifications);
    }

    void Add(const TVatItem& item) const
    {
        const Currency net = item.NetValue.GetValue();
        const Currency tax = item.TaxAmount.GetValue();
        const double rate = item.TaxRate.GetValue();
        // The loop does not stop at the first match, so one row can land on both sides: with a tax
        // of 23 and a match on each, 23 is added to an output box and to an input box.
        for (const Vat7Contribution& c : FForm.Contributions)
            if ((c.Side == Vat7Side::Output ? FOutput : FInput) &&
                c.Condition.Holds(FQualification, rate, FSpecial)) {
                AddTo(c.Target.Net, net);
                AddTo(c.Target.Tax, tax);
            }
    }

private:
    void AddTo(int position, Currency amount) const
    {
        // A target of 0 is passed over, so a contribution can feed a net box without a tax box, or
        // the reverse.
        if (TCurrencyProperty* target = position ? FData.Amount(position) : nullptr)
            target->Add(amount);
    }

    Vat7Data& FData;
    const Vat7Form& FForm;
    VatQualificationCode FQualification;
    SpecialQualifications FSpecial;
    bool FOutput = true;
    bool FInput = true;
};

bool IsSkipped(const Vat7Form& form, const TVatRecord& record, TDateTime from, TDateTime to)
{
    if (record.SkipVatAccounting.GetValue())
        return true;
    const TDateTime date = record.VatDate.GetValue();
    // Both end days count, and the time of day in the bounds is dropped: an entry dated 31 March
    // belongs to a period ending at any hour of that day.
    if (date < DateOf(from) || date > DateOf(to))
        return true;
    return form.GatesSides &&
           (record.SalesMarkers().HasAny(SalesDocumentMarker::Fp | SalesDocumentMarker::Margin) ||
            record.PurchaseMarkers().Has(PurchaseDocumentMarker::Margin));
}

} // namespace

void Vat7Declaration::FillFromBooks(TDateTime from, TDateTime to, const TBooksList& books)
{
    Vat7Data& data = RequireData();
    // The rows are added to what the boxes hold, so without clearing first a second filling would
    // double the amounts.
    data.ClearAmounts();

    const DateParts first = DecodeDate(from);
    const DateParts last = DecodeDate(to);
    // A period that ends in another month than it starts is taken as a quarter, numbered from its
    // first month: April gives (4 + 2) / 3 = 2 and October gives (10 + 2) / 3 = 4.
    data.Quarterly.SetValue(first.Month != last.Month);
    if (first.Month == last.Month)
        data.Month.SetValue(std::uint32_t(first.Month));
    else
        data.Quarter.SetValue(std::uint32_t((first.Month + 2) / 3));
    data.Year.SetValue(std::uint32_t(first.Year));

    for (int b = 0; b < books.GetActiveCount(); ++b) {
        const TBook* book = books.GetActiveItem(b);
        if (!book || !book->VatTaxable.GetValue() || !book->Months)
            continue;
        // Every month of the book is walked, not just those of the period, because the VAT date of
        // an entry decides, not the month it is booked in.
        ForEachMonthInBookOrder(book->Months, [&](const TBookMonth& month) {
            if (month.Status == TBookMonth::OutsideBook)
                return;
            ForEachEntryInBookOrder(month.Items, [&](const TBookItem& item) {
                const TVatRecord* record = item.VatRecordObject;
                if (!record || !record->Items || IsSkipped(FForm, *record, from, to))
                    return;
                const RowFiller filler(data, *record);
                for (int r = 0; r < record->Items->GetActiveCount(); ++r)
                    if (const TVatItem* row = record->Items->GetActiveItem(r))
                        filler.Add(*row);
            });
        });
    }
    // Rounding waits until all rows are in: two rows of 0.40 make 0.80 and round to 1, while
    // rounded one by one they would give 0.
    data.RoundAmounts();
}

} // namespace Lgdataspace
