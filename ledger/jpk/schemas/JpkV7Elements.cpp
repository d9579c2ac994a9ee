/*
 * Builds the element tree of a JPK_V7 document from the rows of JpkV7Tables.h and works out the
 * declaration's totals. The binding supplies the value factories and the root, whose nested
 * constructors make the whole tree with the monthly and quarterly alternatives side by side.
 * SetupForm then omits one form's elements; it needs the finished tree and must run before
 * filling. Once the positions are filled, Recalculate derives the totals, while FirstTotalPast
 * runs the same arithmetic on a trial amount and stores nothing.
 */
#include "JpkV7Elements.h"

#include "JpkTree.h"
#include "TotalsReach.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The totals in the order they are worked out.
constexpr const char* kTotals[] = {"P_37", "P_38", "P_48", "P_51", "P_53", "P_62"};

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TXsdElement& JpkV7AddChild(TXsdElement* parent, const JpkV7ChildRow& row, JpkV7Schema schema)
{
    TXsdElement& child = JpkAddChild(parent, row.Name, row.TypeId, row.Optional);
    // The schema's enumerator is the index into the per-version texts: for V2 the monthly
    // KodFormularza gets kodSystemowy "JPK_V7M (2)".
    for (const JpkV7AttributeRow& a : row.Attributes)
        JpkAddAttribute(child, a.Name, a.TypeId, a.Value[std::size_t(schema)]);
    // Rows without a variant hold zeros and get no item; WariantFormularza holds {1, 2, 3}, so V3
    // accepts 3.
    if (const int variant = row.FormVariant[std::size_t(schema)]; variant > 0)
        JpkAddIntegerItem(child, variant);
    return child;
}

// Members are initialised in the order the class declares them, whatever order is written here, so
// moving a member in the class moves its element in the output. The two KodFormularza rows share
// one name and are told apart by their index.
template <JpkV7Schema S>
JpkV7Header<S>::JpkV7Header(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), KodFormularzaV7M(JpkV7AddChild(this, jpkv7::kHeader[0], S)),
      KodFormularzaV7K(JpkV7AddChild(this, jpkv7::kHeader[1], S)),
      WariantFormularza(JpkV7AddChild(this, jpkv7::kHeader[2], S)),
      DataWytworzeniaJPK(JpkV7AddChild(this, jpkv7::kHeader[3], S)),
      NazwaSystemu(JpkV7AddChild(this, jpkv7::kHeader[4], S)),
      CelZlozenia(JpkV7AddChild(this, jpkv7::kHeader[5], S)),
      KodUrzedu(JpkV7AddChild(this, jpkv7::kHeader[6], S)),
      Rok(JpkV7AddChild(this, jpkv7::kHeader[7], S)),
      Miesiac(JpkV7AddChild(this, jpkv7::kHeader[8], S))
{
    // Catches a row added or dropped without its member; two swapped rows go unnoticed.
    static_assert(std::size(jpkv7::kHeader) == 9);
}

// The base constructor runs first, so the identifier's children come before Email and Telefon.
template <JpkV7Schema S>
JpkV7NaturalPerson<S>::JpkV7NaturalPerson(TXsdAtom* parent, const QString& name)
    : JpkV7Imports<S>::NaturalPersonId(parent, name),
      Email(JpkV7AddChild(this, jpkv7::kContact[0], S)),
      Telefon(JpkV7AddChild(this, jpkv7::kContact[1], S))
{}

template <JpkV7Schema S>
JpkV7NonNaturalPersonId<S>::JpkV7NonNaturalPersonId(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), NIP(JpkV7AddChild(this, jpkv7::kNonNaturalPersonId[0], S)),
      PelnaNazwa(JpkV7AddChild(this, jpkv7::kNonNaturalPersonId[1], S))
{}

template <JpkV7Schema S>
JpkV7NonNaturalPerson<S>::JpkV7NonNaturalPerson(TXsdAtom* parent, const QString& name)
    : JpkV7NonNaturalPersonId<S>(parent, name), Email(JpkV7AddChild(this, jpkv7::kContact[0], S)),
      Telefon(JpkV7AddChild(this, jpkv7::kContact[1], S))
{}

template <JpkV7Schema S>
JpkV7Taxpayer<S>::JpkV7Taxpayer(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      OsobaFizyczna(JpkMake<JpkV7NaturalPerson<S>>(this, "OsobaFizyczna")),
      OsobaNiefizyczna(JpkMake<JpkV7NonNaturalPerson<S>>(this, "OsobaNiefizyczna"))
{
    AddChoice({&OsobaFizyczna, &OsobaNiefizyczna});
}

template <JpkV7Schema S>
JpkV7DeclarationHeader<S>::JpkV7DeclarationHeader(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      KodFormularzaDeklVAT7(JpkV7AddChild(this, jpkv7::kDeclarationHeader[0], S)),
      KodFormularzaDeklVAT7K(JpkV7AddChild(this, jpkv7::kDeclarationHeader[1], S)),
      WariantFormularzaDeklVAT7(JpkV7AddChild(this, jpkv7::kDeclarationHeader[2], S)),
      WariantFormularzaDeklVAT7K(JpkV7AddChild(this, jpkv7::kDeclarationHeader[3], S)),
      Kwartal(JpkV7AddChild(this, jpkv7::kDeclarationHeader[4], S))
{
    static_assert(std::size(jpkv7::kDeclarationHeader) == 5);
}

// FByRow keeps the table's indexes: a position the version lacks is skipped and leaves its slot
// null, so a row number means the same position in each version.
template <JpkV7Schema S>
JpkV7Positions<S>::JpkV7Positions(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0)
{
    TChoice refund;
    for (std::size_t i = 0; i < std::size(kJpkV7Positions); ++i) {
        const JpkV7PositionRow& row = kJpkV7Positions[i];
        if (!JpkV7Has(row.Versions, S))
            continue;
        auto* position = new TXsdElement(this, Latin(row.Name), row.TypeId);
        FByRow[i] = position;
        // Marks get their 1 here, so choosing one or clearing its Absent flag later needs no value
        // to be filled in.
        if (row.Kind == kJpkV7Refund || row.Kind == kJpkV7Declared) {
            TMultiVar one;
            one.SetAsInt64(1);
            position->Value()->SetValue(one);
        }
        if (row.Kind == kJpkV7Declared)
            position->Absent = true;
        if (row.Kind == kJpkV7Refund)
            refund.push_back(position);
        // P_38 and P_51 are the rows of kind Required and keep the flag.
        if (row.Kind != kJpkV7Required)
            position->Required = 0;
    }
    // Added after the loop has gathered the version's marks: four in version 1, six in version 2,
    // five in version 3, where P_57 is gone.
    AddChoice(refund);
    std::size_t i = 0;
// Expands over the same list as the table, absent positions included, so i stays in step with the
// rows and absent members become null. Skipping a name here would shift the members after it.
#define LG_X(name, id, kind, versions) name = FByRow[i++];
    LG_JPKV7_POSITIONS(LG_X)
#undef LG_X
}

// Null stands for an unknown name as well as for one the version lacks; the comparison is
// case-sensitive.
template <JpkV7Schema S> TXsdElement* JpkV7Positions<S>::Position(QStringView name) const
{
    for (std::size_t i = 0; i < std::size(kJpkV7Positions); ++i)
        if (name == QLatin1String(kJpkV7Positions[i].Name))
            return FByRow[i];
    return nullptr;
}

template <JpkV7Schema S> TXsdElement* JpkV7Positions<S>::Named(const char* name) const
{
    for (std::size_t i = 0; i < std::size(kJpkV7Positions); ++i)
        if (std::strcmp(name, kJpkV7Positions[i].Name) == 0)
            return FByRow[i];
    return nullptr;
}

template <JpkV7Schema S> Currency JpkV7Positions<S>::Amount(const TXsdElement* position) const
{
    // Lets the sums name positions of other versions: P_360 counts as 0 before version 3.
    if (!position)
        return {};
    const TMultiVar value = position->Value()->GetValue();
    // Whole amounts are taken exactly; a double would round amounts of 14 digits.
    if (value.Kind() == 1) {
        std::int64_t raw = 0;
        // The built-in returns true when the product does not fit; the value then goes through
        // AsCurrency below.
        if (!__builtin_mul_overflow(value.AsInt64(), Currency::kScale, &raw))
            return Currency::FromRaw(raw);
    }
    return value.AsCurrency();
}

template <JpkV7Schema S>
Currency JpkV7Positions<S>::AmountOf(const char* name, const BoxInPlace* inPlace) const
{
    // The trial amount wins over the stored one wherever a sum or the settlement reads that
    // position.
    if (inPlace && std::strcmp(inPlace->Position, name) == 0)
        return inPlace->Amount;
    return Amount(Named(name));
}

template <JpkV7Schema S>
Currency JpkV7Positions<S>::Sum(const JpkV7Sum& sum, const BoxInPlace* inPlace) const
{
    Currency total;
    for (const char* name : sum.Plus)
        total += AmountOf(name, inPlace);
    for (const char* name : sum.Minus)
        total -= AmountOf(name, inPlace);
    return total;
}

// Works from the entered positions and calls itself for the totals it needs, so it never reads a
// stored total. A trial amount in P_16 therefore reaches P_38, P_51, P_53 and P_62. The recursion
// ends because P_62 needs P_53, which needs at most P_51 and the sums, and the sums need no total.
template <JpkV7Schema S>
Currency JpkV7Positions<S>::Computed(const char* total, const BoxInPlace* inPlace) const
{
    const Currency zero;
    const auto is = [total](const char* name) { return std::strcmp(total, name) == 0; };
    const auto amount = [&](const char* name) { return AmountOf(name, inPlace); };
    for (const JpkV7Sum* sum : {&kJpkV7TaxBase, &kJpkV7OutputTax, &kJpkV7InputTax})
        if (is(sum->Total))
            return Sum(*sum, inPlace);
    const auto output = [&] { return Computed(kJpkV7OutputTax.Total, inPlace); };
    const auto input = [&] { return Computed(kJpkV7InputTax.Total, inPlace); };
    if (is("P_51")) {
        // Output 1000, input 400 and P_49 100 give 500. When output does not exceed input the
        // result is 0 and P_49 and P_50 are not deducted.
        const Currency due = output() - input();
        return due > zero ? due - amount("P_49") - amount("P_50") : zero;
    }
    if (is("P_53")) {
        if constexpr (S == JpkV7Schema::V1) {
            const Currency surplus = input() - output();
            // Zero counts as a surplus so that P_52 is still carried on: input and output both 400
            // with P_52 50 give 50.
            return surplus >= zero ? surplus + amount("P_52") : zero;
        } else {
            // Without this test P_52 could show a surplus beside tax due: output 1000, input 900
            // and P_52 500 make P_51 100, yet the formula below would give 400.
            if (Computed("P_51", inPlace) > zero)
                return zero;
            // Output 300, input 500, P_49 20 and P_52 50 give 270; version 1 gives 250, as it
            // leaves out P_49 and P_50.
            return std::max(zero,
                            input() - output() + amount("P_49") + amount("P_50") + amount("P_52"));
        }
    }
    if (is("P_62"))
        return Computed("P_53", inPlace) - amount("P_54");
    return zero;
}

template <JpkV7Schema S> void JpkV7Positions<S>::Store(const char* name, Currency amount)
{
    // The name must exist in the version, since the result of Named is used directly; the six
    // totals are marked kJpkV7All.
    Named(name)->Value()->SetValue(TMultiVar(amount));
}

template <JpkV7Schema S> void JpkV7Positions<S>::Recalculate()
{
    // Each total overwrites what its position held; a second run over unchanged positions gives
    // the same figures.
    for (const char* total : kTotals)
        Store(total, Computed(total, nullptr));
}

template <JpkV7Schema S>
const char* JpkV7Positions<S>::FirstTotalPast(const char* position, Currency amount,
                                              Currency most) const
{
    const BoxInPlace box{position, amount};
    // A null position becomes a null pointer here, so AmountOf never compares against a null name.
    const BoxInPlace* inPlace = position ? &box : nullptr;
    // The leading :: picks the free function; without it the name would resolve to this member.
    return ::FirstTotalPast(
               kTotals, [&](const char* total) { return Computed(total, inPlace); }, most)
        .value_or(nullptr);
}

template <JpkV7Schema S>
JpkV7Declaration<S>::JpkV7Declaration(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), Naglowek(JpkMake<JpkV7DeclarationHeader<S>>(this, "Naglowek")),
      PozycjeSzczegolowe(JpkMake<JpkV7Positions<S>>(this, "PozycjeSzczegolowe")),
      Pouczenia(JpkV7AddChild(this, jpkv7::kPouczenia, S))
{}

// Both control tables put the row count first and the tax second, so one class serves both
// registers.
template <JpkV7Schema S, int Kind>
JpkV7Control<S, Kind>::JpkV7Control(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      Count(
          JpkV7AddChild(this, (Kind == 0 ? jpkv7::kSalesControl : jpkv7::kPurchaseControl)[0], S)),
      Tax(JpkV7AddChild(this, (Kind == 0 ? jpkv7::kSalesControl : jpkv7::kPurchaseControl)[1], S))
{}

template <JpkV7Schema S>
JpkV7Records<S>::JpkV7Records(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      SprzedazWiersz(*new JpkV7RowList<S, 0>(this, QStringLiteral("SprzedazWiersz"))),
      SprzedazCtrl(JpkMake<JpkV7SalesControl<S>>(this, "SprzedazCtrl")),
      ZakupWiersz(*new JpkV7RowList<S, 1>(this, QStringLiteral("ZakupWiersz"))),
      ZakupCtrl(JpkMake<JpkV7PurchaseControl<S>>(this, "ZakupCtrl"))
{
    // Transparent keeps a list from wrapping its rows, which already carry its name, in one more
    // element.
    SprzedazWiersz.Transparent = true;
    ZakupWiersz.Transparent = true;
    SprzedazWiersz.Required = 0;
    ZakupWiersz.Required = 0;
}

template <JpkV7Schema S>
JpkV7Root<S>::JpkV7Root(const QString& name, TXsdStructure* structure)
    : TXsdDocument(name, structure), Naglowek(JpkMake<JpkV7Header<S>>(this, "Naglowek")),
      Podmiot1(JpkMake<JpkV7Taxpayer<S>>(this, "Podmiot1")),
      Deklaracja(JpkMake<JpkV7Declaration<S>>(this, "Deklaracja")),
      Ewidencja(JpkMake<JpkV7Records<S>>(this, "Ewidencja"))
{
    TXsdAttribute* role = Podmiot1.AddAttribute(QStringLiteral("rola"), kJpkV7StringId);
    role->Value()->SetText(Latin(jpkv7::kTaxpayerRole));
    role->Required = true;
    // Either part may be left out of a file, though both are built.
    Deklaracja.Required = 0;
    Ewidencja.Required = 0;
}

template <JpkV7Schema S> JpkV7Root<S>* JpkV7Binding<S>::GetJPK() const
{
    return dynamic_cast<JpkV7Root<S>*>(Document());
}

template <JpkV7Schema S> std::unique_ptr<TXsdValueFactory> JpkV7Binding<S>::CreateValueFactory()
{
    using Imports = JpkV7Imports<S>;
    // The chain needs imported and own factories because the tables mix their ids: Rok uses 312
    // from kJpkV7Types, KodUrzedu uses 192, which is outside the schema's own range.
    auto head = std::make_unique<TXsdValueFactory>();
    head->AddFactory(std::make_unique<typename Imports::ElementaryFactory>());
    head->AddFactory(std::make_unique<typename Imports::TaxOfficeFactory>());
    head->AddFactory(std::make_unique<typename Imports::CountryFactory>());
    head->AddFactory(std::make_unique<JpkV7TypeFactory<S>>());
    return head;
}

template <JpkV7Schema S> std::unique_ptr<TXsdDocument> JpkV7Binding<S>::CreateDocument()
{
    return std::make_unique<JpkV7Root<S>>(QStringLiteral("JPK"), this);
}

// The root is used unchecked, so the tree must exist. The flags are set both ways, but the
// namespaces are appended, so a second call would leave two sets of them.
template <JpkV7Schema S> void JpkV7Binding<S>::SetupForm(bool monthly)
{
    JpkV7Root<S>* root = GetJPK();
    const jpkv7::Namespaces& ns = jpkv7::kNamespaces[std::size_t(S)];
    root->Namespaces << Latin(monthly ? ns.Monthly : ns.Quarterly);
    for (const char* other : ns.Others)
        root->Namespaces << Latin(other);

    // The alternatives share an element name, so leaving both in would write it twice.
    root->Naglowek.KodFormularzaV7M.Absent = !monthly;
    root->Naglowek.KodFormularzaV7K.Absent = monthly;
    JpkV7DeclarationHeader<S>& header = root->Deklaracja.Naglowek;
    header.KodFormularzaDeklVAT7.Absent = !monthly;
    header.KodFormularzaDeklVAT7K.Absent = monthly;
    header.WariantFormularzaDeklVAT7.Absent = !monthly;
    header.WariantFormularzaDeklVAT7K.Absent = monthly;
    header.Kwartal.Absent = monthly;
}

// The member functions are defined in this source file, so other units can link only to what is
// instantiated here; a new schema version needs its own line below. The sales and purchase
// controls and the row list are missing because their constructors are inherited in the header.
#define LG_JPKV7_INSTANTIATE(S)                                                                    \
    template class JpkV7Header<S>;                                                                 \
    template class JpkV7NaturalPerson<S>;                                                          \
    template class JpkV7NonNaturalPersonId<S>;                                                     \
    template class JpkV7NonNaturalPerson<S>;                                                       \
    template class JpkV7Taxpayer<S>;                                                               \
    template class JpkV7DeclarationHeader<S>;                                                      \
    template class JpkV7Positions<S>;                                                              \
    template class JpkV7Declaration<S>;                                                            \
    template class JpkV7Control<S, 0>;                                                             \
    template class JpkV7Control<S, 1>;                                                             \
    template class JpkV7Records<S>;                                                                \
    template class JpkV7Root<S>;                                                                   \
    template class JpkV7Binding<S>;

LG_JPKV7_INSTANTIATE(JpkV7Schema::V1)
LG_JPKV7_INSTANTIATE(JpkV7Schema::V2)
LG_JPKV7_INSTANTIATE(JpkV7Schema::V3)
