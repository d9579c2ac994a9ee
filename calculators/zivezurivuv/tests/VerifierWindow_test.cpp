#include "IdentifierCheck.h"

#include "AppCommonsBase.h"
#include "CLV300VAR26_VF.h"
#include "CalcTesting.h"
#include "GoOnlineFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Weryfikator NIP/REGON/PESEL", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

struct IdentifierCase
{
    TIdentifierKind Kind;
    const char16_t* Typed;
    const char16_t* Digits; // null: not the identifier's number of digits
    bool Valid;
};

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
        ASSERT_EQ(digits.has_value(), c.Digits != nullptr);
        if (digits) {
            EXPECT_EQ(*digits, QString::fromUtf16(c.Digits));
            EXPECT_EQ(IsValidIdentifier(c.Kind, *digits), c.Valid);
        }
    }
}

class VerifierWindowTest : public CalcTestGround, public testing::Test
{
protected:
    template <typename T> T* Get(const char16_t* name)
    {
        return FWindow.findChild<T*>(QString::fromUtf16(name));
    }

    TestCalcEnvironment FEnv;
    TCLV300VAR26_VF FWindow{FEnv.Environment};
};

TEST_F(VerifierWindowTest, NormalisesChecksAndForgetsOnTyping)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 6);
    auto* nip = Get<QLineEdit>(u"ENIP");
    auto* check = Get<QPushButton>(u"BNIP");
    auto* result = Get<QLabel>(u"LNIP");
    EXPECT_FALSE(check->isEnabled());
    nip->setText(u"   "_s);
    EXPECT_FALSE(check->isEnabled());

    nip->setText(u"123-456-32-18"_s);
    ASSERT_TRUE(check->isEnabled());
    check->click();
    EXPECT_EQ(nip->text(), u"1234563218"_s);
    EXPECT_EQ(result->text(), u"Numer jest poprawny"_s);
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    nip->setText(u"12345632180"_s);
    EXPECT_TRUE(result->text().isEmpty()); // typing empties the result at once
    emit nip->returnPressed();
    EXPECT_EQ(nip->text(), u"12345632180"_s); // the typed text stays
    EXPECT_EQ(result->text(), u"Numer jest nieprawidłowy"_s);
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    Get<QLineEdit>(u"EPESEL")->setText(u"00000000000"_s);
    Get<QPushButton>(u"BPESEL")->click();
    EXPECT_EQ(Get<QLabel>(u"LPESEL")->text(), u"Numer jest poprawny"_s);
    EXPECT_TRUE(FEnv.Ui.Questions().empty()); // never a message box
}

} // namespace
