// The e-invoice import end to end through the entry grid's import: the wizard, the report with
// its way back to the wizard, the documents to post and the posting into the month, from files
// and on line against the fake e-invoicing service.
#include "ImportWindowsTestSupport.h"
#include "ImportedBookItemsFrm.h"
#include "ImportedBookItemsWnd.h"
#include "KsefConversionInvoicesMetadataWnd.h"
#include "KsefConversionWnd.h"
#include "KsefExecutionReportWnd.h"
#include "KsefImportTestSupport.h"
#include "KsefImportWindows.h"
#include "KsefTestSupport.h"

#include "AppSettings.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "BookTestSupport.h"
#include "DataProtection.h"
#include "JpkV7Registers.h"
#include "JpkV7Tables.h"
#include "Ksef2Client.h"
#include "Ksef2Commons.h"
#include "Ksef2InvoicesMetadataFrame.h"
#include "ListViewEx.h"
#include "MessageBoxes.h"
#include "ScriptedUi.h"
#include "StoredValues.h"
#include "TempDir.h"
#include "VatRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

class KsefImportFlowTest : public BookItemsFrameFixture
{
protected:
    static void SetUpTestSuite() { UseKsefTestLanguage(); }
    void SetUp() override
    {
        RecreateSettings();
        SetDataProtectionKeyFile(FDir.File(u"keys/data-protection.key"_s));
        Ksef2client::RecreateKsef2Client();
        FServices.InvoiceImportPeers = &FImports;
        FServices.PickImported = [this](const TBasicObjectList& entries) {
            return FImports.PickImportedEntries(entries, true, FServices.PickedNotes);
        };
        FBook = MakeStoredBook(2026, 1);
        FMonth = FBook->Months->FindMonth(2);
        FLogic.SetBookItems(FMonth->Items);
    }
    void TearDown() override
    {
        Ksef2client::RecreateKsef2Client();
        SetDataProtectionKeyFile({});
    }

    // Ticks every row and confirms.
    std::function<int(QDialog&)> PostAll()
    {
        return [this](QDialog& d) {
            EXPECT_EQ(&d, &FImports.ImportedItemsWnd());
            auto& model = FImports.ImportedItemsWnd().ImportedBookItemsFrame->Model;
            for (int row = 0; row < model.rowCount(); ++row)
                model.SetChecked(row, true);
            FUi.AnswerMessage(kIdYes);
            FImports.ImportedItemsWnd().BImportClick();
            return FImports.ImportedItemsWnd().result();
        };
    }

    // The files, chosen in the wizard as the company's own invoices.
    std::function<int(QDialog&)> OwnFiles(const QStringList& files)
    {
        return [this, files](QDialog&) {
            TKsefConversionWnd& w = FImports.ConversionWnd();
            w.SBFiles->click();
            w.AddFiles(files);
            w.CBFilesSourceType->setCurrentIndex(0);
            w.BNextClick();
            return w.result();
        };
    }
    // The column of what the import noted, row by row; none when the window shows no such column.
    QStringList NotesShown()
    {
        const auto& model = FImports.ImportedItemsWnd().ImportedBookItemsFrame->Model;
        const int column = model.ColumnOf(Importedbookitems::icNotes);
        if (column < 0)
            return {u"(no column)"_s};
        QStringList notes;
        for (int row = 0; row < model.rowCount(); ++row)
            notes << model.data(model.index(row, column), Qt::DisplayRole).toString();
        return notes;
    }
    QStringList MonthNumbers()
    {
        QStringList numbers;
        for (int i = 0; i < FMonth->Items->GetActiveCount(); ++i) {
            const TBookItem& e = *FMonth->Items->GetActiveItem(i);
            numbers << u"%1 %2"_s.arg(e.ItemPos.GetValue()).arg(e.DocumentSeqNo.GetValue());
        }
        return numbers;
    }

    TempDir FDir;
    NoKsefWindows FKsefWindows;
    KsefImportWindows FImports{FUi, []() -> TMySettings& { return Settings(); }, FKsefWindows};
    std::unique_ptr<TBook> FBook;
    TBookMonth* FMonth = nullptr;
};

TEST_F(KsefImportFlowTest, FilesThroughTheReportAndBackIntoTheMonth)
{
    Fa3Invoice good;
    Fa3Invoice noNumber;
    noNumber.Head = u"<P_1>2026-02-03</P_1>"_s;
    const QStringList files = {FDir.Write(u"5265877635-20260201-0100001AF629-AF.xml"_s, good.Xml()),
                               FDir.Write(u"b.xml"_s, noNumber.Xml())};
    int wizardShowings = 0;
    const auto wizard = [&](QDialog& d) {
        TKsefConversionWnd& w = FImports.ConversionWnd();
        EXPECT_EQ(&d, &w);
        if (++wizardShowings == 1) {
            EXPECT_EQ(w.CBMonth->currentIndex(), 1); // February, the month shown
            w.SBFiles->click();
            w.AddFiles(files);
        } else {
            EXPECT_EQ(w.GetFilesCount(), 2); // as the user left it
        }
        w.BNextClick();
        return w.result();
    };
    FUi.AnswerModal(wizard);
    FUi.AnswerModal([&](QDialog& d) {
        EXPECT_EQ(&d, &FImports.ReportWnd());
        // The reading problem, then what became of the invoices.
        EXPECT_EQ(FImports.ReportWnd().ReportList->topLevelItemCount(), 2);
        return 2; // back to the wizard
    });
    FUi.AnswerModal(wizard);
    FUi.AnswerModal(1);
    FUi.AnswerModal(PostAll());
    EXPECT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(wizardShowings, 2);
    ASSERT_EQ(FMonth->Items->GetActiveCount(), 2);
    const TBookItem& first = *FMonth->Items->GetActiveItem(0);
    EXPECT_EQ(first.KsefNo.GetValue(), u"5265877635-20260201-0100001AF629-AF"_s);
    EXPECT_EQ(first.VatRecordObject->VatDocumentType.GetValue(), 1u);
    EXPECT_EQ(first.Amount.GetValue().Raw(), 1000000);
    EXPECT_TRUE(first.IsShownInBook());
    EXPECT_EQ(FMonth->Items->GetActiveItem(1)->VatRecordObject->VatDocumentType.GetValue(), 2u);

    // The JPK_V7 rows read the posted entries: the KSeF number, or the offline marker.
    JpkV7Registers registers;
    for (int i = 0; i < FMonth->Items->GetActiveCount(); ++i)
        AddJpkV7Record(*FMonth->Items->GetActiveItem(i)->VatRecordObject, true, kJpkV7All,
                       registers);
    ASSERT_EQ(registers.Sales.size(), 2u);
    EXPECT_EQ(registers.Sales[0].KsefNo, u"5265877635-20260201-0100001AF629-AF"_s);
    EXPECT_EQ(registers.Sales[0].KsefDocumentKind, 1u);
    EXPECT_EQ(registers.Sales[0].ContractorId, u"1111111111"_s);
    EXPECT_EQ(registers.Sales[0].Amounts[JpkV7AmountIndex(19)], Currency::FromRaw(1000000));
    EXPECT_EQ(registers.Sales[0].Amounts[JpkV7AmountIndex(20)], Currency::FromRaw(230000));
    EXPECT_EQ(registers.Sales[1].KsefDocumentKind, 2u);
    EXPECT_TRUE(registers.Sales[1].KsefNo.isEmpty());
    EXPECT_EQ(registers.SalesTax, Currency::FromRaw(460000));
}

// Two of the Ministry's margin invoices as the user imports them: the taxed rows and the margin
// parts reach the JPK_V7 rows with the invoices' dates, FP and GTU codes.
TEST_F(KsefImportFlowTest, MarginInvoicesIntoTheMonthAndTheRegisters)
{
    const QString examples = QStringLiteral(LG_FA3_EXAMPLES_DIR);
    FUi.AnswerModal([&](QDialog& d) {
        TKsefConversionWnd& w = FImports.ConversionWnd();
        EXPECT_EQ(&d, &w);
        w.SBFiles->click();
        w.AddFiles({examples + u"/FA3_MF_19.xml"_s, examples + u"/FA3_MF_08.xml"_s});
        w.BNextClick();
        return w.result();
    });
    FUi.AnswerModal(PostAll());
    EXPECT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(FMonth->Items->GetActiveCount(), 3);
    JpkV7Registers registers;
    for (int i = 0; i < FMonth->Items->GetActiveCount(); ++i)
        AddJpkV7Record(*FMonth->Items->GetActiveItem(i)->VatRecordObject, true, kJpkV7All,
                       registers);
    ASSERT_EQ(registers.Sales.size(), 3u);
    const JpkV7SalesRecord& taxed = registers.Sales[0];
    EXPECT_EQ(taxed.Amounts[JpkV7AmountIndex(19)], Currency::FromRaw(8130000));
    EXPECT_EQ(taxed.Amounts[JpkV7AmountIndex(20)], Currency::FromRaw(1870000));
    const JpkV7SalesRecord& travel = registers.Sales[1];
    EXPECT_EQ(travel.Amounts[kJpkV7SalesMargin], Currency::FromRaw(20000000));
    EXPECT_EQ(travel.Procedures, 32u); // MR_T
    const JpkV7SalesRecord& car = registers.Sales[2];
    EXPECT_EQ(car.Amounts[kJpkV7SalesMargin], Currency::FromRaw(150000000));
    EXPECT_EQ(car.Procedures, 64u); // MR_UZ
    EXPECT_EQ(car.GtuCodes, 64u);   // GTU_07
    EXPECT_EQ(car.DocumentType, u"FP"_s);
    EXPECT_EQ(DateToDBText(car.IssueDate), "2026-02-27");
    EXPECT_EQ(DateToDBText(car.SaleDate), "2026-01-27");
    for (const JpkV7SalesRecord& row : {taxed, travel}) {
        EXPECT_EQ(DateToDBText(row.IssueDate), "2026-02-15");
        EXPECT_EQ(DateToDBText(row.SaleDate), "2026-01-27");
    }
    EXPECT_EQ(registers.SalesTax, Currency::FromRaw(1870000));
}

// An invoice the book holds already, by its KSeF number or by its number and the contractor's
// NIP, is shown as posted and left unticked; ticked, it is asked about ("Nie" the default, which
// keeps the window open with its ticks), as is an invoice naming another seller than the company.
TEST_F(KsefImportFlowTest, PostedInvoicesAndAnotherFirmsAreNotedAndAskedAbout)
{
    Settings().CompanyVatid = u"5261040828"_s; // the seller of the files
    const QString ksefName = u"5265877635-20260201-0100001AF629-AF.xml"_s;
    Fa3Invoice first;
    Fa3Invoice seventh;
    seventh.Head = u"<P_1>2026-02-07</P_1><P_2>FV/7/2026</P_2>"_s;
    FUi.AnswerModal(
        OwnFiles({FDir.Write(ksefName, first.Xml()), FDir.Write(u"fv7.xml"_s, seventh.Xml())}));
    FUi.AnswerModal(PostAll());
    ASSERT_TRUE(FLogic.ImportFromKsef());
    ASSERT_EQ(MonthNumbers(), QStringList({u"1 FV/1/2026"_s, u"2 FV/7/2026"_s}));

    // Again: the first file under its number in another folder (a new number in it), the
    // seventh renamed, and a new one.
    Fa3Invoice firstRenumbered;
    firstRenumbered.Head = u"<P_1>2026-02-01</P_1><P_2>FV/1/2026-A</P_2>"_s;
    Fa3Invoice eighth;
    eighth.Head = u"<P_1>2026-02-08</P_1><P_2>FV/8/2026</P_2>"_s;
    const QStringList again = {FDir.Write(u"again/"_s + ksefName, firstRenumbered.Xml()),
                               FDir.Write(u"kopia.xml"_s, seventh.Xml()),
                               FDir.Write(u"fv8.xml"_s, eighth.Xml())};
    FUi.AnswerModal(OwnFiles(again));
    std::vector<ScriptedUi::Asked> asked;
    FUi.AnswerModal([&](QDialog&) {
        auto& wnd = FImports.ImportedItemsWnd();
        auto& model = wnd.ImportedBookItemsFrame->Model;
        EXPECT_EQ(NotesShown(),
                  QStringList({u"już zaksięgowana: m-c 2, poz. 1: ten sam nr KSeF"_s,
                               u"już zaksięgowana: m-c 2, poz. 2: ten sam nr dowodu i NIP "
                               u"kontrahenta"_s,
                               QString()}));
        EXPECT_EQ(model.GetCheckedCount(), 0);
        for (int row = 0; row < model.rowCount(); ++row)
            model.SetChecked(row, true);
        const std::size_t before = FUi.Questions().size();
        wnd.setResult(0); // the window is shown again after an earlier import
        FUi.AnswerMessage(kIdNo);
        wnd.BImportClick();
        EXPECT_EQ(wnd.result(), 0);
        EXPECT_EQ(model.GetCheckedCount(), 3);
        asked.assign(FUi.Questions().begin() + std::ptrdiff_t(before), FUi.Questions().end());
        // The user leaves the posted ones out.
        model.SetChecked(0, false);
        model.SetChecked(1, false);
        FUi.AnswerMessage(kIdYes);
        wnd.BImportClick();
        return wnd.result();
    });
    ASSERT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].Text.contains(u"już zaksięgowane (ten sam nr KSeF albo nr dowodu i NIP "
                                       u"kontrahenta): 2"_s))
        << asked[0].Text.toStdString();
    EXPECT_TRUE(asked[0].Flags & MessageFlags::kDefaultButton2);
    EXPECT_EQ(MonthNumbers(), QStringList({u"1 FV/1/2026"_s, u"2 FV/7/2026"_s, u"3 FV/8/2026"_s}));

    // A company of another NIP: the seller of the files is not it.
    Settings().CompanyVatid = u"8132740519"_s;
    Fa3Invoice ninth;
    ninth.Head = u"<P_1>2026-02-09</P_1><P_2>FV/9/2026</P_2>"_s;
    FUi.AnswerModal(OwnFiles({FDir.Write(u"fv9.xml"_s, ninth.Xml())}));
    FUi.AnswerModal([&](QDialog&) {
        auto& wnd = FImports.ImportedItemsWnd();
        EXPECT_EQ(NotesShown(), QStringList({u"sprzedawcą jest NIP 5261040828, nie firma"_s}));
        wnd.ImportedBookItemsFrame->Model.SetChecked(0, true);
        const std::size_t before = FUi.Questions().size();
        wnd.setResult(0); // the window is shown again after an earlier import
        FUi.AnswerMessage(kIdNo);
        wnd.BImportClick();
        EXPECT_EQ(wnd.result(), 0);
        EXPECT_EQ(FUi.Questions().size(), before + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"miejsce firmy zajmuje inny podmiot"_s));
        return 2; // the user leaves
    });
    FUi.AnswerModal(2); // and the wizard
    EXPECT_FALSE(FLogic.ImportFromKsef());
    EXPECT_EQ(MonthNumbers().size(), 3);
}

// The entries an import adds are numbered in the order of their dates, a correction after the
// invoice it corrects, and remark what it corrects; where entries of the month dated later hold
// the numbers before them, the import says that the month's entries need sorting by date.
TEST_F(KsefImportFlowTest, ImportedEntriesAreNumberedByTheirDates)
{
    Fa3Invoice invoice;
    invoice.Head = u"<P_1>2026-02-03</P_1><P_2>FV/3/2026</P_2>"_s;
    Fa3Invoice correction;
    correction.Head = u"<P_1>2026-02-21</P_1><P_2>KOR/1/2026</P_2>"_s;
    correction.Kind = u"KOR"_s;
    correction.AfterKind =
        u"<PrzyczynaKorekty>zwrot towaru</PrzyczynaKorekty><DaneFaKorygowanej>"
        u"<DataWystFaKorygowanej>2026-02-03</DataWystFaKorygowanej><NrFaKorygowanej>FV/3/2026"
        u"</NrFaKorygowanej><NrKSeFN>1</NrKSeFN></DaneFaKorygowanej>"_s;
    correction.Amounts = u"<P_13_1>-50.00</P_13_1><P_14_1>-11.50</P_14_1><P_15>-61.50</P_15>"_s;
    FUi.AnswerModal(OwnFiles(
        {FDir.Write(u"kor.xml"_s, correction.Xml()), FDir.Write(u"fv.xml"_s, invoice.Xml())}));
    FUi.AnswerModal(PostAll());
    ASSERT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp()); // no word: the month is in date order
    EXPECT_EQ(MonthNumbers(), QStringList({u"1 FV/3/2026"_s, u"2 KOR/1/2026"_s}));
    EXPECT_EQ(FMonth->Items->GetActiveItem(1)->Remarks.GetValue(),
              u"Korekta faktury FV/3/2026 z 03.02.2026; przyczyna: zwrot towaru"_s);
    EXPECT_EQ(FMonth->Items->GetActiveItem(0)->Remarks.GetValue(), QString());

    Fa3Invoice earlier;
    earlier.Head = u"<P_1>2026-02-02</P_1><P_2>FV/2/2026</P_2>"_s;
    FUi.AnswerModal(OwnFiles({FDir.Write(u"fv2.xml"_s, earlier.Xml())}));
    FUi.AnswerModal(PostAll());
    FUi.AnswerMessage(kIdOk);
    ASSERT_TRUE(FLogic.ImportFromKsef());
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_FALSE(FUi.Questions().empty());
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Sortuj wg dat”"_s))
        << FUi.Questions().back().Text.toStdString();
    EXPECT_EQ(MonthNumbers(), QStringList({u"1 FV/3/2026"_s, u"2 KOR/1/2026"_s, u"3 FV/2/2026"_s}));
}

// Reloaded settings are a new object: the windows that edit the settings follow it.
TEST_F(KsefImportFlowTest, WindowsFollowTheSettingsMadeAnew)
{
    FImports.InitializeKsefConversion(FMonth, nullptr);
    RecreateSettings();
    Settings().BookItemSalesAccount = 5;
    FImports.InitializeKsefConversion(FMonth, nullptr);
    EXPECT_EQ(FImports.ConversionWnd().GetSalesAccount(), 5);
}

TEST_F(KsefImportFlowTest, OnlineThroughThePickerIntoTheMonth)
{
    FakeKsef service;
    service.Script(R"({"invoices": 2})");
    Ksef2client::TKsef2Client::SetPause([](int) {});
    Ksef2client::TCreateNewAuthParams params;
    params.CredentialType = 1;
    params.KsefToken = u"ksef-token"_s;
    params.Nip = u"5265877635"_s;
    ASSERT_TRUE(Ksef2client::GetKsef2Client().CreateNewAuth(params));
    FUi.AnswerModal([&](QDialog&) {
        TKsefConversionWnd& w = FImports.ConversionWnd();
        EXPECT_TRUE(w.LActiveKsefAuthentication->text().contains(u"[KSEF-DEMO-NIP-5265877635]"_s));
        FUi.AnswerMessage(kIdYes); // the on-line question
        w.BNextClick();
        return w.result();
    });
    FUi.AnswerModal([&](QDialog& d) {
        EXPECT_EQ(&d, &FImports.MetadataWnd());
        TKsef2InvoicesMetadataFrame& frame = *FImports.MetadataWnd().Ksef2InvoicesMetadataFrame;
        EXPECT_EQ(frame.GetItemCount(), 2);
        const QModelIndex second = frame.InvoicesMetadataListView->model()->index(1, 0);
        frame.InvoicesMetadataListView->model()->setData(second, Qt::Checked, Qt::CheckStateRole);
        FImports.MetadataWnd().BOKClick();
        return FImports.MetadataWnd().result();
    });
    // The official template may leave reading notes: the user goes on past them.
    const auto onwards = [this](QDialog& d) {
        return &d == &FImports.ReportWnd() ? 1 : PostAll()(d);
    };
    FUi.AnswerModal(onwards);
    FUi.AnswerModal(onwards);
    EXPECT_TRUE(FLogic.ImportFromKsef());
    Ksef2client::TKsef2Client::SetPause(nullptr);
    EXPECT_EQ(service.Problems(), QStringList());
    ASSERT_GT(FMonth->Items->GetActiveCount(), 0);
    QStringList numbers;
    for (int i = 0; i < FMonth->Items->GetActiveCount(); ++i)
        numbers << FMonth->Items->GetActiveItem(i)->KsefNo.GetValue();
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), 1); // the one invoice picked
}

} // namespace
