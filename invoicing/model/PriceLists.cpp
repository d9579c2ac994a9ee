/*
 * Keeps a price list's lines in step with their products and answers lookups by product name. A
 * pricing run takes each product's price on its given side, raises and rounds it, writes it to the
 * line with the product's precision and basis, and then has the line work out the opposite price.
 * Stock item ids come from a separate request to the shared database client, whose reply is
 * matched to the live lines by position.
 */
#include "PriceLists.h"

#include "AppCommons.h"
#include "DatabaseClient.h"
#include "ExactDecimal.h"
#include "IntegerText.h"
#include "InvoicingHelpers.h"
#include "Product.h"
#include "TextTrim.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lower-cases before trimming, so " Widget " and "WIDGET" give the same key. Both sides of a
// comparison must go through here.
QString NameKey(const QString& name)
{
    return TrimmedText(name.toLower());
}

} // namespace

const FvClassDecl& TPriceListItem::Decl()
{
    // Product fetches this entry by its position, 0, so a new entry belongs after it.
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TProduct>(17, 2312, true)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TProduct* TPriceListItem::Product() const
{
    return Owned<TProduct>(0);
}

TPriceList* TPriceListItem::GetPriceList() const
{
    return Owner() ? dynamic_cast<TPriceList*>(Owner()->Owner()) : nullptr;
}

// Reads the basis and precision stored on the line, so a caller must set both, and the given
// price, before the call. A basis that is neither net nor gross leaves both prices as they are.
void TPriceListItem::RecalculateOtherPrice()
{
    const TProduct* product = Product();
    if (!product)
        return;
    // Special VAT rates are negative; -1 counts as 0 here, so no tax is added or taken off.
    const double rate = std::max(product->VatRate().GetValue(), 0.0);
    const int precision = Precision().GetValue();
    switch (PriceBasis().GetValue()) {
    case TProduct::kNetGiven:
        GrossPrice().SetValue(GrossFromNet(NetPrice().GetValue(), rate, precision));
        break;
    case TProduct::kGrossGiven:
        NetPrice().SetValue(NetFromGross(GrossPrice().GetValue(), rate, precision));
        break;
    default:
        break;
    }
}

TPriceList* TPriceListItemsList::GetPriceList() const
{
    return dynamic_cast<TPriceList*>(Owner());
}

int TPriceListItemsList::RecalculateAll()
{
    for (int i = 0; i < GetCount(); ++i)
        GetItem(i)->RecalculateOtherPrice();
    return GetCount();
}

void TPriceListItemsList::FetchStockAvailability(bool includeAvailability)
{
    // The main program keeps no stock.
    if (ThisDeliverable() == TDeliverable::Lg)
        return;
    std::vector<TPriceListItem*> live;
    QString names;
    for (int i = 0; i < GetCount(); ++i) {
        TPriceListItem* line = GetItem(i);
        if (!line || !line->IsNotDeleted())
            continue;
        live.push_back(line);
        const TProduct* product = line->Product();
        // A line without a product still adds an empty name, which keeps names and live lines at
        // the same positions.
        names += (product ? product->Name().GetAsString() : QString()) + u"\r\n"_s;
    }
    if (live.empty())
        return;
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The client is shared, so the request is emptied before this call's parameters go in.
    request.Clear();
    request.Add("action", u"51"_s);
    request.Add("exaction", u"22"_s);
    request.Add("productnames", QString::fromLatin1(names.toUtf8().toBase64()));
    request.Add("stocksavailabilityoption", u"0"_s);
    request.Add("stocksincludeavailability", includeAvailability ? u"1"_s : u"0"_s);
    QByteArrayList reply;
    client.ExecuteLines(reply);
    // Surplus reply lines are ignored, as the loops below stop at the number of live lines.
    if (reply.size() < qsizetype(live.size()))
        return;
    // Every line is read before any is set, so an unreadable one changes nothing.
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const QString line = TrimmedText(QString::fromUtf8(reply[qsizetype(i)]));
        // The id is the text before the first semicolon: "17;5" gives 17, and an empty line gives
        // 0, which also replaces an id from an earlier request.
        ids.push_back(line.isEmpty() ? 0 : TextToInt(line.section(u';', 0, 0)));
    }
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->StockItemId = ids[i];
}

TPriceListItem* TPriceListItemsList::FindByProductName(const QString& name) const
{
    const QString wanted = NameKey(name);
    for (int i = 0; i < GetCount(); ++i) {
        TPriceListItem* line = GetItem(i);
        // Deleted lines are passed over, so a deleted duplicate cannot hide a live line further
        // down.
        if (!line || !line->IsNotDeleted() || !line->Product())
            continue;
        if (NameKey(line->Product()->Name().GetAsString()) == wanted)
            return line;
    }
    return nullptr;
}

const FvClassDecl& TPriceList::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TPriceListItemsList>(102, 2317)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TPriceListItemsList* TPriceList::Lines() const
{
    return Owned<TPriceListItemsList>(0);
}

bool TPriceList::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* list = dynamic_cast<const TPriceList*>(&other);
    return list && Name().GetLowerCase() == list->Name().GetLowerCase();
}

int TPriceList::SetPricesFromProducts(double fraction, bool onlySelected)
{
    TPriceListItemsList* lines = Lines();
    if (!lines)
        return 0;
    int priced = 0;
    // A fraction of 0.05 gives a factor of 1.05; a negative fraction lowers the prices.
    const ExactDecimal raise = ExactDecimal::FromInteger(1) + ExactDecimal::FromDouble(fraction);
    for (int i = 0; i < lines->GetCount(); ++i) {
        TPriceListItem* line = lines->GetItem(i);
        const TProduct* product = line ? line->Product() : nullptr;
        // A null line also leaves product null, so the test stops before Selected is called on it.
        if (!product || (onlySelected && !line->Selected()))
            continue;
        const int precision = std::min<int>(product->PriceResolution().GetValue(), 4);
        const std::uint32_t basis = product->PriceBasis().GetValue();
        const Currency base = basis == TProduct::kNetGiven ? product->NetPrice().GetValue()
                                                           : product->GrossPrice().GetValue();
        // The exact product is rounded once: 9.99 raised by 0.05 is 10.4895, which becomes 10.49
        // at two decimals.
        const Currency price = (ExactDecimal::FromCurrency(base) * raise)
                                   .ToAmount(precision, ExactDecimal::Rounding::HalfAwayFromZero);
        if (basis == TProduct::kNetGiven)
            line->NetPrice().SetValue(price);
        else
            line->GrossPrice().SetValue(price);
        // Precision and basis go in before RecalculateOtherPrice, which reads them from the line;
        // in the other order it would work from the line's previous settings. The uncapped
        // resolution is stored, while the rounding above uses at most 4.
        line->Precision().SetValue(product->PriceResolution().GetValue());
        line->PriceBasis().SetValue(basis);
        line->RecalculateOtherPrice();
        ++priced;
    }
    return priced;
}

const FvClassDecl& TDispatchQueueItem::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

bool HasDispatchQueue()
{
    return ThisDeliverable() != TDeliverable::Stockvault;
}
