/*
 * Stores a sample record and drives the real windows over it, saving a picture at each stage: the
 * books list, the record window in both views, the new-entry menu and the properties dialog for a
 * stored and for a new record. The order matters, since the properties dialog takes its record
 * from the record window, which is given the sample's id first.
 */
#include "EwBookScreens.h"

#include "EwBookFrame.h"
#include "EwBookItemsViewModeFrame.h"
#include "EwBookPropertiesWnd.h"
#include "EwBookWindows.h"
#include "EwBookWnd.h"

#include "BookScreens.h"
#include "BookWindows.h"
#include "BookWndLogic.h"
#include "ShellBookServices.h"

#include "EwBook.h"
#include "UiServices.h"
#include "WindowPictures.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// A record of the year with a month of revenue at several rates, some entries with VAT.
std::uint32_t StoreSampleRecord(int year, int month)
{
    TEwBook record;
    record.Year.SetValue(year);
    record.Company->FullName.SetAsString(u"Przykładowa Firma Usługowa"_s);
    record.Months->FindMonth(month)->Status.SetValue(TEwBookMonth::Open);
    record.Insert();
    TEwBookMonth& target = *record.Months->FindMonth(month);
    const char16_t* names[] = {u"Kowalski Sp. z o.o.", u"Żabka Polska", u"Jan Nowak"};
    const double rates[] = {8.5, 12.0, 15.0, 3.0, 5.5, 17.0};
    for (int i = 0; i < 6; ++i) {
        TEwBookItem& e = *target.Items->CreateItem();
        e.SetInserted(true);
        // Gives the days 2, 5, 8, 11, 14 and 17, which exist in every month.
        const TDateTime day = EncodeDate(year, month, 2 + 3 * i);
        e.RevenueDate.SetValue(day);
        e.BookingDate.SetValue(day);
        e.DocumentSeqNo.SetAsString(u"FV/%1/%2"_s.arg(i + 1).arg(year));
        // Three names serve six entries: i = 3 takes the first name again.
        e.CustomerObject->Name.SetAsString(QString::fromUtf16(names[i % 3]));
        e.CustomerObject->VatId.SetAsString(u"7250012%1"_s.arg(345 + i));
        e.CustomerObject->Address.SetAsString(u"ul. Piotrkowska 1, 90-001 Łódź"_s);
        for (TDateProperty* d : {&e.VatRecordObject->VatDate, &e.VatRecordObject->InvoiceDate,
                                 &e.VatRecordObject->DateOfSale, &e.VatRecordObject->ReceptionDate})
            d->SetValue(day);
        // In grosze: 150,50 zł, 300,50 zł, ... and 40,00 zł, 120,00 zł, ...
        e.Amounts->SetAmountAtRate(Currency::FromUnits(15000 * (i + 1) + 50, 2), rates[i]);
        // Entries 0, 2 and 4 get a second amount at 12%, beside their own 8.5%, 15% and 5.5%. The
        // entry whose main rate is 12% has i = 1, so no main amount is replaced here.
        if (i % 2 == 0)
            e.Amounts->SetAmountAtRate(Currency::FromUnits(4000 * (i + 1), 2), 12.0);
        e.Remarks.SetAsString(i == 1 ? u"zaliczka"_s : QString());
    }
    // Numbering waits until all six entries exist and comes before the storing, so the stored
    // entries carry their numbers.
    record.Months->RenumberItems();
    StoreWholeEwBook(record);
    return record.Id();
}

} // namespace

bool CaptureEwBookScreens(EwBookWindows& windows, const QString& folder)
{
    ShellBookServices& services = windows.Books().Services();
    const QDate today = services.Ui().Now().date();
    const std::uint32_t id = StoreSampleRecord(today.year(), today.month());
    bool saved = true;

    // &= on bools evaluates its right side even when saved is already false, so one failed picture
    // does not stop the later ones.
    saved &= CaptureBooksList(windows.Books(), 2, folder, u"ew-books-list"_s);
    TEwBookWnd& wnd = windows.RecordWnd();
    saved &= CaptureMonthsWindow(
        wnd, id, *wnd.EwBookItemsViewModeFrame->CBOptions, [&wnd] { wnd.ViewModeChanged(); },
        folder, u"ew-book-window"_s, u"ew-book-window-vat-view"_s);

    saved &= CaptureNewEntryMenuOfNextMonth(
        wnd, [&wnd] { wnd.MonthSelected(); }, folder, u"ew-book-new-entry-menu-month-not-open"_s);

    TEwBookPropertiesWnd& properties = windows.PropertiesWnd();
    properties.Book = wnd.Book;
    properties.Prepare();
    saved &= SaveWindowPicture(properties, folder, u"ew-book-properties"_s);
    // No user is there to close the dialog, so the cancel is called directly; it restores the
    // company after Prepare.
    properties.BCancelClick();
    // A new record kept elsewhere earlier in the year, with the first entry number it offers.
    TEwBook fresh;
    fresh.Year.SetValue(today.year());
    properties.Book = &fresh;
    properties.Prepare();
    // click() acts as the user's click does, with its signals, so whatever the page ties to this
    // choice has run before the picture is taken.
    properties.EwBookFrame->RBHasExternalPredecessor->click();
    saved &= SaveWindowPicture(properties, folder, u"ew-book-properties-new-continuing"_s);
    properties.BCancelClick();
    wnd.CanCancel();
    return saved;
}
