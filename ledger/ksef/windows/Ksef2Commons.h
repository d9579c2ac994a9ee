#pragma once

#include "DateTime.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TMySettings;
class UiServices;

namespace Ksef2client {
class TKsef2Client;
struct TAuthDataParams;
} // namespace Ksef2client

// The authentication at the national e-invoicing service kept across restarts in the company
// settings, and the commands that make, restore, wipe and revoke it. The tokens reach the
// settings only in their protected form; a stored form that does not open counts as empty, so
// the user authenticates anew instead of sending whatever the file holds.

// --- codes between the client and the settings (the settings count from 1)

int Ksef2ModeToStored(int clientMode);
// Production (2) for a stored 3, demo (1) for anything else.
int StoredToKsef2Mode(int storedMode);
int Ksef2ContextTypeToStored(int clientType);
int StoredToKsef2ContextType(int storedType);
// The client counts 0 certificate, 1 KSeF token; the settings and frames 1 and 2.
int Ksef2CredentialTypeToStored(int clientType);
int StoredToKsef2CredentialType(int storedType);

// The text without the characters below 33 at either end.
QString TrimKsef2Text(const QString& text);
// "yyyy-mm-dd hh:nn:ss"
QString DateTimeToSecondsText(TDateTime value);

// Called with silent = true after every change of the stored authentication; the program sets
// it to its settings save. Empty: the settings keep the change in memory only.
extern std::function<void(bool silent)> OnKsef2SettingsChanged;

// --- the stored state of one settings object

bool HasCompleteStoredKsef2Auth(const TMySettings& settings);
// Throws EInvalidOperation when a token cannot be protected.
void StoreKsef2Auth(TMySettings& settings, const Ksef2client::TKsef2Client& client);
void ClearStoredKsef2Auth(TMySettings& settings);
// The tokens opened and trimmed, the codes the client's.
Ksef2client::TAuthDataParams ReadStoredKsef2Auth(const TMySettings& settings);

// The four queries over the process-wide client and settings.
bool IsKsef2Authenticated();
bool IsKsef2AuthMissing();
bool CanRestoreKsef2Auth();
bool HasStoredKsef2Auth();

// --- the commands

// What the new-authentication window gives back on OK, in the client's codes.
struct NewKsef2AuthRequest
{
    int Mode = 1;        // 1 demo, 2 production
    int ContextType = 0; // 0 NIP, 1 NIPVATUE, 2 internal
    QString Identifier;
    int CredentialType = 0; // 0 certificate, 1 KSeF token
    QString CredentialToken;
    QString CerFilePath;
    QString KeyFilePath;
    bool StoreSession = false;
    bool StoreSettings = false;
};

// The windows the commands show; the program's are in Ksef2Windows, tests script their own.
class Ksef2CommandWindows
{
public:
    virtual ~Ksef2CommandWindows() = default;
    // Initialises and shows the new-authentication window; nothing unless confirmed.
    virtual std::optional<NewKsef2AuthRequest> AskNewAuth(QWidget* parent) = 0;
    // Keeps the credential settings of the window last confirmed.
    virtual void StoreNewAuthSettings() = 0;
    // The new authentication is over: the window lets go of the token it showed.
    virtual void ForgetNewAuth() {}
    // The expired warning of the stored environment (2 demo, 3 production): 6 make a new
    // authentication, 7 restore anyway, anything else give up.
    virtual int ShowExpiredWarning(QWidget* parent, int storedMode, TDateTime validity) = 0;
    virtual int ShowException(QWidget* parent, const QString& message,
                              const Ksef2client::TKsef2Client& client) = 0;
    virtual int ShowCryptoError(QWidget* parent, const QString& message,
                                const QString& details) = 0;
    // False when cancelled.
    virtual bool AskPrivateKeyPassword(QWidget* parent, QString& password) = 0;
};

// The commands over the process-wide client (GetKsef2Client) and settings (Settings).
class Ksef2Commands
{
public:
    Ksef2Commands(UiServices& ui, Ksef2CommandWindows& windows) : FUi(ui), FWindows(windows) {}

    bool CreateNewAuth(QWidget* parent);
    bool RestoreStoredAuth(QWidget* parent);
    bool WipeStoredAuth(bool silent);
    bool RevokeAuth(QWidget* parent);
    int ShowException(const QString& message, QWidget* parent);
    int ShowCryptoError(const QString& message, QWidget* parent);
    void AskPrivateKeyPassword(QWidget* parent, QString& password, bool& cancelled);

private:
    void SettingsChanged();
    // Runs a command that talks to the service: whatever fails is shown, nothing leaves.
    bool Guarded(QWidget* parent, const std::function<bool()>& command);

    UiServices& FUi;
    Ksef2CommandWindows& FWindows;
};
