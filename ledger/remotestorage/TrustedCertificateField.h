#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class UiServices;

namespace Remotefilestorage {

// The part of an FTP or mailbox account window that shows the one certificate the account
// trusts instead of the system's trust store (its subject and SHA-256 fingerprint), with a
// button that takes one from a file and one that forgets it. Checking always stays on.
class TrustedCertificateField : public QWidget
{
    Q_OBJECT
public:
    TrustedCertificateField(UiServices& ui, QWidget* parent);

    // The account's stored form (ChosenCertificate::Stored); empty: none.
    void SetStored(const QString& stored);
    const QString& Stored() const { return FStored; }
    // Asks for a PEM or DER file; a file without a certificate is refused with a message.
    void BChooseCertificateClick();
    void BForgetCertificateClick();

    QLabel* LTrustedCertificateValue;
    QPushButton* BChooseCertificate;
    QPushButton* BForgetCertificate;

private:
    void ShowStored();

    UiServices& FUi;
    QString FStored;
    // The account held a stored form that does not read back: said in the field, not shown as
    // none.
    bool FStoredUnreadable = false;
};

} // namespace Remotefilestorage
