#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// Every delete a user reaches in a shown window, pressed as he presses it: for the tests that
// open every window of a program, naming none of them.

// What the deletes of the windows walked did, each as "window / command".
struct DeleteWalkResult
{
    QStringList Asked;           // asked a question with a "Tak"
    QStringList DefaultingToYes; // of those, the ones whose default is not "Nie" (with the text)
    QStringList Unasked;         // took a row away without such a question
};

// Runs one press; a walk passes its own to walk what the press opens.
using DeletePress = std::function<void(const QString& what, const std::function<void()>& press)>;

// Chooses the first row of each list of window as a user chooses it for a delete (ticked where
// the list has ticks, else selected), then presses every delete there: the buttons and actions
// named for deleting or removing, the Delete key on each list and the ✕ of each grid row that
// has one. flags are the message boxes' flags the desktop services were shown so far, in order,
// growing as the presses show more; each question is to be answered with its Escape answer, so
// nothing asked about goes. A press that shrinks the window's lists or choice boxes without a
// question with "Tak" is Unasked. where names the window in the result.
void PressEveryDelete(QWidget& window, const QString& where, const std::vector<unsigned>& flags,
                      const QStringList& messages, DeleteWalkResult& result,
                      const DeletePress& press = {});
