// Repeated elements with limits and lists without: their slots, reading, writing and what
// happens beyond a limit.
#include "KsefFaTestSupport.h"
#include "XsdErrors.h"

using namespace KsefFa_v3_0;

namespace {

// Builds count elements with keys k0, k1 and so on and values w0, w1; between follows each one,
// the last included. The number goes in first because it fills both %1 places, which leaves %2 for
// between.
QString Descriptions(int count, const char* between = "")
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("<DodatkowyOpis><Klucz>k%1</Klucz><Wartosc>w%1</Wartosc>"
                               "</DodatkowyOpis>%2")
                    .arg(i)
                    .arg(QString::fromLatin1(between));
    return text;
}

} // namespace

// Pins down which slots exist right after Initialize: the corrected invoice data starts with one
// item, while the other lists checked here start with none.
TEST(KsefFaRepeatedTest, SlotsOfANewBinding)
{
    TKsefFa binding;
    binding.Initialize();
    TKsefFa_Faktura& root = *binding.GetFaktura();
    auto& corrected = *root.Fa->Korekta->DaneFaKorygowanej;
    EXPECT_TRUE(corrected.HasItems());
    EXPECT_EQ(corrected.LastItemIndex(), 0);
    EXPECT_FALSE(root.Podmiot3->HasItems());
    EXPECT_FALSE(root.Fa->DodatkowyOpis->HasItems());
    EXPECT_FALSE(root.Fa->Platnosc->TerminPlatnosci->HasItems());
    // Clear takes away even the initial item; Reset brings the list back to its state after
    // Initialize, with slot 0 present again.
    corrected.Clear();
    EXPECT_FALSE(corrected.HasItems());
    corrected.Reset();
    EXPECT_TRUE(corrected.HasItems());
    EXPECT_NE(root.PodmiotUpowazniony->ItemAt(0), nullptr);
    // ItemAt returns null from the limit on. Slots count from 0, so a limit of 1 leaves index 0
    // only, 101 ends at index 100 and 31 ends at index 30.
    EXPECT_EQ(root.PodmiotUpowazniony->ItemAt(1), nullptr);
    EXPECT_EQ(root.Fa->Korekta->Podmiot2K->ItemAt(101), nullptr);
    EXPECT_EQ(root.Fa->ZaliczkaCzesciowa->ItemAt(31), nullptr);
}

TEST(KsefFaRepeatedTest, FilledSlotsAreWrittenInSlotOrder)
{
    TKsefFa binding;
    binding.Initialize();
    auto& terms = *binding.GetFaktura()->Fa->Platnosc->TerminPlatnosci;
    // Slot 5 is filled before slot 0 and slots 1 to 4 are left alone, so the output shows both
    // that the order is by slot and that unfilled slots write nothing.
    terms.ItemAt(5)->Termin->Value()->SetText(QStringLiteral("2026-03-05"));
    terms.ItemAt(0)->Termin->Value()->SetText(QStringLiteral("2026-03-01"));
    // Without this mark TerminOpis would count as content of the item; the expected text has only
    // Termin.
    terms.ItemAt(0)->TerminOpis->Absent = true;
    terms.ItemAt(5)->TerminOpis->Absent = true;
    // The highest filled index, not the number of filled items, which is 2 here.
    EXPECT_EQ(terms.LastItemIndex(), 5);
    XsdLines lines;
    terms.SaveToStrings(lines);
    EXPECT_EQ(lines.Text(), QByteArray("<TerminPlatnosci>\r\n<Termin>2026-03-01</Termin>\r\n"
                                       "</TerminPlatnosci>\r\n<TerminPlatnosci>\r\n"
                                       "<Termin>2026-03-05</Termin>\r\n</TerminPlatnosci>\r\n"));
}

TEST(KsefFaRepeatedTest, OccurrencesAreReadInDocumentOrderAndReadingStartsAfresh)
{
    ReportingKsefFa invoice;
    // Additional descriptions separated by other children of "Fa" are all read.
    invoice.Read(MinimalInvoice({{"Fa", Descriptions(2, "<FP>1</FP>")}}));
    // This reference is used again after the second Read, so it also relies on the binding keeping
    // the same list object between documents.
    auto& descriptions = *invoice.Root().Fa->DodatkowyOpis;
    EXPECT_EQ(descriptions.LastItemIndex(), 1);
    EXPECT_EQ(descriptions.ItemAt(1)->Klucz->Value()->GetText(), QStringLiteral("k1"));
    EXPECT_TRUE(descriptions.ItemAt(0)->NrWiersza->Absent);

    invoice.Read(MinimalInvoice({{"Fa", Descriptions(1)}}));
    // The second document has one description, so the index drops from 1 to 0: the item left in
    // slot 1 by the first document no longer counts.
    EXPECT_EQ(descriptions.LastItemIndex(), 0);
    EXPECT_TRUE(invoice.Reports.isEmpty()) << invoice.Reports.join(u'\n').toStdString();
}

TEST(KsefFaRepeatedTest, OccurrencesBeyondTheLimitAreReportedAndLeftUnread)
{
    ReportingKsefFa invoice;
    QString buyers;
    // With a limit of 101, the occurrences 0 to 100 are read and 101 and 102 are surplus. Only the
    // first surplus one is reported, so two of them still give one report.
    for (int i = 0; i < 103; ++i)
        buyers += QStringLiteral("<Podmiot2K><DaneIdentyfikacyjne><BrakID>1</BrakID>"
                                 "</DaneIdentyfikacyjne></Podmiot2K>");
    QString advances;
    for (int i = 0; i < 32; ++i)
        advances += QStringLiteral("<ZaliczkaCzesciowa><P_6Z>2026-01-01</P_6Z><P_15Z>1</P_15Z>"
                                   "</ZaliczkaCzesciowa>");
    invoice.Read(MinimalInvoice({{"Fa", QStringLiteral("<DaneFaKorygowanej>"
                                                       "<DataWystFaKorygowanej>2026-01-01"
                                                       "</DataWystFaKorygowanej><NrFaKorygowanej>"
                                                       "1</NrFaKorygowanej><NrKSeFN>1</NrKSeFN>"
                                                       "</DaneFaKorygowanej>") +
                                            buyers + advances}}));
    // The comparison covers the whole list, so any further report caused by the test invoice would
    // fail it too. The numbers count from 0: occurrence 31 is the 32nd.
    EXPECT_EQ(invoice.Reports, Names({"occurrence 101: Faktura/Fa/Podmiot2K",
                                      "occurrence 31: Faktura/Fa/ZaliczkaCzesciowa"}));
    EXPECT_EQ(invoice.Root().Fa->Korekta->Podmiot2K->LastItemIndex(), 100);
    EXPECT_EQ(invoice.Root().Fa->ZaliczkaCzesciowa->LastItemIndex(), 30);

    // A plain binding has no handlers set, so the first occurrence beyond the limit throws instead
    // of being recorded.
    TKsefFa raising;
    raising.Initialize();
    const QByteArray xml = MinimalInvoice({{"Fa", advances}});
    EXPECT_THROW(raising.Document()->LoadFromText(xml.toStdString()), EXsdTooManyOccurrences);
}

TEST(KsefFaRepeatedTest, BankAccountListsStayApart)
{
    ReportingKsefFa invoice;
    // The two kinds of account are interleaved on purpose: the single RachunekBankowy stands
    // between the two RachunekBankowyFaktora, and each must still land in its own list in document
    // order.
    invoice.Read(MinimalInvoice(
        {{"FaEnd", "<Platnosc><RachunekBankowyFaktora><NrRB>1111111111</NrRB>"
                   "</RachunekBankowyFaktora><RachunekBankowy><NrRB>2222222222</NrRB>"
                   "</RachunekBankowy><RachunekBankowyFaktora><NrRB>3333333333</NrRB>"
                   "</RachunekBankowyFaktora></Platnosc>"}}));
    auto& payment = *invoice.Root().Fa->Platnosc;
    ASSERT_EQ(payment.RachunekBankowy->GetChildCount(), 1u);
    ASSERT_EQ(payment.RachunekBankowyFaktora->GetChildCount(), 2u);
    EXPECT_EQ(payment.RachunekBankowy->Item(0)->NrRB->Value()->GetText(),
              QStringLiteral("2222222222"));
    EXPECT_EQ(payment.RachunekBankowyFaktora->Item(1)->NrRB->Value()->GetText(),
              QStringLiteral("3333333333"));
    // Counts occurrences of a substring in the joined names. The longer name is the one searched,
    // so the RachunekBankowy tag does not add to the 2.
    EXPECT_EQ(StartTags(invoice.Written()).count(QStringLiteral("RachunekBankowyFaktora")), 2);
}
