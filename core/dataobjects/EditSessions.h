#pragma once

#include <functional>
#include <memory>

// One edit of the stored data, as the windows make it: begun before a save stores anything,
// committed once the save succeeded. Committing makes the change durable before the window
// reports it saved; a session destroyed without Commit puts back what the save stored.
class EditSession
{
public:
    virtual ~EditSession() = default;
    virtual void Commit() = 0;
};

// Where the sessions come from: the program installs the store's own at start-up.
class EditSessions
{
public:
    virtual ~EditSessions() = default;
    virtual std::unique_ptr<EditSession> Begin() = 0;
};

// Not owned: sessions must outlive their installation; nullptr uninstalls.
void InstallEditSessions(EditSessions* sessions);
// A session of the installed source; without one, a session that does nothing and the stores
// behave as without it.
std::unique_ptr<EditSession> BeginEditSession();
// Runs save in one session, committed when save returns true; an exception rolls it back.
bool SaveInEditSession(const std::function<bool()>& save);
