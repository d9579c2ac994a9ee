/*
 * Builds a one-year book whose VAT entries combine qualifications, rates, markers, procedures,
 * document kinds and unusual customers. Cases() lists the combinations as plain values; the
 * constructor gives each a month, dates and a running number, then writes it into the book as an
 * entry with a VAT record and its lines. The content depends on the year and the order of the
 * list, so inserting a case renumbers the entries after it and changes which ones January repeats.
 */
#include "VatCasesBook.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "Company.h"
#include "Customer.h"
#include "LedgerTestSupport.h"
#include "VatRecord.h"

#include <vector>

using namespace Lgdataspace;

namespace {

// Single bits, so each case in the loops has one qualification. Cases() adds 0, the pair 3 and the
// value 4096, which is not in this list, at its end.
constexpr std::uint32_t kQualifications[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
constexpr double kRates[] = {23, 22, 8, 7, 5, 4, 3, 0, -1, -2, -3};

struct Line
{
    double Net;
    double Rate;
};

// The defaults make an ordinary case, so the list below names just the fields that differ.
// Designated initialisers must follow the order of declaration, which matters when a field is
// added or moved.
struct Case
{
    std::uint32_t Qualification = 1;
    std::uint32_t Special = 0;
    std::uint32_t SaleMarkers = 0;
    std::uint32_t PurchaseMarkers = 0;
    std::uint32_t SalesType = 1;
    std::uint32_t Mode = 1;
    std::uint32_t Exclusions = 0;
    std::uint32_t Procedures = 0;
    std::uint32_t ProductGroups = 0;
    std::uint32_t DocumentKind = 3;
    std::vector<Line> Lines;
    const char* VatId = "PL 123-456-78-90";
    bool UndefinedCustomer = false;
    bool Skip = false;
};

// base is a copy raised before each line: from 1200 the nets run from 1210 at rate 23 to 1310 at
// rate -3, and the caller's base stays 1200.
std::vector<Line> EveryRate(double base)
{
    std::vector<Line> lines;
    for (const double rate : kRates)
        lines.push_back({base += 10, rate});
    return lines;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    double base = 1000;
    for (const std::uint32_t q : kQualifications) {
        // base is raised here once per qualification, and the six cases below add 1 to 6 to it.
        // The first qualification uses 1200, with nets up to 1310, and the next starts from 1400,
        // so no net repeats within this loop.
        cases.push_back({.Qualification = q, .Lines = EveryRate(base += 200)});
        cases.push_back({.Qualification = q, .Special = 0x3FFF, .Lines = {{base + 1, 23}}});
        cases.push_back({.Qualification = q, .SalesType = 2, .Lines = {{base + 2, 23}}});
        cases.push_back({.Qualification = q, .SalesType = 3, .Lines = {{base + 3, 8}}});
        cases.push_back(
            {.Qualification = q, .Mode = 2, .Exclusions = 1, .Lines = {{base + 4, 23}}});
        cases.push_back(
            {.Qualification = q, .Mode = 2, .Exclusions = 2, .Lines = {{base + 5, 23}}});
        cases.push_back({.Qualification = q, .Mode = 2, .Exclusions = 3, .Lines = {{base + 6, 5}}});
    }
    // Tries each of the 14 special bits with each qualification, then paired with 8192 under 2048.
    // On the last pass the pair is 8192 alone.
    for (std::uint32_t bit = 1; bit <= 8192; bit <<= 1) {
        for (const std::uint32_t q : kQualifications)
            cases.push_back({.Qualification = q, .Special = bit, .Lines = {{bit + 0.5, 23}}});
        cases.push_back({.Qualification = 2048, .Special = bit | 8192, .Lines = {{bit + 0.25, 8}}});
    }
    for (const std::uint32_t exclusions : {0, 1, 2, 3})
        for (const std::uint32_t special : {512 | 32, 4096 | 256, 0x1FE0, 1024 | 8 | 4}) {
            // The fraction stays below 1, as the largest special value is 0x1FE0 = 8160, so nets
            // of different exclusions cannot meet. Exclusions 1 with special 544 gives 71 + 544 /
            // 8192, about 71.07.
            const double net = 70 + exclusions + special / 8192.0;
            cases.push_back({.Qualification = 2048,
                             .Special = special,
                             .Mode = exclusions ? 2u : 1u,
                             .Exclusions = exclusions,
                             .Lines = {{net, 23}, {net, -1}}});
        }
    // Puts each marker on the sale field with positive and negative nets, on the purchase field
    // under 1024 and 256, and on both under 16. Marker 8 gives first nets of 108, -48, 208, 308
    // and 408.
    for (std::uint32_t marker = 1; marker <= 32; marker <<= 1) {
        cases.push_back({.SaleMarkers = marker, .Lines = {{100.0 + marker, 23}, {50, 8}}});
        cases.push_back({.SaleMarkers = marker, .Lines = {{-40.0 - marker, 23}}});
        cases.push_back(
            {.Qualification = 1024, .PurchaseMarkers = marker, .Lines = {{200.0 + marker, 23}}});
        cases.push_back(
            {.Qualification = 256, .PurchaseMarkers = marker, .Lines = {{300.0 + marker, 8}}});
        cases.push_back({.Qualification = 16,
                         .SaleMarkers = marker,
                         .PurchaseMarkers = marker,
                         .Lines = {{400.0 + marker, 23}}});
    }
    cases.push_back({.SaleMarkers = 1 | 32, .PurchaseMarkers = 32, .Lines = {{60, 23}}});
    cases.push_back({.Procedures = 0xFFFF, .ProductGroups = 0x3FFF, .Lines = {{10, 23}}});
    // Procedures run through 16 bits but product groups only through 14, so the mask leaves no
    // group at 0x4000 and 0x8000.
    for (std::uint32_t bit = 1; bit <= 0x8000; bit <<= 1)
        cases.push_back(
            {.Procedures = bit, .ProductGroups = bit & 0x3FFF, .Lines = {{double(bit), 8}}});
    for (std::uint32_t kind = 1; kind <= 4; ++kind) {
        cases.push_back({.DocumentKind = kind, .Lines = {{kind * 11.0, 23}}});
        cases.push_back(
            {.Qualification = 1024, .DocumentKind = kind, .Lines = {{kind * 13.0, 23}}});
    }
    // From here each case departs from the ordinary in its own way: a VAT id with another prefix
    // or none, an undefined customer, a skipped record, and a qualification that is empty, double
    // or outside the list.
    cases.push_back({.Qualification = 4, .Lines = {{900, 0}}, .VatId = "DE123456789"});
    cases.push_back({.Qualification = 16, .Lines = {{901, 23}}, .VatId = "DE123456789"});
    cases.push_back({.Lines = {{902, 23}}, .VatId = ""});
    cases.push_back({.Lines = {{903, -1}}, .UndefinedCustomer = true});
    cases.push_back({.Lines = {{904, 23}}, .Skip = true});
    cases.push_back({.Qualification = 0, .Lines = {{905, 23}}});
    cases.push_back({.Qualification = 3, .Lines = {{906, 23}}});
    cases.push_back({.Qualification = 4096, .Lines = {{907, 23}}});
    return cases;
}

// Net in zł times a rate in percent is the tax in grosze, rounded there to a whole number: 1.50 ×
// 23 = 34.5 becomes 35, which is 0.35 zł. Negative rates give 0, not a negative tax; a negative
// net does give one, as -48 at 23 gives -11.04.
double Tax(const Line& line)
{
    return line.Rate > 0 ? double(qRound64(line.Net * line.Rate)) / 100 : 0;
}

} // namespace

VatCasesBook::VatCasesBook(int year)
{
    UseLedgerFactory();
    Book = Books.CreateItem();
    Book->Year.SetValue(year);
    TCompany& company = *Book->Company;
    company.Vatid.SetAsString(QStringLiteral("1111111111"));
    company.FirstName.SetAsString(QStringLiteral("Jan"));
    company.LastName.SetAsString(QStringLiteral("Kowalski"));
    company.FullName.SetAsString(QStringLiteral("Usługi Rachunkowe"));
    company.BirthDate.SetValue(EncodeDate(1980, 5, 1));
    company.Email.SetAsString(QStringLiteral("biuro@example.com"));
    company.Phone.SetAsString(QStringLiteral("600 100 200"));

    // Every case in March; every third one again in January, inside a quarter but outside its
    // last month.
    std::vector<std::pair<int, Case>> dated;
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases)
        dated.emplace_back(3, c);
    for (std::size_t i = 0; i < cases.size(); i += 3)
        dated.emplace_back(1, cases[i]);
    int n = 0;
    for (const auto& [month, c] : dated) {
        // Days cycle through 1 to 28, which exist in any month. Here n still counts the earlier
        // entries; the lines below use it after the increment, starting from 1.
        const int day = 1 + n % 28;
        ++n;
        TBookMonth& bookMonth = *Book->Months->FindMonth(month);
        bookMonth.Status.SetValue(TBookMonth::Open);
        TBookItem& entry = *bookMonth.Items->CreateItem();
        const TDateTime date = EncodeDate(year, month, day);
        entry.EventDate.SetValue(date);
        entry.DocumentSeqNo.SetAsString(QStringLiteral("D/%1/%2").arg(n).arg(year));
        entry.UndefinedCustomer.SetValue(c.UndefinedCustomer);
        // Kind 1 alone gets this number. Month and day are padded to two digits, so March is
        // written as 03.
        if (c.DocumentKind == 1)
            entry.KsefNo.SetAsString(QStringLiteral("1111111111-%1%2%3-ABCDEF-123456-7A")
                                         .arg(year)
                                         .arg(month, 2, 10, QLatin1Char('0'))
                                         .arg(day, 2, 10, QLatin1Char('0')));
        entry.CustomerObject->VatId.SetAsString(QString::fromLatin1(c.VatId));
        entry.CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent %1").arg(n));
        entry.CustomerObject->Address.SetAsString(QStringLiteral("ul. Długa %1, Łódź").arg(n));
        TVatRecord& v = *entry.VatRecordObject;
        v.SkipVatAccounting.SetValue(c.Skip);
        v.VatDate.SetValue(date);
        v.InvoiceDate.SetValue(date);
        // An even n puts the sale a day earlier, and every third n puts the reception a day later.
        // Both stay in the entry's month: even n falls on even days, so never on the 1st, and the
        // latest day reached is the 29th.
        v.DateOfSale.SetValue(n % 2 ? date : date - 1);
        v.ReceptionDate.SetValue(n % 3 ? date : date + 1);
        v.VatQualification.SetValue(c.Qualification);
        v.SpecialVatQualifications.SetValue(c.Special);
        v.SalesDocumentOptions.SetValue(c.SaleMarkers);
        v.PurchaseDocumentOptions.SetValue(c.PurchaseMarkers);
        v.VatSalesType.SetValue(c.SalesType);
        v.VatQualificationMode.SetValue(c.Mode);
        v.VatQualificationOptions.SetValue(c.Exclusions);
        v.Procedures.SetValue(c.Procedures);
        v.ProductGroups.SetValue(c.ProductGroups);
        v.VatDocumentType.SetValue(c.DocumentKind);
        // Markers 8 and 16 each bring a date of their own, 200 and 3 days before the entry;
        // without the marker the date is 0.
        v.Corr89A1MaturityDate.SetValue(c.SaleMarkers & 8 ? date - 200 : 0.0);
        v.Corr89A4PaidDate.SetValue(c.SaleMarkers & 16 ? date - 3 : 0.0);
        for (const Line& line : c.Lines) {
            TVatItem& item = *v.Items->CreateItem();
            item.NetValue.SetValue(Amount(line.Net));
            item.TaxAmount.SetValue(Amount(Tax(line)));
            // Adds the tax already rounded to the grosz, so at rates of 0 and below gross equals
            // net.
            item.GrossValue.SetValue(Amount(line.Net + Tax(line)));
            item.TaxRate.SetValue(line.Rate);
        }
    }
}
