#pragma once

#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// Where a refused field's note lies over its window, beside the field (under it, above it, right
// of it, left of it, in that order) where it covers no other control, else beside it where it
// covers least: it never takes a place from another control, so nothing moves as it comes or goes.
// A grid cell's note may lie over the other cells of its grid.
struct TNotePlace
{
    QRect Rect; // in the window's coordinates
    // It covers other controls: no free place lies beside the field.
    bool Crowded = false;
};

// The window a field's note belongs to and lies inside: the field's own window, or the
// sub-window of a multiple-document area that holds it (over the others' windows it would lie
// outside its own).
QWidget& NoteWindow(const QWidget& field);

// heightFor: the note's height at a width.
TNotePlace PlaceNote(const QWidget& window, const QWidget& field, const QWidget& note,
                     const std::function<int(int width)>& heightFor);

// The places of the window's visible controls a note of field must leave free (fields, buttons,
// captions, group titles, other notes), in the window's coordinates, each cut to what shows.
std::vector<QRect> ControlsAround(const QWidget& window, const QWidget& field, const QWidget& note);

// The visible controls of field's window that note lies over, the field itself (whole, where it is
// a spin box's or a combo box's edit) included, each as its name and kind: what a test or a
// program's own check reports. A cell's note may lie over the other cells of its grid.
QStringList ControlsUnderNote(const QLabel& note, const QWidget& field);
