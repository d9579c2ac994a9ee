// New receipts created by type and edited in their windows, over the ledger store in process.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "CalendarWnd.h"
#include "CostUpdateReceipt.h"
#include "DocumentNumbering.h"
#include "NewReceiptWindows.h"
#include "ReceiptTypeFrame.h"
#include "ReceiptWnd.h"
#include "ScriptedUi.h"
#include "SeqNoFrame.h"
#include "TDateFrame.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The store, the scripted answers and the helpers that the receipt windows take by reference. As
// members they are built before a test creates its window and outlive it.
struct NewReceipts : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TCalendarWnd Calendar;
    LedgerDocumentNumbering Numbering;
    QWidget Owner;

    NewReceipts()
    {
        // The settings are global to the process: they are made anew before the mode is set, and
        // again in the destructor so that the mode does not reach other tests.
        RecreateSettings();
        Settings().SeqNoMode = 2;
    }
    ~NewReceipts() override { RecreateSettings(); }
};

} // namespace

TEST_F(NewReceipts, InternalReceiptOfTheTypeIsStoredOnOkOnly)
{
    TInternalReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
    // Queues what the user does while the window is open. The function runs within
    // CreateInternalReceipt, and the value it returns becomes the dialog's result.
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(wnd.parentWidget(), &Owner);
        EXPECT_EQ(wnd.TypeFrame->GetReceiptType(), 2u);
        EXPECT_EQ(wnd.ObjectId, 0u);
        wnd.ETitle->setText(u"Sprzedaż złomu"_s);
        wnd.EAmount->setText(u"250"_s);
        // A save that fails ends as Cancel, so the check of id after the call would catch it.
        return wnd.SaveObject(true) ? int(kIdOk) : int(kIdCancel);
    });
    const std::uint32_t id = CreateInternalReceipt(Ui, wnd, 2, &Owner);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(id, wnd.ObjectId);
    EXPECT_EQ(Db.Commits, 1);
    // The owner is the parent for the length of the call only, so the window does not get
    // destroyed along with it.
    EXPECT_NE(wnd.parentWidget(), &Owner);
    EXPECT_EQ(wnd.Object, nullptr); // the receipt is gone with the call
    TInternalReceipt back;
    back.SetId(id);
    back.Retrieve(0);
    EXPECT_EQ(back.DocumentData->DocumentType.GetValue(), 2u);
    EXPECT_EQ(back.ReceiptData->Title.GetAsString(), u"Sprzedaż złomu"_s);

    // Cancelled: nothing stored, and the same window serves again.
    Ui.AnswerModal([&](QDialog&) {
        wnd.ETitle->setText(u"Porzucony"_s);
        return int(kIdCancel);
    });
    EXPECT_EQ(CreateInternalReceipt(Ui, wnd, 1, &Owner), 0u);
    EXPECT_EQ(Db.Commits, 1);
    EXPECT_EQ(Db.Store.GetObjectCount(35), 1);
}

TEST_F(NewReceipts, CostUpdateReceiptPeriodFixedOnlyWhenGiven)
{
    TCostUpdateReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
    Ui.AnswerModal([&](QDialog&) {
        // For February 2024 the proposed issue date is the last day of the month, the 29th in a
        // leap year. The month list counts from 0, so month 2 is item 1.
        EXPECT_EQ(wnd.IssueDateFrame->TakenDate(), EncodeDate(2024, 2, 29));
        EXPECT_EQ(wnd.CBUpdateMonth->currentIndex(), 1);
        EXPECT_EQ(wnd.UDUpdateYear->value(), 2024);
        EXPECT_FALSE(wnd.CBUpdateMonth->isEnabled());
        EXPECT_FALSE(wnd.UDUpdateYear->isEnabled());
        return int(kIdCancel);
    });
    EXPECT_EQ(CreateCostUpdateReceipt(Ui, wnd, 5, &Owner, 2, 2024), 0u);
    // The lock ends with the call; otherwise the next receipt in the same window would find its
    // period controls disabled.
    EXPECT_FALSE(wnd.FMonthLocked);

    const QDate today = QDate::currentDate();
    Ui.AnswerModal([&](QDialog&) {
        EXPECT_EQ(wnd.CBUpdateMonth->currentIndex(), today.month() - 1);
        EXPECT_EQ(wnd.UDUpdateYear->value(), today.year());
        EXPECT_TRUE(wnd.CBUpdateMonth->isEnabled());
        EXPECT_TRUE(wnd.UDUpdateYear->isEnabled());
        wnd.EAmount->setText(u"100"_s);
        return wnd.SaveObject(true) ? int(kIdOk) : int(kIdCancel);
    });
    // Month 0 and year 0 mean that no period is given: the window proposes the current month and
    // leaves both controls open.
    const std::uint32_t id = CreateCostUpdateReceipt(Ui, wnd, 5, &Owner, 0, 0);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(Db.Store.GetObjectCount(51), 1);

    // An impossible month opens no window.
    const std::size_t asked = Ui.Questions().size();
    // No answer is queued for this call, and the count of questions stays the same.
    EXPECT_EQ(CreateCostUpdateReceipt(Ui, wnd, 5, &Owner, 13, 2024), 0u);
    EXPECT_EQ(Ui.Questions().size(), asked);
}
