/*
 * Declares a form that gathers what signing needs but does not sign. A caller sets the starting
 * values, shows the form, and reads the getters once it has ended with 1.
 */
#pragma once

#include "BaseForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class UiServices;

// The certificate file (PKCS #12) and the options of a PDF signature; "Next" only with a path.
class TDigitalSignatureWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TDigitalSignatureWnd(UiServices& ui, QWidget* parent = nullptr);

    // Each trimmed.
    virtual QString GetCertificateFile() const;
    // The three option texts may be empty; they have no effect on BNext.
    virtual QString GetSignatureReason() const;
    virtual QString GetSignatureLocation() const;
    virtual QString GetSignatureContact() const;
    // Stores the text as given, since trimming happens in the getter.
    virtual void SetCertificateFile(const QString& value);
    virtual void SetSignatureReason(const QString& value);
    virtual void SetSignatureLocation(const QString& value);
    virtual void SetSignatureContact(const QString& value);
    virtual void UpdateControls();

    void SBFileClick();

    static const QString kOpenDlgFilter;

    QGroupBox* GBCertificateFile;
    QToolButton* SBFile;
    QLineEdit* ECertificateFile;
    QGroupBox* GBSignatureOptions;
    QLabel* LSignatureReason;
    QLabel* LSignatureLocation;
    QLabel* LSignatureContact;
    QLineEdit* ESignatureReason;
    QLineEdit* ESignatureLocation;
    QLineEdit* ESignatureContact;
    QPushButton* BCancel;
    QPushButton* BNext;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Not owned; used to open the file dialog.
    UiServices& FUi;
};
