// The invoicing printouts' layouts: default grids, the check of a loaded grid, the invoice's own
// stored form.
#include "InvoicingTemplates.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A name that matches none of the comparisons ends in the goods received note, so a new kind needs
// its own branch here or its cases would run against that template.
std::unique_ptr<TDocumentTemplate> Make(const char* kind)
{
    const AdFooterRule& rule = TestFooterRule();
    const QString k = QString::fromLatin1(kind);
    if (k == u"Invoice")
        return std::make_unique<TInvoiceTemplate>(rule);
    if (k == u"Reminder")
        return std::make_unique<TReminderTemplate>(rule);
    if (k == u"InterestNote")
        return std::make_unique<TInterestNoteTemplate>(rule);
    if (k == u"AccountingNote")
        return std::make_unique<TAccountingNoteTemplate>(rule);
    if (k == u"Order")
        return std::make_unique<TOrderTemplate>(rule);
    if (k == u"GoodsDispatchedNote")
        return std::make_unique<TGoodsDispatchedNoteTemplate>(rule);
    return std::make_unique<TGoodsReceivedNoteTemplate>(rule);
}

// Grid is written the way GridOf returns it: "2 5|3 6" has code 2 in column 0 and code 5 in column
// 1 of row 0, then row 1.
struct GridCase
{
    const char* Kind;
    QString Grid;
};

class DefaultLayouts : public testing::TestWithParam<GridCase>
{
};

// Verify puts the defaults back when it fails, as BrokenLayouts shows, so an unchanged grid proves
// nothing by itself; the true result is needed beside it.
TEST_P(DefaultLayouts, GridPassesItsOwnCheckAndProliferates)
{
    const std::unique_ptr<TDocumentTemplate> t = Make(GetParam().Kind);
    EXPECT_EQ(GridOf(*t), GetParam().Grid);
    EXPECT_TRUE(t->Verify());
    EXPECT_EQ(GridOf(*t), GetParam().Grid);
    const std::unique_ptr<TDocumentTemplate> fresh = t->Prolifer();
    // Compares the run-time classes, which the grids cannot tell apart: Order and both goods notes
    // share 2 5|3 6|4 0|7 7|8 9 and the tail.
    EXPECT_EQ(typeid(*fresh), typeid(*t));
    EXPECT_EQ(GridOf(*fresh), GetParam().Grid);
}

// Rows 5 to 9 of a grid of ten rows by two columns, so the text in front must bring exactly five
// rows.
const QString kTail = u"|0 0|0 0|0 0|0 0|10 10"_s;
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultLayouts,
    testing::Values(GridCase{"Invoice", u"2 5|3 6|4 0|7 7|9 8"_s + kTail},
                    GridCase{"Reminder", u"3 5|6 4|2 2|12 12|7 7|13 13|14 8|0 0|0 0|10 10"_s},
                    GridCase{"InterestNote", u"2 5|3 6|0 4|12 12|7 7|13 13|0 8|0 0|0 0|10 10"_s},
                    GridCase{"AccountingNote", u"2 5|3 6|4 0|7 7|0 8"_s + kTail},
                    GridCase{"Order", u"2 5|3 6|4 0|7 7|8 9"_s + kTail},
                    GridCase{"GoodsDispatchedNote", u"2 5|3 6|4 0|7 7|8 9"_s + kTail},
                    GridCase{"GoodsReceivedNote", u"2 5|3 6|4 0|7 7|8 9"_s + kTail}),
    [](const auto& c) { return std::string(c.param.Kind); });

// Break receives a template still in its default layout. Name is kept apart from Kind because two
// cases damage an Invoice and GoogleTest needs a distinct name for each instance.
struct BrokenCase
{
    const char* Name;
    const char* Kind;
    std::function<void(TDocumentTemplate&)> Break;
};

class BrokenLayouts : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenLayouts, FailTheCheckAndGetTheDefaultsBack)
{
    const std::unique_ptr<TDocumentTemplate> t = Make(GetParam().Kind);
    const QString defaults = GridOf(*t);
    // Marks the table item before the damage: a check that reset only the cells would leave this
    // text behind.
    t->FindItem(diTable)->Text = u"gone"_s;
    GetParam().Break(*t);
    EXPECT_FALSE(t->Verify());
    EXPECT_EQ(GridOf(*t), defaults);
    EXPECT_TRUE(t->FindItem(diTable)->Text.isEmpty()); // bare default items
}

// Overwrites toRow and leaves fromRow empty, so the old content of toRow is lost and the two rows
// must differ.
void Move(TDocumentTemplate& t, int fromRow, int toRow)
{
    for (int x = 0; x < t.GetMatrixWidth(); ++x) {
        t.SetMatrix(x, toRow, t.GetMatrix(x, fromRow));
        t.SetMatrix(x, fromRow, diNone);
    }
}

// Order's 10 10 lands in row 2, over 4 0 and above the 7 7 of row 3. Invoice's row 3 shrinks from
// 7 7 to 7 0. InterestNote's 13 13 goes from row 5 to row 8, below the 0 8 of row 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLayouts,
    testing::Values(BrokenCase{"ReminderForeTextTwoRowsAbove", "Reminder",
                               [](TDocumentTemplate& broken) {
                                   // Rows 2 and 3 are swapped through the empty row 8, since Move
                                   // would overwrite one of them: 2 2|12 12|7 7 becomes 12 12|2
                                   // 2|7 7.
                                   Move(broken, 3, 8); // fore text out of the way
                                   Move(broken, 2, 3); // header down one
                                   Move(broken, 8, 2); // fore text back, two rows above the table
                               }},
                    BrokenCase{"OrderFooterAboveTheTable", "Order",
                               [](TDocumentTemplate& broken) { Move(broken, 9, 2); }},
                    BrokenCase{"InvoiceTableInOneCell", "Invoice",
                               [](TDocumentTemplate& broken) { broken.SetMatrix(1, 3, diNone); }},
                    BrokenCase{"InterestNoteWithoutAfterText", "InterestNote",
                               [](TDocumentTemplate& broken) { Move(broken, 5, 8); }},
                    BrokenCase{"ForeignItem", "AccountingNote",
                               [](TDocumentTemplate& broken) {
                                   broken.AddItem(diStamp, taCenter, 0, 7, 1, 0);
                               }},
                    BrokenCase{"SignatureOffTheGrid", "Invoice",
                               [](TDocumentTemplate& broken) {
                                   // Turns row 4 from 9 8 into 0 8, which removes the only cell of
                                   // code 9. The accounting note has 0 8 there by default and
                                   // passes, so the check depends on the kind.
                                   broken.SetMatrix(0, 4,
                                                    diNone); // a type in no cell counts as row -1
                               }}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(InvoiceTemplate, RoundTripsThroughItsOwnSections)
{
    TInvoiceTemplate t(TestFooterRule());
    t.FindItem(diPageFooter)->Text = u"Stopka\r\nfirmy"_s;
    t.FindItem(diLogo)->Print = false;
    t.FindItem(diLogo)->Image().SetPath(u"/brak/logo.png"_s);
    t.FindItem(diIssuerSignature)->PrintAsImage = true;
    t.FindItem(diDocHeader)->Align = taRightJustify;
    t.PrintBackground = true;
    t.BackgroundImage().Quality = 3;
    t.DocumentColors().HeaderBackground = 0xEEEEEE;
    t.DocumentSpacing().TopMargin = 22;
    t.DocumentFont().Name = u"Tahoma"_s;
    TDBSafeMemIniFile ini;
    WriteInvoiceTemplate(t, ini);
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{u"DEFAULT_INVOICE"_s, u"INVOICE_MATRIX"_s, u"COLORS"_s, u"SPACING"_s}));
    // The raw keys are read as well, because a key renamed in both writer and reader would still
    // survive the round trip but no longer match files already stored.
    EXPECT_EQ(ini.ReadString(u"DEFAULT_INVOICE"_s, u"PageBcgFileQuality"_s, {}), u"3"_s);
    // Cells are numbered from 1, row by row: column x of row y is item 2y + x + 1, so item 8 is
    // column 1 of row 3, the table's second cell.
    EXPECT_EQ(ini.ReadString(u"INVOICE_MATRIX"_s, u"MatrixItem8"_s, {}), u"7"_s);
    EXPECT_EQ(ini.ReadString(u"INVOICE_MATRIX"_s, u"AlignmentItem9"_s, {}), u"10"_s);

    TInvoiceTemplate back(TestFooterRule());
    LoadInvoiceTemplate(back, ini);
    EXPECT_EQ(GridOf(back), GridOf(t));
    // Items are matched by type, so the order in which the reader rebuilds them does not matter.
    for (int i = 0; i < t.GetItemCount(); ++i) {
        const TDocumentTemplateItem* item = t.GetItems(i);
        SCOPED_TRACE(int(item->ItemType));
        const TDocumentTemplateItem* read = back.FindItem(item->ItemType);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Align, item->Align);
        EXPECT_EQ(read->Print, item->Print);
        EXPECT_EQ(read->PrintAsImage, item->PrintAsImage);
        EXPECT_EQ(read->Image().Path(), item->Image().Path());
    }
    EXPECT_EQ(back.FindItem(diPageFooter)->Text, u"Stopka\r\nfirmy"_s);
    EXPECT_TRUE(back.PrintBackground);
    EXPECT_EQ(back.BackgroundImage().Quality, 3);
    EXPECT_EQ(back.DocumentColors().HeaderBackground, 0xEEEEEE);
    EXPECT_EQ(back.DocumentSpacing().TopMargin, 22);
    EXPECT_EQ(back.DocumentFont().Name, u"Tahoma"_s);
}

TEST(InvoiceTemplate, ItemsAreRebuiltFromTheStoredGrid)
{
    struct Case
    {
        const char* Name;
        QString Matrix;
        QString ExpectedGrid;
        TAlignment IssuerAlign; // centred when rebuilt, left when the check restored defaults
    };
    const QString defaults = u"2 5|3 6|4 0|7 7|9 8"_s + kTail;
    // Absent cell keys read as empty: without MatrixItem6 row 2 is 4 0, and without items 13 to 18
    // rows 6 to 8 are 0 0.
    for (const Case& c : {
             Case{"NoMatrixSection", u""_s, defaults, taLeftJustify},
             // The table in both cells of row 3; the logo also in row 5, where its cells stay.
             Case{"SpanAndSecondRow",
                  u"[INVOICE_MATRIX]\nMatrixItem1=2\nMatrixItem2=5\nMatrixItem3=3\nMatrixItem4=6\n"
                  "MatrixItem5=4\nMatrixItem7=7\nMatrixItem8=7\nMatrixItem9=9\nMatrixItem10=8\n"
                  "MatrixItem11=6\nMatrixItem12=6\nMatrixItem19=10\nMatrixItem20=10"_s,
                  u"2 5|3 6|4 0|7 7|9 8|6 6|0 0|0 0|0 0|10 10"_s, taCenter},
         }) {
        SCOPED_TRACE(c.Name);
        TInvoiceTemplate t(TestFooterRule());
        LoadInvoiceTemplate(t, IniOf(c.Matrix));
        EXPECT_EQ(GridOf(t), c.ExpectedGrid);
        // One item per type, however many cells it fills: code 6 stands in cells 4, 11 and 12 of
        // the second case and still counts once.
        EXPECT_EQ(t.GetItemCount(), 9);
        EXPECT_EQ(t.FindItemMatrixWidth(diTable), 2);
        // Rebuilt items are printed until the file says otherwise.
        EXPECT_TRUE(t.FindItem(diLogo)->Print);
        EXPECT_EQ(t.FindItem(diIssuer)->Align, c.IssuerAlign);
        EXPECT_EQ(t.FindItem(diPageFooter)->Text, TestFooterRule().DefaultAdFooter);
    }
}

TEST(InvoiceTemplate, AlignmentsStopAtTheFirstGapAndTheMakersFooterIsReplaced)
{
    TInvoiceTemplate t(TestFooterRule());
    TDBSafeMemIniFile ini;
    WriteInvoiceTemplate(t, ini);
    ini.WriteInteger(u"INVOICE_MATRIX"_s, u"AlignmentCode1"_s, 0);
    ini.WriteInteger(u"INVOICE_MATRIX"_s, u"AlignmentItem1"_s, 3);
    // Only the code of entry 2 goes, and that ends the reading. Entry 1 still sets the issuer to
    // the left, while entry 3 is not reached and the recipient keeps the centring of a rebuilt
    // item.
    ini.DeleteKey(u"INVOICE_MATRIX"_s, u"AlignmentCode2"_s);
    ini.WriteInteger(u"INVOICE_MATRIX"_s, u"AlignmentCode3"_s, 0);
    ini.WriteInteger(u"INVOICE_MATRIX"_s, u"AlignmentItem3"_s, 4);
    // The text contains the marker listed in TestFooterRule in another letter case; the match
    // ignores case and the rule's default footer takes its place.
    ini.WriteString(u"DEFAULT_INVOICE"_s, u"AdFooter"_s, u"Program÷z÷VARSONA.pl"_s);
    TInvoiceTemplate back(TestFooterRule());
    LoadInvoiceTemplate(back, ini);
    EXPECT_EQ(back.FindItem(diIssuer)->Align, taLeftJustify);
    EXPECT_EQ(back.FindItem(diRecipient)->Align, taCenter);
    EXPECT_EQ(back.FindItem(diPageFooter)->Text, TestFooterRule().DefaultAdFooter);
}

} // namespace
