#include "DocumentReader.h"

#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "ObjectFactory.h"

#include <algorithm>

namespace Dbstorage::FvQueries {

namespace {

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
    // Part of a used tree that found nothing stored kept what the document before left in it.
    if (!FStorage.RefillObjectTree(*tree.Document, FUnreadLinks) && tree.Used) {
        MakeTree(tree.ObjectType, tree.Document, tree.Invoice);
        tree.Document->SetId(stored.Id());
        FStorage.RefillObjectTree(*tree.Document, FUnreadLinks);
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
