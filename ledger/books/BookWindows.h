#pragma once

#include <memory>

class PrintingServices;
class QWidget;
class ShellBookServices;
class SignaturePrompts;
class TCalendarWnd;
class TPartnerWnd;
class TBookPropertiesWnd;
class TBookWnd;
class TBooksListWnd;
class UiServices;

// The program's book windows: the services they share and the book window and properties dialog,
// each made once and reused; the books list is made by whoever opens it (the open-window
// registry) and borrows both.
class BookWindows
{
public:
    BookWindows(UiServices& ui, PrintingServices& printing, SignaturePrompts& signature);
    ~BookWindows();

    ShellBookServices& Services() const { return *FServices; }
    TBookWnd& BookWnd() const { return *FBookWnd; }
    TBookPropertiesWnd& PropertiesWnd() const { return *FPropertiesWnd; }
    // kind: 1 books, 2 lump-sum records.
    std::unique_ptr<TBooksListWnd> MakeBooksList(int kind, QWidget* parent = nullptr) const;

private:
    UiServices& FUi;
    PrintingServices& FPrinting;
    std::unique_ptr<ShellBookServices> FServices;
    std::unique_ptr<TCalendarWnd> FCalendar;
    std::unique_ptr<TPartnerWnd> FPartnerWnd;
    std::unique_ptr<TBookWnd> FBookWnd;
    std::unique_ptr<TBookPropertiesWnd> FPropertiesWnd;
};
