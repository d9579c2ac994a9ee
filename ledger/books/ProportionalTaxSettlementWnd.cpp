/*
 * Runs the dialog that splits a purchase entry's VAT and cost into settled and unsettled parts.
 * Settle remembers the entry and calls Prepare, which builds a fresh settlement and loads the
 * controls from it. While the user edits, ReadControls(false) copies the controls into the
 * settlement and ShowValues displays the results. The confirming button runs ReadControls(true),
 * which also checks, asks and finally writes to the entry. FLoading keeps the change handlers
 * quiet while Prepare fills the controls.
 */
#include "ProportionalTaxSettlementWnd.h"

#include "InputGuard.h"
#include "KeyboardEntry.h"
#include "NamedControls.h"
#include "ProportionalTaxSettlementRules.h"
#include "TypedField.h"
#include "VatItemsFrame.h"

#include "Book.h"
#include "BookItem.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "ProportionalTaxSettlement.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

QString AmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

QLabel* ValueLabel(const QString& name, QWidget* parent)
{
    // The parent widget owns the label; the caller only keeps a pointer for setting its text.
    auto* label = Named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The four mode radios of a group with their two edits, laid out in grid from row on.
void ModeRows(QGridLayout* grid, int row, QRadioButton* full, QRadioButton* none,
              QRadioButton* fractional, QLineEdit* fraction, QRadioButton* amount, QLineEdit* value)
{
    // Takes four rows, from row to row + 3, with each edit beside the radio that turns it on.
    grid->addWidget(full, row, 0);
    grid->addWidget(none, row + 1, 0);
    grid->addWidget(fractional, row + 2, 0);
    grid->addWidget(fraction, row + 2, 1);
    grid->addWidget(amount, row + 3, 0);
    grid->addWidget(value, row + 3, 1);
}

int ModeOf(std::initializer_list<QRadioButton*> radios, int current)
{
    // The result is the place of the checked radio in the list, so the list must follow the
    // numbering of the settlement's modes: with the third radio checked it is 2. When none is
    // checked, the current mode stays.
    int mode = 0;
    for (QRadioButton* radio : radios) {
        if (radio->isChecked())
            return mode;
        ++mode;
    }
    return current;
}

} // namespace

TProportionalTaxSettlementWnd::TProportionalTaxSettlementWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"ProportionalTaxSettlementWnd"_s);
    setWindowTitle(u"Proporcjonalne rozliczenie zakupu"_s);
    auto* layout = new QVBoxLayout(this);

    GBSource = Named(new QGroupBox(u"1: Wartości wg dokumentu źródłowego:"_s, this), u"GBSource"_s);
    VatItemsFrame = new TVatItemsFrame(ui, GBSource);
    VatItemsFrame->FShowAsInBook = false;
    VatItemsFrame->setMinimumHeight(130);
    (new QVBoxLayout(GBSource))->addWidget(VatItemsFrame);

    GBVat = Named(new QGroupBox(u"2: Rozliczenie VAT:"_s, this), u"GBVat"_s);
    auto* vat = new QGridLayout(GBVat);
    vat->addWidget(Named(new QLabel(u"Wartość nierozliczona:"_s, GBVat), u"LUnaccountedVatTax"_s),
                   0, 0);
    LUnaccountedVatTaxAmount = ValueLabel(u"LUnaccountedVatTaxAmount"_s, GBVat);
    vat->addWidget(LUnaccountedVatTaxAmount, 0, 1);
    // Radios sharing a parent exclude one another; GBVat and GBBook are separate parents, so the
    // two parts are chosen independently.
    RBVatFull = Named(new QRadioButton(u"Pełne"_s, GBVat), u"RBVatFull"_s);
    RBVatNone = Named(new QRadioButton(u"Brak"_s, GBVat), u"RBVatNone"_s);
    RBVatFractional =
        Named(new QRadioButton(u"Proporcjonalne (%):"_s, GBVat), u"RBVatFractional"_s);
    EVatSettledFraction = Named(new QLineEdit(u"100"_s, GBVat), u"EVatSettledFraction"_s);
    EVatSettledFraction->setAlignment(Qt::AlignCenter);
    RBVatAmount = Named(new QRadioButton(u"Do określonej kwoty:"_s, GBVat), u"RBVatAmount"_s);
    EVatSettledAmount = Named(new QLineEdit(GBVat), u"EVatSettledAmount"_s);
    EVatSettledAmount->setAlignment(Qt::AlignRight);
    ModeRows(vat, 1, RBVatFull, RBVatNone, RBVatFractional, EVatSettledFraction, RBVatAmount,
             EVatSettledAmount);
    CBUnsettledVatToBook = Named(new QCheckBox(u"Nierozliczony VAT zwiększa koszty"_s, GBVat),
                                 u"CBUnsettledVatToBook"_s);
    // ModeRows started at row 1 and filled rows 1 to 4, so row 5 is the next free one, spanned
    // over both columns.
    vat->addWidget(CBUnsettledVatToBook, 5, 0, 1, 2);
    RBVatFull->setChecked(true);
    CBUnsettledVatToBook->setChecked(true);

    GBBook = Named(new QGroupBox(u"3: Rozliczenie do księgi:"_s, this), u"GBBook"_s);
    auto* book = new QGridLayout(GBBook);
    book->addWidget(Named(new QLabel(u"Wartość bazowa:"_s, GBBook), u"LBookBaseAmount"_s), 0, 0);
    LBookBaseAmountValue = ValueLabel(u"LBookBaseAmountValue"_s, GBBook);
    book->addWidget(LBookBaseAmountValue, 0, 1);
    RBBookFull = Named(new QRadioButton(u"Pełne"_s, GBBook), u"RBBookFull"_s);
    RBBookNone = Named(new QRadioButton(u"Brak"_s, GBBook), u"RBBookNone"_s);
    RBBookFractional =
        Named(new QRadioButton(u"Proporcjonalne (%):"_s, GBBook), u"RBBookFractional"_s);
    EBookSettledFraction = Named(new QLineEdit(u"100"_s, GBBook), u"EBookSettledFraction"_s);
    EBookSettledFraction->setAlignment(Qt::AlignCenter);
    RBBookAmount = Named(new QRadioButton(u"Do określonej kwoty:"_s, GBBook), u"RBBookAmount"_s);
    EBookSettledAmount = Named(new QLineEdit(GBBook), u"EBookSettledAmount"_s);
    EBookSettledAmount->setAlignment(Qt::AlignRight);
    ModeRows(book, 1, RBBookFull, RBBookNone, RBBookFractional, EBookSettledFraction, RBBookAmount,
             EBookSettledAmount);
    RBBookFull->setChecked(true);

    GBAccounting =
        Named(new QGroupBox(u"4: Wartości do zaksięgowania:"_s, this), u"GBAccounting"_s);
    auto* accounting = new QGridLayout(GBAccounting);
    const auto result = [&](int row, const QString& name, const QString& caption) {
        accounting->addWidget(Named(new QLabel(caption, GBAccounting), name), row, 0);
        // The caption takes the given name and the figure the same name with "Value" added:
        // "LAccountedBookAmount" and "LAccountedBookAmountValue".
        QLabel* value = ValueLabel(name + u"Value"_s, GBAccounting);
        accounting->addWidget(value, row, 1);
        return value;
    };
    LAccountedVatNetAmountValue = result(0, u"LAccountedVatNetAmount"_s, u"VAT - NETTO:"_s);
    LAccountedVatTaxAmountValue = result(1, u"LAccountedVatTaxAmount"_s, u"VAT - PODATEK:"_s);
    LAccountedBookAmountValue = result(2, u"LAccountedBookAmount"_s, u"PKPiR:"_s);

    auto* middle = new QHBoxLayout;
    middle->addWidget(GBVat);
    middle->addWidget(GBBook);
    layout->addWidget(GBSource, 1);
    layout->addLayout(middle);
    layout->addWidget(GBAccounting);
    auto* bottom = Named(new QWidget(this), u"Panel1"_s);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    Button1 = Named(new QPushButton(u"Rozlicz"_s, bottom), u"Button1"_s);
    Button2 = Named(new QPushButton(u"Anuluj"_s, bottom), u"Button2"_s);
    MarkStops(*Button1, TStoppedAction::Save);
    MarkLeaving(*Button2);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addWidget(bottom);
    resize(620, 600);

    // Adding, editing or replacing source lines, and a cell refusing or accepting its text, all
    // lead to the same recalculation.
    VatItemsFrame->OnObjectAdded = [this](TObjectsFrame*, TBasicDataObject&) { ValuesChanged(); };
    VatItemsFrame->OnObjectValueChanged = [this](TObjectsFrame*, TBasicDataObject&, int) {
        ValuesChanged();
    };
    VatItemsFrame->OnListChanged = [this](TObjectsFrame*) { ValuesChanged(); };
    VatItemsFrame->OnRefusalChanged = [this] { ValuesChanged(); };
    // Each named with its part, as the two parts' options read alike.
    const std::pair<QLineEdit*, QString> settled[] = {
        {EVatSettledFraction, u"Rozliczenie VAT: proporcjonalne (%)"_s},
        {EVatSettledAmount, u"Rozliczenie VAT: do określonej kwoty"_s},
        {EBookSettledFraction, u"Rozliczenie do księgi: proporcjonalne (%)"_s},
        {EBookSettledAmount, u"Rozliczenie do księgi: do określonej kwoty"_s}};
    for (const auto& [edit, caption] : settled) {
        // The two percent edits get kWholePercent as their limit, the two amount edits
        // kAmountMost.
        const bool fraction = edit == EVatSettledFraction || edit == EBookSettledFraction;
        GuardNumber(*edit, kAmountDecimals, !fraction, AmountInputFormat(),
                    fraction ? kWholePercent : kAmountMost)
            .Caption = caption;
        // textChanged also fires on setText, which is why Prepare raises FLoading before it fills
        // these edits.
        connect(edit, &QLineEdit::textChanged, this, [this] { ValuesChanged(); });
        // A field's refused state decides whether figures may be shown, so its change must refresh
        // them too.
        connect(&GuardOf(*edit), &TTypedField::RefusedChanged, this, [this] { ValuesChanged(); });
    }
    // Enter in a field or a cell moves on instead of pressing "Dodaj"; Esc is "Anuluj".
    FKeyboard = std::make_unique<KeyboardEntry>(
        *this, [this] { Button1Click(); }, QString());
    // clicked comes from the user and not from setChecked, so code that checks a radio has to call
    // UpdateControls itself, as Prepare does.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             RBVatFull, RBVatNone, RBVatFractional, RBVatAmount, RBBookFull, RBBookNone,
             RBBookFractional, RBBookAmount, CBUnsettledVatToBook})
        connect(button, &QAbstractButton::clicked, this,
                &TProportionalTaxSettlementWnd::ModeClicked);
    connect(Button1, &QPushButton::clicked, this, &TProportionalTaxSettlementWnd::Button1Click);
    // Settle counts only 1 as settled, so 2 reports a cancelled dialog.
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
}

// Defined here, where KeyboardEntry and TProportionalTaxSettlement are complete types, as
// unique_ptr needs to delete them.
TProportionalTaxSettlementWnd::~TProportionalTaxSettlementWnd() = default;

bool TProportionalTaxSettlementWnd::Settle(TBookItem& item, QWidget* parent)
{
    // The entry is held by pointer and must outlive the modal run; Prepare and VatTaxable read it
    // from here, so it is set first.
    FBookItem = &item;
    Prepare();
    // The scope object lives until RunModal has returned.
    const TDynamicPopupScope popup(*this, parent);
    // True means the entry was rewritten: Button1Click closes with 1 only after ReadControls(true)
    // has succeeded.
    return FUi.RunModal(*this) == 1;
}

bool TProportionalTaxSettlementWnd::VatTaxable() const
{
    // With no entry, or an entry outside a book, the answer is false and the VAT options stay off.
    const TBook* book = FBookItem ? FBookItem->GetBook() : nullptr;
    return book && book->VatTaxable.GetValue();
}

void TProportionalTaxSettlementWnd::Prepare()
{
    // Raised for the whole fill: each setText below would otherwise trigger a recalculation from
    // controls that are only partly loaded.
    FLoading = true;
    // Every run starts from a new settlement, so source lines and amounts of the previous entry
    // cannot carry over.
    FSettlement = std::make_unique<TProportionalTaxSettlement>();
    if (FBookItem)
        TakeEntryVatLines(*FSettlement, *FBookItem);
    // The frame edits the settlement's own list, so it has to be pointed at the new one.
    VatItemsFrame->SetList(&FSettlement->VatItems);
    VatItemsFrame->RefreshList();
    EVatSettledFraction->setText(SettlementPercentText(FSettlement->VatSettledFraction));
    EBookSettledFraction->setText(SettlementPercentText(FSettlement->BookSettledFraction));
    EVatSettledAmount->setText(AmountText(FSettlement->VatSettledAmount));
    EBookSettledAmount->setText(AmountText(FSettlement->BookSettledAmount));
    if (VatTaxable()) {
        RBVatFull->setChecked(true);
    } else {
        // A book that is not VAT taxable settles no VAT, and the unsettled tax is set to raise the
        // cost. UpdateControls then disables the four VAT radios, so this choice stands.
        RBVatNone->setChecked(true);
        CBUnsettledVatToBook->setChecked(true);
    }
    // Brings the modes chosen by the radios into the new settlement before ShowValues calculates
    // from it.
    ReadControls(false);
    ShowValues();
    UpdateControls();
    FLoading = false;
}

bool TProportionalTaxSettlementWnd::ReadControls(bool check)
{
    // Without check this only takes over values and returns true, which suits recalculation during
    // typing. With check it may show messages, and false means the entry was not touched and the
    // dialog should stay open.
    TProportionalTaxSettlement& s = *FSettlement;
    VatItemsFrame->StoreAll(!check);
    // The edit holds a percentage and the settlement a fraction: 12.5 typed is stored as 0.125.
    s.VatSettledFraction = TakenNumber(GuardOf(*EVatSettledFraction)) / 100;
    s.VatSettledAmount = TakenAmount(GuardOf(*EVatSettledAmount));
    s.BookSettledFraction = TakenNumber(GuardOf(*EBookSettledFraction)) / 100;
    s.BookSettledAmount = TakenAmount(GuardOf(*EBookSettledAmount));
    // The radios are listed in mode order, as ModeOf returns a position.
    s.VatMode = ModeOf({RBVatFull, RBVatNone, RBVatFractional, RBVatAmount}, s.VatMode);
    s.UnsettledVatToBook = CBUnsettledVatToBook->isChecked();
    s.BookMode = ModeOf({RBBookFull, RBBookNone, RBBookFractional, RBBookAmount}, s.BookMode);
    if (!check)
        return true;
    if (const std::optional<SettlementRefusal> refusal = CheckProportionalSettlement(s)) {
        ErrorMsg(FUi, refusal->Message);
        // Focus::None, used when no source line is left, gives no edit to go to.
        QLineEdit* focus =
            refusal->FocusOn == SettlementRefusal::Focus::VatFraction    ? EVatSettledFraction
            : refusal->FocusOn == SettlementRefusal::Focus::BookFraction ? EBookSettledFraction
                                                                         : nullptr;
        // A disabled edit cannot take the focus.
        if (focus && focus->isEnabled())
            focus->setFocus();
        return false;
    }
    if (!FBookItem)
        return true;
    // Settling again what may be settled already loses the rest: only after the user's Yes.
    if (const QString question = RestartFromEntryQuestion(s, *FBookItem);
        !question.isEmpty() && !ConfirmDeleteMsg(FUi, question))
        return false;
    // The entry is written last, after the rules have passed and any question has been answered
    // Yes, so a refusal on the way leaves it as it was.
    s.ApplyToBookItem(*FBookItem);
    return true;
}

void TProportionalTaxSettlementWnd::ShowValues()
{
    // Needs the settlement made by Prepare, with the controls already read into it; nothing is
    // read from the edits here.
    const TProportionalTaxSettlement& s = *FSettlement;
    // Worked out from the values taken before a refused text, the figures would mislead: none
    // show until every field holds a taken value again.
    const bool outdated = HoldsRefusedField(*this);
    const auto show = [outdated](QLabel* label, Currency amount) {
        // An empty text blanks the figure, so that it is not mistaken for a calculated 0.00.
        label->setText(outdated ? QString() : AmountText(amount));
    };
    show(LUnaccountedVatTaxAmount, s.GetUnsettledVatTax());
    show(LBookBaseAmountValue, s.GetBookBaseAmount());
    show(LAccountedVatNetAmountValue, s.GetSettledVatNet());
    show(LAccountedVatTaxAmountValue, s.GetSettledVatTax());
    show(LAccountedBookAmountValue, s.GetSettledBookAmount());
}

void TProportionalTaxSettlementWnd::UpdateControls()
{
    // The VAT part needs both a taxable book and the matching radio; the book part depends on its
    // radios alone. An edit is enabled only while its own mode is chosen.
    const bool taxable = VatTaxable();
    for (QRadioButton* radio : {RBVatFull, RBVatNone, RBVatFractional, RBVatAmount})
        radio->setEnabled(taxable);
    EVatSettledFraction->setEnabled(taxable && RBVatFractional->isChecked());
    EVatSettledAmount->setEnabled(taxable && RBVatAmount->isChecked());
    EBookSettledFraction->setEnabled(RBBookFractional->isChecked());
    EBookSettledAmount->setEnabled(RBBookAmount->isChecked());
}

void TProportionalTaxSettlementWnd::FollowValuesChanged()
{
    // Changes made during loading are covered by the calls at the end of Prepare, and before the
    // first Prepare there is no settlement to read into.
    if (FLoading || !FSettlement)
        return;
    // The figures follow each change: a refused text leaves its last value (and hides them).
    ReadControls(false);
    ShowValues();
}

void TProportionalTaxSettlementWnd::ModeClicked()
{
    // The values are reported first, then the edits are switched to suit the newly chosen mode.
    // The checkbox for unsettled VAT comes through here as well.
    ValuesChanged();
    if (!FLoading && FSettlement)
        UpdateControls();
}

void TProportionalTaxSettlementWnd::Button1Click()
{
    // SettleInputs must succeed before ReadControls(true) is tried, since that call can rewrite
    // the entry. If either fails, the dialog stays open.
    if (SettleInputs(*this, FUi, TStoppedAction::Save) && ReadControls(true))
        done(1);
}

void TProportionalTaxSettlementWnd::keyPressEvent(QKeyEvent* event)
{
    // The keyboard helper sees each key first; the base form gets only what it did not handle.
    if (!FKeyboard->KeyPress(*event))
        TBaseForm::keyPressEvent(event);
}
