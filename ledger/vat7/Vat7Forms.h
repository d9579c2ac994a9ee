#pragma once

#include "DateTime.h"
#include "VatVocabulary.h"

#include <cstdint>
#include <span>

// The five printed forms of the VAT-7 / VAT-7K declaration as data: everything that differs
// between them (property ids, positions, pages and captions, totals, the filling targets, the
// checks before printing) lives in one descriptor per form, read by one engine.

enum class Vat7Version
{
    Oldest,
    V15,
    V16,
    V17,
    V18
};
inline constexpr int kVat7VersionCount = 5;

// What a field of the form holds.
enum class Vat7FieldKind : std::uint8_t
{
    Amount,
    Flag,
    VatZdFlag, // the VAT-ZD flag, which enables the count of its copies
    Count,
    FirstName,
    LastName,
    Email,
    Unused, // a text the form reserves and nothing fills, shows or prints
    Phone,
    FillDate
};

enum class Vat7Page : std::uint8_t
{
    OutputTax,
    InputTax,
    PayableTax,
    Others
};

// The column of an amount: the taxable base (net) or the tax; single amounts are tax.
enum class Vat7Column : std::uint8_t
{
    Net,
    Tax
};

// One stored field after the seven header properties, in form order; its property id is the
// form's first id + 7 + its index.
struct Vat7Field
{
    int Position;
    Vat7FieldKind Kind;
    Vat7Page Page;
    Vat7Column Column;
    // Starts a row of its page; null joins the row before (the tax beside its base).
    const char* Caption;
    bool Indented = false;
};

// Where the book's VAT rows go: a position of the row's net amount and one of its VAT amount
// (0 = none).
struct Vat7Target
{
    int Net = 0;
    int Tax = 0;
};

enum class Vat7Side : std::uint8_t
{
    Output,
    Input
};

// One contribution of a VAT line: its net and VAT amounts go to the target when the condition
// holds and the side counts. Of the other qualifications of Inne only those of a side that
// counts take part.
struct Vat7Contribution
{
    Lgdataspace::VatLineCondition Condition;
    Vat7Side Side;
    Vat7Target Target;
};

// A stored amount or a total that the form computes.
struct Vat7Term
{
    int Position;
    int Sign = 1;
};

struct Vat7Form
{
    Vat7Version Version;
    const char* Name; // as in the class names: "" for the oldest, "_v15" ...
    std::uint16_t DataClassId;
    std::uint16_t DeclarationClassId;
    unsigned DataLinkId;    // in the declaration
    unsigned CompanyLinkId; // in the data part
    unsigned FirstPropertyId;
    // The periods whose first day is in [ValidFrom, ValidTo); 0 = no bound.
    int ValidFromYmd;
    int ValidToYmd;
    std::span<const Vat7Field> Fields;

    // Positions of the computed amounts.
    int OutputNetTotalPosition, OutputTaxTotalPosition, InputTaxTotalPosition, TaxPayablePosition,
        SurplusPosition, RefundTotalPosition, CarryForwardPosition;
    std::span<const Vat7Term> OutputNetTerms, OutputTaxTerms, InputTaxTerms, RefundTerms;
    // A and B lower the tax payable; C joins the surplus.
    int CashRegistersDeducted, AbandonedCollection, CashRegistersRefunded;
    // The oldest form counts a surplus only when input exceeds output.
    bool SurplusOnEqual;

    std::span<const Vat7Contribution> Contributions;
    // Version 18: each side counts only when the record says so, and receipts-based invoices
    // (FP) and margin documents stay out.
    bool GatesSides;

    // The wording of the second check before printing ("podatku" or "podatkiem").
    const char* CheckTwoWording;
    // The printout script that prints this form.
    const char* PrintScript;
};

extern const Vat7Form kVat7Forms[kVat7VersionCount];

const Vat7Form& Vat7FormOf(Vat7Version version);
// The form of the period that starts that day; any date finds one.
const Vat7Form& Vat7FormForPeriodStart(TDateTime firstDay);
// From October 2020 the VAT-7 and VAT-7K declarations are filed as the declaration part of
// JPK_V7M / JPK_V7K, which also replaced JPK_VAT(3): true for a period starting then or later.
bool FiledAsJpkV7(TDateTime firstDay);
// Null for a class id that is not a VAT-7 data part or declaration.
const Vat7Form* Vat7FormOfClass(int classId);

// The field of a position (amounts and the others page), null when the form has none.
const Vat7Field* FindVat7Field(const Vat7Form& form, int position);
unsigned Vat7PropertyId(const Vat7Form& form, const Vat7Field& field);
