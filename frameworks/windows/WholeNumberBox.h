#pragma once

#include "InputRule.h"

#include <QSpinBox>

class QCloseEvent;
class QFocusEvent;
class QHideEvent;
class QKeyEvent;
class TInputGuard;

// A spin box of whole numbers in its range, kept to the input rule as every typed field is: each
// key typed stays in it, and a text that is no whole number in the range ("12.50", "31.06.2026",
// one over the top) is refused beside it with the reason, kept for mending and never cut to its
// digits, turned into another number or put back in silence. Its value is the last number taken;
// the window bases settle it before a command as they settle every typed field.
class TWholeNumberBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit TWholeNumberBox(QWidget* parent = nullptr);

    TInputGuard& Guard() const { return FGuard; }
    // The number a text of the box stands for.
    int ValueOf(const QString& text) const { return valueFromText(text); }

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    // A refused text is the user's to mend: nothing is made of it.
    void fixup(QString&) const override {}
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Refused() const;

    // The box's own range, as it is when a text is checked; the guard keeps the same check.
    const TInputCheck FCheck;
    TInputGuard& FGuard;
};

// The number a window stores, computes or prints from a spin box. While a whole-number box holds
// a text it refused, the read stops the action that reads it, as every typed field's reader does
// (TakenText); a box that takes no keys holds no such text. Within a view that follows the typing
// such a box gives the number last taken, never the one it passed on the way to the refused text
// (the 31 of "31.06.2026").
int TakenValue(const QSpinBox& box);
