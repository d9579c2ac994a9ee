/*
 * Decides which books can share one yearly report, tells in advance why a report would be empty,
 * and turns the report window's fields into query parameters, a caption and column widths. The
 * free functions only read the books they are given. The fields name the books either by FBookId
 * or by FBookIds, and a nonzero FBookId wins.
 */
#include "AnnualReportRules.h"

#include "Book.h"
#include "NumberUtils.h"

#include <algorithm>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

bool BooksArePartnership(const std::vector<const TBook*>& books)
{
    // Without this, an empty choice would reach books.front() and begin() + 1, neither of which an
    // empty vector has.
    if (books.empty())
        return false;
    for (const TBook* book : books)
        if (!book->Company || !book->Company->Partnership.GetValue())
            return false;
    // A single book has nothing to be compared with, so it qualifies even when its partner list is
    // null.
    if (books.size() == 1)
        return true;
    const TPartnersList* first = books.front()->Company->Partners;
    return std::all_of(books.begin() + 1, books.end(), [first](const TBook* book) {
        const TPartnersList* other = book->Company->Partners;
        return first && other && first->IsSameAs(*other);
    });
}

bool BooksMakeOneReport(const std::vector<const TBook*>& books)
{
    if (books.empty())
        return false;
    const int year = books.front()->Year.GetValue();
    return std::all_of(books.begin(), books.end(),
                       [year](const TBook* book) { return book->Year.GetValue() == year; });
}

QString EmptyReportReason(const std::vector<const TBook*>& books, bool closedOnly)
{
    if (!closedOnly)
        return {};
    for (const TBook* book : books) {
        // One book without months ends the check with no reason given, even if the books before it
        // had only open months.
        const TBookMonthsList* months = book->Months;
        if (!months || months->GetCount() == 0)
            return {}; // months not read: nothing to tell by
        for (int i = 0; i < months->GetCount(); ++i) {
            const TBookMonth& month = *months->GetItem(i);
            // One month that counts in any of the books is enough for a report with figures.
            if (month.IsNotDeleted() &&
                (month.Status.GetValue() == TBookMonth::Closed ||
                 (month.Status.GetValue() == TBookMonth::OutsideBook && month.IsCarryOverMonth())))
                return {};
        }
    }
    return books.size() > 1
               ? u"Raport byłby pusty: w żadnej z wybranych ksiąg nie zamknięto księgowania "
                 u"żadnego miesiąca, a zaznaczono „Uwzględnij tylko m-ce z zamkniętym "
                 u"księgowaniem”. Zamknij księgowanie miesięcy albo odznacz tę opcję."_s
               : u"Raport byłby pusty: w księdze nie zamknięto księgowania żadnego miesiąca, "
                 u"a zaznaczono „Uwzględnij tylko m-ce z zamkniętym księgowaniem”. Zamknij "
                 u"księgowanie miesięcy albo odznacz tę opcję."_s;
}

void AnnualBookReportFields::AddBook(std::uint32_t bookId)
{
    // QueryParams ignores FBookIds while FBookId is nonzero, so a leftover single id would hide
    // the added books.
    FBookId = 0;
    if (std::find(FBookIds.begin(), FBookIds.end(), bookId) == FBookIds.end())
        FBookIds.push_back(bookId);
}

QStringList AnnualBookReportFields::QueryParams() const
{
    QStringList books;
    if (FBookId != 0) {
        books << QString::number(FBookId);
    } else {
        for (const std::uint32_t id : FBookIds) {
            const QString text = QString::number(id);
            // FBookIds is public and can be filled without AddBook, so duplicates are dropped here
            // too: 3, 5, 3 become "3;5".
            if (!books.contains(text))
                books << text;
        }
    }
    const auto flag = [](bool value) { return value ? u"1"_s : u"0"_s; };
    // The parameters are told apart by position only, so their order has to stay as it is.
    return {books.join(u';'), QString::number(FPartnerId), flag(FShowContributions),
            flag(FClosedMonthsOnly), flag(FIncludeStockTakings)};
}

QString AnnualBookReportFields::Caption() const
{
    QString caption = u"Roczna struktura przychodu "_s;
    if (FShowContributions)
        caption += u"narastająco "_s;
    caption += QString::number(FYear) + u" r."_s;
    // The share is a fraction and is multiplied for display: 0.25 is shown as 25 percent.
    if (FPartnerId != 0)
        caption += u" - wspólnik "_s + FPartnerName + u" udział "_s +
                   FloatToText(FPartnerShare * 100, -1, true, false) + u'%';
    return caption;
}

std::vector<double> AnnualBookReportFields::PrintWidths() const
{
    std::vector<double> widths;
    if (FShowContributions) {
        // The widths add up to the whole page: 0.065 + 11 * 0.085 = 1 here, and 0.1 + 5 * 0.18 = 1
        // in the short layout.
        widths.assign(12, 0.085);
        widths.front() = 0.065;
    } else {
        widths.assign(6, 0.18);
        widths.front() = 0.1;
    }
    return widths;
}
