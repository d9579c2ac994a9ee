#pragma once

#include "MultiVar.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class Regex;

// The restrictions a schema type puts on its values. A block is immutable once shared: every
// value of a generated type points at the same block, and a value that changes a facet gets a
// copy of its own first (TXsdValue::EditFacets). Fields a type does not use keep their defaults.
struct XsdFacets
{
    // Text lengths in UTF-16 units; MaxLength 0 or below: no upper limit.
    std::int32_t MinLength = 0;
    std::int32_t MaxLength = -1;
    // Searched case-insensitively, "." matching line breaks; empty: none.
    QString Pattern;
    // Correct (cut, bring to a bound, round) instead of reporting where a correction exists.
    bool AutoCorrect = true;
    // 0 no bound, 1 minimum only, 2 maximum only, 3 both; inclusive. An empty bound never acts.
    std::int32_t RangeMode = 0;
    TMultiVar MinValue;
    TMultiVar MaxValue;
    // -1: no limit.
    std::int32_t TotalDigits = -1;
    std::int32_t FractionDigits = -1;
    // How dates and date-times are written ("yyyy-mm-dd'T'hh:nn:ss").
    QString DateTimeFormat;

    // A shared block made from a copy of this one changed by edit; generated types keep the
    // result in a function-local static and hand it to every value they construct.
    template <typename Edit> std::shared_ptr<const XsdFacets> Derive(Edit&& edit) const
    {
        auto block = std::make_shared<XsdFacets>(*this);
        edit(*block);
        return block;
    }
};

// One allowed value of an enumeration with its two display texts.
struct TXsdEnumeratedItem
{
    TMultiVar Value;
    QString Description;
    QString ShortDescription;
};

// The allowed values of a type in their order. Immutable once shared, like XsdFacets.
class XsdEnumeration
{
public:
    XsdEnumeration() = default;
    explicit XsdEnumeration(std::vector<TXsdEnumeratedItem> items);
    // Generated code lists: texts with their descriptions.
    static std::shared_ptr<const XsdEnumeration>
    Make(std::initializer_list<TXsdEnumeratedItem> items);

    std::size_t Count() const { return FItems.size(); }
    const TXsdEnumeratedItem& Item(std::size_t index) const { return FItems[index]; }
    // The first item that value (the left operand of TMultiVar's ==) equals; -1 when none does.
    // Texts among text items are found through an index, not by walking the list.
    qsizetype IndexOf(const TMultiVar& value) const;

    void Append(TXsdEnumeratedItem item);
    void Remove(std::size_t index);
    TXsdEnumeratedItem& MutableItem(std::size_t index) { return FItems[index]; }

private:
    void Reindex();

    std::vector<TXsdEnumeratedItem> FItems;
    // First position of every text when all items are texts; empty otherwise.
    QHash<QString, qsizetype> FTextIndex;
    bool FAllTexts = true;
};

// The compiled form of a pattern, made once per distinct pattern text for the whole process;
// null when the pattern does not compile (which the checks treat as no match).
const Regex* CompiledXsdPattern(const QString& pattern);
