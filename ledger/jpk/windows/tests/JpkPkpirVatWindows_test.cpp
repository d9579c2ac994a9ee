// The JPK_PKPIR and JPK_VAT parameters windows: the books follow the period, the taxpayer comes
// from the book or the settings, the checks of "Dalej >>" and "Utwórz" ask or refuse in order;
// and both creations end to end through their real windows, each file checked against its
// official schema.
#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "InputGuard.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkV7PeriodNotice.h"
#include "JpkV7WindowsTestSupport.h"
#include "ListFrameTestSupport.h"
#include "NewJpkPkpirWnd.h"
#include "NewJpkVatWnd.h"
#include "SchemaValidation.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"
#include "XsdLines.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The fields the tests vary from book to book; the rest of the company's details are the same for
// each book and come from MakeBooks. Name is read as UTF-8.
struct BookSpec
{
    std::uint32_t Id;
    int Year;
    bool Vat;
    const char* Name;
};

// Each call builds a new list that the caller owns, as ReadBooks has to return one. The books get
// headers only: a test that needs entries adds them itself.
std::unique_ptr<TBooksList> MakeBooks(std::initializer_list<BookSpec> specs)
{
    auto books = std::make_unique<TBooksList>();
    for (const BookSpec& s : specs) {
        TBook& book = *books->CreateItem();
        book.SetId(s.Id);
        book.Year.SetValue(s.Year);
        book.VatTaxable.SetValue(s.Vat);
        TCompany& c = *book.Company;
        c.Partnership.SetValue(true);
        c.FullName.SetAsString(QString::fromUtf8(s.Name));
        // Kept with hyphens, as is the REGON below, so that the tests can see the header drop
        // them: 12-34-56-785 has to come out as 123456785.
        c.Vatid.SetAsString(u"111-111-11-11"_s);
        c.Regon.SetAsString(u"12-34-56-785"_s);
        c.City.SetAsString(u"Łódź"_s);
        c.Street.SetAsString(u"Piotrkowska"_s);
        c.House.SetAsString(u"12"_s);
        c.Zip.SetAsString(u"90-001"_s);
    }
    return books;
}

// Reduces the books to their ids in list order, so a comparison checks the order as well as the
// choice.
std::vector<std::uint32_t> Ids(const std::vector<TBook*>& books)
{
    std::vector<std::uint32_t> ids;
    for (const TBook* book : books)
        ids.push_back(book->Id());
    return ids;
}

std::vector<std::uint32_t> Ids(const TBooksList& books)
{
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < books.GetCount(); ++i)
        ids.push_back(books.GetItem(i)->Id());
    return ids;
}

// A book of 2026 with entries in January and April, its last month with entries.
std::unique_ptr<TBooksList> BooksUpToApril()
{
    auto books = MakeBooks({{7, 2026, true, "Sklep 2026"}});
    // Months are found by their number from 1. An entry with nothing filled in is enough for its
    // month to count as one with entries.
    for (const int month : {1, 4})
        books->GetItem(0)->Months->FindMonth(month)->Items->CreateItem();
    return books;
}

// ---- The JPK_PKPIR window.

class NewJpkPkpirWindow : public RecordListTest
{
protected:
    // The reader is set here because Prepare takes its books from it. The range covers 2024, so
    // Prepare checks book 2 and leaves the books of 2023 and 2025 unchecked.
    void SetUp() override
    {
        RecordListTest::SetUp();
        FWnd.ReadBooks = [] {
            return MakeBooks({{1, 2023, true, "Sklep 2023"},
                              {2, 2024, true, "Sklep \"Łąka\" & syn"},
                              {3, 2025, false, "Sklep bez VAT"}});
        };
        SetRange(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31));
    }
    void SetRange(TDateTime from, TDateTime to)
    {
        FWnd.BeginDateFrame->SetDate(from);
        FWnd.EndDateFrame->SetDate(to);
    }
    // As the driver does: prepared once, the list set before each showing.
    void Prepare()
    {
        FWnd.Prepare();
        FWnd.SetSelectedBooks(&FBooks);
    }
    // Column 0 of the list holds the check box; row counts from 0 in the order of the list, so row
    // 1 is book 2.
    void Check(int row, bool checked) { SetCell(*FWnd.BooksFrame->ListView, row, 0, checked); }
    // Call it only after something has been asked: back() on an empty list is undefined. The list
    // also grows with each question, so read the reference before the next one.
    const ScriptedUi::Asked& LastAsked() const { return FUi.Questions().back(); }

    // Declared before the window, which is built with it and goes on reading and writing it;
    // members are destroyed in reverse order, so the settings outlive the window.
    TMySettings FSettings;
    TNewJpkPkpirWnd FWnd{FUi, FCalendar, FSettings};
    // Receives the chosen books once "Dalej >>" passes; after a refusal it stays empty.
    TBooksList FBooks;
};

TEST_F(NewJpkPkpirWindow, StartsOnTheCurrentMonth)
{
    // A window of its own, because SetUp has already moved the range of FWnd to 2024.
    TNewJpkPkpirWnd fresh(FUi, FCalendar, FSettings); // the scripted clock says 15 January 2026
    EXPECT_EQ(fresh.GetDateFrom(), EncodeDate(2026, 1, 1));
    EXPECT_EQ(fresh.GetDateTo(), EncodeDate(2026, 1, 31));
    EXPECT_FALSE(fresh.RBCorrection->isEnabled());
    EXPECT_TRUE(fresh.RBDeclaration->isChecked());
}

TEST_F(NewJpkPkpirWindow, TheTaxpayerComesFromTheFirstCheckedBook)
{
    Prepare();
    EXPECT_EQ(FWnd.BooksFrame->RowCount(), 3); // books without VAT too
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{2});
    EXPECT_EQ(FWnd.EFullName->text(), u"Sklep \"Łąka\" & syn"_s);
    EXPECT_EQ(FWnd.EState->text(), u"Polska"_s);
    EXPECT_FALSE(FWnd.EState->isEnabled());
    // The header takes the NIP's letters and digits and the REGON's digits.
    EXPECT_EQ(FWnd.ENIP->text(), u"1111111111"_s); // whole, though kept with hyphens
    EXPECT_EQ(FWnd.GetNip(), u"1111111111"_s);
    // The hyphen and the space go and eight digits remain: the getter strips characters but does
    // not check the length of the number.
    FWnd.ENIP->setText(u"5261-04 08"_s);
    EXPECT_EQ(FWnd.GetNip(), u"52610408"_s);
    EXPECT_EQ(FWnd.GetRegon(), u"123456785"_s);
    FWnd.ECity->setText(u" \tŁódź "_s);
    EXPECT_EQ(FWnd.GetCity(), u"Łódź"_s);
    EXPECT_TRUE(FWnd.BNext->isEnabled());

    // Book 2 was the only one checked. Its details have to leave the fields with it, or a file
    // could carry a taxpayer whose book is not selected.
    Check(1, false);
    for (QLineEdit* edit :
         {FWnd.EFullName, FWnd.ENIP, FWnd.EREGON, FWnd.EVoivodship, FWnd.ECounty, FWnd.ECommune,
          FWnd.EStreet, FWnd.EHouse, FWnd.EFlat, FWnd.ECity, FWnd.EZip, FWnd.EPost})
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_FALSE(FWnd.BNext->isEnabled());
    // Row 0 is book 1, of 2023, outside the range: a check made by hand counts whatever the dates
    // say.
    Check(0, true);
    EXPECT_EQ(FWnd.EFullName->text(), u"Sklep 2023"_s);
    EXPECT_EQ(FWnd.EStreet->text(), u"Piotrkowska"_s);
}

TEST_F(NewJpkPkpirWindow, AChangedDateChecksTheBooksOfItsYear)
{
    Prepare();
    // The end is still 31 December 2024, so the range runs backwards for a moment. The handler
    // does not mind: it goes by the year of the date that changed and replaces the earlier check,
    // leaving book 3 alone.
    FWnd.BeginDateFrame->SetDate(EncodeDate(2025, 2, 1));
    FWnd.BeginDateChanged();
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{3});
    EXPECT_EQ(FWnd.EFullName->text(), u"Sklep bez VAT"_s); // the taxpayer follows the book
    // Now the begin is in 2025 and the end in 2023, and the end decides, since it changed last.
    FWnd.EndDateFrame->SetDate(EncodeDate(2023, 12, 31));
    FWnd.EndDateChanged();
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{1});
}

// "Dalej >>" checks in order, each refusal keeping the window open; what passes hands over the
// one book and keeps the office.
TEST_F(NewJpkPkpirWindow, NextChecksTheRangeTheBookTheOfficeAndTheTaxpayer)
{
    Prepare();
    // One day backwards, 1 February to 31 January. No office is selected yet either, but the range
    // is checked first, so its message is the one that comes.
    SetRange(EncodeDate(2024, 2, 1), EncodeDate(2024, 1, 31));
    // Answers are queued before the call that asks, because the question is asked and answered
    // before BNextClick returns.
    FUi.AnswerMessage(kIdOk);
    FWnd.BNextClick();
    EXPECT_NE(FWnd.result(), kIdOk);
    EXPECT_EQ(LastAsked().Text,
              u"Data początkowa zakresu JPK nie może być większa od daty końcowej."_s);

    SetRange(EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 1)); // equal dates pass
    // Book 2 is still checked, so with book 1 there are two, and this file takes exactly one.
    Check(0, true);
    FUi.AnswerMessage(kIdOk);
    FWnd.BNextClick();
    EXPECT_TRUE(LastAsked().Text.startsWith(u"Należy wybrać dokładnie 1 księgę źródłową."_s));
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSGeneral);

    // With book 2 alone again the book check passes, and the missing office is the next thing
    // refused.
    Check(0, false);
    FUi.AnswerMessage(kIdOk);
    FWnd.BNextClick();
    EXPECT_EQ(LastAsked().Text, u"Należy wybrać urząd skarbowy, któremu ma być przekazany JPK."_s);

    FWnd.JpkTaxOfficeFrame->SelectValue(TMultiVar(u"1471"_s));
    // The range now runs from 2023 into 2024. That is a question and not a refusal, so No is what
    // keeps the window open here, and Yes lets the later checks run.
    SetRange(EncodeDate(2023, 12, 1), EncodeDate(2024, 1, 31));
    FUi.AnswerMessage(kIdNo);
    FWnd.BNextClick();
    EXPECT_NE(FWnd.result(), kIdOk);
    EXPECT_TRUE(LastAsked().Text.startsWith(u"Data początkowa i końcowa zakresu JPK powinny"_s));
    // The office was already selected on this attempt, yet it is not kept: it reaches the settings
    // only when the whole sequence passes.
    EXPECT_TRUE(FSettings.JpkPkpirTaxOffice.isEmpty());

    // Spaces count as an empty city because the getter trims them. Yes passes the question about
    // the range, then No to the one about the taxpayer turns to the company page.
    FWnd.ECity->setText(u"  "_s);
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdNo);
    FWnd.BNextClick();
    EXPECT_NE(FWnd.result(), kIdOk);
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSCompany);
    EXPECT_EQ(LastAsked().Flags, 52u);

    // Each click starts the checks from the beginning, so the question about the range comes again
    // before the one about the taxpayer. The city is still blank: after Yes it does not stop the
    // window.
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdYes);
    FWnd.BNextClick();
    EXPECT_EQ(FWnd.result(), kIdOk);
    EXPECT_EQ(Ids(FBooks), std::vector<std::uint32_t>{2});
    EXPECT_EQ(FSettings.JpkPkpirTaxOffice, u"1471"_s);
    // Eight answers were queued for six clicks. None left over means that no expected question was
    // skipped.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// An impossible date typed into either end of the range stops "Dalej >>" on its field, named;
// nothing is handed over and the office is not kept.
TEST_F(NewJpkPkpirWindow, ARefusedDateStopsDalej)
{
    // Pointers to members let one loop drive both date fields. The caption is the name the refusal
    // has to show between Polish quotation marks.
    const struct
    {
        TTDateFrame* TNewJpkPkpirWnd::*Frame;
        const char16_t* Caption;
    } kFields[] = {{&TNewJpkPkpirWnd::EndDateFrame, u"Koniec"},
                   {&TNewJpkPkpirWnd::BeginDateFrame, u"Początek"}};
    for (const auto& field : kFields) {
        SCOPED_TRACE(QString::fromUtf16(field.Caption).toStdString());
        // Set before Prepare, which selects the office from it, so that a missing office cannot be
        // what stops the click.
        FSettings.JpkPkpirTaxOffice = u"1471"_s;
        Prepare();
        FWnd.show();
        TTDateFrame* date = FWnd.*field.Frame;
        SetRange(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30));
        // June has 30 days, so the text looks like a date but is none. The other end of the range
        // stays valid, which leaves one field to blame.
        TypeOver(*date->EDate, u"31.06.2024"_s);
        // Emptied after Prepare: the window still has the office selected, so a value found here
        // after the click could only have been written by "Dalej >>".
        FSettings.JpkPkpirTaxOffice.clear();
        // Questions pile up over both passes, so the number is compared with the one before the
        // click. Exactly one more means that the other checks did not go on to ask as well.
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        FWnd.BNext->click();
        EXPECT_NE(FWnd.result(), kIdOk);
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(LastAsked().Text.contains(u"„"_s + QString::fromUtf16(field.Caption) + u"”"_s))
            << LastAsked().Text.toStdString();
        EXPECT_EQ(FBooks.GetCount(), 0);
        EXPECT_TRUE(FSettings.JpkPkpirTaxOffice.isEmpty());
        // The refused text stays as typed for the user to correct; it is not turned into the
        // nearest real date.
        EXPECT_EQ(date->EDate->text(), u"31.06.2024"_s);
        FWnd.hide();
    }
}

// Before its first file the window offers the office the JPK_V7 files go to; its own, once
// kept, wins.
TEST_F(NewJpkPkpirWindow, OffersTheJpkV7OfficeUntilItKeepsItsOwn)
{
    // The window's own office is still empty here, which is what makes it fall back on this one.
    FSettings.JpkV7TaxOffice = u"1471"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1471"_s);
    FSettings.JpkPkpirTaxOffice = u"0202"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"0202"_s);
    // Either named as a person writes it.
    FSettings.JpkPkpirTaxOffice = u"Pierwszy Urząd Skarbowy w Rzeszowie"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1816"_s);
    FSettings.JpkPkpirTaxOffice.clear();
    FSettings.JpkV7TaxOffice = u"drugi urząd skarbowy w rzeszowie"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1822"_s);
}

// In December the window opens on April, the book's last month with entries; after a file of
// March a new window (as after a restart) opens on March.
TEST_F(NewJpkPkpirWindow, OpensOnTheLastMonthWithEntriesThenOnTheMonthChosen)
{
    // Set before the window is built, as a new window takes its month from the clock. Without the
    // entries it would open on December.
    FUi.SetNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    FSettings.JpkPkpirTaxOffice = u"1471"_s;
    // Declared outside the block because the window is given its address and must not outlive it.
    TBooksList handed;
    {
        // The block destroys this window before the next one is built, so the settings are all
        // that can carry March over.
        TNewJpkPkpirWnd first(FUi, FCalendar, FSettings);
        first.ReadBooks = BooksUpToApril;
        first.Prepare();
        first.SetSelectedBooks(&handed);
        first.show();
        EXPECT_EQ(first.GetDateFrom(), EncodeDate(2026, 4, 1));
        EXPECT_EQ(first.GetDateTo(), EncodeDate(2026, 4, 30));
        EXPECT_EQ(Ids(first.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{7});
        // The book has no entries in March, so the next window cannot arrive at this month from
        // the entries; it has to be the remembered choice.
        first.BeginDateFrame->SetDate(EncodeDate(2026, 3, 1));
        first.EndDateFrame->SetDate(EncodeDate(2026, 3, 31));
        first.BNext->click();
        EXPECT_EQ(first.result(), kIdOk);
        first.hide();
    }
    TNewJpkPkpirWnd next(FUi, FCalendar, FSettings);
    next.ReadBooks = BooksUpToApril;
    next.Prepare();
    next.show();
    EXPECT_EQ(next.GetDateFrom(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(next.GetDateTo(), EncodeDate(2026, 3, 31));
    next.hide();
}

// A second creation keeps the range, selects the office of the last Next and fills the taxpayer
// anew from the book: edits of the last run are gone.
TEST_F(NewJpkPkpirWindow, ASecondCreationStartsFromTheBookAndTheSavedOffice)
{
    FSettings.JpkPkpirTaxOffice = u"1471"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1471"_s);
    SetRange(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
    // An edit in the field alone. The second Prepare fills the field from the checked book again,
    // while the range set above stays.
    FWnd.EFullName->setText(u"Zmieniona"_s);
    Prepare();
    EXPECT_EQ(FWnd.GetDateFrom(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(FWnd.EFullName->text(), u"Sklep \"Łąka\" & syn"_s);
    // An unknown code selects nothing and reads back as empty, which "Dalej >>" refuses; the bad
    // code does not get into a file.
    FSettings.JpkPkpirTaxOffice = u"9999"_s; // not in the code list
    Prepare();
    EXPECT_TRUE(FWnd.GetTaxOfficeCode().isEmpty());
}

// Saves a picture of each of the two pages and states no expectation of its own. The office is
// selected so that its field is shown filled.
TEST_F(NewJpkPkpirWindow, Screenshot)
{
    Prepare();
    FWnd.JpkTaxOfficeFrame->SelectValue(TMultiVar(u"1471"_s));
    FWnd.show();
    SaveScreenshot(FWnd, u"NewJpkPkpirWnd"_s);
    FWnd.PageControl->setCurrentWidget(FWnd.TSCompany);
    SaveScreenshot(FWnd, u"NewJpkPkpirWnd_Company"_s);
    FWnd.hide();
}

// ---- The JPK_VAT window.

class NewJpkVatWindow : public RecordListTest
{
protected:
    // Here the taxpayer comes from the settings and not from a book, so the settings hold all that
    // "Utwórz" asks a person for. A test that does not change them gets through without a
    // question.
    void SetUp() override
    {
        RecordListTest::SetUp();
        FSettings.CompanyVatid = u"1111111111"_s;
        FSettings.CompanyFirstName = u"Jan"_s;
        FSettings.CompanyLastName = u"Kowalski"_s;
        FSettings.CompanyEmail = u"firma@example.com"_s;
        FWnd.ReadBooks = [] {
            // Two VAT books of the period's year, one of that year without VAT and one VAT book of
            // the next year: the list and the checks each have something to leave out.
            return MakeBooks({{1, 2024, true, "Sklep"},
                              {2, 2024, true, "Hurtownia"},
                              {3, 2024, false, "Bez VAT"},
                              {4, 2025, true, "Sklep 2025"}});
        };
        SetPeriod(2024, 3);
    }
    // Works on the monthly fields only; a quarter has its own year and list. The list of months
    // counts from 0, so March, 3, is index 2.
    void SetPeriod(int year, int month)
    {
        FWnd.TaxationPeriodFrame->EYearM->setValue(year);
        FWnd.TaxationPeriodFrame->CBMonth->setCurrentIndex(month - 1);
    }
    void Prepare()
    {
        FWnd.Prepare();
        FWnd.SetSelectedBooks(&FBooks);
    }

    TMySettings FSettings;
    TNewJpkVatWnd FWnd{FUi, FCalendar, FSettings};
    TBooksList FBooks;
};

TEST_F(NewJpkVatWindow, TheVatBooksOfThePeriodsYearAreCheckedAndAllHandedOver)
{
    Prepare();
    EXPECT_EQ(FWnd.BooksFrame->RowCount(), 3); // the book without VAT is not listed
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(FWnd.GetDateFrom(), EncodeDate(2024, 3, 1));
    EXPECT_EQ(FWnd.GetDateTo(), EncodeDate(2024, 3, 31));
    EXPECT_EQ(FWnd.GetPeriodNo(), 3);
    EXPECT_FALSE(FWnd.GetQuarterly());

    // A new year replaces the checks, so books 1 and 2 give way to book 4. The change of the field
    // is enough here; the test calls no handler.
    SetPeriod(2025, 3);
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{4});
    SetPeriod(2024, 3);
    SetPeriod(2024, 5); // the month alone leaves the books as they are
    EXPECT_EQ(Ids(FWnd.BooksFrame->CheckedBooks()), (std::vector<std::uint32_t>{1, 2}));

    FWnd.TaxationPeriodFrame->RBQuarter->click();
    FWnd.TaxationPeriodFrame->EYearQ->setValue(2024);
    // Index 1 is the second quarter, hence period 2 and the dates from 1 April to 30 June.
    FWnd.TaxationPeriodFrame->CBQuarter->setCurrentIndex(1);
    EXPECT_TRUE(FWnd.GetQuarterly());
    EXPECT_EQ(FWnd.GetPeriodNo(), 2);
    EXPECT_EQ(FWnd.GetDateFrom(), EncodeDate(2024, 4, 1));
    EXPECT_EQ(FWnd.GetDateTo(), EncodeDate(2024, 6, 30));

    // No answer is queued, as nothing should be asked: the settings complete the taxpayer and this
    // window accepts more than one book.
    FWnd.BCreate->click();
    EXPECT_EQ(FWnd.result(), kIdOk);
    EXPECT_EQ(Ids(FBooks), (std::vector<std::uint32_t>{1, 2}));
}

// In December the window opens on April, the books' last month with entries; after a file of
// March a new window (as after a restart) opens on March.
TEST_F(NewJpkVatWindow, OpensOnTheLastMonthWithEntriesThenOnTheMonthChosen)
{
    FUi.SetNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    {
        TNewJpkVatWnd first(FUi, FCalendar, FSettings);
        first.ReadBooks = BooksUpToApril;
        first.Prepare();
        first.SetSelectedBooks(&FBooks);
        first.show();
        EXPECT_EQ(first.GetDateFrom(), EncodeDate(2026, 4, 1));
        EXPECT_EQ(Ids(first.BooksFrame->CheckedBooks()), std::vector<std::uint32_t>{7});
        // Index 2 is March, a month without entries in this book, so the next window can only know
        // it from the settings.
        first.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
        first.BCreate->click();
        EXPECT_EQ(first.result(), kIdOk);
        first.hide();
    }
    TNewJpkVatWnd next(FUi, FCalendar, FSettings);
    next.ReadBooks = BooksUpToApril;
    next.Prepare();
    next.show();
    EXPECT_EQ(next.GetDateFrom(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(next.GetPeriodNo(), 3);
    next.hide();
}

TEST_F(NewJpkVatWindow, NoCheckedBookDisablesCreate)
{
    // No book is of 2030, so Prepare finds nothing to check.
    SetPeriod(2030, 1);
    Prepare();
    EXPECT_FALSE(FWnd.BCreate->isEnabled());
    // Called directly because click() does nothing on a disabled button. This way the test shows
    // that the handler itself also stops when no book is checked.
    FWnd.BCreateClick(); // nothing happens
    EXPECT_NE(FWnd.result(), kIdOk);
    EXPECT_TRUE(FUi.Questions().empty());
}

// A correction's number is what the file takes, 1 to 999: "Korekta" with 0, or with one past the
// top, is refused beside the field, which names the top, never cut to what an int holds.
TEST_F(NewJpkVatWindow, TheCorrectionNumberIsWhatTheFileTakes)
{
    Prepare();
    FWnd.show();
    EXPECT_FALSE(FWnd.IsCorrection());
    EXPECT_FALSE(FWnd.CBCorrectionNo->isEnabled());
    EXPECT_EQ(FWnd.GetCorrectionNo(), 1); // passed with a first filing too
    FWnd.RBCorrection->click();
    EXPECT_TRUE(FWnd.IsCorrection());
    EXPECT_TRUE(FWnd.CBCorrectionNo->isEnabled());
    QLineEdit& number = *FWnd.CBCorrectionNo->lineEdit();
    // Zero can mark a refusal because it is no valid number. 2147483648 is one more than a 32-bit
    // int holds, and still gets the same message as 1000. Too large names the top, too small the
    // bottom, and an empty field the whole range.
    const struct
    {
        const char16_t* Typed;
        int Taken;              // 0: refused
        const char16_t* Reason; // what the refusal says
    } kCases[] = {{u"3", 3, nullptr},
                  {u"999", 999, nullptr},
                  {u"1000", 0, u"najwyżej 999"},
                  {u"2147483648", 0, u"najwyżej 999"},
                  {u"0", 0, u"najmniej 1"},
                  {u"", 0, u"od 1 do 999"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        TypeOver(number, QString::fromUtf16(c.Typed));
        if (number.text().isEmpty() != QString::fromUtf16(c.Typed).isEmpty())
            QTest::keyClick(&number, Qt::Key_Backspace); // nothing typed over the selection
        TInputGuard& guard = *TInputGuard::Of(number);
        // Typing alone does not judge the text. The guard has to settle first, or Refusal would
        // not yet speak of this case.
        guard.Settle();
        if (c.Taken) {
            EXPECT_TRUE(guard.Refusal().isEmpty()) << guard.Refusal().toStdString();
            EXPECT_EQ(FWnd.GetCorrectionNo(), c.Taken);
            continue;
        }
        EXPECT_TRUE(guard.Refusal().contains(QString::fromUtf16(c.Reason)))
            << guard.Refusal().toStdString();
        // Reading a refused number shows a message before it throws, so an answer has to be
        // waiting.
        FUi.AnswerMessage(kIdOk);
        EXPECT_THROW(FWnd.GetCorrectionNo(), TActionStop);
        guard.Restore();
    }
    FWnd.RBDeclaration->click();
    EXPECT_FALSE(FWnd.CBCorrectionNo->isEnabled());
    FWnd.hide();
}

// A correction number typed with a letter or a sign is refused, never read by its digits:
// "Utwórz" stops on it; a first filing, which has no number, gives the number back.
TEST_F(NewJpkVatWindow, ATypedCorrectionNumberIsTakenWholeOrRefused)
{
    Prepare();
    FWnd.show();
    SetPeriod(2024, 3);
    FWnd.RBCorrection->click();
    QLineEdit& number = *FWnd.CBCorrectionNo->lineEdit();
    // Read by their digits alone these would pass as 12, 3 and 25, each a valid number that nobody
    // typed.
    for (const char16_t* typed : {u"1a2", u"-3", u"2,5"}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        TypeOver(number, QString::fromUtf16(typed));
        // Read by whatever way in, it stops what reads it and names the field.
        FUi.AnswerMessage(kIdOk);
        EXPECT_THROW(FWnd.GetCorrectionNo(), TActionStop);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Nr korekty”"_s));
        // Counted after the direct read, which has asked once already, so the click has to add
        // exactly one more question.
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        FWnd.BCreate->click();
        EXPECT_NE(FWnd.result(), kIdOk);
        EXPECT_EQ(FBooks.GetCount(), 0);
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Nr korekty”"_s))
            << FUi.Questions().back().Text.toStdString();
    }
    // An accepted number, to give the field something to go back to.
    TypeOver(number, u"3"_s);
    TInputGuard::Of(number)->Settle(); // as leaving the field does
    EXPECT_EQ(FWnd.GetCorrectionNo(), 3);
    // Left unsettled on purpose: the switch to a first filing has to drop the bad text by itself,
    // with no message, since no answer is queued.
    TypeOver(number, u"x"_s);
    FWnd.RBDeclaration->click();
    EXPECT_EQ(number.text(), u"3"_s);
    EXPECT_TRUE(TInputGuard::Of(number)->Refusal().isEmpty());
    FWnd.hide();
}

// The taxpayer check asks only for what the taxpayer's kind needs; No keeps the window open on
// its page. The taxpayer's edits reach the record, never the settings.
TEST_F(NewJpkVatWindow, TheTaxpayerCheckAsksForWhatTheKindNeeds)
{
    // A person needs a first and a last name, a partnership its full name, and both need a NIP.
    // The names of the other kind are ignored: a full name does not help a person whose last name
    // is blank. Spaces and tabs count as empty.
    const struct
    {
        bool Partnership;
        const char *FullName, *FirstName, *LastName, *Vatid;
        bool Asks;
    } kCases[] = {
        {false, "", "Jan", "Kowalski", "1111111111", false},
        {true, "Firma Sp. z o.o.", "", "", "1111111111", false},
        {false, "Jan Kowalski", "Jan", " ", "1111111111", true},
        {true, "", "Jan", "Kowalski", "1111111111", true},
        {false, "", "Jan", "Kowalski", " \t", true},
    };
    Prepare();
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.FullName) + "/" + c.LastName + "/" + c.Vatid);
        // One window goes through all the cases. Without this the kIdOk of a passed case would
        // still be there when the next one is refused.
        FWnd.setResult(0);
        // Back to the first page, so that finding the company page afterwards is the work of the
        // check.
        FWnd.PageControl->setCurrentWidget(FWnd.TSGeneral);
        (c.Partnership ? FWnd.RBPartnership : FWnd.RBPerson)->click();
        EXPECT_EQ(FWnd.EFirstName->isEnabled(), !c.Partnership);
        FWnd.EFullName->setText(QString::fromUtf8(c.FullName));
        FWnd.EFirstName->setText(QString::fromUtf8(c.FirstName));
        FWnd.ELastName->setText(QString::fromUtf8(c.LastName));
        FWnd.EVatid->setText(QString::fromUtf8(c.Vatid));
        const std::size_t asked = FUi.Questions().size();
        // Queued only where a question is due; one that comes unexpectedly shows in the count
        // below.
        if (c.Asks)
            FUi.AnswerMessage(kIdNo);
        FWnd.BCreateClick();
        EXPECT_EQ(FUi.Questions().size(), asked + (c.Asks ? 1 : 0));
        EXPECT_EQ(FWnd.result() == kIdOk, !c.Asks);
        if (c.Asks) {
            EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSCompany);
        }
        // The record takes the chosen kind even when the answer No stops the creation.
        EXPECT_EQ(FWnd.GetCompany()->Partnership.GetValue(), c.Partnership);
    }
    // The cases put a blank and an empty last name into the fields. The settings keep theirs, and
    // the Prepare that follows fills the fields from them again.
    EXPECT_EQ(FSettings.CompanyLastName, u"Kowalski"_s);
    Prepare();
    EXPECT_EQ(FWnd.ELastName->text(), u"Kowalski"_s);
    EXPECT_TRUE(FWnd.RBPerson->isChecked());
    EXPECT_EQ(FWnd.EEmail->text(), u"firma@example.com"_s);
}

// The correction is chosen first so that the picture shows its number field enabled.
TEST_F(NewJpkVatWindow, Screenshot)
{
    Prepare();
    FWnd.RBCorrection->click();
    FWnd.show();
    SaveScreenshot(FWnd, u"NewJpkVatWnd"_s);
    FWnd.PageControl->setCurrentWidget(FWnd.TSCompany);
    SaveScreenshot(FWnd, u"NewJpkVatWnd_Company"_s);
    FWnd.hide();
}

// ---- Both creations through their real windows.

class JpkPkpirVatCreation : public RecordListTest
{
protected:
    // Both windows read the same single book, and the result windows are replaced by answers. A
    // failed assertion here keeps the test body from running.
    void SetUp() override
    {
        RecordListTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        FSettings.CompanyVatid = u"1111111111"_s;
        FSettings.CompanyFirstName = u"Jan"_s;
        FSettings.CompanyLastName = u"Kowalski"_s;
        FSettings.JpkPkpirTaxOffice = u"1471"_s;
        FPkpir.ReadBooks = [] { return MakeBooks({{7, 2024, true, "Jan Kowalski"}}); };
        FVat.ReadBooks = FPkpir.ReadBooks;
        // Keeps the report for the test and answers OK. An empty FReport at the end means that
        // nothing was reported, and otherwise its lines go into the failure message.
        FResults.ShowReport = [this](const QStringList& report, QWidget*) {
            FReport = report;
            return kIdOk;
        };
        FResults.ConfirmXml = [](const XsdLines&, QWidget*) { return kIdOk; };
    }
    // The window hands over books with headers only, and this adds the entries the file is made
    // from. It returns nothing because ASSERT_EQ can only be used in a void function.
    static void LoadBooks(TBooksList& books)
    {
        ASSERT_EQ(Ids(books), std::vector<std::uint32_t>{7});
        TBook& book = *books.GetItem(0);
        FillJpkV7Book(book, 2024);
        FillJpkPkpirColumns(book);
    }
    // A file that cannot be opened gives an empty array, which then fails the checks of its
    // contents.
    QByteArray Saved(const QString& name) const
    {
        QFile file(FFolder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TMySettings FSettings;
    TNewJpkPkpirWnd FPkpir{FUi, FCalendar, FSettings};
    TNewJpkVatWnd FVat{FUi, FCalendar, FSettings};
    JpkResultWindows FResults;
    QStringList FReport;
    // The folder and the files written into it are removed with the fixture.
    QTemporaryDir FFolder;
};

TEST_F(JpkPkpirVatCreation, AYearOfTheBookMakesAValidJpkPkpir)
{
    // Runs when Execute shows the parameters window, not here. The answers are queued in the order
    // the creation asks: the window first, then the save dialog. The cast relies on that order.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TNewJpkPkpirWnd&>(dialog);
        w.BeginDateFrame->SetDate(EncodeDate(2024, 1, 1));
        w.BeginDateChanged();
        w.EndDateFrame->SetDate(EncodeDate(2024, 12, 31));
        w.EndDateChanged();
        // Typed after both dates, because a changed date fills the taxpayer from the book again
        // and would overwrite it. The hyphens are gone in the file.
        w.EREGON->setText(u"12-34-56-785"_s);
        w.BNext->click();
        return dialog.result();
    });
    const QString name = u"JPK_PKPIR_2024-01-01_2024-12-31.xml"_s;
    FUi.AnswerSaveFile(FileDialogResult{{FFolder.filePath(name)}});
    TJpkPkpirGui gui({FUi, FPkpir, FResults, &LoadBooks});
    ASSERT_TRUE(gui.Execute(nullptr));
    EXPECT_TRUE(FReport.isEmpty()) << FReport.join(u'\n').toStdString();
    // The last thing asked was the save dialog; this is the name it offered, not the path the
    // script answered with.
    EXPECT_EQ(FUi.Questions().back().File.FileName, name);
    const QByteArray bytes = Saved(name);
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_PKPIR(2)_v1-0.xsd"_s));
    EXPECT_TRUE(bytes.contains(">1111111111<"));
    EXPECT_TRUE(bytes.contains(">123456785<"));
    EXPECT_TRUE(bytes.contains(">Jan Kowalski<"));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(JpkPkpirVatCreation, AMonthOfTheVatBooksMakesAValidJpkVatCorrection)
{
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TNewJpkVatWnd&>(dialog);
        w.TaxationPeriodFrame->EYearM->setValue(2024);
        w.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
        // Chosen before the number is set, as the number field is disabled for a first filing. The
        // 2 set next is what CelZlozenia has to carry.
        w.RBCorrection->click();
        w.CBCorrectionNo->setCurrentText(u"2"_s);
        w.BCreate->click();
        return dialog.result();
    });
    const QString name = u"JPK_VAT_03_2024.xml"_s;
    FUi.AnswerSaveFile(FileDialogResult{{FFolder.filePath(name)}});
    TJpkVatGui gui({FUi, FVat, FResults, &LoadBooks, u"Ledgerline 26.0"_s});
    ASSERT_TRUE(gui.Execute(nullptr));
    EXPECT_TRUE(FReport.isEmpty()) << FReport.join(u'\n').toStdString();
    EXPECT_EQ(FUi.Questions().back().File.FileName, name);
    const QByteArray bytes = Saved(name);
    EXPECT_TRUE(ValidatesAgainstSchema(bytes, u"jpk/Schemat_JPK_VAT(3)_v1-1.xsd"_s));
    EXPECT_TRUE(bytes.contains("<CelZlozenia>2</CelZlozenia>"));
    EXPECT_TRUE(bytes.contains("<PelnaNazwa>Jan Kowalski</PelnaNazwa>"));
    EXPECT_TRUE(bytes.contains("<AdresDostawcy>ul. Długa 1 "));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// JPK_V7 replaced JPK_VAT(3) from October 2020: the window says so for such a period and its
// button leaves it for the JPK_V7 window; no file is made then.
TEST_F(JpkPkpirVatCreation, APeriodFiledThroughJpkV7OffersItsWindow)
{
    FUi.AnswerModal([](QDialog& dialog) {
        auto& w = static_cast<TNewJpkVatWnd&>(dialog);
        // isVisible is false for a child of a hidden window, so without this the notice could not
        // be seen to appear.
        w.show();
        w.TaxationPeriodFrame->EYearM->setValue(2020);
        // Index 8 is September 2020, the last month without the notice, and index 9 is October,
        // the first with it.
        w.TaxationPeriodFrame->CBMonth->setCurrentIndex(8);
        EXPECT_FALSE(w.JpkV7PeriodNotice->isVisible());
        w.TaxationPeriodFrame->CBMonth->setCurrentIndex(9);
        EXPECT_TRUE(w.JpkV7PeriodNotice->isVisible());
        w.JpkV7PeriodNotice->BOpenJpkV7->click();
        w.hide();
        return dialog.result();
    });
    bool opened = false;
    // The last part is called when the user goes over to the other window. Execute still returns
    // false, and no save answer is queued because no file should be asked for.
    TJpkVatGui gui({FUi, FVat, FResults, &LoadBooks, u"Ledgerline 26.0"_s, [&] { opened = true; }});
    EXPECT_FALSE(gui.Execute(nullptr));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
