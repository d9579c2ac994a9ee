#include "BookPropertiesWnd.h"

#include "BookFrame.h"

#include "CompanyData.h"
#include "CompanyFiles.h"
#include "CompanyFrame.h"
#include "PartnersFrame.h"

#include "AppSettings.h"
#include "Book.h"
#include "MessageBoxes.h"
#include "Partner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookPropertiesWnd::TBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                       TPartnerWnd& partnerWnd, QWidget* parent)
    : TBaseForm(parent), FUi(ui)
{
    setObjectName(u"BookPropertiesWnd"_s);
    setWindowTitle(u"Księga przychodów i rozchodów"_s);
    resize(447, 546);
    auto* layout = new QVBoxLayout(this);
    PGC = new QTabWidget(this);
    PGC->setObjectName(u"PGC"_s);
    TSBook = new QWidget(PGC);
    TSBook->setObjectName(u"TSBook"_s);
    auto* bookPage = new QVBoxLayout(TSBook);
    BookFrame = new TBookFrame(TSBook);
    bookPage->addWidget(BookFrame);
    PGC->addTab(TSBook, u"Księga"_s);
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
    connect(BOK, &QPushButton::clicked, this, &TBookPropertiesWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TBookPropertiesWnd::BCancelClick);
}

TBookPropertiesWnd::~TBookPropertiesWnd() = default;

void TBookPropertiesWnd::Initialise()
{
    FBackup.reset();
    if (FBook && FBook->Company) {
        FBackup = std::make_unique<TCompany>();
        FBackup->Assign(*FBook->Company);
    }
    BookFrame->FBook = FBook;
    BookFrame->LoadFromBook();
    CompanyFrame->FCompany = FBook ? FBook->Company : nullptr;
    CompanyFrame->LoadFromObject();
    PartnersFrame->SetObjectList(FBook && FBook->Company ? FBook->Company->Partners : nullptr);
    PartnersFrame->RefreshList();
    CBSaveCompanyData->setChecked(!Settings().CompanyDataFilled());
    UpdateControls();
}

void TBookPropertiesWnd::UpdateControls()
{
    PGC->setTabVisible(PGC->indexOf(TSPartners), CompanyFrame->IsPartnership());
    const bool stored = FBook && FBook->Id() != 0;
    BOK->setText(stored ? u"OK"_s : u"Utwórz"_s);
    PartnersFrame->ConfirmDeleteChecked = stored;
}

void TBookPropertiesWnd::CompanyChanged()
{
    UpdateControls();
}

void TBookPropertiesWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PGC->setCurrentWidget(TSBook);
}

void TBookPropertiesWnd::BOKClick()
{
    if (!FBook)
        return;
    BookFrame->SaveToBook();
    CompanyFrame->SaveToObject();
    PartnersFrame->StoreAll(true);
    if (CBSaveCompanyData->isChecked() && FBook->Company) {
        AssignSettingsFromCompany(*FBook->Company, Settings());
        SaveSettings(true);
    }
    if (FBook->Id() == 0 &&
        !ConfirmMsg(FUi,
                    u"Przed utworzeniem księgi należy upewnić się, że prawidłowo "
                    u"wprowadziłeś ustawienia odnoszące się do okresu rozliczeniowego oraz do "
                    u"formy prawnej przedsiębiorstwa, gdyż nie można ich zmienić w późniejszym "
                    u"czasie. Jeśli jesteś pewien, że są one poprawne, możesz utworzyć "
                    u"księgę. Kontynuować?"_s))
        return;
    done(1);
}

void TBookPropertiesWnd::BCancelClick()
{
    if (FBackup && FBook && FBook->Company) {
        FBook->Company->Assign(*FBackup);
        FBackup.reset();
    }
    done(2);
}
