/*
 * Fills in the lump-sum parts of the shared properties dialog: it adds the record's page to the
 * company pages and answers the base's hooks for loading, checking and storing by handing them to
 * the page's frame. The caller sets Book and then calls Prepare, as the hooks read Book only when
 * they run.
 */
#include "EwBookPropertiesWnd.h"

#include "EwBookFrame.h"

#include "EwBook.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TEwBookPropertiesWnd::TEwBookPropertiesWnd(UiServices& ui, TCalendarWnd& calendar,
                                           TPartnerWnd& partnerWnd, QWidget* parent)
    : BookPropertiesBaseWnd(
          ui,
          u"Przed utworzeniem ewidencji upewnij się, że prawidłowo wprowadziłeś rok, miesiąc "
          u"początkowy i to, czy ewidencja była wcześniej prowadzona poza programem (zakładka "
          u"„Ewidencja”), oraz formę prawną przedsiębiorstwa (zakładka „Firma”), gdyż nie "
          u"można ich zmienić w późniejszym czasie. Jeśli jesteś pewien, że są one poprawne, "
          u"możesz utworzyć ewidencję. Kontynuować?"_s,
          parent)
{
    setObjectName(u"EwBookPropertiesWnd"_s);
    setWindowTitle(u"Ewidencja ryczałtu"_s);
    resize(448, 568);
    QVBoxLayout* bookPage = AddPage(TSEwBook, u"TSEwBook"_s, u"Ewidencja"_s);
    EwBookFrame = new TEwBookFrame(TSEwBook);
    bookPage->addWidget(EwBookFrame);
    AddCompanyPages(calendar, partnerWnd);
}

TEwBookPropertiesWnd::~TEwBookPropertiesWnd() = default;

TBasicDataObject* TEwBookPropertiesWnd::Record() const
{
    return Book;
}

TCompany* TEwBookPropertiesWnd::RecordCompany() const
{
    // Without a record there is no company either; the base gets null instead of a read through a
    // null Book.
    return Book ? Book->Company : nullptr;
}

void TEwBookPropertiesWnd::LoadRecordPage()
{
    // The dialog is reused for one record after another, so the frame gets the current record
    // before its controls load; otherwise it would show the previous one.
    EwBookFrame->Book = Book;
    EwBookFrame->LoadControls();
}

QString TEwBookPropertiesWnd::RecordPageError() const
{
    return EwBookFrame->InputError();
}

void TEwBookPropertiesWnd::StoreRecordPage()
{
    EwBookFrame->StoreControls();
}

void TEwBookPropertiesWnd::reject()
{
    // Escape and the close box cancel as the button does.
    BCancelClick();
}
