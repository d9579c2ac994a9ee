#include "InterestRatesWnd.h"

#include "CalcTesting.h"
#include "CalendarWnd.h"
#include "CloseQuestion.h"
#include "InterestRates.h"
#include "RateTableFiles.h"
#include "TempDir.h"
#include "WindowsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

namespace {

// The rate-table editor on a table in memory, as a user works it.
class InterestRatesWndTest : public CalcTestGround, public testing::Test
{
protected:
    template <typename T> T* Get(const QString& name) { return FWnd.findChild<T*>(name); }
    void Click(const QString& name) { Get<QPushButton>(name)->click(); }
    QTreeWidget* List() { return Get<QTreeWidget>(u"ListView"_s); }
    QStringList Row(int row)
    {
        QTreeWidgetItem* item = List()->topLevelItem(row);
        return {item->text(0), item->text(1), item->text(2)};
    }
    void Open(std::uint8_t kind)
    {
        FWnd.SetKind(kind);
        FWnd.FormShow();
    }
    bool EditsEnabled()
    {
        return Get<QPushButton>(u"BDelete"_s)->isEnabled() &&
               Get<QLineEdit>(u"ERate"_s)->isEnabled() && Get<QPushButton>(u"BSave"_s)->isEnabled();
    }

    ScriptedUi FUi;
    TInterestRatesWnd FWnd{FUi};
};

// "Dodaj..." offers a new period to fill; the table takes it only through "Zapisz" with a rate the
// user typed, so no row that nobody typed reaches the user's file at OK.
TEST_F(InterestRatesWndTest, AddsToAnEmptyTable)
{
    GetRatesTable(4)->Clear();
    Open(4);
    EXPECT_EQ(Get<QGroupBox>(u"GBTable"_s)->title(),
              u"Tabela stawek odsetek - publiczny podmiot leczniczy:"_s);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_FALSE(EditsEnabled());
    EXPECT_TRUE(Get<QPushButton>(u"BAdd"_s)->isEnabled());
    EXPECT_EQ(Get<QLineEdit>(u"ERate"_s)->text(), u"10,0000"_s);

    auto* rate = Get<QLineEdit>(u"ERate"_s);
    Click(u"BAdd"_s);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(GetRatesTable(4)->Count(), 0) << "nothing in the table before it is typed";
    EXPECT_TRUE(rate->isEnabled());
    EXPECT_TRUE(Get<QPushButton>(u"BSave"_s)->isEnabled());
    EXPECT_FALSE(Get<QPushButton>(u"BDelete"_s)->isEnabled());
    EXPECT_EQ(rate->text(), QString()) << "no rate proposed for the user to keep unread";
    EXPECT_EQ(Get<QGroupBox>(u"GroupBox1"_s)->title(), u"Nowa pozycja:"_s);

    FUi.AnswerMessage(kIdOk);
    Click(u"BSave"_s);
    EXPECT_EQ(GetRatesTable(4)->Count(), 0);
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie dodano pozycji"_s));

    TypeOver(*rate, u"7,5"_s);
    Click(u"BSave"_s);
    ASSERT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0), (QStringList{u"15-01-2026"_s, u"7,5000"_s, u"rok"_s}));
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(EditsEnabled());
    ASSERT_EQ(GetRatesTable(4)->Count(), 1);
    EXPECT_EQ(GetRatesTable(4)->Item(0)->FirstDay, CCalcDate(2026, 1, 15));
    EXPECT_DOUBLE_EQ(GetRatesTable(4)->Item(0)->Rate, 0.075);
    EXPECT_EQ(Get<QGroupBox>(u"GroupBox1"_s)->title(), u"Zaznaczona pozycja:"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // A row chosen while a new period is offered leaves the new one; OK then closes.
    Click(u"BAdd"_s);
    List()->setCurrentItem(List()->topLevelItem(0));
    EXPECT_EQ(rate->text(), u"7,5000"_s);
    Click(u"BOK"_s);
    EXPECT_EQ(GetRatesTable(4)->Count(), 1);
}

TEST_F(InterestRatesWndTest, ShowsTheTableLastFirstAndDeletes)
{
    CInterestRatesArray& table = *GetRatesTable(5);
    table.Clear();
    table.AddRate(CCalcDate(2016, 1, 1), 0.095, CInterestRate::PerYear);
    table.AddRate(CCalcDate(2020, 1, 1), 0.115, CInterestRate::PerYear);
    table.AddRate(CCalcDate(1989, 10, 1), 0.0032, CInterestRate::PerDay);
    Open(5);
    EXPECT_EQ(Row(0), (QStringList{u"01-10-1989"_s, u"0,3200"_s, u"dzień"_s}));
    EXPECT_EQ(Row(2), (QStringList{u"01-01-2016"_s, u"9,5000"_s, u"rok"_s}));
    EXPECT_EQ(Get<QComboBox>(u"CBBasePeriod"_s)->currentIndex(), 0);

    List()->setCurrentItem(List()->topLevelItem(2));
    EXPECT_EQ(Get<QLineEdit>(u"EFirstDay"_s)->text(), u"01.01.2016"_s);
    FUi.AnswerMessage(kIdYes);
    Click(u"BDelete"_s);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_TRUE(List()->topLevelItem(1)->isSelected()); // the new last row
    EXPECT_EQ(Get<QLineEdit>(u"ERate"_s)->text(), u"11,5000"_s);
    FUi.AnswerMessage(kIdYes);
    Click(u"BDelete"_s);
    FUi.AnswerMessage(kIdYes);
    Click(u"BDelete"_s);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_FALSE(EditsEnabled());
}

// A rate deleted goes from the user's file at OK: "Usuń" asks first, "Nie" by default, and the
// focus leaves it, so the Enter that follows takes no second rate.
TEST_F(InterestRatesWndTest, DeletesARateOnlyWhenAskedAndNeverTwiceByEnter)
{
    CInterestRatesArray& table = *GetRatesTable(5);
    table.Clear();
    table.AddRate(CCalcDate(2016, 1, 1), 0.095, CInterestRate::PerYear);
    table.AddRate(CCalcDate(2020, 1, 1), 0.115, CInterestRate::PerYear);
    table.AddRate(CCalcDate(2023, 1, 1), 0.1125, CInterestRate::PerYear);
    Open(5);
    FWnd.show();
    FWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FWnd));
    auto* remove = Get<QPushButton>(u"BDelete"_s);
    List()->setCurrentItem(List()->topLevelItem(0));
    FUi.AnswerMessage(kIdNo);
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno usunąć zaznaczoną stawkę?"_s);
    EXPECT_EQ(LayoutOfMessageBox(FUi.Questions().back().Flags).Default, kIdNo);
    EXPECT_EQ(table.Count(), 3) << "kept on Nie";
    FUi.AnswerMessage(kIdYes);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_NE(QApplication::focusWidget(), remove);
    // Enter where the focus went deletes, adds and asks nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(InterestRatesWndTest, SavesTheSelectedPeriod)
{
    CInterestRatesArray& table = *GetRatesTable(1);
    table.Clear();
    table.AddRate(CCalcDate(2016, 1, 1), 0.08, CInterestRate::PerYear);
    table.AddRate(CCalcDate(2020, 1, 1), 0.08, CInterestRate::PerYear);
    Open(1);
    EXPECT_EQ(Get<QGroupBox>(u"GBTable"_s)->title(),
              u"Tabela stawek odsetek od zaległości podatkowych:"_s);
    // The bottom row (2016) gets a later first day: it is not moved until the next refill.
    List()->setCurrentItem(List()->topLevelItem(1));
    FUi.AnswerModal([](QDialog& dialog) {
        static_cast<TCalendarWnd&>(dialog).SetDate(EncodeDate(2024, 3, 1));
        return 1;
    });
    Get<QAbstractButton>(u"BFirstDay"_s)->click();
    // A rate the field does not hold is refused, naming the field; nothing is saved.
    for (const QString& typed : {u"-12,5"_s, u"12,50001"_s, u"100,0001"_s}) {
        TypeOver(*Get<QLineEdit>(u"ERate"_s), typed);
        FUi.AnswerMessage(kIdOk);
        Click(u"BSave"_s);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Stawka (%)”"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_NE(Row(1)[0], u"01-03-2024"_s);
        // OK does not leave a rate typed and refused unsaid: it tells why it stays.
        FUi.AnswerMessage(kIdOk);
        Click(u"BOK"_s);
        EXPECT_NE(FWnd.result(), int(QDialog::Accepted));
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Stawka (%)”"_s))
            << FUi.Questions().back().Text.toStdString();
    }
    TypeOver(*Get<QLineEdit>(u"ERate"_s), u"12,5"_s);
    Get<QComboBox>(u"CBBasePeriod"_s)->setCurrentIndex(0);
    Click(u"BSave"_s);
    EXPECT_EQ(Row(1), (QStringList{u"01-03-2024"_s, u"12,5000"_s, u"dzień"_s}));
    EXPECT_EQ(table.Item(0)->FirstDay, CCalcDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(table.Item(0)->Rate, 0.125);
    EXPECT_EQ(table.Item(0)->BasePeriod, CInterestRate::PerDay);
    // A typed first day, as the main program's dates are typed.
    Get<QLineEdit>(u"EFirstDay"_s)->setText(u"16.04.2024"_s);
    Click(u"BSave"_s);
    EXPECT_EQ(Row(1)[0], u"16-04-2024"_s);
    EXPECT_EQ(table.Item(0)->FirstDay, CCalcDate(2024, 4, 16));

    // Kind 1 holds six digits: 100 % could not be read back from the file.
    FUi.AnswerMessage(kIdOk);
    Get<QLineEdit>(u"ERate"_s)->setText(u"100"_s);
    Click(u"BSave"_s);
    EXPECT_EQ(FUi.Questions().back().Text, u"Stawka nie może przekraczać 99,9999 %."_s);
    EXPECT_DOUBLE_EQ(table.Item(0)->Rate, 0.125);
    Get<QLineEdit>(u"ERate"_s)->setText(u"99,9999"_s);
    Click(u"BSave"_s);
    EXPECT_NEAR(table.Item(0)->Rate, 0.999999, 1e-12);

    // The seven-digit tables take up to 999.9999 %.
    GetRatesTable(2)->Clear();
    GetRatesTable(2)->AddRate(CCalcDate(2016, 1, 1), 0.05, CInterestRate::PerYear);
    Open(2);
    FUi.AnswerMessage(kIdOk);
    Get<QLineEdit>(u"ERate"_s)->setText(u"1000"_s);
    Click(u"BSave"_s);
    EXPECT_EQ(FUi.Questions().back().Text, u"Stawka nie może przekraczać 999,9999 %."_s);
    Get<QLineEdit>(u"ERate"_s)->setText(u"216"_s);
    Click(u"BSave"_s);
    EXPECT_DOUBLE_EQ(GetRatesTable(2)->Item(0)->Rate, 2.16);
}

TEST_F(InterestRatesWndTest, PutsTheDefaultBackWhenConfirmed)
{
    CInterestRatesArray& table = *GetRatesTable(3);
    table.Clear();
    table.AddRate(CCalcDate(2016, 1, 1), 0.5, CInterestRate::PerYear);
    Open(3);
    FUi.AnswerMessage(kIdNo);
    Click(u"BDefault"_s);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Na pewno przywrócić domyślną tabelę stawek?"_s);
    EXPECT_EQ(table.Count(), 1);
    FUi.AnswerMessage(kIdYes);
    Click(u"BDefault"_s);
    EXPECT_EQ(table.Count(), 53);
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    // Stored newest first, shown last first.
    EXPECT_EQ(Row(0), (QStringList{u"01-01-1965"_s, u"8,0000"_s, u"rok"_s}));
    SaveScreen(FWnd, u"interest-rates-editor"_s);
}

// The defaults chosen by the user over a table whose file did not read are the user's table:
// the close writes them, where the same defaults standing in unasked leave the file as it is.
TEST_F(InterestRatesWndTest, DefaultsChosenOverAnUnreadFileAreWritten)
{
    const ScopedXdgHome home;
    QDir().mkpath(RateTablesFolder());
    const QByteArray broken = "not a table";
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        {
            QFile file(RateTablePath(3));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        FUi.AnswerMessage(kIdOk);
        LoadProgramRateTables(FUi, {3});
        if (chosen) {
            Open(3);
            FUi.AnswerMessage(kIdYes);
            Click(u"BDefault"_s);
        }
        EXPECT_TRUE(SaveProgramRateTables(FUi, {3}));
        QFile file(RateTablePath(3));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), chosen ? GetRatesTable(3)->ToBytes() : broken);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A row typed and not saved is never dropped unsaid: OK stores it after its checks (a refused one
// keeps the window open), and another row chosen, or "Dodaj...", asks: Tak stores it, Nie drops
// it, Anuluj stays on it with what was typed.
TEST_F(InterestRatesWndTest, ATypedRowIsStoredOrAskedAbout)
{
    CInterestRatesArray& table = *GetRatesTable(5);
    const auto fill = [&] {
        table.Clear();
        table.AddRate(CCalcDate(2016, 1, 1), 0.095, CInterestRate::PerYear);
        table.AddRate(CCalcDate(2020, 1, 1), 0.115, CInterestRate::PerYear);
        Open(5);
    };
    auto* rate = Get<QLineEdit>(u"ERate"_s);
    const QString question = u"Zmiany zaznaczonej pozycji nie zostały zapisane. Zapisać je?"_s;

    // OK: the 2020 row takes the typed rate; the window closes.
    fill();
    FWnd.show();
    TypeOver(*rate, u"12,25"_s);
    Click(u"BOK"_s);
    EXPECT_DOUBLE_EQ(table.Item(1)->Rate, 0.1225);
    EXPECT_EQ(FWnd.result(), int(QDialog::Accepted));
    EXPECT_TRUE(FUi.Questions().empty());
    // Refused, OK stays and says why.
    fill();
    FWnd.show();
    TypeOver(*rate, u"1000"_s);
    FUi.AnswerMessage(kIdOk);
    Click(u"BOK"_s);
    EXPECT_TRUE(FWnd.isVisible());
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Stawka (%)”"_s))
        << FUi.Questions().back().Text.toStdString();
    EXPECT_DOUBLE_EQ(table.Item(1)->Rate, 0.115);
    FWnd.hide();

    struct RowChangeCase
    {
        const char* Name;
        int Answer;
        double Stored; // the 2020 rate afterwards
        int ShownRow;  // the row selected afterwards
        QString Shown; // the rate field afterwards
    };
    const RowChangeCase cases[] = {
        {"Tak stores it", kIdYes, 0.1225, 1, u"9,5000"_s},
        {"Nie drops it", kIdNo, 0.115, 1, u"9,5000"_s},
        {"Anuluj stays", kIdCancel, 0.115, 0, u"12,25"_s},
    };
    for (const RowChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fill();
        ASSERT_EQ(Row(0)[0], u"01-01-2020"_s);
        TypeOver(*rate, u"12,25"_s);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(c.Answer);
        List()->setCurrentItem(List()->topLevelItem(1));
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_EQ(FUi.Questions().back().Text, question);
        EXPECT_DOUBLE_EQ(table.Item(1)->Rate, c.Stored);
        EXPECT_TRUE(List()->topLevelItem(c.ShownRow)->isSelected());
        EXPECT_EQ(rate->text(), c.Shown);
    }

    // A new period typed, then a row chosen: Tak adds it as the first row, and the chosen row
    // (2016, now the third) shows.
    fill();
    Click(u"BAdd"_s);
    TypeOver(*rate, u"8"_s);
    FUi.AnswerMessage(kIdYes);
    List()->setCurrentItem(List()->topLevelItem(1));
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Nowa pozycja nie została dodana do tabeli. Dodać ją?"_s);
    ASSERT_EQ(table.Count(), 3);
    EXPECT_DOUBLE_EQ(table.Item(2)->Rate, 0.08);
    EXPECT_EQ(Row(0)[1], u"8,0000"_s);
    EXPECT_EQ(rate->text(), u"9,5000"_s);
    EXPECT_TRUE(List()->topLevelItem(2)->isSelected());
    // "Dodaj..." over a typed row asks too; Anuluj keeps the row and its typing.
    TypeOver(*rate, u"3"_s);
    FUi.AnswerMessage(kIdCancel);
    Click(u"BAdd"_s);
    EXPECT_EQ(FUi.Questions().back().Text, question);
    EXPECT_EQ(Get<QGroupBox>(u"GroupBox1"_s)->title(), u"Zaznaczona pozycja:"_s);
    EXPECT_EQ(rate->text(), u"3"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The fields beside the list follow its row: a row chosen by the keys fills them, and Esc then
// asks nothing; only what the user types into them afterwards is a change Esc asks about.
TEST_F(InterestRatesWndTest, EscAsksOnlyAboutWhatWasTypedIntoTheRow)
{
    CInterestRatesArray& table = *GetRatesTable(5);
    const auto open = [&] {
        table.Clear();
        table.AddRate(CCalcDate(2016, 1, 1), 0.095, CInterestRate::PerYear);
        table.AddRate(CCalcDate(2020, 1, 1), 0.115, CInterestRate::PerDay);
        FWnd.SetKind(5);
        FWnd.show();
        QApplication::processEvents();
        List()->setFocus();
    };
    const auto escape = [&] {
        QTest::keyClick(&FWnd, Qt::Key_Escape);
        QApplication::processEvents();
    };
    auto* rate = Get<QLineEdit>(u"ERate"_s);

    open();
    QTest::keyClick(List(), Qt::Key_Down);
    ASSERT_TRUE(List()->topLevelItem(1)->isSelected());
    ASSERT_EQ(rate->text(), u"9,5000"_s);
    escape();
    EXPECT_FALSE(FWnd.isVisible());
    EXPECT_TRUE(FUi.Questions().empty());

    // Typed over the row chosen: Esc asks, "Nie" keeps the window with the typing.
    open();
    QTest::keyClick(List(), Qt::Key_Down);
    TypeOver(*rate, u"12,25"_s);
    FUi.AnswerMessage(kIdNo);
    escape();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions().back().Text, TCloseQuestion::kWindowQuestion);
    EXPECT_TRUE(FWnd.isVisible());
    EXPECT_EQ(rate->text(), u"12,25"_s);
    // Saved, and another row chosen: nothing typed is left to ask about.
    Click(u"BSave"_s);
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Up);
    escape();
    EXPECT_FALSE(FWnd.isVisible());
    EXPECT_EQ(FUi.Questions().size(), 1u);
    EXPECT_DOUBLE_EQ(table.Item(0)->Rate, 0.1225);
}

} // namespace
