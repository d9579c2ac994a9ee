/*
 * Shows a page in a text browser whose own link handling is off, so a click reaches one handler,
 * which either moves within the page or offers the address to the outside callbacks. The address
 * the caller set stays the reference for that choice. The button and reject share one exit, which
 * turns the tick into the result of the modal run.
 */
#include "HtmlTipWnd.h"

#include "AppCommons.h"
#include "BaseFormLogic.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

THTMLTipWnd::THTMLTipWnd(Outside outside, QWidget* parent)
    : TBaseForm(parent), FOutside(std::move(outside))
{
    setObjectName(u"HTMLTipWnd"_s);
    // Every way out takes "Nie pokazuj więcej" as it stands.
    CloseQuestion().SetDropsNothing();
    resize(784, 521);
    setMinimumSize(544, 384);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(u"Browser"_s);
    FBrowser->setOpenLinks(false); // every click goes through LinkClicked
    FBrowser->setOpenExternalLinks(false);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(u"BottomPanel"_s);
    bottom->setFixedHeight(44);
    FDontShow = new QCheckBox(bottom);
    FDontShow->setObjectName(u"CBDontShow"_s);
    FClose = new QPushButton(bottom);
    FClose->setObjectName(u"BClose"_s);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addWidget(FDontShow);
    buttons->addStretch();
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    layout->addWidget(bottom);

    connect(FBrowser, &QTextBrowser::anchorClicked, this, &THTMLTipWnd::LinkClicked);
    connect(FClose, &QPushButton::clicked, this, &THTMLTipWnd::CloseTip);
}

void THTMLTipWnd::SetURL(const QString& url)
{
    // Kept apart from the browser's source, which changes when an anchor of the page is followed.
    FURL = url;
    FBrowser->setSource(QUrl(url));
}

QString THTMLTipWnd::GetURL() const
{
    return FBrowser->source().toString();
}

int THTMLTipWnd::ShowTip()
{
    return exec();
}

bool THTMLTipWnd::DoBeforeNavigate(const QString&)
{
    return true;
}

void THTMLTipWnd::DoProcessClickedURL(const QString&)
{}

void THTMLTipWnd::LinkClicked(const QUrl& url)
{
    const QString target = url.toString();
    if (!LinkLeavesPage(target, FURL)) {
        FBrowser->setSource(url); // an anchor of the page itself
        return;
    }
    // Derived windows hear of the click even when nothing is opened after it. The user is asked
    // only once both checks pass, and an empty callback means the address is not opened.
    DoProcessClickedURL(target);
    if (DoBeforeNavigate(target) && MayOpenOutside(target) && FOutside.Consent &&
        FOutside.Consent(target) && FOutside.Open)
        FOutside.Open(target);
}

void THTMLTipWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    setWindowTitle(MyApp().ShortName());
    FClose->setFocus();
    raise();
    activateWindow();
    // Ticked anew at each show, so closing without touching the box gives 2.
    FDontShow->setChecked(true);
}

void THTMLTipWnd::CloseTip()
{
    done(FDontShow->isChecked() ? 2 : 1);
}

void THTMLTipWnd::reject()
{
    // QDialog's own reject would end the run with 0, which is neither of ShowTip's two answers.
    CloseTip();
}
