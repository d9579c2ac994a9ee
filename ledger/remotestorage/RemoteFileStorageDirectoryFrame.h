#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include <QIcon>

class QColor;
class QPainter;
class QTableView;
class QTimer;

namespace Remotefilestorage {

class TRemoteDirectory;
class TRemoteItem;

// A list's date and time, short in the active locale; nothing for an unknown time (0) rather
// than 30 December 1899.
QString ListDateTimeText(double value);
// The kind image at the left of a row: a sheet in the kind's colour, or a folder, with an
// arrow for the up entry.
void PaintItemImage(QPainter& painter, const QColor& colour, bool folder, bool up);
// -1, 0 or 1 as a goes before, with or after b in Polish order.
int ComparePolishTexts(const QString& a, const QString& b);
// The columns the lists sort by alike.
enum class ListSortKey
{
    Name,
    Date,
    DataSize,
    StoredSize,
    Kind
};
// Ascending order by the key: names in Polish order, dates and sizes newest and largest first,
// kinds database, settings, other.
int CompareListItems(const TRemoteItem& a, const TRemoteItem& b, ListSortKey key);
class DirectoryListModel;

// What a row shows: one text per column and the index of its state image (-1: none).
struct DirectoryRow
{
    QStringList Texts;
    int StateImage = -1;
};

struct DirectoryColumn
{
    QString Caption;
    Qt::Alignment Alignment = Qt::AlignLeft;
};

// The items of a storage's current directory in a list: filtered and sorted by the concrete
// frame, the selection kept with its items through sorting, the columns kept proportional to
// the frame's width. The items are borrowed from the client's tree: ClearList or FillList after
// every relisting.
class TRemoteFileStorageDirectoryFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TRemoteFileStorageDirectoryFrame(QWidget* parent = nullptr);
    ~TRemoteFileStorageDirectoryFrame() override;

    virtual void NotifySelectionChanged();
    virtual DirectoryRow FillListItem(TRemoteItem* item) const = 0;
    virtual bool IsItemShown(TRemoteItem* item) const;
    virtual void SetupColumns() = 0;
    virtual int GetSelectedCount() const;
    virtual TRemoteItem* GetSelectedItem() const { return GetSelectedItemAt(0); }
    virtual TRemoteItem* GetSelectedItemAt(int n) const;
    virtual TRemoteItem* GetShownItem(int index) const { return ShownItems.at(size_t(index)); }
    virtual void SetColumnWidths(const std::vector<double>& proportions);
    virtual void RescaleColumns();
    virtual void CancelResize();
    virtual int GetShownCount() const { return int(ShownItems.size()); }
    virtual void SortItems();
    virtual int CompareItems(TRemoteItem* a, TRemoteItem* b) const = 0;
    virtual void ClearSelection();
    virtual int GetSelectedFileCount() const;
    virtual int GetSelectedDirectoryCount() const;
    virtual int IndexOfItem(const TRemoteItem* item) const;
    virtual void ClearList();
    virtual void FillList();
    virtual bool RemoveItem(TRemoteItem* item);
    virtual bool RemoveItemAt(int index);
    virtual void AddItem(TRemoteItem* item, bool select);
    virtual bool IsRowSelected(int index) const;
    virtual void ClearSelectionQuietly();
    virtual bool SelectItem(TRemoteItem* item, bool makeVisible, bool clearOthers);
    virtual void RepaintList();
    virtual void BeginListUpdate();
    virtual void EndListUpdate();
    virtual bool IsListUpdating() const { return DataLocked || EventsSuppressed; }

    void ListViewColumnClick(int column);
    void ResizeTimerTimer();
    // The selected items, top to bottom.
    std::vector<TRemoteItem*> SelectedItems() const;

    std::function<void()> OnSelectionChanged;
    std::function<void()> OnItemDblClick;
    // The key may be changed to 0 to swallow it.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnListKeyDown;
    bool DataLocked = false;
    bool EventsSuppressed = false;
    TRemoteDirectory* Directory = nullptr; // not owned
    std::vector<TRemoteItem*> ShownItems;  // not owned
    int WidthBeforeResize = 0;
    bool ResizePending = false;
    int SortColumn = 0; // negative: unsorted
    bool SortAscending = true;
    bool ShowOnlyRecognizedFiles = false;

    QTableView* ListView;
    QTimer* ResizeTimer;

protected:
    // The storage's columns, for SetupColumns.
    void SetColumns(const std::vector<DirectoryColumn>& columns);
    // The columns of a list of archives: name, date, archive size, size on the server and kind,
    // captioned from the storage's section of the program's texts.
    void SetArchiveColumns(const char16_t* section);
    void SetStateImages(std::vector<QIcon> images);
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DirectoryListModel;
    void SelectRows(const std::vector<int>& rows, int current);

    DirectoryListModel* FModel;
    std::vector<DirectoryColumn> FColumns;
    std::vector<QIcon> FStateImages;
    // The last proportions asked for: columns made before the frame had its size get them
    // again when it is first shown.
    std::vector<double> FProportions;
    bool FColumnsSized = false;
};

} // namespace Remotefilestorage
