#pragma once

#include "BaseForm.h"

#include <QByteArray>

class QLabel;
class QLineEdit;
class QPushButton;

// The password of a certificate file for signing a PDF; OK only with a password.
class TCertificatePasswordWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TCertificatePasswordWnd(QWidget* parent = nullptr);

    // As typed, not trimmed.
    virtual QString GetPassword() const;
    virtual void UpdateControls();
    // Empties the edit, so the password does not outlive its use in the window.
    void ForgetPassword();

    QLabel* LPassword;
    QLineEdit* EPassword;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
