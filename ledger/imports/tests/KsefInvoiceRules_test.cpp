// The analysis rules of one e-invoice over a table of small hand-made FA(3) documents, each
// valid against the official schema (checked with xmllint): currency and rate, kind, dates,
// description, VAT groups, additional amount, markers and contractor.
#include "KsefFa.h"
#include "KsefImportTestSupport.h"
#include "KsefInvoiceRules.h"
#include "LocaleScope.h"

#include "DateTime.h"
#include "StoredValues.h"
#include "XsdDocument.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Kseftolgconverter;

namespace {

QString Money(Currency amount)
{
    return QString::fromLatin1(FloatToDBText(amount.ForDisplay(), 2));
}

// The facts in one line: kind, rate, sale date, description, groups (qualification/legal bases:
// rate net vat, ...), additional amount, markers, contractor.
QString Describe(const KsefInvoiceVerdict& verdict)
{
    // A verdict without facts carries a reason instead. The prefix keeps the two outcomes apart,
    // because a line of facts starts with "kind". Returning here also guards the dereference that
    // follows.
    if (!verdict.Facts)
        return u"skipped: "_s + verdict.SkipReason;
    const KsefInvoiceFacts& f = *verdict.Facts;
    QStringList groups;
    // Groups and their rates are written in the order the analysis stored them, so an expected
    // line fixes that order as well as the amounts. A sale with P_13_8 and P_13_9, for instance,
    // must give 2/0 before 2/2.
    for (const TVatQualificationItem& g : f.Groups.QualificationItems) {
        // The list starts afresh for each group, otherwise the rates of an earlier group would be
        // repeated under the next one.
        QStringList rates;
        // The rate is printed as it is stored, so codes that are not percentages show up too: a
        // sale's P_13_7 gives -1, and its P_13_8 and P_13_9 give -2. Zero is a real rate and stays
        // distinct from both.
        for (const TVatRateItem& r : g.RateItems)
            rates << u"%1 %2 %3"_s.arg(r.Rate).arg(Money(r.NetAmount), Money(r.VatAmount));
        // A sale of 100.00 at 23 and 50.00 at 8 becomes "1/0: 23 100.00 23.00, 8 50.00 4.00".
        // Commas part the rates of one group and semicolons part the groups.
        groups << u"%1/%2: %3"_s.arg(g.Qualification).arg(g.LegalBases).arg(rates.join(u", "_s));
    }
    // Each arg call fills the lowest numbered places still open, so the calls must stay in the
    // order of the numbers; the call with four texts fills %3 to %6 at once. Markers appear as
    // sums of bits: rows with GTU_05 and GTU_13 give 16 + 8192 = gtu 8208. On a purchase P_16 and
    // FP give 1 + 8 = pm 9, while on a sale FP gives sm 1.
    return u"kind %1 | rate %2 | sale %3 | %4 | [%5] | add %6 | proc %7 gtu %8 sm %9 "
           u"pm %10 | margin %11 %12 | %13"_s.arg(f.KindCode)
               .arg(f.Rate)
               .arg(QString::fromLatin1(DateToDBText(f.SaleDate)), f.Description,
                    groups.join(u"; "_s), Money(f.AdditionalAmount))
               .arg(f.Procedures)
               .arg(f.ProductGroups)
               .arg(f.SalesMarkers)
               .arg(f.PurchaseMarkers)
               .arg(int(f.MarginVat))
               .arg(f.MarginProcedure)
               .arg(f.Contractor ? f.Contractor->Name + u" / "_s + f.Contractor->Address +
                                       u" / "_s + f.Contractor->TaxId
                                 : u"none"_s);
}

// The side decides both the VAT group and the contractor. The same 100.00 net at 23 falls in group
// 1 with the buyer as contractor on a sale, and in group 1024 with the seller as contractor on a
// purchase.
enum class Side
{
    Sale,
    Purchase,
    // Leaves both side options false. The description, kind, rate and date are still worked out,
    // but there are no groups, the additional amount is 0.00 and the contractor is "none".
    Neither,
};

// The fields are filled by position in the table below, so a field added or moved here has to be
// added or moved in every case as well.
struct RuleCase
{
    // Becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there and refuses two equal names in one suite.
    const char* Name;
    // The untouched document already makes a complete invoice: dated 2026-02-01, one row named
    // Usługa, 100.00 net and 23.00 VAT at rate 23, 123.00 in total. A case therefore states only
    // what it changes.
    Fa3Invoice Invoice;
    Side Source;
    // When false, no VAT groups are made and the document's total becomes the additional amount,
    // so the untouched invoice gives "[] | add 123.00".
    bool BookIntoVat;
    // The rate, in percent, for purchases where the buyer works out the VAT and the invoice states
    // none. With 23, a P_13_6_2 of 1000.00 gives 230.00; with 8, a P_13_10 of 400.00 gives 32.00.
    // Rates that the invoice's own fields state do not depend on it.
    double DefaultRate;
    // The whole line Describe must return, either facts or "skipped: " with the reason. It is read
    // up to its terminating zero, so the literal cannot hold a zero character.
    const char16_t* Expected;
};

// Builds a document from the default invoice by replacing whole fields, each named by a pointer to
// member. A replaced field loses all its default text: a case that sets Amounts must give P_15
// again beside the nets and taxes.
Fa3Invoice With(std::initializer_list<std::pair<QString Fa3Invoice::*, QString>> changes)
{
    Fa3Invoice invoice;
    // The pairs are applied in the order given, so if a field is named twice the later text wins.
    // The texts go in as raw XML, which is why special characters must already be escaped in them.
    for (const auto& [field, text] : changes)
        invoice.*field = text;
    return invoice;
}

// Both rows name the same service, the second with spaces around it. The expected description
// holds Usługa once, which shows that names are trimmed before they are compared. A third row with
// another name is then joined to it by one space.
const QString kRows2 = u"<FaWiersz><NrWierszaFa>1</NrWierszaFa><P_7>Usługa</P_7></FaWiersz>"
                       u"<FaWiersz><NrWierszaFa>2</NrWierszaFa><P_7> Usługa </P_7></FaWiersz>"_s;
// Identifies the corrected invoice by date and number. NrKSeFN marks it as issued outside KSeF, so
// no KSeF number has to follow. The text belongs in AfterKind, because the schema places this
// element behind the kind of invoice.
const QString kCorrection =
    u"<DaneFaKorygowanej><DataWystFaKorygowanej>2026-01-10</DataWystFaKorygowanej>"
    u"<NrFaKorygowanej>FV/9/2026</NrFaKorygowanej><NrKSeFN>1</NrKSeFN></DaneFaKorygowanej>"_s;
const QString kSeller = u"Sprzedawca sp. z o.o. / ul. Długa 1 / 5261040828"_s;
const QString kBuyer = u"Nabywca & Syn /  / 1111111111"_s;

// The extra elements go behind P_7 and must follow the schema's order among themselves: P_11 or
// P_11A, P_12, GTU, Procedura, KursWaluty. With an empty argument the row has a name but no amount
// or rate, which the cases about a missing P_12 rely on. Cases using these rows are described as
// Towar instead of Usługa.
QString Row(const QString& inside)
{
    return u"<FaWiersz><NrWierszaFa>1</NrWierszaFa><P_7>Towar</P_7>"_s + inside + u"</FaWiersz>"_s;
}

class RulesTable : public testing::TestWithParam<RuleCase>
{
};

// Runs one case from text to facts: build the XML, check it against the schema, load it into the
// binding, analyse it and compare the description. The steps before the analysis are assertions
// that end the case, so a broken document is reported as such and not as a wrong rule.
TEST_P(RulesTable, FactsOfTheInvoice)
{
    // The report's amounts are written as the user's locale writes them; the table's in the C
    // locale's form.
    const LocaleScope pointLocale("C.UTF-8", QLocale::c());
    const RuleCase& c = GetParam();
    const QByteArray xml = c.Invoice.Xml();
    // No errors means an empty text, and Qt treats an empty and a null QString as equal. On
    // failure the whole document is printed, since the table shows only the parts that were
    // changed.
    ASSERT_EQ(Fa3SchemaErrors(xml), QString()) << xml.toStdString();
    KsefFa_v3_0::TKsefFa binding;
    binding.Initialize();
    // The view is given the length explicitly and points into the bytes of xml, which stays alive
    // until the end of the test.
    ASSERT_TRUE(binding.Document()->LoadFromText(std::string_view(xml.constData(), xml.size())));
    KsefRuleOptions options;
    // The two flags are set from one value, so no case here can ask for both sides at once;
    // Side::Neither turns both off.
    options.Sales = c.Source == Side::Sale;
    options.Purchase = c.Source == Side::Purchase;
    options.BookIntoVat = c.BookIntoVat;
    options.DefaultVatRate = c.DefaultRate;
    // The comparison covers the complete line, so each case also proves that the facts it is not
    // about kept their usual values. A change to the format in Describe means changing every
    // expected line of facts.
    EXPECT_EQ(Describe(AnalyseKsefInvoice(*binding.GetFaktura(), options)),
              QString::fromUtf16(c.Expected));
}

using F = Fa3Invoice;
const QString kSaleDesc = u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | "_s;
// An amount the books cannot hold, read or worked out: the document is left out.
constexpr const char16_t* kPastTheReach =
    u"skipped: Dokument zawiera kwotę większą, niż program może zapisać; dokument został "
    u"pominięty.";

// Some sums behind the expected lines: 100.00 EUR at 4.30 is 430.00, with VAT 23.00 × 4.30 =
// 98.90. Gross rows are split by their rate, 123.00 / 1.23 = 100.00 and 108.00 / 1.08 = 100.00. A
// margin sale of 623.00 with 123.00 taxed leaves 500.00. Three rows of 400 trillion pass the reach
// although two would fit, and 900 trillion with its own VAT at 23 makes 1107 trillion. When
// several kinds apply, a correction (5) beats the cash method (2), which beats margin.
INSTANTIATE_TEST_SUITE_P(
    Fa3, RulesTable,
    testing::Values(
        RuleCase{"domestic_sale_two_rates",
                 With({{&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_13_2>50.00"
                                     u"</P_13_2><P_14_2>4.00</P_14_2><P_15>177.00</P_15>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [1/0: 23 100.00 23.00, 8 50.00 "
                 u"4.00] | add 0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / "
                 u"1111111111"},
        // The schema's 18 digits hold amounts the books cannot: the document is left out.
        RuleCase{"amount_beyond_the_books",
                 With({{&F::Amounts, u"<P_13_1>9999999999999999.99</P_13_1><P_14_1>23.00"
                                     u"</P_14_1><P_15>9999999999999999.99</P_15>"_s}}),
                 Side::Sale, true, 23, kPastTheReach},
        // Amounts each within the books' reach whose sums pass it (the top is 922 337 203 685
        // 477,5807): the same, never an end of the import.
        RuleCase{"a_rate_whose_net_and_vat_add_up_past_the_reach",
                 With({{&F::Amounts, u"<P_13_1>900000000000000.00</P_13_1><P_14_1>"
                                     u"207000000000000.00</P_14_1><P_15>100.00</P_15>"_s}}),
                 Side::Sale, true, 23, kPastTheReach},
        RuleCase{"rates_adding_up_past_the_reach",
                 With({{&F::Amounts, u"<P_13_1>500000000000000.00</P_13_1><P_14_1>0.00</P_14_1>"
                                     u"<P_13_2>500000000000000.00</P_13_2><P_14_2>0.00</P_14_2>"
                                     u"<P_15>100.00</P_15>"_s}}),
                 Side::Purchase, true, 23, kPastTheReach},
        RuleCase{"euro_rows_adding_up_past_the_reach",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>0.00</P_14_1>"
                                     u"<P_15>100.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_11>400000000000000.00</P_11><P_12>23</P_12>"
                                      u"<KursWaluty>1.00</KursWaluty>"_s) +
                                      Row(u"<P_11>400000000000000.00</P_11><P_12>23</P_12>"
                                          u"<KursWaluty>1.01</KursWaluty>"_s) +
                                      Row(u"<P_11>400000000000000.00</P_11><P_12>23</P_12>"
                                          u"<KursWaluty>1.02</KursWaluty>"_s)}}),
                 Side::Sale, true, 23, kPastTheReach},
        RuleCase{"simplified_gross_rows_adding_up_past_the_reach",
                 With({{&F::Kind, u"UPR"_s},
                       {&F::Amounts, u"<P_15>100.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_11A>400000000000000.00</P_11A><P_12>23</P_12>"_s) +
                                      Row(u"<P_11A>400000000000000.00</P_11A><P_12>23</P_12>"_s) +
                                      Row(u"<P_11A>400000000000000.00</P_11A><P_12>23</P_12>"_s)}}),
                 Side::Sale, true, 23, kPastTheReach},
        RuleCase{"own_rate_vat_taking_the_gross_past_the_reach",
                 With({{&F::Amounts, u"<P_13_6_2>900000000000000.00</P_13_6_2>"
                                     u"<P_15>900000000000000.00</P_15>"_s}}),
                 Side::Purchase, true, 23, kPastTheReach},
        RuleCase{
            "the_same_as_purchase",
            With({{&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_13_2>50.00"
                                u"</P_13_2><P_14_2>4.00</P_14_2><P_15>177.00</P_15>"_s}}),
            Side::Purchase, true, 23,
            u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [1024/0: 23 100.00 23.00, 8 50.00 "
            u"4.00] | add 0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / "
            u"ul. Długa 1 / 5261040828"},
        RuleCase{
            "intra_community_acquisition_at_own_rate",
            With({{&F::Amounts, u"<P_13_6_2>1000.00</P_13_6_2><P_15>1000.00</P_15>"_s}}),
            Side::Purchase, true, 23,
            u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [16/0: 23 1000.00 230.00] | add "
            u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / ul. Długa 1 "
            u"/ 5261040828"},
        RuleCase{"outside_the_country_with_and_without_the_services_basis",
                 With({{&F::Amounts,
                        u"<P_13_8>100.00</P_13_8><P_13_9>200.00</P_13_9><P_15>300.00</P_15>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [2/0: -2 100.00 0.00; 2/2: -2 "
                 u"200.00 0.00] | add 300.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn "
                 u"/  / 1111111111"},
        RuleCase{"euro_with_the_vat_in_zloty",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_14_1W>98.90"
                                     u"</P_14_1W><P_15>123.00</P_15><KursWalutyZ>4.30"
                                     u"</KursWalutyZ>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 4.3 | sale 2026-02-01 | Usługa | [1/0: 23 430.00 98.90] | add "
                 u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{"euro_vat_converted",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_15>123.00"
                                     u"</P_15><KursWalutyZ>4.30</KursWalutyZ>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 4.3 | sale 2026-02-01 | Usługa | [1/0: 23 430.00 98.90] | add "
                 u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{"euro_without_a_rate_is_skipped", With({{&F::Currency, u"EUR"_s}}), Side::Sale,
                 true, 23,
                 u"skipped: Brak informacji o kursie waluty w polu Faktura::Fa::KursWalutyZ; "
                 u"dokument został pominięty."},
        RuleCase{"euro_at_rate_zero_is_skipped",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_15>123.00"
                                     u"</P_15><KursWalutyZ>0</KursWalutyZ>"_s}}),
                 Side::Sale, true, 23,
                 u"skipped: Brak informacji o kursie waluty w polu Faktura::Fa::KursWalutyZ; "
                 u"dokument został pominięty."},
        RuleCase{"euro_at_the_rate_all_rows_share",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Rows, Row(u"<KursWaluty>4.25</KursWaluty>"_s) +
                                      Row(u"<KursWaluty>4.25</KursWaluty>"_s)}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 4.25 | sale 2026-02-01 | Towar | [1/0: 23 425.00 97.75] | add "
                 u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{"euro_rows_at_two_rates_without_their_rates_of_tax_are_skipped",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Rows, Row(u"<KursWaluty>4.25</KursWaluty>"_s) +
                                      Row(u"<KursWaluty>4.30</KursWaluty>"_s)}}),
                 Side::Sale, true, 23,
                 u"skipped: Wiersz 1 nie podaje stawki podatku (P_12), więc nie można go "
                 u"przeliczyć po jego kursie waluty; dokument został pominięty."},
        // 60 × 4.25 + 40 × 4.30 = 427.00, the VAT in złoty as the invoice states it.
        RuleCase{"euro_rows_at_two_rates_are_each_taken_at_theirs",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1>"
                                     u"<P_14_1W>98.21</P_14_1W><P_15>123.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_11>60.00</P_11><P_12>23</P_12>"
                                      u"<KursWaluty>4.25</KursWaluty>"_s) +
                                      Row(u"<P_11>40.00</P_11><P_12>23</P_12>"
                                          u"<KursWaluty>4.30</KursWaluty>"_s)}}),
                 Side::Purchase, true, 23,
                 u"kind 1 | rate 0 | sale 2026-02-01 | Towar | [1024/0: 23 427.00 98.21] | add "
                 u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / ul. Długa "
                 u"1 / 5261040828"},
        RuleCase{"euro_rows_that_do_not_sum_to_the_rates_net_are_skipped",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1>"
                                     u"<P_14_1W>98.21</P_14_1W><P_15>123.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_11>60.00</P_11><P_12>23</P_12>"
                                      u"<KursWaluty>4.25</KursWaluty>"_s) +
                                      Row(u"<P_11>30.00</P_11><P_12>23</P_12>"
                                          u"<KursWaluty>4.30</KursWaluty>"_s)}}),
                 Side::Sale, true, 23,
                 u"skipped: Suma wartości netto wierszy (90.00) różni się od pola P_13_1 "
                 u"(100.00), więc nie można przeliczyć faktury po kursach wierszy; dokument "
                 u"został pominięty."},
        RuleCase{"euro_rows_at_their_rates_need_the_vat_in_zloty",
                 With({{&F::Currency, u"EUR"_s},
                       {&F::Rows, Row(u"<P_11>60.00</P_11><P_12>23</P_12>"
                                      u"<KursWaluty>4.25</KursWaluty>"_s) +
                                      Row(u"<P_11>40.00</P_11><P_12>23</P_12>"
                                          u"<KursWaluty>4.30</KursWaluty>"_s)}}),
                 Side::Sale, true, 23,
                 u"skipped: Brak kwoty podatku w złotych obok pola P_14_1, bez której nie można "
                 u"przeliczyć faktury po kursach wierszy; dokument został pominięty."},
        RuleCase{"correction_under_the_cash_method_stays_a_correction",
                 With({{&F::Kind, u"KOR"_s}, {&F::P16, u"1"_s}, {&F::AfterKind, kCorrection}}),
                 Side::Sale, true, 23,
                 u"kind 5 | rate 1 | sale 2026-02-01 | Usługa | [1/0: 23 100.00 23.00] | add 0.00 "
                 u"| proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{
            "cash_method_wins_over_margin",
            With({{&F::P16, u"1"_s},
                  {&F::Margin, u"<P_PMarzy>1</P_PMarzy><P_PMarzy_2>1</P_PMarzy_2>"_s}}),
            Side::Purchase, true, 23,
            u"kind 2 | rate 1 | sale 2026-02-01 | Usługa | [1024/0: 23 100.00 23.00] | add "
            u"0.00 | proc 0 gtu 0 sm 0 pm 1 | margin 1 32 | Sprzedawca sp. z o.o. / ul. Długa 1 "
            u"/ 5261040828"},
        // The margin part is what the taxed rows leave of the total, or P_13_11 where given.
        RuleCase{
            "margin_sale_books_taxed_rows_at_their_rate_beside_the_margin_part",
            With({{&F::Margin, u"<P_PMarzy>1</P_PMarzy><P_PMarzy_3_2>1</P_PMarzy_3_2>"_s},
                  {&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1>"
                                u"<P_15>623.00</P_15>"_s}}),
            Side::Sale, true, 23,
            u"kind 9 | rate 1 | sale 2026-02-01 | Usługa | [1/0: 23 100.00 23.00] | add 500.00 "
            u"| proc 0 gtu 0 sm 0 pm 0 | margin 1 64 | Nabywca & Syn /  / 1111111111"},
        RuleCase{
            "margin_sale_takes_its_margin_part_from_its_field",
            With({{&F::Margin, u"<P_PMarzy>1</P_PMarzy><P_PMarzy_3_1>1</P_PMarzy_3_1>"_s},
                  {&F::Amounts, u"<P_13_11>400.00</P_13_11><P_15>400.00</P_15>"_s},
                  {&F::AfterKind, u"<FP>1</FP>"_s}}),
            Side::Sale, true, 23,
            u"kind 9 | rate 1 | sale 2026-02-01 | Usługa | [] | add 400.00 | proc 0 gtu 0 sm 1 "
            u"pm 0 | margin 1 64 | Nabywca & Syn /  / 1111111111"},
        RuleCase{"simplified_invoice_of_gross_rows_at_two_rates",
                 With({{&F::Kind, u"UPR"_s},
                       {&F::Amounts, u"<P_15>231.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_11A>123.00</P_11A><P_12>23</P_12>"_s) +
                                      Row(u"<P_11A>108.00</P_11A><P_12>8</P_12>"_s)}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Towar | [1/0: 23 100.00 23.00, 8 100.00 "
                 u"8.00] | add 0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / "
                 u"1111111111"},
        RuleCase{"simplified_invoice_without_gross_rows_at_two_rates_is_skipped",
                 With({{&F::Kind, u"UPR"_s},
                       {&F::Amounts, u"<P_15>231.00</P_15>"_s},
                       {&F::Rows, Row(u"<P_12>23</P_12>"_s) + Row(u"<P_12>8</P_12>"_s)}}),
                 Side::Sale, true, 23,
                 u"skipped: Faktura uproszczona nie podaje kwot według stawek ani kwoty brutto "
                 u"każdego wiersza o innej stawce; dokument został pominięty."},
        RuleCase{"simplified_invoice_without_rates_is_skipped",
                 With({{&F::Kind, u"UPR"_s},
                       {&F::Amounts, u"<P_15>231.00</P_15>"_s},
                       {&F::Rows, Row(QString())}}),
                 Side::Purchase, true, 23,
                 u"skipped: Faktura uproszczona nie podaje kwot według stawek, a wiersz 1 nie "
                 u"podaje stawki podatku (P_12); dokument został pominięty."},
        RuleCase{"an_invoice_of_amounts_the_rules_do_not_book_is_skipped",
                 With({{&F::Amounts, u"<P_15>231.00</P_15>"_s}}), Side::Sale, true, 23,
                 u"skipped: Faktura nie zawiera kwot, które program potrafi zaksięgować po tej "
                 u"stronie (sprzedaży lub zakupu); dokument został pominięty."},
        RuleCase{"markers_of_rows_and_annotations",
                 With({{&F::Rows, Row(u"<GTU>GTU_05</GTU><Procedura>WSTO_EE</Procedura>"_s) +
                                      Row(u"<GTU>GTU_13</GTU>"_s)},
                       {&F::P18A, u"1"_s},
                       {&F::AfterKind, u"<FP>1</FP><TP>1</TP>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Towar | [1/0: 23 100.00 23.00] | add 0.00 | "
                 u"proc 24580 gtu 8208 sm 1 pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{"purchase_markers_split_payment_and_cash_method",
                 With({{&F::P18A, u"1"_s}, {&F::P16, u"1"_s}, {&F::AfterKind, u"<FP>1</FP>"_s}}),
                 Side::Purchase, true, 23,
                 u"kind 2 | rate 1 | sale 2026-02-01 | Usługa | [1024/0: 23 100.00 23.00] | add "
                 u"0.00 | proc 8192 gtu 0 sm 0 pm 9 | margin 0 0 | Sprzedawca sp. z o.o. / ul. "
                 u"Długa 1 / 5261040828"},
        RuleCase{
            "buyer_with_an_eu_vat_number_and_an_address",
            With({{&F::BuyerId, u"<KodUE>DE</KodUE><NrVatUE>123456789</NrVatUE>"_s},
                  {&F::BuyerAddress, u"<Adres><KodKraju>DE</KodKraju><AdresL1>Hauptstraße 1"
                                     u"</AdresL1><AdresL2>10115 Berlin</AdresL2></Adres>"_s},
                  {&F::Amounts, u"<P_13_6_2>500.00</P_13_6_2><P_15>500.00</P_15>"_s}}),
            Side::Sale, true, 23,
            u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [4/0: 0 500.00 0.00] | add 0.00 | "
            u"proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn / Hauptstraße 1 10115 Berlin "
            u"/ DE123456789"},
        RuleCase{"buyer_with_another_id_or_none",
                 With({{&F::BuyerId, u"<KodKraju>UA</KodKraju><NrID>AB123</NrID>"_s},
                       {&F::Amounts, u"<P_13_6_3>80.00</P_13_6_3><P_13_7>20.00</P_13_7>"
                                     u"<P_15>100.00</P_15>"_s}}),
                 Side::Sale, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [8/0: 0 80.00 0.00; 1/0: -1 20.00 "
                 u"0.00] | add 100.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / "
                 u"UAAB123"},
        RuleCase{"buyer_without_an_id", With({{&F::BuyerId, u"<BrakID>1</BrakID>"_s}}), Side::Sale,
                 true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [1/0: 23 100.00 23.00] | add 0.00 "
                 u"| proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Nabywca & Syn /  / "},
        RuleCase{
            "seller_address_of_two_lines", With({{&F::SellerAddressLine2, u"00-001 Warszawa"_s}}),
            Side::Purchase, true, 23,
            u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [1024/0: 23 100.00 23.00] | add "
            u"0.00 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / ul. Długa 1 "
            u"00-001 Warszawa / 5261040828"},
        // The rows' names whole: the entry's field decides what it can hold.
        RuleCase{"description_distinct_and_whole",
                 With({{&F::Rows, kRows2 + Row(QString()).replace(u"Towar"_s, QString(70, u'x'))}}),
                 Side::Neither, true, 23,
                 u"kind 1 | rate 1 | sale 2026-02-01 | Usługa xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                 u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx | [] | add 0.00 | proc 0 gtu 0 sm 0 pm 0 | "
                 u"margin 0 0 | none"},
        RuleCase{
            "purchase_of_the_reduced_rate_row_adds_net_and_vat",
            With({{&F::Amounts, u"<P_13_1>100.00</P_13_1><P_14_1>23.00</P_14_1><P_13_5>50.00"
                                u"</P_13_5><P_14_5>2.50</P_14_5><P_15>175.50</P_15>"_s}}),
            Side::Purchase, true, 23,
            u"kind 1 | rate 1 | sale 2026-02-01 | Usługa | [1024/0: 23 100.00 23.00] | add "
            u"52.50 | proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / ul. Długa 1 "
            u"/ 5261040828"},
        RuleCase{
            "without_vat_the_total_is_the_amount",
            With({{&F::Head, u"<P_1>2026-02-01</P_1><P_2>FV/1/2026</P_2><OkresFa><P_6_Od>"
                             u"2026-01-01</P_6_Od><P_6_Do>2026-01-31</P_6_Do></OkresFa>"_s}}),
            Side::Sale, false, 23,
            u"kind 1 | rate 1 | sale 2026-01-31 | Usługa | [] | add 123.00 | proc 0 gtu 0 sm 0 "
            u"pm 0 | margin 0 0 | Nabywca & Syn /  / 1111111111"},
        RuleCase{
            "buyer_liable_on_both_sides",
            With({{&F::Head, u"<P_1>2026-02-01</P_1><P_2>FV/1/2026</P_2><P_6>2026-01-20</P_6>"_s},
                  {&F::Amounts, u"<P_13_10>400.00</P_13_10><P_15>400.00</P_15>"_s},
                  {&F::Kind, u"UPR"_s}}),
            Side::Purchase, true, 8,
            u"kind 1 | rate 1 | sale 2026-01-20 | Usługa | [512/0: 8 400.00 32.00] | add 0.00 "
            u"| proc 0 gtu 0 sm 0 pm 0 | margin 0 0 | Sprzedawca sp. z o.o. / ul. Długa 1 / "
            u"5261040828"}),
    [](const testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.Name); });

// The buyer's own VAT of an intra-EU acquisition, an import of goods or services and a reverse
// charge, at the book's rate, on nets whose VAT ends in half a grosz: it rounds up, as the VAT of
// any invoice line does.
TEST(KsefOwnRateVat, HalfGroszRoundsAwayFromZero)
{
    // One row of the rounding table. The net and the expected VAT are texts, so the decimal value
    // is exactly what is written and does not pass through a double in the test itself.
    struct OwnRateCase
    {
        const char16_t* Field;
        const char16_t* Net;
        double Rate;
        const char* Vat;
    };
    // 2.50 at 23 is 0.575 and gives 0.58, and 4.50 gives 1.035 and so 1.04. Those two would also
    // pass with rounding half to even; 5.50 (1.265 to 1.27), 2.90 (0.145 to 0.15) and 11.30 (0.565
    // to 0.57) would not. The negative net shows the direction is away from zero: -0.575 becomes
    // -0.58, not -0.57. The last case has no half to round.
    const OwnRateCase cases[] = {
        {u"P_13_6_2", u"2.50", 23, "0.58"},  {u"P_13_6_2", u"4.50", 23, "1.04"},
        {u"P_13_6_3", u"5.50", 23, "1.27"},  {u"P_13_9", u"2.90", 5, "0.15"},
        {u"P_13_9", u"11.30", 5, "0.57"},    {u"P_13_10", u"11.50", 5, "0.58"},
        {u"P_13_10", u"-2.50", 23, "-0.58"}, {u"P_13_6_2", u"100.00", 8, "8.00"},
    };
    const LocaleScope pointLocale("C.UTF-8", QLocale::c());
    for (const OwnRateCase& c : cases) {
        const QString field = QString::fromUtf16(c.Field);
        const QString net = QString::fromUtf16(c.Net);
        // All cases run inside one test, so the trace is what names the field and net of a failing
        // one.
        SCOPED_TRACE((field + u' ' + net).toStdString());
        // Both places marked %1 and both marked %2 are filled, so P_13_9 with 2.90 becomes
        // <P_13_9>2.90</P_13_9><P_15>2.90</P_15>. The total equals the net because the seller
        // charges no VAT on these amounts.
        const QByteArray xml =
            With({{&F::Amounts, u"<%1>%2</%1><P_15>%2</P_15>"_s.arg(field, net)}}).Xml();
        ASSERT_EQ(Fa3SchemaErrors(xml), QString()) << xml.toStdString();
        // Each case gets its own binding, so nothing loaded for the previous document can reach
        // the next analysis.
        KsefFa_v3_0::TKsefFa binding;
        binding.Initialize();
        ASSERT_TRUE(
            binding.Document()->LoadFromText(std::string_view(xml.constData(), xml.size())));
        KsefRuleOptions options;
        // The side matters: on a sale the same P_13_6_2 is booked in group 4 at rate 0 with no
        // VAT, and there would be nothing to round.
        options.Purchase = true;
        options.BookIntoVat = true;
        options.DefaultVatRate = c.Rate;
        const KsefInvoiceVerdict verdict = AnalyseKsefInvoice(*binding.GetFaktura(), options);
        // Must come before the facts are used, since a skipped document has none to dereference.
        // As an assertion it also ends the whole test, so the remaining cases are not run after a
        // failure here.
        ASSERT_TRUE(verdict.Facts) << verdict.SkipReason.toStdString();
        // Exactly one group is expected because the document has a single net amount. The check
        // also protects the access to element 0, as the one on RateItems does further down.
        ASSERT_EQ(verdict.Facts->Groups.QualificationItems.size(), 1u);
        const TVatQualificationItem& group = verdict.Facts->Groups.QualificationItems[0];
        ASSERT_EQ(group.RateItems.size(), 1u);
        EXPECT_EQ(Money(group.RateItems[0].VatAmount), QLatin1String(c.Vat));
    }
}

TEST(KsefCodes, GtuAndProcedureTextsGiveTheirMarkers)
{
    // Case does not matter: gtu_05 gives 16 and tt_d gives 16 in the other set. The GTU bits do
    // not follow the code's number evenly: GTU_08 is 128 but GTU_09 is 512, so 256 belongs to
    // neither, and a plain shift by the number would be wrong on one side of that gap. GTU_5
    // without its zero, GTU_14 and MPP give no marker.
    const struct
    {
        const char16_t* Text;
        std::uint32_t Gtu;
        std::uint32_t Procedure;
    } cases[] = {
        {u"GTU_01", 1, 0},           {u"gtu_05", 16, 0}, {u"GTU_08", 128, 0}, {u"GTU_09", 512, 0},
        {u"GTU_13", 8192, 0},        {u"GTU_5", 0, 0},   {u"GTU_14", 0, 0},   {u"tt_d", 0, 16},
        {u"B_SPV_DOSTAWA", 0, 2048}, {u"MPP", 0, 0},     {u"", 0, 0},         {u"IED", 0, 32768},
    };
    // Every text goes through both functions, so a GTU code must also give no procedure and a
    // procedure no GTU. The two sets use the same bit values, which makes a mix-up of them
    // invisible in the number alone.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(GtuToFlag(text), c.Gtu);
        EXPECT_EQ(ProcedureToFlag(text), c.Procedure);
    }
}

TEST(KsefCodes, DocumentNamesGiveTheNumberTheyHold)
{
    // The number is found inside the name: a folder, words before it, a copy mark such as (1) and
    // the extension in either case are left out. The number's own letters keep their case, so
    // af629-af is not raised to capitals. The last two names differ from the first only in a
    // leading 0 and in the year 2019, and test the limits of what counts as a number.
    const struct
    {
        const char16_t* Name;
        const char16_t* Number;
    } cases[] = {
        {u"5265877635-20250826-0100001AF629-AF.xml", u"5265877635-20250826-0100001AF629-AF"},
        {u"/tmp/x/5265877635-20250826-0100001AF629-AF.XML", u"5265877635-20250826-0100001AF629-AF"},
        {u"kopia 5265877635-20250826-0100001AF629-AF (1).xml",
         u"5265877635-20250826-0100001AF629-AF"},
        {u"5265877635-20250826-0100001af629-af.xml", u"5265877635-20250826-0100001af629-af"},
        {u"faktura1.xml", u""},
        {u"0265877635-20250826-0100001AF629-AF.xml", u""},
        {u"5265877635-20190826-0100001AF629-AF.xml", u""},
    };
    // The checks in this loop do not stop the test, so one run reports every name that fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        EXPECT_EQ(KsefNumberOfName(QString::fromUtf16(c.Name)), QString::fromUtf16(c.Number));
    }
}

} // namespace
