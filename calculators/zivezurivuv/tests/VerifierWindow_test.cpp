/*
 * Drives the verifier window through blank text, a number typed with hyphens and one with a digit
 * too many. Widgets are found by object name, and the verdict is read from the label's text and
 * colour.
 */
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

class VerifierWindowTest : public CalcTestGround, public testing::Test
{
protected:
    template <typename T> T* Get(const char16_t* name)
    {
        return FWindow.findChild<T*>(QString::fromUtf16(name));
    }

    // Declared before the window, which takes its Environment and has to be destroyed first.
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

    // The check drops the hyphens. The weighted sum of the first nine digits is 118, and 118 mod
    // 11 = 8, which is the last digit.
    nip->setText(u"123-456-32-18"_s);
    ASSERT_TRUE(check->isEnabled());
    check->click();
    EXPECT_EQ(nip->text(), u"1234563218"_s);
    EXPECT_EQ(result->text(), u"Numer jest poprawny"_s);
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    nip->setText(u"12345632180"_s);
    EXPECT_TRUE(result->text().isEmpty()); // typing empties the result at once
    // Enter is simulated by emitting the signal, whose handler clicks the button only while it is
    // enabled.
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
