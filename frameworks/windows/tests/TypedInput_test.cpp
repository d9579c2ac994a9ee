// What a user types into amount and date fields and grid cells, typed as a user types it: a text
// the field cannot hold is refused with its reason beside the field and kept for mending, never
// rounded or put back without a word; a taken amount shows formatted once the field is left;
// Shift+Tab moves back in a grid and no key is lost.
#include "InputGuard.h"
#include "NamedControls.h"
#include "NotePlace.h"
#include "SmartListCellDelegate.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "TypedFieldsCheck.h"
#include "WholeNumberBox.h"
#include "WindowsTestSupport.h"

#include "CalendarWnd.h"
#include "Currency.h"
#include "DateTime.h"
#include "Exception.h"
#include "NumberUtils.h"
#include "Rounding.h"
#include "ScriptedUi.h"
#include "UnreadableText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kGroup = QChar(0x00A0); // Polish settings group digits with a no-break space

QString Grouped(const char16_t* text)
{
    return QString::fromUtf16(text).replace(u' ', kGroup);
}

// A Polish user's window: a field under test between two others, labelled as the windows do.
class TypedInput : public testing::Test
{
protected:
    TypedInput()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FUi.SetNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        FWindow.resize(720, 220);
        FGrid = new QGridLayout(&FWindow);
        FBefore = NamedEdit(&FWindow, u"EBefore"_s);
        FAfter = NamedEdit(&FWindow, u"EAfter"_s);
        FGrid->addWidget(new QLabel(u"Opis:"_s, &FWindow), 0, 0);
        FGrid->addWidget(FBefore, 0, 1);
        FGrid->addWidget(FAfter, 2, 1);
        FGrid->setRowStretch(3, 1);
        FGrid->setColumnStretch(2, 1);
    }
    ~TypedInput() override { QLocale::setDefault(QLocale::c()); }

    void Show(QWidget& field)
    {
        FWindow.show();
        FWindow.activateWindow();
        QApplication::processEvents();
        field.setFocus();
    }
    // Selects the field's text and types over it, then Tab leaves the field.
    static void TypeOver(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }
    // Keys go where the focus is, as from a keyboard.
    static void Keys(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    const QLabel* Note() const { return FWindow.findChild<QLabel*>(u"InputRefusal"_s); }
    bool NoteShown() const { return Note() && Note()->isVisible(); }

    ScriptedUi FUi;
    QDialog FWindow;
    QGridLayout* FGrid;
    QLineEdit* FBefore;
    QLineEdit* FAfter;
};

// Every amount field: what is typed either becomes the value, shown formatted once the field is
// left, or is refused and stays as typed, red, with the reason beside it, while the window reads
// the last taken value; Esc gives that back.
TEST_F(TypedInput, AmountFieldTakesAmountsAndRefusesTheRestWithItsReason)
{
    LoadPolishTexts();
    QLineEdit* amount = NamedAmountEdit(&FWindow, u"EAmount"_s);
    FGrid->addWidget(new QLabel(u"Kwota:"_s, &FWindow), 1, 0);
    FGrid->addWidget(amount, 1, 1);
    QWidget::setTabOrder(amount, FAfter);
    amount->setText(u"0,00"_s);
    Show(*amount);
    const struct
    {
        const char16_t* Typed;
        const char16_t* Shown;  // once left
        const char16_t* Reason; // the start of the refusal; empty: taken
    } cases[] = {
        {u"3480", u"3 480,00", u""},
        {u"1 234,5", u"1 234,50", u""},
        {u"-12,3", u"-12,30", u""},
        {u"0,5", u"0,50", u""},
        {u"", u"", u""},
        {u"1,234", u"1,234", u"„1,234” ma 3 cyfry po znaku „,”, a ta wartość mieści najwyżej 2."},
        {u"0,00480", u"0,00480", u"„0,00480” ma 5 cyfr po znaku „,”"},
        {u"1234.56", u"1234.56",
         u"„1234.56” nie jest liczbą. Wpisz ją cyframi, część ułamkową "
         u"po znaku „,”"},
        {u"12,3,4", u"12,3,4", u"„12,3,4” nie jest liczbą."},
        {u"2500N", u"2500N", u"„2500N” nie jest liczbą."},
        // Past an amount's reach: once read as 0,00 in silence.
        {u"1000000000000000", u"1000000000000000",
         u"„1000000000000000” to więcej, niż ta wartość może wynosić: najwyżej 99"},
        {u"922337203685478", u"922337203685478", u"„922337203685478” to więcej"},
        {u"100000000000", u"100000000000", u"„100000000000” to więcej"},
        {u"-100000000000", u"-100000000000",
         u"„-100000000000” to mniej, niż ta wartość może wynosić: najmniej -99"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        const QString reason = QString::fromUtf16(c.Reason);
        SCOPED_TRACE(typed.toStdString());
        amount->setText(u"7,00"_s); // the value in force, as the window set it
        TypeOver(*amount, typed);
        QTest::keyClick(amount, Qt::Key_Tab);
        const TInputGuard& guard = *TInputGuard::Of(*amount);
        EXPECT_EQ(amount->text(), Grouped(c.Shown));
        if (reason.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), FAfter);
            EXPECT_EQ(guard.Refusal(), QString());
            EXPECT_EQ(TakenText(GuardOf(*amount)), Grouped(c.Shown));
            EXPECT_FALSE(NoteShown());
            continue;
        }
        EXPECT_TRUE(guard.Refusal().startsWith(reason)) << guard.Refusal().toStdString();
        EXPECT_THROW(TakenText(GuardOf(*amount)), TActionStop) << "a refused text is never read";
        {
            const TFollowingChanges following;
            EXPECT_EQ(TakenText(GuardOf(*amount)), u"7,00"_s) << "a view keeps the value in force";
        }
        EXPECT_EQ(amount->palette().color(QPalette::Text), QColor(Qt::red));
        ASSERT_TRUE(NoteShown()) << "the reason shows beside the field, not only as a hint";
        EXPECT_EQ(Note()->text(), guard.Refusal());
        const QRect field(amount->mapTo(&FWindow, QPoint()), amount->size());
        EXPECT_FALSE(Note()->geometry().intersects(field));
        EXPECT_TRUE(FWindow.rect().contains(Note()->geometry())) << "the note is not cut off";
        // Esc in the field gives back the value in force and takes the note away.
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key_Escape);
        EXPECT_EQ(amount->text(), u"7,00"_s);
        EXPECT_EQ(guard.Refusal(), QString());
        EXPECT_FALSE(NoteShown());
    }
    // Mending the text takes it; the note goes with the refusal.
    TypeOver(*amount, u"1,234"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    ASSERT_TRUE(NoteShown());
    amount->setFocus();
    amount->end(false);
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_FALSE(NoteShown());
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), u"1,23"_s);
    SaveScreenshot(FWindow, u"typed-amount-field"_s);
}

// A window does not save while a field holds a refused text: Enter does not move on from it, the
// save names the field and puts the focus back there.
TEST_F(TypedInput, SaveStopsAtTheFieldThatHoldsARefusedText)
{
    LoadPolishTexts();
    QLineEdit* amount = NamedAmountEdit(&FWindow, u"EAmount"_s);
    FGrid->addWidget(new QLabel(u"Kwota:"_s, &FWindow), 1, 0);
    FGrid->addWidget(amount, 1, 1);
    amount->setText(u"0,00"_s);
    Show(*amount);
    TypeOver(*amount, u"1234.56"_s);
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_TRUE(NoteShown());
    SaveScreenshot(FWindow, u"typed-amount-refused"_s);
    FAfter->setFocus();
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.startsWith(
        u"Nie zapisano: pole „Kwota” zawiera tekst, którego nie przyjęto. „1234.56” nie jest "
        u"liczbą."_s))
        << FUi.Questions()[0].Text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(amount->text(), u"1234.56"_s);
    TypeOver(*amount, u"1234,56"_s);
    EXPECT_TRUE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
    EXPECT_EQ(amount->text(), Grouped(u"1 234,56"));
}

// A spin box of whole numbers (a year, digits of a number, a margin) keeps every key typed into
// it: a text that is no whole number in its range stays, red, with its reason beside the box, the
// value in force stays, the save names the field, and Esc gives the value back. Never cut to its
// digits ("31.06.2026" as 3106) nor to the range.
TEST_F(TypedInput, WholeNumberBoxKeepsEveryKeyAndRefusesWhatIsNoWholeNumberInItsRange)
{
    LoadPolishTexts();
    QSpinBox* year = NamedYearBox(&FWindow, u"UDYear"_s);
    auto* label = new QLabel(u"Rok:"_s, &FWindow);
    label->setBuddy(year);
    FGrid->addWidget(label, 1, 0);
    FGrid->addWidget(year, 1, 1);
    QWidget::setTabOrder(year, FAfter);
    const struct
    {
        const char16_t* Typed;
        int Value;              // once left
        const char16_t* Reason; // the start of the refusal; empty: taken
    } cases[] = {
        {u"2027", 2027, u""},
        {u"2100", 2100, u""},
        {u"31.06.2026", 2026, u"„31.06.2026” nie jest liczbą całkowitą."},
        {u"12.50", 2026, u"„12.50” nie jest liczbą całkowitą."},
        {u"12,50", 2026, u"„12,50” nie jest liczbą całkowitą."},
        {u"1,234", 2026, u"„1,234” nie jest liczbą całkowitą."},
        {u"2101", 2026, u"„2101” to więcej, niż ta wartość może wynosić: najwyżej 2100."},
        {u"1999", 2026, u"„1999” to mniej, niż ta wartość może wynosić: najmniej 2000."},
        {u"-2026", 2026, u"Ta wartość nie może być ujemna."},
        {u"", 2026, u"Wpisz liczbę całkowitą od 2000 do 2100."},
    };
    Show(*year);
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        const QString reason = QString::fromUtf16(c.Reason);
        SCOPED_TRACE(typed.toStdString());
        year->setValue(2026); // the value in force, as the window set it
        year->setFocus();
        year->selectAll();
        QTest::keyClick(year, Qt::Key_Delete);
        bool keptEveryKey = true;
        for (int i = 1; i <= typed.size(); ++i) {
            QTest::keyClick(year, typed[i - 1].toLatin1());
            if (keptEveryKey && year->text() != typed.left(i)) {
                ADD_FAILURE() << "after " << i << " keys the box shows "
                              << year->text().toStdString();
                keptEveryKey = false;
            }
        }
        QTest::keyClick(year, Qt::Key_Tab);
        const TInputGuard& guard = *TInputGuard::Of(*year->findChild<QLineEdit*>());
        EXPECT_EQ(year->value(), c.Value);
        if (reason.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), FAfter);
            EXPECT_EQ(guard.Refusal(), QString());
            EXPECT_FALSE(NoteShown());
            EXPECT_TRUE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
            continue;
        }
        EXPECT_EQ(year->text(), typed) << "the refused text stays for mending";
        EXPECT_TRUE(guard.Refusal().startsWith(reason)) << guard.Refusal().toStdString();
        ASSERT_TRUE(NoteShown()) << "the reason shows beside the box";
        EXPECT_EQ(Note()->text(), guard.Refusal());
        FAfter->setFocus();
        FUi.AnswerMessage(kIdOk);
        EXPECT_FALSE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
        ASSERT_FALSE(FUi.Questions().empty());
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Rok”"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), year);
        EXPECT_EQ(year->text(), typed);
        EXPECT_EQ(year->value(), 2026);
        // Whatever reads it as a number stops there; a view keeps the year in force.
        EXPECT_THROW(TakenValue(*year), TActionStop);
        {
            const TFollowingChanges following;
            EXPECT_EQ(TakenValue(*year), 2026);
        }
        QTest::keyClick(year, Qt::Key_Escape);
        EXPECT_EQ(year->text(), u"2026"_s);
        EXPECT_EQ(guard.Refusal(), QString());
        EXPECT_FALSE(NoteShown());
    }
    SaveScreenshot(FWindow, u"typed-year-box"_s);
}

// A window reads a value only from a field the rule's makers made, by what the field holds: any
// other edit has no guard to read (and TakenText takes none), a reader of another kind is the
// window's fault.
static_assert(!std::is_invocable_v<decltype(&TakenText), const QLineEdit&>);
TEST_F(TypedInput, ReadersTakeOnlyTheFieldsTheRuleMadeByWhatTheyHold)
{
    QLineEdit plain;
    EXPECT_THROW(GuardOf(plain), std::logic_error);
    QLineEdit* amount = NamedAmountEdit(&FWindow, u"EAmount"_s);
    amount->setText(u"1 234,56"_s);
    EXPECT_EQ(TakenAmount(GuardOf(*amount)), FloatToCurr(1234.56));
    EXPECT_DOUBLE_EQ(TakenNumber(GuardOf(*amount)), 1234.56);
    EXPECT_THROW(TakenInteger(GuardOf(*amount)), std::logic_error);
    QLineEdit* rate = NamedNumberEdit(&FWindow, u"ERate"_s, 6);
    EXPECT_THROW(TakenAmount(GuardOf(*rate)), std::logic_error) << "a Currency holds 4 decimals";
    QLineEdit* count = NamedNumberEdit(&FWindow, u"ECount"_s, 0);
    count->setText(u"12"_s);
    EXPECT_EQ(TakenInteger(GuardOf(*count)), 12);
    QLineEdit* rateText = NamedEdit(&FWindow, u"EVatRate"_s);
    TInputGuard::Attach(*rateText, [](const QString&) { return QString(); });
    EXPECT_THROW(TakenNumber(GuardOf(*rateText)), std::logic_error) << "it holds no number";
    // A refused text is never read: the read stops the action; a view keeps the value in force.
    TypeOver(*count, u"12,5"_s);
    EXPECT_THROW(TakenInteger(GuardOf(*count)), TActionStop);
    const TFollowingChanges following;
    EXPECT_EQ(TakenInteger(GuardOf(*count)), 12);
}

// The text shown for a stored value the program could not read is no 0: every reader of a number
// field refuses it, naming the field.
TEST_F(TypedInput, AValueShownAsUnreadableIsNeverReadAsZero)
{
    QLineEdit* amount = NamedAmountEdit(&FWindow, u"EAmount"_s);
    QLineEdit* number = NamedNumberEdit(&FWindow, u"EQuantity"_s, -1);
    QLineEdit* count = NamedNumberEdit(&FWindow, u"ECount"_s, 0);
    struct Case
    {
        QLineEdit* Edit;
        QString Caption;
        std::function<void(const TInputGuard&)> Read;
    };
    const Case cases[] = {
        {amount, u"Kwota"_s, [](const TInputGuard& g) { TakenAmount(g); }},
        {number, u"Ilość"_s, [](const TInputGuard& g) { TakenNumber(g); }},
        {count, u"Liczba"_s, [](const TInputGuard& g) { TakenInteger(g); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption.toStdString());
        TInputGuard::Of(*c.Edit)->Caption = c.Caption;
        c.Edit->setText(QString::fromUtf16(kUnreadableCell));
        try {
            c.Read(GuardOf(*c.Edit));
            ADD_FAILURE() << "read";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), u"Pole „%1”: %2"_s.arg(c.Caption, UnreadableValueMessage()));
        }
        c.Edit->setText(u"7"_s);
        EXPECT_NO_THROW(c.Read(GuardOf(*c.Edit)));
    }
}

// A whole number is read into the type that stores it, never cut to it: the field refuses beside
// it, naming its top, every number past what it stands for; a reader into a type the field's top
// does not fit is the window's fault, found before any number is read.
TEST_F(TypedInput, WholeNumbersAreReadIntoTheirTypeAndRefusedPastIt)
{
    LoadPolishTexts();
    FGrid->addWidget(new QLabel(u"Port:"_s, &FWindow), 1, 0);
    QLineEdit* port = NamedWholeEdit(&FWindow, u"EPort"_s, kLastPort);
    FGrid->addWidget(port, 1, 1);
    Show(*port);
    const struct
    {
        const char16_t* Typed;
        int Read;               // once taken
        const char16_t* Reason; // the start of the refusal; empty: taken
    } cases[] = {
        {u"4501", 4501, u""},
        {u"65 535", 65535, u""},
        {u"", 0, u""},
        {u"65536", 0, u"„65536” to więcej, niż ta wartość może wynosić: najwyżej 65\u00A0535."},
        {u"4294967296", 0, u"„4294967296” to więcej, niż ta wartość może wynosić: najwyżej"},
        {u"4294967297", 0, u"„4294967297” to więcej"},
        {u"-1", 0, u"Ta wartość nie może być ujemna."},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        port->setText(u"21"_s);
        TypeOver(*port, typed);
        QTest::keyClick(port, Qt::Key_Tab);
        const TInputGuard& guard = GuardOf(*port);
        const QString reason = QString::fromUtf16(c.Reason);
        if (reason.isEmpty()) {
            EXPECT_EQ(guard.Refusal(), QString());
            EXPECT_EQ(TakenWhole<std::uint16_t>(guard), c.Read);
            continue;
        }
        EXPECT_EQ(guard.Refusal().left(reason.size()), reason);
        EXPECT_TRUE(NoteShown());
        EXPECT_THROW(TakenWhole<std::uint16_t>(guard), TActionStop);
        const TFollowingChanges following;
        EXPECT_EQ(TakenWhole<std::uint16_t>(guard), 21) << "the port in force, never a cut one";
    }

    // A reader whose type the field's top does not fit, or a field with none, is the window's.
    QLineEdit* day = NamedWholeEdit(&FWindow, u"EDay"_s, 31);
    day->setText(u"12"_s);
    EXPECT_EQ(TakenWhole<std::uint8_t>(GuardOf(*day)), 12);
    day->setText(u"300"_s); // set by the program, so unchecked: unreadable, never cut to 44
    EXPECT_THROW(TakenWhole<std::uint8_t>(GuardOf(*day)), EConvertError);
    EXPECT_THROW(TakenWhole<std::uint8_t>(GuardOf(*port)), std::logic_error);
    QLineEdit* count = NamedNumberEdit(&FWindow, u"ECount"_s, 0);
    count->setText(u"12"_s);
    EXPECT_THROW(TakenWhole<std::int32_t>(GuardOf(*count)), std::logic_error);
    QLineEdit* balance = NamedNumberEdit(&FWindow, u"EBalance"_s, 0, true);
    GuardNumber(*balance, 0, true, {}, 100);
    balance->setText(u"-5"_s);
    EXPECT_EQ(TakenWhole<std::int8_t>(GuardOf(*balance)), -5);
    EXPECT_THROW(TakenWhole<std::uint8_t>(GuardOf(*balance)), std::logic_error) << "no minus";
    QLineEdit* amount = NamedAmountEdit(&FWindow, u"EAmount"_s);
    EXPECT_THROW(TakenWhole<std::int64_t>(GuardOf(*amount)), std::logic_error) << "a fraction";

    // A whole number without a top of its own is refused past a Currency's reach, which is named.
    FGrid->addWidget(count, 1, 1);
    port->hide();
    Show(*count);
    TypeOver(*count, u"1000000000000000"_s);
    QTest::keyClick(count, Qt::Key_Tab);
    EXPECT_EQ(GuardOf(*count).Refusal(),
              u"„1000000000000000” to więcej, niż ta wartość może wynosić: najwyżej "
              u"922\u00A0337\u00A0203\u00A0685\u00A0477. Popraw ją albo naciśnij Esc."_s);
}

// What each number maker's range excludes is typed by the walk of every window, and refused
// with its reason beside the field: a minus where none is taken, one unit over the bound. A check
// attached later over a maker's forgets what the field was said to hold.
TEST_F(TypedInput, TheWalkTypesWhatEachFieldsRangeExcludes)
{
    LoadPolishTexts();
    const struct
    {
        const char* Maker;
        std::function<void(QLineEdit&)> Make;
        std::vector<QString> Excluded;
        bool TakesAMinus;
    } cases[] = {
        {"share", [](QLineEdit& e) { GuardWholePercent(e, 2); }, {u"-1"_s, u"100,01"_s}, false},
        {"whole share", [](QLineEdit& e) { GuardWholePercent(e, 0); }, {u"-1"_s, u"101"_s}, false},
        {"price",
         [](QLineEdit& e) { GuardAmountWithoutMinus(e); },
         {u"-1"_s, u"1000000000000000"_s, u"922337203685478"_s},
         false},
        {"count",
         [](QLineEdit& e) { GuardNumber(e, 0, false); },
         {u"-1"_s, u"31.06.2026"_s},
         false},
        {"balance",
         [](QLineEdit& e) { GuardNumber(e, 2, true, AmountInputFormat()); },
         {u"1000000000000000"_s, u"922337203685478"_s},
         true},
    };
    FGrid->addWidget(new QLabel(u"Pole:"_s, &FWindow), 1, 0);
    for (const auto& c : cases) {
        auto* edit = new QLineEdit(&FWindow);
        FGrid->addWidget(edit, 1, 1);
        c.Make(*edit);
        const std::vector<QString> typed = RefusalCases(*edit);
        for (const QString& excluded : c.Excluded)
            EXPECT_TRUE(std::ranges::count(typed, excluded) == 1)
                << c.Maker << ": " << excluded.toStdString();
        EXPECT_EQ(std::ranges::count(typed, u"-1"_s) == 0, c.TakesAMinus) << c.Maker;
        Show(*edit);
        int fields = 0;
        QStringList takingAMinus;
        const auto settle = [this](QWidget&) {
            FUi.AnswerMessage(kIdOk);
            SettleInputs(FWindow, FUi, TStoppedAction::Save);
            return true;
        };
        EXPECT_EQ(DescribeFindings(CheckTypedFields(FWindow, settle, &fields, &takingAMinus)),
                  QString())
            << c.Maker;
        EXPECT_EQ(fields, 1) << c.Maker;
        EXPECT_EQ(takingAMinus.size(), c.TakesAMinus ? 1 : 0) << c.Maker;
        TInputGuard::Attach(*edit, [](const QString&) { return QString(); });
        EXPECT_TRUE(RefusalCases(*edit).empty()) << c.Maker;
        delete edit;
    }
}

// A typed date that does not exist stays for mending with its reason, the date in force stays
// and the save names the field; a real date is taken and shown in the short form.
TEST_F(TypedInput, DateFieldTellsAnImpossibleDateAndKeepsIt)
{
    LoadPolishTexts();
    TCalendarWnd calendar;
    auto* frame = new TTDateFrame(FUi, calendar, &FWindow);
    FGrid->addWidget(new QLabel(u"Przyjęto do używania:"_s, &FWindow), 1, 0);
    FGrid->addWidget(frame, 1, 1);
    frame->SetEditable(true);
    const TDateTime inForce = EncodeDate(2026, 4, 16);
    Show(*frame->EDate);
    const struct
    {
        const char16_t* Typed;
        TDateTime Date;         // after leaving the field
        const char16_t* Shown;  // once left
        const char16_t* Reason; // empty: taken
    } cases[] = {
        {u"30.04.2026", EncodeDate(2026, 4, 30), u"30.04.2026", u""},
        {u"3.3", EncodeDate(2026, 3, 3), u"03.03.2026", u""},
        {u"1.6.26", EncodeDate(2026, 6, 1), u"01.06.2026", u""},
        {u"31.04.2026", inForce, u"31.04.2026",
         u"„31.04.2026” nie jest datą: takiego dnia nie ma w kalendarzu."},
        {u"31.06.2026", inForce, u"31.06.2026",
         u"„31.06.2026” nie jest datą: takiego dnia nie ma w kalendarzu."},
        {u"29.02.2026", inForce, u"29.02.2026", u"„29.02.2026” nie jest datą: takiego dnia"},
        {u"2026-04-30", inForce, u"2026-04-30",
         u"„2026-04-30” nie jest datą. Wpisz ją jako dd.mm.rrrr, np. 16.04.2026."},
    };
    for (const auto& c : cases) {
        const QString reason = QString::fromUtf16(c.Reason);
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        frame->SetDate(inForce);
        TypeOver(*frame->EDate, QString::fromUtf16(c.Typed));
        QTest::keyClick(frame->EDate, Qt::Key_Tab);
        {
            const TFollowingChanges following; // the date in force, as a view reads it
            EXPECT_EQ(frame->TakenDate(), c.Date);
        }
        if (!reason.isEmpty()) {
            EXPECT_THROW(frame->TakenDate(), TActionStop) << "nothing goes on from a refused date";
        }
        EXPECT_EQ(frame->EDate->text(), QString::fromUtf16(c.Shown));
        const QString refusal = TInputGuard::Of(*frame->EDate)->Refusal();
        if (reason.isEmpty()) {
            EXPECT_EQ(refusal, QString());
            EXPECT_FALSE(NoteShown());
            continue;
        }
        EXPECT_TRUE(refusal.startsWith(reason)) << refusal.toStdString();
        ASSERT_TRUE(NoteShown());
        EXPECT_TRUE(FWindow.rect().contains(Note()->geometry()));
        if (c.Typed == std::u16string_view(u"31.04.2026"))
            SaveScreenshot(FWindow, u"typed-date-refused"_s);
        FUi.AnswerMessage(kIdOk);
        EXPECT_FALSE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie zapisano: pole „Przyjęto do używania” zawiera tekst"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), frame->EDate);
        QTest::keyClick(frame->EDate, Qt::Key_Escape);
        EXPECT_EQ(frame->EDate->text(), u"16.04.2026"_s);
        EXPECT_FALSE(NoteShown());
    }
}

// In a narrow window of packed rows (a calculator's data) a reason of two or three lines shows
// whole beside its field: with no free place there it lies over the field's neighbours (never
// the one the user goes on typing into) rather than push them aside or stand away from its
// field. Nothing moves and the window keeps its size, while it shows and after it goes.
TEST(TypedInputNote, ALongReasonShowsWholeInANarrowWindow)
{
    LoadPolishTexts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QDialog window;
    window.setMinimumWidth(406);
    window.setMaximumWidth(406);
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QGroupBox(u"Dane:"_s, &window);
    layout->addWidget(box);
    auto* form = new QFormLayout(box);
    form->setVerticalSpacing(2);
    form->addRow(u"Pierwszy dzień:"_s, NamedEdit(box, u"EFirstDay"_s));
    form->addRow(u"Ostatni dzień:"_s, NamedEdit(box, u"ELastDay"_s));
    QLineEdit* amount = NamedAmountEdit(box, u"EAmount"_s);
    form->addRow(u"Zobowiązanie:"_s, amount);
    form->addRow(u"Stawka:"_s, NamedEdit(box, u"ERate"_s));
    auto* calculate = NamedButton(&window, u"BCalc"_s, u"OBLICZ"_s);
    layout->addWidget(calculate);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    const auto places = [&window] {
        QList<QRect> found;
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
            found << QRect(edit->mapTo(&window, QPoint(0, 0)), edit->size());
        return found;
    };
    const QList<QRect> before = places();
    const WidgetPlaces all = PlacesIn(window);
    const QSize size = window.size();
    TypeOver(*amount, u"1234.56"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QLabel* note = TInputGuard::Of(*amount)->Note();
    ASSERT_NE(note, nullptr);
    SaveScreenshot(window, u"typed-note-narrow"_s);
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << note->text().toStdString();
    EXPECT_GT(note->heightForWidth(note->width()), 2 * note->fontMetrics().height());
    const QRect place(note->mapTo(&window, QPoint(0, 0)), note->size());
    EXPECT_TRUE(window.rect().contains(place));
    EXPECT_EQ(NotePlaceFault(*note, *amount).toStdString(), "");
    EXPECT_TRUE(BesideItsField(*note, *amount));
    EXPECT_EQ(MovedBetween(all, PlacesIn(window)).join(u'\n').toStdString(), "");
    const QWidget* typed = QApplication::focusWidget();
    ASSERT_NE(typed, nullptr);
    EXPECT_FALSE(place.intersects(QRect(typed->mapTo(&window, QPoint(0, 0)), typed->size())));
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(places(), before);
    QLocale::setDefault(QLocale::c());
}

// A refused field's note, over a table of the windows' shapes where notes went astray (an entry's
// "Kwota" between its neighbours and over an actions group, a range's start beside its end, a
// field under a tab bar and over options): it lies inside its own window beside its field, over
// no other control where a place beside the field is free, and nothing of the window moves.
TEST(TypedInputNote, ANoteLiesBesideItsFieldInEveryShapeOfWindow)
{
    LoadPolishTexts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const struct
    {
        const char* Shape;
        std::function<QLineEdit*(QWidget& window)> Build;
        // A place beside the field is free; else the note lies over its neighbours.
        bool Beside = true;
    } kShapes[] = {
        {"packed rows over a group of actions",
         [](QWidget& window) {
             auto* layout = new QVBoxLayout(&window);
             auto* booking = new QGroupBox(u"Zapis:"_s, &window);
             auto* grid = new QGridLayout(booking);
             grid->setVerticalSpacing(2);
             grid->addWidget(new QLabel(u"Opis zdarzenia gosp.:"_s, booking), 0, 0);
             grid->addWidget(NamedEdit(booking, u"EEventDescription"_s), 0, 1, 1, 3);
             grid->addWidget(new QLabel(u"Kwota:"_s, booking), 1, 0);
             QLineEdit* amount = NamedAmountEdit(booking, u"EAmount"_s);
             grid->addWidget(amount, 1, 1);
             grid->addWidget(new QLabel(u"Konto:"_s, booking), 1, 2);
             grid->addWidget(NamedEdit(booking, u"EAccount"_s), 1, 3);
             grid->addWidget(new QCheckBox(u"Metoda kasowa"_s, booking), 2, 1);
             grid->addWidget(NamedButton(booking, u"BSettle"_s, u"Rozliczenie..."_s), 2, 3);
             layout->addWidget(booking);
             auto* actions = new QGroupBox(u"Akcje:"_s, &window);
             (new QHBoxLayout(actions))
                 ->addWidget(NamedButton(actions, u"BTemplate"_s, u"Zapisz jako szablon..."_s));
             layout->addWidget(actions);
             layout->addStretch(1);
             return amount;
         },
         false},
        {"a range's start beside its end",
         [](QWidget& window) {
             auto* grid = new QGridLayout(&window);
             grid->addWidget(new QLabel(u"Początek:"_s, &window), 0, 0);
             QLineEdit* begin = NamedAmountEdit(&window, u"EBegin"_s);
             grid->addWidget(begin, 0, 1);
             grid->addWidget(new QLabel(u"Koniec:"_s, &window), 0, 2);
             grid->addWidget(NamedAmountEdit(&window, u"EEnd"_s), 0, 3);
             grid->addWidget(new QLabel(u"Urząd:"_s, &window), 1, 0);
             grid->addWidget(NamedEdit(&window, u"EOffice"_s), 1, 1, 1, 3);
             grid->addWidget(NamedButton(&window, u"BNext"_s, u"Dalej >>"_s), 2, 3);
             return begin;
         },
         false},
        {"a field with room under it",
         [](QWidget& window) {
             auto* grid = new QGridLayout(&window);
             grid->addWidget(new QLabel(u"Kwota:"_s, &window), 0, 0);
             QLineEdit* amount = NamedAmountEdit(&window, u"EAmount"_s);
             grid->addWidget(amount, 0, 1);
             grid->setRowStretch(1, 1);
             grid->addWidget(NamedButton(&window, u"BOK"_s, u"OK"_s), 2, 1);
             window.resize(420, 220);
             return amount;
         }},
        {"a field under a tab bar, over options",
         [](QWidget& window) {
             auto* layout = new QVBoxLayout(&window);
             auto* tabs = new QTabWidget(&window);
             auto* page = new QWidget;
             auto* rows = new QVBoxLayout(page);
             rows->setSpacing(1);
             auto* line = new QHBoxLayout;
             line->addWidget(new QLabel(u"Dieta:"_s, page));
             QLineEdit* diet = NamedAmountEdit(page, u"EDiet"_s);
             line->addWidget(diet);
             rows->addLayout(line);
             for (const QString& option : {u"bez posiłków"_s, u"śniadanie"_s, u"obiad"_s})
                 rows->addWidget(new QRadioButton(option, page));
             tabs->addTab(page, u"Podróż"_s);
             tabs->addTab(new QWidget, u"Wynik"_s);
             layout->addWidget(tabs);
             layout->addWidget(NamedButton(&window, u"BCalc"_s, u"OBLICZ"_s));
             return diet;
         },
         false},
    };
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.Shape);
        QDialog window;
        QLineEdit* field = shape.Build(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QSize size = window.size();
        const WidgetPlaces before = PlacesIn(window);
        TypeOver(*field, u"12.50"_s);
        QTest::keyClick(field, Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QLabel* note = TInputGuard::Of(*field)->Note();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(MovedBetween(before, PlacesIn(window)).join(u'\n').toStdString(), "");
        SaveScreenshot(window,
                       u"note-beside-"_s + QString::fromLatin1(shape.Shape).replace(u' ', u'-'));
        EXPECT_EQ(shape.Beside ? NoteOutOfPlace(*note, *field).toStdString()
                               : NotePlaceFault(*note, *field).toStdString(),
                  "");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(note->isVisible());
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(MovedBetween(before, PlacesIn(window)).join(u'\n').toStdString(), "");
    }
    QLocale::setDefault(QLocale::c());
}

// In a crowded window, where every place beside a refused field covers something, the note hides
// no other field's value (an edit, a spin box, a combo box, a check box's mark and text): it wraps
// narrower over the captions, slides along the field to the room beside its neighbours' texts or,
// where no such place is left, shows as a window of its own just outside the window. Nothing of
// the window moves.
TEST(TypedInputNote, ACrowdedNoteHidesNoOtherFieldsValue)
{
    LoadPolishTexts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    enum class Lies
    {
        OverCaptions, // in the window, over captions or empty room
        Outside       // a window of its own
    };
    const struct
    {
        const char* Shape;
        std::function<QLineEdit*(QWidget& window)> Build;
        Lies Where;
    } kShapes[] = {
        {"packed rows of two columns, room over the captions",
         [](QWidget& window) {
             auto* grid = new QGridLayout(&window);
             grid->setVerticalSpacing(1);
             QLineEdit* middle = nullptr;
             for (int row = 0; row < 6; ++row) {
                 grid->addWidget(new QLabel(u"Wiersz %1 deklaracji:"_s.arg(row + 10), &window), row,
                                 0);
                 QLineEdit* edit = NamedAmountEdit(&window, u"EAmount%1"_s.arg(row));
                 grid->addWidget(edit, row, 1);
                 grid->addWidget(new QLabel(u"Podatek:"_s, &window), row, 2);
                 grid->addWidget(NamedAmountEdit(&window, u"ETax%1"_s.arg(row)), row, 3);
                 if (row == 3)
                     middle = edit;
             }
             window.setFixedWidth(640);
             return middle;
         },
         Lies::OverCaptions},
        {"a host over a short option, with a port beside it",
         [](QWidget& window) {
             auto* rows = new QVBoxLayout(&window);
             rows->setSpacing(1);
             auto* line = new QHBoxLayout;
             line->addWidget(new QLabel(u"Host:"_s, &window));
             QLineEdit* host = NamedAmountEdit(&window, u"EHost"_s);
             line->addWidget(host, 3);
             line->addWidget(new QLabel(u"Port:"_s, &window));
             line->addWidget(NamedAmountEdit(&window, u"EPort"_s), 1);
             rows->addLayout(line);
             rows->addWidget(new QCheckBox(u"Pasywny"_s, &window));
             rows->addWidget(new QCheckBox(u"TLS"_s, &window));
             auto* name = new QHBoxLayout;
             name->addWidget(new QLabel(u"Imię:"_s, &window));
             name->addWidget(NamedEdit(&window, u"EFirstName"_s));
             rows->addLayout(name);
             window.setFixedWidth(560);
             return host;
         },
         Lies::OverCaptions},
        {"the right one of two packed columns of fields, room over the row's caption past its "
         "neighbour",
         [](QWidget& window) {
             auto* grid = new QGridLayout(&window);
             grid->setColumnStretch(0, 1);
             QLineEdit* tax = nullptr;
             for (int row = 0; row < 6; ++row) {
                 grid->addWidget(new QLabel(u"Dostawa towarów, poz. %1:"_s.arg(row + 20), &window),
                                 row, 0);
                 for (int column = 1; column <= 2; ++column) {
                     QLineEdit* edit = NamedAmountEdit(&window, u"EFld%1%2"_s.arg(row).arg(column));
                     edit->setFixedWidth(110);
                     grid->addWidget(edit, row, column);
                     if (row == 3 && column == 2)
                         tax = edit;
                 }
             }
             window.setFixedWidth(640);
             return tax;
         },
         Lies::OverCaptions},
        {"a field boxed in by fields on every side",
         [](QWidget& window) {
             auto* grid = new QGridLayout(&window);
             grid->setSpacing(1);
             grid->setContentsMargins(1, 1, 1, 1);
             QLineEdit* middle = nullptr;
             for (int row = 0; row < 3; ++row)
                 for (int column = 0; column < 3; ++column) {
                     QLineEdit* edit =
                         NamedAmountEdit(&window, u"EAmount%1%2"_s.arg(row).arg(column));
                     grid->addWidget(edit, row, column);
                     if (row == 1 && column == 1)
                         middle = edit;
                 }
             window.setFixedWidth(300);
             return middle;
         },
         Lies::Outside},
    };
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.Shape);
        QDialog window;
        QLineEdit* field = shape.Build(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const WidgetPlaces before = PlacesIn(window);
        TypeOver(*field, u"12.50"_s);
        QTest::keyClick(field, Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QLabel* note = TInputGuard::Of(*field)->Note();
        ASSERT_NE(note, nullptr);
        SaveScreenshot(window,
                       u"note-crowded-"_s + QString::fromLatin1(shape.Shape).replace(u' ', u'-'));
        EXPECT_EQ(ValuesUnderNote(*note, *field).join(u", "_s).toStdString(), "");
        EXPECT_EQ(NotePlaceFault(*note, *field).toStdString(), "");
        EXPECT_EQ(note->isWindow(), shape.Where == Lies::Outside);
        // Away from the field's own label, the note names its field.
        EXPECT_TRUE(note->text().startsWith(FieldCaption(*field))) << note->text().toStdString();
        EXPECT_EQ(MovedBetween(before, PlacesIn(window)).join(u'\n').toStdString(), "");
        if (shape.Where == Lies::Outside) {
            // Over every window, it waits hidden while another window of the program is active.
            QDialog other;
            other.show();
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            EXPECT_EQ(TInputGuard::Of(*field)->Note(), nullptr);
            other.hide();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            ASSERT_NE(TInputGuard::Of(*field)->Note(), nullptr);
            EXPECT_EQ(NotePlaceFault(*TInputGuard::Of(*field)->Note(), *field).toStdString(), "");
        }
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(TInputGuard::Of(*field)->Note(), nullptr);
        EXPECT_EQ(MovedBetween(before, PlacesIn(window)).join(u'\n').toStdString(), "");
    }
    QLocale::setDefault(QLocale::c());
}

// A note belongs to its own window: a child of it, and in a multiple-document area a child of its
// own sub-window, hidden while another sub-window is active and back in its place after.
TEST(TypedInputNote, ANoteHidesBehindAnotherWindow)
{
    LoadPolishTexts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QDialog first;
    auto* form = new QFormLayout(&first);
    QLineEdit* amount = NamedAmountEdit(&first, u"EAmount"_s);
    form->addRow(u"Kwota:"_s, amount);
    form->addRow(NamedButton(&first, u"BCalc"_s, u"OBLICZ"_s));
    first.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    TypeOver(*amount, u"12.50"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    QApplication::processEvents();
    const TInputGuard& guard = *TInputGuard::Of(*amount);
    ASSERT_NE(guard.Note(), nullptr);
    EXPECT_EQ(guard.Note()->parentWidget(), &first);

    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(800, 500);
    QWidget* own = nullptr;
    QLineEdit* cellAmount = nullptr;
    QMdiSubWindow* subs[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* content = new QWidget;
        auto* rows = new QFormLayout(content);
        QLineEdit* edit = NamedAmountEdit(content, u"EAmount"_s);
        rows->addRow(u"Kwota:"_s, edit);
        rows->addRow(NamedButton(content, u"BSave"_s, u"Zapisz"_s));
        subs[i] = area->addSubWindow(content);
        subs[i]->resize(360, 200);
        subs[i]->move(i * 380, 0);
        if (i == 0) {
            own = subs[i];
            cellAmount = edit;
        }
    }
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(subs[0]);
    QApplication::processEvents();
    TypeOver(*cellAmount, u"12.50"_s);
    QTest::keyClick(cellAmount, Qt::Key_Tab);
    QApplication::processEvents();
    const TInputGuard& inArea = *TInputGuard::Of(*cellAmount);
    ASSERT_NE(inArea.Note(), nullptr);
    EXPECT_EQ(inArea.Note()->parentWidget(), own) << "inside its own sub-window";
    EXPECT_EQ(NotePlaceFault(*inArea.Note(), *cellAmount).toStdString(), "");
    area->setActiveSubWindow(subs[1]);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(inArea.Note(), nullptr) << "hidden while another sub-window is active";
    area->setActiveSubWindow(subs[0]);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_NE(inArea.Note(), nullptr);
    QLocale::setDefault(QLocale::c());
}

// The editable grid of amounts, as an entry's VAT lines: net, rate, VAT computed from the net at
// every change, gross.
class TypedGrid : public TypedInput
{
protected:
    void Build(TNavigationMode mode)
    {
        FView = new TSmartListView(FUi, &FWindow);
        FGrid->addWidget(FView, 1, 0, 1, 2);
        QWidget::setTabOrder(FBefore, FView);
        QWidget::setTabOrder(FView, FAfter);
        FWindow.resize(560, 240);
        FView->SetNavigationMode(mode);
        for (const char16_t* caption : {u"Netto", u"%", u"VAT", u"Brutto"}) {
            TSmartListColumn& column = FView->Columns().AddColumn();
            column.SetCaption(QString::fromUtf16(caption));
            column.SetWidth(110);
            column.SetInputCheck(AmountInputCheck());
            column.SetInputFormat(AmountInputFormat());
        }
        for (int r = 0; r < 2; ++r) {
            TSmartListItem& item = FView->Items().Add();
            for (int c = 0; c < 4; ++c)
                item.SetValues(c, c == 1 ? u"23"_s : u"0,00"_s);
        }
        FView->Items().OnValueChanged = [this](SmartListModel&, TSmartListItem& item, int column) {
            if (column != 0)
                return;
            const Currency net = TextToCurrency(item.GetValues(0).toString());
            item.SetValues(2,
                           CurrencyToText(Currency::FromRaw(net.Raw() * 23 / 100), 2, true, false));
        };
        Show(*FBefore);
        FView->OpenEditorsInView();
    }
    QLineEdit* Cell(int row, int column) const
    {
        auto* delegate = FView->findChild<SmartListCellDelegate*>();
        return qobject_cast<QLineEdit*>(delegate->EditorAt(FView->model()->index(row, column)));
    }
    TSmartListItem& Row(int row) const { return FView->Items().Items(row); }

    TSmartListView* FView = nullptr;
};

// Shift+Tab moves back through the cells and rows, Tab forward, in a grid of editors and in a
// grid edited in place, and the key after either lands in the cell it moved to.
TEST_F(TypedGrid, ShiftTabMovesBackAndNoKeyIsLost)
{
    Build(nmControls);
    Cell(1, 2)->setFocus();
    QTest::keyClick(Cell(1, 2), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Cell(1, 1));
    QTest::keyClick(Cell(1, 1), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Cell(1, 0));
    QTest::keyClick(Cell(1, 0), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Cell(0, 3)) << "back from a row's start: the row above";
    QTest::keyClick(Cell(0, 3), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Cell(1, 0));
    QLineEdit& net = *Cell(1, 0);
    net.selectAll();
    QTest::keyClicks(&net, u"3480"_s);
    EXPECT_EQ(net.text(), u"3480"_s);
    QTest::keyClick(&net, Qt::Key_Tab);
    EXPECT_EQ(net.text(), Grouped(u"3 480,00")) << "a taken amount shows formatted once left";
    EXPECT_EQ(Row(1).GetValues(0).toString(), Grouped(u"3 480,00"));
    EXPECT_EQ(Row(1).GetValues(2).toString(), u"800,40"_s);
    Cell(0, 0)->setFocus();
    QTest::keyClick(Cell(0, 0), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), FBefore) << "back from the first cell: the field before";
}

TEST_F(TypedGrid, ShiftTabMovesBackInAGridEditedInPlace)
{
    Build(nmGrid);
    FView->setFocus();
    FView->Select(1, 2);
    QTest::keyClick(FView, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FView->SelectedCell(), FView->model()->index(1, 1));
    QTest::keyClick(FView, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FView->SelectedCell(), FView->model()->index(1, 0));
    // The first key typed on a selected cell starts editing with that key; none is lost.
    Keys(u"3480"_s);
    QLineEdit* net = Cell(1, 0);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->text(), u"3480"_s);
    QTest::keyClick(net, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FView->SelectedCell(), FView->model()->index(0, 3));
    EXPECT_EQ(Row(1).GetValues(0).toString(), Grouped(u"3 480,00"));
}

// A refused cell text stays in its editor, red, with its reason beside it, and nothing is computed
// from the texts typed on the way to it; Esc gives the last taken value back.
TEST_F(TypedGrid, RefusedCellTextStaysAndNothingIsComputedFromIt)
{
    LoadPolishTexts();
    Build(nmControls);
    QLineEdit& net = *Cell(0, 0);
    net.setFocus();
    net.selectAll();
    QTest::keyClicks(&net, u"12,3,4"_s);
    EXPECT_EQ(net.text(), u"12,3,4"_s);
    EXPECT_EQ(Row(0).GetValues(0).toString(), u"0,00"_s);
    EXPECT_EQ(Row(0).GetValues(2).toString(), u"0,00"_s) << "no VAT from \"12,3\" on the way";
    QTest::keyClick(&net, Qt::Key_Tab);
    EXPECT_EQ(net.text(), u"12,3,4"_s);
    ASSERT_TRUE(NoteShown());
    EXPECT_TRUE(Note()->text().startsWith(u"„12,3,4” nie jest liczbą."_s));
    EXPECT_TRUE(FWindow.rect().contains(Note()->geometry()));
    SaveScreenshot(FWindow, u"typed-grid-refused"_s);
    FUi.AnswerMessage(kIdOk);
    EXPECT_FALSE(SettleInputs(FWindow, FUi, TStoppedAction::Save));
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Netto”"_s));
    QTest::keyClick(&net, Qt::Key_Escape);
    EXPECT_EQ(net.text(), u"0,00"_s);
    EXPECT_FALSE(NoteShown());
    net.selectAll();
    QTest::keyClicks(&net, u"0,00480"_s);
    EXPECT_FALSE(TInputGuard::Of(net)->Refusal().isEmpty());
    EXPECT_EQ(Row(0).GetValues(0).toString(), u"0,00"_s);
}

TEST_F(TypedGrid, RefusedTextHoldsTheEditorOfAGridEditedInPlace)
{
    LoadPolishTexts();
    Build(nmGrid);
    FView->setFocus();
    FView->Select(0, 0);
    QTest::keyClick(FView, Qt::Key_Return);
    QLineEdit* net = Cell(0, 0);
    ASSERT_NE(net, nullptr);
    net->selectAll();
    QTest::keyClicks(net, u"1,234"_s);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(net, key);
        ASSERT_EQ(Cell(0, 0), net) << "the editor stays open";
        EXPECT_EQ(net->text(), u"1,234"_s);
    }
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(Row(0).GetValues(0).toString(), u"0,00"_s);
    QTest::keyClick(net, Qt::Key_Escape);
    EXPECT_EQ(Row(0).GetValues(0).toString(), u"0,00"_s);
    EXPECT_EQ(FView->SelectedCell(), FView->model()->index(0, 0));
    EXPECT_FALSE(NoteShown());
}

// Two refused fields one under the other: each reason stands beside its own field where that
// hides nothing, else where there is room with the field's name, moving no control as the notes
// come and go; a note that lies near the other field or its note says whose reason it is.
TEST(TypedInputNote, TwoRefusedFieldsEachShowTheirOwnReason)
{
    LoadPolishTexts();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "room beside");
        QDialog window;
        auto* form = new QFormLayout(&window);
        QLineEdit* net = NamedAmountEdit(&window, u"ENet"_s);
        QLineEdit* gross = NamedAmountEdit(&window, u"EGross"_s);
        QLineEdit* name = NamedEdit(&window, u"EName"_s);
        if (!packed) {
            form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
            for (QLineEdit* edit : {net, gross, name})
                edit->setFixedWidth(120);
        }
        form->addRow(u"Netto:"_s, net);
        form->addRow(u"Brutto:"_s, gross);
        form->addRow(u"Opis:"_s, name);
        form->addRow(NamedButton(&window, u"BOK"_s, u"OK"_s));
        window.resize(packed ? 460 : 560, 200);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        const auto places = [&window] {
            QList<QRect> found;
            for (const QWidget* w : window.findChildren<QWidget*>())
                if (w->objectName() != u"InputRefusal"_s)
                    found << QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
            return found;
        };
        const QList<QRect> before = places();
        TypeOver(*net, u"1,234"_s);
        QTest::keyClick(net, Qt::Key_Tab);
        TypeOver(*gross, u"12,3,4"_s);
        QTest::keyClick(gross, Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QLabel* netNote = TInputGuard::Of(*net)->Note();
        const QLabel* grossNote = TInputGuard::Of(*gross)->Note();
        ASSERT_TRUE(netNote && grossNote);
        SaveScreenshot(window, packed ? u"typed-two-notes-packed"_s : u"typed-two-notes"_s);
        EXPECT_EQ(NotePlaceFault(*netNote, *net).toStdString(), "");
        EXPECT_EQ(NotePlaceFault(*grossNote, *gross).toStdString(), "");
        const struct
        {
            const QLabel* Note;
            const QLabel* OtherNote;
            QLineEdit* Other;
            QString Name;
        } notes[] = {{netNote, grossNote, gross, u"Netto"_s},
                     {grossNote, netNote, net, u"Brutto"_s}};
        for (const auto& n : notes) {
            SCOPED_TRACE(n.Name.toStdString());
            const bool over = n.Note->geometry().intersects(n.OtherNote->geometry()) ||
                              n.Note->geometry().intersects(
                                  QRect(n.Other->mapTo(&window, QPoint(0, 0)), n.Other->size()));
            EXPECT_TRUE(!over || n.Note->text().startsWith(n.Name + u": „"_s))
                << "told apart: " << n.Note->text().toStdString();
        }
        EXPECT_EQ(places(), before) << "nothing moved";
        for (QLineEdit* edit : {net, gross}) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Escape);
        }
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << "no gap stays";
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace
