#pragma once

#include "EntryTemplateChoices.h"
#include "EwBookSettings.h"

#include <QString>

#include <cstdint>
#include <memory>

class UiServices;

namespace Lgdataspace {
class TEwBookItem;
class TEwBookItemTemplate;
} // namespace Lgdataspace

// The lump-sum template editor's values as typed, apart from the contractor and VAT lines,
// which their frames read and write themselves.
struct EwBookItemTemplateValues : EntryTemplateChoices
{
    QString Name;
    LumpSumAmountTexts Amounts;
    QString RemarksAmount; // empty for 0
    QString Remarks;
    bool SkipFromBook = false;
    bool SkipFromHealth = false;
};

using EwBookItemTemplateStates = EntryTemplateChoiceStates;

namespace EwBookItemTemplateLogic {

EwBookItemTemplateValues Read(const Lgdataspace::TEwBookItemTemplate& source);
// Writes values into target. The contractor is cleared when undefined; otherwise the caller's
// frame writes it. With validate an empty name is reported through ui and gives false, with
// everything else already written.
bool Store(const EwBookItemTemplateValues& values, Lgdataspace::TEwBookItemTemplate& target,
           bool validate, UiServices& ui);
EwBookItemTemplateStates States(const EwBookItemTemplateValues& values);
// A new, unsaved template holding what of entry a template keeps.
std::unique_ptr<Lgdataspace::TEwBookItemTemplate>
FromEwBookItem(const Lgdataspace::TEwBookItem& entry);
// A new, unsaved template with all of source's values, its remarks amount too (VAT lines as new
// lines).
std::unique_ptr<Lgdataspace::TEwBookItemTemplate>
CopyAsNew(const Lgdataspace::TEwBookItemTemplate& source);

} // namespace EwBookItemTemplateLogic
