#pragma once

#include "PartnerRules.h"

#include <QFrame>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;

// A drop-down from which a window chooses one partner, or the owner of the firm when the
// company is a natural person and the owner is offered.
class TPartnersListFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TPartnersListFrame(QWidget* parent = nullptr);

    // 0 for no choice or the owner of the firm.
    virtual std::uint32_t GetSelectedPartnerId() const;
    virtual void SelectPartner(std::uint32_t partnerId);
    virtual void Fill();
    virtual void Clear();
    void SetEnabled(bool value);
    void FrameEnter();
    void CBPartnersSelect();

    QComboBox* CBPartners;
    Lgdataspace::TPartnersList* FPartners = nullptr; // not owned; must belong to a company
    bool FOfferOwner = false;
    std::function<void(TPartnersListFrame* sender)> OnPartnerChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::vector<PartnerChoiceItem> FItems;
};
