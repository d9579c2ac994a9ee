#pragma once

#include "DateTime.h"
#include "KsefImportItems.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace KsefFa_v3_0 {
class TKsefFa_Faktura;
}

// How one FA(3) e-invoice becomes the entries of an import: whether it is skipped, its kind,
// currency, dates, description, VAT groups, additional amount, markers and contractor.
namespace Kseftolgconverter {

// The kind codes each converted entry carries.
enum KsefKindCode : int
{
    kKindUnrecognised = 0,
    kKindOrdinary = 1,
    kKindCashMethod = 2,
    kKindCorrection = 5,
    kKindMargin = 9,
};

struct KsefRuleOptions
{
    bool Sales = false;
    bool Purchase = false; // read only when Sales is false
    bool BookIntoVat = true;
    double DefaultVatRate = 23; // per cent; the buyer's own VAT
    // Who the company is among the buyers of a purchase shared with additional buyers: its tax
    // number; without one, the buyer of Podmiot2 when MainBuyer is set.
    QString CompanyTaxId;
    bool MainBuyer = false;
    // Whether the invoice must name the company (by CompanyTaxId) on the side imported: as the
    // seller of a sale, as a buyer of a purchase.
    bool CheckOwnSide = false;
};

struct KsefContractor
{
    QString Name;
    QString Address;
    QString TaxId;
};

// What the rules take from one invoice. Amounts are in złoty already.
struct KsefInvoiceFacts
{
    int KindCode = kKindUnrecognised;
    double Rate = 1; // the exchange rate, 1 for złoty
    TDateTime IssueDate = 0;
    TDateTime SaleDate = 0;
    QString Description;
    QString DocumentNumber;
    TVatQualificationsMap Groups;
    Currency AdditionalAmount;
    // Added to every group entry's VAT part.
    std::uint32_t Procedures = 0;
    std::uint32_t ProductGroups = 0;
    std::uint32_t SalesMarkers = 0;
    std::uint32_t PurchaseMarkers = 0;
    // A margin invoice posted into VAT: the additional entry carries the margin part's VAT row
    // beside the groups of its taxed rows.
    bool MarginVat = false;
    std::uint32_t MarginProcedure = 0; // MR_T or MR_UZ; 0 when neither alternative was chosen
    // None when the invoice names no contractor of the side asked for.
    std::optional<KsefContractor> Contractor;
    // Who stands where the company should ("sprzedawcą jest NIP …, nie firma"); empty when the
    // company does or the side was not checked.
    QString OtherParty;
    // A correction's invoices and reason, as its entry's remarks keep them; empty otherwise.
    QString CorrectionNote;
};

// Either the facts or why the invoice is skipped (a sentence after the document's name), and
// what the report should say of an invoice that was not booked as it stands.
struct KsefInvoiceVerdict
{
    std::optional<KsefInvoiceFacts> Facts;
    QString SkipReason;
    QString Note;
};

KsefInvoiceVerdict AnalyseKsefInvoice(const KsefFa_v3_0::TKsefFa_Faktura& invoice,
                                      const KsefRuleOptions& options);

// The markers of a GTU code ("GTU_01".."GTU_13", any letter case) and of a procedure code; 0 for
// any other text.
std::uint32_t GtuToFlag(const QString& text);
std::uint32_t ProcedureToFlag(const QString& text);

KsefContractor ContractorFromSeller(const KsefFa_v3_0::TKsefFa_Faktura& invoice);
KsefContractor ContractorFromBuyer(const KsefFa_v3_0::TKsefFa_Faktura& invoice);

// The e-invoice number within a document's name (folder and extension left out); empty when it
// holds none.
QString KsefNumberOfName(const QString& documentName);

} // namespace Kseftolgconverter
