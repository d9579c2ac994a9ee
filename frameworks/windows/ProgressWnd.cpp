#include "ProgressWnd.h"

#include "HeldClose.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

TProgressWnd::TProgressWnd(QWidget* parent) : TBaseForm(parent)
{
    // Shows how far a task went.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"ProgressWnd"_s);
    setWindowTitle(u"ProgressWnd"_s);
    // A tool window without a close box: only the caller ends the operation.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    setFixedSize(335, 89);
    LStatus = new QLabel(u"LStatus"_s, this);
    LStatus->setObjectName(u"LStatus"_s);
    LStatus->setGeometry(6, 10, 321, 21);
    PBProgress = new QProgressBar(this);
    PBProgress->setObjectName(u"PBProgress"_s);
    PBProgress->setGeometry(6, 32, 321, 14);
    PBProgress->setRange(0, 100);
    PBProgress->setTextVisible(false);
    BAbort = new QPushButton(u"Anuluj"_s, this);
    BAbort->setObjectName(u"BAbort"_s);
    BAbort->setGeometry(250, 58, 78, 20);
    connect(BAbort, &QPushButton::clicked, this, &TProgressWnd::BAbortClick);
}

void TProgressWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PBProgress->setValue(0);
    KeepOverOwner();
}

void TProgressWnd::KeepOverOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner != FOwner) {
        if (FOwner)
            FOwner->removeEventFilter(this);
        FOwner = owner;
        if (owner)
            owner->installEventFilter(this);
    }
    // A window lent to another parent after it was first shown may keep the window system's tie
    // to the one before, or none: it is tied to its owner anew at each showing.
    if (owner && windowHandle() && owner->windowHandle() &&
        windowHandle()->transientParent() != owner->windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    raise();
}

bool TProgressWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The owner brought to the front (a click on it, the task bar) would cover it.
    if (watched == FOwner && event->type() == QEvent::WindowActivate && isVisible() &&
        parentWidget() && parentWidget()->window() == FOwner)
        raise();
    return TBaseForm::eventFilter(watched, event);
}

void TProgressWnd::SetStatus(const QString& status)
{
    LStatus->setText(status);
    repaint();
}

void TProgressWnd::SetPosition(int position)
{
    PBProgress->setValue(position);
    PBProgress->repaint();
}

int TProgressWnd::GetPosition() const
{
    return PBProgress->value();
}

QString TProgressWnd::GetStatus() const
{
    return LStatus->text();
}

void TProgressWnd::SetAbortEnabled(bool enabled)
{
    BAbort->setEnabled(enabled);
    repaint();
}

bool TProgressWnd::GetAbortEnabled() const
{
    return BAbort->isEnabled();
}

void TProgressWnd::Reset()
{
    Aborted = false;
    AbortConfirmed = false;
    SetAbortEnabled(true);
    SetPosition(0);
    SetStatus({});
}

void TProgressWnd::reject()
{
    if (!isVisible()) {
        TBaseForm::reject();
        return;
    }
    const QString why = u"operacja jeszcze trwa"_s;
    UiServices* ui = UiOf(this);
    if (!ui) {
        // No one to tell: the way out does what Anuluj does.
        if (GetAbortEnabled())
            BAbortClick();
        return;
    }
    if (!GetAbortEnabled()) {
        TellHeldClose(*ui, *this, why);
        return;
    }
    if (TellHeldClose(*ui, *this, why, u"Przerwać ją?"_s)) {
        BAbortClick();
        AbortConfirmed = true;
    }
}
