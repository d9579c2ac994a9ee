/*
 * Carries what the settings windows of both kinds of record share: the company and partners pages,
 * the OK and Cancel buttons and the backup of the company data. A derived window adds its own page
 * first, then calls AddCompanyPages, and LoadRecord fills the controls after that. BOKClick writes
 * the controls into the objects before its last checks, so a window left without OK needs
 * CancelEdits to put the company back; BCancelClick itself just closes with 2.
 */
#include "BookPropertiesBaseWnd.h"

#include "CompanyData.h"
#include "CompanyFiles.h"
#include "CompanyFrame.h"
#include "PartnerRules.h"
#include "PartnersFrame.h"

#include "AppSettings.h"
#include "Company.h"
#include "DataObject.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "Partner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

BookPropertiesBaseWnd::BookPropertiesBaseWnd(UiServices& ui, const QString& creationQuestion,
                                             QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui), FCreationQuestion(creationQuestion)
{
    FLayout = new QVBoxLayout(this);
    PGC = new QTabWidget(this);
    PGC->setObjectName(u"PGC"_s);
    FLayout->addWidget(PGC, 1);
}

BookPropertiesBaseWnd::~BookPropertiesBaseWnd() = default;

QVBoxLayout* BookPropertiesBaseWnd::AddPage(QWidget*& page, const QString& name,
                                            const QString& caption)
{
    page = new QWidget(PGC);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    PGC->addTab(page, caption);
    return layout;
}

void BookPropertiesBaseWnd::AddCompanyPages(TCalendarWnd& calendar, TPartnerWnd& partnerWnd)
{
    QVBoxLayout* companyPage = AddPage(TSCompany, u"TSCompany"_s, u"Firma"_s);
    CompanyFrame = new TCompanyFrame(FUi, calendar, TSCompany);
    CompanyFrame->FNameAlwaysEditable = true;
    // The legal form decides whether the partners page is shown, so a change of it has to reach
    // UpdatePages.
    CompanyFrame->OnLegalFormChange = [this](TCompanyFrame*) { CompanyChanged(); };
    CBSaveCompanyData = new QCheckBox(
        u"Zapisz powyższe dane firmy w ustawieniach programu, aby mogły być wykorzystane również "
        u"w innych miejscach, w których będą potrzebne"_s,
        TSCompany);
    CBSaveCompanyData->setObjectName(u"CBSaveCompanyData"_s);
    companyPage->addWidget(CompanyFrame);
    companyPage->addWidget(CBSaveCompanyData);
    companyPage->addStretch(1);
    QVBoxLayout* partnersPage = AddPage(TSPartners, u"TSPartners"_s, u"Wspólnicy"_s);
    PartnersFrame = new TPartnersFrame(FUi, partnerWnd, TSPartners);
    partnersPage->addWidget(PartnersFrame);
    FLayout->addLayout(ConfirmCancelRow(this, u"BOK"_s, u"Utwórz"_s, BOK, BCancel));
    connect(BOK, &QPushButton::clicked, this, &BookPropertiesBaseWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &BookPropertiesBaseWnd::BCancelClick);
}

void BookPropertiesBaseWnd::LoadRecord()
{
    TCompany* company = RecordCompany();
    // Dropped first, so that a record without a company does not keep the backup of the one loaded
    // before.
    CompanyBackup.reset();
    if (company) {
        CompanyBackup = std::make_unique<TCompany>();
        CompanyBackup->Assign(*company);
    }
    LoadRecordPage();
    CompanyFrame->FCompany = company;
    CompanyFrame->LoadFromObject();
    PartnersFrame->SetObjectList(company ? company->Partners : nullptr);
    PartnersFrame->RefreshList();
    // Ticked beforehand while the settings lack company data, so the first record can fill them.
    CBSaveCompanyData->setChecked(!Settings().CompanyDataFilled());
    // Runs after LoadFromObject, because it asks the company frame whether the form is a
    // partnership.
    UpdatePages();
}

void BookPropertiesBaseWnd::UpdatePages()
{
    const TBasicDataObject* record = Record();
    // An id of 0 marks a record not yet stored; for it, or with no record, the button reads
    // "Utwórz" instead of "OK".
    const bool stored = record && record->Id() != 0;
    PGC->setTabVisible(PGC->indexOf(TSPartners), CompanyFrame->IsPartnership());
    BOK->setText(stored ? u"OK"_s : u"Utwórz"_s);
}

void BookPropertiesBaseWnd::CompanyChanged()
{
    UpdatePages();
}

void BookPropertiesBaseWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Relies on the derived window having added its page before the company pages; BOKClick counts
    // on the same index when it shows an error.
    PGC->setCurrentIndex(0); // the record's own page
}

void BookPropertiesBaseWnd::BOKClick()
{
    TBasicDataObject* record = Record();
    if (!record || !SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    // The record's own page is checked before anything is written, so an error here leaves the
    // objects untouched.
    if (const QString error = RecordPageError(); !error.isEmpty()) {
        PGC->setCurrentIndex(0);
        ErrorMsg(FUi, error);
        return;
    }
    // From here on the objects hold the edited values, even if a later check or the question keeps
    // the window open.
    StoreRecordPage();
    TCompany* company = RecordCompany();
    CompanyFrame->SaveToObject();
    PartnersFrame->StoreAll(true);
    // The shares are read from the partner objects, so StoreAll must have run before. For other
    // legal forms the hidden page's shares are not checked.
    if (company && company->Partners && CompanyFrame->IsPartnership())
        if (const QString error = PartnersSharesRefusal(*company->Partners); !error.isEmpty()) {
            PGC->setCurrentWidget(TSPartners);
            ErrorMsg(FUi, error);
            return;
        }
    // Asked first: a creation declined and then cancelled leaves the settings as they were.
    if (record->Id() == 0 && !ConfirmMsg(FUi, FCreationQuestion))
        return;
    if (CBSaveCompanyData->isChecked() && company) {
        AssignSettingsFromCompany(*company, Settings());
        SaveSettings(true);
    }
    done(1);
}

void BookPropertiesBaseWnd::BCancelClick()
{
    done(2);
}

void BookPropertiesBaseWnd::CancelEdits()
{
    TCompany* company = RecordCompany();
    // The backup is used once: after the restore it is dropped, and a second call does nothing.
    if (CompanyBackup && company) {
        company->Assign(*CompanyBackup);
        CompanyBackup.reset();
    }
}
