#pragma once

#include <QString>

#include <cstdint>

class BookWindowServices;
class UiServices;

namespace Lgdataspace {
class TCustomer;
}

// The checks and steps the editors of a book entry and of a lump-sum entry take alike.
namespace EntryEditorRules {

// A yes/no warning: true when the user goes on.
bool Confirmed(UiServices& ui, const QString& question);
// An incomplete contractor (unless undefined) asks whether to go on.
bool CustomerAccepted(bool undefinedCustomer, const Lgdataspace::TCustomer* customer,
                      UiServices& ui);
// A KSeF number with another document kind, or the KSeF kind without a number, asks whether
// to go on.
bool KsefKindAccepted(bool hasKsefNumber, std::uint32_t vatDocumentType, UiServices& ui);
// With the setting on, a defined and complete contractor goes to the contractors' dictionary.
void AutoSaveCustomer(Lgdataspace::TCustomer* customer, bool undefinedCustomer,
                      BookWindowServices& services, UiServices& ui);

} // namespace EntryEditorRules
