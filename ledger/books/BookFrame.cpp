/*
 * Builds the page with a book's general settings and carries its values to and from the book. The
 * constructor makes one label and one edit for each row of the kOpenings table, and the other
 * methods reach them by the same index. LoadFromBook and SaveToBook go through a
 * BookSettingsValues, so the rules about the book itself stay in LoadBookSettings,
 * SaveBookSettings and BookSettingsEnabledFor. FBook has to be set before either of them is
 * called, because without a book both return at once.
 */
#include "BookFrame.h"

#include "BookItemsColumns.h"
#include "BookSettings.h"
#include "StoppableSlot.h"
#include "WholeNumberBox.h"

#include "Book.h"
#include "InputGuard.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QLineEdit* NewInitialItemPosEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NamedNumberEdit(parent, name, 0);
    GuardWholeInRange(
        *edit, [] { return kFirstInitialItemPos; }, [] { return kLastInitialItemPos; });
    return edit;
}

namespace {

// One line of the opening values grid. A row's index in kOpenings is also its index in
// OpeningLabels, OpeningEdits and, for the amounts, BookSettingsValues::Openings, so moving a row
// here without moving its value there would show and store amounts under the wrong label.
struct OpeningRow
{
    const char16_t* Label; // %1: the column's number in the book form of the year
    const char16_t* LabelName;
    const char16_t* EditName;
    ColumnRole Column;         // Check for a row that names no column
    bool WithoutMinus = false; // an amount so far that cannot be negative
};

// In the page's order; the last one is the first entry position.
constexpr OpeningRow kOpenings[] = {
    {u"Wartość sprzedanych towarów i usług (%1):", u"LInitialSales", u"EInitialSales",
     ColumnRole::Sales, true},
    {u"Pozostałe przychody (%1):", u"LInitialOtherRevenues", u"EInitialOtherRevenues",
     ColumnRole::OtherRevenue, true},
    {u"Zakup towarów handlowych i materiałów (%1):", u"LInitialGoodsAcquisition",
     u"EInitialGoodsAcquisition", ColumnRole::Goods},
    {u"Koszty uboczne zakupu (%1):", u"LInitialAcquisitionSideCosts",
     u"EInitialAcquisitionSideCosts", ColumnRole::IncidentalCosts},
    {u"Wynagrodzenia w gotówce i naturze (%1):", u"LInitialWages", u"EInitialWages",
     ColumnRole::Salaries},
    {u"Pozostałe wydatki (%1):", u"LInitialOtherExpenses", u"EInitialOtherExpenses",
     ColumnRole::OtherExpenses},
    {u"Działalność badawczo-rozwojowa (%1):", u"LInitialResearchAndDevelopment",
     u"EInitialResearchAndDevelopment", ColumnRole::Research},
    {u"Wykluczenie z podstawy składki zdrowotnej:", u"LInitialSkipFromHealth",
     u"EInitialSkipFromHealth", ColumnRole::Check, true},
    {u"Początkowy numer porządkowy:", u"LInitialItemPos", u"EInitialItemPos", ColumnRole::Check},
};

} // namespace

TBookFrame::TBookFrame(QWidget* parent) : BookPeriodFrame(parent)
{
    setObjectName(u"BookFrame"_s);
    auto* layout = new QVBoxLayout(this);
    AddPeriodControls(*layout, 2000, 2100,
                      u"Księga prowadzona jest od początku działalności firmy w danym roku"_s,
                      u"W tym roku księga była już prowadzona wcześniej poza programem, użyj "
                      u"następujących wartości początkowych:"_s);
    auto* openings = new QGridLayout;
    for (std::size_t i = 0; i < OpeningEdits.size(); ++i) {
        // The position is told from the amounts by its place alone: with nine edits it is i == 8.
        // A new amount row therefore has to go before it, and the array sizes in the header have
        // to grow with the table.
        const bool itemPos = i + 1 == OpeningEdits.size();
        OpeningLabels[i] = new QLabel(this);
        OpeningLabels[i]->setObjectName(QString::fromUtf16(kOpenings[i].LabelName));
        const QString name = QString::fromUtf16(kOpenings[i].EditName);
        OpeningEdits[i] = itemPos ? NewInitialItemPosEdit(this, name) : NamedAmountEdit(this, name);
        if (kOpenings[i].WithoutMinus)
            GuardAmountWithoutMinus(*OpeningEdits[i]);
        if (itemPos)
            OpeningEdits[i]->setAlignment(Qt::AlignHCenter);
        OpeningLabels[i]->setBuddy(OpeningEdits[i]);
        openings->addWidget(OpeningLabels[i], int(i), 0);
        openings->addWidget(OpeningEdits[i], int(i), 1);
    }
    // A new page starts at the lowest number the edit accepts.
    OpeningEdits.back()->setText(u"1"_s);
    layout->addLayout(openings);
    CBVatTaxable = new QCheckBox(u"Łącznie z księgą prowadź również rozliczenie VAT"_s, this);
    CBVatTaxable->setObjectName(u"CBVatTaxable"_s);
    CBVatTaxable->setChecked(true);
    layout->addWidget(CBVatTaxable);
    layout->addStretch(1);
    // clicked comes only from the user, not from setChecked, so code that sets these buttons must
    // call UpdateEnabled itself, as LoadFromBook does.
    for (QRadioButton* b : {RBNoExternalPredecessor, RBHasExternalPredecessor})
        connect(b, &QRadioButton::clicked, this, &TBookFrame::UpdateEnabled);
    // valueChanged is not emitted for the year the box already holds, so the labels, still without
    // text here, get their first texts by a direct call.
    ShowColumnNumbers(TakenValue(*UDYear));
    connect(UDYear, &QSpinBox::valueChanged, this,
            Stoppable(UDYear, this, &TBookFrame::ShowColumnNumbers));
}

// Each text is made afresh from the table, not from the label, because the %1 is gone from a label
// once a number has been put in.
void TBookFrame::ShowColumnNumbers(int year)
{
    for (std::size_t i = 0; i < OpeningLabels.size(); ++i) {
        const OpeningRow& row = kOpenings[i];
        QString text = QString::fromUtf16(row.Label);
        // Check rows have no %1 in their text, and QString::arg would only warn about the missing
        // place.
        if (row.Column != ColumnRole::Check)
            text = text.arg(BookColumnNumber(row.Column, year));
        OpeningLabels[i]->setText(text);
    }
}

void TBookFrame::UpdateEnabled()
{
    // With no book attached the first argument is false, the same as for a stored book whose id is
    // not 0.
    const BookSettingsEnabled enabled =
        BookSettingsEnabledFor(FBook && FBook->Id() == 0, RBHasExternalPredecessor->isChecked());
    SetPeriodEnabled(enabled.Period);
    for (std::size_t i = 0; i < OpeningEdits.size(); ++i) {
        OpeningLabels[i]->setEnabled(enabled.Openings);
        OpeningEdits[i]->setEnabled(enabled.Openings);
    }
}

void TBookFrame::LoadFromBook()
{
    if (!FBook)
        return;
    const BookSettingsValues v = LoadBookSettings(*FBook);
    UDYear->setValue(v.Year);
    // The list counts from 0 and the settings from 1: April is month 4 and index 3, and SaveToBook
    // adds the 1 back.
    CBFirstMonth->setCurrentIndex(v.FirstMonth - 1);
    RBNoExternalPredecessor->setChecked(!v.Continues);
    RBHasExternalPredecessor->setChecked(v.Continues);
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i)
        OpeningEdits[std::size_t(i)]->setText(v.Openings[std::size_t(i)]);
    // The position is a field of its own in the settings, outside the Openings array, so the loop
    // above does not cover it.
    OpeningEdits.back()->setText(v.InitialItemPos);
    CBVatTaxable->setChecked(v.VatTaxable);
    UpdateEnabled();
}

// Of all the edits, just the first position is examined, together with the choice of a continued
// book. SaveToBook does not ask for this result, so a caller has to look at it before storing.
QString TBookFrame::InputError() const
{
    return InitialItemPosError(RBHasExternalPredecessor->isChecked(),
                               TakenText(GuardOf(*OpeningEdits.back())));
}

// Gathers the page into one set of values before the book is touched. The openings are read even
// while their edits are disabled, and Continues goes along to tell which choice was made.
void TBookFrame::SaveToBook()
{
    if (!FBook)
        return;
    BookSettingsValues v;
    v.Year = TakenValue(*UDYear);
    v.FirstMonth = CBFirstMonth->currentIndex() + 1;
    v.Continues = RBHasExternalPredecessor->isChecked();
    // Read through the edit's guard, not with text(), so a text the guard refuses is not what gets
    // stored.
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i)
        v.Openings[std::size_t(i)] = TakenText(GuardOf(*OpeningEdits[std::size_t(i)]));
    v.InitialItemPos = TakenText(GuardOf(*OpeningEdits.back()));
    v.VatTaxable = CBVatTaxable->isChecked();
    SaveBookSettings(v, *FBook);
}
