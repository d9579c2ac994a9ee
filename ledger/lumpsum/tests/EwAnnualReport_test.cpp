// The lump-sum record's annual report: its columns and rows from the year's computation, the
// caption and printout title, the parameters window's partnership rules and the run from the
// parameters to the report.
#include "LedgerTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "CsvReportWnd.h"
#include "EwAnnualBookReportWnd.h"
#include "EwAnnualReport.h"
#include "EwAnnualReportParamsWnd.h"
#include "EwAnnualReportWindows.h"
#include "EwBook.h"
#include "ListOutput.h"
#include "PartnersListFrame.h"
#include "ScriptedUi.h"
#include "SelectQuery.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "TextcodecUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Every column of the detailed report with contributions, in order.
const QByteArrayList kAllColumnIds = {"1321", "1323", "1328", "1329", "1330", "1331",
                                      "1332", "1333", "1334", "1335", "1336", "1326",
                                      "1337", "1338", "1339", "1340", "1341", "1327"};

class EwAnnualReportTest : public testing::Test
{
protected:
    EwAnnualReportTest()
    {
        UseLedgerFactory();
        book.Year.SetValue(2026);
        for (int i = 0; i < book.Months->GetCount(); ++i)
            book.Months->GetItem(i)->Status.SetValue(TEwBookMonth::Closed);
    }
    TEwBookMonth& Month(int month) { return *book.Months->FindMonth(month); }
    TEwBookItem& Add(int month, double rate, double amount)
    {
        TEwBookItem& item = *Month(month).Items->CreateItem();
        item.Amounts->SetAmountAtRate(Amount(amount), rate);
        return item;
    }
    void Paid(int month, double social, double health)
    {
        TContributionMonth& m = *book.Company->Contributions->Months->FindMonth(month);
        m.PaidSocial.SetValue(FloatToCurr(social));
        m.PaidHealth.SetValue(FloatToCurr(health));
    }
    TPartner& AddPartner(std::uint32_t id, const QString& first, const QString& last, double share)
    {
        TPartner& partner = *book.Company->Partners->CreateItem();
        partner.SetId(id);
        partner.FirstName.SetAsString(first);
        partner.LastName.SetAsString(last);
        partner.Share.SetValue(share);
        return partner;
    }
    // The rows of the result, each as its cell texts.
    static std::vector<QStringList> Rows(const TSelectQueryData& data)
    {
        std::vector<QStringList> rows;
        const qsizetype width = data.ColumnIds.size();
        for (qsizetype i = 0; i + width <= data.Values.size(); i += width) {
            QStringList row;
            for (qsizetype c = 0; c < width; ++c)
                row << QString::fromUtf8(data.Values[i + c]);
            rows.push_back(row);
        }
        return rows;
    }
    // The column's cells, top to bottom.
    static QStringList Column(const TSelectQueryData& data, const char* id)
    {
        QStringList cells;
        const qsizetype c = data.ColumnIds.indexOf(QByteArray(id));
        for (const QStringList& row : Rows(data))
            cells << row[c];
        return cells;
    }

    TEwBook book;
};

// January shares the paid contributions over two rates, February cannot deduct them all and
// carries the rest into March; April has nothing; the other months are outside the record. The
// year row comes from the year's totals, not from the months' sums.
TEST_F(EwAnnualReportTest, AWorkedYearMonthByMonthAndInTotal)
{
    for (int month = 5; month <= 12; ++month)
        Month(month).Status.SetValue(TEwBookMonth::NotApplicable);
    Add(1, 3.0, 6000);
    Add(1, 8.5, 4000);
    Paid(1, 1000, 800);
    Add(2, 12.0, 500);
    Paid(2, 1000, 800);
    Add(3, 8.5, 3000);

    const TSelectQueryData data = EwAnnualReportRows(book, {0, true, false, true});
    EXPECT_EQ(data.ColumnIds, kAllColumnIds);
    // key, month | 17 15 14 12.5 12 10 8.5 5.5 3 | total | paid social, health | deducted
    // social, health | base | tax
    const std::vector<QStringList> expected = {
        {u"0"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"4000"_s, u"0"_s,
         u"6000"_s, u"10000"_s, u"1000"_s, u"800"_s, u"1000"_s, u"400"_s, u"8600"_s, u"447"_s},
        {u"0"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"500"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
         u"500"_s, u"1000"_s, u"800"_s, u"500"_s, u"0"_s, u"0"_s, u"0"_s},
        // 3,000 - 500 - 400 carried in = 2,100 at 8.5%: 178.50, rounded to 179.
        {u"0"_s, u"3"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"3000"_s, u"0"_s, u"0"_s,
         u"3000"_s, u"0"_s, u"0"_s, u"500"_s, u"400"_s, u"2100"_s, u"179"_s},
        {u"0"_s, u"4"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
         u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s},
        // Shares 0.4444, 0.5185 and 0.0370 of 2,000 social and 800 (half of 1,600) health,
        // allotted so that they add up to both whole: bases 4,756, 5,548 and 396, taxes
        // 142.68 + 471.58 + 47.52 = 661.78.
        {u"0"_s, u"**"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"500"_s, u"0"_s, u"7000"_s, u"0"_s,
         u"6000"_s, u"13500"_s, u"2000"_s, u"1600"_s, u"2000"_s, u"800"_s, u"10700"_s, u"662"_s},
    };
    const std::vector<QStringList> rows = Rows(data);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i], expected[i]);
    }

    // Only closed months count; the others keep their place with nothing in them.
    Month(2).Status.SetValue(TEwBookMonth::Open);
    const TSelectQueryData closed = EwAnnualReportRows(book, {0, false, true, false});
    EXPECT_EQ(Column(closed, "1323"), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"**"_s}));
    EXPECT_EQ(Column(closed, "1326"),
              (QStringList{u"10000"_s, u"0"_s, u"3000"_s, u"0"_s, u"13000"_s}));
}

TEST_F(EwAnnualReportTest, ColumnsFollowTheOptions)
{
    struct Case
    {
        bool Detailed;
        bool Contributions;
        QByteArrayList Ids;
        const char* RevenueCaption;
    };
    const Case cases[] = {
        {false,
         true,
         {"1321", "1323", "1326", "1337", "1338", "1339", "1340", "1341", "1327"},
         "Przychód"},
        {false, false, {"1321", "1323", "1326", "1327"}, "Przychód"},
        {true,
         false,
         {"1321", "1323", "1328", "1329", "1330", "1331", "1332", "1333", "1334", "1335", "1336",
          "1326", "1327"},
         "Razem"},
        {true, true, kAllColumnIds, "Razem"},
    };
    Add(1, 8.5, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ids.join(' ').constData());
        const TSelectQueryData data =
            EwAnnualReportRows(book, {0, c.Detailed, false, c.Contributions});
        EXPECT_EQ(data.ColumnIds, c.Ids);
        ASSERT_EQ(data.Aliases.size(), c.Ids.size());
        ASSERT_EQ(data.Types.size(), c.Ids.size());
        EXPECT_EQ(data.Aliases.first(), QByteArray());
        EXPECT_EQ(data.Types.first(), QByteArray("3"));
        EXPECT_EQ(data.Aliases[1], QByteArray("Miesiąc"));
        EXPECT_EQ(data.Types[1], QByteArray("6"));
        EXPECT_EQ(data.Aliases[data.ColumnIds.indexOf("1326")], QByteArray(c.RevenueCaption));
        EXPECT_EQ(data.Aliases.last(), QByteArray("Podatek"));
        for (qsizetype i = 2; i < data.Types.size(); ++i)
            EXPECT_EQ(data.Types[i], QByteArray("5"));
        EXPECT_EQ(data.Values.size(), data.ColumnIds.size() * 13);
        // The result takes the lists as they are.
        TSelectResult result;
        result.LoadFromLists(data);
        EXPECT_EQ(result.GetRecordCount(), 13);
    }
    const TSelectQueryData detailed = EwAnnualReportRows(book, {0, true, false, true});
    const QByteArrayList captions = detailed.Aliases.mid(2, 9) + detailed.Aliases.mid(12, 5);
    EXPECT_EQ(captions, (QByteArrayList{"17%", "15%", "14%", "12,5%", "12%", "10%", "8,5%", "5,5%",
                                        "3%", "Zapł. społ.", "Zapł. zdrow.", "Odl. społ.",
                                        "Odl. zdrow.", "Podst. opod."}));
}

// A year without revenue has nothing to share the contributions by: the report still shows
// every month and the year, all in plain numbers.
TEST_F(EwAnnualReportTest, AYearWithoutRevenueStillReports)
{
    Paid(1, 1000, 800);
    Add(2, 3.0, 100);
    Add(2, 3.0, -100);
    const TSelectQueryData data = EwAnnualReportRows(book, {0, true, false, true});
    ASSERT_EQ(Rows(data).size(), 13u);
    for (const QByteArray& cell : data.Values)
        EXPECT_TRUE(cell == "**" || QString::fromUtf8(cell).toDouble() >= 0) << cell.constData();
    const QStringList year = Rows(data).back();
    EXPECT_EQ(year.mid(11),
              (QStringList{u"0"_s, u"1000"_s, u"800"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(Rows(data).front().mid(11),
              (QStringList{u"0"_s, u"1000"_s, u"800"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(EwAnnualReportTest, APartnerCountsOnlyInAPartnership)
{
    Add(1, 8.5, 10000);
    const TPartner& partner = AddPartner(7, u"Jan"_s, u"Kowalski"_s, 0.25);
    const QString named =
        u"Roczna struktura przychodu 2026 r. - wspólnik "_s + partner.GetName() + u" udział 25%"_s;

    // A sole trader's report is the whole business's, though the caption names the partner.
    EXPECT_EQ(Column(EwAnnualReportRows(book, {7, false, false, false}), "1326").front(),
              u"10000"_s);
    EXPECT_EQ(EwAnnualReportCaption(book, 7), named);

    book.Company->Partnership.SetValue(true);
    EXPECT_EQ(Column(EwAnnualReportRows(book, {7, false, false, false}), "1326").front(),
              u"2500"_s);
    // A partner not found: the whole business, the caption without a partner.
    EXPECT_EQ(Column(EwAnnualReportRows(book, {8, false, false, false}), "1326").front(),
              u"10000"_s);
    EXPECT_EQ(EwAnnualReportCaption(book, 8), u"Roczna struktura przychodu 2026 r."_s);
    EXPECT_EQ(EwAnnualReportCaption(book, 0), u"Roczna struktura przychodu 2026 r."_s);
}

// Each partner's structure: the part at each rate with every decimal of the share, the total
// the sum of those parts, the year with the partner's part of the opening revenue; the partners'
// years add up to the firm's.
TEST_F(EwAnnualReportTest, APartnersRowsAreTheSumsOfThePartnersParts)
{
    book.Company->Partnership.SetValue(true);
    AddPartner(1, u"Anna"_s, u"Nowak"_s, 0.65);
    AddPartner(2, u"Jan"_s, u"Kowalski"_s, 0.35);
    for (int month = 3; month <= 12; ++month)
        Month(month).Status.SetValue(TEwBookMonth::NotApplicable);
    Month(1).Status.SetValue(TEwBookMonth::NotApplicable);
    book.FirstMonth.SetValue(2);
    book.HasExternalPredecessor.SetValue(true);
    book.InitialAmounts->SetAmountAtRate(Amount(1000.01), 8.5);
    book.InitialAmounts->SetAmountAtRate(Amount(1000.01), 3.0);
    Add(2, 8.5, 100.01);
    Add(2, 3.0, 100.01);

    // key, month | 17 15 14 12.5 12 10 8.5 5.5 3 | total | tax
    struct PartnerRows
    {
        std::uint32_t Partner;
        std::vector<QStringList> Rows;
    };
    const PartnerRows cases[] = {
        // 65 % of 100,01 is 65,0065 and of the opening 1 000,01 650,0065: 65,01 and 650,01 at
        // each rate. Taxes on 65 and 715 zł: 5,53 + 1,95 and 60,78 + 21,45.
        {1,
         {{u"0"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"65.01"_s, u"0"_s,
           u"65.01"_s, u"130.02"_s, u"7"_s},
          {u"0"_s, u"**"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"715.02"_s, u"0"_s,
           u"715.02"_s, u"1430.04"_s, u"82"_s}}},
        // 35 %: 35,0035 and 350,0035, so 35,00 and 350,00 at each rate. Taxes on 35 and 385 zł:
        // 2,98 + 1,05 and 32,73 + 11,55.
        {2,
         {{u"0"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"35"_s, u"0"_s, u"35"_s,
           u"70"_s, u"4"_s},
          {u"0"_s, u"**"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"385"_s, u"0"_s,
           u"385"_s, u"770"_s, u"44"_s}}},
        // 1 430,04 + 770,00 of the firm's 2 200,04.
        {0,
         {{u"0"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"100.01"_s, u"0"_s,
           u"100.01"_s, u"200.02"_s, u"12"_s},
          {u"0"_s, u"**"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"1100.02"_s, u"0"_s,
           u"1100.02"_s, u"2200.04"_s, u"127"_s}}},
    };
    for (const PartnerRows& c : cases) {
        SCOPED_TRACE(c.Partner);
        EXPECT_EQ(Rows(EwAnnualReportRows(book, {c.Partner, true, false, false})), c.Rows);
    }
}

// --- the windows

class EwAnnualReportWindowsTest : public EwAnnualReportTest
{
protected:
    EwAnnualReportWindowsTest()
    {
        LoadPolishTexts();
        // The table printouts escape their texts through textcodec.so.
        static const bool bound = [] {
            InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
            return true;
        }();
        (void)bound;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    ~EwAnnualReportWindowsTest() override { QLocale::setDefault(QLocale::c()); }

    ScriptedUi Ui;
    FakePrinting Printing;
};

TEST_F(EwAnnualReportWindowsTest, TheReportWindowShowsTheComputedRowsInTheirOrder)
{
    Add(1, 8.5, 4000);
    Add(1, 3.0, 6000);
    Add(3, 12.0, 1234.56);
    TEwAnnualBookReportWnd wnd(Ui, Printing);
    wnd.Book = &book;
    wnd.Detailed = true;
    wnd.RunQuery();
    wnd.ReloadResults();
    EXPECT_EQ(wnd.windowTitle(), u"Roczna struktura przychodu 2026 r."_s);
    const SelectResultGrid& grid = wnd.SelectResultFrame->Grid();
    ASSERT_EQ(grid.RowCount(), 13);
    EXPECT_EQ(grid.ShownColumnCount(), int(kAllColumnIds.size()) - 1);
    EXPECT_EQ(grid.CellText(12, 0), u"**"_s);
    // Amounts show two decimals in the user's form, whatever the computation's text.
    EXPECT_TRUE(grid.CellText(2, 5).endsWith(u"234,56"_s))
        << grid.CellText(2, 5).toString().toStdString();
    EXPECT_EQ(grid.CellText(1, 5), u"0,00"_s);
    // Headers do not re-sort the rows.
    EXPECT_FALSE(wnd.SelectResultFrame->Header().sectionsClickable());
    wnd.resize(1200, 460);
    wnd.show();
    SaveScreenshot(wnd, u"EwAnnualBookReportWnd"_s);
    wnd.hide();

    // The window is reused: the next showing has its own columns.
    wnd.Detailed = false;
    wnd.IncludeContributions = false;
    wnd.RunQuery();
    wnd.ReloadResults();
    EXPECT_EQ(grid.ShownColumnCount(), 3);
    EXPECT_EQ(grid.RowCount(), 13);
}

TEST_F(EwAnnualReportWindowsTest, TheSaveMenuWritesTheRowsInTheirOrder)
{
    Add(2, 8.5, 1500.25);
    TCsvReportWnd csv(Ui);
    TEwAnnualBookReportWnd wnd(Ui, Printing);
    wnd.CsvReportWnd = &csv;
    wnd.IncludeContributions = false;
    wnd.Book = &book;
    wnd.RunQuery();
    wnd.ReloadResults();
    EXPECT_EQ(wnd.SaveMenu->actions(), (QList<QAction*>{wnd.AXls, wnd.ACsv, wnd.APdf, wnd.AHtml}));

    QTemporaryDir folder;
    const QString path = folder.filePath(u"roczny.csv"_s);
    Ui.AnswerModal([&](QDialog& dialog) {
        static_cast<TCsvReportWnd&>(dialog).SetFileName(path);
        return kIdOk;
    });
    wnd.ACsv->trigger();
    EXPECT_TRUE(Ui.ScriptUsedUp());
    ASSERT_EQ(Ui.Notices().size(), 1); // where the file went
    EXPECT_TRUE(Ui.Notices()[0].contains(u"roczny.csv"_s));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The export window's defaults: every column, commas, decimal commas, no heading.
    ASSERT_EQ(lines.size(), 13) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[1], u"0,2,\"1500,25\",128"_s);
    EXPECT_EQ(lines[12], u"0,**,\"1500,25\",128"_s);
}

TEST_F(EwAnnualReportWindowsTest, ThePrintoutOfTheWholeBusinessNamesTheTaxpayer)
{
    Settings().CompanyVatid = u"5260001246"_s;
    TPartner& partner = AddPartner(3, u"Anna"_s, u"Nowak"_s, 0.125);
    TEwAnnualBookReportWnd wnd(Ui, Printing);
    wnd.Book = &book;
    wnd.RunQuery();
    wnd.ReloadResults();
    TTableScriptParams params;
    wnd.Output->BeforeMakeTable(params);
    EXPECT_EQ(params.Title, u"Roczna struktura przychodu 2026 r. dla "_s +
                                Settings().CompanyDescriptiveName() + u" NIP 5260001246"_s);
    // No options window comes between: printing goes to the printer, a PDF asks for its path
    // and holds its pages as images.
    wnd.APrint->trigger();
    EXPECT_EQ(Printing.Calls, QStringList{u"print 0-0"_s});
    EXPECT_TRUE(Printing.LastScript.join(u'\n').contains(u"NIP 5260001246"_s));
    Printing.SavePaths.push_back("/tmp/roczny.pdf");
    wnd.APdf->trigger();
    EXPECT_EQ(Printing.Calls.back(), u"pdf "_s);
    EXPECT_TRUE(Printing.LastParams.AskForPath);
    EXPECT_TRUE(Printing.LastParams.AsGraphics);

    wnd.PartnerId = partner.Id();
    wnd.RunQuery();
    wnd.ReloadResults();
    EXPECT_TRUE(wnd.windowTitle().endsWith(u"wspólnik Anna Nowak udział 12,5%"_s));
    TTableScriptParams partnerParams;
    partnerParams.Title = u"as the list sets it"_s;
    wnd.Output->BeforeMakeTable(partnerParams);
    EXPECT_EQ(partnerParams.Title, u"as the list sets it"_s);
    RecreateSettings();
}

TEST_F(EwAnnualReportWindowsTest, ASoleTraderReportsTheWholeBusinessWithContributions)
{
    TEwAnnualReportParamsWnd wnd;
    wnd.Book = &book;
    wnd.Prepare();
    EXPECT_TRUE(wnd.RBTotal->isChecked());
    EXPECT_FALSE(wnd.RBSelectedPartner->isEnabled());
    EXPECT_FALSE(wnd.PartnersFrame->isEnabled());
    EXPECT_TRUE(wnd.IsIncludeContributions());
    wnd.CBIncludeContributions->click();
    wnd.CBIncludeContributions->click();
    EXPECT_TRUE(wnd.IsIncludeContributions());
    EXPECT_FALSE(wnd.IsPartnerSelected());
    wnd.show();
    SaveScreenshot(wnd, u"EwAnnualReportParamsWnd"_s);
    wnd.hide();
}

TEST_F(EwAnnualReportWindowsTest, APartnershipsWholeBusinessTakesNoContributions)
{
    book.Company->Partnership.SetValue(true);
    TEwAnnualReportParamsWnd wnd;
    wnd.Book = &book;
    wnd.Prepare();
    // No partners: the whole business, without contributions.
    EXPECT_TRUE(wnd.RBTotal->isChecked());
    EXPECT_FALSE(wnd.IsIncludeContributions());
    EXPECT_EQ(wnd.GetSelectedPartnerId(), 0u);

    AddPartner(4, u"Jan"_s, u"Kowalski"_s, 0.6);
    AddPartner(5, u"Ewa"_s, u"Żak"_s, 0.4);
    wnd.CBIncludeContributions->setChecked(true);
    wnd.Prepare();
    EXPECT_FALSE(wnd.IsIncludeContributions());
    EXPECT_TRUE(wnd.RBSelectedPartner->isEnabled());
    EXPECT_FALSE(wnd.PartnersFrame->isEnabled());
    // Ticking contributions is undone at once while the whole business is chosen.
    wnd.CBIncludeContributions->click();
    EXPECT_FALSE(wnd.IsIncludeContributions());

    wnd.RBSelectedPartner->click();
    EXPECT_TRUE(wnd.PartnersFrame->isEnabled());
    wnd.PartnersFrame->SelectPartner(5);
    wnd.CBIncludeContributions->click();
    EXPECT_TRUE(wnd.IsIncludeContributions());
    EXPECT_TRUE(wnd.IsPartnerSelected());
    EXPECT_EQ(wnd.GetSelectedPartnerId(), 5u);

    wnd.RBTotal->click();
    EXPECT_FALSE(wnd.IsIncludeContributions());
    EXPECT_FALSE(wnd.PartnersFrame->isEnabled());
}

TEST_F(EwAnnualReportWindowsTest, TheReportRunsFromTheParametersChosen)
{
    book.Company->Partnership.SetValue(true);
    AddPartner(4, u"Jan"_s, u"Kowalski"_s, 0.5);
    Add(1, 8.5, 1000);
    TEwAnnualReportParamsWnd params;
    TEwAnnualBookReportWnd report(Ui, Printing);
    QWidget recordWnd;

    Ui.AnswerModal(QDialog::Rejected);
    EXPECT_FALSE(RunEwAnnualReport(book, 0, params, report, Ui, nullptr));
    EXPECT_EQ(Ui.Questions().size(), 1u);

    QString shownTitle;
    int shownRows = -1;
    QString selectedMonth;
    bool waitWhileShown = true;
    Ui.AnswerModal([&recordWnd](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &recordWnd);
        auto& p = static_cast<TEwAnnualReportParamsWnd&>(dialog);
        p.RBSelectedPartner->click();
        p.CBIncludeContributions->click();
        p.CBDetailed->setChecked(true);
        return int(QDialog::Accepted);
    });
    Ui.AnswerModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &recordWnd);
        auto& r = static_cast<TEwAnnualBookReportWnd&>(dialog);
        shownTitle = r.windowTitle();
        SelectResultGrid& grid = r.SelectResultFrame->Grid();
        shownRows = grid.RowCount();
        if (grid.SelectedCount() == 1)
            selectedMonth = grid.SelectedRecord(0)->Value(r.Query->Result().FindColumn(1323u));
        waitWhileShown = Ui.WaitCursorDepth() > 0;
        return int(QDialog::Accepted);
    });
    // Asked for from the record's March: the report stands on March's row.
    EXPECT_TRUE(RunEwAnnualReport(book, 3, params, report, Ui, &recordWnd));
    EXPECT_TRUE(Ui.ScriptUsedUp());
    EXPECT_EQ(params.parentWidget(), nullptr);
    EXPECT_EQ(report.PartnerId, 4u);
    EXPECT_TRUE(report.Detailed);
    EXPECT_TRUE(report.IncludeContributions);
    EXPECT_FALSE(report.ClosedMonthsOnly);
    EXPECT_EQ(shownTitle,
              u"Roczna struktura przychodu 2026 r. - wspólnik Jan Kowalski udział 50%"_s);
    EXPECT_EQ(shownRows, 13);
    EXPECT_EQ(selectedMonth, u"3"_s);
    EXPECT_FALSE(waitWhileShown);
    EXPECT_EQ(Ui.WaitCursorDepth(), 0);
    // The record is the caller's: the reused windows forget it.
    EXPECT_EQ(report.Book, nullptr);
    EXPECT_EQ(params.Book, nullptr);
}

} // namespace
