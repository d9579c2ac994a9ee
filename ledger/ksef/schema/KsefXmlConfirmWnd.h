#pragma once

#include "ActivationSteps.h"
#include "BaseForm.h"
#include "UiServices.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// An e-invoice's XML to confirm ("BSave", OK) or not ("BCancel"), shown from a private temporary
// file that closing the window deletes. A sealed invoice's XML is the one sent, which the window
// says when it becomes active.
class TKsefXmlConfirmWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TKsefXmlConfirmWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TKsefXmlConfirmWnd() override;

    bool Sealed = false;
    QString TempFileName;
    // For the callers that save the confirmed XML.
    FileDialogRequest SaveDialog;

    // Writes the lines to a new temporary file (the one shown before is deleted) and shows it.
    virtual void ShowXml(const QStringList& lines);

    void BSaveClick() { done(1); }
    void BCancelClick() { done(2); }
    // Deletes the temporary file; its name stays when it cannot be deleted.
    void FormClose();
    void FormActivate();

    QPlainTextEdit* Browser;
    QWidget* BottomPanel;
    QPushButton* BCancel;
    QPushButton* BSave;

protected:
    void done(int result) override;
    void reject() override { done(2); }
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    ActivationSteps FActivation;
};
