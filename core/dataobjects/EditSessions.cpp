#include "EditSessions.h"

namespace {

EditSessions*& Installed()
{
    static EditSessions* sessions = nullptr;
    return sessions;
}

class NoEditSession : public EditSession
{
public:
    void Commit() override {}
};

} // namespace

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
