#include "GlobalContainer.h"

#include "StoreTestModel.h"
#include "Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Dbstorage;
using namespace storetest;
using namespace Qt::StringLiterals;

namespace {

// Records the positions the container reports as it removes objects.
class TRemovalStore : public TTestStore
{
public:
    void ObjectRemoving(TGlobalContainer&, const TBasicDataObject& object, int position) override
    {
        Removals.push_back({object.Id(), position});
    }
    std::vector<std::pair<std::uint32_t, int>> Removals;
};

std::vector<std::uint32_t> IdsInOrder(const TGlobalContainer& container)
{
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < container.GetCount(); ++i)
        ids.push_back(container.GetObject(i)->Id());
    return ids;
}

// Everything a caller can see of the order: positions, lookups by id and position, and the
// section written and read back.
void ExpectOrder(TGlobalContainer& container, const std::vector<std::uint32_t>& expected,
                 const std::vector<std::uint32_t>& gone)
{
    ASSERT_EQ(container.GetCount(), int(expected.size()));
    EXPECT_EQ(IdsInOrder(container), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TBasicDataObject* object = container.FindObject(expected[i]);
        ASSERT_NE(object, nullptr) << expected[i];
        EXPECT_EQ(container.PositionOf(object), int(i)) << expected[i];
    }
    for (const std::uint32_t id : gone)
        EXPECT_EQ(container.FindObject(id), nullptr) << id;
    TMemoryStream stream;
    container.WriteToStream(stream);
    const std::unique_ptr<TGlobalContainer> copy = container.CloneEmpty();
    stream.SetPosition(0);
    copy->ReadFromStream(stream, QByteArray());
    EXPECT_EQ(IdsInOrder(*copy), expected);
    EXPECT_EQ(copy->GetLastId(), container.GetLastId());
    for (const std::uint32_t id : expected)
        EXPECT_EQ(copy->FindObject(id)->GetProperty(0)->GetAsString(),
                  container.FindObject(id)->GetProperty(0)->GetAsString());
}

struct RemovalCase
{
    const char* Name;
    int Count;
    // Indices into the ids as first stored, removed in this order.
    std::vector<int> Removed;
};

std::vector<int> Range(int from, int to, int step = 1)
{
    std::vector<int> r;
    for (int i = from; step > 0 ? i < to : i > to; i += step)
        r.push_back(i);
    return r;
}

} // namespace

// Removals leave what a container shows as if each removed object had left at once, whatever
// their order and however many wait to be compacted; inserts and restores after them land where
// they did before.
TEST(TGlobalContainer, RemovalsKeepPositionsLookupsAndTheWrittenSection)
{
    const std::vector<RemovalCase> cases = {
        {"front first", 40, Range(0, 10)},
        {"back first", 40, Range(39, 29, -1)},
        {"a run in the middle, back to front", 60, Range(40, 20, -1)},
        {"scattered", 50, {7, 3, 41, 0, 49, 25, 26, 24, 12}},
        {"more than are kept waiting", 1200, Range(1199, 0, -3)},
        {"every one", 300, Range(0, 300)},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRemovalStore store;
        TGlobalContainer& container = *store.FindContainer(kContractor);
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < c.Count; ++i) {
            auto contractor = std::make_unique<TContractor>();
            contractor->Name = u"Kontrahent %1"_s.arg(i);
            ids.push_back(container.GetNextId());
            container.Insert(std::move(contractor));
        }
        std::vector<std::uint32_t> expected = ids;
        std::vector<std::uint32_t> gone;
        std::vector<std::pair<std::uint32_t, int>> positions;
        for (std::size_t k = 0; k < c.Removed.size(); ++k) {
            const std::uint32_t id = ids[std::size_t(c.Removed[k])];
            const auto at = std::find(expected.begin(), expected.end(), id);
            positions.push_back({id, int(at - expected.begin())});
            expected.erase(at);
            gone.push_back(id);
            // Every other removal by position, the rest by object.
            if (k % 2)
                container.DeleteAt(positions.back().second);
            else
                container.Remove(container.FindObject(id));
        }
        EXPECT_EQ(store.Removals, positions);
        ExpectOrder(container, expected, gone);

        // A removed object put back at the place it left, as a roll-back does, and a new one.
        if (!gone.empty()) {
            auto back = std::make_unique<TContractor>();
            back->SetId(gone.back());
            back->Name = u"z powrotem"_s;
            container.Restore(std::move(back), positions.back().second);
            expected.insert(expected.begin() + positions.back().second, gone.back());
            gone.pop_back();
        }
        expected.push_back(container.GetNextId());
        container.Insert(std::make_unique<TContractor>());
        ExpectOrder(container, expected, gone);
    }
}

// A removal that names an object not stored, or a position outside, changes nothing.
TEST(TGlobalContainer, RemovalOfWhatIsNotStoredChangesNothing)
{
    TRemovalStore store;
    TGlobalContainer& container = *store.FindContainer(kContractor);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(container.GetNextId());
        container.Insert(std::make_unique<TContractor>());
    }
    const TBasicDataObject* first = container.FindObject(ids.front());
    container.Remove(first);
    ids.erase(ids.begin());
    TContractor stranger;
    stranger.SetId(ids[1]);
    container.Remove(&stranger);
    container.Remove(nullptr);
    EXPECT_THROW(container.DeleteAt(int(ids.size())), std::out_of_range);
    EXPECT_THROW(container.DeleteAt(-1), std::out_of_range);
    EXPECT_THROW(container.GetObject(-1), std::out_of_range);
    EXPECT_THROW(container.GetObject(int(ids.size())), std::out_of_range);
    EXPECT_EQ(store.Removals.size(), 1u);
    ExpectOrder(container, ids, {1});
}
