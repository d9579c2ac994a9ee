/*
 * Makes the lump-sum entry editor, template editor and template picker once, and installs
 * callbacks in the book windows' services that lead to them. The picker callback is chained:
 * lump-sum requests open the picker made here, others go to the one installed before. A request to
 * save an entry as a template passes from the entry editor through SaveAsTemplate to the template
 * editor. The destructor takes the callbacks out again. A separate function shows a sample entry
 * in the same windows and saves pictures of them.
 */
#include "EwBookItemWindows.h"

#include "EwBookItemTemplateLogic.h"
#include "EwBookItemTemplateWnd.h"
#include "EwBookItemTemplatesListWnd.h"
#include "EwBookItemTemplatesPickWnd.h"
#include "EwBookItemWnd.h"

#include "BookWindows.h"
#include "EwBook.h"
#include "EwBookItemTemplate.h"
#include "ShellBookServices.h"
#include "UiServices.h"
#include "VatRecord.h"
#include "VatRecordFrame.h"
#include "WindowPictures.h"
#include "XDI.h"

#include <QApplication>
#include <QTabWidget>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The entry grid's window is the active one when it asks for an editor or a picker.
QWidget* GridWindow()
{
    // A modal window blocks the others, so a new dialog has to be placed over it and not over the
    // window beneath. With no active window the result is null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

EwBookItemWindows::EwBookItemWindows(BookWindows& books, UiServices& ui, PrintingServices& printing,
                                     SignaturePrompts& signature)
    : FBooks(books), FUi(ui), FPrinting(printing),
      FEntryWnd(std::make_unique<TEwBookItemWnd>(books.Services(), ui, books.Calendar())),
      FTemplateWnd(std::make_unique<TEwBookItemTemplateWnd>(ui, printing, signature)),
      FPickWnd(std::make_unique<TEwBookItemTemplatesPickWnd>(ui, printing))
{
    const auto editMarkings = [this](TVatRecord& record, QWidget* parent) {
        FBooks.EditSpecialMarkings(record, parent);
    };
    FEntryWnd->VatRecordFrame->EditSpecialMarkings = editMarkings;
    FTemplateWnd->EditSpecialMarkings = editMarkings;
    FEntryWnd->SaveAsTemplate = [this](TEwBookItem& entry, QWidget* parent) {
        SaveAsTemplate(entry, parent);
    };

    ShellBookServices& services = books.Services();
    services.EwEntryEditor = [this](TEwBookItem& entry) {
        return FEntryWnd->Edit(entry, GridWindow());
    };
    // The earlier picker must be saved before the slot is overwritten; saved afterwards, it would
    // be the new callback itself, and a request that is not lump-sum would call itself without
    // end.
    FBookTemplatePicker = services.TemplatePicker;
    services.TemplatePicker = [this](bool lumpSum) -> std::optional<std::uint32_t> {
        if (lumpSum)
            return FPickWnd->Pick(GridWindow());
        // Calling an empty std::function throws, so a missing earlier picker is answered with no
        // choice.
        return FBookTemplatePicker ? FBookTemplatePicker(false) : std::nullopt;
    };
    services.EwTemplatePickerReady = true;
}

EwBookItemWindows::~EwBookItemWindows()
{
    // The callbacks capture this and use the windows owned here. The members are destroyed after
    // this body, so the services let go of the callbacks while the windows still exist.
    ShellBookServices& services = FBooks.Services();
    services.EwEntryEditor = nullptr;
    services.TemplatePicker = FBookTemplatePicker;
    services.EwTemplatePickerReady = false;
}

void EwBookItemWindows::SaveAsTemplate(const TEwBookItem& entry, QWidget* parent)
{
    // The new template is a temporary that lives until EditNew returns and is destroyed right
    // after.
    FTemplateWnd->EditNew(*EwBookItemTemplateLogic::FromEwBookItem(entry), parent);
}

void EwBookItemWindows::ShowTemplatesList()
{
    XDI()->ShowForm(
        [this] { return new TEwBookItemTemplatesListWnd(FUi, FPrinting, *FTemplateWnd); },
        &FTemplatesList, 0);
}

bool CaptureEwBookItemScreens(EwBookItemWindows& windows, const QString& folder)
{
    const QDate today = QDate::currentDate();
    TEwBook book;
    book.Year.SetValue(today.year());
    book.Company->FullName.SetAsString(u"Przykładowa Firma Usługowa"_s);
    // Months are indexed from 0 while QDate counts from 1, so June, month 6, is item 5.
    TEwBookMonth& month = *book.Months->GetItem(today.month() - 1);
    // The entry editor loads an entry as editable only in an open month, so the picture shows it
    // that way.
    month.Status.SetValue(TEwBookMonth::Open);
    TEwBookItem& entry = *month.Items->CreateItem();
    entry.SetInserted(true);
    const TDateTime day = EncodeDate(today.year(), today.month(), 1);
    entry.RevenueDate.SetValue(day);
    entry.BookingDate.SetValue(day);
    entry.DocumentSeqNo.SetAsString(u"FV/1/%1"_s.arg(today.year()));
    entry.Remarks.SetAsString(u"Usługi remontowe, część materiałowa"_s);
    entry.Amounts->SetAmountAtRate(FloatToCurr(12345.67), 8.5);
    entry.Amounts->SetAmountAtRate(FloatToCurr(2500.0), 5.5);
    entry.CustomerObject->Name.SetAsString(u"Spółdzielnia Mieszkaniowa „Źródło”"_s);
    entry.CustomerObject->Address.SetAsString(u"ul. Żeromskiego 12, 25-001 Kielce"_s);
    entry.CustomerObject->VatId.SetAsString(u"6570012345"_s);
    TVatRecord& vat = *entry.VatRecordObject;
    for (TDateProperty* date :
         {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
        date->SetValue(day);
    vat.VatQualification.SetValue(Stored(Lgdataspace::VatQualificationCode::Kraj));
    TVatItem& line = *vat.Items->CreateItem();
    line.SetInserted(true);
    // The amounts agree with each other: 12345.67 net plus 987.65 tax, 8% of the net after
    // rounding, gives 13333.32 gross.
    line.NetValue.SetValue(FloatToCurr(12345.67));
    line.TaxAmount.SetValue(FloatToCurr(987.65));
    line.GrossValue.SetValue(FloatToCurr(13333.32));
    month.Items->Renumber();

    bool saved = true;
    TEwBookItemWnd& editor = windows.EntryWnd();
    // Same steps as Edit, but without running the window modally, so no user is needed to go on.
    editor.Entry = &entry;
    editor.LoadControls(true);
    saved &= SaveWindowPicture(editor, folder, u"ewbook-entry-editor"_s);
    // Cancel runs while Entry is still set. The pointer is cleared afterwards because the entry
    // belongs to the local book and ends with this function.
    editor.BCancelClick();
    editor.Entry = nullptr;

    const auto sample = EwBookItemTemplateLogic::FromEwBookItem(entry);
    sample->TemplateName.SetAsString(u"Remont – materiały"_s);
    TEwBookItemTemplateWnd& templateWnd = windows.TemplateWnd();
    templateWnd.ExternalObject = sample.get();
    templateWnd.ObjectId = 0;
    templateWnd.UpdateControls(TObjectBaseWnd::kCallersObject);
    saved &= SaveWindowPicture(templateWnd, folder, u"ewbook-template-editor"_s);
    // Showing the editor turns it to its first page: the page is picked once it is shown.
    const auto savePage = [&](int page, const QString& name) {
        templateWnd.show();
        templateWnd.PageControl->setCurrentIndex(page);
        return SaveWindowPicture(templateWnd, folder, name);
    };
    saved &= savePage(1, u"ewbook-template-editor-booking"_s);
    saved &= savePage(3, u"ewbook-template-editor-vat"_s);
    // The window holds sample without owning it, so it has to release it before sample is
    // destroyed on return.
    templateWnd.ReleaseObject();
    return saved;
}
