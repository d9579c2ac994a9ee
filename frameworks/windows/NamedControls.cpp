/*
 * Builds form controls in layers: NewNamed creates and names a control, RuleEdit adds the right
 * alignment shared by number fields, and the public makers add the mark or guard that decides what
 * may be typed. The makers of button groups build on NamedButton and hand the buttons back through
 * references to the caller's pointers. Controls belong to the parent passed in, while a returned
 * layout starts without an owner.
 */
#include "NamedControls.h"

#include "FieldKinds.h"
#include "InputGuard.h"
#include "TypedField.h"
#include "WholeNumberBox.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// An edit of the input rule's makers, which mark it by its guard.
QLineEdit* RuleEdit(QWidget* parent, const QString& name)
{
    // The edit comes back without a guard and takes any text until the caller adds one, as each
    // maker below does before returning it.
    auto* edit = NewNamed<QLineEdit>(name, parent);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& text)
{
    return NewNamed<QPushButton>(name, text, parent);
}

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& text)
{
    return NewNamed<QLabel>(name, text, parent);
}

QLineEdit* NamedEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = NewNamed<QLineEdit>(name, parent);
    // At 0 or less the call is skipped and the edit keeps the line edit's built-in limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    MarkFreeText(*edit);
    return edit;
}

QPlainTextEdit* NamedMemo(QWidget* parent, const QString& name)
{
    auto* memo = NewNamed<QPlainTextEdit>(name, parent);
    // Without this, Tab would be typed into the text and the keyboard could not leave the field
    // with it.
    memo->setTabChangesFocus(true);
    return memo;
}

QComboBox* NamedTextCombo(QWidget* parent, const QString& name)
{
    auto* combo = NewNamed<QComboBox>(name, parent);
    combo->setEditable(true);
    MarkFreeText(*combo);
    return combo;
}

QSpinBox* NamedSpinBox(QWidget* parent, const QString& name, int minimum, int maximum)
{
    auto* box = NewNamed<TWholeNumberBox>(name, parent);
    MarkWholeInRange(*box, minimum, maximum);
    // The guard holds a sign rule and an upper limit, both derived from the range: -10 to 10
    // allows a minus and at most 10, 0 to 99 refuses the minus. The lower bound itself goes only
    // to MarkWholeInRange.
    box->Guard().NegativeAllowed = minimum < 0;
    box->Guard().Most = maximum;
    return box;
}

QSpinBox* NamedYearBox(QWidget* parent, const QString& name)
{
    QSpinBox* box = NamedSpinBox(parent, name, kFirstServedYear, kLastServedYear);
    // With grouping on, a year such as 2024 would be split after the 2.
    box->setGroupSeparatorShown(false);
    return box;
}

QLineEdit* NamedAmountEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = RuleEdit(parent, name);
    // The true admits negative amounts; NamedNumberEdit leaves that choice to its caller and
    // refuses them by default.
    GuardNumber(*edit, kAmountDecimals, true, AmountInputFormat(), kAmountMost);
    return edit;
}

QLineEdit* NamedNumberEdit(QWidget* parent, const QString& name, int maxDecimals,
                           bool negativeAllowed)
{
    QLineEdit* edit = RuleEdit(parent, name);
    GuardNumber(*edit, maxDecimals, negativeAllowed);
    return edit;
}

QLineEdit* NamedWholeEdit(QWidget* parent, const QString& name, std::int64_t most)
{
    QLineEdit* edit = RuleEdit(parent, name);
    GuardWholeUpTo(*edit, most);
    return edit;
}

QPushButton* ActionButton(QWidget* parent, const QString& name, QAction* action)
{
    QPushButton* button = NamedButton(parent, name, action->text());
    // The button's text was copied from the action once, so a later change of the action's text
    // does not reach it. The connection ends when either object is destroyed.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

void AddPrintoutButtons(QWidget* parent, QBoxLayout& row, const QString& printText,
                        const PrintoutButtons& into)
{
    // Although into is const, its members are references, so these assignments set the caller's
    // own pointers.
    into.Printer = NamedButton(parent, u"BPrinter"_s, u"Drukarka..."_s);
    into.Preview = NamedButton(parent, u"BPreview"_s, u"Podgląd..."_s);
    into.Print = NamedButton(parent, u"BPrint"_s, printText);
    into.Pdf = NamedButton(parent, u"BPdf"_s, u"PDF..."_s);
    for (QPushButton* button : {into.Printer, into.Preview, into.Print, into.Pdf})
        row.addWidget(button);
}

QHBoxLayout* ConfirmCancelRow(QWidget* parent, const QString& confirmName,
                              const QString& confirmText, QPushButton*& confirm,
                              QPushButton*& cancel)
{
    confirm = NamedButton(parent, confirmName, confirmText);
    confirm->setDefault(true);
    cancel = NamedButton(parent, u"BCancel"_s, u"Anuluj"_s);
    MarkLeaving(*cancel);
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes both buttons to the right
    // edge.
    row->addStretch();
    row->addWidget(confirm);
    row->addWidget(cancel);
    // The row has no parent yet: the caller owns it until a layout or widget takes it over.
    return row;
}
