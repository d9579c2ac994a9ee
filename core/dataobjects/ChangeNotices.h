#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBasicDataObject;

enum class TChangeKind
{
    Changed,
    Inserted,
    Deleted
};

// One stored object a committed edit touched.
struct TChangedObject
{
    TChangeKind Kind = TChangeKind::Changed;
    int ClassId = 0;
    std::uint32_t Id = 0;
    // A copy of the stored object as the commit left it; for a deleted one, as it was before
    // the edit. Its properties tell a view whether it shows the object (the owner it links
    // to). Lives as long as the notice.
    const TBasicDataObject* Object = nullptr;

    // The id the copy's property holds (its link to an owner); 0 without such a property.
    std::uint32_t LinkedId(unsigned propertyId) const;
};

// What one edit changed, told once, at the outermost commit of its session; a session rolled
// back tells nothing.
struct TChangeNotice
{
    std::vector<TChangedObject> Objects;
    // Classes emptied or refilled whole (a restore): any object of theirs may have changed.
    std::vector<int> ReplacedClasses;
    // The copies Objects point at.
    std::vector<std::shared_ptr<const TBasicDataObject>> Copies;

    bool IsEmpty() const { return Objects.empty() && ReplacedClasses.empty(); }
    // Whether any object of the class changed, came or went, or the class was replaced whole.
    bool Concerns(int classId) const;
};

// A view's subscription to the notices, for its lifetime. The handler runs on the thread that
// commits (the program's one thread); a subscription ended while a notice is told, its own
// or another's, is not told again.
class TChangeSubscription
{
public:
    using Handler = std::function<void(const TChangeNotice&)>;

    explicit TChangeSubscription(Handler handler);
    ~TChangeSubscription();
    TChangeSubscription(const TChangeSubscription&) = delete;
    TChangeSubscription& operator=(const TChangeSubscription&) = delete;

    struct Slot;

private:
    std::shared_ptr<Slot> FSlot;
};

// Tells every subscription in the order they were made; one made while telling hears the next
// notice. An empty notice is not told. When handlers throw, the others are told all the same
// and the first exception is thrown at the end.
void PublishChangeNotice(const TChangeNotice& notice);
