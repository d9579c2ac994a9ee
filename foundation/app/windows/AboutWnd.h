#pragma once

#include "BaseForm.h"

#include <QLabel>

class QPushButton;
class UiServices;

// A label that acts as a link: hand cursor, clicked on a left-button press.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The about window: the program's name, version, rights notice, web site, help and agreement.
class TAboutWnd : public TBaseForm
{
    Q_OBJECT
public:
    // licence: the agreement window shown by BLicence (not owned; may be null).
    TAboutWnd(UiServices& ui, TBaseForm* licence, QWidget* parent = nullptr);

    const QString& CustomTitle() const { return FCustomTitle; }
    void SetCustomTitle(const QString& value) { FCustomTitle = value; }

    void WebClick();
    void MailClick();
    void HelpClick();
    void LicenceClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    TBaseForm* FLicence;
    QString FCustomTitle;
    QLabel* FTitle = nullptr;
    QLabel* FVersion = nullptr;
    QLabel* FAuthor = nullptr;
    TLinkLabel* FWWW = nullptr;
    TLinkLabel* FMail = nullptr;
    QPushButton* FClose = nullptr;
};

// The start-up splash: picture, status line and version line.
class TSplashWnd : public QWidget
{
    Q_OBJECT
public:
    explicit TSplashWnd(QWidget* parent = nullptr);
    // Shows the text at once, also while the start-up keeps the event loop busy.
    void SetLabel(const QString& text);
    QString GetLabel() const;
    QString VersionLine() const;

private:
    QLabel* FStatus = nullptr;
    QLabel* FVersionLine = nullptr;
};

class QTextEdit;

// The prompt before an update without administrator rights: 1 go on, 2 end.
class TUnprivilegedUpdateWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TUnprivilegedUpdateWnd(UiServices& ui, QWidget* parent = nullptr);
    QTextEdit* MessageView() const { return FMessage; }
    // Loads the message and shows the prompt modally. Throws EFOpenError / EReadError when the
    // message file cannot be read.
    int Execute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    QTextEdit* FMessage = nullptr;
    QPushButton* FAbort = nullptr;
};
