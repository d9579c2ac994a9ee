#include "CLV300VAR26_CR.h"

#include "AppCommonsBase.h"
#include "CalcTesting.h"
#include "CalendarWnd.h"
#include "CurrExchngRates.h"
#include "CurrencyData.h"
#include "CurrencySelectForm.h"
#include "GoOnlineFrm.h"
#include "HttpsTransport.h"
#include "InputGuard.h"
#include "PrintResultsFrm.h"
#include "TempDir.h"
#include "TlsPeer.h"
#include "WindowsTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <tuple>

#include <functional>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator walutowy", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

QString Plain(QString text)
{
    return text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
}

// The picker as the user works it: range and the currency to choose (none: cancel).
int Choose(QDialog& dialog, const QString& iso, QString* range = nullptr)
{
    auto& picker = static_cast<TCurrencySelectWnd&>(dialog);
    picker.FormShow();
    if (range)
        *range = picker.findChild<QComboBox*>(u"CBRange"_s)->currentText();
    if (iso.isEmpty())
        return 0;
    picker.findChild<QComboBox*>(u"CBRange"_s)->setCurrentIndex(0);
    picker.FillList();
    auto* list = picker.findChild<QTreeWidget*>(u"List"_s);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(1) == iso)
            list->setCurrentItem(list->topLevelItem(i));
    picker.BSelectClick();
    return picker.result();
}

class CurrencyWindowTest : public CalcTestGround, public testing::Test
{
protected:
    CurrencyWindowTest()
        : FPeer(u"nbp_server.py"_s, {u"2026"_s}),
          FCaBundle("SSL_CERT_FILE", QFile::encodeName(FPeer.CaPem()))
    {
        static const bool ready = [] {
            RegisterDataObjectFactory(&CurrCalcDataObjectFactory());
            InitCurrExchngRates(QStringLiteral(LG_BINARY_DIR "/fxquote.so"));
            return true;
        }();
        (void)ready;
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetNbpSettings().Host = FPeer.BaseUrl();
        for (int i = 0; i < Currencies().GetCount(); ++i)
            Currencies().GetItem(i)->Rate.SetValue(0);
        FWindow.show(); // as the program shows it: FormShow sets the first state
    }
    ~CurrencyWindowTest() override { GetNetSettings().CaBundle.clear(); }

    template <typename T> T* Get(const QString& name) { return FWindow.findChild<T*>(name); }
    QString Text(const QString& edit) { return Plain(Get<QLineEdit>(edit)->text()); }
    void PickRateDate(const QDate& day)
    {
        FEnv.Ui.AnswerModal([day](QDialog& dialog) {
            static_cast<TCalendarWnd&>(dialog).SetDate(ValueOfDate(day));
            return 1;
        });
        Get<QAbstractButton>(u"SBNBPRateDate"_s)->click();
    }
    void PickCurrency(const QString& iso)
    {
        FEnv.Ui.AnswerModal([iso](QDialog& dialog) { return Choose(dialog, iso); });
        FWindow.findChild<QAbstractButton*>(u"SBChange"_s)->click();
    }
    void Calculate(const QString& amount)
    {
        TypeOver(*Get<QLineEdit>(u"EInputAmount"_s), amount);
        Get<QPushButton>(u"BCalculate"_s)->click();
    }
    bool Printable() { return Get<QPushButton>(u"BPrint"_s)->isEnabled(); }
    // The field holds a refused text and the last message told that nothing was computed, the
    // field by the caption it starts with, and the reason.
    bool ToldRefused(const QString& field, const QString& caption)
    {
        const TInputGuard* guard = TInputGuard::Of(*Get<QLineEdit>(field));
        return guard && !guard->Refusal().isEmpty() && LastMessage().contains(guard->Refusal()) &&
               LastMessage().startsWith(u"Nie obliczono: pole „"_s + caption);
    }
    QString LastMessage()
    {
        for (auto it = FEnv.Ui.Questions().rbegin(); it != FEnv.Ui.Questions().rend(); ++it)
            if (it->Kind == ScriptedUi::AskKind::Message)
                return it->Text;
        return {};
    }

    TlsPeer FPeer;
    ScopedEnv FCaBundle;
    TestCalcEnvironment FEnv;
    TCLV300VAR26_CR FWindow{FEnv.Environment};
};

TEST_F(CurrencyWindowTest, ConvertsAtTheBanksRateOfADay)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 7);
    EXPECT_EQ(Get<QLineEdit>(u"EISO"_s)->text(), u"EUR"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"???"_s);
    EXPECT_EQ(Get<QGroupBox>(u"GBInputAmount"_s)->title(), u"Wartość w PLN:"_s);
    EXPECT_EQ(Get<QGroupBox>(u"GBResultAmount"_s)->title(), u"Wartość w EUR:"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"0,00"_s);
    EXPECT_FALSE(Get<QLineEdit>(u"ECustomRate"_s)->isEnabled());

    // No rate fetched yet.
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"100"_s);
    EXPECT_EQ(LastMessage(), u"Należy określić kurs wymiany."_s);

    PickRateDate({2003, 1, 5}); // a Sunday: Friday's table
    EXPECT_EQ(Text(u"ENBPRateDate"_s), u"05.01.2003"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"4,2345 : 1"_s);
    EXPECT_EQ(FEnv.Ui.Cursor(), ScriptedUi::CursorShape::Default);
    Calculate(u"100"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"23,6155"_s);
    Calculate(u"423,45"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"100,00"_s);
    ASSERT_TRUE(Printable());
    QString printed = Plain(RenderToPdfText(FWindow.PrintResultsFrame()->Document(), u"cr.pdf"_s));
    for (const QString& expected :
         {u"Wymiana walut"_s, u"Kwota i waluta źródłowa: 423,45 PLN"_s, u"Waluta docelowa: EUR"_s,
          u"Rodzaj kursu: NBP z 05.01.2003"_s, u"Kwota przeliczona: 100,00"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n"
                                                << printed.toStdString();

    // Back: the result becomes the amount, twice brings the first back.
    Get<QRadioButton>(u"RBFromForeign"_s)->click();
    EXPECT_FALSE(Printable());
    EXPECT_EQ(Text(u"EInputAmount"_s), u"100,00"_s);
    EXPECT_EQ(Get<QGroupBox>(u"GBInputAmount"_s)->title(), u"Wartość w EUR:"_s);
    Get<QRadioButton>(u"RBFromPLN"_s)->click();
    EXPECT_EQ(Text(u"EInputAmount"_s), u"423,45"_s);
    Get<QRadioButton>(u"RBFromForeign"_s)->click();
    Calculate(u"1"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"4,2345"_s);

    // A currency quoted per hundred units, from the same day's table.
    PickCurrency(u"JPY"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"3,0012 : 100"_s);
    EXPECT_EQ(Get<QLabel>(u"LCustomRateDenominator"_s)->text(), u" : 100"_s);
    Calculate(u"1000"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"30,0120"_s);
    SaveScreen(FWindow, u"vevuzu"_s);

    // A currency the fetched tables lack has no rate that day.
    PickCurrency(u"CAD"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"0,0000 : 1"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"10"_s);
    EXPECT_EQ(LastMessage(), u"Należy określić kurs wymiany."_s);
}

// The rate date is typed as the main program's dates are; the rates are those of the day typed.
TEST_F(CurrencyWindowTest, TakesATypedRateDate)
{
    auto* date = Get<QLineEdit>(u"ENBPRateDate"_s);
    QApplication::setActiveWindow(&FWindow);
    date->setFocus();
    QTest::keyClicks(date, u"05.01.2003"_s);
    QTest::keyClick(date, Qt::Key_Tab); // the field is left
    EXPECT_FALSE(date->hasFocus());
    EXPECT_EQ(Text(u"ENBPRateDate"_s), u"05.01.2003"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"4,2345 : 1"_s);
    Calculate(u"423,45"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"100,00"_s);
    const QString printed =
        Plain(RenderToPdfText(FWindow.PrintResultsFrame()->Document(), u"cr-typed.pdf"_s));
    EXPECT_TRUE(printed.contains(u"Rodzaj kursu: NBP z 05.01.2003"_s)) << printed.toStdString();
}

TEST_F(CurrencyWindowTest, ConvertsAtARateOfTheUsersOwn)
{
    Get<QRadioButton>(u"RBCustomRate"_s)->click();
    EXPECT_TRUE(Get<QLineEdit>(u"ECustomRate"_s)->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(u"ENBPRateDate"_s)->isEnabled());
    // A rate the field does not hold is refused and nothing is converted with it.
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"4,23456"_s);
    Get<QRadioButton>(u"RBFromForeign"_s)->click();
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"1"_s);
    EXPECT_TRUE(ToldRefused(u"ECustomRate"_s, u"Kurs dowolny”"_s)) << LastMessage().toStdString();
    EXPECT_EQ(Text(u"ECustomRate"_s), u"4,23456"_s);
    EXPECT_FALSE(Printable());
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"4,2346"_s);
    Calculate(u"1"_s);
    EXPECT_EQ(Text(u"ECustomRate"_s), u"4,2346"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"4,2346"_s);
    EXPECT_TRUE(Printable());
    EXPECT_TRUE(FWindow.PrintResultsFrame()->Document().join().contains("dowolny / własny"));
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"4,3"_s);
    EXPECT_FALSE(Printable());

    // A rate of none is no rate (it would give the amount back as the result); below zero or no
    // number, the field refuses it.
    for (const auto& [rate, message] : {std::pair{u"0"_s, u"Należy określić kurs wymiany."_s},
                                        {u"-4,2"_s, QString()},
                                        {u"abc"_s, QString()}}) {
        FEnv.Ui.AnswerMessage(kIdOk);
        TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), rate);
        Calculate(u"10"_s);
        EXPECT_TRUE(message.isEmpty() ? ToldRefused(u"ECustomRate"_s, u"Kurs dowolny”"_s)
                                      : LastMessage() == message)
            << rate.toStdString() << ": " << LastMessage().toStdString();
        // A refused rate leaves no result worked out from the rate before.
        EXPECT_EQ(Text(u"EResultAmount"_s), message.isEmpty() ? QString() : u"4,2346"_s);
    }
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"4,3"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"0"_s);
    EXPECT_EQ(LastMessage(), u"Kwota podlegająca przeliczeniu musi być większa od 0."_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"-5"_s);
    EXPECT_TRUE(ToldRefused(u"EInputAmount"_s, u"Wartość w "_s)) << LastMessage().toStdString();
    // Beyond what an amount holds: refused beside the field as typed (it was read as 0); within
    // it, beyond once converted.
    TypeOver(*Get<QLineEdit>(u"EInputAmount"_s), u"1"_s);
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"1000"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"99999999999999999999"_s);
    EXPECT_TRUE(ToldRefused(u"EInputAmount"_s, u"Wartość w "_s)) << LastMessage().toStdString();
    EXPECT_EQ(Text(u"EResultAmount"_s), QString());
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"900000000000000"_s);
    EXPECT_EQ(LastMessage(), u"Kwota podlegająca przeliczeniu jest zbyt duża."_s);
}

// An amount in złoty holds grosze and no more, refused beside the field past them, never rounded;
// an amount of a foreign currency is converted at four decimals.
TEST_F(CurrencyWindowTest, AZlotyAmountHoldsTwoDecimals)
{
    Get<QRadioButton>(u"RBCustomRate"_s)->click();
    TypeOver(*Get<QLineEdit>(u"ECustomRate"_s), u"4"_s);
    ASSERT_TRUE(Get<QRadioButton>(u"RBFromPLN"_s)->isChecked());
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate(u"1,234"_s);
    EXPECT_TRUE(ToldRefused(u"EInputAmount"_s, u"Wartość w PLN"_s)) << LastMessage().toStdString();
    EXPECT_EQ(Text(u"EInputAmount"_s), u"1,234"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), QString());
    Calculate(u"1,24"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"0,31"_s);
    Get<QRadioButton>(u"RBFromForeign"_s)->click();
    Calculate(u"1,234"_s);
    EXPECT_EQ(Text(u"EInputAmount"_s), u"1,234"_s);
    EXPECT_EQ(Text(u"EResultAmount"_s), u"4,9360"_s);
    EXPECT_TRUE(FEnv.Ui.ScriptUsedUp());
}

TEST_F(CurrencyWindowTest, AFailedRefreshLeavesTheWindowOpen)
{
    FWindow.show();
    FEnv.Ui.AnswerMessage(kIdOk);
    PickRateDate({2004, 3, 1}); // no directory for 2004
    EXPECT_TRUE(LastMessage().startsWith(
        u"Wystąpił krytyczny błąd. Operacja została przerwana. Komunikat błędu: "_s));
    EXPECT_TRUE(FWindow.isVisible());
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"???"_s);
    PickRateDate({2003, 1, 8});
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"4,2345 : 1"_s);
    FWindow.hide();
}

// Zamknij, Esc and × close the window whatever its fields hold: a refused text typed and left
// is no reason to stay. It is typed work, though: they ask once whether to drop it, and "Tak"
// closes without a word of the refusal.
TEST_F(CurrencyWindowTest, ClosesPastARefusedText)
{
    // The date field tells its refusal as it is left; the amount only beside it.
    const std::tuple<const char16_t*, const char16_t*, bool> fields[] = {
        {u"ENBPRateDate", u"31.06.2026", true},
        {u"EInputAmount", u"12.50", false},
    };
    const std::pair<const char*, std::function<void(QWidget&)>> ways[] = {
        {"Zamknij",
         [](QWidget& window) {
             QTest::mouseClick(window.findChild<QPushButton*>(u"BClose"_s), Qt::LeftButton);
         }},
        {"Esc", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"×", [](QWidget& window) { window.close(); }},
    };
    for (const auto& [name, refused, toldOnLeaving] : fields)
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(QString::fromUtf16(name).toStdString() + ", " + way);
            FWindow.show();
            QApplication::setActiveWindow(&FWindow);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&FWindow));
            auto* field = Get<QLineEdit>(QString::fromUtf16(name));
            field->setFocus();
            TypeOver(*field, QString::fromUtf16(refused));
            ASSERT_FALSE(TInputGuard::Of(*field)->Refusal().isEmpty());
            // Esc in the field gives it back its text: the field is left for another first.
            if (std::string_view(way) == "Esc") {
                if (toldOnLeaving)
                    FEnv.Ui.AnswerMessage(kIdOk);
                QTest::keyClick(field, Qt::Key_Tab);
            }
            const std::size_t asked = FEnv.Ui.Questions().size();
            FEnv.Ui.AnswerMessage(kIdYes);
            leave(FWindow);
            QApplication::processEvents();
            EXPECT_FALSE(FWindow.isVisible());
            ASSERT_EQ(FEnv.Ui.Questions().size(), asked + 1);
            EXPECT_EQ(LastMessage(), TCloseQuestion::kWindowQuestion);
            TInputGuard::Of(*field)->Restore();
        }
}

TEST_F(CurrencyWindowTest, ThePickerOpensOnTheCurrencysTable)
{
    auto& picker = FWindow.CurrencyPicker();
    const std::pair<std::uint32_t, const char16_t*> ranges[] = {
        {0, u"Tabela A NBP"}, {1, u"Tabela A NBP"}, {34, u"Tabela A NBP"}, {41, u"Tabela B NBP"}};
    for (const auto& [id, range] : ranges) {
        picker.FCurrencyId = 0;
        EXPECT_EQ(picker.SetSelectedId(id), 156);
        picker.FormShow();
        EXPECT_EQ(picker.findChild<QComboBox*>(u"CBRange"_s)->currentText(),
                  QString::fromUtf16(range))
            << id;
    }
    // PLN is in every range; B lists the other 117.
    auto* list = picker.findChild<QTreeWidget*>(u"List"_s);
    EXPECT_EQ(list->topLevelItemCount(), 118);
    EXPECT_EQ(list->currentItem()->text(1), u"AOA"_s);
    picker.ListColumnClick(1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), u"AED"_s);
    EXPECT_EQ(list->currentItem()->text(1), u"AOA"_s);
    picker.ListColumnClick(0);
    SaveScreen(picker, u"currency-picker"_s);
    picker.hide();

    // Cancelled: the frame stays as it was and nothing is fetched.
    QString range;
    FEnv.Ui.AnswerModal([&range](QDialog& dialog) { return Choose(dialog, {}, &range); });
    FWindow.findChild<QAbstractButton*>(u"SBChange"_s)->click();
    EXPECT_EQ(range, u"Tabela A NBP"_s);
    EXPECT_EQ(Get<QLineEdit>(u"EISO"_s)->text(), u"EUR"_s);
    EXPECT_EQ(Get<QLabel>(u"LNBPRate"_s)->text(), u"???"_s);
}

} // namespace
