#include "CalendarWnd.h"
#include "CustomMessageWnd.h"
#include "LicenceWnd.h"
#include "ScriptedUi.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TCustomMessageWndBase, HeightFollowsTheMessage)
{
    TCustomMessageWndBase wnd;
    wnd.SetIconResID(TCustomMessageWndBase::kIconWarning);
    wnd.SetMessage(u"Krótko."_s);
    const int width = wnd.width();
    EXPECT_EQ(wnd.MessagePanel()->x(), 2 * 13 + 32);
    EXPECT_EQ(wnd.MessagePanel()->width(), width - wnd.MessagePanel()->x() - 13);
    EXPECT_EQ(wnd.MessagePanel()->height(), 32);
    EXPECT_EQ(wnd.height(), 2 * 13 + 32 + 52);

    wnd.SetMessage(QString(u"Zażółć gęślą jaźń. "_s).repeated(60));
    EXPECT_GT(wnd.MessagePanel()->height(), 32);
    EXPECT_EQ(wnd.height(), 2 * 13 + wnd.MessagePanel()->height() + 52);
    EXPECT_EQ(wnd.width(), width);
    EXPECT_EQ(wnd.ButtonsPanel()->y() + wnd.ButtonsPanel()->height(), wnd.height());
}

TEST(TCustomMessageWndBase, DisplayReleasesTheOwner)
{
    TBaseForm owner;
    TCustomMessageWndBase wnd;
    QTimer::singleShot(0, &wnd, [&] {
        EXPECT_EQ(wnd.parentWidget(), &owner);
        wnd.done(7);
    });
    EXPECT_EQ(wnd.Display(&owner), 7);
    EXPECT_EQ(wnd.parentWidget(), nullptr);
}

TEST(TCalendarWnd, PickWritesTheDateOnlyWhenConfirmed)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    ScriptedUi ui;
    TCalendarWnd wnd;
    QLineEdit edit(u"untouched"_s);
    TDateTime date = 46022; // 2025-12-31
    ui.AnswerModal(2);
    EXPECT_FALSE(wnd.PickDateToEditField(ui, date, edit));
    EXPECT_EQ(date, 46022);
    EXPECT_EQ(edit.text(), u"untouched"_s);

    ui.AnswerModal(1); // confirmed unchanged
    EXPECT_TRUE(wnd.PickDateToEditField(ui, date, edit));
    EXPECT_EQ(date, 46022);
    EXPECT_EQ(edit.text(), u"31.12.2025"_s);

    ui.AnswerModal([](QDialog& d) {
        static_cast<TCalendarWnd&>(d).Calendar()->setSelectedDate(QDate(2026, 2, 3));
        return 1;
    });
    EXPECT_TRUE(wnd.PickDateToEditField(ui, date, edit));
    EXPECT_EQ(DateOfValue(date), QDate(2026, 2, 3));
    // The date as every other window writes it: two-digit day and month.
    EXPECT_EQ(edit.text(), u"03.02.2026"_s);
}

TEST(TCalendarWnd, EnterInTheYearFieldKeepsTheTypedYear)
{
    struct Case
    {
        QDate Picked;
        QString Typed;
        QDate Kept;
    };
    const Case cases[] = {
        {QDate(2026, 2, 3), u"2025"_s, QDate(2025, 2, 3)},
        {QDate(2024, 2, 29), u"2023"_s, QDate(2023, 2, 28)},
        {QDate(2026, 2, 3), u"2026"_s, QDate(2026, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TCalendarWnd wnd;
        wnd.SetDate(ValueOfDate(c.Picked));
        wnd.show();
        wnd.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
        auto* yearButton = wnd.Calendar()->findChild<QToolButton*>(u"qt_calendar_yearbutton"_s);
        auto* yearEdit = wnd.Calendar()->findChild<QSpinBox*>(u"qt_calendar_yearedit"_s);
        ASSERT_TRUE(yearButton && yearEdit);
        yearButton->click();
        ASSERT_TRUE(yearEdit->isVisible());
        yearEdit->selectAll();
        QTest::keyClicks(yearEdit, c.Typed);
        QTest::keyClick(yearEdit, Qt::Key_Return);
        // The picker stays open on the date of the typed year, its year field closed.
        EXPECT_TRUE(wnd.isVisible());
        EXPECT_EQ(wnd.result(), 0);
        EXPECT_FALSE(yearEdit->isVisible());
        EXPECT_EQ(DateOfValue(wnd.GetDate()), c.Kept);
        EXPECT_EQ(wnd.Calendar()->yearShown(), c.Kept.year());
    }
}

TEST(TLicenceWnd, ReadsCodePageTextAndKeepsItsSize)
{
    const QByteArray text("Umowa licencyjna\r\n\xa3\xf3\xbf\xb9\r\n"); // Łóżą in Windows-1250
    TLicenceWnd wnd(text);
    EXPECT_EQ(wnd.Memo()->toPlainText(), u"Umowa licencyjna\nŁóżą\n"_s);
    const QSize made = wnd.size();
    wnd.resize(made.width() - 100, made.height() - 100);
    EXPECT_EQ(wnd.size(), made);
}

} // namespace
