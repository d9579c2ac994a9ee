/*
 * Supplies the year, first month and start options shared by the settings frames of both kinds of
 * record. The constructor creates no controls: a derived frame must call AddPeriodControls before
 * it uses the public pointers or calls SetPeriodEnabled.
 */
#include "BookPeriodFrame.h"

#include "NamedControls.h"
#include "TaxationPeriod.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BookPeriodFrame::BookPeriodFrame(QWidget* parent) : QWidget(parent)
{}

void BookPeriodFrame::AddPeriodControls(QVBoxLayout& layout, int firstYear, int lastYear,
                                        const QString& fromStart, const QString& continued)
{
    auto* period = new QGridLayout;
    QLabel* yearLabel = NamedLabel(this, u"LYear"_s, u"Rok:"_s);
    UDYear = NamedSpinBox(this, u"UDYear"_s, firstYear, lastYear);
    // Keeps a year such as 2024 from being shown with a thousands separator.
    UDYear->setGroupSeparatorShown(false);
    UDYear->setAlignment(Qt::AlignHCenter);
    QLabel* monthLabel = NamedLabel(this, u"LFirstMonth"_s, u"M-c początkowy:"_s);
    CBFirstMonth = NewNamed<QComboBox>(u"CBFirstMonth"_s, this);
    CBFirstMonth->addItems(MonthNames());
    period->addWidget(yearLabel, 0, 0);
    period->addWidget(UDYear, 1, 0);
    period->addWidget(monthLabel, 0, 1);
    period->addWidget(CBFirstMonth, 1, 1);
    layout.addLayout(period);
    RBNoExternalPredecessor = NewNamed<QRadioButton>(u"RBNoExternalPredecessor"_s, fromStart, this);
    // Both options have this frame as parent, so Qt makes them exclusive and checking one clears
    // the other.
    RBNoExternalPredecessor->setChecked(true);
    RBHasExternalPredecessor =
        NewNamed<QRadioButton>(u"RBHasExternalPredecessor"_s, continued, this);
    layout.addWidget(RBNoExternalPredecessor);
    layout.addWidget(RBHasExternalPredecessor);
}

void BookPeriodFrame::SetPeriodEnabled(bool enabled)
{
    // The casts give the braced list a single element type, which the loop needs. The two labels
    // are not in it and keep their look.
    for (QWidget* w : {static_cast<QWidget*>(UDYear), static_cast<QWidget*>(CBFirstMonth),
                       static_cast<QWidget*>(RBNoExternalPredecessor),
                       static_cast<QWidget*>(RBHasExternalPredecessor)})
        w->setEnabled(enabled);
}
