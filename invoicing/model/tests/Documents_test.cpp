// Document headers, the invoice base, sale documents and regular invoices.
#include "InvoiceExtras.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "PaymentDocuments.h"
#include "Payments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TDateTime Day(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

} // namespace

// Property ids and child types are compared as ordered lists. A base class that adds its parts in
// another place fails here just like one that leaves a part out.
TEST(Documents, ARegularInvoiceIsBuiltFromItsBases)
{
    UseInvoicingFactory();
    TRegularInvoice invoice;
    EXPECT_EQ(invoice.ObjectType(), TRegularInvoice::kClassId);
    std::vector<unsigned> ids;
    for (int i = 0; i < invoice.GetPropertyCount(); ++i)
        ids.push_back(invoice.GetProperty(i)->PropertyId());
    EXPECT_EQ(ids, (std::vector<unsigned>{2762, 2702, 202, 272}));
    std::vector<std::uint16_t> children;
    for (int i = 0; i < invoice.GetChildCount(); ++i)
        children.push_back(invoice.GetChild(i)->ObjectType());
    EXPECT_EQ(children, (std::vector<std::uint16_t>{20, 22, 25, 29}));
    EXPECT_EQ(invoice.GetLines(), invoice.GetRecords());
    EXPECT_EQ(invoice.GetCalculationModeProperty(), &invoice.InvoiceData()->CalculationMode());
    EXPECT_EQ(invoice.GetPaymentTerms()->PaymentMode().GetValue(), 7u);

    // Without children there is no header, list or payment terms to ask, so the calculated values
    // must fall back to null or zero.
    TRegularInvoice bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetChildCount(), 0);
    EXPECT_EQ(bare.GetRecords(), nullptr);
    EXPECT_EQ(bare.GetNetValue(), Currency());
    EXPECT_EQ(bare.GetMissingDataFlags(), 0u);
    EXPECT_EQ(bare.GetPaymentDate(), 0.0);
}

TEST(Documents, HeaderDefaults)
{
    // The source is shared by the whole program. The checks below do not abort the test on
    // failure, so the last line is reached and later tests do not inherit this date.
    SetFvTodaySource([] { return Day(2024, 3, 15); });
    TBasicDocumentData header;
    EXPECT_EQ(header.IssueDate().GetValue(), Day(2024, 3, 15));
    EXPECT_EQ(header.DuplicateDate().GetValue(), Day(2024, 3, 15));
    EXPECT_EQ(header.ExchangeRate().GetValue(), 1.0);
    EXPECT_EQ(header.Denominator().GetValue(), 1);
    EXPECT_EQ(header.Language().GetValue(), 0u);
    SetFvTodaySource(nullptr);
}

// The trailing space in the second number does not keep the two apart. Marking one of them as a
// duplicate does, and so does comparing with an object that is no document.
TEST(Documents, DuplicatesByTrimmedNumber)
{
    UseInvoicingFactory();
    TRegularInvoice a, b;
    a.Header()->Number() = u"A 1/2024"_s;
    b.Header()->Number() = u"A 1/2024 "_s;
    EXPECT_TRUE(a.IsDuplicate(b));
    b.Header()->Duplicate().SetValue(true);
    EXPECT_FALSE(a.IsDuplicate(b));
    TBasicDocumentData notADocument;
    EXPECT_FALSE(a.IsDuplicate(notADocument));
}

TEST(Documents, CurrencyTests)
{
    struct Case
    {
        std::uint32_t Base;
        bool Recalc;
        std::uint32_t Second;
        bool Home, Recalculated;
    };
    // The home currency, 1, is in use when it is the base, or when recalculation is on and leads
    // to it. An invoice is recalculated only if the switch is on and the second currency is set
    // and differs from the base: 2 to 1 counts, 1 to 1 and 2 to 0 do not.
    const Case cases[] = {
        {1, false, 0, true, false},  {2, true, 1, true, true},   {1, true, 1, true, false},
        {2, false, 1, false, false}, {2, true, 0, false, false}, {1, true, 2, true, true},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Base << " " << c.Recalc << " " << c.Second);
        TRegularInvoice invoice;
        TBasicDocumentData& h = *invoice.Header();
        h.BaseCurrency().SetValue(c.Base);
        h.Recalculate().SetValue(c.Recalc);
        h.RecalcCurrency().SetValue(c.Second);
        EXPECT_EQ(invoice.UsesHomeCurrency(), c.Home);
        EXPECT_EQ(invoice.IsRecalculated(), c.Recalculated);
        h.RecalculationShownAs().SetValue(2);
        // The way of showing counts only for an invoice that really is recalculated, so the
        // expected value is that of the previous test and not plain true.
        EXPECT_EQ(invoice.IsRecalculationShownAs2(), c.Recalculated);
        h.RecalculationShown().SetValue(false);
        // Turning the display off wins over everything else, in the recalculated rows too.
        EXPECT_FALSE(invoice.IsRecalculationShown());
    }
}

TEST(RegularInvoice, DocumentTypeStaysAmongItsOwn)
{
    InvoiceFixture invoice(3);
    TUnsignedIntegerProperty& type = invoice.Header().DocumentType();
    EXPECT_EQ(type.GetValue(), 1u);
    // Each of the three is refused and leaves the type at 1, so the next attempt starts from the
    // same state.
    for (const std::uint32_t t : {7u, 9u, 0u})
        type.SetValue(t);
    EXPECT_EQ(type.GetValue(), 1u);
    type.SetValue(6);
    EXPECT_EQ(type.GetValue(), 6u);
}

TEST(RegularInvoice, ExemptionAndSimplification)
{
    struct Case
    {
        std::uint32_t Type;
        bool Exempted, Simplified;
    };
    // Type 8 is the exception: both operations return false and leave the invoice as it was.
    const Case cases[] = {{1, true, true}, {6, true, true}, {8, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The fixture's argument is the calculation mode. Starting at mode 1 and price basis 1
        // makes the change of both to 2 visible; the second invoice below starts at 3 for the same
        // reason.
        InvoiceFixture invoice(1);
        invoice.Header().DocumentType().SetValue(c.Type);
        TRegInvoiceRecord& line = invoice.Add({10.00, 1, 23});
        // Set beforehand so that the exemption has something to clear. For type 8 it has to
        // survive.
        invoice.Data().ReverseCharge().SetValue(true);
        EXPECT_EQ(invoice.Invoice().SetExempt(), c.Exempted);
        // Exemption also reaches the lines already present, whose rate goes from 23 to -1.
        EXPECT_EQ(line.Product()->VatRate().GetValue(), c.Exempted ? -1.0 : 23.0);
        EXPECT_EQ(invoice.Data().CalculationMode().GetValue(), c.Exempted ? 2u : 1u);
        EXPECT_EQ(line.Product()->PriceBasis().GetValue(), c.Exempted ? 2u : 1u);
        EXPECT_EQ(invoice.Data().ReverseCharge().GetValue(), !c.Exempted);

        InvoiceFixture other(3);
        other.Header().DocumentType().SetValue(c.Type);
        EXPECT_EQ(other.Invoice().MakeSimplified(), c.Simplified);
        EXPECT_EQ(other.Data().CalculationMode().GetValue(), c.Simplified ? 2u : 3u);
    }
}

TEST(RegularInvoice, ExemptionAlignsTheSaleDate)
{
    InvoiceFixture invoice(2);
    invoice.Header().IssueDate().SetValue(Day(2024, 5, 2));
    invoice.Invoice().SaleData()->SaleDate().SetValue(Day(2024, 4, 30));
    invoice.Data().SaleDateIsIssueDate().SetValue(true);
    // The invoice was never exempt, yet the call succeeds, and the sale date ends on the issue
    // date of 2 May instead of 30 April, because the invoice says that the two are the same.
    EXPECT_TRUE(invoice.Invoice().ClearExempt());
    EXPECT_EQ(invoice.Invoice().SaleData()->SaleDate().GetValue(), Day(2024, 5, 2));
}

TEST(SaleDocument, MissingData)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Type;
        bool Simplified, Undefined;
        const char16_t *IssuerTaxId, *IssuerPesel, *RecipientName;
        bool IncompleteLine;
        std::uint32_t Flags;
    };
    // The result is a set of bits: 2 for the issuer's tax id, 4 for the recipient and 0x80 for a
    // line. A PESEL does not replace the tax id, and a name made of a space counts as missing. An
    // undefined recipient needs no name. A simplified invoice with a defined recipient also needs
    // the recipient's tax id, which the "complete" row does without.
    const Case cases[] = {
        {"complete", 1, false, false, u"5260001246", u"", u"Odbiorca", false, 0},
        {"no tax id", 1, false, false, u"", u"", u"Odbiorca", false, 2},
        {"PESEL is no tax id", 6, false, false, u"", u"80010112345", u"Odbiorca", false, 2},
        {"no recipient name", 1, false, false, u"5260001246", u"", u" ", false, 4},
        {"undefined recipient", 1, false, true, u"5260001246", u"", u"", false, 0},
        {"simplified, undefined", 1, true, true, u"5260001246", u"", u"", false, 0},
        {"simplified, no tax id", 1, true, false, u"5260001246", u"", u"Odbiorca", false, 4},
        {"incomplete line", 1, false, false, u"5260001246", u"", u"Odbiorca", true, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(3);
        TRegularInvoice& doc = invoice.Invoice();
        invoice.Header().DocumentType().SetValue(c.Type);
        // Everything a row does not vary is filled in here and below, so a flag can come only from
        // the field under test.
        invoice.Header().Number() = u"1/2024"_s;
        invoice.Header().UndefinedRecipient().SetValue(c.Undefined);
        invoice.Data().Simplified().SetValue(c.Simplified);
        TCustomer& issuer = *doc.GetIssuer();
        issuer.Name() = u"Sprzedawca"_s;
        issuer.Address() = u"Ulica 1"_s;
        issuer.TaxId() = QString::fromUtf16(c.IssuerTaxId);
        issuer.Pesel() = QString::fromUtf16(c.IssuerPesel);
        TCustomer& recipient = *doc.GetRecipient();
        recipient.Name() = QString::fromUtf16(c.RecipientName);
        recipient.Address() = u"Ulica 2"_s;
        recipient.Country().SetValue(1);
        TRegInvoiceRecord& line = invoice.Add({1.00});
        if (c.IncompleteLine)
            line.Product()->Name() = QString();
        EXPECT_EQ(doc.GetMissingDataFlags(), c.Flags);
    }
}

TEST(SaleDocument, DueDates)
{
    struct Case
    {
        std::uint32_t Mode, Rule;
        int Count;
        TDateTime Issued, Due;
    };
    const TDateTime fixed = Day(2024, 6, 30);
    // Rule 1 adds days, rule 2 weeks and rule 3 months: two weeks from 1 March is 15 March. A
    // month after 31 January is cut to the end of February, the 29th in 2024 and the 28th in 2023.
    // Rule 0 takes the fixed date and ignores the count, and the unknown rule 4 gives no date.
    // Modes 2 and 7 give 0 whatever the rule says.
    const Case cases[] = {
        {1, 1, 14, Day(2024, 3, 1), Day(2024, 3, 15)},
        {2, 1, 14, Day(2024, 3, 1), 0},
        {0, 2, 2, Day(2024, 3, 1), Day(2024, 3, 15)},
        {1, 3, 1, Day(2024, 1, 31), Day(2024, 2, 29)},
        {1, 3, 1, Day(2023, 1, 31), Day(2023, 2, 28)},
        {1, 0, 5, Day(2024, 3, 1), fixed},
        {1, 4, 5, Day(2024, 3, 1), 0},
        {7, 1, 1, Day(2024, 3, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mode << " " << c.Rule << " " << c.Count);
        InvoiceFixture invoice(3);
        TPaymentTerms& terms = *invoice.Invoice().GetPaymentTerms();
        terms.PaymentMode().SetValue(c.Mode);
        terms.Rule().SetValue(c.Rule);
        terms.Count().SetValue(c.Count);
        // Set in every row, so the rows with another rule also show that the fixed date does not
        // leak into them.
        terms.FixedDate().SetValue(fixed);
        invoice.Header().IssueDate().SetValue(c.Issued);
        EXPECT_EQ(invoice.Invoice().GetPaymentDate(), c.Due);
    }
    // The plain due date asks nothing of the payment mode.
    TPaymentTerms paid;
    paid.PaymentMode().SetValue(2);
    paid.Rule().SetValue(1);
    paid.Count().SetValue(3);
    EXPECT_EQ(paid.GetDueDate(Day(2024, 3, 1)), Day(2024, 3, 4));
    // Missing terms are allowed and give 0, the same value that stands for no due date.
    EXPECT_EQ(GetMaturityDate(nullptr, Day(2024, 3, 1)), 0.0);
    // A mode without a text gives an empty string.
    EXPECT_TRUE(PaymentModeText(13, -1).isEmpty());
}

TEST(BasicInvoice, DocumentVatRate)
{
    struct Case
    {
        const char* Name;
        bool Exempt, Reverse;
        std::uint32_t Territoriality;
        bool Zero, NotApplicable, NoRate;
        double Rate;
        bool Has;
    };
    // The order of the tests decides. Exemption comes first and gives -1 even with reverse charge
    // and the zero rate set. Within territoriality 1 the zero rate comes before not applicable,
    // -2, and that before the plain rate. The value -3 is ambiguous: under reverse charge it is a
    // document rate, on a domestic invoice it means there is none, so callers need
    // HasDocumentVatRate to tell.
    const Case cases[] = {
        {"domestic", false, false, 0, false, false, false, -3, false},
        {"reverse charge", false, true, 0, false, false, false, -3, true},
        {"exempt first", true, true, 1, true, false, false, -1, true},
        {"intra-Community 0 before n/a", false, false, 1, true, true, false, 0, true},
        {"intra-Community n/a", false, false, 1, false, true, false, -2, true},
        {"intra-Community rate", false, false, 1, false, false, false, 5, true},
        {"intra-Community without rate", false, false, 1, false, false, true, -3, false},
        {"export", false, false, 2, false, false, false, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(3);
        TBasicInvoiceData& d = invoice.Data();
        d.Exempt().SetValue(c.Exempt);
        d.ReverseCharge().SetValue(c.Reverse);
        d.Territoriality().SetValue(c.Territoriality);
        d.IntraCommunityZeroRate().SetValue(c.Zero);
        d.IntraCommunityVatNotApplicable().SetValue(c.NotApplicable);
        d.IntraCommunityNoDocumentRate().SetValue(c.NoRate);
        // The two rates differ and are set in every row, so taking the wrong one, or taking one
        // too early, changes the result.
        d.IntraCommunityRate().SetValue(5);
        d.ExportRate().SetValue(8);
        EXPECT_EQ(invoice.Invoice().GetDocumentVatRate(), c.Rate);
        EXPECT_EQ(invoice.Invoice().HasDocumentVatRate(), c.Has);
        invoice.Add({1.00, 1, c.Rate});
        // A line with the document's own rate is no deviation. The line at 23 added next is one,
        // but only if the document has a rate to deviate from.
        EXPECT_FALSE(invoice.Invoice().HasLineWithOtherRate());
        invoice.Add({1.00, 1, 23});
        EXPECT_EQ(invoice.Invoice().HasLineWithOtherRate(), c.Has);
    }
}

TEST(BasicInvoice, MarkersAndProcedures)
{
    InvoiceFixture invoice(3);
    invoice.Header().DocumentType().SetValue(1);
    TBasicInvoiceData& d = invoice.Data();
    d.SplitPayment().SetValue(true);
    // 8192 is the MPP bit and 1 is SW. Split payment asks for MPP as well, yet the text must name
    // it once.
    d.Procedures().SetValue(8192 | 1);
    EXPECT_EQ(invoice.Invoice().GetMarkersText(), u"SW | MPP"_s);
    // With the procedure bits gone, MPP can come only from split payment. Reverse charge adds OO
    // in front and exemption ZW behind.
    d.Procedures().SetValue(0);
    d.Exempt().SetValue(true);
    d.ReverseCharge().SetValue(true);
    EXPECT_EQ(invoice.Invoice().GetMarkersText(), u"OO | MPP | ZW"_s);

    // Procedures and product groups gather from the live lines unless set by hand.
    TRegInvoiceRecord& a = invoice.Add({1.00});
    TRegInvoiceRecord& b = invoice.Add({1.00});
    a.ItemOptions()->ProcedureMarkers().SetValue(2);
    b.ItemOptions()->ProcedureMarkers().SetValue(32);
    a.Product()->ProductGroups().SetValue(1);
    b.Product()->ProductGroups().SetValue(4);
    d.TpProcedure().SetValue(true);
    // Setting by hand protects only the procedures, which stay 0 in the update that follows. The
    // product groups still gather from the lines, 1 and 4 making 5.
    d.ProceduresByHand().SetValue(true);
    invoice.Invoice().UpdateProceduresAndGroups();
    EXPECT_EQ(d.Procedures().GetValue(), 0u);
    EXPECT_EQ(d.ProductGroups().GetValue(), 5u);
    // Drops the manual setting, so the next update gathers again: 2 and 32 from the two lines and
    // 4 from the invoice's own TP switch, 38 together.
    invoice.Invoice().ResetManualProceduresAndGroups();
    invoice.Invoice().UpdateProcedures();
    EXPECT_EQ(d.Procedures().GetValue(), 2u | 32u | 4u);
}

TEST(BasicInvoice, JpkAndKsefKinds)
{
    struct Case
    {
        std::uint32_t Type, Scope;
        bool Simplified;
        int Jpk1, Jpk2, Ksef;
    };
    // Scope 3 separates the two JPK modes, giving 1 in the first and 3 in the second, and its KSeF
    // kind changes from 4 to 7 when the invoice is simplified. Type 6 has a KSeF kind but no JPK
    // type, and type 8 has neither.
    const Case cases[] = {
        {1, 0, false, 1, 1, 1}, {1, 2, false, 3, 3, 3}, {1, 3, false, 1, 3, 4},
        {1, 3, true, 1, 3, 7},  {8, 0, false, 0, 0, 0}, {6, 1, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " scope " << c.Scope);
        InvoiceFixture invoice(3);
        invoice.Header().DocumentType().SetValue(c.Type);
        invoice.Data().Scope().SetValue(c.Scope);
        invoice.Data().Simplified().SetValue(c.Simplified);
        EXPECT_EQ(invoice.Invoice().GetJpkInvoiceType(1), c.Jpk1);
        EXPECT_EQ(invoice.Invoice().GetJpkInvoiceType(2), c.Jpk2);
        EXPECT_EQ(invoice.Invoice().GetKsefInvoiceKind(3), c.Ksef);
        // The kind exists only for some values of the argument: 1 gives 0 in every row, including
        // those that have a kind for 3.
        EXPECT_EQ(invoice.Invoice().GetKsefInvoiceKind(1), 0);
    }
}

TEST(BasicInvoice, KsefQrLinks)
{
    // The bases are shared by the whole program, demo first and production second. The test ends
    // by setting them again, so that later tests do not build links with these example hosts.
    SetKsefQrLinkBases({u"https://demo.example"_s, u"https://prod.example"_s});
    struct Case
    {
        std::uint32_t State, Environment, ContextType;
        bool RejectedKeepsLinks;
        const char16_t *Online, *Offline, *Certificate;
    };
    // State 4 gives only the online link, states 2 and 3 the offline ones, and state 5 gives the
    // offline ones only if a rejected invoice keeps them. Environment 2 picks the demo base and 3
    // the production base; 1 has no links at all. The context type becomes a word in the
    // certificate link, 1 being Nip and 3 InternalId. Type 0 has no word, so that link stays empty
    // while the offline invoice link remains.
    const Case cases[] = {
        {4, 3, 1, false, u"https://prod.example/invoice/5260001246/02-05-2024/ab-c_d", u"", u""},
        {3, 2, 1, false, u"", u"https://demo.example/invoice/5260001246/02-05-2024/x-y",
         u"https://demo.example/certificate/Nip/5260001246/5260001246/01F/x-y/s_g"},
        {5, 2, 3, false, u"", u"", u""},
        {5, 2, 3, true, u"", u"https://demo.example/invoice/5260001246/02-05-2024/x-y",
         u"https://demo.example/certificate/InternalId/5260001246/5260001246/01F/x-y/s_g"},
        {2, 2, 0, false, u"", u"https://demo.example/invoice/5260001246/02-05-2024/x-y", u""},
        {4, 1, 1, false, u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.State << " " << c.Environment);
        InvoiceFixture invoice(3);
        TBasicInvoiceData& d = invoice.Data();
        d.KsefState().SetValue(c.State);
        d.KsefEnvironment().SetValue(c.Environment);
        d.ContextIdType().SetValue(c.ContextType);
        d.RejectedKeepsOfflineLinks().SetValue(c.RejectedKeepsLinks);
        // The links carry the tax id without its dashes and the date as day, month and year.
        d.QrSellerTaxId() = u"526-000-12-46"_s;
        d.QrIssueDate().SetValue(Day(2024, 5, 2));
        // Hashes and the signature are stored in plain Base64 and turned into the URL form: plus
        // becomes minus, slash becomes underscore and the padding goes, so this one ends as
        // ab-c_d. The offline hash differs, which shows which of the two a link used.
        d.AcceptedInvoiceHash() = u"ab+c/d=="_s;
        d.OfflineInvoiceHash() = u"x+y="_s;
        d.CertificateSerialNumber() = u"01F"_s;
        d.CertificateLinkSignature() = u"s/g"_s;
        d.ContextIdValue() = u"5260001246"_s;
        EXPECT_EQ(invoice.Invoice().GetKsefInvoiceQrLink(), QString::fromUtf16(c.Online));
        EXPECT_EQ(invoice.Invoice().GetKsefOfflineInvoiceQrLink(), QString::fromUtf16(c.Offline));
        EXPECT_EQ(invoice.Invoice().GetKsefCertificateQrLink(), QString::fromUtf16(c.Certificate));
    }
    SetKsefQrLinkBases({u"https://qr-demo.ksef.mf.gov.pl"_s, u"https://qr.ksef.mf.gov.pl"_s});
}

TEST(BasicInvoice, ClearingKsefData)
{
    InvoiceFixture invoice(3);
    TBasicInvoiceData& d = invoice.Data();
    d.KsefState().SetValue(3);
    d.OfflineInvoiceHash() = u"hash"_s;
    d.P<1894>() = u"number"_s;
    invoice.Invoice().ClearOfflineKsefData();
    EXPECT_EQ(d.KsefState().GetValue(), 3u); // only an offline invoice not yet sent
    // In state 2 the same call takes effect: the state returns to 0 and the offline hash is
    // emptied, while the value under 1894 survives.
    d.KsefState().SetValue(2);
    invoice.Invoice().ClearOfflineKsefData();
    EXPECT_EQ(d.KsefState().GetValue(), 0u);
    EXPECT_TRUE(d.OfflineInvoiceHash().IsEmpty());
    EXPECT_FALSE(d.P<1894>().IsEmpty());
    d.P<1903>().SetValue(false);
    // Clears more than the offline call: the value under 1894 goes too, and the one under 1903
    // returns to true instead of false.
    invoice.Invoice().ClearKsefData();
    EXPECT_TRUE(d.P<1894>().IsEmpty());
    EXPECT_TRUE(d.P<1903>().GetValue());
}

TEST(BasicInvoice, PaymentDocumentsAndSpecifications)
{
    InvoiceFixture invoice(3);
    TRegularInvoice& doc = invoice.Invoice();
    // All three payment documents are kept by the invoice, and the pointers are used below only to
    // recognise them.
    TPaymentReceipt* in = doc.AddReceiptIn();
    TPaymentReceipt* out = doc.AddReceiptOut();
    TRemittanceForm* form = doc.AddRemittanceForm();
    EXPECT_EQ(doc.GetFirstReceiptIn(), in);
    EXPECT_EQ(doc.GetFirstReceiptOut(), out);
    EXPECT_EQ(doc.GetFirstRemittanceForm(), form);
    EXPECT_EQ(form->Header()->DocumentType().GetValue(), 13u);
    out->Header()->DocumentType().SetValue(13); // a receipt stays a receipt
    EXPECT_EQ(out->Header()->DocumentType().GetValue(), 12u);
    // From here on the pointer must not be used; the accessor has to report that no incoming
    // receipt is left.
    doc.DeletePaymentDocument(*in);
    EXPECT_EQ(doc.GetFirstReceiptIn(), nullptr);
    // A receipt that the invoice does not hold must be ignored. The count of 1 is the outgoing
    // receipt alone, since the remittance form is not in this list.
    TPaymentReceipt stranger;
    doc.DeletePaymentDocument(stranger);
    EXPECT_EQ(doc.GetPaymentReceipts()->GetCount(), 1);

    invoice.Data().Scope().SetValue(2);
    invoice.Data().OrderSpecificationMode().SetValue(1);
    EXPECT_TRUE(doc.CanHaveOrderSpecification());
    // Being allowed a specification and having one are separate questions; the second needs an
    // inserted line in the list.
    EXPECT_FALSE(doc.HasOrderSpecification());
    doc.GetOrderSpecification()->CreateItem()->SetInserted(true);
    EXPECT_TRUE(doc.HasOrderSpecification());
    // With scope 1 the reset empties the list and moves the mode from 1 to 3, so no lines stay
    // behind from the earlier scope.
    invoice.Data().Scope().SetValue(1);
    doc.ResetOrderSpecification();
    EXPECT_EQ(doc.GetOrderSpecification()->GetCount(), 0);
    EXPECT_EQ(invoice.Data().OrderSpecificationMode().GetValue(), 3u);
}
