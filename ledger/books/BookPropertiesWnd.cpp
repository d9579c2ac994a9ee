#include "BookPropertiesWnd.h"

#include "BookFrame.h"

#include "Book.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookPropertiesWnd::TBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                       TPartnerWnd& partnerWnd, QWidget* parent)
    : BookPropertiesBaseWnd(ui, parent)
{
    setObjectName(u"BookPropertiesWnd"_s);
    setWindowTitle(u"Księga przychodów i rozchodów"_s);
    resize(447, 546);
    QVBoxLayout* bookPage = AddPage(TSBook, u"TSBook"_s, u"Księga"_s);
    BookFrame = new TBookFrame(TSBook);
    bookPage->addWidget(BookFrame);
    AddCompanyPages(calendar, partnerWnd);
    connect(BOK, &QPushButton::clicked, this, &TBookPropertiesWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TBookPropertiesWnd::BCancelClick);
}

TBookPropertiesWnd::~TBookPropertiesWnd() = default;

void TBookPropertiesWnd::Initialise()
{
    BookFrame->FBook = FBook;
    BookFrame->LoadFromBook();
    LoadCompany(FBook ? FBook->Company : nullptr);
    UpdateControls();
}

void TBookPropertiesWnd::UpdateControls()
{
    UpdateCompanyPages(FBook && FBook->Id() != 0);
}

void TBookPropertiesWnd::CompanyChanged()
{
    UpdateControls();
}

void TBookPropertiesWnd::showEvent(QShowEvent* event)
{
    BookPropertiesBaseWnd::showEvent(event);
    PGC->setCurrentWidget(TSBook);
}

void TBookPropertiesWnd::BOKClick()
{
    if (!FBook)
        return;
    BookFrame->SaveToBook();
    if (StoreCompany(FBook->Company, FBook->Id() == 0,
                     u"Przed utworzeniem księgi należy upewnić się, że prawidłowo "
                     u"wprowadziłeś ustawienia odnoszące się do okresu rozliczeniowego oraz do "
                     u"formy prawnej przedsiębiorstwa, gdyż nie można ich zmienić w późniejszym "
                     u"czasie. Jeśli jesteś pewien, że są one poprawne, możesz utworzyć "
                     u"księgę. Kontynuować?"_s))
        done(1);
}

void TBookPropertiesWnd::BCancelClick()
{
    RestoreCompany(FBook ? FBook->Company : nullptr);
    done(2);
}
