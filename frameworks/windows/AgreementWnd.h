#pragma once

#include "BaseForm.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class TStringList;

// A text the user must accept, shown as HTML, with an optional notice line above it.
class TAgreementWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TAgreementWnd(QWidget* parent = nullptr);
    ~TAgreementWnd() override;

    virtual QString GetNotice() const;
    virtual void SetNotice(const QString& text);
    virtual QString GetAcceptCaption() const;
    virtual void SetAcceptCaption(const QString& text);
    // The page is written to one temporary file per window and shown from there.
    virtual void LoadText(const TStringList& lines);
    virtual void SetText(const QString& text);

    void BAcceptClick() { done(1); }
    void BCancelClick() { done(2); }

    QTextBrowser* Browser;
    QWidget* BottomPanel;
    QPushButton* BCancel;
    QPushButton* BAccept;
    QWidget* NoticePanel;
    QLabel* LNotice;
    QLabel* Image1;
    QString TempFileName;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString FReservedName;
};
