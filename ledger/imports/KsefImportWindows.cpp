/*
 * Makes the import's windows on first use, runs them modally and turns their results into the
 * values the import works with. The conversion and settings windows are tied to one settings
 * object and are dropped when the settings function returns another; the other windows are kept
 * throughout. Calls that belong to the sales-document import go to FSales, and without it they
 * give an empty result or a progress object that does nothing. InitializeKsefConversion sets the
 * months in the same window that AskKsefConversion later shows.
 */
#include "KsefImportWindows.h"

#include "ImportedBookItemsWnd.h"
#include "Ksef2Client.h"
#include "KsefConversionInvoicesMetadataWnd.h"
#include "KsefConversionWnd.h"
#include "KsefConverter.h"
#include "KsefExecutionReportWnd.h"
#include "KsefSettingsWnd.h"
#include "SiblingImportWindows.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Without the sales-document import nothing shows progress.
class NoProgress final : public ImportProgress
{
public:
    void Reset() override {}
    void SetText(const QString&) override {}
    void SetPosition(int) override {}
    void SetAbortEnabled(bool) override {}
    void Show() override {}
    bool IsShowing() const override { return false; }
    void Close() override {}
    bool Aborted() const override { return true; }
};

} // namespace

KsefImportWindows::KsefImportWindows(UiServices& ui, std::function<TMySettings&()> settings,
                                     Ksef2CommandWindows& ksefWindows)
    : FUi(ui), FSettings(std::move(settings)), FCommands(ui, ksefWindows)
{}

// Compares addresses, not contents: edits within the same settings object keep the windows. The
// first call finds no earlier address, so it only records the current one.
void KsefImportWindows::FollowSettings()
{
    const TMySettings* now = &FSettings();
    if (now == FWindowsSettings)
        return;
    // The conversion window was built over the settings window, so it has to go first.
    FConversionWnd.reset();
    FSettingsWnd.reset();
    FWindowsSettings = now;
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// their full types to delete them. Members go in reverse order of declaration, so the conversion
// window goes before the settings window.
KsefImportWindows::~KsefImportWindows() = default;

QWidget* KsefImportWindows::Owner() const
{
    // Null when no window of the application is active. It is asked anew at each use, as the
    // active window changes.
    return QApplication::activeWindow();
}

void KsefImportWindows::ReloadCompanies()
{
    if (FSales)
        FSales->ReloadCompanies();
}

std::optional<FvConversionOptions>
KsefImportWindows::AskFvConversion(int bookKind, Lgdataspace::TBookMonth* month,
                                   Lgdataspace::TEwBookMonth* ewMonth)
{
    return FSales ? FSales->AskFvConversion(bookKind, month, ewMonth) : std::nullopt;
}

std::unique_ptr<TFvToLgConverter> KsefImportWindows::NewFvConverter()
{
    return FSales ? FSales->NewFvConverter() : nullptr;
}

std::optional<ServerLogin> KsefImportWindows::AskServerLogin()
{
    return FSales ? FSales->AskServerLogin() : std::nullopt;
}

ImportProgress& KsefImportWindows::Progress()
{
    if (FSales)
        return FSales->Progress();
    // Made once and kept, so the returned reference stays valid between calls.
    if (!FProgress)
        FProgress = std::make_unique<NoProgress>();
    return *FProgress;
}

TKsefSettingsWnd& KsefImportWindows::SettingsWnd()
{
    FollowSettings();
    if (!FSettingsWnd)
        FSettingsWnd = std::make_unique<TKsefSettingsWnd>(FSettings(), FUi);
    return *FSettingsWnd;
}

TKsefConversionWnd& KsefImportWindows::ConversionWnd()
{
    FollowSettings();
    if (!FConversionWnd)
        FConversionWnd =
            std::make_unique<TKsefConversionWnd>(FUi, FCommands, SettingsWnd(), FSettings());
    return *FConversionWnd;
}

TKsefExecutionReportWnd& KsefImportWindows::ReportWnd()
{
    if (!FReportWnd)
        FReportWnd = std::make_unique<TKsefExecutionReportWnd>(FUi);
    return *FReportWnd;
}

TKsefConversionInvoicesMetadataWnd& KsefImportWindows::MetadataWnd()
{
    if (!FMetadataWnd)
        FMetadataWnd = std::make_unique<TKsefConversionInvoicesMetadataWnd>(FUi);
    return *FMetadataWnd;
}

Importedbookitems::TImportedBookItemsWnd& KsefImportWindows::ImportedItemsWnd()
{
    if (!FImportedItemsWnd)
        FImportedItemsWnd = std::make_unique<Importedbookitems::TImportedBookItemsWnd>(FUi);
    return *FImportedItemsWnd;
}

void KsefImportWindows::InitializeKsefConversion(Lgdataspace::TBookMonth* month,
                                                 Lgdataspace::TEwBookMonth* ewMonth)
{
    TKsefConversionWnd& wnd = ConversionWnd();
    wnd.FBookMonth = month;
    // The two months exclude each other: ewMonth counts only when month is null.
    wnd.FEwBookMonth = month ? nullptr : ewMonth;
    wnd.Prepare();
}

std::optional<KsefConversionOptions> KsefImportWindows::AskKsefConversion()
{
    TKsefConversionWnd& wnd = ConversionWnd();
    const TDynamicPopupScope popup(wnd, Owner());
    wnd.UpdateInterface();
    // Any result other than 1 means no options, and the import gets nullopt. The window outlives
    // the modal run, so its choices can still be read below.
    if (FUi.RunModal(wnd) != 1)
        return std::nullopt;
    return wnd.Options();
}

// The handlers capture this object, so the converter must not outlive it. The owner window is
// looked up when an error occurs, not when the converter is made.
std::unique_ptr<TKsefToLgConverter> KsefImportWindows::NewKsefConverter()
{
    auto converter = std::make_unique<Kseftolgconverter::TKsefToLgConverter>();
    converter->OnServiceError = [this](const Ksef2client::EKsef2Exception& e) {
        FCommands.ShowException(e.Message(), Owner());
    };
    converter->OnCryptoError = [this](const Ksef2client::EKsef2CryptoFailure& e) {
        FCommands.ShowCryptoError(e.Message(), Owner());
    };
    return converter;
}

bool KsefImportWindows::ShowKsefExecutionReport(const QStringList& messages)
{
    TKsefExecutionReportWnd& wnd = ReportWnd();
    const TDynamicPopupScope popup(wnd, Owner());
    // The window only borrows the caller's list, while the window itself is kept for later
    // reports; the pointer is cleared after the run so that it does not dangle.
    wnd.Report = &messages;
    wnd.LoadReport();
    const bool goOn = FUi.RunModal(wnd) == 1;
    wnd.Report = nullptr;
    return goOn;
}

bool KsefImportWindows::PickKsefInvoices(TKsefInvoiceMetadataList& invoices)
{
    // The leading :: is needed: without it the name would find this member instead of the free
    // function.
    return ::PickKsefInvoices(MetadataWnd(), FUi, invoices, Owner());
}

// A non-empty handler replaces the shared client's hook, and an empty one puts the earlier hook
// back. An empty handler with nothing saved changes nothing.
void KsefImportWindows::SetKsefExportWaitHandler(std::function<void(bool& aborted)> handler)
{
    Ksef2client::TKsef2Client& client = Ksef2client::GetKsef2Client();
    if (!handler) {
        if (FSavedExportWait)
            client.OnExportWaitExpired = *std::exchange(FSavedExportWait, std::nullopt);
        return;
    }
    // Saved only once: a second handler set before the restore must not store the first one as the
    // client's own hook. The optional also tells "nothing saved" from a saved hook that was itself
    // empty.
    if (!FSavedExportWait)
        FSavedExportWait = client.OnExportWaitExpired;
    client.OnExportWaitExpired = [handler](Ksef2client::TKsef2Client&, bool& cancel) {
        handler(cancel);
    };
}

void KsefImportWindows::ProcessMessages()
{
    // Runs pending events inside the caller's work, so other handlers may run before this returns.
    QCoreApplication::processEvents();
}

std::optional<std::vector<bool>>
KsefImportWindows::PickImportedEntries(const TBasicObjectList& entries, bool showVat,
                                       const ImportedEntryNotes& notes)
{
    return Importedbookitems::PickImportedEntries(ImportedItemsWnd(), FUi, entries, showVat,
                                                  Owner(), notes);
}
