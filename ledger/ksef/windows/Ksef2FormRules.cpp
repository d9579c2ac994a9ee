/*
 * Holds the decisions behind the KSeF forms without touching a widget. Loading and storing find
 * the environment's row in a table of member pointers, so demo and production share one code path.
 * Reading a form turns the windows' ids into the client's codes, and the input check reports
 * through UiServices, stopping at the first refusal. The windows count environments, context types
 * and credential types differently from the client, so values must pass through the mapping
 * functions here.
 */
#include "Ksef2FormRules.h"

#include "AppSettings.h"
#include "GuiLingo.h"
#include "MessageBoxes.h"
#include "UiServices.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using V = MySettingsValues;

// The settings of one environment, demo first.
struct EnvironmentSettings
{
    int Environment;
    // Pointers to members: a row names which settings field to use and holds no value itself.
    std::int32_t V::*CredentialType;
    QString V::*CredentialToken;
    QString V::*AccessCerFilePath;
    QString V::*AccessKeyFilePath;
    QString V::*OfflineCerFilePath;
    QString V::*OfflineKeyFilePath;
};

// Each row must list its pointers in the order of the fields above; the QString ones share a type,
// so the compiler would not notice two swapped.
constexpr EnvironmentSettings kEnvironments[] = {
    {2, &V::KsefDemoCredentialType, &V::KsefDemoCredentialToken, &V::KsefDemoAccessCerFilePath,
     &V::KsefDemoAccessKeyFilePath, &V::KsefDemoOfflineCerFilePath, &V::KsefDemoOfflineKeyFilePath},
    {3, &V::KsefCredentialType, &V::KsefCredentialToken, &V::KsefAccessCerFilePath,
     &V::KsefAccessKeyFilePath, &V::KsefOfflineCerFilePath, &V::KsefOfflineKeyFilePath},
};

// Returns null for an environment without a row, such as 0; callers test for it before using the
// row.
const EnvironmentSettings* Find(int environment)
{
    for (const EnvironmentSettings& e : kEnvironments)
        if (e.Environment == environment)
            return &e;
    return nullptr;
}

bool Confirmed(UiServices& ui, const char* section, const char* key)
{
    return ConfirmDoubtfulMsg(ui, GTL_LngStrW(section, key));
}

} // namespace

std::optional<Ksef2AccessCredentials> LoadKsef2AccessCredentials(const TMySettings& settings,
                                                                 int environment)
{
    const EnvironmentSettings* e = Find(environment);
    if (!e)
        return std::nullopt;
    Ksef2AccessCredentials credentials;
    // e->CredentialType binds first, so this reads settings.*(e->CredentialType).
    credentials.CredentialTypeId = settings.*e->CredentialType;
    // The token goes through the secret accessor, which takes the member pointer; reading the
    // field directly would bypass it.
    credentials.CredentialToken = settings.KsefSecret(e->CredentialToken);
    credentials.CerFilePath = settings.*e->AccessCerFilePath;
    credentials.KeyFilePath = settings.*e->AccessKeyFilePath;
    return credentials;
}

void StoreKsef2AccessCredentials(TMySettings& settings, int environment,
                                 const Ksef2AccessCredentials& credentials)
{
    // Set before the lookup, so it is recorded even when no environment is chosen and the function
    // returns early.
    settings.KsefConfigure = true;
    const EnvironmentSettings* e = Find(environment);
    if (!e)
        return;
    settings.KsefMode = environment;
    settings.*e->CredentialType = credentials.CredentialTypeId;
    settings.SetKsefSecret(e->CredentialToken, TrimKsef2Text(credentials.CredentialToken));
    settings.*e->AccessCerFilePath = credentials.CerFilePath;
    settings.*e->AccessKeyFilePath = credentials.KeyFilePath;
}

std::optional<Ksef2CertificatePaths> LoadKsef2OfflinePaths(const TMySettings& settings,
                                                           int environment)
{
    const EnvironmentSettings* e = Find(environment);
    if (!e)
        return std::nullopt;
    return Ksef2CertificatePaths{settings.*e->OfflineCerFilePath, settings.*e->OfflineKeyFilePath};
}

void StoreKsef2OfflinePaths(TMySettings& settings, int environment,
                            const Ksef2CertificatePaths& paths)
{
    settings.KsefConfigure = true;
    const EnvironmentSettings* e = Find(environment);
    if (!e)
        return;
    // Storing offline paths also makes this environment the current mode, just as storing access
    // credentials does.
    settings.KsefMode = environment;
    settings.*e->OfflineCerFilePath = paths.CerFilePath;
    settings.*e->OfflineKeyFilePath = paths.KeyFilePath;
}

int Ksef2FormMode(int environment, int noneMode)
{
    switch (environment) {
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return noneMode;
    }
}

// Ids 2 and 3 become 1 and 2; id 1 gives 0, and so does an unset id.
int Ksef2FormContextType(int contextTypeId)
{
    return contextTypeId == 2 || contextTypeId == 3 ? contextTypeId - 1 : 0;
}

NewKsef2AuthRequest ReadKsef2SessionForm(const Ksef2SessionForm& form)
{
    NewKsef2AuthRequest request;
    request.Mode = Ksef2FormMode(form.Environment, 1);
    request.ContextType = Ksef2FormContextType(form.ContextTypeId);
    request.Identifier = TrimKsef2Text(form.Identifier);
    // Only id 2 means a token; any other id, 0 included, is read as a certificate. The fields of
    // the other credential kind stay at their defaults in the request.
    request.CredentialType = form.CredentialTypeId == 2 ? 1 : 0;
    if (request.CredentialType == 1) {
        request.CredentialToken = TrimKsef2Text(form.CredentialToken);
    } else {
        request.CerFilePath = form.CerFilePath;
        request.KeyFilePath = form.KeyFilePath;
    }
    request.StoreSession = form.StoreSession;
    request.StoreSettings = form.StoreSettings;
    return request;
}

// The order matters: empty inputs are refused before the disk is asked about the files, so a user
// never gets a missing-file prompt for a blank path.
Ksef2FormCheck CheckKsef2FormInputs(const Ksef2FormInputs& inputs, UiServices& ui,
                                    const char* section)
{
    const auto refuse = [&](const char* key, Ksef2FormField focus) {
        ErrorMsg(ui, GTL_LngStrW(section, key));
        return Ksef2FormCheck{false, focus};
    };
    if (TrimKsef2Text(inputs.Identifier).isEmpty())
        return refuse("ErrorNoIdentifier", Ksef2FormField::Identifier);
    if (inputs.CheckCertificate) {
        if (TrimKsef2Text(inputs.CerFilePath).isEmpty())
            return refuse("ErrorNoCerFilePath", Ksef2FormField::CerFilePath);
        if (TrimKsef2Text(inputs.KeyFilePath).isEmpty())
            return refuse("ErrorNoKeyFilePath", Ksef2FormField::KeyFilePath);
        // A missing file is a question, not an error. If both files are missing the user is asked
        // twice, and declining the first prompt skips the second.
        if (!QFileInfo::exists(inputs.CerFilePath) &&
            !Confirmed(ui, section, "NonExistentCerFilePrompt"))
            return {false, Ksef2FormField::None};
        if (!QFileInfo::exists(inputs.KeyFilePath) &&
            !Confirmed(ui, section, "NonExistentKeyFilePrompt"))
            return {false, Ksef2FormField::None};
    }
    if (inputs.CheckToken && TrimKsef2Text(inputs.CredentialToken).isEmpty())
        return refuse("ErrorNoCredentialToken", Ksef2FormField::CredentialToken);
    // The defaults mean passed, with no control to focus.
    return {};
}

QString Ksef2DefaultContextId(const TMySettings& settings)
{
    QString id;
    // Compares plain ASCII ranges because QChar's isLetterOrNumber would also let through letters
    // such as Ł. "PL 123-45" becomes "PL12345"; an identifier with no such characters gives an
    // empty string.
    for (const QChar c : settings.KsefDefaultContextId())
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            id += c;
    return id;
}
