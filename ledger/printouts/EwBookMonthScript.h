#pragma once

#include "PagedMonthScript.h"

namespace Lgdataspace {
class TEwBookItem;
class TEwBookMonth;
} // namespace Lgdataspace

// One month of the lump-sum revenue record: revenue by the nine lump-sum rates, with the page
// total, the amount carried over and the total since the start of the month under every page.
class TEwBookMonthScript : public PagedMonthScript<Lgdataspace::TEwBookItem>
{
public:
    void LoadLayoutParams(const TMySettings& settings) override;

    Lgdataspace::TEwBookMonth* FEwBookMonth = nullptr;

    // The rates of the columns, highest first.
    static constexpr double kRates[] = {17, 15, 14, 12.5, 12, 10, 8.5, 5.5, 3};

protected:
    void WriteTableHeader() override;
    void WriteItemRow(const Lgdataspace::TEwBookItem& item, int index) override;
    void WritePageSums(const Lgdataspace::TEwBookItem* first,
                       const Lgdataspace::TEwBookItem* last) override;

    int EntryCount() const override;
    const Lgdataspace::TEwBookItem* EntryAt(int index) const override;
    bool IsPrinted(const Lgdataspace::TEwBookItem& item) const override;
    QString MakeTitle() const override;
};
