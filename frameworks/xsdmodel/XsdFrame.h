#pragma once

#include <QFrame>

#include <vector>

class TXsdAtom;
class TXsdElement;
class TXsdStructure;
class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// Shows the document of a schema binding as a read-only tree: a node per written element with
// its value (and the enumeration item's text), the values of a values list below it. The popup
// menu expands or collapses a whole branch and copies a value's XML text. The tree shows the
// document as it was at the last RebuildTree; the frame owns none of the model.
class TXsdFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TXsdFrame(QWidget* parent = nullptr);

    // Not owned; set, with ExpandLevel, before RebuildTree.
    TXsdStructure* Structure = nullptr;
    // The deepest level RebuildTree opens; the root is level 1.
    int ExpandLevel = 1;

    virtual void RebuildTree();
    // listIndex: 1-based place of element in its parent list, 0 when the parent is no list.
    virtual void AddElementNode(TXsdElement* element, QTreeWidgetItem* parent, int listIndex = 0);
    virtual void ExpandToLevel(QTreeWidgetItem* node, int level);
    virtual void UpdatePopupMenu();
    virtual bool IsElementNode(const QTreeWidgetItem* node) const;
    virtual bool IsValueNode(const QTreeWidgetItem* node) const;
    virtual void ClearNodeLists();

    void PopupMenuPopup() { UpdatePopupMenu(); }
    void popExpandWholeBranchClick();
    void popCollapseWholeBranchClick();
    void popCopyValueClick();

    QTreeWidget* TreeView;
    QMenu* PopupMenu;
    QAction* popExpandWholeBranch;
    QAction* popCollapseWholeBranch;
    QAction* N1;
    QAction* popCopyValue;

private:
    // The value text of the selected node, or null when it has none.
    bool SelectedValueText(QString& text) const;

    std::vector<QTreeWidgetItem*> ElementNodes;
    std::vector<QTreeWidgetItem*> ValueNodes;
};
