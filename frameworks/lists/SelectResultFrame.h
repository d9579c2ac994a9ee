#pragma once

#include "SelectResultGrid.h"

#include <QFrame>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;
class SelectResultModel;
class TListMultifilterPickerWnd;
class TListSearch;
class TListSearchFrame;
class UiServices;

// The header of the grid: it keeps the filter buttons inside their sections.
class TFilterHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit TFilterHeader(QWidget* parent);
    // The header filter window of each list column, null for columns without one; the grid owns
    // the windows, the header only places them.
    void SetButtons(std::vector<QWidget*> buttons);
    void PlaceHeaderFilters();
    std::vector<QWidget*> Buttons() const;
    // The width that shows the section's whole caption beside its filter button.
    int CaptionWidth(int section) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPointer<QWidget>> FButtons;
};

// Paints every cell: highlighted selection, one space of padding on the aligned side, and the
// check box of a row in the first column.
class TGridCellDelegate : public QStyledItemDelegate
{
public:
    TGridCellDelegate(const SelectResultGrid& grid, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A custom painter of one cell; false leaves the cell to the standard painting.
    std::function<bool(QPainter&, const QStyleOptionViewItem&, const QModelIndex&)> OnDrawCell;

private:
    const SelectResultGrid& FGrid;
};

// The text colour of rows not painted highlighted: the colour without its high byte.
QRgb TextColor(QRgb color);
// Whether a click lands strictly inside the check-box square of side h at the item's top-left.
bool InCheckBoxSquare(const QRect& item, const QPoint& point);

// The result grid: the table of the query's rows with filter buttons in the header and the sum
// strip under the columns. State and rules live in Grid(); the frame shows them and hands the
// user's clicks, keys and selection to it.
class TSelectResultFrame : public QFrame
{
    Q_OBJECT
public:
    TSelectResultFrame(UiServices& ui, QWidget* parent = nullptr);
    ~TSelectResultFrame() override;

    SelectResultGrid& Grid() { return FGrid; }
    const SelectResultGrid& Grid() const { return FGrid; }
    QTableView* List = nullptr; // owned by the frame
    QWidget* SumPanel = nullptr;
    QTimer* ResizeTimer = nullptr;

    std::function<void()> OnOpenItem;
    std::function<void()> OnSelectionChange;

    // Shows the query's current result; Refresh(false) re-executes first.
    void LoadResult();
    void Refresh(bool keepData);
    void SelectAll() { FGrid.SelectAll(); }
    // Widths from the stored proportions for the list's usable width.
    void ApplyColumnProportions();
    void SaveColumnProportions();
    void ScaleColumnWidths();
    void StopResizeTimer();
    void PlaceSumCells();
    // A caption at the sum strip's left, before the first sum (what the sums are of); without
    // one the strip is captioned as the sums of the chosen rows it shows.
    void SetSumsCaption(const QString& caption);
    int UsableWidth() const;
    bool GetMultiSelect() const;
    void SetMultiSelect(bool value);
    // Binds the search strip: it searches this grid and, when enabled, offers the loaded
    // result's columns after each load.
    void SetSearchFrame(TListSearchFrame* frame, bool enabled);
    TListSearchFrame* SearchFrame() const;
    TListSearch& Search() const { return *FSearch; }
    void SetDrawCell(
        std::function<bool(QPainter&, const QStyleOptionViewItem&, const QModelIndex&)> draw);
    TGridCellDelegate& Delegate() const { return *FDelegate; }
    TFilterHeader& Header() const { return *FHeader; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ModelReset();
    void TakeSelection();
    void ShowSelection();
    void RebuildSumCells();
    void RebuildHeaderButtons();

    // What an amount column needs for its longest figure and its sum to show whole; 0 for a
    // column of other values.
    int AmountsWidth(int column) const;

    UiServices& FUi;
    // The value picker of the header filters, made on first use; it outlives their windows.
    std::unique_ptr<TListMultifilterPickerWnd> FPicker;
    SelectResultGrid FGrid;
    std::unique_ptr<TListSearch> FSearch;
    QPointer<TListSearchFrame> FSearchFrame;
    bool FSearchEnabled = false;
    SelectResultModel* FModel = nullptr;
    TFilterHeader* FHeader = nullptr;
    TGridCellDelegate* FDelegate = nullptr;
    QWidget* FViewport = nullptr;    // the list's, watched for clicks on check boxes
    std::vector<QLabel*> FSumLabels; // owned by SumPanel
    QLabel* FSumsCaption = nullptr;  // owned by SumPanel
    std::vector<int> FWidths;        // the widths before a reload
    bool FSyncing = false;
    bool ResizePending = false;
    int WidthBeforeResize = 0;
    // The columns' widths as the burst of resizes began, before the column fit spread the room
    // the first resize made: the rescale starts from them, not from what the fit gave meanwhile.
    std::vector<int> FWidthsBeforeResize;
};
