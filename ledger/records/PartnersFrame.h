#pragma once

#include "ObjectsCheckFrame.h"

class TPartnerWnd;

namespace Lgdataspace {
class TPartnersList;
}

// The partners of a partnership as a grid of name and share, with adding, opening and deleting.
class TPartnersFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    // The partner window is the program's; it outlives the frame.
    TPartnersFrame(UiServices& ui, TPartnerWnd& partnerWnd, QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    // Only a partners list (or none) is taken; any other list leaves the frame as it was.
    virtual void SetObjectList(TBasicObjectList* list);
    bool DoEditNew(TDataObject& object) override;

    virtual void ActionTriggered(TSmartListItem& item);
    virtual void OpenItem(TSmartListItem& item);
    virtual void ItemClicked(TSmartListItem& item);
    virtual void ItemMouseEnter(TSmartListItem& item);
    virtual void ItemMouseLeave(TSmartListItem& item);

    Lgdataspace::TPartnersList* FPartners = nullptr; // not owned

private:
    bool ShowPartner(TDataObject& partner);

    TPartnerWnd& FPartnerWnd;
};
