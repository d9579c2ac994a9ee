// The tax-office picker: 400 rows of code and name, selection by the stored code, the pick.
#include "JpkTaxOfficeFrame.h"
#include "WindowsTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(JpkTaxOfficeFrameTest, FillsTheOfficesOnce)
{
    TJpkTaxOfficeFrame frame;
    // The value has its 400 items from construction on, while the combo stays empty until Fill.
    EXPECT_EQ(frame.GetItemCount(), 0);
    EXPECT_EQ(frame.Value->GetEnumeratedItemCount(), 400u);
    EXPECT_EQ(frame.GetSelectedValue().GetAsString(), QString());
    EXPECT_EQ(frame.GetDropDownCount(), 36);

    frame.Fill();
    ASSERT_EQ(frame.GetItemCount(), 400);
    EXPECT_EQ(frame.CBDictionary->itemText(0), u"0202 - URZĄD SKARBOWY W BOLESŁAWCU"_s);
    EXPECT_EQ(frame.CBDictionary->itemText(399),
              u"3271 - ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE"_s);
    // Codes of four digits sort as text just as they do as numbers, and the strict comparison
    // rules out a code listed twice.
    for (int i = 1; i < 400; ++i)
        ASSERT_LT(frame.CBDictionary->itemText(i - 1).left(4),
                  frame.CBDictionary->itemText(i).left(4));
    EXPECT_EQ(frame.GetSelectedValue().GetAsString(), u"0202"_s);
}

TEST(JpkTaxOfficeFrameTest, SelectsTheStoredCodeExactly)
{
    TJpkTaxOfficeFrame frame;
    frame.Fill();
    frame.SelectValue(TMultiVar(u"1471"_s));
    EXPECT_EQ(frame.GetSelectedValue().Kind(), 4);
    EXPECT_EQ(frame.GetSelectedValue().GetAsString(), u"1471"_s);
    EXPECT_EQ(frame.CBDictionary->currentText(),
              u"1471 - PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"_s);
    // None of these is a code of the list: 3024 is left out of it, "0202 " has a blank and codes
    // are compared untrimmed, and "202" lacks the leading zero.
    for (const QString& code : {u"3024"_s, QString(), u"0202 "_s, u"202"_s}) {
        SCOPED_TRACE(code.toStdString());
        // A valid row is picked first, so that the index -1 below shows a selection cleared by the
        // second call, not one that was never made.
        frame.SelectValue(TMultiVar(u"1471"_s));
        frame.SelectValue(TMultiVar(code));
        EXPECT_EQ(frame.CBDictionary->currentIndex(), -1); // no empty row to fall back on
        EXPECT_EQ(frame.GetSelectedValue().GetAsString(), QString());
    }
}

// The settings may name the office by its code or by its whole name as a person writes it; the
// pick is always the office's code.
TEST(JpkTaxOfficeFrameTest, SelectsTheOfficeTheSettingsNameByCodeOrName)
{
    TJpkTaxOfficeFrame frame;
    frame.Fill();
    // Each pair holds the setting and the code expected for it; an empty code means that no row
    // may stay selected.
    const std::pair<QString, QString> cases[] = {
        {u"1816"_s, u"1816"_s},
        {u"Pierwszy Urząd Skarbowy w Rzeszowie"_s, u"1816"_s},
        {u"PIERWSZY URZĄD SKARBOWY W RZESZOWIE"_s, u"1816"_s},
        {u" drugi urząd skarbowy w rzeszowie "_s, u"1822"_s},
        {u"Urząd Skarbowy w Bolesławcu"_s, u"0202"_s},
        // Only the whole name: no part of one, nor the row's own "code - name" text.
        {u"Urząd Skarbowy w Rzeszowie"_s, QString()},
        {u"Rzeszów"_s, QString()},
        {u"1816 - PIERWSZY URZĄD SKARBOWY W RZESZOWIE"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& [setting, code] : cases) {
        SCOPED_TRACE(setting.toStdString());
        frame.SelectValue(TMultiVar(u"1471"_s));
        frame.SelectValue(TMultiVar(setting));
        EXPECT_EQ(frame.GetSelectedValue().GetAsString(), code);
        // The row and the code have to agree: a row is selected exactly when a code is expected.
        EXPECT_EQ(frame.CBDictionary->currentIndex() >= 0, !code.isEmpty());
    }
}

TEST(JpkTaxOfficeFrameTest, OpenListShowsThirtySixRows)
{
    LoadPolishTexts();
    QWidget window;
    window.resize(420, 60);
    auto* frame = new TJpkTaxOfficeFrame(&window);
    frame->setGeometry(10, 10, 400, 30);
    frame->Fill();
    frame->SelectValue(TMultiVar(u"1471"_s));
    window.show();
    SaveScreenshot(window, u"JpkTaxOfficeFrame"_s);
    frame->CBDictionary->showPopup();
    QAbstractItemView* list = frame->CBDictionary->view();
    // The list has its final size once its window is exposed, so the measuring waits for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const int rowHeight = list->sizeHintForRow(0);
    // The integer division drops a partly shown row, so 36 rows and a few spare pixels still count
    // as 36.
    EXPECT_EQ(list->viewport()->height() / rowHeight, 36);
    SaveScreenshot(*list->window(), u"JpkTaxOfficeFrameList"_s);
    frame->CBDictionary->hidePopup();
}

} // namespace
