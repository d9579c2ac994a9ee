#include "ObjectsFrame.h"

#include "BaseForm.h"
#include "ColumnFit.h"
#include "DataObject.h"
#include "Dictionaries.h"
#include "ListTexts.h"
#include "MessageBoxes.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "ObjectPickWindow.h"
#include "SelectQuery.h"
#include "SmartListHeader.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Ends the list view's update and turns arranging back on, also when an error passes.
class ListUpdate
{
public:
    explicit ListUpdate(TSmartListView& view) : FView(view) { FView.BeginUpdate(); }
    ~ListUpdate()
    {
        FView.Arrange();
        FView.EndUpdate();
    }
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;

private:
    TSmartListView& FView;
};

} // namespace

TObjectsFrame::TObjectsFrame(UiServices& ui, QWidget* parent) : QFrame(parent), FUi(ui)
{
    setObjectName(u"ObjectsFrame"_s);
    setFocusPolicy(Qt::StrongFocus);
    ListView = new TSmartListView(ui, this);
    ListView->setObjectName(u"ListView"_s);
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    ListView->setFont(font);
    QPalette palette = ListView->palette();
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    ListView->setPalette(palette);
    BAdd = new QPushButton(u"Dodaj"_s, this);
    BAdd->setObjectName(u"BAdd"_s);
    SBPick = new QToolButton(this);
    SBPick->setObjectName(u"SBPick"_s);
    SBPick->setText(u"Słownik..."_s);
    connect(BAdd, &QPushButton::clicked, this, [this] { AddNew(); });
    connect(SBPick, &QToolButton::clicked, this, [this] { Pick(); });
    SmartListModel& model = ListView->Items();
    model.OnItemDelete = [this](SmartListModel&, TSmartListItem& item, bool& allow) {
        ListItemDelete(item, allow);
    };
    model.OnValueChanged = [this](SmartListModel&, TSmartListItem& item, int column) {
        ListValueChanged(item, column);
    };
    PlaceListView();
}

TObjectsFrame::~TObjectsFrame()
{
    // The list goes with the QWidget part, after this object's own part: its last resize
    // events must not reach a frame that is no longer whole.
    if (FKeepColumnWidths)
        ListView->viewport()->removeEventFilter(this);
}

void TObjectsFrame::KeepColumnWidthsOnResize()
{
    if (!FKeepColumnWidths)
        ListView->viewport()->installEventFilter(this);
    FKeepColumnWidths = true;
}

bool TObjectsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter the window would give its default button: when that is one of the frame's, the
    // key presses nothing.
    if (IsEnterForADefaultButton(watched, event))
        return true;
    if (FKeepColumnWidths && watched == ListView->viewport() && event->type() == QEvent::Resize)
        ApplyColumnWidths();
    return QFrame::eventFilter(watched, event);
}

TBasicDataObject* TObjectsFrame::ObjectOf(const TSmartListItem& item)
{
    return static_cast<TBasicDataObject*>(item.Data());
}

void TObjectsFrame::PlaceListView()
{
    const int buttonHeight = BAdd->sizeHint().height();
    const int listHeight = qMax(0, height() - int(1.25 * buttonHeight));
    ListView->setGeometry(0, 0, width(), listHeight);
    const int top = listHeight + (height() - listHeight - buttonHeight) / 2;
    BAdd->setGeometry(0, top, BAdd->sizeHint().width(), buttonHeight);
    SBPick->setGeometry(BAdd->width() + 4, top, SBPick->sizeHint().width(), buttonHeight);
}

void TObjectsFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (QWidget* around = window(); around != this)
        around->installEventFilter(this);
}

bool TObjectsFrame::IsEnterForADefaultButton(QObject* watched, QEvent* event) const
{
    if (watched != window() || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const QList<QPushButton*> buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(buttons, [](const QPushButton* button) {
        return button->isDefault() && !button->hasFocus();
    });
}

void TObjectsFrame::keyPressEvent(QKeyEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button &&
        button->parentWidget() == this && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TObjectsFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PlaceListView();
}

void TObjectsFrame::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (ListView->isEnabled() && ListView->isVisible())
        ListView->setFocus();
}

void TObjectsFrame::SetEnabled(bool value)
{
    setEnabled(value);
    SBPick->setEnabled(value);
    BAdd->setEnabled(value);
    ListView->setEnabled(value);
}

void TObjectsFrame::ListItemDelete(TSmartListItem& item, bool& allow)
{
    allow = true;
    if (Updating)
        return;
    TBasicDataObject* object = ObjectOf(item);
    if (object && !DoCanDelete(*object)) {
        allow = false;
        return;
    }
    if (object && Objects)
        Objects->MarkDeleted(object);
    item.SetData(nullptr);
    DoListChanged();
}

void TObjectsFrame::SetColumnWidths(const std::vector<double>& fractions)
{
    SmartListModel& columns = ListView->Columns();
    if (int(fractions.size()) < columns.ColumnCount())
        return;
    if (&fractions != &ColumnWidths)
        ColumnWidths = fractions;
    const int usable = ListView->viewport()->width() - FUi.Metrics().ScrollBarWidth;
    const int count = columns.ColumnCount();
    std::vector<int> least(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < least.size(); ++i)
        least[i] = ColumnsFitTheirTexts ? TextsWidth(int(i)) : CaptionWidth(int(i));
    // A column is never narrower than its caption: what it needs more is taken from the columns
    // wider than theirs. One fitting its texts takes nothing from the others.
    std::vector<int> widths;
    for (std::size_t i = 0; i < least.size(); ++i)
        widths.push_back(int(usable * fractions[i]));
    if (ColumnsFitTheirTexts) {
        for (std::size_t i = 0; i < least.size(); ++i)
            widths[i] = std::max(widths[i], least[i]);
    } else {
        widths = KeepLeastWidths(std::move(widths), least);
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
        columns.Columns(int(i)).SetWidth(widths[i]);
}

int TObjectsFrame::CaptionWidth(int column) const
{
    const QString caption = ListView->Columns().Columns(column).Caption();
    if (caption.isEmpty())
        return 0;
    const QHeaderView& header = *ListView->horizontalHeader();
    const QFontMetrics metrics = header.fontMetrics();
    // A header of several lines wraps its captions between words.
    int text = 0;
    if (ListView->Header().TextLines() > 1) {
        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
            text = std::max(text, metrics.horizontalAdvance(word));
    } else {
        // What the header itself asks for a caption of one line (its font, margins and marks).
        return std::max(
            header.sectionSizeHint(column),
            metrics.horizontalAdvance(caption) +
                2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4);
    }
    // The style's margin on either side of the text, and the section's edges.
    return text + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) + 4;
}

int TObjectsFrame::TextsWidth(int column) const
{
    SmartListModel& model = ListView->Columns();
    // A blank's width on either side of the text, as the cells and the header draw it.
    const QFontMetrics header = ListView->horizontalHeader()->fontMetrics();
    int width = std::max(header.horizontalAdvance(model.Columns(column).Caption() + u"  "_s),
                         CaptionWidth(column));
    const QFontMetrics cells = ListView->fontMetrics();
    int cellWidth = 0;
    for (int row = 0; row < model.Count(); ++row)
        cellWidth = std::max(
            cellWidth,
            cells.horizontalAdvance(model.BuildValueStr(model.Items(row), column) + u"  "_s));
    // A date's editor shows its calendar button beside the date.
    const TSmartListColumn& c = model.Columns(column);
    if (c.Editable() && (c.DataType() == dtDate || c.DataType() == dtDateTime))
        cellWidth += ListView->ButtonSize();
    return std::max(width, cellWidth);
}

void TObjectsFrame::SetColumnAlignments(const std::vector<Qt::Alignment>& alignments)
{
    SmartListModel& columns = ListView->Columns();
    if (int(alignments.size()) < columns.ColumnCount())
        return;
    for (int i = 0; i < columns.ColumnCount(); ++i)
        columns.Columns(i).SetAlignment(alignments[std::size_t(i)]);
}

void TObjectsFrame::ListValueChanged(TSmartListItem& item, int column)
{
    if (!Updating && StoreOnChange) {
        const FlagScope updating(Updating);
        const FlagScope storing(Storing);
        StoreItem(item, false);
        FillItem(item);
    }
    DoValueChanged(item, column);
}

void TObjectsFrame::FillDictionary(TSmartListDictionary& list, const TDictionary& dictionary)
{
    list.Clear();
    for (int i = 0; i < dictionary.GetCount(); ++i) {
        const TDictionaryItem* entry = dictionary.GetItem(i);
        list.Add(std::int32_t(entry->Id()), entry->Text);
    }
}

void TObjectsFrame::DoAcceptPicked(TBasicDataObject& object, bool& accept)
{
    if (OnAcceptPicked)
        OnAcceptPicked(this, object, accept);
}

bool TObjectsFrame::DoCanPick()
{
    bool allow = true;
    if (OnCanPick)
        OnCanPick(this, allow);
    return allow;
}

bool TObjectsFrame::DoRejectPicked(TBasicDataObject& object)
{
    bool reject = false;
    if (OnRejectPicked)
        OnRejectPicked(this, object, reject);
    return !reject;
}

void TObjectsFrame::ConvertPickedToMany(TBasicDataObject&,
                                        std::vector<std::unique_ptr<TBasicDataObject>>&)
{}

void TObjectsFrame::ConvertPicked(TBasicDataObject&, TBasicDataObject&)
{}

void TObjectsFrame::SelectItem(TSmartListItem& item)
{
    const int row = item.GetIndex();
    SmartListModel& columns = ListView->Columns();
    for (int c = 0; c < columns.ColumnCount(); ++c) {
        if (columns.Columns(c).DataType() == dtCheck)
            continue;
        const QModelIndex cell = ListView->model()->index(row, c);
        if (ListView->CanSelect(cell)) {
            ListView->Select(row, c);
            break;
        }
        if (ListView->CanFocus(cell)) {
            ListView->setCurrentIndex(cell);
            break;
        }
    }
    if (ListView->isEnabled() && ListView->isVisible() && !ListView->hasFocus())
        ListView->setFocus();
    ListView->scrollTo(ListView->model()->index(row, 0));
}

void TObjectsFrame::DoValueChanged(TSmartListItem& item, int column)
{
    if (Updating || !OnObjectValueChanged)
        return;
    if (TBasicDataObject* object = ObjectOf(item))
        OnObjectValueChanged(this, *object, column);
}

bool TObjectsFrame::DoEditNew(TBasicDataObject& object)
{
    bool accept = true;
    if (OnEditNew)
        OnEditNew(this, object, accept);
    return accept;
}

bool TObjectsFrame::DoCanAdd()
{
    bool allow = true;
    if (OnCanAdd)
        OnCanAdd(this, allow);
    return allow;
}

void TObjectsFrame::DoObjectAdded(TBasicDataObject& object)
{
    if (OnObjectAdded)
        OnObjectAdded(this, object);
}

void TObjectsFrame::DoListChanged()
{
    if (OnListChanged)
        OnListChanged(this);
}

void TObjectsFrame::DoInitPicked(TBasicDataObject& object)
{
    if (OnInitPicked)
        OnInitPicked(this, object);
}

QWidget* TObjectsFrame::GetParentForm() const
{
    return TBaseForm::FindParentForm(const_cast<TObjectsFrame*>(this));
}

int TObjectsFrame::GetCount() const
{
    return ListView->Count();
}

int TObjectsFrame::GetCheckedCount() const
{
    return ListView->Items().CheckedCount();
}

TSmartListItem& TObjectsFrame::AddItem(TBasicDataObject& object)
{
    const FlagScope updating(Updating);
    TSmartListItem& item = ListView->Items().Add();
    item.SetData(&object);
    FillItem(item);
    return item;
}

void TObjectsFrame::FillList()
{
    if (!Objects)
        return;
    const FlagScope updating(Updating);
    for (int i = 0; i < Objects->GetCount(); ++i) {
        TBasicDataObject* object = Objects->GetItem(i);
        if (object->Deleted() || !AcceptObject(*object))
            continue;
        if (FillMode == 0) {
            TSmartListItem& item = ListView->Items().Add();
            item.SetData(object);
            FillItem(item);
        } else if (FillMode == 1) {
            if (TSmartListItem* item = CreateItemFor(*object))
                FillItem(*item);
        } else {
            std::vector<TSmartListItem*> items;
            if (CreateItemsFor(*object, items))
                for (TSmartListItem* item : items)
                    FillItem(*item);
        }
    }
}

bool TObjectsFrame::MoveItem(TSmartListItem& item, int step)
{
    const FlagScope updating(Updating);
    const int index = item.GetIndex();
    const int other = index + step;
    if (index < 0 || other < 0 || other >= GetCount())
        return false;
    TSmartListItem& neighbour = ListView->Items().Items(other);
    TBasicDataObject* object = ObjectOf(item);
    TBasicDataObject* neighbourObject = ObjectOf(neighbour);
    if (!object || !neighbourObject)
        return false;
    StoreItem(item, false);
    StoreItem(neighbour, false);
    if (!DoCanExchange(*object, *neighbourObject))
        return false;
    const bool hasChecks = ListView->Items().CheckColumn() != nullptr;
    const bool checked = hasChecks && item.GetChecked();
    const bool neighbourChecked = hasChecks && neighbour.GetChecked();
    if (Objects)
        Objects->SwapItemValues(object, neighbourObject);
    FillItem(item);
    FillItem(neighbour);
    if (hasChecks) {
        item.SetChecked(neighbourChecked);
        neighbour.SetChecked(checked);
    }
    ListView->scrollTo(ListView->model()->index(other, 0));
    const QModelIndex selected = ListView->SelectedCell();
    if (ListView->NavigationMode() == nmGrid && selected.isValid() && selected.row() == index)
        ListView->Select(other, selected.column());
    DoObjectsExchanged(*object, *neighbourObject);
    return true;
}

bool TObjectsFrame::MoveItemUp(TSmartListItem& item)
{
    return MoveItem(item, -1);
}

bool TObjectsFrame::MoveItemDown(TSmartListItem& item)
{
    return MoveItem(item, 1);
}

void TObjectsFrame::ExchangeItems(TSmartListItem& a, TSmartListItem& b)
{
    const FlagScope updating(Updating);
    TBasicDataObject* objectA = ObjectOf(a);
    TBasicDataObject* objectB = ObjectOf(b);
    if (!objectA || !objectB)
        return;
    StoreItem(a, false);
    StoreItem(b, false);
    if (!DoCanExchange(*objectA, *objectB))
        return;
    const bool hasChecks = ListView->Items().CheckColumn() != nullptr;
    const bool checkedA = hasChecks && a.GetChecked();
    const bool checkedB = hasChecks && b.GetChecked();
    if (Objects)
        Objects->SwapItemValues(objectA, objectB);
    FillItem(a);
    FillItem(b);
    if (hasChecks) {
        a.SetChecked(checkedB);
        b.SetChecked(checkedA);
    }
    DoObjectsExchanged(*objectA, *objectB);
}

void TObjectsFrame::ShowButtonMenu(QWidget& control, QMenu& menu)
{
    TBaseForm::ShowButtonMenu(&control, &menu);
}

void TObjectsFrame::PopupMenuAt(QWidget& control, QMenu& menu)
{
    menu.popup(control.mapToGlobal(QPoint(0, 0)));
}

bool TObjectsFrame::DoCanDelete(TBasicDataObject& object)
{
    bool allow = true;
    if (OnCanDelete)
        OnCanDelete(this, object, allow);
    return allow;
}

TBasicDataObject* TObjectsFrame::GetCheckedObject(int index) const
{
    const TSmartListItem* item = ListView->Items().GetCheckedItems(index);
    return item ? ObjectOf(*item) : nullptr;
}

bool TObjectsFrame::DoCanExchange(TBasicDataObject& a, TBasicDataObject& b)
{
    bool allow = true;
    if (OnCanExchange)
        OnCanExchange(this, a, b, allow);
    return allow;
}

void TObjectsFrame::DoObjectsExchanged(TBasicDataObject& a, TBasicDataObject& b)
{
    if (OnObjectsExchanged)
        OnObjectsExchanged(this, a, b);
}

bool TObjectsFrame::PreparePickWindow()
{
    if (!PickWindow)
        return false;
    PickWindow->PrepareForPick(GetParentForm(), PickMultiSelect);
    return true;
}

bool TObjectsFrame::ShowPickWindow()
{
    return PickWindow && PickWindow->ShowForPick();
}

int TObjectsFrame::GetPickedClassId() const
{
    return PickWindow ? PickWindow->ObjectClassId() : 0;
}

int TObjectsFrame::GetPickedCount() const
{
    return PickWindow ? PickWindow->SelectedCount() : 0;
}

int TObjectsFrame::GetPickedId(int i) const
{
    return PickWindow ? PickWindow->SelectedKey(i) : 0;
}

int TObjectsFrame::GetPickedClassColumn() const
{
    return PickWindow ? PickWindow->ClassColumnId() : 0;
}

int TObjectsFrame::GetPickedIdColumn() const
{
    return PickWindow ? PickWindow->KeyColumnId() : 0;
}

void TObjectsFrame::ReleasePickWindow()
{
    if (PickWindow)
        PickWindow->ReleaseForPick();
}

void TObjectsFrame::DoObjectDeleting(TBasicDataObject& object)
{
    if (OnObjectDeleting)
        OnObjectDeleting(this, object);
}

TSmartListItem* TObjectsFrame::CreateItemFor(TBasicDataObject&)
{
    return nullptr;
}

bool TObjectsFrame::CreateItemsFor(TBasicDataObject&, std::vector<TSmartListItem*>&)
{
    return false;
}

void TObjectsFrame::RefreshList()
{
    const ListUpdate update(*ListView);
    ListView->Clear();
    SetupColumns();
    FillList();
    if (ColumnsFitTheirTexts)
        SetColumnWidths(ColumnWidths);
}

bool TObjectsFrame::StoreAll(bool flag)
{
    if (!Objects)
        return true;
    for (int i = 0; i < GetCount(); ++i)
        if (!StoreItem(ListView->Items().Items(i), flag))
            return false;
    return true;
}

void TObjectsFrame::Clear()
{
    const FlagScope updating(Updating);
    if (Objects)
        Objects->MarkAllDeleted();
    ListView->Clear();
}

void TObjectsFrame::Arrange()
{
    ListView->Arrange();
}

void TObjectsFrame::RefillItems()
{
    const FlagScope updating(Updating);
    for (int i = 0; i < GetCount(); ++i)
        FillItem(ListView->Items().Items(i));
}

TBasicDataObject* TObjectsFrame::AddNew()
{
    if (!DoCanAdd() || !Objects)
        return nullptr;
    std::unique_ptr<TBasicDataObject> created = CreateDataObject(Objects->ObjectType(), false);
    if (!created || !DoEditNew(*created))
        return nullptr;
    created->SetInserted(true);
    TBasicDataObject* object = Objects->AddItem(std::move(created));
    if (!object)
        return nullptr;
    SelectItem(AddItem(*object));
    DoObjectAdded(*object);
    return object;
}

TBasicDataObject* TObjectsFrame::AddObject(std::unique_ptr<TBasicDataObject> object)
{
    TBasicDataObject* added = Objects && object ? Objects->AddItem(std::move(object)) : nullptr;
    if (added)
        AddObject(*added);
    return added;
}

void TObjectsFrame::AddObject(TBasicDataObject& object)
{
    Q_ASSERT(!Objects || Objects->IndexOf(&object) >= 0);
    object.SetInserted(true);
    SelectItem(AddItem(object));
    DoObjectAdded(object);
}

bool TObjectsFrame::IsObjectChecked(const TBasicDataObject& object) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (ObjectOf(ListView->Items().Items(i)) == &object)
            return ListView->Items().Items(i).GetChecked();
    return false;
}

bool TObjectsFrame::IsFirstChecked() const
{
    return GetCount() > 0 && ListView->Items().Items(0).GetChecked();
}

bool TObjectsFrame::IsLastChecked() const
{
    return GetCount() > 0 && ListView->Items().Items(GetCount() - 1).GetChecked();
}

bool TObjectsFrame::MoveCheckedUp()
{
    TSmartListItem* item = ListView->Items().GetCheckedItems(0);
    return item && MoveItemUp(*item);
}

bool TObjectsFrame::MoveCheckedDown()
{
    TSmartListItem* item = ListView->Items().GetCheckedItems(0);
    return item && MoveItemDown(*item);
}

bool TObjectsFrame::MoveSelectedUp()
{
    TSmartListItem* item = ListView->Items().Selected();
    return item && MoveItemUp(*item);
}

bool TObjectsFrame::MoveSelectedDown()
{
    TSmartListItem* item = ListView->Items().Selected();
    return item && MoveItemDown(*item);
}

bool TObjectsFrame::Confirm(bool ask, const QString& prompt, const QString& languageText)
{
    if (!ask)
        return true;
    return ConfirmDeleteMsg(FUi, prompt.isEmpty() ? languageText : prompt);
}

bool TObjectsFrame::ConfirmDeleteCheckedRows()
{
    return Confirm(ConfirmDeleteChecked, DeleteCheckedPrompt,
                   ListText(u"OBJECTSFRAME", u"DeleteCheckedConfirm",
                            u"Na pewno usunąć zaznaczone elementy?"_s));
}

bool TObjectsFrame::ConfirmDeleteSelectedRow()
{
    return Confirm(ConfirmDeleteSelected, DeleteSelectedPrompt,
                   ListText(u"OBJECTSFRAME", u"DeleteSelectedConfirm",
                            u"Na pewno usunąć zaznaczony element?"_s));
}

bool TObjectsFrame::DeleteChecked()
{
    if (!ConfirmDeleteCheckedRows())
        return false;
    const WaitCursor wait(FUi);
    {
        const FlagScope updating(Updating);
        for (int i = 0; i < GetCount(); ++i) {
            TSmartListItem& item = ListView->Items().Items(i);
            TBasicDataObject* object = ObjectOf(item);
            if (!item.GetChecked() || !object)
                continue;
            DoObjectDeleting(*object);
            item.SetData(nullptr);
            if (Objects)
                Objects->MarkDeleted(object);
        }
        ListView->Items().DeleteChecked();
    }
    DoListChanged();
    return true;
}

bool TObjectsFrame::DeleteSelected()
{
    TSmartListItem* selected = ListView->Items().Selected();
    if (!selected)
        return true;
    if (!ConfirmDeleteSelectedRow())
        return false;
    const QModelIndex cell = ListView->SelectedCell();
    const int row = selected->GetIndex();
    const int column = cell.isValid() ? cell.column() : 0;
    {
        const FlagScope updating(Updating);
        if (TBasicDataObject* object = ObjectOf(*selected)) {
            selected->SetData(nullptr);
            if (Objects)
                Objects->MarkDeleted(object);
        }
        ListView->Items().DeleteSelected();
    }
    DoListChanged();
    if (GetCount() > 0)
        ListView->Select(qMin(row, GetCount() - 1), column);
    return true;
}

void TObjectsFrame::Reload()
{
    const ListUpdate update(*ListView);
    ListView->Clear();
    FillList();
}

void TObjectsFrame::ApplyColumnWidths()
{
    SetColumnWidths(ColumnWidths);
    Arrange();
}

TBasicDataObject* TObjectsFrame::Pick()
{
    if (!DoCanPick())
        return nullptr;
    struct Release
    {
        TObjectsFrame& Frame;
        ~Release() { Frame.ReleasePickWindow(); }
    };
    if (!PreparePickWindow())
        return nullptr;
    const Release release{*this};
    if (!ShowPickWindow() || !Objects)
        return nullptr;
    const WaitCursor wait(FUi);
    TSmartListItem* lastRow = nullptr;
    TBasicDataObject* lastObject = nullptr;
    {
        const ListUpdate update(*ListView);
        for (int i = 0; i < GetPickedCount(); ++i) {
            int classId = PickMode == 0 ? Objects->ObjectType() : GetPickedClassId();
            int id = GetPickedId(i);
            if (PickMode != 0 && GetPickedClassColumn() != 0 && GetPickedIdColumn() != 0) {
                if (const TSelectRecord* record = PickWindow->SelectedRecord(i)) {
                    classId =
                        record->FindField(std::uint32_t(GetPickedClassColumn())).GetAsInteger();
                    id = record->FindField(std::uint32_t(GetPickedIdColumn())).GetAsInteger();
                }
            }
            std::unique_ptr<TBasicDataObject> picked = CreateDataObject(classId, false);
            if (!picked)
                continue;
            picked->SetId(std::uint32_t(id));
            DoInitPicked(*picked);
            picked->Retrieve();
            if (!DoRejectPicked(*picked))
                continue;
            std::vector<std::unique_ptr<TBasicDataObject>> candidates;
            if (PickMode == 2) {
                ConvertPickedToMany(*picked, candidates);
            } else {
                std::unique_ptr<TBasicDataObject> owned =
                    CreateDataObject(Objects->ObjectType(), false);
                if (!owned)
                    continue;
                if (PickMode == 0)
                    owned->AssignAsNew(*picked);
                else
                    ConvertPicked(*picked, *owned);
                candidates.push_back(std::move(owned));
            }
            for (auto& candidate : candidates) {
                bool accept = true;
                DoAcceptPicked(*candidate, accept);
                if (!accept)
                    continue;
                candidate->SetInserted(true);
                TBasicDataObject* object = Objects->AddItem(std::move(candidate));
                if (!object)
                    continue;
                lastRow = &AddItem(*object);
                lastObject = object;
                DoObjectAdded(*object);
            }
        }
    }
    if (lastRow)
        SelectItem(*lastRow);
    return lastObject;
}
