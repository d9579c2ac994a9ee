#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TBasicDataObject;
class TCalendarWnd;
class TCompanyFrame;
class TPartnerWnd;
class TPartnersFrame;
class UiServices;

namespace Lgdataspace {
class TCompany;
}

// What the properties dialogs of a book and of a lump-sum record share: the record's own page
// first, then the taxpayer's data and the partners of a partnership, OK and Cancel. The caller
// sets the record and loads the dialog; the company is copied then and the copy written back on
// cancel. OK writes the pages into the record's objects, may copy the company into the program
// settings and asks before a new record is created.
class BookPropertiesBaseWnd : public TBaseForm
{
    Q_OBJECT
public:
    ~BookPropertiesBaseWnd() override;

    // The company frame's legal-form event.
    void CompanyChanged();
    void BOKClick();
    void BCancelClick();

    // The company as loaded.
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
    // creationQuestion: asked on OK before a new record is created.
    BookPropertiesBaseWnd(UiServices& ui, const QString& creationQuestion, QWidget* parent);

    // A new page of PGC; its frames go into the returned layout, top to bottom.
    QVBoxLayout* AddPage(QWidget*& page, const QString& name, const QString& caption);
    // The company and partners pages after the record's own page, then the buttons. The
    // calendar and the partner window are the program's; they outlive the dialog.
    void AddCompanyPages(TCalendarWnd& calendar, TPartnerWnd& partnerWnd);

    // The record the caller set (none yet: the dialog does nothing) and its company.
    virtual TBasicDataObject* Record() const = 0;
    virtual Lgdataspace::TCompany* RecordCompany() const = 0;
    // The record's own page shows the record, or writes its controls into it.
    virtual void LoadRecordPage() = 0;
    virtual void StoreRecordPage() = 0;
    // Why the record's page cannot be stored as typed; empty when it can.
    virtual QString RecordPageError() const { return {}; }

    // Shows the record on every page and copies its company.
    void LoadRecord();
    // The partners page for a partnership; OK and the partners' delete question by whether the
    // record is stored.
    void UpdatePages();

    void showEvent(QShowEvent* event) override;
    // The company as it was loaded, partners and all.
    void CancelEdits() override;

private:
    UiServices& FUi;
    QVBoxLayout* FLayout;
    QString FCreationQuestion;
};
