#pragma once

#include "EditSessions.h"

class TBasicDataObject;

namespace Dbstorage {

class TLgDBStorage;

// One edit of the company's stored data. Open it around a change (the stores, inserts and
// deletes of the data objects) and end it with Commit(), which keeps what changed and makes it
// durable; a session left without Commit puts every stored object it changed back as it was.
// Sessions nest: an inner commit joins the outer session, and only the outermost makes the
// change durable.
class TEditSession : public EditSession
{
public:
    // On the store behind the process's in-process data handler; without a ledger store there
    // the session does nothing.
    TEditSession();
    explicit TEditSession(TLgDBStorage& store);
    ~TEditSession() override;
    TEditSession(const TEditSession&) = delete;
    TEditSession& operator=(const TEditSession&) = delete;

    // Throws what the durable step throws when no handler shows it (OnEditCommitted); the
    // change is kept in the store either way and made durable by the next commit.
    void Commit() override;

private:
    TLgDBStorage* FStore;
    bool FEnded = false;
};

// The sessions the window framework opens (InstallEditSessions): each one on the store behind
// the process's in-process data handler, as TEditSession().
EditSessions& LedgerEditSessions();

// The ledger store that the installed in-process handler serves, or null.
TLgDBStorage* InstalledLedgerStore();

// The changed-objects update of a stored object: the object itself with its plain sub-objects,
// and of its lists the items marked inserted, deleted or changed and those on the way to them,
// all columns each. The caller clears the marks (ClearStoredMarks) once its session has
// committed: a session rolled back needs them for the next try.
void StoreMarkedObjects(TBasicDataObject& root);

// After the session that stored root committed: nothing the store acted on keeps a mark. The
// items it deleted leave their lists (with the mark cleared they would count as live again; left
// marked, every later store of the record would go through them again). Inside an outer session
// the marks and the items come back when that session rolls back.
void ClearStoredMarks(TBasicDataObject& root);

} // namespace Dbstorage
