#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Lgdataspace {
class TBook;
}

// The yearly report of a book's months (the ledger's book summary query) without its windows:
// which chosen books make one report, and what the report window asks and shows.

// Whether the report of these books may be split by partner: every book of a partnership and,
// with several books, the same partners in each company.
bool BooksArePartnership(const std::vector<const Lgdataspace::TBook*>& books);
// Whether the books make one report: at least one, all of the first one's year.
bool BooksMakeOneReport(const std::vector<const Lgdataspace::TBook*>& books);

// Why the report of these books would hold no figure, in the words the user reads; empty when it
// has figures to show. With closedOnly a month counts only when its booking is closed (or it
// carries the figures of the book before), so a year of open months reports nothing.
QString EmptyReportReason(const std::vector<const Lgdataspace::TBook*>& books, bool closedOnly);

// The report window's request, as its callers set it before the query runs.
struct AnnualBookReportFields
{
    std::uint32_t FBookId = 0; // the one book; 0 when FBookIds holds the books
    std::vector<std::uint32_t> FBookIds;
    std::uint32_t FPartnerId = 0; // 0: the whole business
    QString FPartnerName;
    double FPartnerShare = 0; // a fraction: 0.5 is half
    bool FShowContributions = false;
    std::uint32_t FYear = 0;
    bool FClosedMonthsOnly = true;
    bool FIncludeStockTakings = false;

    // Sets FBookId to 0 and appends the id unless FBookIds holds it.
    void AddBook(std::uint32_t bookId);
    void ClearBooks() { FBookIds.clear(); }
    // The query's parameters: the books ("1;2"), the partner, and the three flags as "1"/"0".
    QStringList QueryParams() const;
    QString Caption() const;
    // The printed list's column widths as fractions of the page width.
    std::vector<double> PrintWidths() const;
};
