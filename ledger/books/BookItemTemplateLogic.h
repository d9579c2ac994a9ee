#pragma once

#include "EntryTemplateChoices.h"

#include <QString>

#include <cstdint>
#include <memory>

class UiServices;

namespace Lgdataspace {
class TBookItem;
class TBookItemTemplate;
} // namespace Lgdataspace

// The template editor's values as typed, apart from the contractor and VAT lines, which their
// frames read and write themselves.
struct BookItemTemplateValues : EntryTemplateChoices
{
    QString Name;
    QString EventDescription;
    QString Amount; // as shown: two decimals, regional separators
    std::uint32_t Account = 0;
    QString ResearchAndDevelopmentDescription;
    QString Remarks;
    bool Investment = false;
    bool SkipFromHealth = false;
};

struct BookItemTemplateStates
{
    bool Customer = true;
    bool ResearchAndDevelopment = false;
    bool VatSalesType = false;
    bool Vat = true; // qualification, markings button and VAT lines
};

namespace BookItemTemplateLogic {

inline constexpr std::uint32_t kResearchAndDevelopmentAccount = 9;

BookItemTemplateValues Read(const Lgdataspace::TBookItemTemplate& source);
// Writes values into target. The contractor is cleared when undefined; otherwise the caller's
// frame writes it. With validate an empty name is reported through ui and gives false, with
// everything else already written.
bool Store(const BookItemTemplateValues& values, Lgdataspace::TBookItemTemplate& target,
           bool validate, UiServices& ui);
BookItemTemplateStates States(const BookItemTemplateValues& values);
// A new, unsaved template holding what of entry a template keeps.
std::unique_ptr<Lgdataspace::TBookItemTemplate> FromBookItem(const Lgdataspace::TBookItem& entry);
// A new, unsaved template with source's values (VAT lines as new lines).
std::unique_ptr<Lgdataspace::TBookItemTemplate>
CopyAsNew(const Lgdataspace::TBookItemTemplate& source);

} // namespace BookItemTemplateLogic
