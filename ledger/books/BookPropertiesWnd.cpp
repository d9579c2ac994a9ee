/*
 * Builds the properties dialog of a book: its own page goes in front of the company and partners
 * pages that the base class adds. The base class decides when a record is loaded, checked and
 * stored; the overrides here answer from FBook and hand the work on the page to BookFrame.
 */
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
          u"Przed utworzeniem księgi upewnij się, że prawidłowo wprowadziłeś rok, miesiąc "
          u"początkowy i to, czy księga była wcześniej prowadzona poza programem (zakładka "
          u"„Księga”), oraz formę prawną przedsiębiorstwa (zakładka „Firma”), gdyż nie można ich "
          u"zmienić w późniejszym czasie. Jeśli jesteś pewien, że są one poprawne, możesz "
          u"utworzyć księgę. Kontynuować?"_s,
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
    // Null as long as the caller has set no book, so the base class can ask before there is one.
    return FBook ? FBook->Company : nullptr;
}

void TBookPropertiesWnd::LoadRecordPage()
{
    // Handed over at each load, since the caller may set another book between two loads.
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
