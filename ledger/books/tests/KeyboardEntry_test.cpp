// A month of entries typed by keyboard alone into the book's entry editor, shown as a user sees
// it: dates typed and reached by Tab, Enter from field to field, Ctrl+Enter to save, Esc asking
// before a changed entry is dropped. What was typed is checked in the stored book.
#include "BookItemWnd.h"
#include "BookItemsFrame.h"
#include "BookMonthsFrame.h"
#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "CloseQuestion.h"
#include "CustomerFrame.h"
#include "InputGuard.h"
#include "JpkV7Builder.h"
#include "PrintingTestEnvironment.h"
#include "ProportionalTaxSettlementWnd.h"
#include "SchemaValidation.h"
#include "SelectQuery.h"
#include "ShellServices.h"
#include "SmartListCellDelegate.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecordFrame.h"
#include "WindowsTestSupport.h"
#include "XsdLines.h"
#include <QPushButton>
#include <QRadioButton>

#include "AmountFunctions.h"
#include "AppSettings.h"
#include "Book.h"
#include "CodeLists.h"
#include "Company.h"
#include "DateTimeFormat.h"
#include "EquipmentRecord.h"
#include "MultiStorage.h"
#include "NumberUtils.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Drives the entry editor, the book window and the proportional settlement with synthesized key
// events, then checks the grid, the book read back from storage and the JPK_V7M file. Modal
// dialogs and messages are scripted: a test queues its answers in FUi first, then triggers the
// action, and the queued lambda works on the dialog while that action is still running. The key
// helpers send to whichever widget has the focus, so an editor has to be shown and active before
// anything is typed, which Shown sees to. Refused input and dropped entries are checked as closely
// as saved ones, and ScriptUsedUp proves that each queued dialog and answer was really asked for.
struct TypedEntry
{
    bool Sales;
    const char16_t* Date; // as typed: day and month take the current year
    // The date expected once the typed text is understood: "5.01" and "31.01.26" must become
    // 2026-01-05 and 2026-01-31.
    TDateTime Stored;
    const char16_t* Number;
    const char16_t* Description;
    const char16_t* Amount; // typed over the field's "0,00"
    // Kept beside the text because the text is Polish, with a decimal comma, and must not be
    // parsed here by the code under test.
    double StoredAmount;
    const char16_t* Customer;
    const char16_t* Address;
    const char16_t* VatId;
};

QWidget* Focused()
{
    // Null when no widget of the application has the focus, so the helpers below need an active
    // window first.
    return QApplication::focusWidget();
}

// Typed one character at a time as the keyboard sends it (Polish letters too, which the test
// library's key table does not know).
void Type(const QString& text)
{
    // The focus is looked up anew for every event, so if a character moves the focus the rest of
    // the text follows it, as with a real keyboard. sendEvent delivers at once, so the effect of
    // the text can be checked as soon as Type returns. An empty text sends nothing.
    for (const QChar character : text) {
        // The character travels only as the event's text; the key code says nothing. A widget that
        // reacts to key codes, such as one waiting for Enter or Esc, needs Press instead.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(Focused(), &press);
        QApplication::sendEvent(Focused(), &release);
    }
}

// For keys that act by their code: Enter, Tab, Esc, Space and combinations with Ctrl or Shift. One
// call is a full press and release.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), key, modifiers);
}

// Enter until the field has the focus; false when it never comes.
bool EnterUntil(const QWidget* field)
{
    // The focus is checked before each press, so a field already reached gets no extra Enter. The
    // limit of 30 ends the walk when the focus goes round without meeting the field.
    for (int i = 0; i < 30 && Focused() != field; ++i)
        Press(Qt::Key_Return);
    return Focused() == field;
}

class KeyboardEntryScenario : public testing::Test
{
protected:
    // Runs once, before the first test of the suite; what belongs to a single test is in SetUp.
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }

    void SetUp() override
    {
        RecreateSettings();
        // A fixed clock on 28 January 2026, so that a date typed without its year can be compared
        // with a fixed 2026 date whenever the tests run.
        FUi.SetNow(QDateTime(QDate(2026, 1, 28), QTime(10, 0)));
        EquipmentRecord();
        // The shell gets a pointer to a member of this fixture, which is why TearDown has to take
        // it back.
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = FFolder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
    }

    // TearDown runs before the fixture's members are destroyed, so the shell never holds a pointer
    // to a dead FUi.
    void TearDown() override { SetShellUi(nullptr); }

    // The editor shown and active, so that keys go where a user's would.
    static TBookItemWnd& Shown(QDialog& dialog)
    {
        // The cast is unchecked: use this only in an answer queued for an action that opens the
        // entry editor.
        auto& editor = static_cast<TBookItemWnd&>(dialog);
        editor.show();
        // Keys sent before the window is active would find no focused widget or the wrong one.
        // EXPECT is used because ASSERT needs a function returning void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        return editor;
    }

    // googletest builds a new fixture for each test, so these members are new each time. They are
    // destroyed in reverse order, which leaves FDb until last.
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
    // The window is handed only the id of the stored book, and it has to be set before
    // UpdateControls.
    wnd.ObjectId = id;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;

    // Each entry types its date in another form: without a year, in full, with a one-digit month,
    // with a two-digit year. The amounts vary likewise, down to 0,01. Sales have an address and no
    // VAT id, purchases the reverse, so both empty fields are covered.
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
        // Queued before the action is triggered, because trigger() does not return until the
        // editor has been answered. Capturing typed by reference is fine for the same reason: the
        // lambda is used within this turn of the loop.
        FUi.AnswerModal([&typed](QDialog& dialog) {
            TBookItemWnd& editor = Shown(dialog);
            // The editor starts on the document number; the date is one Shift+Tab away.
            EXPECT_EQ(Focused(), editor.EDocumentSeqno);
            // Going back with Shift+Tab also shows that the date comes just before the number in
            // the tab order.
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), editor.EventDateFrame->EDate);
            // Nothing is selected first: the typed date has to replace the one already in the
            // field, otherwise the comparison below fails.
            Type(QString::fromUtf16(typed.Date));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EDocumentSeqno);
            // Whatever form was typed, leaving the field must show the full date in the locale's
            // format.
            EXPECT_EQ(editor.EventDateFrame->EDate->text(),
                      DateToStr(typed.Stored, FormatSettingsFromLocale()));
            Type(QString::fromUtf16(typed.Number));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EKsefNo);
            // The KSeF number is left empty; Enter simply passes it.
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
            // Closing is the sign of a successful save here: an editor that refuses its input
            // stays visible, as the tests of refused numbers show.
            EXPECT_FALSE(editor.isVisible());
            // The editor's own result is handed back, so the action that opened it carries on as
            // the keys decided.
            return editor.result();
        });
        (typed.Sales ? grid.AAddSales : grid.AAddPurchase)->trigger();
    }

    // Esc on a changed entry asks: No keeps it open, Yes drops it. Unchanged, it closes at once.
    FUi.AnswerMessage(7);
    // Answers are used in the order queued: 7 goes to the first Esc, after which the editor is
    // still open, and 6 to the second, which closes it.
    FUi.AnswerMessage(6);
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        // Typed straight into the document number, where the editor starts. One changed field is
        // enough to make Esc ask.
        Type(u"FV/9/01/2026"_s);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(editor.isVisible());
        Press(Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddSales->trigger();
    // No message answer is queued for this one, since an untouched editor must close without a
    // question.
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    // Four saved entries and nothing from the two editors left with Esc.
    EXPECT_EQ(grid.RowCount(), 4);
    // Yes throws the typed entry away: a hurried Enter answers No.
    int discardQuestions = 0;
    // FUi keeps all the messages it was asked during the test, so the ones about unsaved changes
    // are picked out by their opening words.
    for (const ScriptedUi::Asked& asked : FUi.Questions())
        if (asked.Text.startsWith(u"Wprowadzone zmiany nie zostały zapisane."_s)) {
            ++discardQuestions;
            EXPECT_TRUE(asked.Flags & MessageFlags::kDefaultButton2);
        }
    // Both come from the changed entry, one for each Esc; the untouched purchase adds none.
    EXPECT_EQ(discardQuestions, 2);

    // A separate book object read by id: the checks below see what reached storage, not what the
    // window still holds in memory.
    TBook stored;
    stored.SetId(id);
    stored.Retrieve(0);
    const TBookItemsList& items = *stored.Months->FindMonth(1)->Items;
    // ASSERT, because the lookups below mean little if entries are missing.
    ASSERT_EQ(items.GetActiveCount(), 4);
    for (const TypedEntry& typed : entries) {
        SCOPED_TRACE(QString::fromUtf16(typed.Number).toStdString());
        const TBookItem* entry = nullptr;
        // Found by document number, so the test does not depend on the order in which the entries
        // are stored.
        for (int i = 0; i < items.GetCount(); ++i)
            if (items.GetItem(i)->DocumentSeqNo.GetAsString() == QString::fromUtf16(typed.Number))
                entry = items.GetItem(i);
        // Stops before the pointer is used; the trace above says which number was not found.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->EventDate.GetValue(), typed.Stored);
        EXPECT_EQ(entry->EventDescription.GetAsString(), QString::fromUtf16(typed.Description));
        // Compared as Currency and not as double, since an amount such as 1234.56 has no exact
        // binary form.
        EXPECT_EQ(entry->Amount.GetValue(), FloatToCurr(typed.StoredAmount));
        // The entry has no sales flag of its own to compare: its account tells whether it came
        // from the sales or the purchase action.
        EXPECT_EQ(IsRevenueBookAccount(std::int32_t(entry->Account.GetValue())), typed.Sales);
        EXPECT_EQ(entry->CustomerObject->Name.GetAsString(), QString::fromUtf16(typed.Customer));
        // The line break typed with Enter must come back as "\n", and an address not typed as an
        // empty string.
        EXPECT_EQ(entry->CustomerObject->Address.GetAsString(), QString::fromUtf16(typed.Address));
        EXPECT_EQ(entry->CustomerObject->VatId.GetAsString(), QString::fromUtf16(typed.VatId));
    }
}

} // namespace

namespace {

// The keys of a VAT line "as in the book", its net amount typed over.
void TypeVatLine(TBookItemWnd& editor)
{
    // A function of its own because ASSERT needs one returning void, while the modal answer that
    // calls it returns int.
    TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
    // Focus given for the Tab reason makes a QLineEdit select its text, so "100" replaces the
    // amount shown and is not added to it.
    editor.EAmount->setFocus(Qt::TabFocusReason);
    Type(u"100"_s);
    lines.BAsInBook->setFocus(Qt::TabFocusReason);
    // Here Enter does press the button, as the new line proves, unlike the buttons that Enter
    // passes on its way from the amount to the contractor.
    Press(Qt::Key_Return);
    ASSERT_EQ(lines.ListView->Items().Count(), 1);
    TSmartListItem& line = lines.ListView->Items().Items(0);
    // The cast gives null when the focus is anywhere but in a line edit, for example when it
    // stayed on the button.
    auto* net = qobject_cast<QLineEdit*>(Focused());
    ASSERT_NE(net, nullptr);
    // The whole amount has to be selected, or the typed figure would be mixed with the old one.
    EXPECT_EQ(net->selectedText(), line.GetValues(0).toString());
    Type(u"150"_s);
    // While the cell is being edited the line holds the text as typed; "150,00" would mean it was
    // reformatted under the cursor.
    EXPECT_EQ(line.GetValues(0).toString(), u"150"_s);
    // VAT and gross follow the net as it is typed, at the line's rate.
    const double rate = StrToVatRate(line.GetValues(1).toString());
    // The rate is read from the line and not assumed. With 23 the gross would be 150 * 1.23 =
    // 184,50.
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
    // 150 at 8 % gives 12,00 of VAT and 162,00 gross, with the net left as it was typed.
    EXPECT_EQ(line.GetValues(2).toString(), u"12,00"_s);
    EXPECT_EQ(line.GetValues(3).toString(), u"162,00"_s);
    // The stored item behind the line follows each key, before the cell is left and before the
    // editor is saved.
    const TVatItem& stored = *lines.List()->GetItem(0);
    EXPECT_EQ(stored.NetValue.GetValue(), FloatToCurr(150));
    EXPECT_EQ(stored.TaxAmount.GetValue(), FloatToCurr(12));
    EXPECT_EQ(stored.GrossValue.GetValue(), FloatToCurr(162));
    SaveScreenshot(editor, u"book-entry-vat-line-typed"_s);
    // The row button computes back from a gross typed over.
    line.SetValues(3, u"216,00"_s);
    // The action is found by its hint. If none matched, nothing would run and the two checks below
    // would fail on the old values.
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

namespace {

// A stored purchase as an imported e-invoice leaves it: KSeF number, a contractor with a
// two-line address, VAT lines at two rates (more than the grid shows at once when lines is
// large).
std::uint32_t StoreImportedPurchase(TBook& book, int lines = 2)
{
    TBookItem& e = *book.Months->FindMonth(1)->Items->CreateItem();
    e.SetInserted(true);
    e.Account.SetValue(4);
    e.EventDate.SetValue(EncodeDate(2026, 1, 14));
    e.DocumentSeqNo.SetAsString(u"FA/2026/01/77"_s);
    // The KSeF number makes the entry look like one that came from an e-invoice.
    e.KsefNo.SetAsString(u"5260250274-20260114-0A1B2C-3D4E5F-6A"_s);
    e.EventDescription.SetAsString(u"Zakup towarów handlowych"_s);
    // This equals the nets of the default two lines, 1000 + 200. With more lines it stays at 1200
    // although the nets add up to more.
    e.Amount.SetValue(FloatToCurr(1200));
    e.CustomerObject->Name.SetAsString(u"Hurtownia Polna sp. z o.o."_s);
    e.CustomerObject->Address.SetAsString(u"ul. Polna 5\n80-001 Gdańsk"_s);
    e.CustomerObject->VatId.SetAsString(u"5260250274"_s);
    for (TDateProperty* d : {&e.VatRecordObject->VatDate, &e.VatRecordObject->InvoiceDate,
                             &e.VatRecordObject->DateOfSale, &e.VatRecordObject->ReceptionDate})
        d->SetValue(e.EventDate.GetValue());
    e.VatRecordObject->VatQualification.SetValue(1024);
    e.VatRecordObject->VatDocumentType.SetValue(1);
    const struct
    {
        double Rate, Net, Vat;
    } rates[] = {{23, 1000, 230}, {8, 200, 16}};
    // The two rates alternate: 14 lines are seven of 1000 at 23 % and seven of 200 at 8 %.
    for (int n = 0; n < lines; ++n) {
        const auto& l = rates[n % 2];
        TVatItem& line = *e.VatRecordObject->Items->CreateItem();
        line.SetInserted(true);
        line.TaxRate.SetValue(l.Rate);
        line.NetValue.SetValue(FloatToCurr(l.Net));
        line.TaxAmount.SetValue(FloatToCurr(l.Vat));
        line.GrossValue.SetValue(FloatToCurr(l.Net + l.Vat));
    }
    // The entries are renumbered before the book is stored, so the stored positions are the final
    // ones.
    book.Months->RenumberAll();
    StoreWholeBook(book);
    return e.Id();
}

} // namespace

// The title bar's close (×) of a changed entry asks as Esc does, "Nie" the default: No keeps the
// typed entry open, Yes drops it. Unchanged, it closes at once.
TEST_F(KeyboardEntryScenario, TheTitleBarsCloseAsksBeforeItDropsATypedEntry)
{
    auto book = MakeStoredBook(2026, 1, true);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    // Compared at the end to show that neither the dropped entry nor the unchanged one left a row.
    const int before = grid.RowCount();
    FUi.AnswerMessage(7);
    FUi.AnswerMessage(6);
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        Type(u"FV/9/01/2026"_s);
        // Closing the QWindow takes the path of the title bar's button, not that of the editor's
        // own Cancel. Events are processed afterwards so that the close has taken effect before
        // the checks.
        editor.windowHandle()->close(); // as the window system closes it
        QApplication::processEvents();
        EXPECT_TRUE(editor.isVisible()) << "No keeps the typed entry";
        // Being visible is not enough: after No the typed number must still be in the field.
        EXPECT_TRUE(TCloseQuestion::FieldValues(editor).contains(u"FV/9/01/2026"_s));
        editor.windowHandle()->close();
        QApplication::processEvents();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddSales->trigger();
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        editor.windowHandle()->close();
        QApplication::processEvents();
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(grid.RowCount(), before);
    int discardQuestions = 0;
    for (const ScriptedUi::Asked& asked : FUi.Questions())
        if (asked.Text.startsWith(u"Wprowadzone zmiany nie zostały zapisane."_s)) {
            ++discardQuestions;
            EXPECT_TRUE(asked.Flags & MessageFlags::kDefaultButton2);
        }
    EXPECT_EQ(discardQuestions, 2);
}

// An imported entry opened and left as it was closes on Esc without the question, however many
// of its VAT lines the grid shows at once; Ctrl+Enter saves it from wherever the focus is, the
// proportional-settlement button included, which it does not press.
TEST_F(KeyboardEntryScenario, EscAndCtrlEnterOnAnImportedEntry)
{
    auto book = MakeStoredBook(2026, 1, true);
    // Fourteen lines, so that some lie outside the part of the grid shown. Rows not yet shown must
    // not make the entry look changed.
    StoreImportedPurchase(*book, 14);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 1);
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        // No answer is queued, and the loop after EditRow also makes sure that the question about
        // changes was not asked.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.EditRow(0);
    for (const auto& asked : FUi.Questions())
        EXPECT_FALSE(asked.Text.startsWith(u"Wprowadzone zmiany"_s))
            << "asked on an unchanged entry";

    int settlements = 0;
    FUi.AnswerModal([&settlements](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        // The settlement is replaced by a counter, so if Ctrl+Enter did press the button it would
        // show as a number and not as a second dialog.
        editor.SettleProportionally = [&settlements](TBookItem&, QWidget*) {
            ++settlements;
            return false;
        };
        editor.BProportionalTaxSettlement->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Focused(), editor.BProportionalTaxSettlement);
        // A change made by code that does not depend on where the focus is. Finding it in the
        // stored book later proves that Ctrl+Enter saved.
        editor.ERemarks->setText(u"sprawdzone"_s);
        // The focus is put back on the button, since the key must arrive there for the test to
        // mean anything.
        editor.BProportionalTaxSettlement->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    grid.EditRow(0);
    EXPECT_EQ(settlements, 0);
    EXPECT_TRUE(FUi.ScriptUsedUp());
    TBook stored;
    stored.SetId(book->Id());
    stored.Retrieve(0);
    EXPECT_EQ(stored.Months->FindMonth(1)->Items->GetItem(0)->Remarks.GetAsString(),
              u"sprawdzone"_s);
}

// Text that is no number never becomes one: the amount field and the VAT line's cells keep their
// last good values and say why; the rate cell takes only the rates a book offers.
TEST_F(KeyboardEntryScenario, NonsenseInNumberFieldsIsRefused)
{
    auto book = MakeStoredBook(2026, 1, true);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    FUi.AnswerModal([this](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        Type(u"ZAK/1/2026"_s);
        editor.EEventDescription->setText(u"Zakup towarów"_s);
        editor.CustomerFrame->EName->setText(u"Hurtownia Łódź"_s);
        editor.CustomerFrame->ENIP->setText(u"7251801126"_s);
        editor.EAmount->setFocus(Qt::TabFocusReason);
        editor.EAmount->selectAll();
        Type(u"2500N"_s);
        // Queued from inside the editor's answer, just before the key that asks: the message
        // appears while the editor is still open.
        FUi.AnswerMessage(kIdOk);
        Press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(editor.isVisible()) << "a refused amount is not saved";
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Kwota”"_s))
            << FUi.Questions().back().Text.toStdString();
        // The focus stays on the amount, with the refused text in place, so the user can correct
        // it at once.
        EXPECT_EQ(Focused(), editor.EAmount);
        EXPECT_EQ(editor.EAmount->text(), u"2500N"_s) << "kept for mending";
        SaveScreenshot(editor, u"entry-editor-refused-amount"_s);
        EXPECT_TRUE(editor.EAmount->toolTip().contains(u"„2500N” nie jest liczbą"_s))
            << editor.EAmount->toolTip().toStdString();
        editor.EAmount->selectAll();
        // The corrected amount has a space between the thousands, which is accepted; it is stored
        // as 2500.
        Type(u"2 500,00"_s);

        TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
        lines.BAsInBook->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        EXPECT_EQ(lines.ListView->Items().Count(), 1);
        TSmartListItem& line = lines.ListView->Items().Items(0);
        // Kept as the good values: every refused text must leave this net, and undoing it must
        // bring this VAT back.
        const QString net = line.GetValues(0).toString();
        const QString vat = line.GetValues(2).toString();
        const struct
        {
            int Column;
            // Words, two commas, three digits after the comma, a dot for the decimals, a tax
            // number in the rate, and 24, which is a number but not a rate on offer.
            const char16_t* Typed;
        } refused[] = {{0, u"handlowych z Niemiec"}, {0, u"12,3,4"}, {0, u"1,234"}, {0, u"1234.56"},
                       {1, u"DE811234567"},          {1, u"24"}};
        for (const auto& r : refused) {
            SCOPED_TRACE(QString::fromUtf16(r.Typed).toStdString());
            const QString before = line.GetValues(r.Column).toString();
            lines.ListView->FocusCell(0, r.Column);
            auto* cell = qobject_cast<QLineEdit*>(Focused());
            // ASSERT cannot be used in a lambda that returns int, so a missing cell editor is
            // reported and the case skipped before the null pointer is used.
            if (!cell) {
                ADD_FAILURE() << "no cell editor";
                continue;
            }
            cell->selectAll();
            Type(QString::fromUtf16(r.Typed));
            // Typing passes through good numbers: "12,3,4" is first "1", "12" and "12,3". Once the
            // text is refused, the line must hold the value from before the typing, not the last
            // good prefix.
            EXPECT_EQ(line.GetValues(r.Column).toString(), before);
            EXPECT_EQ(line.GetValues(0).toString(), net);
            EXPECT_EQ(line.GetValues(2).toString(), QString()) << "worked out from the net before";
            EXPECT_FALSE(TInputGuard::Of(*cell)->Refusal().isEmpty());
            // Leaving the cell must neither reformat nor clear refused text.
            Press(Qt::Key_Tab);
            EXPECT_EQ(cell->text(), QString::fromUtf16(r.Typed)) << "kept for mending";
            if (r.Column == 0)
                SaveScreenshot(editor, u"entry-editor-refused-net"_s);
            EXPECT_FALSE(cell->toolTip().isEmpty());
            // Tab has moved the focus away, and Esc must reach the cell. There it undoes the text
            // and leaves the editor open; the VAT returns because net and rate are good again.
            cell->setFocus();
            Press(Qt::Key_Escape);
            EXPECT_EQ(cell->text(), before);
            EXPECT_EQ(line.GetValues(2).toString(), vat);
        }
        lines.ListView->FocusCell(0, 1);
        auto* rate = qobject_cast<QLineEdit*>(Focused());
        rate->selectAll();
        Type(u"8"_s);
        // 8 % of the 2 500,00 taken over from the amount.
        EXPECT_EQ(line.GetValues(2).toString(), u"200,00"_s);
        Press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    wnd.BookItemsFrame->AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    TBook stored;
    stored.SetId(book->Id());
    stored.Retrieve(0);
    const TBookItem& entry = *stored.Months->FindMonth(1)->Items->GetItem(0);
    EXPECT_EQ(entry.Amount.GetValue(), FloatToCurr(2500));
    ASSERT_EQ(entry.VatRecordObject->Items->GetCount(), 1);
    // The rate typed last is the one stored; none of the refused texts left a trace.
    EXPECT_EQ(entry.VatRecordObject->Items->GetItem(0)->TaxRate.GetValue(), 8.0);
    EXPECT_EQ(entry.VatRecordObject->Items->GetItem(0)->TaxAmount.GetValue(), FloatToCurr(200));
}

// The text a VAT line's cell editor shows.
QString CellText(const TSmartListView& lines, int row, int column)
{
    // The editor is looked up by its place on the screen, so this reads what the user sees and not
    // what the line holds. A cell without an editor gives "(no editor)", which cannot be mistaken
    // for an empty one.
    const QPoint centre = lines.visualRect(lines.model()->index(row, column)).center();
    const auto* edit = qobject_cast<const QLineEdit*>(lines.viewport()->childAt(centre));
    return edit ? edit->text() : u"(no editor)"_s;
}

// VAT and gross beside a refused net or rate show no figure worked out from the value before:
// they are empty while the text is refused, neither the entry is saved nor the line's row button
// computes, and the message names the cell; the value typed next shows its own VAT and gross, and
// those are stored.
TEST_F(KeyboardEntryScenario, VatAndGrossBesideARefusedNetOrRateShowEmpty)
{
    auto book = MakeStoredBook(2026, 1, true);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    FUi.AnswerModal([this](QDialog& dialog) -> int {
        TBookItemWnd& editor = Shown(dialog);
        Type(u"ZAK/2/2026"_s);
        editor.EEventDescription->setText(u"Zakup towarów"_s);
        editor.CustomerFrame->EName->setText(u"Hurtownia Łódź"_s);
        editor.CustomerFrame->ENIP->setText(u"7251801126"_s);
        editor.EAmount->setFocus(Qt::TabFocusReason);
        editor.EAmount->selectAll();
        Type(u"100"_s);
        TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
        lines.BAsInBook->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        // Everything below needs the line, so the answer ends here when there is none.
        if (lines.ListView->Items().Count() != 1) {
            ADD_FAILURE() << "no line made as in the book";
            return 0;
        }
        TSmartListView& cells = *lines.ListView;
        TSmartListItem& line = cells.Items().Items(0);
        // The rate is typed first, so that the figures below do not rest on the rate the new line
        // happened to get: 100 at 23 % is 123,00.
        lines.ListView->FocusCell(0, 1);
        qobject_cast<QLineEdit*>(Focused())->selectAll();
        Type(u"23"_s);
        EXPECT_EQ(line.GetValues(3).toString(), u"123,00"_s);
        // The cases build on each other and must keep their order. At 23 %, net 200 gives 46 and
        // 246, and net 300 gives 69 and 369. The rate cases then work on that 300: 8 % gives 24
        // and 324, 23 % gives 69 and 369.
        const struct
        {
            int Column;
            const char16_t* Refused;
            const char16_t* Caption;
            const char16_t* Good;
            const char16_t* Vat;
            const char16_t* Gross;
        } cases[] = {
            {0, u"1,234", u"Netto", u"200", u"46,00", u"246,00"},
            {0, u"abc", u"Netto", u"300", u"69,00", u"369,00"},
            {1, u"1,234", u"%", u"8", u"24,00", u"324,00"},
            {1, u"abc", u"%", u"23", u"69,00", u"369,00"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.Refused).toStdString() + " in column " +
                         std::to_string(c.Column));
            cells.FocusCell(0, c.Column);
            auto* cell = qobject_cast<QLineEdit*>(Focused());
            if (!cell) {
                ADD_FAILURE() << "no cell editor";
                continue;
            }
            cell->selectAll();
            Type(QString::fromUtf16(c.Refused));
            // Both the line's value and the text on screen are checked, since either could keep an
            // old figure while the other is empty.
            for (const int shown : {2, 3}) {
                EXPECT_EQ(line.GetValues(shown).toString(), QString()) << "column " << shown;
                EXPECT_EQ(CellText(cells, 0, shown), QString()) << "column " << shown;
            }
            // Comparing addresses works because the loop takes the cases by reference; one picture
            // is enough.
            if (&c == &cases[0])
                SaveScreenshot(editor, u"entry-editor-vat-beside-refused-net"_s);
            FUi.AnswerMessage(kIdOk);
            Press(Qt::Key_Return, Qt::ControlModifier);
            EXPECT_TRUE(editor.isVisible()) << "saved with a refused cell";
            const QString told = FUi.Questions().back().Text;
            // The caption in the message is the column's, so the user learns which cell stopped
            // the save: "Netto" or "%".
            EXPECT_TRUE(
                told.startsWith(u"Nie zapisano: pole „%1”"_s.arg(QString::fromUtf16(c.Caption))))
                << told.toStdString();
            EXPECT_EQ(Focused(), cell);
            // The line's row button computes nothing from the value taken before either.
            FUi.AnswerMessage(kIdOk);
            // The button asks for its own message, so another answer was queued for it.
            EXPECT_TRUE(ClickRowButton(cells, 0, u"Oblicz od wartości brutto"_s));
            const QString stopped = FUi.Questions().back().Text;
            EXPECT_TRUE(stopped.startsWith(
                u"Nie obliczono: pole „%1”"_s.arg(QString::fromUtf16(c.Caption))))
                << stopped.toStdString();
            // The press on the button must leave the refused text alone too.
            EXPECT_EQ(cell->text(), QString::fromUtf16(c.Refused));
            EXPECT_EQ(line.GetValues(2).toString(), QString());
            cell->selectAll();
            Type(QString::fromUtf16(c.Good));
            EXPECT_EQ(line.GetValues(2).toString(), QString::fromUtf16(c.Vat));
            EXPECT_EQ(line.GetValues(3).toString(), QString::fromUtf16(c.Gross));
            // VAT and gross are already right while typing; after Tab the cell editors beside must
            // show the same figures.
            Press(Qt::Key_Tab);
            EXPECT_EQ(CellText(cells, 0, 2), QString::fromUtf16(c.Vat));
            EXPECT_EQ(CellText(cells, 0, 3), QString::fromUtf16(c.Gross));
        }
        Press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(editor.isVisible());
        return editor.result();
    });
    wnd.BookItemsFrame->AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    TBook stored;
    stored.SetId(book->Id());
    stored.Retrieve(0);
    const TBookItem& entry = *stored.Months->FindMonth(1)->Items->GetItem(0);
    ASSERT_EQ(entry.VatRecordObject->Items->GetCount(), 1);
    const TVatItem& vatLine = *entry.VatRecordObject->Items->GetItem(0);
    // What is stored is the state after the last case: 300 at 23 %, with 69 VAT and 369 gross.
    EXPECT_EQ(vatLine.NetValue.GetValue(), FloatToCurr(300));
    EXPECT_EQ(vatLine.TaxAmount.GetValue(), FloatToCurr(69));
    EXPECT_EQ(vatLine.GrossValue.GetValue(), FloatToCurr(369));
}

// Shift+Tab in the VAT lines moves back a cell and the next keys land there whole: "3480" typed
// into the net is 3 480,00, shown so once the cell is left, never "0,00480".
TEST_F(KeyboardEntryScenario, ShiftTabInTheVatLinesMovesBackAndLosesNoKey)
{
    auto book = MakeStoredBook(2026, 1, true);
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = book->Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    FUi.AnswerModal([](QDialog& dialog) {
        TBookItemWnd& editor = Shown(dialog);
        TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
        lines.BAsInBook->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        EXPECT_EQ(lines.ListView->Items().Count(), 1);
        // The delegate knows the editor of each cell, so the focus can be compared with the exact
        // widget and not just with its type.
        const auto* cells = lines.ListView->findChild<SmartListCellDelegate*>();
        const auto cell = [&](int column) {
            return cells->EditorAt(lines.ListView->model()->index(0, column));
        };
        lines.ListView->FocusCell(0, 2);
        EXPECT_EQ(Focused(), cell(2));
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so it is sent in that form.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), cell(1)) << "Shift+Tab moves back";
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        auto* net = qobject_cast<QLineEdit*>(Focused());
        EXPECT_EQ(net, cell(0));
        if (!net)
            return 2;
        net->selectAll();
        Type(u"3480"_s);
        // No separators appear while the keys arrive. Reformatting at this point would move the
        // cursor and lose digits.
        EXPECT_EQ(net->text(), u"3480"_s);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), cell(1));
        const TSmartListItem& line = lines.ListView->Items().Items(0);
        // The thousands are parted by a no-break space, U+00A0; an ordinary space would not
        // compare equal.
        EXPECT_EQ(net->text(), u"3\u00A0480,00"_s) << "formatted once left";
        EXPECT_EQ(line.GetValues(0).toString(), u"3\u00A0480,00"_s);
        // The rate is whatever the new line got. At 23 % the VAT would be 800,40.
        EXPECT_EQ(TextToCurrency(line.GetValues(2).toString()),
                  FloatToCurr(3480 * StrToVatRate(line.GetValues(1).toString()) / 100));
        editor.BCancelClick();
        return 2;
    });
    wnd.BookItemsFrame->AAddPurchase->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The proportional settlement starts from the entry's own VAT lines; Enter in its cells moves on
// and never presses "Dodaj"; Ctrl+Enter settles.
TEST_F(KeyboardEntryScenario, ProportionalSettlementByKeyboard)
{
    auto book = MakeStoredBook(2026, 1, true);
    StoreImportedPurchase(*book);
    // The settlement works on this object in memory, and the checks at the end read the same
    // object, not the stored book.
    TBookItem& entry = *book->Months->FindMonth(1)->Items->GetItem(0);
    TProportionalTaxSettlementWnd wnd(FUi);
    // The entry has to be set before Prepare, which fills the window's lines from it.
    wnd.FBookItem = &entry;
    wnd.Prepare();
    TSmartListView& cells = *wnd.VatItemsFrame->ListView;
    ASSERT_EQ(cells.Items().Count(), 2);
    EXPECT_EQ(cells.Items().Items(0).GetValues(0).toString(), u"1000,00"_s.insert(1, QChar(0xA0)));
    EXPECT_EQ(cells.Items().Items(1).GetValues(1).toString(), u"8"_s);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    cells.FocusCell(0, 0);
    // Started in the first cell, so the Enters walk along the cells. The count of two lines
    // afterwards shows that none of them pressed the add button.
    for (int i = 0; i < 6; ++i)
        Press(Qt::Key_Return);
    EXPECT_EQ(cells.Items().Count(), 2) << "Enter never adds a line";
    EXPECT_TRUE(wnd.isVisible());
    wnd.RBVatFractional->click();
    wnd.EVatSettledFraction->setFocus(Qt::TabFocusReason);
    wnd.EVatSettledFraction->selectAll();
    Type(u"50"_s);
    // Settled from the entry's own lines, the entry changes only after Yes.
    FUi.AnswerMessage(kIdYes);
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(FUi.Questions().back().Text.endsWith(u"Rozliczyć wpis od nowa?"_s));
    EXPECT_FALSE(wnd.isVisible());
    EXPECT_EQ(wnd.result(), 1);
    EXPECT_EQ(entry.VatRecordObject->Items->GetActiveCount(), 2);
    // The entry's full VAT is 230 + 16 = 246, and half of it is 123. The list may also hold lines
    // marked as deleted, so only the others are added up.
    Currency vat;
    for (int i = 0; i < entry.VatRecordObject->Items->GetCount(); ++i)
        if (const TVatItem* line = entry.VatRecordObject->Items->GetItem(i); line->IsNotDeleted())
            vat += line->TaxAmount.GetValue();
    EXPECT_EQ(vat, FloatToCurr(123));
}

namespace {

// One row of the February table. Unlike TypedEntry it carries no expected values: the result is
// checked in the order of the book and in the sums of the file.
struct FebruaryEntry
{
    bool Sales;
    const char16_t* Date;
    const char16_t* Number;
    const char16_t* Description;
    const char16_t* Net;
    const char16_t* Rate; // typed over the line's rate when not empty
    const char16_t* Customer;
    const char16_t* VatId;
    std::uint32_t Qualification; // picked when not 0
    bool HalfDeductible;         // settled proportionally at 50 % of its VAT
};

// The contents of every <element> of the file, in order.
QStringList Elements(const QByteArray& xml, const char* element)
{
    QStringList values;
    // The closing bracket is part of the search, so "K_1" does not match "<K_17>". An element
    // written with attributes or a prefix is not found. "<K_19>1000.00</K_19>" gives "1000.00".
    const QByteArray open = QByteArray("<") + element + '>';
    const QByteArray close = QByteArray("</") + element + '>';
    for (qsizetype at = xml.indexOf(open); at >= 0; at = xml.indexOf(open, at + 1)) {
        const qsizetype from = at + open.size();
        values << QString::fromUtf8(xml.mid(from, xml.indexOf(close, from) - from));
    }
    return values;
}

} // namespace

// A bookkeeper's February typed by keyboard out of date order: sales at 23 % and 8 %, a purchase,
// fuel with half its VAT deductible and an intra-Community acquisition. Sorted by date, the book
// closed and read back while the program runs, the JPK_V7M lists the rows in the book's order with
// the sums of what was typed, and the file is valid.
TEST_F(KeyboardEntryScenario, ATypedFebruaryMakesItsJpkV7InBookOrder)
{
    auto book = MakeStoredBook(2026, 1, true);
    // The taxpayer's details go into the file from the book read back later, so they are set and
    // stored before the window opens.
    TCompany& company = *book->Company;
    company.Vatid.SetAsString(u"1111111111"_s);
    company.FirstName.SetAsString(u"Jan"_s);
    company.LastName.SetAsString(u"Kowalski"_s);
    company.BirthDate.SetValue(EncodeDate(1980, 5, 1));
    company.Email.SetAsString(u"biuro@example.com"_s);
    StoreWholeBook(*book);
    const std::uint32_t id = book->Id();

    // Dates run 18, 4, 2, 10, 6, so the order of typing can never pass for the order by date. An
    // empty rate keeps the one the line gets, and the only entry with a qualification is the
    // acquisition expected in both registers.
    const FebruaryEntry typed[] = {
        {true, u"18.02.2026", u"FV/2/02/2026", u"Sprzedaż książek", u"200", u"8",
         u"Księgarnia Mała", u"5260250274", 0, false},
        {false, u"04.02.2026", u"ZAK/5/2026", u"Zakup materiałów", u"400", u"", u"Hurtownia Łódź",
         u"7251801126", 0, false},
        {true, u"02.02.2026", u"FV/1/02/2026", u"Sprzedaż usług", u"1000", u"",
         u"Odbiorca sp. z o.o.", u"5213017228", 0, false},
        {false, u"10.02.2026", u"PAL/7/2026", u"Paliwo do samochodu", u"300", u"", u"Stacja paliw",
         u"5260250274", 0, true},
        {false, u"06.02.2026", u"WNT/3/2026", u"Nabycie towarów handlowych z Niemiec", u"500", u"",
         u"Lieferant GmbH", u"DE811234567", 16, false},
    };
    TestBookWindows windows(FUi, FPrinting, FSignature);
    TBookWnd& wnd = windows.BookWnd();
    wnd.ObjectId = id;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    // The list counts from 0, so 1 is February. Setting the index in code is followed by a direct
    // call to the handler that a user's choice would lead to.
    wnd.BookMonthsFrame->CBMonths->setCurrentIndex(1);
    wnd.MonthSelected();
    TBookItemsFrame& grid = *wnd.BookItemsFrame;
    for (const FebruaryEntry& e : typed) {
        FUi.AnswerModal([&e](QDialog& dialog) {
            TBookItemWnd& editor = Shown(dialog);
            Press(Qt::Key_Tab, Qt::ShiftModifier);
            Type(QString::fromUtf16(e.Date));
            Press(Qt::Key_Return);
            Type(QString::fromUtf16(e.Number));
            // Two Enters: the first leaves the number, the second passes the empty KSeF number to
            // the description.
            Press(Qt::Key_Return);
            Press(Qt::Key_Return);
            Type(QString::fromUtf16(e.Description));
            Press(Qt::Key_Return);
            EXPECT_EQ(Focused(), editor.EAmount);
            editor.EAmount->selectAll();
            Type(QString::fromUtf16(e.Net));
            editor.CustomerFrame->EName->setFocus(Qt::TabFocusReason);
            Type(QString::fromUtf16(e.Customer));
            editor.CustomerFrame->ENIP->setFocus(Qt::TabFocusReason);
            Type(QString::fromUtf16(e.VatId));
            if (e.Qualification != 0)
                editor.VatRecordFrame->VatQualificationFrame->SetValue(e.Qualification);
            TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
            lines.BAsInBook->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Return);
            EXPECT_EQ(lines.ListView->Items().Count(), 1);
            // An empty text starts with its terminating zero, so the line's own rate stays.
            if (*e.Rate) {
                lines.ListView->FocusCell(0, 1);
                static_cast<QLineEdit*>(Focused())->selectAll();
                Type(QString::fromUtf16(e.Rate));
            }
            if (e.HalfDeductible) {
                editor.BProportionalTaxSettlement->setFocus(Qt::TabFocusReason);
                // Space presses the button. The settlement opens and is answered inside this call,
                // before Ctrl+Enter saves the entry.
                Press(Qt::Key_Space);
            }
            Press(Qt::Key_Return, Qt::ControlModifier);
            EXPECT_FALSE(editor.isVisible());
            return editor.result();
        });
        // Asked for from the editor's button, after the editor itself.
        if (e.HalfDeductible)
            FUi.AnswerModal([this](QDialog& dialog) {
                // Modal answers are used in the order queued. The editor opens first and the
                // settlement from within it, so this one has to be queued second.
                auto& settlement = static_cast<TProportionalTaxSettlementWnd&>(dialog);
                settlement.RBVatFractional->click();
                settlement.EVatSettledFraction->setText(u"50"_s);
                FUi.AnswerMessage(kIdYes); // settled from the entry's own lines: asked first
                settlement.Button1->click();
                return settlement.result();
            });
        (e.Sales ? grid.AAddSales : grid.AAddPurchase)->trigger();
    }
    ASSERT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(grid.RowCount(), 5);
    FUi.AnswerMessage(6);
    // Sorting must turn the typed order into 2, 4, 6, 10, 18 February. The window is then closed,
    // so the order read below comes from storage.
    grid.BSort->click();
    wnd.BClose->click();

    // Read back as the JPK creation reads the books it is given.
    TBooksList books;
    books.CreateItem()->SetId(id);
    books.GetQuery().SetQueryId(0);
    books.Retrieve(0);
    const TBookItemsList& february = *books.GetItem(0)->Months->FindMonth(2)->Items;
    ASSERT_EQ(february.GetActiveCount(), 5);
    const char16_t* inOrder[] = {u"FV/1/02/2026", u"ZAK/5/2026", u"WNT/3/2026", u"PAL/7/2026",
                                 u"FV/2/02/2026"};
    for (int i = 0; i < 5; ++i) {
        // Checked by position this time, because the order is what is being tested; positions
        // count from 1.
        EXPECT_EQ(february.GetItem(i)->DocumentSeqNo.GetAsString(), QString::fromUtf16(inOrder[i]));
        EXPECT_EQ(february.GetItem(i)->ItemPos.GetValue(), i + 1);
    }

    JpkV7_v3_0::TJpkV7 binding;
    QStringList reports;
    // Values that the binding refuses are collected and not raised, so one run names them all. The
    // list is expected to be empty once the file is built.
    binding.OnInvalidValue = [&reports](TXsdValue* value, const QString& text, bool& raise) {
        reports << value->Owner()->Name() + u": "_s + text;
        raise = false;
    };
    binding.Initialize();
    TJpkV7_v3_0_Params p;
    // The parameters only point to the books and the binding, so both must live until the build is
    // done.
    p.Books = &books;
    p.DateFrom = EncodeDate(2026, 2, 1);
    p.DateTo = EncodeDate(2026, 2, 28);
    p.Year = 2026;
    p.Scope = 1;
    p.TaxOfficeCode = u"1471"_s;
    p.Company = books.GetItem(0)->Company;
    p.SystemName = u"Ledgerline"_s;
    p.Document = &binding;
    ASSERT_TRUE(BuildJpkV7_v3_0(p));
    // The document is turned into text, so the checks below read the file as it would be written.
    XsdLines xml;
    binding.Document()->SaveToStrings(xml);
    const QByteArray bytes = xml.Text();
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_V7M(3)_v1-0E.xsd"_s));
    // The acquisition WNT/3 appears here and among the purchases: its buyer both owes the tax and
    // deducts it.
    EXPECT_EQ(Elements(bytes, "DowodSprzedazy"),
              (QStringList{u"FV/1/02/2026"_s, u"WNT/3/2026"_s, u"FV/2/02/2026"_s}));
    EXPECT_EQ(Elements(bytes, "LpSprzedazy"), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Elements(bytes, "DowodZakupu"),
              (QStringList{u"ZAK/5/2026"_s, u"WNT/3/2026"_s, u"PAL/7/2026"_s}));
    // Row by row, in the book's order: FV/1, WNT/3, FV/2.
    EXPECT_EQ(Elements(bytes, "K_19"), (QStringList{u"1000.00"_s, u"0.00"_s, u"0.00"_s}));
    EXPECT_EQ(Elements(bytes, "K_20"), (QStringList{u"230.00"_s, u"0.00"_s, u"0.00"_s}));
    EXPECT_EQ(Elements(bytes, "K_17"), (QStringList{u"0.00"_s, u"0.00"_s, u"200.00"_s}));
    EXPECT_EQ(Elements(bytes, "K_18"), (QStringList{u"0.00"_s, u"0.00"_s, u"16.00"_s}));
    EXPECT_EQ(Elements(bytes, "K_23"), (QStringList{u"0.00"_s, u"500.00"_s, u"0.00"_s}));
    // 23 % of the 500 acquired. The same 115 comes back in K_43 as tax to deduct.
    EXPECT_EQ(Elements(bytes, "K_24"), (QStringList{u"0.00"_s, u"115.00"_s, u"0.00"_s}));
    // 230 + 115 + 16, the tax due of the three sales rows.
    EXPECT_EQ(Elements(bytes, "PodatekNalezny"), QStringList{u"361.00"_s});
    // The fuel was typed as 300 and settled at half, so 150 is left, with 34.50 of VAT in K_43.
    EXPECT_EQ(Elements(bytes, "K_42"), (QStringList{u"400.00"_s, u"500.00"_s, u"150.00"_s}));
    EXPECT_EQ(Elements(bytes, "K_43"), (QStringList{u"92.00"_s, u"115.00"_s, u"34.50"_s}));
    // 92 + 115 + 34.50, the deductible VAT of the three purchase rows.
    EXPECT_EQ(Elements(bytes, "PodatekNaliczony"), QStringList{u"241.50"_s});
}
