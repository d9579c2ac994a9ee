#pragma once

#include "ScriptedUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// The services of a test whose user, with the next message box (or window run modally) up, does
// something else first (a close of the program's meanwhile, say), then answers it from the
// script.
class HeldUi : public ScriptedUi
{
public:
    using ScriptedUi::ScriptedUi;

    // Runs once, while the next message box is up.
    std::function<void()> WhileUp;
    // Runs once, while the next window run modally is up: shown, as the user sees it, and
    // answered from the script after (unless it went meanwhile).
    std::function<void()> WhileModalUp;

protected:
    int AskMessage(const QString& text, unsigned flags, const QString& caption) override
    {
        if (const std::function<void()> meanwhile = std::exchange(WhileUp, {}))
            meanwhile();
        return ScriptedUi::AskMessage(text, flags, caption);
    }
    int AskModal(QDialog& dialog) override
    {
        if (const std::function<void()> meanwhile = std::exchange(WhileModalUp, {})) {
            dialog.show();
            QCoreApplication::processEvents();
            meanwhile();
            if (!dialog.isVisible())
                return dialog.result();
            dialog.hide();
        }
        return ScriptedUi::AskModal(dialog);
    }
};

// What the program's closes stopped by a question carry on after its answer, counted from Count()
// on: Qt's quits, taken here so that the test program runs on, and the closes of window.
class CarriedOnCloses : public QObject
{
public:
    explicit CarriedOnCloses(const QObject* window = nullptr) : FWindow(window)
    {
        qApp->installEventFilter(this);
    }

    void Count() { FCounting = true; }
    int Quits = 0;
    int Closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!FCounting)
            return false;
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++Quits;
            return true;
        }
        if (watched == FWindow && FWindow && event->type() == QEvent::Close)
            ++Closes;
        return false;
    }

private:
    const QObject* FWindow;
    bool FCounting = false;
};
