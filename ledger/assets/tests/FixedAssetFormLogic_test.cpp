// The fixed asset window's rules without the window: the questions on incomplete data, what
// picking a depreciation method does and the first write-off date that follows the dates.
#include "FixedAssetFormLogic.h"

#include "FixedAsset.h"
#include "LedgerTestSupport.h"
#include "MessageBoxes.h"
#include "MonthBounds.h"
#include "ScriptedUi.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

using ModeAction = FixedAssetFormLogic::ModeAction;

// The rules are tested on bare records, with no window made. IncompleteData lists the questions,
// ConfirmIncompleteData asks them through the scripted interface, PickMode decides on a method and
// ClearForOneOff carries out the one-off choice. FRecord owns the assets and years the helpers
// add, and it is new for each test.
class FixedAssetRules : public testing::Test
{
protected:
    void SetUp() override { UseLedgerFactory(); }
    // An asset the window would save without a question.
    TFixedAsset& CompleteAsset()
    {
        // Sets the four values whose absence is asked about and leaves the asset not liquidated,
        // so a case that spoils one of them gets just that question. Each call appends a further
        // asset, which keeps the cases of a loop apart.
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->Name.SetAsString(u"Koparka"_s);
        asset->Symbol.SetAsString(u"491"_s);
        asset->AcquisitionDocument.SetAsString(u"FV 1"_s);
        asset->RegistrationDate.SetValue(LastDayOf(2024, 6));
        return *asset;
    }
    // A year passed as stored is one with Inserted off, as if it came from the database. The
    // difference shows on deletion: a stored year stays in the list with a mark, a new one is
    // dropped.
    TDepreciationYear& AddYear(TFixedAsset& asset, int year, bool stored)
    {
        auto* added = static_cast<TDepreciationYear*>(
            asset.Years->AddItem(std::make_unique<TDepreciationYear>()));
        added->Year.SetValue(std::uint32_t(year));
        added->SetInserted(!stored);
        return *added;
    }
    // Keeps the texts in the order they were asked, so one comparison covers wording, number and
    // order.
    static std::vector<QString> Asked(const ScriptedUi& ui)
    {
        std::vector<QString> texts;
        for (const ScriptedUi::Asked& asked : ui.Questions())
            texts.push_back(asked.Text);
        return texts;
    }

    TFixedAssetsRecord FRecord;
};

// The questions are compared whole, so a changed wording in the form logic has to be repeated
// here.
const QString kName =
    u"Nie podano nazwy środka trwałego. Na pewno kontynuować z niekompletnymi danymi?"_s;
const QString kSymbol = u"Nie podano symbolu KŚT. Na pewno kontynuować z niekompletnymi danymi?"_s;
const QString kDocument =
    u"Nie określono dokumentu nabycia. Na pewno kontynuować z niekompletnymi danymi?"_s;
const QString kRegistration = u"Nie podano daty wprowadzenia środka trwałego do ewidencji. Na "
                              u"pewno kontynuować z niekompletnymi danymi?"_s;
// One text serves both lacks, the date and the reason, so an asset missing both gets this question
// once.
const QString kLiquidation =
    u"Jeżeli środek trwały uległ likwidacji (zbyciu) powinna zostać podana data i przyczyna "
    u"likwidacji (zbycia). Na pewno kontynuować z niekompletnymi danymi?"_s;

TEST_F(FixedAssetRules, EachLackAsksItsQuestionInOrder)
{
    struct Case
    {
        const char* What;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*Change)(TFixedAsset&);
        std::vector<QString> Questions;
    };
    const Case cases[] = {
        {"complete", [](TFixedAsset&) {}, {}},
        {"no name", [](TFixedAsset& a) { a.Name.SetAsString({}); }, {kName}},
        {"no symbol", [](TFixedAsset& a) { a.Symbol.SetAsString({}); }, {kSymbol}},
        {"no document", [](TFixedAsset& a) { a.AcquisitionDocument.SetAsString({}); }, {kDocument}},
        {"no registration date",
         [](TFixedAsset& a) { a.RegistrationDate.SetValue(0.0); },
         {kRegistration}},
        {"liquidated without a date",
         [](TFixedAsset& a) {
             // The date is left unset on purpose; the next case leaves out the reason instead.
             // Either lack alone brings the question.
             a.Liquidated.SetValue(true);
             a.LiquidationReason.SetAsString(u"sprzedaż"_s);
         },
         {kLiquidation}},
        {"liquidated without a reason",
         [](TFixedAsset& a) {
             a.Liquidated.SetValue(true);
             a.LiquidationDate.SetValue(LastDayOf(2024, 9));
         },
         {kLiquidation}},
        {"liquidated with date and reason",
         [](TFixedAsset& a) {
             a.Liquidated.SetValue(true);
             a.LiquidationDate.SetValue(LastDayOf(2024, 9));
             a.LiquidationReason.SetAsString(u"sprzedaż"_s);
         },
         {}},
        // Date and reason matter only for a liquidated asset.
        {"in use without liquidation data",
         [](TFixedAsset& a) {
             a.LiquidationDate.SetValue(0.0);
             a.LiquidationReason.SetAsString({});
         },
         {}},
        {"everything missing",
         [](TFixedAsset& a) {
             a.Name.SetAsString({});
             a.Symbol.SetAsString({});
             a.AcquisitionDocument.SetAsString({});
             a.RegistrationDate.SetValue(0.0);
             // Neither a date nor a reason has been set, yet the liquidation adds a single
             // question: five in all, in the order of the checks.
             a.Liquidated.SetValue(true);
         },
         {kName, kSymbol, kDocument, kRegistration, kLiquidation}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TFixedAsset& asset = CompleteAsset();
        c.Change(asset);
        // Called without an interface object: the texts are only worked out here, and asking them
        // is the matter of the next test.
        EXPECT_EQ(FixedAssetFormLogic::IncompleteData(asset), c.Questions);
    }
}

// The asset lacks three things, and the number of answers in a case is also the number of
// questions expected.
TEST_F(FixedAssetRules, SavingGoesOnOnlyWhileEveryAnswerIsYes)
{
    struct Case
    {
        std::vector<int> Answers;
        bool GoesOn;
    };
    // With Yes then No the third question is never reached: two answers, two questions, and the
    // save is given up.
    const Case cases[] = {
        {{kIdYes, kIdYes, kIdYes}, true},
        {{kIdYes, kIdNo}, false},
        {{kIdNo}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answers.size());
        ScriptedUi ui;
        TFixedAsset& asset = CompleteAsset();
        asset.Name.SetAsString({});
        asset.Symbol.SetAsString({});
        asset.AcquisitionDocument.SetAsString({});
        for (int answer : c.Answers)
            ui.AnswerMessage(answer);
        EXPECT_EQ(FixedAssetFormLogic(ui).ConfirmIncompleteData(asset), c.GoesOn);
        const std::vector<QString> all = {kName, kSymbol, kDocument};
        // The questions asked must be the first ones of the full list. For {Yes, No} that is kName
        // and kSymbol, without kDocument.
        EXPECT_EQ(Asked(ui), std::vector<QString>(all.begin(), all.begin() + c.Answers.size()));
        // "Tak" stores the asset incomplete: a hurried Enter answers "Nie".
        for (const ScriptedUi::Asked& asked : ui.Questions())
            EXPECT_EQ(asked.Flags, MessageFlags::kYesNo | MessageFlags::kIconWarning |
                                       MessageFlags::kDefaultButton2);
        EXPECT_TRUE(ui.ScriptUsedUp());
    }
    ScriptedUi ui;
    // A complete asset goes on without a question, which is why this interface has no answers
    // queued.
    EXPECT_TRUE(FixedAssetFormLogic(ui).ConfirmIncompleteData(CompleteAsset()));
    EXPECT_TRUE(ui.Questions().empty());
}

TEST_F(FixedAssetRules, PickingAMethod)
{
    const QString question =
        u"Przełączenie sposobu amortyzacji na jednorazową w sytuacji, gdy są już wprowadzone "
        u"roczne plany amortyzacji dla tego środka trwałego, spowoduje ich usunięcie i "
        u"zastąpienie jednorazowym rozliczeniem. Na pewno zachować to ustawienie?"_s;
    struct Case
    {
        const char* What;
        // The method the asset holds, as opposed to Picked, the one just chosen in the window.
        // Their difference decides whether a plan is about to be lost.
        std::uint32_t Stored;
        bool WithYear;
        int Picked;
        int Frequency;
        // Empty means that no question may be asked; otherwise it is the answer given to the
        // single one.
        std::optional<int> Answer;
        ModeAction Action;
        int FrequencyAfter;
    };
    constexpr auto linear = int(TFixedAsset::dmLinear);
    constexpr auto degressive = int(TFixedAsset::dmDegressive);
    constexpr auto oneOff = int(TFixedAsset::dmOneOff);
    // The question comes when the asset changes to one-off and has a plan. No gives Revert and
    // leaves the frequency at 2; Yes gives OneOff and frequency 0. Picking one-off again asks
    // nothing even with a year present. Leaving one-off finds the frequency at 0, which a periodic
    // method cannot use, so it becomes 1, monthly; a frequency already set, such as 3, is kept.
    const Case cases[] = {
        {"one-off over a plan, kept", TFixedAsset::dmLinear, true, oneOff, 2, kIdNo,
         ModeAction::Revert, 2},
        {"one-off over a plan, confirmed", TFixedAsset::dmLinear, true, oneOff, 2, kIdYes,
         ModeAction::OneOff, 0},
        {"one-off without a plan", TFixedAsset::dmDegressive, false, oneOff, 3, std::nullopt,
         ModeAction::OneOff, 0},
        {"one-off again", TFixedAsset::dmOneOff, true, oneOff, 0, std::nullopt, ModeAction::Keep,
         0},
        {"linear after one-off gets monthly", TFixedAsset::dmOneOff, false, linear, 0, std::nullopt,
         ModeAction::Keep, 1},
        {"degressive after one-off gets monthly", TFixedAsset::dmOneOff, false, degressive, 0,
         std::nullopt, ModeAction::Keep, 1},
        {"degressive keeps the frequency", TFixedAsset::dmLinear, true, degressive, 3, std::nullopt,
         ModeAction::Keep, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ScriptedUi ui;
        TFixedAsset& asset = CompleteAsset();
        asset.DepreciationMode.SetValue(c.Stored);
        if (c.WithYear)
            AddYear(asset, 2024, true);
        // Queued just for the cases that expect the question, so ScriptUsedUp below fails if it
        // was not asked.
        if (c.Answer)
            ui.AnswerMessage(*c.Answer);
        const FixedAssetFormLogic::ModePick pick =
            FixedAssetFormLogic(ui).PickMode(asset, c.Picked, c.Frequency);
        EXPECT_EQ(pick.Action, c.Action);
        EXPECT_EQ(pick.Frequency, c.FrequencyAfter);
        EXPECT_EQ(Asked(ui), c.Answer ? std::vector<QString>{question} : std::vector<QString>{});
        EXPECT_TRUE(ui.ScriptUsedUp());
        // Deciding changes nothing; the window acts on the answer.
        EXPECT_EQ(asset.DepreciationMode.GetValue(), c.Stored);
        EXPECT_EQ(asset.Years->GetActiveCount(), c.WithYear ? 1 : 0);
    }

    // A plan year already deleted is no plan to lose.
    ScriptedUi ui;
    TFixedAsset& asset = CompleteAsset();
    // The year is added as stored, so deleting it leaves it in the list with its mark. PickMode
    // has to look at active years: going by the plain count it would ask about a plan the user has
    // already removed.
    asset.Years->MarkDeleted(&AddYear(asset, 2024, true));
    EXPECT_EQ(FixedAssetFormLogic(ui).PickMode(asset, oneOff, 1).Action, ModeAction::OneOff);
    EXPECT_TRUE(ui.Questions().empty());
}

TEST_F(FixedAssetRules, OneOffDropsThePlanAndThePeriodicSettings)
{
    TFixedAsset& asset = CompleteAsset();
    // The values set here differ from those expected after clearing, so a setting left untouched
    // would show.
    asset.DepreciationFrequency.SetValue(std::uint32_t(TFixedAsset::dfQuarterly));
    asset.DepreciationRate.SetValue(0.2);
    asset.DepreciationMultiplier.SetValue(1.5);
    asset.PreviousDepreciation.SetValue(FloatToCurr(1500));
    asset.InitialValue.SetValue(FloatToCurr(12000));
    // One stored year and one new one, because clearing treats them differently.
    TDepreciationYear& stored = AddYear(asset, 2024, true);
    AddYear(asset, 2025, false);

    FixedAssetFormLogic::ClearForOneOff(asset);
    EXPECT_EQ(asset.Years->GetActiveCount(), 0);
    // The stored year stays, marked, so that the next store removes it; the new one is gone.
    ASSERT_EQ(asset.Years->GetCount(), 1);
    // The same object must survive, not a copy: it is the one carrying the mark checked next.
    EXPECT_EQ(asset.Years->GetItem(0), &stored);
    EXPECT_TRUE(stored.Deleted());
    EXPECT_EQ(asset.DepreciationFrequency.GetValue(), 0u);
    EXPECT_EQ(asset.DepreciationRate.GetValue(), 0.0);
    // The multiplier goes back to 1, which changes nothing when multiplied by, and not to 0 like
    // the rate.
    EXPECT_EQ(asset.DepreciationMultiplier.GetValue(), 1.0);
    EXPECT_EQ(asset.PreviousDepreciation.GetValue(), Currency());
    // The initial value is no periodic setting and has to outlive the switch.
    EXPECT_EQ(asset.InitialValue.GetValue(), FloatToCurr(12000));
}

} // namespace

namespace {

using UseDates = FixedAssetFormLogic::UseDates;

TDateTime Day(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

// The first write-off falls on the last day of the month after the later of the use and
// registration dates. FollowDates takes the present start and the dates before and after a change:
// a start that matches the old dates, or is empty, is worked out again, and any other counts as
// the user's own and stays.
TEST(FirstWriteOff, FollowsTheDatesUntilTheUserSetsIt)
{
    // A new asset starts with both dates today and its write-offs the month after.
    const UseDates created{Day(2026, 12, 19), Day(2026, 12, 19)};
    // 19 December 2026 for both dates gives 31 January 2027, so the start crosses into the next
    // year.
    const TDateTime createdStart = FixedAssetFormLogic::FirstWriteOffDate(created);
    EXPECT_EQ(createdStart, LastDayOf(2027, 1));
    struct Case
    {
        const char* What;
        UseDates After;
        TDateTime Start; // the first write-off before the change
        TDateTime Expected;
    };
    // Use on 5 March with registration on 1 June gives 31 July, as the later date decides; use on
    // 20 May after registration on 30 April gives 30 June. A date of 0 is an empty one and is left
    // out, and with both empty there is nothing to count from, so the start stays.
    const Case cases[] = {
        {"put to use and registered in March",
         {Day(2026, 3, 5), Day(2026, 3, 31)},
         createdStart,
         LastDayOf(2026, 4)},
        {"registered late: the month after the registration",
         {Day(2026, 3, 5), Day(2026, 6, 1)},
         createdStart,
         LastDayOf(2026, 7)},
        {"registered first, put to use later: the month after the use",
         {Day(2026, 5, 20), Day(2026, 4, 30)},
         createdStart,
         LastDayOf(2026, 6)},
        {"December: January of the next year",
         {Day(2025, 12, 1), Day(2025, 12, 1)},
         createdStart,
         LastDayOf(2026, 1)},
        {"no registration date: the use date alone",
         {Day(2026, 3, 5), 0},
         createdStart,
         LastDayOf(2026, 4)},
        {"set by the user: stays",
         {Day(2026, 3, 5), Day(2026, 3, 5)},
         LastDayOf(2026, 9),
         LastDayOf(2026, 9)},
        {"empty: filled in", {Day(2026, 3, 5), Day(2026, 3, 5)}, 0, LastDayOf(2026, 4)},
        {"both dates cleared: stays", {0, 0}, createdStart, createdStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The old dates are the same in each case; the start handed in decides whether it is
        // followed. 31 January 2027 matches them, while 30 September 2026 does not and is kept.
        EXPECT_EQ(FixedAssetFormLogic::FollowDates(c.Start, created, c.After), c.Expected);
    }
    // Once moved, it goes on following the next change.
    const UseDates march{Day(2026, 3, 5), Day(2026, 3, 5)};
    // 30 April is what the March dates give, so it still counts as derived although it was moved
    // before. With both dates on 27 February it becomes 31 March.
    EXPECT_EQ(FixedAssetFormLogic::FollowDates(LastDayOf(2026, 4), march,
                                               {Day(2026, 2, 27), Day(2026, 2, 27)}),
              LastDayOf(2026, 3));
}

} // namespace
