/*
 * Builds a dialog that asks which month a recalculation starts from, with a month list, an
 * explanation and two buttons that accept or reject it. The caller reads the choice through
 * GetStartMonth after the dialog is accepted.
 */
#include "RecalculateDepreciationForm.h"

#include "DialogButtons.h"
#include "LanguageTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TRecalculateDepreciationWnd::TRecalculateDepreciationWnd(QWidget* parent) : TBaseForm(parent)
{
    setObjectName(u"RecalculateDepreciationWnd"_s);
    setWindowTitle(u"Przelicz amortyzację"_s);
    CBMonth = new QComboBox(this);
    CBMonth->setObjectName(u"CBMonth"_s);
    // Items go in calendar order, because GetStartMonth works from the position and not from the
    // text.
    for (int month = 0; month < 12; ++month)
        CBMonth->addItem(CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month));
    CBMonth->setCurrentIndex(0);
    auto* info = new QLabel(u"Przeliczenia można dokonać jeśli np. w trakcie roku dokonano "
                            u"ulepszenia środka trwałego lub zmieniły się takie parametry jak "
                            u"stawka amortyzacji. Operacja ta jest możliwa tylko dla miesięcy, "
                            u"które nie są oznaczone jako zaksięgowane."_s,
                            this);
    info->setWordWrap(true);
    // This call sets BNext and BCancel, so it has to come before the connects below.
    auto* buttons = MakeOkCancelRow(this, BNext, BCancel, u"Dalej >>"_s, u"BNext"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Początkowy miesiąc przeliczenia:"_s, this));
    layout->addWidget(CBMonth);
    layout->addWidget(info);
    layout->addLayout(buttons);
    resize(340, 200);
    connect(BNext, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The list counts from 0: the first entry gives 1 and index 11 gives 12.
int TRecalculateDepreciationWnd::GetStartMonth() const
{
    return CBMonth->currentIndex() + 1;
}
