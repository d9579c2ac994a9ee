/*
 * Holds the constant rows that tell the two receipt families apart and the lookups between a list
 * position and a type number. A caller takes a ReceiptKind by reference, fills a combo from one of
 * its spans and translates positions with TypeOfItem and ItemOfType. The same span must serve both
 * steps, because the filter spans carry an extra first entry and so shift the positions by one.
 */
#include "ReceiptKinds.h"

#include "LedgerClassIds.h"

namespace {

constexpr ReceiptTypeItem kInternalTypes[] = {{1, u"zakup"}, {2, u"sprzedaż"}};
// Array order is combo order, not numeric order: item 0 is type 5, item 1 is type 3, item 2 is
// type 4.
constexpr ReceiptTypeItem kCostUpdateTypes[] = {{5, u"zmniejszenie kosztów (art. 22p)"},
                                                {3, u"zmniejszenie kosztów (art. 24d)"},
                                                {4, u"zwiększenie kosztów (art. 24d)"}};
constexpr ReceiptTypeItem kInternalFilter[] = {{0, u"wszystkie"}, {1, u"zakup"}, {2, u"sprzedaż"}};
constexpr ReceiptTypeItem kCostUpdateFilter[] = {{0, u"wszystkie"},
                                                 {5, u"zmniejszenie kosztów (art. 22p)"},
                                                 {3, u"zmniejszenie kosztów (art. 24d)"},
                                                 {4, u"zwiększenie kosztów (art. 24d)"}};

// The spans point into the static arrays above, so references to a row stay usable after the call
// that returned them.
const ReceiptKind kInternal{ReceiptFamily::Internal,
                            Lgdataspace::kInternalReceiptClass,
                            Lgdataspace::kInternalReceiptDataClass,
                            u"Dowód wewnętrzny",
                            u"INTERNALRECEIPTWND",
                            kInternalTypes,
                            kInternalFilter,
                            31,
                            721};
const ReceiptKind kCostUpdate{ReceiptFamily::CostUpdate,
                              Lgdataspace::kCostUpdateReceiptClass,
                              Lgdataspace::kCostUpdateReceiptDataClass,
                              u"Dowód zmniejszenia / zwiększenia kosztów",
                              u"COSTUPDATERECEIPTWND",
                              kCostUpdateTypes,
                              kCostUpdateFilter,
                              45,
                              1091};

} // namespace

const ReceiptKind& InternalReceiptKind()
{
    return kInternal;
}

const ReceiptKind& CostUpdateReceiptKind()
{
    return kCostUpdate;
}

const ReceiptKind& ReceiptKindOf(ReceiptFamily family)
{
    return family == ReceiptFamily::Internal ? kInternal : kCostUpdate;
}

std::uint32_t TypeOfItem(std::span<const ReceiptTypeItem> items, int index)
{
    // With kCostUpdateTypes, index 2 gives 4, while 3 and -1 both give 0.
    return index >= 0 && std::size_t(index) < items.size() ? items[std::size_t(index)].Type : 0;
}

int ItemOfType(std::span<const ReceiptTypeItem> items, std::uint32_t type)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Type == type)
            return int(i);
    return -1;
}
