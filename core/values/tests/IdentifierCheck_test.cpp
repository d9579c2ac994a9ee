// The check digits of NIP, REGON and PESEL: as the verifier checks them, and what the ledger's
// fields warn about.
#include "IdentifierCheck.h"

#include <gtest/gtest.h>

namespace {

// One typed text and what both steps should make of it: IdentifierDigits strips it to digits or
// gives none, then IsValidIdentifier judges the check digit. Where Digits is null, Valid is not
// looked at.
struct IdentifierCase
{
    TIdentifierKind Kind;
    const char16_t* Typed;
    const char16_t* Digits; // null: not the identifier's number of digits
    bool Valid;
};

// Well-formed and valid are tested apart: "1234563217" has ten digits and so yields them, yet
// fails, because the sum over its first nine is still 118 and calls for 8, not 7.
TEST(IdentifierCheckTest, ChecksTheCheckDigit)
{
    const IdentifierCase cases[] = {
        {TIdentifierKind::Nip, u"1234563218", u"1234563218", true}, // s = 118, 118 mod 11 = 8
        {TIdentifierKind::Nip, u"1234563217", u"1234563217", false},
        {TIdentifierKind::Nip, u"123-456-32-18", u"1234563218", true},
        {TIdentifierKind::Nip, u"PL 725-18-01-126", u"7251801126", true},
        // s = 230 leaves 10: no check digit fits, so no such NIP exists
        {TIdentifierKind::Nip, u"1234567890", u"1234567890", false},
        {TIdentifierKind::Nip, u"-1234563218", nullptr, false}, // 11 characters with the minus
        {TIdentifierKind::Nip, u"123456321", nullptr, false},
        {TIdentifierKind::Regon, u"123456785", u"123456785", true}, // s = 192, mod 11 = 5
        {TIdentifierKind::Regon, u"123456786", u"123456786", false},
        {TIdentifierKind::Regon, u"12345678512347", nullptr, false}, // 14 digits: not supported
        {TIdentifierKind::Regon, u"000000000", u"000000000", true},
        {TIdentifierKind::Pesel, u"12345678903", u"12345678903", true}, // s = 217, 10 - 7 = 3
        {TIdentifierKind::Pesel, u"12345678901", u"12345678901", false},
        {TIdentifierKind::Pesel, u"00000000000", u"00000000000", true}, // 10 counts as 0
        {TIdentifierKind::Pesel, u"44051401359", u"44051401359", true},
        {TIdentifierKind::Pesel, u"1234567890", nullptr, false},
        {TIdentifierKind::Pesel, u"", nullptr, false},
    };
    for (const IdentifierCase& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        const std::optional<QString> digits = IdentifierDigits(c.Kind, typed);
        // ASSERT, not EXPECT: a mismatch ends the test here, so inside the block below c.Digits is
        // known not to be null.
        ASSERT_EQ(digits.has_value(), c.Digits != nullptr);
        if (digits) {
            EXPECT_EQ(*digits, QString::fromUtf16(c.Digits));
            EXPECT_EQ(IsValidIdentifier(c.Kind, *digits), c.Valid);
        }
    }
}

// Here the raw text of a field goes in, and the answer is whether to warn. Blank fields, foreign
// NIP prefixes and REGONs of 14 digits give no warning; a wrong number of digits or a wrong check
// digit does. A REGON of 13 digits therefore warns although one of 14 does not. In the first row
// the weighted sum of "9001011234" is 61, so the check digit is 10 - 1 = 9, and the typed 5 is
// wrong.
TEST(IdentifierCheckTest, TellsAFieldTypedWrong)
{
    const struct
    {
        TIdentifierKind Kind;
        const char16_t* Typed;
        bool Mistyped;
    } cases[] = {
        {TIdentifierKind::Pesel, u"90010112345", true}, // its check digit is 9
        {TIdentifierKind::Pesel, u"44051401359", false},
        {TIdentifierKind::Pesel, u" 44051401359 ", false},
        {TIdentifierKind::Pesel, u"4405140135", true},
        {TIdentifierKind::Pesel, u"", false},
        {TIdentifierKind::Pesel, u"   ", false},
        {TIdentifierKind::Nip, u"725-18-01-126", false},
        {TIdentifierKind::Nip, u"PL7251801126", false},
        {TIdentifierKind::Nip, u"pl 725 180 11 26", false},
        {TIdentifierKind::Nip, u"7251801127", true},
        {TIdentifierKind::Nip, u"PL7251801127", true},
        {TIdentifierKind::Nip, u"725180112", true},
        {TIdentifierKind::Nip, u"DE123456789", false}, // foreign: not ours to check
        {TIdentifierKind::Nip, u"ATU12345678", false},
        {TIdentifierKind::Regon, u"123456785", false},
        {TIdentifierKind::Regon, u"123456786", true},
        {TIdentifierKind::Regon, u"12345678512347", false},
        {TIdentifierKind::Regon, u"1234567851234", true},
    };
    // The struct has no name, so auto is needed to refer to a row. The trace prints the typed
    // text, which tells a failing row from the others, and EXPECT lets the remaining rows run.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        EXPECT_EQ(IsMistypedIdentifier(c.Kind, QString::fromUtf16(c.Typed)), c.Mistyped);
    }
}

} // namespace
