/*
 * Gives the kinds of entry logic a common base for filtering deleted entries, choosing dates,
 * reading receipts and trimming text. The base keeps no month of its own: LiveEntries and
 * DateForMonth ask the virtual List, Year and MonthNumber, which a subclass answers. The clock
 * comes through the UiServices reference, so that object must outlive this one.
 */
#include "EntriesKindLogic.h"

#include "BasicDocument.h"
#include "BookItem.h"
#include "ColumnRanges.h"
#include "MonthBounds.h"
#include "ObjectList.h"
#include "UiServices.h"

#include <QDate>
#include <QDateTime>

EntriesKindLogic::EntriesKindLogic(BookWindowServices& services, UiServices& ui)
    : FServices(services), FUi(ui)
{}

std::vector<TBasicDataObject*> EntriesKindLogic::LiveEntries() const
{
    const TBasicObjectList& list = List();
    std::vector<TBasicDataObject*> rows;
    rows.reserve(std::size_t(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetItem(i)->IsNotDeleted())
            rows.push_back(list.GetItem(i));
    return rows;
}

void EntriesKindLogic::Exchanged(TBasicDataObject&, TBasicDataObject&)
{}

void EntriesKindLogic::Deleting(const std::vector<TBasicDataObject*>&)
{}

void EntriesKindLogic::Deleted(const std::vector<std::uint32_t>&)
{}

std::optional<TDateTime> EntriesKindLogic::DateForMonth(TDateTime date) const
{
    const int year = Year();
    const int month = MonthNumber();
    const DateParts parts = DecodeDate(date);
    if (parts.Year == year && parts.Month == month)
        return std::nullopt;
    const TDateTime first = Lgdataspace::FirstDayOf(year, month);
    // With the clock at 10 May 2024, April gives 30 April, May gives 31 May and June gives 1 June.
    return first < Now() ? Lgdataspace::LastDayOf(year, month) : first;
}

void EntriesKindLogic::SetVatDates(Lgdataspace::TVatRecord* record, TDateTime date)
{
    if (!record)
        return;
    for (TDateProperty* d :
         {&record->VatDate, &record->InvoiceDate, &record->DateOfSale, &record->ReceptionDate})
        d->SetValue(date);
}

bool EntriesKindLogic::RetrieveReceipt(Lgdataspace::TBasicDocument& receipt, std::uint32_t id)
{
    if (id == 0)
        return false;
    receipt.SetId(id);
    try {
        receipt.Retrieve(0);
    } catch (const std::exception&) {
        // A read that throws a standard exception becomes a plain false, the same answer as for id
        // 0.
        return false;
    }
    return true;
}

TDateTime EntriesKindLogic::Now() const
{
    const QDateTime now = FUi.Now();
    // Whole days since 30 December 1899 plus the day's fraction: noon on 1 January 1900 is 2.5.
    return double(QDate(1899, 12, 30).daysTo(now.date())) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

QString EntriesKindLogic::TrimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Compares character codes up to U+0020, so a no-break space stays. In text of blanks alone
    // first reaches last, and the result is empty.
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.mid(first, last - first);
}

TSmartColsRange EntriesKindLogic::ColumnSet(std::initializer_list<unsigned> ids)
{
    TSmartColsRange range;
    for (const unsigned id : ids)
        range.Include(id);
    return range;
}
