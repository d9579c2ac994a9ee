#include "BookWindows.h"

#include "BookPropertiesWnd.h"
#include "BookWnd.h"
#include "BooksListWnd.h"
#include "ShellBookServices.h"

#include "CalendarWnd.h"
#include "PartnerWnd.h"

BookWindows::BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature)
    : FUi(ui), FPrinting(printing), FServices(std::make_unique<ShellBookServices>(ui)),
      FCalendar(std::make_unique<TCalendarWnd>()),
      FPartnerWnd(std::make_unique<TPartnerWnd>(ui, *FCalendar)),
      FBookWnd(std::make_unique<TBookWnd>(*FServices, ui, printing, signature)),
      FPropertiesWnd(std::make_unique<TBookPropertiesWnd>(ui, *FCalendar, *FPartnerWnd))
{
    FBookWnd->OnProperties = [this](Lgdataspace::TBook& book, QWidget& parent) {
        FPropertiesWnd->FBook = &book;
        FPropertiesWnd->Initialise();
        // A pop-up of the book window for this showing only, also when an exception passes.
        struct Popup
        {
            TBookPropertiesWnd& Wnd;
            ~Popup() { Wnd.UninitializeDynamicPopup(); }
        } popup{*FPropertiesWnd};
        FPropertiesWnd->InitializeDynamicPopup(&parent);
        return FUi.RunModal(*FPropertiesWnd) == 1;
    };
    FBookWnd->UpdateBookMenu();
}

BookWindows::~BookWindows() = default;

std::unique_ptr<TBooksListWnd> BookWindows::MakeBooksList(int kind, QWidget* parent) const
{
    auto list = std::make_unique<TBooksListWnd>(*FBookWnd, *FPropertiesWnd, FUi, FPrinting, parent);
    list->SetBookType(kind);
    return list;
}
