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

constexpr std::uint32_t kExemptRelatedSales = 2;
constexpr std::uint32_t kSalesFiscalReceiptInvoice = 1;
constexpr std::uint32_t kSalesMargin = 32;
constexpr std::uint32_t kPurchaseMargin = 32;
constexpr std::uint32_t kArt129Bit = 1;

// Adds one VAT row to the positions of one entry, side by side.
class RowFiller
{
public:
    RowFiller(Vat7Data& data, const TVatRecord& record)
        : FData(data), FForm(data.Form()), FRecord(record),
          FSpecial(FForm.SpecialRules.empty() ? 0 : record.SpecialVatQualifications.GetValue())
    {
        const std::uint32_t q = record.VatQualification.GetValue();
        FOutput = !FForm.GatesSides || record.IsInSalesSettlement();
        FInput = !FForm.GatesSides || record.IsInPurchaseSettlement();
        // An exempt-related purchase deducts nothing, yet the tax it owes as the buyer (an
        // acquisition, an import, a reverse charge) is still output tax.
        if (IsPurchaseVatQualification(std::int32_t(q)) &&
            record.VatSalesType == kExemptRelatedSales)
            FInput = false;
    }

    void Add(const TVatItem& item) const
    {
        const Currency net = item.NetValue.GetValue();
        const Currency tax = item.TaxAmount.GetValue();
        const std::uint32_t q = FRecord.VatQualification.GetValue();
        if (q == 1)
            AddDomestic(item.TaxRate.GetValue(), net, tax);
        else if (q == 2048)
            AddSpecial(tax);
        else
            AddQualified(q, net, tax);
    }

private:
    void AddTo(int position, Currency amount) const
    {
        if (TCurrencyProperty* target = position ? FData.Amount(position) : nullptr)
            target->Add(amount);
    }
    void AddTo(const Vat7Target& target, Currency net, Currency tax) const
    {
        AddTo(target.Net, net);
        AddTo(target.Tax, tax);
    }

    void AddDomestic(double rate, Currency net, Currency tax) const
    {
        if (!FOutput)
            return;
        for (const Vat7RateRule& rule : FForm.RateRules)
            if (rule.Rate == rate) {
                AddTo(rule.Output, net, tax);
                if (rule.Art129Net && (FSpecial & kArt129Bit))
                    AddTo(rule.Art129Net, net);
                return;
            }
    }

    void AddQualified(std::uint32_t q, Currency net, Currency tax) const
    {
        for (const Vat7QualificationRule& rule : FForm.QualificationRules) {
            if (rule.Qualification != q)
                continue;
            if (FOutput) {
                const bool withBit = rule.SpecialBit && (FSpecial & rule.SpecialBit);
                AddTo(withBit ? rule.OutputWithBit : rule.Output, net, tax);
                if (withBit && rule.AlsoNetWithBit)
                    AddTo(rule.AlsoNetWithBit, net);
            }
            if (FInput)
                AddTo(rule.Input, net, tax);
            return;
        }
    }

    void AddSpecial(Currency tax) const
    {
        for (const Vat7SpecialRule& rule : FForm.SpecialRules)
            if ((FSpecial & rule.Bit) && (rule.InputSide ? FInput : FOutput)) {
                AddTo(rule.TaxPosition, tax);
                return;
            }
    }

    Vat7Data& FData;
    const Vat7Form& FForm;
    const TVatRecord& FRecord;
    std::uint32_t FSpecial;
    bool FOutput = true;
    bool FInput = true;
};

bool IsSkipped(const Vat7Form& form, const TVatRecord& record, TDateTime from, TDateTime to)
{
    if (record.SkipVatAccounting.GetValue())
        return true;
    const TDateTime date = record.VatDate.GetValue();
    if (date < DateOf(from) || date > DateOf(to))
        return true;
    return form.GatesSides && ((record.SalesDocumentOptions.GetValue() &
                                (kSalesFiscalReceiptInvoice | kSalesMargin)) ||
                               (record.PurchaseDocumentOptions.GetValue() & kPurchaseMargin));
}

} // namespace

void Vat7Declaration::FillFromBooks(TDateTime from, TDateTime to, const TBooksList& books)
{
    Vat7Data& data = RequireData();
    data.ClearAmounts();

    const DateParts first = DecodeDate(from);
    const DateParts last = DecodeDate(to);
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
    data.RoundAmounts();
}

} // namespace Lgdataspace
