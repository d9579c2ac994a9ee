#pragma once

class QSpinBox;
class QWidget;

// What a control that takes typed text holds, as the maker that made it says, when it is none of
// the input rule's fields (those carry their guard): free text (a name, a title, a number read as
// words such as a NIP or an account), or a whole number in a spin box's range. A control that says
// neither is a field left off the rule.
void MarkFreeText(QWidget& control);
bool IsFreeText(const QWidget& control);

// Sets the spin box's range and says it holds whole numbers in it.
void MarkWholeInRange(QSpinBox& box, int minimum, int maximum);
bool IsWholeInRange(const QWidget& control);
