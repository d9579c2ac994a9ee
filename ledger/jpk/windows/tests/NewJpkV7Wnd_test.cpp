// The JPK_V7 parameters window: the period and scope keep each other in step, the books follow
// the year, the taxpayer check asks, the lump-sum records start in 2026, and the JPK_V7 values
// of the settings come and go.
#include "AppSettings.h"
#include "Book.h"
#include "BookPickFrames.h"
#include "EwBook.h"
#include "EwBooksFrame.h"
#include "JpkTaxOfficeFrame.h"
#include "JpkV7ScopeFrm.h"
#include "ListFrameTestSupport.h"
#include "NewJpkV7Wnd.h"
#include "TDateFrame.h"
#include "TaxationPeriodFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

class NewJpkV7Window : public RecordListTest
{
protected:
    void SetUp() override
    {
        RecordListTest::SetUp();
        FSettings.CompanyVatid = u"1111111111"_s;
        FSettings.CompanyFirstName = u"Jan"_s;
        FSettings.CompanyLastName = u"Kowalski"_s;
        FSettings.CompanyEmail = u"firma@example.com"_s;
        FSettings.CompanyBirthDate = EncodeDate(1980, 5, 1);
        FSettings.JpkV7Email = u"jpk@example.com"_s;
        FWnd.ReadBooks = [] {
            auto books = std::make_unique<TBooksList>();
            for (const auto& [id, year, vat] :
                 {std::tuple{1u, 2024, true}, {2u, 2025, true}, {3u, 2025, false}}) {
                TBook& book = *books->CreateItem();
                book.SetId(id);
                book.Year.SetValue(year);
                book.VatTaxable.SetValue(vat);
            }
            return books;
        };
        FWnd.ReadEwBooks = [] {
            auto records = std::make_unique<TEwBooksList>();
            for (const auto& [id, year] : {std::pair{11u, 2025}, {12u, 2026}}) {
                TEwBook& record = *records->CreateItem();
                record.SetId(id);
                record.Year.SetValue(year);
            }
            return records;
        };
    }
    // As the driver does: prepared once, the lists set before each showing.
    void Prepare()
    {
        FWnd.Prepare();
        FWnd.SetSelectedLists(&FBooks, &FEwBooks);
    }
    void SetPeriod(int year, int month)
    {
        FWnd.TaxationPeriodFrame->EYearM->setValue(year);
        FWnd.TaxationPeriodFrame->CBMonth->setCurrentIndex(month - 1);
    }

    TMySettings FSettings;
    TNewJpkV7Wnd FWnd{FUi, FCalendar, FSettings};
    TBooksList FBooks;
    TEwBooksList FEwBooks;
};

TEST_F(NewJpkV7Window, ThePeriodModeAndTheScopeFollowEachOther)
{
    EXPECT_EQ(FWnd.GetScope(), 3);
    EXPECT_FALSE(FWnd.TaxationPeriodFrame->IsQuarterly());
    FWnd.JpkV7ScopeFrame->SetValue(5);
    FWnd.OnScopeChanged();
    EXPECT_TRUE(FWnd.TaxationPeriodFrame->IsQuarterly());
    FWnd.TaxationPeriodFrame->RBMonth->click();
    EXPECT_EQ(FWnd.GetScope(), 3);
    FWnd.JpkV7ScopeFrame->SetValue(1);
    FWnd.TaxationPeriodFrame->RBQuarter->click();
    EXPECT_EQ(FWnd.GetScope(), 8);
    EXPECT_TRUE(FWnd.TaxationPeriodFrame->IsQuarterly());
}

TEST_F(NewJpkV7Window, TheBooksOfThePeriodsYearAreCheckedAndHandedOverById)
{
    SetPeriod(2024, 5);
    Prepare();
    EXPECT_EQ(FWnd.BooksFrame->RowCount(), 2); // the book without VAT is not listed
    ASSERT_EQ(FWnd.BooksFrame->CheckedBooks().size(), 1u);
    EXPECT_EQ(FWnd.BooksFrame->CheckedBooks()[0]->Id(), 1u);
    SetPeriod(2025, 5);
    ASSERT_EQ(FWnd.BooksFrame->CheckedBooks().size(), 1u);
    EXPECT_EQ(FWnd.BooksFrame->CheckedBooks()[0]->Id(), 2u);
    EXPECT_TRUE(FWnd.BCreate->isEnabled());
    FWnd.BCreate->click();
    EXPECT_EQ(FWnd.result(), 1);
    ASSERT_EQ(FBooks.GetCount(), 1);
    EXPECT_EQ(FBooks.GetItem(0)->Id(), 2u);
    EXPECT_EQ(FWnd.GetDateFrom(), EncodeDate(2025, 5, 1));
    EXPECT_EQ(FWnd.GetPeriodNo(), 5);
}

// In December the window opens on April, the last month with entries of the books and records;
// after a file of March made from the lump-sum records, a new window (as after a restart) opens
// on March with the records as its source.
TEST_F(NewJpkV7Window, OpensOnTheLastMonthWithEntriesThenOnTheMonthAndSourceChosen)
{
    FUi.SetNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
    const auto readBooks = [] {
        auto books = std::make_unique<TBooksList>();
        TBook& book = *books->CreateItem();
        book.SetId(5);
        book.Year.SetValue(2026);
        book.VatTaxable.SetValue(true);
        for (const int month : {1, 4})
            book.Months->FindMonth(month)->Items->CreateItem();
        return books;
    };
    const auto readRecords = [] {
        auto records = std::make_unique<TEwBooksList>();
        TEwBook& record = *records->CreateItem();
        record.SetId(12);
        record.Year.SetValue(2026);
        record.Months->FindMonth(2)->Items->CreateItem();
        return records;
    };
    {
        TNewJpkV7Wnd first(FUi, FCalendar, FSettings);
        first.ReadBooks = readBooks;
        first.ReadEwBooks = readRecords;
        first.Prepare();
        first.SetSelectedLists(&FBooks, &FEwBooks);
        first.show();
        EXPECT_EQ(first.GetDateFrom(), EncodeDate(2026, 4, 1));
        EXPECT_EQ(first.GetBooksKind(), 0);
        first.TaxationPeriodFrame->CBMonth->setCurrentIndex(2);
        first.SBEwBooks->click();
        ASSERT_TRUE(first.BCreate->isEnabled());
        first.BCreate->click();
        EXPECT_EQ(first.result(), 1);
        first.hide();
    }
    TNewJpkV7Wnd next(FUi, FCalendar, FSettings);
    next.ReadBooks = readBooks;
    next.ReadEwBooks = readRecords;
    next.Prepare();
    next.show();
    EXPECT_EQ(next.GetDateFrom(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(next.GetBooksKind(), 1);
    EXPECT_TRUE(next.EwBooksFrame->isVisible());
    next.hide();
}

TEST_F(NewJpkV7Window, LumpSumRecordsStartIn2026)
{
    SetPeriod(2025, 1);
    Prepare();
    FWnd.SBEwBooks->click();
    EXPECT_EQ(FWnd.GetBooksKind(), 1);
    EXPECT_TRUE(FWnd.EwBooksFrame->isVisibleTo(&FWnd));
    EXPECT_FALSE(FWnd.BooksFrame->isVisibleTo(&FWnd));
    EXPECT_TRUE(FWnd.BCreate->isEnabled()); // the record of 2025 is checked
    FUi.AnswerMessage(kIdOk);
    FWnd.BCreate->click();
    EXPECT_NE(FWnd.result(), 1);
    EXPECT_EQ(FEwBooks.GetCount(), 0);
    EXPECT_EQ(FUi.Questions().back().Text,
              u"Jeśli źródłem danych jest ewidencja ryczałtu, najwcześniejszy możliwy do wyboru "
              "rok to 2026."_s);

    SetPeriod(2026, 1);
    FWnd.BCreate->click();
    EXPECT_EQ(FWnd.result(), 1);
    ASSERT_EQ(FEwBooks.GetCount(), 1);
    EXPECT_EQ(FEwBooks.GetItem(0)->Id(), 12u);

    SetPeriod(2030, 1); // nothing of that year: nothing to go on with
    EXPECT_FALSE(FWnd.BCreate->isEnabled());
    FWnd.SBBooks->click();
    SetPeriod(2025, 1);
    EXPECT_TRUE(FWnd.BCreate->isEnabled());
}

TEST_F(NewJpkV7Window, IncompleteTaxpayerDataAskOverTheTaxpayerPage)
{
    FSettings.JpkV7Email.clear();
    SetPeriod(2025, 3);
    Prepare();
    // First use: the e-mail is the JPK_V7 one of the settings, empty, not the company's.
    EXPECT_TRUE(FWnd.EEmail->text().isEmpty());
    FWnd.EEmail->setText(u" jpk@example.com "_s);
    FWnd.ELastName->clear();
    FUi.AnswerMessage(kIdNo);
    FWnd.BCreate->click();
    EXPECT_NE(FWnd.result(), 1);
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSCompany);
    EXPECT_EQ(FUi.Questions().back().Flags, 52u);
    FUi.AnswerMessage(kIdYes);
    FWnd.BCreate->click();
    EXPECT_EQ(FWnd.result(), 1);
    EXPECT_EQ(FSettings.JpkV7Email, u"jpk@example.com"_s);
    EXPECT_EQ(FWnd.GetCompany()->Email.GetAsString(), u"jpk@example.com"_s);

    // A partnership needs its full name only.
    FWnd.RBPartnership->click();
    EXPECT_TRUE(FWnd.EFullName->isEnabled());
    EXPECT_FALSE(FWnd.ELastName->isEnabled());
    FWnd.EFullName->setText(u"Firma Sp. z o.o."_s);
    const std::size_t asked = FUi.Questions().size();
    FWnd.BCreate->click();
    EXPECT_EQ(FUi.Questions().size(), asked);
    EXPECT_TRUE(FWnd.GetCompany()->Partnership.GetValue());
}

TEST_F(NewJpkV7Window, TheTaxOfficeComesFromTheSettingsWhenItIsInTheList)
{
    FSettings.JpkV7TaxOffice = u"1471"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1471"_s);
    FSettings.JpkV7TaxOffice = u"9999"_s;
    Prepare();
    EXPECT_TRUE(FWnd.GetTaxOfficeCode().isEmpty());
    // Settings that name the office as a person writes it.
    FSettings.JpkV7TaxOffice = u"Pierwszy Urząd Skarbowy w Rzeszowie"_s;
    Prepare();
    EXPECT_EQ(FWnd.GetTaxOfficeCode(), u"1816"_s);
    EXPECT_EQ(FWnd.JpkTaxOfficeFrame->CBDictionary->currentText(),
              u"1816 - PIERWSZY URZĄD SKARBOWY W RZESZOWIE"_s);
}

// The phone of the declarations' settings is offered until a JPK_V7 keeps its own.
TEST_F(NewJpkV7Window, OffersTheDeclarationsPhoneUntilItKeepsItsOwn)
{
    FSettings.Vat7Phone = u"42 123 45 67"_s;
    Prepare();
    EXPECT_EQ(FWnd.EPhone->text(), u"42 123 45 67"_s);
    FSettings.JpkV7Phone = u"600100200"_s;
    Prepare();
    EXPECT_EQ(FWnd.EPhone->text(), u"600100200"_s);
}

// The birth date can be typed; an impossible one stops "Dalej >>" on its field, named, and the
// settings keep nothing of the attempt.
TEST_F(NewJpkV7Window, ARefusedBirthDateStopsDalej)
{
    Prepare();
    FWnd.show();
    SetPeriod(2025, 3);
    QLineEdit& date = *FWnd.BirthDateFrame->EDate;
    EXPECT_FALSE(date.isReadOnly());
    ShowPageOf(date);
    TypeOver(date, u"31.06.1979"_s);
    EXPECT_EQ(date.text(), u"31.06.1979"_s);
    FUi.AnswerMessage(kIdOk);
    FWnd.BCreate->click();
    EXPECT_NE(FWnd.result(), 1);
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Data urodzenia"_s))
        << FUi.Questions().back().Text.toStdString();
    EXPECT_EQ(FWnd.PageControl->currentWidget(), FWnd.TSCompany);
    EXPECT_EQ(FBooks.GetCount(), 0);
    EXPECT_EQ(FSettings.JpkV7Email, u"jpk@example.com"_s);
    TypeOver(date, u"30.06.1979"_s);
    FWnd.BCreate->click();
    EXPECT_EQ(FWnd.result(), 1);
    EXPECT_EQ(FWnd.GetCompany()->BirthDate.GetValue(), EncodeDate(1979, 6, 30));
    FWnd.hide();
}

} // namespace
