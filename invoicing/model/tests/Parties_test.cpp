// Customers, their recipients, third parties and bank accounts.
#include "Customer.h"
#include "ModelTestSupport.h"
#include "Parties.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds the three texts the duplicate check weighs. They are raw pointers to string literals,
// which live for the whole program, so the case table can stay a plain aggregate.
struct CustomerData
{
    const char16_t* TaxId;
    const char16_t* Pesel;
    const char16_t* Name;
};

// Sets all three fields every time, so an empty literal in the table becomes an empty field and
// not an untouched one.
void Fill(TCustomer& c, const CustomerData& d)
{
    c.TaxId().SetAsString(QString::fromUtf16(d.TaxId));
    c.Pesel().SetAsString(QString::fromUtf16(d.Pesel));
    c.Name().SetAsString(QString::fromUtf16(d.Name));
}

} // namespace

// The cases pin down an order of precedence. If either side has a tax id, the tax ids alone
// decide; if both are blank, Pesel decides; the name is compared only when the earlier two are
// empty. So "1234567890" against an empty tax id is no duplicate although both names are "A",
// while "  " counts as blank and lets 850101-12345 match 85010112345. Names must agree exactly,
// including case and trailing spaces.
TEST(Customer, Duplicates)
{
    struct Case
    {
        CustomerData A, B;
        bool Duplicate;
    };
    const Case cases[] = {
        {{u"PL 123-456-78-90", u"", u"A"}, {u"PL1234567890", u"", u"B"}, true},
        {{u"123-456-78-90", u"", u"A"}, {u"1234567890", u"", u"B"}, true},
        {{u"DE123", u"", u"A"}, {u"PL123", u"", u"A"}, false},
        // The case of the letters and the separators do not count.
        {{u"de-123abc", u"", u"A"}, {u"DE 123ABC", u"", u"B"}, true},
        {{u"DE 123ABC", u"", u"A"}, {u"DE 123ABD", u"", u"A"}, false},
        // A Polish tax id is one taxpayer with or without its prefix; other countries' are not.
        {{u"PL5260001246", u"", u"A"}, {u"5260001246", u"", u"B"}, true},
        {{u"pl 526-000-12-46", u"", u"A"}, {u"526-000-12-46", u"", u"B"}, true},
        {{u"PL5260001246", u"", u"A"}, {u"5260001247", u"", u"A"}, false},
        {{u"DE5260001246", u"", u"A"}, {u"5260001246", u"", u"A"}, false},
        // One tax id decides even when the other is missing and the names agree.
        {{u"1234567890", u"", u"A"}, {u"", u"", u"A"}, false},
        {{u"  ", u"850101-12345", u"A"}, {u"", u"85010112345", u"B"}, true},
        {{u"", u"85010112345", u"A"}, {u"", u"85010112346", u"A"}, false},
        {{u"", u"", u"Łódź Sp. z o.o."}, {u"", u"", u"Łódź Sp. z o.o."}, true},
        {{u"", u"", u"Firma"}, {u"", u"", u"firma"}, false},
        {{u"", u"", u"Firma"}, {u"", u"", u"Firma "}, false},
    };
    for (const Case& c : cases) {
        TCustomer a(nullptr, 0, true);
        TCustomer b(nullptr, 0, true);
        Fill(a, c.A);
        Fill(b, c.B);
        SCOPED_TRACE(a.TaxId().GetAsString().toStdString() + " / " +
                     b.TaxId().GetAsString().toStdString());
        // Asked both ways round, because the answer must not depend on which customer does the
        // comparing, for instance when only one side has the PL prefix.
        EXPECT_EQ(a.IsDuplicate(b), c.Duplicate);
        EXPECT_EQ(b.IsDuplicate(a), c.Duplicate);
    }
    TCustomer a(nullptr, 0, true);
    // An object of another type is no duplicate, even though both objects are still empty.
    TActualRecipient other(nullptr, 0, true);
    EXPECT_FALSE(a.IsDuplicate(other));
}

TEST(Customer, DiscountIsAFraction)
{
    TCustomer c(nullptr, 0, true);
    // Values outside 0 to 1 are pulled to the nearer end: 1.5 becomes 1.0 and -0.2 becomes 0.0.
    // Only the first element spells out std::pair; the element type of the braced list is deduced
    // from it, so it has to stay spelled out.
    for (const auto& [in, out] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}, {1.0, 1.0}}) {
        c.Discount().SetValue(in);
        EXPECT_EQ(c.Discount().GetValue(), out) << in;
    }
}

TEST(Customer, Texts)
{
    TCustomer c(nullptr, 0, true);
    c.Name().SetAsString(u"Firma"_s);
    c.Address().SetAsString(u"Street 1\r\n00-001 City"_s);
    EXPECT_EQ(c.GetNameAndAddress(), u"Firma, Street 1, 00-001 City"_s);
    c.Name().SetAsString(u""_s);
    // An empty name still leaves its separator, so the text starts with a comma. Line breaks in
    // the address turn into ", " as well.
    EXPECT_EQ(c.GetNameAndAddress(), u", Street 1, 00-001 City"_s);
    c.TaxId().SetAsString(u"PL 526-000-12-46 ż"_s);
    // Spaces, hyphens and the non-ASCII letter are dropped, while the PL prefix stays.
    EXPECT_EQ(c.GetPlainTaxId(), u"PL5260001246"_s);

    // The name is empty and no country is set here. The next steps fill one gap at a time, so the
    // result turns true only once name, address and country are all present.
    EXPECT_FALSE(c.HasNameAddressAndCountry());
    c.Name().SetAsString(u"Firma"_s);
    EXPECT_FALSE(c.HasNameAddressAndCountry());
    c.Country().SetValue(3);
    EXPECT_TRUE(c.HasNameAddressAndCountry());
    // An address of nothing but spaces counts as missing.
    c.Address().SetAsString(u"  "_s);
    EXPECT_FALSE(c.HasNameAddressAndCountry());
}

TEST(Customer, RecipientsByKind)
{
    UseInvoicingFactory();
    TCustomer c;
    TActualRecipientsList& list = *c.ActualRecipients();
    EXPECT_EQ(list.FindReceiver(), nullptr);
    TActualRecipient* receiver = list.GetOrAddReceiver();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->Kind().GetValue(), TActualRecipient::kReceiver);
    EXPECT_TRUE(receiver->Inserted());
    EXPECT_NE(receiver->Customer(), nullptr);
    // The second call finds the live receiver and hands it back, so the count stays at 1 and no
    // payer appears as a side effect.
    EXPECT_EQ(list.GetOrAddReceiver(), receiver);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.FindPayer(), nullptr);
    EXPECT_FALSE(list.IsPayerUsed());
    EXPECT_FALSE(list.IsReceiverUsed());

    TActualRecipient* payer = list.GetOrAddPayer();
    // The return value is the number of recipients flagged, here the receiver and the payer.
    EXPECT_EQ(list.SetAllUseFlags(), 2);
    EXPECT_TRUE(list.IsPayerUsed());
    EXPECT_TRUE(list.IsReceiverUsed());
    // A receiver marked deleted no longer counts; a new one takes its place.
    receiver->SetInserted(false);
    // The receiver was new until its inserted flag was cleared just above. It now passes for a
    // stored row, which stays in the list with a deleted mark, and the checks below still read it
    // through the old pointer.
    list.MarkDeleted(receiver);
    EXPECT_EQ(list.FindReceiver(), nullptr);
    // Only the payer is cleared, hence 1. The deleted receiver is passed over and keeps its Used
    // flag at true.
    EXPECT_EQ(list.ClearAllUseFlags(), 1);
    EXPECT_FALSE(payer->Used().GetValue());
    EXPECT_TRUE(receiver->Used().GetValue());
    EXPECT_NE(list.GetOrAddReceiver(), receiver);
}

TEST(Customer, MovesTheSingleAccount)
{
    UseInvoicingFactory();
    struct Case
    {
        bool Flag;
        const char16_t* Account;
        bool HasLiveAccount;
        int Accounts;
        bool FlagAfter;
    };
    // The text moves only when the flag is set and no live account exists. With an empty text no
    // account is created, yet the flag is still cleared; with a live account nothing moves and the
    // flag stays set for later.
    const Case cases[] = {
        {false, u"11 2222", false, 0, false},
        {true, u"11 2222", false, 1, false},
        {true, u"", false, 0, false},
        {true, u"11 2222", true, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.Flag << " " << k.HasLiveAccount);
        TCustomer c;
        c.AccountToMove().SetValue(k.Flag);
        c.Account().SetAsString(QString::fromUtf16(k.Account));
        if (k.HasLiveAccount)
            c.BankAccounts()->CreateItem();
        c.MoveAccountToBankAccounts();
        EXPECT_EQ(c.BankAccounts()->GetCount(), k.Accounts);
        EXPECT_EQ(c.AccountToMove().GetValue(), k.FlagAfter);
        // Only the second case passes this condition. In the fourth the single account is the
        // blank one created above, so its number would not match.
        if (k.Flag && !k.HasLiveAccount && k.Accounts == 1) {
            EXPECT_EQ(c.BankAccounts()->GetItem(0)->Number().GetAsString(), u"11 2222"_s);
            EXPECT_TRUE(c.BankAccounts()->GetItem(0)->Inserted());
        }
    }
}

TEST(Customer, CopyFromTakesValuesAndLiveListItems)
{
    UseInvoicingFactory();
    TCustomer source;
    source.Name().SetAsString(u"Źródło"_s);
    source.SetId(5);
    source.BankAccounts()->CreateItem()->Number().SetAsString(u"1"_s);
    TBankAccount* gone = source.BankAccounts()->CreateItem();
    // A deleted account in the source must not reach the copy, which is why one account is
    // expected out of two.
    gone->SetDeleted(true);
    TCustomer copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Name().GetAsString(), u"Źródło"_s);
    // The id 5 is not taken over. The copy counts as a new object, and its list items are marked
    // inserted for the same reason.
    EXPECT_EQ(copy.Id(), 0u);
    ASSERT_EQ(copy.BankAccounts()->GetCount(), 1);
    EXPECT_EQ(copy.BankAccounts()->GetItem(0)->Number().GetAsString(), u"1"_s);
    EXPECT_TRUE(copy.BankAccounts()->GetItem(0)->Inserted());
}

namespace {

// Passing false for inserted imitates a row that is already stored, which decides whether a sweep
// removes it or only marks it deleted. The list keeps the item, so the returned pointer is of no
// use for reading once a sweep has removed it.
TThirdParty* AddParty(TThirdPartiesList& list, std::uint32_t role, bool inUse, bool inserted = true)
{
    TThirdParty* p = list.CreateItem();
    p->Role().SetValue(role);
    p->InUse().SetValue(inUse);
    p->SetInserted(inserted);
    return p;
}

} // namespace

TEST(ThirdParties, Roles)
{
    UseInvoicingFactory();
    TCustomer owner;
    TThirdPartiesList& list = *owner.ThirdParties();
    TThirdParty* vatGroup = AddParty(list, TThirdParty::kVatGroupReceiver, true);
    TThirdParty* local = AddParty(list, TThirdParty::kLocalGovernmentReceiver, false);
    // The VAT group receiver was added first, but the local government receiver is still the one
    // returned. GetRecipientInUse passes over it, as its InUse is false, and falls back to the VAT
    // group.
    EXPECT_EQ(list.GetRecipient(), local);
    EXPECT_EQ(list.GetRecipientInUse(), vatGroup);
    EXPECT_EQ(list.GetPayer(), nullptr);

    TThirdParty* firstPayer = AddParty(list, TThirdParty::kPayer, false, false);
    TThirdParty* secondPayer = AddParty(list, TThirdParty::kPayer, true, false);
    secondPayer->Marked().SetValue(true);
    EXPECT_EQ(list.GetPayer(), firstPayer);
    EXPECT_EQ(list.GetPayerInUse(), secondPayer);
    EXPECT_FALSE(list.IsRoleInUse(TThirdParty::kPayer)); // asks the first payer only
    // With the first payer deleted, the second becomes the first live one, and the same question
    // now gets a different answer.
    firstPayer->SetDeleted(true);
    EXPECT_TRUE(list.IsRoleInUse(TThirdParty::kPayer));
    EXPECT_TRUE(list.IsRoleInUseAndMarked(TThirdParty::kPayer));
    // The VAT group receiver and the second payer are counted.
    EXPECT_EQ(list.CountInUse(), 2);
    EXPECT_STREQ(ThirdPartyRoleCaptionKey(2), "THIRDPARTYROLE_RECEIVER");
    EXPECT_STREQ(ThirdPartyRoleCaptionKey(11), "THIRDPARTYROLE_EMPLOYEE");
    EXPECT_STREQ(ThirdPartyRoleCaptionKey(12), "THIRDPARTYROLE_OTHER");
    EXPECT_STREQ(ThirdPartyRoleCaptionKey(0), "THIRDPARTYROLE_OTHER");
}

TEST(ThirdParties, MarkAndSweep)
{
    UseInvoicingFactory();
    TCustomer owner;
    TThirdPartiesList& list = *owner.ThirdParties();
    AddParty(list, 2, false);
    AddParty(list, 6, false);
    // Both parties are new and unused, so the sweep takes them out of the list altogether.
    list.DeleteNotInUse();
    EXPECT_EQ(list.GetCount(), 0);

    TThirdParty* stored = AddParty(list, 2, true, false);
    TThirdParty* fresh = AddParty(list, 6, true);
    TThirdParty* kept = AddParty(list, 8, true, false);
    // Everything is first marked unused, then what is still wanted is marked again, and the sweep
    // deals with the rest. Two items remain: the kept one and the stored one, which now carries a
    // deleted mark.
    list.ClearInUse();
    kept->InUse().SetValue(true);
    list.DeleteNotInUse();
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(stored->Deleted());
    // Looks the item up by its address only; the pointer must not be followed after the sweep.
    EXPECT_EQ(list.IndexOf(fresh), -1);
    EXPECT_FALSE(kept->Deleted());
    EXPECT_EQ(list.CountInUse(), 1);
}

TEST(ThirdParties, FindByCustomerText)
{
    UseInvoicingFactory();
    TCustomer owner;
    TThirdPartiesList& list = *owner.ThirdParties();
    TThirdParty* a = AddParty(list, 2, true);
    a->Customer()->PartyKey().SetAsString(u" ABC "_s);
    // Both the key and the search text are trimmed before comparing, but case counts.
    EXPECT_EQ(list.FindByCustomerText(u"ABC"_s), a);
    EXPECT_EQ(list.FindByCustomerText(u"\tABC  "_s), a);
    EXPECT_EQ(list.FindByCustomerText(u"abc"_s), nullptr);
    EXPECT_EQ(list.FindByCustomerText(u"   "_s), nullptr);
    a->SetDeleted(true);
    EXPECT_EQ(list.FindByCustomerText(u"ABC"_s), nullptr);
}

TEST(BankAccounts, CountsListsAndCopies)
{
    UseInvoicingFactory();
    TCustomer owner;
    TBankAccountsList& list = *owner.BankAccounts();
    TBankAccount* a = list.CreateItem();
    a->Number().SetAsString(u" 11 1111 "_s);
    TBankAccount* b = list.CreateItem();
    b->Number().SetAsString(u"22"_s);
    b->SecondSuffix().SetAsString(u"x"_s);
    b->FirstSuffix().SetAsString(u" PLN "_s);
    b->Active().SetValue(false);
    b->IsDefault().SetValue(true);
    TBankAccount* gone = list.CreateItem();
    gone->IsDefault().SetValue(true);
    gone->SetDeleted(true);

    EXPECT_EQ(list.CountActive(), 1);
    EXPECT_EQ(list.CountMarked(), 2);
    // The default account is found even though it is inactive.
    EXPECT_EQ(list.GetDefault(), b);
    std::vector<BankAccountLine> lines;
    EXPECT_EQ(list.FillNumbers(lines, false), 2);
    EXPECT_EQ(lines[0].Text, u" 11 1111 "_s);
    EXPECT_EQ(lines[1].Account, b);
    // Descriptions trim each part and join number, first suffix and second suffix with spaces,
    // whereas FillNumbers keeps the text as entered. Each call replaces the previous lines and
    // does not append to them.
    EXPECT_EQ(list.FillDescriptions(lines, false), 2);
    EXPECT_EQ(lines[0].Text, u"11 1111"_s);
    EXPECT_EQ(lines[1].Text, u"22 PLN x"_s);
    // With true, inactive accounts are left out, so only the first remains.
    EXPECT_EQ(list.FillDescriptions(lines, true), 1);
    EXPECT_EQ(lines[0].Account, a);

    b->SetId(40);
    TBankAccount* copy = list.AddCopy(*b);
    EXPECT_EQ(copy->Id(), 0u);
    EXPECT_TRUE(copy->Inserted());
    EXPECT_EQ(copy->SecondSuffix().GetAsString(), u"x"_s);
    // GetCount includes deleted items: two live accounts, the deleted one and the copy.
    EXPECT_EQ(list.GetCount(), 4);
}
