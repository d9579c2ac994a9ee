// The lump-sum record windows driven as a user drives them, on a real ledger store: the record
// window over its months, the month buttons, printing, the search, the properties dialog and the
// books list of records, with the rate and view frames and the records check list.
#include "BookTestSupport.h"
#include "CalendarWnd.h"
#include "CloseCheck.h"
#include "CompanyFrame.h"
#include "DefaultEwRateFrame.h"
#include "EwBookFrame.h"
#include "EwBookItemsViewModeFrame.h"
#include "EwBookPropertiesWnd.h"
#include "EwBookSettings.h"
#include "EwBookWnd.h"
#include "EwBooksFrame.h"
#include "InputGuard.h"
#include "LibraryUnits.h"
#include "LocaleScope.h"
#include "PartnerWnd.h"
#include "PartnersFrame.h"
#include "PrintingTestEnvironment.h"
#include "TypedFieldsCheck.h"
#include "WindowsTestSupport.h"

#include "BookFrame.h"
#include "BookItemsFrame.h"
#include "BookMonthsFrame.h"
#include "BookPropertiesWnd.h"
#include "BookSettings.h"
#include "BookWnd.h"
#include "BookWndLogic.h"
#include "BooksListWnd.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "Partner.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "Stream.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

class EwBookWindowScenarios : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
        // The check list's row colours come from the maker's library.
        if (!Pixkit().IsBound())
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
    }

    void SetUp() override
    {
        RecreateSettings();
        UseLedgerFactory();
        FUi.SetNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        ApplicationPrinter().setPageSize(QPageSize(QPageSize::A4));
    }

    // The new record's properties shown on their partners page, the record a partnership whose
    // partners hold these shares (fractions of 1).
    void ShowPartnersOf(TEwBook& record, const std::vector<double>& shares)
    {
        record.Company->Partnership.SetValue(true);
        for (const double share : shares) {
            TPartner& partner = *record.Company->Partners->CreateItem();
            partner.SetInserted(true);
            partner.Share.SetValue(share);
        }
        FProperties.Book = &record;
        FProperties.Prepare();
        FProperties.setResult(0);
        FProperties.show();
        FProperties.PGC->setCurrentWidget(FProperties.TSPartners);
    }

    // A stored 2026 record kept from February: March and April open with entries.
    std::uint32_t StoreRecord()
    {
        TEwBook record;
        record.Year.SetValue(2026);
        record.FirstMonth.SetValue(2);
        record.Company->FullName.SetAsString(u"Usługi Żółw"_s);
        record.Months->FindMonth(1)->Status.SetValue(TEwBookMonth::NotApplicable);
        const char16_t* names[] = {u"Hurtownia Łódź", u"Jan Nowak", u"Żabka Polska"};
        for (int month : {3, 4}) {
            TEwBookMonth& m = *record.Months->FindMonth(month);
            m.Status.SetValue(TEwBookMonth::Open);
            for (int i = 0; i < 3; ++i) {
                TEwBookItem& e = *m.Items->CreateItem();
                e.SetInserted(true);
                e.RevenueDate.SetValue(EncodeDate(2026, month, 2 + i));
                e.BookingDate.SetValue(EncodeDate(2026, month, 2 + i));
                e.DocumentSeqNo.SetAsString(u"FV/%1/%2/2026"_s.arg(i + 1).arg(month));
                e.KsefNo.SetAsString(u"5260001234-202603%1-AB"_s.arg(i));
                e.CustomerObject->Name.SetAsString(QString::fromUtf16(names[i]));
                e.CustomerObject->VatId.SetAsString(u"525-000-12-3%1"_s.arg(i));
                e.Amounts->SetAmountAtRate(FloatToCurr(100.0 * (i + 1)), kLumpSumRates[i]);
            }
        }
        record.Insert();
        record.Months->RenumberItems();
        StoreWholeEwBook(record);
        return record.Id();
    }

    std::unique_ptr<TEwBookWnd> OpenRecord(std::uint32_t id)
    {
        auto wnd = std::make_unique<TEwBookWnd>(FServices, FUi, FPrinting, FSignature, FProperties);
        wnd->ObjectId = id;
        wnd->UpdateControls(TObjectBaseWnd::kOwnObject);
        wnd->resize(1280, 600);
        return wnd;
    }

    static std::unique_ptr<TEwBook> Stored(std::uint32_t id)
    {
        auto record = std::make_unique<TEwBook>();
        record->SetId(id);
        record->Retrieve(0);
        return record;
    }

    LedgerDatabase FDb;
    ScriptedUi FUi;
    ScriptedBookServices FServices;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TCalendarWnd FCalendar;
    TPartnerWnd FPartnerWnd{FUi, FCalendar};
    TEwBookPropertiesWnd FProperties{FUi, FCalendar, FPartnerWnd};
};

// The lump-sum record's window, on each page with its partners shown: a refused text in any of its
// fields moves nothing of the window, its note standing beside the field, and the partners grid
// shows its captions and names whole.
TEST_F(EwBookWindowScenarios, RefusalNotesMoveNothingAndPartnersShowWhole)
{
    TEwBook record;
    record.Company->Partnership.SetValue(true);
    const char16_t* names[][2] = {{u"Tadeusz", u"Żółkiewski-Brzęczyszczykiewicz"},
                                  {u"Małgorzata", u"Kowalska"}};
    for (const auto& [first, last] : names) {
        TPartner& partner = *record.Company->Partners->CreateItem();
        partner.SetInserted(true);
        partner.Share.SetValue(0.5);
        partner.FirstName.SetAsString(QString::fromUtf16(first));
        partner.LastName.SetAsString(QString::fromUtf16(last));
    }
    FProperties.Book = &record;
    FProperties.Prepare();
    FProperties.setResult(0);
    FProperties.show();
    FProperties.PGC->setCurrentWidget(FProperties.TSPartners);
    QApplication::processEvents();
    SaveScreenshot(FProperties, u"ew-book-properties-partners"_s);
    TSmartListView& grid = *FProperties.PartnersFrame->ListView;
    for (int column = 1; column < grid.Columns().ColumnCount(); ++column) {
        const QHeaderView& header = *grid.horizontalHeader();
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
        for (int row = 0; row < grid.Columns().Count(); ++row) {
            const QString text = grid.Columns().BuildValueStr(grid.Columns().Items(row), column);
            EXPECT_GE(header.sectionSize(column), grid.fontMetrics().horizontalAdvance(text))
                << text.toStdString();
        }
    }
    int fields = 0;
    const std::vector<TypedFieldFinding> findings =
        CheckRefusalNotes(FProperties, u"ew-book-properties-note"_s, &fields);
    EXPECT_GE(fields, 1);
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings).toStdString();
    FProperties.hide();
    FProperties.Book = nullptr;
}

TEST_F(EwBookWindowScenarios, RatePickerAndViewFrame)
{
    TDefaultEwRateFrame rates;
    ASSERT_EQ(rates.CBRates->count(), 9);
    for (const double rate : kLumpSumRates) {
        rates.SetRate(rate);
        EXPECT_EQ(rates.GetRate(), rate);
    }
    rates.SetRate(12.5);
    EXPECT_EQ(rates.CBRates->currentText(), u"12,5%"_s);
    for (const double other : {12.50001, 0.0, 20.0}) {
        rates.SetRate(other);
        EXPECT_EQ(rates.CBRates->currentText(), u"3,0%"_s) << other;
    }
    rates.CBRates->setCurrentIndex(-1);
    EXPECT_EQ(rates.GetRate(), 3.0);

    TEwBook record;
    TEwBookItemsViewModeFrame view;
    int changes = 0;
    view.OnChange = [&](TEwBookItemsViewModeFrame* sender) {
        EXPECT_EQ(sender, &view);
        ++changes;
    };
    view.Book = &record;
    record.VatTaxable.SetValue(false);
    view.CBOptions->setCurrentIndex(1);
    view.Reset();
    EXPECT_FALSE(view.CBOptions->isEnabled());
    EXPECT_EQ(view.CBOptions->currentText(), u"Ryczałt"_s);
    EXPECT_EQ(view.GetViewMode(), 2);
    record.VatTaxable.SetValue(true);
    view.CBOptions->setCurrentIndex(1);
    EXPECT_EQ(view.GetViewMode(), 1);
    view.Reset();
    EXPECT_TRUE(view.CBOptions->isEnabled());
    EXPECT_EQ(view.GetViewMode(), 2);
    view.CBOptions->setCurrentIndex(-1);
    EXPECT_EQ(view.GetViewMode(), 0);
    emit view.CBOptions->activated(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(EwBookWindowScenarios, RecordsCheckList)
{
    TEwBooksList records;
    struct Row
    {
        int year;
        bool vat;
        const char16_t* name;
    };
    const Row rows[] = {{2025, true, u"Alfa"},
                        {2026, true, u"Beta"},
                        {2026, false, u"Gamma"},
                        {2026, true, u"Delta"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        TEwBook& r = *records.CreateItem();
        r.SetId(std::uint32_t(i + 1));
        r.Year.SetValue(rows[i].year);
        r.VatTaxable.SetValue(rows[i].vat);
        r.Company->FullName.SetAsString(QString::fromUtf16(rows[i].name));
    }
    TEwBooksFrame frame(FUi);
    frame.resize(400, 200);
    frame.VatOnly = true;
    EXPECT_EQ(frame.SetList(&records), &records);
    frame.RefreshList();
    SmartListModel& items = frame.ListView->Items();
    ASSERT_EQ(items.Count(), 3); // the record without VAT gets no row
    EXPECT_EQ(items.Items(1).GetValues(1), u"Beta"_s);
    EXPECT_EQ(items.Items(1).GetValues(2), u"2026"_s);

    frame.CheckYear(2026);
    EXPECT_EQ(frame.GetCheckedCount(), 2);
    EXPECT_FALSE(items.Items(0).GetChecked());
    frame.CheckYear(2031);
    EXPECT_EQ(frame.GetCheckedCount(), 0);

    // One record: the rows before it are unticked, the rows after it keep their marks.
    items.Items(0).SetChecked(true);
    items.Items(2).SetChecked(true);
    frame.CheckRecord(2);
    EXPECT_FALSE(items.Items(0).GetChecked());
    EXPECT_TRUE(items.Items(1).GetChecked());
    EXPECT_TRUE(items.Items(2).GetChecked());

    // A list of another class is refused and the shown list stays.
    TBooksList books;
    EXPECT_EQ(frame.SetList(&books), nullptr);
    frame.RefreshList();
    EXPECT_EQ(frame.ListView->Items().Count(), 3);
}

TEST_F(EwBookWindowScenarios, OpensTodaysMonthWithItsButtons)
{
    const std::uint32_t id = StoreRecord();
    auto wnd = OpenRecord(id);
    EXPECT_EQ(wnd->windowTitle(), u"Ewidencja ryczałtu za miesiąc marzec 2026 r."_s);
    EXPECT_EQ(wnd->BookMonthsFrame->StatusText(2), u"[otwarty]"_s);
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.RowTexts(0)[1], u"1"_s);
    EXPECT_TRUE(wnd->BCloseMonth->isVisibleTo(wnd.get()));
    EXPECT_TRUE(wnd->BDeleteMonth->isVisibleTo(wnd.get()));
    EXPECT_FALSE(wnd->BAddMonth->isVisibleTo(wnd.get()));
    EXPECT_FALSE(wnd->AAnnualReport->isEnabled());
    EXPECT_FALSE(wnd->AZUS->isEnabled());
    wnd->show();
    SaveScreenshot(*wnd, u"ew-book-window"_s);

    struct Case
    {
        int index;
        bool add, open, close, del, print;
        QString caption;
    };
    const Case cases[] = {
        {0, false, false, false, false, false, u"styczeń"_s}, // before the first month
        {4, true, false, false, false, true, u"maj"_s},       // never booked
        {8, true, false, false, false, true, u"wrzesień"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        wnd->BookMonthsFrame->CBMonths->setCurrentIndex(c.index);
        wnd->MonthSelected();
        EXPECT_EQ(wnd->BAddMonth->isVisibleTo(wnd.get()), c.add);
        EXPECT_EQ(wnd->BOpenMonth->isVisibleTo(wnd.get()), c.open);
        EXPECT_EQ(wnd->BCloseMonth->isVisibleTo(wnd.get()), c.close);
        EXPECT_EQ(wnd->BDeleteMonth->isVisibleTo(wnd.get()), c.del);
        EXPECT_EQ(wnd->BPrint->isEnabled(), c.print);
        EXPECT_EQ(wnd->BPreview->isEnabled(), c.print);
        EXPECT_EQ(wnd->BPdf->isEnabled(), c.print);
        EXPECT_EQ(wnd->windowTitle(),
                  u"Ewidencja ryczałtu za miesiąc "_s + c.caption + u" 2026 r."_s);
        EXPECT_EQ(grid.RowCount(), 0);
    }

    // The VAT view only for a record kept with VAT; switching shows the same month anew.
    EXPECT_TRUE(wnd->EwBookItemsViewModeFrame->CBOptions->isEnabled());
    wnd->BookMonthsFrame->CBMonths->setCurrentIndex(3);
    wnd->MonthSelected();
    wnd->EwBookItemsViewModeFrame->CBOptions->setCurrentIndex(1);
    wnd->ViewModeChanged();
    EXPECT_EQ(grid.Logic().ViewMode(), BookItemsView::Vat);
    EXPECT_EQ(grid.RowCount(), 3);
    SaveScreenshot(*wnd, u"ew-book-window-vat-view"_s);
}

// A record begun in April with nothing booked yet opens on April, never on a month before it.
TEST_F(EwBookWindowScenarios, ANewRecordOpensOnItsFirstMonth)
{
    TEwBook record;
    record.Year.SetValue(2026);
    record.FirstMonth.SetValue(4);
    for (int month = 1; month < 4; ++month)
        record.Months->FindMonth(month)->Status.SetValue(TEwBookMonth::NotApplicable);
    record.Insert();
    StoreWholeEwBook(record);
    auto wnd = OpenRecord(record.Id());
    EXPECT_EQ(wnd->SelectedMonthNumber(), 4);
    EXPECT_EQ(wnd->windowTitle(), u"Ewidencja ryczałtu za miesiąc kwiecień 2026 r."_s);
}

TEST_F(EwBookWindowScenarios, MonthStatusChangesAreStoredAtOnce)
{
    const std::uint32_t id = StoreRecord();
    auto wnd = OpenRecord(id);
    const int saves = FServices.Saves;

    FUi.AnswerMessage(7); // No changes nothing
    wnd->BCloseMonthClick();
    EXPECT_EQ(wnd->Book->Months->FindMonth(3)->Status.GetValue(), 3u);
    EXPECT_EQ(FServices.Saves, saves);

    FUi.AnswerMessage(6);
    wnd->BCloseMonthClick();
    EXPECT_EQ(wnd->BookMonthsFrame->StatusText(2), u"[zakończony]"_s);
    EXPECT_TRUE(wnd->BOpenMonth->isVisibleTo(wnd.get()));
    EXPECT_FALSE(wnd->BookItemsFrame->AAddEwRevenue->isEnabled());
    EXPECT_EQ(Stored(id)->Months->FindMonth(3)->Status.GetValue(), 4u);
    FUi.AnswerMessage(6);
    wnd->BOpenMonthClick();
    EXPECT_EQ(Stored(id)->Months->FindMonth(3)->Status.GetValue(), 3u);

    // May, never booked, opens for booking.
    wnd->BookMonthsFrame->CBMonths->setCurrentIndex(4);
    wnd->MonthSelected();
    FUi.AnswerMessage(6);
    wnd->BAddMonthClick();
    EXPECT_EQ(Stored(id)->Months->FindMonth(5)->Status.GetValue(), 3u);
    EXPECT_TRUE(wnd->BCloseMonth->isVisibleTo(wnd.get()));

    // Clearing March removes its entries and numbers April's from 1.
    wnd->BookMonthsFrame->CBMonths->setCurrentIndex(2);
    wnd->MonthSelected();
    FUi.AnswerMessage(6);
    wnd->BDeleteMonthClick();
    EXPECT_EQ(wnd->BookItemsFrame->RowCount(), 0);
    EXPECT_TRUE(wnd->BAddMonth->isVisibleTo(wnd.get()));
    const auto stored = Stored(id);
    EXPECT_EQ(stored->Months->FindMonth(3)->Status.GetValue(), 2u);
    EXPECT_EQ(stored->Months->FindMonth(3)->Items->GetActiveCount(), 0);
    const TEwBookItemsList& april = *stored->Months->FindMonth(4)->Items;
    ASSERT_EQ(april.GetActiveCount(), 3);
    EXPECT_EQ(april.GetItem(0)->ItemPos.GetValue(), 1);
    EXPECT_EQ(FServices.Saves, saves + 4);
    ASSERT_EQ(FUi.Questions().size(), 5u);
    EXPECT_TRUE(FUi.Questions()[4].Text.startsWith(u"Ta operacja usunie wszystkie wpisy"_s));
}

// The open record follows what another window commits to it, on the entry stood on.
TEST_F(EwBookWindowScenarios, AnEntryAddedElsewhereShowsInTheOpenRecord)
{
    const std::uint32_t id = StoreRecord();
    auto wnd = OpenRecord(id);
    wnd->show();
    QCoreApplication::processEvents();
    TBookItemsFrame& grid = *wnd->BookItemsFrame;
    ASSERT_EQ(grid.RowCount(), 3);
    grid.ListView->setCurrentIndex(grid.ListView->model()->index(1, 1));
    const std::uint32_t standing = grid.RowObject(1)->Id();

    const auto record = Stored(id);
    TEwBookItem& entry = *record->Months->FindMonth(3)->Items->CreateItem();
    entry.SetInserted(true);
    entry.RevenueDate.SetValue(EncodeDate(2026, 3, 25));
    entry.BookingDate.SetValue(EncodeDate(2026, 3, 25));
    entry.DocumentSeqNo.SetAsString(u"FV/9/3/2026"_s);
    StoreWholeEwBook(*record);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(grid.RowTexts(3).join(u'|').contains(u"FV/9/3/2026"_s));
    EXPECT_EQ(grid.RowObject(grid.ListView->currentIndex().row())->Id(), standing);
    EXPECT_EQ(wnd->BookMonthsFrame->SelectedIndex(), 2);
}

// March typed out of date order, sorted, the record closed and opened again: March shows under
// its own name and status with its entries in Lp order, and the months keep their statuses.
TEST_F(EwBookWindowScenarios, ASortedMonthReopensUnderItsOwnName)
{
    const std::uint32_t id = StoreRecord();
    {
        auto wnd = OpenRecord(id);
        wnd->BookMonthsFrame->CBMonths->setCurrentIndex(2);
        wnd->MonthSelected();
        TEwBookMonth& march = *wnd->BookMonthsFrame->GetSelectedEwBookMonth();
        for (const int day : {28, 9, 17}) {
            TEwBookItem& e = *march.Items->CreateItem();
            e.SetInserted(true);
            e.RevenueDate.SetValue(EncodeDate(2026, 3, day));
            e.BookingDate.SetValue(EncodeDate(2026, 3, day));
            e.DocumentSeqNo.SetAsString(u"R/%1/03/2026"_s.arg(day));
            e.Amounts->SetAmountAtRate(FloatToCurr(10.0 * day), kLumpSumRates[0]);
        }
        wnd->Book->Months->RenumberItems();
        wnd->SaveRecord();
        wnd->MonthSelected();
        ASSERT_EQ(wnd->BookItemsFrame->RowCount(), 6);
        FUi.AnswerMessage(6);
        wnd->BookItemsFrame->BSort->click();
        wnd->BClose->click();
    }
    auto again = OpenRecord(id);
    again->BookMonthsFrame->CBMonths->setCurrentIndex(2);
    again->MonthSelected();
    const TEwBookMonth* shown = again->BookMonthsFrame->GetSelectedEwBookMonth();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Month.GetValue(), 3);
    const QString statuses[] = {u"[n/d]"_s, u"[pusty]"_s, u"[otwarty]"_s, u"[otwarty]"_s};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(again->BookMonthsFrame->StatusText(row), statuses[row]) << row;
    const TEwBookItemsList& entries = *shown->Items;
    ASSERT_EQ(entries.GetCount(), 6);
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(entries.GetItem(e)->ItemPos.GetValue(), e + 1);
        if (e > 0) {
            EXPECT_LE(entries.GetItem(e - 1)->BookingDate.GetValue(),
                      entries.GetItem(e)->BookingDate.GetValue());
        }
    }
    EXPECT_EQ(Stored(id)->Months->FindMonth(4)->Items->GetItem(0)->ItemPos.GetValue(), 7);
}

TEST_F(EwBookWindowScenarios, PrintsTheMonthOnA4Only)
{
    auto wnd = OpenRecord(StoreRecord());
    wnd->BPreview->click();
    ASSERT_EQ(FPrinting.Calls, QStringList{u"preview"_s});
    EXPECT_TRUE(FPrinting.LastPrecise);
    EXPECT_TRUE(FPrinting.LastScript.join(u'\n').contains(u"FV/2/3/2026"_s));

    ApplicationPrinter().setPageSize(QPageSize(QPageSize::A5));
    FUi.AnswerMessage(1);
    wnd->BPrint->click();
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.contains(u"ewidencję ryczałtu"_s));
    EXPECT_EQ(FPrinting.Calls.size(), 1);
}

TEST_F(EwBookWindowScenarios, SearchByNameNipAndNumbers)
{
    TEwBookItem entry;
    entry.CustomerObject->Name.SetAsString(u"Żabka Polska"_s);
    entry.CustomerObject->VatId.SetAsString(u"PL 525-000-12-34"_s);
    entry.DocumentSeqNo.SetAsString(u"FV/7/2026"_s);
    entry.KsefNo.SetAsString(u"5250001234-20260302-ABCD"_s);
    entry.Remarks.SetAsString(u"Zaliczka"_s);
    struct Case
    {
        std::uint32_t column;
        QString phrase;
        bool found;
    };
    const Case cases[] = {
        {202, u"żABKA"_s, true},      {202, u"Biedronka"_s, false},
        {204, u"5250001234"_s, true}, {204, u"000 12"_s, true},
        {204, u"---"_s, false},       {1276, u"fv/7"_s, true},
        {1277, u"abcd"_s, true},      {1280, u"zalicz"_s, true},
        {235, u"Żabka"_s, false}, // a book column the entry does not have
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryMatchesSearch(entry, c.phrase, c.column), c.found)
            << c.column << " " << c.phrase.toStdString();
}

TEST_F(EwBookWindowScenarios, PropertiesRenumberAndSwitchTheView)
{
    const std::uint32_t id = StoreRecord();
    auto wnd = OpenRecord(id);
    const int saves = FServices.Saves;

    // Cancel changes nothing.
    FUi.AnswerModal(2);
    wnd->AProperties->trigger();
    EXPECT_EQ(FServices.Saves, saves);

    FUi.AnswerModal([this](QDialog& dialog) {
        auto& properties = static_cast<TEwBookPropertiesWnd&>(dialog);
        TEwBookFrame& frame = *properties.EwBookFrame;
        EXPECT_EQ(properties.BOK->text(), u"OK"_s);
        EXPECT_FALSE(frame.UDYear->isEnabled());
        EXPECT_FALSE(frame.RBHasExternalPredecessor->isEnabled());
        EXPECT_EQ(frame.CBFirstMonth->currentIndex(), 1);
        frame.RBHasExternalPredecessor->setChecked(true);
        frame.RBHasExternalPredecessorClick();
        EXPECT_TRUE(frame.EInitialItemPos->isEnabled());
        // A number that is not a whole number from 1 up is refused and nothing is stored.
        for (const QString& bad : {u"-5"_s, u"0"_s, u"abc"_s, u"3000000000"_s}) {
            frame.EInitialItemPos->setText(bad);
            FUi.AnswerMessage(1);
            properties.BOKClick();
            EXPECT_EQ(properties.result(), 0) << bad.toStdString();
            EXPECT_TRUE(FUi.Questions().back().Text.contains(u"większą od zera"_s));
            EXPECT_EQ(properties.Book->InitialItemPos.GetValue(), 0u) << bad.toStdString();
        }
        frame.EInitialItemPos->setText(u"11"_s);
        frame.CBVatTaxable->setChecked(false);
        properties.BOKClick();
        return properties.result();
    });
    wnd->AProperties->trigger();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(wnd->BookItemsFrame->RowTexts(0)[1], u"11"_s);
    EXPECT_FALSE(wnd->EwBookItemsViewModeFrame->CBOptions->isEnabled());
    EXPECT_EQ(FServices.Saves, saves + 1);
    const auto stored = Stored(id);
    EXPECT_EQ(stored->Months->FindMonth(4)->Items->GetItem(0)->ItemPos.GetValue(), 14);
    EXPECT_FALSE(stored->VatTaxable.GetValue());
}

TEST_F(EwBookWindowScenarios, PropertiesOfANewRecord)
{
    Settings().CompanyFullName = u"Usługi Żółw"_s;
    TEwBook record;
    record.Company->FullName.SetAsString(u"Firma przed zmianą"_s);
    FProperties.Book = &record;
    FProperties.Prepare();
    FProperties.resize(448, 568);
    TEwBookFrame& frame = *FProperties.EwBookFrame;
    EXPECT_EQ(FProperties.BOK->text(), u"Utwórz"_s);
    EXPECT_TRUE(frame.UDYear->isEnabled());
    EXPECT_FALSE(frame.AmountEdits[0]->isEnabled());
    EXPECT_EQ(frame.AmountEdits[1]->objectName(), u"EAmount0550"_s);
    EXPECT_FALSE(FProperties.PGC->isTabVisible(FProperties.PGC->indexOf(FProperties.TSPartners)));
    FProperties.CompanyFrame->RBPartnership->click();
    EXPECT_TRUE(FProperties.PGC->isTabVisible(FProperties.PGC->indexOf(FProperties.TSPartners)));
    FProperties.CompanyFrame->RBPerson->click();
    EXPECT_FALSE(FProperties.PGC->isTabVisible(FProperties.PGC->indexOf(FProperties.TSPartners)));
    FProperties.show();
    SaveScreenshot(FProperties, u"ew-book-properties-new"_s);

    // March as the first month; No to the creation question keeps the dialog open.
    frame.CBFirstMonth->setCurrentIndex(2);
    FUi.AnswerMessage(7);
    FProperties.BOKClick();
    EXPECT_EQ(FProperties.result(), 0);
    EXPECT_EQ(FProperties.BOK->text(), u"Utwórz"_s);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(record.Months->FindMonth(m)->Status.GetValue(), m < 3 ? 1u : 2u) << m;

    // Cancel gives the company back its values.
    FProperties.CompanyFrame->Edit(332)->setText(u"Nowa nazwa"_s);
    FProperties.CompanyFrame->SaveToObject();
    FProperties.BCancelClick();
    EXPECT_EQ(record.Company->FullName.GetAsString(), u"Firma przed zmianą"_s);
    EXPECT_EQ(FProperties.result(), 2);
    FProperties.hide();
}

// The partners' shares of a record never come to more than 100 %: a partner added through
// "Wspólnicy" → Dodaj (to a new record or to one with partners) whose share would pass it is
// refused beside the others, and a record whose partners already pass it is not saved.
TEST_F(EwBookWindowScenarios, PartnersSharesNeverComeToMoreThanTheWhole)
{
    struct Added
    {
        const char16_t* Share;
        bool Taken;
    };
    struct ShareCase
    {
        const char* Name;
        std::vector<double> Held; // the shares the record's partners have, fractions of 1
        std::vector<Added> Adding;
        bool Saved; // OK goes on to the creation question
    };
    const ShareCase cases[] = {
        {"three thirds of a new record",
         {},
         {{u"33,3333", true}, {u"33,3333", true}, {u"33,3335", false}, {u"33,3334", true}},
         true},
        {"a fourth partner beside a whole",
         {0.33, 0.33, 0.34},
         {{u"5", false}, {u"0", true}},
         true},
        {"a partner beside less than the whole",
         {0.5, 0.25},
         {{u"25,0001", false}, {u"25", true}},
         true},
        {"partners that pass the whole already", {0.6, 0.5}, {}, false},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEwBook record;
        ShowPartnersOf(record, c.Held);
        for (const Added& added : c.Adding) {
            const QString typed = QString::fromUtf16(added.Share);
            SCOPED_TRACE(typed.toStdString());
            const int before = record.Company->Partners->GetActiveCount();
            FUi.AnswerModal([&](QDialog& dialog) {
                auto& partner = static_cast<TPartnerWnd&>(dialog);
                partner.show();
                TypeOver(*partner.EShare, typed);
                if (!added.Taken)
                    FUi.AnswerMessage(kIdOk);
                partner.BSave->click();
                // A refused share leaves the window open: the user gives up.
                const int result = partner.isVisible() ? int(QDialog::Rejected) : partner.result();
                partner.hide();
                return result;
            });
            FProperties.PartnersFrame->BAdd->click();
            EXPECT_EQ(record.Company->Partners->GetActiveCount(), before + (added.Taken ? 1 : 0));
            if (!added.Taken) {
                EXPECT_TRUE(FUi.Questions().back().Text.contains(u"najwyżej 100 %"_s))
                    << FUi.Questions().back().Text.toStdString();
            }
        }
        // Taken: No to the creation question keeps the window; refused: the error.
        FUi.AnswerMessage(c.Saved ? kIdNo : kIdOk);
        FProperties.BOKClick();
        EXPECT_EQ(FProperties.result(), 0);
        const QString told = FUi.Questions().back().Text;
        EXPECT_EQ(told.endsWith(u"Kontynuować?"_s), c.Saved) << told.toStdString();
        if (!c.Saved) {
            EXPECT_EQ(FProperties.PGC->currentWidget(), FProperties.TSPartners);
        }
        FProperties.BCancelClick();
        FProperties.hide();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A new record's partners were typed in too: the frame's ✕ and a row's ✕ ask first, with "Nie" by
// default, so the Enter that follows a click keeps the partner and creates nothing; "Tak" removes
// the partner and the window stays open.
TEST_F(EwBookWindowScenarios, ANewRecordsPartnerIsRemovedOnlyWhenAsked)
{
    const struct
    {
        const char* Name;
        std::function<void(TPartnersFrame&)> Delete;
    } ways[] = {
        {"the frame's ✕",
         [](TPartnersFrame& frame) {
             // Reached by Tab and pressed by Space, as the keyboard presses it.
             frame.BDelete->setFocus();
             QTest::keyClick(frame.BDelete, Qt::Key_Space);
         }},
        {"the row's ✕",
         [](TPartnersFrame& frame) {
             frame.ListView->OnDeleteClick(frame.ListView->Items().Items(0));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        TEwBook record;
        ShowPartnersOf(record, {0.5, 0.5});
        FProperties.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FProperties));
        TPartnersFrame& frame = *FProperties.PartnersFrame;
        frame.ListView->Items().Items(0).SetChecked(true);
        frame.UpdateButtons();
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdNo); // Enter on the question: its default
        way.Delete(frame);
        ASSERT_EQ(FUi.Questions().size(), asked + 1) << "asked";
        EXPECT_EQ(LayoutOfMessageBox(FUi.Questions().back().Flags).Default, kIdNo);
        EXPECT_EQ(record.Company->Partners->GetActiveCount(), 2);
        FUi.AnswerMessage(kIdYes);
        way.Delete(frame);
        EXPECT_EQ(record.Company->Partners->GetActiveCount(), 1);
        const auto* focus = qobject_cast<const QAbstractButton*>(QApplication::focusWidget());
        EXPECT_FALSE(focus) << "the focus went on to " << focus->objectName().toStdString();
        EXPECT_TRUE(FProperties.isVisible());
        EXPECT_EQ(FProperties.result(), 0) << "nothing created";
        FProperties.BCancelClick();
        FProperties.hide();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A partner added by "Dodaj" to the company of a book's properties or of a lump-sum record's,
// then the window left by Anuluj, Esc or the close box with "Tak": the company holds the very
// bytes it held before.
TEST_F(EwBookWindowScenarios, PropertiesLeftWithoutSavingPutThePartnerBack)
{
    const auto written = [](const TCompany& company) {
        TMemoryStream stream;
        company.WriteToStream(stream);
        return stream.Bytes();
    };
    TBookPropertiesWnd bookProperties(FUi, FCalendar, FPartnerWnd);
    for (const bool lumpSum : {false, true})
        for (const UnsavedWay& way : UnsavedWays()) {
            SCOPED_TRACE(std::string(lumpSum ? "lump-sum record / " : "book / ") + way.Name);
            TBook book;
            book.Year.SetValue(2026);
            TEwBook record;
            TCompany& company = lumpSum ? *record.Company : *book.Company;
            company.Partnership.SetValue(true);
            TPartner& held = *company.Partners->CreateItem();
            held.SetInserted(true);
            held.Share.SetValue(0.5);
            BookPropertiesBaseWnd* window = &bookProperties;
            if (lumpSum) {
                FProperties.Book = &record;
                FProperties.Prepare();
                window = &FProperties;
            } else {
                bookProperties.FBook = &book;
                bookProperties.Initialise();
            }
            const QByteArray before = written(company);
            window->show();
            window->PGC->setCurrentWidget(window->TSPartners);
            FUi.AnswerModal([](QDialog& dialog) {
                auto& partner = static_cast<TPartnerWnd&>(dialog);
                partner.show();
                TypeOver(*partner.EShare, u"50"_s);
                partner.BSave->click();
                partner.hide();
                return partner.result();
            });
            window->PartnersFrame->BAdd->click();
            ASSERT_EQ(company.Partners->GetActiveCount(), 2);
            if (way.Asks)
                FUi.AnswerMessage(kIdYes);
            way.Leave(*window);
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(company.Partners->GetActiveCount(), 1);
            EXPECT_EQ(written(company), before);
        }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The opening amounts of a book and of a lump-sum record kept elsewhere earlier in the year,
// typed key by key under a decimal point and under a decimal comma: an amount is stored as typed;
// a text that is no amount there ("12.50" under the comma), no number at all or one with a digit
// too many or a minus stops OK with the field's name, and the record keeps what it held.
TEST_F(EwBookWindowScenarios, OpeningAmountsAreStoredAsTypedOrStopOkNamingTheField)
{
    const struct
    {
        const char16_t* Comma; // as typed under a decimal comma
        const char16_t* Point; // the same under a decimal point
        std::int64_t Stored;   // in ten-thousandths; -1: refused
    } cases[] = {
        {u"1 234,56", u"1,234.56", 12345600},
        {u"12,5", u"12.5", 125000},
        {u"12.50", u"12,50", -1},
        {u"abc", u"abc", -1},
        {u"1 234,567", u"1,234.567", -1},
        // A revenue so far and the health exclusion cannot be negative.
        {u"-1,23", u"-1.23", -1},
        {u"-5,00", u"-5.00", -1},
        {u"0,05", u"0.05", 500}, // last: the next field's window holds no refused text
    };
    UnderBothLocales([&] {
        const bool comma = QLocale().decimalPoint() == u","_s;
        TBook book;
        book.Year.SetValue(2026);
        TBookPropertiesWnd bookProperties(FUi, FCalendar, FPartnerWnd);
        bookProperties.FBook = &book;
        bookProperties.Initialise();
        TEwBook record;
        FProperties.Book = &record;
        FProperties.Prepare();
        TBookFrame& bookFrame = *bookProperties.BookFrame;
        TEwBookFrame& recordFrame = *FProperties.EwBookFrame;
        bookFrame.RBHasExternalPredecessor->click();
        recordFrame.RBHasExternalPredecessor->click();
        TypeOver(*recordFrame.EInitialItemPos, u"1"_s);
        const struct
        {
            BookPropertiesBaseWnd& Window;
            QLineEdit* Edit;
            const char16_t* Caption;
            std::function<Currency()> Stored;
        } fields[] = {
            {bookProperties, bookFrame.OpeningEdits[0], u"Wartość sprzedanych towarów i usług (9)",
             [&] { return book.InitialSales.GetValue(); }},
            {bookProperties, bookFrame.OpeningEdits[7],
             u"Wykluczenie z podstawy składki zdrowotnej",
             [&] { return book.InitialSkipFromHealth.GetValue(); }},
            {FProperties, recordFrame.AmountEdits[1], u"Kwota 5,5%",
             [&] { return record.InitialAmounts->GetAmountAtRate(5.5); }},
            {FProperties, recordFrame.EInitialSkipFromHealth,
             u"Wykluczenie z podstawy składki zdrowotnej",
             [&] { return record.InitialSkipFromHealth.GetValue(); }},
        };
        for (const auto& field : fields) {
            SCOPED_TRACE(field.Edit->objectName().toStdString());
            field.Window.show();
            for (const auto& c : cases) {
                const QString typed = QString::fromUtf16(comma ? c.Comma : c.Point);
                SCOPED_TRACE(typed.toStdString());
                const Currency before = field.Stored();
                const std::size_t asked = FUi.Questions().size();
                TypeOver(*field.Edit, typed);
                // Refused: the error; taken: No to the creation question, asked after the store.
                FUi.AnswerMessage(c.Stored < 0 ? kIdOk : kIdNo);
                field.Window.BOKClick();
                EXPECT_EQ(field.Window.result(), 0);
                ASSERT_EQ(FUi.Questions().size(), asked + 1);
                const QString message = FUi.Questions().back().Text;
                if (c.Stored < 0) {
                    EXPECT_TRUE(message.startsWith(u"Nie zapisano: pole „"_s +
                                                   QString::fromUtf16(field.Caption) + u"”"_s))
                        << message.toStdString();
                    EXPECT_EQ(field.Stored(), before);
                    EXPECT_EQ(field.Edit->text(), typed);
                } else {
                    EXPECT_TRUE(message.endsWith(u"Kontynuować?"_s)) << message.toStdString();
                    EXPECT_EQ(field.Stored(), Currency::FromRaw(c.Stored));
                }
            }
            field.Window.hide();
        }
    });
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The properties window of a new book of 2026.
struct NewBookProperties
{
    NewBookProperties(UiServices& ui, TCalendarWnd& calendar, TPartnerWnd& partners)
        : Wnd(ui, calendar, partners)
    {
        Book.Year.SetValue(2026);
        Wnd.FBook = &Book;
        Wnd.Initialise();
    }
    TBook Book;
    TBookPropertiesWnd Wnd;
};

// A new book past a refused opening amount keeps the user at the amount: the "Firma" tab
// clicked stays shut and the next keys go into the amount, not into the company's first field.
TEST_F(EwBookWindowScenarios, ARefusedOpeningAmountKeepsItsTabOpen)
{
    NewBookProperties properties(FUi, FCalendar, FPartnerWnd);
    TBookPropertiesWnd& bookProperties = properties.Wnd;
    bookProperties.BookFrame->RBHasExternalPredecessor->click();
    bookProperties.show();
    bookProperties.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bookProperties));
    QLineEdit& opening = *bookProperties.BookFrame->OpeningEdits[0];
    ShowPagesOf(opening);
    const int page = bookProperties.PGC->currentIndex();
    TypeOver(opening, u"12x"_s);
    QTabBar& tabs = *bookProperties.PGC->tabBar();
    const int company = bookProperties.PGC->indexOf(bookProperties.TSCompany);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(company).center());
    EXPECT_EQ(bookProperties.PGC->currentIndex(), page);
    QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
    EXPECT_EQ(opening.text(), u"12x7"_s);
    EXPECT_NE(GuardOf(opening).Note(), nullptr);
    EXPECT_TRUE(FUi.Questions().empty());
}

// A new book and a new lump-sum record turned to continue one kept elsewhere offer a first entry
// number that their own Utwórz takes: the least the field takes, as for a stored record that
// holds none; the creation goes on to its question, the number stored.
TEST_F(EwBookWindowScenarios, ANewRecordOffersAFirstEntryNumberItsCreationTakes)
{
    NewBookProperties properties(FUi, FCalendar, FPartnerWnd);
    TEwBook record;
    record.Year.SetValue(2026);
    FProperties.Book = &record;
    FProperties.Prepare();
    const struct
    {
        const char* Name;
        BookPropertiesBaseWnd& Window;
        QRadioButton* Continues;
        QLineEdit* Edit;
        std::function<std::uint32_t()> Stored;
    } windows[] = {
        {"book", properties.Wnd, properties.Wnd.BookFrame->RBHasExternalPredecessor,
         properties.Wnd.BookFrame->OpeningEdits.back(),
         [&] { return properties.Book.InitialItemPos.GetValue(); }},
        {"lump-sum record", FProperties, FProperties.EwBookFrame->RBHasExternalPredecessor,
         FProperties.EwBookFrame->EInitialItemPos,
         [&] { return record.InitialItemPos.GetValue(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Name);
        w.Window.show();
        w.Continues->click();
        EXPECT_EQ(w.Edit->text(), u"1"_s); // the least the field takes
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdNo); // the creation question
        w.Window.BOKClick();
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.endsWith(u"Kontynuować?"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(w.Stored(), 1u);
        w.Window.hide();
    }
    // Loaded from a record that holds none, the page offers the least number, not the 0.
    for (const std::uint32_t stored : {0u, 1u, 41u}) {
        record.InitialItemPos.SetValue(stored);
        properties.Book.InitialItemPos.SetValue(stored);
        const QString offered = QString::number(std::max(stored, 1u));
        EXPECT_EQ(LoadEwBookSettings(record).InitialItemPos, offered) << stored;
        EXPECT_EQ(LoadBookSettings(properties.Book).InitialItemPos, offered) << stored;
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The first entry number of a book or record that continues another is typed as a whole number
// from 1 to the most the books count to: any other is refused beside the field, naming the top,
// and the creation stops naming the field, never with a word of a number "greater than zero" for
// a number that is one; nothing is stored.
TEST_F(EwBookWindowScenarios, FirstEntryNumbersPastTheirTopAreRefusedBesideTheField)
{
    NewBookProperties properties(FUi, FCalendar, FPartnerWnd);
    TBook& book = properties.Book;
    TBookPropertiesWnd& bookProperties = properties.Wnd;
    TEwBook record;
    FProperties.Book = &record;
    FProperties.Prepare();
    bookProperties.BookFrame->RBHasExternalPredecessor->click();
    FProperties.EwBookFrame->RBHasExternalPredecessor->click();
    const struct
    {
        BookPropertiesBaseWnd& Window;
        QLineEdit* Edit;
        std::function<std::uint32_t()> Stored;
    } fields[] = {
        {bookProperties, bookProperties.BookFrame->OpeningEdits.back(),
         [&] { return book.InitialItemPos.GetValue(); }},
        {FProperties, FProperties.EwBookFrame->EInitialItemPos,
         [&] { return record.InitialItemPos.GetValue(); }},
    };
    const struct
    {
        const char16_t* Typed;
        const char16_t* Reason; // the start of the note
    } cases[] = {
        {u"2147483648", u"„2147483648” to więcej, niż ta wartość może wynosić: najwyżej "
                        u"2147483647."},
        {u"4294967307", u"„4294967307” to więcej"},
        {u"99999999999999", u"„99999999999999” to więcej"},
        {u"0", u"„0” to mniej, niż ta wartość może wynosić: najmniej 1."},
        {u"-5", u"Ta wartość nie może być ujemna."},
        {u"12,5", u"„12,5” nie jest liczbą całkowitą."},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.Edit->objectName().toStdString());
        field.Window.show();
        QApplication::processEvents();
        for (const auto& c : cases) {
            const QString typed = QString::fromUtf16(c.Typed);
            SCOPED_TRACE(typed.toStdString());
            const std::uint32_t before = field.Stored();
            TypeOver(*field.Edit, typed);
            QTest::keyClick(field.Edit, Qt::Key_Tab);
            const TInputGuard& guard = GuardOf(*field.Edit);
            EXPECT_TRUE(guard.Refusal().startsWith(QString::fromUtf16(c.Reason)))
                << guard.Refusal().toStdString();
            EXPECT_NE(guard.Note(), nullptr) << "the reason shows beside the field";
            if (&c == &cases[0])
                SaveScreenshot(field.Window, u"first-entry-number-past-its-top-"_s +
                                                 field.Edit->window()->objectName());
            FUi.AnswerMessage(kIdOk);
            field.Window.BOKClick();
            EXPECT_EQ(field.Window.result(), 0);
            const QString message = FUi.Questions().back().Text;
            EXPECT_TRUE(message.startsWith(u"Nie zapisano: pole „Początkowy numer porządkowy”"_s))
                << message.toStdString();
            EXPECT_FALSE(message.contains(u"większą od zera"_s)) << message.toStdString();
            EXPECT_EQ(field.Stored(), before);
            field.Edit->setText(u"1"_s);
        }
        // The top itself is a number the books count to.
        TypeOver(*field.Edit, u"2147483647"_s);
        QTest::keyClick(field.Edit, Qt::Key_Tab);
        EXPECT_EQ(GuardOf(*field.Edit).Refusal(), QString());
        field.Window.hide();
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(EwBookWindowScenarios, AnnualReportAndContributionsThroughTheirHooks)
{
    const std::uint32_t id = StoreRecord();
    auto wnd = OpenRecord(id);
    TEwBook* reported = nullptr;
    int reportedMonth = -1;
    wnd->OnAnnualReport = [&](TEwBook& book, int month, QWidget& parent) {
        EXPECT_EQ(&parent, wnd.get());
        reported = &book;
        reportedMonth = month;
    };
    int contributions = 0;
    int contributionsMonth = -1;
    wnd->OnContributions = [&](TEwBook&, int month, QWidget& parent) {
        EXPECT_EQ(&parent, wnd.get());
        contributionsMonth = month;
        return ++contributions == 1;
    };
    wnd->UpdateBookMenu();
    ASSERT_TRUE(wnd->AAnnualReport->isEnabled());
    ASSERT_TRUE(wnd->AMonthTax->isEnabled());
    const int saves = FServices.Saves;
    wnd->AAnnualReport->trigger();
    EXPECT_EQ(reported, wnd->Book);
    EXPECT_EQ(reportedMonth, 0);           // the whole year
    EXPECT_EQ(FServices.Saves, saves + 1); // the report reads the stored record
    // The month's tax and the contributions start at the month the window shows.
    const int shown = wnd->SelectedMonthNumber();
    ASSERT_GT(shown, 0);
    wnd->AMonthTax->trigger();
    EXPECT_EQ(reportedMonth, shown);
    EXPECT_EQ(FServices.Saves, saves + 2);
    wnd->AZUS->trigger();
    wnd->AZUS->trigger();
    EXPECT_EQ(contributions, 2);
    EXPECT_EQ(contributionsMonth, shown);

    // Closing, also by Escape, writes the record back and saves the data file.
    wnd->Book->Remarks.SetAsString(u"po zamknięciu"_s);
    wnd->reject();
    EXPECT_EQ(wnd->result(), 1);
    EXPECT_EQ(FServices.Saves, saves + 3);
    EXPECT_EQ(Stored(id)->Remarks.GetAsString(), u"po zamknięciu"_s);
}

TEST_F(EwBookWindowScenarios, BooksListOpensAndAddsRecords)
{
    const std::uint32_t id = StoreRecord();
    TBookWnd bookWnd(FServices, FUi, FPrinting, FSignature);
    TBookPropertiesWnd bookProperties(FUi, FCalendar, FPartnerWnd);
    TEwBookWnd recordWnd(FServices, FUi, FPrinting, FSignature, FProperties);
    TBooksListWnd list(bookWnd, bookProperties, FUi, FPrinting);
    EXPECT_FALSE(list.popAddEwBook->isEnabled());
    list.SetEwBookWindows(&recordWnd, [this](TEwBook& book, QWidget*) {
        FProperties.Book = &book;
        FProperties.Prepare();
        return FUi.RunModal(FProperties) == 1;
    });
    EXPECT_TRUE(list.popAddEwBook->isEnabled());
    list.SetBookType(2);
    list.resize(900, 400);
    list.RefreshList();
    SelectResultGrid& grid = list.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 1);

    // Opening the row shows the record in its window.
    grid.SelectRow(0);
    list.UpdateActionStates();
    EXPECT_TRUE(list.ANextYear->isEnabled());
    FUi.AnswerModal([id](QDialog& dialog) {
        auto& wnd = static_cast<TEwBookWnd&>(dialog);
        EXPECT_EQ(wnd.Book->Id(), id);
        EXPECT_EQ(wnd.BookItemsFrame->RowCount(), 3);
        return 1;
    });
    list.OpenSelected();

    // A new record from the books' view: the list turns to records, the dialog accepted, the
    // record inserted and opened.
    list.SetBookType(1);
    list.RefreshList();
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& properties = static_cast<TEwBookPropertiesWnd&>(dialog);
        EXPECT_EQ(properties.Book->Year.GetValue(), 2026);
        EXPECT_EQ(properties.CompanyFrame->Edit(332)->text(), u"Usługi Żółw"_s);
        properties.EwBookFrame->UDYear->setValue(2027);
        FUi.AnswerMessage(6); // the creation question
        properties.BOKClick();
        return properties.result();
    });
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TEwBookWnd&>(dialog);
        EXPECT_NE(wnd.Book->Id(), 0u);
        EXPECT_EQ(wnd.Book->Year.GetValue(), 2027);
        return 1;
    });
    Settings().CompanyFullName = u"Usługi Żółw"_s;
    list.popAddEwBookClick();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(list.GetBookType(), 2);
    EXPECT_EQ(grid.RowCount(), 2);

    // Cancelling the dialog creates nothing.
    FUi.AnswerModal(2);
    list.popAddEwBookClick();
    EXPECT_EQ(grid.RowCount(), 2);

    // The next year's record from a chosen one: a copy with no entries.
    grid.SelectRow(0);
    list.UpdateActionStates();
    FUi.AnswerMessage(6);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& properties = static_cast<TEwBookPropertiesWnd&>(dialog);
        EXPECT_EQ(properties.Book->Id(), 0u);
        EXPECT_EQ(properties.Book->Months->GetItemsCount(), 0);
        EXPECT_EQ(properties.Book->FirstMonth.GetValue(), 2);
        return 1;
    });
    FUi.AnswerModal(1);
    list.ANextYearExecute();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(grid.RowCount(), 3);
}

} // namespace
