#pragma once

#include "BaseForm.h"

#include <memory>

class QPushButton;
class TPartnersListFrame;
class UiServices;

namespace Lgdataspace {
class TCompany;
class TContributions;
} // namespace Lgdataspace

// What the contributions windows of both kinds of book share: they edit the taxpayer record in
// memory, one insured (the owner or a partner) at a time; "OK" keeps the edits and "Anuluj",
// Escape or the close box restore the copy Initialize took.
class TContributionsEditWnd : public TBaseForm
{
    Q_OBJECT
public:
    ~TContributionsEditWnd() override;

    virtual void BackupCompany();
    virtual void RestoreCompany();
    virtual void DiscardBackup();
    virtual void StoreContributions(Lgdataspace::TContributions* contributions) = 0;
    virtual void UpdateControls() = 0;
    virtual void LoadContributions() = 0;
    virtual Lgdataspace::TContributions* GetCurrentContributions() const;
    virtual void PartnerChanged();
    virtual void Initialize();

    void BOKClick();
    void BCancelClick();

    TPartnersListFrame* PartnersListFrame = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

protected:
    TContributionsEditWnd(UiServices& ui, QWidget* parent);
    void CancelEdits() override { RestoreCompany(); }

    // The taxpayer record of the book the window was opened for; null without one.
    virtual Lgdataspace::TCompany* Company() const = 0;

    UiServices& FUi;
    // The contributions the window shows, stored back when another insured is picked.
    Lgdataspace::TContributions* FShown = nullptr;
    // Its place in the insured's drop-down.
    int FShownChoice = -1;

private:
    std::unique_ptr<Lgdataspace::TCompany> FBackup;
};
