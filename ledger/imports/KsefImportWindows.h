#pragma once

#include "InvoiceImportWindows.h"
#include "Ksef2Commons.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SiblingImportWindows;
class TBasicObjectList;
class TKsefConversionInvoicesMetadataWnd;
class TKsefConversionWnd;
class TKsefExecutionReportWnd;
class TKsefSettingsWnd;
class TMySettings;
class UiServices;
class QWidget;

namespace Ksef2client {
class TKsef2Client;
}

namespace Importedbookitems {
class TImportedBookItemsWnd;
}

// The import windows and converters as the entry grid's import drives them, made on first use
// and kept: those of the e-invoice import here, the sales-document import's through
// SiblingImportWindows.
class KsefImportWindows final : public InvoiceImportWindows
{
public:
    // settings gives the program's settings object at the moment; it is made anew when the
    // settings are reloaded, and the windows that edit it are made anew with it.
    KsefImportWindows(UiServices& ui, std::function<TMySettings&()> settings,
                      Ksef2CommandWindows& ksefWindows);
    ~KsefImportWindows() override;

    // The sales-document import's windows (not owned); without them its action stays off.
    void SetSalesImport(SiblingImportWindows* windows) { FSales = windows; }
    bool HasSalesImport() const override { return FSales != nullptr; }
    void ReloadCompanies() override;
    std::optional<FvConversionOptions> AskFvConversion(int bookKind, Lgdataspace::TBookMonth* month,
                                                       Lgdataspace::TEwBookMonth* ewMonth) override;
    std::unique_ptr<TFvToLgConverter> NewFvConverter() override;
    std::optional<ServerLogin> AskServerLogin() override;
    ImportProgress& Progress() override;

    void InitializeKsefConversion(Lgdataspace::TBookMonth* month,
                                  Lgdataspace::TEwBookMonth* ewMonth) override;
    std::optional<KsefConversionOptions> AskKsefConversion() override;
    std::unique_ptr<TKsefToLgConverter> NewKsefConverter() override;
    bool ShowKsefExecutionReport(const QStringList& messages) override;
    bool PickKsefInvoices(TKsefInvoiceMetadataList& invoices) override;
    void SetKsefExportWaitHandler(std::function<void(bool& aborted)> handler) override;
    void ProcessMessages() override;

    // "Dokumenty do zaksięgowania" over the entries of any import.
    std::optional<std::vector<bool>> PickImportedEntries(const TBasicObjectList& entries,
                                                         bool showVat,
                                                         const ImportedEntryNotes& notes = {});

    TKsefConversionWnd& ConversionWnd();
    TKsefSettingsWnd& SettingsWnd();
    TKsefExecutionReportWnd& ReportWnd();
    TKsefConversionInvoicesMetadataWnd& MetadataWnd();
    Importedbookitems::TImportedBookItemsWnd& ImportedItemsWnd();

private:
    // The window the import's windows show over: the one the user works in.
    QWidget* Owner() const;

    // Drops the windows made over another settings object than the current one.
    void FollowSettings();

    UiServices& FUi;
    std::function<TMySettings&()> FSettings;
    const TMySettings* FWindowsSettings = nullptr;
    Ksef2Commands FCommands;
    std::unique_ptr<TKsefSettingsWnd> FSettingsWnd;
    std::unique_ptr<TKsefConversionWnd> FConversionWnd;
    std::unique_ptr<TKsefExecutionReportWnd> FReportWnd;
    std::unique_ptr<TKsefConversionInvoicesMetadataWnd> FMetadataWnd;
    std::unique_ptr<Importedbookitems::TImportedBookItemsWnd> FImportedItemsWnd;
    std::unique_ptr<ImportProgress> FProgress;
    SiblingImportWindows* FSales = nullptr;
    // The client's export-wait hook before the import put its own.
    std::optional<std::function<void(Ksef2client::TKsef2Client&, bool&)>> FSavedExportWait;
};
