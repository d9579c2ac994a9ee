#include "CommonContainerU.h"

using namespace Qt::StringLiterals;

TCommonContainer::TCommonContainer()
{
    FRecords.reserve(kGrowth);
}

TObject* TCommonContainer::getPointer(int index) const
{
    if (index < 0 || index >= getCount())
        return nullptr;
    return FRecords[static_cast<std::size_t>(index)].get();
}

int TCommonContainer::getIndex(const TObject* ptr) const
{
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (FRecords[i].get() == ptr)
            return static_cast<int>(i);
    return -1;
}

int TCommonContainer::Add(std::unique_ptr<TObject> ptr)
{
    if (getCount() == FSize)
        FSize += kGrowth;
    FRecords.push_back(std::move(ptr));
    return getZeroCount();
}

void TCommonContainer::Insert(std::unique_ptr<TObject> ptr, int index)
{
    if (index < 0 || index >= getCount()) {
        Add(std::move(ptr));
        return;
    }
    if (getCount() == FSize)
        FSize += kGrowth;
    FRecords.insert(FRecords.begin() + index, std::move(ptr));
}

bool TCommonContainer::Delete(const TObject* ptr)
{
    return Delete(getIndex(ptr));
}

bool TCommonContainer::Delete(int index)
{
    if (index < 0 || index >= getCount())
        return false;
    FRecords.erase(FRecords.begin() + index);
    return true;
}

std::unique_ptr<TObject> TCommonContainer::RemovePointer(const TObject* ptr)
{
    const int index = getIndex(ptr);
    if (index < 0)
        return nullptr;
    auto taken = std::move(FRecords[static_cast<std::size_t>(index)]);
    FRecords.erase(FRecords.begin() + index);
    return taken;
}

void TCommonContainer::Swap(int index1, int index2)
{
    if (index1 < 0 || index1 >= getCount() || index2 < 0 || index2 >= getCount())
        return;
    std::swap(FRecords[static_cast<std::size_t>(index1)],
              FRecords[static_cast<std::size_t>(index2)]);
}

void TCommonContainer::Swap(const TObject* ptr1, const TObject* ptr2)
{
    Swap(getIndex(ptr1), getIndex(ptr2));
}

void TCommonContainer::Clear()
{
    // First to last, as the items may depend on that order.
    for (auto& item : FRecords)
        item.reset();
    FRecords.clear();
    FRecords.shrink_to_fit();
    FSize = 0;
}

void StreamedContainer::LoadFromStream(TStream&)
{
    throw EAbstractError(u"Abstract Error"_s);
}

void StreamedContainer::SaveToStream(TStream&)
{
    throw EAbstractError(u"Abstract Error"_s);
}
