/*
 * Keeps the printing objects, signature prompts and calendar in one static holder and makes each
 * when it is first asked for. Feature windows register a release function here when they are made.
 * ReleaseProgramWindows runs those functions in reverse order and only then frees the services,
 * because the windows may still refer to them.
 */
#include "ProgramServices.h"

#include "AppCommons.h"
#include "CalendarWnd.h"
#include "CompanyFiles.h"
#include "DocumentOutput.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "PdfPreviewWnd.h"
#include "PreviewProgressWnd.h"
#include "PrintPreviewWnd.h"
#include "PrintRangeWnd.h"
#include "PrintingCoreServices.h"
#include "ShellServices.h"
#include "SignaturePrompts.h"
#include "UiServices.h"

#include <QInputDialog>
#include <QLineEdit>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Until the program installs its signature windows, the certificate comes from a file dialog and
// its password from a password box.
class FileSignaturePrompts final : public SignaturePrompts
{
public:
    explicit FileSignaturePrompts(UiServices& ui) : FUi(ui) {}

    bool AskSignature(Signature& signature) override
    {
        FileDialogRequest request;
        request.Title = u"Podpis cyfrowy"_s;
        request.Filter = u"Certyfikaty PKCS#12 (*.p12;*.pfx)|*.p12;*.pfx|Wszystkie pliki (*.*)|*"_s;
        const std::optional<FileDialogResult> chosen = FUi.OpenFile(request);
        // A cancelled dialog and an empty file list both count as refusal and leave the signature
        // as it was.
        if (!chosen || chosen->Files.isEmpty())
            return false;
        signature.CertificateFile = chosen->Files.front().trimmed();
        return !signature.CertificateFile.isEmpty();
    }

    bool AskCertificatePassword(QString& password) override
    {
        QInputDialog dialog;
        dialog.setObjectName(u"CertificatePasswordWnd"_s);
        dialog.setWindowTitle(u"Hasło certyfikatu"_s);
        dialog.setLabelText(u"Hasło:"_s);
        dialog.setTextEchoMode(QLineEdit::Password);
        // An empty password counts as refusal even after OK; the caller's string is written only
        // on success.
        if (FUi.RunModal(dialog) != QDialog::Accepted || dialog.textValue().isEmpty())
            return false;
        password = dialog.textValue();
        return true;
    }

private:
    UiServices& FUi;
};

// The shared preview with its page-range window, the progress and the output layer under them.
struct Printing
{
    // Members are built in the order they are declared, not in the order written here. Progress
    // has to precede Output, which takes its address, Range has to precede the two previews, and
    // Services comes last because it refers to the output and both previews. Destruction runs the
    // other way round.
    explicit Printing(UiServices& ui) : Output(ui, &Progress) {}

    TPreviewProgressWnd Progress;
    TPrintRangeWnd Range{ShellUi()};
    TPrintPreviewWnd Preview{ShellUi(), Range};
    TPdfPreviewWnd PdfPreview{ShellUi(), Range};
    DocumentOutput Output;
    PrintingCoreServices Services{Output, Preview, &PdfPreview};
};

struct Services
{
    std::unique_ptr<Printing> Print;
    std::unique_ptr<SignaturePrompts> Signature;
    std::unique_ptr<TCalendarWnd> Calendar;
    std::vector<std::function<void()>> Releases;
};

Services& Program()
{
    static Services services;
    return services;
}

} // namespace

PrintingServices& ProgramPrinting()
{
    std::unique_ptr<Printing>& print = Program().Print;
    if (!print)
        print = std::make_unique<Printing>(ShellUi());
    return print->Services;
}

SignaturePrompts& ProgramSignaturePrompts()
{
    std::unique_ptr<SignaturePrompts>& signature = Program().Signature;
    if (!signature)
        signature = std::make_unique<FileSignaturePrompts>(ShellUi());
    return *signature;
}

// Destroys the prompts held so far, so a reference obtained earlier from ProgramSignaturePrompts
// is no longer valid. Install before the first window asks for them. After a null pointer the next
// request makes the file-based prompts again.
void InstallProgramSignaturePrompts(std::unique_ptr<SignaturePrompts> prompts)
{
    Program().Signature = std::move(prompts);
}

TCalendarWnd& ProgramCalendar()
{
    std::unique_ptr<TCalendarWnd>& calendar = Program().Calendar;
    if (!calendar) {
        calendar = std::make_unique<TCalendarWnd>();
        ApplyProgramTexts(*calendar);
    }
    return *calendar;
}

void RunProgramCalc(TCalcType type)
{
    TCalcLauncher(MyApp().Directory(), ProgramCalcHooks(ShellUi())).RunCalc(type);
}

bool ProgramCalcInstalled(TCalcType type)
{
    return TCalcLauncher(MyApp().Directory(), {}).IsCalcInstalled(type);
}

void ApplyProgramTexts(QWidget& window)
{
    // Without a bound language library the window keeps the texts it was built with.
    if (Guilingo().IsBound())
        LG_ENTRY(Guilingo(), GTL_UpdateMe)(&window);
}

void AtProgramWindowsRelease(std::function<void()> release)
{
    Program().Releases.push_back(std::move(release));
}

void ReleaseProgramWindows()
{
    Services& services = Program();
    // A window's release may register no more, but take the list first all the same.
    std::vector<std::function<void()>> releases = std::move(services.Releases);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    services.Releases.clear();
    // Latest first: registered as A, B, C, they run as C, B, A, so a window made on top of an
    // earlier one goes before it.
    for (auto it = releases.rbegin(); it != releases.rend(); ++it)
        (*it)();
    // Only after the windows are gone. An accessor called later than this would make its service
    // anew.
    services.Calendar.reset();
    services.Signature.reset();
    services.Print.reset();
}
