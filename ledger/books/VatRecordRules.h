#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace Lgdataspace {
class TVatItem;
class TVatItemsList;
class TVatRecord;
} // namespace Lgdataspace

// The rules of an entry's VAT part without widgets: the pickers' lines, how a new VAT line is
// filled, the KSeF-number rule, which controls are enabled and which markings window opens.

struct VatChoice
{
    std::uint32_t Value;
    const char16_t* Caption;
};

// The qualification picker's lines (value = bit), the related-sales types (1..3) and the
// document kinds (1..4), in the pickers' order.
std::span<const VatChoice> VatQualificationLines();
std::span<const VatChoice> VatSalesTypeLines();
std::span<const VatChoice> VatDocumentKinds();

// What a picker does when given a value: the line to select, -1 to clear the selection, none to
// leave the selection as it is (a value that names no line; 0 clears).
std::optional<int> PickerLineForValue(std::span<const VatChoice> lines, std::uint32_t value);
// The value of a selected line; 0 when none (-1) or out of range.
std::uint32_t PickerValueOfLine(std::span<const VatChoice> lines, int line);

// The document kind after the KSeF number changed or a kind was picked: a number forces KSeF
// online (1); without one KSeF online turns into a traditional invoice (3); other kinds stay.
std::uint32_t DocumentKindForKsefNumber(const QString& ksefNumber, std::uint32_t shownKind);

// The KSeF number of the entry that owns the record: a book entry's, else a lump-sum entry's.
QString OwningEntryKsefNumber(const Lgdataspace::TVatRecord& record);

// A VAT number carrying the prefix of a member state other than Poland ("SE556677889901",
// "EL123456789", "XI123456789"): its holder is a taxpayer of VAT in another member state.
bool IsOtherMemberStateVatId(const QString& vatId);
// The member state ("SE") of such a number; empty for any other.
QString OtherMemberStateOf(const QString& vatId);
// The special kinds an import of services starts with for a contractor: a service bought from a
// taxpayer of VAT in another member state falls under art. 28b, any other does not.
std::uint32_t ImportOfServicesSpecials(std::uint32_t specials, const QString& contractorVatId);
// What the VAT part tells of an import of services: which pair of JPK fields it goes to; empty
// for any other qualification.
QString ImportOfServicesCaption(std::uint32_t qualification, std::uint32_t specials);

struct VatPartStates
{
    bool Settled = true;         // qualification, document kind, VAT and invoice dates, lines
    bool SpecialMarkings = true; // "Więcej..."
    bool PurchaseFields = true;  // reception date and related-sales type
    bool DateOfSale = true;
};
VatPartStates VatPartControlStates(const Lgdataspace::TVatRecord& record, bool skip,
                                   std::uint32_t qualification);

enum class SpecialMarkingsVersion
{
    Form2017,
    Form2021
};
// Book entries before October 2020 keep the 2017 form; later ones and lump-sum entries the 2021.
SpecialMarkingsVersion SpecialMarkingsVersionFor(const Lgdataspace::TVatRecord& record);

struct VatItemDefaults
{
    double BookItemVatRate = 23.0;
    double EwBookItemVatRate = 23.0;
};
// Fills a line newly added to the list: derived from the entry's amount ("Jak do księgi") or
// empty, with the rate the entry's qualification calls for.
void InitNewVatItem(Lgdataspace::TVatItem& item, const Lgdataspace::TVatItemsList& list,
                    bool asInBook, const VatItemDefaults& defaults);
// The caption of the button that derives a line from the entry.
QString AsInBookCaption(const Lgdataspace::TVatItemsList* list);

// A row's typed values taken into its line and the other amounts computed; amounts are rounded
// to the grosz.
void ComputeVatItemFromNet(Lgdataspace::TVatItem& item, Currency net, double rate);
void ComputeVatItemFromGross(Lgdataspace::TVatItem& item, Currency gross, double rate);
