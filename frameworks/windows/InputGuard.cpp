#include "InputGuard.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

using namespace Qt::StringLiterals;

TInputGuard::TInputGuard(QLineEdit& edit, TInputCheck check)
    : QObject(&edit), FEdit(edit), FCheck(std::move(check)), FLastGood(edit.text()),
      FPalette(edit.palette()), FToolTip(edit.toolTip())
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
    Mark(FEdit.isModified() ? Refusal() : QString());
}

void TInputGuard::Mark(const QString& reason)
{
    if (reason.isEmpty()) {
        FEdit.setPalette(FPalette);
        FEdit.setToolTip(FToolTip);
        return;
    }
    QPalette refused = FPalette;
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
    // The hint stays until the next text is typed: a tool tip alone would be gone at once.
    const QString told = reason + u" Pole zachowuje poprzednią wartość: „%1”."_s.arg(FLastGood);
    FEdit.setToolTip(told);
    QToolTip::showText(FEdit.mapToGlobal(QPoint(0, FEdit.height())), told, &FEdit);
    return false;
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
