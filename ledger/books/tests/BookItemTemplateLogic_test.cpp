/*
 * Exercises the rules behind the entry template editor without opening a window. Typed values go
 * through Store into a template, which trims them, drops what does not apply and, when validating,
 * asks through the scripted user interface. Read turns a template back into values for display,
 * States derives from the values which controls are enabled, and CopyAsNew duplicates a template.
 * The tests share no state: each builds its own values and templates, mostly starting from one set
 * of typed values.
 */
#include "BookItemTemplateLogic.h"

#include "BookItemTemplate.h"
#include "Customer.h"
#include "NumberUtils.h"
#include "ScriptedUi.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A complete template as a user might type it, with stray spaces around the texts. Account 6 is
// not the research account, so the research description given here is expected to be dropped.
BookItemTemplateValues Typed()
{
    BookItemTemplateValues values;
    values.Name = u"  Abonament  "_s;
    values.EventDescription = u" Abonament telefoniczny "_s;
    // Raw amounts count ten-thousandths, so 123456 is 12.3456. The text is made by CurrencyToText
    // instead of being written out, so no decimal separator is fixed here.
    values.Amount = CurrencyToText(Currency::FromRaw(123456), 4, true, false); // as typed here
    values.Account = 6;
    values.ResearchAndDevelopmentDescription = u"Prototyp"_s;
    values.Remarks = u" uwagi "_s;
    values.VatQualification = 1;
    values.VatSalesType = 1;
    return values;
}

TEST(BookItemTemplateLogic, StoresTrimmedValuesAndKeepsFourDecimals)
{
    ScriptedUi ui;
    TBookItemTemplate target;
    ASSERT_TRUE(BookItemTemplateLogic::Store(Typed(), target, true, ui));
    EXPECT_EQ(target.TemplateName.GetAsString(), u"Abonament"_s);
    EXPECT_EQ(target.BookItem->EventDescription.GetAsString(), u"Abonament telefoniczny"_s);
    // Comparing the raw value catches rounding: an amount cut to two decimals would come back as
    // 123500.
    EXPECT_EQ(target.BookItem->Amount.GetValue().Raw(), 123456);
    EXPECT_EQ(target.BookItem->Remarks.GetAsString(), u"uwagi"_s);
    // Only the research-and-development column keeps its description.
    EXPECT_EQ(target.BookItem->ResearchAndDevelopmentDescription.GetAsString(), QString());
    // The same template is stored into again, now with the research account, so the description
    // that was just dropped must appear.
    BookItemTemplateValues research = Typed();
    research.Account = BookItemTemplateLogic::kResearchAndDevelopmentAccount;
    ASSERT_TRUE(BookItemTemplateLogic::Store(research, target, true, ui));
    EXPECT_EQ(target.BookItem->ResearchAndDevelopmentDescription.GetAsString(), u"Prototyp"_s);
    EXPECT_TRUE(ui.Questions().empty());
}

TEST(BookItemTemplateLogic, NamelessTemplateIsRefusedOnlyWhenValidating)
{
    ScriptedUi ui;
    TBookItemTemplate target;
    BookItemTemplateValues values = Typed();
    // Three spaces become an empty name after trimming, so a blank name counts as a missing one.
    values.Name = u"   "_s;
    EXPECT_TRUE(BookItemTemplateLogic::Store(values, target, false, ui));
    EXPECT_TRUE(ui.Questions().empty());
    // Queued only now, because the store without validation above must not ask anything. The
    // validating one shows a single message and is refused once it is closed.
    ui.AnswerMessage(1);
    EXPECT_FALSE(BookItemTemplateLogic::Store(values, target, true, ui));
    // An assertion that stops the test, since back() on an empty list would be undefined.
    ASSERT_EQ(ui.Questions().size(), 1u);
    EXPECT_EQ(ui.Questions().back().Text, u"Należy podać nazwę/opis szablonu."_s);
    // What was typed is still written: the editor's own updates rely on it.
    EXPECT_EQ(target.BookItem->Amount.GetValue().Raw(), 123456);
}

TEST(BookItemTemplateLogic, UndefinedContractorIsCleared)
{
    ScriptedUi ui;
    TBookItemTemplate target;
    // The name is set beforehand so that an empty name afterwards means it was cleared, not that
    // it had never been filled.
    target.BookItem->CustomerObject->Name.SetAsString(u"Hurtownia"_s);
    BookItemTemplateValues values = Typed();
    values.UndefinedCustomer = true;
    ASSERT_TRUE(BookItemTemplateLogic::Store(values, target, true, ui));
    EXPECT_TRUE(target.BookItem->CustomerObject->Name.GetAsString().isEmpty());
    EXPECT_TRUE(target.BookItem->UndefinedCustomer.GetValue());
}

TEST(BookItemTemplateLogic, ReadShowsTwoDecimalsAndRoundTrips)
{
    ScriptedUi ui;
    TBookItemTemplate target;
    ASSERT_TRUE(BookItemTemplateLogic::Store(Typed(), target, true, ui));
    const BookItemTemplateValues shown = BookItemTemplateLogic::Read(target);
    EXPECT_EQ(shown.Name, u"Abonament"_s);
    // The stored 12.3456 is shown rounded as 12.35. Storing the shown text again would therefore
    // keep 12.35 and lose the finer digits.
    EXPECT_EQ(shown.Amount, CurrencyToText(Currency::FromRaw(123500), 2, true, false));
    EXPECT_EQ(shown.Account, 6u);
}

TEST(BookItemTemplateLogic, ControlStates)
{
    struct Case
    {
        bool undefinedCustomer;
        std::uint32_t account;
        bool skipVat;
        std::uint32_t qualification;
        // Filled by position in the rows below, so changing the order of the members of
        // BookItemTemplateStates would silently change what the rows mean.
        BookItemTemplateStates expected;
    };
    // Qualification 1 is a sale, 1024 a purchase.
    const Case cases[] = {
        {false, 6, false, 1, {true, false, false, true}},
        {true, 9, false, 1024, {false, true, true, true}},
        {false, 1, true, 1024, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        BookItemTemplateValues values;
        values.UndefinedCustomer = c.undefinedCustomer;
        values.Account = c.account;
        values.SkipVatAccounting = c.skipVat;
        values.VatQualification = c.qualification;
        const BookItemTemplateStates states = BookItemTemplateLogic::States(values);
        // Each row has a different account, so this number is enough to tell which row failed.
        SCOPED_TRACE(c.account);
        EXPECT_EQ(states.Customer, c.expected.Customer);
        EXPECT_EQ(states.ResearchAndDevelopment, c.expected.ResearchAndDevelopment);
        EXPECT_EQ(states.VatSalesType, c.expected.VatSalesType);
        EXPECT_EQ(states.Vat, c.expected.Vat);
    }
}

TEST(BookItemTemplateLogic, CopyAsNewKeepsValuesWithoutIds)
{
    TBookItemTemplate source;
    // The source gets an id so that the 0 in the copy means something: the copy counts as new and
    // does not pass for template 7.
    source.SetId(7);
    source.TemplateName.SetAsString(u"Paliwo"_s);
    source.BookItem->EventDescription.SetAsString(u"Zakup paliwa"_s);
    source.BookItem->Amount.SetValue(Currency::FromRaw(2000000));
    const auto copy = BookItemTemplateLogic::CopyAsNew(source);
    EXPECT_EQ(copy->Id(), 0u);
    EXPECT_EQ(copy->TemplateName.GetAsString(), u"Paliwo"_s);
    EXPECT_EQ(copy->BookItem->EventDescription.GetAsString(), u"Zakup paliwa"_s);
    EXPECT_EQ(copy->BookItem->Amount.GetValue().Raw(), 2000000);
}

} // namespace
