#include "InputGuard.h"

#include "BaseForm.h"
#include "DateTimeFormat.h"
#include "Exception.h"
#include "IntegerText.h"
#include "NotePlace.h"
#include "NumberUtils.h"
#include "UnreadableText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The width of a note that is a window of its own.
constexpr int kPopupWidth = 280;

// A note over its window, or a popup window of its own beside it.
QLabel* NewNote(QWidget& window, bool popup)
{
    auto* note = new QLabel(&window);
    if (popup) {
        // As a tool tip: it never takes the focus from the field, nor the clicks aimed at what
        // lies under it.
        note->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                             Qt::WindowTransparentForInput);
        note->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    note->setObjectName(u"InputRefusal"_s);
    note->setWordWrap(true);
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(3);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xF4));
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    note->setPalette(palette);
    note->hide();
    return note;
}

// A label that measures text as note would show it.
void MeasureLike(QLabel& measure, const QLabel& note, const QString& text)
{
    measure.setWordWrap(true);
    measure.setFrameShape(note.frameShape());
    measure.setMargin(note.margin());
    measure.setFont(note.font());
    measure.setText(text);
}

QString Cleaned(QString caption)
{
    caption.remove(u'&');
    caption = caption.trimmed();
    // "Kwota:", "NBP z dnia:*" (a mark that a note below explains)
    while (caption.endsWith(u':') || caption.endsWith(u'*'))
        caption.chop(1);
    return caption.trimmed();
}

// What names a field from its left: a label, or the option (radio button, check box) that the
// field's value belongs to.
const QWidget* Namer(QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
        qobject_cast<const QCheckBox*>(widget))
        return widget;
    return nullptr;
}

QString NamerText(const QWidget& namer)
{
    if (const auto* label = qobject_cast<const QLabel*>(&namer))
        return label->text();
    return static_cast<const QAbstractButton&>(namer).text();
}

bool HoldsWidget(const QLayout& layout, const QWidget& widget)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget)
            return true;
        if (const QLayout* inner = item->layout(); inner && HoldsWidget(*inner, widget))
            return true;
    }
    return false;
}

// What names widget from its left in layout or one of its nested layouts.
const QWidget* NamerBeside(const QLayout& layout, const QWidget& widget)
{
    if (const auto* form = qobject_cast<const QFormLayout*>(&layout))
        if (const QWidget* namer = Namer(form->labelForField(const_cast<QWidget*>(&widget))))
            return namer;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget) {
            if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
                if (const QWidget* namer = left ? Namer(left->widget()) : nullptr)
                    return namer;
                // A caption may stand over its field ("Rok:" over the year's box), unless it
                // names a field on its right.
                QLayoutItem* above = row > 0 ? grid->itemAtPosition(row - 1, column) : nullptr;
                const auto* caption =
                    above ? qobject_cast<const QLabel*>(above->widget()) : nullptr;
                QLayoutItem* named = caption ? grid->itemAtPosition(row - 1, column + 1) : nullptr;
                if (named && named->widget() && !qobject_cast<const QLabel*>(named->widget()))
                    return nullptr;
                return caption;
            }
            if (qobject_cast<const QBoxLayout*>(&layout) && i > 0)
                return Namer(layout.itemAt(i - 1)->widget());
            return nullptr;
        }
        if (const QLayout* inner = item->layout()) {
            if (const QWidget* namer = NamerBeside(*inner, widget))
                return namer;
            // A row of a form that holds several controls (a month and its year)
            // is named by the row's label.
            if (const auto* form = qobject_cast<const QFormLayout*>(&layout);
                form && HoldsWidget(*inner, widget))
                return Namer(form->labelForField(const_cast<QLayout*>(inner)));
            // So is a cell of a grid that holds a field with its unit ("NOOP" [60] "sek."): by
            // what stands left of the cell.
            if (const auto* grid = qobject_cast<const QGridLayout*>(&layout);
                grid && HoldsWidget(*inner, widget)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
                if (const QWidget* namer = left ? Namer(left->widget()) : nullptr)
                    return namer;
            }
        }
    }
    return nullptr;
}

// What names a widget placed by hand (no layout of its parent holds it): the nearest namer on its
// left whose middle lies within the widget's height.
const QWidget* NamerPlacedLeftOf(const QWidget& parent, const QWidget& widget)
{
    if (parent.layout() && HoldsWidget(*parent.layout(), widget))
        return nullptr;
    const QRect place = widget.geometry();
    const QWidget* nearest = nullptr;
    int nearestGap = 0;
    for (QObject* child : parent.children()) {
        auto* other = qobject_cast<QWidget*>(child);
        const QWidget* namer = other && other != &widget ? Namer(other) : nullptr;
        if (!namer || namer->isHidden())
            continue;
        const QRect at = namer->geometry();
        const int middle = at.center().y();
        // A namer may reach a pixel or two under the widget's edge.
        const int gap = place.left() - at.right();
        if (middle < place.top() || middle > place.bottom() || gap < -2)
            continue;
        if (!nearest || gap < nearestGap) {
            nearest = namer;
            nearestGap = gap;
        }
    }
    return nearest;
}

// A sub-window of a multiple-document area is active only while it is the area's active one.
bool InactiveSubWindow(const QWidget& window)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(&window);
    const QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area && area->activeSubWindow() && area->activeSubWindow() != sub;
}

// What shows of widget in window: its place cut by each of its holders (a scrolled panel shows
// only part of its page).
QRect ShownPart(const QWidget& widget, const QWidget& window)
{
    QRect shown(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
        shown &= QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    return shown;
}

} // namespace

TInputGuard::TInputGuard(QLineEdit& edit, TInputCheck check, TInputFormat format)
    : TTypedField(&edit), FEdit(edit), FCheck(std::move(check)), FFormat(std::move(format)),
      FLastGood(edit.text()), FPalette(edit.palette()), FToolTip(edit.toolTip())
{
    setObjectName(u"InputGuard"_s);
    connect(&edit, &QLineEdit::textChanged, this, &TInputGuard::TextChanged);
    connect(&edit, &QLineEdit::returnPressed, this, &TInputGuard::Settle);
    connect(qApp, &QApplication::focusChanged, this, &TInputGuard::UpdateNote);
    edit.installEventFilter(this);
}

TInputGuard::~TInputGuard()
{
    delete FNote.data();
}

TInputGuard& TInputGuard::Attach(QLineEdit& edit, TInputCheck check, TInputFormat format)
{
    if (TInputGuard* guard = Of(edit)) {
        guard->FCheck = std::move(check);
        guard->FFormat = std::move(format);
        // The new check says nothing of what the field holds: whoever attached it says that.
        guard->Holds = TInputHolds::Other;
        guard->MaxDecimals = -1;
        guard->NegativeAllowed = true;
        guard->Most.reset();
        guard->TextChanged(edit.text());
        return *guard;
    }
    return *new TInputGuard(edit, std::move(check), std::move(format));
}

TInputGuard* TInputGuard::Of(const QWidget& edit)
{
    return edit.findChild<TInputGuard*>(QString(), Qt::FindDirectChildrenOnly);
}

QString TInputGuard::Refusal() const
{
    return FTyped && FCheck ? FCheck(FEdit.text()) : QString();
}

QWidget& TInputGuard::Field() const
{
    return FEdit;
}

QString TInputGuard::FieldName() const
{
    return FieldCaption(FEdit);
}

const QLabel* TInputGuard::Note() const
{
    return FNote && FNote->isVisible() ? FNote.data() : nullptr;
}

void TInputGuard::TextChanged(const QString& text)
{
    // A text the program sets (setText clears the modified flag) is the value to return to; one
    // typed becomes it only when the edit is left with it, so "2500N" never falls back to "2500".
    FTyped = FEdit.isModified();
    if (!FTyped)
        FLastGood = text;
    const QString reason = Refusal();
    Mark(reason);
    if (reason.isEmpty() && FTold) {
        FTold = false;
        PlaceOtherNotes();
    }
    UpdateNote();
    if (FRefused != !reason.isEmpty()) {
        FRefused = !reason.isEmpty();
        emit RefusedChanged(FRefused);
    }
}

void TInputGuard::Mark(const QString& reason)
{
    if (reason.isEmpty()) {
        FEdit.setPalette(FPalette);
        FEdit.setToolTip(FToolTip);
        return;
    }
    QPalette refused = FPalette;
    refused.setColor(QPalette::Text, Qt::red);
    FEdit.setPalette(refused);
    FEdit.setToolTip(reason);
}

bool TInputGuard::Settle()
{
    if (FSettling)
        return true;
    const QString reason = Refusal();
    if (reason.isEmpty()) {
        if (FTyped && FFormat) {
            const QString shown = FFormat(FEdit.text());
            if (shown != FEdit.text()) {
                FSettling = true;
                FEdit.setText(shown);
                FSettling = false;
            }
        }
        FTyped = false;
        FLastGood = FEdit.text();
        return true;
    }
    if (!FTold) {
        FTold = true;
        PlaceOtherNotes();
    }
    UpdateNote();
    return false;
}

void TInputGuard::Recheck()
{
    TextChanged(FEdit.text());
}

void TInputGuard::Restore()
{
    FEdit.setText(FLastGood);
    FEdit.selectAll();
}

void TInputGuard::UpdateNote()
{
    if (!FTold && !FNote)
        return;
    const QString reason = FTold ? Refusal() : QString();
    QWidget* window = &NoteWindow(FEdit);
    // While another document window is the active one, the note waits hidden: it belongs to its
    // own window only, and shows again, in its place, once that window is active again.
    if (InactiveSubWindow(*window)) {
        if (FNote)
            FNote->hide();
        if (FNote && FNote->parentWidget() != window)
            delete FNote.data();
        WatchWindow(*window);
        return;
    }
    // A field on a page not shown, or scrolled out of its panel, has its note hidden with it.
    if (reason.isEmpty() || !FEdit.isVisible() || window == &FEdit ||
        ShownPart(FEdit, *window).isEmpty()) {
        if (FNote)
            FNote->hide();
        if (window != &FEdit)
            WatchWindow(*window);
        return;
    }
    if (FNote && FNote->parentWidget() != window)
        delete FNote.data();
    if (!FNote)
        FNote = NewNote(*window, false);
    WatchWindow(*window);
    // Its height follows from its font, which a style may set only as it is polished.
    FNote->ensurePolished();
    // Measured on copies: each text set on the note itself would ask its window for a new
    // layout, and so for a new place. Over other controls it names its field, so that it is told
    // apart from theirs.
    const QString name = FieldName();
    QLabel measure, namedMeasure;
    MeasureLike(measure, *FNote, reason);
    MeasureLike(namedMeasure, *FNote, name.isEmpty() ? reason : u"%1: %2"_s.arg(name, reason));
    const auto heightFor = [&](int width) { return measure.heightForWidth(width); };
    const auto namedHeightFor = [&](int width) { return namedMeasure.heightForWidth(width); };
    // Over the window, never in its layout: the note takes no place from another control, so
    // nothing moves as it comes or goes.
    TNotePlace place = PlaceNote(*window, FEdit, *FNote, heightFor, namedHeightFor);
    // Where any place in the window would hide another field's value, the note is a window of
    // its own just outside it.
    if (FNote->isWindow() != place.OverValues) {
        FNote->hide();
        delete FNote.data();
        FNote = NewNote(*window, place.OverValues);
        FNote->ensurePolished();
    }
    if (place.OverValues) {
        // It lies over every window: it hides while another window of the program is active.
        if (const QWidget* active = QApplication::activeWindow();
            active && active != window->window()) {
            FNote->hide();
            return;
        }
        place.Rect = NotePopupPlace(*window, FEdit, kPopupWidth, namedHeightFor);
    }
    FNote->setText(place.Crowded && !place.Unnamed ? namedMeasure.text() : reason);
    FNote->setFixedSize(place.Rect.size());
    FNote->move(place.Rect.topLeft());
    FNote->show();
    FNote->raise();
}

void TInputGuard::WatchWindow(QWidget& window)
{
    // What holds the field moves it within the window without a move of its own: a panel
    // scrolled, a page laid out again.
    QList<QPointer<QWidget>> holders;
    for (QWidget* w = FEdit.parentWidget(); w && w != &window; w = w->parentWidget())
        holders << w;
    if (FWatched == &window && holders == FHolders)
        return;
    for (const QPointer<QWidget>& holder : std::as_const(FHolders))
        if (holder)
            holder->removeEventFilter(this);
    FHolders = holders;
    for (const QPointer<QWidget>& holder : std::as_const(FHolders))
        holder->installEventFilter(this);
    if (FWatched == &window)
        return;
    if (FWatched)
        FWatched->removeEventFilter(this);
    FWatched = &window;
    window.installEventFilter(this);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&window))
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, &TInputGuard::QueueNoteUpdate,
                    Qt::UniqueConnection);
}

void TInputGuard::PlaceOtherNotes()
{
    for (TInputGuard* other : NoteWindow(FEdit).findChildren<TInputGuard*>())
        if (other != this)
            other->QueueNoteUpdate();
}

void TInputGuard::QueueNoteUpdate()
{
    // A layout moves its widgets one by one: the note's place is chosen once all have moved.
    if (FNoteQueued || (!FTold && !FNote))
        return;
    FNoteQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FNoteQueued = false;
            UpdateNote();
        },
        Qt::QueuedConnection);
}

bool TInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &FEdit) {
        const bool holder =
            std::any_of(FHolders.begin(), FHolders.end(),
                        [watched](const QPointer<QWidget>& w) { return w == watched; });
        if (watched != FWatched && !holder)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            QueueNoteUpdate();
            break;
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            // A note that is a window of its own follows its window too.
            if (holder || (FNote && FNote->isWindow()))
                QueueNoteUpdate();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (FNote && FNote->isWindow())
                QueueNoteUpdate();
            break;
        default:
            break;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusOut:
        Settle();
        break;
    case QEvent::KeyPress: {
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        const int key = keyEvent.key();
        if (Refusal().isEmpty() || keyEvent.modifiers() != Qt::NoModifier)
            break;
        if (key == Qt::Key_Escape) {
            Restore();
            return true;
        }
        // Enter does not move on from a refused text: the reason shows instead.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Settle();
            return true;
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        QueueNoteUpdate();
        break;
    default:
        break;
    }
    return false;
}

TInputGuard& GuardNumber(QLineEdit& edit, int maxDecimals, bool negativeAllowed,
                         TInputFormat format, std::optional<double> most, TInputCheck more)
{
    TInputCheck rule = NumberInputCheck(negativeAllowed, maxDecimals != 0, maxDecimals, most);
    if (more)
        rule = BothChecks(std::move(rule), std::move(more));
    TInputGuard& guard = TInputGuard::Attach(edit, std::move(rule), std::move(format));
    guard.Holds = TInputHolds::Number;
    guard.MaxDecimals = maxDecimals;
    guard.NegativeAllowed = negativeAllowed;
    guard.Most = most;
    return guard;
}

TInputGuard& GuardAmountWithoutMinus(QLineEdit& edit)
{
    return GuardNumber(edit, kAmountDecimals, false, AmountInputFormat(), kAmountMost);
}

TInputGuard& GuardWholePercent(QLineEdit& edit, int maxDecimals)
{
    return GuardNumber(edit, maxDecimals, false, {}, kWholePercent);
}

TInputGuard& GuardWholeInRange(QLineEdit& edit, std::function<int()> least,
                               std::function<int()> most)
{
    const bool negativeAllowed = least() < 0;
    const int top = most();
    TInputGuard& guard =
        TInputGuard::Attach(edit, WholeInRangeCheck(std::move(least), std::move(most)));
    guard.Holds = TInputHolds::Number;
    guard.MaxDecimals = 0;
    guard.NegativeAllowed = negativeAllowed;
    guard.Most = top;
    return guard;
}

TInputGuard& GuardWholeUpTo(QLineEdit& edit, std::int64_t most)
{
    return GuardNumber(edit, 0, false, {}, double(most));
}

namespace {

// What a Currency holds exactly.
constexpr int kCurrencyDecimals = Currency::kDecimals;

const TInputGuard& NumberField(const TInputGuard& field, int mostDecimals)
{
    if (field.Holds != TInputHolds::Number ||
        (mostDecimals >= 0 && (field.MaxDecimals < 0 || field.MaxDecimals > mostDecimals)))
        throw std::logic_error("read as a number with at most " + std::to_string(mostDecimals) +
                               " decimals: the field " + field.Edit().objectName().toStdString() +
                               " holds no such value");
    return field;
}

} // namespace

const TInputGuard& GuardOf(const QLineEdit& edit)
{
    if (const TInputGuard* guard = TInputGuard::Of(edit))
        return *guard;
    throw std::logic_error("the edit " + edit.objectName().toStdString() +
                           " is read as a value, but no maker of the input rule made it");
}

namespace {

bool gFollowingChanges = false;

} // namespace

TFollowingChanges::TFollowingChanges() : FBefore(std::exchange(gFollowingChanges, true))
{}

TFollowingChanges::~TFollowingChanges()
{
    gFollowingChanges = FBefore;
}

QString TakenText(const TInputGuard& field)
{
    if (field.Refusal().isEmpty())
        return field.Edit().text();
    if (!gFollowingChanges)
        TBaseForm::StopRefusedRead(*TInputGuard::Of(field.Edit()));
    return field.Value();
}

void StopOnRefusedField(const QWidget& root)
{
    if (gFollowingChanges)
        return;
    if (TTypedField* refused = FirstRefused(root))
        TBaseForm::StopRefusedRead(*refused);
}

bool MayApplyFields(TBaseForm& window, bool forSave)
{
    if (forSave && !window.AcceptInputs(TStoppedAction::Save))
        return false;
    StopOnRefusedField(window);
    return true;
}

namespace {

// The taken text of a number field. The text the program shows for a stored value it could not
// read holds no digit: read, it would be 0 in the value's place.
QString TakenNumberText(const TInputGuard& field, int mostDecimals)
{
    const QString text = TakenText(NumberField(field, mostDecimals));
    if (IsUnreadableText(text))
        throw ERangeError(u"Pole „%1”: %2"_s.arg(field.FieldName(), UnreadableValueMessage()));
    return text;
}

} // namespace

Currency TakenAmount(const TInputGuard& field)
{
    return TextToCurrency(TakenNumberText(field, kCurrencyDecimals));
}

double TakenNumber(const TInputGuard& field)
{
    return TextToFloat(TakenNumberText(field, -1));
}

std::int64_t TakenInteger(const TInputGuard& field)
{
    // The check took the text, so it is a whole number within a Currency's reach (an exact
    // double) or within the field's top: read as the digits it has, never through a wrap.
    return TextToInt64(TakenNumberText(field, 0));
}

void RequireWholeWithin(const TInputGuard& field, double least, double most)
{
    NumberField(field, 0);
    const bool within =
        field.Most && *field.Most <= most && (!field.NegativeAllowed || -*field.Most >= least);
    if (!within)
        throw std::logic_error("the field " + field.Edit().objectName().toStdString() +
                               " takes numbers its value's type cannot hold: give it a top");
}

void ThrowPastItsType(const TInputGuard& field, std::int64_t value)
{
    // Named as the user reads the field: its object name means nothing to the user.
    const QString caption = FieldCaption(field.Edit());
    const QString typed = QString::number(value);
    throw EConvertError(
        caption.isEmpty()
            ? u"„%1” wykracza poza zakres tej wartości"_s.arg(typed)
            : u"„%1” w polu „%2” wykracza poza zakres tej wartości"_s.arg(typed, caption));
}

TDateTime TakenDateValue(const TInputGuard& field, int currentYear)
{
    if (field.Holds != TInputHolds::Date)
        throw std::logic_error("read as a date: the field " +
                               field.Edit().objectName().toStdString() + " holds no date");
    const QString text = TakenText(field).trimmed();
    TDateTime value = 0;
    if (!text.isEmpty() && !TryStrToDate(text, FormatSettingsFromLocale(), value, currentYear))
        value = 0;
    return value;
}

QString FieldCaption(const QLineEdit& edit)
{
    if (const TInputGuard* guard = TInputGuard::Of(edit); guard && !guard->Caption.isEmpty())
        return guard->Caption;
    const QWidget* window = edit.window();
    for (const QWidget* w = &edit; w && w != window; w = w->parentWidget()) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == w)
                return Cleaned(label->text());
        const QWidget* parent = w->parentWidget();
        if (parent && parent->layout())
            if (const QWidget* namer = NamerBeside(*parent->layout(), *w))
                return Cleaned(NamerText(*namer));
        if (parent)
            if (const QWidget* namer = NamerPlacedLeftOf(*parent, *w))
                return Cleaned(NamerText(*namer));
    }
    // A guarded field with nothing beside it to name it is named by its group's title.
    if (!TInputGuard::Of(edit))
        return {};
    for (const QWidget* w = edit.parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            if (const QString title = Cleaned(group->title()); !title.isEmpty())
                return title;
    return {};
}

bool SettleInputs(QWidget& root, UiServices& ui, TStoppedAction stopped)
{
    return SettleTypedFields(root, &ui, stopped);
}
