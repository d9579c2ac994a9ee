#pragma once

#include "Vat7Forms.h"

#include "Currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Lgdataspace {
class Vat7Declaration;
}

// What the declaration window's pages need besides widgets: their rows, the text of each
// amount, reading a typed amount, and the questions asked before printing.

// One row of an amount page: a caption with a base (net) and/or a tax amount (none for a
// heading); a computed row shows the declaration's totals and is never stored.
struct Vat7PageRow
{
    QString Caption;
    bool Indented = false;
    int NetPosition = 0;
    int TaxPosition = 0;
    bool Computed = false;
    bool Bold = false;
};

// The rows of the output-tax, input-tax or payable-tax page in form order.
std::vector<Vat7PageRow> Vat7PageRows(const Vat7Form& form, Vat7Page page);
// The positions of the page's stored amounts in form order.
std::vector<int> Vat7EditablePositions(const Vat7Form& form, Vat7Page page);

// A typed amount in whole złoty, halves away from zero. Only digits, minus signs and the
// regional decimal separator count; a text whose one separator is "." under a locale with
// another decimal separator is read with "." as the decimal point, as the user meant it.
Currency ReadVat7Amount(QStringView text);
// Whole złoty with the regional grouping.
QString ShowVat7Amount(Currency amount);

// A stored or computed amount of a position as its page shows it.
QString Vat7PositionText(const Lgdataspace::Vat7Declaration& declaration, int position);
// Stores the typed text into the stored amount of a position.
void StoreVat7Position(Lgdataspace::Vat7Declaration& declaration, int position, QStringView text);

// The three questions before a print or PDF, in order, with the positions of the form; only
// those whose condition holds.
QStringList Vat7CheckQuestions(const Lgdataspace::Vat7Declaration& declaration);

// Text as the others page stores it: spaces and control characters off both ends.
QString TrimVat7Text(const QString& text);

// The error a print, preview or PDF on paper smaller than A4 reports.
QString Vat7PaperError();
