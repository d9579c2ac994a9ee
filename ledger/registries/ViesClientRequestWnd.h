#pragma once

#include "BaseForm.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TViesClientCountryCodeFrame;
class UiServices;

// Asks what to check in VIES: the trader's member state and number and, for the approximate
// check, the requester's. Tidies and checks them and closes with 1; it runs no check itself.
class TViesClientRequestWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TViesClientRequestWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual QString GetCountryCode() const;
    virtual void SetCountryCode(const QString& code);
    virtual QString GetVatNumber() const;
    virtual void SetVatNumber(const QString& number);
    virtual bool IsApproxMode() const;
    virtual QString GetRequesterCountryCode() const;
    virtual void SetRequesterCountryCode(const QString& code);
    virtual QString GetRequesterVatNumber() const;
    virtual void SetRequesterVatNumber(const QString& number);
    void OnShellLoaded() override;

    void CBApproxModeClick() { UpdateControls(); }
    void BCheckClick();
    void BCancelClick() { done(2); }

    QFrame* Bevel1;
    QPushButton* BCancel;
    QPushButton* BCheck;
    QLabel* LVatNumber;
    QLineEdit* EVatNumber;
    QCheckBox* CBApproxMode;
    QLabel* LRequesterVatNumber;
    QLineEdit* ERequesterVatNumber;
    QLabel* LCountryCode;
    TViesClientCountryCodeFrame* CountryCodeFrame;
    QLabel* LRequesterCountryCode;
    TViesClientCountryCodeFrame* RequesterCountryCodeFrame;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
