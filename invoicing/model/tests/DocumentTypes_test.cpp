// Document types, JPK markers and the conversion of VAT amounts.
#include "DecimalReference.h"
#include "DocumentTypes.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

Currency Pln(double amount)
{
    return FloatToCurr(amount);
}

// Runs a predicate over 0 to 40, well past the last known type 25, so one that wrongly accepts
// zero or an unknown number shows up as an extra member of the set.
std::set<std::uint32_t> TypesWhere(bool (*test)(std::uint32_t))
{
    std::set<std::uint32_t> types;
    for (std::uint32_t t = 0; t <= 40; ++t)
        if (test(t))
            types.insert(t);
    return types;
}

} // namespace

TEST(DocumentTypes, ObjectTypesAndCaptions)
{
    struct Case
    {
        std::uint32_t Type;
        std::uint16_t ObjectType;
        const char* Key;
    };
    // A null key means that the type has no caption. Types 22 and 25 have a class but no caption,
    // while 0, 26 and 1000 have neither.
    const Case cases[] = {
        {0, 0, nullptr},
        {1, 28, "DOCUMENT_VAT"},
        {3, 45, "DOCUMENT_VAT_RR"},
        {12, 52, "DOCUMENT_KW"},
        {21, 84, "DOCUMENT_GRN_CRT"},
        {22, 86, nullptr},
        {25, 108, nullptr},
        {26, 0, nullptr},
        {1000, 0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentTypeToObjectType(c.Type), c.ObjectType) << c.Type;
        const char* key = DocumentTypeCaptionKey(c.Type);
        // A null pointer may not be passed to std::string, so both sides turn null into an empty
        // string first. Null and an empty key therefore count as equal here.
        EXPECT_EQ(key ? std::string(key) : std::string(),
                  c.Key ? std::string(c.Key) : std::string());
    }
    // Every type 1-25 has a class.
    for (std::uint32_t t = 1; t <= 25; ++t)
        EXPECT_NE(DocumentTypeToObjectType(t), 0) << t;
}

TEST(DocumentTypes, Classifications)
{
    using Set = std::set<std::uint32_t>;
    struct Case
    {
        const char* Name;
        bool (*Test)(std::uint32_t);
        Set Types;
    };
    // Payable is defined by exclusion, so its expected set starts full and loses the twelve types
    // below. Zero and the unknown numbers 26 to 40 stay in it.
    Set payable;
    for (std::uint32_t t = 0; t <= 40; ++t)
        payable.insert(t);
    for (const std::uint32_t t : {4, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22})
        payable.erase(t);
    // Several sets differ by little. The order and margin variants add 23 or 9 to the invoice-like
    // types, but "invoice or margin" also drops 5. Marker lines are the JPK marked types plus 3
    // and 18 to 21.
    const Case cases[] = {
        {"sale", &IsSaleDocumentType, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"payment", &IsPaymentDocumentType, {11, 12, 13}},
        {"stock", &IsStockManagingDocumentType, {18, 19, 20, 21}},
        {"payable", &IsPayableDocumentType, payable},
        {"invoice-like", &IsInvoiceLikeDocumentType, {1, 2, 5, 6}},
        {"or order", &IsInvoiceLikeOrOrderDocumentType, {1, 2, 5, 6, 23}},
        {"or margin", &IsInvoiceLikeOrMarginDocumentType, {1, 2, 5, 6, 9}},
        {"invoice or margin", &IsInvoiceOrMarginDocumentType, {1, 2, 6, 9}},
        {"jpk marked", &IsJpkMarkedDocumentType, {1, 2, 5, 6, 8, 9, 10, 23}},
        {"marker lines", &IsMarkerLineDocumentType, {1, 2, 3, 5, 6, 8, 9, 10, 18, 19, 20, 21, 23}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypesWhere(c.Test), c.Types) << c.Name;
    // An unknown type beyond the signed 32-bit range is still payable, so the value must not pass
    // through a signed int or a table lookup without a bounds check.
    EXPECT_TRUE(IsPayableDocumentType(4000000000u));
    // Only the sign of the result is checked, not its size.
    EXPECT_LT(CompareInts(1, 2), 0);
    EXPECT_EQ(CompareInts(2, 2), 0);
    EXPECT_GT(CompareInts(-1, -2), 0);
}

TEST(DocumentTypes, JpkInvoiceType)
{
    struct Case
    {
        std::uint32_t Type, Scope;
        int Mode, Expected;
    };
    // Scope 2 gives 3 for types 1, 2 and 9. Scope 3 depends on the mode: type 1 gives 3 in mode 2
    // but 1 in mode 1, and type 9 gives 1 in mode 0. Type 5 gives 2 for both scopes tried, and
    // types 0, 3, 4 and 6 give 0.
    const Case cases[] = {
        {1, 3, 2, 3}, {1, 3, 1, 1}, {1, 2, 1, 3}, {1, 1, 2, 1}, {2, 2, 0, 3},
        {9, 2, 0, 3}, {9, 3, 0, 1}, {5, 1, 1, 2}, {5, 3, 2, 2}, {3, 1, 1, 0},
        {4, 2, 2, 0}, {6, 2, 2, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpkInvoiceTypeOf(c.Type, c.Scope, c.Mode), c.Expected)
            << c.Type << "/" << c.Scope << "/" << c.Mode;
}

TEST(DocumentTypes, MarkerAndGroupTexts)
{
    struct Case
    {
        QString (*Text)(std::uint32_t);
        std::uint32_t Bits;
        const char16_t* Expected;
    };
    // The texts do not follow the bits throughout. MPP is 0x2000 but comes last, after the names
    // of 0x4000 and 0x8000. Bit 0x0200 has no procedure name, so 0xFFFF yields fifteen names, and
    // bits above the sixteenth are ignored. The group codes skip 0x0100: 0x0080 is GTU_08 and
    // 0x0200 is already GTU_09.
    const Case cases[] = {
        {&ProcedureMarkersText, 0, u""},
        {&ProcedureMarkersText, 0x2000 | 0x0001, u"SW | MPP"},
        {&ProcedureMarkersText, 0x0200, u""},
        {&ProcedureMarkersText, 0x8000 | 0x4000 | 0x2000 | 0x0400, u"B_SPV | WSTO_EE | IED | MPP"},
        {&ProcedureMarkersText, 0x10001, u"SW"},
        {&ProcedureMarkersText, 0xFFFF,
         u"SW | EE | TP | TT_WNT | TT_D | MR_T | MR_UZ | I_42 | I_63 | B_SPV | B_SPV_DOSTAWA | "
         u"B_MPV_PROWIZJA | WSTO_EE | IED | MPP"},
        {&GtuCodesText, 0x0100, u""},
        {&GtuCodesText, 0x0200, u"GTU_09"},
        {&GtuCodesText, 0x0080 | 0x0200 | 0x2000, u"GTU_08 | GTU_09 | GTU_13"},
        {&GtuCodesText, 0x3FFF,
         u"GTU_01 | GTU_02 | GTU_03 | GTU_04 | GTU_05 | GTU_06 | GTU_07 | GTU_08 | GTU_09 | "
         u"GTU_10 | GTU_11 | GTU_12 | GTU_13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Text(c.Bits), QString::fromUtf16(c.Expected)) << std::hex << c.Bits;
}

TEST(VatConversion, Modes)
{
    struct Case
    {
        int Mode;
        double Rate, Exchange;
        int Units;
        double Net, Vat, Gross;
        double OutNet, OutVat, OutGross;
    };
    // Mode 3 starts from the gross amount: 1.00 at 23% contains 0.19 VAT, which leaves 0.81 net
    // even though net and VAT came in as zero. A negative rate gives no VAT. Rounding shows in the
    // mode 1 row, where 50.00 at 4.2105 is 210.525 and becomes 210.53. An exchange rate or unit
    // count of zero, or the unknown mode 4, leaves all three amounts alone.
    const Case cases[] = {
        {2, 23, 4.0, 1, 100.00, 23.00, 123.00, 400.00, 92.00, 492.00},
        {2, -1, 4.0, 1, 100.00, 0.00, 100.00, 400.00, 0.00, 400.00},
        {1, 23, 4.2105, 1, 50.00, 11.50, 61.50, 210.53, 48.42, 258.95},
        {3, 23, 4.0, 1, 100.00, 23.00, 123.00, 400.00, 92.00, 492.00},
        {3, 23, 1.0, 1, 0, 0, 1.00, 0.81, 0.19, 1.00},
        {1, 23, 0.0, 1, 100.00, 23.00, 123.00, 100.00, 23.00, 123.00},
        {1, 23, 4.0, 0, 100.00, 23.00, 123.00, 100.00, 23.00, 123.00},
        {4, 23, 4.0, 1, 100.00, 23.00, 123.00, 100.00, 23.00, 123.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " at " << c.Exchange);
        Currency net = Pln(c.Net), vat = Pln(c.Vat), gross = Pln(c.Gross);
        ConvertVatAmounts(net, vat, gross, c.Rate, c.Exchange, c.Units, c.Mode);
        EXPECT_EQ(net, Pln(c.OutNet));
        EXPECT_EQ(vat, Pln(c.OutVat));
        EXPECT_EQ(gross, Pln(c.OutGross));
    }
    // Back at a rate of 0 there is nothing to divide by: the amounts stay.
    Currency net = Pln(100), vat = Pln(23), gross = Pln(123);
    ConvertVatAmountsInverse(net, vat, gross, 23, 0.0, 1, 1);
    EXPECT_EQ(gross, Pln(123));
    // Works on the same variables, which still hold 100, 23 and 123 because the call at rate 0
    // left them alone. Dividing by 4 gives 25, 5.75 and 30.75.
    ConvertVatAmountsInverse(net, vat, gross, 23, 4.0, 1, 2);
    EXPECT_EQ(net, Pln(25));
    EXPECT_EQ(vat, Pln(5.75));
    EXPECT_EQ(gross, Pln(30.75));
}

// Both directions against Python's decimal arithmetic over generated triples.
TEST(VatConversion, AgreesWithDecimalArithmetic)
{
    const auto cases = DecimalReferenceCases(u"convert"_s, 3000, 21);
    // Without any cases the loop below would pass without checking anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        // Inputs and expected values go through the same conversion from text, so the results can
        // be compared for exact equality.
        const auto amount = [](const QString& t) { return FloatToCurr(t.toDouble()); };
        const double rate = c.Inputs[3].toDouble();
        const double exchange = c.Inputs[4].toDouble();
        const int units = c.Inputs[5].toInt();
        const int mode = c.Inputs[6].toInt();
        for (const bool inverse : {false, true}) {
            // The conversion overwrites its arguments, so each direction starts from fresh copies
            // of the inputs. The inverse is not fed with the forward result, which rounding could
            // already have changed.
            Currency net = amount(c.Inputs[0]), vat = amount(c.Inputs[1]),
                     gross = amount(c.Inputs[2]);
            if (inverse)
                ConvertVatAmountsInverse(net, vat, gross, rate, exchange, units, mode);
            else
                ConvertVatAmounts(net, vat, gross, rate, exchange, units, mode);
            // Expected holds six amounts: net, VAT and gross of the forward conversion at 0 to 2,
            // then those of the inverse at 3 to 5.
            const int at = inverse ? 3 : 0;
            // Stops at the first mismatch, so one broken rule does not report thousands of cases.
            ASSERT_EQ(net, amount(c.Expected[at])) << "inverse " << inverse;
            ASSERT_EQ(vat, amount(c.Expected[at + 1])) << "inverse " << inverse;
            ASSERT_EQ(gross, amount(c.Expected[at + 2])) << "inverse " << inverse;
        }
    }
}
