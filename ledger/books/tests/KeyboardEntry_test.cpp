// A month of entries typed by keyboard alone into the book's entry editor, shown as a user sees
// it: dates typed and reached by Tab, Enter from field to field, Ctrl+Enter to save, Esc asking
// before a changed entry is dropped. What was typed is checked in the stored book.
#include "BookItemWnd.h"
#include "BookItemsFrame.h"
#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "CustomerFrame.h"
#include "PrintingTestEnvironment.h"
#include "ShellServices.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "VatItemsFrame.h"
#include "VatRecordFrame.h"
#include "WindowsTestSupport.h"
#include <QPushButton>

#include "AmountFunctions.h"
#include "AppSettings.h"
#include "Book.h"
#include "CodeLists.h"
#include "DateTimeFormat.h"
#include "EquipmentRecord.h"
#include "MultiStorage.h"
#include "NumberUtils.h"
#include "VatItem.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct TypedEntry
{
    bool Sales;
    const char16_t* Date; // as typed: day and month take the current year
    TDateTime Stored;
    const char16_t* Number;
    const char16_t* Description;
    const char16_t* Amount; // typed over the field's "0,00"
    double StoredAmount;
    const char16_t* Customer;
    const char16_t* Address;
    const char16_t* VatId;
};

QWidget* Focused()
{
    return QApplication::focusWidget();
}

// Typed one character at a time as the keyboard sends it (Polish letters too, which the test
// library's key table does not know).
void Type(const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(Focused(), &press);
        QApplication::sendEvent(Focused(), &release);
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), key, modifiers);
}

// Enter until the field has the focus; false when it never comes.
bool EnterUntil(const QWidget* field)
{
    for (int i = 0; i < 30 && Focused() != field; ++i)
        Press(Qt::Key_Return);
    return Focused() == field;
}

class KeyboardEntryScenario : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }

    void SetUp() override
    {
        RecreateSettings();
        FUi.SetNow(QDateTime(QDate(2026, 1, 28), QTime(10, 0)));
        EquipmentRecord();
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = FFolder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
    }

    void TearDown() override { SetShellUi(nullptr); }

    // The editor shown and active, so that keys go where a user's would.
    static TBookItemWnd& Shown(QDialog& dialog)
    {
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        return editor;
    }

    LedgerDatabase FDb;
    QTemporaryDir FFolder;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
};

TEST_F(KeyboardEntryScenario, AMonthOfEntriesTypedByKeyboardAlone)
{
    auto book = MakeStoredBook(2026, 1, false);
    const std::uint32_t id = book->Id();
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = id;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;

    const TypedEntry entries[] = {
        {true, u"5.01", EncodeDate(2026, 1, 5), u"FV/1/01/2026", u"Sprzedaż usług", u"150", 150,
         u"Odbiorca sp. z o.o.", u"ul. Długa 1\n00-001 Warszawa", u""},
        {false, u"07.01.2026", EncodeDate(2026, 1, 7), u"F/2026/11", u"Zakup materiałów",
         u"1234,56", 1234.56, u"Hurtownia Łódź", u"", u"7251801126"},
        {true, u"19.1", EncodeDate(2026, 1, 19), u"FV/2/01/2026", u"Sprzedaż towarów", u"99,9",
         99.90, u"Jan Kowalski", u"ul. Krótka 2", u""},
        {false, u"31.01.26", EncodeDate(2026, 1, 31), u"R/77", u"Paliwo", u"0,01", 0.01,
         u"Stacja paliw", u"", u"5260250274"},
    };
    for (const TypedEntry& typed : entries) {
        FUi.AnswerModal([&typed](QDialog& dialog) {
            TBookItemWnd& editor = Shown(dialog);
            // The editor starts on the document number; the date is one Shift+Tab away.
            EXPECT_EQ(Focused(), editor.EDocumentSeqno);
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), editor.EventDateFrame->EDate);
            Type(QString::fromUtf16(typed.Date));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EDocumentSeqno);
            EXPECT_EQ(editor.EventDateFrame->EDate->text(),
                      DateToStr(typed.Stored, FormatSettingsFromLocale()));
            Type(QString::fromUtf16(typed.Number));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EKsefNo);
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EEventDescription);
            Type(QString::fromUtf16(typed.Description));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EAmount);
            Type(QString::fromUtf16(typed.Amount));
            // Enter passes the buttons on the way without pressing them (no proportional
            // settlement, no template), then reaches the contractor.
            EXPECT_TRUE(EnterUntil(editor.CustomerFrame->EName));
            Type(QString::fromUtf16(typed.Customer));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.CustomerFrame->MAddress);
            // The address takes Enter as a new line; Tab leaves it.
            const QStringList lines = QString::fromUtf16(typed.Address).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    Press(Qt::Key_Return);
                Type(lines[i]);
            }
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focused(), editor.CustomerFrame->ENIP);
            Type(QString::fromUtf16(typed.VatId));
            SaveScreenshot(editor, u"book-entry-typed"_s);
            Press(Qt::Key_Return, Qt::ControlModifier);
            EXPECT_FALSE(editor.isVisible());
            return editor.result();
        });
        (typed.Sales ? grid.AAddSales : grid.AAddPurchase)->trigger();
    }

    // Esc on a changed entry asks: No keeps it open, Yes drops it. Unchanged, it closes at once.
    FUi.AnswerMessage(7);
    FUi.AnswerMessage(6);
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        Type(u"FV/9/01/2026"_s);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(editor.isVisible());
        Press(Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddSales->trigger();
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(grid.RowCount(), 4);

    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    const TBookItemsList& items = *stored.Months->FindMonth(1)->Items;
    ASSERT_EQ(items.GetActiveCount(), 4);
    for (const TypedEntry& typed : entries) {
        SCOPED_TRACE(QString::fromUtf16(typed.Number).toStdString());
        const TBookItem* entry = nullptr;
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->DocumentSeqNo.GetAsString() == QString::fromUtf16(typed.Number))
                entry = items.GetItem(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->EventDate.GetValue(), typed.Stored);
        EXPECT_EQ(entry->EventDescription.GetAsString(), QString::fromUtf16(typed.Description));
        EXPECT_EQ(entry->Amount.GetValue(), FloatToCurr(typed.StoredAmount).Raw());
        EXPECT_EQ(IsRevenueBookAccount(std::int32_t(entry->Account.GetValue())), typed.Sales);
        EXPECT_EQ(entry->CustomerObject->Name.GetAsString(), QString::fromUtf16(typed.Customer));
        EXPECT_EQ(entry->CustomerObject->Address.GetAsString(), QString::fromUtf16(typed.Address));
        EXPECT_EQ(entry->CustomerObject->VatId.GetAsString(), QString::fromUtf16(typed.VatId));
    }
}

} // namespace

namespace {

// The keys of a VAT line "as in the book", its net amount typed over.
void TypeVatLine(TBookItemWnd& editor)
{
    TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
    editor.EAmount->setFocus(Qt::TabFocusReason);
    Type(u"100"_s);
    lines.BAsInBook->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    ASSERT_EQ(lines.ListView->Items().Count(), 1);
    TSmartListItem& line = lines.ListView->Items().Items(0);
    auto* net = qobject_cast<QLineEdit*>(Focused());
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->selectedText(), line.GetValues(0).toString());
    Type(u"150"_s);
    EXPECT_EQ(line.GetValues(0).toString(), u"150"_s);
    // VAT and gross follow the net as it is typed, at the line's rate.
    const double rate = StrToVatRate(line.GetValues(1).toString());
    EXPECT_EQ(line.GetValues(3).toString(),
              CurrencyToText(FloatToCurr(150 * (1 + rate / 100)), 2, true, false));
    Press(Qt::Key_Return);
    EXPECT_NE(Focused(), net);
    EXPECT_TRUE(editor.isVisible());
    // The rate typed over: VAT and gross follow it too, and so does the line.
    lines.ListView->FocusCell(0, 1);
    auto* rateEdit = qobject_cast<QLineEdit*>(Focused());
    ASSERT_NE(rateEdit, nullptr);
    rateEdit->selectAll();
    Type(u"8"_s);
    EXPECT_EQ(line.GetValues(2).toString(), u"12,00"_s);
    EXPECT_EQ(line.GetValues(3).toString(), u"162,00"_s);
    const TVatItem& stored = *lines.List()->GetItem(0);
    EXPECT_EQ(stored.NetValue.GetValue(), FloatToCurr(150).Raw());
    EXPECT_EQ(stored.TaxAmount.GetValue(), FloatToCurr(12).Raw());
    EXPECT_EQ(stored.GrossValue.GetValue(), FloatToCurr(162).Raw());
    SaveScreenshot(editor, u"book-entry-vat-line-typed"_s);
    // The row button computes back from a gross typed over.
    line.SetValues(3, u"216,00"_s);
    for (const auto& action : lines.ListView->UserActions())
        if (action->Hint == u"Oblicz od wartości brutto"_s)
            action->OnTrigger(*lines.ListView, line, *action);
    EXPECT_EQ(line.GetValues(0).toString(), u"200,00"_s);
    EXPECT_EQ(line.GetValues(2).toString(), u"16,00"_s);
}

// A VAT line by keyboard: the line made "as in the book" takes the focus in its net amount,
// typing replaces the amount shown, and Enter leaves the cell for the next one without pressing
// any button.
TEST_F(KeyboardEntryScenario, VatLineTypedOverByKeyboard)
{
    auto book = MakeStoredBook(2026, 1, true);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    FUi.AnswerModal([](QDialog& dialog) {
        TypeVatLine(Shown(dialog));
        return 2;
    });
    wnd.BookItemsFrame->AAddSales->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
