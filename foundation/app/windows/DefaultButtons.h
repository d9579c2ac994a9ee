#pragma once

class QKeyEvent;
class QWidget;

// Windows whose Enter is meant for their fields and lists have no default button: an Enter must
// never close the window with what was typed, nor press "Dodaj" (an empty object would join a
// list). Their buttons press on a click, Space, or Enter while focused.
void DropDefaultButtons(QWidget& window);
// Enter in such a window: a focused button takes it as a press, anywhere else it does nothing.
// True when the key was Enter.
bool TakeEnterKey(QWidget& window, QKeyEvent& event);
