#pragma once

#include "BaseForm.h"

#include <map>

class QLineEdit;
class QPushButton;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

namespace Lgdataspace {
class TPartner;
class TPartnersList;
} // namespace Lgdataspace

// Edits one partner of a partnership; the share is shown and typed in per cent.
class TPartnerWnd : public TBaseForm
{
    Q_OBJECT
public:
    TPartnerWnd(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    virtual void StoreControls();
    virtual void LoadControls();
    void BSaveClick();
    void BCancelClick();

    // By property id.
    QLineEdit* Edit(unsigned propertyId) const { return FEdits.at(propertyId); }

    TTDateFrame* BirthDateFrame = nullptr;
    QLineEdit* EShare = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BCancel = nullptr;

    Lgdataspace::TPartner* FPartner = nullptr; // not owned; set before showing
    // The list the partner belongs to or joins once saved (a new partner is in none yet): its
    // shares and the partner's together stay within the whole. Not owned; set before showing.
    Lgdataspace::TPartnersList* FPartners = nullptr;

private:
    std::map<unsigned, QLineEdit*> FEdits;
    UiServices& FUi;
};
