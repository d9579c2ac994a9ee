/*
 * Serves the cells of a list view: opens an editor suited to the column, moves values between
 * editor and row, and paints and clicks what has no widget. User changes leave an editor through
 * its change signal or callback and reach the row by Store, while setEditorData brings row values
 * back with FLoading set so that the filling is not stored again. FCells and FEditors map editors
 * to cells and back, and must be changed together. Painting and clicking share the same geometry
 * helpers, so a button is hit where it is drawn. The event filter follows the focus and refills
 * editors that a refresh had passed by.
 */
#include "SmartListCellDelegate.h"

#include "FieldKinds.h"

#include "InputGuard.h"
#include "SmartListDateFrame.h"
#include "SmartListDateTimeFrame.h"
#include "SmartListView.h"
#include "TypedField.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

bool IsCombo(TEditMode mode)
{
    return mode == emCombo || mode == emComboList;
}

// A grid cell edits a choice through its combo, not by typed text a choice cannot read.
bool IsChoice(const TSmartListColumn& column)
{
    // Other types are no choice even under a combo edit mode, so createEditor may still give them
    // a line edit in a selectable cell.
    return (column.DataType() == dtBool || column.DataType() == dtInt ||
            column.DataType() == dtStr) &&
           IsCombo(column.EditMode());
}

// The memo of a text cell. A row is one line high: the memo shows exactly one line, centred,
// and the caret scrolls through the others, so no line shows cut in half.
class TSmartListMemo : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // With a height of 31, a line spacing of 16 and a document margin of 2, spare is 13: 6 goes
    // above and 7 below. height() is the widget's own height, which the margins don't change, so a
    // resize caused by the new margins computes the same ones and settles.
    void resizeEvent(QResizeEvent* event) override
    {
        const int line = fontMetrics().lineSpacing() + int(document()->documentMargin());
        // A memo lower than one line gets no margins instead of negative ones.
        const int spare = std::max(0, height() - line);
        setViewportMargins(0, spare / 2, 0, spare - spare / 2);
        QPlainTextEdit::resizeEvent(event);
    }
};

} // namespace

SmartListCellDelegate::SmartListCellDelegate(TSmartListView& view)
    : QStyledItemDelegate(&view), FView(view)
{}

// createEditor asks this first, so a type listed as false here never gets a widget. A bool has an
// editor only as a combo.
bool SmartListCellDelegate::HasEditor(const QModelIndex& cell) const
{
    const SmartListModel& model = FView.FModel;
    const TSmartListColumn& column = model.Columns(cell.column());
    switch (column.DataType()) {
    case dtActions:
    case dtBitSet:
    case dtTime:
    case dtCheck:
        return false;
    case dtBool:
        return column.Editable() && IsCombo(column.EditMode());
    default:
        return column.Editable();
    }
}

// With nmControls each cell that can have an editor keeps it open. Otherwise the view must allow
// controls in the grid and the column's edit mode must be one of those the model names.
bool SmartListCellDelegate::HasPersistentEditor(const QModelIndex& cell) const
{
    if (!HasEditor(cell))
        return false;
    if (FView.NavigationMode() == nmControls)
        return true;
    return FView.AllowControlsInGrid() &&
           SmartListModel::InSelectionControlMode(FView.FModel.Columns(cell.column()).EditMode());
}

QWidget* SmartListCellDelegate::EditorAt(const QModelIndex& cell) const
{
    // The lookup inserts nothing for a cell without an editor. The QPointer turns null if the
    // widget is destroyed, so the result is null then too, not dangling.
    const auto found = FEditors.constFind(QPersistentModelIndex(cell));
    return found == FEditors.cend() ? nullptr : found->data();
}

// Must count the same buttons that paint draws and editorEvent resolves: user actions first, then
// the allowed ones of up, down and delete.
int SmartListCellDelegate::ActionButtonCount() const
{
    return int(FView.FUserActions.size()) + int(FView.AllowUp) + int(FView.AllowDown) +
           int(FView.AllowDelete);
}

// For a width of 100 and three buttons of 22 the spare is 34: the offset is 0 aligned left, 17
// centred and 34 aligned right. Buttons wider than the column start at 0 in each case.
int SmartListCellDelegate::ActionButtonsOffset(int width, int count, int size,
                                               Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        return 0;
    const int offset = std::max(0, (width - count * size) / 2);
    return alignment & Qt::AlignRight ? 2 * offset : offset;
}

SmartListCellDelegate::ButtonHit SmartListCellDelegate::ActionButtonAt(const QModelIndex& cell,
                                                                       int x) const
{
    const TSmartListColumn& column = FView.FModel.Columns(cell.column());
    ButtonHit hit;
    hit.Count = ActionButtonCount();
    const int size = FView.ButtonSize();
    const int offset = ActionButtonsOffset(column.Width(), hit.Count, size, column.Alignment());
    // Integer division rounds toward zero, so a click 5 pixels left of the first button would give
    // -5 / 22 = 0 and hit it; the sign is therefore tested first. Clicks past the last button are
    // turned into -1 on the next line.
    const int i = x - offset < 0 ? -1 : (x - offset) / size;
    hit.Index = i >= 0 && i < hit.Count ? i : -1;
    return hit;
}

QRect SmartListCellDelegate::EditButtonRect(const QRect& cellRect) const
{
    const int size = std::min(FView.ButtonSize(), cellRect.height());
    // QRect::right() is the last pixel inside the rectangle. For a cell from 0 to 99 and a size of
    // 22 the button covers 77 to 98 and leaves one pixel free at the right edge.
    return {cellRect.right() - size, cellRect.top() + (cellRect.height() - size) / 2, size, size};
}

int SmartListCellDelegate::MinHeight(int column) const
{
    const TSmartListColumn& c = FView.FModel.Columns(column);
    const int buttons = c.DataType() == dtActions || c.ShowEditButton() ? FView.ButtonSize() : 0;
    int editor = 0;
    if (c.Editable() && c.DataType() != dtActions && c.DataType() != dtCheck) {
        // An unparented line edit, never shown, measures what the view's font needs in the current
        // style; it goes away with the block.
        QLineEdit probe;
        probe.setFont(FView.font());
        editor = probe.sizeHint().height();
    }
    if (editor == 0 && buttons == 0)
        return FView.fontMetrics().height() * 3 / 2;
    // The extra pixel makes up for the bottom one that updateEditorGeometry takes off the cell.
    return std::max(editor, buttons) + 1;
}

QWidget* SmartListCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    if (!HasEditor(index))
        return nullptr;
    SmartListModel& model = FView.FModel;
    const TSmartListColumn& column = model.Columns(index.column());
    // A persistent index follows its row when others are inserted or removed, and turns invalid
    // when its own row goes. The handlers below hold it for as long as the editor lives, so they
    // test isValid() before storing.
    const QPersistentModelIndex cell(index);
    QWidget* editor = nullptr;
    const bool selectable = FView.CanSelect(index);
    // The order of the branches decides the editor. A selectable cell takes a plain line edit even
    // for a date, so the date frames further down serve cells that can't be selected. Choices and
    // dtText are kept out of that rule and go on to the combo and the memo, while a string column
    // gets a combo only with emCombo.
    if ((column.DataType() == dtStr && column.EditMode() != emCombo) ||
        (selectable && !IsChoice(column) && column.DataType() != dtText) ||
        column.DataType() == dtFloat || column.DataType() == dtCurr ||
        (column.DataType() == dtInt && !IsCombo(column.EditMode()))) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(u"SmartListEdit"_s);
        edit->setAlignment(column.Alignment() | Qt::AlignVCenter);
        edit->setFrame(false);
        TInputGuard* guard = nullptr;
        if (const TInputCheck check = column.InputCheck()) {
            guard = &TInputGuard::Attach(*edit, check, column.InputFormat());
            guard->Caption = column.Caption();
        } else {
            MarkFreeText(*edit); // a text column's: numbers have their check
        }
        connect(edit, &QLineEdit::textChanged, this, [this, cell, guard](const QString& text) {
            if (FLoading || !cell.isValid())
                return;
            // A refused text stays in the editor, marked, and the row holds the last taken value,
            // so nothing is computed from the text typed on the way to it.
            const bool refused = guard && !guard->Refusal().isEmpty();
            const QVariant value =
                FView.FModel.ValueFromEditText(cell.column(), refused ? guard->Value() : text);
            // An accepted text is stored on each change. A refused one is stored only if the row
            // doesn't already hold the guard's last taken value, so further refused characters
            // don't report the same value again.
            if (!refused || FView.FModel.Items(cell.row()).GetValues(cell.column()) != value)
                Store(cell, value);
        });
        editor = edit;
    } else if (column.DataType() == dtText) {
        auto* memo = new TSmartListMemo(parent);
        memo->setObjectName(u"SmartListMemo"_s);
        memo->setFrameShape(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->document()->setDocumentMargin(2);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, cell, memo] {
            if (!FLoading && cell.isValid())
                Store(cell, memo->toPlainText());
        });
        editor = memo;
    } else if (IsCombo(column.EditMode())) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(u"SmartListComboBox"_s);
        const TDataType kind = column.DataType();
        if (kind == dtBool) {
            // The order carries meaning: position 0 is true and 1 is false, both when a pick is
            // stored and when setEditorData selects the entry.
            combo->addItems({u"TAK"_s, u"NIE"_s});
        } else if (kind == dtInt) {
            // Entries are added in dictionary order, so a combo position is also a dictionary
            // position. Storing through Ids(position) and showing through IndexOf depend on it.
            for (int i = 0; i < column.Dictionary().GetCount(); ++i)
                combo->addItem(column.Dictionary().Captions(i));
            combo->setEditable(column.EditMode() == emCombo);
        } else {
            combo->addItems(column.StringValues());
            combo->setEditable(true);
            MarkFreeText(*combo);
        }
        // A negative count keeps Qt's own limit of visible entries.
        if (column.DropDownCount() >= 0)
            combo->setMaxVisibleItems(column.DropDownCount());
        // Qt emits activated for the user's pick and not for setCurrentIndex. A number is stored
        // as the dictionary id at the position, not as the caption shown.
        connect(combo, &QComboBox::activated, this, [this, cell, combo](int position) {
            if (FLoading || !cell.isValid())
                return;
            const TSmartListColumn& c = FView.FModel.Columns(cell.column());
            if (c.DataType() == dtBool)
                Store(cell, position == 0);
            else if (c.DataType() == dtInt && position >= 0)
                Store(cell, c.Dictionary().Ids(position));
            else if (c.DataType() == dtStr)
                Store(cell, combo->currentText());
        });
        if (kind == dtStr) {
            // This catches typed text, which activated doesn't report. The signal also comes from
            // setEditText, hence the FLoading test.
            connect(combo, &QComboBox::editTextChanged, this, [this, cell](const QString& text) {
                if (!FLoading && cell.isValid())
                    Store(cell, text);
            });
        }
        editor = combo;
    } else if (column.DataType() == dtDate) {
        auto* frame = new TSmartListDateFrame(FView.FUi, parent);
        frame->SetAlignment(column.Alignment());
        if (TInputGuard* guard = TInputGuard::Of(*frame->EDate))
            guard->Caption = column.Caption();
        // The frame calls this from SetDate, which setEditorData uses as well; FLoading keeps such
        // a refresh from being stored as the user's change.
        frame->OnDateChange = [this, cell](TSmartListDateFrame*, TDateTime date) {
            if (!FLoading && cell.isValid())
                Store(cell, date);
        };
        editor = frame;
    } else if (column.DataType() == dtDateTime) {
        auto* frame = new TSmartListDateTimeFrame(FView.FUi, parent);
        frame->SetAlignment(column.Alignment());
        frame->OnDateChange = [this, cell](TSmartListDateTimeFrame*, TDateTime date) {
            if (!FLoading && cell.isValid())
                Store(cell, date);
        };
        editor = frame;
    }
    // A column that no branch serves gets no editor, and nothing is registered for it.
    if (!editor)
        return nullptr;
    editor->setFont(FView.font());
    editor->setEnabled(model.Items(index.row()).Enabled());
    // In a compound editor the focus and keys go to an inner widget, such as the date's line edit,
    // so the children are filtered too; the view itself puts the delegate's filter on the editor.
    // The cast is needed because createEditor is const while a filter must be a mutable object.
    for (QWidget* child : editor->findChildren<QWidget*>())
        child->installEventFilter(const_cast<SmartListCellDelegate*>(this));
    FCells.insert(editor, cell);
    FEditors.insert(cell, editor);
    // Marks the first fill, which setEditorData carries out even when the cell already counts as
    // being edited; otherwise the editor would open without its row's value.
    FUnfilled.insert(editor);
    return editor;
}

// A memo, a combo and a date-time editor give null, even where text can be typed into them.
QLineEdit* SmartListCellDelegate::TypedEdit(QWidget* editor)
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit;
    if (auto* date = qobject_cast<TSmartListDateFrame*>(editor))
        return date->EDate;
    return nullptr;
}

// Line edits, memos and string combos store on each change and have nothing left to take. A typed
// date reaches the row only through EDateExit, which keeps a refused text in place and stores
// nothing.
void SmartListCellDelegate::TakeTyped(QWidget* editor)
{
    if (auto* date = qobject_cast<TSmartListDateFrame*>(editor))
        date->EDateExit();
}

// The cell must be valid: callers test it first, since an invalid index has row -1.
void SmartListCellDelegate::Store(const QPersistentModelIndex& cell, const QVariant& value) const
{
    FView.FModel.Items(cell.row()).DoValueChanged(value, cell.column());
}

void SmartListCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const SmartListModel& model = FView.FModel;
    const TSmartListItem& item = model.Items(index.row());
    const TSmartListColumn& column = model.Columns(index.column());
    const QVariant value = item.GetValues(index.column());
    editor->setEnabled(item.Enabled());
    // A refresh never writes over the text under the user's cursor ("9" shown as "9,00" before the
    // "80" that follows): the row holds what the editor took, and the editor catches up once left.
    if (!FUnfilled.remove(editor) && FView.IsBeingEdited(index)) {
        FStale.insert(editor);
        return;
    }
    FStale.remove(editor);
    // Setting a text emits the same change signals as typing, so without this flag a refresh would
    // write back into the row it reads from.
    FLoading = true;
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A refused text stays for mending while the row holds the last taken value.
        const TInputGuard* guard = TInputGuard::Of(*edit);
        const QString text = model.EditText(item, index.column());
        // An equal text is not set again, because setText moves the caret and clears the undo
        // history.
        if (edit->text() != text && !(guard && !guard->Refusal().isEmpty()))
            edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        if (memo->toPlainText() != value.toString())
            memo->setPlainText(value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (column.DataType() == dtBool)
            combo->setCurrentIndex(value.toBool() ? 0 : 1);
        else if (column.DataType() == dtInt)
            combo->setCurrentIndex(value.isValid() ? column.Dictionary().IndexOf(value.toInt())
                                                   : -1);
        else
            combo->setEditText(value.toString());
    } else if (auto* date = qobject_cast<TSmartListDateFrame*>(editor)) {
        // A missing value converts to 0, which the frame shows as an empty field.
        date->SetDate(value.toDouble());
    } else if (auto* dateTime = qobject_cast<TSmartListDateTimeFrame*>(editor)) {
        dateTime->SetDate(value.toDouble());
    }
    FLoading = false;
}

void SmartListCellDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    // The editor leaves the last pixel column and row of the cell uncovered. With an edit button
    // it ends just before the button, which is painted on the cell and must stay visible and
    // clickable.
    QRect rect = option.rect.adjusted(0, 0, -1, -1);
    if (FView.FModel.Columns(index.column()).ShowEditButton())
        rect.setRight(EditButtonRect(option.rect).left() - 1);
    editor->setGeometry(rect);
}

void SmartListCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The editor is unregistered before the base class disposes of it, so late events from it find
    // no cell and can't touch the model.
    FCells.remove(editor);
    FEditors.remove(QPersistentModelIndex(index));
    FUnfilled.remove(editor);
    FStale.remove(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void SmartListCellDelegate::PaintButton(QPainter& painter, const QRect& rect, int picture,
                                        const QString& glyph) const
{
    QStyleOptionButton option;
    option.rect = rect.adjusted(1, 1, -1, -1);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    // A picture index outside the view's images, such as -1, falls back to the glyph as text.
    if (picture >= 0 && picture < FView.ButtonImages.size()) {
        option.icon = FView.ButtonImages[picture];
        option.iconSize = rect.size() - QSize(6, 6);
    } else {
        option.text = glyph;
    }
    FView.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &FView);
}

void SmartListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    if (FView.UnderUpdate())
        return;
    SmartListModel& model = FView.FModel;
    TSmartListItem& item = model.Items(index.row());
    const TSmartListColumn& column = model.Columns(index.column());
    const QRect rect = option.rect;
    const bool editing = FView.FEditingCell == index;
    // The highlight belongs to grid navigation and gives way while the cell is being edited.
    const bool selected =
        model.NavigationMode() == nmGrid && !editing && FView.SelectedCell() == index;
    QRect textArea = rect;
    if (column.ShowEditButton())
        textArea.setRight(EditButtonRect(rect).left() - 1);
    const QVariant color = index.data(SmartListModel::kColorRole);
    painter->fillRect(rect, color.isValid() ? QColor::fromRgb(color.toUInt())
                                            : option.palette.color(QPalette::Base));
    QColor textColor = option.palette.color(QPalette::Text);
    if (selected) {
        painter->fillRect(textArea, option.palette.color(QPalette::Highlight));
        textColor = option.palette.color(QPalette::HighlightedText);
    } else if (!item.Enabled()) {
        textColor = QColor(0x80, 0x80, 0x80);
    }
    if (column.ShowEditButton())
        PaintButton(*painter, EditButtonRect(rect), FView.EditPicture, u"…"_s);

    if (column.DataType() == dtActions) {
        const int size = FView.ButtonSize();
        const int count = ActionButtonCount();
        // The offset uses the same inputs as ActionButtonAt; a change to one alone would make
        // clicks land on the wrong button.
        int x = rect.left() + ActionButtonsOffset(column.Width(), count, size, column.Alignment());
        const int y = rect.top() + std::max(0, (rect.height() - size) / 2);
        for (const auto& action : FView.FUserActions) {
            PaintButton(*painter, {x, y, size, size}, action->ImageIndex, action->Caption);
            x += size;
        }
        // The order up, down, delete must match the list that editorEvent builds, since a click is
        // known only by its position.
        const std::pair<bool, std::pair<int, QString>> rowButtons[] = {
            {FView.AllowUp, {FView.UpPicture, u"▲"_s}},
            {FView.AllowDown, {FView.DownPicture, u"▼"_s}},
            {FView.AllowDelete, {FView.DeletePicture, u"✕"_s}},
        };
        for (const auto& [shown, glyph] : rowButtons) {
            if (!shown)
                continue;
            PaintButton(*painter, {x, y, size, size}, glyph.first, glyph.second);
            x += size;
        }
        return;
    }
    // Check cells are drawn before the test for an open editor and ignore the selection's text
    // colour.
    if (SmartListModel::IsCheckCell(column)) {
        QStyleOptionButton check;
        const QRect indicator =
            FView.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &check, &FView);
        check.rect = QRect(rect.left() + (rect.width() - indicator.width()) / 2,
                           rect.top() + (rect.height() - indicator.height()) / 2, indicator.width(),
                           indicator.height());
        check.state =
            (item.GetValues(index.column()).toBool() ? QStyle::State_On : QStyle::State_Off);
        if (item.Enabled() && column.Editable())
            check.state |= QStyle::State_Enabled;
        FView.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, &FView);
        return;
    }
    // Cells with an open editor show their value through it.
    if (editing || EditorAt(index))
        return;
    QString text = model.BuildValueStr(item, index.column());
    const bool placeholder = text.isEmpty() && model.NavigationMode() == nmGrid &&
                             !column.Placeholder().isEmpty() &&
                             (column.DataType() == dtStr || column.DataType() == dtText);
    if (placeholder) {
        text = column.Placeholder();
        textColor = QColor(0xC0, 0xC0, 0xC0);
    }
    if (FView.OnDrawCell) {
        // A handler that leaves this false has drawn the cell itself; it must set it to true to
        // have the text drawn below. The painter's state is saved around the call so the handler's
        // pens and clips don't leak into later drawing.
        bool defaultDraw = false;
        painter->save();
        FView.OnDrawCell(FView, item, index.column(), *painter, text, rect, defaultDraw);
        painter->restore();
        if (!defaultDraw)
            return;
    }
    const int margin = option.fontMetrics.horizontalAdvance(u'i');
    const QRect area = textArea.adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setPen(textColor);
    painter->setFont(option.font);
    painter->drawText(area, int(column.Alignment() | Qt::AlignVCenter) | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}

bool SmartListCellDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    // Buttons and check marks act on the release of the left button. Other events return false and
    // stay with the view.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    SmartListModel& model = FView.FModel;
    TSmartListItem& item = model.Items(index.row());
    const TSmartListColumn& column = model.Columns(index.column());
    const QPoint at = mouse->position().toPoint();
    if (!item.Enabled())
        return false;
    // A row button is a command of its window as a button is: it goes on only once the window's
    // typed fields are settled, and a refused text stops it with the user told.
    const auto settled = [this](const QString& caption) {
        return SettleTypedFields(*FView.window(), &FView.FUi, StoppedByCaption(caption));
    };
    // The click is consumed even when settling stops the command, so the view doesn't go on to
    // treat it as a click on the cell.
    if (column.ShowEditButton() && EditButtonRect(option.rect).contains(at)) {
        if (settled(QString()))
            FView.OnEditButtonClicked(index);
        return true;
    }
    if (column.DataType() == dtActions) {
        const ButtonHit hit = ActionButtonAt(index, at.x() - option.rect.left());
        if (hit.Index < 0)
            return false;
        const int users = int(FView.FUserActions.size());
        if (hit.Index < users) {
            TSmartListUserAction& action = *FView.FUserActions[std::size_t(hit.Index)];
            if (action.OnTrigger &&
                settled(action.Caption.isEmpty() ? action.Hint : action.Caption))
                action.OnTrigger(FView, item, action);
            return true;
        }
        if (!settled(QString()))
            return true;
        // Hidden buttons take no position, so the index has to be resolved through the visible
        // ones. With two user actions, up hidden and down and delete allowed, a hit at 3 becomes 3
        // - 2 = 1, and the list {1, 2} gives 2: delete.
        std::vector<int> rowButtons;
        if (FView.AllowUp)
            rowButtons.push_back(0);
        if (FView.AllowDown)
            rowButtons.push_back(1);
        if (FView.AllowDelete)
            rowButtons.push_back(2);
        switch (rowButtons[std::size_t(hit.Index - users)]) {
        case 0:
            item.Up();
            break;
        case 1:
            item.Down();
            break;
        default:
            FView.OnDeleteClick(item);
            break;
        }
        return true;
    }
    // The new value is the opposite of the one the row holds. A check cell that can't be edited
    // ignores the click.
    if (SmartListModel::IsCheckCell(column) && column.Editable()) {
        item.DoValueChanged(!item.GetValues(index.column()).toBool(), index.column());
        return true;
    }
    return false;
}

// Climbs from the widget that got the event to the nearest registered editor, since events often
// come from a child. Null means that the object belongs to no open editor.
QWidget* SmartListCellDelegate::EditorOf(QObject* object) const
{
    for (; object; object = object->parent())
        if (FCells.contains(static_cast<QWidget*>(object)))
            return static_cast<QWidget*>(object);
    return nullptr;
}

// Null for the frame's buttons and for editors of other kinds, so only the date's own text field
// gets the select-all treatment.
QLineEdit* SmartListCellDelegate::TypedDate(QObject* watched) const
{
    auto* frame = qobject_cast<TSmartListDateFrame*>(EditorOf(watched));
    return frame && watched == frame->EDate ? frame->EDate : nullptr;
}

QModelIndex SmartListCellDelegate::CellOfEditor(QObject* object) const
{
    QWidget* editor = EditorOf(object);
    return editor ? QModelIndex(FCells.value(editor)) : QModelIndex();
}

void SmartListCellDelegate::EditorLeft(QWidget& editor, const QModelIndex& cell)
{
    const QWidget* now = QApplication::focusWidget();
    // No focus widget at all means the focus left the application, not that the user moved on.
    // Focus moving within the editor, or a cell still in editing, is no leaving either.
    if (!now || now == &editor || editor.isAncestorOf(now) || cell == FView.FEditingCell)
        return;
    // Only a line edit: its guard takes or refuses the text first, and a refused text stays.
    // Other editors read their typed text as they lose the focus themselves.
    auto* edit = qobject_cast<QLineEdit*>(&editor);
    if (!edit || !FStale.contains(&editor))
        return;
    // Settling must come before the refill: setEditorData looks at the guard's refusal to decide
    // whether the text may be replaced.
    if (TInputGuard* guard = TInputGuard::Of(*edit))
        guard->Settle();
    setEditorData(&editor, cell);
}

// The base class filter is never called, so its handling of Tab, Enter, Esc and lost focus doesn't
// apply here. Keys go to the view's EditorKeyPress, and a true result from it keeps them from the
// editor.
bool SmartListCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const QModelIndex cell = CellOfEditor(watched);
        return cell.isValid() && FView.EditorKeyPress(cell, *static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusIn: {
        const QModelIndex cell = CellOfEditor(watched);
        if (!cell.isValid())
            return false;
        // A click into another cell's editor while one holds a refused text: back to that one,
        // as Tab stays there.
        const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        // When the view holds the user at the refused cell, the model's focused cell is not moved
        // to the clicked one.
        if (byMouse && FView.HoldAtRefusedCell(cell))
            return false;
        FView.FModel.SetFocusedCell(&FView.FModel.Items(cell.row()), cell.column());
        // A date cell is entered whole, however it is entered: what is typed then is the date,
        // never digits put into the middle of the one shown. The press that brought the focus
        // would put the caret back, so it selects instead.
        if (QLineEdit* date = TypedDate(watched)) {
            date->selectAll();
            // Remembers the date only when a mouse press brought the focus. After Tab it is
            // cleared, so a later click places the caret as usual.
            FEnteringDate = byMouse ? date : nullptr;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        QLineEdit* date = TypedDate(watched);
        // Qt gives the focus before it delivers the press, so the first press finds its date
        // remembered, selects all and is consumed. The next press finds nothing remembered and
        // places the caret. A double click selects the whole date each time.
        if (!date || (event->type() == QEvent::MouseButtonPress && FEnteringDate != date))
            return false;
        FEnteringDate = nullptr;
        date->selectAll();
        return true;
    }
    case QEvent::FocusOut: {
        // The old editor's FocusOut comes before the new one's FocusIn, so clearing here doesn't
        // wipe the cell that FocusIn sets.
        FView.FModel.SetFocusedCell(nullptr, -1);
        QWidget* editor = EditorOf(watched);
        const QModelIndex cell = CellOfEditor(watched);
        if (editor && cell.isValid())
            EditorLeft(*editor, cell);
        return false;
    }
    default:
        return false;
    }
}
