/*
 * Checks that XDIWindowMenu appends its entries after those a QMenu already has, reports a
 * triggered entry by the number AddItem returned, and takes its own entries away when destroyed.
 */
#include "XDIWindowMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList Captions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << action->text();
    return captions;
}

TEST(XDIWindowMenu, EntriesFollowTheRegisteredWindows)
{
    QMenu view;
    view.addAction(u"Widok prosty"_s);
    QList<int> clicked;
    {
        XDIWindowMenu menu(view, [&](int item) { clicked << item; });
        const int contractors = menu.AddItem(u"Kontrahenci"_s);
        const int books = menu.AddItem(u"Księga przychodów i rozchodów"_s);
        EXPECT_NE(contractors, books);
        menu.SetItemCaption(books, u"Księga 2025"_s);
        EXPECT_EQ(Captions(view),
                  (QStringList{u"Widok prosty"_s, u"Kontrahenci"_s, u"Księga 2025"_s}));
        // Index 0 is the menu's own entry, so 2 and 1 are the registered ones; triggering them in
        // reverse shows that the callback gets the entry's number, not its position.
        view.actions().at(2)->trigger();
        view.actions().at(1)->trigger();
        EXPECT_EQ(clicked, (QList<int>{books, contractors}));
        menu.RemoveItem(contractors);
        // Removing or renaming a number already removed changes nothing.
        menu.RemoveItem(contractors);
        menu.SetItemCaption(contractors, u"nic"_s);
        EXPECT_EQ(Captions(view), (QStringList{u"Widok prosty"_s, u"Księga 2025"_s}));
    }
    // The menu's own items stay when the registry's entries go.
    EXPECT_EQ(Captions(view), QStringList{u"Widok prosty"_s});
}

} // namespace
