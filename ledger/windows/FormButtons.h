#pragma once

class QAction;
class QBoxLayout;
class QPushButton;
class QString;
class QWidget;

// Buttons made the same way by many windows; each is owned by its parent and named for the
// language texts.

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& text);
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
