// The entry editor's rules: the year rules of loading and storing, the checks before saving in
// their order, the contractor auto-save, the cash-accounting unlink and restoring on cancel.
#include "BookItemWndLogic.h"
#include "BookTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// All these texts are compared in full with what was asked, so the tests notice a changed wording
// as well as a question asked at the wrong moment.
const QString kMonthQuestion =
    QStringLiteral("Data zdarzenia gospodarczego najwyraźniej nie mieści się w zakresie "
                   "miesiąca, do którego należy ten wpis. Na pewno kontynuować z taką datą?");
const QString kNumberQuestion = QStringLiteral(
    "Nie podano numeru dowodu księgowego. Na pewno kontynuować z niekompletnymi danymi?");
const QString kDescriptionQuestion = QStringLiteral(
    "Nie podano opisu zdarzenia gospodarczego. Na pewno kontynuować z niekompletnymi danymi?");
const QString kCustomerQuestion =
    QStringLiteral("Powinny zostać podane albo nazwa i adres, albo co najmniej NIP kontrahenta. "
                   "Na pewno kontynuować z niekompletnymi danymi?");
const QString kPaymentQuestion = QStringLiteral(
    "Ten wpis do księgi jest powiązany z co najmniej jedną płatnością zaksięgowaną metodą "
    "kasową. Kwota wpisu do księgi została jednak poddana edycji i być może nie jest zgodna z "
    "łączną kwotą zaksięgowanych płatności. Czy na pewno chcesz kontynuować?");
// This question and the next mirror each other. A KSeF number together with document kind 3 leads
// to this one, and kind 1 without a number to the other.
const QString kKsefKindQuestion = QStringLiteral(
    "Podany został numer KSeF dowodu księgowego, jednak jako rodzaj dowodu na potrzeby "
    "księgowania VAT wybrano opcję inną niż faktura KSeF (online z nadanym numerem). W typowym "
    "przypadku to nie jest prawidłowa konfiguracja i może prowadzić do zakłóceń podczas dalszego "
    "przetwarzania tych danych. Na pewno kontynuować z takim ustawieniem?");
const QString kNoKsefQuestion = QStringLiteral(
    "Pomimo, że nie podano numeru KSeF dowodu księgowego, jako rodzaj dowodu na potrzeby "
    "księgowania VAT wybrano opcję faktura KSeF (online z nadanym numerem). W typowym przypadku "
    "to nie jest prawidłowa konfiguracja i może prowadzić do zakłóceń podczas dalszego "
    "przetwarzania tych danych. Na pewno kontynuować z takim ustawieniem?");
// Unlike the texts above this is an error, not a question: it is closed with OK and the save is
// refused.
const QString kStockTakingError = QStringLiteral(
    "Jeżeli pozycja księgowania dotyczy spisu z natury, należy określić rodzaj tego spisu.");

// Tests follow one path: Entry makes a book and an entry, LoadFromItem hands the entry to FLogic
// and returns the editor's values, the test changes them, and StoreToItem writes them back. Its
// second argument decides whether the checks before saving run.
class BookItemEditorRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { UseBookTestLanguage(); }
    void SetUp() override { RecreateSettings(); }

    // An entry of May of a book of the year with May open, complete enough to pass every check.
    TBookItem& Entry(int year, bool open = true)
    {
        // Replaces the previous book, so references to entries from an earlier call are no longer
        // valid. FLogic has to load the new entry before it is used again.
        FBook = MakeStoredBook(year, open ? 1 : 0);
        TBookItem& item = *FBook->Months->FindMonth(5)->Items->CreateItem();
        item.EventDate.SetValue(EncodeDate(year, 5, 10));
        item.DocumentSeqNo.SetAsString(QStringLiteral("FV 1"));
        item.EventDescription.SetAsString(QStringLiteral("Zakup"));
        // The tax number alone satisfies the contractor check, so neither name nor address is
        // needed.
        item.CustomerObject->VatId.SetAsString(QStringLiteral("5260250274"));
        // Kind 3 goes with an empty KSeF number; kind 1 would lead to a question in every test
        // that saves with checks.
        item.VatRecordObject->VatDocumentType.SetValue(3);
        return item;
    }

    // The texts in the order they were asked, counted from the last time FUi was replaced.
    QStringList Asked() const
    {
        QStringList texts;
        for (const auto& asked : FUi.Questions())
            texts << asked.Text;
        return texts;
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    // Works on the fixture's own FServices and FUi, so answers and payments set by a test later on
    // still reach it. It is declared after them because it is built from them.
    BookItemWndLogic FLogic{FServices, FUi};
    std::unique_ptr<TBook> FBook;
};

TEST_F(BookItemEditorRules, YearRulesOfLoadAndStore)
{
    struct Case
    {
        int year;
        bool ksef, cash;
    };
    // Cash accounting and leaving the health base start with 2025, the KSeF number with 2026; 2024
    // has none of them.
    for (const Case c :
         {Case{2024, false, false}, Case{2025, false, true}, Case{2026, true, true}}) {
        SCOPED_TRACE(c.year);
        TBookItem& item = Entry(c.year);
        // Written straight into the entry, so even a year without the KSeF column has a number
        // that loading must hide.
        item.KsefNo.SetAsString(QStringLiteral("K-1"));
        BookItemEditorValues values = FLogic.LoadFromItem(item, true);
        EXPECT_EQ(values.KsefNo.isEmpty(), !c.ksef);
        const BookItemEditorStates states = FLogic.States(values);
        EXPECT_EQ(states.KsefNo, c.ksef);
        EXPECT_EQ(states.CashAccounting, c.cash);
        EXPECT_EQ(states.SkipFromHealth, c.cash);
        // All three values are set whatever the year, as if the controls had let them through.
        // Storing has to drop those the year does not know by itself and not rely on disabled
        // controls. The number is also trimmed to "K-2".
        values.KsefNo = QStringLiteral("  K-2 ");
        values.CashAccounting = true;
        values.SkipFromHealth = true;
        ASSERT_TRUE(FLogic.StoreToItem(values, false));
        EXPECT_EQ(item.KsefNo.GetValue(), c.ksef ? QStringLiteral("K-2") : QString());
        EXPECT_EQ(item.CashAccounting.GetValue(), c.cash);
        EXPECT_EQ(item.SkipFromHealth.GetValue(), c.cash);
        // An investment never leaves the health base.
        values.Investment = true;
        // Only the investment flag has changed since the last store, so in 2025 and 2026 it alone
        // turns the stored value from true to false.
        ASSERT_TRUE(FLogic.StoreToItem(values, false));
        EXPECT_FALSE(item.SkipFromHealth.GetValue());
        EXPECT_FALSE(FLogic.States(values).SkipFromHealth);
    }
}

TEST_F(BookItemEditorRules, StoresTextsAmountsAndPartnerRules)
{
    TBookItem& item = Entry(2026);
    // A position of 0 means none has been given yet and is shown as an empty field, not as "0".
    item.ItemPos.SetValue(0);
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    EXPECT_TRUE(values.ItemPos.isEmpty());
    // The amount is rounded to two decimals, half upwards: 1234.565 is stored as 1234.57. Text
    // that is no number, as in the next line, is stored as zero.
    values.Amount = QStringLiteral("1 234,565");
    values.FreeColumn = QStringLiteral("abc");
    values.Remarks = QStringLiteral("  uwagi ");
    // Account 6 drops this text. With account 9 below it is stored with its spaces, unlike the
    // remarks, which are trimmed.
    values.ResearchAndDevelopmentDescription = QStringLiteral(" opis ");
    values.Account = 6;
    values.SelectedPartnerOnly = true;
    values.Partner = 4;
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(1234.57));
    EXPECT_EQ(item.FreeColumn.GetValue(), Currency());
    EXPECT_EQ(item.Remarks.GetValue(), QStringLiteral("uwagi"));
    EXPECT_EQ(item.ResearchAndDevelopmentDescription.GetValue(), QString());
    EXPECT_FALSE(item.SelectedPartnerOnly.GetValue()); // the company has no partners
    EXPECT_EQ(item.Partner.GetValue(), 0u);

    values.Account = 9;
    // Changed after loading, yet the next store already follows it: whether the company is a
    // partnership is looked up when storing.
    FBook->Company->Partnership.SetValue(true);
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.ResearchAndDevelopmentDescription.GetValue(), QStringLiteral(" opis "));
    EXPECT_TRUE(item.SelectedPartnerOnly.GetValue());
    EXPECT_EQ(item.Partner.GetValue(), 4u);
    // A stock-taking concerns the whole company, so it clears the partner choice even in a
    // partnership. The checks are off here, as a stock-taking without its kind would be refused.
    values.StockTaking = true;
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_FALSE(item.SelectedPartnerOnly.GetValue());

    // The values still carry the tax number that was loaded; the flag alone makes storing empty
    // it.
    values.UndefinedCustomer = true;
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    EXPECT_EQ(item.CustomerObject->VatId.GetValue(), QString());
}

TEST_F(BookItemEditorRules, LoadShowsTheEntryAndAStockTakingConcernsNoPartner)
{
    for (const bool stockTaking : {false, true}) {
        SCOPED_TRACE(stockTaking);
        TBookItem& item = Entry(2026);
        FBook->Company->Partnership.SetValue(true);
        item.ItemPos.SetValue(7);
        item.KsefNo.SetAsString(QStringLiteral("K-1"));
        item.Remarks.SetAsString(QStringLiteral("uwagi"));
        // The entry itself says "selected partner only" in both rounds, so the difference in the
        // loaded value comes from the stock-taking flag.
        item.SelectedPartnerOnly.SetValue(true);
        item.Partner.SetValue(4);
        item.SkipFromHealth.SetValue(true);
        item.UndefinedCustomer.SetValue(true);
        item.StockTaking.SetValue(stockTaking);
        const BookItemEditorValues values = FLogic.LoadFromItem(item, false);
        EXPECT_EQ(values.ItemPos, QStringLiteral("7"));
        EXPECT_EQ(values.DocumentSeqNo, QStringLiteral("FV 1"));
        EXPECT_EQ(values.KsefNo, QStringLiteral("K-1"));
        EXPECT_EQ(values.Remarks, QStringLiteral("uwagi"));
        EXPECT_EQ(values.SelectedPartnerOnly, !stockTaking);
        // Only the flag is suppressed for a stock-taking; the partner's number is loaded as it
        // stands.
        EXPECT_EQ(values.Partner, 4u);
        EXPECT_TRUE(values.SkipFromHealth);
        EXPECT_TRUE(values.UndefinedCustomer);
        const BookItemEditorStates states = FLogic.States(values);
        // The check box stays visible in both rounds, and only the list of partners goes away with
        // a stock-taking.
        EXPECT_TRUE(states.SelectedPartnerOnlyVisible);
        EXPECT_EQ(states.PartnersVisible, !stockTaking);
        EXPECT_FALSE(states.Customer);
    }
}

// Each row breaks one rule of a complete entry; its question is asked in its place, No keeps
// the editor open and Yes lets the entry through.
TEST_F(BookItemEditorRules, SaveChecksInOrder)
{
    struct Case
    {
        const char* name;
        // Gets both the entry and the values, because the kind of VAT document is kept in the
        // entry's VAT record and not among the editor's values.
        std::function<void(TBookItem&, BookItemEditorValues&)> change;
        QString question;
    };
    // The "year" row keeps the month of May but moves to 2025 and gets the same question, so the
    // date is compared with month and year. The "number" row uses a single space, which counts as
    // no number.
    const std::vector<Case> cases = {
        {"month", [](TBookItem&, BookItemEditorValues& v) { v.EventDate = EncodeDate(2026, 6, 1); },
         kMonthQuestion},
        {"year", [](TBookItem&, BookItemEditorValues& v) { v.EventDate = EncodeDate(2025, 5, 1); },
         kMonthQuestion},
        {"number",
         [](TBookItem&, BookItemEditorValues& v) { v.DocumentSeqNo = QStringLiteral(" "); },
         kNumberQuestion},
        {"description", [](TBookItem&, BookItemEditorValues& v) { v.EventDescription.clear(); },
         kDescriptionQuestion},
        {"customer",
         [](TBookItem&, BookItemEditorValues& v) {
             // A name without an address does not make up for the missing tax number; the question
             // wants both or the number.
             v.CustomerVatId.clear();
             v.CustomerName = QStringLiteral("Nazwa");
         },
         kCustomerQuestion},
        {"ksef kind", [](TBookItem&, BookItemEditorValues& v) { v.KsefNo = QStringLiteral("K"); },
         kKsefKindQuestion},
        {"no ksef",
         [](TBookItem& i, BookItemEditorValues&) {
             i.VatRecordObject->VatDocumentType.SetValue(1);
         },
         kNoKsefQuestion},
    };
    for (const Case& c : cases) {
        for (const int answer : {kIdNo, kIdYes}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << answer);
            // Without a fresh script Asked() would also return the questions of the earlier
            // rounds. FLogic sees the new script because the object is assigned in place.
            FUi = ScriptedUi();
            TBookItem& item = Entry(2026);
            BookItemEditorValues values = FLogic.LoadFromItem(item, true);
            // Has to follow the loading, which would otherwise fill the values from the unchanged
            // entry.
            c.change(item, values);
            FUi.AnswerMessage(answer);
            EXPECT_EQ(FLogic.StoreToItem(values, true), answer == kIdYes);
            // Exactly one question: the change breaks no other rule, and a Yes does not lead to a
            // further question.
            EXPECT_EQ(Asked(), QStringList{c.question});
        }
    }
}

TEST_F(BookItemEditorRules, ChecksStopAtFirstRefusalAndStockTakingIsAnError)
{
    TBookItem& item = Entry(2026);
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    // Three rules are broken at once. Yes to the month lets the checks go on, No to the number
    // ends them, and the missing description is never asked about.
    values.EventDate = EncodeDate(2026, 7, 1);
    values.DocumentSeqNo.clear();
    values.EventDescription.clear();
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(FLogic.StoreToItem(values, true));
    EXPECT_EQ(Asked(), (QStringList{kMonthQuestion, kNumberQuestion}));

    FUi = ScriptedUi();
    values = FLogic.LoadFromItem(item, true);
    values.StockTaking = true;
    // The number is missing too, but only the error appears, so the stock-taking check comes
    // before the question about the number.
    values.DocumentSeqNo.clear();
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(FLogic.StoreToItem(values, true));
    EXPECT_EQ(Asked(), QStringList{kStockTakingError});
}

TEST_F(BookItemEditorRules, InvestmentWithoutVatNeedsNoNumber)
{
    TBookItem& item = Entry(2026);
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    values.DocumentSeqNo.clear();
    values.Investment = true;
    // Set in the entry after loading and still taken into account, since the checks read the VAT
    // record when saving. Together with the investment flag it lifts the need for a document
    // number.
    item.VatRecordObject->SkipVatAccounting.SetValue(true);
    EXPECT_TRUE(FLogic.StoreToItem(values, true));
    EXPECT_TRUE(Asked().isEmpty());
}

TEST_F(BookItemEditorRules, ChangedAmountOfCashAccountedEntryAsksWhenPaid)
{
    TBookItem& item = Entry(2026);
    // Payments are looked up by the entry's id, so the entry needs one that matches PaidEntries.
    item.SetId(77);
    item.CashAccounting.SetValue(true);
    FServices.PaidEntries = {77};
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    // The entry is paid, but nothing is asked: the question depends on the amount differing from
    // the loaded one, as it does with 10,00 below.
    EXPECT_TRUE(FLogic.StoreToItem(values, true)); // amount unchanged
    values.Amount = QStringLiteral("10,00");
    FUi.AnswerMessage(kIdNo);
    EXPECT_FALSE(FLogic.StoreToItem(values, true));
    EXPECT_EQ(Asked(), QStringList{kPaymentQuestion});
    // Every wait cursor that was shown has been taken away again, also when the save is refused.
    EXPECT_EQ(FUi.WaitCursorDepth(), 0);
}

TEST_F(BookItemEditorRules, ReadOnlyEntryIsNeverWritten)
{
    // A book made with no open month gives a read-only entry.
    TBookItem& item = Entry(2026, false);
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    EXPECT_TRUE(FLogic.ReadOnly());
    EXPECT_EQ(FLogic.Caption(),
              QStringLiteral("Wpis do księgi przychodów i rozchodów [TYLKO ODCZYT]"));
    EXPECT_FALSE(FLogic.States(values).Save);
    values.EventDescription = QStringLiteral("Inny");
    // The disabled Save state is not the only guard: a direct call to store is refused as well and
    // leaves the description as it was.
    EXPECT_FALSE(FLogic.StoreToItem(values, true));
    EXPECT_EQ(item.EventDescription.GetValue(), QStringLiteral("Zakup"));
}

TEST_F(BookItemEditorRules, CancelRestoresTheEntry)
{
    TBookItem& item = Entry(2026);
    BookItemEditorValues values = FLogic.LoadFromItem(item, true);
    // Goes straight into the entry, past the editor's values. It must come after the loading,
    // because restoring returns to the state the entry had when it was loaded.
    item.KsefNo.SetAsString(QStringLiteral("typed at once"));
    values.EventDescription = QStringLiteral("Zmieniony");
    ASSERT_TRUE(FLogic.StoreToItem(values, false));
    FLogic.RestoreItem();
    EXPECT_EQ(item.EventDescription.GetValue(), QStringLiteral("Zakup"));
    // The number is empty again, so restoring also covers fields changed outside StoreToItem.
    EXPECT_EQ(item.KsefNo.GetValue(), QString());
}

TEST_F(BookItemEditorRules, ContractorGoesToTheDictionaryWhenComplete)
{
    struct Case
    {
        bool autoSave, undefined;
        QString vatId;
        bool stored;
    };
    // The tax number is the same in all rows, so only the two flags decide: auto-save has to be on
    // and the contractor must not be marked as undefined.
    const Case cases[] = {
        {true, false, QStringLiteral("5260250274"), true},
        {false, false, QStringLiteral("5260250274"), false},
        {true, true, QStringLiteral("5260250274"), false},
    };
    for (const Case& c : cases) {
        // FServices lives as long as the test, so a contractor stored by the first row would
        // otherwise be counted in the next ones.
        FServices.DictionaryCustomers.clear();
        Settings().CustomersAutoSave = c.autoSave;
        TBookItem& item = Entry(2026);
        BookItemEditorValues values = FLogic.LoadFromItem(item, true);
        values.CustomerVatId = c.vatId;
        values.UndefinedCustomer = c.undefined;
        EXPECT_TRUE(FLogic.StoreToItem(values, true));
        EXPECT_EQ(FServices.DictionaryCustomers.size(), c.stored ? 1u : 0u);
        if (c.stored) {
            // Saving to the dictionary leaves its mark on the entry's contractor: exactly these
            // three update columns, in this order.
            EXPECT_EQ(item.CustomerObject->GetUpdateColumns().Ids(),
                      (QList<unsigned>{202, 203, 204}));
        }
    }
}

TEST_F(BookItemEditorRules, UncheckingCashAccountingUnlinksPayments)
{
    TBookItem& item = Entry(2026);
    item.SetId(77);
    item.CashAccounting.SetValue(true);
    // Tells FLogic which entry is meant; the returned values are not needed here.
    FLogic.LoadFromItem(item, true);
    // No payment: nothing asked.
    EXPECT_TRUE(FLogic.CashAccountingUnchecked());
    // Added after loading and still found, because payments are looked up at the moment the box is
    // unchecked.
    FServices.PaidEntries = {77};
    FUi.AnswerMessage(kIdNo);
    // A No returns false and unlinks nothing, so the caller can leave the box checked.
    EXPECT_FALSE(FLogic.CashAccountingUnchecked());
    EXPECT_TRUE(FServices.Unbooked.empty());
    FUi.AnswerMessage(kIdYes);
    EXPECT_TRUE(FLogic.CashAccountingUnchecked());
    // One call with one id: the refused attempt before it left no trace.
    EXPECT_EQ(FServices.Unbooked, (std::vector<std::vector<std::uint32_t>>{{77}}));
    // Unlinked once: later unchecks ask nothing, and cancelling does not bring the link back.
    EXPECT_TRUE(FLogic.CashAccountingUnchecked());
    EXPECT_EQ(FUi.Questions().size(), 2u);

    // Loading again makes FLogic forget that the payments were unlinked, so it looks them up once
    // more. The failing lookup is reported with its own text and counts as a refusal.
    FLogic.LoadFromItem(item, true);
    FServices.PaymentLookupFails = true;
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(FLogic.CashAccountingUnchecked());
    EXPECT_EQ(FUi.Questions().back().Text, QStringLiteral("lookup failed"));
}

} // namespace
