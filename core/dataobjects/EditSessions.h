#pragma once

#include <functional>
#include <memory>

class TBasicDataObject;

// One edit of the stored data, begun before anything changes, in the manner of a transaction
// opened around a whole change: the stores it makes, and what the change does to the objects a
// window holds of its own (kept with KeepForRollBack and OnRollBack while the session is open).
// Committing keeps all of it and makes the change durable before the window reports it saved; a
// session destroyed without Commit puts back what it stored and every object kept since it began.
// Sessions nest: an inner commit joins the outer session, an inner roll-back puts back what was
// kept since the inner one began.
class EditSession
{
public:
    EditSession();
    // Without Commit: the kept objects back as they were, the latest first (after a derived
    // session put the store back).
    virtual ~EditSession();
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;
    // Derived sessions call this first: what was kept joins the outer session, or, for the
    // outermost, is let go.
    virtual void Commit() = 0;

private:
    std::size_t FMark;
    bool FCommitted = false;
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
// A session of the installed source; without one, a session that keeps the objects a change
// touches and nothing else, and the stores behave as without it.
std::unique_ptr<EditSession> BeginEditSession();
// Runs save in one session, committed when save returns true; an exception rolls it back.
bool SaveInEditSession(const std::function<bool()>& save);

// Before a change touches object: a copy of it with its marks and sub-objects, put back into it
// when the open session rolls back. Once per object and session; nothing outside a session.
// The object must outlive the session (an item a roll-back puts back in its list counts); the
// items of lists under it come back as copies, so keep the items themselves where others hold
// them.
void KeepForRollBack(TBasicDataObject& object);
// A step of one's own that undoes a change, run when the open session rolls back (the latest
// first); nothing outside a session.
void OnRollBack(std::function<void()> undo);
// Whether a session is open: begun, and neither committed nor destroyed.
bool InEditSession();
