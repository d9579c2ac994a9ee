#pragma once

#include "ActionStop.h"
#include "DateTime.h"
#include "InputRule.h"
#include "TypedField.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class Currency;
class QLabel;
class QLineEdit;
class QWidget;
class TBaseForm;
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
// with it, the reason shows in a note beside the edit (over its own window, taking no place from
// another control, following the edit as it moves; hidden with the edit's page and while another
// document window is active) until the text is mended or Esc gives the edit back its last
// taken text. A text that is taken shows in the field's format when the edit is left.
class TInputGuard : public TTypedField
{
    Q_OBJECT
public:
    // The guard belongs to the edit; a second call replaces the check and the format, and forgets
    // what the field was said to hold.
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
    // Looks at the edit's text again: one the program set without a signal (a spin box does) is
    // the value in force.
    void Recheck();
    // The note that tells the reason, while it shows.
    const QLabel* Note() const;

    // The field's name in the message that stops a save; found from its label when empty.
    QString Caption;
    TInputHolds Holds = TInputHolds::Other;
    // For a number: the decimals it holds at most, -1 any; whether a minus is taken; the most it
    // holds, when it has a bound.
    int MaxDecimals = -1;
    bool NegativeAllowed = true;
    std::optional<double> Most;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TInputGuard(QLineEdit& edit, TInputCheck check, TInputFormat format);
    void TextChanged(const QString& text);
    void Mark(const QString& reason);
    // Shows, moves or hides the note as the reason, the focus and the edit's place say.
    void UpdateNote();
    void QueueNoteUpdate();
    // The notes of the window's other fields find their places again: this one came or went.
    void PlaceOtherNotes();
    // Follows the window the note belongs to (NoteWindow): its size, and whether it is in front.
    void WatchWindow(QWidget& window);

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
    // Told through RefusedChanged.
    bool FRefused = false;
    QPointer<QLabel> FNote;
    QPointer<QWidget> FWatched;
    // The widgets between the edit and its note's window, followed as they move.
    QList<QPointer<QWidget>> FHolders;
};

// Keeps edit to the number rule: at most maxDecimals decimals (0: a whole number, -1: any), a minus
// where allowed, at most most when given; the guard says it holds a number of those decimals. A
// text the rule takes is refused too where more gives a reason (what else the number must keep
// to, as it is when checked).
TInputGuard& GuardNumber(QLineEdit& edit, int maxDecimals, bool negativeAllowed,
                         TInputFormat format = {}, std::optional<double> most = std::nullopt,
                         TInputCheck more = {});
// An amount that cannot be negative (a price, a revenue so far, a value), kept as the amount
// maker keeps one, with a minus refused.
TInputGuard& GuardAmountWithoutMinus(QLineEdit& edit);
// A per cent of a whole (a share, a part settled): 0 to kWholePercent, at most maxDecimals
// decimals.
TInputGuard& GuardWholePercent(QLineEdit& edit, int maxDecimals);

// Keeps edit to a whole number from least to most, as they are when it is checked
// (WholeInRangeCheck); the guard says it holds a whole number up to most.
TInputGuard& GuardWholeInRange(QLineEdit& edit, std::function<int()> least,
                               std::function<int()> most);
// Keeps edit to a whole number from 0 to most; an empty text is 0. The guard says so.
TInputGuard& GuardWholeUpTo(QLineEdit& edit, std::int64_t most);

// The guard of an edit one of the rule's makers made. A window that reads an edit without one as
// a value is at fault: std::logic_error naming the edit, so the window's first test shows it.
const TInputGuard& GuardOf(const QLineEdit& edit);

// What a window reads from a guarded field as it stores, computes, prints or goes on: the text the
// check took. A field that holds a typed text its check refused cannot be read: the read stops
// the action under way, whatever started it, and tells the user which field and why
// (TBaseForm::StopRefusedRead). A free text edit, which has no guard, is read as its text().
QString TakenText(const TInputGuard& field);
// The value of a number field (GuardNumber, the amount and number makers); 0 when empty. An
// amount reader of a field that may hold more decimals than a Currency, or a reader of a field
// that holds no number, is a fault of the window (std::logic_error). The text the program shows
// for a value it could not read (kUnreadableCell) is refused, naming the field (ERangeError).
Currency TakenAmount(const TInputGuard& field);
double TakenNumber(const TInputGuard& field);
// A whole-number field (no decimals).
std::int64_t TakenInteger(const TInputGuard& field);
// The day a date field (DateInputCheck, with the same current year) holds; 0 when empty.
TDateTime TakenDateValue(const TInputGuard& field, int currentYear);
// A whole-number field read into the type that stores it. The field must refuse every number the
// type cannot hold (its top, and its minus, within the type's range): a field whose check lets
// through what the type would cut is a fault of the window (std::logic_error naming it), found by
// its first test, never a number stored cut.
// A text the program set itself is taken unchecked: one past T is as unreadable as "-" is
// (EConvertError), never cut.
void RequireWholeWithin(const TInputGuard& field, double least, double most);
[[noreturn]] void ThrowPastItsType(const TInputGuard& field, std::int64_t value);
template <typename T> T TakenWhole(const TInputGuard& field)
{
    static_assert(std::is_integral_v<T>);
    RequireWholeWithin(field, double(std::numeric_limits<T>::min()),
                       double(std::numeric_limits<T>::max()));
    const std::int64_t value = TakenInteger(field);
    if (!std::in_range<T>(value))
        ThrowPastItsType(field, value);
    return static_cast<T>(value);
}

// While one lives, what the readers read serves a view that follows the user's changes as they
// are made (figures, sums and states worked out again at each key, a working copy stored as it is
// typed): a field that holds a refused text gives its last taken value and stops nothing. What is
// saved, printed, filed or computed on a command is read outside one, after the window's fields
// were settled.
class TFollowingChanges
{
public:
    TFollowingChanges();
    ~TFollowingChanges();
    TFollowingChanges(const TFollowingChanges&) = delete;
    TFollowingChanges& operator=(const TFollowingChanges&) = delete;

private:
    bool FBefore;
};

// Before a handler applies the fields of root's window to what the window keeps: a field that
// holds a refused text stops the action now, as its read would, before anything is applied, so
// no record is left half changed. Within a view that follows the typing nothing stops.
void StopOnRefusedField(const QWidget& root);
// The one gate before a window applies its fields: a save (forSave) past a refused field is
// refused as every save is (the user told, false); any other apply stops the action under way, as
// the field's read would. True when the window may apply.
bool MayApplyFields(TBaseForm& window, bool forSave);

// The name of the field an edit belongs to: its guard's caption, else the label beside it (its
// buddy, the one left of it in its layout or placed by hand left of it), without the colon; for
// a guarded edit with none, the title of its group; empty when none is found.
QString FieldCaption(const QLineEdit& edit);

// Before a window saves: settles every guarded edit under root (SettleTypedFields, telling through
// ui). The window bases do it on their accepting actions (TBaseForm::AcceptInputs).
bool SettleInputs(QWidget& root, UiServices& ui, TStoppedAction stopped);
