/*
 * Builds small dialogs that ask for a year or a starting month. TYearChoiceWnd holds the controls
 * and the range, and the windows derived from it differ only in object name, title and text. The
 * buttons do no more than accept or reject, so the caller sets the limit and the year beforehand
 * and reads the choice back from the dialog afterwards. The recalculation dialog stands apart,
 * with a list of months in place of the year.
 */
#include "YearDialogs.h"

#include "LanguageTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TYearChoiceWnd::TYearChoiceWnd(const QString& name, const QString& caption, const QString& text,
                               QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    LInfo = new QLabel(text, this);
    LInfo->setObjectName(u"LInfo"_s);
    LInfo->setWordWrap(true);
    UDYear = new QSpinBox(this);
    UDYear->setObjectName(u"UDYear"_s);
    // The widest range; callers narrow it from below through SetMinYear.
    UDYear->setRange(0, 10000);
    UDYear->setAlignment(Qt::AlignCenter);
    // Keeps a year from being shown with a thousands separator, as in 2,024.
    UDYear->setGroupSeparatorShown(false);
    BOK = new QPushButton(u"OK"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LInfo);
    layout->addWidget(UDYear, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    resize(320, 150);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TYearChoiceWnd::GetYear() const
{
    return UDYear->value();
}

// The spin box forces the value into its range: with a minimum of 2015, setting 2010 gives 2015.
// Set the minimum first, because lowering it later does not bring back the year asked for.
void TYearChoiceWnd::SetYear(int year)
{
    UDYear->setValue(year);
}

int TYearChoiceWnd::GetMinYear() const
{
    return UDYear->minimum();
}

// A year already chosen below the new minimum is raised to it. A minimum above 10000 would push
// the maximum up as well, since QSpinBox keeps its range valid.
void TYearChoiceWnd::SetMinYear(int year)
{
    UDYear->setMinimum(year);
}

// Delegates to the protected constructor with its own texts. The limit the text speaks of is not
// set here; it takes a call of SetMinYear.
TFirstDepreciationYearWnd::TFirstDepreciationYearWnd(QWidget* parent)
    : TFirstDepreciationYearWnd(
          u"FirstDepreciationYearWnd"_s, u"Pierwszy rok amortyzacji"_s,
          u"Wybierz pierwszy rok dla którego zamierzasz rozliczać amortyzację przy pomocy "
          u"programu. Nie może być on wcześniejszy niż rok przyjęcia środka trwałego do "
          u"używania:"_s,
          parent)
{
}

// Lets a derived window, such as the one for the next year, bring its own name and texts.
TFirstDepreciationYearWnd::TFirstDepreciationYearWnd(const QString& name, const QString& caption,
                                                     const QString& text, QWidget* parent)
    : TYearChoiceWnd(name, caption, text, parent)
{
}

TNextDepreciationYearWnd::TNextDepreciationYearWnd(QWidget* parent)
    : TFirstDepreciationYearWnd(
          u"NextDepreciationYearWnd"_s, u"Kolejny rok amortyzacji"_s,
          u"Potwierdź kolejny rok dla którego chcesz rozliczać amortyzację:"_s, parent)
{
}

TEmployeeContributionYearWnd::TEmployeeContributionYearWnd(QWidget* parent)
    : TYearChoiceWnd(u"EmployeeContributionYearWnd"_s, u"Rok rozliczeniowy wynagrodzenia"_s,
                     u"Wybierz rok, który chcesz dodać do rozliczeń:"_s, parent)
{
}

TRecalculateDepreciationWnd::TRecalculateDepreciationWnd(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(u"RecalculateDepreciationWnd"_s);
    setWindowTitle(u"Przelicz amortyzację"_s);
    CBMonth = new QComboBox(this);
    CBMonth->setObjectName(u"CBMonth"_s);
    // The texts' list counts months from 0, and so do the entries of the box: January is entry 0
    // and December entry 11.
    for (int month = 0; month < 12; ++month)
        CBMonth->addItem(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month));
    CBMonth->setCurrentIndex(0);
    auto* info = new QLabel(u"Przeliczenia można dokonać jeśli np. w trakcie roku dokonano "
                            u"ulepszenia środka trwałego lub zmieniły się takie parametry jak "
                            u"stawka amortyzacji. Operacja ta jest możliwa tylko dla miesięcy, "
                            u"które nie są oznaczone jako zaksięgowane."_s,
                            this);
    info->setWordWrap(true);
    BNext = new QPushButton(u"Dalej >>"_s, this);
    BNext->setObjectName(u"BNext"_s);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BNext);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Początkowy miesiąc przeliczenia:"_s, this));
    layout->addWidget(CBMonth);
    layout->addWidget(info);
    layout->addLayout(buttons);
    resize(340, 200);
    connect(BNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Turns the entry's index into a month number: March is entry 2 and gives 3. The box would answer
// -1 with nothing selected, which would give 0; the constructor selects January, so there is a
// choice from the start.
int TRecalculateDepreciationWnd::GetStartMonth() const
{
    return CBMonth->currentIndex() + 1;
}
