/*
 * Offers three modes in a combo whose item order is the mode number, so the items must keep their
 * places. A pick by the user reaches the owner through a callback, while a mode set by code does
 * not.
 */
#include "SeqNoModeFrame.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TSeqNoModeFrame::TSeqNoModeFrame(QWidget* parent) : QFrame(parent), CBSeqNoMode(new QComboBox(this))
{
    setObjectName(u"SeqNoModeFrame"_s);
    CBSeqNoMode->setObjectName(u"CBSeqNoMode"_s);
    CBSeqNoMode->addItems(
        {u"nie ingeruj, sam dopilnuję"_s, u"przypominaj ostatni numer"_s, u"autonumeracja"_s});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBSeqNoMode);
    // Entering the frame hands the focus on to the combo.
    setFocusProxy(CBSeqNoMode);
    // Qt sends activated for the user's choice only, not for setCurrentIndex.
    connect(CBSeqNoMode, &QComboBox::activated, this, &TSeqNoModeFrame::CBSeqNoModeSelect);
}

std::uint32_t TSeqNoModeFrame::GetMode() const
{
    const int index = CBSeqNoMode->currentIndex();
    // No selection is index -1, which cast straight to unsigned would become a huge mode.
    return index == 1 || index == 2 ? std::uint32_t(index) : 0;
}

void TSeqNoModeFrame::SetMode(std::uint32_t mode)
{
    if (mode <= 2)
        CBSeqNoMode->setCurrentIndex(int(mode));
}

void TSeqNoModeFrame::CBSeqNoModeSelect()
{
    if (OnModeChanged)
        OnModeChanged(*this);
}
