#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BookWindows;
class PrintingServices;
class QWidget;
class SignaturePrompts;
class TEwBookItemTemplateWnd;
class TEwBookItemTemplatesPickWnd;
class TEwBookItemWnd;
class TXDIListWindow;
class UiServices;

namespace Lgdataspace {
class TEwBookItem;
}

// The program's lump-sum entry editor, template editor and template picker, made once. They
// answer the book windows' entry and template requests for lump-sum records from construction
// until destruction, so this must go before the book windows do.
class EwBookItemWindows
{
public:
    EwBookItemWindows(BookWindows& books, UiServices& ui, PrintingServices& printing,
                      SignaturePrompts& signature);
    ~EwBookItemWindows();

    TEwBookItemWnd& EntryWnd() const { return *FEntryWnd; }
    TEwBookItemTemplateWnd& TemplateWnd() const { return *FTemplateWnd; }
    TEwBookItemTemplatesPickWnd& PickWnd() const { return *FPickWnd; }
    // The templates list through the open-window registry; it borrows the template editor, so
    // it must be closed before these windows go.
    void ShowTemplatesList();
    // The template editor on a new template from entry, modally over parent; stored on OK.
    void SaveAsTemplate(const Lgdataspace::TEwBookItem& entry, QWidget* parent);

private:
    BookWindows& FBooks;
    UiServices& FUi;
    PrintingServices& FPrinting;
    std::unique_ptr<TEwBookItemWnd> FEntryWnd;
    std::unique_ptr<TEwBookItemTemplateWnd> FTemplateWnd;
    std::unique_ptr<TEwBookItemTemplatesPickWnd> FPickWnd;
    // The book templates' picker that lump-sum requests were added to; given back at the end.
    std::function<std::optional<std::uint32_t>(bool lumpSum)> FBookTemplatePicker;
    TXDIListWindow* FTemplatesList = nullptr; // the registry's
};

// Pictures of the lump-sum entry editor and template editor for a look by eye, over a record
// made in memory.
bool CaptureEwBookItemScreens(EwBookItemWindows& windows, const QString& folder);
