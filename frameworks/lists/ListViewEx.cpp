/*
 * Provides a flat tree list whose row height comes from a delegate that reads the list's
 * ItemHeight whenever a size is requested.
 */
#include "ListViewEx.h"

#include "ColumnFit.h"

#include <QStyledItemDelegate>

namespace {

// Answers the row height the list was given; the list asks it for every row's size.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    // The list is also the delegate's parent and deletes it, so the FList reference stays valid
    // while the delegate is in use.
    explicit FixedHeightDelegate(TListViewEx& list) : QStyledItemDelegate(&list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FList.ItemHeight() != 0)
            size.setHeight(int(FList.ItemHeight()));
        return size;
    }

private:
    const TListViewEx& FList;
};

} // namespace

TListViewEx::TListViewEx(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new FixedHeightDelegate(*this));
    ColumnFit::Attach(*this);
}

void TListViewEx::SetItemHeight(std::uint32_t height)
{
    FItemHeight = height;
    // Lays the rows out again, since the view would otherwise keep the heights it measured before.
    doItemsLayout();
}
