#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class QWidget;

// A way a choice control is changed past a refused field: the kind of control it serves and what
// it does.
struct ChoiceGesture
{
    QString Name;
    bool (*Serves)(const QWidget& control);
    void (*Make)(QWidget& control);
    // A way the window bases' gate refuses before the change is made: the control never changes
    // and the user is told. Past the gate (Gated false) the change is made, and a handler that
    // reads the refused field stops inside its slot: the control shows again what it showed.
    bool Gated = true;
    // Tried past every refused field of the window in turn; else past the first one only.
    bool EveryField = true;
};

// The ways beside the gate's: digits typed into a spin or year box, F4 and Alt+Down in a date
// field (its calendar button's keys, refused as the button is), an editable combo box's Enter
// and focus-out with another item's text, and each kind of control changed by the program in a
// queued call, as a timer of the program changes it.
const std::vector<ChoiceGesture>& ChoiceWaysBesideTheGate();

// The choice a control holds (a combo box's item, a spin box's value, a button's state, a list's
// row), and the same made again by the program, its handlers told: the walk puts back what a way
// beside the gate changed, so that the windows it goes on to are those of the data it was given.
QVariant ChoiceOf(const QWidget& control);
void ChooseAgain(QWidget& control, const QVariant& choice);

// What a date field shows, for the walk's comparison of what a control shows.
QString ShownDate(const QWidget& control);
