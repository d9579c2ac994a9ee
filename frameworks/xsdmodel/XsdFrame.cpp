/*
 * Shows the structure's document as a tree, with a context menu to expand or collapse branches and
 * copy values. RebuildTree creates the rows recursively through AddElementNode; a row stores the
 * bare address of its model object, and two lists record whether that object is an element or a
 * value. The lists decide which type the address is cast back to, so rows, lists and model have to
 * stay in step: once model objects are freed or replaced, the tree must be rebuilt before a row is
 * used.
 */
#include "XsdFrame.h"

#include "GuiLingo.h"
#include "XsdDocument.h"
#include "XsdElement.h"
#include "XsdLists.h"
#include "XsdStructure.h"
#include "XsdValue.h"
#include "XsdViewerTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kModelRole = Qt::UserRole;

// Stores the address as a plain number, without its type and without taking ownership.
void SetModelObject(QTreeWidgetItem* node, const void* object)
{
    node->setData(0, kModelRole, QVariant::fromValue(quintptr(object)));
}

// T must be the class the pointer had when it was stored; nothing here checks it, so callers ask
// IsElementNode or IsValueNode first.
template <typename T> T* ModelObject(const QTreeWidgetItem* node)
{
    return reinterpret_cast<T*>(node->data(0, kModelRole).value<quintptr>());
}

// Collapsing reaches the hidden descendants too, so opening the branch again shows one level only.
void SetExpandedRecursively(QTreeWidgetItem* node, bool expanded)
{
    node->setExpanded(expanded);
    for (int i = 0; i < node->childCount(); ++i)
        SetExpandedRecursively(node->child(i), expanded);
}

} // namespace

TXsdFrame::TXsdFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"XsdFrame"_s);
    resize(640, 480);
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(u"TreeView"_s);
    TreeView->setHeaderHidden(true);
    TreeView->setIndentation(19);
    TreeView->setRootIsDecorated(false);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView->setUniformRowHeights(true);
    TreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeView);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(u"PopupMenu"_s);
    // The actions start without text; UpdatePopupMenu sets it.
    popExpandWholeBranch = PopupMenu->addAction(QString());
    popExpandWholeBranch->setObjectName(u"popExpandWholeBranch"_s);
    popCollapseWholeBranch = PopupMenu->addAction(QString());
    popCollapseWholeBranch->setObjectName(u"popCollapseWholeBranch"_s);
    N1 = PopupMenu->addSeparator();
    N1->setObjectName(u"N1"_s);
    popCopyValue = PopupMenu->addAction(QString());
    popCopyValue->setObjectName(u"popCopyValue"_s);
    connect(PopupMenu, &QMenu::aboutToShow, this, &TXsdFrame::PopupMenuPopup);
    connect(popExpandWholeBranch, &QAction::triggered, this, &TXsdFrame::popExpandWholeBranchClick);
    connect(popCollapseWholeBranch, &QAction::triggered, this,
            &TXsdFrame::popCollapseWholeBranchClick);
    connect(popCopyValue, &QAction::triggered, this, &TXsdFrame::popCopyValueClick);
    // The menu commands work on the current item, so the row under the pointer is made current
    // before the menu opens. A click beside the rows keeps the former current item.
    connect(TreeView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* node = TreeView->itemAt(at))
            TreeView->setCurrentItem(node);
        PopupMenu->popup(TreeView->viewport()->mapToGlobal(at));
    });
}

void TXsdFrame::ClearNodeLists()
{
    ElementNodes.clear();
    ValueNodes.clear();
}

void TXsdFrame::RebuildTree()
{
    // Emptied before the tree deletes its items, so that the lists never hold pointers to deleted
    // rows.
    ClearNodeLists();
    TreeView->setUpdatesEnabled(false);
    TreeView->clear();
    try {
        if (Structure && Structure->Document()) {
            AddElementNode(Structure->Document(), nullptr);
            if (QTreeWidgetItem* first = TreeView->topLevelItem(0)) {
                ExpandToLevel(first, 1);
                TreeView->scrollToItem(first);
            }
        }
    } catch (...) {
        // Without this an exception would leave the tree with painting switched off.
        TreeView->setUpdatesEnabled(true);
        throw;
    }
    TreeView->setUpdatesEnabled(true);
}

// listIndex is the 1-based place within a list, or 0 for an element that is not a list's child.
void TXsdFrame::AddElementNode(TXsdElement* element, QTreeWidgetItem* parent, int listIndex)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView);
    SetModelObject(node, element);
    ElementNodes.push_back(node);
    node->setText(0, XsdNodeText(*element, listIndex));

    // The rows below an element of kind 4 are its values rather than child elements, and they go
    // into ValueNodes so that they are later read back as TXsdValue.
    if (element->GetKind() == 4) {
        const auto* values = static_cast<const TXsdValuesList*>(element);
        for (std::size_t i = 0; i < values->GetCount(); ++i) {
            TXsdValue* value = values->GetItem(i);
            auto* valueNode = new QTreeWidgetItem(node);
            valueNode->setText(0, value->GetText());
            SetModelObject(valueNode, value);
            ValueNodes.push_back(valueNode);
        }
        return;
    }
    const bool list = element->IsList();
    for (std::size_t i = 0; i < element->GetChildCount(); ++i) {
        TXsdAtom* child = element->GetChild(i);
        // The cast below is unchecked, so XsdNodeShown may let only elements through. A skipped
        // child still counts in the numbering: if the first child of a list is hidden, the second
        // is numbered 2.
        if (!XsdNodeShown(*child))
            continue;
        // The place in the loop is the child's place in its list: no search per row.
        AddElementNode(static_cast<TXsdElement*>(child), node, list ? int(i) + 1 : 0);
    }
}

// With ExpandLevel 2 the root (level 1) and its children (level 2) are opened, so three levels of
// rows are visible; with 0 nothing is opened. The descent ends at the first level beyond the
// limit.
void TXsdFrame::ExpandToLevel(QTreeWidgetItem* node, int level)
{
    if (ExpandLevel < level)
        return;
    node->setExpanded(true);
    for (int i = 0; i < node->childCount(); ++i)
        ExpandToLevel(node->child(i), level + 1);
}

bool TXsdFrame::IsElementNode(const QTreeWidgetItem* node) const
{
    return std::find(ElementNodes.begin(), ElementNodes.end(), node) != ElementNodes.end();
}

bool TXsdFrame::IsValueNode(const QTreeWidgetItem* node) const
{
    return std::find(ValueNodes.begin(), ValueNodes.end(), node) != ValueNodes.end();
}

// Gives false and leaves text untouched when there is no current row, or when the row's element
// has no value of its own.
bool TXsdFrame::SelectedValueText(QString& text) const
{
    const QTreeWidgetItem* node = TreeView->currentItem();
    if (!node || !ModelObject<void>(node))
        return false;
    if (IsElementNode(node)) {
        const TXsdValue* value = ModelObject<TXsdElement>(node)->Value();
        if (!value)
            return false;
        text = value->GetText();
        return true;
    }
    if (IsValueNode(node)) {
        text = ModelObject<TXsdValue>(node)->GetText();
        return true;
    }
    return false;
}

void TXsdFrame::UpdatePopupMenu()
{
    // The menu's texts come from the language files.
    popExpandWholeBranch->setText(GTL_LngStrW("XSDFRAME", "popExpandWholeBranch"));
    popCollapseWholeBranch->setText(GTL_LngStrW("XSDFRAME", "popCollapseWholeBranch"));
    popCopyValue->setText(GTL_LngStrW("XSDFRAME", "popCopyValue"));
    const QTreeWidgetItem* node = TreeView->currentItem();
    const bool branch = node && node->childCount() > 0;
    popExpandWholeBranch->setEnabled(branch);
    popCollapseWholeBranch->setEnabled(branch);
    QString text;
    // The same lookup that the copy command makes, so the command is enabled just when it would
    // find something to copy; the text itself is dropped here.
    popCopyValue->setEnabled(SelectedValueText(text));
}

void TXsdFrame::popExpandWholeBranchClick()
{
    if (QTreeWidgetItem* node = TreeView->currentItem())
        SetExpandedRecursively(node, true);
}

void TXsdFrame::popCollapseWholeBranchClick()
{
    if (QTreeWidgetItem* node = TreeView->currentItem())
        SetExpandedRecursively(node, false);
}

void TXsdFrame::popCopyValueClick()
{
    QString text;
    // Looked up afresh at the click, so an empty value is copied as empty text, while a row
    // without a value leaves the clipboard alone.
    if (SelectedValueText(text))
        QApplication::clipboard()->setText(text);
}
