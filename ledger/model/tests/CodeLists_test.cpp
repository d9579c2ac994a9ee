/*
 * Checks how numeric ledger codes are sorted into classes, joined into marker texts and given
 * captions. Classes and markers depend on the code alone. Captions go through a key and the
 * language object installed with InstallLanguageTexts, which is shared state, so the test that
 * installs one removes it again. The last test skips that object and looks up the keys in the
 * Polish language file itself, so a key and its caption there must change together.
 */
#include "CodeLists.h"

#include "LanguageTexts.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Answers with the key it was asked for, so a test sees which key the code built. Any section
// other than DBALIASES gives an empty text, which would expose a lookup in the wrong place.
class AliasTexts : public LanguageTexts
{
public:
    QString Text(QStringView section, QStringView key) const override
    {
        return section == u"DBALIASES" ? u"caption of "_s + key.toString() : QString();
    }
    QString ListItem(QStringView, QStringView, int) const override { return {}; }
};

} // namespace

TEST(LedgerCodeLists, VatQualificationClasses)
{
    struct Case
    {
        std::int32_t Code;
        bool Sales, Purchase, VatAmount;
    };
    // Each qualification is a single bit, but codes are compared as whole values: 3 and 16 | 32
    // combine valid bits and still belong to no class. 2048 is a valid code outside all three
    // classes, 4096 the first bit beyond them.
    const Case cases[] = {
        {1, true, false, true},    {2, true, false, false},     {4, true, false, false},
        {8, true, false, false},   {16, true, true, true},      {32, true, true, true},
        {64, true, true, true},    {128, true, false, false},   {256, false, true, true},
        {512, false, true, true},  {1024, false, true, true},   {2048, false, false, false},
        {0, false, false, false},  {3, false, false, false},    {16 | 32, false, false, false},
        {-1, false, false, false}, {4096, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(IsSalesVatQualification(c.Code), c.Sales);
        EXPECT_EQ(IsPurchaseVatQualification(c.Code), c.Purchase);
        EXPECT_EQ(HasVatAmountQualification(c.Code), c.VatAmount);
    }
}

TEST(LedgerCodeLists, AccountsAndReceiptClasses)
{
    // Runs past both ends of the accounts tested for. 7 and 8 are neither revenue nor expense, so
    // the expense accounts are not one unbroken range.
    for (int account = -1; account <= 10; ++account) {
        SCOPED_TRACE(account);
        EXPECT_EQ(IsRevenueBookAccount(account), account == 1 || account == 2);
        EXPECT_EQ(IsExpenseBookAccount(account), (account >= 3 && account <= 6) || account == 9);
    }
    // Types 1 and 2 lead to class 35, types 3 to 5 to class 51, and anything else to 0, up to the
    // largest 32-bit value.
    const std::pair<std::uint32_t, std::uint16_t> receipts[] = {
        {0, 0}, {1, 35}, {2, 35}, {3, 51}, {4, 51}, {5, 51}, {6, 0}, {0xFFFFFFFF, 0}};
    for (const auto& [type, classId] : receipts)
        EXPECT_EQ(LinkedReceiptClassId(type), classId) << type;
}

TEST(LedgerCodeLists, FlagSetsJoinInTableOrder)
{
    EXPECT_EQ(ProcedureMarkersToStr(0), QString());
    // The order is the table's and not that of the bits: MPP is 8192, yet the name for 16384
    // stands before it.
    EXPECT_EQ(ProcedureMarkersToStr(8192 + 16384 + 1), u"SW | WSTO_EE | MPP"_s);
    EXPECT_EQ(ProcedureMarkersToStr(512), QString());
    EXPECT_EQ(ProcedureMarkersToStr(32768 + 8192 + 256), u"I_63 | IED | MPP"_s);
    EXPECT_EQ(ProcedureMarkersToStr(0xFFFF0000u & ~0xC000u), QString()); // bits above the table
    EXPECT_EQ(GtuCodesToStr(256), QString());
    EXPECT_EQ(GtuCodesToStr(512), u"GTU_09"_s);
    EXPECT_EQ(GtuCodesToStr(1 + 8192), u"GTU_01 | GTU_13"_s);
    // Bit 8 has no name: 128 is GTU_08 and 512 is GTU_09. An unnamed bit must vanish without
    // leaving an empty part between two separators.
    EXPECT_EQ(GtuCodesToStr(128 + 256 + 512), u"GTU_08 | GTU_09"_s);
    EXPECT_EQ(SalesDocumentMarkersToStr(2 + 32), u"RO | sprzed. MARŻA"_s);
    EXPECT_EQ(PurchaseDocumentMarkersToStr(63),
              u"MK | VAT_RR | zak. WEW | MPP | IMP | zak. MARŻA"_s);
    EXPECT_EQ(SpecialSalesTypesToStr(1 + 4096), u"dost. tow. art. 129 | kor. art. 89b ust. 4"_s);
    EXPECT_EQ(SpecialSalesTypesToStr(128 + 512), u"WNT śr. trans. | kor. nab. ŚT"_s);
    EXPECT_EQ(SpecialSalesTypesToStr(8192), QString());
}

TEST(LedgerCodeLists, QualificationCaptionsComeFromTheLanguage)
{
    const AliasTexts texts;
    InstallLanguageTexts(&texts);
    EXPECT_EQ(VatQualificationToStr(2048), u"caption of VATQUALIFICATION_INNE"_s);
    EXPECT_EQ(VatQualificationToStr(1), u"caption of VATQUALIFICATION_KRAJ"_s);
    EXPECT_EQ(VatQualificationToStr(3), QString());
    EXPECT_EQ(VatQualificationToStr(0), QString());
    // Withdraws the pointer before the local object it refers to is destroyed. With no language
    // installed a caption is empty.
    InstallLanguageTexts(nullptr);
    EXPECT_EQ(VatQualificationToStr(2048), QString());
}

// The embedded Polish language holds every qualification caption the code looks up.
TEST(LedgerCodeLists, EmbeddedLanguageHoldsTheQualificationCaptions)
{
    QFile file(QStringLiteral(LG_SOURCE_DIR "/data/languages/10002.lng"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines are cut at the line feed alone and compared exactly, so a carriage return in the file
    // would stay in the header and the captions and fail the test.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const qsizetype start = lines.indexOf(u"[DBALIASES]"_s);
    ASSERT_GE(start, 0);
    // Searches from the section header to the next line starting with a bracket. The tab after the
    // key keeps a longer key with the same beginning from matching, and everything after the first
    // equals sign is the caption.
    const auto caption = [&](const QString& key) {
        for (qsizetype i = start + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i)
            if (lines[i].startsWith(key + u'\t'))
                return lines[i].section(u'=', 1);
        return QString();
    };
    // Ordered by bit, so entry 4 belongs to code 1 << 4 = 16.
    const char16_t* expected[] = {u"sprzedaż krajowa",
                                  u"sprzedaż poza krajem",
                                  u"WDT",
                                  u"eksport towarów",
                                  u"WNT",
                                  u"import towarów",
                                  u"import usług",
                                  u"sprzedaż opodatkowana u nabywcy",
                                  u"nabycie środków trwałych",
                                  u"nabycie opodatkowane u nabywcy",
                                  u"nabycie pozostałe",
                                  u"inne"};
    for (int bit = 0; bit < 12; ++bit) {
        const QString key = VatQualificationKey(1 << bit);
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(key.startsWith(u"VATQUALIFICATION_"_s));
        EXPECT_EQ(caption(key), QString::fromUtf16(expected[bit]));
    }
    EXPECT_EQ(VatQualificationKey(4096), QString());
    const char16_t* stockTakings[] = {u"na początek roku / działalności", u"w ciągu roku",
                                      u"na koniec roku / działalności"};
    // Types count from 1 and the array from 0. The neighbours 0 and 4 have no key.
    for (std::uint32_t type = 1; type <= 3; ++type)
        EXPECT_EQ(caption(StockTakingTypeKey(type)), QString::fromUtf16(stockTakings[type - 1]));
    EXPECT_EQ(StockTakingTypeKey(0), QString());
    EXPECT_EQ(StockTakingTypeKey(4), QString());
}
