#include "BookFrame.h"

#include "BookSettings.h"

#include "Book.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct OpeningRow
{
    const char16_t* Label;
    const char16_t* LabelName;
    const char16_t* EditName;
};

// In the page's order; the last one is the first entry position.
constexpr OpeningRow kOpenings[] = {
    {u"Wartość sprzedanych towarów i usług (7):", u"LInitialSales", u"EInitialSales"},
    {u"Pozostałe przychody (8):", u"LInitialOtherRevenues", u"EInitialOtherRevenues"},
    {u"Zakup towarów handlowych i materiałów (10):", u"LInitialGoodsAcquisition",
     u"EInitialGoodsAcquisition"},
    {u"Koszty uboczne zakupu (11):", u"LInitialAcquisitionSideCosts",
     u"EInitialAcquisitionSideCosts"},
    {u"Wynagrodzenia w gotówce i naturze (12):", u"LInitialWages", u"EInitialWages"},
    {u"Pozostałe wydatki (13):", u"LInitialOtherExpenses", u"EInitialOtherExpenses"},
    {u"Działalność badawczo-rozwojowa (16):", u"LInitialResearchAndDevelopment",
     u"EInitialResearchAndDevelopment"},
    {u"Wykluczenie z podstawy składki zdrowotnej:", u"LInitialSkipFromHealth",
     u"EInitialSkipFromHealth"},
    {u"Początkowy numer porządkowy:", u"LInitialItemPos", u"EInitialItemPos"},
};

} // namespace

TBookFrame::TBookFrame(QWidget* parent) : BookPeriodFrame(parent)
{
    setObjectName(u"BookFrame"_s);
    auto* layout = new QVBoxLayout(this);
    AddPeriodControls(*layout, 2000, 2100,
                      u"Księga prowadzona jest od początku działaności firmy w danym roku"_s,
                      u"W tym roku księga była już prowadzona wcześniej poza programem, użyj "
                      u"następujących wartości początkowych:"_s);
    auto* openings = new QGridLayout;
    for (std::size_t i = 0; i < OpeningEdits.size(); ++i) {
        OpeningLabels[i] = new QLabel(QString::fromUtf16(kOpenings[i].Label), this);
        OpeningLabels[i]->setObjectName(QString::fromUtf16(kOpenings[i].LabelName));
        OpeningEdits[i] = new QLineEdit(this);
        OpeningEdits[i]->setObjectName(QString::fromUtf16(kOpenings[i].EditName));
        OpeningEdits[i]->setAlignment(i + 1 == OpeningEdits.size() ? Qt::AlignHCenter
                                                                   : Qt::AlignRight);
        openings->addWidget(OpeningLabels[i], int(i), 0);
        openings->addWidget(OpeningEdits[i], int(i), 1);
    }
    OpeningEdits.back()->setText(u"1"_s);
    layout->addLayout(openings);
    CBVatTaxable = new QCheckBox(u"Łącznie z księgą prowadź również rozliczenie VAT"_s, this);
    CBVatTaxable->setObjectName(u"CBVatTaxable"_s);
    CBVatTaxable->setChecked(true);
    layout->addWidget(CBVatTaxable);
    layout->addStretch(1);
    for (QRadioButton* b : {RBNoExternalPredecessor, RBHasExternalPredecessor})
        connect(b, &QRadioButton::clicked, this, &TBookFrame::UpdateEnabled);
}

void TBookFrame::UpdateEnabled()
{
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
    CBFirstMonth->setCurrentIndex(v.FirstMonth - 1);
    RBNoExternalPredecessor->setChecked(!v.Continues);
    RBHasExternalPredecessor->setChecked(v.Continues);
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i)
        OpeningEdits[std::size_t(i)]->setText(v.Openings[std::size_t(i)]);
    OpeningEdits.back()->setText(v.InitialItemPos);
    CBVatTaxable->setChecked(v.VatTaxable);
    UpdateEnabled();
}

QString TBookFrame::InputError() const
{
    return InitialItemPosError(RBHasExternalPredecessor->isChecked(), OpeningEdits.back()->text());
}

void TBookFrame::SaveToBook()
{
    if (!FBook)
        return;
    BookSettingsValues v;
    v.Year = UDYear->value();
    v.FirstMonth = CBFirstMonth->currentIndex() + 1;
    v.Continues = RBHasExternalPredecessor->isChecked();
    for (int i = 0; i < BookSettingsValues::kOpeningCount; ++i)
        v.Openings[std::size_t(i)] = OpeningEdits[std::size_t(i)]->text();
    v.InitialItemPos = OpeningEdits.back()->text();
    v.VatTaxable = CBVatTaxable->isChecked();
    SaveBookSettings(v, *FBook);
}
