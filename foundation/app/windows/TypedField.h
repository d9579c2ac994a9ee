#pragma once

#include <QObject>
#include <QString>

class QWidget;
class UiServices;

// A field whose typed text becomes its value only once its check takes it (the input rule's
// guard, which belongs to its field as a child object). The window bases settle every such field
// under them before an accepting action, whoever made the field.
class TTypedField : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes the typed text when the check allows it and answers true; a refused text stays, with
    // its reason shown beside the field, and the answer is false.
    virtual bool Settle() = 0;
    // Empty while the field's text is taken; the reason while it holds a typed text refused.
    virtual QString Refusal() const = 0;
    virtual QWidget& Field() const = 0;
    // The field's name as the user reads it beside the field; empty when none is found.
    virtual QString FieldName() const = 0;
    // Brings the field into view with the focus, for the user to mend it.
    virtual void Reveal();

signals:
    // The field came to hold a text refused (refused), or holds one taken again: what was
    // worked out from its value before is out of date meanwhile.
    void RefusedChanged(bool refused);
};

// What a settle that meets a refused field stops; the message says it.
enum class TStoppedAction
{
    Save,
    Compute,
    Print,
    GoOn,
    // Any other command of the window.
    Act
};

// Shows the tab pages and stacked pages that hold widget.
void ShowPagesOf(QWidget& widget);

// Before a window accepts (OK, save, next, compute, print): settles every typed field under root
// (those of other windows made under it excepted).
// When one holds a refused text, the first such field is brought into view with the focus, its
// reason shows beside it, the user is told what was stopped, which field and why (through ui,
// when given) and the answer is false: nothing goes on from a text that was not taken.
bool SettleTypedFields(QWidget& root, UiServices* ui, TStoppedAction stopped);
// Whether a typed field of root's window under root holds a refused text (nothing is settled).
bool HoldsRefusedField(const QWidget& root);
// The first of them, or null.
TTypedField* FirstRefused(const QWidget& root);
// A field found holding a refused text as an action would go on from it: the field is brought
// into view with its reason beside it and the user is told (through ui, when given) that stopped
// was not done, which field and why.
void TellRefused(TTypedField& field, UiServices* ui, TStoppedAction stopped);

// A button or action that leaves its window without taking the typed values (Anuluj, Zamknij,
// Pomoc): it is not stopped by a refused field. Every other button and action of a window base
// settles the window's fields before its handler runs.
void MarkLeaving(QObject& buttonOrAction);
bool IsLeaving(const QObject& buttonOrAction);
// What a button or action does, for the message when a refused field stops it; unmarked, its
// text says it ("OK", "Oblicz", "Drukuj", "Dalej"...), else it is a command (Act).
void MarkStops(QObject& buttonOrAction, TStoppedAction stopped);
TStoppedAction StoppedBy(const QObject& buttonOrAction);
// The same for a command drawn rather than made a widget (a grid's row button), by its caption.
TStoppedAction StoppedByCaption(const QString& caption);
