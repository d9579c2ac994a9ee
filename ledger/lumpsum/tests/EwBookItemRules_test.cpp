// The lump-sum entry editor's rules (amounts by rate, hidden entries, the questions before saving
// in their order, read-only months, the contractor auto-save, restoring on cancel) and the
// lump-sum templates' rules with their round trip through the store.
#include "EwBookItemTemplateLogic.h"
#include "EwBookItemWndLogic.h"

#include "BookTestSupport.h"

#include "AppSettings.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "EwBookItemTemplate.h"
#include "NumberUtils.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The expected questions are compared whole with what the logic asked, so a change of wording
// there has to be repeated here.
const QString kRevenueDateQuestion =
    u"Data przychodu najwyraźniej nie mieści się w zakresie miesiąca, do którego należy ten "
    u"wpis. Na pewno kontynuować z taką datą?"_s;
const QString kBookingDateQuestion =
    u"Data księgowania najwyraźniej nie mieści się w zakresie miesiąca, do którego należy ten "
    u"wpis. Na pewno kontynuować z taką datą?"_s;
const QString kNumberQuestion = u"Nie podano numeru kolejnego, ani numeru KSeF dowodu "
                                u"księgowego. Na pewno kontynuować z niekompletnymi danymi?"_s;
const QString kCustomerQuestion =
    u"Powinny zostać podane albo nazwa i adres, albo co najmniej NIP kontrahenta. Na pewno "
    u"kontynuować z niekompletnymi danymi?"_s;
const QString kKsefKindQuestion =
    u"Podany został numer KSeF dowodu księgowego, jednak jako rodzaj dowodu na potrzeby "
    u"księgowania VAT wybrano opcję inną niż faktura KSeF (online z nadanym numerem). W typowym "
    u"przypadku to nie jest prawidłowa konfiguracja i może prowadzić do zakłóceń podczas dalszego "
    u"przetwarzania tych danych. Na pewno kontynuować z takim ustawieniem?"_s;
const QString kNoKsefQuestion =
    u"Pomimo, że nie podano numeru KSeF dowodu księgowego, jako rodzaj dowodu na potrzeby "
    u"księgowania VAT wybrano opcję faktura KSeF (online z nadanym numerem). W typowym przypadku "
    u"to nie jest prawidłowa konfiguracja i może prowadzić do zakłóceń podczas dalszego "
    u"przetwarzania tych danych. Na pewno kontynuować z takim ustawieniem?"_s;

// The table rises from 3 % at 0 to 17 % at 8, which makes kRate17 - 1 the 15 % rate.
constexpr std::size_t kRate3 = 0, kRate85 = 2, kRate17 = 8; // indexes into the rate table

// Builds the expected text with the program's own formatter, so the tests do not spell out
// separators and decimals themselves.
QString Amount(double value)
{
    return CurrencyToText(FloatToCurr(value), 2, true, false);
}

// Drives the editor logic without a window: Entry builds a valid entry, LoadFromItem turns it into
// editor values, a test alters the values or the item, and StoreToItem writes them back. Questions
// go to FUi, which gives the scripted answers and records the texts for Asked. FLogic is built on
// FServices and FUi, so both are declared before it.
class EwBookItemEditorRules : public testing::Test
{
protected:
    // Runs once for the fixture's tests, whose expected questions and captions are Polish. The
    // template tests that compare texts or amounts have no fixture and call it themselves.
    static void SetUpTestSuite() { UseBookTestLanguage(); }
    // Fresh settings for each test keep a changed switch, such as CustomersAutoSave in
    // ContractorAutoSave, from reaching the next one.
    void SetUp() override
    {
        RecreateSettings();
        UseLedgerFactory();
    }

    // An entry of May 2026 of a record with May in the status given, complete enough to pass
    // every check.
    TEwBookItem& Entry(std::uint32_t status = TEwBookMonth::Open)
    {
        // Replacing the book destroys the earlier one with its entries. An item reference from a
        // previous call is dead after this, and the logic has to load the new item before it is
        // used again.
        FBook = std::make_unique<TEwBook>();
        FBook->Year.SetValue(2026);
        // Positions count from 0, so May is item 4; the check below guards that assumption.
        TEwBookMonth& may = *FBook->Months->GetItem(4);
        EXPECT_EQ(may.Month.GetValue(), 5);
        may.Status.SetValue(status);
        TEwBookItem& item = *may.Items->CreateItem();
        item.SetInserted(true);
        item.RevenueDate.SetValue(EncodeDate(2026, 5, 10));
        item.BookingDate.SetValue(EncodeDate(2026, 5, 11));
        item.DocumentSeqNo.SetAsString(u"FV 1"_s);
        item.CustomerObject->VatId.SetAsString(u"5260250274"_s);
        // Kind 3 goes with an entry that has no KSeF number. Kind 1 would raise kNoKsefQuestion,
        // as the question table shows.
        item.VatRecordObject->VatDocumentType.SetValue(3);
        // The sole amount of the entry; the other rates are absent, not zero.
        item.Amounts->SetAmountAtRate(FloatToCurr(100), 8.5);
        return item;
    }

    // The texts in the order they were asked, so comparing the list checks wording, number and
    // sequence together.
    QStringList Asked() const
    {
        QStringList texts;
        for (const auto& asked : FUi.Questions())
            texts << asked.Text;
        return texts;
    }

    ScriptedUi FUi;
    ScriptedBookServices FServices;
    EwBookItemWndLogic FLogic{FServices, FUi};
    std::unique_ptr<TEwBook> FBook;
};

// An absent rate and a zero amount are different things: the first is an empty text, the second a
// formatted zero. The test takes that difference through a load, a store and a second load.
TEST_F(EwBookItemEditorRules, AmountsByRate)
{
    TEwBookItem& item = Entry();
    EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
    // Only 8.5 % was set, so the other edits must come up empty and not as zeros.
    for (std::size_t i = 0; i < values.Amounts.size(); ++i)
        EXPECT_EQ(values.Amounts[i], i == kRate85 ? Amount(100) : QString()) << i;

    values.Amounts[kRate85].clear();          // cleared: the rate goes
    values.Amounts[kRate3] = u" 0 "_s;        // a typed zero stays a zero amount
    values.Amounts[kRate17] = u"1 234,566"_s; // three decimals are rounded to the grosz
    values.Amounts[kRate17 - 1] = u"abc"_s;   // unreadable text is 0 at its rate
    // With false the store asks nothing, so no answer is scripted here.
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.Amounts->FindRate(8.5), nullptr);
    ASSERT_NE(item.Amounts->FindRate(3.0), nullptr);
    EXPECT_EQ(item.Amounts->GetAmountAtRate(3.0), Currency());
    EXPECT_EQ(item.Amounts->GetAmountAtRate(17.0), FloatToCurr(1234.57));
    // The unreadable text at 15 % still creates the rate.
    ASSERT_NE(item.Amounts->FindRate(15.0), nullptr);
    // 3 %, 15 % and 17 % remain: 8.5 % was cleared, and the rates left empty were not added.
    EXPECT_EQ(item.Amounts->GetRatesCount(), 3);

    // Loading again shows the rounded amount, not the typed text: 1 234,566 has become 1234.57.
    const EwBookItemEditorValues shown = FLogic.LoadFromItem(item, false);
    EXPECT_EQ(shown.Amounts[kRate17], Amount(1234.57));
    EXPECT_EQ(shown.Amounts[kRate3], Amount(0));
    EXPECT_TRUE(shown.Amounts[kRate85].isEmpty());
}

// Sets the fields on the item itself, so this checks loading alone, without relying on a store.
TEST_F(EwBookItemEditorRules, LoadShowsTheEntry)
{
    TEwBookItem& item = Entry();
    // The partner controls show only for a partnership, which Entry does not set up.
    FBook->Company->Partnership.SetValue(true);
    item.ItemPos.SetValue(7);
    item.KsefNo.SetAsString(u"K-1"_s);
    item.Remarks.SetAsString(u"uwagi"_s);
    item.SelectedPartnerOnly.SetValue(true);
    item.Partner.SetValue(4);
    item.SkipFromBook.SetValue(true);
    item.SkipFromHealth.SetValue(true);
    item.UndefinedCustomer.SetValue(true);
    const EwBookItemEditorValues values = FLogic.LoadFromItem(item, false);
    EXPECT_EQ(values.ItemPos, u"7"_s);
    EXPECT_EQ(values.RevenueDate, EncodeDate(2026, 5, 10));
    EXPECT_EQ(values.BookingDate, EncodeDate(2026, 5, 11));
    EXPECT_EQ(values.DocumentSeqNo, u"FV 1"_s);
    EXPECT_EQ(values.KsefNo, u"K-1"_s);
    EXPECT_EQ(values.Remarks, u"uwagi"_s);
    EXPECT_TRUE(values.SelectedPartnerOnly);
    EXPECT_EQ(values.Partner, 4u);
    EXPECT_TRUE(values.SkipFromBook);
    // Loading shows the stored flag as it is, even beside SkipFromBook, where the state below
    // closes its control. Dropping the flag is the store's work, checked in TextsFlagsAndPartners.
    EXPECT_TRUE(values.SkipFromHealth);
    EXPECT_TRUE(values.UndefinedCustomer);
    const EwBookItemEditorStates states = FLogic.States(values);
    EXPECT_TRUE(states.PartnersVisible);
    EXPECT_FALSE(states.Customer);
    EXPECT_FALSE(states.SkipFromHealth);
}

// Stores one set of values several times while the book or a flag changes, to show which of them
// the store drops and under which condition.
TEST_F(EwBookItemEditorRules, TextsFlagsAndPartners)
{
    TEwBookItem& item = Entry();
    item.ItemPos.SetValue(0);
    EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
    // Position 0 means none was given and shows as an empty text.
    EXPECT_TRUE(values.ItemPos.isEmpty());
    // The tab and the blanks around the text must go, while the blank inside stays.
    values.DocumentSeqNo = u"\t FV 2  "_s;
    values.KsefNo = u" 5260250274-20260510-ABCDEF-12 "_s;
    values.Remarks = u"  uwagi  "_s;
    values.SelectedPartnerOnly = true;
    values.Partner = 4;
    values.SkipFromHealth = true;
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"FV 2"_s);
    EXPECT_EQ(item.KsefNo.GetValue(), u"5260250274-20260510-ABCDEF-12"_s);
    EXPECT_EQ(item.Remarks.GetValue(), u"uwagi"_s);
    EXPECT_TRUE(item.SkipFromHealth.GetValue());
    // No partnership: no partner whatever the controls held.
    EXPECT_FALSE(item.SelectedPartnerOnly.GetValue());
    EXPECT_EQ(item.Partner.GetValue(), 0u);
    EXPECT_FALSE(FLogic.States(values).SelectedPartnerOnlyVisible);

    // The values still hold partner 4, since the store before dropped it from the item and not
    // from them. Turning the partnership on is therefore enough to have it written.
    FBook->Company->Partnership.SetValue(true);
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_TRUE(item.SelectedPartnerOnly.GetValue());
    EXPECT_EQ(item.Partner.GetValue(), 4u);
    EXPECT_TRUE(FLogic.States(values).PartnersVisible);
    values.SelectedPartnerOnly = false; // the partner chosen is kept all the same
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.Partner.GetValue(), 4u);
    EXPECT_FALSE(FLogic.States(values).PartnersVisible);

    // An entry hidden from the record concerns no partner and stays in the health base.
    values.SelectedPartnerOnly = true;
    values.SkipFromBook = true;
    // SkipFromHealth is still true in the values from the first store, so the false read below
    // shows that hiding the entry overrides it.
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_TRUE(item.SkipFromBook.GetValue());
    EXPECT_FALSE(item.SkipFromHealth.GetValue());
    EXPECT_FALSE(item.SelectedPartnerOnly.GetValue());
    EXPECT_EQ(item.Partner.GetValue(), 0u);
    EXPECT_FALSE(FLogic.States(values).SkipFromHealth);
}

// Both statuses that lock a month are tried first, then an open month with and without VAT.
TEST_F(EwBookItemEditorRules, ReadOnlyMonthsAndVatVisibility)
{
    for (const std::uint32_t status : {TEwBookMonth::Empty, TEwBookMonth::Closed}) {
        SCOPED_TRACE(status);
        TEwBookItem& item = Entry(status);
        EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
        EXPECT_TRUE(FLogic.ReadOnly());
        EXPECT_EQ(FLogic.Caption(), u"Wpis do ewidencji ryczałtu [TYLKO ODCZYT]"_s);
        EXPECT_FALSE(FLogic.States(values).Save);
        values.Remarks = u"zmiana"_s;
        // The refusal has to come before any write: the remark typed above must not reach the
        // item.
        EXPECT_FALSE(FLogic.StoreToItem(values, true));
        EXPECT_TRUE(item.Remarks.GetValue().isEmpty());
    }
    // A new entry in an open month; the logic is loaded with it next because the entries of the
    // loop are gone.
    TEwBookItem& item = Entry();
    const EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
    EXPECT_EQ(FLogic.Caption(), u"Wpis do ewidencji ryczałtu"_s);
    EXPECT_TRUE(FLogic.States(values).Save);
    EXPECT_TRUE(FLogic.States(values).VatVisible);
    FBook->VatTaxable.SetValue(false);
    // The same values give another answer once the book changes, with no new load. The visibility
    // comes from the book and not from the values.
    EXPECT_FALSE(FLogic.States(values).VatVisible);
}

// Each row breaks one rule of a complete entry; its question is asked in its place, No keeps
// the editor open and Yes lets the entry through. Rows without a question pass silently.
TEST_F(EwBookItemEditorRules, SaveQuestionsInOrder)
{
    using Change = std::function<void(TEwBookItem&, EwBookItemEditorValues&)>;
    // A change gets the item as well as the values: contractor and VAT data are altered on the
    // item directly, the other fields through the editor values.
    struct Case
    {
        const char* name;
        Change change;
        QStringList questions;
    };
    // The dates probe month and year apart: 1 June 2026 and 30 April 2026 lie a day outside May,
    // while 10 May 2025 has the right month in the wrong year. A revenue date of 0 raises no
    // question.
    const auto date = [](int y, int m, int d) { return EncodeDate(y, m, d); };
    const std::vector<Case> cases = {
        {"revenue month",
         [&](auto&, auto& v) { v.RevenueDate = date(2026, 6, 1); },
         {kRevenueDateQuestion}},
        {"revenue year",
         [&](auto&, auto& v) { v.RevenueDate = date(2025, 5, 10); },
         {kRevenueDateQuestion}},
        {"no revenue date", [](auto&, auto& v) { v.RevenueDate = 0; }, {}},
        {"booking month",
         [&](auto&, auto& v) { v.BookingDate = date(2026, 4, 30); },
         {kBookingDateQuestion}},
        {"no numbers", [](auto&, auto& v) { v.DocumentSeqNo = u" "_s; }, {kNumberQuestion}},
        {"no numbers, hidden",
         [](auto&, auto& v) {
             // Hiding the entry does not waive the number while VAT is still accounted for. The
             // next row adds SkipVatAccounting, and the question disappears.
             v.DocumentSeqNo.clear();
             v.SkipFromBook = true;
         },
         {kNumberQuestion}},
        {"no numbers, hidden, VAT skipped",
         [](TEwBookItem& i, auto& v) {
             v.DocumentSeqNo.clear();
             v.SkipFromBook = true;
             i.VatRecordObject->SkipVatAccounting.SetValue(true);
         },
         {}},
        {"KSeF number only",
         [](TEwBookItem& i, auto& v) {
             // Either number will do. Kind 1 is set along with the KSeF number so that the
             // question about the kind does not come up instead.
             v.DocumentSeqNo.clear();
             v.KsefNo = u"K-1"_s;
             i.VatRecordObject->VatDocumentType.SetValue(1);
         },
         {}},
        {"contractor",
         [](TEwBookItem& i, auto&) {
             // A name without an address is not enough once the tax number is gone, as the
             // question's text says.
             i.CustomerObject->VatId.SetAsString(QString());
             i.CustomerObject->Name.SetAsString(u"Nazwa"_s);
         },
         {kCustomerQuestion}},
        {"undefined contractor",
         [](TEwBookItem& i, auto& v) {
             // Nothing identifies the contractor here, but the undefined flag waives the rule.
             i.CustomerObject->VatId.SetAsString(QString());
             v.UndefinedCustomer = true;
         },
         {}},
        {"KSeF number, other kind",
         [](auto&, auto& v) { v.KsefNo = u"K-1"_s; },
         {kKsefKindQuestion}},
        {"KSeF kind, no number",
         [](TEwBookItem& i, auto&) { i.VatRecordObject->VatDocumentType.SetValue(1); },
         {kNoKsefQuestion}},
        {"KSeF rules, VAT skipped",
         [](TEwBookItem& i, auto& v) {
             // Kind 3 with a KSeF number would raise kKsefKindQuestion, as two rows up; skipping
             // VAT accounting turns that check off.
             v.KsefNo = u"K-1"_s;
             i.VatRecordObject->SkipVatAccounting.SetValue(true);
         },
         {}},
    };
    for (const Case& c : cases) {
        for (const int answer : {kIdNo, kIdYes}) {
            // A silent row never consumes its answer and would succeed even under No, against the
            // expectation below, so it runs with Yes alone.
            if (c.questions.isEmpty() && answer == kIdNo)
                continue;
            SCOPED_TRACE(testing::Message() << c.name << " " << answer);
            // Assigning over the object clears earlier questions and unused answers, yet keeps the
            // same object that FLogic was built on.
            FUi = ScriptedUi();
            // Each run needs its own entry, since the previous one was changed and perhaps stored.
            TEwBookItem& item = Entry();
            EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
            // Applied after loading, so what it changes on the item is not in the values. The
            // checks have to read contractor and VAT data from the item when storing.
            c.change(item, values);
            FUi.AnswerMessage(answer);
            EXPECT_EQ(FLogic.StoreToItem(values, true), answer == kIdYes);
            EXPECT_EQ(Asked(), c.questions);
        }
    }
}

// Breaks five rules at once to fix the order of the questions. The two KSeF questions exclude each
// other, one needing a number and the other its absence, so just one of them can appear.
TEST_F(EwBookItemEditorRules, EveryQuestionAnsweredYesInTurn)
{
    TEwBookItem& item = Entry();
    EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
    values.RevenueDate = EncodeDate(2026, 7, 1);
    // The month is right and the year is not, which is enough for the booking date question.
    values.BookingDate = EncodeDate(2027, 5, 1);
    values.DocumentSeqNo.clear();
    item.CustomerObject->VatId.SetAsString(QString());
    item.VatRecordObject->VatDocumentType.SetValue(1);
    for (int i = 0; i < 4; ++i)
        FUi.AnswerMessage(kIdYes);
    // Four answers of Yes do not carry the store through: No to the fifth question still refuses
    // it.
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(FLogic.StoreToItem(values, true));
    EXPECT_EQ(Asked(), (QStringList{kRevenueDateQuestion, kBookingDateQuestion, kNumberQuestion,
                                    kCustomerQuestion, kNoKsefQuestion}));
}

TEST_F(EwBookItemEditorRules, ContractorAutoSave)
{
    // The contractor reaches the dictionary only if auto-save is on, the contractor is not
    // undefined and its data is complete. The first row meets all three conditions, and each later
    // row fails exactly one.
    struct Case
    {
        bool autoSave;
        bool undefined;
        bool complete;
        bool stored;
    };
    for (const Case c : {Case{true, false, true, true}, Case{false, false, true, false},
                         Case{true, true, true, false}, Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.autoSave << c.undefined << c.complete);
        // The services outlive the loop's passes, so a contractor stored by the first row would be
        // counted in the next.
        FServices.DictionaryCustomers.clear();
        FUi = ScriptedUi();
        Settings().CustomersAutoSave = c.autoSave;
        TEwBookItem& item = Entry();
        // Without the tax number, and with no name or address set, the entry counts as incomplete.
        if (!c.complete)
            item.CustomerObject->VatId.SetAsString(QString());
        EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
        values.UndefinedCustomer = c.undefined;
        // Needed by the incomplete row, which asks kCustomerQuestion. Yes saves the entry, yet its
        // contractor stays out of the dictionary.
        FUi.AnswerMessage(kIdYes);
        ASSERT_TRUE(FLogic.StoreToItem(values, true));
        EXPECT_EQ(FServices.DictionaryCustomers.size(), c.stored ? 1u : 0u);
        // Entry gave the contractor a tax number, so an empty one here shows that storing an
        // undefined contractor clears the data on the item.
        if (c.undefined) {
            EXPECT_TRUE(item.CustomerObject->VatId.GetValue().isEmpty());
        }
    }
}

// A refused store does not undo what an earlier one wrote. The test therefore stores unchecked, is
// refused with checks on, and expects RestoreItem to return to the state at loading.
TEST_F(EwBookItemEditorRules, CancelAfterRefusalRestoresEverything)
{
    TEwBookItem& item = Entry();
    // A line below the VAT record shows that the restoring reaches nested objects, not just the
    // entry's own fields.
    TVatItem& line = *item.VatRecordObject->Items->CreateItem();
    line.SetInserted(true);
    line.NetValue.SetValue(FloatToCurr(100));
    EwBookItemEditorValues values = FLogic.LoadFromItem(item, true);
    values.RevenueDate = EncodeDate(2026, 9, 1);
    values.DocumentSeqNo = u"inny"_s;
    values.Amounts[kRate85].clear();
    values.Amounts[kRate17] = u"5"_s;
    values.UndefinedCustomer = true;
    // The first store is unchecked and really alters the item. The callback changes the VAT record
    // and its line in the same step, so these changes have to be undone as well.
    FLogic.StoreToItem(values, false, {{}, [&](bool) {
                                           item.VatRecordObject->VatQualification.SetValue(1024);
                                           line.NetValue.SetValue(FloatToCurr(7));
                                       }});
    // The September revenue date asks the first question, and No ends the store there.
    FUi.AnswerMessage(kIdNo);
    ASSERT_FALSE(FLogic.StoreToItem(values, true));
    FLogic.RestoreItem();
    // 10 May is the loaded date. Going back merely to the state before the refused store would
    // give 1 September.
    EXPECT_EQ(item.RevenueDate.GetValue(), EncodeDate(2026, 5, 10));
    EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"FV 1"_s);
    EXPECT_EQ(item.Amounts->GetAmountAtRate(8.5), FloatToCurr(100));
    EXPECT_EQ(item.Amounts->FindRate(17.0), nullptr);
    EXPECT_FALSE(item.UndefinedCustomer.GetValue());
    // The store with UndefinedCustomer set clears this number, so it must come back from the copy.
    EXPECT_EQ(item.CustomerObject->VatId.GetValue(), u"5260250274"_s);
    EXPECT_NE(item.VatRecordObject->VatQualification.GetValue(), 1024u);
    // The line is fetched from the list again, so the check does not depend on the earlier
    // reference still naming the current line.
    EXPECT_EQ(item.VatRecordObject->Items->GetItem(0)->NetValue.GetValue(), FloatToCurr(100));
}

// ---- Templates.

EwBookItemTemplateValues Typed()
{
    // Typed as a user might: blanks around the texts, an amount with three decimals and an
    // explicit zero. Storing and reading back gives 1 000,005 as 1000.01, the texts trimmed and
    // the zero kept.
    EwBookItemTemplateValues values;
    values.Name = u"  Remont – materiały  "_s;
    values.Amounts[kRate85] = u"1 000,005"_s;
    values.Amounts[kRate3] = u"0"_s;
    values.RemarksAmount = u"12,50"_s;
    values.Remarks = u" zaliczka "_s;
    values.SkipFromHealth = true;
    values.VatQualification = 1;
    values.VatSalesType = 2;
    return values;
}

TEST(EwBookItemTemplateRules, StoreReadAndValidate)
{
    UseBookTestLanguage();
    ScriptedUi ui;
    TEwBookItemTemplate target;
    // A rate the typed values leave empty. It must vanish, which shows that Store replaces the
    // amounts and does not merge them.
    target.Item->Amounts->SetAmountAtRate(FloatToCurr(9), 17.0);
    ASSERT_TRUE(EwBookItemTemplateLogic::Store(Typed(), target, true, ui));
    EXPECT_EQ(target.TemplateName.GetAsString(), u"Remont – materiały"_s);
    EXPECT_EQ(target.Item->Amounts->GetAmountAtRate(8.5), FloatToCurr(1000.01));
    EXPECT_EQ(target.Item->Amounts->GetRatesCount(), 2); // 17 % was cleared
    EXPECT_EQ(target.Item->RemarksAmount.GetValue(), FloatToCurr(12.5));
    EXPECT_EQ(target.Item->Remarks.GetAsString(), u"zaliczka"_s);
    EXPECT_TRUE(ui.Questions().empty());

    const EwBookItemTemplateValues shown = EwBookItemTemplateLogic::Read(target);
    EXPECT_EQ(shown.Amounts[kRate85], Amount(1000.01));
    // Zero at a rate shows as an amount, unlike the remarks amount further down, whose zero shows
    // as empty.
    EXPECT_EQ(shown.Amounts[kRate3], Amount(0));
    EXPECT_TRUE(shown.Amounts[kRate17].isEmpty());
    EXPECT_EQ(shown.RemarksAmount, Amount(12.5));
    EXPECT_EQ(shown.VatSalesType, 2u);

    // An empty remarks amount is 0 and shows empty.
    EwBookItemTemplateValues values = Typed();
    values.RemarksAmount.clear();
    values.Name = u"  "_s;
    // Without validation a blank name is accepted; the same values are refused below with
    // validation on.
    EXPECT_TRUE(EwBookItemTemplateLogic::Store(values, target, false, ui));
    EXPECT_TRUE(EwBookItemTemplateLogic::Read(target).RemarksAmount.isEmpty());
    ui.AnswerMessage(kIdOk);
    EXPECT_FALSE(EwBookItemTemplateLogic::Store(values, target, true, ui));
    // One message in all, so the unvalidated store before it asked nothing.
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions().back().Text, u"Należy podać nazwę/opis szablonu."_s);
}

TEST(EwBookItemTemplateRules, ControlStates)
{
    // The expected states are listed in the member order of EwBookItemTemplateStates, so
    // reordering its members changes what a row means.
    struct Case
    {
        bool undefinedCustomer;
        bool skipVat;
        std::uint32_t qualification; // 1 a sale, 1024 a purchase
        EwBookItemTemplateStates expected;
    };
    const Case cases[] = {
        {false, false, 1, {true, false, true}},
        {true, false, 1024, {false, true, true}},
        {false, true, 1, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualification);
        EwBookItemTemplateValues values;
        values.UndefinedCustomer = c.undefinedCustomer;
        values.SkipVatAccounting = c.skipVat;
        values.VatQualification = c.qualification;
        const EwBookItemTemplateStates states = EwBookItemTemplateLogic::States(values);
        EXPECT_EQ(states.Customer, c.expected.Customer);
        EXPECT_EQ(states.VatSalesType, c.expected.VatSalesType);
        EXPECT_EQ(states.Vat, c.expected.Vat);
    }
}

// A template stored and read back keeps every value its editor shows; a clone is stored as a
// new template and leaves its source alone; an entry started from the template takes its
// booking data.
TEST(EwBookItemTemplateRules, RoundTripThroughTheStore)
{
    UseBookTestLanguage();
    LedgerDatabase db;
    ScriptedUi ui;
    TEwBookItemTemplate stored;
    EwBookItemTemplateValues typed = Typed();
    // Set to true because a flag left at its default would compare equal even if the store lost
    // it.
    typed.SkipFromBook = true;
    typed.SkipVatAccounting = true;
    ASSERT_TRUE(EwBookItemTemplateLogic::Store(typed, stored, true, ui));
    // Polish letters, typographic quotes and an ampersand check that the text survives being
    // written and read.
    stored.Item->CustomerObject->Name.SetAsString(u"Zakład „Łódź” & syn"_s);
    stored.Item->CustomerObject->VatId.SetAsString(u"7250012345"_s);
    TVatItem& line = *stored.Item->VatRecordObject->Items->CreateItem();
    line.SetInserted(true);
    line.NetValue.SetValue(FloatToCurr(1000));
    line.TaxAmount.SetValue(FloatToCurr(80));
    stored.Insert();
    // Insert gives the object its id, which the reading below depends on.
    ASSERT_NE(stored.Id(), 0u);

    // A new object that shares nothing but the id with the stored one, so whatever it shows came
    // from the store.
    TEwBookItemTemplate read;
    read.SetId(stored.Id());
    read.Retrieve(0);
    // The measure is the stored object's own reading, with its name trimmed and amounts rounded,
    // and not the typed texts.
    const EwBookItemTemplateValues expected = EwBookItemTemplateLogic::Read(stored);
    const auto same = [&](const TEwBookItemTemplate& t) {
        const EwBookItemTemplateValues got = EwBookItemTemplateLogic::Read(t);
        EXPECT_EQ(got.Name, expected.Name);
        EXPECT_EQ(got.Amounts, expected.Amounts);
        EXPECT_EQ(got.RemarksAmount, expected.RemarksAmount);
        EXPECT_EQ(got.Remarks, expected.Remarks);
        EXPECT_EQ(got.SkipFromBook, expected.SkipFromBook);
        EXPECT_EQ(got.SkipFromHealth, expected.SkipFromHealth);
        EXPECT_EQ(got.SkipVatAccounting, expected.SkipVatAccounting);
        EXPECT_EQ(got.VatQualification, expected.VatQualification);
        EXPECT_EQ(got.VatSalesType, expected.VatSalesType);
        EXPECT_EQ(t.Item->CustomerObject->Name.GetValue(), u"Zakład „Łódź” & syn"_s);
        // Must stop the lambda on failure, since the next check reaches for the first line. It
        // leaves the lambda only, and the test goes on.
        ASSERT_EQ(t.Item->VatRecordObject->Items->GetCount(), 1);
        EXPECT_EQ(t.Item->VatRecordObject->Items->GetItem(0)->TaxAmount.GetValue(),
                  FloatToCurr(80));
    };
    {
        SCOPED_TRACE("read back");
        same(read);
    }

    // The copy is made from the object read back and receives an id of its own when inserted.
    const auto clone = EwBookItemTemplateLogic::CopyAsNew(read);
    clone->Insert();
    EXPECT_NE(clone->Id(), 0u);
    EXPECT_NE(clone->Id(), read.Id());
    TEwBookItemTemplate cloneRead;
    cloneRead.SetId(clone->Id());
    cloneRead.Retrieve(0);
    {
        SCOPED_TRACE("clone");
        same(cloneRead);
    }
    // Read from the store once more, because an insert that overwrote the source's data would not
    // show in the objects already in memory.
    TEwBookItemTemplate source;
    source.SetId(stored.Id());
    source.Retrieve(0);
    {
        SCOPED_TRACE("source after cloning");
        same(source);
    }
    // The source and its clone, with no row left over from either insert.
    EXPECT_EQ(db.Rows(55).size(), 2);

    // An entry made from the template; the template's remarks amount comes along, while saving
    // an entry as a template leaves it out.
    TEwBookItem entry;
    entry.AssignFromTemplate(read);
    // Absent rates are empty texts in the expected amounts, so equality also shows that the entry
    // gained no zero rates.
    EXPECT_EQ(ReadLumpSumAmounts(*entry.Amounts), expected.Amounts);
    EXPECT_EQ(entry.RemarksAmount.GetValue(), FloatToCurr(12.5));
    const auto fromEntry = EwBookItemTemplateLogic::FromEwBookItem(entry);
    EXPECT_EQ(ReadLumpSumAmounts(*fromEntry->Item->Amounts), expected.Amounts);
    EXPECT_EQ(fromEntry->Item->RemarksAmount.GetValue(), Currency());
}

} // namespace
