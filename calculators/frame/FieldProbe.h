#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CalcMainWindow;

// What the programs' tests ask of a running calculator's fields, through its test commands.

// Every field of the window the user can type into, one line each: its name, its kind ("date",
// "number": on the input rule; "text": marked free text; "whole": a spin box marked whole in
// range; "unmarked": a field or spin box left off the rule) and the buttons checked while it takes
// input, joined by ","; for a spin box also the number one over its top. The buttons are clicked
// in turn to find the fields they enable; the window is left as it was.
QByteArray ListTypedFields(CalcMainWindow& window);

// A text typed into a field as the user types it. The setup buttons are clicked, every number
// field holding none gets 1 and every list without a choice its first item, and OBLICZ gives the
// result before; then text is typed into field, OBLICZ and the print button (where enabled) are
// pressed, each message shown is closed (a spin box is typed into through its edit). Answers,
// tab-separated: the result before, the result after (once a refused text is given back), the
// reason shown beside the field, the messages shown after the typing (joined by
// "|"), "1" when something was printed, the controls the note lies over (its field included,
// joined by ", "; empty: none). A refused text is given back its field's last one.
QByteArray TryTypedText(CalcMainWindow& window, const QStringList& setup, const QString& field,
                        const QString& text);
