#include "InputGuard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStackedWidget>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoteMargin = 4;
constexpr int kNoteLeastWidth = 320;

// The note: in a layout it takes the height its wrapped lines need at the width it is given.
// Layouts size a wrapped label for a width of their own guess, which in a narrow window cuts its
// second line off.
class TRefusalNote : public QLabel
{
public:
    using QLabel::QLabel;
    void FitHeight()
    {
        if (maximumHeight() == QWIDGETSIZE_MAX && minimumHeight() != heightForWidth(width()))
            setMinimumHeight(heightForWidth(width()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        FitHeight();
    }
};

QLabel* NewNote(QWidget& window)
{
    auto* note = new TRefusalNote(&window);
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

QString Cleaned(QString caption)
{
    caption.remove(u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// The label left of widget in layout or one of its nested layouts.
const QLabel* LabelBeside(const QLayout& layout, const QWidget& widget)
{
    if (const auto* form = qobject_cast<const QFormLayout*>(&layout))
        if (const auto* label =
                qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(&widget))))
            return label;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget) {
            if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
                return left ? qobject_cast<const QLabel*>(left->widget()) : nullptr;
            }
            if (qobject_cast<const QBoxLayout*>(&layout) && i > 0)
                return qobject_cast<const QLabel*>(layout.itemAt(i - 1)->widget());
            return nullptr;
        }
        if (const QLayout* inner = item->layout())
            if (const QLabel* label = LabelBeside(*inner, widget))
                return label;
    }
    return nullptr;
}

// Where the window's visible controls other than edit (and what holds it) and note are.
std::vector<QRect> OccupiedPlaces(QWidget& window, const QWidget& edit, const QWidget& note)
{
    std::vector<QRect> places;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w == &note || w->isWindow() || !w->isVisible() || w->isAncestorOf(&edit) ||
            w == &edit || edit.isAncestorOf(w) || qobject_cast<const QStackedWidget*>(w))
            continue;
        places.emplace_back(w->mapTo(&window, QPoint(0, 0)), w->size());
    }
    return places;
}

// The form layout and row that hold edit, directly or in a layout of the row's field.
bool ContainsWidget(QLayoutItem& item, const QWidget& widget)
{
    if (item.widget() == &widget)
        return true;
    if (QLayout* inner = item.layout())
        for (int i = 0; i < inner->count(); ++i)
            if (ContainsWidget(*inner->itemAt(i), widget))
                return true;
    return false;
}

std::pair<QFormLayout*, int> FormRowIn(QLayout& layout, const QWidget& widget)
{
    if (auto* form = qobject_cast<QFormLayout*>(&layout))
        for (int row = 0; row < form->rowCount(); ++row)
            for (const auto role : {QFormLayout::FieldRole, QFormLayout::SpanningRole})
                if (QLayoutItem* item = form->itemAt(row, role);
                    item && ContainsWidget(*item, widget))
                    return {form, row};
    for (int i = 0; i < layout.count(); ++i)
        if (QLayout* inner = layout.itemAt(i)->layout())
            if (const auto found = FormRowIn(*inner, widget); found.first)
                return found;
    return {nullptr, -1};
}

std::pair<QFormLayout*, int> FormRowOf(const QWidget& edit)
{
    for (const QWidget* w = &edit; w && !w->isWindow(); w = w->parentWidget())
        if (QWidget* parent = w->parentWidget(); parent && parent->layout())
            if (const auto found = FormRowIn(*parent->layout(), *w); found.first)
                return found;
    return {nullptr, -1};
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
    if (reason.isEmpty())
        FTold = false;
    UpdateNote();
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
    FTold = true;
    UpdateNote();
    return false;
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
    QWidget* window = FEdit.window();
    const QWidget* focus = QApplication::focusWidget();
    if (reason.isEmpty() || !FEdit.isVisible() || window == &FEdit) {
        // A note on a line of its own keeps the line, hidden, so the rows do not jump back and
        // forth while the user types.
        if (FNote)
            FNote->hide();
        return;
    }
    if (FNote && FNote->parentWidget() != window && !FNoteLined)
        delete FNote.data();
    if (FNote && FNoteLined) {
        // The note has a line of its own under the field's row; it stays there while needed.
        FNote->setText(reason);
        static_cast<TRefusalNote*>(FNote.data())->FitHeight();
        FNote->show();
        return;
    }
    if (!FNote) {
        FNote = NewNote(*window);
        window->installEventFilter(this);
    }
    FNote->setText(reason);
    // Its height follows from its font, which a style may set only as it is polished.
    FNote->ensurePolished();
    const int width =
        std::min(window->width() - 2 * kNoteMargin, std::max(FEdit.width(), kNoteLeastWidth));
    const int height = FNote->heightForWidth(width);
    const QRect field(FEdit.mapTo(window, QPoint(0, 0)), FEdit.size());
    const QRect inside =
        window->rect().adjusted(kNoteMargin, kNoteMargin, -kNoteMargin, -kNoteMargin);
    const int x = std::clamp(field.left(), inside.left(),
                             std::max(inside.left(), inside.right() + 1 - width));
    const bool typingElsewhere = focus && focus != &FEdit && focus->window() == window;
    const QRect typed =
        typingElsewhere ? QRect(focus->mapTo(window, QPoint(0, 0)), focus->size()) : QRect();
    const std::vector<QRect> taken = OccupiedPlaces(*window, FEdit, *FNote);
    const auto free = [&](const QRect& place) {
        if (!inside.contains(place) || (typingElsewhere && place.intersects(typed)))
            return false;
        return std::none_of(taken.begin(), taken.end(),
                            [&](const QRect& other) { return place.intersects(other); });
    };
    // Right of the edit the note may be narrower, down to the least width.
    const int rightWidth =
        std::clamp(inside.right() - field.right() - 2, std::min(kNoteLeastWidth, width), width);
    const QRect right(field.right() + 3, field.top(), rightWidth,
                      FNote->heightForWidth(rightWidth));
    // Under the edit, above it, right of it; where a neighbour is in the way, the nearest free
    // place further down or up. A note never covers another control.
    std::vector<QRect> candidates{{x, field.bottom() + 2, width, height},
                                  {x, field.top() - height - 1, width, height},
                                  right};
    for (int step = kNoteMargin; step < window->height(); step += kNoteMargin) {
        candidates.emplace_back(x, field.bottom() + 2 + step, width, height);
        candidates.emplace_back(x, field.top() - height - 1 - step, width, height);
    }
    // Near the edit first; then, in a form, a line of its own under the field's row; then
    // further away.
    const auto nearEnd =
        candidates.begin() +
        std::min<std::ptrdiff_t>(3 + 4 * height / kNoteMargin, std::ptrdiff_t(candidates.size()));
    auto chosen = std::find_if(candidates.begin(), nearEnd, free);
    if (chosen == nearEnd) {
        if (GiveNoteALine(*window, true)) {
            FNote->show();
            return;
        }
        chosen = std::find_if(nearEnd, candidates.end(), free);
    }
    if (chosen == candidates.end() && GiveNoteALine(*window, false)) {
        FNote->show();
        return;
    }
    // Elsewhere under, above or right of the edit anyway: the reason matters more than what it
    // hides for a while.
    if (chosen == candidates.end()) {
        const auto nearby = candidates.begin() + 3;
        chosen = std::find_if(candidates.begin(), nearby, [&](const QRect& r) {
            return inside.contains(r) && !(typingElsewhere && r.intersects(typed));
        });
        if (chosen == nearby)
            chosen = candidates.end();
    }
    if (chosen != candidates.end()) {
        FNote->setFixedSize(chosen->size());
        FNote->move(chosen->topLeft());
        FNote->show();
        FNote->raise();
        return;
    }
    FNote->hide();
}

bool TInputGuard::GiveNoteALine(QWidget& window, bool inForm)
{
    const auto [form, row] = inForm ? FormRowOf(FEdit) : std::pair<QFormLayout*, int>{};
    auto* box = inForm ? nullptr : qobject_cast<QBoxLayout*>(window.layout());
    if (!form && !box)
        return false;
    FNote->setMinimumSize(0, 0);
    FNote->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (form)
        form->insertRow(row + 1, FNote); // under the field's row
    else
        box->insertWidget(std::max(0, box->count() - 1), FNote); // above the window's buttons
    // Its height fits once the layout gives it its width.
    FNoteLined = true;
    return true;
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
        if (watched == FEdit.window() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            QueueNoteUpdate();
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
                         TInputFormat format)
{
    TInputGuard& guard = TInputGuard::Attach(
        edit, NumberInputCheck(negativeAllowed, maxDecimals != 0, maxDecimals), std::move(format));
    guard.Holds = TInputHolds::Number;
    guard.MaxDecimals = maxDecimals;
    return guard;
}

QString TakenText(const QLineEdit& edit)
{
    const TInputGuard* guard = TInputGuard::Of(edit);
    return !guard || guard->Refusal().isEmpty() ? edit.text() : guard->Value();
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
            if (const QLabel* label = LabelBeside(*parent->layout(), *w))
                return Cleaned(label->text());
    }
    return {};
}

bool SettleInputs(QWidget& root, UiServices& ui, TStoppedAction stopped)
{
    return SettleTypedFields(root, &ui, stopped);
}
