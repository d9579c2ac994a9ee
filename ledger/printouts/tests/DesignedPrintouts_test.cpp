// The designed-printout base and the printouts that are one document of one object: golden
// markup from a small fixture, well formed, rendered to PDF with its texts.
#include "BookSummaryScript.h"
#include "CashRegisterScript.h"
#include "CostUpdateReceiptScript.h"
#include "EmployeeContributionMonthScript.h"
#include "EquipmentRecordScript.h"
#include "FixedAssetScript.h"
#include "FixedAssetsRecordScript.h"
#include "InternalReceiptScript.h"
#include "PrintingTestEnvironment.h"
#include "PrintoutTestSupport.h"
#include "TableColumnFit.h"

#include "AppPrinter.h"
#include "AppSettings.h"
#include "Golden.h"
#include "IniFile.h"
#include "LedgerTestSupport.h"

#include "BasicDocument.h"
#include "CashRegister.h"
#include "CostUpdateReceipt.h"
#include "Employee.h"
#include "EmployeeContributionMonth.h"
#include "EmployeeContributionYear.h"
#include "EquipmentRecord.h"
#include "FixedAsset.h"
#include "Salary.h"
#include "StockTakingTable.h"

#include <QDate>
#include <QDir>
#include <QPrinter>

#include <functional>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Counts days from 30 December 1899, so that date itself is 0 and Day(2025, 2, 3) gives 45691. The
// result is a plain day count, which is why CashRegister can get a maturity date by adding 14.
// QDate::daysTo returns 0 for an invalid date, so a mistyped day such as 31 June turns into day 0
// without an error.
double Day(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// A printout with nothing of its own: the base's steps in a chosen order.
class BareScript : public TDesignedDocumentScript
{
public:
    // Chooses whether SetMetrics sees the loaded layout. When false, the metrics are computed from
    // the font size in force before ApplyLayoutParams; when true, from the layout's own size.
    bool LayoutFirst = false;
    void LoadLayoutParams(const TMySettings& settings) override
    {
        // The internal receipt's layout stands in as the source, so a test can steer this script
        // through that one settings section. A script on which LoadLayoutParams is not called
        // keeps its default layout.
        FLayoutParams->Assign(settings.InternalReceiptLayout());
    }
    void Make(TScriptLines& output) override
    {
        BeginDocument(output);
        if (LayoutFirst) {
            ApplyLayoutParams();
            SetMetrics();
        } else {
            SetMetrics();
            ApplyLayoutParams();
        }
        GenerateHeader();
        GenerateFooter();
    }
};

class DesignedPrintouts : public testing::Test
{
protected:
    void SetUp() override { SetUpPrintouts(); }
};

// One printout of the table below: its object, its markup, and what its PDF shows.
struct PrintoutCase
{
    // Also names the golden file and the rendered PDF, so it must be unique among the cases and
    // valid in a file name.
    const char* Name;
    // Held as a function and not as finished markup, because the printout must be made after the
    // printer is reset for its case; the orientation check depends on that order.
    std::function<TScriptLines()> Make;
    // Texts that must be found in the PDF, in their printed form: a price of 1234.5 is listed as
    // "1 234,50". Only presence is tested here; that something is left out is held by the golden
    // markup.
    QStringList Texts;
    // The page orientation the application's printer must have once Make has run.
    QPageLayout::Orientation After;
};

// The layout is loaded before Make so that Make can apply it. The caller must have set the
// script's object first. That object is a local of the calling builder, passed by bare pointer, so
// all reading of it has to be over when the builder returns; only the lines go further.
TScriptLines Run(TDesignedDocumentScript& script)
{
    script.LoadLayoutParams(Settings());
    TScriptLines out;
    script.Make(out);
    return out;
}

// Two items that fill different fields: the desk has a document number and a book position but is
// not liquidated, while the printer has neither and is. The characters < > & in the desk's texts
// must be escaped in the markup and come out unchanged in the PDF.
TScriptLines EquipmentRecordPrintout()
{
    TEquipmentRecord record;
    TEquipmentRecordItem& desk = *record.Items->CreateItem();
    desk.AcquisitionDate.SetValue(Day(2025, 2, 3));
    desk.DocumentSeqNo.SetAsString(u"FV 7/02 <a&b>"_s);
    desk.Name.SetAsString(u"Biurko dębowe & krzesło"_s);
    desk.Price.SetValue(FloatToCurr(1234.5));
    desk.BookItemPos.SetValue(17);
    // A reason without the Liquidated flag, to fix what the printout does when the two disagree.
    desk.LiquidationReason.SetAsString(u"kept but not liquidated"_s);
    TEquipmentRecordItem& printer = *record.Items->CreateItem();
    printer.AcquisitionDate.SetValue(Day(2024, 11, 20));
    printer.Name.SetAsString(u"Drukarka"_s);
    printer.Price.SetValue(FloatToCurr(899));
    printer.Liquidated.SetValue(true);
    printer.LiquidationReason.SetAsString(u"zużycie"_s);
    TEquipmentRecordScript script;
    script.FEquipmentRecord = &record;
    return Run(script);
}

// The totals are entered by hand and agree with the parts: 1000 + 90000 + 500 - 2000 + 70000 =
// 159500 in costs, and 150000 - 159500 = -9500 in income. A change to one amount needs the totals
// changed too. The loss also covers the printing of a negative amount, "-9 500,00".
TScriptLines BookSummary()
{
    TBookSummary summary;
    summary.Year.SetValue(2024);
    summary.TotalRevenues.SetValue(FloatToCurr(150000));
    summary.BeginStockTaking.SetValue(FloatToCurr(1000));
    summary.GoodsAcquisition.SetValue(FloatToCurr(90000));
    summary.AcquisitionSideCosts.SetValue(FloatToCurr(500));
    summary.EndStockTaking.SetValue(FloatToCurr(2000));
    summary.TotalExpenses.SetValue(FloatToCurr(70000));
    summary.TotalCosts.SetValue(FloatToCurr(159500));
    summary.Income.SetValue(FloatToCurr(-9500));
    TBookSummaryScript script;
    script.FSummary = &summary;
    return Run(script);
}

// The kind selects the heading: 1 gives the purchase heading, 0 leaves it empty with just the
// number below. Empty notes must produce no notes paragraph.
TScriptLines InternalReceipt(std::uint32_t kind, const QString& notes)
{
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(kind);
    receipt.DocumentData->SeqNo.SetAsString(u"DW 3/2025 & <x>"_s);
    receipt.DocumentData->IssueDate.SetValue(Day(2025, 3, 14));
    receipt.DocumentData->Remarks.SetAsString(notes);
    receipt.ReceiptData->Amount.SetValue(FloatToCurr(321.09));
    receipt.ReceiptData->Title.SetAsString(u"Zakup złomu od osoby prywatnej"_s);
    receipt.ReceiptData->TransactionDate.SetValue(Day(2025, 3, 12));
    TInternalReceiptScript script;
    script.FReceipt = &receipt;
    return Run(script);
}

// Kind 4 prints as a cost increase and 5 as a decrease; 6 has no heading of its own and takes the
// paragraphs of the increase. The receipt is issued in February for an update in January, so an
// expected "01.2024" can come only from the update month and year.
TScriptLines CostUpdateReceipt(std::uint32_t kind)
{
    TCostUpdateReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(kind);
    receipt.DocumentData->SeqNo.SetAsString(u"KU 1/2024"_s);
    receipt.DocumentData->IssueDate.SetValue(Day(2024, 2, 1));
    receipt.Data->UpdateMonth.SetValue(1);
    receipt.Data->UpdateYear.SetValue(2024);
    receipt.Data->Amount.SetValue(FloatToCurr(1500));
    receipt.Data->Invoice.SetAsString(u"FV 12/2023"_s);
    receipt.Data->PaymentReceipt.SetAsString(u"WB 5/2024"_s);
    TCostUpdateReceiptScript script;
    script.FReceipt = &receipt;
    return Run(script);
}

// Adds an asset with common values that callers then override. The returned reference points at
// the item held by the record, and FixedAssetsRecord goes on using it after adding more assets, so
// items must keep their address while the list grows. The rate is a fraction: 0.2 prints as
// 20,0000%.
TFixedAsset& AddAsset(TFixedAssetsRecord& record, const QString& name)
{
    TFixedAsset& asset = *record.Assets->CreateItem();
    asset.Name.SetAsString(name);
    asset.AcquisitionDate.SetValue(Day(2023, 5, 10));
    asset.UseDate.SetValue(Day(2023, 5, 12));
    asset.RegistrationDate.SetValue(Day(2023, 5, 12));
    asset.DepreciationStart.SetValue(Day(2023, 6, 30));
    asset.AcquisitionDocument.SetAsString(u"FV 9/05"_s);
    asset.Symbol.SetAsString(u"491"_s);
    asset.InitialValue.SetValue(FloatToCurr(12000));
    asset.DepreciationRate.SetValue(0.2);
    return asset;
}

// Adds a new year each time it is called, even if the asset already has that year. Within the year
// a month repeated in the list keeps its last amount.
void AddPlanYear(TFixedAsset& asset, std::uint32_t year,
                 std::initializer_list<std::pair<int, double>> months)
{
    TDepreciationYear& y = *asset.Years->CreateItem();
    y.Year.SetValue(year);
    for (const auto& [month, amount] : months) {
        // A month already present in the new year is reused, so the helper works whether or not a
        // year comes with its months and does not add a second entry for the same one.
        TDepreciationMonth* m = y.Months->FindMonth(std::uint32_t(month));
        if (!m)
            m = y.Months->CreateItem();
        m->Month.SetValue(std::uint32_t(month));
        m->Amount.SetValue(FloatToCurr(amount));
    }
}

// The record holds the car, a deleted asset, the lathe and the shelf, in that order. The deleted
// one takes no number, so the printed places are 1, 2 and 3. Without the car, rows 2 and 3 must
// remain as they are, which shows that numbering follows the record and not the selection.
TScriptLines FixedAssetsRecord(bool withCar = true)
{
    TFixedAssetsRecord record;
    TFixedAsset& car = AddAsset(record, u"Samochód dostawczy <Żuk>"_s);
    // With the common rate of 0.2 this gives 0.2 x 2 = 40,0000%, the text looked for in the PDF.
    car.DepreciationMultiplier.SetValue(2);
    car.ImprovementValue.SetValue(FloatToCurr(500));
    AddPlanYear(car, 2024, {{1, 400}, {2, 400}});
    AddPlanYear(car, 2025, {{1, 400}});
    // Placed between the car and the lathe on purpose for the numbering: were it counted, the
    // lathe would print as 3 and the shelf as 4.
    AddAsset(record, u"Usunięty"_s).SetDeleted(true);
    TFixedAsset& lathe = AddAsset(record, u"Tokarka"_s);
    lathe.UpdatedInitialValue.SetValue(FloatToCurr(15000));
    lathe.Liquidated.SetValue(true);
    lathe.LiquidationDate.SetValue(Day(2025, 8, 31));
    lathe.LiquidationReason.SetAsString(u"sprzedaż"_s);
    AddPlanYear(lathe, 2023, {{12, 250}});
    TFixedAsset& shelf = AddAsset(record, u"Regał"_s);
    TFixedAssetsRecordScript script;
    script.FixedAssetsRecord = &record;
    script.Year = 2025;
    script.SelectedOnly = true;
    // Assets are marked in a different order from the record's, the car last, so the row order
    // cannot be mistaken for the order of marking.
    script.AddSelectedAsset(&lathe);
    script.AddSelectedAsset(&shelf);
    if (withCar)
        script.AddSelectedAsset(&car);
    return Run(script);
}

// The liquidation date and reason are set even when the flag is false, so the card must go by the
// flag to leave the reason out. A year with no plan, such as 0, drops the plan section.
TScriptLines FixedAssetCard(bool liquidated, std::int32_t year)
{
    TFixedAssetsRecord record;
    TFixedAsset& asset = AddAsset(record, u"Koparka łańcuchowa"_s);
    asset.DepreciationMultiplier.SetValue(1.5);
    asset.UpdatedInitialValue.SetValue(FloatToCurr(13000));
    asset.PreviousDepreciation.SetValue(FloatToCurr(100));
    asset.Liquidated.SetValue(liquidated);
    asset.LiquidationDate.SetValue(Day(2025, 9, 30));
    asset.LiquidationReason.SetAsString(u"kradzież"_s);
    // With the 100 of earlier depreciation carried forward, the plan ends at 100 + 300 + 0 +
    // 300.55 = 700.55, the "700,55" expected in the PDF. February has a zero amount to cover a
    // planned month without a charge.
    AddPlanYear(asset, 2025, {{1, 300}, {2, 0}, {3, 300.55}});
    TFixedAssetScript script;
    script.Asset = &asset;
    script.Year = year;
    return Run(script);
}

TScriptLines EmployeeMonth()
{
    TEmployee employee;
    employee.FirstName.SetAsString(u"Łucja"_s);
    employee.LastName.SetAsString(u"Źrebięcka"_s);
    employee.Nip.SetAsString(u"1234563218"_s);
    employee.Pesel.SetAsString(u"85010112345"_s);
    // AddItem takes ownership and returns a pointer of a more general type; the cast is valid
    // because the object just handed over is a TEmployeeContributionYear.
    auto* year = static_cast<TEmployeeContributionYear*>(
        employee.Salary->Years->AddItem(std::make_unique<TEmployeeContributionYear>()));
    year->Year.SetValue(2025);
    TEmployeeContributionMonth* month = nullptr;
    // A new year has to bring its months with it, as none are created here. April is found by its
    // Month value, so its index does not matter, and the assignments below need it to be found.
    for (int i = 0; i < year->Months->GetCount(); ++i)
        if (year->Months->GetItem(i)->Month.GetValue() == 4)
            month = year->Months->GetItem(i);
    month->GrossAmount.SetValue(FloatToCurr(6000));
    month->Costs.SetValue(FloatToCurr(250));
    month->RetirementEmployee.SetValue(FloatToCurr(585.6));
    month->DisabilityEmployee.SetValue(FloatToCurr(90));
    month->Sickness.SetValue(FloatToCurr(147));
    // An explicit zero still has to print, as the first part of "0,00 + 466,02".
    month->HealthDeductible.SetValue(FloatToCurr(0));
    month->HealthNonDeductible.SetValue(FloatToCurr(466.02));
    month->TaxAmount.SetValue(FloatToCurr(300));
    month->TaxDue.SetValue(FloatToCurr(300));
    month->TaxPaymentDate.SetValue(Day(2025, 5, 20));
    TEmployeeContributionMonthScript script;
    script.ContributionMonth = month;
    return Run(script);
}

// Mask 3 takes kinds 1 (revenue) and 2 (cost), mask 2 costs only; an item of kind 0 fits neither.
// An item prints one row for each payment that is not deleted, or a single row with an empty date
// and 0,00 if it has none.
TScriptLines CashRegister(std::int32_t kindMask, bool selectedMonth)
{
    TCashRegister reg;
    // The reference return type must be spelled out: a deduced one would drop the reference, and
    // later changes would not reach the item in the register.
    const auto add = [&reg](std::uint32_t kind, double issued,
                            const QString& no) -> TCashRegisterItem& {
        TCashRegisterItem& item = *reg.Items->CreateItem();
        item.ItemType.SetValue(kind);
        item.IssueDate.SetValue(issued);
        item.SeqNo.SetAsString(no);
        item.TotalNetAmount.SetValue(FloatToCurr(1000));
        item.PaymentMaturity.SetValue(issued + 14);
        item.Customer->Name.SetAsString(u"Hurtownia <Łoś> & S-ka"_s);
        item.Customer->VatId.SetAsString(u"5261040828"_s);
        return item;
    };
    TCashRegisterItem& sale = add(1, Day(2025, 3, 5), u"FV 1/03"_s);
    // Gives payments of 300, 301 and 302. The first is booked under item 77, the second is deleted
    // and the third is unbooked, so two rows remain, one with TAK and one with NIE.
    for (int i = 0; i < 3; ++i) {
        TCashRegisterPayment& p = *sale.Payments->CreateItem();
        p.PaymentDate.SetValue(Day(2025, 3, 10 + i));
        p.Amount.SetValue(FloatToCurr(300 + i));
        p.Booked.SetValue(i == 0);
        p.BookItemId.SetValue(i == 0 ? 77 : 0);
        p.SetDeleted(i == 1);
    }
    TCashRegisterItem& cost = add(2, Day(2025, 4, 2), u"Z 4/04"_s);
    // The only payment is deleted, so this cost must print as if it had none.
    cost.Payments->CreateItem()->SetDeleted(true);
    add(1, Day(2025, 3, 20), u"FV usunięta"_s).SetDeleted(true);
    add(0, Day(2025, 3, 21), u"bez rodzaju"_s);
    TCashRegisterScript script;
    script.CashRegister = &reg;
    script.KindMask = kindMask;
    script.SelectedMonthOnly = selectedMonth;
    script.Month = 3;
    // The title is the caller's text and prints as given, also in runs that are not limited to
    // March.
    script.SetTitle(u"Rejestr PIT - marzec 2025"_s);
    return Run(script);
}

} // namespace

TEST_F(DesignedPrintouts, LayoutParamsDefaultsClampsAndOrder)
{
    BareScript script;
    TScriptLines out;
    // No layout has been loaded into this script, so the markup shows the defaults.
    script.Make(out);
    EXPECT_TRUE(out.join().contains(
        R"(padding-left="15mm" padding-top="15mm" padding-right="15mm" padding-bottom="15mm" interln="100%" fontface="Arial" fontsize="10")"));

    // The layout as the settings loaded it: margins outside 0..50 keep the values in force.
    TMemIniFile ini;
    ini.WriteString(u"INTERNALRECEIPTLAYOUT"_s, u"FontName"_s, u"Liberation Sans"_s);
    ini.WriteInteger(u"INTERNALRECEIPTLAYOUT"_s, u"FontSize"_s, 10);
    // 80 is above the upper bound and -5 on the next line below the lower one; both margins must
    // stay at 15.
    ini.WriteInteger(u"INTERNALRECEIPTLAYOUT"_s, u"MarginTop"_s, 80);
    ini.WriteInteger(u"INTERNALRECEIPTLAYOUT"_s, u"MarginLeft"_s, -5);
    Settings().InternalReceiptLayout().LoadFromIni(ini, u"INTERNALRECEIPTLAYOUT"_s);
    BareScript metricsFirst;
    metricsFirst.LoadLayoutParams(Settings());
    metricsFirst.Make(out);
    // Same layout, other order: here the metrics give 16 from size 12, while the script below
    // applies the layout first and gets 13 from size 10.
    EXPECT_EQ(metricsFirst.BigFontSize(), 16u); // from the default 12, before the layout applies
    EXPECT_EQ(metricsFirst.MarginTop(), 15u);
    EXPECT_EQ(metricsFirst.MarginLeft(), 15u);
    EXPECT_TRUE(out.join().contains(R"(fontface="Liberation Sans" fontsize="10")"));
    BareScript layoutFirst;
    layoutFirst.LayoutFirst = true;
    layoutFirst.LoadLayoutParams(Settings());
    layoutFirst.Make(out);
    EXPECT_EQ(layoutFirst.BigFontSize(), 13u);

    // The callback must return 1 and leave the page-saving fields as they were passed in.
    PAGEBREAKPARAMS params{nullptr, 1, 2, "dir", 5};
    EXPECT_EQ(TDesignedDocumentScript::AcceptPageBreak(&params), 1);
    EXPECT_EQ(params.bSavePagesToFiles, 1);
    EXPECT_EQ(params.bPageFileFormat, 2u);
    EXPECT_STREQ(params.lpPageSaveDir, "dir");
}

// Every printout: golden markup, well formed, and its texts in the PDF drawn by typeset.so.
TEST_F(DesignedPrintouts, GoldenMarkupWellFormedAndRendered)
{
    const PrintoutCase cases[] = {
        {"EquipmentRecord",
         EquipmentRecordPrintout,
         {u"Ewidencja wyposażenia dla Usługi Żółw & Syn <Łódź> NIP 7251234567"_s,
          u"FV 7/02 <a&b>"_s, u"Biurko dębowe & krzesło"_s, u"1 234,50"_s, u"n/d"_s, u"zużycie"_s,
          u"03.02.2025"_s},
         QPageLayout::Landscape},
        {"BookSummary",
         BookSummary,
         {u"Obliczenie dochodu za rok 2024 dla Usługi Żółw & Syn <Łódź>"_s, u"-9 500,00"_s,
          u"Dochód (a - b)"_s, u"159 500,00"_s},
         QPageLayout::Portrait},
        {"InternalReceipt",
         [] { return InternalReceipt(1, u"Uwagi: płatne gotówką"_s); },
         {u"DOWÓD WEWNĘTRZNY ZAKUPU"_s, u"nr DW 3/2025 & <x>"_s, u"Kwota: 321,09 PLN"_s,
          u"Data wystawienia: 14.03.2025"_s, u"płatne gotówką"_s, u"podpis wystawcy"_s},
         QPageLayout::Portrait},
        {"CostUpdateReceipt",
         [] { return CostUpdateReceipt(4); },
         {u"DOWÓD ZWIĘKSZENIA KOSZTÓW"_s, u"Miesiąc zwiększenia kosztów: 01.2024"_s,
          u"Dowód uregulowania zobowiązania: WB 5/2024"_s, u"1 500,00 PLN"_s},
         QPageLayout::Portrait},
        {"CostDecreaseReceipt",
         [] { return CostUpdateReceipt(5); },
         {u"DOWÓD ZMNIEJSZENIA KOSZTÓW / ZWIĘKSZENIA PRZYCHODÓW"_s,
          u"Miesiąc zmniejszenia kosztów / zwiększenia przychodów: 01.2024"_s},
         QPageLayout::Portrait},
        {"FixedAssetsRecord",
         [] { return FixedAssetsRecord(); },
         {u"Ewidencja środków trwałych oraz wartości niematerialnych i prawnych"_s,
          u"Samochód dostawczy"_s, u"<Żuk>"_s, u"40,0000%"_s, u"sprzedaż"_s, u"Odpis za rok"_s,
          u"2025"_s},
         QPageLayout::Landscape},
        {"FixedAssetCard",
         [] { return FixedAssetCard(true, 2025); },
         {u"KARTA ŚRODKA TRWAŁEGO"_s, u"Parametry amortyzacji"_s, u"Plan umorzeń na rok 2025"_s,
          u"30,0000% (20,0000% x współczynnik 1,5000)"_s, u"12 000,00 / 13 000,00"_s,
          u"z przeniesienia"_s, u"kradzież"_s, u"liniowa / miesięcznie"_s, u"styczeń"_s,
          u"700,55"_s},
         QPageLayout::Portrait},
        {"EmployeeMonth",
         EmployeeMonth,
         {u"Karta przychodów pracownika za miesiąc kwiecień 2025r."_s, u"Łucja Źrebięcka"_s,
          u"0,00 + 466,02"_s, u"20.05.2025"_s, u"powszechne ubezp. zdrowotne"_s},
         QPageLayout::Portrait},
        {"CashRegister",
         [] { return CashRegister(3, false); },
         {u"Rejestr PIT - marzec 2025"_s, u"Hurtownia <Łoś> & S-ka"_s, u"przychód"_s, u"koszt"_s,
          u"TAK"_s, u"302,00"_s},
         QPageLayout::Landscape},
    };
    // The checks are EXPECT and not ASSERT, so one failing printout does not hide the results of
    // those after it.
    for (const PrintoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The printer is shared by the whole application. It is reset before Make so that an
        // orientation left by the previous case cannot satisfy this one's check.
        ResetApplicationPrinter(QDir::temp().filePath(u"lg-printouts-printed.pdf"_s));
        const TScriptLines out = c.Make();
        EXPECT_TRUE(
            MatchesGolden(QStringLiteral(LG_TEST_DATA "/%1.xml").arg(QLatin1StringView(c.Name)),
                          GoldenText(out)));
        EXPECT_EQ(XmllintErrors(out), QString());
        EXPECT_EQ(ApplicationPrinter().pageLayout().orientation(), c.After);
        const QString pdf = QDir::temp().filePath(u"lg-%1.pdf"_s.arg(QLatin1StringView(c.Name)));
        // Both sides are simplified, which turns line breaks and no-break spaces into single plain
        // spaces. A text wrapped in the PDF, or an amount grouped with a no-break space, therefore
        // still matches.
        const QString text = RenderToPdfText(out, pdf).simplified();
        for (const QString& expected : c.Texts)
            EXPECT_TRUE(text.contains(expected.simplified())) << expected.toStdString() << "\n"
                                                              << text.toStdString();
    }
}

TEST_F(DesignedPrintouts, VariantsOfTheOneObjectPrintouts)
{
    // An internal receipt of kind 0: an empty heading, its number; no notes paragraph.
    const TScriptLines receipt = InternalReceipt(0, QString());
    // Compares a whole entry of the list, not a part of one, so nothing may stand between the
    // opening tag and the line break: that is the empty heading.
    EXPECT_TRUE(receipt.contains("<div class=\"h1\">\r\nnr DW 3/2025 &amp; &lt;x&gt;</div>"_ba))
        << receipt.join('\n').toStdString();
    EXPECT_TRUE(LinesStartingWith(receipt, "<p>\r\n").empty());
    // A cost-update receipt of kind 6: the cost-increase paragraphs under an empty heading.
    const TScriptLines kind6 = CostUpdateReceipt(6);
    EXPECT_TRUE(kind6.join().contains("Dowód uregulowania zobowiązania"));
    EXPECT_TRUE(kind6.contains("<div class=\"h1\">\r\nnr KU 1/2024</div>"_ba));

    // The card without a plan for the year, of an asset in use.
    const QByteArray card = FixedAssetCard(false, 0).join();
    EXPECT_FALSE(card.contains("Plan umorzeń"));
    EXPECT_TRUE(card.contains(
        "Zlikwidowano / zbyto:</tcell><tcell class=\"rightcell\"><text valign=\"middle\">NIE"));
    // The fixture does set a reason, so its absence comes from the asset not being liquidated.
    EXPECT_FALSE(card.contains("Przyczyna likwidacji"));

    // Only the marked assets, numbered by their place among the record's undeleted assets.
    const QByteArray marked = FixedAssetsRecord(false).join('\n');
    EXPECT_FALSE(marked.contains("Samoch"));
    // The lathe, with the shelf as 3 on the next line. Number 1 belongs to the car, which is not
    // marked, and must not be given to another asset.
    EXPECT_TRUE(marked.contains("<trow><tcell>2</tcell>"));
    EXPECT_TRUE(marked.contains("<trow><tcell>3</tcell>"));
    EXPECT_FALSE(marked.contains("<trow><tcell>1</tcell>"));

    // The register: costs only; revenues of March only. Document numbers print unbroken.
    const QByteArray sale = UnbreakableText(u"FV 1/03"_s).toUtf8();
    const QByteArray cost = UnbreakableText(u"Z 4/04"_s).toUtf8();
    const QByteArray costs = CashRegister(2, false).join('\n');
    EXPECT_FALSE(costs.contains(sale));
    EXPECT_TRUE(costs.contains("<trow><tcell>1</tcell>"));
    EXPECT_TRUE(costs.contains(cost));
    // The end of the cost's row: no payment date, nothing paid, not booked.
    EXPECT_TRUE(costs.contains("<tcell/><tcell>0,00</tcell><tcell>NIE</tcell></trow>"));
    // The mask still admits both kinds, so the cost is missing because it belongs to April. The
    // sale's payments of 300 and 302 make rows 1 and 2; a row 3 would mean that the deleted
    // payment, the deleted item or the item of kind 0 got through.
    const QByteArray march = CashRegister(3, true).join('\n');
    EXPECT_TRUE(march.contains(sale));
    EXPECT_FALSE(march.contains(cost));
    EXPECT_TRUE(march.contains("<trow><tcell>2</tcell>"));
    EXPECT_FALSE(march.contains("<trow><tcell>3</tcell>"));
    EXPECT_FALSE(march.contains("bez rodzaju"));
}
