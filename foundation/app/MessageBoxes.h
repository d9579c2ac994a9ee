#pragma once

#include <QString>

class UiServices;

// The plain message boxes of every program, captioned with the program's title. Results are
// the system's button codes (kIdYes 6, kIdNo 7, ...).
int MsgBox(UiServices& ui, const QString& text, unsigned flags);
void ErrorMsg(UiServices& ui, const QString& text);
void WarnMsg(UiServices& ui, const QString& text);
void NotifyMsg(UiServices& ui, const QString& text);
// True only for Yes; No and closing the box give false.
bool ConfirmMsg(UiServices& ui, const QString& text);
// Every question whose Yes destroys (deletes, removes, writes over, throws typed work away) is
// asked here, and only here: "Nie" is the default button, so Enter or a hurried key keeps what
// is there. True only for Yes.
bool ConfirmDeleteMsg(UiServices& ui, const QString& text);
// Every question whose Yes goes on with what may be wrong or unfinished (a record with data
// missing, a date outside its month, an amount that should not be so) is asked here: a warning
// with "Nie" as the default button, so a hurried Enter stores nothing. True only for Yes.
bool ConfirmDoubtfulMsg(UiServices& ui, const QString& text);
// Where a PDF, JPK file or export the user saved went, with a button that opens its folder.
// Every window reports such a save through this one box.
void FileSavedMsg(UiServices& ui, const QString& path);
