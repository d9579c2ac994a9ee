#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TCalendarWnd;
class TCompanyFrame;
class TPartnerWnd;
class TPartnersFrame;
class UiServices;

namespace Lgdataspace {
class TCompany;
}

// What the properties dialogs of a book and of a lump-sum record share: the record's own page
// first, then the taxpayer's data and the partners of a partnership, OK and Cancel. The company
// is copied when the dialog is loaded and the copy written back on cancel; OK may copy the
// company into the program settings and asks before a new record is created.
class BookPropertiesBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    ~BookPropertiesBaseWnd() override;

    // The company as LoadCompany found it.
    std::unique_ptr<Lgdataspace::TCompany> CompanyBackup;

    QTabWidget* PGC;
    QWidget* TSCompany;
    TCompanyFrame* CompanyFrame;
    QCheckBox* CBSaveCompanyData;
    QWidget* TSPartners;
    TPartnersFrame* PartnersFrame;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    BookPropertiesBaseWnd(UiServices& ui, QWidget* parent);

    // A new page of PGC; its frames go into the returned layout, top to bottom.
    QVBoxLayout* AddPage(QWidget*& page, const QString& name, const QString& caption);
    // The company and partners pages after the record's own page, then the buttons. The
    // calendar and the partner window are the program's; they outlive the dialog.
    void AddCompanyPages(TCalendarWnd& calendar, TPartnerWnd& partnerWnd);
    // The company frame's legal-form event.
    virtual void CompanyChanged() = 0;

    // Copies company (none for a record without one) and shows it with its partners.
    void LoadCompany(Lgdataspace::TCompany* company);
    void UpdateCompanyPages(bool stored);
    // Writes the pages into company and, when asked to, into the settings; for a new record
    // then asks question. False when the user said No: the dialog stays open.
    bool StoreCompany(Lgdataspace::TCompany* company, bool isNew, const QString& question);
    void RestoreCompany(Lgdataspace::TCompany* company);

    UiServices& FUi;

private:
    QVBoxLayout* FLayout;
};
