// The equipment record windows: the item dialog's questions and cancel, the list's adding,
// editing and search, and the exports as the record window writes them.
#include "CalendarWnd.h"
#include "DateTime.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordForm.h"
#include "EquipmentRecordItemForm.h"
#include "EquipmentRecordItemsFrm.h"
#include "InputGuard.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "SaveBookWnds.h"
#include "ScriptedUi.h"
#include "StorageTestSupport.h"
#include "TDateFrame.h"
#include "TempDir.h"
#include "TextcodecUnit.h"
#include "WindowsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The texts come first (the windows take them when made); the table builder escapes through
// textcodec.so.
struct PolishTexts
{
    // C++ builds base classes before members, so deriving the fixture from this struct puts the
    // loading ahead of the window members. Moved into SetUp it would run after the windows exist.
    PolishTexts()
    {
        LoadPolishTexts();
        // The function-local static runs its lambda once per process, however many tests build the
        // fixture, whereas the texts above are loaded for each one.
        static const bool bound = [] {
            InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
            return true;
        }();
        (void)bound;
    }
};

// Each test gets a new fixture, so records, windows and scripted answers do not carry over. A test
// queues answers in FUi, calls a window's handler or sends it keys, then checks the item, the
// questions recorded and, in most tests, that the script was used up. Answers are queued before
// the call that needs them, because the question is asked inside that call.
class EquipmentWindows : public testing::Test, private PolishTexts
{
protected:
    // The default locale belongs to the whole process, which is why TearDown sets it back to C:
    // left Polish, it would reach tests run later.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // The list takes ownership of the item, and the reference returned stays usable while FRecord
    // holds it. The document number is derived from the name: "Krzesło" gives "FV/Krzesło", with a
    // slash, so a search for "fv 9" cannot match it.
    TEquipmentRecordItem& Add(const QString& name)
    {
        auto* item = static_cast<TEquipmentRecordItem*>(
            FRecord.Items->AddItem(std::make_unique<TEquipmentRecordItem>()));
        item->Name.SetAsString(name);
        item->DocumentSeqNo.SetAsString(u"FV/"_s + name);
        return *item;
    }
    // The window works on the fixture's own record, so a test can read in FRecord what the list
    // did. The record is set before the controls are refreshed, and items added before this call
    // show up as rows.
    void Open()
    {
        FWnd.ExternalObject = &FRecord;
        FWnd.UpdateControls(2);
    }

    // Members are built from top to bottom, and the windows below are handed FUi, the calendar,
    // the item window and the export windows in their constructors. Keep each one declared above
    // those that take it.
    ScriptedUi FUi;
    TCalendarWnd FCalendar;
    TEquipmentRecordItemWnd FItemWnd{FUi, FCalendar};
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TSaveHtmlBookWnd FHtml{FUi};
    TSaveXlsBookWnd FXls{FUi};
    TSaveCsvBookWnd FCsv{FUi};
    LedgerDatabase FDb;
    TEquipmentRecordWnd FWnd{FUi, FPrinting, FSignature, FItemWnd, {FHtml, FXls, FCsv}};
    TEquipmentRecord FRecord;
};

TEST_F(EquipmentWindows, ItemDialogAsksAboutIncompleteData)
{
    TEquipmentRecordItem item;
    // A reason on an item that is not liquidated: its field must be disabled, and the text must
    // still be there after the cancel at the end.
    item.LiquidationReason.SetAsString(u"stary powód"_s);
    FItemWnd.FItem = &item;
    FItemWnd.LoadControls();
    EXPECT_FALSE(FItemWnd.ELiquidationReason->isEnabled());
    FItemWnd.EPrice->setText(u"1 234,56"_s);
    // The position is taken from the leading digits: "12a" ends up as 12.
    FItemWnd.EBookItemPos->setText(u"12a"_s);
    // No document number: No keeps the dialog open with the values written.
    FUi.AnswerMessage(kIdNo);
    // The item lacks a name too, yet one answer is enough, since the first No ends the questions.
    FItemWnd.BOKClick();
    EXPECT_EQ(item.Price.GetValue(), FloatToCurr(1234.56));
    EXPECT_EQ(item.BookItemPos.GetValue(), 12u);
    // Both questions answered Yes, then a liquidation without date.
    FItemWnd.CBLiquidated->click();
    EXPECT_TRUE(FItemWnd.ELiquidationReason->isEnabled());
    // Zero stands for no date. The click has made the item liquidated, so the missing date brings
    // a third question after those on the name and the document number.
    FItemWnd.LiquidationDateFrame->SetDate(0.0);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdNo);
    FItemWnd.BOKClick();
    // The count is in UTF-16 units, one for each Polish letter here, and equals the length of the
    // literal; change both together.
    EXPECT_EQ(FUi.Questions().back().Text.left(35), u"Jeżeli wyposażenie uległo likwidacj"_s);
    // Cancel gives back everything the dialog wrote.
    FItemWnd.BCancelClick();
    // The first refused save had already written 1234.56 into the item, so cancel has to return to
    // the state at loading, not merely undo the last attempt.
    EXPECT_EQ(item.Price.GetValue(), Currency());
    EXPECT_FALSE(item.Liquidated.GetValue());
    EXPECT_EQ(item.LiquidationReason.GetValue(), u"stary powód"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // The fields are enabled or disabled while loading, so the item is loaded again after it gets
    // a book item id; its position can then no longer be edited.
    item.BookItemId.SetValue(77u);
    FItemWnd.LoadControls();
    EXPECT_FALSE(FItemWnd.EBookItemPos->isEnabled());
    SaveScreenshot(FItemWnd, u"EquipmentRecordItemWnd"_s);
}

// What is written into the item as its window is left (as a field writes what it holds when it
// is left) goes with the rest: every way out but "Zapisz" leaves the item as it was loaded.
TEST_F(EquipmentWindows, LeavingTheItemWindowPutsBackWhatItsLeavingWrote)
{
    const struct
    {
        const char* Name;
        std::function<void(TEquipmentRecordItemWnd&)> Leave;
    } ways[] = {
        {"Anuluj", [](TEquipmentRecordItemWnd& w) { w.BCancelClick(); }},
        {"Esc", [](TEquipmentRecordItemWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"×", [](TEquipmentRecordItemWnd& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        TEquipmentRecordItem item;
        item.Name.SetAsString(u"Biurko"_s);
        FItemWnd.FItem = &item;
        FItemWnd.LoadControls();
        // QDialog turns a close into a reject only while it is visible, so the window is really
        // shown before each way out.
        FItemWnd.show();
        QApplication::processEvents();
        // Context object of the connection below: it dies at the end of the pass and takes the
        // connection with it. Without it the lambda of an earlier pass would stay connected and
        // write to an item that is gone.
        const QObject leaving;
        // Stands in for a field that writes as the window is left. The name becomes "Szafa" while
        // finished is being emitted, so the item has to be put back after that signal; restoring
        // it earlier would leave "Szafa" behind.
        QObject::connect(&FItemWnd, &QDialog::finished, &leaving,
                         [&item] { item.Name.SetAsString(u"Szafa"_s); });
        way.Leave(FItemWnd);
        EXPECT_FALSE(FItemWnd.isVisible());
        EXPECT_EQ(item.Name.GetValue(), u"Biurko"_s);
    }
    EXPECT_TRUE(FUi.Questions().empty());
}

TEST_F(EquipmentWindows, AddEditAndSearch)
{
    Add(u"Biurko abc"_s);
    TEquipmentRecordItem& chair = Add(u"Krzesło"_s);
    // A reason left on an item in use must not show in the list: columns 7 and 8 read "n/d" for
    // it.
    chair.Liquidated.SetValue(false);
    chair.LiquidationReason.SetAsString(u"kradzież"_s);
    Open();
    TEquipmentRecordItemsFrame& frame = *FWnd.ItemsFrame;
    ASSERT_EQ(frame.GetCount(), 2);
    EXPECT_EQ(Cell(*frame.ListView, 1, 8), u"n/d"_s);
    EXPECT_EQ(Cell(*frame.ListView, 1, 7), u"n/d"_s);

    // A new item cancelled adds nothing; one saved is appended.
    FUi.AnswerModal(QDialog::Rejected);
    frame.AddNew();
    EXPECT_EQ(frame.GetCount(), 2);
    // The callback plays the user while the dialog is open, and what it returns is the dialog's
    // result.
    FUi.AnswerModal([](QDialog& dialog) {
        // A cast to a reference throws when another dialog is opened, so the wrong window cannot
        // pass unnoticed.
        auto& item = dynamic_cast<TEquipmentRecordItemWnd&>(dialog);
        item.EDocumentSeqNo->setText(u"FV 9"_s);
        item.EName->setText(u"Szafa"_s);
        item.EPrice->setText(u"850"_s);
        item.BOKClick();
        // Hands on the result the save itself set instead of claiming success. Name and document
        // number are filled in, so no question needs an answer.
        return item.result();
    });
    frame.AddNew();
    ASSERT_EQ(frame.GetCount(), 3);
    EXPECT_EQ(FRecord.Items->GetActiveCount(), 3);
    EXPECT_EQ(Cell(*frame.ListView, 2, 5), u"850,00"_s);
    // Inserted means not stored yet: the item is in the record's list but has not been saved.
    EXPECT_TRUE(FRecord.Items->GetItem(2)->Inserted());

    // Index 1 searches the names and index 0 the document numbers, both regardless of case: "ABC"
    // finds "Biurko abc" in row 0, "fv 9" finds "FV 9" in row 2.
    frame.CBSearchField->setCurrentIndex(1);
    frame.ESearchPhrase->setText(u"ABC"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(0).GetChecked());
    frame.CBSearchField->setCurrentIndex(0);
    frame.ESearchPhrase->setText(u"fv 9"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(2).GetChecked());
    // One tick after two searches: the second search cleared the one set by the first.
    EXPECT_EQ(frame.GetCheckedCount(), 1);
    SaveScreenshot(FWnd, u"EquipmentRecordWnd"_s);

    // Deleting asks once and takes the ticked row, here the item just added.
    FUi.AnswerMessage(kIdYes);
    frame.BDeleteClick();
    EXPECT_EQ(frame.GetCount(), 2);
    EXPECT_EQ(FRecord.Items->GetActiveCount(), 2);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(EquipmentWindows, CloseWithNothingUnsavedAsksNothing)
{
    Open();
    FWnd.BCancelClick();
    EXPECT_TRUE(FUi.Questions().empty());
    // Saving a caller's record stores nothing here but still ends in a commit.
    Open();
    FWnd.BSaveClick();
    // The count runs over the whole test, so it also shows that the cancel above committed
    // nothing.
    EXPECT_EQ(FDb.Commits, 1);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(EquipmentWindows, ExportsWriteTheChosenFiles)
{
    TEquipmentRecordItem& item = Add(u"Żółte biurko"_s);
    item.AcquisitionDate.SetValue(EncodeDate(2024, 3, 1));
    item.Price.SetValue(FloatToCurr(1234.5));
    Open();
    TempDir dir;
    FUi.AnswerModal(SaveFileAnswer(dir.File(u"w.xls"_s), true));
    FWnd.popXLSClick();
    // The number keeps a decimal point although the default locale is Polish, which would write
    // 1234,5.
    EXPECT_TRUE(dir.Read(u"w.xls"_s).contains("<Data ss:Type=\"Number\">1234.5</Data>"));
    EXPECT_EQ(FUi.Questions().back().Text, dir.File(u"w.xls"_s));

    FUi.AnswerModal(SaveFileAnswer(dir.File(u"w.html"_s), false));
    FWnd.popHTMLClick();
    // Decoding the bytes as UTF-8 makes the check cover the encoding: in another one the Polish
    // letters would not match.
    EXPECT_TRUE(QString::fromUtf8(dir.Read(u"w.html"_s)).contains(u"Żółte biurko"_s));

    FUi.AnswerModal([&](QDialog& dialog) {
        auto& save = dynamic_cast<TSaveCsvBookWnd&>(dialog);
        save.SetPath(dir.File(u"w.csv"_s));
        save.RBOther->setChecked(true);
        save.EOther->clear();
        // Index 1 gives the decimal point. With fields separated by commas, a decimal comma would
        // split 1234,5 into two fields.
        save.CBDecimalSeparator->setCurrentIndex(1);
        SaveScreenshot(save, u"SaveCsvBookWnd"_s);
        return int(QDialog::Accepted);
    });
    FWnd.popCSVClick();
    const QByteArray csv = dir.Read(u"w.csv"_s);
    // "Inny:" with an empty edit separates by commas.
    EXPECT_TRUE(csv.contains(",1234.5,0,n/d,n/d\r\n")) << csv.toStdString();

    FUi.AnswerModal(QDialog::Rejected);
    FWnd.popHTMLClick();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The item's dates are typed like every date, and Enter in a field neither saves nor closes the
// window: only "Zapisz" does.
TEST_F(EquipmentWindows, ItemDatesAreTypedAndEnterSavesNothing)
{
    TEquipmentRecordItem item;
    item.Name.SetAsString(u"Wiertarka"_s);
    item.DocumentSeqNo.SetAsString(u"FV 7"_s);
    FItemWnd.FItem = &item;
    FItemWnd.LoadControls();
    FItemWnd.show();
    FItemWnd.activateWindow();
    FItemWnd.CBLiquidated->click();
    struct DateCase
    {
        TTDateFrame* Frame;
        // A reference to the item's own property, so reading it after the key press gives the
        // value of that moment.
        const TDateProperty& Stored;
    };
    for (const DateCase& c : {DateCase{FItemWnd.AcquisitionDateFrame, item.AcquisitionDate},
                              DateCase{FItemWnd.LiquidationDateFrame, item.LiquidationDate}}) {
        SCOPED_TRACE(c.Frame->objectName().toStdString());
        ASSERT_FALSE(c.Frame->EDate->isReadOnly()) << "the date can be typed";
        const TDateTime before = c.Stored.GetValue();
        TypeOver(*c.Frame->EDate, u"16.06.2026"_s);
        QTest::keyClick(c.Frame->EDate, Qt::Key_Return);
        EXPECT_TRUE(FItemWnd.isVisible()) << "Enter closes nothing";
        EXPECT_EQ(c.Stored.GetValue(), before) << "Enter saves nothing";
        // The frame already gives the typed date while the item keeps the old one; the two meet
        // when "Zapisz" is pressed.
        EXPECT_EQ(c.Frame->TakenDate(), EncodeDate(2026, 6, 16));
    }
    // A liquidated item without a reason would bring up the question on incomplete data, and no
    // answer is queued for it.
    FItemWnd.ELiquidationReason->setText(u"zużycie"_s);
    FItemWnd.EName->setFocus();
    QTest::keyClick(FItemWnd.EName, Qt::Key_Return);
    EXPECT_TRUE(FItemWnd.isVisible());
    FItemWnd.BOK->setFocus();
    QTest::keyClick(FItemWnd.BOK, Qt::Key_Return);
    EXPECT_FALSE(FItemWnd.isVisible()) << "Enter on Zapisz presses it";
    EXPECT_EQ(item.AcquisitionDate.GetValue(), EncodeDate(2026, 6, 16));
    EXPECT_EQ(item.LiquidationDate.GetValue(), EncodeDate(2026, 6, 16));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A liquidation before the purchase cannot be: typed, it is refused beside the field, naming the
// purchase date, and nothing is stored; the same day is taken. With the purchase moved past it
// afterwards, "Zapisz" refuses it, naming the field.
TEST_F(EquipmentWindows, ALiquidationBeforeThePurchaseIsRefused)
{
    TEquipmentRecordItem item;
    item.Name.SetAsString(u"Wiertarka"_s);
    item.DocumentSeqNo.SetAsString(u"FV 7"_s);
    item.AcquisitionDate.SetValue(EncodeDate(2026, 6, 16));
    FItemWnd.FItem = &item;
    FItemWnd.LoadControls();
    FItemWnd.show();
    FItemWnd.activateWindow();
    FItemWnd.CBLiquidated->click();
    FItemWnd.ELiquidationReason->setText(u"zużycie"_s);
    QLineEdit& liquidation = *FItemWnd.LiquidationDateFrame->EDate;
    TInputGuard& guard = *TInputGuard::Of(liquidation);
    TypeOver(liquidation, u"15.06.2026"_s);
    // Settling judges the typed text at once, without leaving the field.
    EXPECT_FALSE(guard.Settle());
    EXPECT_TRUE(guard.Refusal().contains(u"data nabycia (16.06.2026)"_s))
        << guard.Refusal().toStdString();
    // The refusal is a message with OK alone. The save stops before writing anything, so even the
    // ticked liquidation does not reach the item.
    FUi.AnswerMessage(kIdOk);
    FItemWnd.BOKClick();
    EXPECT_TRUE(FItemWnd.isVisible());
    EXPECT_FALSE(item.Liquidated.GetValue());
    EXPECT_EQ(item.LiquidationDate.GetValue(), 0.0);

    TypeOver(liquidation, u"16.06.2026"_s);
    EXPECT_TRUE(guard.Settle()) << guard.Refusal().toStdString();
    QLineEdit& acquisition = *FItemWnd.AcquisitionDateFrame->EDate;
    // The order matters: 20 June is later than the liquidation on 16 June and keeps the window
    // open for the second round, where 1 June is accepted and closes it.
    for (const auto& [acquired, stored] :
         {std::pair{u"20.06.2026"_s, false}, std::pair{u"1.06.2026"_s, true}}) {
        SCOPED_TRACE(acquired.toStdString());
        TypeOver(acquisition, acquired);
        // The purchase date is valid in its own field; the clash with the liquidation comes out on
        // saving.
        ASSERT_TRUE(TInputGuard::Of(acquisition)->Settle());
        const std::size_t asked = FUi.Questions().size();
        if (!stored)
            FUi.AnswerMessage(kIdOk);
        FItemWnd.BOKClick();
        EXPECT_EQ(FItemWnd.isVisible(), !stored);
        EXPECT_EQ(item.Liquidated.GetValue(), stored);
        // Compared with the count before the save: one message more when refused, none when
        // stored.
        ASSERT_EQ(FUi.Questions().size(), asked + (stored ? 0 : 1));
        if (!stored) {
            EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
                u"Nie zapisano: pole „Data likwidacji” – „16.06.2026” to dzień wcześniejszy niż "
                u"data nabycia (20.06.2026)."_s))
                << FUi.Questions().back().Text.toStdString();
        }
    }
    EXPECT_EQ(item.LiquidationDate.GetValue(), EncodeDate(2026, 6, 16));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
