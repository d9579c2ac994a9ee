#include "CalendarWnd.h"
#include "CustomMessageWnd.h"
#include "LicenceWnd.h"
#include "ScriptedUi.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>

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
    EXPECT_EQ(edit.text(), QLocale().toString(QDate(2025, 12, 31), QLocale::ShortFormat));

    ui.AnswerModal([](QDialog& d) {
        static_cast<TCalendarWnd&>(d).Calendar()->setSelectedDate(QDate(2026, 2, 28));
        return 1;
    });
    EXPECT_TRUE(wnd.PickDateToEditField(ui, date, edit));
    EXPECT_EQ(date, ValueOfDate(QDate(2026, 2, 28)));
    EXPECT_EQ(DateOfValue(date), QDate(2026, 2, 28));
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
