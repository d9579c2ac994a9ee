#include "BookPropertiesWnd.h"

#include "BookFrame.h"

#include "Book.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TBookPropertiesWnd::TBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                       TPartnerWnd& partnerWnd, QWidget* parent)
    : BookPropertiesBaseWnd(
          ui,
          u"Przed utworzeniem księgi należy upewnić się, że prawidłowo wprowadziłeś ustawienia "
          u"odnoszące się do okresu rozliczeniowego oraz do formy prawnej przedsiębiorstwa, gdyż "
          u"nie można ich zmienić w późniejszym czasie. Jeśli jesteś pewien, że są one poprawne, "
          u"możesz utworzyć księgę. Kontynuować?"_s,
          parent)
{
    setObjectName(u"BookPropertiesWnd"_s);
    setWindowTitle(u"Księga przychodów i rozchodów"_s);
    resize(447, 546);
    QVBoxLayout* bookPage = AddPage(TSBook, u"TSBook"_s, u"Księga"_s);
    BookFrame = new TBookFrame(TSBook);
    bookPage->addWidget(BookFrame);
    AddCompanyPages(calendar, partnerWnd);
}

TBookPropertiesWnd::~TBookPropertiesWnd() = default;

TBasicDataObject* TBookPropertiesWnd::Record() const
{
    return FBook;
}

TCompany* TBookPropertiesWnd::RecordCompany() const
{
    return FBook ? FBook->Company : nullptr;
}

void TBookPropertiesWnd::LoadRecordPage()
{
    BookFrame->FBook = FBook;
    BookFrame->LoadFromBook();
}

QString TBookPropertiesWnd::RecordPageError() const
{
    return BookFrame->InputError();
}

void TBookPropertiesWnd::StoreRecordPage()
{
    BookFrame->SaveToBook();
}
