#include "DocumentReader.h"

#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "ObjectFactory.h"

#include <algorithm>

namespace Dbstorage::FvQueries {

namespace {

// Whether each object of the tree outside its lists found its stored object, so that reading
// into a used tree left nothing of an earlier document: one it misses keeps what it held, where
// a new tree would keep its defaults. The lists were emptied and refilled whatever they held.
bool IsWhollyRead(const TDBStorage& storage, TBasicDataObject& object)
{
    const TGlobalContainer* container = storage.FindContainer(object.ObjectType());
    const TBasicDataObject* stored = container ? container->FindObject(object.Id()) : nullptr;
    if (!stored || stored->GetPropertyCount() < object.GetPropertyCount())
        return false;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        TBasicDataObject& child = *object.GetChild(i);
        if (!child.AsList() && !IsWhollyRead(storage, child))
            return false;
    }
    return true;
}

// A new tree of the class: the document, and the document as an invoice when it is one.
void MakeTree(std::uint16_t objectType, std::unique_ptr<TBasicDocument>& document,
              const TBasicInvoice*& invoice)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(objectType);
    document.reset(dynamic_cast<TBasicDocument*>(object.get()));
    if (document)
        object.release();
    invoice = dynamic_cast<const TBasicInvoice*>(document.get());
}

} // namespace

TDocumentReader::~TDocumentReader() = default;

TDocumentReader::Tree& TDocumentReader::ReadTree(const TBasicDataObject& stored)
{
    auto found = std::find_if(FTrees.begin(), FTrees.end(),
                              [&](const Tree& t) { return t.ObjectType == stored.ObjectType(); });
    if (found == FTrees.end()) {
        Tree& made = FTrees.emplace_back();
        made.ObjectType = stored.ObjectType();
        MakeTree(made.ObjectType, made.Document, made.Invoice);
        found = FTrees.end() - 1;
    }
    Tree& tree = *found;
    if (!tree.Document)
        return tree;
    tree.Document->SetId(stored.Id());
    FStorage.RetrieveObjectTree(*tree.Document);
    if (tree.Used && !IsWhollyRead(FStorage, *tree.Document)) {
        MakeTree(tree.ObjectType, tree.Document, tree.Invoice);
        tree.Document->SetId(stored.Id());
        FStorage.RetrieveObjectTree(*tree.Document);
    }
    tree.Used = true;
    // What the lists of an open figures scope kept was of the document read before.
    TInvoiceFiguresScope::Renew();
    return tree;
}

const TBasicDocument* TDocumentReader::Read(const TBasicDataObject& stored)
{
    return ReadTree(stored).Document.get();
}

const TBasicInvoice* TDocumentReader::ReadNumbered(const TBasicDataObject& stored)
{
    const TBasicInvoice* invoice = ReadTree(stored).Invoice;
    const TBasicDocumentData* header = invoice ? invoice->Header() : nullptr;
    return header && !header->Number().IsBlank() ? invoice : nullptr;
}

} // namespace Dbstorage::FvQueries
