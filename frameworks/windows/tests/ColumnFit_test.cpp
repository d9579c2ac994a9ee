#include "ColumnFit.h"

#include "ScriptedUi.h"
#include "SmartListView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <map>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Rows of a name, an amount and an empty column, counting the texts read.
class CountingModel : public QAbstractTableModel
{
public:
    explicit CountingModel(int rows) : FRows(rows) {}
    int rowCount(const QModelIndex& = {}) const override { return FRows; }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        ++Reads;
        if (index.row() >= kBelowView)
            ++ReadsBelowView;
        if (const auto set = FSet.find({index.row(), index.column()}); set != FSet.end())
            return set->second;
        if (index.column() == 0)
            return index.row() == FRows / 2 ? u"Tadeusz Żółkiewski-Brzęczyszczykiewicz"_s
                                            : u"Jan"_s;
        if (index.column() == 1)
            return u"1 234,56"_s;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return QStringList{u"Imię i nazwisko"_s, u"Kwota"_s, u"Uwagi dłuższe niż treść"_s}.at(
            section);
    }
    // The cell shows text from now on, its change told with roles.
    void SetText(int row, int column, const QString& text, const QList<int>& roles = {})
    {
        FSet[{row, column}] = text;
        emit dataChanged(index(row, column), index(row, column), roles);
    }
    mutable int Reads = 0;
    // Rows a view of some hundred pixels never draws: only the fit reads them.
    static constexpr int kBelowView = 100;
    mutable int ReadsBelowView = 0;

private:
    int FRows;
    std::map<std::pair<int, int>, QString> FSet;
};

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

int Total(const QHeaderView& header)
{
    int total = 0;
    for (int c = 0; c < header.count(); ++c)
        total += header.sectionSize(c);
    return total;
}

// The handle at the right edge of the section, dragged by dx on the header.
void DragEdge(QHeaderView& header, int section, int dx)
{
    const int edge = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
    const QPoint from(edge, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)),
                     header.viewport()->mapToGlobal(QPointF(from + QPoint(dx, 0))), Qt::LeftButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(header.viewport(), &move);
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, from + QPoint(dx, 0));
}

// A grid at its opening: each column as wide as its caption and its widest text, the width left
// given to the widest text column, the columns fitted again as the view grows and shrinks; a
// list of 10 000 rows is measured on a sample, its widest text found there (the middle row).
TEST(ColumnFit, ColumnsFitTheirCaptionsAndTexts)
{
    for (const int rows : {3, 10000}) {
        SCOPED_TRACE(rows);
        CountingModel model(rows);
        QTableView view;
        view.setModel(&model);
        view.horizontalHeader()->setStretchLastSection(false);
        for (int c = 0; c < 3; ++c)
            view.horizontalHeader()->resizeSection(c, 30);
        ColumnFit& fit = ColumnFit::Attach(view);
        EXPECT_EQ(&ColumnFit::Attach(view), &fit);
        view.resize(900, 300);
        view.show();
        Settle();
        const QHeaderView& header = *view.horizontalHeader();
        const QFontMetrics metrics = view.fontMetrics();
        EXPECT_GE(header.sectionSize(0),
                  metrics.horizontalAdvance(u"Tadeusz Żółkiewski-Brzęczyszczykiewicz"_s));
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(header.sectionSize(c), header.sectionSizeHint(c)) << c;
            EXPECT_GE(header.sectionSize(c), fit.NeededWidth(c)) << c;
        }
        EXPECT_LT(header.sectionSize(1), 200) << "only the widest text column takes the rest";
        const auto total = [&] {
            return header.sectionSize(0) + header.sectionSize(1) + header.sectionSize(2);
        };
        EXPECT_EQ(total(), view.viewport()->width());
        EXPECT_LE(model.Reads, 20 * ColumnFit::kSampledRows) << "a sample, not every row";
        view.resize(1200, 300);
        Settle();
        EXPECT_EQ(total(), view.viewport()->width());
        view.resize(700, 300);
        Settle();
        EXPECT_EQ(total(), view.viewport()->width()) << "what was given is taken back";
    }
}

// An empty list gives the width left over to the column of the widest caption, not to a column
// without one (a grid's check column).
TEST(ColumnFit, AnEmptyListWidensItsWidestCaption)
{
    CountingModel model(0);
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->setStretchLastSection(false);
    for (int c = 0; c < 3; ++c)
        view.horizontalHeader()->resizeSection(c, 30);
    ColumnFit::Attach(view);
    view.resize(700, 200);
    view.show();
    Settle();
    const QHeaderView& header = *view.horizontalHeader();
    EXPECT_EQ(header.sectionSize(0) + header.sectionSize(1) + header.sectionSize(2),
              view.viewport()->width());
    EXPECT_EQ(header.sectionSize(0), header.sectionSizeHint(0));
    EXPECT_EQ(header.sectionSize(1), header.sectionSizeHint(1));
    EXPECT_GT(header.sectionSize(2), header.sectionSizeHint(2));
}

// A width the program sets wider stays; a column the user drags keeps his width; a tree's list
// fits its columns too.
TEST(ColumnFit, WidthsSetWiderAndByTheUserStay)
{
    CountingModel model(3);
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->setStretchLastSection(false);
    view.horizontalHeader()->resizeSection(1, 300);
    ColumnFit::Attach(view);
    view.resize(500, 200);
    view.show();
    Settle();
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 300);
    QHeaderView& header = *view.horizontalHeader();
    // The handle between the first two sections, dragged.
    DragEdge(header, 0, -40);
    const int dragged = header.sectionSize(0);
    view.resize(800, 200);
    Settle();
    EXPECT_EQ(header.sectionSize(0), dragged);

    QTreeWidget tree;
    tree.setHeaderLabels({u"Nazwa pliku w archiwum"_s, u"Rozmiar"_s});
    tree.header()->resizeSection(0, 20);
    new QTreeWidgetItem(&tree, {u"kopia-zapasowa-2026-06-30.zip"_s, u"12 MB"_s});
    ColumnFit::Attach(tree);
    tree.resize(600, 200);
    tree.show();
    Settle();
    EXPECT_GE(tree.header()->sectionSize(0), tree.header()->sectionSizeHint(0));
    EXPECT_GE(tree.header()->sectionSize(0),
              tree.fontMetrics().horizontalAdvance(u"kopia-zapasowa-2026-06-30.zip"_s));
}

// A resize spreads the widths measured before: the texts are read again only when a row the fit
// samples changes what it shows (of 10 000 rows, every 50th), never for a change of its tint.
TEST(ColumnFit, AResizeSpreadsTheWidthsMeasuredBefore)
{
    CountingModel model(10000);
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->setStretchLastSection(false);
    ColumnFit& fit = ColumnFit::Attach(view);
    view.resize(900, 300);
    view.show();
    Settle();
    const QHeaderView& header = *view.horizontalHeader();
    const int measured = model.ReadsBelowView;
    ASSERT_GT(measured, 0);
    for (const int width : {1100, 700, 1300, 800, 950}) {
        view.resize(width, 300);
        Settle();
        EXPECT_EQ(Total(header), view.viewport()->width()) << width;
    }
    EXPECT_EQ(model.ReadsBelowView, measured) << "measured again at a resize";

    const QString longer = u"Należność za usługi transportowe, marzec 2026 r., część druga"_s;
    model.SetText(5001, 1, longer);
    const int fits = fit.Fits();
    Settle();
    EXPECT_EQ(fit.Fits(), fits) << "a row outside the sample";
    EXPECT_EQ(model.ReadsBelowView, measured);
    model.SetText(5000, 1, longer, {Qt::BackgroundRole});
    Settle();
    EXPECT_EQ(fit.Fits(), fits) << "a tint changes no width";
    model.SetText(5000, 1, longer);
    Settle();
    EXPECT_GT(fit.Fits(), fits);
    EXPECT_GT(model.ReadsBelowView, measured);
    EXPECT_GE(header.sectionSize(1), view.fontMetrics().horizontalAdvance(longer));
    EXPECT_EQ(Total(header), view.viewport()->width());
}

// Only the user's drag of a column on the header keeps the fit off that column: a resize of the
// view while a button is held elsewhere (a splitter's drag), which makes the header stretch its
// last section, keeps every column fitting; a dragged column keeps its width while the others
// still fit their texts.
TEST(ColumnFit, OnlyTheUsersDragOfAColumnKeepsTheFitOffIt)
{
    CountingModel model(3);
    QWidget window;
    auto* view = new QTableView(&window);
    auto* splitter = new QWidget(&window);
    splitter->setGeometry(0, 310, 600, 10);
    view->setModel(&model);
    view->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 3; ++c)
        view->horizontalHeader()->resizeSection(c, 30);
    ColumnFit::Attach(*view);
    view->setGeometry(0, 0, 600, 300);
    window.resize(800, 320);
    window.show();
    Settle();
    QHeaderView& header = *view->horizontalHeader();

    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(300, 5));
    view->resize(700, 300);
    Settle();
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(300, 5));
    const QString longer = u"Przedsiębiorstwo Usługowo-Handlowe „Żuraw”"_s;
    model.SetText(1, 0, longer);
    Settle();
    EXPECT_GE(header.sectionSize(0), view->fontMetrics().horizontalAdvance(longer))
        << "the fit stopped after the view's own resize";

    DragEdge(header, 0, -60);
    const int dragged = header.sectionSize(0);
    const QString amount = u"1 234 567 890,12 zł (słownie)"_s;
    model.SetText(2, 1, amount);
    model.SetText(2, 0, longer + longer);
    view->resize(650, 300);
    Settle();
    EXPECT_EQ(header.sectionSize(0), dragged);
    EXPECT_GE(header.sectionSize(1), view->fontMetrics().horizontalAdvance(amount))
        << "the columns not dragged fit still";
}

// A width the program sets moves the column's section and changes none of the list's cells: the
// list hears no data change from it; the other settings still redraw and refresh the cells. The
// fit widens a width set too narrow for the caption, and then rests.
TEST(ColumnFit, AWidthSetIsNoChangeOfTheCells)
{
    ScriptedUi ui;
    TSmartListView view(ui);
    auto& column = view.Columns().AddColumn();
    column.SetCaption(u"Netto"_s);
    view.Items().Add().SetValues(0, u"100,00"_s);
    QSignalSpy changed(&view.Items(), &QAbstractItemModel::dataChanged);
    QSignalSpy settings(&view.Items(), &SmartListModel::ColumnSettingsChanged);
    column.SetWidth(140);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(0), 140);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    column.SetAlignment(Qt::AlignRight);
    EXPECT_EQ(changed.count(), 1);

    // Shown, a width that cuts the caption is widened again, once.
    view.resize(400, 200);
    view.show();
    Settle();
    QHeaderView& header = *view.horizontalHeader();
    column.SetWidth(10);
    const ColumnFit& fit = *ColumnFit::Of(view);
    const int fits = fit.Fits();
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    EXPECT_GE(header.sectionSize(0), header.sectionSizeHint(0));
    EXPECT_EQ(fit.Fits(), fits + 1);
}

// Counts the paints of a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// A fit answering a resize joins the paint the resize brings: a fitted list draws as often as one
// without the fit, a table and a tree alike; and the view scrolls over the columns as fitted (a
// view too narrow for its captions scrolls to the last one).
TEST(ColumnFit, AFitJoinsThePaintOfWhatItAnswers)
{
    const auto paintsOfResizes = [](QAbstractItemView& view, QHeaderView& header, bool fitted) {
        header.setStretchLastSection(false);
        view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        for (int c = 0; c < header.count(); ++c)
            header.resizeSection(c, 30);
        if (fitted)
            ColumnFit::Attach(view);
        view.resize(900, 300);
        view.show();
        Settle();
        PaintCount count(*view.viewport());
        for (const int width : {1100, 700, 1300, 800}) {
            view.resize(width, 300);
            Settle();
            if (fitted) {
                EXPECT_EQ(Total(header), view.viewport()->width()) << width;
            }
        }
        view.resize(120, 300);
        Settle();
        if (fitted) {
            EXPECT_GT(Total(header), view.viewport()->width());
            EXPECT_EQ(view.horizontalScrollBar()->maximum(),
                      Total(header) - view.viewport()->width());
        }
        return count.Paints;
    };
    for (const bool tree : {false, true}) {
        SCOPED_TRACE(tree ? "tree" : "table");
        int paints[2] = {};
        for (const bool fitted : {false, true}) {
            CountingModel model(10000);
            std::unique_ptr<QAbstractItemView> view;
            QHeaderView* header = nullptr;
            if (tree) {
                auto* treeView = new QTreeView;
                treeView->setRootIsDecorated(false);
                view.reset(treeView);
                header = treeView->header();
            } else {
                auto* table = new QTableView;
                view.reset(table);
                header = table->horizontalHeader();
            }
            view->setModel(&model);
            paints[fitted] = paintsOfResizes(*view, *header, fitted);
        }
        EXPECT_GT(paints[0], 0);
        EXPECT_EQ(paints[1], paints[0]);
    }
}

} // namespace
