/*
 * Builds the declaration page for positions P_49 to P_62 and moves their values between the
 * widgets and the declaration. The constructor stacks the rows in one grid and connects the user's
 * edits to ValuesChanged. LoadValues shows what the declaration holds, and StoreValues writes back
 * what the user can change. The derived P_51, P_53 and P_62 travel one way, from declaration to
 * page. LoadValues and StoreValues do nothing without a declaration, and loading ends with
 * UpdateRefundControls, so the enabled state follows the values just shown.
 */
#include "JpkV7PayableTaxFrame.h"

#include "InputGuard.h"
#include "JpkV7DeclarationData.h"
#include "JpkV7DeclarationPages.h"
#include "JpkV7Registers.h"
#include "NamedControls.h"
#include "Vat7PageLogic.h"
#include "XsdElement.h"
#include "XsdValue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One step (20) sets off the refund choices and their check box; two steps (40) set off what
// depends on that check box.
constexpr int kIndent = 20;

} // namespace

JpkV7PayableTaxFrame::JpkV7PayableTaxFrame(JpkV7Schema schema, QWidget* parent)
    : JpkV7PageFrame(schema, parent)
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    Rows->addLayout(grid);
    // The next free grid row. Both lambdas below capture it by reference and advance it, so the
    // order of the calls is the order on the page.
    int line = 0;
    // Puts the caption in column 0 and the amount in column 1. A derived edit is not connected to
    // ValuesChanged, so showing a computed value does not count as the user's change. Callers that
    // must disable the caption later receive it through labelOut.
    const auto amountRow = [&](const char* position, const QString& caption, bool derived,
                               QLabel** labelOut = nullptr, int indent = 0) {
        QLabel* label = NewLabel(caption);
        label->setIndent(indent);
        grid->addWidget(label, line, 0);
        QLineEdit* edit = NewAmountEdit(position, derived, caption);
        grid->addWidget(edit, line++, 1, Qt::AlignTop);
        if (labelOut)
            *labelOut = label;
        if (!derived)
            connect(edit, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
        return edit;
    };
    // Spans both grid columns, for controls that carry their own caption or need the full width.
    const auto indentedRow = [&](QWidget* control, int indent) {
        auto* row = new QHBoxLayout;
        row->addSpacing(indent);
        row->addWidget(control, 1);
        grid->addLayout(row, line++, 0, 1, 2);
    };
    EFld49 = amountRow("P_49",
                       u"Kwota wydana na zakup kas rejestrujących, do odliczenia w danym okresie "
                       "rozliczeniowym pomniejszająca wysokość podatku należnego"_s,
                       false);
    EFld50 = amountRow("P_50", u"Wysokość podatku objęta zaniechaniem poboru"_s, false);
    EFld51 =
        amountRow("P_51", u"Wysokość podatku podlegającego wpłacie do urzędu skarbowego"_s, true);
    // The deductions lower the tax due, never past it: the payable tax the file takes is never
    // below zero.
    for (const auto& [edit, other] : {std::pair{EFld49, "P_50"}, std::pair{EFld50, "P_49"}}) {
        // The caption and the sign rule are copied out before Attach is called, because they are
        // set again on the guard it returns.
        TInputGuard& guard = *TInputGuard::Of(*edit);
        const QString caption = guard.Caption;
        const bool negativeAllowed = guard.NegativeAllowed;
        TInputGuard& limited = TInputGuard::Attach(
            *edit,
            AmountWithinTopCheck(
                BothChecks(NumberInputCheck(negativeAllowed, false, 0, double(Vat7BoxMostZloty())),
                           TotalsCheck(edit == EFld49 ? "P_49" : "P_50")),
                [this, other]() -> std::optional<Currency> {
                    // Without a declaration or a computed top there is no limit to give. The
                    // pointer in other is captured by value and points to a string literal, so it
                    // stays valid after the loop ends.
                    if (!HasDeclaration())
                        return std::nullopt;
                    const std::optional<Currency> top = JpkV7DeductionsTop(Data());
                    if (!top)
                        return std::nullopt;
                    // What one deduction may take is the common top less the other one. With a top
                    // of 1000 and 300 in P_50, P_49 gets 700; with 1200 in P_50 the difference is
                    // -200 and the limit becomes 0.
                    return std::max(Currency(), *top - Data().Amount(other));
                },
                0));
        limited.Holds = TInputHolds::Number;
        limited.MaxDecimals = 0;
        limited.NegativeAllowed = negativeAllowed;
        limited.Caption = caption;
    }
    EFld52 = amountRow(
        "P_52",
        u"Kwota wydana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym "
        "przysługująca do zwrotu w danym okresie rozliczeniowym lub powiększająca wysokość "
        "podatku naliczonego do przeniesienia na następny okres rozliczeniowy"_s,
        false);
    EFld53 = amountRow("P_53", u"Nadwyżka podatku naliczonego nad należnym"_s, true);
    EFld54 = amountRow("P_54", u"Kwota do zwrotu na rachunek bankowy wskazany przez podatnika"_s,
                       false, &LFld54);
    LFld54->setObjectName(u"LFld54"_s);
    for (const JpkV7RefundRow& row : kJpkV7RefundRows) {
        const char16_t* caption = row.Caption[std::size_t(schema)];
        // A null caption means that this schema lacks the alternative: it gets no button and no
        // entry in Refunds, so loading and storing pass it by.
        if (!caption)
            continue;
        auto* button = new QRadioButton(QString::fromUtf16(caption), Content);
        button->setObjectName(QString::fromLatin1(row.Control));
        // Radio buttons of one parent exclude each other: exactly one alternative is chosen.
        indentedRow(button, kIndent);
        Refunds.push_back({row.Position, button});
        // QRadioButton emits clicked for the user's action and not for setChecked, so LoadValues
        // can set the buttons without reaching ValuesChanged. The check box below relies on the
        // same.
        connect(button, &QRadioButton::clicked, this, [this] { ValuesChanged(); });
    }
    CBFld59 = new QCheckBox(
        u"Zaliczenie zwrotu podatku na poczet przyszłych zobowiązań podatkowych"_s, Content);
    CBFld59->setObjectName(u"CBFld59"_s);
    indentedRow(CBFld59, kIndent);
    connect(CBFld59, &QCheckBox::clicked, this, [this] { ValuesChanged(); });
    EFld60 = amountRow(
        "P_60", u"Wysokość zwrotu do zaliczenia na poczet przyszłych zobowiązań podatkowych"_s,
        false, &LFld60, 2 * kIndent);
    LFld60->setObjectName(u"LFld60"_s);
    LFld61 = NewLabel(u"Rodzaj przyszłego zobowiązania podatkowego"_s);
    LFld61->setObjectName(u"LFld61"_s);
    LFld61->setIndent(2 * kIndent);
    grid->addWidget(LFld61, line++, 0, 1, 2);
    EFld61 = NamedEdit(Content, u"EFld61"_s);
    EFld61->setMaxLength(240);
    indentedRow(EFld61, 2 * kIndent);
    connect(EFld61, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
    EFld62 = amountRow("P_62",
                       u"Wysokość nadwyżki podatku naliczonego nad należnym do przeniesienia na "
                       "następny okres rozliczeniowy"_s,
                       true);
    Rows->addStretch(1);
}

QRadioButton* JpkV7PayableTaxFrame::RefundButton(const char* position) const
{
    // Compares the text and not the pointers, since equal literals may have different addresses.
    for (const Refund& r : Refunds)
        if (std::strcmp(r.Position, position) == 0)
            return r.Button;
    return nullptr;
}

// Reads P_53 from the declaration and not from its edit, so the declaration must be computed
// before the call. With P_53 at 500 and CBFld59 unchecked, everything here is enabled except
// EFld60 and EFld61; with P_53 at 0, nothing is.
void JpkV7PayableTaxFrame::UpdateRefundControls()
{
    const bool excess = HasDeclaration() && Data().Amount(u"P_53") > Currency();
    for (QWidget* control :
         std::initializer_list<QWidget*>{LFld54, EFld54, CBFld59, LFld60, LFld61})
        control->setEnabled(excess);
    for (const Refund& r : Refunds)
        r.Button->setEnabled(excess);
    EFld60->setEnabled(excess && CBFld59->isChecked());
    EFld61->setEnabled(excess && CBFld59->isChecked());
}

// A widget for which Keeps answers true is left as it stands, so a reload does not overwrite it.
void JpkV7PayableTaxFrame::LoadValues(bool includeFocused)
{
    if (!HasDeclaration())
        return;
    // Writing an edit emits textChanged, which leads to ValuesChanged; the scope lives until the
    // method returns and so spans all those writes.
    const JpkV7LoadingScope loading(*this);
    JpkV7DeclarationData& declaration = Data();
    // Read-only edits are refreshed whatever Keeps says: the user cannot be typing in them.
    for (const auto& [edit, position] : {std::pair{EFld49, "P_49"},
                                         {EFld50, "P_50"},
                                         {EFld51, "P_51"},
                                         {EFld52, "P_52"},
                                         {EFld53, "P_53"},
                                         {EFld54, "P_54"}})
        if (edit->isReadOnly() || !Keeps(edit, includeFocused))
            ShowAmount(edit, position);
    // Counts what the declaration holds, including a choice whose button is kept. If it stays
    // false while P_54 is above zero, the P_55 button is checked below; only the widget changes
    // then, and Chosen follows at the next StoreValues.
    bool anySelected = false;
    for (const Refund& r : Refunds) {
        const bool chosen = declaration.Position(r.Position)->Chosen;
        anySelected = anySelected || chosen;
        if (Keeps(r.Button, includeFocused))
            continue;
        // A radio button that excludes its siblings cannot be unchecked alone.
        r.Button->setAutoExclusive(false);
        r.Button->setChecked(chosen);
        r.Button->setAutoExclusive(true);
    }
    // The 25-day return to the VAT account is the default only of an amount to refund: without
    // one the page offers no choice the declaration does not hold.
    if (!anySelected && Data().Amount(u"P_54") > Currency())
        if (QRadioButton* vatAccount = RefundButton("P_55"))
            vatAccount->setChecked(true);
    // The check box has no value of its own in the declaration: it stands for the presence of
    // P_59.
    if (!Keeps(CBFld59, includeFocused))
        CBFld59->setChecked(!declaration.Position(u"P_59")->Absent);
    if (!Keeps(EFld60, includeFocused))
        ShowAmount(EFld60, "P_60");
    if (!Keeps(EFld61, includeFocused))
        EFld61->setText(declaration.Position(u"P_61")->Value()->GetValue().GetAsString());
    ShowAmount(EFld62, "P_62");
    // Must come last, since it reads the state of CBFld59 set above.
    UpdateRefundControls();
}

void JpkV7PayableTaxFrame::StoreValues()
{
    if (!HasDeclaration())
        return;
    JpkV7DeclarationData& declaration = Data();
    for (const auto& [edit, position] :
         {std::pair{EFld49, "P_49"}, {EFld50, "P_50"}, {EFld52, "P_52"}, {EFld54, "P_54"}})
        StoreAmount(edit, position);
    // Writes every alternative, so the one chosen before is cleared together with setting the new
    // one.
    for (const Refund& r : Refunds)
        declaration.Position(r.Position)->Chosen = r.Button->isChecked();
    TXsdElement* p59 = declaration.Position(u"P_59");
    TXsdElement* p60 = declaration.Position(u"P_60");
    TXsdElement* p61 = declaration.Position(u"P_61");
    const bool counted = CBFld59->isChecked();
    // The three positions are present or absent together. When the box is unchecked, P_60 and P_61
    // are only marked absent and their old values are not rewritten.
    p59->Absent = p60->Absent = p61->Absent = !counted;
    if (counted) {
        StoreAmount(EFld60, "P_60");
        p61->Value()->SetText(TrimJpkV7Text(EFld61->text()));
    }
}
