#pragma once

#include <QFrame>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QMenu;
class QToolButton;
class TBasicDataObject;
class TBasicObjectList;
class TDictionary;
class ObjectPickWindow;
class TSmartListDictionary;
class TSmartListItem;
class TSmartListView;
class UiServices;

// The embeddable frame through which an editor shows and edits the objects one object owns, in
// an editable list view. Derived frames supply the columns and the conversion between a row's
// cells and its object; the owner steers the rest through the events and flags. The frame never
// saves: stored objects it deletes only get the deleted mark, new ones are freed.
class TObjectsFrame : public QFrame
{
    Q_OBJECT
public:
    using TDataObject = TBasicDataObject;

    TObjectsFrame(UiServices& ui, QWidget* parent = nullptr);
    ~TObjectsFrame() override;

    virtual void ListItemDelete(TSmartListItem& item, bool& allow);
    virtual void FillItem(TSmartListItem& item) = 0;
    virtual bool StoreItem(TSmartListItem& item, bool flag) = 0;
    virtual void SetupColumns() = 0;
    virtual void SetColumnWidths(const std::vector<double>& fractions);
    virtual void SetColumnAlignments(const std::vector<Qt::Alignment>& alignments);
    virtual void SetObjects(TBasicObjectList* objects) { Objects = objects; }
    virtual void SetPickWindow(ObjectPickWindow* window) { PickWindow = window; }
    virtual bool AcceptObject(TDataObject&) { return true; }
    virtual void ListValueChanged(TSmartListItem& item, int column);
    virtual void FillDictionary(TSmartListDictionary& list, const TDictionary& dictionary);
    virtual void DoAcceptPicked(TDataObject& object, bool& accept);
    virtual bool DoCanPick();
    virtual bool DoRejectPicked(TDataObject& object);
    // Appends to objects the owned objects made of one picked object (pick mode 2); the frame
    // owns what it appends.
    virtual void ConvertPickedToMany(TDataObject& picked,
                                     std::vector<std::unique_ptr<TDataObject>>& objects);
    virtual void SelectItem(TSmartListItem& item);
    virtual void ConvertPicked(TDataObject& picked, TDataObject& target);
    virtual void DoValueChanged(TSmartListItem& item, int column);
    virtual bool DoEditNew(TDataObject& object);
    virtual bool DoCanAdd();
    virtual void DoObjectAdded(TDataObject& object);
    virtual void DoListChanged();
    virtual void DoInitPicked(TDataObject& object);
    virtual QWidget* GetParentForm() const;
    virtual int GetCount() const;
    virtual int GetCheckedCount() const;
    virtual TSmartListItem& AddItem(TDataObject& object);
    virtual void FillList();
    virtual bool MoveItemUp(TSmartListItem& item);
    virtual bool MoveItemDown(TSmartListItem& item);
    virtual void ExchangeItems(TSmartListItem& a, TSmartListItem& b);
    virtual void ShowButtonMenu(QWidget& control, QMenu& menu);
    virtual void PopupMenuAt(QWidget& control, QMenu& menu);
    virtual bool DoCanDelete(TDataObject& object);
    virtual TDataObject* GetCheckedObject(int index) const;
    virtual bool DoCanExchange(TDataObject& a, TDataObject& b);
    virtual void DoObjectsExchanged(TDataObject& a, TDataObject& b);
    virtual bool PreparePickWindow();
    virtual bool ShowPickWindow();
    virtual int GetPickedClassId() const;
    virtual int GetPickedCount() const;
    virtual int GetPickedId(int i) const;
    virtual int GetPickedClassColumn() const;
    virtual int GetPickedIdColumn() const;
    virtual void ReleasePickWindow();
    virtual void DoObjectDeleting(TDataObject& object);
    // Fill mode 1: the derived frame makes the object's row (owned by the list view).
    virtual TSmartListItem* CreateItemFor(TDataObject& object);
    // Fill mode 2: the derived frame makes several rows for the object.
    virtual bool CreateItemsFor(TDataObject& object, std::vector<TSmartListItem*>& items);
    virtual void RefreshList();
    virtual bool StoreAll(bool flag);
    virtual void Clear();
    virtual void Arrange();
    virtual void RefillItems();
    virtual TDataObject* AddNew();
    // An object already in Objects.
    virtual void AddObject(TDataObject& object);
    // Appends the object to Objects first; null when the list refuses it.
    virtual TDataObject* AddObject(std::unique_ptr<TDataObject> object);
    virtual bool IsObjectChecked(const TDataObject& object) const;
    virtual bool IsFirstChecked() const;
    virtual bool IsLastChecked() const;
    virtual bool MoveCheckedUp();
    virtual bool MoveCheckedDown();
    virtual bool MoveSelectedUp();
    virtual bool MoveSelectedDown();
    virtual bool DeleteChecked();
    virtual bool ConfirmDeleteCheckedRows();
    virtual bool DeleteSelected();
    virtual bool ConfirmDeleteSelectedRow();
    virtual void Reload();
    Q_INVOKABLE virtual void ApplyColumnWidths();
    // From now on the columns are spread by ColumnWidths whenever the list's visible width
    // changes, also for a frame laid out while hidden on another tab.
    void KeepColumnWidthsOnResize();
    virtual TDataObject* Pick();

    void SetEnabled(bool value);
    static TDataObject* ObjectOf(const TSmartListItem& item);

    std::function<void(TObjectsFrame*, bool& allow)> OnCanAdd;
    std::function<void(TObjectsFrame*, bool& allow)> OnCanPick;
    std::function<void(TObjectsFrame*, TDataObject&, bool& accept)> OnEditNew;
    std::function<void(TObjectsFrame*, TDataObject&, bool& accept)> OnAcceptPicked;
    std::function<void(TObjectsFrame*, TDataObject&)> OnInitPicked;
    std::function<void(TObjectsFrame*, TDataObject&, bool& reject)> OnRejectPicked;
    std::function<void(TObjectsFrame*, TDataObject&, bool& allow)> OnCanDelete;
    std::function<void(TObjectsFrame*, TDataObject&)> OnObjectDeleting;
    std::function<void(TObjectsFrame*, TDataObject&)> OnObjectAdded;
    std::function<void(TObjectsFrame*, TDataObject&, int column)> OnObjectValueChanged;
    std::function<void(TObjectsFrame*)> OnListChanged;
    std::function<void(TObjectsFrame*, TDataObject& a, TDataObject& b, bool& allow)> OnCanExchange;
    std::function<void(TObjectsFrame*, TDataObject& a, TDataObject& b)> OnObjectsExchanged;

    TSmartListView* ListView;
    QPushButton* BAdd;
    QToolButton* SBPick;
    TBasicObjectList* Objects = nullptr;    // the owner's
    ObjectPickWindow* PickWindow = nullptr; // the owner's; null: no picking
    bool Updating = false;
    bool StoreOnChange = false;
    bool Storing = false;
    int PickMode = 0; // 0 copy, 1 convert one by one, 2 convert to several
    int FillMode = 0; // 0 one row each, 1 and 2 rows made by the derived frame
    bool PickMultiSelect = false;
    bool ConfirmDeleteChecked = false;
    bool ConfirmDeleteSelected = false;
    QString DeleteCheckedPrompt;
    QString DeleteSelectedPrompt;
    std::vector<double> ColumnWidths;
    // No column narrower than its caption and the texts of its rows: a list wider than its frame
    // scrolls instead.
    bool ColumnsFitTheirTexts = false;

protected:
    // The frame's buttons ("Dodaj" and those a derived frame adds) never take an Enter meant for
    // another field of the window around, even when the window made one its default (an empty
    // object would join the list); focused, such a button takes Enter as a press. The window's
    // other buttons keep their roles.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    UiServices& Ui() const { return FUi; }
    // Sets a flag for a scope and resets it on every exit.
    class FlagScope
    {
    public:
        explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
        ~FlagScope() { FFlag = false; }
        FlagScope(const FlagScope&) = delete;
        FlagScope& operator=(const FlagScope&) = delete;

    private:
        bool& FFlag;
    };

private:
    bool IsEnterForADefaultButton(QObject* watched, QEvent* event) const;
    bool MoveItem(TSmartListItem& item, int step);
    bool Confirm(bool ask, const QString& prompt, const QString& languageText);
    void PlaceListView();

    UiServices& FUi;
    bool FKeepColumnWidths = false;
    // What the caption and the row texts of a column need.
    int TextsWidth(int column) const;
    // What the column's caption needs.
    int CaptionWidth(int column) const;
};
