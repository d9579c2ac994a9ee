#pragma once

#include "InputRule.h"

#include <QObject>
#include <QPalette>
#include <QString>

class QLineEdit;
class QWidget;

// Keeps a line edit to its check. A refused text shows in red with the reason as the edit's hint
// while it is typed and is never the edit's value; when the edit is left (focus, Enter) or
// settled it goes back to the text it had before (set by the program, or taken when the edit was
// last left), and the reason shows beside the edit.
class TInputGuard : public QObject
{
    Q_OBJECT
public:
    // The guard belongs to the edit; a second call replaces the check.
    static TInputGuard& Attach(QLineEdit& edit, TInputCheck check);
    static TInputGuard* Of(const QWidget& edit);

    // Empty while the edit's text is taken.
    QString Refusal() const;
    // The text a refused one goes back to.
    QString Value() const { return FLastGood; }
    // Puts a refused text back to the last taken one and shows why; false when it did so.
    bool Settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TInputGuard(QLineEdit& edit, TInputCheck check);
    void TextChanged(const QString& text);
    void Mark(const QString& reason);

    QLineEdit& FEdit;
    TInputCheck FCheck;
    QString FLastGood;
    // The edit's own look, given back once its text is taken again.
    QPalette FPalette;
    QString FToolTip;
    bool FSettling = false;
};

// What a window reads from an edit: the last taken text of a guarded edit, the text of any other.
QString TakenText(const QLineEdit& edit);

// Settles every guarded edit under root, so a window reads only taken values; false when one
// held a refused text (it then has the focus and shows why).
bool SettleInputs(QWidget& root);
