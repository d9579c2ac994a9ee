#pragma once

class QWidget;

// What the column fits of the lists in a window do while it is left alone: a window at rest
// fits no list and resizes no column.
struct ListsAtRest
{
    // The lists under the window that fit their columns, and how many have fitted at all.
    int Lists = 0;
    int Fitted = 0;
    // Over the rest: the fits run and the sections resized, in all of them.
    int Fits = 0;
    int Resizes = 0;
};

// Lets the window settle (its lists fit once), then leaves it alone for restRounds turns of the
// event loop, a millisecond each at least, and counts. The resizes are those of every list's
// columns, whether it fits them or not.
ListsAtRest RestLists(QWidget& window, int restRounds = 400);
