/*
 * Measures how much column fitting and resizing goes on in a window's item views while nothing
 * touches it. RestLists drains pending events first, then notes each fit's running total and
 * subtracts it after the wait, so the work of settling stays out of Fits and Resizes.
 */
#include "ListsAtRest.h"

#include "ColumnFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <vector>

namespace {

QHeaderView* HeaderOf(QAbstractItemView& view)
{
    if (auto* table = qobject_cast<QTableView*>(&view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(&view))
        return tree->header();
    // Other views, such as a plain list, have no header, so no resizes are counted for them.
    return nullptr;
}

} // namespace

ListsAtRest RestLists(QWidget& window, int restRounds)
{
    constexpr int kSettleRounds = 20;
    for (int i = 0; i < kSettleRounds; ++i)
        QApplication::processEvents();
    QList<QAbstractItemView*> views = window.findChildren<QAbstractItemView*>();
    // findChildren returns descendants only, so a window that is itself a view has to be added.
    if (auto* self = qobject_cast<QAbstractItemView*>(&window))
        views.push_back(self);
    ListsAtRest rest;
    std::vector<std::pair<const ColumnFit*, int>> before;
    std::vector<QMetaObject::Connection> counting;
    for (QAbstractItemView* view : views) {
        if (const ColumnFit* fit = ColumnFit::Of(*view)) {
            ++rest.Lists;
            rest.Fitted += fit->Fits() > 0 ? 1 : 0;
            before.emplace_back(fit, fit->Fits());
        }
        if (QHeaderView* header = HeaderOf(*view))
            counting.push_back(QObject::connect(header, &QHeaderView::sectionResized,
                                                [&rest] { ++rest.Resizes; }));
    }
    for (int i = 0; i < restRounds; ++i)
        QTest::qWait(1);
    // The lambdas write to the local rest, so they must not outlive this call.
    for (const QMetaObject::Connection& c : counting)
        QObject::disconnect(c);
    for (const auto& [fit, fits] : before)
        rest.Fits += fit->Fits() - fits;
    return rest;
}
