#pragma once

#include "Ksef2Commons.h"
#include "SignaturePrompts.h"

#include <memory>

class QWidget;
class UiServices;
class TCertificatePasswordWnd;
class TDigitalSignatureWnd;
class TKsef2CryptoErrorWnd;
class TKsef2DemoAuthenticationExpiredWarnWnd;
class TKsef2DeployedAuthenticationExpiredWarnWnd;
class TKsef2ExceptionWnd;
class TKsef2PrivateKeyWnd;
class TNewClientSideKsef2SessionWnd;
class TNewClientSideKsef2DemoSessionConfirmWnd;
class TNewClientSideKsef2DeployedSessionConfirmWnd;

namespace Ksef2client {
class EKsef2Exception;
class EKsef2CryptoFailure;
} // namespace Ksef2client

// The KSeF windows the authentication commands show, made once and kept. Every modal show runs
// through the UiServices, owned by the parent the command was given.
class Ksef2Windows final : public Ksef2CommandWindows
{
public:
    explicit Ksef2Windows(UiServices& ui);
    ~Ksef2Windows() override;

    std::optional<NewKsef2AuthRequest> AskNewAuth(QWidget* parent) override;
    void StoreNewAuthSettings() override;
    void ForgetNewAuth() override;
    int ShowExpiredWarning(QWidget* parent, int storedMode, TDateTime validity) override;
    int ShowException(QWidget* parent, const QString& message,
                      const Ksef2client::TKsef2Client& client) override;
    int ShowCryptoError(QWidget* parent, const QString& message, const QString& details) override;
    bool AskPrivateKeyPassword(QWidget* parent, QString& password) override;

    // The connection prompt of an environment (2 demo, 3 production) owned by parent.
    bool ConfirmSession(QWidget* parent, int environment);

    UiServices& Ui() const { return FUi; }

    std::unique_ptr<TNewClientSideKsef2SessionWnd> NewSessionWnd;
    std::unique_ptr<TNewClientSideKsef2DemoSessionConfirmWnd> DemoSessionConfirmWnd;
    std::unique_ptr<TNewClientSideKsef2DeployedSessionConfirmWnd> DeployedSessionConfirmWnd;
    std::unique_ptr<TKsef2DemoAuthenticationExpiredWarnWnd> DemoExpiredWarnWnd;
    std::unique_ptr<TKsef2DeployedAuthenticationExpiredWarnWnd> DeployedExpiredWarnWnd;
    std::unique_ptr<TKsef2ExceptionWnd> ExceptionWnd;
    std::unique_ptr<TKsef2CryptoErrorWnd> CryptoErrorWnd;
    std::unique_ptr<TKsef2PrivateKeyWnd> PrivateKeyWnd;

private:
    UiServices& FUi;
};

// The PDF signing prompts of the object windows: the digital-signature window, then the
// certificate password window. The password is taken out of the window once read.
class Ksef2SignaturePrompts final : public SignaturePrompts
{
public:
    explicit Ksef2SignaturePrompts(UiServices& ui);
    ~Ksef2SignaturePrompts() override;

    bool AskSignature(Signature& signature) override;
    bool AskCertificatePassword(QString& password) override;

    std::unique_ptr<TDigitalSignatureWnd> DigitalSignatureWnd;
    std::unique_ptr<TCertificatePasswordWnd> CertificatePasswordWnd;

private:
    UiServices& FUi;
};

// --- the program's commands, over the shell's UiServices and windows kept until the program
// windows are released.

Ksef2Windows& ProgramKsef2Windows();
bool CreateNewKsef2Auth(QWidget* parent);
bool RestoreStoredKsef2Auth(QWidget* parent);
bool WipeStoredKsef2Auth(bool silent);
bool RevokeKsef2Auth(QWidget* parent);
int ShowKsef2Exception(const Ksef2client::EKsef2Exception& e, QWidget* parent);
int ShowKsef2CryptoError(const Ksef2client::EKsef2CryptoFailure& e, QWidget* parent);
void AskKsef2PrivateKeyPassword(QWidget* parent, QString& password, bool& cancelled);
