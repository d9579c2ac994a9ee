/*
 * Moves an authentication between the process-wide client and the settings, and runs the commands
 * the user gives on it. Small functions translate between the client's codes and the stored ones,
 * and the queries decide whether a command may start. Commands that change the stored data end
 * with SettingsChanged, which hands over to the program's hook. Calls that reach the service go
 * through Guarded, which turns an exception into a message and a false result.
 */
#include "Ksef2Commons.h"

#include "AppSettings.h"
#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "GuiLingo.h"
#include "Ksef2Client.h"
#include "MessageBoxes.h"
#include "UiServices.h"

using namespace Qt::StringLiterals;
using namespace Ksef2client;

std::function<void(bool silent)> OnKsef2SettingsChanged;

namespace {

constexpr const char* kSection = "KSEF2COMMONS";

QString Text(const char* key, const QStringList& args = {})
{
    return GTL_LngStrW(kSection, key, args);
}

// Stored 2 and 3 match the client's 1 and 2; any other number marks the stored set as incomplete.
bool IsStoredMode(int mode)
{
    return mode == 2 || mode == 3;
}

} // namespace

int Ksef2ModeToStored(int clientMode)
{
    return clientMode + 1;
}

int StoredToKsef2Mode(int storedMode)
{
    return storedMode == 3 ? 2 : 1;
}

int Ksef2ContextTypeToStored(int clientType)
{
    return clientType + 1;
}

// There is no range check here: 1 to 3 become 0 to 2. HasCompleteStoredKsef2Auth checks the range
// before a restore reads the value.
int StoredToKsef2ContextType(int storedType)
{
    return storedType - 1;
}

int Ksef2CredentialTypeToStored(int clientType)
{
    return clientType + 1;
}

// Only a stored 2 gives the token type; every other value falls back to the certificate.
int StoredToKsef2CredentialType(int storedType)
{
    return storedType == 2 ? 1 : 0;
}

QString TrimKsef2Text(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Spaces, tabs and line ends all lie below 33, so " \tAB C\n" becomes "AB C" with its inner
    // space kept. The first < last test stops at the end of a text made of blanks alone, which
    // gives an empty result.
    while (first < last && text[first].unicode() < 33)
        ++first;
    while (last > first && text[last - 1].unicode() < 33)
        --last;
    return text.mid(first, last - first);
}

QString DateTimeToSecondsText(TDateTime value)
{
    // The separators are fixed here so that the text does not follow regional settings. In the
    // pattern mm is the month and nn the minutes.
    TFormatSettings format;
    format.DateSeparator = u'-';
    format.TimeSeparator = u':';
    return FormatDateTime(u"yyyy-mm-dd hh:nn:ss"_s, value, format);
}

// All parts must be there: both tokens, a known mode, a context id and a context type from 1 to 3.
// The validity dates do not count, so an expired set is still complete and RestoreStoredAuth asks
// about it.
bool HasCompleteStoredKsef2Auth(const TMySettings& settings)
{
    return !TrimKsef2Text(settings.KsefSecret(&MySettingsValues::KsefStoredAccessToken))
                .isEmpty() &&
           !TrimKsef2Text(settings.KsefSecret(&MySettingsValues::KsefStoredRefreshToken))
                .isEmpty() &&
           IsStoredMode(settings.KsefStoredMode) &&
           !TrimKsef2Text(settings.KsefStoredContextId).isEmpty() &&
           settings.KsefStoredContextType >= 1 && settings.KsefStoredContextType <= 3;
}

void StoreKsef2Auth(TMySettings& settings, const TKsef2Client& client)
{
    settings.SetKsefSecret(&MySettingsValues::KsefStoredAccessToken, client.AccessToken);
    settings.KsefStoredAccessTokenValidity = client.AccessTokenValidUntil;
    settings.SetKsefSecret(&MySettingsValues::KsefStoredRefreshToken, client.RefreshToken);
    settings.KsefStoredRefreshTokenValidity = client.RefreshTokenValidUntil;
    settings.KsefStoredMode = Ksef2ModeToStored(client.Mode);
    settings.KsefStoredContextId = client.ContextValue;
    settings.KsefStoredContextType = Ksef2ContextTypeToStored(client.ContextType);
}

void ClearStoredKsef2Auth(TMySettings& settings)
{
    settings.KsefStoredAccessToken.clear();
    settings.KsefStoredAccessTokenValidity = 0;
    settings.KsefStoredRefreshToken.clear();
    settings.KsefStoredRefreshTokenValidity = 0;
    // Mode and context type go back to valid codes, not to zero; the empty tokens and context id
    // are what make the set incomplete.
    settings.KsefStoredMode = 2;
    settings.KsefStoredContextType = 1;
    settings.KsefStoredContextId.clear();
}

TAuthDataParams ReadStoredKsef2Auth(const TMySettings& settings)
{
    TAuthDataParams params;
    params.AccessToken =
        TrimKsef2Text(settings.KsefSecret(&MySettingsValues::KsefStoredAccessToken));
    params.RefreshToken =
        TrimKsef2Text(settings.KsefSecret(&MySettingsValues::KsefStoredRefreshToken));
    params.AccessTokenValidUntil = settings.KsefStoredAccessTokenValidity;
    params.RefreshTokenValidUntil = settings.KsefStoredRefreshTokenValidity;
    params.ContextValue = settings.KsefStoredContextId;
    params.ContextType = StoredToKsef2ContextType(settings.KsefStoredContextType);
    params.Mode = StoredToKsef2Mode(settings.KsefStoredMode);
    return params;
}

bool IsKsef2Authenticated()
{
    return GetKsef2Client().IsAuthenticated();
}

bool IsKsef2AuthMissing()
{
    return !IsKsef2Authenticated();
}

bool CanRestoreKsef2Auth()
{
    return !IsKsef2Authenticated() && HasCompleteStoredKsef2Auth(Settings());
}

bool HasStoredKsef2Auth()
{
    return IsKsef2Authenticated() || HasCompleteStoredKsef2Auth(Settings());
}

// --- commands

void Ksef2Commands::SettingsChanged()
{
    // Calling an empty std::function would throw, so an unset hook is skipped.
    if (OnKsef2SettingsChanged)
        OnKsef2SettingsChanged(true);
}

// Runs only while nobody is authenticated. Returns true only after the client has made the
// authentication and the settings have been dealt with; cancelling, a refusal by the client and a
// caught exception all give false.
bool Ksef2Commands::CreateNewAuth(QWidget* parent)
{
    if (!IsKsef2AuthMissing())
        return false;
    std::optional<NewKsef2AuthRequest> request = FWindows.AskNewAuth(parent);
    if (!request)
        return false;
    TCreateNewAuthParams params;
    params.ContextType = request->ContextType;
    // The context type is the index of the field that takes the identifier: 0 fills Nip, 1
    // NipVatUe, 2 InternalId. With any other type all three stay as they were.
    QString* const identifiers[] = {&params.Nip, &params.NipVatUe, &params.InternalId};
    if (request->ContextType >= 0 && request->ContextType <= 2)
        *identifiers[request->ContextType] = request->Identifier;
    params.CredentialType = request->CredentialType;
    params.KsefToken = request->CredentialToken;
    params.CertificatePath = request->CerFilePath;
    params.PrivateKeyPath = request->KeyFilePath;
    // The token in clear lives only until the client has used it.
    request->CredentialToken.fill(u'\0');
    request->CredentialToken.clear();
    // The destructor wipes the token and tells the window to let go on every way out of the
    // function, including a failed call inside Guarded.
    struct Wipe
    {
        QString& Token;
        Ksef2CommandWindows& Windows;
        ~Wipe()
        {
            Token.fill(u'\0');
            Token.clear();
            Windows.ForgetNewAuth();
        }
    } wipe{params.KsefToken, FWindows};
    return Guarded(parent, [&] {
        GetKsef2Client().SetMode(request->Mode);
        {
            // The inner block ends the wait cursor before any message box comes up.
            const WaitCursor wait(FUi);
            if (!GetKsef2Client().CreateNewAuth(params))
                return false;
        }
        TKsef2Client& client = GetKsef2Client();
        // Without StoreSession the older stored set is cleared, so a later restore cannot bring
        // back an authentication that this one replaced.
        if (request->StoreSession)
            StoreKsef2Auth(Settings(), client);
        else
            ClearStoredKsef2Auth(Settings());
        if (request->StoreSettings)
            FWindows.StoreNewAuthSettings();
        SettingsChanged();
        const bool demo = client.Mode == 1;
        if (client.Mode == 1 || client.Mode == 2) {
            // A validity of 0 means that no date is known, so the notice without a date is used.
            if (client.RefreshTokenValidUntil != 0)
                NotifyMsg(FUi,
                          Text(demo ? "DemoAuthCreatedNotifyEx" : "DeployedAuthCreatedNotifyEx",
                               {DateTimeToSecondsText(client.RefreshTokenValidUntil) + u" UTC"_s}));
            else
                NotifyMsg(FUi, Text(demo ? "DemoAuthCreatedNotify" : "DeployedAuthCreatedNotify"));
        }
        return true;
    });
}

bool Ksef2Commands::RestoreStoredAuth(QWidget* parent)
{
    if (!CanRestoreKsef2Auth())
        return false;
    const TMySettings& settings = Settings();
    const TDateTime validity = settings.KsefStoredRefreshTokenValidity;
    // A stored validity of 0 skips the warning. For a date in the past, 6 goes over to a new
    // authentication, 7 carries on to the usual prompt and any other answer gives up.
    if (validity != 0 && validity < NowUtc()) {
        const int choice = FWindows.ShowExpiredWarning(parent, settings.KsefStoredMode, validity);
        if (choice == kIdYes)
            return CreateNewAuth(parent);
        if (choice != kIdNo)
            return false;
    }
    if (!ConfirmMsg(FUi, Text("AuthRestorePrompt")))
        return false;
    TAuthDataParams params = ReadStoredKsef2Auth(Settings());
    // The client is replaced first and fetched again afterwards, so the stored tokens go into a
    // fresh one. The settings stay unchanged, so SettingsChanged is not called.
    RecreateKsef2Client();
    GetKsef2Client().RestoreAuth(params);
    params.AccessToken.fill(u'\0');
    params.RefreshToken.fill(u'\0');
    NotifyMsg(FUi, Text("AuthRestoreNotify"));
    return true;
}

// With silent set, neither the question nor the closing notice appears. Only local state goes; the
// session at the service is not revoked, which is what RevokeAuth does.
bool Ksef2Commands::WipeStoredAuth(bool silent)
{
    if (!HasStoredKsef2Auth())
        return false;
    if (!silent && !ConfirmDeleteMsg(FUi, Text("WipeAuthPrompt")))
        return false;
    {
        const WaitCursor wait(FUi);
        RecreateKsef2Client();
        ClearStoredKsef2Auth(Settings());
        SettingsChanged();
    }
    if (!silent)
        NotifyMsg(FUi, Text("WipeAuthNotify"));
    return true;
}

bool Ksef2Commands::RevokeAuth(QWidget* parent)
{
    if (!IsKsef2Authenticated())
        return false;
    if (!ConfirmDeleteMsg(FUi, Text("RevokeAuthPrompt")))
        return false;
    // The stored data is cleared only after the service has accepted the revocation. If the call
    // fails, the client and the settings stay as they are and the user can try again.
    if (!Guarded(parent, [this] {
            const WaitCursor wait(FUi);
            GetKsef2Client().RevokeCurrentSession();
            return true;
        }))
        return false;
    RecreateKsef2Client();
    ClearStoredKsef2Auth(Settings());
    SettingsChanged();
    NotifyMsg(FUi, Text("RevokeAuthNotify"));
    return true;
}

bool Ksef2Commands::Guarded(QWidget* parent, const std::function<bool()>& command)
{
    // C++ takes the first handler that matches, so the particular types stand before the general
    // ones. Each handler shows something and then falls through to the false at the end.
    try {
        return command();
    } catch (const EKsef2Exception& e) {
        ShowException(e.Message(), parent);
    } catch (const EKsef2CryptoFailure& e) {
        ShowCryptoError(e.Message(), parent);
    } catch (const Exception& e) {
        // A network failure or any other: told in its own sentence.
        ErrorMsg(FUi, e.Message());
    } catch (const std::exception&) {
        // The text of a standard exception is not shown; a general sentence takes its place.
        ErrorMsg(FUi, Text("UnexpectedFailure"));
    }
    return false;
}

int Ksef2Commands::ShowException(const QString& message, QWidget* parent)
{
    return FWindows.ShowException(parent, message, GetKsef2Client());
}

int Ksef2Commands::ShowCryptoError(const QString& message, QWidget* parent)
{
    // The details come from the client's last crypto error, so this has to run before the client
    // is recreated.
    return FWindows.ShowCryptoError(parent, message, GetKsef2Client().LastCryptoError);
}

void Ksef2Commands::AskPrivateKeyPassword(QWidget* parent, QString& password, bool& cancelled)
{
    // The flag is only ever raised here, so the caller must set it to false beforehand.
    if (!FWindows.AskPrivateKeyPassword(parent, password))
        cancelled = true;
}
