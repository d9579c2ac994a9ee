// The rules of the cash-basis register windows.
#include "CashRegister.h"
#include "CashRegisterRules.h"
#include "Customer.h"
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;
using namespace CashRegisterRules;

namespace {

// Holds one register of 2025 in memory; the rules are called as plain functions on its items,
// without a window or a database.
class RegisterRules : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        record.Year.SetValue(2025);
    }
    // A due date left out is stored as 0, the empty date.
    TCashRegisterItem& Item(TDateTime issued, TDateTime due = 0)
    {
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.IssueDate.SetValue(issued);
        item.PaymentMaturity.SetValue(due);
        return item;
    }
    TCashRegister record;
};

TEST_F(RegisterRules, WhichItemsAPeriodShows)
{
    // One document with its three dates apart: issued on 31 December 2025, due on 14 January 2026
    // and paid on 5 January 2026. Each kind of period thus gives a different answer for it.
    TCashRegisterItem& december = Item(EncodeDate(2025, 12, 31), EncodeDate(2026, 1, 14));
    TCashRegisterPayment& paid = *december.Payments->CreateItem();
    paid.PaymentDate.SetValue(EncodeDate(2026, 1, 5));
    TCashRegisterItem& unpaid = Item(EncodeDate(2025, 3, 1), EncodeDate(2025, 3, 15));

    struct Case
    {
        const char* Name;
        const TCashRegisterItem* Item;
        int Kind;
        int Period;
        bool Shown;
    };
    // Periods 1 to 12 are months of the register's year alone, and 13 stands for later years. A
    // due date of 14 January 2026 is therefore not in period 1 of 2025 but in 13. A document
    // without payments has no last payment date and matches neither.
    const Case cases[] = {
        {"issued in the month", &december, IssueDate, 12, true},
        {"issued in another month", &december, IssueDate, 1, false},
        {"issued in the year: not among the later years", &december, IssueDate, 13, false},
        {"due in the next year", &december, PaymentDue, 13, true},
        {"due month of the register's year only", &december, PaymentDue, 1, false},
        {"paid in the next year", &december, LastPayment, 13, true},
        {"paid: not in December", &december, LastPayment, 12, false},
        {"never paid: no period", &unpaid, LastPayment, 3, false},
        {"never paid: not later either", &unpaid, LastPayment, 13, false},
        {"unknown kind shows all", &unpaid, 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ItemInPeriod(*c.Item, c.Kind, c.Period, 2025), c.Shown);
    }
}

TEST_F(RegisterRules, DateOfANewItem)
{
    // Noon of 17 March; the half day checks that the time is cut off, since the result must be a
    // bare date.
    const TDateTime today = EncodeDate(2025, 3, 17) + 0.5;
    EXPECT_EQ(NewItemDate(today, 3, 2025), EncodeDate(2025, 3, 17));
    EXPECT_EQ(NewItemDate(today, 13, 2025), EncodeDate(2025, 3, 17));
    // A period that does not contain today opens on its first day, be it another month or, as in
    // the next line, the same month of another year. Period 13 falls back to today.
    EXPECT_EQ(NewItemDate(today, 5, 2025), EncodeDate(2025, 5, 1));
    EXPECT_EQ(NewItemDate(today, 3, 2026), EncodeDate(2026, 3, 1));
}

TEST_F(RegisterRules, SearchAndTaxNumberText)
{
    TCashRegisterItem& item = Item(EncodeDate(2025, 1, 2));
    item.Customer->Name = u"Hurtownia ŁADA"_s;
    item.Customer->VatId = u"PL 123-456-78-90"_s;
    item.SeqNo = u"FV/12/2025"_s;
    // The last argument chooses the column searched: 202 the customer's name, 204 the tax number,
    // 1233 the document number. Case is ignored, for Polish letters as well.
    EXPECT_TRUE(ItemMatchesSearch(item, u"łada"_s, 202));
    // The text occurs only in the document number, so a search in the name must miss it.
    EXPECT_FALSE(ItemMatchesSearch(item, u"fv"_s, 202));
    EXPECT_TRUE(ItemMatchesSearch(item, u"fv/12"_s, 1233));
    // The tax number is searched as it was typed, hyphens included; only DigitsAndLetters takes
    // the separators out.
    EXPECT_TRUE(ItemMatchesSearch(item, u"456-78"_s, 204));
    EXPECT_EQ(DigitsAndLetters(item.Customer->VatId.GetValue()), u"PL1234567890"_s);
    EXPECT_EQ(ItemTypeText(1), u"przychód"_s);
    EXPECT_EQ(ItemTypeText(2), u"koszt"_s);
    EXPECT_EQ(ItemTypeText(0), QString());
}

TEST_F(RegisterRules, ItemChecks)
{
    // 31 December is the last date of issue accepted for 2025, and 1 January 2026 below is the
    // first refused.
    EXPECT_EQ(CheckItem(u"FV/1"_s, EncodeDate(2025, 12, 31), 2025), QString());
    // A number made of spaces counts as missing.
    EXPECT_TRUE(
        CheckItem(u"  "_s, EncodeDate(2025, 12, 31), 2025).startsWith(u"Należy podać numer"_s));
    EXPECT_EQ(CheckItem(u"FV/1"_s, 0, 2025), u"Należy podać datę wystawienia faktury."_s);
    EXPECT_EQ(CheckItem(u"FV/1"_s, EncodeDate(2026, 1, 1), 2025),
              u"W tej ewidencji powinny znajdować się wyłącznie dowody księgowe (faktury) "
              u"wystawione w roku 2025. Terminy płatności oraz daty faktycznych wpłat mogą być "
              u"późniejsze."_s);
}

TEST_F(RegisterRules, FullPaymentIsWhatIsStillDue)
{
    TCashRegisterItem& item = Item(EncodeDate(2025, 1, 2));
    // A document with nothing due and one already paid in full are both refused, but with
    // different texts. This one has no amounts yet.
    EXPECT_EQ(FullPaymentOf(item).Refusal, u"Łączna kwota należna wynosi 0."_s);
    item.TotalNetAmount.SetValue(FloatToCurr(1000));
    for (double paid : {400.0, 250.0}) {
        TCashRegisterPayment& p = *item.Payments->CreateItem();
        p.Amount.SetValue(FloatToCurr(paid));
    }
    const FullPayment rest = FullPaymentOf(item);
    // What is left of the net total after both payments: 1000 - 400 - 250 = 350. Paying exactly
    // that brings the second refusal.
    EXPECT_EQ(rest.Amount, FloatToCurr(350));
    EXPECT_TRUE(rest.Refusal.isEmpty());
    item.Payments->CreateItem()->Amount.SetValue(FloatToCurr(350));
    EXPECT_EQ(FullPaymentOf(item).Refusal,
              u"Kwota dotychczasowych wpłat pokrywa już całą należność."_s);
}

TEST(CashRegisterChoices, AccountFollowsTheItemType)
{
    struct Case
    {
        std::uint32_t Type, Account, Result;
    };
    // An account that does not suit the type is replaced by the type's default, 6 for costs and 1
    // for revenues; a suitable one stays. Costs keep 4 and 9 but not 1 or 2, while revenues keep 2
    // but not 6 or 9.
    const Case cases[] = {{2, 1, 6}, {2, 2, 6}, {2, 4, 4}, {2, 9, 9},
                          {1, 6, 1}, {1, 2, 2}, {1, 9, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AccountForItemType(c.Type, c.Account), c.Result) << c.Type << ' ' << c.Account;
}

TEST(CashRegisterChoices, PrintTitles)
{
    // The month is printed only when the flag asks for it and the period is a real month; 0 and 13
    // leave the year alone. The first argument is the mask that KindMask builds: 1 for revenues, 2
    // for costs, 3 for both.
    EXPECT_EQ(DefaultPrintTitle(1, true, 0, 2025), u"Ewidencja kasowa przychodów 2025"_s);
    EXPECT_EQ(DefaultPrintTitle(1, true, 3, 2025), u"Ewidencja kasowa przychodów 03.2025"_s);
    EXPECT_EQ(DefaultPrintTitle(1, false, 3, 2025), u"Ewidencja kasowa przychodów 2025"_s);
    EXPECT_EQ(DefaultPrintTitle(2, true, 13, 2025), u"Ewidencja kasowa kosztów 2025"_s);
    EXPECT_EQ(DefaultPrintTitle(3, true, 11, 2025),
              u"Ewidencja kasowa przychodów i kosztów 11.2025"_s);
    EXPECT_EQ(KindMask(true, true), 3);
    EXPECT_EQ(KindMask(false, true), 2);
}

TEST(CashRegisterChoices, NewRegister)
{
    EXPECT_EQ(DefaultRegisterName(2026), u"Ewidencja kasowa 2026"_s);
    // 2025 is the first year allowed, so 2024 is refused even with a good name.
    EXPECT_EQ(CheckNewRegister(u"Ewidencja"_s, 2024),
              u"Ewidencję kasową PIT można prowadzić poczynając od roku 2025."_s);
    EXPECT_EQ(CheckNewRegister(u"Ewidencja"_s, 2025), QString());
    // As with document numbers, a name of spaces alone counts as empty.
    EXPECT_EQ(CheckNewRegister(u"   "_s, 2025),
              u"Należy podać nazwę krótko opisującą tę ewidencję kasową."_s);
}

} // namespace
