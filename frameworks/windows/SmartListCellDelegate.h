#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

class QLineEdit;
class TSmartListView;

// The cells of the list view: the editor per column kind and edit mode, the value moving between
// editor and row on every change, and the painting of text, check marks and row buttons. Check
// marks, row buttons and edit buttons are painted and clicked, never widgets.
class SmartListCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SmartListCellDelegate(TSmartListView& view);

    // The cell has an editor widget at all.
    bool HasEditor(const QModelIndex& cell) const;
    // The cell keeps its editor open while its row is in view.
    bool HasPersistentEditor(const QModelIndex& cell) const;
    QWidget* EditorAt(const QModelIndex& cell) const;
    // The text an editor is typed into: the editor itself, or the date of a date editor; null for
    // an editor that takes no typing.
    static QLineEdit* TypedEdit(QWidget* editor);
    // What an editor holds typed and not yet taken (a date waits for the field to be left) is
    // taken now, before the editor closes.
    static void TakeTyped(QWidget* editor);
    // The cells whose editors are open now.
    QList<QPersistentModelIndex> OpenCells() const { return FEditors.keys(); }
    // The row buttons of an actions cell in their order: user actions, up, down, delete.
    // Index of the button at x within the cell, or -1.
    struct ButtonHit
    {
        int Index = -1;
        int Count = 0;
    };
    ButtonHit ActionButtonAt(const QModelIndex& cell, int x) const;
    // The x of the first row button within a cell of the given width.
    static int ActionButtonsOffset(int width, int count, int size, Qt::Alignment alignment);
    QRect EditButtonRect(const QRect& cellRect) const;
    // The least height of a row that shows a cell of this column.
    int MinHeight(int column) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex CellOfEditor(QObject* object) const;
    QWidget* EditorOf(QObject* object) const;
    // The typed date of a date cell's editor, when watched is it.
    QLineEdit* TypedDate(QObject* watched) const;
    // The focus left a kept editor: it shows what its row holds.
    void EditorLeft(QWidget& editor, const QModelIndex& cell);
    void Store(const QPersistentModelIndex& cell, const QVariant& value) const;
    int ActionButtonCount() const;
    void PaintButton(QPainter& painter, const QRect& rect, int picture, const QString& glyph) const;

    TSmartListView& FView;
    mutable QHash<QWidget*, QPersistentModelIndex> FCells;
    mutable QHash<QPersistentModelIndex, QPointer<QWidget>> FEditors;
    // While an editor is filled from the row: its change signals are not the user's.
    mutable bool FLoading = false;
    // Editors not yet filled from their rows, and those a refresh passed by while the user typed
    // into them (filled once the user leaves).
    mutable QSet<const QWidget*> FUnfilled;
    mutable QSet<const QWidget*> FStale;
    // The date a press is bringing the focus to: that press selects the date instead of placing
    // the caret.
    QPointer<QLineEdit> FEnteringDate;
};
