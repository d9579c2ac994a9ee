#include "EditSessions.h"

#include "DataObject.h"

#include <unordered_set>
#include <vector>

namespace {

EditSessions*& Installed()
{
    static EditSessions* sessions = nullptr;
    return sessions;
}

class NoEditSession : public EditSession
{
public:
    void Commit() override { EditSession::Commit(); }
};

// What the open sessions kept, oldest first; each session owns the steps from its mark on.
struct KeptSteps
{
    std::vector<std::function<void()>> Undo;
    // The objects kept whole, so that each is copied once, before its first change.
    std::unordered_set<const TBasicDataObject*> Kept;
    std::vector<const TBasicDataObject*> KeptOrder;
    // The sessions begun and not yet ended.
    int Open = 0;
};

KeptSteps& Steps()
{
    static KeptSteps steps;
    return steps;
}

} // namespace

EditSession::EditSession() : FMark(Steps().Undo.size())
{
    ++Steps().Open;
}

EditSession::~EditSession()
{
    if (FCommitted)
        return;
    KeptSteps& steps = Steps();
    --steps.Open;
    // Taken out first: an undo step may open a session of its own.
    std::vector<std::function<void()>> undo(
        std::make_move_iterator(steps.Undo.begin() + std::ptrdiff_t(FMark)),
        std::make_move_iterator(steps.Undo.end()));
    steps.Undo.resize(FMark);
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
            // Each step puts back its own object; one that fails must not keep the others.
        }
    }
    while (steps.KeptOrder.size() > steps.Undo.size()) {
        steps.Kept.erase(steps.KeptOrder.back());
        steps.KeptOrder.pop_back();
    }
}

void EditSession::Commit()
{
    if (FCommitted)
        return;
    FCommitted = true;
    KeptSteps& steps = Steps();
    if (--steps.Open > 0)
        return;
    steps.Undo.clear();
    steps.Kept.clear();
    steps.KeptOrder.clear();
}

void InstallEditSessions(EditSessions* sessions)
{
    Installed() = sessions;
}

std::unique_ptr<EditSession> BeginEditSession()
{
    if (EditSessions* sessions = Installed())
        return sessions->Begin();
    return std::make_unique<NoEditSession>();
}

bool SaveInEditSession(const std::function<bool()>& save)
{
    const std::unique_ptr<EditSession> session = BeginEditSession();
    if (!save())
        return false;
    session->Commit();
    return true;
}

bool InEditSession()
{
    return Steps().Open > 0;
}

void OnRollBack(std::function<void()> undo)
{
    KeptSteps& steps = Steps();
    if (steps.Open == 0)
        return;
    steps.Undo.push_back(std::move(undo));
    // Keeps KeptOrder in step with Undo: a roll-back forgets the objects of the steps it undid.
    steps.KeptOrder.push_back(nullptr);
}

void KeepForRollBack(TBasicDataObject& object)
{
    KeptSteps& steps = Steps();
    if (steps.Open == 0 || !steps.Kept.insert(&object).second)
        return;
    std::shared_ptr<TBasicDataObject> image = object.Clone();
    if (!image) {
        steps.Kept.erase(&object);
        return;
    }
    steps.Undo.push_back([&object, image] { object.Assign(*image); });
    steps.KeptOrder.push_back(&object);
}
