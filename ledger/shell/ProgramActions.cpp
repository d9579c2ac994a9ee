#include "ProgramActions.h"

#include "AppSettingsWnd.h"
#include "BookWindows.h"
#include "BooksListWnd.h"
#include "CompanyFiles.h"
#include "LG1260VR26.h"
#include "MainActionHandlers.h"
#include "UiServices.h"
#include "XDI.h"

#include <QApplication>

#include <memory>

#include "DocumentOutput.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingCoreServices.h"
#include "SignaturePrompts.h"

namespace {

void OpenSettings(TLG1260VR26& window)
{
    TAppSettingsWnd settingsWnd(window.Ui(), &window);
    if (window.Ui().RunModal(settingsWnd) == QDialog::Accepted) {
        WaitCursor wait(window.Ui());
        SaveSettings(false);
    }
    window.UpdateTitle();
}

// The book windows print and save PDF files unsigned; no signature is asked for.
class NoSignaturePrompts final : public SignaturePrompts
{
public:
    bool AskSignature(Signature&) override { return false; }
    bool AskCertificatePassword(QString&) override { return false; }
};

// The printing the book windows hand their printouts to, made with the first book window.
struct BookPrinting
{
    explicit BookPrinting(UiServices& ui)
        : Output(ui, nullptr), RangeWnd(ui), PreviewWnd(ui, RangeWnd), Printing(Output, PreviewWnd)
    {}
    DocumentOutput Output;
    TPrintRangeWnd RangeWnd;
    TPrintPreviewWnd PreviewWnd;
    PrintingCoreServices Printing;
    NoSignaturePrompts Signature;
};

void OpenBooks(TLG1260VR26& window)
{
    static TXDIListWindow* books = nullptr;
    BookWindows& windows = ProgramBookWindows(window.Ui());
    XDI()->ShowForm([&windows] { return windows.MakeBooksList(1).release(); }, &books, 0);
}

} // namespace

BookWindows& ProgramBookWindows(UiServices& ui)
{
    // Windows must go before the application object: they are let go when the program quits.
    static std::unique_ptr<BookPrinting> printing;
    static std::unique_ptr<BookWindows> windows;
    if (!windows) {
        printing = std::make_unique<BookPrinting>(ui);
        windows = std::make_unique<BookWindows>(ui, printing->Printing, printing->Signature);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            windows.reset();
            printing.reset();
        });
    }
    return *windows;
}

void RegisterProgramActions()
{
    RegisterMainActionHandler(u"ASettings", &OpenSettings);
    RegisterMainActionHandler(u"ABooks", &OpenBooks);
}
