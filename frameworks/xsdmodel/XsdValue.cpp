/*
 * Holds one typed value in a compact form and runs the checks that guard it. SetText and SetValue
 * follow the same course: refuse when read-only, let the binding's handler alter or veto a copy,
 * then pass it to the type's ParseText or CheckValue, which is expected to call the checks here
 * and finish with Store. Failed checks go through the binding's error policy, which either throws
 * or lets the caller continue. Facets and enumeration items are blocks shared between values and
 * copied only when one value changes its own.
 */
#include "XsdValue.h"

#include "Regex.h"
#include "XsdAtom.h"
#include "XsdErrors.h"
#include "XsdStructure.h"

namespace {

// The static pointer keeps one reference for good, so a value using this block sees a use count of
// at least 2 and EditFacets copies it instead of changing it for everyone. NoItems works the same
// way.
const std::shared_ptr<const XsdFacets>& PlainFacets()
{
    static const auto facets = std::make_shared<const XsdFacets>();
    return facets;
}

const std::shared_ptr<const XsdEnumeration>& NoItems()
{
    static const auto items = std::make_shared<const XsdEnumeration>();
    return items;
}

} // namespace

TXsdValue::TXsdValue(TXsdAtom* owner) : FOwner(owner), FFacets(PlainFacets()), FItems(NoItems())
{}

TXsdValue::~TXsdValue()
{
    ReleasePayload();
}

// The payload is a union, so FKind and FWide must be read before they are reset: they alone tell
// whether it holds a pointer to delete.
void TXsdValue::ReleasePayload()
{
    if (FKind == 3 && FWide)
        delete FPayload.Wide;
    FKind = 0;
    FWide = false;
    FPayload.Int = 0;
    FText = QString();
}

void TXsdValue::Store(const TMultiVar& value)
{
    // Whatever goes aside is made before the old content goes: a failed allocation keeps it.
    Payload payload{};
    bool wide = false;
    QString text;
    switch (value.Kind()) {
    case 1:
        payload.Int = value.GetAsInt64();
        break;
    case 2:
        payload.UInt = value.GetAsUInt64();
        break;
    case 3: {
        const long double extended = value.GetAsExtended();
        const auto real = static_cast<double>(extended);
        // True when the trip through double changes the number: 0.5 survives and stays inline,
        // while a number with more digits than a double keeps goes to the heap. NaN equals
        // nothing, itself included, so it also goes aside.
        wide = !(static_cast<long double>(real) == extended);
        if (wide)
            payload.Wide = new long double(extended);
        else
            payload.Real = real;
        break;
    }
    case 4:
        text = value.GetAsString();
        break;
    case 5:
        payload.Flag = value.GetAsBoolean();
        break;
    case 6:
        // Currency is kept as its raw integer and rebuilt with FromRaw in GetValue, so no rounding
        // takes place.
        payload.Int = value.GetAsCurrency().Raw();
        break;
    case 7:
        payload.Real = value.GetAsDateTime();
        break;
    default:
        break;
    }
    // Nothing from here on can throw, so the value changes completely or not at all.
    ReleasePayload();
    FKind = std::uint8_t(value.Kind());
    FWide = wide;
    FPayload = payload;
    FText = std::move(text);
}

TMultiVar TXsdValue::GetValue() const
{
    TMultiVar value;
    switch (FKind) {
    case 1:
        value.SetAsInt64(FPayload.Int);
        break;
    case 2:
        value.SetAsUInt64(FPayload.UInt);
        break;
    case 3:
        value.SetAsExtended(FWide ? *FPayload.Wide : static_cast<long double>(FPayload.Real));
        break;
    case 4:
        value.SetAsString(FText);
        break;
    case 5:
        value.SetAsBoolean(FPayload.Flag);
        break;
    case 6:
        value.SetAsCurrency(Currency::FromRaw(FPayload.Int));
        break;
    case 7:
        value.SetAsDateTime(FPayload.Real);
        break;
    default:
        break;
    }
    return value;
}

// Null for a value without an owner. Reports then always raise and the before-set handlers are not
// asked.
TXsdStructure* TXsdValue::Binding() const
{
    return FOwner ? FOwner->Structure() : nullptr;
}

XsdFacets& TXsdValue::EditFacets()
{
    if (FFacets.use_count() != 1)
        FFacets = std::make_shared<const XsdFacets>(*FFacets);
    // Only this value holds the block now: changing it reaches no other value.
    return const_cast<XsdFacets&>(*FFacets);
}

// A null pointer is ignored, so FFacets stays non-null and Facets can dereference it unchecked.
void TXsdValue::ShareFacets(std::shared_ptr<const XsdFacets> facets)
{
    if (facets)
        FFacets = std::move(facets);
}

XsdEnumeration& TXsdValue::EditEnumeration()
{
    if (FItems.use_count() != 1)
        FItems = std::make_shared<const XsdEnumeration>(*FItems);
    return const_cast<XsdEnumeration&>(*FItems);
}

// Unlike ShareFacets, null here means no items: the value falls back to the shared empty list.
void TXsdValue::ShareEnumeratedItems(std::shared_ptr<const XsdEnumeration> items)
{
    FItems = items ? std::move(items) : NoItems();
}

void TXsdValue::AddEnumeratedItem(const TMultiVar& value, const QString& description,
                                  const QString& shortDescription)
{
    EditEnumeration().Append({value, description, shortDescription});
}

// The search runs on the shared list first, so a miss costs no copy. The index stays right
// afterwards because EditEnumeration copies the list as it is.
bool TXsdValue::DeleteEnumeratedItem(const TMultiVar& value)
{
    const qsizetype at = FItems->IndexOf(value);
    if (at < 0)
        return false;
    EditEnumeration().Remove(std::size_t(at));
    return true;
}

bool TXsdValue::HasEnumeratedValue(const TMultiVar& value) const
{
    return FItems->IndexOf(value) >= 0;
}

QString TXsdValue::GetEnumeratedItemDescription(const TMultiVar& value) const
{
    const qsizetype at = FItems->IndexOf(value);
    return at < 0 ? QString() : FItems->Item(std::size_t(at)).Description;
}

QString TXsdValue::GetEnumeratedItemShortDescription(const TMultiVar& value) const
{
    const qsizetype at = FItems->IndexOf(value);
    return at < 0 ? QString() : FItems->Item(std::size_t(at)).ShortDescription;
}

bool TXsdValue::SetEnumeratedItemShortDescription(const TMultiVar& value, const QString& text)
{
    const qsizetype at = FItems->IndexOf(value);
    if (at < 0)
        return false;
    EditEnumeration().MutableItem(std::size_t(at)).ShortDescription = text;
    return true;
}

bool TXsdValue::SetEnumeratedItemDescription(const TMultiVar& value, const QString& text)
{
    const qsizetype at = FItems->IndexOf(value);
    if (at < 0)
        return false;
    EditEnumeration().MutableItem(std::size_t(at)).Description = text;
    return true;
}

std::size_t TXsdValue::GetEnumeratedItemCount() const
{
    return FItems->Count();
}

const TXsdEnumeratedItem& TXsdValue::GetEnumeratedItem(std::size_t index) const
{
    return FItems->Item(index);
}

// Returns normally when the report is tolerated, so callers must be ready to go on with the text
// that failed.
void TXsdValue::RaiseInvalidValueFormat(const QString& text)
{
    if (TXsdStructure::MustRaise(Binding(), &TXsdStructure::OnInvalidValue, this, text))
        throw EXsdInvalidValueFormat();
}

void TXsdValue::RaiseValueOutOfRange(const QString& text)
{
    if (TXsdStructure::MustRaise(Binding(), &TXsdStructure::OnInvalidValue, this, text))
        throw EXsdValueOutOfRange();
}

void TXsdValue::CheckLength(QString& text)
{
    const XsdFacets& f = Facets();
    const qsizetype n = text.size();
    if (n < f.MinLength) {
        RaiseInvalidValueFormat(text);
        return;
    }
    // A MaxLength of 0 or less means no upper limit. Lengths count UTF-16 units, so a character
    // outside the basic plane counts as 2.
    if (f.MaxLength > 0 && n > f.MaxLength) {
        if (!f.AutoCorrect) {
            RaiseInvalidValueFormat(text);
            return;
        }
        qsizetype cut = f.MaxLength;
        // With MaxLength 5 and a surrogate pair at indexes 4 and 5, cutting at 5 would split the
        // pair, so the cut moves to 4.
        if (text.at(cut - 1).isHighSurrogate())
            --cut; // half a character is no character
        text.truncate(cut);
    }
}

void TXsdValue::CheckPattern(const QString& text)
{
    const QString& pattern = Facets().Pattern;
    if (pattern.isEmpty())
        return;
    const Regex* re = CompiledXsdPattern(pattern);
    bool matched = false;
    // A pattern for which no compiled expression is returned counts as no match, so the text is
    // reported, not let through.
    if (re) {
        try {
            matched = re->IsMatch(text);
        } catch (const std::exception&) {
            matched = false; // a match that fails (resource limits) is no match
        }
    }
    if (!matched)
        RaiseInvalidValueFormat(text);
}

void TXsdValue::CheckEnumeration(const TMultiVar& value)
{
    // An empty item list means the type has no enumeration, so any value passes.
    if (FItems->Count() == 0 || FItems->IndexOf(value) >= 0)
        return;
    RaiseValueOutOfRange(value.GetAsString());
}

// The handler gets the text by reference and may rewrite it; SetText then parses the rewritten
// text. No binding or no handler means the change is allowed.
bool TXsdValue::AskBeforeSetText(QString& text)
{
    const TXsdStructure* binding = Binding();
    if (!binding || !binding->OnBeforeSetText)
        return true;
    bool allow = true;
    binding->OnBeforeSetText(this, text, allow);
    return allow;
}

bool TXsdValue::AskBeforeSetValue(TMultiVar& value)
{
    const TXsdStructure* binding = Binding();
    if (!binding || !binding->OnBeforeSetValue)
        return true;
    bool allow = true;
    binding->OnBeforeSetValue(this, value, allow);
    return allow;
}

// True means the text was processed, which includes failed checks that the policy tolerated.
bool TXsdValue::SetText(const QString& text)
{
    if (ReadOnly)
        return false;
    QString copy = text;
    if (!AskBeforeSetText(copy))
        return false;
    ParseText(copy);
    return true;
}

QString TXsdValue::GetText() const
{
    // The text is formatted from the stored value on each call. What was set may therefore read
    // back differently, for instance after a cut.
    return FormatValue(GetValue());
}

bool TXsdValue::SetValue(const TMultiVar& value)
{
    if (ReadOnly)
        return false;
    TMultiVar copy = value;
    if (!AskBeforeSetValue(copy))
        return false;
    CheckValue(copy);
    return true;
}

bool TXsdValue::AssignValue(const TMultiVar& value)
{
    return ReadOnly ? false : SetValue(value);
}
