#pragma once

#include "DBStorage.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBasicDataObject;
class TBasicDocument;
class TBasicInvoice;

namespace Dbstorage::FvQueries {

// Reads stored documents one after another for a query, each into the tree its class kept from
// the document before: building and freeing a whole tree per document was a third of a long
// query's time. What it gives stays valid until the next read of the same class and must not be
// changed or kept.
class TDocumentReader
{
public:
    // unreadLinks: the parts no cell of the query reads (as RefillObjectTree takes them), left
    // unread; they hold what a new tree holds.
    explicit TDocumentReader(TDBStorage& storage, std::span<const std::uint16_t> unreadLinks = {})
        : FStorage(storage), FUnreadLinks(unreadLinks)
    {}
    ~TDocumentReader();
    TDocumentReader(const TDocumentReader&) = delete;
    TDocumentReader& operator=(const TDocumentReader&) = delete;

    // The loaded document; null for an object of no document class.
    const TBasicDocument* Read(const TBasicDataObject& stored);
    // The loaded document when it is invoice-like and numbered, else null.
    const TBasicInvoice* ReadNumbered(const TBasicDataObject& stored);

private:
    struct Tree
    {
        std::uint16_t ObjectType = 0;
        std::unique_ptr<TBasicDocument> Document; // null for no document class
        const TBasicInvoice* Invoice = nullptr;   // the document when invoice-like
        bool Used = false;
    };
    // The tree of the stored object's class with the object read into it.
    Tree& ReadTree(const TBasicDataObject& stored);

    TDBStorage& FStorage;
    std::span<const std::uint16_t> FUnreadLinks;
    std::vector<Tree> FTrees;
};

} // namespace Dbstorage::FvQueries
