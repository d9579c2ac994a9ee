#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractItemView;
class QHeaderView;

// Keeps the columns of a list or grid wide enough for what they show: each column at least as
// wide as its caption, then as wide as the widest text of a sample of its rows as far as the
// view's width goes (a grid of more columns than it shows keeps the widths its window spread),
// the width left over given to the widest text column. It widens columns, never narrows one below
// what the program or the user set, and stops once the user resizes a column by hand. Fitted as the
// view shows, as its width changes and as its rows change, once per turn of the event loop: a list
// of many rows is measured on a sample, never whole.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnFit(QAbstractItemView& view);
    void Queue();
    QHeaderView* Header() const;

    QAbstractItemView& FView;
    // The viewport as the fit began: the filter hears it while the view is taken apart, when the
    // view can no longer be asked for it.
    QPointer<QWidget> FViewport;
    bool FQueued = false;
    bool FFitting = false;
    bool FUserSized = false;
    // The width last given over to the widest column, taken back before each fit.
    int FGivenColumn = -1;
    int FGiven = 0;
    int FGivenSize = 0;
};

// The widths given, each raised to at least its least: what the narrow ones need more is taken
// from the others, in proportion to what they can spare, as far as they can spare it. The caller
// spreads its width first, by its own rule (cut or rounded).
std::vector<int> KeepLeastWidths(std::vector<int> widths, const std::vector<int>& least);
