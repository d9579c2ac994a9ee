#include "EwBookPropertiesWnd.h"

#include "EwBookFrame.h"

#include "EwBook.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TEwBookPropertiesWnd::TEwBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                           TPartnerWnd& partnerWnd, QWidget* parent)
    : BookPropertiesBaseWnd(ui, parent)
{
    setObjectName(u"EwBookPropertiesWnd"_s);
    setWindowTitle(u"Ewidencja ryczałtu"_s);
    resize(448, 568);
    QVBoxLayout* bookPage = AddPage(TSEwBook, u"TSEwBook"_s, u"Ewidencja"_s);
    EwBookFrame = new TEwBookFrame(TSEwBook);
    bookPage->addWidget(EwBookFrame);
    AddCompanyPages(calendar, partnerWnd);
    connect(BOK, &QPushButton::clicked, this, &TEwBookPropertiesWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEwBookPropertiesWnd::BCancelClick);
}

TEwBookPropertiesWnd::~TEwBookPropertiesWnd() = default;

void TEwBookPropertiesWnd::Prepare()
{
    EwBookFrame->Book = Book;
    EwBookFrame->LoadControls();
    LoadCompany(Book ? Book->Company : nullptr);
    UpdateControlStates();
}

void TEwBookPropertiesWnd::UpdateControlStates()
{
    UpdateCompanyPages(Book && Book->Id() != 0);
}

void TEwBookPropertiesWnd::CompanyChanged()
{
    UpdateControlStates();
}

void TEwBookPropertiesWnd::showEvent(QShowEvent* event)
{
    BookPropertiesBaseWnd::showEvent(event);
    PGC->setCurrentWidget(TSEwBook);
}

void TEwBookPropertiesWnd::BOKClick()
{
    if (!Book)
        return;
    EwBookFrame->StoreControls();
    if (StoreCompany(Book->Company, Book->Id() == 0,
                     u"Przed utworzeniem ewidencji należy upewnić się, że prawidłowo "
                     u"wprowadziłeś ustawienia odnoszące się do okresu rozliczeniowego oraz do "
                     u"formy prawnej przedsiębiorstwa, gdyż nie można ich zmienić w późniejszym "
                     u"czasie. Jeśli jesteś pewien, że są one poprawne, możesz utworzyć "
                     u"ewidencję. Kontynuować?"_s))
        done(1);
}

void TEwBookPropertiesWnd::BCancelClick()
{
    RestoreCompany(Book ? Book->Company : nullptr);
    done(2);
}

void TEwBookPropertiesWnd::reject()
{
    // Escape and the close box cancel as the button does.
    BCancelClick();
}
