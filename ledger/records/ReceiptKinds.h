#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

// The two receipt families differ only in data; one table row each, read by one implementation
// of the windows, lists and filters.
enum class ReceiptFamily
{
    Internal,
    CostUpdate
};

struct ReceiptTypeItem
{
    std::uint32_t Type;
    const char16_t* Text;
};

struct ReceiptKind
{
    ReceiptFamily Family;
    std::uint16_t ClassId;
    std::uint16_t DataClassId; // of the receipt's own data, beside the document data it shares
    const char16_t* Caption;   // of the receipt window
    const char16_t* Section;   // language section of the receipt window
    std::span<const ReceiptTypeItem> Types;       // the type combo of the window, in order
    std::span<const ReceiptTypeItem> FilterTypes; // the type filter of the lists, 0 = all
    std::uint32_t ListQueryId;                    // all receipts of the family
    std::uint32_t KeyColumn;
};

const ReceiptKind& InternalReceiptKind();
const ReceiptKind& CostUpdateReceiptKind();
const ReceiptKind& ReceiptKindOf(ReceiptFamily family);

// The type of a combo item, 0 for none (-1) or an item out of range.
std::uint32_t TypeOfItem(std::span<const ReceiptTypeItem> items, int index);
// The item of a type, -1 when the list has none.
int ItemOfType(std::span<const ReceiptTypeItem> items, std::uint32_t type);
