/*
 * Fills a JPK_V7 document of any of three schema versions from the ledger. Each public function
 * reduces its parameter record to one Run, and Build does the rest: it collects the period's VAT
 * records, lets the caller's closure change the list, fills header and taxpayer, feeds each record
 * to AddJpkV7Record, then writes the gathered rows, control totals and declaration. The order
 * matters, since rows and sums are complete only after the last record has been added. A cancel
 * gives false, with the document untouched after the selection closure but filled after the
 * declaration closure.
 */
#include "JpkV7Builder.h"

#include "JpkFill.h"

#include "Book.h"
#include "BookItem.h"
#include "BookOrder.h"
#include "Company.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "JpkV7Registers.h"
#include "JpkV7Rows.h"
#include "VatRecord.h"

#include <cmath>
#include <cstring>
#include <vector>

using namespace Lgdataspace;

bool IsJpkV7KPeriodKind(int periodKind)
{
    return periodKind >= 4 && periodKind <= 8;
}

bool IsJpkV7MPeriodKind(int periodKind)
{
    return periodKind >= 1 && periodKind <= 3;
}

namespace {

using Records = BorrowingContainer<TVatRecord>;

// What the three versions' parameter records say, in one form.
struct Run
{
    // When Books is set, EwBooks is not read at all, even if no book in the list is active.
    const TBooksList* Books = nullptr;
    const TEwBooksList* EwBooks = nullptr;
    TDateTime DateFrom = 0;
    TDateTime DateTo = 0;
    int Year = 0;
    int Quarter = 0;
    int PeriodKind = 0;
    bool Correction = false;
    QString TaxOfficeCode;
    // Null leaves the taxpayer part as the binding made it.
    const TCompany* Company = nullptr;
    QString SystemName;
    // False when the caller cancelled.
    std::function<bool(Records&)> Select;
    // Points into the caller's parameter record, which must outlive the Run. The function it
    // points to may be empty, so both are tested before the call.
    const TJpkV7Declaration* OnDeclaration = nullptr;
};

// The VAT records of the period, in book, month and entry order.
void Collect(const Run& run, Records& records)
{
    const int from = JpkDay(run.DateFrom);
    const int to = JpkDay(run.DateTo);
    // Days are compared as whole numbers with both ends included: for a period of 1 to 31 March,
    // records dated on the 1st and on the 31st are both taken.
    const auto take = [&](const TVatRecord* record) {
        if (!record || record->SkipVatAccounting.GetValue())
            return;
        const int day = JpkDay(record->VatDate.GetValue());
        // The container holds non-const pointers, hence the cast; the builder itself changes no
        // record.
        if (day >= from && day <= to)
            records.Add(const_cast<TVatRecord*>(record));
    };
    if (run.Books) {
        ForEachActive(run.Books, [&](const TBook& book) {
            // A book that is not VatTaxable contributes nothing, even if its entries carry VAT
            // records.
            if (!book.VatTaxable.GetValue())
                return;
            ForEachMonthInBookOrder(book.Months, [&](const TBookMonth& month) {
                if (month.Status.GetValue() == TBookMonth::OutsideBook)
                    return;
                ForEachEntryInBookOrder(
                    month.Items, [&](const TBookItem& entry) { take(entry.VatRecordObject); });
            });
        });
    } else if (run.EwBooks) {
        ForEachActive(run.EwBooks, [&](const TEwBook& book) {
            if (!book.VatTaxable.GetValue())
                return;
            ForEachMonthInBookOrder(book.Months, [&](const TEwBookMonth& month) {
                if (month.Status.GetValue() == 1)
                    return;
                ForEachEntryInBookOrder(
                    month.Items, [&](const TEwBookItem& entry) { take(entry.VatRecordObject); });
            });
        });
    }
}

// A row lookup can give null, as for a field its schema version lacks. Doing nothing then lets one
// writer serve all three versions.
void Set(TXsdElement* element, const TMultiVar& value)
{
    if (element)
        element->Value()->SetValue(value);
}

void Set(TXsdElement& element, const TMultiVar& value)
{
    element.Value()->SetValue(value);
}

TMultiVar Unsigned(std::uint64_t value)
{
    TMultiVar v;
    v.SetAsUInt64(value);
    return v;
}

TMultiVar Date(TDateTime value)
{
    return TMultiVar::FromDateTime(value);
}

// An amount's value holds zero as made, so a zero amount is left to it: the many empty amounts
// of a row then keep no value of their own, and are written as "0.00" all the same.
void SetAmount(TXsdElement* element, Currency amount)
{
    if (amount != Currency())
        Set(element, TMultiVar(amount));
}

void Omit(TXsdElement* element)
{
    if (element)
        element->Absent = true;
}

// Absent is cleared as well as the value set, so the marker is written even if the element was
// left out before.
void Mark(TXsdElement* element)
{
    if (!element)
        return;
    element->Value()->SetValue(TMultiVar(1));
    element->Absent = false;
}

// The only item of a fixed value: the version's form variant.
TMultiVar FixedItem(const TXsdElement& element)
{
    // Item 0 is read without a check, so the element's type must list at least one value.
    return element.Value()->GetEnumeratedItem(0).Value;
}

int MonthOf(TDateTime value)
{
    return DecodeDate(value).Month;
}

template <JpkV7Schema S> void FillHeader(const Run& run, JpkV7Binding<S>& binding)
{
    // A kind outside 1 to 8 is not quarterly and so ends up in the monthly form.
    const bool quarterly = IsJpkV7KPeriodKind(run.PeriodKind);
    if (quarterly)
        binding.SetupJpkV7K();
    else
        binding.SetupJpkV7M();
    JpkV7Root<S>& jpk = *binding.GetJPK();
    auto& header = jpk.Naglowek;
    auto& declaration = jpk.Deklaracja.Naglowek;
    if (quarterly) {
        Set(header.KodFormularzaV7K, TMultiVar(QStringLiteral("JPK_VAT")));
        Set(declaration.KodFormularzaDeklVAT7K, TMultiVar(QStringLiteral("VAT-7K")));
        Set(declaration.WariantFormularzaDeklVAT7K,
            FixedItem(declaration.WariantFormularzaDeklVAT7K));
        // The quarter is the caller's number, while the month is derived from the end of the
        // period: 1 January to 31 March gives Miesiac 3.
        Set(declaration.Kwartal, TMultiVar(run.Quarter));
        Set(header.Miesiac, TMultiVar(MonthOf(run.DateTo)));
    } else {
        Set(header.KodFormularzaV7M, TMultiVar(QStringLiteral("JPK_VAT")));
        Set(declaration.KodFormularzaDeklVAT7, TMultiVar(QStringLiteral("VAT-7")));
        Set(declaration.WariantFormularzaDeklVAT7,
            FixedItem(declaration.WariantFormularzaDeklVAT7));
        // Taken from the start of the period, so DateFrom must lie in the month being reported.
        Set(header.Miesiac, TMultiVar(MonthOf(run.DateFrom)));
    }
    Set(header.WariantFormularza, FixedItem(header.WariantFormularza));
    Set(header.DataWytworzeniaJPK, Date(CurrentJpkDateTime()));
    Set(header.NazwaSystemu, TMultiVar(run.SystemName));
    Set(header.CelZlozenia, TMultiVar(run.Correction ? 2 : 1));
    Set(header.KodUrzedu, TMultiVar(run.TaxOfficeCode));
    Set(header.Rok, TMultiVar(run.Year));
}

template <JpkV7Schema S> void FillTaxpayer(const Run& run, JpkV7Root<S>& jpk)
{
    if (!run.Company)
        return;
    const TCompany& company = *run.Company;
    // Shared by both kinds of person. An empty phone leaves its element out, but an empty e-mail
    // is still set and so meets the check of its type.
    const auto contact = [&](TXsdElement& email, TXsdElement& phone) {
        Set(email, TMultiVar(company.Email.GetAsString()));
        const QString phoneText = company.Phone.GetAsString();
        if (phoneText.isEmpty())
            phone.Absent = true;
        else
            Set(phone, TMultiVar(phoneText));
    };
    // Exactly one alternative is chosen: a partnership goes by its full name, any other company by
    // first name, surname and birth date.
    if (company.Partnership.GetValue()) {
        auto& person = jpk.Podmiot1.OsobaNiefizyczna;
        person.Chosen = true;
        Set(person.NIP, TMultiVar(company.Vatid.GetAsString()));
        Set(person.PelnaNazwa, TMultiVar(company.FullName.GetAsString()));
        contact(person.Email, person.Telefon);
    } else {
        auto& person = jpk.Podmiot1.OsobaFizyczna;
        person.Chosen = true;
        Set(person.NIP, TMultiVar(company.Vatid.GetAsString()));
        Set(person.ImiePierwsze, TMultiVar(company.FirstName.GetAsString()));
        Set(person.Nazwisko, TMultiVar(company.LastName.GetAsString()));
        Set(person.DataUrodzenia, Date(company.BirthDate.GetValue()));
        contact(person.Email, person.Telefon);
    }
}

// The KSeF alternative of a row (version 3): the number when there is one, else the invoice
// kind's marker.
template <typename Row, typename Field>
void ChooseKsef(Row& row, const QString& ksefNo, std::uint32_t kind)
{
    // Null where the version's rows have no KSeF number; there is then nothing to choose.
    TXsdElement* number = row[Field::NrKSeF];
    if (!number)
        return;
    if (!TrimJpkV7Text(ksefNo).isEmpty()) {
        number->Value()->SetText(ksefNo);
        number->Chosen = true;
        return;
    }
    // An invoice sent to KSeF must name its number; without it the row is reported, not
    // quietly written as another kind.
    using K = VatDocumentKind;
    if (kind == Stored(K::Ksef)) {
        number->Chosen = true;
        number->Value()->RaiseInvalidValueFormat(QString());
        return;
    }
    // With any other kind, marker stays null and no alternative is chosen here.
    TXsdElement* marker = kind == Stored(K::Off)   ? row[Field::OFF]
                          : kind == Stored(K::Bfk) ? row[Field::BFK]
                          : kind == Stored(K::Di)  ? row[Field::DI]
                                                   : nullptr;
    if (marker) {
        Mark(marker);
        marker->Chosen = true;
    }
}

// The sales-row child of each marker bit: product groups, then procedures.
struct MarkerField
{
    std::uint32_t Bit;
    // Tells which mask of the sales record Bit belongs to: Procedures when true, GtuCodes when
    // false. Tested against the other mask, the bit could mark the wrong field.
    bool Procedure;
    JpkV7Sales Field;
};

// Built once, on first use, then reused for each row of every version.
const std::vector<MarkerField>& MarkerFields()
{
    static const std::vector<MarkerField> fields = [] {
        // Finds a code by its exact name in kSalesRow and uses the index as the enumerator, so
        // that table and JpkV7Sales must keep the same order. A code the table lacks gives Count.
        const auto field = [](const char* name) {
            for (std::size_t i = 0; i < std::size(jpkv7::kSalesRow); ++i)
                if (std::strcmp(jpkv7::kSalesRow[i].Name, name) == 0)
                    return JpkV7Sales(i);
            return JpkV7Sales::Count;
        };
        std::vector<MarkerField> all;
        for (const auto& m : kProductGroupCodes)
            all.push_back({Stored(m.Bit), false, field(m.Code)});
        for (const auto& m : kProcedureMarkerCodes)
            all.push_back({Stored(m.Bit), true, field(m.Code)});
        return all;
    }();
    return fields;
}

template <JpkV7Schema S> void WriteSales(const JpkV7SalesRecord& r, JpkV7RowList<S, 0>& list)
{
    using F = JpkV7Sales;
    // The constructor receives the list, and nothing here deletes the row or adds it in a second
    // step.
    auto& row = *new JpkV7SalesRow<S>(&list, list.Name());
    Set(row[F::LpSprzedazy], Unsigned(r.Lp));
    // Empty when the contractor's VAT number has no two-letter prefix or no customer was taken;
    // the element is then left out, not written blank.
    if (r.CountryCode.isEmpty())
        Omit(row[F::KodKrajuNadaniaTIN]);
    else
        Set(row[F::KodKrajuNadaniaTIN], TMultiVar(r.CountryCode));
    Set(row[F::NrKontrahenta], TMultiVar(r.ContractorId));
    Set(row[F::NazwaKontrahenta], TMultiVar(r.ContractorName));
    Set(row[F::DowodSprzedazy], TMultiVar(r.DocumentNo));
    Set(row[F::DataWystawienia], Date(r.IssueDate));
    // The sale date is written only when it adds something: issued on 5 May and sold on 5 May
    // gives no DataSprzedazy, sold on 30 April gives one.
    if (r.SaleDate == 0 || r.SaleDate == r.IssueDate)
        Omit(row[F::DataSprzedazy]);
    else
        Set(row[F::DataSprzedazy], Date(r.SaleDate));
    if (r.DocumentType.isEmpty())
        Omit(row[F::TypDokumentu]);
    else
        Set(row[F::TypDokumentu], TMultiVar(r.DocumentType));
    if (r.BaseCorrection) {
        Mark(row[F::KorektaPodstawyOpodt]);
        TXsdElement* due = row[F::TerminPlatnosci];
        TXsdElement* paid = row[F::DataZaplaty];
        // At most one of the two dates is written, and the due date wins. AddJpkV7Record fills
        // just one of them, by the kind of correction, so the zero test finds which.
        if (due && r.PaymentDueDate != 0) {
            Set(due, Date(r.PaymentDueDate));
            due->Chosen = true;
        } else if (paid && r.PaymentDate != 0) {
            Set(paid, Date(r.PaymentDate));
            paid->Chosen = true;
        }
    } else {
        Omit(row[F::KorektaPodstawyOpodt]);
        Omit(row[F::TerminPlatnosci]);
        Omit(row[F::DataZaplaty]);
    }
    // The margin slot receives the record's gross total for a margin sale. Only a positive total
    // is written; zero or a negative one leaves the element out.
    const Currency margin = r.Amounts[kJpkV7SalesMargin];
    if (margin > Currency())
        Set(row[F::SprzedazVAT_Marza], TMultiVar(margin));
    else
        Omit(row[F::SprzedazVAT_Marza]);

    // Each marker field is settled either way on every row, so none keeps the state it was created
    // in.
    for (const MarkerField& m : MarkerFields()) {
        TXsdElement* marker = row[m.Field];
        if ((m.Procedure ? r.Procedures : r.GtuCodes) & m.Bit)
            Mark(marker);
        else
            Omit(marker);
    }

    // K_10 to K_36 must be consecutive enumerators, as the field is found by offset: k = 19 gives
    // K_10 + 9, and its amount is in slot 9.
    for (int k = 10; k <= 36; ++k)
        SetAmount(row[F(int(F::K_10) + k - 10)], r.Amounts[std::size_t(JpkV7AmountIndex(k))]);
    // K_360 lies outside that run and uses slot 27. Its contribution is limited to version 3, so
    // in the other versions the amount stays zero and nothing is set.
    SetAmount(row[F::K_360], r.Amounts[std::size_t(JpkV7AmountIndex(360))]);
    ChooseKsef<JpkV7SalesRow<S>, F>(row, r.KsefNo, r.KsefDocumentKind);
}

template <JpkV7Schema S> void WritePurchase(const JpkV7PurchaseRecord& r, JpkV7RowList<S, 1>& list)
{
    using F = JpkV7Purchase;
    // As with a sales row, the list is passed to the constructor and the row is not deleted here.
    auto& row = *new JpkV7PurchaseRow<S>(&list, list.Name());
    Set(row[F::LpZakupu], Unsigned(r.Lp));
    if (r.CountryCode.isEmpty())
        Omit(row[F::KodKrajuNadaniaTIN]);
    else
        Set(row[F::KodKrajuNadaniaTIN], TMultiVar(r.CountryCode));
    Set(row[F::NrDostawcy], TMultiVar(r.ContractorId));
    Set(row[F::NazwaDostawcy], TMultiVar(r.ContractorName));
    Set(row[F::DowodZakupu], TMultiVar(r.DocumentNo));
    Set(row[F::DataZakupu], Date(r.DocumentDate));
    if (r.ReceptionDate == 0)
        Omit(row[F::DataWplywu]);
    else
        Set(row[F::DataWplywu], Date(r.ReceptionDate));
    if (r.DocumentType.isEmpty())
        Omit(row[F::DokumentZakupu]);
    else
        Set(row[F::DokumentZakupu], TMultiVar(r.DocumentType));
    if (r.Imp)
        Mark(row[F::IMP]);
    else
        Omit(row[F::IMP]);
    if (r.Mpp)
        Mark(row[F::MPP]);
    else
        Omit(row[F::MPP]);
    const Currency margin = r.Amounts[kJpkV7PurchaseMargin];
    if (margin > Currency())
        Set(row[F::ZakupVAT_Marza], TMultiVar(margin));
    else
        Omit(row[F::ZakupVAT_Marza]);
    // K - 40 is both the offset from K_40 and the slot, so K_43 is in slot 3. Slot 8, just past
    // K_47, is the margin handled above.
    for (int k = 40; k <= 47; ++k)
        SetAmount(row[F(int(F::K_40) + k - 40)], r.Amounts[std::size_t(k - 40)]);
    ChooseKsef<JpkV7PurchaseRow<S>, F>(row, r.KsefNo, r.KsefDocumentKind);
}

// The declaration from the sums; false when the caller cancelled it.
template <JpkV7Schema S>
bool FillDeclaration(const Run& run, const JpkV7Registers& registers, JpkV7Root<S>& jpk)
{
    JpkV7Positions<S>& positions = jpk.Deklaracja.PozycjeSzczegolowe;
    // The index is turned back into a position number: 0 gives P_10, 27 gives P_360, 28 gives P_40
    // and 37 gives P_69. Each sum is rounded once, after all records are added, so rounding
    // differences of single rows do not pile up.
    for (int i = 0; i < kJpkV7DeclarationSums; ++i) {
        const int number = JpkV7SumPosition(i);
        TMultiVar whole;
        whole.SetAsInt64(JpkV7WholeZloty(registers.Sums[std::size_t(i)]));
        Set(positions.Position(QStringLiteral("P_%1").arg(number)), whole);
    }
    // Positions derived from the sums must be current before the closure looks at them.
    positions.Recalculate();

    const int kind = run.PeriodKind;
    // The rows have been written by now; the flag keeps them out of the file. Kinds 2 and 7 still
    // need their records, because the declaration sums come from them.
    if (kind == 2 || kind == 7)
        jpk.Ewidencja.Absent = true;
    if (kind == 1 || (kind >= 4 && kind <= 6))
        jpk.Deklaracja.Absent = true;
    // The closure is called only for kinds that carry a declaration.
    if (!(kind == 2 || kind == 3 || kind == 7 || kind == 8) || !run.OnDeclaration ||
        !*run.OnDeclaration)
        return true;

    bool cancel = false;
    (*run.OnDeclaration)(jpk.Deklaracja, cancel);
    if (cancel)
        return false;
    // The closure may have edited positions, so the derived ones are worked out again before P_54
    // is judged.
    positions.Recalculate();
    // No refund asked: its term is not written either.
    positions.P_54->Absent =
        positions.Amount(positions.P_54) <= Currency() && positions.P_59->Absent;
    // With P_54 gone, any refund term picked in the first choice group is cleared, so that no term
    // stands without an amount.
    if (positions.P_54->Absent && positions.GetChoiceCount() > 0)
        for (std::size_t i = 0; i < positions.GetChoiceSize(0); ++i)
            positions.GetChoiceItem(0, i)->Chosen = false;
    return true;
}

template <JpkV7Schema S> bool Build(const Run& run, JpkV7Binding<S>& binding)
{
    Records records;
    Collect(run, records);
    // Runs before the document is touched, so the rows, the controls and the sums all rest on the
    // list as the closure leaves it.
    if (run.Select && !run.Select(records))
        return false;

    FillHeader(run, binding);
    JpkV7Root<S>& jpk = *binding.GetJPK();
    FillTaxpayer(run, jpk);

    JpkV7Registers registers;
    const int lastMonth = MonthOf(run.DateTo);
    for (int i = 0; i < records.Count(); ++i) {
        const TVatRecord& record = *records.Item(i);
        // Kind 8 covers a quarter but reports rows of its last month. With DateTo on 31 March, a
        // January record (1 < 3) adds to the declaration sums and gives no row, while a March
        // record does both.
        const bool reported =
            run.PeriodKind != 8 || MonthOf(record.VatDate.GetValue()) >= lastMonth;
        // The schema becomes a single bit, which is tested against the Versions mask of each
        // contribution.
        AddJpkV7Record(record, reported, 1U << unsigned(S), registers);
    }

    auto& evidence = jpk.Ewidencja;
    for (const JpkV7SalesRecord& r : registers.Sales)
        WriteSales<S>(r, evidence.SprzedazWiersz);
    // Both controls match the rows just written, so for kind 8 they leave out the earlier months
    // that the declaration sums include.
    Set(evidence.SprzedazCtrl.LiczbaWierszySprzedazy, Unsigned(registers.Sales.size()));
    Set(evidence.SprzedazCtrl.PodatekNalezny, TMultiVar(registers.SalesTax));
    for (const JpkV7PurchaseRecord& r : registers.Purchases)
        WritePurchase<S>(r, evidence.ZakupWiersz);
    Set(evidence.ZakupCtrl.LiczbaWierszyZakupow, Unsigned(registers.Purchases.size()));
    Set(evidence.ZakupCtrl.PodatekNaliczony, TMultiVar(registers.PurchaseTax));

    return FillDeclaration(run, registers, jpk);
}

// Copies what the three parameter records name alike. Quarter, PeriodKind and Select are left to
// the callers, whose records name them differently or use another closure type.
template <typename Params> Run CommonRun(const Params& p)
{
    Run run;
    run.Books = p.Books;
    run.EwBooks = p.EwBooks;
    run.DateFrom = p.DateFrom;
    run.DateTo = p.DateTo;
    run.Year = p.Year;
    run.Correction = p.Correction;
    run.TaxOfficeCode = p.TaxOfficeCode;
    run.Company = p.Company;
    run.SystemName = p.SystemName;
    run.OnDeclaration = &p.OnDeclaration;
    return run;
}

// An empty closure gives an empty function, so Build skips the selection. Otherwise the closure is
// captured by reference and must live until Build returns.
std::function<bool(Records&)> Selecting(const TJpkV7SelectVatRecords& select)
{
    if (!select)
        return {};
    return [&select](Records& records) {
        bool cancel = false;
        select(records, cancel);
        return !cancel;
    };
}

} // namespace

bool BuildJpkV7_v1_0(const TJpkV7_v1_0_Params* params)
{
    Run run = CommonRun(*params);
    run.EwBooks = nullptr; // the first version reads the books only
    run.Quarter = params->Quarter;
    run.PeriodKind = params->PeriodKind;
    // This version's closure works on book entries, so the records are swapped for their entries
    // and back again.
    if (params->OnSelectItems)
        run.Select = [params](Records& records) {
            BorrowingContainer<TBookItem> items;
            for (int i = 0; i < records.Count(); ++i)
                items.Add(records.Item(i)->GetBookItem());
            bool cancel = false;
            params->OnSelectItems(items, cancel);
            records.Clear();
            // The records are rebuilt from what the closure left, in its order, which also decides
            // the row numbers. An entry without a VAT record is dropped.
            for (int i = 0; i < items.Count(); ++i)
                if (items.Item(i)->VatRecordObject)
                    records.Add(items.Item(i)->VatRecordObject);
            return !cancel;
        };
    return Build(run, *params->Structure);
}

bool BuildJpkV7_v2_0(const TJpkV7_v2_0_Params* params)
{
    // Both params and its Structure are used without a check and must not be null.
    Run run = CommonRun(*params);
    run.Quarter = params->Quarter;
    run.PeriodKind = params->PeriodKind;
    run.Select = Selecting(params->OnSelectVatRecords);
    return Build(run, *params->Structure);
}

bool BuildJpkV7_v3_0(const TJpkV7_v3_0_Params& params)
{
    Run run = CommonRun(params);
    // PeriodNo and Scope play the parts of Quarter and PeriodKind in the other versions; Document
    // must not be null.
    run.Quarter = params.PeriodNo;
    run.PeriodKind = params.Scope;
    run.Select = Selecting(params.OnSelect);
    return Build(run, *params.Document);
}
