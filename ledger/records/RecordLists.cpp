#include "RecordLists.h"

#include "BaseForm.h"
#include "ObjectsCheckFrame.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "StoppableSlot.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kHoverColor = 0xFFB366;

// Enter opens the current row when the key goes up, and only after it went down here: the
// window it opens never gets a part of the keystroke (a press would reach its default button),
// and the release of an Enter that closed another window opens nothing. The list keeps the key
// to itself, so that it never reaches a button of the window around it.
class EnterOpensRow : public QObject
{
public:
    EnterOpensRow(TSmartListView& view, std::function<void(TSmartListItem&)> open)
        : QObject(&view), FView(view), FOpen(std::move(open))
    {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
            (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        if (key.isAutoRepeat())
            return true;
        if (type == QEvent::KeyPress) {
            FPressed = true;
            return true;
        }
        if (!FPressed)
            return true;
        FPressed = false;
        const QModelIndex current = FView.currentIndex();
        if (current.isValid() && current.row() < FView.Count())
            FOpen(FView.Items().Items(current.row()));
        return true;
    }

private:
    TSmartListView& FView;
    std::function<void(TSmartListItem&)> FOpen;
    bool FPressed = false;
};

// Opening a row is an action of the window around the list, as a press of its buttons is: it
// reads the window's fields (an employee's salary feeds the month opened), so it settles them
// first, and a refused one stops it.
std::function<void(TSmartListItem&)> SettledFirst(QWidget& list,
                                                  std::function<void(TSmartListItem&)> open)
{
    return [&list, open = std::move(open)](TSmartListItem& item) {
        if (TBaseForm* form = TBaseForm::FindParentBaseForm(&list);
            form && !form->AcceptInputs(TStoppedAction::Act))
            return;
        open(item);
    };
}

} // namespace

void SetUpRecordList(TObjectsCheckFrame& frame, std::function<void(TSmartListItem&)> open)
{
    frame.SBPick->setVisible(false);
    frame.ConfirmDeleteChecked = true;
    TSmartListView& view = *frame.ListView;
    open = SettledFirst(view, std::move(open));
    new EnterOpensRow(view, open);
    // A row opens by intent, as in every list: a click only chooses it (Delete is then the
    // row's), a double click or Enter opens it.
    view.OnItemDoubleClick = [open = std::move(open)](TSmartListView&, TSmartListItem& item) {
        open(item);
    };
    view.OnStartItemHover = [](TSmartListView&, TSmartListItem& item) {
        item.SetColor(kHoverColor);
    };
    view.OnEndItemHover = [&frame](TSmartListView&, TSmartListItem& item) {
        frame.ColourItem(item, -1);
    };
    view.SetItemCursor(Qt::PointingHandCursor);
    frame.KeepColumnWidthsOnResize();
}

void OpenRowOnEnter(TSmartListView& view, std::function<void(TSmartListItem&)> open)
{
    new EnterOpensRow(view, SettledFirst(view, std::move(open)));
}

QString EditedObjectChange(const QString& caption)
{
    return caption.isEmpty() ? u"zmieniona pozycja"_s : u"„"_s + caption + u"”"_s;
}

QString NewObjectChange(const QString& caption)
{
    return caption.isEmpty() ? u"nowa pozycja"_s : u"nowa pozycja „"_s + caption + u"”"_s;
}

QString DeletedObjectsChange()
{
    return u"usunięte pozycje"_s;
}

QString OrderChange()
{
    return u"kolejność pozycji"_s;
}

void SetUpRecordColumns(TObjectsCheckFrame& frame, const std::vector<RecordListColumn>& columns,
                        std::vector<double> widths, bool checkColumn)
{
    SmartListModel& model = frame.ListView->Columns();
    model.ClearColumns();
    if (checkColumn) {
        TSmartListColumn& check = model.AddColumn();
        check.SetAlignment(Qt::AlignCenter);
        frame.ListView->SetDataType(check, dtCheck);
    }
    for (const RecordListColumn& c : columns) {
        TSmartListColumn& column = model.AddColumn();
        column.SetCaption(c.Caption);
        column.SetAlignment(c.Alignment | Qt::AlignVCenter);
        column.SetEditable(false);
    }
    frame.ColumnWidths = std::move(widths);
    frame.ApplyColumnWidths();
}

void SetUpRecordSearch(TObjectsCheckFrame& frame, RecordSearchMatch match)
{
    frame.SetSearchVisible(true);
    // Enter in the phrase searches, as the button beside it does.
    QObject::connect(frame.ESearchPhrase, &QLineEdit::returnPressed, &frame,
                     Stoppable(frame.ESearchPhrase, [&frame] { frame.SBSearchItemClick(); }));
    frame.OnSearchItem = [match](TObjectsCheckFrame*, TBasicDataObject& object, int field,
                                 const QString& phrase,
                                 bool& found) { found = match(object, phrase, field); };
}

bool ContainsPhrase(const QString& text, const QString& phrase)
{
    return !text.isEmpty() && !phrase.isEmpty() && text.contains(phrase, Qt::CaseInsensitive);
}
