#pragma once

#include <QRect>
#include <QStringList>

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLayout;
class QLayoutItem;
class QWidget;

// Where a refused field's note lies over its window (moving nothing): beside the field where it
// covers no other control (under it, above it, right of it, left of it, in that order), else at
// the free place of the window nearest to the field, where it names the field; where no place is
// free, beside the field where it covers least, named too. A grid cell's note may lie over the
// other cells of its grid, never over anything outside it.
struct TNotePlace
{
    QRect Rect; // in the window's coordinates
    bool Named = false;
    // It covers other controls: the window has no free place for it.
    bool Crowded = false;
};

// The window a field's note belongs to and lies inside: the field's own window, or the
// sub-window of a multiple-document area that holds it (over the others' windows it would lie
// outside its own).
QWidget& NoteWindow(const QWidget& field);

// heightFor: the note's height at a width, its text without or with the field's name.
TNotePlace PlaceNote(const QWidget& window, const QWidget& field, const QWidget& note,
                     const std::function<int(int width, bool named)>& heightFor);

// The places of the window's visible controls a note of field must leave free (fields, buttons,
// captions, group titles, other notes), in the window's coordinates, each cut to what shows.
std::vector<QRect> ControlsAround(const QWidget& window, const QWidget& field, const QWidget& note);

// The visible controls of field's window that note lies over, the field itself (whole, where it is
// a spin box's or a combo box's edit) included, each as its name and kind: what a test or a
// program's own check reports. A cell's note may lie over the other cells of its grid.
QStringList ControlsUnderNote(const QLabel& note, const QWidget& field);

// Room a window with no free place for a note makes below its controls: it grows by height, its
// controls keeping their places; false where it cannot (maximised, not a window of its own).
// GiveNoteRoom takes it back.
bool MakeNoteRoom(QWidget& window, int height);
void GiveNoteRoom(QWidget& window, int height);

// Room made under a field inside its window's layout where no free place lies beside it: the
// field's row of a grid (or its place in a column) grows by the room, the controls of the row
// keeping to its top, and the window grows where the layout needs it. The destructor gives
// everything back. Null where the field lies in no such layout (a cell of a grid view).
class TFieldRoom
{
public:
    static std::unique_ptr<TFieldRoom> Make(QWidget& field, int height);
    ~TFieldRoom();
    // The window is going: nothing is given back.
    void Abandon();
    TFieldRoom(const TFieldRoom&) = delete;
    TFieldRoom& operator=(const TFieldRoom&) = delete;

private:
    TFieldRoom() = default;
    QPointer<QLayout> FLayout;
    int FRow = -1;
    int FMinimum = 0;
    std::vector<std::pair<QLayoutItem*, Qt::Alignment>> FAligned;
    int FSpacing = -1;
    QPointer<QWidget> FWindow;
    int FGrown = 0;
};
