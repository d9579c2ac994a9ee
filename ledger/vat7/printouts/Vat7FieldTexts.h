#pragma once

#include "DeclarationScript.h"

#include "Currency.h"

#include <QString>

#include <vector>

namespace Lgdataspace {
class Vat7Declaration;
}

// The texts of the numbered fields of a VAT-7 printout, read from the declaration through its
// form's descriptor: the key of a field is its position in the form (in the oldest form the
// printed number plus ten). Nothing here changes the declaration.

// An amount field: whole units from the exact amount, halves away from zero, digits grouped by
// three with the locale's grouping character, "-" before a negative result, "0" for zero.
QString Vat7AmountText(Currency amount);

// NIP, period, tax office, purpose, kind of taxpayer and name ("#1.1#" to "#9#"); only the
// period keys of the declaration's own period kind.
void AppendVat7TaxpayerValues(const Lgdataspace::Vat7Declaration& declaration,
                              std::vector<TDeclarationValue>& values);
// Every key from the form's first amount to the one before firstClosingKey, in ascending order:
// stored amounts, the seven computed totals and the checkboxes of the additional information.
void AppendVat7AmountValues(const Lgdataspace::Vat7Declaration& declaration, int firstClosingKey,
                            std::vector<TDeclarationValue>& values);
// The attachments' yes/no boxes and count, the person who fills the form and the fill date: the
// form's fields from firstClosingKey on.
void AppendVat7ClosingValues(const Lgdataspace::Vat7Declaration& declaration, int firstClosingKey,
                             std::vector<TDeclarationValue>& values);
