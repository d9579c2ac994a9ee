// Document numbers through the ledger's request handler in process: proposals by mode, the
// templates' date tokens, gaps and repeated numbers.
#include "RecordsTestSupport.h"

#include "DocumentNumbering.h"
#include "SeqNoProposal.h"
#include "SeqNoTemplates.h"
#include "SeqNoTemplatesEditor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

struct Numbering : ::testing::Test
{
    LedgerDatabase Db;
    LedgerDocumentNumbering Requests;
    TSeqNoTemplates Templates;
    Numbering() { AddDefaultSeqNoTemplates(Templates); }

    // Asks as a new document would: id 0, no earlier type and no number of its own. Only the type,
    // the date and the mode vary.
    QString Proposal(std::uint32_t type, double date, int mode = snmAutomatic)
    {
        return ShowSeqNo(0, type, 0, {}, date, mode, Templates, Requests).Text;
    }
};

} // namespace

TEST_F(Numbering, AutomaticNumbersFollowTheHighestCounterOfTheMonthAndYear)
{
    const double may = EncodeDate(2026, 5, 20);
    // Nothing is stored yet, so the counter starts at 1.
    EXPECT_EQ(Proposal(1, may), u"DW/1/05/2026"_s);
    StoreInternal(Db, 1, u"DW/1/05/2026"_s, may);
    StoreInternal(Db, 1, u"DW/4/05/2026"_s, may); // a gap: the next follows the highest
    StoreInternal(Db, 2, u"DW/4/05/2026"_s, may); // a repeated number counts once
    StoreInternal(Db, 1, u"DW/9/04/2026"_s, EncodeDate(2026, 4, 2));
    StoreInternal(Db, 1, u"DW/12/05/2025"_s, EncodeDate(2025, 5, 2));
    StoreInternal(Db, 1, u"dw/30/05/2026"_s, may); // another case is another template
    EXPECT_EQ(Proposal(1, may), u"DW/5/05/2026"_s);
    // The date picks the month whose numbers count: the highest for April 2026 is 9, which gives
    // 10, whatever the day.
    EXPECT_EQ(Proposal(1, EncodeDate(2026, 4, 30)), u"DW/10/04/2026"_s);
    EXPECT_EQ(Proposal(1, EncodeDate(2025, 5, 1)), u"DW/13/05/2025"_s);
    EXPECT_EQ(Proposal(1, EncodeDate(2026, 6, 1)), u"DW/1/06/2026"_s);

    Templates.FindByType(1)->SetPadding(3);
    Templates.FindByType(1)->SetPrefix(u"#DD#.#M#/"_s);
    Templates.FindByType(1)->SetSuffix(u"/#RR#"_s);
    // On 7 May 2026 #DD# gives 07, #M# gives 5 and #RR# gives 26. The counter is back at 1, shown
    // as 001 with a padding of 3, since no stored number fits the new template.
    EXPECT_EQ(Proposal(1, EncodeDate(2026, 5, 7)), u"07.5/001/26"_s);
}

TEST_F(Numbering, TheTwoCostDecreasesGetNumbersOfTheirOwn)
{
    const double day = EncodeDate(2026, 3, 3);
    EXPECT_NE(Templates.FindByType(3)->Prefix(), Templates.FindByType(5)->Prefix());
    // The proposal is worked out before the receipt is stored, so each of the two types stores its
    // number 1.
    StoreCostUpdate(Db, 3, Proposal(3, day), day);
    StoreCostUpdate(Db, 5, Proposal(5, day), day);
    // Both move on to 2 and not 3: although the receipts are of one family, the differing prefixes
    // keep the counters apart.
    EXPECT_EQ(Proposal(3, day), u"KZM/2/03/2026"_s);
    EXPECT_EQ(Proposal(5, day), u"KZP/2/03/2026"_s);
}

TEST_F(Numbering, ModesShowNothingTheLastNumberOrTheStoredOne)
{
    const double day = EncodeDate(2026, 2, 1);
    StoreInternal(Db, 1, u"A/7"_s, day);
    StoreInternal(Db, 1, u"A/3"_s, day);
    EXPECT_EQ(Proposal(1, day, snmLeaveAlone), QString());
    const SeqNoShown reminder = ShowSeqNo(0, 1, 0, {}, day, snmRemindLast, Templates, Requests);
    EXPECT_EQ(reminder.Text, u"A/3"_s); // the last one entered, not the highest
    EXPECT_TRUE(reminder.Reminder);
    // No receipt of type 2 is stored, so there is no last number to remind of, and those of type 1
    // are not offered.
    EXPECT_EQ(ShowSeqNo(0, 2, 0, {}, day, snmRemindLast, Templates, Requests).Text, QString());

    // A stored document keeps its number in every mode until its type changes.
    for (const int mode : {snmLeaveAlone, snmRemindLast, snmAutomatic})
        EXPECT_EQ(ShowSeqNo(9, 1, 0, u"X/1"_s, day, mode, Templates, Requests).Text, u"X/1"_s);
    // The third argument is the type the document had before. 2 and 2 is no change, so X/1 stays;
    // from 1 to 2 a new number is proposed. That is 1, as A/7 and A/3 do not fit the template.
    EXPECT_EQ(ShowSeqNo(9, 2, 2, u"X/1"_s, day, snmAutomatic, Templates, Requests).Text, u"X/1"_s);
    EXPECT_EQ(ShowSeqNo(9, 2, 1, u"X/1"_s, day, snmAutomatic, Templates, Requests).Text,
              u"DW/1/02/2026"_s);

    // Automatic numbering without a template for the type yields an empty number instead of an
    // error.
    TSeqNoTemplates none;
    EXPECT_EQ(ShowSeqNo(0, 1, 0, {}, day, snmAutomatic, none, Requests).Text, QString());
}

TEST_F(Numbering, TemplatesEditorKeepsPaddingOnlyWhenAskedAndCancelRestoresEveryType)
{
    SeqNoTemplatesEditor editor;
    editor.LoadTemplates(Templates);
    editor.BackupTemplates();
    // With padding switched off the width of 4 is dropped and 0 is stored; the same call with it
    // switched on keeps 4, so the counter 1 appears as 0001.
    editor.StoreTemplate(0, u"P/"_s, u"/#RRRR#"_s, false, 4);
    EXPECT_EQ(editor.TemplateAt(0)->Padding(), 0u);
    editor.StoreTemplate(0, u"P/"_s, u"/#RRRR#"_s, true, 4);
    EXPECT_EQ(editor.Example(0, EncodeDate(2026, 8, 1), Requests), u"P/0001/2026"_s);
    // A refused width must leave the last accepted one in place.
    EXPECT_FALSE(editor.SetPadding(0, -1));
    EXPECT_EQ(editor.TemplateAt(0)->Padding(), 4u);
    // Index 4 is the last of the five templates and index 5 lies past the end. Changing the first
    // and the last shows that restoring covers more than the template edited most recently.
    editor.StoreTemplate(4, u"Z/"_s, {}, false, 0);
    EXPECT_EQ(editor.TemplateAt(5), nullptr);

    editor.RestoreTemplates();
    // Saved into an empty list, so both the count and the contents must come from the editor.
    TSeqNoTemplates saved;
    editor.SaveTemplates(saved);
    ASSERT_EQ(saved.getCount(), Templates.getCount());
    for (int i = 0; i < saved.getCount(); ++i) {
        EXPECT_EQ(saved.getPointer(i)->Prefix(), Templates.getPointer(i)->Prefix());
        EXPECT_EQ(saved.getPointer(i)->Padding(), Templates.getPointer(i)->Padding());
    }
}
