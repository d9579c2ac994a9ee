#pragma once

#include "BaseForm.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Varsona Stockroom - Logowanie": the user name and the masked password for one import from
// the sales-and-warehouse server. Nothing is remembered between showings, and the caller wipes
// the password once the login has used it.
class TWmLoginWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TWmLoginWnd(QWidget* parent = nullptr);

    virtual QString GetLogin() const;
    virtual QString GetPassword() const;
    // Empties the password box.
    void WipePassword();

    void FormShow();
    void BLoginClick() { done(1); }
    void BCancelClick() { done(2); }

    QLineEdit* ELogin;
    QLineEdit* EPassword;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Bevel1;
    QPushButton* BLogin;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { done(2); }
};
