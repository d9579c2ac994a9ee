#pragma once

#include <QFrame>

#include <cstdint>
#include <functional>
#include <memory>

class DictionaryEntryEditor;
class TBasicDataObject;
class TBasicObjectList;
class TDictionary;
class TDictionaryItem;
class TSelectQuery;
class TValueWnd;
class UiServices;
class QComboBox;
class QLineEdit;
class QToolButton;

// A drop-down of dictionary entries (an id and a caption each) from a select query, an object
// list of one class or another dictionary; optionally with buttons that add, edit and delete
// entries standing for objects of the source list.
class TDictionaryComboFrm : public QFrame
{
    Q_OBJECT
public:
    // valueWnd is the application's value window, lent; it asks for a new or changed caption.
    TDictionaryComboFrm(UiServices& ui, TValueWnd& valueWnd, QWidget* parent = nullptr);
    ~TDictionaryComboFrm() override;

    virtual void SetSelectedId(int id);
    // 0 for no selection and for the empty entry.
    virtual int GetSelectedId() const;
    virtual int GetCount() const;
    virtual QString GetSelectedText() const;
    virtual void SetButtonsVisible(bool value);
    // Case-sensitive; a caption that no entry has is still shown as the list's text.
    virtual void SelectByText(const QString& text);
    virtual void UpdateControls();
    virtual void SetSorted(bool value);
    virtual bool GetSorted() const;
    virtual void PrepareQuery(TSelectQuery& query) const;
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int value);
    virtual void SetEmptyText(const QString& text);
    virtual void SetReadOnly(bool value);
    virtual bool GetReadOnly() const;
    virtual void SelectFirst();
    virtual bool IsMultilingual() const;
    // object: a new object of the source list's class already appended to it, or null.
    virtual bool AskNewValue(TBasicDataObject*& object, QString& text);
    virtual bool AskEditValue(TDictionaryItem& entry, QString& text);
    virtual void AssignDictionary(const TDictionary& dictionary);
    // Throws what the store throws.
    virtual void Load(int objectType);
    virtual void AssignList(const TBasicObjectList& list);
    // list stays the caller's; the entries cannot change until DetachList.
    virtual bool AttachList(TBasicObjectList& list);
    virtual void DetachList();
    virtual void StoreList();
    virtual void DiscardList();
    virtual void SetObjectType(int objectType);
    // Null when the list is attached or an entry that is not deleted has the id.
    virtual TDictionaryItem* AddEntry(int id, const QString& caption);
    virtual void DeleteById(int id);
    virtual void DeleteEntry(TDictionaryItem* entry);
    virtual void DeleteSelected();
    void SetEnabled(bool value);

    void CBDictionarySelect();
    void FrameResize();
    void SBAddClick();
    void SBEditClick();
    void SBDeleteClick() { DeleteSelected(); }

    QComboBox* CBDictionary;
    QToolButton* SBDelete;
    QToolButton* SBAdd;
    QLineEdit* EValue;
    QToolButton* SBEdit;
    bool ButtonsVisible = false;
    std::unique_ptr<TDictionary> Dictionary;
    // Owned unless ListAttached.
    TBasicObjectList* SourceList = nullptr;
    std::uint32_t IdColumn = 0;
    std::uint32_t CaptionColumn = 0;
    std::uint32_t QueryId = 0;
    std::function<void(TDictionaryComboFrm* sender)> OnChange;
    bool ShowEmptyEntry = false;
    QString EmptyText;
    bool ListAttached = false;
    // The multilingual editor, lent; without one multilingual entries are not edited.
    DictionaryEntryEditor* EntryEditor = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TDictionaryItem* EntryAt(int index) const;
    void ClearList();
    void AppendToList(TDictionaryItem* entry);
    // Empties the list, then lists every entry in order.
    void FillList();
    void EntriesFromList(const TBasicObjectList& list, bool withSource);
    void ReplaceSourceList(std::unique_ptr<TBasicObjectList> list);
    void CopyListText();
    void SelectIndex(int index);

    UiServices& FUi;
    TValueWnd& FValueWnd;
    std::unique_ptr<TBasicObjectList> FOwnedList;
};
