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
class EwBookEntriesLogic final : public EntriesKindLogic
{
public:
    EwBookEntriesLogic(Lgdataspace::TEwBookItemsList& items, BookWindowServices& services,
                       UiServices& ui);

    Lgdataspace::TEwBookItemsList& Items() const { return FItems; }

    TBasicObjectList& List() const override;
    std::uint16_t EntryClass() const override;
    int Year() const override;
    int MonthNumber() const override;
    bool MonthOpen() const override;
    QStringList RowTexts(const TBasicDataObject& entry,
                         const std::vector<BookItemsColumn>& layout) const override;
    std::int32_t Position(const TBasicDataObject& entry) const override;
    void SetPosition(TBasicDataObject& entry, std::int32_t position) const override;
    std::vector<std::optional<Currency>>
    Sums(const std::vector<BookItemsColumn>& layout) const override;
    void SetStates(BookItemsFrameLogic::ActionStates& s, bool open, int rowCount,
                   BookItemsView view) const override;
    bool FillAndEdit(TBasicDataObject& entry, const NewEntryRequest& request,
                     QString& number) override;
    bool Edit(TBasicDataObject& entry, bool& renumbered) override;
    BookItemsView SortedView() const override;
    QString SortQuestion() const override;
    TDateTime SortDate(const TBasicDataObject& entry) const override;
    void RenumberMonth() override;
    void Renumber() override;
    void Store() override;

    // Dates a new entry into the month (see DateForMonth), its VAT dates with it.
    void FitDateToMonth(Lgdataspace::TEwBookItem& entry) const;

private:
    Lgdataspace::TEwBookMonth* Month() const;
    Lgdataspace::TEwBook* Book() const;
    bool Fill(Lgdataspace::TEwBookItem& entry, const NewEntryRequest& request);

    Lgdataspace::TEwBookItemsList& FItems;
};
