#pragma once

#include <QString>

#include <cstdint>
#include <utility>

class QAction;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;

// Controls made the same way by many windows, each named for the language texts and owned by
// the parent among its arguments.

template <typename Control, typename... Args> Control* NewNamed(const QString& name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(name);
    return control;
}

// A control made elsewhere, named and handed back.
template <typename Control> Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& text);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text);
// A free text's edit (a name, a title, a number read as words such as a NIP or an account), marked
// as one (FieldKinds.h). maxLength 0 leaves the length free.
QLineEdit* NamedEdit(QWidget* parent, const QString& name, int maxLength = 0);
// A multi-line text of a form (an address): Enter starts a new line, Tab goes on to the next
// field as it does from every other field.
QPlainTextEdit* NamedMemo(QWidget* parent, const QString& name);
// An editable combo box whose typed text is free text (a choice of names, a phrase).
QComboBox* NamedTextCombo(QWidget* parent, const QString& name);
// A spin box of whole numbers from minimum to maximum (a count, a margin), a field of the input
// rule (TWholeNumberBox): any other text is refused beside it, with the reason.
QSpinBox* NamedSpinBox(QWidget* parent, const QString& name, int minimum, int maximum);
// A year's spin box: the years the program serves (kFirstServedYear to kLastServedYear), written
// without grouping.
QSpinBox* NamedYearBox(QWidget* parent, const QString& name);
// An amount's edit: right-aligned, of any length, taking only amounts and showing them formatted
// once left (InputGuard.h).
QLineEdit* NamedAmountEdit(QWidget* parent, const QString& name);
// A number's edit (a rate, a percentage, a distance, a count, whole złoty): right-aligned, taking
// at most maxDecimals decimals (0: a whole number) and refusing a digit more, never rounding it.
QLineEdit* NamedNumberEdit(QWidget* parent, const QString& name, int maxDecimals,
                           bool negativeAllowed = false);
// A whole number's edit (a port, a day, a count, a position) from 0 to most, the most the value
// means or its type holds; a number past it is refused beside the field, never cut. Empty is 0.
QLineEdit* NamedWholeEdit(QWidget* parent, const QString& name, std::int64_t most);
// A button that triggers the action and shows its text.
QPushButton* ActionButton(QWidget* parent, const QString& name, QAction* action);

// Where the printout buttons go: the window's own members.
struct PrintoutButtons
{
    QPushButton*& Printer;
    QPushButton*& Preview;
    QPushButton*& Print;
    QPushButton*& Pdf;
};
// The buttons of a designed printout, "BPrinter", "BPreview", "BPrint" and "BPdf", appended to
// row in that order; windows differ only in the print button's text.
void AddPrintoutButtons(QWidget* parent, QBoxLayout& row, const QString& printText,
                        const PrintoutButtons& into);
// A dialog's confirm button (the default one) and "BCancel" ("Anuluj"), right-aligned in the
// returned row, which the caller adds to its layout.
QHBoxLayout* ConfirmCancelRow(QWidget* parent, const QString& confirmName,
                              const QString& confirmText, QPushButton*& confirm,
                              QPushButton*& cancel);
