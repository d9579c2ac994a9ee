// The owner's contribution windows and the health calculators, driven as a user would, with the
// dialogs answered by the scripted UI.
#include "ActionStop.h"
#include "Book.h"
#include "BookBuilder.h"
#include "BooksFrame.h"
#include "ContributionMonthsFrm.h"
#include "EwBook.h"
#include "EwContributionMonthsFrm.h"
#include "EwHealthContributionForm.h"
#include "EwZUSForm.h"
#include "HealthContributionForm.h"
#include "HealthPrevPeriodForm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "MidClassModeFrm.h"
#include "MonthsListFrame.h"
#include "Partner.h"
#include "PartnersListFrame.h"
#include "ScriptedUi.h"
#include "WindowsTestSupport.h"
#include "YearlyHealthContributionForm.h"
#include "ZUSForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Drives the contribution windows through their public controls and handlers, while ScriptedUi
// supplies the answers to messages and modal dialogs and records the questions asked. A test gives
// a window its book, initializes it, queues the answers, and only then calls the handler that will
// need them. Figures travel from a calculator into a cell of the table, and from there into the
// book's months when the window stores. Table rows count from zero, so row 2 is March. This helper
// gives expected amounts the locale's group separator in place of the plain space typed here.
QString Pl(QString text)
{
    return text.replace(u' ', QLocale().groupSeparator());
}

// The windows take their lists' texts when they are made: the language comes first.
struct PolishTexts
{
    // Works as a base class of the fixture: bases are constructed before data members, so the
    // texts are loaded by the time the window members below are built. A call in SetUp would come
    // too late for that, as SetUp runs after the whole fixture is constructed.
    PolishTexts() { LoadPolishTexts(); }
};

class ContributionWindows : public testing::Test, private PolishTexts
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The order of these members matters. Each window takes references to the ones above it, FZus
    // to both calculators and FHealth to FPrevPeriod, so they must be declared, and so
    // constructed, in this sequence and are destroyed in reverse.
    ScriptedUi FUi;
    // The second argument is the function that loads the books to choose from. With none given,
    // the window offers no book and its BFromBook button stays disabled, as the January test
    // expects.
    THealthPrevPeriodWnd FPrevPeriod{FUi, nullptr};
    THealthContributionWnd FHealth{FUi, FPrevPeriod};
    TYearlyHealthContributionWnd FYearly{FUi};
    TZUSWnd FZus{FUi, FHealth, FYearly};
};

TEST_F(ContributionWindows, ColumnsNoticeAndButtonsByYear)
{
    // One window is initialized for two books in turn, which also shows that Initialize rebuilds
    // what depends on the year: four columns and no health calculator for 2021, five columns and
    // an enabled calculator for 2022.
    BookBuilder b2021(2021);
    FZus.Book = &b2021.Book;
    FZus.Initialize();
    EXPECT_EQ(FZus.ContributionMonthsFrame->ListView->Columns().ColumnCount(), 4);
    EXPECT_TRUE(FZus.LContributionsNotice->text().startsWith(
        u"W tym miejscu należy wpisać ZAPŁACONE w danym m-cu składki na ubezpieczenie społeczne jeśli"_s));
    EXPECT_FALSE(FZus.BCalculateHealth->isEnabled());
    EXPECT_TRUE(FZus.CBExemptedIncome->isEnabled());
    SaveScreenshot(FZus, u"ZUSWnd-2021"_s);

    BookBuilder b2022(2022);
    // Stored as 1 beforehand so that the later change to 0 is visible. Starting from 0, the check
    // after the RBFlat click would pass even if the click did nothing.
    b2022.Own().MidClassMode.SetValue(1u);
    FZus.Book = &b2022.Book;
    FZus.Initialize();
    EXPECT_EQ(FZus.ContributionMonthsFrame->ListView->Columns().ColumnCount(), 5);
    // The book computes the advance of its own months: only the amounts take typing.
    TSmartListView& months = *FZus.ContributionMonthsFrame->ListView;
    EXPECT_EQ(Cell(months, 0, 4), u"auto"_s);
    // Refused cells are tried first, the computed advance in column 4 and the month number in
    // column 0. The editor that does open in column 1 is closed again before the test goes on.
    EXPECT_FALSE(months.StartEditing(months.model()->index(0, 4)));
    EXPECT_FALSE(months.StartEditing(months.model()->index(0, 0)));
    EXPECT_TRUE(months.StartEditing(months.model()->index(0, 1)));
    months.EndEditing();
    EXPECT_TRUE(FZus.LContributionsNotice->text().contains(u"NALEŻNE"_s));
    EXPECT_TRUE(FZus.BCalculateHealth->isEnabled());
    EXPECT_TRUE(FZus.MidClassModeFrame->isEnabled());
    EXPECT_EQ(FZus.MidClassModeFrame->GetValue(), 1);
    // Linear: the relief goes back to "nie rozliczaj" and is stored so; so is the tax-free amount.
    FZus.RBFlat->click();
    EXPECT_EQ(FZus.MidClassModeFrame->GetValue(), 0);
    EXPECT_FALSE(FZus.MidClassModeFrame->CBDictionary->isEnabled());
    // The box is ticked after the flat tax is chosen, so the store meets a ticked box and must
    // still write false. The checks below read the book, not the controls.
    FZus.CBExemptedIncome->setChecked(true);
    FZus.BOKClick();
    EXPECT_EQ(b2022.Own().TaxMode.GetValue(), 2u);
    EXPECT_FALSE(b2022.Own().UseTaxFreeAmount.GetValue());
    EXPECT_EQ(b2022.Own().MidClassMode.GetValue(), 0u);
    SaveScreenshot(FZus, u"ZUSWnd-2022"_s);
}

TEST_F(ContributionWindows, PartnersKeepTheirEntriesAndCancelRestoresAll)
{
    BookBuilder b(2023);
    b.Book.Company->Partnership.SetValue(true);
    TPartner& first = b.AddPartner(0.5);
    first.SetId(1);
    first.LastName.SetAsString(u"Nowak"_s);
    TPartner& second = b.AddPartner(0.5);
    second.SetId(2);
    second.LastName.SetAsString(u"Kowalska"_s);
    FZus.Book = &b.Book;
    FZus.Initialize();
    ASSERT_EQ(FZus.PartnersListFrame->CBPartners->count(), 2);
    EXPECT_TRUE(FZus.PartnersListFrame->isEnabled());
    // Row 2, column 1 is the paid social amount of March. Nothing is stored by typing alone: the
    // figure reaches the first partner when PartnerChanged takes the table over for the other one,
    // which is why it is looked up only after the switch.
    SetCell(*FZus.ContributionMonthsFrame->ListView, 2, 1, u"1500"_s);
    FZus.PartnersListFrame->CBPartners->setCurrentIndex(1);
    FZus.PartnerChanged();
    EXPECT_EQ(first.Contributions->Months->FindMonth(3)->PaidSocial.GetValue(), FloatToCurr(1500));
    SetCell(*FZus.ContributionMonthsFrame->ListView, 4, 1, u"700"_s);
    FZus.PartnersListFrame->CBPartners->setCurrentIndex(0);
    FZus.PartnerChanged();
    // Switching back stores the second partner's May in the same way and reloads the first
    // partner's table, where 1500 now appears formatted as an amount.
    EXPECT_EQ(second.Contributions->Months->FindMonth(5)->PaidSocial.GetValue(), FloatToCurr(700));
    EXPECT_EQ(Cell(*FZus.ContributionMonthsFrame->ListView, 2, 1), Pl(u"1 500,00"_s));

    // By now both partners have had figures written to them by the switches, so Cancel has to undo
    // stored values and not just drop what the table shows.
    FZus.BCancelClick();
    // The partners are fetched again from the list instead of through first and second, so the
    // checks hold whether Cancel keeps those objects or puts others in their place.
    const TPartnersList& partners = *b.Book.Company->Partners;
    ASSERT_EQ(partners.GetCount(), 2);
    EXPECT_EQ(partners.GetItem(0)->Contributions->Months->FindMonth(3)->PaidSocial.GetValue(),
              Currency());
    EXPECT_EQ(partners.GetItem(1)->Contributions->Months->FindMonth(5)->PaidSocial.GetValue(),
              Currency());
    EXPECT_EQ(partners.GetItem(1)->LastName.GetValue(), u"Kowalska"_s);
}

// Another insured picked only shows another table: Esc and × ask nothing of it; a figure typed
// for either insured asks, whichever insured is shown as the window goes.
TEST_F(ContributionWindows, AnotherInsuredShownIsNoChangeAFigureTypedIs)
{
    BookBuilder b(2023);
    b.Book.Company->Partnership.SetValue(true);
    for (std::uint32_t id : {1u, 2u})
        b.AddPartner(0.5).SetId(id);
    FZus.Book = &b.Book;
    // Initialize comes before show, and the pending events are processed so that the window is
    // really visible before a test closes it. Otherwise the isVisible checks would say little.
    const auto open = [&] {
        FZus.Initialize();
        FZus.show();
        QApplication::processEvents();
    };
    const auto pick = [&](int insured) {
        FZus.PartnersListFrame->CBPartners->setCurrentIndex(insured);
        FZus.PartnerChanged();
    };
    open();
    pick(1);
    FZus.close();
    EXPECT_FALSE(FZus.isVisible());
    EXPECT_TRUE(FUi.Questions().empty());

    open();
    pick(1);
    SetCell(*FZus.ContributionMonthsFrame->ListView, 2, 1, u"1500"_s);
    // The figure belongs to insured 1 but insured 0 is on screen when the window closes. A check
    // of the visible table alone would miss the change.
    pick(0);
    // Answering No keeps the window open and the typed figure in place, so the Escape that follows
    // asks a second time, and Yes then lets the window go. The recorded questions add up over the
    // whole test: one after the first try, two after the second.
    FUi.AnswerMessage(kIdNo);
    FZus.close();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FZus.isVisible());
    FUi.AnswerMessage(kIdYes);
    QTest::keyClick(&FZus, Qt::Key_Escape);
    EXPECT_EQ(FUi.Questions().size(), 2u);
    EXPECT_FALSE(FZus.isVisible());
}

TEST_F(ContributionWindows, MonthlyResultLandsInTheHealthColumn)
{
    BookBuilder b(2024);
    // March's contribution is worked out from the month before, so the sale is put in February: 9%
    // of 10 000 gives the 900,00 expected in the calculator.
    b.Add(2, Sales, 10000);
    FZus.Book = &b.Book;
    FZus.Initialize();
    // The lambda is only queued here and runs when BCalculateHealthClick opens the dialog. It
    // plays the user's part: it calls FormShow to prepare the window, calculates, accepts, and
    // returns the dialog's result to the caller.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& health = dynamic_cast<THealthContributionWnd&>(dialog);
        health.FormShow();
        EXPECT_FALSE(health.BOK->isEnabled());
        health.MonthsListFrame->SetValue(3);
        health.BCalculateClick();
        EXPECT_TRUE(health.BOK->isEnabled());
        EXPECT_EQ(health.LDueHealthAmountValue->text(), u"900,00"_s);
        SaveScreenshot(health, u"HealthContributionWnd"_s);
        health.BOKClick();
        return health.result();
    });
    // Queued after the dialog's answer because the question comes after the dialog: Yes lets the
    // result be put into the table.
    FUi.AnswerMessage(kIdYes);
    FZus.BCalculateHealthClick();
    EXPECT_EQ(Cell(*FZus.ContributionMonthsFrame->ListView, 2, 2), u"900,00"_s);
    // Reaches the month only with the next store.
    EXPECT_EQ(b.OwnMonth(3).Health.GetValue(), Currency());
    FZus.BOKClick();
    EXPECT_EQ(b.OwnMonth(3).Health.GetValue(), FloatToCurr(900));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(ContributionWindows, MonthlyWindowResetsOnAnotherMonth)
{
    BookBuilder b(2024);
    FHealth.Book = &b.Book;
    FHealth.Contributions = &b.Own();
    FHealth.FormShow();
    // April, not the first month of the book, so the calculation finds the month before in the
    // book itself and needs no scripted dialog.
    FHealth.MonthsListFrame->SetValue(4);
    FHealth.CBIncludeStockTaking->setChecked(true);
    FHealth.BCalculateClick();
    ASSERT_TRUE(FHealth.BOK->isEnabled());
    // SetValue is followed by a direct call of MonthChanged, the handler that drops the old
    // result. OK must be disabled again, or April's figure could be accepted for May.
    FHealth.MonthsListFrame->SetValue(5);
    FHealth.MonthChanged();
    EXPECT_FALSE(FHealth.BOK->isEnabled());
    EXPECT_FALSE(FHealth.CBIncludeStockTaking->isChecked());
    EXPECT_EQ(FHealth.LDueHealthAmountValue->text(), u"0,00"_s);
}

// January of a book starting in January asks for December; cancelling is silent.
TEST_F(ContributionWindows, JanuaryAsksThePreviousPeriod)
{
    BookBuilder b(2023);
    FHealth.Book = &b.Book;
    FHealth.Contributions = &b.Own();
    FHealth.FormShow();
    // A rejected dialog ends the calculation with no result and no message: no message answer is
    // queued, and OK stays disabled. The second attempt below then starts afresh.
    FUi.AnswerModal(QDialog::Rejected);
    FHealth.BCalculateClick();
    EXPECT_FALSE(FHealth.BOK->isEnabled());

    FUi.AnswerModal([](QDialog& dialog) {
        auto& prev = dynamic_cast<THealthPrevPeriodWnd&>(dialog);
        // The month before January 2023 lies in the previous year, hence 2022.
        EXPECT_EQ(prev.Data->Year, 2022);
        EXPECT_FALSE(prev.BFromBook->isEnabled());
        // One amount is typed with a group space and decimals, the other as bare digits; both
        // forms are read. Revenue of 20 000 less costs of 5 000 gives an income of 15 000, and 9%
        // of that is 1 350.
        prev.ERevenues->setText(u"20 000,00"_s);
        prev.ECosts->setText(u"5000"_s);
        SaveScreenshot(prev, u"HealthPrevPeriodWnd"_s);
        return int(QDialog::Accepted);
    });
    FHealth.BCalculateClick();
    EXPECT_TRUE(FHealth.BOK->isEnabled());
    EXPECT_EQ(FHealth.LIncomeValue->text(), Pl(u"15 000,00"_s));
    EXPECT_EQ(FHealth.LDueHealthAmountValue->text(), Pl(u"1 350,00"_s));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The books list of "Dane z poprzednich okresów": only the books of the year asked for, the
// partners of the book ticked, exactly one book to take the figures from, and its December
// (its partner's share in a partnership) in the fields.
TEST_F(ContributionWindows, PreviousPeriodBooksListTakesTheFiguresOfTheOneTicked)
{
    struct Stored
    {
        std::uint32_t Id;
        int Year;
        const char16_t* Company;
        double Sales, Costs;
        bool Partnership;
    };
    // Books 1 and 3 are of 2022, the year asked for, and must be listed; 2 and 4 lie a year to
    // either side and must not. Their small, odd amounts would stand out if they ever reached the
    // fields.
    static constexpr Stored kBooks[] = {{1, 2022, u"Sklep Jednoosobowy", 10000, 4000, false},
                                        {2, 2023, u"Firma Następna", 99, 9, false},
                                        {3, 2022, u"Spółka Cywilna", 6000, 2000, true},
                                        {4, 2021, u"Firma Dawna", 77, 7, false}};
    int loads = 0;
    // The loader hands over a freshly built list on each call and counts its calls, so the test
    // can tell that LoadData asked for the books just once.
    THealthPrevPeriodWnd wnd(FUi, [&loads] {
        ++loads;
        auto books = std::make_unique<TBooksList>();
        for (const Stored& stored : kBooks) {
            TBook& book = *books->CreateItem();
            book.SetId(stored.Id);
            book.Year.SetValue(stored.Year);
            book.Company->FullName.SetAsString(QString::fromUtf16(stored.Company));
            TBookMonth& december = *book.Months->FindMonth(12);
            for (const auto& [column, amount] :
                 {std::pair{Sales, stored.Sales}, {OtherExpenses, stored.Costs}}) {
                TBookItem& item = *december.Items->CreateItem();
                item.Account.SetValue(column);
                item.Amount.SetValue(FloatToCurr(amount));
                item.EventDate.SetValue(EncodeDate(stored.Year, 12, 15));
            }
            if (stored.Partnership) {
                book.Company->Partnership.SetValue(true);
                for (const char16_t* name : {u"Nowak", u"Kowalska"}) {
                    TPartner& partner = *book.Company->Partners->CreateItem();
                    // The count is taken after CreateItem, so it already includes the new partner
                    // and the ids run 1, 2.
                    partner.SetId(std::uint32_t(book.Company->Partners->GetCount()));
                    partner.LastName.SetAsString(QString::fromUtf16(name));
                    partner.Share.SetValue(0.5);
                }
            }
        }
        return books;
    });
    THealthPrevPeriodData data;
    // The caller owns this data and says here which month is wanted. Year and Data have to be set
    // before LoadData, which filters the books by them.
    data.Year = 2022;
    data.Month = 12;
    wnd.Data = &data;
    wnd.LoadData();
    EXPECT_EQ(loads, 1);

    TSmartListView& list = *wnd.BooksFrame->ListView;
    ASSERT_EQ(list.Items().Count(), 2);
    EXPECT_EQ(Cell(list, 0, 1), u"Sklep Jednoosobowy"_s);
    EXPECT_EQ(Cell(list, 1, 1), u"Spółka Cywilna"_s);
    EXPECT_EQ(Cell(list, 0, 2), u"2022"_s);
    EXPECT_TRUE(wnd.BFromBook->isEnabled());
    EXPECT_FALSE(wnd.PartnersListFrame->isEnabled());

    // None or both ticked: the figures stay as typed.
    const QString exactlyOne = u"Należy zaznaczyć dokładnie jedną księgę na liście."_s;
    // A marker value: if a refused attempt wrote any figures, it would no longer read 1,00.
    wnd.ERevenues->setText(u"1,00"_s);
    FUi.AnswerMessage(kIdOk);
    wnd.BFromBookClick();
    SetCell(list, 0, 0, true);
    SetCell(list, 1, 0, true);
    FUi.AnswerMessage(kIdOk);
    wnd.BFromBookClick();
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_EQ(FUi.Questions()[0].Text, exactlyOne);
    EXPECT_EQ(FUi.Questions()[1].Text, exactlyOne);
    EXPECT_EQ(wnd.ERevenues->text(), u"1,00"_s);

    // The sole trader's book alone: its December, no partners to choose.
    SetCell(list, 1, 0, false);
    // Ticking a single book enables the partners' frame even for a sole trader; the empty list,
    // not the enabled state, shows that there is nobody to choose.
    EXPECT_TRUE(wnd.PartnersListFrame->isEnabled());
    EXPECT_EQ(wnd.PartnersListFrame->CBPartners->count(), 0);
    wnd.BFromBookClick();
    EXPECT_EQ(wnd.ERevenues->text(), Pl(u"10 000,00"_s));
    EXPECT_EQ(wnd.ECosts->text(), Pl(u"4 000,00"_s));

    // The partnership's book: its partners offered, the one chosen taking half of the month.
    SetCell(list, 0, 0, false);
    SetCell(list, 1, 0, true);
    ASSERT_EQ(wnd.PartnersListFrame->CBPartners->count(), 2);
    // The second partner has a share of 0.5, so December's 6 000 of sales and 2 000 of costs come
    // out as 3 000 and 1 000.
    wnd.PartnersListFrame->CBPartners->setCurrentIndex(1);
    wnd.BFromBookClick();
    EXPECT_EQ(wnd.ERevenues->text(), Pl(u"3 000,00"_s));
    EXPECT_EQ(wnd.ECosts->text(), Pl(u"1 000,00"_s));
    SaveScreenshot(wnd, u"HealthPrevPeriodWnd-books"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // OK keeps what the fields show.
    wnd.BOKClick();
    wnd.StoreData();
    EXPECT_EQ(data.Revenue, Amount(3000));
    EXPECT_EQ(data.Costs, Amount(1000));
}

TEST_F(ContributionWindows, MonthlyErrorsByResult)
{
    BookBuilder b(2021);
    FHealth.Book = &b.Book;
    FHealth.Contributions = &b.Own();
    FHealth.FormShow();
    FUi.AnswerMessage(kIdOk);
    FHealth.BCalculateClick();
    // The latest question is read with back(), as the record keeps growing through the test.
    EXPECT_EQ(FUi.Questions().back().Text,
              u"To narzędzie wyliczania składki zdrowotnej działa tylko dla lat 2022-2026."_s);

    BookBuilder april(2024);
    // The book starts in April and March is picked, so the year is accepted and the refusal can
    // only come from the month.
    april.Book.FirstMonth.SetValue(4);
    FHealth.Book = &april.Book;
    FHealth.Contributions = &april.Own();
    FHealth.MonthsListFrame->SetValue(3);
    FHealth.MonthChanged();
    FUi.AnswerMessage(kIdOk);
    FHealth.BCalculateClick();
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Wybrany miesiąc nie jest objęty"_s))
        << FUi.Questions().back().Text.toStdString();
}

// The first month of a book begun during the year needs the month before, which the book does not
// hold: it is asked for in "Dane z poprzednich okresów" as January asks for December, and the
// contribution is computed from what is typed there; any later month takes the book's own.
TEST_F(ContributionWindows, TheFirstMonthOfABookBegunMidYearAsksForTheMonthBefore)
{
    struct MidYearCase
    {
        int FirstMonth, Month;
        bool Asks;
        int AskedMonth;
        const char16_t* Due; // from 20 000 revenue less 5 000 costs typed, or the book's 10 000
    };
    // The second row is the edge case: a book begun in February asks for January, still of the
    // same year. The third picks the month after the first one, which the book can serve itself.
    const MidYearCase cases[] = {
        {8, 8, true, 7, u"1 350,00"},
        {2, 2, true, 1, u"1 350,00"},
        {8, 9, false, 0, u"900,00"},
    };
    for (const MidYearCase& c : cases) {
        SCOPED_TRACE(c.Month);
        BookBuilder b(2026);
        b.Book.FirstMonth.SetValue(c.FirstMonth);
        // Only the case that asks nothing gets a sale, placed in the month before the one
        // calculated: August for September. 9% of 10 000 is 900, while the typed figures give 9%
        // of 15 000, so the amount due also tells which source was used.
        if (!c.Asks)
            b.Add(c.Month - 1, Sales, 10000);
        FHealth.Book = &b.Book;
        FHealth.Contributions = &b.Own();
        FHealth.FormShow();
        FHealth.MonthsListFrame->SetValue(c.Month);
        FHealth.MonthChanged();
        // The dialog's answer is queued only where a dialog is expected. The ScriptUsedUp check at
        // the end of the pass then fails if the window did not ask.
        if (c.Asks)
            FUi.AnswerModal([&](QDialog& dialog) {
                auto& prev = dynamic_cast<THealthPrevPeriodWnd&>(dialog);
                EXPECT_EQ(prev.windowTitle(), u"Dane z poprzednich okresów"_s);
                EXPECT_EQ(prev.Data->Year, 2026);
                EXPECT_EQ(prev.Data->Month, c.AskedMonth);
                EXPECT_FALSE(prev.Label1->text().contains(u"grudnia"_s))
                    << prev.Label1->text().toStdString();
                prev.ERevenues->setText(u"20 000,00"_s);
                prev.ECosts->setText(u"5000"_s);
                return int(QDialog::Accepted);
            });
        FHealth.BCalculateClick();
        EXPECT_TRUE(FHealth.BOK->isEnabled());
        EXPECT_EQ(FHealth.LDueHealthAmountValue->text(), Pl(QString::fromUtf16(c.Due)));
        EXPECT_TRUE(FUi.ScriptUsedUp());
    }
}

TEST_F(ContributionWindows, YearlyWindow)
{
    BookBuilder b(2024);
    b.Book.FirstMonth.SetValue(3);
    b.Add(5, Sales, 120000);
    FYearly.Book = &b.Book;
    FYearly.Contributions = &b.Own();
    FYearly.FormShow();
    EXPECT_EQ(FYearly.FirstMonthFrame->GetValue(), 3);
    EXPECT_EQ(FYearly.LastMonthFrame->GetValue(), 12);
    // The book starts in March, so February is one month too early. Each wrong range gets its own
    // message, and only one rule is broken at a time.
    FYearly.FirstMonthFrame->SetValue(2);
    FUi.AnswerMessage(kIdOk);
    FYearly.BCalculateClick();
    EXPECT_EQ(
        FUi.Questions().back().Text,
        u"Wybrany pierwszy miesiąc jest wcześniejszy niż ten, od którego prowadzona jest księga."_s);
    // November and October both belong to the book, so here only their order is wrong.
    FYearly.FirstMonthFrame->SetValue(11);
    FYearly.LastMonthFrame->SetValue(10);
    FUi.AnswerMessage(kIdOk);
    FYearly.BCalculateClick();
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Pierwszy miesiąc nie może być późniejszy niż ostatni."_s);
    // With the full range from March to December the May sale is counted: 9% of 120 000 is 10 800.
    // No answer is queued, as a valid range raises no message.
    FYearly.FirstMonthFrame->SetValue(3);
    FYearly.LastMonthFrame->SetValue(12);
    FYearly.BCalculateClick();
    EXPECT_EQ(FYearly.LRevenuesValue->text(), Pl(u"120 000,00"_s));
    EXPECT_EQ(FYearly.LDueHealthAmountValue->text(), Pl(u"10 800,00"_s));
    SaveScreenshot(FYearly, u"YearlyHealthContributionWnd"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A book partly kept elsewhere cannot be settled for the year: the message, and no window.
TEST_F(ContributionWindows, YearlyStopsForAnExternalPredecessor)
{
    BookBuilder b(2024);
    b.Book.HasExternalPredecessor.SetValue(true);
    FZus.Book = &b.Book;
    FZus.Initialize();
    // Just a message is scripted, no modal dialog: the refusal has to come before the yearly
    // window would open.
    FUi.AnswerMessage(kIdOk);
    FZus.BCalculateYearlyHealthClick();
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Ta funkcjonalność wymaga"_s));
    EXPECT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// Adds the lump sum pair of windows to those of the base fixture and shares its scripted UI. FUi,
// a base member, exists before these two, and FEwHealth stands first because FEwZus takes a
// reference to it.
class LumpSumWindows : public ContributionWindows
{
protected:
    TEwHealthContributionWnd FEwHealth{FUi};
    TEwZUSWnd FEwZus{FUi, FEwHealth};
};

TEST_F(LumpSumWindows, HealthBasisAndCalculator)
{
    TEwBook record;
    record.Year.SetValue(2026);
    record.Months->FindMonth(2)->Items->CreateItem()->Amounts->SetAmountAtRate(Amount(70000), 3.0);
    FEwZus.EwBook = &record;
    FEwZus.Initialize();
    EXPECT_EQ(FEwZus.EwContributionMonthsFrame->ListView->Columns().ColumnCount(), 4);
    EXPECT_TRUE(FEwZus.RBHealthCurrentYear->isChecked());
    EXPECT_FALSE(FEwZus.EEwHealthPrevYearBase->isEnabled());

    FEwZus.RBHealthPreviousYear->click();
    EXPECT_TRUE(FEwZus.EEwHealthPrevYearBase->isEnabled());
    // A digit too many is refused, never rounded: the store stops there, naming the field, and
    // the base stays what was last taken.
    struct BaseCase
    {
        QString Typed;
        double Stored;
    };
    // A Stored of 0 marks a text that must be refused. The refused ones come first on purpose: the
    // base keeps what was last taken, still zero at that point. Placed after 1234,57 they would
    // leave 1234.57 and the check would fail.
    for (const BaseCase& c :
         {BaseCase{u"1234,5678"_s, 0}, BaseCase{u"0,125"_s, 0}, BaseCase{u"1234,57"_s, 1234.57}}) {
        SCOPED_TRACE(c.Typed.toStdString());
        // Selecting everything makes the typed keys replace the previous text instead of adding to
        // it.
        FEwZus.EEwHealthPrevYearBase->selectAll();
        QTest::keyClicks(FEwZus.EEwHealthPrevYearBase, c.Typed);
        if (c.Stored == 0) {
            FUi.AnswerMessage(kIdOk);
            // The message is shown first and TActionStop then abandons the store. The base mode is
            // already 1 by that time, as the check after the branch shows, so a refused store is
            // not undone as a whole.
            EXPECT_THROW(FEwZus.StoreContributions(record.Company->Contributions), TActionStop);
            EXPECT_TRUE(
                FUi.Questions().back().Text.contains(u"„wg podstawy z roku poprzedniego”"_s));
        } else {
            FEwZus.StoreContributions(record.Company->Contributions);
        }
        EXPECT_EQ(record.Company->Contributions->HealthBaseMode.GetValue(), 1u);
        EXPECT_EQ(record.Company->Contributions->HealthPrevYearBase.GetValue(),
                  FloatToCurr(c.Stored));
    }
    // Going back to the current year stores mode 2 and also clears the base, so the 1234.57 taken
    // before does not linger in the record.
    FEwZus.RBHealthCurrentYear->click();
    FEwZus.StoreContributions(record.Company->Contributions);
    EXPECT_EQ(record.Company->Contributions->HealthBaseMode.GetValue(), 2u);
    EXPECT_EQ(record.Company->Contributions->HealthPrevYearBase.GetValue(), Currency());

    // Opened from the record's February, the calculator starts at February.
    FEwZus.Month = 2;
    FUi.AnswerModal([](QDialog& dialog) {
        auto& health = dynamic_cast<TEwHealthContributionWnd&>(dialog);
        health.FormShow();
        EXPECT_EQ(health.MonthsListFrame->GetValue(), 2);
        health.BCalculateClick();
        EXPECT_EQ(health.LHealthAmountValue->text(), u"830,58"_s);
        SaveScreenshot(health, u"EwHealthContributionWnd"_s);
        health.BOKClick();
        return health.result();
    });
    FUi.AnswerMessage(kIdYes);
    FEwZus.BCalculateHealthClick();
    // Row 1 is February and column 2 its health amount. The result is in the table only, and the
    // window is then cancelled.
    EXPECT_EQ(Cell(*FEwZus.EwContributionMonthsFrame->ListView, 1, 2), u"830,58"_s);
    SaveScreenshot(FEwZus, u"EwZUSWnd"_s);
    FEwZus.BCancelClick();
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
