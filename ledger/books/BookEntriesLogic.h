#pragma once

#include "EntriesKindLogic.h"

namespace Lgdataspace {
class TBook;
class TBookItem;
class TBookItemsList;
class TBookMonth;
} // namespace Lgdataspace

// The entry grid's rules for a month of a book: its entries, their editor and numbering, and
// what only books book: depreciation, payroll, cash-register payments and the receipts and
// depreciation months that deleted entries give back.
struct BookKind
{
    using Items = Lgdataspace::TBookItemsList;
    using Month = Lgdataspace::TBookMonth;
    using Record = Lgdataspace::TBook;
    using Entry = Lgdataspace::TBookItem;
    static const std::uint16_t kEntryClass;
    static Month* MonthOf(const Items& items);
    static Record* RecordOf(const Month& month);
};

extern template class EntriesKindLogicOf<BookKind>;

class BookEntriesLogic final : public EntriesKindLogicOf<BookKind>
{
public:
    BookEntriesLogic(Lgdataspace::TBookItemsList& items, BookWindowServices& services,
                     UiServices& ui);

    QStringList RowTexts(const TBasicDataObject& entry,
                         const std::vector<BookItemsColumn>& layout) const override;
    QStringList SumTexts(const std::vector<BookItemsColumn>& layout) const override;
    void SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                   BookItemsView view) const override;
    bool FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                     QString& number) override;
    bool Edit(TBasicDataObject& entry, bool& renumbered) override;
    void Exchanged(TBasicDataObject& a, TBasicDataObject& b) override;
    BookItemsView SortedView() const override;
    QString SortQuestion() const override;
    TDateTime SortDate(const TBasicDataObject& entry) const override;
    void RenumberMonth() override;
    void Deleting(const std::vector<TBasicDataObject*>& stored) override;
    void Deleted(const std::vector<std::uint32_t>& ids) override;
    void Renumber() override;
    void Store() override;

    // Dates a new entry into the month (see DateForMonth), its VAT dates with it.
    void FitDateToMonth(Lgdataspace::TBookItem& entry) const;

    // The booking actions of BookItemsFrameLogic.
    std::vector<TBasicDataObject*> BookDepreciation();
    std::vector<TBasicDataObject*> BookPayroll();
    std::vector<TBasicDataObject*> ImportCashRegister();

private:
    bool Fill(Lgdataspace::TBookItem& entry, const NewEntryRequest& request);
    // The number of a new internal receipt issued for a booked entry.
    QString IssueInternalReceipt(TDateTime date, Currency amount, const QString& title);
    Lgdataspace::TBookItem& NewBookedEntry(TDateTime date, const QString& description,
                                           Currency amount, std::uint32_t account,
                                           const QString& number, bool setVatDates);
    void ReleaseMarksOf(const std::vector<Lgdataspace::TBookItem*>& deleted);
};
