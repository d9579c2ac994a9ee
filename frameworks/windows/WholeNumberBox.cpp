#include "WholeNumberBox.h"

#include "InputGuard.h"
#include "InputRule.h"

#include "NumberUtils.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

TWholeNumberBox::TWholeNumberBox(QWidget* parent)
    : QSpinBox(parent),
      FCheck(WholeInRangeCheck([this] { return minimum(); }, [this] { return maximum(); })),
      FGuard(GuardWholeInRange(
          *lineEdit(), [this] { return minimum(); }, [this] { return maximum(); }))
{
    // The box writes a value the program sets into its edit with the edit's signals blocked.
    connect(this, &QSpinBox::valueChanged, &FGuard, &TInputGuard::Recheck);
}

bool TWholeNumberBox::Refused() const
{
    return !FGuard.Refusal().isEmpty();
}

QValidator::State TWholeNumberBox::validate(QString& text, int&) const
{
    // Never Invalid: a key the box dropped would leave only the digits of what was typed.
    return FCheck(text).isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
}

int TWholeNumberBox::valueFromText(const QString& text) const
{
    return int(std::lround(TextToFloat(text.trimmed())));
}

void TWholeNumberBox::focusOutEvent(QFocusEvent* event)
{
    if (!Refused()) {
        QSpinBox::focusOutEvent(event);
        FGuard.Settle();
        return;
    }
    // The spin box would put its last value back over the refused text; the guard tells why the
    // text is not taken instead.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

void TWholeNumberBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (Refused() && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        // As in every field of the rule: Enter does not move on from a refused text, Esc gives
        // back the value in force.
        if (key == Qt::Key_Escape)
            FGuard.Restore();
        else
            FGuard.Settle();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

// Hidden or closed (its page left, its window gone), the box would put its last value back over
// the refused text as well.
void TWholeNumberBox::hideEvent(QHideEvent* event)
{
    if (Refused())
        QWidget::hideEvent(event);
    else
        QSpinBox::hideEvent(event);
}

void TWholeNumberBox::closeEvent(QCloseEvent* event)
{
    if (Refused())
        QWidget::closeEvent(event);
    else
        QSpinBox::closeEvent(event);
}

int TakenValue(const QSpinBox& box)
{
    const auto* whole = qobject_cast<const TWholeNumberBox*>(&box);
    if (!whole)
        return box.value();
    const TInputGuard& guard = whole->Guard();
    const QString taken = TakenText(guard);
    // The box keeps the last number it could read from the keys typed so far.
    return guard.Refusal().isEmpty() ? box.value() : whole->ValueOf(taken);
}
