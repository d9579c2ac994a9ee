#pragma once

#include "InputRule.h"
#include "TypedField.h"

#include <QPalette>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class UiServices;

// What a guarded field holds, as the maker that made it says (the amount, number and date
// makers do); which typed texts the field must refuse follows from it.
enum class TInputHolds
{
    Other,
    Number,
    Date
};

// Keeps a line edit to its check. A typed text the check refuses stays in the edit, in red, and is
// never the edit's value: what the window reads meanwhile is the last taken text (set by the
// program, or taken when the edit was last left). Once the edit is left (focus, Enter) or settled
// with it, the reason shows in a note beside the edit until the text is mended or Esc gives the
// edit back its last taken text. A text that is taken shows in the field's format when the edit is
// left.
class TInputGuard : public TTypedField
{
    Q_OBJECT
public:
    // The guard belongs to the edit; a second call replaces the check and the format.
    static TInputGuard& Attach(QLineEdit& edit, TInputCheck check, TInputFormat format = {});
    static TInputGuard* Of(const QWidget& edit);
    ~TInputGuard() override;

    QLineEdit& Edit() const { return FEdit; }
    // Empty while the edit's text is taken; the reason while it holds a typed text refused.
    QString Refusal() const override;
    // The last taken text, which a refused one never replaces.
    QString Value() const { return FLastGood; }
    // Takes a text the check allows (shown in the format) and answers true; a refused text stays,
    // marked, with its reason shown beside the edit, and the answer is false.
    bool Settle() override;
    QWidget& Field() const override;
    QString FieldName() const override;
    // Gives the edit back the last taken text.
    void Restore();
    // The note that tells the reason, while it shows.
    const QLabel* Note() const;

    // The field's name in the message that stops a save; found from its label when empty.
    QString Caption;
    TInputHolds Holds = TInputHolds::Other;
    // For a number: the decimals it holds at most, -1 any.
    int MaxDecimals = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TInputGuard(QLineEdit& edit, TInputCheck check, TInputFormat format);
    void TextChanged(const QString& text);
    void Mark(const QString& reason);
    // Shows, moves or hides the note as the reason, the focus and the edit's place say.
    void UpdateNote();
    void QueueNoteUpdate();
    // Puts the note on a line of its own: under the field's row in its form (inForm), else
    // above the window's last row; false when there is no such layout.
    bool GiveNoteALine(QWidget& window, bool inForm);

    QLineEdit& FEdit;
    TInputCheck FCheck;
    TInputFormat FFormat;
    QString FLastGood;
    // The text in the edit was typed and not yet taken.
    bool FTyped = false;
    // The reason was told (the edit was left or settled with a refused text).
    bool FTold = false;
    // The edit's own look, given back once its text is taken again.
    QPalette FPalette;
    QString FToolTip;
    bool FSettling = false;
    bool FNoteQueued = false;
    QPointer<QLabel> FNote;
    // The note has a line of its own in the window's layout: no free place was found near the
    // edit.
    bool FNoteLined = false;
};

// Keeps edit to the number rule: at most maxDecimals decimals (0: a whole number, -1: any), a minus
// where allowed; the guard says it holds a number of those decimals.
TInputGuard& GuardNumber(QLineEdit& edit, int maxDecimals, bool negativeAllowed,
                         TInputFormat format = {});

// What a window reads from an edit: the last taken text of a guarded edit, the text of any other.
QString TakenText(const QLineEdit& edit);

// The name of the field an edit belongs to: its guard's caption, else the label beside it (its
// buddy, or the one left of it in its layout), without the colon; empty when none is found.
QString FieldCaption(const QLineEdit& edit);

// Before a window saves: settles every guarded edit under root (SettleTypedFields, telling through
// ui). The window bases do it on their accepting actions (TBaseForm::AcceptInputs).
bool SettleInputs(QWidget& root, UiServices& ui, TStoppedAction stopped);
