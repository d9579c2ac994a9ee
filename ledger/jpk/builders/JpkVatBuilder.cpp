/*
 * Builds the sales and purchase rows of a JPK_VAT document, version 3, from the VAT records of the
 * books. BuildJpkVat fills the header and the company, then walks books, months and entries and
 * hands each entry to Collect. Collect matches every active item of a record against kRules and
 * adds its net and tax to numbered K_ fields, giving at most one row a side. Only after the walk
 * are the gathered registers written out, with row counts and control sums.
 */
#include "JpkVatBuilder.h"

#include "BookItem.h"
#include "BookOrder.h"
#include "CodeLists.h"
#include "Company.h"
#include "Customer.h"
#include "InvoicingHelpers.h"
#include "JpkFill.h"
#include "JpkV7Registers.h"
#include "JpkVatRows.h"
#include "StringUtils.h"
#include "VatRecord.h"

#include <vector>

using namespace Lgdataspace;

namespace {

using enum VatQualificationCode;
using enum SpecialVatQualification;
// Values of the Tax flag of a JpkVatAddition, which picks the item amount to add.
constexpr bool kTax = true;
constexpr bool kNet = false;

// An item's net N goes to net fields, its tax T to tax fields; a tax field that counts in the
// control sum says so (+1 output or input tax, -1 a reduction).
constexpr JpkVatAddition Net(int field, SpecialQualifications onlyWith = {})
{
    // Control is 0: net amounts stay out of the control sums.
    return {field, kNet, 0, onlyWith};
}
constexpr JpkVatAddition Tax(int field, int control = 1)
{
    return {field, kTax, control, {}};
}

// The acquisitions taxed on both sides: output tax in the sales row, input tax in the purchase
// row.
constexpr std::array<JpkVatAddition, 2> kAcquisitionInput = {Net(45), Tax(46)};

// Searched from the top, and the first rule that holds wins, so the Kraj rule without a rate must
// stay below those with one. An item at 23% with net 100 and tax 23 adds 100 to K_19, 23 to K_20
// and 23 to the output control sum. The booleans say whether the rule makes a sales or a purchase
// row, even when it adds no amount.
constexpr JpkVatRule kRules[] = {
    // Kraj, by rate; an unlisted rate still makes the sales row.
    {When(Kraj).AtRate(kVatRateExempt), true, {Net(10)}},
    {When(Kraj).AtRate(0), true, {Net(13), Net(14, Art129Supply)}},
    {When(Kraj).AtRate(5), true, {Net(15), Tax(16)}},
    {When(Kraj).AtRates(7, 8), true, {Net(17), Tax(18)}},
    {When(Kraj).AtRates(22, 23), true, {Net(19), Tax(20)}},
    {When(Kraj), true, {}},
    // Net only.
    {When(Zagranica), true, {Net(11), Net(12, Art100Services)}},
    {When(Wdt), true, {Net(21)}},
    {When(Eksport), true, {Net(22)}},
    {When(SprzedazPodatnikNabywca), true, {Net(31)}},
    // Both sides.
    {When(Wnt), true, {Net(23), Tax(24)}, true, kAcquisitionInput},
    {When(ImportTowarow), true, {Net(25), Tax(26)}, true, kAcquisitionInput},
    {When(ImportUslug).With(Art28bImportOfServices),
     true,
     {Net(29), Tax(30)},
     true,
     kAcquisitionInput},
    {When(ImportUslug).Without(Art28bImportOfServices),
     true,
     {Net(27), Tax(28)},
     true,
     kAcquisitionInput},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods),
     true,
     {Net(32), Tax(33)},
     true,
     kAcquisitionInput},
    {When(NabyciePodatnikNabywca).Without(BuyerTaxedGoods),
     true,
     {Net(34), Tax(35)},
     true,
     kAcquisitionInput},
    // Purchase only.
    {When(NabycieSt), false, {}, true, {Net(43), Tax(44)}},
    {When(NabyciePozostale), false, {}, true, kAcquisitionInput},
    // Inne: the first set other qualification alone decides, on its own side.
    {When(Inne).FirstOf(StockTakingTax), true, {Tax(36)}},
    {When(Inne).FirstOf(CashRegisterRefund), true, {Tax(37)}},
    {When(Inne).FirstOf(MeansOfTransportWnt), true, {Tax(38, -1)}},
    {When(Inne).FirstOf(Art103GoodsWnt), true, {Tax(39, -1)}},
    {When(Inne).FirstOf(FixedAssetsInputCorrection), false, {}, true, {Tax(47)}},
    {When(Inne).FirstOf(OtherInputCorrection), false, {}, true, {Tax(48)}},
    {When(Inne).FirstOf(Art89b1Correction), false, {}, true, {Tax(49)}},
    {When(Inne).FirstOf(Art89b4Correction), false, {}, true, {Tax(50)}},
};

const JpkVatRule* RuleFor(VatQualificationCode qualification, double rate,
                          SpecialQualifications special)
{
    for (const JpkVatRule& rule : kRules)
        if (rule.Condition.Holds(qualification, rate, special))
            return &rule;
    // Reached for example by Inne with none of the listed qualifications set; such an item is left
    // out entirely.
    return nullptr;
}

// One side of one record: its amounts by K_ number and whether anything counted on it.
struct Side
{
    bool Used = false;
    // Indexed directly by field number up to K_50; slot 0 stays unused because field 0 marks an
    // empty addition.
    std::array<Currency, 51> K{};
    Currency Control;
};

struct Party
{
    QString VatId;
    QString Name;
    QString Address;
    QString DocumentNo;
};

struct Register
{
    int Number = 0;
    Party Of;
    TDateTime Issued = 0;
    TDateTime Other = 0; // the sale date of a sale, the receipt date of a purchase
    Side Amounts;
};

void Add(Side& side, const std::array<JpkVatAddition, 2>& additions, Currency net, Currency tax,
         SpecialQualifications special)
{
    // Set before any amount is added, so a Kraj item at an unlisted rate still produces a row,
    // with zero amounts.
    side.Used = true;
    for (const JpkVatAddition& a : additions) {
        // Rules have two slots and an unfilled one has field 0. The second slot may be
        // conditional: a 0% Kraj item of net 200 adds 200 to K_13, and the same 200 to K_14 only
        // with Art129Supply.
        if (a.Field == 0 || !special.HasAll(a.OnlyWith))
            continue;
        const Currency amount = a.Tax ? tax : net;
        side.K[std::size_t(a.Field)] += amount;
        // The K_ field keeps the sign of the amount and only the control sum is reduced: a tax of
        // 500 under MeansOfTransportWnt gives K_38 = 500 and control -500.
        if (a.Control > 0)
            side.Control += amount;
        else if (a.Control < 0)
            side.Control -= amount;
    }
}

QString Trimmed(const QString& text)
{
    return TrimJpkV7Text(text);
}

Party PartyOf(const TBookItem& entry)
{
    Party p;
    // Without a customer the three texts stay empty and FillParty passes them through
    // JpkTextOrBrak.
    if (const TCustomer* c = entry.CustomerObject) {
        p.VatId = Trimmed(QString::fromLatin1(AlphanumericOnly(c->VatId.GetAsString().toUtf8())));
        p.Name = Trimmed(c->Name.GetAsString());
        p.Address = Trimmed(JoinedLines(c->Address.GetAsString()));
    }
    p.DocumentNo = Trimmed(entry.DocumentSeqNo.GetAsString());
    return p;
}

struct Registers
{
    std::vector<Register> Sales;
    std::vector<Register> Purchases;
    Currency OutputTax;
    Currency InputTax;
};

// Appends to the registers the rows of one entry, or nothing if its record is absent, excluded
// from VAT accounting, outside the period or carries an Fp or margin marker.
void Collect(const TJpkVat_v3_0_Params& p, const TBookItem& entry, Registers& out)
{
    const TVatRecord* v = entry.VatRecordObject;
    if (!v || v->SkipVatAccounting.GetValue())
        return;
    const VatQualificationCode qualification = v->Qualification();
    // A purchase whose related sales are exempt gives no input tax, but the tax it owes as the
    // buyer stays owed: only its purchase side goes.
    const bool purchaseAllowed = !(IsPurchaseVatQualification(qualification) &&
                                   v->RelatedSalesKind() == RelatedSales::Exempt);
    const int day = JpkDay(v->VatDate.GetValue());
    // Compared as day numbers, with both the first and the last day included.
    if (day < JpkDay(p.DateFrom) || day > JpkDay(p.DateTo))
        return;
    if (v->SalesMarkers().HasAny(SalesDocumentMarker::Fp | SalesDocumentMarker::Margin) ||
        v->PurchaseMarkers().Has(PurchaseDocumentMarker::Margin))
        return;

    const bool sales = v->IsInSalesSettlement();
    const bool purchase = purchaseAllowed && v->IsInPurchaseSettlement();
    const SpecialQualifications special = v->Specials();
    Side salesSide;
    Side purchaseSide;
    ForEachActive(v->Items, [&](const TVatItem& item) {
        // Qualification and special flags belong to the record but the rate to the item, so an
        // invoice with 23% and 8% items fills K_19, K_20, K_17 and K_18 of the same row.
        const JpkVatRule* rule = RuleFor(qualification, item.TaxRate.GetValue(), special);
        if (!rule)
            return;
        const Currency net = item.NetValue.GetValue();
        const Currency tax = item.TaxAmount.GetValue();
        // The rule and the record's own settlement must both allow the side. A Wnt record in both
        // settlements with net 1000 and tax 230 gives K_23 and K_24 in a sales row, K_45 and K_46
        // in a purchase row, and 230 in each control sum.
        if (rule->SalesSide && sales)
            Add(salesSide, rule->Sales, net, tax, special);
        if (rule->PurchaseSide && purchase)
            Add(purchaseSide, rule->Purchase, net, tax, special);
    });
    if (salesSide.Used) {
        out.OutputTax += salesSide.Control;
        // Numbers start at 1 and run separately for each side; skipped records leave no gap.
        out.Sales.push_back({int(out.Sales.size()) + 1, PartyOf(entry), v->InvoiceDate.GetValue(),
                             v->DateOfSale.GetValue(), salesSide});
    }
    if (purchaseSide.Used) {
        out.InputTax += purchaseSide.Control;
        out.Purchases.push_back({int(out.Purchases.size()) + 1, PartyOf(entry),
                                 v->InvoiceDate.GetValue(), v->ReceptionDate.GetValue(),
                                 purchaseSide});
    }
}

void FillHeader(const TJpkVat_v3_0_Params& p, JpkVat_v3_0::TJpkVat_Naglowek& h)
{
    JpkSet(h.KodFormularza, TMultiVar(QStringLiteral("JPK_VAT")));
    JpkSet(h.WariantFormularza, TMultiVar(jpkvat::kFormVariant));
    // A first filing is written as 0, a correction with its own number.
    JpkSet(h.CelZlozenia, TMultiVar(p.Correction ? p.CorrectionNo : 0));
    JpkSetDate(h.DataWytworzeniaJPK, CurrentJpkDateTime());
    JpkSetDate(h.DataOd, p.DateFrom);
    JpkSetDate(h.DataDo, p.DateTo);
    JpkSet(h.NazwaSystemu, TMultiVar(p.SystemName));
}

void FillSubject(const TCompany& company, JpkVat_v3_0::TJpkVat_Podmiot& s)
{
    JpkSet(s.NIP, TMultiVar(company.Vatid.GetAsString()));
    TextList names;
    // A partnership is named by FullName alone; otherwise the non-empty parts of full, first and
    // last name are joined with spaces.
    if (company.Partnership.GetValue()) {
        names.push_back(Trimmed(company.FullName.GetAsString()));
    } else {
        for (const QString& part : {company.FullName.GetAsString(), company.FirstName.GetAsString(),
                                    company.LastName.GetAsString()})
            if (const QString t = Trimmed(part); !t.isEmpty())
                names.push_back(t);
    }
    JpkSet(s.PelnaNazwa, TMultiVar(JoinTexts(names, QLatin1Char(' '))));
    const QString email = Trimmed(company.Email.GetAsString());
    if (email.isEmpty())
        s.Email.Absent = true;
    else
        JpkSet(s.Email, TMultiVar(email));
}

// The caller passes the elements because sales and purchase rows name them differently. Amounts
// need no such mapping: the row gives its own K_ range, which must stay within 0 to 50, and each
// field in it is set, zeros included.
template <typename Row>
void FillParty(const Register& r, TXsdElement& number, TXsdElement& vatId, TXsdElement& name,
               TXsdElement& address, TXsdElement& document, Row& row)
{
    JpkSet(number, TMultiVar(r.Number));
    JpkSet(vatId, TMultiVar(JpkTextOrBrak(r.Of.VatId)));
    JpkSet(name, TMultiVar(JpkTextOrBrak(r.Of.Name)));
    JpkSet(address, TMultiVar(JpkTextOrBrak(r.Of.Address)));
    JpkSet(document, TMultiVar(JpkTextOrBrak(r.Of.DocumentNo)));
    for (int k = row.FirstAmount(); k <= row.LastAmount(); ++k)
        JpkSet(row.K(k), TMultiVar(r.Amounts.K[std::size_t(k)]));
}

} // namespace

std::span<const JpkVatRule> JpkVatRules()
{
    // kRules has static storage, so the span stays valid for the whole run.
    return kRules;
}

void BuildJpkVat(const TJpkVat_v3_0_Params& p)
{
    // The document and its JPK element must exist before the call; neither is checked.
    JpkVat_v3_0::TJpkVat_JPK& jpk = *p.Document->GetJPK();
    FillHeader(p, jpk.Naglowek);
    if (p.Company)
        FillSubject(*p.Company, jpk.Podmiot1);

    Registers registers;
    ForEachActive(p.Books, [&](const TBook& book) {
        if (!book.VatTaxable.GetValue())
            return;
        ForEachMonthInBookOrder(book.Months, [&](const TBookMonth& month) {
            if (month.Status.GetValue() == TBookMonth::OutsideBook)
                return;
            ForEachEntryInBookOrder(month.Items,
                                    [&](const TBookItem& entry) { Collect(p, entry, registers); });
        });
    });

    for (const Register& r : registers.Sales) {
        // The row gets the list as its parent and is not deleted here.
        auto* row = new JpkVatSalesRow(&jpk.SprzedazWiersz, jpk.SprzedazWiersz.Name());
        FillParty(r, row->LpSprzedazy, row->NrKontrahenta, row->NazwaKontrahenta,
                  row->AdresKontrahenta, row->DowodSprzedazy, *row);
        JpkSetDate(row->DataWystawienia, r.Issued);
        // The sale date is written only when known and on another day than the issue date.
        if (JpkDay(r.Other) == 0 || JpkDay(r.Other) == JpkDay(r.Issued))
            row->DataSprzedazy.Absent = true;
        else
            JpkSetDate(row->DataSprzedazy, r.Other);
    }
    // With no rows the whole control element is left out instead of showing a count of 0.
    if (registers.Sales.empty()) {
        jpk.SprzedazCtrl.Absent = true;
    } else {
        JpkSet(jpk.SprzedazCtrl.LiczbaWierszySprzedazy, TMultiVar(int(registers.Sales.size())));
        JpkSet(jpk.SprzedazCtrl.PodatekNalezny, TMultiVar(registers.OutputTax));
    }

    for (const Register& r : registers.Purchases) {
        auto* row = new JpkVatPurchaseRow(&jpk.ZakupWiersz, jpk.ZakupWiersz.Name());
        FillParty(r, row->LpZakupu, row->NrDostawcy, row->NazwaDostawcy, row->AdresDostawcy,
                  row->DowodZakupu, *row);
        JpkSetDate(row->DataZakupu, r.Issued);
        // Passed on without the same-day test that sales rows have.
        JpkSetDate(row->DataWplywu, r.Other);
    }
    if (registers.Purchases.empty()) {
        jpk.ZakupCtrl.Absent = true;
    } else {
        JpkSet(jpk.ZakupCtrl.LiczbaWierszyZakupow, TMultiVar(int(registers.Purchases.size())));
        JpkSet(jpk.ZakupCtrl.PodatekNaliczony, TMultiVar(registers.InputTax));
    }
}
