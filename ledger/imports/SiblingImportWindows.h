#pragma once

#include "InvoiceImportWindows.h"
#include "SettingsPageWnd.h"
#include "SiblingLibraries.h"

#include <functional>
#include <memory>
#include <optional>

class TFvConversionWnd;
class TFvSettingsWnd;
class TMySettings;
class TWmLoginWnd;
class TWmProgressWnd;
class TWmSettingsWnd;
class UiServices;
class QWidget;

// The sales-document import's windows and converter as the entry grid's import drives them:
// the import window with its two settings windows, the server's login and progress windows,
// made on first use and kept (made anew when the program's settings object is replaced).
class SiblingImportWindows
{
public:
    struct Setup
    {
        std::function<TMySettings&()> Settings;
        // The program's settings pages of the invoicing program and of the server.
        TSettingsPageWnd::PageMaker FvPage;
        TSettingsPageWnd::PageMaker WmPage;
        // Writes the settings file.
        std::function<void()> SaveSettings;
        std::function<std::unique_ptr<TBillvaultLibrary>()> Billvault = &BoundBillvault;
        std::function<std::unique_ptr<TStockvaultLibrary>()> Stockvault = &BoundStockvault;
    };
    SiblingImportWindows(UiServices& ui, Setup setup);
    ~SiblingImportWindows();

    void ReloadCompanies();
    std::optional<FvConversionOptions> AskFvConversion(int bookKind, Lgdataspace::TBookMonth* month,
                                                       Lgdataspace::TEwBookMonth* ewMonth);
    std::unique_ptr<TFvToLgConverter> NewFvConverter();
    // The password box is emptied as soon as its text is taken.
    std::optional<ServerLogin> AskServerLogin();
    ImportProgress& Progress();

    TFvConversionWnd& ConversionWnd();
    TFvSettingsWnd& FvSettingsWnd();
    TWmSettingsWnd& WmSettingsWnd();
    TWmLoginWnd& LoginWnd();
    TWmProgressWnd& ProgressWnd();

private:
    QWidget* Owner() const;
    void FollowSettings();

    UiServices& FUi;
    Setup FSetup;
    const TMySettings* FWindowsSettings = nullptr;
    std::unique_ptr<TFvSettingsWnd> FFvSettingsWnd;
    std::unique_ptr<TWmSettingsWnd> FWmSettingsWnd;
    std::unique_ptr<TFvConversionWnd> FConversionWnd;
    std::unique_ptr<TWmLoginWnd> FLoginWnd;
    std::unique_ptr<TWmProgressWnd> FProgressWnd;
    std::unique_ptr<ImportProgress> FProgress;
};
