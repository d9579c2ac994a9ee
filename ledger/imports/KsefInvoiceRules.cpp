#include "KsefInvoiceRules.h"

#include "AmountFunctions.h"
#include "Exception.h"
#include "InvoicingHelpers.h"
#include "KsefFaClasses.h"
#include "Rounding.h"
#include "StringUtils.h"
#include "XsdValue.h"

#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;
using namespace KsefFa_v3_0;

namespace Kseftolgconverter {

namespace {

// A simple element the document held with some text.
bool Has(const TXsdElement* e)
{
    return e && !e->Absent && e->Value() && !e->Value()->GetText().isEmpty();
}

QString Text(const TXsdElement* e)
{
    return Has(e) ? e->Value()->GetText() : QString();
}

Currency Amount(const TXsdElement* e)
{
    return Has(e) ? e->Value()->GetValue().GetAsCurrency() : Currency();
}

// Where a group's VAT comes from.
enum class VatFrom
{
    NoGroup,
    Field,   // the invoice's VAT field of the rate
    Zero,    // none
    OwnRate, // the buyer's own VAT at the default rate
};

struct Side
{
    std::uint32_t Qualification;
    std::uint32_t LegalBases;
    double Rate; // ignored for OwnRate
    VatFrom Vat;
};

using Field = TXsdElement* TKsefFa_FakturaFa::*;

struct AmountRow
{
    Field Net;
    Field Vat;        // null: no VAT field
    Field VatInZloty; // null: none
    bool Additional;  // no group: the amounts add to the additional amount
    Side Sale;
    Side Purchase;
};

constexpr std::array<AmountRow, 12> kAmountRows = {{
    {&TKsefFa_FakturaFa::P_13_1,
     &TKsefFa_FakturaFa::P_14_1,
     &TKsefFa_FakturaFa::P_14_1W,
     false,
     {kQualDomestic, 0, 23, VatFrom::Field},
     {kQualOtherPurchases, 0, 23, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_2,
     &TKsefFa_FakturaFa::P_14_2,
     &TKsefFa_FakturaFa::P_14_2W,
     false,
     {kQualDomestic, 0, 8, VatFrom::Field},
     {kQualOtherPurchases, 0, 8, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_3,
     &TKsefFa_FakturaFa::P_14_3,
     &TKsefFa_FakturaFa::P_14_3W,
     false,
     {kQualDomestic, 0, 5, VatFrom::Field},
     {kQualOtherPurchases, 0, 5, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_4,
     &TKsefFa_FakturaFa::P_14_4,
     &TKsefFa_FakturaFa::P_14_4W,
     false,
     {kQualDomestic, 0, 4, VatFrom::Field},
     {kQualOtherPurchases, 0, 4, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_5, &TKsefFa_FakturaFa::P_14_5, nullptr, true, {}, {}},
    {&TKsefFa_FakturaFa::P_13_6_1,
     nullptr,
     nullptr,
     false,
     {kQualDomestic, 0, 0, VatFrom::Zero},
     {kQualOtherPurchases, 0, 0, VatFrom::Zero}},
    {&TKsefFa_FakturaFa::P_13_6_2,
     nullptr,
     nullptr,
     false,
     {kQualWdt, 0, 0, VatFrom::Zero},
     {kQualWnt, 0, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_6_3,
     nullptr,
     nullptr,
     false,
     {kQualExport, 0, 0, VatFrom::Zero},
     {kQualImportGoods, 0, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_7,
     nullptr,
     nullptr,
     false,
     {kQualDomestic, 0, kRateExempt, VatFrom::Zero},
     {kQualOtherPurchases, 0, kRateExempt, VatFrom::Zero}},
    {&TKsefFa_FakturaFa::P_13_8,
     nullptr,
     nullptr,
     false,
     {kQualAbroad, 0, kRateNotSubject, VatFrom::Zero},
     {0, 0, 0, VatFrom::NoGroup}},
    {&TKsefFa_FakturaFa::P_13_9,
     nullptr,
     nullptr,
     false,
     {kQualAbroad, kLegalBasisServices, kRateNotSubject, VatFrom::Zero},
     {kQualImportServices, 0, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_10,
     nullptr,
     nullptr,
     false,
     {kQualSaleBuyerLiable, 0, kRateUndefined, VatFrom::Zero},
     {kQualPurchaseBuyerLiable, 0, 0, VatFrom::OwnRate}},
}};

constexpr std::array<const char16_t*, 13> kGtuCodes = {
    u"GTU_01", u"GTU_02", u"GTU_03", u"GTU_04", u"GTU_05", u"GTU_06", u"GTU_07",
    u"GTU_08", u"GTU_09", u"GTU_10", u"GTU_11", u"GTU_12", u"GTU_13"};

struct ProcedureCode
{
    const char16_t* Text;
    std::uint32_t Flag;
};
constexpr std::array<ProcedureCode, 8> kProcedureCodes = {{
    {u"WSTO_EE", 16384},
    {u"IED", 32768},
    {u"TT_D", 16},
    {u"I_42", 128},
    {u"I_63", 256},
    {u"B_SPV", 1024},
    {u"B_SPV_DOSTAWA", 2048},
    {u"B_MPV_PROWIZJA", 4096},
}};

// The rate every row names when the invoice gives none of its own; 0 when rows differ or one
// has none.
double CommonRowRate(const TKsefFa_FakturaFa& fa)
{
    double rate = 0;
    const std::size_t count = fa.FaWiersz->GetChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        const TKsefFa_FakturaFaWiersz* row = fa.FaWiersz->Item(i);
        if (!Has(row->KursWaluty))
            return 0;
        const double rowRate = double(row->KursWaluty->Value()->GetValue().GetAsExtended());
        if (i > 0 && rowRate != rate)
            return 0;
        rate = rowRate;
    }
    return rate;
}

QString Address(const TKsefFa_Adres& address)
{
    return TrimmedText(Text(address.AdresL1) + u' ' + Text(address.AdresL2));
}

bool IsOne(const TXsdElement* e)
{
    return Text(e) == u"1"_s;
}

} // namespace

std::uint32_t GtuToFlag(const QString& text)
{
    const QString code = text.toUpper();
    for (std::size_t i = 0; i < kGtuCodes.size(); ++i)
        if (code == QStringView(kGtuCodes[i]))
            return i < 8 ? 1u << i : 1u << (i + 1); // 256 is not used
    return 0;
}

std::uint32_t ProcedureToFlag(const QString& text)
{
    const QString code = text.toUpper();
    for (const ProcedureCode& p : kProcedureCodes)
        if (code == QStringView(p.Text))
            return p.Flag;
    return 0;
}

KsefContractor ContractorFromSeller(const TKsefFa_Faktura& invoice)
{
    const TKsefFa_FakturaPodmiot1& seller = *invoice.Podmiot1;
    return {Text(seller.DaneIdentyfikacyjne->Nazwa), Address(*seller.Adres),
            Text(seller.DaneIdentyfikacyjne->NIP)};
}

KsefContractor ContractorFromBuyer(const TKsefFa_Faktura& invoice)
{
    const TKsefFa_FakturaPodmiot2& buyer = *invoice.Podmiot2;
    const TKsefFa_Podmiot2& id = *buyer.DaneIdentyfikacyjne;
    QString taxId;
    if (id.NIP->Chosen)
        taxId = Text(id.NIP);
    else if (id.VatUE->Chosen)
        taxId = TrimmedText(Text(id.VatUE->KodUE) + Text(id.VatUE->NrVatUE));
    else if (id.NrID->Chosen)
        taxId = TrimmedText(Text(id.NrID->KodKraju) + Text(id.NrID->NrID));
    return {Text(id.Nazwa), Address(*buyer.Adres), taxId};
}

QString KsefNumberOfName(const QString& documentName)
{
    return KsefNumberIn(QFileInfo(documentName).completeBaseName());
}

static KsefInvoiceVerdict Analyse(const TKsefFa_Faktura& invoice, const KsefRuleOptions& options)
{
    const TKsefFa_FakturaFa& fa = *invoice.Fa;
    KsefInvoiceFacts facts;

    // Currency: an invoice in another currency needs a rate, its own or the one all rows share.
    const bool zloty = Text(fa.KodWaluty) == u"PLN"_s;
    if (!zloty) {
        facts.Rate = Has(fa.KursWalutyZ)
                         ? double(fa.KursWalutyZ->Value()->GetValue().GetAsExtended())
                         : CommonRowRate(fa);
        if (!(facts.Rate > 0))
            return {std::nullopt, u"Brak informacji o kursie waluty w polu "
                                  u"Faktura::Fa::KursWalutyZ; dokument został pominięty."_s};
    }
    const auto conv = [&](Currency x) {
        return zloty ? x : ProportionalAmount(x, 2, facts.Rate, 1);
    };

    // The issue date dates the VAT part; today's date in its place would be a silent guess.
    if (!Has(fa.P_1) || !(fa.P_1->Value()->GetValue().GetAsDateTime() > 0))
        return {std::nullopt, u"Brak daty wystawienia w polu Faktura::Fa::P_1; dokument został "
                              u"pominięty."_s};

    const QString kind = Text(fa.RodzajFaktury);
    if (kind == u"VAT"_s || kind == u"ZAL"_s || kind == u"ROZ"_s || kind == u"UPR"_s)
        facts.KindCode = kKindOrdinary;
    else if (kind == u"KOR"_s || kind == u"KOR_ZAL"_s || kind == u"KOR_ROZ"_s)
        facts.KindCode = kKindCorrection;
    const TKsefFa_FakturaAdnotacje& notes = *fa.Adnotacje;
    const bool cashMethod = IsOne(notes.P_16);
    const bool margin = notes.PMarzy->P_Marzy->Chosen;
    if (cashMethod && facts.KindCode == kKindOrdinary)
        facts.KindCode = kKindCashMethod;
    else if (margin && facts.KindCode == kKindOrdinary)
        facts.KindCode = kKindMargin;

    facts.IssueDate = fa.P_1->Value()->GetValue().GetAsDateTime();
    if (fa.P_6->Chosen && Has(fa.P_6))
        facts.SaleDate = fa.P_6->Value()->GetValue().GetAsDateTime();
    else if (fa.OkresFa->Chosen && Has(fa.OkresFa->P_6_Do))
        facts.SaleDate = fa.OkresFa->P_6_Do->Value()->GetValue().GetAsDateTime();
    else
        facts.SaleDate = facts.IssueDate;
    facts.DocumentNumber = Text(fa.P_2);

    TextList names;
    const std::size_t rowCount = fa.FaWiersz->GetChildCount();
    for (std::size_t i = 0; i < rowCount; ++i)
        names.push_back(Text(fa.FaWiersz->Item(i)->P_7));
    facts.Description = JoinDistinctTexts(names, u' ').left(64);

    const bool sale = options.Sales;
    const bool purchase = !sale && options.Purchase;
    const bool groupsRun = options.BookIntoVat && !margin;
    if (groupsRun) {
        for (const AmountRow& row : kAmountRows) {
            const TXsdElement* net = fa.*row.Net;
            const TXsdElement* vat = row.Vat ? fa.*row.Vat : nullptr;
            const TXsdElement* vatInZloty = row.VatInZloty ? fa.*row.VatInZloty : nullptr;
            if (!Has(net) && !Has(vat) && !Has(vatInZloty))
                continue;
            const Currency netAmount = conv(Amount(net));
            if (row.Additional) {
                if (sale)
                    facts.AdditionalAmount += netAmount;
                else if (purchase)
                    facts.AdditionalAmount += netAmount + conv(Amount(vat));
                continue;
            }
            if (!sale && !purchase)
                continue;
            const Side& side = sale ? row.Sale : row.Purchase;
            Currency vatAmount;
            double rate = side.Rate;
            switch (side.Vat) {
            case VatFrom::NoGroup:
                continue;
            case VatFrom::Field:
                vatAmount = !zloty && Has(vatInZloty) ? Amount(vatInZloty) : conv(Amount(vat));
                break;
            case VatFrom::Zero:
                break;
            case VatFrom::OwnRate:
                rate = options.DefaultVatRate;
                vatAmount = FloatToCurr(RoundToDecimals(netAmount.ToDouble() * rate / 100, 2));
                break;
            }
            facts.Groups.Add(side.Qualification, side.LegalBases, 0, 0, rate, netAmount, vatAmount);
        }
        if (facts.Groups.QualificationItems.size() > 1 && Has(fa.P_15))
            facts.AdditionalAmount = conv(Amount(fa.P_15));
    } else if (Has(fa.P_15)) {
        facts.AdditionalAmount = conv(Amount(fa.P_15));
    }

    for (std::size_t i = 0; i < rowCount; ++i) {
        const TKsefFa_FakturaFaWiersz* row = fa.FaWiersz->Item(i);
        if (Has(row->Procedura))
            facts.Procedures |= ProcedureToFlag(Text(row->Procedura));
        if (Has(row->GTU))
            facts.ProductGroups |= GtuToFlag(Text(row->GTU));
    }
    if (IsOne(notes.P_18A)) {
        facts.Procedures |= kProcMpp;
        if (purchase)
            facts.PurchaseMarkers |= kPurchaseMpp;
    }
    if (Has(fa.TP))
        facts.Procedures |= kProcTp;
    if (Has(fa.FP) && sale)
        facts.SalesMarkers |= kSalesFp;
    if (cashMethod && purchase)
        facts.PurchaseMarkers |= kPurchaseMk;

    if (margin && options.BookIntoVat) {
        facts.MarginVat = true;
        const TKsefFa_FakturaAdnotacjePMarzyOpcje& kinds = *notes.PMarzy->P_Marzy;
        if (kinds.P_PMarzy_2->Chosen || Has(kinds.P_PMarzy_2))
            facts.MarginProcedure = kProcMrT;
        else if (Has(kinds.P_PMarzy_3_1) || Has(kinds.P_PMarzy_3_2) || Has(kinds.P_PMarzy_3_3))
            facts.MarginProcedure = kProcMrUz;
    }

    if (sale && !invoice.Podmiot2->Absent)
        facts.Contractor = ContractorFromBuyer(invoice);
    else if (purchase && !invoice.Podmiot1->Absent)
        facts.Contractor = ContractorFromSeller(invoice);
    return {std::move(facts), {}};
}

KsefInvoiceVerdict AnalyseKsefInvoice(const TKsefFa_Faktura& invoice,
                                      const KsefRuleOptions& options)
{
    try {
        return Analyse(invoice, options);
    } catch (const EConvertError&) {
        // The schema's amounts have 18 digits; the books hold about 15 before the point, and
        // sums and shares of such amounts overflow on the way.
        return {std::nullopt, u"Dokument zawiera kwotę większą, niż program może zapisać; "
                              u"dokument został pominięty."_s};
    }
}

} // namespace Kseftolgconverter
