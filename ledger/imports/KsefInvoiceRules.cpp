#include "KsefInvoiceRules.h"

#include "AmountFunctions.h"
#include "DateTime.h"
#include "Exception.h"
#include "InvoicingHelpers.h"
#include "KsefFaClasses.h"
#include "NumberUtils.h"
#include "StringUtils.h"
#include "VatVocabulary.h"
#include "XsdValue.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;
using namespace KsefFa_v3_0;
using namespace Lgdataspace;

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
    VatQualificationCode Qualification;
    SpecialQualifications LegalBases;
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

using Q = VatQualificationCode;

constexpr std::array<AmountRow, 12> kAmountRows = {{
    {&TKsefFa_FakturaFa::P_13_1,
     &TKsefFa_FakturaFa::P_14_1,
     &TKsefFa_FakturaFa::P_14_1W,
     false,
     {Q::Kraj, {}, 23, VatFrom::Field},
     {Q::NabyciePozostale, {}, 23, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_2,
     &TKsefFa_FakturaFa::P_14_2,
     &TKsefFa_FakturaFa::P_14_2W,
     false,
     {Q::Kraj, {}, 8, VatFrom::Field},
     {Q::NabyciePozostale, {}, 8, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_3,
     &TKsefFa_FakturaFa::P_14_3,
     &TKsefFa_FakturaFa::P_14_3W,
     false,
     {Q::Kraj, {}, 5, VatFrom::Field},
     {Q::NabyciePozostale, {}, 5, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_4,
     &TKsefFa_FakturaFa::P_14_4,
     &TKsefFa_FakturaFa::P_14_4W,
     false,
     {Q::Kraj, {}, 4, VatFrom::Field},
     {Q::NabyciePozostale, {}, 4, VatFrom::Field}},
    {&TKsefFa_FakturaFa::P_13_5, &TKsefFa_FakturaFa::P_14_5, nullptr, true, {}, {}},
    {&TKsefFa_FakturaFa::P_13_6_1,
     nullptr,
     nullptr,
     false,
     {Q::Kraj, {}, 0, VatFrom::Zero},
     {Q::NabyciePozostale, {}, 0, VatFrom::Zero}},
    {&TKsefFa_FakturaFa::P_13_6_2,
     nullptr,
     nullptr,
     false,
     {Q::Wdt, {}, 0, VatFrom::Zero},
     {Q::Wnt, {}, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_6_3,
     nullptr,
     nullptr,
     false,
     {Q::Eksport, {}, 0, VatFrom::Zero},
     {Q::ImportTowarow, {}, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_7,
     nullptr,
     nullptr,
     false,
     {Q::Kraj, {}, kVatRateExempt, VatFrom::Zero},
     {Q::NabyciePozostale, {}, kVatRateExempt, VatFrom::Zero}},
    {&TKsefFa_FakturaFa::P_13_8,
     nullptr,
     nullptr,
     false,
     {Q::Zagranica, {}, kVatRateNotApplicable, VatFrom::Zero},
     {{}, {}, 0, VatFrom::NoGroup}},
    {&TKsefFa_FakturaFa::P_13_9,
     nullptr,
     nullptr,
     false,
     {Q::Zagranica, SpecialVatQualification::Art100Services, kVatRateNotApplicable, VatFrom::Zero},
     {Q::ImportUslug, {}, 0, VatFrom::OwnRate}},
    {&TKsefFa_FakturaFa::P_13_10,
     nullptr,
     nullptr,
     false,
     {Q::SprzedazPodatnikNabywca, {}, kVatRateUndefined, VatFrom::Zero},
     {Q::NabyciePodatnikNabywca, {}, 0, VatFrom::OwnRate}},
}};

// The procedures a row of an FA(3) invoice can name.
constexpr ProcedureMarker kRowProcedures[] = {
    ProcedureMarker::WstoEe,      ProcedureMarker::Ied,          ProcedureMarker::TtD,
    ProcedureMarker::I42,         ProcedureMarker::I63,          ProcedureMarker::BSpv,
    ProcedureMarker::BSpvDostawa, ProcedureMarker::BMpvProwizja,
};

bool IsOne(const TXsdElement* e)
{
    return Text(e) == u"1"_s;
}

QString Money(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

double Number(const TXsdElement* e)
{
    return Has(e) ? double(e->Value()->GetValue().GetAsExtended()) : 0;
}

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
        const double rowRate = Number(row->KursWaluty);
        if (i > 0 && rowRate != rate)
            return 0;
        rate = rowRate;
    }
    return rate;
}

bool AnyRowRate(const TKsefFa_FakturaFa& fa)
{
    for (std::size_t i = 0; i < fa.FaWiersz->GetChildCount(); ++i)
        if (Has(fa.FaWiersz->Item(i)->KursWaluty))
            return true;
    return false;
}

constexpr std::size_t kOssRow = 4; // P_13_5: no rate of the table, the buyer's state's

// A row's rate (P_12) and the amount field of the invoice that sums the rows of that rate: its
// index in kAmountRows. The percent is the rate's own, where it has one (22 % sums with 23 %).
struct RowRate
{
    const char16_t* Text;
    std::size_t AmountRow;
    double Percent;
};
constexpr std::array<RowRate, 14> kRowRates = {{
    {u"23", 0, 23},
    {u"22", 0, 22},
    {u"8", 1, 8},
    {u"7", 1, 7},
    {u"5", 2, 5},
    {u"4", 3, 4},
    {u"3", 3, 3},
    {u"0 KR", 5, 0},
    {u"0 WDT", 6, 0},
    {u"0 EX", 7, 0},
    {u"zw", 8, 0},
    {u"np I", 9, 0},
    {u"np II", 10, 0},
    {u"oo", 11, 0},
}};

// The amount field of a row: by its rate, or the OSS sum for a rate of another state; null
// when the row names neither.
std::optional<RowRate> RateOfRow(const TKsefFa_FakturaFaWiersz& row)
{
    const QString text = Text(row.P_12);
    for (const RowRate& r : kRowRates)
        if (text == QStringView(r.Text))
            return r;
    if (text.isEmpty() && Has(row.P_12_XII))
        return RowRate{u"", kOssRow, Number(row.P_12_XII)};
    return std::nullopt;
}

QString RowName(std::size_t index, const TKsefFa_FakturaFaWiersz& row)
{
    const QString number = Text(row.NrWierszaFa);
    return number.isEmpty() ? QString::number(index + 1) : number;
}

// The invoice's sums by the fields of kAmountRows, in złoty, however the invoice gives them.
struct ZlotyAmounts
{
    std::array<bool, kAmountRows.size()> Present{};
    std::array<Currency, kAmountRows.size()> Net{};
    std::array<Currency, kAmountRows.size()> Vat{};
    // The rate of a row worked out from gross amounts, when it is not the table's.
    std::array<std::optional<double>, kAmountRows.size()> Rate{};
    Currency Total;       // P_15
    bool NonZero = false; // some amount of the invoice is not 0
};

bool AnyRowAmount(const ZlotyAmounts& amounts)
{
    return std::any_of(amounts.Present.begin(), amounts.Present.end(), [](bool p) { return p; });
}

// The sums as the invoice's fields give them, at its one exchange rate.
template <typename Conv>
ZlotyAmounts FromFields(const TKsefFa_FakturaFa& fa, bool zloty, const Conv& conv)
{
    ZlotyAmounts amounts;
    for (std::size_t k = 0; k < kAmountRows.size(); ++k) {
        const AmountRow& row = kAmountRows[k];
        const TXsdElement* net = fa.*row.Net;
        const TXsdElement* vat = row.Vat ? fa.*row.Vat : nullptr;
        const TXsdElement* vatInZloty = row.VatInZloty ? fa.*row.VatInZloty : nullptr;
        if (!Has(net) && !Has(vat) && !Has(vatInZloty))
            continue;
        amounts.Present[k] = true;
        amounts.Net[k] = conv(Amount(net));
        amounts.Vat[k] = !zloty && Has(vatInZloty) ? Amount(vatInZloty) : conv(Amount(vat));
        amounts.NonZero = amounts.NonZero || Amount(net) != Currency() ||
                          Amount(vat) != Currency() || Amount(vatInZloty) != Currency();
    }
    amounts.Total = conv(Amount(fa.P_15));
    amounts.NonZero =
        amounts.NonZero || amounts.Total != Currency() || Amount(fa.P_13_11) != Currency();
    return amounts;
}

// The sums of an invoice whose rows carry their own exchange rates: each row's net at its rate,
// the VAT in złoty as the invoice states it (P_14_xW). Empty reason when they could be taken.
QString FromRowRates(const TKsefFa_FakturaFa& fa, ZlotyAmounts& amounts)
{
    amounts = ZlotyAmounts();
    std::array<Currency, kAmountRows.size()> inCurrency{};
    const std::size_t count = fa.FaWiersz->GetChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        const TKsefFa_FakturaFaWiersz& row = *fa.FaWiersz->Item(i);
        const std::optional<RowRate> rate = RateOfRow(row);
        if (!rate)
            return u"Wiersz %1 nie podaje stawki podatku (P_12), więc nie można go przeliczyć "
                   u"po jego kursie waluty"_s.arg(RowName(i, row));
        const double exchangeRate = Number(row.KursWaluty);
        if (!(exchangeRate > 0))
            return u"Wiersz %1 nie podaje kursu waluty (KursWaluty), a faktura nie podaje "
                   u"kursu w polu Faktura::Fa::KursWalutyZ"_s.arg(RowName(i, row));
        Currency net;
        if (Has(row.P_11))
            net = Amount(row.P_11);
        else if (Has(row.P_11A) && Has(row.P_11Vat))
            net = Amount(row.P_11A) - Amount(row.P_11Vat);
        else
            return u"Wiersz %1 nie podaje wartości netto (P_11), więc nie można go przeliczyć "
                   u"po jego kursie waluty"_s.arg(RowName(i, row));
        // A correction's rows before it count against those after it.
        if (IsOne(row.StanPrzed))
            net = -net;
        const std::size_t k = rate->AmountRow;
        if (k == kOssRow)
            return u"Wiersz %1 jest sprzedażą w procedurze OSS, której kwot program nie "
                   u"przelicza po kursach wierszy"_s.arg(RowName(i, row));
        amounts.Present[k] = true;
        inCurrency[k] += net;
        amounts.Net[k] += ProportionalAmount(net, 2, exchangeRate, 1);
    }
    for (std::size_t k = 0; k < kAmountRows.size(); ++k) {
        const AmountRow& row = kAmountRows[k];
        const TXsdElement* netField = fa.*row.Net;
        if (!amounts.Present[k] && !Has(netField))
            continue;
        if (inCurrency[k] != Amount(netField))
            return u"Suma wartości netto wierszy (%1) różni się od pola %2 (%3), więc nie można "
                   u"przeliczyć faktury po kursach wierszy"_s.arg(
                       Money(inCurrency[k]), netField->Name(), Money(Amount(netField)));
        amounts.Present[k] = true;
        if (row.Vat && Amount(fa.*row.Vat) != Currency()) {
            const TXsdElement* vatInZloty = row.VatInZloty ? fa.*row.VatInZloty : nullptr;
            if (!Has(vatInZloty))
                return u"Brak kwoty podatku w złotych obok pola %1, bez której nie można "
                       u"przeliczyć faktury po kursach wierszy"_s.arg((fa.*row.Vat)->Name());
            amounts.Vat[k] = Amount(vatInZloty);
        }
        amounts.Total += amounts.Net[k] + amounts.Vat[k];
        amounts.NonZero =
            amounts.NonZero || amounts.Net[k] != Currency() || amounts.Vat[k] != Currency();
    }
    amounts.NonZero = amounts.NonZero || Amount(fa.P_15) != Currency();
    return {};
}

// The sums of a simplified invoice that gives only the gross and a rate on each row: per rate,
// VAT = gross × rate / (100 + rate) to the grosz and net = gross - VAT. The gross of a rate is
// that of its rows (P_11A), or the invoice's total when every row has one rate and none gives its
// own. Empty reason when they could be worked out.
template <typename Conv>
QString FromGrossRows(const TKsefFa_FakturaFa& fa, const Conv& conv, ZlotyAmounts& amounts)
{
    struct Gross
    {
        RowRate Rate;
        Currency Amount;
    };
    std::vector<Gross> rates;
    bool rowsWithGross = false;
    bool rowsWithout = false;
    const std::size_t count = fa.FaWiersz->GetChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        const TKsefFa_FakturaFaWiersz& row = *fa.FaWiersz->Item(i);
        const std::optional<RowRate> rate = RateOfRow(row);
        if (!rate || rate->AmountRow == kOssRow)
            return u"Faktura uproszczona nie podaje kwot według stawek, a wiersz %1 nie podaje "
                   u"stawki podatku (P_12)"_s.arg(RowName(i, row));
        (Has(row.P_11A) ? rowsWithGross : rowsWithout) = true;
        auto same = std::find_if(rates.begin(), rates.end(), [&](const Gross& g) {
            return QStringView(g.Rate.Text) == QStringView(rate->Text);
        });
        if (same == rates.end())
            same = rates.insert(rates.end(), Gross{*rate, {}});
        Currency gross = conv(Amount(row.P_11A));
        if (IsOne(row.StanPrzed))
            gross = -gross;
        same->Amount += gross;
    }
    if (rates.empty())
        return u"Faktura uproszczona nie podaje ani kwot według stawek, ani stawek wierszy"_s;
    if (rowsWithout) {
        if (rowsWithGross || rates.size() > 1)
            return u"Faktura uproszczona nie podaje kwot według stawek ani kwoty brutto każdego "
                   u"wiersza o innej stawce"_s;
        rates.front().Amount = amounts.Total;
    }
    for (const Gross& g : rates) {
        const std::size_t k = g.Rate.AmountRow;
        if (amounts.Rate[k] && *amounts.Rate[k] != g.Rate.Percent)
            return u"Faktura uproszczona łączy w wierszach stawki %1 i %2 %, których kwot "
                   u"program nie rozdziela"_s.arg(NumberInMessageText(*amounts.Rate[k]),
                                                  NumberInMessageText(g.Rate.Percent));
        const Currency vat = g.Rate.Percent > 0 ? ProportionalAmount(g.Amount, 2, g.Rate.Percent,
                                                                     100 + int(g.Rate.Percent))
                                                : Currency();
        amounts.Present[k] = true;
        amounts.Net[k] += g.Amount - vat;
        amounts.Vat[k] += vat;
        if (g.Rate.Percent > 0)
            amounts.Rate[k] = g.Rate.Percent;
    }
    return {};
}

QString Address(const TKsefFa_Adres& address)
{
    return TrimmedText(Text(address.AdresL1) + u' ' + Text(address.AdresL2));
}

} // namespace

std::uint32_t GtuToFlag(const QString& text)
{
    const QString code = text.toUpper();
    for (const auto& group : kProductGroupCodes)
        if (code == QLatin1StringView(group.Code))
            return Stored(group.Bit);
    return 0;
}

std::uint32_t ProcedureToFlag(const QString& text)
{
    const QString code = text.toUpper();
    for (const auto& procedure : kProcedureMarkerCodes)
        if (code == QLatin1StringView(procedure.Code) &&
            std::find(std::begin(kRowProcedures), std::end(kRowProcedures), procedure.Bit) !=
                std::end(kRowProcedures))
            return Stored(procedure.Bit);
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

namespace {

// A tax number as its digits, however it is spaced, dashed or prefixed.
QString TaxIdDigits(const QString& taxId)
{
    QString only;
    for (const QChar c : taxId)
        if (c.isDigit())
            only += c;
    return only;
}

// The company's part of a purchase it shares with additional buyers, in per cent: its own share
// when it is one of them, else what their shares leave to the buyer of Podmiot2; equal shares
// when none is given. 100 when the invoice names no additional buyer. Empty reason when known.
QString BuyersShare(const TKsefFa_Faktura& invoice, const KsefRuleOptions& options, double& share)
{
    share = 100;
    const QString company = TaxIdDigits(options.CompanyTaxId);
    std::vector<TKsefFa_FakturaPodmiot3*> buyers;
    for (std::int64_t i = 0; i <= invoice.Podmiot3->LastItemIndex(); ++i) {
        TKsefFa_FakturaPodmiot3* third = invoice.Podmiot3->ItemAt(i);
        if (Text(third->Rola) == u"4"_s)
            buyers.push_back(third);
    }
    if (buyers.empty())
        return {};
    const auto given =
        std::count_if(buyers.begin(), buyers.end(), [](const auto* b) { return Has(b->Udzial); });
    if (given != 0 && given != qsizetype(buyers.size()))
        return u"Udział podaje tylko część dodatkowych nabywców, więc nie można ustalić udziału "
               u"firmy"_s;
    double others = 0;
    for (const auto* b : buyers)
        others += Number(b->Udzial);
    const double equal = 100.0 / double(buyers.size() + 1);
    if (given > 0 && others > 100)
        return u"Udziały dodatkowych nabywców przekraczają razem 100 %"_s;
    const auto isCompany = [&](const TXsdElement* nip) {
        return !company.isEmpty() && TaxIdDigits(Text(nip)) == company;
    };
    const TKsefFa_Podmiot2& main = *invoice.Podmiot2->DaneIdentyfikacyjne;
    if (isCompany(main.NIP) || (company.isEmpty() && options.MainBuyer)) {
        share = given > 0 ? 100 - others : equal;
        return {};
    }
    for (const auto* b : buyers)
        if (isCompany(b->DaneIdentyfikacyjne->NIP)) {
            share = given > 0 ? Number(b->Udzial) : equal;
            return {};
        }
    return u"Faktura ma dodatkowych nabywców, a NIP firmy (%1) nie wskazuje żadnego z nabywców, "
           u"więc nie można ustalić udziału firmy"_s.arg(options.CompanyTaxId);
}

// The roles of Podmiot3 that stand for the seller (a local government's unit, a VAT group's
// member issuing in its name) and for a buyer (an additional buyer, such a unit or member
// receiving).
constexpr const char16_t* kSellerRoles[] = {u"7", u"9"};
constexpr const char16_t* kBuyerRoles[] = {u"4", u"8", u"10"};

// Who the invoice names on the company's side when that is not the company: the seller of a
// sale, the buyer of a purchase; empty when the company (by the digits of its tax number) is
// that party or one of the third parties standing for it.
QString OtherParty(const TKsefFa_Faktura& invoice, bool sale, const QString& company)
{
    const auto isCompany = [&](const TXsdElement* nip) {
        return TaxIdDigits(Text(nip)) == company;
    };
    const auto standsFor = [&](const QString& role) {
        const auto among = [&](const auto& roles) {
            return std::any_of(std::begin(roles), std::end(roles),
                               [&](const char16_t* r) { return role == QStringView(r); });
        };
        return sale ? among(kSellerRoles) : among(kBuyerRoles);
    };
    for (std::int64_t i = 0; i <= invoice.Podmiot3->LastItemIndex(); ++i) {
        const TKsefFa_FakturaPodmiot3* third = invoice.Podmiot3->ItemAt(i);
        if (standsFor(Text(third->Rola)) && isCompany(third->DaneIdentyfikacyjne->NIP))
            return {};
    }
    if (sale) {
        const TXsdElement* nip = invoice.Podmiot1->DaneIdentyfikacyjne->NIP;
        if (isCompany(nip))
            return {};
        return Has(nip) ? u"sprzedawcą jest NIP %1, nie firma"_s.arg(Text(nip))
                        : u"sprzedawca bez NIP, nie firma"_s;
    }
    const TKsefFa_Podmiot2& buyer = *invoice.Podmiot2->DaneIdentyfikacyjne;
    if (buyer.NIP->Chosen && Has(buyer.NIP))
        return isCompany(buyer.NIP) ? QString()
                                    : u"nabywcą jest NIP %1, nie firma"_s.arg(Text(buyer.NIP));
    const QString other = ContractorFromBuyer(invoice).TaxId;
    return other.isEmpty() ? u"nabywca bez NIP, nie firma"_s
                           : u"nabywcą jest %1 (bez NIP), nie firma"_s.arg(other);
}

QString DayText(const TXsdElement* date)
{
    const DateParts d = DecodeDate(date->Value()->GetValue().GetAsDateTime());
    return u"%1.%2.%3"_s.arg(d.Day, 2, 10, QChar(u'0'))
        .arg(d.Month, 2, 10, QChar(u'0'))
        .arg(d.Year);
}

// What a correction corrects and why, for its entry's remarks: "Korekta faktury FV/1 z
// 03.12.2026; przyczyna: zwrot towaru".
QString CorrectionNote(const TKsefFa_FakturaFa& fa)
{
    const TKsefFa_FakturaFaKorekta& correction = *fa.Korekta;
    QStringList invoices;
    for (std::int64_t i = 0; i <= correction.DaneFaKorygowanej->LastItemIndex(); ++i) {
        const TKsefFa_FakturaFaDaneFaKorygowanej* corrected =
            correction.DaneFaKorygowanej->ItemAt(i);
        if (!Has(corrected->NrFaKorygowanej))
            continue;
        QString invoice = Text(corrected->NrFaKorygowanej);
        if (Has(corrected->DataWystFaKorygowanej))
            invoice += u" z "_s + DayText(corrected->DataWystFaKorygowanej);
        invoices << invoice;
    }
    QString note;
    if (!invoices.isEmpty())
        note = (invoices.size() == 1 ? u"Korekta faktury "_s : u"Korekta faktur "_s) +
               invoices.join(u", "_s);
    if (Has(correction.PrzyczynaKorekty))
        note += (note.isEmpty() ? u"Przyczyna korekty: "_s : u"; przyczyna: "_s) +
                Text(correction.PrzyczynaKorekty);
    return note;
}

} // namespace

static KsefInvoiceVerdict Analyse(const TKsefFa_Faktura& invoice, const KsefRuleOptions& options)
{
    const TKsefFa_FakturaFa& fa = *invoice.Fa;
    KsefInvoiceFacts facts;
    const auto skip = [](const QString& reason) {
        return KsefInvoiceVerdict{std::nullopt, reason + u"; dokument został pominięty."_s, {}};
    };

    // Currency: an invoice in another currency needs a rate, its own or the one all rows share;
    // rows with rates of their own are each taken at theirs.
    const bool zloty = Text(fa.KodWaluty) == u"PLN"_s;
    bool rowRates = false;
    if (!zloty) {
        facts.Rate = Has(fa.KursWalutyZ) ? Number(fa.KursWalutyZ) : CommonRowRate(fa);
        rowRates = !Has(fa.KursWalutyZ) && !(facts.Rate > 0) && AnyRowRate(fa);
        if (!rowRates && !(facts.Rate > 0))
            return skip(u"Brak informacji o kursie waluty w polu Faktura::Fa::KursWalutyZ"_s);
    }
    const auto conv = [&](Currency x) {
        return zloty ? x : ProportionalAmount(x, 2, facts.Rate, 1);
    };

    // The issue date dates the VAT part; today's date in its place would be a silent guess.
    if (!Has(fa.P_1) || !(fa.P_1->Value()->GetValue().GetAsDateTime() > 0))
        return skip(u"Brak daty wystawienia w polu Faktura::Fa::P_1"_s);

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
    facts.Description = JoinDistinctTexts(names, u' ');

    ZlotyAmounts amounts;
    if (rowRates) {
        if (const QString reason = FromRowRates(fa, amounts); !reason.isEmpty())
            return skip(reason);
    } else {
        amounts = FromFields(fa, zloty, conv);
        if (kind == u"UPR"_s && !margin && !AnyRowAmount(amounts) && options.BookIntoVat)
            if (const QString reason = FromGrossRows(fa, conv, amounts); !reason.isEmpty())
                return skip(reason);
    }

    const bool sale = options.Sales;
    const bool purchase = !sale && options.Purchase;
    if (options.BookIntoVat) {
        Currency taxedGross;
        for (std::size_t k = 0; k < kAmountRows.size(); ++k) {
            if (!amounts.Present[k])
                continue;
            const AmountRow& row = kAmountRows[k];
            const Currency netAmount = amounts.Net[k];
            taxedGross += netAmount + amounts.Vat[k];
            if (row.Additional) {
                if (sale)
                    facts.AdditionalAmount += netAmount;
                else if (purchase)
                    facts.AdditionalAmount += netAmount + amounts.Vat[k];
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
                vatAmount = amounts.Vat[k];
                rate = amounts.Rate[k].value_or(side.Rate);
                break;
            case VatFrom::Zero:
                break;
            case VatFrom::OwnRate:
                rate = options.DefaultVatRate;
                vatAmount = CalcVatFromNet(netAmount, rate);
                break;
            }
            facts.Groups.Add(Stored(side.Qualification), side.LegalBases.Stored(), 0, 0, rate,
                             netAmount, vatAmount);
        }
        // A margin invoice's taxed rows are groups of their own; what they leave of the total
        // is the margin part, which carries no VAT of its own on the invoice.
        if (margin)
            facts.AdditionalAmount += Has(fa.P_13_11) && !rowRates ? conv(Amount(fa.P_13_11))
                                                                   : amounts.Total - taxedGross;
        else if (facts.Groups.QualificationItems.size() > 1 && Has(fa.P_15))
            facts.AdditionalAmount = amounts.Total;
    } else if (Has(fa.P_15)) {
        facts.AdditionalAmount = amounts.Total;
    }

    for (std::size_t i = 0; i < rowCount; ++i) {
        const TKsefFa_FakturaFaWiersz* row = fa.FaWiersz->Item(i);
        if (Has(row->Procedura))
            facts.Procedures |= ProcedureToFlag(Text(row->Procedura));
        if (Has(row->GTU))
            facts.ProductGroups |= GtuToFlag(Text(row->GTU));
    }
    if (IsOne(notes.P_18A)) {
        facts.Procedures |= Stored(ProcedureMarker::Mpp);
        if (purchase)
            facts.PurchaseMarkers |= Stored(PurchaseDocumentMarker::Mpp);
    }
    if (Has(fa.TP))
        facts.Procedures |= Stored(ProcedureMarker::Tp);
    if (Has(fa.FP) && sale)
        facts.SalesMarkers |= Stored(SalesDocumentMarker::Fp);
    if (cashMethod && purchase)
        facts.PurchaseMarkers |= Stored(PurchaseDocumentMarker::Mk);

    if (margin && options.BookIntoVat) {
        facts.MarginVat = true;
        const TKsefFa_FakturaAdnotacjePMarzyOpcje& kinds = *notes.PMarzy->P_Marzy;
        if (kinds.P_PMarzy_2->Chosen || Has(kinds.P_PMarzy_2))
            facts.MarginProcedure = Stored(ProcedureMarker::MrT);
        else if (Has(kinds.P_PMarzy_3_1) || Has(kinds.P_PMarzy_3_2) || Has(kinds.P_PMarzy_3_3))
            facts.MarginProcedure = Stored(ProcedureMarker::MrUz);
    }

    QString note;
    if (purchase) {
        double share = 100;
        if (const QString reason = BuyersShare(invoice, options, share); !reason.isEmpty())
            return skip(reason);
        if (!(share > 0))
            return skip(u"Udział firmy w zakupie wynosi 0 %"_s);
        if (share < 100) {
            const auto part = [&](Currency x) { return ProportionalAmount(x, 2, share, 100); };
            for (TVatQualificationItem& group : facts.Groups.QualificationItems)
                for (TVatRateItem& rate : group.RateItems) {
                    rate.NetAmount = part(rate.NetAmount);
                    rate.VatAmount = part(rate.VatAmount);
                }
            facts.AdditionalAmount = part(facts.AdditionalAmount);
            note = u"Zakup wspólny z dodatkowymi nabywcami: zaksięgowano udział firmy %1 % "
                   u"kwot netto i VAT każdej stawki."_s.arg(NumberInMessageText(share));
        }
    }

    // An invoice with amounts that would give entries of nothing is reported, not booked as 0.
    const bool bookedSomething =
        facts.AdditionalAmount != Currency() ||
        std::any_of(facts.Groups.QualificationItems.begin(), facts.Groups.QualificationItems.end(),
                    [](const TVatQualificationItem& g) {
                        return std::any_of(
                            g.RateItems.begin(), g.RateItems.end(), [](const TVatRateItem& r) {
                                return r.NetAmount != Currency() || r.VatAmount != Currency();
                            });
                    });
    if ((sale || purchase) && amounts.NonZero && !bookedSomething)
        return skip(u"Faktura nie zawiera kwot, które program potrafi zaksięgować po tej stronie "
                    u"(sprzedaży lub zakupu)"_s);

    // The entries carry each group's net total and each rate's gross: worked out here, so that
    // an invoice whose entries could not hold them is left out with the rest, not refused
    // halfway through making the import's entries.
    for (const TVatQualificationItem& group : facts.Groups.QualificationItems) {
        static_cast<void>(group.GetNetTotal());
        for (const TVatRateItem& rate : group.RateItems)
            static_cast<void>(rate.NetAmount + rate.VatAmount);
    }

    if (const QString company = TaxIdDigits(options.CompanyTaxId);
        options.CheckOwnSide && (sale || purchase) && !company.isEmpty())
        facts.OtherParty = OtherParty(invoice, sale, company);
    if (facts.KindCode == kKindCorrection)
        facts.CorrectionNote = CorrectionNote(fa);

    if (sale && !invoice.Podmiot2->Absent)
        facts.Contractor = ContractorFromBuyer(invoice);
    else if (purchase && !invoice.Podmiot1->Absent)
        facts.Contractor = ContractorFromSeller(invoice);
    return {std::move(facts), {}, note};
}

KsefInvoiceVerdict AnalyseKsefInvoice(const TKsefFa_Faktura& invoice,
                                      const KsefRuleOptions& options)
{
    // The schema's amounts have 18 digits; the books hold about 15 before the point. One past
    // that is refused as it is read (EConvertError), a sum or share of amounts within it as it is
    // worked out (ERangeError, or EConvertError for a share): either way the document is left out
    // and the import goes on.
    const auto pastTheReach = [] {
        return KsefInvoiceVerdict{
            std::nullopt,
            u"Dokument zawiera kwotę większą, niż program może zapisać; dokument został "
            u"pominięty."_s,
            {}};
    };
    try {
        return Analyse(invoice, options);
    } catch (const EConvertError&) {
        return pastTheReach();
    } catch (const ERangeError&) {
        return pastTheReach();
    }
}

} // namespace Kseftolgconverter
