/*
 * Keeps sets of column ids as one byte per id, allocated only once a range is written. Include,
 * Exclude and Union go through Set(), which calls the virtual CreateSet when no set exists yet;
 * readers test FSet first and treat a missing set as empty.
 */
#include "ColumnRanges.h"

#include <algorithm>

bool TLargeSet::IsEmpty() const
{
    return std::all_of(FMembers.begin(), FMembers.end(), [](unsigned char b) { return b == 0; });
}

TSmartColsRange::TSmartColsRange(const TSmartColsRange& other) : TColsRange()
{
    // A copy keeps the source's set as it is; CreateSet is not virtual-dispatched here anyway.
    if (other.FSet)
        FSet = std::make_unique<TLargeSet>(*other.FSet);
}

TSmartColsRange& TSmartColsRange::operator=(const TSmartColsRange& other)
{
    Assign(other);
    return *this;
}

void TSmartColsRange::Assign(const TSmartColsRange& other)
{
    if (this == &other)
        return;
    if (!other.FSet) {
        FSet.reset();
        return;
    }
    // Every byte is overwritten, so the column 0 that CreateSet puts into a new retrieve range
    // does not survive an assignment.
    Set().Bytes() = other.FSet->Bytes();
}

TSmartColsRange& TSmartColsRange::AssignSet(const TLargeSet& set)
{
    Set().Bytes() = set.Bytes();
    return *this;
}

bool TSmartColsRange::Contains(unsigned id) const
{
    return FSet && FSet->Contains(id);
}

void TSmartColsRange::GetIds(QList<unsigned>& ids) const
{
    ids.clear();
    if (!FSet)
        return;
    for (unsigned id = TLargeSet::kLow; id <= TLargeSet::kHigh; ++id)
        if (FSet->Contains(id))
            ids.append(id);
}

QList<unsigned> TSmartColsRange::Ids() const
{
    QList<unsigned> ids;
    GetIds(ids);
    return ids;
}

bool TSmartColsRange::IsEmpty() const
{
    return !FSet || FSet->IsEmpty();
}

void TSmartColsRange::Reset()
{
    // A range without a set stays so; otherwise the virtual CreateSet refills it, giving a
    // retrieve range column 0 again.
    if (!FSet)
        return;
    FSet.reset();
    CreateSet();
}

TSmartColsRange& TSmartColsRange::Include(unsigned id)
{
    Set().Include(id);
    return *this;
}

TSmartColsRange& TSmartColsRange::Exclude(unsigned id)
{
    Set().Exclude(id);
    return *this;
}

TSmartColsRange& TSmartColsRange::Union(const TSmartColsRange& other)
{
    // Leaving before Set() keeps an unwritten retrieve range from gaining column 0 through an
    // unset source.
    if (!other.FSet || this == &other)
        return *this;
    auto& mine = Set().Bytes();
    const auto& theirs = other.FSet->Bytes();
    for (unsigned i = 0; i < TLargeSet::kSize; ++i)
        mine[i] |= theirs[i];
    return *this;
}

void TSmartColsRange::CreateSet()
{
    FSet = std::make_unique<TLargeSet>();
}

TLargeSet& TSmartColsRange::Set()
{
    if (!FSet)
        CreateSet();
    return *FSet;
}

void TRetrieveColsRange::CreateSet()
{
    // Include(5) on a fresh retrieve range thus yields {0, 5}.
    TSmartColsRange::CreateSet();
    FSet->Include(0);
}
