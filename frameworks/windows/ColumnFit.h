#pragma once

#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractItemView;

// Keeps the columns of a list or grid wide enough for what they show: each column at least as
// wide as its caption, then as wide as the widest text of a sample of its rows as far as the
// view's width goes (a grid of more columns than it shows keeps the widths its window spread),
// the width left over given to the widest text column. It widens columns, never narrows one below
// what the program or the user set, and keeps off a column the user drags on the header. Fitted
// as the view shows, as its width changes, as what it measures changes (rows, the texts of the
// sampled rows, captions, fonts) and as the program sets a width, once per turn of the event
// loop; never for a width it set itself. Texts are measured as they change, on a sample of a long
// list: a resize spreads the widths measured before.
class ColumnFit : public QObject
{
    Q_OBJECT
public:
    // The fit belongs to the view (a child of it); a second call returns the first fit.
    static ColumnFit& Attach(QAbstractItemView& view);
    static ColumnFit* Of(const QAbstractItemView& view);

    // The rows measured at most, spread over the whole list.
    static constexpr int kSampledRows = 200;

    // Fits now (the views' tests and a window that has just filled its list).
    void Fit();
    // The width column's caption and sampled texts need.
    int NeededWidth(int column) const;
    // The fits done so far: a list at rest does none.
    int Fits() const { return FFits; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnFit(QAbstractItemView& view);
    void Queue();
    // Every column is measured again.
    void RowsOrColumnsChanged();
    // The columns of the cells are measured again if a sampled row is among them.
    void CellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                      const QList<int>& roles);
    void SectionResized(int section);
    bool UserSized(int column) const;
    // Every step-th row is measured.
    static int SampleStep(int rows);
    // The width the sampled texts of column need, measured once after each change.
    int TextsWidth(int column) const;
    int MeasureTexts(int column) const;
    QHeaderView* Header() const;

    QAbstractItemView& FView;
    // The viewport and the header's as the fit began: the filter hears them while the view is
    // taken apart, when the view can no longer be asked for them.
    QPointer<QWidget> FViewport;
    QPointer<QHeaderView> FHeader;
    // The header as the filter hears it, compared by its address alone: the filter hears it
    // while it is taken apart, when it is no longer a header to be cast to.
    const QObject* FHeaderObject = nullptr;
    QPointer<QWidget> FHeaderViewport;
    bool FQueued = false;
    bool FFitting = false;
    int FFits = 0;
    // A mouse button went down on the header and is not up yet: a section resized meanwhile is
    // the user's drag (or a double click on its edge), any other is the program's or the view's.
    bool FHeaderPressed = false;
    // By logical column: the user sized it by hand, and the fit keeps off it.
    std::vector<bool> FUserSized;
    // By logical column: what its sampled texts need, -1 until measured.
    mutable std::vector<int> FTexts;
    // The width last given over to the widest column, taken back before each fit.
    int FGivenColumn = -1;
    int FGiven = 0;
    int FGivenSize = 0;
};

// The widths given, each raised to at least its least: what the narrow ones need more is taken
// from the others, in proportion to what they can spare, as far as they can spare it. The caller
// spreads its width first, by its own rule (cut or rounded).
std::vector<int> KeepLeastWidths(std::vector<int> widths, const std::vector<int>& least);
