#include "InvoiceExtras.h"

#include "InvoicingHelpers.h"
#include "LingoatedValues.h"
#include "TextTrim.h"

using namespace Qt::StringLiterals;

namespace {

TBasicDataObject* OwnerUp(const TBasicDataObject* object, int levels)
{
    TBasicDataObject* o = const_cast<TBasicDataObject*>(object);
    while (o && levels-- > 0)
        o = o->Owner();
    return o;
}

// The header data of a document and the properties of its currency.
constexpr std::uint16_t kDocumentDataClass = 20;
constexpr unsigned kBaseCurrency = 1802;
constexpr unsigned kExchangeRate = 1805;
constexpr unsigned kRateUnits = 1806;
constexpr std::uint32_t kFirstCurrency = 1;

template <class T> const T* PropertyOf(const TBasicDataObject& object, unsigned id)
{
    return dynamic_cast<const T*>(object.FindProperty(id));
}

} // namespace

const FvClassDecl& TKsefAdditionalDescription::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TBasicDataObject* TKsefAdditionalDescriptionsList::GetInvoice() const
{
    return OwnerUp(this, 2);
}

TKsefAdditionalDescription*
TKsefAdditionalDescriptionsList::AddUnique(const TKsefAdditionalDescription& description)
{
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

TBasicDataObject* TSettlement::GetDocument() const
{
    return OwnerUp(this, 3);
}

Currency TSettlement::GetConvertedAmount() const
{
    const Currency amount = Currency::FromRaw(Amount().GetValue());
    const TBasicDataObject* document = GetDocument();
    const TBasicDataObject* data =
        document ? document->FindChildObject(kDocumentDataClass, 0, false) : nullptr;
    if (!data)
        return amount;
    const auto* currency = PropertyOf<TUnsignedIntegerProperty>(*data, kBaseCurrency);
    const auto* rate = PropertyOf<TDoubleProperty>(*data, kExchangeRate);
    const auto* units = PropertyOf<TIntegerProperty>(*data, kRateUnits);
    if (!currency || !rate || !units)
        return amount;
    // A document kept in the first currency holds the rate of the other one: convert back.
    if (currency->GetValue() == kFirstCurrency)
        return InverseProportionalAmount(amount, 2, rate->GetValue(), units->GetValue());
    return ProportionalAmount(amount, 2, rate->GetValue(), units->GetValue());
}

QString TSettlement::GetDescription() const
{
    return TextInDocumentLanguage(LingoatedValues(), Description());
}

template <typename Term> Currency TSettlementsList::Sum(Term term) const
{
    Currency total;
    for (int i = 0; i < GetCount(); ++i)
        if (const TSettlement* s = GetItem(i); s && s->IsNotDeleted())
            total += term(*s);
    return total;
}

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
    return Sum([](const TSettlement& s) { return Currency::FromRaw(s.Amount().GetValue()); });
}

Currency TSettlementsList::GetConvertedTotal() const
{
    return Sum([](const TSettlement& s) { return s.GetConvertedAmount(); });
}

Currency TSettlementsList::GetPositiveTotal() const
{
    return Sum([](const TSettlement& s) {
        return Currency::FromRaw(std::max<std::int64_t>(s.Amount().GetValue(), 0));
    });
}

Currency TSettlementsList::GetNegativeTotal() const
{
    return Sum([](const TSettlement& s) {
        return Currency::FromRaw(std::min<std::int64_t>(s.Amount().GetValue(), 0));
    });
}

bool TSettlementsList::HasNegative() const
{
    return Any([](std::int64_t v) { return v < 0; });
}

bool TSettlementsList::HasPositive() const
{
    return Any([](std::int64_t v) { return v > 0; });
}

bool TSettlementsList::HasZero() const
{
    return Any([](std::int64_t v) { return v == 0; });
}

TBasicDataObject* TSettlementsList::GetDocument() const
{
    return OwnerUp(this, 2);
}

const FvClassDecl& TInvoiceChainItem::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

bool TInvoiceChainItemsList::HasBlankEntry() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TInvoiceChainItem* c = GetItem(i);
            c && c->IsNotDeleted() && c->P<2482>().IsBlank() && c->P<2485>().IsBlank())
            return true;
    return false;
}

const FvClassDecl& TNewMeansOfTransport::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}
