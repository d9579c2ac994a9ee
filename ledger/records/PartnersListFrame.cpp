/*
 * Wraps a combo box whose entries run parallel to FItems: the entry at an index shows the text of
 * the item at that index, which also leads to its partner. Fill and Clear change both together to
 * keep them in step. A choice made by the user is reported through OnPartnerChange; Fill and
 * SelectPartner set the index from code and report nothing.
 */
#include "PartnersListFrame.h"

#include "Partner.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TPartnersListFrame::TPartnersListFrame(QWidget* parent)
    : QFrame(parent), CBPartners(new QComboBox(this))
{
    setObjectName(u"PartnersListFrame"_s);
    CBPartners->setObjectName(u"CBPartners"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBPartners);
    setFocusPolicy(Qt::StrongFocus);
    connect(CBPartners, &QComboBox::activated, this, &TPartnersListFrame::CBPartnersSelect);
}

std::uint32_t TPartnersListFrame::GetSelectedPartnerId() const
{
    const int index = CBPartners->currentIndex();
    // The index is -1 when nothing is chosen, so its sign is tested before the conversion to an
    // unsigned type.
    if (index < 0 || std::size_t(index) >= FItems.size() || !FItems[std::size_t(index)].Partner)
        return 0;
    return FItems[std::size_t(index)].Partner->Id();
}

void TPartnersListFrame::SelectPartner(std::uint32_t partnerId)
{
    // The current index goes in as the fallback, so among partners an unknown id leaves the
    // selection as it is.
    CBPartners->setCurrentIndex(PartnerChoiceItemOf(FItems, partnerId, CBPartners->currentIndex()));
}

void TPartnersListFrame::Fill()
{
    // Comes before the null test, so that a frame without a list ends up empty and does not keep
    // the old entries.
    Clear();
    if (!FPartners)
        return;
    FItems = PartnerChoiceItems(*FPartners, FOfferOwner);
    for (const PartnerChoiceItem& item : FItems)
        CBPartners->addItem(item.Text);
    CBPartners->setCurrentIndex(FItems.empty() ? -1 : 0);
}

void TPartnersListFrame::Clear()
{
    FItems.clear();
    CBPartners->clear();
    CBPartners->setCurrentIndex(-1);
}

void TPartnersListFrame::SetEnabled(bool value)
{
    CBPartners->setEnabled(value);
    setEnabled(value);
}

void TPartnersListFrame::FrameEnter()
{
    if (CBPartners->isEnabled())
        CBPartners->setFocus();
}

void TPartnersListFrame::CBPartnersSelect()
{
    if (OnPartnerChange)
        OnPartnerChange(this);
}

void TPartnersListFrame::focusInEvent(QFocusEvent* event)
{
    // The frame accepts focus by Tab or click only to pass it on to the combo box; a disabled one
    // does not get it.
    QFrame::focusInEvent(event);
    FrameEnter();
}
