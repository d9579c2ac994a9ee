// Remittance forms, cash receipts and the payments of an invoice.
#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "Parties.h"
#include "PaymentDocuments.h"
#include "Payments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An invoice of the given gross (one line at 0 %) with named parties.
std::unique_ptr<InvoiceFixture> ParentOf(double gross)
{
    auto invoice = std::make_unique<InvoiceFixture>(3);
    invoice->Add({gross, 2, 0});
    TCustomer& issuer = *invoice->Invoice().GetIssuer();
    issuer.Name() = u"Sprzedawca"_s;
    issuer.Address() = u"Długa 1\r\nGdańsk"_s;
    // The issuer's account is given as plain text still waiting to be moved, the recipient's as an
    // entry in the bank account list. The tests below thus read an account number from both
    // places.
    issuer.Account() = u"11 2222"_s;
    issuer.AccountToMove().SetValue(true);
    TCustomer& recipient = *invoice->Invoice().GetRecipient();
    recipient.Name() = u"Nabywca"_s;
    recipient.Address() = u"Krótka 2"_s;
    TBankAccount* account = recipient.BankAccounts()->CreateItem();
    account->Number() = u"33 4444"_s;
    return invoice;
}

// With these flags set, the document answers from its parent invoice and not from its own stored
// fields.
void TakeAllFromParent(TPaymentDocument& document)
{
    document.PaymentData()->PayerFromInvoice().SetValue(true);
    document.PaymentData()->PayeeFromInvoice().SetValue(true);
    document.PaymentData()->AmountFromInvoice().SetValue(true);
}

} // namespace

TEST(RemittanceForm, FromItsParentInvoice)
{
    auto parent = ParentOf(50.00);
    TRemittanceForm& form = *parent->Invoice().AddRemittanceForm();
    TakeAllFromParent(form);
    EXPECT_EQ(form.GetParentInvoice(), &parent->Invoice());
    EXPECT_EQ(form.GetAmount(), Pln(50));
    // A positive amount due gives type 0: the invoice's recipient pays and its issuer receives.
    EXPECT_EQ(form.GetTransactionType(), 0u);
    EXPECT_EQ(form.GetSignedAmount(), Pln(50));
    EXPECT_EQ(form.GetRemitter(), u"Nabywca, Krótka 2"_s);
    EXPECT_EQ(form.GetPaymentRecipient(), u"Sprzedawca, Długa 1, Gdańsk"_s);
    EXPECT_EQ(form.GetRemittersAccount(), u"33 4444"_s);
    EXPECT_EQ(form.GetRecipientsAccount(), u"11 2222"_s);
    EXPECT_EQ(form.GetTitle(), form.GetRemitter());
    EXPECT_EQ(form.GetMissingDataFlags(), 0u); // a form never misses its number
    // Copies the parent's values into the form's own fields. It has to run before the flags are
    // cleared, since after that the getters read only what was stored; the payer's account is
    // stored along with name and amount.
    EXPECT_TRUE(form.StoreParentValues());
    form.PaymentData()->AmountFromInvoice().SetValue(false);
    form.PaymentData()->PayerFromInvoice().SetValue(false);
    EXPECT_EQ(form.GetAmount(), Pln(50));
    EXPECT_EQ(form.GetRemitter(), u"Nabywca, Krótka 2"_s);
    EXPECT_EQ(form.FormData()->PayerAccount().GetAsString(), u"33 4444"_s);
}

TEST(RemittanceForm, MoneyPaidBack)
{
    // A correction lowering the amount by 50.00: its balance is negative.
    UseInvoicingFactory();
    TCrtInvoice correction;
    TCrtInvoiceRecord* line = correction.GetRecords()->CreateItem();
    line->SetInserted(true);
    line->Before()->GrossValue().SetValue(Pln(100));
    line->After()->GrossValue().SetValue(Pln(50));
    correction.InvoiceData()->CalculationMode().SetValue(2);
    // The balance is 50 - 100 = -50. Everything below depends on the negative sign, so the test
    // stops here if it is not reached.
    ASSERT_EQ(correction.GetBalanceBase(), Pln(-50));
    TRemittanceForm& form = *correction.AddRemittanceForm();
    TakeAllFromParent(form);
    // The purpose is set on purpose to show that it has no effect here: for money paid back
    // GetPurpose still answers 0.
    form.SetPurpose(1);
    // The amount itself is given without a sign. The direction shows in the transaction type and
    // in GetSignedAmount, and the title now names the party that gets the money.
    EXPECT_EQ(form.GetAmount(), Pln(50));
    EXPECT_EQ(form.GetTransactionType(), 1u);
    EXPECT_EQ(form.GetPurpose(), 0u);
    EXPECT_EQ(form.GetSignedAmount(), Pln(-50));
    EXPECT_EQ(form.GetTitle(), form.GetPaymentRecipient());
}

TEST(RemittanceForm, MissingData)
{
    UseInvoicingFactory();
    TRemittanceForm form;
    EXPECT_EQ(form.Header()->DocumentType().GetValue(), 13u);
    // The document type of a form is fixed, so writing 11 leaves 13 in place.
    form.Header()->DocumentType().SetValue(11);
    EXPECT_EQ(form.Header()->DocumentType().GetValue(), 13u);
    // No number, amount, payer, payee or accounts; transfer without a purpose.
    EXPECT_EQ(form.GetMissingDataFlags(), 0x400u | 0x20u | 0x10u | 0x1000u | 0x800u);
    form.SetPurpose(1);
    // Setting the purpose to 1 drops two flags, 0x20 and 0x1000; the other three remain.
    EXPECT_EQ(form.GetMissingDataFlags(), 0x400u | 0x10u | 0x800u);
    // Without a parent invoice there is nothing to store, and the call reports this by returning
    // false.
    EXPECT_FALSE(form.StoreParentValues());
}

TEST(PaymentReceipt, PartiesFollowTypeAndBalance)
{
    struct Case
    {
        std::uint32_t Type;
        double Gross;
        const char16_t *Payer, *Payee;
        double Signed;
    };
    // Type 11 brings money in from the buyer, type 12 pays it out to him, so payer and payee swap
    // and the signed amount turns negative. With a zero amount neither party is named.
    const Case cases[] = {
        {11, 10.00, u"Nabywca, Krótka 2", u"Sprzedawca, Długa 1, Gdańsk", 10.00},
        {12, 10.00, u"Sprzedawca, Długa 1, Gdańsk", u"Nabywca, Krótka 2", -10.00},
        {11, 0.00, u"", u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Gross);
        auto parent = ParentOf(c.Gross);
        TPaymentReceipt& receipt =
            *(c.Type == 11 ? parent->Invoice().AddReceiptIn() : parent->Invoice().AddReceiptOut());
        TakeAllFromParent(receipt);
        EXPECT_EQ(receipt.GetRemitter(), QString::fromUtf16(c.Payer));
        EXPECT_EQ(receipt.GetPaymentRecipient(), QString::fromUtf16(c.Payee));
        EXPECT_EQ(receipt.GetSignedAmount(), Pln(c.Signed));
        // In both directions the title names the buyer, who is the payer of a receipt of type 11
        // and the payee of one of type 12.
        EXPECT_EQ(receipt.GetTitle(),
                  c.Type == 11 ? receipt.GetRemitter() : receipt.GetPaymentRecipient());
    }
}

TEST(Payments, RemainingAmount)
{
    auto invoice = ParentOf(100.00);
    TInvoicePaymentsList& payments = *invoice->Invoice().GetInvoicePayments();
    EXPECT_EQ(payments.GetInvoice(), &invoice->Invoice());
    EXPECT_EQ(payments.GetRemainingAmount(), Pln(100));
    for (const double amount : {60.00, 50.00, 5.00}) {
        TPayment* p = payments.CreateItem();
        p->Amount().SetValue(Pln(amount));
        EXPECT_EQ(p->GetDocument(), &invoice->Invoice());
    }
    // The deleted payment of 5.00 no longer counts: 60 + 50 = 110 is paid, and 100 - 110 leaves
    // -10. An overpayment shows as a negative remainder and is not cut off at zero.
    payments.GetItem(2)->SetDeleted(true);
    EXPECT_EQ(payments.GetPaidAmount(), Pln(110));
    EXPECT_EQ(payments.GetRemainingAmount(), Pln(-10));
    // A list that belongs to no invoice has nothing to settle and gives zero.
    TInvoicePaymentsList loose;
    EXPECT_EQ(loose.GetRemainingAmount(), Currency());
}

TEST(BasicInvoice, DuplicateOfAnotherInvoice)
{
    // Fixes today's date so that the duplicate date can be checked exactly.
    SetFvTodaySource([] { return EncodeDate(2024, 7, 1); });
    auto original = ParentOf(20.00);
    original->Header().Number() = u"FV 9/2024"_s;
    original->Data().StorePaymentInformation().SetValue(true);
    InvoiceFixture copy(3);
    copy.Add({1.00});
    copy.Add({1.00}); // one line more than the original: only the pair is copied
    // The copy starts with a payment of its own, which must be gone from the active ones
    // afterwards.
    TPayment* paid = copy.Invoice().GetInvoicePayments()->CreateItem();
    paid->SetInserted(true);
    copy.Invoice().MakeDuplicateOf(original->Invoice());
    EXPECT_EQ(copy.Header().Number().GetAsString(), u"FV 9/2024"_s);
    EXPECT_EQ(copy.Lines().GetRecord(0)->Product()->GrossPrice().GetValue(), Pln(20));
    EXPECT_EQ(copy.Invoice().GetRecipient()->Name().GetAsString(), u"Nabywca"_s);
    EXPECT_TRUE(copy.Header().Duplicate().GetValue());
    EXPECT_EQ(copy.Header().DuplicateDate().GetValue(), EncodeDate(2024, 7, 1));
    // The original has this setting on, but the duplicate ends up with it off.
    EXPECT_FALSE(copy.Data().StorePaymentInformation().GetValue());
    EXPECT_EQ(copy.Invoice().GetInvoicePayments()->GetActiveCount(), 0);
    // Sharing the number FV 9/2024 with its duplicate does not make the original count as a
    // duplicate entry.
    EXPECT_FALSE(original->Invoice().IsDuplicate(copy.Invoice()));
    // Puts the date source back for the tests that follow. An ASSERT added above would return
    // early on failure and skip this line.
    SetFvTodaySource(nullptr);
}
