/*
 * Holds the typed attribute values of document items: lengths, angles, colours, keywords and
 * texts, each parsed from markup text, printed back, cloned into an arena and written into a
 * binary key. Names are kept once per process and a property stores just an index to its name.
 * Parsing hands a new value on to the linked properties that follow in the owner, while Assign
 * copies a value without handing it on. Lengths keep their unit until ResolveToPixels turns them
 * into pixels, which needs the owner, its parent and the resolution. The shared name tables have
 * no lock.
 */
#include "TagProperty.h"

#include "CommonHelpers.h"
#include "DocItem.h"
#include "Document.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

// The suffix is a view of a literal, so the tables own no memory.
struct UnitSuffix
{
    QStringView Suffix;
    std::uint32_t Code;
};

// Tested in this order against the end of a length text.
constexpr UnitSuffix kLengthUnits[] = {
    {u"mm", kUnitMm},     {u"cm", kUnitCm}, {u"in", kUnitIn}, {u"pt", kUnitPt},
    {u"%", kUnitPercent}, {u"ln", kUnitLn}, {u"px", kUnitPx},
};
// Kept apart from the length units so that "deg" is not accepted on a length, nor "mm" on an
// angle.
constexpr UnitSuffix kAngleUnits[] = {{u"deg", kUnitDeg}, {u"rad", kUnitRad}};

// Text is what markup is matched against; Display is what GetAsString answers. The two need not
// agree beyond case: "absolute" is read but "ABS" is shown, and KeywordCode does not know "ABS".
struct Keyword
{
    QStringView Text;
    std::uint32_t Code;
    QStringView Display;
};

// Both directions search from the top, so the first matching row wins.
constexpr Keyword kKeywords[] = {
    {u"top", kwTop, u"TOP"},
    {u"middle", kwMiddle, u"MIDDLE"},
    {u"bottom", kwBottom, u"BOTTOM"},
    {u"left", kwLeft, u"LEFT"},
    {u"center", kwCenter, u"CENTER"},
    {u"right", kwRight, u"RIGHT"},
    {u"off", kwOff, u"OFF"},
    {u"on", kwOn, u"ON"},
    {u"none", kwNone, u"NONE"},
    {u"all", kwAll, u"ALL"},
    {u"absolute", kwAbsolute, u"ABS"},
    {u"relative", kwRelative, u"REL"},
    {u"wtoh", kwWtoH, u"WTOH"},
    {u"htow", kwHtoW, u"HTOW"},
    {u"free", kwFree, u"FREE"},
    {u"fittoparent", kwFitToParent, u"FITTOPARENT"},
    {u"fast", kwFast, u"FAST"},
    {u"quality", kwQuality, u"QUALITY"},
    {u"solid", kwSolid, u"SOLID"},
    {u"dash", kwDash, u"DASH"},
    {u"dot", kwDot, u"DOT"},
    {u"dashdot", kwDashDot, u"DASHDOT"},
    {u"dashdotdot", kwDashDotDot, u"DASHDOTDOT"},
    {u"below", kwBelow, u"BELOW"},
    {u"above", kwAbove, u"ABOVE"},
    {u"soft", kwSoft, u""},
    {u"hard", kwHard, u""},
    {u"bouncing", kwBouncing, u"BOUNCING"},
    {u"crossing", kwCrossing, u"CROSSING"},
    {u"date", kwDate, u"DATE"},
    {u"time", kwTime, u"TIME"},
    {u"datetime", kwDateTime, u"DATETIME"},
    {u"pagenum", kwPageNum, u"PAGENUM"},
    {u"pagecount", kwPageCount, u"PAGECOUNT"},
};

// Value must have the form #rrggbb, because TColorProperty::Parse reads it like a colour from
// markup and turns any other length into black.
struct NamedColor
{
    QStringView Name;
    QStringView Value;
};

// These values are the document format's own and partly differ from the CSS colours of the same
// name: orange is #ff8040 here and #ffa500 in CSS.
constexpr NamedColor kColors[] = {
    {u"black", u"#000000"},  {u"white", u"#ffffff"},  {u"red", u"#ff0000"},
    {u"green", u"#008000"},  {u"lime", u"#00ff00"},   {u"cyan", u"#00ffff"},
    {u"navy", u"#000080"},   {u"maroon", u"#800000"}, {u"yellow", u"#ffff00"},
    {u"olive", u"#808000"},  {u"orange", u"#ff8040"}, {u"blue", u"#0000ff"},
    {u"brown", u"#804000"},  {u"ltgray", u"#c0c0c0"}, {u"gray", u"#808080"},
    {u"dkgray", u"#404040"}, {u"teal", u"#008080"},   {u"purple", u"#800080"},
};

// Cuts a known unit suffix off text; answers its code, or 0 when none matches.
template <std::size_t N> std::uint32_t TakeUnit(QString& text, const UnitSuffix (&units)[N])
{
    // The comparison minds case, so "5mm" becomes "5" with the millimetre code while "5MM" stays
    // whole and answers 0.
    for (const auto& u : units) {
        if (text.endsWith(u.Suffix)) {
            text.chop(u.Suffix.size());
            return u.Code;
        }
    }
    return 0;
}

QStringView UnitText(std::uint32_t code)
{
    for (const auto& u : kLengthUnits)
        if (u.Code == code)
            return u.Suffix;
    for (const auto& u : kAngleUnits)
        if (u.Code == code)
            return u.Suffix;
    // A code in neither table gives an empty suffix, so such a value prints as a bare number.
    return {};
}

// Shared by lengths and angles: value and unit from a text; false when the text was empty
// (nothing to notify).
template <std::size_t N, typename V>
bool ParseMeasure(const QString& raw, V& value, std::uint32_t& unit, const UnitSuffix (&units)[N])
{
    // The unit changes only when a suffix is found: "12" on a length in millimetres stays in
    // millimetres, and so do "0" and an empty text. An empty text still sets the value to 0.
    QString text = raw.trimmed();
    if (text.isEmpty()) {
        value = 0;
        return false;
    }
    if (text == u"0") {
        value = 0;
        return true;
    }
    if (const std::uint32_t code = TakeUnit(text, units))
        unit = code;
    value = static_cast<V>(ParseNumberInvariant(text));
    return true;
}

// Far beyond any page; a NaN (from an unreadable number) counts as 0.
double LengthInBounds(double pixels)
{
    // NaN needs its own test because std::clamp would let it through; infinities end at the
    // bounds.
    return std::isnan(pixels) ? 0 : std::clamp(pixels, double(-kMaxLength), double(kMaxLength));
}

} // namespace

int KeywordCode(QStringView keyword)
{
    // Matching is exact and minds case, so callers trim first. The -1 for an unknown word is apart
    // from the codes, which callers test for with >= 0.
    for (const auto& k : kKeywords)
        if (k.Text == keyword)
            return int(k.Code);
    return -1;
}

namespace {

// Kept for the process and, like the node registry, used from one thread.
struct PropertyNames
{
    // Elements of an unordered_set stay where they are when it grows, so the pointers in the other
    // tables remain valid as long as no name is removed.
    std::unordered_set<QString> Kept;
    // Names are mostly literals, whose text lies in the program, or copies of a kept name,
    // which share its text: either is found by the address of the text before any hashing of
    // characters. No other text can have such an address while the kept names live.
    std::unordered_map<const QChar*, std::uint16_t> ByText;
    // Hashing the address is enough here, as Kept holds one object per distinct text.
    std::unordered_map<const QString*, std::uint16_t> Index;
    std::vector<const QString*> ByIndex;
};

PropertyNames& Names()
{
    // Built at the first call, so properties constructed during static initialisation elsewhere
    // find it ready.
    static PropertyNames names;
    return names;
}

std::uint16_t PropertyNameIndex(const QString& name)
{
    PropertyNames& n = Names();
    if (const auto found = n.ByText.find(name.constData()); found != n.ByText.end())
        return found->second;
    // Inserting a text that is already kept answers the existing element, so equal names from
    // different buffers get the same index.
    const QString& kept = *n.Kept.insert(name).first;
    // A new name takes the next position in ByIndex as its index: the first gets 0, the second 1.
    // The index has 16 bits, which leaves room for 65536 names.
    auto [at, added] = n.Index.emplace(&kept, std::uint16_t(n.ByIndex.size()));
    if (added) {
        n.ByIndex.push_back(&kept);
        n.ByText.emplace(kept.constData(), at->second);
    }
    // Only text that is not on the heap is remembered by its address here. A heap buffer can be
    // freed and its address reused for another name, which would then be found under the wrong
    // index.
    if (!name.data_ptr().isMutable())
        n.ByText.emplace(name.constData(), at->second);
    return at->second;
}

} // namespace

const QString& PropertyName(const QString& name)
{
    // Answers the kept copy and registers the name if it is new. The reference stays valid for the
    // life of the process, unlike the argument.
    return *Names().ByIndex[PropertyNameIndex(name)];
}

TTagProperty::TTagProperty(TDocItem* owner, QString name)
    : FOwner(owner), FNameIndex(PropertyNameIndex(name))
{}

// The name index is copied without a new lookup; the owner is the one given, not that of the
// source.
TTagProperty::TTagProperty(const TTagProperty& other, TDocItem* owner)
    : FOwner(owner), FNameIndex(other.FNameIndex), FLinkedCount(other.FLinkedCount)
{}

void TTagProperty::AppendBaseKey(std::string& key, char kind) const
{
    // The kind comes first so that keys of different property types cannot be mixed up. The index
    // follows low byte first: 300 is written as 0x2C, 0x01. Indexes depend on the order in which
    // names were first met, so keys are comparable within one run of the program only.
    key += kind;
    key += char(FNameIndex & 0xFF);
    key += char(FNameIndex >> 8);
    key += char(FLinkedCount);
}

namespace {

template <typename T> void AppendBytes(std::string& key, const T& value)
{
    // The raw bytes are copied, so T must have no padding, or equal values could give different
    // keys.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

void* TPropertyArena::Allocate(std::size_t size, std::size_t alignment)
{
    // Blocks come from new[] of bytes, aligned for any fundamental type.
    FUsed = (FUsed + alignment - 1) / alignment * alignment;
    // The offset was rounded up to the alignment above: 13 becomes 16 for an alignment of 8. When
    // the rest of the last block is too small, a new one is added and the older ones stay, so
    // addresses already given out remain valid.
    if (FBlocks.empty() || FUsed + size > FBlocks.back().Size) {
        const std::size_t wanted = std::max<std::size_t>(size, FBlocks.empty() ? 512 : 2048);
        FBlocks.push_back({std::make_unique<std::byte[]>(wanted), wanted});
        FUsed = 0;
    }
    void* place = FBlocks.back().Data.get() + FUsed;
    FUsed += size;
    // Counts the requested bytes without the gaps left for alignment; Reserve also uses it to tell
    // whether anything has been handed out.
    FTotal += size;
    return place;
}

void TPropertyArena::Reserve(std::size_t bytes)
{
    // Acts only while nothing has been handed out, because it replaces the blocks. A first block
    // that is already large enough is kept.
    if (FTotal == 0 && bytes > 0 && (FBlocks.empty() || FBlocks.front().Size < bytes)) {
        FBlocks.clear();
        FBlocks.push_back({std::make_unique<std::byte[]>(bytes), bytes});
        FUsed = 0;
    }
}

void TPropertyArena::Reset()
{
    // The largest block is kept for the next round and the others are freed. No destructors run
    // here, so objects in the arena must have been destroyed before, and their addresses are void
    // afterwards.
    const auto largest =
        std::max_element(FBlocks.begin(), FBlocks.end(),
                         [](const Block& a, const Block& b) { return a.Size < b.Size; });
    if (largest != FBlocks.end()) {
        // Moved out before the clear, which would otherwise free the very block that is to be
        // kept.
        Block kept = std::move(*largest);
        FBlocks.clear();
        FBlocks.push_back(std::move(kept));
    }
    FUsed = 0;
    FTotal = 0;
}

const QString& TTagProperty::Name() const
{
    return *Names().ByIndex[FNameIndex];
}

bool TTagProperty::ReadFromElement(const MarkupElement& element)
{
    const QString& name = Name();
    // The first attribute with exactly this name wins. True means that it was present, not that
    // its text was readable; without it the property keeps its value.
    for (const auto& a : element.Attributes) {
        if (a.Name == name) {
            Parse(a.Value);
            return true;
        }
    }
    return false;
}

void TTagProperty::LinkFollowing(int count)
{
    // The count is held in one byte, which is also all that AppendBaseKey writes of it.
    FLinkedCount = std::uint8_t(std::clamp(count, 0, 255));
}

void TTagProperty::NotifyLinked()
{
    if (FLinkedCount == 0 || !FOwner)
        return;
    // The property finds its own place in the owner by address, then hands its value to the places
    // after it: from place 3 with a count of 4 to places 4 to 7. A property not found among the
    // owner's own ones passes nothing on.
    const int count = FOwner->GetPropertyCount();
    for (int i = 0; i < count; ++i) {
        if (FOwner->OwnPropertyAt(i) != this)
            continue;
        for (int k = i + 1; k <= i + FLinkedCount && k < count; ++k) {
            TTagProperty& linked = FOwner->MutableProperty(k);
            linked.Assign(*this);
            // Linked properties may have links themselves. The recursion ends because it moves
            // only towards higher places.
            linked.NotifyLinked();
        }
        return;
    }
}

// ---- lengths

TScalarProperty::TScalarProperty(TDocItem* owner, QString name, const QString& text)
    : TTagProperty(owner, std::move(name))
{
    Parse(text);
}

TScalarProperty::TScalarProperty(TDocItem* owner, QString name, double value, std::uint32_t unit)
    : TTagProperty(owner, std::move(name)), FUnit(std::uint8_t(unit)), FValue(value)
{}

TScalarProperty::TScalarProperty(const TScalarProperty& other, TDocItem* owner)
    : TTagProperty(other, owner), FUnit(other.FUnit), FWholeNumber(other.FWholeNumber),
      FConvertible(other.FConvertible), FValue(other.FValue)
{}

TScalarProperty::TScalarProperty(const TScalarProperty& other, TDocItem* owner, double value,
                                 std::uint32_t unit)
    : TScalarProperty(other, owner)
{
    // The flags come from the source; the value and unit are replaced as given, without bounds or
    // notice to linked properties.
    FValue = value;
    FUnit = std::uint8_t(unit);
}

TTagProperty* TScalarProperty::Clone(TPropertyArena& arena, TDocItem* owner) const
{
    // The copy lies in the arena's memory, so it must not be used after the arena is reset.
    return arena.Make<TScalarProperty>(*this, owner);
}

void TScalarProperty::AppendKey(std::string& key) const
{
    AppendBaseKey(key, 'S');
    // Unit and flags share one byte: the unit must stay below 64, bit 6 marks whole numbers and
    // bit 7 convertible lengths. Unit code 5 with both flags gives 5 + 64 + 128 = 197.
    key += char(FUnit | FWholeNumber << 6 | FConvertible << 7);
    AppendBytes(key, FValue);
}

void TScalarProperty::Assign(const TTagProperty& other)
{
    // Another kind of property is ignored. The whole-number and convertible flags stay, as they
    // belong to the attribute and not to its value.
    if (const auto* o = dynamic_cast<const TScalarProperty*>(&other)) {
        FValue = o->FValue;
        FUnit = o->FUnit;
    }
}

void TScalarProperty::Parse(const QString& text)
{
    // ParseMeasure needs a 32-bit reference, which the narrower member cannot provide; starting
    // from the current unit keeps it when the text names none.
    std::uint32_t unit = FUnit;
    const bool parsed = ParseMeasure(text, FValue, unit, kLengthUnits);
    FUnit = std::uint8_t(unit);
    if (parsed)
        NotifyLinked();
}

QString TScalarProperty::GetAsString() const
{
    // Prints the stored number, not the rounded one that GetValue gives for whole-number
    // properties.
    return FormatNumberInvariant(FValue) + UnitText(FUnit).toString();
}

double TScalarProperty::GetValue() const
{
    // Rounds for whole-number properties: 2.4 gives 2 and 2.5 gives 3.
    return FWholeNumber ? std::trunc(FValue + 0.5) : FValue;
}

void TScalarProperty::SetUnit(std::uint32_t unit)
{
    // The range test relies on the length units having consecutive codes from kUnitMm to kUnitPx.
    // The number is not converted, only its unit changes.
    if (unit >= kUnitMm && unit <= kUnitPx)
        FUnit = std::uint8_t(unit);
}

bool TScalarProperty::IsInPixels() const
{
    // A pixel value out of bounds answers false, and so does NaN, which equals nothing;
    // ResolveToPixels still has to correct those.
    return FUnit == kUnitPx && FValue == LengthInBounds(FValue);
}

bool TScalarProperty::ResolveToPixels()
{
    auto* item = dynamic_cast<TRenderableItem*>(Owner());
    if (!item || !FConvertible)
        return false;
    // Lengths already in pixels are only brought into bounds, so calling this again does not
    // convert twice.
    if (FUnit == kUnitPx) {
        FValue = LengthInBounds(FValue);
        return true;
    }
    const double r = TDocument::GetEffectiveResolution();
    double pixels = 0;
    switch (FUnit) {
    case kUnitMm:
        // The factors turn units into inches, 1/25.4 for millimetres and 1/72 for points: at a
        // resolution of 96, 25.4mm gives 96 pixels and 12pt gives 16.
        pixels = r * FValue * 0.03937007874015748;
        break;
    case kUnitCm:
        pixels = r * FValue * 0.39370078740157477;
        break;
    case kUnitIn:
        pixels = r * FValue;
        break;
    case kUnitPt:
        pixels = r * FValue * 0.013888888888888888;
        break;
    case kUnitPercent: {
        // A percentage refers to the parent's length of the same name, so the parent must be
        // resolved first: 50% of 200 gives 100. Without a parent the result is 0.
        const TRenderableItem* parent = item->GetParent();
        pixels = parent ? parent->LengthNamed(Name()) * FValue * 0.01 : 0;
        break;
    }
    case kUnitLn:
        pixels = item->GetLineHeight() * FValue;
        break;
    default:
        pixels = FValue;
        break;
    }
    // Thin lines must not vanish in the rounding below: 0.2 becomes 1 pixel, while 0 stays 0.
    if (pixels > 0 && pixels < 1)
        pixels = 1;
    FValue = LengthInBounds(std::trunc(pixels + 0.5));
    FUnit = kUnitPx;
    return true;
}

// ---- angles

TAngleProperty::TAngleProperty(TDocItem* owner, QString name, const QString& text)
    : TTagProperty(owner, std::move(name))
{
    Parse(text);
}

TAngleProperty::TAngleProperty(const TAngleProperty& other, TDocItem* owner)
    : TTagProperty(other, owner), FUnit(other.FUnit), FValue(other.FValue)
{}

TTagProperty* TAngleProperty::Clone(TPropertyArena& arena, TDocItem* owner) const
{
    return arena.Make<TAngleProperty>(*this, owner);
}

void TAngleProperty::AppendKey(std::string& key) const
{
    AppendBaseKey(key, 'A');
    key += char(FUnit);
    // Only the value's bytes: a long double's padding holds anything.
    const double value = double(FValue);
    // The value goes in as a double plus the remainder that a double cannot hold, so angles
    // differing only in the extra digits still get different keys.
    AppendBytes(key, value);
    AppendBytes(key, double(FValue - value));
}

void TAngleProperty::Assign(const TTagProperty& other)
{
    if (const auto* o = dynamic_cast<const TAngleProperty*>(&other)) {
        FValue = o->FValue;
        FUnit = o->FUnit;
    }
}

void TAngleProperty::Parse(const QString& text)
{
    // Empty text sets 0 without telling linked properties, and a text without suffix keeps the
    // unit, as for lengths.
    std::uint32_t unit = FUnit;
    const bool parsed = ParseMeasure(text, FValue, unit, kAngleUnits);
    FUnit = std::uint8_t(unit);
    if (parsed)
        NotifyLinked();
}

QString TAngleProperty::GetAsString() const
{
    return FormatNumberInvariant(double(FValue)) + UnitText(FUnit).toString();
}

void TAngleProperty::SetUnit(std::uint32_t unit)
{
    // Only the unit changes: 180 degrees set to radians reads as 180 radians.
    if (unit == kUnitDeg || unit == kUnitRad)
        FUnit = std::uint8_t(unit);
}

long double TAngleProperty::GetRadians() const
{
    // Any unit other than radians is read as degrees: 180 gives pi.
    return FUnit == kUnitRad ? FValue : FValue * std::numbers::pi_v<long double> / 180;
}

long double TAngleProperty::GetDegrees() const
{
    return FUnit == kUnitDeg ? FValue : FValue * 180 / std::numbers::pi_v<long double>;
}

// ---- colours

TColorProperty::TColorProperty(TDocItem* owner, QString name, const QString& text)
    : TTagProperty(owner, std::move(name))
{
    Parse(text);
}

TColorProperty::TColorProperty(const TColorProperty& other, TDocItem* owner)
    : TTagProperty(other, owner), FBlue(other.FBlue), FGreen(other.FGreen), FRed(other.FRed)
{}

TTagProperty* TColorProperty::Clone(TPropertyArena& arena, TDocItem* owner) const
{
    return arena.Make<TColorProperty>(*this, owner);
}

void TColorProperty::AppendKey(std::string& key) const
{
    AppendBaseKey(key, 'C');
    key += char(FRed);
    key += char(FGreen);
    key += char(FBlue);
}

void TColorProperty::Assign(const TTagProperty& other)
{
    // Properties of other kinds leave the colour as it is.
    if (const auto* o = dynamic_cast<const TColorProperty*>(&other)) {
        FBlue = o->FBlue;
        FGreen = o->FGreen;
        FRed = o->FRed;
    }
}

void TColorProperty::Parse(const QString& raw)
{
    QString text = raw.trimmed();
    // Names are matched with case, and an unknown or empty one becomes black. So does the short
    // form "#abc", since exactly seven characters are required; "#ff8040" gives 255, 128 and 64.
    if (!text.startsWith(u'#')) {
        const auto* named = std::find_if(std::begin(kColors), std::end(kColors),
                                         [&](const NamedColor& c) { return c.Name == text; });
        text = named != std::end(kColors) ? named->Value.toString() : u"#000000"_s;
    }
    if (text.size() != 7)
        text = u"#000000"_s;
    FRed = std::uint8_t(HexPairValue(text.mid(1, 2)));
    FGreen = std::uint8_t(HexPairValue(text.mid(3, 2)));
    FBlue = std::uint8_t(HexPairValue(text.mid(5, 2)));
    // Unlike lengths, a colour is handed on even when the text was empty, in which case the linked
    // ones turn black too.
    NotifyLinked();
}

QString TColorProperty::GetAsString() const
{
    // Each part is padded to two digits, so 8 prints as 08 and the text keeps the seven characters
    // Parse expects.
    return u"#%1%2%3"_s.arg(uint(FRed), 2, 16, QChar(u'0'))
        .arg(uint(FGreen), 2, 16, QChar(u'0'))
        .arg(uint(FBlue), 2, 16, QChar(u'0'))
        .toUpper();
}

// ---- keywords

TConstantProperty::TConstantProperty(TDocItem* owner, QString name, std::uint32_t code)
    : TTagProperty(owner, std::move(name)), FCode(code)
{}

TConstantProperty::TConstantProperty(const TConstantProperty& other, TDocItem* owner)
    : TTagProperty(other, owner), FCode(other.FCode)
{}

TTagProperty* TConstantProperty::Clone(TPropertyArena& arena, TDocItem* owner) const
{
    return arena.Make<TConstantProperty>(*this, owner);
}

void TConstantProperty::AppendKey(std::string& key) const
{
    AppendBaseKey(key, 'K');
    AppendBytes(key, FCode);
}

void TConstantProperty::Assign(const TTagProperty& other)
{
    if (const auto* o = dynamic_cast<const TConstantProperty*>(&other))
        FCode = o->FCode;
}

void TConstantProperty::Parse(const QString& text)
{
    // An unknown keyword keeps the current code, which is still handed on, so linked properties
    // end up with the same code either way.
    const int code = KeywordCode(QStringView(text).trimmed());
    if (code >= 0)
        FCode = std::uint32_t(code);
    NotifyLinked();
}

QString TConstantProperty::GetAsString() const
{
    // A code without a row gives an empty text, as do soft and hard, whose display text is empty.
    for (const auto& k : kKeywords)
        if (k.Code == FCode)
            return k.Display.toString();
    return {};
}

// ---- texts

TTextProperty::TTextProperty(TDocItem* owner, QString name, QString text)
    : TTagProperty(owner, std::move(name)), FText(std::move(text))
{}

TTextProperty::TTextProperty(const TTextProperty& other, TDocItem* owner)
    : TTagProperty(other, owner), FText(other.FText)
{}

TTagProperty* TTextProperty::Clone(TPropertyArena& arena, TDocItem* owner) const
{
    return arena.Make<TTextProperty>(*this, owner);
}

void TTextProperty::AppendKey(std::string& key) const
{
    AppendBaseKey(key, 'T');
    // The length goes before the characters so that joined keys stay distinct: "ab" followed by
    // "c" does not look like "a" followed by "bc".
    AppendBytes(key, std::uint32_t(FText.size()));
    key.append(reinterpret_cast<const char*>(FText.constData()),
               std::size_t(FText.size()) * sizeof(QChar));
}

void TTextProperty::Assign(const TTagProperty& other)
{
    if (const auto* o = dynamic_cast<const TTextProperty*>(&other))
        FText = o->FText;
}

void TTextProperty::Parse(const QString& text)
{
    // Text is taken as it stands, without trimming, and an empty one is handed on too.
    FText = text;
    NotifyLinked();
}

QString TTextProperty::GetAsString() const
{
    return FText;
}
