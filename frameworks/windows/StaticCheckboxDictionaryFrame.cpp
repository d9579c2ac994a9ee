/*
 * Keeps a tree widget's rows and the Options container in step, row i showing option i, and reads
 * or sets the bit mask through the rows' check boxes. Columns are built late: the first AddOption
 * after the list was emptied sets them up from TwoColumns and the captions. The tree reports
 * changes by the program as well as clicks, so methods that alter rows raise Updating, and
 * ListViewItemChecked ignores what arrives meanwhile. Only changes outside such a scope reach
 * OnChange.
 */
#include "StaticCheckboxDictionaryFrame.h"

#include "ColumnFit.h"
#include "StoppableSlot.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Marks the frame as refilling itself until the scope ends, also when an error passes.
class UpdatingScope
{
public:
    explicit UpdatingScope(bool& flag) : FFlag(flag), FWas(flag) { FFlag = true; }
    // Restores the earlier value instead of false, because scopes nest: when SetValue ends inside
    // Reload, the flag must stay up until Reload is done.
    ~UpdatingScope() { FFlag = FWas; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& FFlag;
    bool FWas;
};

bool IsChecked(const QTreeWidgetItem* item)
{
    return item->checkState(0) == Qt::Checked;
}

} // namespace

TStaticCheckboxDictionaryFrame::TStaticCheckboxDictionaryFrame(QWidget* parent) : QFrame(parent)
{
    resize(320, 240);
    ListView = new QTreeWidget(this);
    ColumnFit::Attach(*ListView);
    ListView->setObjectName(u"ListView"_s);
    ListView->setRootIsDecorated(false);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setHeaderHidden(true);
    // Zero columns never match the count SetupColumns wants, which makes the first AddOption build
    // them.
    ListView->setColumnCount(0);
    ListView->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    setFocusProxy(ListView);
    connect(ListView, &QTreeWidget::itemChanged, this,
            &TStaticCheckboxDictionaryFrame::ListViewItemChecked);
}

std::pair<int, int>
TStaticCheckboxDictionaryFrame::ColumnWidths(int clientWidth, int scrollBarWidth, bool twoColumns)
{
    // CurrentColumnWidths passes a width that includes the scroll bar, so room for the bar is set
    // aside even while none shows. With 320 and 20, 300 remain: 75 and 225 in two columns.
    const int usable = clientWidth - scrollBarWidth;
    return twoColumns ? std::pair{usable * 25 / 100, usable * 75 / 100} : std::pair{usable, 0};
}

std::pair<int, int> TStaticCheckboxDictionaryFrame::CurrentColumnWidths() const
{
    return ColumnWidths(
        ListView->contentsRect().width(),
        ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListView), TwoColumns);
}

std::uint64_t TStaticCheckboxDictionaryFrame::GetValue() const
{
    // Values are added, so options must not share bits: with 1, 2 and 4, ticking the first and
    // last gives 5.
    std::uint64_t value = 0;
    for (int i = 0; i < Options.Count() && i < ListView->topLevelItemCount(); ++i)
        if (IsChecked(ListView->topLevelItem(i)))
            value += Options.Item(i)->Value;
    return value;
}

void TStaticCheckboxDictionaryFrame::SetValue(std::uint64_t value)
{
    const UpdatingScope updating(Updating);
    bool checkedOne = false;
    for (int i = 0; i < Options.Count() && i < ListView->topLevelItemCount(); ++i) {
        // An option of value 0 is never ticked here. Without MultiSelect, value 6 over options 1,
        // 2 and 4 ticks just 2.
        const bool check = (MultiSelect || !checkedOne) && (Options.Item(i)->Value & value) != 0;
        ListView->topLevelItem(i)->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
        checkedOne = checkedOne || check;
    }
    KeepShown(*this);
}

void TStaticCheckboxDictionaryFrame::RemoveAll()
{
    ListView->clear();
    ListView->setColumnCount(0);
    Options.Clear();
}

void TStaticCheckboxDictionaryFrame::SetupColumns()
{
    const int wanted = TwoColumns ? 2 : 1;
    // A differing count throws away all rows and options, so TwoColumns has to be settled before
    // options are added. New captions show only when the columns are rebuilt.
    if (ListView->columnCount() == wanted)
        return;
    const UpdatingScope updating(Updating);
    RemoveAll();
    ListView->setColumnCount(wanted);
    ListView->setHeaderLabels(TwoColumns ? QStringList{FirstColumnCaption, SecondColumnCaption}
                                         : QStringList{FirstColumnCaption});
    const auto [first, second] = CurrentColumnWidths();
    ListView->setColumnWidth(0, first);
    if (TwoColumns)
        ListView->setColumnWidth(1, second);
}

bool TStaticCheckboxDictionaryFrame::GetShowColumnHeaders() const
{
    return !ListView->isHeaderHidden();
}

void TStaticCheckboxDictionaryFrame::SetShowColumnHeaders(bool value)
{
    ListView->setHeaderHidden(!value);
}

void TStaticCheckboxDictionaryFrame::Clear()
{
    const UpdatingScope updating(Updating);
    ListView->setUpdatesEnabled(false);
    RemoveAll();
    ListView->setUpdatesEnabled(true);
    KeepShown(*this);
}

void TStaticCheckboxDictionaryFrame::AddOption(std::uint64_t value, const QString& caption,
                                               const QString& description)
{
    // Must precede Options.Add, as it may empty Options.
    SetupColumns();
    Options.Add(std::make_unique<TOption>(TOption{value, caption, description}));
    const UpdatingScope updating(Updating);
    auto* item = new QTreeWidgetItem(ListView);
    item->setText(0, caption);
    if (TwoColumns)
        item->setText(1, description);
    // Setting a state, even Unchecked, is what gives the row a check box.
    item->setCheckState(0, Qt::Unchecked);
    KeepShown(*this);
}

int TStaticCheckboxDictionaryFrame::GetCheckedCount() const
{
    int count = 0;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        count += IsChecked(ListView->topLevelItem(i)) ? 1 : 0;
    return count;
}

void TStaticCheckboxDictionaryFrame::Reload(bool keepValue)
{
    const UpdatingScope updating(Updating);
    // Read before the rows go; bits that no refilled option carries are lost.
    const std::uint64_t value = GetValue();
    RemoveAll();
    FillOptions();
    if (keepValue)
        SetValue(value);
    KeepShown(*this);
}

void TStaticCheckboxDictionaryFrame::SetEnabled(bool value)
{
    setEnabled(value);
    ListView->setEnabled(value);
}

void TStaticCheckboxDictionaryFrame::ListViewItemChecked(QTreeWidgetItem* item)
{
    if (Updating)
        return;
    // The newest tick wins. The scope covers just the loop, so unticking the others stays silent
    // and OnChange runs once, after the flag is down.
    if (IsChecked(item) && !MultiSelect && GetCheckedCount() > 1) {
        const UpdatingScope updating(Updating);
        for (int i = 0; i < ListView->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* other = ListView->topLevelItem(i); other != item)
                other->setCheckState(0, Qt::Unchecked);
    }
    // Ticked by the user or by the program: stopped, the frame shows again what its window holds.
    RunHeld(this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TStaticCheckboxDictionaryFrame::FrameResize()
{
    const auto [first, second] = CurrentColumnWidths();
    // Until SetupColumns has run, one or both columns may be missing, so only columns that exist
    // are sized.
    if (TwoColumns && ListView->columnCount() > 1) {
        ListView->setColumnWidth(0, first);
        ListView->setColumnWidth(1, second);
    } else if (!TwoColumns && ListView->columnCount() >= 1) {
        ListView->setColumnWidth(0, first);
    }
}

void TStaticCheckboxDictionaryFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FrameResize();
}
