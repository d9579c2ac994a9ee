#pragma once

#include "BaseForm.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The last step of a JPK run: the XML as it will be saved, to confirm (OK) or go back (Cancel).
// The lines are shown from a private temporary file that closing the window deletes.
class TJpkXmlConfirmWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TJpkXmlConfirmWnd(QWidget* parent = nullptr);
    ~TJpkXmlConfirmWnd() override;

    // Stores the URL and shows what it names: a "file://" URL shows the file's text.
    virtual void Navigate(const QString& url);
    virtual QString GetLocationURL() const { return URL; }
    // Writes the lines to a new temporary file (the one shown before is deleted) and shows it.
    virtual void ShowXml(const QStringList& lines);

    void BConfirmClick() { done(1); }
    void BCancelClick() { done(2); }
    // Deletes the temporary file; its name stays when it cannot be deleted.
    void FormClose();

    QString URL;
    QString TempFileName;

    QPlainTextEdit* Browser;
    QWidget* BottomPanel;
    QPushButton* BCancel;
    QPushButton* BConfirm;
    QWidget* Panel1;
    QLabel* Label1;
    QLabel* HeaderImage;

protected:
    // Every way out (buttons, Escape, the close box) ends here.
    void done(int result) override;
    void reject() override { done(2); }
};

// What the XML confirmation windows share: the browser shows the text of a "file://" URL.
void ShowXmlViewUrl(QPlainTextEdit& browser, const QString& url);

// What the XML confirmation windows are made of: the read-only, unwrapped text of the file in a
// fixed font, and the bottom panel with the given buttons (made on it) at its right.
QPlainTextEdit* NewXmlBrowser(QWidget* parent);
QWidget* NewXmlButtonPanel(QWidget* parent);
void LayOutXmlButtons(QWidget& panel, std::initializer_list<QPushButton*> buttons);
