#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

// What a window does with texts its number and date fields must refuse, as a user types them.
// For the tests that open every window of a program, naming none of them.

// One problem found: the window's and the field's names and what went wrong.
struct TypedFieldFinding
{
    QString Window;
    QString Field;
    QString Problem;
};
// "window / field: problem", one finding a line.
QString DescribeFindings(const std::vector<TypedFieldFinding>& findings);

// What a field of a kind must refuse, typed over its text: "abc" and, under a decimal comma,
// "12.50" for every number, "1,234" for an amount (a digit more than its decimals for any number
// with a limit), "31.06.2026" for a whole number, 1000000000000000 and 922337203685478 (past what
// the amount type holds) for an amount, "-1" for a number that takes no minus, one unit of its last
// decimal over the bound of a number that has one ("100,01" for a share), "31.06.2026" for a date.
std::vector<QString> RefusalCases(const QWidget& edit);

// Presses window's accepting button (OK, Zapisz, Dalej, Oblicz, Rozlicz... by the names the
// windows give them) or, where it has none that is enabled, accepts the dialog. False when there
// is neither.
bool PressAccepting(QWidget& window);

// Walks the shown window (its tab and stacked pages shown in turn):
// - a QDoubleSpinBox, a date field that cannot be typed, and a line edit, editable combo box or
//   spin box made neither by the input rule's makers nor as free text or a whole number in a range
//   (FieldKinds.h) are findings, whatever its caption;
// - into every guarded field that can be typed, each of its RefusalCases is typed and the field
//   left: it must be refused with the reason shown beside it (Esc then gives the field back);
//   into every spin box, what a whole-number field refuses ("12.50", "31.06.2026", one over its
//   top): a box that cuts it to its digits or range without a word is a finding;
// - with the first refusal typed into each field on a tab page, another tab clicked must leave
//   the page open and the focus in the field;
// - with the first refusal typed into each field (and guarded spin box) in turn, accept
// (PressAccepting when empty) must
//   leave the window open and the text untaken;
// - each editable column of the window's grids has its first row's cell opened (a row added by the
//   grid's "Dodaj" where it has none): its editor is made as a field is, and each text it must
//   refuse, typed and the cell left with Tab, leaves the row's value as it was; a date typed key
//   by key into a date cell, entered by a double click, by F2 or by typing straight away, is the
//   date the row keeps.
// Messages the accepting action shows are answered by the caller's desktop services.
// fieldCount, when given, receives the number of guarded fields and cells typed into;
// takingAMinus, when given, has "window / field" appended for each number field that takes a
// minus, for a reader to judge which of them hold what cannot be negative; notesOutside, when
// given, has "window / field" (the field's object name, a spin box's for its edit) appended for
// each refusal whose note stands as a window of its own outside the window.
std::vector<TypedFieldFinding> CheckTypedFields(QWidget& window,
                                                const std::function<bool(QWidget&)>& accept = {},
                                                int* fieldCount = nullptr,
                                                QStringList* takingAMinus = nullptr,
                                                QStringList* notesOutside = nullptr);

// For each guarded field of the shown window that can be typed (its page shown in turn), its
// first RefusalCase typed and the field left: the note must stand beside the field (NotePlaceFault)
// inside the window, never as a window of its own outside it, and no widget of the window may
// move, while it shows and after Esc took it away. With
// screenshotPrefix, a picture of the window with each note is saved under that name and the
// field's. fieldCount, when given, receives the number of fields refused.
std::vector<TypedFieldFinding>
CheckRefusalNotes(QWidget& window, const QString& screenshotPrefix = {}, int* fieldCount = nullptr);
