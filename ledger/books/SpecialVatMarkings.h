#pragma once

#include "DateTime.h"
#include "VatVocabulary.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace Lgdataspace {
class TVatRecord;
}

// The special VAT markings of a VAT record as data: the special kinds of supply and purchase with
// their two radio groups, the procedure and GTU codes, the document markings; and the rules of
// the two markings windows without widgets. The bits are those the JPK files are built from.

enum class SpecialKindGroup
{
    Check,
    A,
    B
};

struct SpecialKind
{
    std::uint32_t Bit;
    SpecialKindGroup Group;
    bool Form2021Only;
    const char16_t* Control;
    const char16_t* Caption;
    const char16_t* Label;
};

struct MarkingCode
{
    std::uint32_t Bit;
    const char16_t* Code;
    const char16_t* Description;
};

struct DocumentMarking
{
    int Property; // 1185 sales, 1186 purchase
    std::uint32_t Bit;
    const char16_t* Control;
    const char16_t* Caption;
};

std::span<const SpecialKind> SpecialKinds();
std::span<const MarkingCode> ProcedureCodes();
std::span<const MarkingCode> ProductGroupCodes();
std::span<const DocumentMarking> DocumentMarkings();

// The special-kinds controls: the check boxes, and the one checked radio of each group (0 while
// none of the group was ever checked). A fresh frame starts with 16 and 32.
class SpecialKindsChoice
{
public:
    explicit SpecialKindsChoice(bool form2021) : FForm2021(form2021) {}

    // The check boxes take their bits; each radio group takes the lowest bit of it that is set
    // (group A: 8 before 16) and keeps its choice when none is.
    void SetValue(std::uint32_t value);
    std::uint32_t GetValue() const;

    std::uint32_t Checks = 0;
    std::uint32_t GroupA = Stored(Lgdataspace::SpecialVatQualification::BuyerTaxedSupplies);
    std::uint32_t GroupB = Stored(Lgdataspace::SpecialVatQualification::StockTakingTax);

private:
    bool FForm2021;
};

// The special-kinds bits that take effect for the record's qualification: the check boxes
// always, a radio group only where the qualification uses it. A window shows no choice of a
// group outside them, so a plain purchase shows none of the stored defaults.
std::uint32_t SpecialKindsInEffect(const Lgdataspace::TVatRecord& record);
// The bits stored after a window closed with OK: what it showed within the record's effect, and
// the record's own bits outside it, which nothing shown has changed.
std::uint32_t SpecialKindsAfterEdit(std::uint32_t shown, std::uint32_t stored,
                                    std::uint32_t inEffect);

// The bits that stay checked after a box of a group of mutually exclusive boxes was clicked.
std::uint32_t ExclusiveCheck(std::uint32_t bits, std::uint32_t clicked, bool checked,
                             std::uint32_t group);
constexpr std::uint32_t kSalesDocumentExclusive =
    (Lgdataspace::SalesDocumentMarker::Fp | Lgdataspace::SalesDocumentMarker::Ro |
     Lgdataspace::SalesDocumentMarker::Wew)
        .Stored();
constexpr std::uint32_t kPurchaseDocumentExclusive =
    (Lgdataspace::PurchaseDocumentMarker::Mk | Lgdataspace::PurchaseDocumentMarker::VatRr |
     Lgdataspace::PurchaseDocumentMarker::Wew)
        .Stored();
constexpr std::uint32_t kCorrection89aUst1 = Stored(Lgdataspace::SalesDocumentMarker::Corr89A1);
constexpr std::uint32_t kCorrection89aUst4 = Stored(Lgdataspace::SalesDocumentMarker::Corr89A4);
constexpr std::uint32_t kCorrections89a = kCorrection89aUst1 | kCorrection89aUst4;

// The 2021 window's check before OK: the message to show on the tab "Dokument", none when it
// passes. The date checks apply to books of years after 2021.
std::optional<QString> ValidateDocumentMarkings(std::uint32_t salesOptions, TDateTime maturityDate,
                                                TDateTime paidDate, int bookYear);
// The year the check uses for a record: its book's, or its lump-sum record's.
int MarkingsCheckYear(const Lgdataspace::TVatRecord& record);
