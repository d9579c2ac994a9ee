/*
 * Turns a form's field table into the rows of the amount pages, converts amounts between text and
 * stored values, and runs the checks on them. Vat7PageRows merges stored amounts and computed
 * totals into one list ordered by position. Typed text goes through BoxTotalsRefusal, which tests
 * the totals it would lead to, and through ReadVat7Amount when StoreVat7Position stores it.
 * Vat7FirstPositionPastItsBox tests what is already stored against the same limit, and
 * Vat7CheckQuestions gathers doubts that the user may override. Except for StoreVat7Position, the
 * functions leave the declaration unchanged.
 */
#include "Vat7PageLogic.h"

#include "Vat7Declarations.h"

#include "ExactAmount.h"
#include "Exception.h"
#include "NumberUtils.h"
#include "TotalsReach.h"

#include <optional>

using namespace Lgdataspace;

namespace {

// Position is a pointer to a member of Vat7Form, so one table serves the different forms:
// `form.*Position` gives the number that the total has in the form at hand.
struct ComputedRow
{
    int Vat7Form::*Position;
    const char* Caption;
    bool Indented;
};

// The payable-tax page's computed rows.
constexpr ComputedRow kPayableComputed[] = {
    {&Vat7Form::TaxPayablePosition, "Kwota podatku podlegającego wpłacie do urzędu skarbowego",
     false},
    {&Vat7Form::SurplusPosition, "Nadwyżka podatku naliczonego nad należnym", false},
    {&Vat7Form::RefundTotalPosition, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika",
     true},
    {&Vat7Form::CarryForwardPosition, "Kwota do przeniesienia na następny okres rozliczeniowy",
     true},
};

} // namespace

// Each row is paired with a position as its sort key while the list is built. Stored fields come
// first, then the page's totals, and the sort puts the totals among them where the form has them.
std::vector<Vat7PageRow> Vat7PageRows(const Vat7Form& form, Vat7Page page)
{
    std::vector<std::pair<int, Vat7PageRow>> rows; // by the row's first position
    for (const Vat7Field& field : form.Fields) {
        if (field.Kind != Vat7FieldKind::Amount || field.Page != page)
            continue;
        // A captioned field opens a row and one without a caption joins the row before. A base at
        // 10 with a caption and its tax at 11 without one become a single row with net 10 and tax
        // 11, sorted by 10. The test for an empty list keeps rows.back() valid if the first field
        // has no caption.
        if (field.Caption || rows.empty())
            rows.push_back(
                {field.Position,
                 {QString::fromUtf8(field.Caption ? field.Caption : ""), field.Indented}});
        Vat7PageRow& row = rows.back().second;
        (field.Column == Vat7Column::Net ? row.NetPosition : row.TaxPosition) = field.Position;
    }
    auto addComputed = [&](int position, int net, int tax, const char* caption, bool indented,
                           bool bold) {
        rows.push_back({position, {QString::fromUtf8(caption), indented, net, tax, true, bold}});
    };
    switch (page) {
    case Vat7Page::OutputTax:
        addComputed(form.OutputNetTotalPosition, form.OutputNetTotalPosition,
                    form.OutputTaxTotalPosition, "RAZEM", false, true);
        break;
    case Vat7Page::InputTax:
        addComputed(form.InputTaxTotalPosition, 0, form.InputTaxTotalPosition,
                    "Razem kwota podatku naliczonego do odliczenia", false, true);
        break;
    case Vat7Page::PayableTax:
        for (const ComputedRow& computed : kPayableComputed)
            addComputed(form.*computed.Position, 0, form.*computed.Position, computed.Caption,
                        computed.Indented, false);
        // The refund terms stand under a heading of their own, after the refund total.
        for (auto& [position, row] : rows)
            for (const Vat7Term& term : form.RefundTerms)
                if (row.TaxPosition == term.Position)
                    row.Indented = true;
        // The heading shares its sort key with the refund total and carries no positions. It is
        // pushed after the total, and the stable sort keeps equal keys in that order, so it lands
        // right below; a plain sort could put it above.
        rows.push_back({form.RefundTotalPosition,
                        {QStringLiteral("w tym kwota do zwrotu"), true, 0, 0, false, false}});
        break;
    case Vat7Page::Others:
        break;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vat7PageRow> result;
    result.reserve(rows.size());
    for (auto& [position, row] : rows)
        result.push_back(std::move(row));
    return result;
}

// Lists the positions in the order of the form's table, without sorting them.
std::vector<int> Vat7EditablePositions(const Vat7Form& form, Vat7Page page)
{
    std::vector<int> positions;
    for (const Vat7Field& field : form.Fields)
        if (field.Kind == Vat7FieldKind::Amount && field.Page == page)
            positions.push_back(field.Position);
    return positions;
}

Currency ReadVat7Amount(QStringView text)
{
    const QChar decimal = LocaleNumberSeparators().Decimal;
    QString reading = text.toString();
    // A lone point is taken as the decimal separator where the locale uses another: with a decimal
    // comma, 12.50 is read as 12,50. Text such as 1.234.567 (two points) or 1.234,50 (a comma
    // already there) goes on unaltered.
    if (decimal != u'.' && reading.count(u'.') == 1 && !reading.contains(decimal))
        reading.replace(u'.', decimal);
    return RoundToWholeZloty(TextToCurrency(reading));
}

// firstPast gets the typed amount and the limit, and names the first position that would pass it,
// or returns an empty text when none does. An empty result here means no refusal.
QString BoxTotalsRefusal(QStringView text,
                         const std::function<QString(Currency typed, Currency most)>& firstPast)
{
    const QString trimmed = text.trimmed().toString();
    // An emptied box counts as zero, since clearing an amount can change the totals too. Text that
    // does not read as an amount gets no refusal from this function.
    const std::optional<Currency> typed =
        trimmed.isEmpty() ? std::optional<Currency>(Currency()) : TextToExactCurrency(trimmed);
    if (!typed)
        return {};
    const Currency most = Currency::FromUnits(Vat7BoxMostZloty(), 0);
    const QString past = firstPast(RoundToWholeZloty(*typed), most);
    if (past.isEmpty())
        return {};
    return QStringLiteral("Z kwotą „%1” wyliczona kwota poz. %2 wyniosłaby więcej, niż mieści "
                          "deklaracja: najwyżej %3 zł. Popraw ją albo naciśnij Esc.")
        .arg(trimmed, past, ShowVat7Amount(most));
}

// The typed amount is handed to FirstComputedPast along with its position and is not stored, so a
// refusal leaves the declaration as it was. A result of 0 stands for no position past the limit.
QString Vat7TotalsRefusal(const Vat7Declaration& declaration, int position, QStringView text)
{
    if (!declaration.Data())
        return {};
    return BoxTotalsRefusal(text, [&](Currency typed, Currency most) {
        const int past = declaration.FirstComputedPast(position, typed, most);
        return past == 0 ? QString() : QString::number(past);
    });
}

// Stored boxes are tested before the computed totals, so a box past the limit is reported ahead of
// a total that it pushes over, even where the total has the lower number. Returns 0 when nothing
// passes.
int Vat7FirstPositionPastItsBox(const Vat7Declaration& declaration)
{
    const Currency most = Currency::FromUnits(Vat7BoxMostZloty(), 0);
    std::vector<int> boxes;
    for (const Vat7Field& field : declaration.Form().Fields)
        if (field.Kind == Vat7FieldKind::Amount && !declaration.IsComputedPosition(field.Position))
            boxes.push_back(field.Position);
    // A box shows its amount in whole złoty.
    if (const std::optional<int> box = FirstTotalPast(
            boxes,
            [&](int position) { return RoundToWholeZloty(declaration.Data()->AmountOf(position)); },
            most))
        return *box;
    // Position 0 with a zero amount belongs to no box, so the totals are tested as they stand.
    return declaration.FirstComputedPast(0, Currency(), most);
}

QString PositionPastItsBoxMessage(const QString& position)
{
    return QStringLiteral("Pozycja %1 deklaracji wynosi więcej, niż mieści deklaracja: najwyżej "
                          "%2 zł. Popraw ją albo kwoty, z których wynika.")
        .arg(position, ShowVat7Amount(Currency::FromUnits(Vat7BoxMostZloty(), 0)));
}

QString ShowVat7Amount(Currency amount)
{
    return CurrencyToText(amount, 0, true, false);
}

QString Vat7PositionText(const Vat7Declaration& declaration, int position)
{
    if (declaration.IsComputedPosition(position)) {
        // Stored boxes whose sum passes the amounts' reach: the boxes show as stored, the sum as
        // what cannot be worked out, which the boxes' own refusal then tells.
        try {
            return ShowVat7Amount(declaration.ComputedAmount(position));
        } catch (const ERangeError&) {
            return QString::fromUtf16(kVat7PastTheReach);
        }
    }
    return ShowVat7Amount(declaration.Data()->AmountOf(position));
}

// A position for which the data has no amount property is passed over silently.
void StoreVat7Position(Vat7Declaration& declaration, int position, QStringView text)
{
    if (TCurrencyProperty* amount = declaration.Data()->Amount(position))
        amount->SetValue(ReadVat7Amount(text));
}

// The checks are independent, so the list may hold none or several questions, in the order of the
// checks. Equal amounts raise no question.
QStringList Vat7CheckQuestions(const Vat7Declaration& declaration)
{
    const Vat7Form& form = declaration.Form();
    const Vat7Data& data = *declaration.Data();
    const Currency out = declaration.GetOutputTaxTotal();
    const Currency in = declaration.GetInputTaxTotal();
    const Currency cash = data.AmountOf(form.CashRegistersDeducted);
    const Currency abandoned = data.AmountOf(form.AbandonedCollection);
    const Currency refunds = declaration.GetRefundTotal();
    QStringList questions;
    // With output 1000, input 800 and cash registers 300, the difference is 200 and the question
    // is asked. The second test matters when input exceeds output: at 500 and 800 the difference
    // is -300, and even a zero deduction would pass the first test.
    if (cash > out - in && cash > Currency())
        questions << QStringLiteral(
                         "Kwota wydatkowana na zakup kas rejestrujących do odliczenia (poz. %1) "
                         "nie powinna być większa niż różnica podatku należnego (poz. %2) i "
                         "podatku naliczonego do odliczenia (poz. %3). Mimo to kontynuować?")
                         .arg(form.CashRegistersDeducted)
                         .arg(form.OutputTaxTotalPosition)
                         .arg(form.InputTaxTotalPosition);
    // The cash registers are deducted first, and the abandoned amount is held against what
    // remains: output 1000, input 600 and cash 300 leave 100, so 150 raises the question.
    if (abandoned > out - (in + cash) && abandoned > Currency())
        questions << QStringLiteral(
                         "Kwota objęta zaniechaniem poboru (poz. %1) nie powinna być większa niż "
                         "różnica pomiędzy %2 należnym (poz. %3) a sumą podatku naliczonego do "
                         "odliczenia (poz. %4) i kwoty wydatkowanej na zakup kas rejestrujących "
                         "podlegającej odliczeniu (poz. %5). Mimo to kontynuować?")
                         .arg(form.AbandonedCollection)
                         .arg(QString::fromUtf8(form.CheckTwoWording))
                         .arg(form.OutputTaxTotalPosition)
                         .arg(form.InputTaxTotalPosition)
                         .arg(form.CashRegistersDeducted);
    if (refunds > declaration.GetInputTaxSurplus() && refunds > Currency())
        questions << QStringLiteral(
                         "Kwota podatku do zwrotu na rachunek bankowy podatnika (poz. %1) nie "
                         "powinna być wyższa od nadwyżki podatku naliczonego nad należnym (poz. "
                         "%2). Mimo to kontynuować?")
                         .arg(form.RefundTotalPosition)
                         .arg(form.SurplusPosition);
    return questions;
}

// Control characters at the ends go as well as blanks, while those inside the text stay. A text of
// blanks alone comes out empty: the first loop runs to the end and the second has nothing left to
// cut.
QString TrimVat7Text(const QString& text)
{
    qsizetype first = 0, last = text.size();
    auto blank = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

QString Vat7PaperError()
{
    return QStringLiteral("Aby wydrukować lub zapisać do PDF deklarację podatkową, należy wybrać w "
                          "ustawieniach drukarki papier o rozmiarze co najmniej A4.");
}
