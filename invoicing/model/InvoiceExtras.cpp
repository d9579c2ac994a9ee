/*
 * Implements the small records that hang off an invoice or its lines: additional descriptions,
 * settlements and references to other invoices. The lists are walked with deleted items still in
 * them, so each loop tests for live items itself. Records reach their invoice or document by
 * climbing a fixed number of owners, which ties them to the depth at which they are stored.
 * Settlement totals go through Sum and the sign tests through Any; converted totals read the rate
 * from the document header at each call.
 */
#include "InvoiceExtras.h"

#include "Documents.h"
#include "Invoice.h"
#include "InvoicingHelpers.h"
#include "LingoatedValues.h"
#include "TextTrim.h"

using namespace Qt::StringLiterals;

namespace {

// Climbs the given number of owners and gives null when the chain ends sooner; 0 levels would give
// the object itself. The cast lets a const list hand out an owner that can be changed.
TBasicDataObject* OwnerUp(const TBasicDataObject* object, int levels)
{
    TBasicDataObject* o = const_cast<TBasicDataObject*>(object);
    while (o && levels-- > 0)
        o = o->Owner();
    return o;
}

} // namespace

const FvClassDecl& TKsefAdditionalDescription::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TBasicInvoice* TKsefAdditionalDescriptionsList::GetInvoice() const
{
    return dynamic_cast<TBasicInvoice*>(OwnerUp(this, 2));
}

TKsefAdditionalDescription*
TKsefAdditionalDescriptionsList::AddUnique(const TKsefAdditionalDescription& description)
{
    // Key and value are compared as stored, without trimming, so "A" and "A " are two
    // descriptions. A deleted match does not stop the copy.
    for (int i = 0; i < GetCount(); ++i) {
        const TKsefAdditionalDescription* d = GetItem(i);
        if (d && d->IsNotDeleted() && d->Key().GetAsUTF8() == description.Key().GetAsUTF8() &&
            d->Value().GetAsUTF8() == description.Value().GetAsUTF8())
            return nullptr;
    }
    TKsefAdditionalDescription* copy = CreateItem();
    copy->AssignAsNew(description);
    copy->SetInserted(true);
    return copy;
}

int TKsefAdditionalDescriptionsList::FillLines(QStringList& lines) const
{
    lines.clear();
    for (int i = 0; i < GetCount(); ++i) {
        const TKsefAdditionalDescription* d = GetItem(i);
        if (!d || !d->IsNotDeleted())
            continue;
        // Trimming comes before the tests, so a key of spaces with the value "X" gives just "X". A
        // description with both parts blank gives no line, so the result can be lower than the
        // number of live descriptions.
        const QString key = TrimmedText(d->Key().GetAsString());
        const QString value = TrimmedText(d->Value().GetAsString());
        if (!key.isEmpty() && !value.isEmpty())
            lines.append(key + u": "_s + value);
        else if (!key.isEmpty() || !value.isEmpty())
            lines.append(key.isEmpty() ? value : key);
    }
    return int(lines.size());
}

const FvClassDecl& TInvoiceItemOptions::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TSettlement::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TLingoatedValuesList>(114, 2528, 2529)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TSettlement::TSettlement(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    if (TLingoatedValuesList* values = LingoatedValues())
        values->RegisterField(Description().PropertyId(), false, 0);
}

TLingoatedValuesList* TSettlement::LingoatedValues() const
{
    return Owned<TLingoatedValuesList>(0);
}

TBasicDocument* TSettlement::GetDocument() const
{
    return TBasicDocument::Above(this, 3);
}

Currency TSettlement::GetConvertedAmount() const
{
    // Without a document, or without its header, there is no rate to read and the amount goes back
    // as it is.
    const Currency amount = Amount().GetValue();
    const TBasicDocument* document = GetDocument();
    const TBasicDocumentData* data = document ? document->Header() : nullptr;
    if (!data)
        return amount;
    const double rate = data->ExchangeRate().GetValue();
    const int units = data->Denominator().GetValue();
    // A document kept in the first currency holds the rate of the other one: convert back.
    if (data->BaseCurrency() == TBasicDocumentData::kHomeCurrency)
        return InverseProportionalAmount(amount, 2, rate, units);
    return ProportionalAmount(amount, 2, rate, units);
}

QString TSettlement::GetDescription() const
{
    return TextInDocumentLanguage(LingoatedValues(), Description());
}

// Adds the term over the live settlements; an empty list gives zero.
template <typename Term> Currency TSettlementsList::Sum(Term term) const
{
    Currency total;
    for (int i = 0; i < GetCount(); ++i)
        if (const TSettlement* s = GetItem(i); s && s->IsNotDeleted())
            total += term(*s);
    return total;
}

// Stops at the first live settlement whose amount passes the test. An empty list gives false for
// all the tests, HasZero included.
template <typename Test> bool TSettlementsList::Any(Test test) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TSettlement* s = GetItem(i);
            s && s->IsNotDeleted() && test(s->Amount().GetValue()))
            return true;
    return false;
}

Currency TSettlementsList::GetTotal() const
{
    return Sum([](const TSettlement& s) { return s.Amount().GetValue(); });
}

// Each settlement is rounded before it is added, so the sum can differ from converting GetTotal at
// once. When conversion halves the amounts, two of 0.01 become 0.01 each and add up to 0.02, while
// their total of 0.02 would become 0.01.
Currency TSettlementsList::GetConvertedTotal() const
{
    return Sum([](const TSettlement& s) { return s.GetConvertedAmount(); });
}

// Negative amounts count as zero here, and positive ones do in GetNegativeTotal, so the two add up
// to GetTotal: 10, -3 and 5 give 15 and -3, together 12.
Currency TSettlementsList::GetPositiveTotal() const
{
    return Sum([](const TSettlement& s) { return std::max(s.Amount().GetValue(), Currency()); });
}

Currency TSettlementsList::GetNegativeTotal() const
{
    return Sum([](const TSettlement& s) { return std::min(s.Amount().GetValue(), Currency()); });
}

bool TSettlementsList::HasNegative() const
{
    return Any([](Currency v) { return v < Currency(); });
}

bool TSettlementsList::HasPositive() const
{
    return Any([](Currency v) { return v > Currency(); });
}

bool TSettlementsList::HasZero() const
{
    return Any([](Currency v) { return v == Currency(); });
}

TBasicDocument* TSettlementsList::GetDocument() const
{
    // One level fewer than for a settlement, because the climb starts at the list itself.
    return TBasicDocument::Above(this, 2);
}

const FvClassDecl& TInvoiceChainItem::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

bool TInvoiceChainItemsList::HasBlankEntry() const
{
    // The reference date is not looked at: an entry with only a date still counts as blank.
    for (int i = 0; i < GetCount(); ++i)
        if (const TInvoiceChainItem* c = GetItem(i); c && c->IsNotDeleted() &&
                                                     c->ReferenceText().IsBlank() &&
                                                     c->ReferenceKsefNumber().IsBlank())
            return true;
    return false;
}

const FvClassDecl& TNewMeansOfTransport::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}
