/*
 * Settles a window's typed fields before an action goes on from their values, and tells the user
 * what was stopped when a text is refused. SettleTypedFields finds the fields through OwnFields,
 * settles them and passes the first refusal to TellRefused, which brings the field into view and
 * words the message. The fields are looked up in the widget tree at each call; what lasts between
 * calls is only the marks, kept as properties on the buttons and actions themselves. StoppedBy
 * turns such a mark, else a caption, else an object name into the action the message names.
 */
#include "TypedField.h"

#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The walk of every window reads the mark by this name.
constexpr char kLeaving[] = "leavesWithoutTaking";
constexpr char kStops[] = "stopsAction";

QString StopWords(TStoppedAction stopped)
{
    switch (stopped) {
    case TStoppedAction::Save:
        return u"Nie zapisano"_s;
    case TStoppedAction::Compute:
        return u"Nie obliczono"_s;
    case TStoppedAction::Print:
        return u"Nie wydrukowano"_s;
    case TStoppedAction::GoOn:
        return u"Nie można przejść dalej"_s;
    case TStoppedAction::Act:
        break;
    }
    // Act ends here, as does a number outside the enum, which StoppedBy could cast from a
    // property.
    return u"Nie można wykonać polecenia"_s;
}

// The fields of root's own window under root: a window of its own under root (a dialog it made)
// settles its fields itself.
QList<TTypedField*> OwnFields(const QWidget& root)
{
    // root may be one panel of a window, so both sides are compared by window(): a field deep in
    // the panel matches, while one in a dialog parented to it has the dialog as its window and is
    // left out.
    QList<TTypedField*> fields;
    for (TTypedField* field : root.findChildren<TTypedField*>())
        if (field->Field().window() == root.window())
            fields.push_back(field);
    return fields;
}

} // namespace

// First in the order findChildren gives, which need not be the tab order. Nothing is settled, so
// asking changes no field.
TTypedField* FirstRefused(const QWidget& root)
{
    for (TTypedField* field : OwnFields(root))
        if (!field->Refusal().isEmpty())
            return field;
    return nullptr;
}

void TTypedField::Reveal()
{
    // The pages come first: a widget on a page not shown cannot take the focus at once.
    ShowPagesOf(Field());
    Field().setFocus();
}

void ShowPagesOf(QWidget& widget)
{
    // Climbs from the widget to its window, so that with pages nested in pages each level is
    // turned. It stops at the window: the pages of a parent window behind a dialog stay as they
    // are.
    for (QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        // QTabWidget keeps its pages in a QStackedWidget of its own, so a tab page's parent is
        // that stack and its grandparent the tab widget. Turning the page through the tab widget
        // keeps the tab bar in step.
        if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
    }
}

bool HoldsRefusedField(const QWidget& root)
{
    return FirstRefused(root) != nullptr;
}

bool SettleTypedFields(QWidget& root, UiServices* ui, TStoppedAction stopped)
{
    // Held safely: a field may go while the message runs (a grid's cell editor closes as the
    // focus leaves it).
    QPointer<TTypedField> first;
    // Settle stands first in the condition so that it runs for each field, even after a refusal.
    // With the second of three fields refused, the third still settles, and first stays on the
    // second.
    for (TTypedField* field : OwnFields(root))
        if (!field->Settle() && !first)
            first = field;
    if (!first)
        return true;
    TellRefused(*first, ui, stopped);
    // Found again: whatever went meanwhile, a field still refused is shown, its note beside it
    // once its page shows.
    if (!first || first->Refusal().isEmpty())
        if (TTypedField* other = FirstRefused(root)) {
            other->Reveal();
            // Called for the note it shows; the answer is not needed, as the action is stopped
            // already.
            other->Settle();
        }
    // False even if the refused field went away during the message: the user was told that the
    // action was not done, and has to start it again.
    return false;
}

void TellRefused(TTypedField& field, UiServices* ui, TStoppedAction stopped)
{
    // After the message only held is used, since the reference may then name a destroyed field.
    QPointer<TTypedField> held = &field;
    field.Reveal();
    if (ui) {
        const QString caption = field.FieldName();
        const QString reason = field.Refusal();
        const QString words = StopWords(stopped);
        // One arg call with several values fills the places in a single pass, so a "%1" inside a
        // caption or a reason stays plain text. Chained calls would replace it.
        ErrorMsg(*ui, caption.isEmpty()
                          ? u"%1: zaznaczone pole zawiera tekst, którego nie przyjęto. %2"_s.arg(
                                words, reason)
                          : u"%1: pole „%2” zawiera tekst, którego nie przyjęto. %3"_s.arg(
                                words, caption, reason));
    }
    // The note beside the field tells the reason once the message is gone.
    if (held && !held->Refusal().isEmpty()) {
        held->Reveal();
        held->Settle();
    }
}

void MarkLeaving(QObject& buttonOrAction)
{
    buttonOrAction.setProperty(kLeaving, true);
}

bool IsLeaving(const QObject& buttonOrAction)
{
    // A button never marked gives an invalid QVariant, whose toBool is false: unmarked means not
    // leaving.
    return buttonOrAction.property(kLeaving).toBool();
}

void MarkStops(QObject& buttonOrAction, TStoppedAction stopped)
{
    buttonOrAction.setProperty(kStops, int(stopped));
}

namespace {

// What the longest word a caption starts with stops ("Zapisz jako PDF" prints); none known, none.
std::optional<TStoppedAction> StoppedByWords(QString text)
{
    // The mnemonic sign may stand anywhere in a caption: "&Zapisz" and "Za&pisz" both become
    // "Zapisz".
    text.remove(u'&');
    text = text.trimmed();
    static const std::array<std::pair<QString, TStoppedAction>, 14> kWords{{
        {u"OK"_s, TStoppedAction::Save},
        {u"Zapisz"_s, TStoppedAction::Save},
        {u"Zatwierdź"_s, TStoppedAction::Save},
        {u"Utwórz"_s, TStoppedAction::Save},
        {u"Zaksięguj"_s, TStoppedAction::Save},
        {u"Rozlicz"_s, TStoppedAction::Save},
        {u"Oblicz"_s, TStoppedAction::Compute},
        {u"Przelicz"_s, TStoppedAction::Compute},
        {u"Drukuj"_s, TStoppedAction::Print},
        {u"Wydruk"_s, TStoppedAction::Print},
        {u"Podgląd"_s, TStoppedAction::Print},
        {u"PDF"_s, TStoppedAction::Print},
        {u"Zapisz jako PDF"_s, TStoppedAction::Print},
        {u"Dalej"_s, TStoppedAction::GoOn},
    }};
    TStoppedAction found = TStoppedAction::Act;
    qsizetype longest = 0;
    // The longest match wins whatever the order of the table: for "Zapisz jako PDF", "Zapisz" sets
    // longest to 6 and Save, then the full phrase, 15 long, replaces it with Print. A word must
    // also end where the match ends: "Okno" is not "OK", as a letter follows, but "Drukuj..." is
    // "Drukuj".
    for (const auto& [word, stopped] : kWords)
        if (word.size() > longest && text.startsWith(word, Qt::CaseInsensitive) &&
            (text.size() == word.size() || !text.at(word.size()).isLetter())) {
            found = stopped;
            longest = word.size();
        }
    // No match is kept apart from Act, so that StoppedBy can go on to the object name.
    return longest > 0 ? std::optional(found) : std::nullopt;
}

} // namespace

TStoppedAction StoppedByCaption(const QString& caption)
{
    return StoppedByWords(caption).value_or(TStoppedAction::Act);
}

TStoppedAction StoppedBy(const QObject& buttonOrAction)
{
    // The test is for validity, not for a nonzero number: Save is 0, and a button marked with it
    // must not pass for unmarked.
    if (const QVariant marked = buttonOrAction.property(kStops); marked.isValid())
        return TStoppedAction(marked.toInt());
    // Stays empty for an object that is neither button nor action; no word matches it then, and
    // the object name decides.
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&buttonOrAction))
        text = button->text();
    else if (const auto* action = qobject_cast<const QAction*>(&buttonOrAction))
        text = action->text();
    if (const std::optional<TStoppedAction> found = StoppedByWords(text))
        return *found;
    // Else the name the window gave it.
    const QString name = buttonOrAction.objectName();
    static const std::array<std::pair<QString, TStoppedAction>, 8> kNames{{
        {u"BOK"_s, TStoppedAction::Save},
        {u"BSave"_s, TStoppedAction::Save},
        {u"BApply"_s, TStoppedAction::Save},
        {u"BNext"_s, TStoppedAction::GoOn},
        {u"BPrint"_s, TStoppedAction::Print},
        {u"BPreview"_s, TStoppedAction::Print},
        {u"BPdf"_s, TStoppedAction::Print},
        {u"BCalc"_s, TStoppedAction::Compute},
    }};
    // Only the start of the name counts, with no check of where the word ends: "BPrintAll" prints.
    // No prefix here begins another, so the order of the table does not matter.
    for (const auto& [prefix, stopped] : kNames)
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return stopped;
    return TStoppedAction::Act;
}
