/*
 * Lets the user pick an entry from a combo box whose items carry raw pointers to the entries of
 * Dictionary. Loading, assigning or attaching empties the combo, builds a new Dictionary, lists
 * its entries and selects the first row. An entry's Source, where set, points to an object of
 * SourceList, so adding, editing and deleting change both, and StoreList later writes the list in
 * an edit session. SourceList is either owned through FOwnedList or borrowed by AttachList, and
 * ListAttached tells which. Items must leave the combo before the entries they point to are freed.
 */
#include "DictionaryComboFrm.h"

#include "ActionStop.h"
#include "Dictionaries.h"
#include "DictionaryEntryEditor.h"
#include "EditSessions.h"
#include "NamedControls.h"
#include "ObjectFactory.h"
#include "Properties.h"
#include "SelectQuery.h"
#include "StoppableSlot.h"
#include "UiServices.h"
#include "ValueWnd.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QToolButton* MakeButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setGeometry(left, 0, 22, 22);
    return button;
}

// Property 0 of an object serves as its caption. An object without properties reads as an empty
// caption, and SetFirstPropertyText leaves it unchanged.
QString FirstPropertyText(const TBasicDataObject& object)
{
    return object.GetPropertyCount() > 0 ? object.GetProperty(0)->GetAsString() : QString();
}

void SetFirstPropertyText(TBasicDataObject& object, const QString& text)
{
    if (object.GetPropertyCount() > 0)
        object.GetProperty(0)->SetAsString(text);
}

} // namespace

TDictionaryComboFrm::TDictionaryComboFrm(UiServices& ui, TValueWnd& valueWnd, QWidget* parent)
    : QFrame(parent), FUi(ui), FValueWnd(valueWnd)
{
    setObjectName(u"DictionaryComboFrm"_s);
    setFocusPolicy(Qt::TabFocus);
    CBDictionary = new QComboBox(this);
    CBDictionary->setObjectName(u"CBDictionary"_s);
    CBDictionary->setGeometry(0, 0, 138, 22);
    EValue = NamedEdit(this, u"EValue"_s);
    EValue->setReadOnly(true);
    QPalette face = EValue->palette();
    // The button colour as background tells the user that this field cannot be edited.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    EValue->setPalette(face);
    EValue->setGeometry(0, 0, 138, 22);
    EValue->hide();
    SBAdd = MakeButton(this, u"SBAdd"_s, QStyle::SP_FileDialogNewFolder, 138);
    SBEdit = MakeButton(this, u"SBEdit"_s, QStyle::SP_FileDialogDetailedView, 161);
    SBDelete = MakeButton(this, u"SBDelete"_s, QStyle::SP_TrashIcon, 183);
    setFocusProxy(CBDictionary);
    // activated is emitted for a user's choice only, so selections made by code, such as
    // SelectIndex, do not reach OnChange.
    connect(CBDictionary, &QComboBox::activated, this, &TDictionaryComboFrm::CBDictionarySelect);
    connect(SBAdd, &QToolButton::clicked, this, &TDictionaryComboFrm::SBAddClick);
    connect(SBEdit, &QToolButton::clicked, this, &TDictionaryComboFrm::SBEditClick);
    connect(SBDelete, &QToolButton::clicked, this, &TDictionaryComboFrm::SBDeleteClick);
    resize(206, 31);
    // Goes through FrameResize, so the combo box starts with the full width of 206 instead of
    // leaving room for hidden buttons.
    SetButtonsVisible(false);
}

TDictionaryComboFrm::~TDictionaryComboFrm()
{
    // The list's items point into the dictionary: empty it first.
    CBDictionary->clear();
}

// Null means either a row out of range, including -1 for no selection, or the empty entry, whose
// data is a null pointer. Lookups go through the item data because sorting moves rows, so a row
// number need not match the index in Dictionary.
TDictionaryItem* TDictionaryComboFrm::EntryAt(int index) const
{
    if (index < 0 || index >= CBDictionary->count())
        return nullptr;
    // The pointer was stored as void*, so it must be cast back to exactly the type that
    // AppendToList put in.
    return static_cast<TDictionaryItem*>(CBDictionary->itemData(index).value<void*>());
}

// Keeps the read-only field equal to what the combo box shows. Without a selection that is the
// placeholder, where SelectByText puts a caption it did not find.
void TDictionaryComboFrm::CopyListText()
{
    EValue->setText(CBDictionary->currentIndex() >= 0 ? CBDictionary->currentText()
                                                      : CBDictionary->placeholderText());
}

void TDictionaryComboFrm::SelectIndex(int index)
{
    // Drops a caption left by an earlier SelectByText, which would otherwise show again as soon as
    // the index is -1.
    CBDictionary->setPlaceholderText({});
    CBDictionary->setCurrentIndex(index);
    KeepShown(*CBDictionary);
}

void TDictionaryComboFrm::SetSelectedId(int id)
{
    for (int i = 0; i < CBDictionary->count(); ++i)
        if (const TDictionaryItem* entry = EntryAt(i); entry && int(entry->Id()) == id) {
            SelectIndex(i);
            CopyListText();
            return;
        }
    // No entry has the id: row 0 is taken when an empty entry is in use, otherwise the selection
    // is cleared. With no entry of id 0, SetSelectedId(0) thus ends on the empty entry, for which
    // GetSelectedId returns 0 again.
    SelectIndex(ShowEmptyEntry && CBDictionary->count() > 0 ? 0 : -1);
    CopyListText();
    UpdateControls();
}

int TDictionaryComboFrm::GetSelectedId() const
{
    const TDictionaryItem* entry = EntryAt(CBDictionary->currentIndex());
    return entry ? int(entry->Id()) : 0;
}

int TDictionaryComboFrm::GetCount() const
{
    return CBDictionary->count();
}

QString TDictionaryComboFrm::GetSelectedText() const
{
    const TDictionaryItem* entry = EntryAt(CBDictionary->currentIndex());
    return entry ? entry->Text : QString();
}

// The buttons must be shown or hidden before FrameResize, which looks at their visibility to
// decide how much width the combo box gets.
void TDictionaryComboFrm::SetButtonsVisible(bool value)
{
    ButtonsVisible = value;
    SBAdd->setVisible(value);
    SBEdit->setVisible(value);
    SBDelete->setVisible(value);
    FrameResize();
    UpdateControls();
}

void TDictionaryComboFrm::SelectByText(const QString& text)
{
    if (ListAttached)
        return;
    for (int i = 0; i < CBDictionary->count(); ++i)
        if (const TDictionaryItem* entry = EntryAt(i); entry && entry->Text == text) {
            SelectIndex(i);
            CopyListText();
            return;
        }
    if (ShowEmptyEntry && CBDictionary->count() > 0) {
        SelectIndex(0);
    } else {
        // The unknown caption is only displayed, not added: GetSelectedId then returns 0 and
        // GetSelectedText an empty string. The placeholder shows only while the index is -1. With
        // an empty entry the branch above selects row 0 and the caption is not shown.
        CBDictionary->setCurrentIndex(-1);
        KeepShown(*CBDictionary);
        CBDictionary->setPlaceholderText(text);
    }
    CopyListText();
    UpdateControls();
}

void TDictionaryComboFrm::UpdateControls()
{
    const bool enabled = isEnabled();
    CBDictionary->setEnabled(enabled);
    // Both controls occupy the same place, so exactly one of them may be shown.
    CBDictionary->setVisible(!GetReadOnly());
    EValue->setVisible(GetReadOnly());
    if (ButtonsVisible) {
        // The empty entry counts as a selection here, but its null pointer makes SBEditClick and
        // DeleteEntry return without effect.
        const bool selected = CBDictionary->currentIndex() >= 0;
        SBDelete->setEnabled(selected && enabled);
        SBEdit->setEnabled(selected && enabled);
        SBAdd->setEnabled(enabled);
    }
}

void TDictionaryComboFrm::SetSorted(bool value)
{
    // The flag lives in a property of the combo box, and AppendToList sorts again after each new
    // item while it is set. Clearing it does not restore the old order; that takes a new fill of
    // the list.
    CBDictionary->setProperty("Sorted", value);
    if (value)
        CBDictionary->model()->sort(0);
}

bool TDictionaryComboFrm::GetSorted() const
{
    return CBDictionary->property("Sorted").toBool();
}

// A stored query takes precedence; without one the query asks for just the two columns that Load
// reads from each record.
void TDictionaryComboFrm::PrepareQuery(TSelectQuery& query) const
{
    if (QueryId != 0) {
        query.SetQueryId(QueryId);
    } else {
        query.AddColumn(std::int32_t(IdColumn), {});
        query.AddColumn(std::int32_t(CaptionColumn), {});
    }
}

int TDictionaryComboFrm::GetDropDownCount() const
{
    return CBDictionary->maxVisibleItems();
}

void TDictionaryComboFrm::SetDropDownCount(int value)
{
    CBDictionary->setMaxVisibleItems(value);
}

void TDictionaryComboFrm::SetEmptyText(const QString& text)
{
    EmptyText = text;
    // The empty entry is recognised by its null pointer and not by its row, as sorting may have
    // moved it. The stored text also serves the next ClearList.
    for (int i = 0; i < CBDictionary->count(); ++i)
        if (!EntryAt(i)) {
            CBDictionary->setItemText(i, text);
            return;
        }
}

void TDictionaryComboFrm::SetReadOnly(bool value)
{
    CBDictionary->setProperty("SimpleStyle", value);
    // Entering the frame focuses the control that is shown.
    setFocusProxy(value ? static_cast<QWidget*>(EValue) : CBDictionary);
}

bool TDictionaryComboFrm::GetReadOnly() const
{
    return CBDictionary->property("SimpleStyle").toBool();
}

void TDictionaryComboFrm::SelectFirst()
{
    SelectIndex(CBDictionary->count() > 0 ? 0 : -1);
    CopyListText();
}

// A class counts as multilingual when it has at least one property more than there are languages:
// with 3 languages, 4 properties or more. The count comes from a sample object, so an empty source
// list can be judged too.
bool TDictionaryComboFrm::IsMultilingual() const
{
    const int languages = GetLanguageCount();
    if (languages <= 0 || !SourceList)
        return false;
    const auto sample = CreateDataObject(SourceList->ObjectType());
    return sample && sample->GetPropertyCount() >= languages + 1;
}

// A multilingual object is edited first and appended only after the user confirms, so cancelling
// leaves the source list as it was. In the single-caption case object stays null and SBAddClick
// creates it.
bool TDictionaryComboFrm::AskNewValue(TBasicDataObject*& object, QString& text)
{
    object = nullptr;
    if (IsMultilingual()) {
        auto fresh = CreateDataObject(SourceList->ObjectType());
        if (!EntryEditor || !fresh || !EntryEditor->EditEntry(*fresh))
            return false;
        // The caption must be read before the object is moved into the list.
        text = FirstPropertyText(*fresh);
        object = SourceList->AddItem(std::move(fresh));
        return object != nullptr;
    }
    FValueWnd.SetValue({});
    if (FUi.RunModal(FValueWnd) != 1)
        return false;
    text = FValueWnd.GetValue();
    return true;
}

// The multilingual editor writes into the source object itself and only the first text is read
// back. The value window returns a plain caption, which is copied to the source object here, if
// there is one. The caller updates the entry and the list item.
bool TDictionaryComboFrm::AskEditValue(TDictionaryItem& entry, QString& text)
{
    if (IsMultilingual()) {
        if (!EntryEditor || !entry.Source || !EntryEditor->EditEntry(*entry.Source))
            return false;
        text = FirstPropertyText(*entry.Source);
        return true;
    }
    FValueWnd.SetValue(entry.Text);
    if (FUi.RunModal(FValueWnd) != 1)
        return false;
    text = FValueWnd.GetValue();
    if (entry.Source)
        SetFirstPropertyText(*entry.Source, text);
    return true;
}

// Must run before Dictionary is replaced, because the items point into it. The empty entry is
// added first, with a null pointer that sets it apart from real entries.
void TDictionaryComboFrm::ClearList()
{
    CBDictionary->clear();
    CBDictionary->setPlaceholderText({});
    if (ShowEmptyEntry)
        CBDictionary->addItem(EmptyText, QVariant::fromValue<void*>(nullptr));
}

void TDictionaryComboFrm::AppendToList(TDictionaryItem* entry)
{
    CBDictionary->addItem(entry->Text, QVariant::fromValue<void*>(entry));
    if (GetSorted())
        CBDictionary->model()->sort(0);
}

void TDictionaryComboFrm::FillList()
{
    ClearList();
    if (Dictionary)
        for (int i = 0; i < Dictionary->GetCount(); ++i)
            AppendToList(Dictionary->GetItem(i));
    SelectFirst();
    UpdateControls();
}

void TDictionaryComboFrm::AssignDictionary(const TDictionary& dictionary)
{
    if (ListAttached)
        return;
    ClearList();
    Dictionary = std::make_unique<TDictionary>(dictionary.ObjectType());
    Dictionary->Assign(dictionary);
    FillList();
}

// Frees the list owned before and keeps SourceList equal to FOwnedList. Entries whose Source
// points into the old list must not be used afterwards.
void TDictionaryComboFrm::ReplaceSourceList(std::unique_ptr<TBasicObjectList> list)
{
    FOwnedList = std::move(list);
    SourceList = FOwnedList.get();
}

// Dictionary must exist already. With withSource false, as in AssignList, the entries copy id and
// caption only and keep no pointer into the caller's list.
void TDictionaryComboFrm::EntriesFromList(const TBasicObjectList& list, bool withSource)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        TBasicDataObject* object = list.GetItem(i);
        TDictionaryItem* entry = Dictionary->CreateItem();
        entry->SetId(object->Id());
        entry->Text = FirstPropertyText(*object);
        if (withSource)
            entry->Source = object;
    }
}

void TDictionaryComboFrm::Load(int objectType)
{
    // Class 0 means loading from a query. Both column numbers are then needed even if QueryId is
    // set, because the records are read by column.
    if (ListAttached || (objectType == 0 && (IdColumn == 0 || CaptionColumn == 0)))
        return;
    auto dictionary = std::make_unique<TDictionary>(std::uint16_t(objectType));
    if (objectType != 0) {
        auto list = std::make_unique<TBasicObjectList>(std::uint16_t(objectType));
        list->GetQuery().SetQueryId(QueryId);
        // The store is read before anything shown is touched, here and in the query branch, so an
        // exception leaves the old entries and selection in place.
        list->Retrieve(ButtonsVisible ? 1 : 0);
        ClearList();
        ReplaceSourceList(std::move(list));
        Dictionary = std::move(dictionary);
        EntriesFromList(*SourceList, true);
    } else {
        TSelectQuery query;
        PrepareQuery(query);
        query.Execute();
        ClearList();
        ReplaceSourceList(nullptr);
        Dictionary = std::move(dictionary);
        const TSelectResult& result = query.Result();
        for (int r = 0; r < result.GetRecordCount(); ++r) {
            const TSelectRecord* record = result.GetRecord(r);
            TDictionaryItem* entry = Dictionary->CreateItem();
            entry->SetId(std::uint32_t(record->FindField(IdColumn).GetAsInteger()));
            entry->Text = record->FindField(CaptionColumn).Value();
            entry->TextColumn = std::int32_t(CaptionColumn);
        }
    }
    for (int i = 0; i < Dictionary->GetCount(); ++i)
        AppendToList(Dictionary->GetItem(i));
    SelectFirst();
    UpdateControls();
}

void TDictionaryComboFrm::AssignList(const TBasicObjectList& list)
{
    ClearList();
    Dictionary = std::make_unique<TDictionary>(list.ObjectType());
    EntriesFromList(list, false);
    FillList();
}

// Borrows the list and its objects, so both must stay alive while attached. The old owned list is
// freed first. Once ListAttached is set, Load, AssignDictionary, SetObjectType, AddEntry,
// DeleteById and SelectByText return at once, and StoreList and DiscardList leave the list to its
// owner.
bool TDictionaryComboFrm::AttachList(TBasicObjectList& list)
{
    ClearList();
    FOwnedList.reset();
    ListAttached = true;
    SourceList = &list;
    Dictionary = std::make_unique<TDictionary>(list.ObjectType());
    EntriesFromList(list, true);
    FillList();
    return true;
}

void TDictionaryComboFrm::DetachList()
{
    if (!ListAttached)
        return;
    SourceList = nullptr;
    // The flag must be cleared before SetObjectType, which does nothing while a list is attached.
    // SetObjectType(0) then drops the entries that point to the caller's objects.
    ListAttached = false;
    SetObjectType(0);
}

void TDictionaryComboFrm::StoreList()
{
    if (ListAttached || !SourceList)
        return;
    TSmartColsRange columns;
    if (const auto sample = CreateDataObject(SourceList->ObjectType());
        sample && sample->GetPropertyCount() > 0)
        columns.Include(sample->GetProperty(0)->PropertyId());
    SourceList->SetUpdateColumns(columns);
    // Commit is reached only if Update returns; an exception passes on to the caller with the
    // session uncommitted.
    const auto session = BeginEditSession();
    SourceList->Update();
    session->Commit();
}

void TDictionaryComboFrm::DiscardList()
{
    if (!ListAttached && SourceList)
        SourceList->Discard();
}

// Starts an empty dictionary and an empty source list of the class without reading the store.
// Class 0 leaves no source list, so SBAddClick has no effect.
void TDictionaryComboFrm::SetObjectType(int objectType)
{
    if (ListAttached)
        return;
    ClearList();
    Dictionary = std::make_unique<TDictionary>(std::uint16_t(objectType));
    ReplaceSourceList(
        objectType != 0 ? std::make_unique<TBasicObjectList>(std::uint16_t(objectType)) : nullptr);
    SelectFirst();
    UpdateControls();
}

TDictionaryItem* TDictionaryComboFrm::AddEntry(int id, const QString& caption)
{
    if (ListAttached)
        return nullptr;
    if (!Dictionary)
        Dictionary = std::make_unique<TDictionary>(std::uint16_t(0));
    // Deleted entries are passed over, so the id of a deleted entry can be used again.
    for (int i = 0; i < Dictionary->GetCount(); ++i)
        if (const TDictionaryItem* other = Dictionary->GetItem(i);
            !other->Deleted() && int(other->Id()) == id)
            return nullptr;
    TDictionaryItem* entry = Dictionary->CreateItem();
    entry->SetId(std::uint32_t(id));
    entry->Text = caption;
    AppendToList(entry);
    // With a source list the entry also gets an object marked as inserted; without one it exists
    // in the dictionary only.
    if (SourceList) {
        if (TBasicDataObject* object = SourceList->CreateItem()) {
            object->SetInserted(true);
            SetFirstPropertyText(*object, caption);
            entry->Source = object;
        }
    }
    SelectFirst();
    UpdateControls();
    return entry;
}

void TDictionaryComboFrm::DeleteById(int id)
{
    if (ListAttached)
        return;
    for (int i = 0; i < CBDictionary->count(); ++i)
        if (TDictionaryItem* entry = EntryAt(i); entry && int(entry->Id()) == id) {
            DeleteEntry(entry);
            return;
        }
}

// The item leaves the combo box and the source object is marked while the entry is still valid.
// Dictionary->MarkDeleted comes after both because it may free the entry, and the pointer must not
// be used after that.
void TDictionaryComboFrm::DeleteEntry(TDictionaryItem* entry)
{
    if (!entry || !Dictionary)
        return;
    int index = -1;
    for (int i = 0; i < CBDictionary->count() && index < 0; ++i)
        if (EntryAt(i) == entry)
            index = i;
    if (index >= 0)
        CBDictionary->removeItem(index);
    if (entry->Source && SourceList)
        SourceList->MarkDeleted(entry->Source);
    Dictionary->MarkDeleted(entry);
    if (CBDictionary->currentIndex() < 0 && CBDictionary->count() > 0)
        SelectFirst();
    CopyListText();
}

void TDictionaryComboFrm::DeleteSelected()
{
    DeleteEntry(EntryAt(CBDictionary->currentIndex()));
}

void TDictionaryComboFrm::SetEnabled(bool value)
{
    setEnabled(value);
    UpdateControls();
}

void TDictionaryComboFrm::CBDictionarySelect()
{
    UpdateControls();
    if (OnChange)
        RunHeld(CBDictionary, [this] { OnChange(this); });
}

// The buttons are placed from the right edge and the combo box takes the rest. At width 206 they
// stand at 183, 161 and 138, and the combo box is 138 - 1 = 137 wide; without buttons it is 206.
void TDictionaryComboFrm::FrameResize()
{
    // isVisibleTo is also true while the frame itself is not shown yet, so the layout is right
    // before the first show.
    const bool buttons = SBAdd->isVisibleTo(this);
    if (buttons) {
        // The buttons keep to the right edge, as designed.
        SBDelete->move(width() - 23, 0);
        SBEdit->move(width() - 45, 0);
        SBAdd->move(width() - 68, 0);
    }
    CBDictionary->resize(buttons ? SBAdd->x() - 1 : width(), CBDictionary->height());
    EValue->resize(CBDictionary->width(), EValue->height());
}

void TDictionaryComboFrm::SBAddClick()
{
    if (!SourceList)
        return;
    TBasicDataObject* object = nullptr;
    QString text;
    if (!AskNewValue(object, text))
        return;
    TDictionaryItem* entry = Dictionary->CreateItem();
    entry->Text = text;
    entry->TextColumn = std::int32_t(CaptionColumn);
    // A multilingual object is already in the source list, so a new one is created only when
    // AskNewValue returned none.
    if (!object)
        object = SourceList->CreateItem();
    if (object) {
        object->SetInserted(true);
        SetFirstPropertyText(*object, text);
    }
    entry->Source = object;
    AppendToList(entry);
    CopyListText();
    if (CBDictionary->currentIndex() < 0)
        SelectFirst();
}

void TDictionaryComboFrm::SBEditClick()
{
    const int index = CBDictionary->currentIndex();
    TDictionaryItem* entry = EntryAt(index);
    QString text;
    // Covers no selection and the empty entry, which therefore cannot be renamed, as well as a
    // cancelled edit.
    if (!entry || !AskEditValue(*entry, text))
        return;
    entry->Text = text;
    CBDictionary->setItemText(index, text);
    SelectIndex(index);
    CopyListText();
}

void TDictionaryComboFrm::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FrameResize();
}

void TDictionaryComboFrm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt also sends this event when a parent is enabled or disabled, so the buttons follow that
    // without a call to SetEnabled.
    if (event->type() == QEvent::EnabledChange)
        UpdateControls();
}
