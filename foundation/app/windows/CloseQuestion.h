#pragma once

#include <QString>
#include <QStringList>

class QKeyEvent;
class QWidget;
class UiServices;

// Whether one key may drop what a window holds: Esc and the close box (×) of a window whose
// fields show otherwise than when it was opened or last stored ask first, with "Nie" (stay) as
// the default; a window changed in nothing goes at once. What it shows counts, whoever changed
// it: typed texts, the items of combo boxes, the states of options and check boxes, the values of
// spin boxes, the rows and cells of lists and grids, figures the window worked out. The leaving
// buttons (Anuluj, Zamknij) ask nothing here: each does what its window makes of it.
class TCloseQuestion
{
public:
    // The question every window asks unless it words its own.
    static const QString kWindowQuestion;

    explicit TCloseQuestion(QWidget& window) : FWindow(window) {}

    // The window's own wording of the question; empty for the window question.
    void SetText(const QString& text) { FText = text; }
    // What the window asks.
    QString Text() const { return FText.isEmpty() ? kWindowQuestion : FText; }
    // A window that stores each change as it is made (a list, a book's months), or asks on every
    // way out itself, holds nothing one key could drop: it never asks here.
    void SetDropsNothing() { FDropsNothing = true; }
    bool DropsNothing() const { return FDropsNothing; }

    // What the window shows now is what leaving keeps: it was just filled or stored.
    void TakeSnapshot();
    // The window shows: the first time after it was made or hidden, what it shows is what it
    // was opened with.
    void Shown();
    // The window was hidden: its next showing opens it anew.
    void Left() { FOpen = false; }
    bool Changed() const;
    // True when the window may go as one key asks: nothing is changed, or the user said "Tak".
    // Without services to ask through, it goes.
    bool MayLeave(UiServices* ui) const;
    // Whether key, Esc, goes no further into the window's own handling: the window stays, or it
    // is a page of another window, which the key is left to.
    bool StopsEsc(QKeyEvent& key, UiServices* ui) const;

    // What the controls of window show, one text each in child order; a grid's cells are read
    // through its model, whichever of them have editors open.
    static QStringList FieldValues(const QWidget& window);

private:
    QWidget& FWindow;
    QString FText;
    QStringList FSnapshot;
    bool FOpen = false;
    bool FDropsNothing = false;
};
