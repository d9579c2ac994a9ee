/*
 * Binds the generic entry-grid logic to the lump-sum record. EwBookKind is the template argument:
 * it names the list, month, record and entry types and says how to get from a list to its month
 * and record. EwBookEntriesLogic overrides what is particular to this kind of record.
 */
#pragma once

#include "EntriesKindLogic.h"

namespace Lgdataspace {
class TEwBook;
class TEwBookItem;
class TEwBookItemsList;
class TEwBookMonth;
} // namespace Lgdataspace

// The entry grid's rules for a month of a lump-sum record: its entries, their editor and
// numbering.
struct EwBookKind
{
    using Items = Lgdataspace::TEwBookItemsList;
    using Month = Lgdataspace::TEwBookMonth;
    using Record = Lgdataspace::TEwBook;
    using Entry = Lgdataspace::TEwBookItem;
    static const std::uint16_t kEntryClass;
    static Month* MonthOf(const Items& items);
    static Record* RecordOf(const Month& month);
};

// Stops including files from instantiating the template implicitly; they link to the one explicit
// instantiation in the .cpp file.
extern template class EntriesKindLogicOf<EwBookKind>;

class EwBookEntriesLogic final : public EntriesKindLogicOf<EwBookKind>
{
public:
    EwBookEntriesLogic(Lgdataspace::TEwBookItemsList& items, BookWindowServices& services,
                       UiServices& ui);

    QStringList RowTexts(const TBasicDataObject& entry,
                         const std::vector<BookItemsColumn>& layout) const override;
    QStringList SumTexts(const std::vector<BookItemsColumn>& layout) const override;
    void SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                   BookItemsView view) const override;
    bool FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                     QString& number) override;
    // renumbered is written only when the result is true, and tells whether the edit switched
    // SkipFromBook.
    bool Edit(TBasicDataObject& entry, bool& renumbered) override;
    BookItemsView SortedView() const override;
    QString SortQuestion() const override;
    TDateTime SortDate(const TBasicDataObject& entry) const override;
    void RenumberMonth() override;
    // Covers all months of the record, whereas RenumberMonth covers just this list.
    void Renumber() override;
    void Store() override;

    // Dates a new entry into the month (see DateForMonth), its VAT dates with it.
    void FitDateToMonth(Lgdataspace::TEwBookItem& entry) const;
    // See BookItemsFrameLogic::FitEwBookingDateToMonth.
    void FitBookingDateToMonth(Lgdataspace::TEwBookItem& entry) const;

private:
    // Runs FillByKind, then fits the booking date; false means the request could not be filled.
    bool Fill(Lgdataspace::TEwBookItem& entry, const NewEntryRequest& request);
    bool FillByKind(Lgdataspace::TEwBookItem& entry, const NewEntryRequest& request);
};
