#include "ChangeNotices.h"

#include "DataObject.h"
#include "IntegerText.h"
#include "Properties.h"

#include <algorithm>
#include <exception>

struct TChangeSubscription::Slot
{
    Handler Told;
    bool Active = true;
};

namespace {

// Never freed: windows held in statics end their subscriptions while the process exits, after
// a static list made before them would be gone.
std::vector<std::shared_ptr<TChangeSubscription::Slot>>& Subscriptions()
{
    static auto* subscriptions = new std::vector<std::shared_ptr<TChangeSubscription::Slot>>;
    return *subscriptions;
}

} // namespace

std::uint32_t TChangedObject::LinkedId(unsigned propertyId) const
{
    const TObjectProperty* property = Object ? Object->FindProperty(propertyId) : nullptr;
    if (!property)
        return 0;
    if (const auto* value = PropertyAs<TUnsignedIntegerProperty>(property))
        return value->GetValue();
    return std::uint32_t(TextToInt(property->GetAsString()));
}

bool TChangeNotice::Concerns(int classId) const
{
    return std::ranges::find(ReplacedClasses, classId) != ReplacedClasses.end() ||
           std::ranges::any_of(Objects,
                               [classId](const TChangedObject& o) { return o.ClassId == classId; });
}

TChangeSubscription::TChangeSubscription(Handler handler)
    : FSlot(std::make_shared<Slot>(Slot{std::move(handler)}))
{
    Subscriptions().push_back(FSlot);
}

TChangeSubscription::~TChangeSubscription()
{
    // The slot may be in a notice being told: it stays alive there, silent, until that ends.
    FSlot->Active = false;
    std::erase(Subscriptions(), FSlot);
}

void PublishChangeNotice(const TChangeNotice& notice)
{
    if (notice.IsEmpty())
        return;
    const std::vector<std::shared_ptr<TChangeSubscription::Slot>> told = Subscriptions();
    std::exception_ptr first;
    for (const auto& slot : told) {
        if (!slot->Active)
            continue;
        try {
            slot->Told(notice);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}
