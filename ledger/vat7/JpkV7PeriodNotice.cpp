/*
 * Shows a notice with a button while the watched period is one filed as JPK_V7. Every period
 * control it watches runs the same handler, which reads the first day of the period and shows or
 * hides the frame by it. The button ends the surrounding dialog with a result of its own, which
 * tells the dialog's caller to open the other window.
 */
#include "JpkV7PeriodNotice.h"

#include "StoppableSlot.h"
#include "TaxationPeriodFrame.h"
#include "Vat7Forms.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TJpkV7PeriodNotice::TJpkV7PeriodNotice(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"JpkV7PeriodNotice"_s);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The selector keeps the colour to this frame, off the label and the button, and works through
    // the object name set above.
    setStyleSheet(u"#JpkV7PeriodNotice { background: #FFF6D5; }"_s);
    LNotice = new QLabel(
        u"Od października 2020 r. deklaracje VAT-7 i VAT-7K składa się jako część deklaracyjną "
        u"pliku JPK_V7M lub JPK_V7K, który zastąpił też plik JPK_VAT(3). Rozliczenie tego okresu "
        u"utwórz jako JPK_V7M/K."_s,
        this);
    LNotice->setObjectName(u"LNotice"_s);
    LNotice->setWordWrap(true);
    BOpenJpkV7 = new QPushButton(u"Otwórz JPK_V7M/K..."_s, this);
    BOpenJpkV7->setObjectName(u"BOpenJpkV7"_s);
    // Push buttons in a dialog are auto-default; without this, Enter could press the button and
    // leave the dialog.
    BOpenJpkV7->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(LNotice, 1);
    layout->addWidget(BOpenJpkV7, 0, Qt::AlignVCenter);
    connect(BOpenJpkV7, &QPushButton::clicked, this, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(kOpenJpkV7);
    });
}

void TJpkV7PeriodNotice::Watch(TTaxationPeriodFrame& period)
{
    // The frame tells of a changed kind only; its month, quarter and years change on their own.
    const auto follow = [this, &period] { SetPeriodStart(period.GetSince()); };
    // The period read past a refused field stops inside the slot, the control put back.
    for (QComboBox* combo : {period.CBMonth, period.CBQuarter})
        connect(combo, &QComboBox::currentIndexChanged, this, Stoppable(combo, follow));
    for (QSpinBox* year : {period.EYearM, period.EYearQ})
        connect(year, &QSpinBox::valueChanged, this, Stoppable(year, follow));
    for (QRadioButton* kind : {period.RBMonth, period.RBQuarter, period.RBArbitrary})
        connect(kind, &QRadioButton::toggled, this, Stoppable(kind, follow));
    // The period already chosen raises no signal, so the first run sets the visibility for it.
    RunHeld(nullptr, follow);
}

void TJpkV7PeriodNotice::SetPeriodStart(TDateTime firstDay)
{
    setVisible(FiledAsJpkV7(firstDay));
}
