/*
 * Runs a linear, downward search over the rows of the result grid. FindFirst and FindNext only
 * choose the start row; SearchFrom resolves the column, selects the hit and calls OnFound.
 */
#include "ListSearch.h"

#include "SelectQuery.h"
#include "SelectResultGrid.h"

bool TListSearch::SearchFrom(unsigned start)
{
    if (!ResultFrame || !SearchStrip || ResultFrame->RowCount() == 0)
        return false;
    const TSelectRecord* first = ResultFrame->RowRecord(0);
    // The column index is looked up once, through the first row's result, and used for every row.
    const TSelectResult* result = first->Result();
    const int columnIndex =
        result ? result->FindColumn(std::uint32_t(SearchStrip->GetColumn())) : -1;
    if (columnIndex < 0)
        return false;
    const QString phrase = SearchStrip->GetPhrase().toLower();
    for (int row = int(start); row < ResultFrame->RowCount(); ++row)
        if (Matches(*ResultFrame->RowRecord(row), columnIndex, phrase)) {
            ResultFrame->SelectRow(row);
            if (OnFound)
                OnFound();
            return true;
        }
    return false;
}

bool TListSearch::FindFirst()
{
    return ResultFrame && SearchStrip && SearchFrom(0);
}

bool TListSearch::FindNext()
{
    if (!ResultFrame || !SearchStrip || ResultFrame->SelectedCount() == 0)
        return false;
    // With row 4 selected the search starts at row 5.
    return SearchFrom(unsigned(ResultFrame->IndexOfRecord(ResultFrame->SelectedRecord(0)) + 1));
}

bool TListSearch::Matches(const TSelectRecord& record, int columnIndex, const QString& phrase) const
{
    // An empty phrase must be refused here, since contains would accept it in every row.
    if (!SearchStrip || phrase.isEmpty())
        return false;
    return record.Value(columnIndex).toLower().contains(phrase);
}
