#include "EditSession.h"

#include "InProcessObjects.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"

namespace Dbstorage {

TLgDBStorage* InstalledLedgerStore()
{
    auto* server = dynamic_cast<TLgDBServer*>(InstalledInProcessHandler());
    return server ? &server->LedgerStore() : nullptr;
}

TEditSession::TEditSession() : FStore(InstalledLedgerStore())
{
    if (FStore)
        FStore->Changes().Begin();
}

TEditSession::TEditSession(TLgDBStorage& store) : FStore(&store)
{
    FStore->Changes().Begin();
}

TEditSession::~TEditSession()
{
    if (FEnded || !FStore)
        return;
    try {
        FStore->Changes().RollBack();
    } catch (...) {
        // A roll-back rebuilds objects from images it made itself; nothing to report from here.
    }
}

void TEditSession::Commit()
{
    if (FEnded || !FStore)
        return;
    FEnded = true;
    TStoreChanges& changes = FStore->Changes();
    changes.Commit();
    if (changes.Depth() > 0)
        return;
    if (FStore->OnEditCommitted)
        FStore->OnEditCommitted();
    else
        FStore->CommitChanges();
}

} // namespace Dbstorage
