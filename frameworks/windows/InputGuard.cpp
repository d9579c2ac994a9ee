#include "InputGuard.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

using namespace Qt::StringLiterals;

TInputGuard::TInputGuard(QLineEdit& edit, TInputCheck check)
    : QObject(&edit), FEdit(edit), FCheck(std::move(check)), FLastGood(edit.text())
{
    setObjectName(u"InputGuard"_s);
    connect(&edit, &QLineEdit::textChanged, this, &TInputGuard::TextChanged);
    connect(&edit, &QLineEdit::returnPressed, this, &TInputGuard::Settle);
    edit.installEventFilter(this);
}

TInputGuard& TInputGuard::Attach(QLineEdit& edit, TInputCheck check)
{
    if (TInputGuard* guard = Of(edit)) {
        guard->FCheck = std::move(check);
        guard->TextChanged(edit.text());
        return *guard;
    }
    return *new TInputGuard(edit, std::move(check));
}

TInputGuard* TInputGuard::Of(const QWidget& edit)
{
    return edit.findChild<TInputGuard*>(QString(), Qt::FindDirectChildrenOnly);
}

QString TInputGuard::Refusal() const
{
    return FCheck ? FCheck(FEdit.text()) : QString();
}

void TInputGuard::TextChanged(const QString& text)
{
    // A text the program sets (setText clears the modified flag) is the value to return to; one
    // typed becomes it only when the edit is left with it, so "2500N" never falls back to "2500".
    if (!FEdit.isModified())
        FLastGood = text;
    const QString reason = FEdit.isModified() ? Refusal() : QString();
    if (reason.isEmpty()) {
        FEdit.setPalette(QPalette());
        FEdit.setToolTip(QString());
        return;
    }
    QPalette refused = FEdit.palette();
    refused.setColor(QPalette::Text, Qt::red);
    FEdit.setPalette(refused);
    FEdit.setToolTip(reason);
}

bool TInputGuard::Settle()
{
    if (FSettling)
        return true;
    const QString reason = Refusal();
    if (reason.isEmpty()) {
        FLastGood = FEdit.text();
        return true;
    }
    FSettling = true;
    FEdit.setText(FLastGood);
    FSettling = false;
    ShowRefusal(reason + u" Pole zachowuje poprzednią wartość: „%1”."_s.arg(FLastGood));
    return false;
}

void TInputGuard::ShowRefusal(const QString& reason)
{
    FLastReason = reason;
    FEdit.setToolTip(reason);
    QToolTip::showText(FEdit.mapToGlobal(QPoint(0, FEdit.height())), reason, &FEdit);
}

bool TInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &FEdit && event->type() == QEvent::FocusOut)
        Settle();
    return false;
}

QString TakenText(const QLineEdit& edit)
{
    const TInputGuard* guard = TInputGuard::Of(edit);
    return !guard || guard->Refusal().isEmpty() ? edit.text() : guard->Value();
}

bool SettleInputs(QWidget& root)
{
    bool allTaken = true;
    for (TInputGuard* guard : root.findChildren<TInputGuard*>()) {
        if (guard->Settle())
            continue;
        if (allTaken)
            static_cast<QLineEdit*>(guard->parent())->setFocus();
        allTaken = false;
    }
    return allTaken;
}
