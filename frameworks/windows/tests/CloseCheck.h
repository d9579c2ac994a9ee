#pragma once

#include "TypedFieldsCheck.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <vector>

class QString;
class QWidget;

// What a combo box, a spin box, an option or a check box shows, read from the control itself
// ("2 „grudzień”", "2026", "zaznaczone"); null for any other control.
QString ShownState(const QWidget& control);

// Leaving a shown window by one key, as a user leaves it. Unchanged, Esc closes it without a
// question. Then each of its fields, memos, options, check boxes, combo boxes and spin boxes in
// turn (but those that only choose what is in view) is changed as a user changes it and left,
// and Esc and the title bar's close (×) are taken: the window may not go without a question whose
// "Tak" drops the change, and that question defaults to "Nie"; answered as the caller's desktop
// services answer it ("Nie"), the window stays with the change still shown, and the change is
// undone for the next one. A window that closes, asks with "Tak" as the default, or loses the
// change past "Nie", is a finding; so is a question asked of an unchanged window. messages and
// flags are what the desktop services were shown so far, growing as they show more; reopen shows
// the window again after it went; changes, when given, counts the changes left by.
std::vector<TypedFieldFinding> CheckClosingChanged(QWidget& window, const QStringList& messages,
                                                   const std::vector<unsigned>& flags,
                                                   const std::function<void()>& reopen,
                                                   int* changes = nullptr);

// Looking through a shown window, as a user looks before leaving it: every page of its tabs and
// stacks turned to (and the first ones back), every check box ticked and unticked again, every
// list's row moved to another (what the window shows beside a list follows its row), every
// choice of what is in view (TCloseQuestion::MarkViewOnly) made another. After each,
// Esc closes the window without the question about dropped changes: nothing typed is there to drop.
// A question asked is a finding, named by the look and by the first value the window shows
// otherwise than when it was opened. reopen shows the window again after it went; looks, when
// given, counts the looks taken.
std::vector<TypedFieldFinding> CheckClosingLookedAt(QWidget& window, const QStringList& messages,
                                                    const std::vector<unsigned>& flags,
                                                    const std::function<void()>& reopen,
                                                    int* looks = nullptr);

// A way out of a window without saving, as a user takes it: its Anuluj (BCancel), Esc, or the
// close box (×); Asks: the way asks first when the window holds changes.
struct UnsavedWay
{
    const char* Name;
    bool Asks;
    std::function<void(QWidget& window)> Leave;
};
const std::vector<UnsavedWay>& UnsavedWays();

// Leaving a shown window without saving: by its Anuluj (BCancel), and by Esc and by × answered
// "Tak", each after the same change of the first control a user can change there and write (the
// window's own write of its controls into what it edits while it is open, as printing makes it;
// may do nothing). edited reads the objects the window edits: after Esc and after × they must
// hold the bytes they hold after Anuluj, and the window must be gone. A window without a shown
// Anuluj is not checked. answerYes(true) makes the desktop services answer "Tak" until
// answerYes(false); reopen shows the window again after it went. left, when given, counts the
// windows checked.
std::vector<TypedFieldFinding>
CheckLeavingUnsaved(QWidget& window, const std::function<void()>& reopen,
                    const std::function<void()>& write, const std::function<QByteArray()>& edited,
                    const std::function<void(bool)>& answerYes, int* left = nullptr);
