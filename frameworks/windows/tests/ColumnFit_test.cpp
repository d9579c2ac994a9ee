#include "ColumnFit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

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
    mutable int Reads = 0;

private:
    int FRows;
};

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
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
    const int edge = header.sectionViewportPosition(0) + header.sectionSize(0) - 1;
    const QPoint from(edge, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(-40, 0)),
                     header.viewport()->mapToGlobal(QPointF(from + QPoint(-40, 0))), Qt::LeftButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(header.viewport(), &move);
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, from + QPoint(-40, 0));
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

} // namespace
