#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QWidget;
class UiServices;

// Whether one key may drop what a window holds: Esc and the close box (×) of a window that holds
// typed work ask first, with "Nie" (stay) as the default; a window changed in nothing goes at
// once. Typed work is a text still in the typing (refused, or standing unfinished in a grid
// cell's editor), or what the window would store otherwise than what it was opened with or last
// stored. Where the window tells what it would store (SetStoredForm), that is compared, so that
// what only shows otherwise (another insured's table in view) asks nothing; else what the window
// shows counts, whoever changed it, whatever page is in view: typed texts, the items of
// combo boxes, the states of options and check boxes, the values of spin boxes, the rows and
// cells of lists and grids, figures the window worked out, but the controls that only choose
// what is in view (MarkViewOnly). The leaving buttons (Anuluj, Zamknij) ask nothing here: each
// does what its window makes of it.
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
    // What OK would store, in its stored form (the bytes of the objects the window edits, with
    // what the controls hold written into them), compared instead of what the window shows: a
    // change kept out of view (another insured's figures) counts, a view does not.
    using StoredForm = std::function<QByteArray()>;
    void SetStoredForm(StoredForm form) { FStoredForm = std::move(form); }
    // control only chooses what the window shows (whose table, which month), never what it
    // stores: no value of it, or of what it holds, is typed work.
    static void MarkViewOnly(QWidget& control);
    static bool IsViewOnly(const QWidget& control);
    // What shows window and is closed to close it: the window itself, or its frame in the main
    // window's area (which takes away its window flags, not its being a window); null for a page
    // of another window, which that window asks about and leaves.
    static QWidget* FrameOf(QWidget& window);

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

    // What the controls of window show, one text each in an order kept while they live (a page
    // turned to keeps it), those marked view only left out; a grid's cells are read through its
    // model, whichever of them have editors open.
    static QStringList FieldValues(const QWidget& window);
    // Whether a text in the typing stands in a control of window: a field holding a refused
    // text, or a grid cell's editor whose text was typed and not yet taken into its cell.
    static bool HoldsTyping(const QWidget& window);

private:
    QWidget& FWindow;
    QString FText;
    QStringList FSnapshot;
    StoredForm FStoredForm;
    QByteArray FStored;
    bool FOpen = false;
    bool FDropsNothing = false;
};
