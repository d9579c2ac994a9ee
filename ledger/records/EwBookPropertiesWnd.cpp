/*
 * Edits a book's settings, its company and its partners on three pages, working directly on the
 * objects of Book. The caller sets Book and calls Prepare, which copies the company and loads the
 * frames. OK writes the frames back and ends with code 1; cancelling puts the company copy back
 * and ends with code 2. A book whose id is 0 counts as not yet created, which changes the button
 * text and adds a confirmation.
 */
#include "EwBookPropertiesWnd.h"

#include "CompanyFrame.h"
#include "EwBookFrame.h"
#include "PartnersFrame.h"

#include "AppSettings.h"
#include "CompanyData.h"
#include "CompanyFiles.h"
#include "EwBook.h"
#include "MessageBoxes.h"
#include "Partner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TEwBookPropertiesWnd::TEwBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                           TPartnerWnd& partnerWnd, QWidget* parent)
    : TBaseForm(parent), FUi(ui)
{
    setObjectName(u"EwBookPropertiesWnd"_s);
    setWindowTitle(u"Ewidencja ryczałtu"_s);
    resize(448, 568);
    auto* layout = new QVBoxLayout(this);
    PGC = new QTabWidget(this);
    PGC->setObjectName(u"PGC"_s);
    TSEwBook = new QWidget(PGC);
    TSEwBook->setObjectName(u"TSEwBook"_s);
    auto* bookPage = new QVBoxLayout(TSEwBook);
    EwBookFrame = new TEwBookFrame(TSEwBook);
    bookPage->addWidget(EwBookFrame);
    PGC->addTab(TSEwBook, u"Ewidencja"_s);
    TSCompany = new QWidget(PGC);
    TSCompany->setObjectName(u"TSCompany"_s);
    auto* companyPage = new QVBoxLayout(TSCompany);
    CompanyFrame = new TCompanyFrame(ui, calendar, TSCompany);
    CompanyFrame->FNameAlwaysEditable = true;
    CompanyFrame->OnLegalFormChange = [this](TCompanyFrame*) { CompanyChanged(); };
    CBSaveCompanyData = new QCheckBox(
        u"Zapisz powyższe dane firmy w ustawieniach programu, aby mogły być wykorzystane również "
        u"w innych miejscach, w których będą potrzebne"_s,
        TSCompany);
    CBSaveCompanyData->setObjectName(u"CBSaveCompanyData"_s);
    companyPage->addWidget(CompanyFrame);
    companyPage->addWidget(CBSaveCompanyData);
    companyPage->addStretch(1);
    PGC->addTab(TSCompany, u"Firma"_s);
    TSPartners = new QWidget(PGC);
    TSPartners->setObjectName(u"TSPartners"_s);
    auto* partnersPage = new QVBoxLayout(TSPartners);
    PartnersFrame = new TPartnersFrame(ui, partnerWnd, TSPartners);
    partnersPage->addWidget(PartnersFrame);
    PGC->addTab(TSPartners, u"Wspólnicy"_s);
    layout->addWidget(PGC, 1);
    BOK = new QPushButton(u"Utwórz"_s, this);
    BOK->setObjectName(u"BOK"_s);
    BOK->setDefault(true);
    BCancel = new QPushButton(u"Anuluj"_s, this);
    BCancel->setObjectName(u"BCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    connect(BOK, &QPushButton::clicked, this, &TEwBookPropertiesWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEwBookPropertiesWnd::BCancelClick);
}

TEwBookPropertiesWnd::~TEwBookPropertiesWnd() = default;

// Has to run after Book is set and before each use of the dialog. The old backup is dropped first,
// so that a copy from an earlier book cannot be restored into this one. Without a book or company
// no backup is made and the frames get null.
void TEwBookPropertiesWnd::Prepare()
{
    CompanyBackup.reset();
    if (Book && Book->Company) {
        CompanyBackup = std::make_unique<TCompany>();
        CompanyBackup->Assign(*Book->Company);
    }
    EwBookFrame->Book = Book;
    EwBookFrame->LoadControls();
    CompanyFrame->FCompany = Book ? Book->Company : nullptr;
    CompanyFrame->LoadFromObject();
    PartnersFrame->SetObjectList(Book && Book->Company ? Book->Company->Partners : nullptr);
    PartnersFrame->RefreshList();
    // Proposes saving the company data only while the settings have none.
    CBSaveCompanyData->setChecked(!Settings().CompanyDataFilled());
    UpdateControlStates();
}

// The partners page follows the legal form currently chosen in the frame, even before it is saved
// to the company. For a book with id 0 the button reads "Utwórz" and ConfirmDeleteChecked is off;
// with id 7, say, it reads "OK" and the flag is on.
void TEwBookPropertiesWnd::UpdateControlStates()
{
    PGC->setTabVisible(PGC->indexOf(TSPartners), CompanyFrame->IsPartnership());
    const bool stored = Book && Book->Id() != 0;
    BOK->setText(stored ? u"OK"_s : u"Utwórz"_s);
    PartnersFrame->ConfirmDeleteChecked = stored;
}

void TEwBookPropertiesWnd::CompanyChanged()
{
    UpdateControlStates();
}

void TEwBookPropertiesWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PGC->setCurrentWidget(TSEwBook);
}

// Without a book the click does nothing and the dialog stays open.
void TEwBookPropertiesWnd::BOKClick()
{
    if (!Book)
        return;
    EwBookFrame->StoreControls();
    CompanyFrame->SaveToObject();
    PartnersFrame->StoreAll(true);
    // Comes after SaveToObject, because the settings are filled from the company object and would
    // otherwise get the data from before the edit.
    if (CBSaveCompanyData->isChecked() && Book->Company) {
        AssignSettingsFromCompany(*Book->Company, Settings());
        SaveSettings(true);
    }
    // Only a new book asks. Declining returns before done, so the dialog stays open for
    // corrections.
    if (Book->Id() == 0 &&
        !ConfirmMsg(FUi,
                    u"Przed utworzeniem ewidencji należy upewnić się, że prawidłowo "
                    u"wprowadziłeś ustawienia odnoszące się do okresu rozliczeniowego oraz do "
                    u"formy prawnej przedsiębiorstwa, gdyż nie można ich zmienić w późniejszym "
                    u"czasie. Jeśli jesteś pewien, że są one poprawne, możesz utworzyć "
                    u"ewidencję. Kontynuować?"_s))
        return;
    done(1);
}

void TEwBookPropertiesWnd::BCancelClick()
{
    if (CompanyBackup && Book && Book->Company) {
        // Copies the old values into the existing company instead of replacing the object, so
        // pointers to it, such as the one in CompanyFrame, stay valid. Dropping the backup
        // afterwards keeps a second cancel from restoring again.
        Book->Company->Assign(*CompanyBackup);
        CompanyBackup.reset();
    }
    done(2);
}

void TEwBookPropertiesWnd::reject()
{
    // Escape and the close box cancel as the button does.
    BCancelClick();
}
