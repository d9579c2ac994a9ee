/*
 * Looks up products, customers and stock items for the request handlers, trims stock events, and
 * adjusts products while they are imported from CSV. The name-based actions decode the requested
 * names, match each against the products directory and reply one line per name in the same order,
 * with zeros and empty fields where nothing was found. A container these actions cannot do without
 * is fetched through a helper that throws, so its absence ends the action before a normal reply is
 * sent.
 */
#include "DBServer.h"

#include "Customer.h"
#include "DBStorage.h"
#include "InvoicingHelpers.h"
#include "InvoicingRequestNames.h"
#include "Product.h"
#include "Properties.h"
#include "Quantities.h"
#include "StockItems.h"
#include "StoredValues.h"
#include "StringUtils.h"

#include <QByteArray>

using namespace Fvnetwork;
using Dbstorage::EStorageError;
using Dbstorage::TGlobalContainer;

namespace {

constexpr int kCustomerClass = 16;
constexpr int kProductClass = 17;
constexpr int kCustomersDirClass = 18;
constexpr int kProductsDirClass = 19;
constexpr int kStockItemClass = 74;
constexpr int kStockEventClass = 76;

// Throws instead of returning null, so callers may use the reference at once. The exception leaves
// the handler, so call this before any reply is sent.
const TGlobalContainer& Required(const Dbstorage::TDBStorage& store, int classId)
{
    const TGlobalContainer* container = store.FindContainer(classId);
    if (!container)
        throw EStorageError(decDbQueryFailed);
    return *container;
}

std::uint32_t UIntOf(const TBasicDataObject& object, std::uint32_t property)
{
    bool found = false;
    return Dbstorage::IndexKeyOf(object, property, found);
}

// The last line gets its line break too, and an empty list gives an empty text.
QString Joined(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

QStringList TDBServer::RequestedProductNames() const
{
    const QByteArray utf8 = QByteArray::fromBase64(Request().GetText(kProductNames).toLatin1());
    QString text = QString::fromUtf8(utf8).toLower();
    // Line breaks become a single character first, because the split below works on one.
    // "Tea\r\n\r\nCup" ends up as "tea", "" and "cup".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    TextList pieces;
    SplitText(u'\r', text, pieces);
    QStringList names;
    for (const QString& piece : pieces)
        names.append(piece.trimmed().toLower());
    return names;
}

// Expects the name already trimmed and lower-cased, as RequestedProductNames delivers it;
// otherwise nothing matches. If several products share a name, the first in directory order wins.
const TBasicDataObject* TDBServer::FindProductByName(const QString& name) const
{
    // Without this test a blank line in the request would match a product whose name is blank.
    if (name.isEmpty())
        return nullptr;
    const TGlobalContainer& directory = Required(FInvoicingStore, kProductsDirClass);
    const TGlobalContainer& products = Required(FInvoicingStore, kProductClass);
    for (int i = 0; i < directory.GetCount(); ++i) {
        // Property 2272 of a directory entry holds the product's id. An entry whose product is not
        // found gives null here and is passed over.
        const auto* product = dynamic_cast<const TProduct*>(
            products.FindObject(UIntOf(*directory.GetObject(i), 2272)));
        if (product && product->Name().GetAsString().toLower().trimmed() == name)
            return product;
    }
    return nullptr;
}

// Replies "stock item id;quantity;unit" for each name. The id is that of the stock item, not the
// product, so an unknown product and a product without a stock item both give 0.
void TDBServer::DoGetStockAvailability()
{
    if (!Require({kProductNames}))
        return;
    const bool withQuantity = !Request().Exists(kStocksIncludeAvailability) ||
                              Request().GetBoolean(kStocksIncludeAvailability);
    const QStringList names = RequestedProductNames();
    // The results are ignored on purpose: the calls make a missing container fail even when every
    // name is empty, a case in which FindProductByName returns before its own check.
    Required(FInvoicingStore, kProductClass);
    Required(FInvoicingStore, kProductsDirClass);
    const TGlobalContainer& items = Required(FInvoicingStore, kStockItemClass);
    TStockItem item;
    QStringList lines;
    for (const QString& name : names) {
        std::uint32_t id = 0;
        double quantity = 0.0;
        QString unit;
        if (const TBasicDataObject* product = FindProductByName(name)) {
            for (int i = 0; i < items.GetCount(); ++i) {
                const TBasicDataObject& stored = *items.GetObject(i);
                if (UIntOf(stored, 1512) != product->Id())
                    continue;
                item.SetId(stored.Id());
                Store().RetrieveObjectTree(item);
                id = item.Id();
                if (withQuantity && item.Quantity())
                    quantity = item.Quantity()->Value().GetValue();
                if (item.Product())
                    unit = item.Product()->Unit().GetAsString();
                // Only the first stock item of the product is reported; quantities are not added
                // up over several.
                break;
            }
        }
        lines.append(QString::number(id) + u';' + QString::fromLatin1(FloatToDBText(quantity, -1)) +
                     u';' + unit);
    }
    ReplyText(Joined(lines), true);
}

// Replies "product id;fiscal flag;VAT rate;fiscal name" for each name. Unlike the availability
// reply, the id here is the product's own. An unknown name gives id 0, flag 0, a zero rate and an
// empty fiscal name.
void TDBServer::DoGetFiscalData()
{
    if (!Require({kProductNames}))
        return;
    const QStringList names = RequestedProductNames();
    Required(FInvoicingStore, kProductClass);
    Required(FInvoicingStore, kProductsDirClass);
    QStringList lines;
    for (const QString& name : names) {
        const auto* product = dynamic_cast<const TProduct*>(FindProductByName(name));
        const bool fiscal = product && product->Fiscal().GetValue();
        lines.append(
            QString::number(product ? product->Id() : 0) + u';' + (fiscal ? u'1' : u'0') + u';' +
            QString::fromLatin1(FloatToDBText(product ? product->VatRate().GetValue() : 0.0, -1)) +
            u';' + (product ? product->FiscalName().GetAsString() : QString()));
    }
    ReplyText(Joined(lines), true);
}

// Compares without regard to case but does not trim, so surrounding spaces make names differ. Only
// products marked fiscal can occupy a name.
void TDBServer::DoIsFiscalNameUsed()
{
    if (!Require({kReferentialProductId, kFiscalName}))
        return;
    const QString wanted = Request().GetText(kFiscalName).toLower();
    const auto own = std::uint32_t(Request().GetInteger(kReferentialProductId));
    const TGlobalContainer& directory = Required(FInvoicingStore, kProductsDirClass);
    const TGlobalContainer& products = Required(FInvoicingStore, kProductClass);
    for (int i = 0; i < directory.GetCount(); ++i) {
        const TBasicDataObject& entry = *directory.GetObject(i);
        if (entry.ObjectType() != kProductsDirClass || UIntOf(entry, 2272) == own)
            continue;
        const auto* product =
            dynamic_cast<const TProduct*>(products.FindObject(UIntOf(entry, 2272)));
        if (product && product->Fiscal().GetValue() &&
            product->FiscalName().GetAsString().toLower() == wanted) {
            ReplyYes();
            return;
        }
    }
    ReplyNo();
}

void TDBServer::DoCustomerWithTaxIdExists()
{
    if (!Require({kNip}))
        return;
    const QByteArray wanted = Request().GetText(kNip).trimmed().toLatin1();
    const TGlobalContainer& directory = Required(FInvoicingStore, kCustomersDirClass);
    const TGlobalContainer& customers = Required(FInvoicingStore, kCustomerClass);
    TCustomer customer;
    for (int i = 0; i < directory.GetCount(); ++i) {
        const TBasicDataObject& entry = *directory.GetObject(i);
        // The customer's existence is checked first, so the tree is never read for a directory
        // entry that points to no stored customer.
        if (entry.ObjectType() != kCustomersDirClass || !customers.FindObject(UIntOf(entry, 52)))
            continue;
        customer.SetId(UIntOf(entry, 52));
        Store().RetrieveObjectTree(customer);
        const TObjectProperty* nip = customer.FindProperty(424);
        // A result of 0 means the two ids are equal. A customer without the property is passed
        // over.
        if (nip && CompareVatIds(nip->GetAsString().toLatin1(), wanted, false) == 0) {
            ReplyYes();
            return;
        }
    }
    ReplyNo();
}

void TDBServer::DoTrimStockHistory()
{
    if (!Require({kInventoryHistoryItemLimit}))
        return;
    // The cast turns a negative limit into a very large one, so nothing is deleted then.
    const auto limit = std::uint32_t(Request().GetInteger(kInventoryHistoryItemLimit));
    const TGlobalContainer& items = Required(FInvoicingStore, kStockItemClass);
    for (int i = 0; i < items.GetCount(); ++i) {
        TStockItem item;
        item.SetId(items.GetObject(i)->Id());
        Store().RetrieveObjectTree(item);
        const TStockItemEventsList* events = item.Events();
        if (!events)
            continue;
        auto remaining = std::uint32_t(events->GetCount());
        // Deletes from the front of the list until the limit is reached. With 5 events and a limit
        // of 3, remaining goes 5, 4, 3: items 0 and 1 are deleted and the last three stay.
        for (int n = 0; n < events->GetCount() && remaining > limit; ++n, --remaining)
            Store().DeleteObjectById(kStockEventClass, events->GetItem(n)->Id());
    }
    ReplyOk();
}

// Turns an imported VAT rate from a fraction into a percentage, so 0.23 is stored as 23. Zero and
// negative rates stay as read.
void TDBServer::AfterCsvValue(TBasicDataObject& object, std::uint32_t column)
{
    auto* product = dynamic_cast<TProduct*>(&object);
    if (column == 468 && product && product->VatRate().GetValue() > 0)
        product->VatRate().SetValue(product->VatRate().GetValue() * 100);
}

// Chooses which imported price the product is calculated from: 1 for net, 2 for gross. Net without
// gross gives 1; gross alone, neither price, or both without a rate give 2.
void TDBServer::AfterCsvRecord(TBasicDataObject& object, const std::vector<std::uint32_t>& columns)
{
    auto* product = dynamic_cast<TProduct*>(&object);
    if (!product)
        return;
    const auto imported = [&columns](std::uint32_t id) {
        return std::find(columns.begin(), columns.end(), id) != columns.end();
    };
    const bool net = imported(466);
    const bool gross = imported(467);
    const bool rate = imported(468);
    std::uint32_t basis = 2;
    if (net && !gross) {
        basis = 1;
    } else if (net && gross && rate) {
        // With both prices and a rate, net is the basis only if it reproduces the gross price. Net
        // 100 at 23 percent gives 123, so a gross of 123 yields 1, while 125 yields 2 and the
        // imported gross price prevails. A resolution of 0 is replaced by 2.
        const int resolution = product->PriceResolution().GetValue();
        const Currency computed =
            GrossFromNet(product->NetPrice().GetValue(), product->VatRate().GetValue(),
                         resolution == 0 ? 2 : resolution);
        basis = computed == product->GrossPrice().GetValue() ? 1 : 2;
    }
    // The basis is set before the recalculation, which would otherwise run with the product's
    // previous one.
    product->PriceBasis().SetValue(basis);
    product->RecalculatePrice();
}
