#pragma once

#include "Book.h"

// A book of one year built in memory for the tax and contribution tests.
class BookBuilder
{
public:
    explicit BookBuilder(int year);

    Lgdataspace::TBook Book;

    Lgdataspace::TBookMonth& Month(int month) const;
    Lgdataspace::TContributions& Own() const { return *Book.Company->Contributions; }
    Lgdataspace::TContributionMonth& OwnMonth(int month) const;
    // An entry booked in a column of the month, dated on its 15th.
    Lgdataspace::TBookItem& Add(int month, Lgdataspace::BookColumn column, double amount);
    // A stock-taking entry (1 opening, 2 intermediate, 3 closing) on that date of the year.
    Lgdataspace::TBookItem& AddStockTaking(int month, int type, int day, double value);
    Lgdataspace::TPartner& AddPartner(double share);
};
