/*
 * Creates the lump-sum windows and ties them together through callbacks: the record window's menu
 * gets its contributions and annual report windows, and the book windows get the record window and
 * a way to run the properties dialog. The properties dialog is made first, because the record
 * window keeps a reference to it.
 */
#include "EwBookWindows.h"

#include "EwAnnualReportWindows.h"
#include "EwBookPropertiesWnd.h"
#include "EwBookWnd.h"

#include "BookWindows.h"
#include "EwZUSForm.h"
#include "ShellBookServices.h"

#include "UiServices.h"

EwBookWindows::EwBookWindows(BookWindows& bookWindows, UiServices& ui, PrintingServices& printing,
                             SignaturePrompts& signature, TEwZUSWnd& zusWnd)
    : FBookWindows(bookWindows), FUi(ui), FZUSWnd(zusWnd),
      FPropertiesWnd(std::make_unique<TEwBookPropertiesWnd>(ui, bookWindows.Calendar(),
                                                            bookWindows.PartnerWnd())),
      FRecordWnd(std::make_unique<TEwBookWnd>(bookWindows.Services(), ui, printing, signature,
                                              *FPropertiesWnd))
{
    FRecordWnd->OnContributions = [this](Lgdataspace::TEwBook& book, int month, QWidget& parent) {
        // The window must not keep the record once it is closed, whatever the way out.
        struct Release
        {
            TEwZUSWnd& Wnd;
            ~Release() { Wnd.EwBook = nullptr; }
        } release{FZUSWnd};
        FZUSWnd.EwBook = &book;
        FZUSWnd.Month = month;
        FZUSWnd.Initialize();
        const TDynamicPopupScope popup(FZUSWnd, &parent);
        return FUi.RunModal(FZUSWnd) == 1;
    };
    FRecordWnd->OnAnnualReport = &ShowEwAnnualReport;
    // The record window was built while its hooks were still empty, which left their actions off;
    // this call turns them on.
    FRecordWnd->UpdateBookMenu();
    bookWindows.SetEwBookWindows(FRecordWnd.get(),
                                 [this](Lgdataspace::TEwBook& book, QWidget* parent) {
                                     FPropertiesWnd->Book = &book;
                                     FPropertiesWnd->Prepare();
                                     const TDynamicPopupScope popup(*FPropertiesWnd, parent);
                                     return FUi.RunModal(*FPropertiesWnd) == 1;
                                 });
}

EwBookWindows::~EwBookWindows()
{
    // The registered callback captures this object, so it is withdrawn here, before the members it
    // uses are destroyed.
    FBookWindows.SetEwBookWindows(nullptr, {});
}
