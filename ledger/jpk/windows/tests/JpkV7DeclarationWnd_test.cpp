// The JPK_V7 declaration window: every keystroke stores and recomputes, the other pages follow,
// the refund controls follow the excess, and the marks, the corrections, the justification and
// "Pouczenia" reach the declaration as the file needs them.
#include "InputGuard.h"
#include "JpkV7AmountsFrame.h"
#include "JpkV7DeclarationData.h"
#include "JpkV7DeclarationPages.h"
#include "JpkV7DeclarationWnd.h"
#include "JpkV7OthersFrame.h"
#include "JpkV7PayableTaxFrame.h"
#include "Jpkv7_v1_0.h"
#include "Jpkv7_v2_0.h"
#include "Jpkv7_v3_0.h"
#include "ListFrameTestSupport.h"
#include "XsdElement.h"
#include "XsdValue.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

Currency Zl(std::int64_t whole)
{
    return Currency::FromRaw(whole * 10000);
}

template <JpkV7Schema S> struct Declaration
{
    Declaration()
    {
        Binding.Initialize();
        // The driver silences the document while the window is open.
        Binding.OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
    }
    JpkV7DeclarationData Data() { return {S, Element()}; }
    TXsdElement& Element() { return Binding.GetJPK()->Deklaracja; }
    JpkV7Binding<S> Binding;
};

class JpkV7DeclarationWindow : public RecordListTest
{
protected:
    void Open(JpkV7DeclarationWnd& wnd, TXsdElement& declaration)
    {
        wnd.SetDeclaration(&declaration);
        wnd.LoadValues();
        wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    }
    static void Type(JpkV7DeclarationWnd& wnd, QWidget* page, QLineEdit& edit, const QString& text)
    {
        wnd.PGC->setCurrentWidget(page);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }
};

TEST_F(JpkV7DeclarationWindow, EveryKeystrokeStoresRecomputesAndReshowsTheOtherPages)
{
    TJpkV7_v3_0_DeclarationWnd wnd(FUi);
    Declaration<JpkV7Schema::V3> d;
    d.Data().SetAmount("P_20", Zl(100));
    d.Data().Recalculate();
    Open(wnd, d.Element());
    EXPECT_EQ(wnd.PGC->currentWidget(), wnd.TSOutputTax);
    QLineEdit& p16 = *wnd.OutputTaxFrame->Edit("P_16");
    // Whole złoty as typed; a fraction or what is no number is refused and leaves the last
    // amount taken in force, never rounded into it.
    const struct
    {
        const char16_t* Typed;
        int Stored;
    } kCases[] = {
        {u"1 234", 1234}, {u"12,5", 1234}, {u"-12", -12}, {u"1 234,56", -12},
        {u"12.50", -12},  {u"abc", -12},   {u"", 0},      {u"1\u00a0000", 1000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        Type(wnd, wnd.TSOutputTax, p16, QString::fromUtf16(c.Typed));
        QTest::keyClick(&p16, Qt::Key_Tab); // left: what is taken is in force from now
        EXPECT_EQ(p16.text(), QString::fromUtf16(c.Typed)); // the edit keeps what is typed
        EXPECT_EQ(d.Data().Amount("P_16"), Zl(c.Stored));
        const Currency tax = Zl(100 + c.Stored);
        EXPECT_EQ(wnd.OutputTaxFrame->Edit("P_38")->text(), ShowJpkV7Amount(tax));
        // The payable page shows what the rules made of it at once.
        EXPECT_EQ(wnd.PayableTaxFrame->EFld51->text(),
                  ShowJpkV7Amount(tax > Currency() ? tax : Currency()));
    }
    // The "w tym" rows are stored but not counted.
    Type(wnd, wnd.TSOutputTax, *wnd.OutputTaxFrame->Edit("P_12"), u"500"_s);
    Type(wnd, wnd.TSOutputTax, *wnd.OutputTaxFrame->Edit("P_11"), u"700"_s);
    EXPECT_EQ(d.Data().Amount("P_12"), Zl(500));
    EXPECT_EQ(d.Data().Amount("P_37"), Zl(700));
    EXPECT_EQ(wnd.OutputTaxFrame->Edit("P_37")->text(), u"700"_s);
    EXPECT_TRUE(wnd.OutputTaxFrame->Edit("P_37")->isReadOnly());
}

TEST_F(JpkV7DeclarationWindow, TheRefundControlsFollowTheExcess)
{
    TJpkV7_v3_0_DeclarationWnd wnd(FUi);
    Declaration<JpkV7Schema::V3> d;
    Open(wnd, d.Element());
    JpkV7PayableTaxFrame& payable = *wnd.PayableTaxFrame;
    // Nothing to refund: no alternative is offered as chosen.
    for (const char* p : {"P_540", "P_55", "P_56", "P_560", "P_58"})
        EXPECT_FALSE(payable.RefundButton(p)->isChecked()) << p;
    wnd.PGC->setCurrentWidget(wnd.TSOutputTax);
    SaveScreenshot(wnd, u"JpkV7Declaration_OutputTax"_s);
    wnd.PGC->setCurrentWidget(wnd.TSPayableTax);
    SaveScreenshot(wnd, u"JpkV7Declaration_PayableTax_NoRefund"_s);
    EXPECT_FALSE(payable.EFld54->isEnabled());
    EXPECT_FALSE(payable.RefundButton("P_58")->isEnabled());
    EXPECT_FALSE(payable.CBFld59->isEnabled());

    Type(wnd, wnd.TSInputTax, *wnd.InputTaxFrame->Edit("P_43"), u"300"_s);
    EXPECT_EQ(payable.EFld53->text(), u"300"_s);
    EXPECT_TRUE(payable.EFld54->isEnabled());
    EXPECT_TRUE(payable.CBFld59->isEnabled());
    EXPECT_FALSE(payable.EFld60->isEnabled());
    EXPECT_FALSE(payable.EFld61->isEnabled());
    // An amount to refund: the 25-day return to the VAT account is the default.
    Type(wnd, wnd.TSPayableTax, *payable.EFld54, u"300"_s);
    EXPECT_TRUE(payable.RefundButton("P_55")->isChecked());
    SaveScreenshot(wnd, u"JpkV7Declaration_PayableTax_Refund"_s);

    wnd.PGC->setCurrentWidget(wnd.TSPayableTax);
    payable.RefundButton("P_540")->click();
    EXPECT_TRUE(d.Data().Position("P_540")->Chosen);
    EXPECT_FALSE(d.Data().Position("P_55")->Chosen);
    payable.CBFld59->click();
    EXPECT_TRUE(payable.EFld60->isEnabled());
    Type(wnd, wnd.TSPayableTax, *payable.EFld60, u"100"_s);
    Type(wnd, wnd.TSPayableTax, *payable.EFld61, u"  PIT "_s);
    for (const char* p : {"P_59", "P_60", "P_61"})
        EXPECT_FALSE(d.Data().Position(p)->Absent) << p;
    EXPECT_EQ(d.Data().Position("P_61")->Value()->GetText(), u"PIT"_s);
    // Unticked: left out, values kept; ticked again: back with what the edits show.
    payable.CBFld59->click();
    for (const char* p : {"P_59", "P_60", "P_61"})
        EXPECT_TRUE(d.Data().Position(p)->Absent) << p;
    EXPECT_EQ(d.Data().Amount("P_60"), Zl(100));
    payable.CBFld59->click();
    EXPECT_FALSE(d.Data().Position("P_60")->Absent);
}

TEST_F(JpkV7DeclarationWindow, TheOthersPageWritesOnlyWhatTheFileShouldHold)
{
    TJpkV7_v3_0_DeclarationWnd wnd(FUi);
    Declaration<JpkV7Schema::V3> d;
    Open(wnd, d.Element());
    JpkV7OthersFrame& others = *wnd.OthersFrame;
    wnd.PGC->setCurrentWidget(wnd.TSOthers);
    others.Flag("P_63")->click();
    EXPECT_FALSE(d.Data().Position("P_63")->Absent);
    others.Flag("P_63")->click();
    EXPECT_TRUE(d.Data().Position("P_63")->Absent);

    Type(wnd, wnd.TSOthers, *others.EFld69, u"-50"_s);
    EXPECT_FALSE(d.Data().Position("P_68")->Absent); // written as 0 beside P_69
    EXPECT_FALSE(d.Data().Position("P_69")->Absent);
    EXPECT_EQ(d.Data().Amount("P_69"), Zl(-50));
    Type(wnd, wnd.TSOthers, *others.EFld69, {});
    EXPECT_TRUE(d.Data().Position("P_68")->Absent);
    EXPECT_TRUE(d.Data().Position("P_69")->Absent);

    others.MOrdzu->setFocus();
    others.MOrdzu->setPlainText(u"   \t"_s);
    EXPECT_TRUE(d.Data().Position("P_ORDZU")->Absent);
    others.MOrdzu->setPlainText(u"  Błędna stawka"_s);
    EXPECT_FALSE(d.Data().Position("P_ORDZU")->Absent);
    EXPECT_EQ(d.Data().Position("P_ORDZU")->Value()->GetText(), u"Błędna stawka"_s);
    EXPECT_EQ(others.MOrdzu->toPlainText(), u"  Błędna stawka"_s);
}

// A fraction, or a minus where the position's type takes none, is refused with the reason beside
// the field; the other pages leave it alone, and "Dalej >>" stops on it and names it by its row,
// with its position.
TEST_F(JpkV7DeclarationWindow, ARefusedAmountStaysAndStopsDalej)
{
    const struct
    {
        const char* Position;
        const char16_t* Typed;
        int Stored; // what the position keeps meanwhile
    } kCases[] = {
        {"P_39", u"12,5", 7},
        {"P_39", u"-5", 7},
        {"P_16", u"3,2", 7},
        {"P_68", u"0,4", -7},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.Position) + " " + QString::fromUtf16(c.Typed).toStdString());
        TJpkV7_v3_0_DeclarationWnd wnd(FUi);
        Declaration<JpkV7Schema::V3> d;
        d.Data().SetAmount(c.Position, Zl(c.Stored));
        d.Data().SetPouczenia(true);
        Open(wnd, d.Element());
        QLineEdit* edit =
            wnd.findChild<QLineEdit*>(u"EFld"_s + QString::fromLatin1(c.Position + 2));
        ASSERT_TRUE(edit);
        ShowPageOf(*edit);
        TypeOver(*edit, QString::fromUtf16(c.Typed));
        QTest::keyClick(edit, Qt::Key_Tab);
        const TInputGuard* guard = TInputGuard::Of(*edit);
        ASSERT_TRUE(guard);
        EXPECT_FALSE(guard->Refusal().isEmpty());
        ASSERT_TRUE(guard->Note());
        EXPECT_TRUE(guard->Note()->isVisible());
        EXPECT_EQ(d.Data().Amount(c.Position), Zl(c.Stored));
        // A change on another page leaves the refused text for mending.
        TypeOver(*wnd.OutputTaxFrame->Edit("P_10"), u"100"_s);
        EXPECT_EQ(edit->text(), QString::fromUtf16(c.Typed));
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        wnd.BCreate->click();
        EXPECT_NE(wnd.result(), 1);
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(told.startsWith(u"Nie można przejść dalej: pole „"_s)) << told.toStdString();
        EXPECT_TRUE(told.contains(u"(%1)”"_s.arg(QString::fromLatin1(c.Position))))
            << told.toStdString();
        EXPECT_FALSE(told.contains(u"„P_"_s)) << "named by its caption, not its code alone";
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(d.Data().Amount(c.Position), Zl(c.Stored));
        wnd.hide();
    }
}

// Every position keeps to its schema's range on the page: the deductions P_49 and P_50 lower the
// tax due and are refused beside their field past what is left of it, so that the payable tax
// P_51, which the schema takes only from zero up, never falls below; one left below by a later
// change stops Dalej >> naming it. A position the schema takes below zero (P_19's) stays free.
TEST_F(JpkV7DeclarationWindow, TheDeductionsNeverMakeThePayableTaxNegative)
{
    TJpkV7_v3_0_DeclarationWnd wnd(FUi);
    Declaration<JpkV7Schema::V3> d;
    d.Data().SetAmount("P_20", Zl(100)); // a tax due of 100
    d.Data().SetPouczenia(true);
    d.Data().Recalculate();
    Open(wnd, d.Element());
    JpkV7PayableTaxFrame& payable = *wnd.PayableTaxFrame;
    const struct
    {
        QLineEdit* Edit;
        const char* Position;
        const char16_t* Typed;
        const char16_t* Reason; // the start of the refusal; empty: taken
    } kCases[] = {
        {payable.EFld49, "P_49", u"101",
         u"„101” to więcej, niż ta wartość może wynosić: "
         u"najwyżej 100."},
        {payable.EFld49, "P_49", u"60", u""},
        {payable.EFld50, "P_50", u"41",
         u"„41” to więcej, niż ta wartość może wynosić: "
         u"najwyżej 40."},
        {payable.EFld50, "P_50", u"40", u""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.Position) + " " + QString::fromUtf16(c.Typed).toStdString());
        Type(wnd, wnd.TSPayableTax, *c.Edit, QString::fromUtf16(c.Typed));
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        const TInputGuard& guard = *TInputGuard::Of(*c.Edit);
        EXPECT_EQ(guard.Refusal(),
                  QString::fromUtf16(c.Reason).isEmpty()
                      ? QString()
                      : QString::fromUtf16(c.Reason) + u" Popraw ją albo naciśnij Esc."_s);
        if (!guard.Refusal().isEmpty()) {
            EXPECT_NE(guard.Note(), nullptr);
            SaveScreenshot(wnd, u"jpk-v7-deduction-past-the-tax-due-"_s +
                                    QString::fromLatin1(c.Position));
            QTest::keyClick(c.Edit, Qt::Key_Escape);
        }
        EXPECT_GE(d.Data().Amount("P_51"), Currency());
    }
    EXPECT_EQ(d.Data().Amount("P_51"), Currency());
    // The tax due lowered afterwards: the deductions taken now exceed it.
    Type(wnd, wnd.TSOutputTax, *wnd.OutputTaxFrame->Edit("P_20"), u"90"_s);
    QTest::keyClick(wnd.OutputTaxFrame->Edit("P_20"), Qt::Key_Tab);
    ASSERT_EQ(d.Data().Amount("P_51"), Zl(-10));
    FUi.AnswerMessage(kIdOk);
    wnd.BCreate->click();
    EXPECT_NE(wnd.result(), 1);
    EXPECT_EQ(wnd.PGC->currentWidget(), wnd.TSPayableTax);
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
        u"Pozycja P_51 deklaracji nie może być ujemna, a wynosi -10."_s))
        << FUi.Questions().back().Text.toStdString();
    // P_19 takes an amount below zero, as its schema does; P_51 none.
    EXPECT_TRUE(JpkV7PositionTakesNegative(JpkV7Schema::V3, "P_19"));
    EXPECT_FALSE(JpkV7PositionTakesNegative(JpkV7Schema::V3, "P_51"));
    Type(wnd, wnd.TSPayableTax, *payable.EFld50, u"30"_s);
    QTest::keyClick(payable.EFld50, Qt::Key_Tab);
    wnd.BCreate->click();
    EXPECT_EQ(wnd.result(), 1);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(JpkV7DeclarationWindow, DalejNeedsPouczenia)
{
    TJpkV7_v3_0_DeclarationWnd wnd(FUi);
    Declaration<JpkV7Schema::V3> d;
    Open(wnd, d.Element());
    wnd.PGC->setCurrentWidget(wnd.TSInputTax);
    FUi.AnswerMessage(kIdOk);
    wnd.BCreate->click();
    EXPECT_TRUE(wnd.isVisible());
    EXPECT_EQ(wnd.PGC->currentWidget(), wnd.TSOthers);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_EQ(FUi.Questions()[0].Text, u"Aby kontynuować, należy zaznaczyć pole Pouczenia."_s);
    // A click on the caption ticks the box.
    QTest::mouseClick(wnd.OthersFrame->findChild<QLabel*>(u"LPouczenia"_s), Qt::LeftButton);
    EXPECT_TRUE(wnd.OthersFrame->CBPouczenia->isChecked());
    EXPECT_TRUE(d.Data().PouczeniaTicked());
    wnd.OthersFrame->CBPouczenia->click();
    EXPECT_FALSE(d.Data().PouczeniaTicked()); // no value left, not even the old 1
    wnd.OthersFrame->CBPouczenia->click();
    wnd.BCreate->click();
    EXPECT_EQ(wnd.result(), 1);
    // Shown again for another file: the first page, the new values.
    Declaration<JpkV7Schema::V3> second;
    second.Data().SetAmount("P_10", Zl(42));
    wnd.PGC->setCurrentWidget(wnd.TSOthers);
    Open(wnd, second.Element());
    EXPECT_EQ(wnd.PGC->currentWidget(), wnd.TSOutputTax);
    EXPECT_EQ(wnd.OutputTaxFrame->Edit("P_10")->text(), u"42"_s);
    EXPECT_FALSE(wnd.OthersFrame->CBPouczenia->isChecked());
    QTest::keyClick(&wnd, Qt::Key_Escape);
    EXPECT_EQ(wnd.result(), 2);
}

// The pages of each version hold the version's positions and captions.
TEST_F(JpkV7DeclarationWindow, EachVersionShowsItsOwnPositions)
{
    TJpkV7_v1_0_DeclarationWnd v1(FUi);
    TJpkV7_v2_0_DeclarationWnd v2(FUi);
    TJpkV7_v3_0_DeclarationWnd v3(FUi);
    const struct
    {
        JpkV7DeclarationWnd* Window;
        bool P360, P540, P57, P660, Group;
        int Height;
    } kCases[] = {
        {&v1, false, false, true, false, false, 486},
        {&v2, false, true, true, true, false, 486},
        {&v3, true, true, false, true, true, 611},
    };
    for (const auto& c : kCases) {
        JpkV7DeclarationWnd& w = *c.Window;
        SCOPED_TRACE(w.objectName().toStdString());
        EXPECT_EQ(w.OutputTaxFrame->Edit("P_360") != nullptr, c.P360);
        EXPECT_EQ(w.PayableTaxFrame->RefundButton("P_540") != nullptr, c.P540);
        EXPECT_EQ(w.PayableTaxFrame->RefundButton("P_560") != nullptr, c.P540);
        EXPECT_EQ(w.PayableTaxFrame->RefundButton("P_57") != nullptr, c.P57);
        EXPECT_EQ(w.OthersFrame->Flag("P_660") != nullptr, c.P660);
        const QLabel* pouczenia = w.OthersFrame->findChild<QLabel*>(u"LPouczenia"_s);
        ASSERT_NE(pouczenia, nullptr);
        EXPECT_EQ(pouczenia->text().contains(u"członka grupy VAT"_s), c.Group);
        EXPECT_EQ(w.height(), c.Height);
    }
    EXPECT_EQ(v1.objectName(), u"JpkV7_v1_0_DeclarationWnd"_s);
    EXPECT_EQ(v1.PayableTaxFrame->RefundButton("P_55")->text(),
              u"Zwrot na rachunek VAT, o którym mowa w art. 87 ust. 6a ustawy (25 dni)"_s);

    // A first-version declaration is stored through its own classes.
    Declaration<JpkV7Schema::V1> d;
    Open(v1, d.Element());
    Type(v1, v1.TSOutputTax, *v1.OutputTaxFrame->Edit("P_19"), u"1000"_s);
    Type(v1, v1.TSOutputTax, *v1.OutputTaxFrame->Edit("P_20"), u"230"_s);
    EXPECT_EQ(d.Data().Amount("P_38"), Zl(230));
    EXPECT_EQ(v1.PayableTaxFrame->EFld51->text(), u"230"_s);
}

// The output-tax page numbers its rows as the form does: 1 to the last, each number once ("2a",
// "3a" belong to the row above them).
TEST(JpkV7DeclarationPages, OutputRowsAreNumberedInSequence)
{
    for (const JpkV7Schema schema : {JpkV7Schema::V1, JpkV7Schema::V2, JpkV7Schema::V3}) {
        SCOPED_TRACE(int(schema));
        std::vector<int> numbers;
        for (const JpkV7AmountRow& row : jpkv7page::kOutputTax) {
            if (!JpkV7PageHas(row.Versions, schema))
                continue;
            const QString caption = QString::fromUtf16(row.Caption);
            const qsizetype dot = caption.indexOf(u'.');
            bool whole = false;
            const int number = caption.left(dot).toInt(&whole);
            if (dot > 0 && whole)
                numbers.push_back(number);
        }
        ASSERT_FALSE(numbers.empty());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], int(i) + 1) << "row " << i;
    }
}

} // namespace

// A box takes at most what its schema's box holds (14 digits of whole złoty), and a box whose
// amount would carry a total past what the total's box holds, or past the amounts' reach on the
// way, is refused beside it naming the total: nothing reaches the last resort, the declaration
// keeps the amounts last taken and the window stays on its page. A declaration whose stored
// boxes already pass the reach together opens as stored, and refuses what cannot mend it.
TEST_F(JpkV7DeclarationWindow, NoTotalPassesWhatItsBoxHolds)
{
    const QString most = u"99999999999999"_s;
    const QString shownMost = u"99\u00a0999\u00a0999\u00a0999\u00a0999"_s;
    const Currency top = Currency::FromUnits(99'999'999'999'999, 0);
    // The amounts' top in whole złoty, as a box of whole złoty took it before.
    const Currency reach = Currency::FromUnits(922'337'203'685'477, 0);
    using Stored = std::vector<std::pair<const char*, Currency>>;
    const struct
    {
        Stored Before;
        const char* Position;
        QString Typed;
        const char* Past; // the total named in the refusal, the box itself for its own top;
                          // null: taken
    } kCases[] = {
        // The amounts' top, which the box took before, is past what the box holds.
        {{}, "P_10", u"922337203685477"_s, "P_10"},
        {{}, "P_10", most, nullptr},
        {{}, "P_44", u"-"_s + most, nullptr},
        // The top of the box beside another at the top: the sum is past what its box holds.
        {{{"P_10", top}}, "P_11", most, "P_37"},
        {{{"P_10", top}}, "P_11", u"-1"_s, nullptr},
        {{{"P_41", top}}, "P_43", most, "P_48"},
        {{{"P_20", top}}, "P_44", u"-"_s + most, "P_51"},
        // Stored boxes at the amounts' top, as an older box took them: their sum passes the
        // reach, and every box that leaves it so is refused naming the sum.
        {{{"P_10", reach}, {"P_11", reach}}, "P_43", u"1"_s, "P_37"},
        {{{"P_10", reach}, {"P_11", reach}}, "P_13", u"1"_s, "P_37"},
        {{{"P_10", reach}, {"P_11", reach}}, "P_11", u"0"_s, "P_37"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.Position) + " " + c.Typed.toStdString());
        TJpkV7_v3_0_DeclarationWnd wnd(FUi);
        Declaration<JpkV7Schema::V3> d;
        for (const auto& [position, amount] : c.Before)
            d.Data().SetAmount(position, amount);
        if (c.Before.size() < 2 || c.Before[0].second != reach)
            d.Data().Recalculate();
        Open(wnd, d.Element());
        for (const auto& [position, amount] : c.Before)
            EXPECT_EQ(
                wnd.findChild<QLineEdit*>(u"EFld"_s + QString::fromLatin1(position + 2))->text(),
                ShowJpkV7Amount(amount));
        QLineEdit* edit =
            wnd.findChild<QLineEdit*>(u"EFld"_s + QString::fromLatin1(c.Position + 2));
        ASSERT_TRUE(edit);
        ShowPageOf(*edit);
        QWidget* page = wnd.PGC->currentWidget();
        const Currency before = d.Data().Amount(c.Position);
        TypeOver(*edit, c.Typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        const QString refusal = TInputGuard::Of(*edit)->Refusal();
        EXPECT_EQ(wnd.PGC->currentWidget(), page);
        if (!c.Past) {
            EXPECT_EQ(refusal, QString());
            EXPECT_EQ(d.Data().Amount(c.Position), ReadJpkV7Amount(c.Typed));
            continue;
        }
        EXPECT_NE(TInputGuard::Of(*edit)->Note(), nullptr);
        EXPECT_TRUE(refusal.contains(u"najwyżej "_s + shownMost)) << refusal.toStdString();
        if (std::strcmp(c.Past, c.Position) != 0) {
            EXPECT_TRUE(refusal.contains(u"poz. %1 "_s.arg(QString::fromLatin1(c.Past))))
                << refusal.toStdString();
        }
        EXPECT_EQ(d.Data().Amount(c.Position), before);
        for (const auto& [position, amount] : c.Before)
            EXPECT_EQ(d.Data().Amount(position), amount);
        // Dalej >> names the first position the file cannot take.
        const char* unwritable = c.Before.size() == 2 ? c.Before[0].first : nullptr;
        if (!unwritable)
            continue;
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(TInputGuard::Of(*edit)->Refusal(), QString());
        d.Data().SetPouczenia(true);
        FUi.AnswerMessage(kIdOk);
        wnd.BCreate->click();
        EXPECT_NE(wnd.result(), 1);
        ASSERT_FALSE(FUi.Questions().empty());
        const QString told = FUi.Questions().back().Text;
        EXPECT_TRUE(
            told.startsWith(u"Pozycja %1 deklaracji wynosi więcej, niż mieści "
                            u"deklaracja: najwyżej "_s.arg(QString::fromLatin1(unwritable)) +
                            shownMost))
            << told.toStdString();
        EXPECT_EQ(wnd.PGC->currentWidget(), wnd.TSOutputTax);
        EXPECT_TRUE(FUi.ScriptUsedUp());
    }
}
