#pragma once

#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// Where a refused field's note lies over its window, beside the field (under it, above it, right
// of it, left of it, in that order) where it covers no other control, else beside it where it
// hides no other field's value (over captions, frames, empty room, an empty field that cannot be
// typed into; narrower and taller where it must) and covers least: it never takes a place from
// another control, so nothing moves as it comes or goes. Where the fields next to it leave no
// such place, it lies along the field's row or column just past them, still inside the window. A
// grid cell's note may lie over the other cells of its grid.
struct TNotePlace
{
    QRect Rect; // in the window's coordinates
    // It covers other controls: no free place lies beside the field. It is then named.
    bool Crowded = false;
    // Even so it would hide another field's value, or reach out of the window: no place beside
    // the field, nor along its row or column, inside the window keeps every value whole (see
    // NotePopupPlace).
    bool OverValues = false;
    // Crowded, yet with no room for its field's name: it tells only the reason.
    bool Unnamed = false;
};

// The window a field's note belongs to and lies inside: the field's own window, or the
// sub-window of a multiple-document area that holds it (over the others' windows it would lie
// outside its own).
QWidget& NoteWindow(const QWidget& field);

// heightFor: the note's height at a width; namedHeightFor: its height with the field's name before
// the reason, as it reads where it lies over other controls (heightFor when empty).
TNotePlace PlaceNote(const QWidget& window, const QWidget& field, const QWidget& note,
                     const std::function<int(int width)>& heightFor,
                     const std::function<int(int width)>& namedHeightFor = {});

// The last resort, where every place beside the field in its window, and along its row and
// column, hides another field's value: the note as a window of its own (of the given width and
// height for it), just outside the window's edge across from the field (right of the window,
// left, under or above it, the nearest to the field that the screen holds), so that it hides
// nothing of the window. In global coordinates.
QRect NotePopupPlace(const QWidget& window, const QWidget& field, int width,
                     const std::function<int(int width)>& heightFor);

// A control of the window a note must leave free, in the window's coordinates, cut to what shows.
struct TControlPlace
{
    QRect Rect;
    // What it shows is a field's value (ValueArea): no note may hide any of it.
    bool Value = false;
};
// The places of the window's visible controls a note of field must leave free (fields, buttons,
// captions, group titles, other notes).
std::vector<TControlPlace> ControlsAround(const QWidget& window, const QWidget& field,
                                          const QWidget& note);

// Where w shows a value the user reads or sets, in w's coordinates: the whole of a line edit, a
// spin box (a date's too), a combo box, a text box; the mark and the text of a check box or an
// option. Empty for what is no field, and for an edit that shows nothing and cannot be typed
// into (disabled or read only, and empty).
QRect ValueArea(const QWidget& w);

// Where note lies in the coordinates of field's window (NoteWindow), whether a child of it or a
// window of its own.
QRect NoteRect(const QLabel& note, const QWidget& field);

// The visible controls of field's window that note lies over, the field itself (whole, where it is
// a spin box's or a combo box's edit) included, each as its name and kind: what a test or a
// program's own check reports. A cell's note may lie over the other cells of its grid.
QStringList ControlsUnderNote(const QLabel& note, const QWidget& field);
// Of those, the other fields whose values the note hides (ValueArea), named as above.
QStringList ValuesUnderNote(const QLabel& note, const QWidget& field);
