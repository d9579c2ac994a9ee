/*
 * Shows the KSeF authentication, warning, error and signing windows modally and turns their
 * results into return values. The window objects are kept and reused, so each call loads its
 * inputs before the show, and the password prompts empty their fields afterwards.
 * ProgramKsef2Windows holds the one shared set, and the free functions at the end run each command
 * through a Ksef2Commands built over that set and the shell's UiServices.
 */
#include "Ksef2Windows.h"

#include "CertificatePasswordWnd.h"
#include "DigitalSignatureWnd.h"
#include "Ksef2AuthenticationExpiredWarnWnd.h"
#include "Ksef2Client.h"
#include "Ksef2CryptoErrorWnd.h"
#include "Ksef2ExceptionWnd.h"
#include "Ksef2PrivateKeyWnd.h"
#include "Ksef2PromptWnd.h"
#include "NewClientSideKsef2SessionWnd.h"
#include "ProgramServices.h"
#include "ShellServices.h"
#include "UiServices.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The scope has to be a named object: it lasts until RunModal has returned, while an unnamed
// temporary would end before the window is shown.
int ShowModal(UiServices& ui, TBaseForm& window, QWidget* parent)
{
    const TDynamicPopupScope popup(window, parent);
    return ui.RunModal(window);
}

} // namespace

// The session window is given the parameter ui and not FUi, because FUi is declared after the
// windows and is therefore bound last.
Ksef2Windows::Ksef2Windows(UiServices& ui)
    : NewSessionWnd(std::make_unique<TNewClientSideKsef2SessionWnd>(ui)),
      DemoSessionConfirmWnd(std::make_unique<TNewClientSideKsef2DemoSessionConfirmWnd>()),
      DeployedSessionConfirmWnd(std::make_unique<TNewClientSideKsef2DeployedSessionConfirmWnd>()),
      DemoExpiredWarnWnd(std::make_unique<TKsef2DemoAuthenticationExpiredWarnWnd>()),
      DeployedExpiredWarnWnd(std::make_unique<TKsef2DeployedAuthenticationExpiredWarnWnd>()),
      ExceptionWnd(std::make_unique<TKsef2ExceptionWnd>()),
      CryptoErrorWnd(std::make_unique<TKsef2CryptoErrorWnd>()),
      PrivateKeyWnd(std::make_unique<TKsef2PrivateKeyWnd>()), FUi(ui)
{
    // The session window asks back through this callback while it is still open, so the prompt
    // gets that window as its parent. The lambda keeps this, so the callback must not be called
    // once this object is destroyed.
    NewSessionWnd->ConfirmEnvironment = [this](int environment) {
        return ConfirmSession(NewSessionWnd.get(), environment);
    };
}

// Defined here, where the window classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
Ksef2Windows::~Ksef2Windows() = default;

bool Ksef2Windows::ConfirmSession(QWidget* parent, int environment)
{
    // Only 3 selects the production prompt; any other value gets the demo one. The two classes are
    // unrelated siblings, so one arm is cast to give the conditional a common type.
    Ksef2PromptWnd* prompt = environment == 3
                                 ? static_cast<Ksef2PromptWnd*>(DeployedSessionConfirmWnd.get())
                                 : DemoSessionConfirmWnd.get();
    return ShowModal(FUi, *prompt, parent) == kIdYes;
}

// The window is reused, so it is initialized before every show. Any result but 1 forgets the
// credential token and gives nullopt. After a 1 the window keeps its input, so that
// StoreNewAuthSettings can still use it; the caller ends with ForgetNewAuth.
std::optional<NewKsef2AuthRequest> Ksef2Windows::AskNewAuth(QWidget* parent)
{
    NewSessionWnd->Initialize();
    if (ShowModal(FUi, *NewSessionWnd, parent) != 1) {
        ForgetNewAuth();
        return std::nullopt;
    }
    return ReadKsef2SessionForm(NewSessionWnd->Form());
}

void Ksef2Windows::StoreNewAuthSettings()
{
    NewSessionWnd->StoreSettings();
}

void Ksef2Windows::ForgetNewAuth()
{
    NewSessionWnd->ForgetCredentialToken();
}

int Ksef2Windows::ShowExpiredWarning(QWidget* parent, int storedMode, TDateTime validity)
{
    Ksef2AuthenticationExpiredWarnWnd* window =
        storedMode == 3
            ? static_cast<Ksef2AuthenticationExpiredWarnWnd*>(DeployedExpiredWarnWnd.get())
            : DemoExpiredWarnWnd.get();
    // Set before the show, since the window is kept and would otherwise still hold the validity of
    // an earlier warning.
    window->Validity = validity;
    return ShowModal(FUi, *window, parent);
}

int Ksef2Windows::ShowException(QWidget* parent, const QString& message,
                                const Ksef2client::TKsef2Client& client)
{
    ExceptionWnd->SetMessage(message);
    ExceptionWnd->TakeClientReply(client);
    // Prepare comes after the message and the client's reply have been handed over, so that it
    // works on this exception and not on the one shown before.
    ExceptionWnd->Prepare();
    return ShowModal(FUi, *ExceptionWnd, parent);
}

int Ksef2Windows::ShowCryptoError(QWidget* parent, const QString& message, const QString& details)
{
    CryptoErrorWnd->SetMessage(message);
    CryptoErrorWnd->Details = details;
    CryptoErrorWnd->Prepare();
    return ShowModal(FUi, *CryptoErrorWnd, parent);
}

// password is written only when the window closes with 1; on cancel the caller's string stays as
// it was. The field is emptied before the show, so no earlier entry appears, and again afterwards
// on both paths, because the window outlives the call.
bool Ksef2Windows::AskPrivateKeyPassword(QWidget* parent, QString& password)
{
    PrivateKeyWnd->SetValue({});
    const bool confirmed = ShowModal(FUi, *PrivateKeyWnd, parent) == 1;
    if (confirmed)
        password = PrivateKeyWnd->GetValue();
    PrivateKeyWnd->SetValue({});
    return confirmed;
}

// --- PDF signing

Ksef2SignaturePrompts::Ksef2SignaturePrompts(UiServices& ui)
    : DigitalSignatureWnd(std::make_unique<TDigitalSignatureWnd>(ui)),
      CertificatePasswordWnd(std::make_unique<TCertificatePasswordWnd>()), FUi(ui)
{}

Ksef2SignaturePrompts::~Ksef2SignaturePrompts() = default;

bool Ksef2SignaturePrompts::AskSignature(Signature& signature)
{
    TDigitalSignatureWnd& window = *DigitalSignatureWnd;
    window.SetCertificateFile(signature.CertificateFile);
    // The caller's values prefill the window and are replaced only after a result of 1, so a
    // cancelled prompt leaves signature unchanged.
    window.SetSignatureReason(signature.Reason);
    window.SetSignatureLocation(signature.Location);
    window.SetSignatureContact(signature.ContactInfo);
    if (FUi.RunModal(window) != 1)
        return false;
    signature.CertificateFile = window.GetCertificateFile();
    signature.Reason = window.GetSignatureReason();
    signature.Location = window.GetSignatureLocation();
    signature.ContactInfo = window.GetSignatureContact();
    return true;
}

bool Ksef2SignaturePrompts::AskCertificatePassword(QString& password)
{
    TCertificatePasswordWnd& window = *CertificatePasswordWnd;
    // An empty password counts as not confirmed, even when the window closed with 1. The password
    // must be copied out before ForgetPassword, which runs on either outcome.
    const bool confirmed = FUi.RunModal(window) == 1 && !window.GetPassword().isEmpty();
    if (confirmed)
        password = window.GetPassword();
    window.ForgetPassword();
    return confirmed;
}

// --- the program's commands

Ksef2Windows& ProgramKsef2Windows()
{
    // Built on first use. The release handler resets the pointer, which destroys the windows at
    // that point and not during static destruction; a reference obtained earlier is invalid from
    // then on.
    static std::unique_ptr<Ksef2Windows> windows;
    if (!windows) {
        windows = std::make_unique<Ksef2Windows>(ShellUi());
        AtProgramWindowsRelease([] { windows.reset(); });
    }
    return *windows;
}

namespace {

// Returns a new object by value for each command; what lasts from one command to the next on this
// side is the shared window set.
Ksef2Commands Commands()
{
    return Ksef2Commands(ShellUi(), ProgramKsef2Windows());
}

} // namespace

bool CreateNewKsef2Auth(QWidget* parent)
{
    return Commands().CreateNewAuth(parent);
}

bool RestoreStoredKsef2Auth(QWidget* parent)
{
    return Commands().RestoreStoredAuth(parent);
}

bool WipeStoredKsef2Auth(bool silent)
{
    return Commands().WipeStoredAuth(silent);
}

bool RevokeKsef2Auth(QWidget* parent)
{
    return Commands().RevokeAuth(parent);
}

int ShowKsef2Exception(const Ksef2client::EKsef2Exception& e, QWidget* parent)
{
    return Commands().ShowException(e.Message(), parent);
}

int ShowKsef2CryptoError(const Ksef2client::EKsef2CryptoFailure& e, QWidget* parent)
{
    return Commands().ShowCryptoError(e.Message(), parent);
}

void AskKsef2PrivateKeyPassword(QWidget* parent, QString& password, bool& cancelled)
{
    Commands().AskPrivateKeyPassword(parent, password, cancelled);
}
