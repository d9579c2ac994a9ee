#pragma once

#include "Ksef2Commons.h"

#include <QString>

#include <optional>

class TMySettings;
class UiServices;

// The rules of the KSeF windows that collect an environment, a context and credentials, apart
// from their widgets. Environments are counted as the settings do: 2 demo, 3 production, 0 when
// no radio button is checked.

// The credentials kept per environment for a new authentication.
struct Ksef2AccessCredentials
{
    int CredentialTypeId = 1; // 1 certificate, 2 token
    QString CredentialToken;  // in clear
    QString CerFilePath;
    QString KeyFilePath;
};
// Nothing for environment 0.
std::optional<Ksef2AccessCredentials> LoadKsef2AccessCredentials(const TMySettings& settings,
                                                                 int environment);
// KsefConfigure always; the rest only for environment 2 or 3. The token is kept protected.
void StoreKsef2AccessCredentials(TMySettings& settings, int environment,
                                 const Ksef2AccessCredentials& credentials);

struct Ksef2CertificatePaths
{
    QString CerFilePath;
    QString KeyFilePath;
};
std::optional<Ksef2CertificatePaths> LoadKsef2OfflinePaths(const TMySettings& settings,
                                                           int environment);
void StoreKsef2OfflinePaths(TMySettings& settings, int environment,
                            const Ksef2CertificatePaths& paths);

// The client's codes of what the windows show: environment 1 demo, 2 production (noneMode when
// none is checked); context type frame ids 2 and 3 as 1 and 2, anything else 0.
int Ksef2FormMode(int environment, int noneMode);
int Ksef2FormContextType(int contextTypeId);

// The new-authentication window's controls as read.
struct Ksef2SessionForm
{
    int Environment = 0;
    int ContextTypeId = 0;
    QString Identifier;
    int CredentialTypeId = 0;
    QString CredentialToken;
    QString CerFilePath;
    QString KeyFilePath;
    bool StoreSession = false;
    bool StoreSettings = false;
};
// The getters: trimmed identifier and token, the token only for a token credential, the paths
// only for a certificate.
NewKsef2AuthRequest ReadKsef2SessionForm(const Ksef2SessionForm& form);

// The control that takes the focus after a refused confirmation.
enum class Ksef2FormField
{
    None,
    Identifier,
    CerFilePath,
    KeyFilePath,
    CredentialToken
};

// What a confirmation checks before the environment prompt, in this order.
struct Ksef2FormInputs
{
    QString Identifier;
    bool CheckCertificate = false;
    QString CerFilePath;
    QString KeyFilePath;
    bool CheckToken = false;
    QString CredentialToken;
};
// Asks and tells through ui with the texts of the window's language section; Passed false
// stops the confirmation, Focus names the faulty input (None when the user declined a missing
// file).
struct Ksef2FormCheck
{
    bool Passed = true;
    Ksef2FormField Focus = Ksef2FormField::None;
};
Ksef2FormCheck CheckKsef2FormInputs(const Ksef2FormInputs& inputs, UiServices& ui,
                                    const char* section);

// The company's tax identifier with only its letters A-Z, a-z and digits: the identifier a
// window offers first.
QString Ksef2DefaultContextId(const TMySettings& settings);
