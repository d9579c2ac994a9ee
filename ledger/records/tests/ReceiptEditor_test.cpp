// The receipt windows' rules for both families against the ledger store in process.
#include "RecordsTestSupport.h"

#include "LedgerRequestNames.h"
#include "LocaleScope.h"
#include "ReceiptCreation.h"
#include "ReceiptEditor.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// One editor for each family over the same store and scripted answers, so a test can check that
// the families do not disturb each other.
struct Receipts : ::testing::Test
{
    // The amounts below are texts of the window in the C locale's form.
    LocaleScope Locale{"C.UTF-8", QLocale::c()};
    LedgerDatabase Db;
    ScriptedUi Ui;
    ReceiptEditor Internal{InternalReceiptKind(), Ui};
    ReceiptEditor CostUpdate{CostUpdateReceiptKind(), Ui};

    // A receipt that passes every check as it stands; tests spoil one field at a time. The spaces
    // around the title are there to be trimmed.
    static ReceiptFields InternalFields(const QString& number)
    {
        ReceiptFields f;
        f.Type = 1;
        f.SeqNo = number;
        f.IssueDate = EncodeDate(2026, 1, 10);
        f.TransactionDate = EncodeDate(2026, 1, 9);
        f.Amount = u"12.50"_s;
        f.Title = u"  Zakup drobny  "_s;
        return f;
    }
    // Valid as it stands for type 5 only: type 3 also needs an invoice, and type 4 an invoice and
    // a payment receipt. The month is a list item, so 0 is January.
    static ReceiptFields CostFields(std::uint32_t type, int year = 2014)
    {
        ReceiptFields f;
        f.Type = type;
        f.SeqNo = u"K/1"_s;
        f.IssueDate = EncodeDate(2026, 1, 10);
        f.Amount = u"100"_s;
        f.MonthItem = 0;
        f.UpdateYear = year;
        return f;
    }
    QStringList Asked() const
    {
        QStringList texts;
        for (const auto& a : Ui.Questions())
            texts << a.Text;
        return texts;
    }
    // Reads the receipt anew from the store, so the answer shows what was saved and not what an
    // object in the test still holds.
    std::uint32_t BookItemOf(ReceiptFamily family, std::uint32_t id)
    {
        std::unique_ptr<TBasicDocument> r;
        if (family == ReceiptFamily::Internal)
            r = std::make_unique<TInternalReceipt>();
        else
            r = std::make_unique<TCostUpdateReceipt>();
        r->SetId(id);
        r->Retrieve(0);
        return r->DocumentData->BookItemId.GetValue();
    }
    bool Exists(std::uint16_t classId, std::uint32_t id)
    {
        return TBasicDataObject::ObjectExists(classId, id);
    }
};

} // namespace

TEST_F(Receipts, NewInternalReceiptIsInsertedAndReadBack)
{
    TInternalReceipt receipt;
    std::uint32_t id = 0;
    // The number is given with spaces around it and must come back as DW/1.
    ASSERT_TRUE(Internal.Accept(InternalFields(u" DW/1 "_s), receipt, id));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(Db.Commits, 1);
    EXPECT_TRUE(Asked().isEmpty());
    // Every wait cursor that saving puts up must have been taken down again.
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);

    // A second object, filled from the store alone, so that values left in receipt cannot pass for
    // stored ones.
    TInternalReceipt stored;
    stored.SetId(id);
    stored.Retrieve(0);
    const ReceiptFields back = Internal.Load(stored);
    EXPECT_EQ(back.SeqNo, u"DW/1"_s);
    EXPECT_EQ(back.Title, u"Zakup drobny"_s);
    EXPECT_EQ(back.Amount, u"12.50"_s);
    EXPECT_EQ(back.TransactionDate, EncodeDate(2026, 1, 9));
    EXPECT_FALSE(back.Booked);

    // A second save of the same window updates.
    ReceiptFields changed = back;
    // The window's mark has no book entry behind it, so it is stored as the special value
    // kBookedByHand in place of an entry's id.
    changed.Booked = true;
    ASSERT_TRUE(Internal.Accept(changed, stored, id));
    EXPECT_EQ(BookItemOf(ReceiptFamily::Internal, id), ReceiptEditor::kBookedByHand);
    // Still one receipt: with the id of the first save the second one updates instead of
    // inserting.
    EXPECT_EQ(Db.Ask(Lgnetwork::laInternalReceiptsCount), "1");
}

TEST_F(Receipts, ChecksRefuseOrAskInOrder)
{
    struct Case
    {
        ReceiptFamily Family;
        ReceiptFields Fields;
        std::vector<int> Answers;
        bool Stored;
        QString Message; // the first words of the only box, empty for none
        ReceiptEditor::Focus Focus;
    };
    ReceiptFields noNumber = InternalFields(u" "_s);
    ReceiptFields noTitle = InternalFields(u"DW/2"_s);
    noTitle.Title = u"   "_s;
    ReceiptFields noInvoice = CostFields(3);
    // Has an invoice so that it gets past that check and stops at the missing payment receipt.
    ReceiptFields noPayment = CostFields(4);
    noPayment.Invoice = u"FV 1"_s;
    // Type 5 with a late year is stored without a question, whereas type 3 for 2016 is asked about
    // and for 2014 is not.
    ReceiptFields art22p = CostFields(5, 2026);
    ReceiptFields year2016 = CostFields(3, 2016);
    year2016.Invoice = u"FV 2"_s;
    // Copied from the 2016 receipt, so it would call for two questions: one about the amount, one
    // about the year.
    ReceiptFields negative = year2016;
    negative.Amount = u"-5"_s;
    ReceiptFields year2014 = CostFields(3, 2014);
    year2014.Invoice = u"FV 3"_s;
    ReceiptFields costNoNumber = CostFields(5);
    costNoNumber.SeqNo.clear();
    using F = ReceiptEditor::Focus;
    const Case cases[] = {
        {ReceiptFamily::Internal, noNumber, {}, false, u"Nie można zapisać dokumentu"_s, F::None},
        {ReceiptFamily::Internal, noTitle, {}, false, u"Należy podać tytuł"_s, F::None},
        {ReceiptFamily::CostUpdate, costNoNumber, {}, false, u"Nie można zapisać"_s, F::SeqNo},
        {ReceiptFamily::CostUpdate, noInvoice, {}, false, u"Należy podać oznaczenie"_s, F::Invoice},
        {ReceiptFamily::CostUpdate,
         noPayment,
         {},
         false,
         u"Należy wskazać dowód"_s,
         F::PaymentReceipt},
        {ReceiptFamily::CostUpdate, art22p, {}, true, {}, F::None},
        {ReceiptFamily::CostUpdate, year2014, {}, true, {}, F::None},
        {ReceiptFamily::CostUpdate,
         year2016,
         {kIdNo},
         false,
         u"Zmniejszenie lub zwiększenie"_s,
         F::None},
        // Yes to the negative amount skips the year question.
        {ReceiptFamily::CostUpdate, negative, {kIdYes}, true, u"Kwota aktualizacji"_s, F::None},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // A new Ui and a new editor for each case, so the count of questions and the wanted focus
        // do not carry over from the case before.
        ScriptedUi ui;
        // Cases without answers of their own that expect a message are plain refusals, which need
        // only OK.
        if (c.Answers.empty() && !c.Message.isEmpty())
            ui.AnswerMessage(kIdOk);
        for (const int a : c.Answers)
            ui.AnswerMessage(a);
        ReceiptEditor editor(ReceiptKindOf(c.Family), ui);
        std::unique_ptr<TBasicDocument> receipt;
        if (c.Family == ReceiptFamily::Internal)
            receipt = std::make_unique<TInternalReceipt>();
        else
            receipt = std::make_unique<TCostUpdateReceipt>();
        ReceiptFields fields = c.Fields;
        // The index has already moved on, so it counts from 1 here: the fifth case turns K/1 into
        // K/15.
        fields.SeqNo += QString::number(index); // no duplicates between the cases
        // A blank number must stay blank; with the index appended it would become valid and the
        // case would test nothing.
        if (c.Fields.SeqNo.trimmed().isEmpty())
            fields.SeqNo = c.Fields.SeqNo;
        std::uint32_t id = 0;
        EXPECT_EQ(editor.Accept(fields, *receipt, id), c.Stored);
        // The id is set if and only if the receipt was stored.
        EXPECT_EQ(id != 0, c.Stored);
        // Has to stop the test on a mismatch, because the code below takes the first question.
        ASSERT_EQ(ui.Questions().size(), c.Message.isEmpty() ? 0u : 1u);
        if (!c.Message.isEmpty()) {
            EXPECT_TRUE(ui.Questions().front().Text.startsWith(c.Message))
                << ui.Questions().front().Text.toStdString();
        }
        EXPECT_EQ(editor.FocusWanted(), c.Focus);
    }
}

TEST_F(Receipts, PaymentReceiptIsKeptOnlyForCostIncreases)
{
    TCostUpdateReceipt receipt;
    ReceiptFields f = CostFields(4);
    f.Invoice = u"FV"_s;
    f.PaymentReceipt = u" KP 7 "_s;
    // Store fills the receipt object from the fields; the test reads the object and needs no save
    // to the database.
    ASSERT_TRUE(CostUpdate.Store(f, receipt, true));
    EXPECT_EQ(receipt.Data->PaymentReceipt.GetValue(), u"KP 7"_s);
    // The fields still carry KP 7. The change of type alone must clear it, or a decrease would
    // keep a payment receipt that belongs to the increase.
    f.Type = 3;
    ASSERT_TRUE(CostUpdate.Store(f, receipt, true));
    EXPECT_EQ(receipt.Data->PaymentReceipt.GetValue(), QString());
}

TEST_F(Receipts, LoadShowsBookedMarksMonthsAndYearsAsTheWindowsDo)
{
    TInternalReceipt internal;
    internal.DocumentData->BookItemId.SetValue(ReceiptEditor::kBookedByHand);
    EXPECT_TRUE(Internal.Load(internal).Booked);

    TCostUpdateReceipt cost;
    // For this family the entry's id alone does not mark a receipt as booked. The class in
    // BookItemId2 decides, unlike for internal receipts, where the id is enough.
    cost.DocumentData->BookItemId.SetValue(ReceiptEditor::kBookedByHand);
    EXPECT_FALSE(CostUpdate.Load(cost).Booked); // no booked class
    cost.DocumentData->BookItemId2.SetValue(18);
    EXPECT_TRUE(CostUpdate.Load(cost).Booked);

    struct MonthCase
    {
        std::uint32_t Month;
        int Item;
    };
    // Ui's clock says January; 0 is no month, as 13 is not.
    for (const MonthCase& m :
         {MonthCase{0, 0}, MonthCase{1, 0}, MonthCase{12, 11}, MonthCase{13, 0}}) {
        // Months 1 to 12 become items 0 to 11. Both 0 and 13 fall back to the month of the clock,
        // item 0, and the user is told.
        cost.Data->UpdateMonth.SetValue(m.Month);
        if (m.Month == 0 || m.Month > 12)
            Ui.AnswerMessage(kIdOk); // told
        EXPECT_EQ(CostUpdate.Load(cost).MonthItem, m.Item) << m.Month;
    }
    // The window shows years from 2000 to 2100, so 1990 appears as 2000 and 2200 as 2100. The
    // month is still 13 from the loop above, which brings up a message even for 2015.
    for (const auto& [year, shown] : {std::pair{1990u, 2000}, {2200u, 2100}, {2015u, 2015}}) {
        cost.Data->UpdateYear.SetValue(year);
        Ui.AnswerMessage(kIdOk); // the month past 12 told
        EXPECT_EQ(CostUpdate.Load(cost).UpdateYear, shown);
    }
    // Storing a month that was not chosen keeps 0.
    Ui.AnswerMessage(kIdOk);
    ReceiptFields f = CostUpdate.Load(cost);
    // Item -1 means that nothing is chosen in the list. It is stored as month 0, and the 13 that
    // was there before is not kept.
    f.MonthItem = -1;
    ASSERT_TRUE(CostUpdate.Store(f, cost, false));
    EXPECT_EQ(cost.Data->UpdateMonth.GetValue(), 0u);
    EXPECT_EQ(cost.Data->UpdateYear.GetValue(), 2015u);
    EXPECT_EQ(cost.DocumentData->BookItemId2.GetValue(), 18u); // the booked class stays
}

// A stored period the window cannot show is told at opening and kept as stored while the user
// leaves its control untouched; a period picked then is stored as picked, also the one shown.
TEST_F(Receipts, AStoredPeriodTheWindowCannotShowIsToldAndKept)
{
    struct Case
    {
        std::uint32_t Month, Year;
        bool Told;
    };
    // Covers each side of both ranges, with the largest 32-bit value among them, which must not
    // turn negative or wrap on its way through the window. The last case sits on the upper limits,
    // which can still be shown, so no message comes.
    const Case cases[] = {
        {13, 2015, true}, {4294967295u, 2015, true}, {0, 2015, true},   {3, 1990, true},
        {3, 0, true},     {3, 4294967295u, true},    {12, 2100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Month << "/" << c.Year);
        TCostUpdateReceipt cost;
        cost.DocumentData->SeqNo.SetAsString(u"K/1"_s);
        cost.Data->UpdateMonth.SetValue(c.Month);
        cost.Data->UpdateYear.SetValue(c.Year);
        // Ui is shared by all the cases, so the questions are counted from here.
        const std::size_t asked = Ui.Questions().size();
        if (c.Told)
            Ui.AnswerMessage(kIdOk);
        ReceiptFields f = CostUpdate.Load(cost);
        ASSERT_EQ(Ui.Questions().size(), asked + (c.Told ? 1 : 0));
        if (c.Told) {
            const QString told = Ui.Questions().back().Text;
            // The message names the period as it is stored, not the replacement that the window
            // shows.
            EXPECT_TRUE(told.contains(u"miesiąc %1, rok %2"_s.arg(c.Month).arg(c.Year)))
                << told.toStdString();
            EXPECT_TRUE(told.contains(u"od 2000 do 2100"_s)) << told.toStdString();
        }
        // Nothing was touched between loading and storing, so the original values must come back,
        // even those the controls cannot hold.
        ASSERT_TRUE(CostUpdate.Store(f, cost, false));
        EXPECT_EQ(cost.Data->UpdateMonth.GetValue(), c.Month);
        EXPECT_EQ(cost.Data->UpdateYear.GetValue(), c.Year);
        // The value shown, picked by the user, is stored as shown: what the window shows is
        // what it stores.
        struct Pick
        {
            // Which of the two controls the user has picked a value in.
            bool Month, Year;
        };
        for (const Pick p : {Pick{true, false}, Pick{false, true}, Pick{true, true}}) {
            SCOPED_TRACE(testing::Message() << "month " << p.Month << ", year " << p.Year);
            // A copy each time, so that a pick made in one round is not still set in the next.
            ReceiptFields picked = f;
            if (p.Month)
                picked.KeptMonth.Pick();
            if (p.Year)
                picked.KeptYear.Pick();
            ASSERT_TRUE(CostUpdate.Store(picked, cost, false));
            // With 13/2015 stored, picking the month writes item 0 as 1. The next round picks only
            // the year and must write 13 again, although the receipt now holds 1: the kept month
            // travels in the fields, not in the receipt.
            EXPECT_EQ(cost.Data->UpdateMonth.GetValue(),
                      p.Month ? std::uint32_t(f.MonthItem + 1) : c.Month);
            EXPECT_EQ(cost.Data->UpdateYear.GetValue(),
                      p.Year ? std::uint32_t(f.UpdateYear) : c.Year);
        }
        // A period the user chose replaces the stored one.
        f.MonthItem = f.MonthItem == 4 ? 5 : 4;
        // Moves to a year other than the one shown, for instance from 2015 to 2014. Pick is not
        // called here: a value that differs from the one loaded is enough to replace the stored
        // one.
        f.UpdateYear = f.UpdateYear == 2014 ? 2013 : 2014;
        ASSERT_TRUE(CostUpdate.Store(f, cost, false));
        EXPECT_EQ(cost.Data->UpdateMonth.GetValue(), std::uint32_t(f.MonthItem + 1));
        EXPECT_EQ(cost.Data->UpdateYear.GetValue(), std::uint32_t(f.UpdateYear));
    }
}

TEST_F(Receipts, OverwritingANumberAsksAndDeletesTheOtherReceipt)
{
    const double day = EncodeDate(2026, 1, 5);
    // Of type 2, while the receipt edited below is of type 1: within the family the number alone
    // makes a duplicate.
    const std::uint32_t other = StoreInternal(Db, 2, u"DW/1"_s, day);
    const std::uint32_t costSame = StoreCostUpdate(Db, 5, u"DW/1"_s, day);

    TInternalReceipt receipt;
    std::uint32_t id = 0;
    Ui.AnswerMessage(kIdNo);
    EXPECT_FALSE(Internal.Accept(InternalFields(u"DW/1"_s), receipt, id));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(Asked().value(0),
              u"Dokument o numerze kolejnym DW/1 istnieje już w bazie danych. Czy nadpisać go "
              u"aktualnie edytowanym?"_s);
    EXPECT_TRUE(Exists(kInternalReceiptClass, other));
    // The helpers' own storing does not show in this count, so 0 means that the refused save wrote
    // nothing.
    EXPECT_EQ(Db.Commits, 0);

    Ui.AnswerMessage(kIdYes);
    ASSERT_TRUE(Internal.Accept(InternalFields(u"DW/1"_s), receipt, id));
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(Exists(kInternalReceiptClass, other));
    // A receipt of the other family with the same number is not the same document.
    EXPECT_TRUE(Exists(kCostUpdateReceiptClass, costSame));
    // The new receipt took the place of the old one; two would mean that the old one was not
    // deleted.
    EXPECT_EQ(Db.Ask(Lgnetwork::laInternalReceiptsCount), "1");

    // Saving again under its own number asks nothing.
    ASSERT_TRUE(Internal.Accept(Internal.Load(receipt), receipt, id));
    // The two questions are the earlier No and Yes. The receipt keeps its id, so finding its own
    // number in the store is not a clash.
    EXPECT_EQ(Ui.Questions().size(), 2u);
}

TEST_F(Receipts, ABookedReceiptIsNeverOverwritten)
{
    const double day = EncodeDate(2026, 1, 5);
    // 77 is the book entry's id and 18 its class, which together make the receipt booked.
    const std::uint32_t bookedInternal = StoreInternal(Db, 1, u"N/1"_s, day, 77, 18);
    const std::uint32_t bookedCost = StoreCostUpdate(Db, 5, u"K/1"_s, day, 12, 18);
    const std::uint32_t plainCost = StoreCostUpdate(Db, 5, u"K/1"_s, day);

    TInternalReceipt receipt;
    std::uint32_t id = 0;
    // A booked holder brings up a message with nothing to choose, so a single OK is queued and no
    // Yes could force the overwrite.
    Ui.AnswerMessage(kIdOk);
    EXPECT_FALSE(Internal.Accept(InternalFields(u"N/1"_s), receipt, id));
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_TRUE(Asked().front().contains(u"jest zaksięgowany"_s));
    // The user has to give another number, so the focus goes to that field.
    EXPECT_EQ(Internal.FocusWanted(), ReceiptEditor::Focus::SeqNo);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(BookItemOf(ReceiptFamily::Internal, bookedInternal), 77u);

    // One booked among several holders refuses the whole overwrite.
    TCostUpdateReceipt cost;
    // Type 5 for 2026 passes the earlier checks without a question, so the one answer queued is
    // left for the message about the booked receipt.
    ReceiptFields f = CostFields(5, 2026);
    Ui.AnswerMessage(kIdOk);
    EXPECT_FALSE(CostUpdate.Accept(f, cost, id));
    EXPECT_TRUE(Exists(kCostUpdateReceiptClass, bookedCost));
    // The unbooked holder could be replaced on its own but stays as well: nothing may be deleted
    // before all the holders have been checked.
    EXPECT_TRUE(Exists(kCostUpdateReceiptClass, plainCost));
    EXPECT_EQ(Db.Commits, 0);
}

TEST_F(Receipts, ACloneOfABookedReceiptIsStoredUnbookedUnderItsOwnNumber)
{
    const std::uint32_t sourceId = StoreInternal(Db, 2, u"DW/8"_s, EncodeDate(2025, 3, 1), 41, 18);
    TInternalReceipt source;
    source.SetId(sourceId);
    source.Retrieve(0);
    // Set on the object and not saved, so the title expected in the clone must come from the
    // source object itself.
    source.ReceiptData->Title.SetAsString(u"Sprzedaż złomu"_s);

    TInternalReceipt clone;
    ASSERT_TRUE(CloneInternalReceipt(clone, source));
    ReceiptFields fields = Internal.Load(clone);
    // Number and booking mark are dropped while type and title are copied. With the old number
    // kept, saving the clone would run into its booked source.
    EXPECT_TRUE(fields.SeqNo.isEmpty());
    EXPECT_FALSE(fields.Booked);
    EXPECT_EQ(fields.Type, 2u);
    EXPECT_EQ(fields.Title, u"Sprzedaż złomu"_s);

    fields.SeqNo = u"DW/9"_s;
    std::uint32_t id = 0;
    ASSERT_TRUE(Internal.Accept(fields, clone, id));
    // An id of its own shows that the clone was inserted and did not update the source.
    EXPECT_NE(id, sourceId);
    EXPECT_EQ(BookItemOf(ReceiptFamily::Internal, id), 0u);
    EXPECT_EQ(BookItemOf(ReceiptFamily::Internal, sourceId), 41u);

    // Deleting the clone leaves the booked source alone.
    TBasicDataObject::DeleteObjects(kInternalReceiptClass, {id});
    EXPECT_FALSE(Exists(kInternalReceiptClass, id));
    EXPECT_TRUE(Exists(kInternalReceiptClass, sourceId));
    // The one receipt left is the source.
    EXPECT_EQ(Db.Ask(Lgnetwork::laInternalReceiptsCount), "1");
}
