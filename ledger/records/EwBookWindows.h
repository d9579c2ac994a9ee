#pragma once

#include <memory>

class BookWindows;
class PrintingServices;
class SignaturePrompts;
class TCalendarWnd;
class TEwBookPropertiesWnd;
class TEwBookWnd;
class TEwHealthContributionWnd;
class TEwZUSWnd;
class TPartnerWnd;
class UiServices;

// The program's lump-sum record windows, each made once and reused: the record window and the
// properties dialog, with the contributions window the record window opens. They share the book
// windows' services, and the books list reaches them through the book windows while this set
// lives.
class EwBookWindows
{
public:
    EwBookWindows(BookWindows& bookWindows, UiServices& ui, PrintingServices& printing,
                  SignaturePrompts& signature);
    ~EwBookWindows();

    TEwBookWnd& RecordWnd() const { return *FRecordWnd; }
    TEwBookPropertiesWnd& PropertiesWnd() const { return *FPropertiesWnd; }
    BookWindows& Books() const { return FBookWindows; }

private:
    BookWindows& FBookWindows;
    UiServices& FUi;
    std::unique_ptr<TCalendarWnd> FCalendar;
    std::unique_ptr<TPartnerWnd> FPartnerWnd;
    std::unique_ptr<TEwBookPropertiesWnd> FPropertiesWnd;
    std::unique_ptr<TEwHealthContributionWnd> FHealthWnd;
    std::unique_ptr<TEwZUSWnd> FZUSWnd;
    std::unique_ptr<TEwBookWnd> FRecordWnd;
};
