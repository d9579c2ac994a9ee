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
};

// Shows the tab pages and stacked pages that hold widget.
void ShowPagesOf(QWidget& widget);

// Before a window accepts (OK, save, next, compute, print): settles every typed field under root
// (those of other windows made under it excepted).
// When one holds a refused text, the first such field is brought into view with the focus, its
// reason shows beside it, the user is told which field and why (through ui, when given) and the
// answer is false: nothing goes on from a text that was not taken.
bool SettleTypedFields(QWidget& root, UiServices* ui);
