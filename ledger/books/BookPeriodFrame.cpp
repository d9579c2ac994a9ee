#include "BookPeriodFrame.h"

#include "TaxationPeriod.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BookPeriodFrame::BookPeriodFrame(QWidget* parent) : QWidget(parent) {}

void BookPeriodFrame::AddPeriodControls(QVBoxLayout& layout, int firstYear, int lastYear,
                                        const QString& fromStart, const QString& continued)
{
    auto* period = new QGridLayout;
    auto* yearLabel = new QLabel(u"Rok:"_s, this);
    yearLabel->setObjectName(u"LYear"_s);
    UDYear = new QSpinBox(this);
    UDYear->setObjectName(u"UDYear"_s);
    UDYear->setRange(firstYear, lastYear);
    UDYear->setGroupSeparatorShown(false);
    UDYear->setAlignment(Qt::AlignHCenter);
    auto* monthLabel = new QLabel(u"M-c początkowy:"_s, this);
    monthLabel->setObjectName(u"LFirstMonth"_s);
    CBFirstMonth = new QComboBox(this);
    CBFirstMonth->setObjectName(u"CBFirstMonth"_s);
    CBFirstMonth->addItems(MonthNames());
    period->addWidget(yearLabel, 0, 0);
    period->addWidget(UDYear, 1, 0);
    period->addWidget(monthLabel, 0, 1);
    period->addWidget(CBFirstMonth, 1, 1);
    layout.addLayout(period);
    RBNoExternalPredecessor = new QRadioButton(fromStart, this);
    RBNoExternalPredecessor->setObjectName(u"RBNoExternalPredecessor"_s);
    RBNoExternalPredecessor->setChecked(true);
    RBHasExternalPredecessor = new QRadioButton(continued, this);
    RBHasExternalPredecessor->setObjectName(u"RBHasExternalPredecessor"_s);
    layout.addWidget(RBNoExternalPredecessor);
    layout.addWidget(RBHasExternalPredecessor);
}

void BookPeriodFrame::SetPeriodEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(UDYear), static_cast<QWidget*>(CBFirstMonth),
                       static_cast<QWidget*>(RBNoExternalPredecessor),
                       static_cast<QWidget*>(RBHasExternalPredecessor)})
        w->setEnabled(enabled);
}
