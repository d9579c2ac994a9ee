/*
 * Creates the import's windows on first use, keeps them, and runs them for the caller: it asks for
 * conversion options and for a server login, sets up a converter from the current settings, and
 * wraps the progress window as an ImportProgress. The conversion window and the two settings
 * windows are dropped together when the settings object is replaced, while the login and progress
 * windows are built without settings and stay. A modal result of 1 means accepted; other results
 * reach the caller as an empty optional.
 */
#include "SiblingImportWindows.h"

#include "AppSettings.h"
#include "FvConversionWnd.h"
#include "FvSettingsWnd.h"
#include "FvToLgConverter.h"
#include "MessageBoxes.h"
#include "UiServices.h"
#include "WmLoginWnd.h"
#include "WmProgressWnd.h"
#include "WmSettingsWnd.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

// The converter with the two libraries it reads through.
struct Libraries
{
    std::unique_ptr<TBillvaultLibrary> Billvault;
    std::unique_ptr<TStockvaultLibrary> Stockvault;
};

// Libraries is the first base so that both library objects exist before the converter gets their
// raw pointers and are destroyed only after it.
class LibraryConverter final : private Libraries, public Fvtolgconverter::TFvToLgConverter
{
public:
    // Billvault and Stockvault in the second initializer are the base's members, already filled by
    // the move, not those of the emptied parameter.
    explicit LibraryConverter(Libraries libraries)
        : Libraries(std::move(libraries)), Fvtolgconverter::TFvToLgConverter(Billvault.get(),
                                                                             Stockvault.get())
    {}
};

// The server import's progress in its window, shown over the window the user works in.
class WindowProgress final : public ImportProgress
{
public:
    explicit WindowProgress(TWmProgressWnd& window) : FWindow(window) {}
    void Reset() override
    {
        FWindow.Reset();
        FWindow.SetStatus({});
    }
    void SetText(const QString& text) override { FWindow.SetStatus(text); }
    void SetPosition(int position) override { FWindow.SetPosition(position); }
    void SetAbortEnabled(bool enabled) override { FWindow.SetAbortEnabled(enabled); }
    void Show() override
    {
        // The window is kept between imports, so its owner is looked up at each showing. show()
        // returns at once and starts no modal loop.
        FWindow.InitializeDynamicPopup(QApplication::activeWindow());
        FWindow.show();
    }
    bool IsShowing() const override { return FWindow.isVisible(); }
    void Close() override
    {
        FWindow.hide();
        FWindow.UninitializeDynamicPopup();
    }
    bool Aborted() const override { return FWindow.Aborted; }

private:
    TWmProgressWnd& FWindow;
};

} // namespace

SiblingImportWindows::SiblingImportWindows(UiServices& ui, Setup setup)
    : FUi(ui), FSetup(std::move(setup))
{}

// Defined here because deleting through unique_ptr needs the complete window types, which the
// header only forward-declares.
SiblingImportWindows::~SiblingImportWindows() = default;

QWidget* SiblingImportWindows::Owner() const
{
    return QApplication::activeWindow();
}

// Compares the address of the settings object, not its contents, so edited values alone keep the
// windows. After a replacement, references obtained earlier from the three window accessors
// dangle; fetch them anew instead of keeping them.
void SiblingImportWindows::FollowSettings()
{
    const TMySettings* now = &FSetup.Settings();
    if (now == FWindowsSettings)
        return;
    // The conversion window goes first, since it was given references to the other two.
    FConversionWnd.reset();
    FFvSettingsWnd.reset();
    FWmSettingsWnd.reset();
    FWindowsSettings = now;
}

TFvSettingsWnd& SiblingImportWindows::FvSettingsWnd()
{
    FollowSettings();
    if (!FFvSettingsWnd)
        FFvSettingsWnd = std::make_unique<TFvSettingsWnd>(FUi, FSetup.FvPage);
    return *FFvSettingsWnd;
}

TWmSettingsWnd& SiblingImportWindows::WmSettingsWnd()
{
    FollowSettings();
    if (!FWmSettingsWnd)
        FWmSettingsWnd = std::make_unique<TWmSettingsWnd>(FUi, FSetup.WmPage);
    return *FWmSettingsWnd;
}

TFvConversionWnd& SiblingImportWindows::ConversionWnd()
{
    FollowSettings();
    // The two accessors in the argument list call FollowSettings() again; the address is already
    // recorded, so nothing is reset halfway.
    if (!FConversionWnd)
        FConversionWnd = std::make_unique<TFvConversionWnd>(FUi, FSetup.Settings(), FvSettingsWnd(),
                                                            WmSettingsWnd(), FSetup.SaveSettings);
    return *FConversionWnd;
}

TWmLoginWnd& SiblingImportWindows::LoginWnd()
{
    if (!FLoginWnd)
        FLoginWnd = std::make_unique<TWmLoginWnd>();
    return *FLoginWnd;
}

TWmProgressWnd& SiblingImportWindows::ProgressWnd()
{
    if (!FProgressWnd)
        FProgressWnd = std::make_unique<TWmProgressWnd>();
    return *FProgressWnd;
}

void SiblingImportWindows::ReloadCompanies()
{
    ConversionWnd().RefreshCompanies();
}

std::optional<FvConversionOptions>
SiblingImportWindows::AskFvConversion(int bookKind, Lgdataspace::TBookMonth* month,
                                      Lgdataspace::TEwBookMonth* ewMonth)
{
    TFvConversionWnd& wnd = ConversionWnd();
    wnd.Mode = bookKind;
    wnd.BookMonth = month;
    wnd.EwBookMonth = ewMonth;
    const TDynamicPopupScope popup(wnd, Owner());
    if (FUi.RunModal(wnd) != 1)
        return std::nullopt;
    return wnd.Options();
}

// Every call makes new library objects owned by the converter. The server settings are assigned at
// this moment, so a later change needs a new converter.
std::unique_ptr<TFvToLgConverter> SiblingImportWindows::NewFvConverter()
{
    auto converter =
        std::make_unique<LibraryConverter>(Libraries{FSetup.Billvault(), FSetup.Stockvault()});
    const TMySettings& settings = FSetup.Settings();
    converter->ServerPath = settings.FvServerPath;
    converter->ServerPort = settings.FvServerPort;
    converter->UseSSL = settings.FvServerUseSSL;
    return converter;
}

std::optional<ServerLogin> SiblingImportWindows::AskServerLogin()
{
    const TMySettings& settings = FSetup.Settings();
    // Asked only when neither the TLS setting nor the address gives encryption. The second button,
    // No, is the default, so pressing Enter does not send the password in clear text.
    if (!Fvtolgconverter::ServerLoginEncrypted(settings.FvServerPath, settings.FvServerUseSSL) &&
        MsgBox(FUi,
               u"Połączenie z serwerem programu Varsona Stockroom nie jest szyfrowane: hasło "
               "zostanie wysłane otwartym tekstem i może je odczytać każdy, kto ma wgląd w ruch "
               "w sieci. Szyfrowanie (TLS) można włączyć w ustawieniach serwera.\n\nCzy mimo to "
               "zalogować się?"_s,
               MessageFlags::kYesNo | MessageFlags::kIconWarning | MessageFlags::kDefaultButton2) !=
            kIdYes)
        return std::nullopt;
    TWmLoginWnd& wnd = LoginWnd();
    int result = 0;
    {
        const TDynamicPopupScope popup(wnd, Owner());
        result = FUi.RunModal(wnd);
    }
    std::optional<ServerLogin> login;
    if (result == 1)
        login = ServerLogin{wnd.GetLogin(), wnd.GetPassword()};
    // Runs on cancel too, and only after the text has been taken into login, because the window
    // object outlives this call.
    wnd.WipePassword();
    return login;
}

ImportProgress& SiblingImportWindows::Progress()
{
    // The adapter refers to the progress window, which FollowSettings() never resets, so the
    // returned reference lasts as long as this object.
    if (!FProgress)
        FProgress = std::make_unique<WindowProgress>(ProgressWnd());
    return *FProgress;
}
