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

constexpr const char16_t* kMonths[] = {u"styczeń",  u"luty",        u"marzec",   u"kwiecień",
                                       u"maj",      u"czerwiec",    u"lipiec",   u"sierpień",
                                       u"wrzesień", u"październik", u"listopad", u"grudzień"};

} // namespace

BookPeriodControls AddBookPeriodControls(QWidget& frame, QVBoxLayout& layout, int firstYear,
                                         int lastYear, const QString& fromStart,
                                         const QString& continued)
{
    BookPeriodControls c;
    auto* period = new QGridLayout;
    auto* yearLabel = new QLabel(u"Rok:"_s, &frame);
    yearLabel->setObjectName(u"LYear"_s);
    c.UDYear = new QSpinBox(&frame);
    c.UDYear->setObjectName(u"UDYear"_s);
    c.UDYear->setRange(firstYear, lastYear);
    c.UDYear->setGroupSeparatorShown(false);
    c.UDYear->setAlignment(Qt::AlignHCenter);
    auto* monthLabel = new QLabel(u"M-c początkowy:"_s, &frame);
    monthLabel->setObjectName(u"LFirstMonth"_s);
    c.CBFirstMonth = new QComboBox(&frame);
    c.CBFirstMonth->setObjectName(u"CBFirstMonth"_s);
    for (const char16_t* month : kMonths)
        c.CBFirstMonth->addItem(QString::fromUtf16(month));
    period->addWidget(yearLabel, 0, 0);
    period->addWidget(c.UDYear, 1, 0);
    period->addWidget(monthLabel, 0, 1);
    period->addWidget(c.CBFirstMonth, 1, 1);
    layout.addLayout(period);
    c.RBNoExternalPredecessor = new QRadioButton(fromStart, &frame);
    c.RBNoExternalPredecessor->setObjectName(u"RBNoExternalPredecessor"_s);
    c.RBNoExternalPredecessor->setChecked(true);
    c.RBHasExternalPredecessor = new QRadioButton(continued, &frame);
    c.RBHasExternalPredecessor->setObjectName(u"RBHasExternalPredecessor"_s);
    layout.addWidget(c.RBNoExternalPredecessor);
    layout.addWidget(c.RBHasExternalPredecessor);
    return c;
}

void BookPeriodControls::SetEnabled(bool enabled) const
{
    for (QWidget* w : {static_cast<QWidget*>(UDYear), static_cast<QWidget*>(CBFirstMonth),
                       static_cast<QWidget*>(RBNoExternalPredecessor),
                       static_cast<QWidget*>(RBHasExternalPredecessor)})
        w->setEnabled(enabled);
}

TBookFrame::TBookFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"BookFrame"_s);
    auto* layout = new QVBoxLayout(this);
    const BookPeriodControls period = AddBookPeriodControls(
        *this, *layout, 2000, 2100,
        u"Księga prowadzona jest od początku działaności firmy w danym roku"_s,
        u"W tym roku księga była już prowadzona wcześniej poza programem, użyj następujących "
        u"wartości początkowych:"_s);
    UDYear = period.UDYear;
    CBFirstMonth = period.CBFirstMonth;
    RBNoExternalPredecessor = period.RBNoExternalPredecessor;
    RBHasExternalPredecessor = period.RBHasExternalPredecessor;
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
    BookPeriodControls{UDYear, CBFirstMonth, RBNoExternalPredecessor, RBHasExternalPredecessor}
        .SetEnabled(enabled.Period);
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
