#pragma once

#include "BaseForm.h"
#include "Hints.h"

#include <functional>

class QCheckBox;
class QPushButton;
class QTextBrowser;
class QUrl;

// Shows a local HTML page with a box that hides it for good. Links that lead away from the page
// go to the user's own programs, and only web and mail links, after the user agreed.
class THTMLTipWnd : public TBaseForm, public TipWindow
{
    Q_OBJECT
public:
    struct Outside
    {
        std::function<bool(const QString& url)> Consent; // ask the user
        std::function<bool(const QString& url)> Open;    // hand it to the desktop
    };

    explicit THTMLTipWnd(Outside outside, QWidget* parent = nullptr);

    void SetURL(const QString& url) override;
    QString GetURL() const;
    // Shows the window modally: 2 when "do not show again" is ticked, else 1.
    int ShowTip() override;

    // True in the base: the address may be opened outside.
    virtual bool DoBeforeNavigate(const QString& url);
    // Derived tip windows react to a clicked address that leaves the page.
    virtual void DoProcessClickedURL(const QString& url);

    QCheckBox* DontShowBox() const { return FDontShow; }
    QTextBrowser* Browser() const { return FBrowser; }
    // What a click on a link does (the browser's link signal lands here).
    void LinkClicked(const QUrl& url);
    // The caption's close box and Escape answer as the close button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CloseTip();

    Outside FOutside;
    QString FURL;
    QTextBrowser* FBrowser = nullptr; // owned by the window
    QCheckBox* FDontShow = nullptr;
    QPushButton* FClose = nullptr;
};
