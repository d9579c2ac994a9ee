/*
 * Turns the net changes of an outermost session into a notice that carries its own copies of the
 * objects, so it can still be published after the session's level is gone.
 */
#include "SessionNotice.h"

#include "DataObject.h"
#include "ObjectFactory.h"
#include "StoreChanges.h"

namespace Dbstorage {

namespace {

std::shared_ptr<const TBasicDataObject> CopyOf(const TBasicDataObject& stored)
{
    std::shared_ptr<TBasicDataObject> copy = CreateDataObject(stored.ObjectType(), true);
    if (!copy)
        return nullptr;
    copy->CopyValues(stored, false, true);
    copy->SetId(stored.Id());
    return copy;
}

} // namespace

TSessionNotice::TSessionNotice(const TStoreChanges& changes)
{
    if (changes.Depth() != 1)
        return;
    for (const TStoreChanges::TLevelObject& touched : changes.InnermostObjects()) {
        const TBasicDataObject* now = touched.Now;
        // A deleted object is rebuilt from its earlier image. Before is set in that case, because
        // an object that is gone is listed only if it existed when the level first saw it.
        std::shared_ptr<const TBasicDataObject> copy =
            now ? CopyOf(*now) : changes.ObjectOfImage(touched.ClassId, *touched.Before);
        const TChangeKind kind = !now             ? TChangeKind::Deleted
                                 : touched.Before ? TChangeKind::Changed
                                                  : TChangeKind::Inserted;
        // The notice holds a bare pointer and Copies keeps the object alive; the pointer must be
        // taken before the move empties copy.
        FNotice.Objects.push_back({kind, touched.ClassId, touched.Id, copy.get()});
        FNotice.Copies.push_back(std::move(copy));
    }
    FNotice.ReplacedClasses = changes.InnermostReplacedClasses();
}

} // namespace Dbstorage
