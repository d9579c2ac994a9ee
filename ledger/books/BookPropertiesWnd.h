#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TBookFrame;
class TCalendarWnd;
class TCompanyFrame;
class TPartnerWnd;
class TPartnersFrame;
class UiServices;

namespace Lgdataspace {
class TBook;
class TCompany;
} // namespace Lgdataspace

// The dialog in which a book is created or its settings changed: the book's settings, the
// taxpayer's data kept in the book and the partners of a partnership. It stores nothing in the
// ledger; on OK the book's objects hold the input, and the company data may go to the settings.
class TBookPropertiesWnd : public TBaseForm
{
    Q_OBJECT
public:
    // The calendar and the partner window are the program's; they outlive the dialog.
    TBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar, TPartnerWnd& partnerWnd,
                       QWidget* parent = nullptr);
    ~TBookPropertiesWnd() override;

    void UpdateControls();
    void CompanyChanged();
    void Initialise();

    Lgdataspace::TBook* FBook = nullptr; // not owned

    QTabWidget* PGC;
    QWidget* TSBook;
    TBookFrame* BookFrame;
    QWidget* TSCompany;
    TCompanyFrame* CompanyFrame;
    QCheckBox* CBSaveCompanyData;
    QWidget* TSPartners;
    TPartnersFrame* PartnersFrame;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BOKClick();
    void BCancelClick();

    UiServices& FUi;
    // The book's company as it was at Initialise, to undo changes on cancel.
    std::unique_ptr<Lgdataspace::TCompany> FBackup;
};
