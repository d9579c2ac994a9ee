#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TCalendarWnd;
class TCompanyFrame;
class TEwBookFrame;
class TPartnerWnd;
class TPartnersFrame;
class UiServices;

namespace Lgdataspace {
class TCompany;
class TEwBook;
} // namespace Lgdataspace

// The dialog in which a lump-sum record is created or its settings changed: the record's
// settings, the taxpayer's data kept in it and the partners of a partnership. It stores nothing
// in the ledger; on OK the record's objects hold the input and the company data may go to the
// settings; on cancel the company is restored.
class TEwBookPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The calendar and the partner window are the program's; they outlive the dialog.
    TEwBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar, TPartnerWnd& partnerWnd,
                         QWidget* parent = nullptr);
    ~TEwBookPropertiesWnd() override;

    virtual void UpdateControlStates();
    virtual void CompanyChanged();
    virtual void Prepare();

    void BOKClick();
    void BCancelClick();

    Lgdataspace::TEwBook* Book = nullptr; // not owned
    // The record's company as Prepare found it.
    std::unique_ptr<Lgdataspace::TCompany> CompanyBackup;

    QTabWidget* PGC;
    QWidget* TSEwBook;
    TEwBookFrame* EwBookFrame;
    QWidget* TSCompany;
    TCompanyFrame* CompanyFrame;
    QCheckBox* CBSaveCompanyData;
    QWidget* TSPartners;
    TPartnersFrame* PartnersFrame;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    UiServices& FUi;
};
