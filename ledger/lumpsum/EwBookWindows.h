#pragma once

#include <memory>

class BookWindows;
class PrintingServices;
class SignaturePrompts;
class TEwBookPropertiesWnd;
class TEwBookWnd;
class TEwZUSWnd;
class UiServices;

// The program's lump-sum record windows, each made once and reused: the record window and the
// properties dialog. They share the book windows' services, calendar and partner window, open the
// contributions window they are lent, and the books list reaches them through the book windows
// while this set lives.
class EwBookWindows
{
public:
    EwBookWindows(BookWindows& bookWindows, UiServices& ui, PrintingServices& printing,
                  SignaturePrompts& signature, TEwZUSWnd& zusWnd);
    ~EwBookWindows();

    TEwBookWnd& RecordWnd() const { return *FRecordWnd; }
    TEwBookPropertiesWnd& PropertiesWnd() const { return *FPropertiesWnd; }
    BookWindows& Books() const { return FBookWindows; }

private:
    BookWindows& FBookWindows;
    UiServices& FUi;
    TEwZUSWnd& FZUSWnd;
    std::unique_ptr<TEwBookPropertiesWnd> FPropertiesWnd;
    std::unique_ptr<TEwBookWnd> FRecordWnd;
};
