#pragma once

#include "ChangeNotices.h"

namespace Dbstorage {

class TStoreChanges;

// What an outermost edit session changed, told to the subscribed views once it has committed.
// Gathered from the session's level of the store's changes before the commit folds it away.
class TSessionNotice
{
public:
    // Empty unless the innermost open level of changes is an outermost session's.
    explicit TSessionNotice(const TStoreChanges& changes);
    const TChangeNotice& Notice() const { return FNotice; }
    void Publish() const { PublishChangeNotice(FNotice); }

private:
    TChangeNotice FNotice;
};

} // namespace Dbstorage
