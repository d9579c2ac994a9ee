/*
 * Shows the partners of a list as a grid and edits them through one borrowed partner window. A
 * double click, Enter and the row's action all lead to OpenItem, while a new partner comes in
 * through DoEditNew; both go on to ShowPartner, which lends the partner and the list to the window
 * for one modal run. After an accepted edit OpenItem fills the row again from the partner.
 * SetObjectList supplies the list whose shares the window checks.
 */
#include "PartnersFrame.h"

#include "Partner.h"
#include "PartnerRules.h"
#include "PartnerWnd.h"
#include "RecordLists.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

constexpr std::uint32_t kHoverColor = 0xFFB366; // light orange

} // namespace

TPartnersFrame::TPartnersFrame(UiServices& ui, TPartnerWnd& partnerWnd, QWidget* parent)
    : TObjectsCheckFrame(ui, parent), FPartnerWnd(partnerWnd)
{
    setObjectName(u"PartnersFrame"_s);
    SBPick->setVisible(false);
    BUp->setVisible(false);
    BDown->setVisible(false);
    BDelete->setVisible(true);
    // A click chooses a row; a double click or Enter opens it, as in every list.
    ListView->OnItemDoubleClick = [this](TSmartListView&, TSmartListItem& item) {
        ItemClicked(item);
    };
    OpenRowOnEnter(*ListView, [this](TSmartListItem& item) { OpenItem(item); });
    ListView->OnStartItemHover = [this](TSmartListView&, TSmartListItem& item) {
        ItemMouseEnter(item);
    };
    ListView->OnEndItemHover = [this](TSmartListView&, TSmartListItem& item) {
        ItemMouseLeave(item);
    };
    ListView->SetItemCursor(Qt::PointingHandCursor);
    // Asked in a new record too: the partners there were typed in by the user as well.
    ConfirmDeleteChecked = true;
    DeleteCheckedPrompt =
        u"Na pewno usunąć wybranego wspólnika lub wspólników? Nie jest to zalecane jeśli w "
        u"księdze znajdują się już wpisy, gdyż ewentualna powiązana z nimi informacja o "
        u"wspólnikach może zostać zniekształcona lub utracona. Kontynuować?"_s;
    // Called from the constructor, so it is this class's SetupColumns that runs, even if a derived
    // class overrides it.
    SetupColumns();
}

void TPartnersFrame::SetupColumns()
{
    SmartListModel& columns = ListView->Columns();
    // Cleared first, so that a repeated call rebuilds the columns and does not add a second set.
    columns.ClearColumns();
    TSmartListColumn& check = columns.AddColumn();
    check.SetAlignment(Qt::AlignCenter);
    ListView->SetDataType(check, dtCheck);
    TSmartListColumn& name = columns.AddColumn();
    name.SetCaption(u"Imię i nazwisko"_s);
    name.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name.SetEditable(false);
    TSmartListColumn& share = columns.AddColumn();
    share.SetCaption(u"Udział (%)"_s);
    share.SetAlignment(Qt::AlignCenter);
    share.SetEditable(false);
    // Clearing the columns is not relied on to remove the actions: one is added only while there
    // is none, so a repeated call does not give the rows a second one.
    if (ListView->UserActions().empty()) {
        TSmartListUserAction& open = ListView->AddUserAction();
        open.ImageIndex = 3;
        open.OnTrigger = [this](TSmartListView&, TSmartListItem& item, TSmartListUserAction&) {
            ActionTriggered(item);
        };
    }
    // In column order, check box, name and share; together they make 1.
    ColumnWidths = {0.1, 0.7, 0.2};
}

void TPartnersFrame::FillItem(TSmartListItem& item)
{
    const auto* partner = dynamic_cast<const TPartner*>(ObjectOf(item));
    // A row whose object is no partner keeps the values it has. Column 0 is the check box, so the
    // texts start at 1.
    if (!partner)
        return;
    item.SetValues(1, partner->GetName());
    item.SetValues(2, ShareToPercentText(partner->Share.GetValue()));
}

bool TPartnersFrame::StoreItem(TSmartListItem&, bool)
{
    return true; // the grid edits nothing
}

void TPartnersFrame::SetObjectList(TBasicObjectList* list)
{
    auto* partners = dynamic_cast<TPartnersList*>(list);
    // The cast gives null for a missing list and for one of another type alike. Testing list tells
    // them apart: a missing one goes on and takes the partners out of the frame.
    if (list && !partners)
        return;
    SetObjects(partners);
    FPartners = partners;
}

bool TPartnersFrame::ShowPartner(TDataObject& object)
{
    auto* partner = dynamic_cast<TPartner*>(&object);
    if (!partner)
        return false;
    // Both pointers must be in place before LoadControls, which does nothing without a partner and
    // would leave the texts of the one shown before.
    FPartnerWnd.FPartner = partner;
    FPartnerWnd.FPartners = FPartners;
    FPartnerWnd.LoadControls();
    const bool accepted = Ui().RunModal(FPartnerWnd) == QDialog::Accepted;
    // The window outlives this call and the frame, so it must not keep pointers to a partner or
    // list that may be deleted later.
    FPartnerWnd.FPartner = nullptr;
    FPartnerWnd.FPartners = nullptr;
    return accepted;
}

bool TPartnersFrame::DoEditNew(TDataObject& object)
{
    return ShowPartner(object);
}

void TPartnersFrame::ActionTriggered(TSmartListItem& item)
{
    OpenItem(item);
}

void TPartnersFrame::OpenItem(TSmartListItem& item)
{
    TDataObject* partner = ObjectOf(item);
    // A cancelled window has written nothing to the partner, so the row still agrees with it and
    // needs no refill.
    if (!partner || !ShowPartner(*partner))
        return;
    FillItem(item);
    UpdateButtons();
}

void TPartnersFrame::ItemClicked(TSmartListItem& item)
{
    OpenItem(item);
}

void TPartnersFrame::ItemMouseEnter(TSmartListItem& item)
{
    item.SetColor(kHoverColor);
}

void TPartnersFrame::ItemMouseLeave(TSmartListItem& item)
{
    // The colour is worked out afresh by ColourItem; the one the row had before the hover is not
    // remembered.
    ColourItem(item, -1);
}
