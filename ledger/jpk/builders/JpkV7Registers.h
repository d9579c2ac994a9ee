#pragma once

#include "Currency.h"
#include "DateTime.h"
#include "JpkV7Classification.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Lgdataspace {
class TVatRecord;
}

// The rows of a JPK_V7 file in the builder's own form, and the sums they and the records of the
// period add up to: what the classification of the VAT records gives before anything is
// written into a document.
struct JpkV7SalesRecord
{
    std::uint32_t Lp = 0;
    QString CountryCode;
    QString ContractorId;
    QString ContractorName;
    QString DocumentNo;
    TDateTime IssueDate = 0;
    TDateTime SaleDate = 0;
    QString DocumentType;
    std::uint32_t GtuCodes = 0;
    std::uint32_t Procedures = 0;
    bool BaseCorrection = false;
    TDateTime PaymentDueDate = 0;
    TDateTime PaymentDate = 0;
    std::uint32_t KsefDocumentKind = 0;
    QString KsefNo;
    // K_10 to K_36, K_360, the margin amount (JpkV7AmountIndex, kJpkV7SalesMargin).
    std::array<Currency, kJpkV7SalesAmounts> Amounts{};
};

struct JpkV7PurchaseRecord
{
    std::uint32_t Lp = 0;
    QString CountryCode;
    QString ContractorId;
    QString ContractorName;
    QString DocumentNo;
    TDateTime DocumentDate = 0;
    TDateTime ReceptionDate = 0;
    QString DocumentType;
    bool Mpp = false;
    bool Imp = false;
    std::uint32_t KsefDocumentKind = 0;
    QString KsefNo;
    // K_40 to K_47, the margin amount.
    std::array<Currency, kJpkV7PurchaseAmounts> Amounts{};
};

struct JpkV7Registers
{
    std::vector<JpkV7SalesRecord> Sales;
    std::vector<JpkV7PurchaseRecord> Purchases;
    Currency SalesTax;    // PodatekNalezny
    Currency PurchaseTax; // PodatekNaliczony
    // Indexed by JpkV7SumIndex.
    std::array<Currency, kJpkV7DeclarationSums> Sums{};

    Currency Sum(int position) const { return Sums[std::size_t(JpkV7SumIndex(position))]; }
};

// Adds one VAT record: its contributions to the sums and, when it is in the reported months
// (reported), its sales and purchase rows. The rows and amounts of the schema version (versions
// is its JpkV7Schema bit) only. A purchase record whose related sales are exempt keeps its
// output side; bad-debt corrections count in the declaration also outside the reported months.
void AddJpkV7Record(const Lgdataspace::TVatRecord& record, bool reported, unsigned versions,
                    JpkV7Registers& registers);

// The contractor's VAT id split into the country prefix and the number: only 0-9, A-Z and a-z
// kept, two leading letters taken as the country. False for a blank id.
bool SplitJpkV7VatId(const QString& vatId, QString& country, QString& number);
// Characters of codes 0 to 32 removed from both ends.
QString TrimJpkV7Text(const QString& text);
// A sum in whole złoty, halves away from zero, exactly (no detour through a double).
std::int64_t JpkV7WholeZloty(Currency amount);
