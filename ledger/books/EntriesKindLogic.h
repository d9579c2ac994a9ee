#pragma once

#include "BookItemsFrameLogic.h"

#include "Currency.h"
#include "DateTime.h"
#include "EditSessions.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class BookWindowServices;
class TBasicDataObject;
class TBasicObjectList;
class TSmartColsRange;
class UiServices;

namespace Lgdataspace {
class TBasicDocument;
class TVatRecord;
} // namespace Lgdataspace

// What a new entry is made from: the kind asked for, a template or a receipt.
struct NewEntryRequest
{
    int Kind = BookItemsFrameLogic::nkNone;
    std::uint32_t TemplateId = 0;
    std::uint32_t EwTemplateId = 0;
    std::uint32_t ReceiptId = 0;
};

// The entry grid's rules that depend on the kind of record shown, a book or a lump-sum record:
// BookItemsFrameLogic holds one for the month in the grid and keeps the rules both share. The
// entries handed in are the month's own (their class is EntryClass()).
class EntriesKindLogic
{
public:
    EntriesKindLogic(BookWindowServices& services, UiServices& ui);
    virtual ~EntriesKindLogic() = default;
    EntriesKindLogic(const EntriesKindLogic&) = delete;
    EntriesKindLogic& operator=(const EntriesKindLogic&) = delete;

    virtual TBasicObjectList& List() const = 0;
    // The stored class of the entries: what tells an entry of this kind.
    virtual std::uint16_t EntryClass() const = 0;
    virtual int Year() const = 0;
    virtual int MonthNumber() const = 0;
    virtual bool MonthOpen() const = 0;
    // The month's status in the numbers both kinds of month share (1 before the first month,
    // 2 not opened, 3 open, 4 closed); 0 without a month.
    virtual std::uint32_t MonthStatus() const = 0;
    // The live entries in list order.
    std::vector<TBasicDataObject*> LiveEntries() const;

    virtual QStringList RowTexts(const TBasicDataObject& entry,
                                 const std::vector<BookItemsColumn>& layout) const = 0;
    virtual std::int32_t Position(const TBasicDataObject& entry) const = 0;
    virtual void SetPosition(TBasicDataObject& entry, std::int32_t position) const = 0;
    // One text per layout column (BookItemsSumTexts).
    virtual QStringList SumTexts(const std::vector<BookItemsColumn>& layout) const = 0;
    // The states of the kind's own actions, with the month open or not.
    virtual void SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                           BookItemsView view) const = 0;

    // Fills a new entry by the request and opens it in its editor: true when confirmed, with
    // the entry's document number in number; false abandons the entry.
    virtual bool FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                             QString& number) = 0;
    // Opens the entry in its editor; when confirmed marks it changed and tells whether its
    // numbering changed.
    virtual bool Edit(TBasicDataObject& entry, bool& renumbered) = 0;
    // After two entries exchanged their data and kept their positions: what links to the data
    // follows it.
    virtual void Exchanged(TBasicDataObject& a, TBasicDataObject& b);

    // The view that sorts, its question and each entry's date in it.
    virtual BookItemsView SortedView() const = 0;
    virtual QString SortQuestion() const = 0;
    virtual TDateTime SortDate(const TBasicDataObject& entry) const = 0;
    // Numbers the month's entries alone, as a sort leaves them.
    virtual void RenumberMonth() = 0;

    // Around deleting entries: what the stored ones booked is released before, their ids
    // after.
    virtual void Deleting(const std::vector<TBasicDataObject*>& stored);
    virtual void Deleted(const std::vector<std::uint32_t>& ids);

    // Numbers every entry of the record.
    virtual void Renumber() = 0;
    // Stores the record with what belongs to it, in one edit session.
    virtual void Store() = 0;

    // A receipt booked by an entry carries this mark and the entry's class.
    static constexpr std::uint32_t kBookedMark = 0xFFFFFFFFu;
    // Blanks and control characters at both ends removed, as document numbers are compared.
    static QString TrimControls(const QString& text);
    static TSmartColsRange ColumnSet(std::initializer_list<unsigned> ids);

protected:
    // The receipt of the id read whole; false when it cannot be read.
    static bool RetrieveReceipt(Lgdataspace::TBasicDocument& receipt, std::uint32_t id);
    // The date a new entry of the month gets: none when date lies in the month; else the
    // month's last day for a past or current month, its first day for a later one.
    std::optional<TDateTime> DateForMonth(TDateTime date) const;
    static void SetVatDates(Lgdataspace::TVatRecord* record, TDateTime date);
    TDateTime Now() const;

    BookWindowServices& FServices;
    UiServices& FUi;
};

// Before a renumbering in an edit session: the positions of every entry of the record (a book or
// lump-sum record), put back as they are when the session rolls back. Numbering the entries
// again would not do: an exchange leaves the positions with their places, not their entries.
template <typename Record> void KeepPositions(const Record& record)
{
    if (!InEditSession() || !record.Months)
        return;
    using Entry = std::remove_pointer_t<decltype(record.Months->GetItem(0)->Items->GetItem(0))>;
    std::vector<std::pair<Entry*, std::int32_t>> positions;
    for (int m = 0; m < record.Months->GetCount(); ++m)
        if (const auto* items = record.Months->GetItem(m)->Items)
            for (int i = 0; i < items->GetCount(); ++i)
                positions.emplace_back(items->GetItem(i), items->GetItem(i)->ItemPos.GetValue());
    OnRollBack([positions = std::move(positions)] {
        for (const auto& [entry, position] : positions)
            entry->ItemPos.SetValue(position);
    });
}

// The rules of a kind that differ only by the classes of its entry list, month, record and
// entries; Kind names them and finds a list's month and a month's record. Each kind instantiates
// it once in its own file, where its classes are complete.
template <typename Kind> class EntriesKindLogicOf : public EntriesKindLogic
{
public:
    using ItemsList = typename Kind::Items;
    using MonthOfKind = typename Kind::Month;
    using Record = typename Kind::Record;
    using Entry = typename Kind::Entry;

    EntriesKindLogicOf(ItemsList& items, BookWindowServices& services, UiServices& ui)
        : EntriesKindLogic(services, ui), FItems(items)
    {}

    ItemsList& Items() const { return FItems; }

    TBasicObjectList& List() const override;
    std::uint16_t EntryClass() const override;
    int Year() const override;
    int MonthNumber() const override;
    bool MonthOpen() const override;
    std::uint32_t MonthStatus() const override;
    std::int32_t Position(const TBasicDataObject& entry) const override;
    void SetPosition(TBasicDataObject& entry, std::int32_t position) const override;

protected:
    MonthOfKind* Month() const;
    Record* Book() const;
    static const Entry& AsEntry(const TBasicDataObject& entry);
    static Entry& AsEntry(TBasicDataObject& entry);

    ItemsList& FItems;
};

template <typename Kind> TBasicObjectList& EntriesKindLogicOf<Kind>::List() const
{
    return FItems;
}

template <typename Kind> std::uint16_t EntriesKindLogicOf<Kind>::EntryClass() const
{
    return Kind::kEntryClass;
}

template <typename Kind> int EntriesKindLogicOf<Kind>::Year() const
{
    const Record* record = Book();
    return record ? record->Year.GetValue() : 0;
}

template <typename Kind> int EntriesKindLogicOf<Kind>::MonthNumber() const
{
    const MonthOfKind* month = Month();
    return month ? month->Month.GetValue() : 0;
}

template <typename Kind> bool EntriesKindLogicOf<Kind>::MonthOpen() const
{
    return MonthStatus() == MonthOfKind::Open;
}

template <typename Kind> std::uint32_t EntriesKindLogicOf<Kind>::MonthStatus() const
{
    const MonthOfKind* month = Month();
    return month ? month->Status.GetValue() : 0;
}

template <typename Kind>
std::int32_t EntriesKindLogicOf<Kind>::Position(const TBasicDataObject& entry) const
{
    return AsEntry(entry).ItemPos.GetValue();
}

template <typename Kind>
void EntriesKindLogicOf<Kind>::SetPosition(TBasicDataObject& entry, std::int32_t position) const
{
    AsEntry(entry).ItemPos.SetValue(position);
}

template <typename Kind>
typename EntriesKindLogicOf<Kind>::MonthOfKind* EntriesKindLogicOf<Kind>::Month() const
{
    return Kind::MonthOf(FItems);
}

template <typename Kind>
typename EntriesKindLogicOf<Kind>::Record* EntriesKindLogicOf<Kind>::Book() const
{
    const MonthOfKind* month = Month();
    return month ? Kind::RecordOf(*month) : nullptr;
}

template <typename Kind>
const typename EntriesKindLogicOf<Kind>::Entry&
EntriesKindLogicOf<Kind>::AsEntry(const TBasicDataObject& entry)
{
    return static_cast<const Entry&>(entry);
}

template <typename Kind>
typename EntriesKindLogicOf<Kind>::Entry& EntriesKindLogicOf<Kind>::AsEntry(TBasicDataObject& entry)
{
    return static_cast<Entry&>(entry);
}
