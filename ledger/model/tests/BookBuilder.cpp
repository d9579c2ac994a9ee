/*
 * Fills a ledger book in memory so that tests can add entries, stock-takings and partners in one
 * call each. Entries go through Add, whose result AddStockTaking then adjusts. The helpers return
 * references into the book, so the builder must outlive them.
 */
#include "BookBuilder.h"

#include "LedgerTestSupport.h"

#include "DateTime.h"

using namespace Lgdataspace;

BookBuilder::BookBuilder(int year)
{
    UseLedgerFactory();
    Book.Year.SetValue(year);
}

TBookMonth& BookBuilder::Month(int month) const
{
    return *Book.Months->FindMonth(month);
}

TContributionMonth& BookBuilder::OwnMonth(int month) const
{
    return *Own().Months->FindMonth(std::uint32_t(month));
}

TBookItem& BookBuilder::Add(int month, BookColumn column, double amount)
{
    TBookItem& item = *Month(month).Items->CreateItem();
    item.Account.SetValue(column);
    item.Amount.SetValue(FloatToCurr(amount));
    item.EventDate.SetValue(EncodeDate(Book.Year.GetValue(), month, 15));
    return item;
}

TBookItem& BookBuilder::AddStockTaking(int month, int type, int day, double value)
{
    TBookItem& item = Add(month, OtherExpenses, value);
    item.StockTaking.SetValue(true);
    item.StockTakingType.SetValue(std::uint32_t(type));
    // Replaces the 15th that Add has set.
    item.EventDate.SetValue(EncodeDate(Book.Year.GetValue(), month, day));
    return item;
}

TPartner& BookBuilder::AddPartner(double share)
{
    Book.Company->Partnership.SetValue(true);
    TPartner& partner = *Book.Company->Partners->CreateItem();
    // The count already includes the new partner, so ids run 1, 2, 3 in order of adding.
    partner.SetId(std::uint32_t(Book.Company->Partners->GetCount()));
    partner.Share.SetValue(share);
    return partner;
}
