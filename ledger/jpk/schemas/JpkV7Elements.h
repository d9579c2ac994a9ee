#pragma once

#include "Currency.h"
#include "JpkV7Types.h"

#include <QString>
#include <QStringView>

#include <array>

// The element tree of a JPK_V7M / JPK_V7K document, one class per element and schema version.
// Each constructor makes its children in schema order (the order they are written in) from the
// rows of JpkV7Tables.h and keeps a member per child, named like the child; the tree owns them.

// Makes one simple child from its row: the required flag cleared for an optional one, the fixed
// attributes set and required, the form variant as the value's only item.
TXsdElement& JpkV7AddChild(TXsdElement* parent, const JpkV7ChildRow& row, JpkV7Schema schema);

// The file header; the two KodFormularza are the monthly and the quarterly form's.
template <JpkV7Schema S> class JpkV7Header : public TXsdElement
{
public:
    JpkV7Header(TXsdAtom* parent, const QString& name);

    TXsdElement& KodFormularzaV7M;
    TXsdElement& KodFormularzaV7K;
    TXsdElement& WariantFormularza;
    TXsdElement& DataWytworzeniaJPK;
    TXsdElement& NazwaSystemu;
    TXsdElement& CelZlozenia;
    TXsdElement& KodUrzedu;
    TXsdElement& Rok;
    TXsdElement& Miesiac;
};

// A natural person: the e-declaration identifier (etd: names), then the contact.
template <JpkV7Schema S> class JpkV7NaturalPerson : public JpkV7Imports<S>::NaturalPersonId
{
public:
    JpkV7NaturalPerson(TXsdAtom* parent, const QString& name);

    TXsdElement& Email;
    TXsdElement& Telefon; // optional
};

template <JpkV7Schema S> class JpkV7NonNaturalPersonId : public TXsdElement
{
public:
    JpkV7NonNaturalPersonId(TXsdAtom* parent, const QString& name);

    TXsdElement& NIP;
    TXsdElement& PelnaNazwa;
};

template <JpkV7Schema S> class JpkV7NonNaturalPerson : public JpkV7NonNaturalPersonId<S>
{
public:
    JpkV7NonNaturalPerson(TXsdAtom* parent, const QString& name);

    TXsdElement& Email;
    TXsdElement& Telefon; // optional
};

// The taxpayer: one choice of the two kinds of person; the filler marks the one it fills.
template <JpkV7Schema S> class JpkV7Taxpayer : public TXsdElement
{
public:
    JpkV7Taxpayer(TXsdAtom* parent, const QString& name);

    JpkV7NaturalPerson<S>& OsobaFizyczna;
    JpkV7NonNaturalPerson<S>& OsobaNiefizyczna;
};

// The declaration header: the VAT-7 code and variant, the VAT-7K code and variant, the quarter.
template <JpkV7Schema S> class JpkV7DeclarationHeader : public TXsdElement
{
public:
    JpkV7DeclarationHeader(TXsdAtom* parent, const QString& name);

    TXsdElement& KodFormularzaDeklVAT7;
    TXsdElement& KodFormularzaDeklVAT7K;
    TXsdElement& WariantFormularzaDeklVAT7;
    TXsdElement& WariantFormularzaDeklVAT7K;
    TXsdElement& Kwartal;
};

// The declaration's positions. A member per position of any version: null for the positions
// the version lacks (P_360 before version 3, P_57 in version 3, the 0-suffixed marks in
// version 1). Marks hold 1; the refund terms are one choice group, written when chosen; the
// declared marks start omitted.
template <JpkV7Schema S> class JpkV7Positions : public TXsdElement
{
public:
    JpkV7Positions(TXsdAtom* parent, const QString& name);

    // Computes the totals P_37, P_38, P_48 and the settlement P_51, P_53, P_62 from the other
    // positions, exactly; flags are neither read nor changed. A total its type rejects goes to
    // the binding's invalid-value policy: when that raises, the later totals keep their values.
    virtual void Recalculate();
    // The first total, in the order they are worked out, whose amount with amount in place of
    // position's (the stored amounts alone for a null position) would be more than most either
    // side or pass the amounts' reach on the way; null when none would.
    const char* FirstTotalPast(const char* position, Currency amount, Currency most) const;

    // The position of that name; null when the version has none.
    TXsdElement* Position(QStringView name) const;
    // The position's value as an amount: 0 when empty or absent from the version.
    Currency Amount(const TXsdElement* position) const;

#define LG_X(name, id, kind, versions) TXsdElement* name = nullptr;
    LG_JPKV7_POSITIONS(LG_X)
#undef LG_X

private:
    // A position's amount in place of the stored one, for an amount the user is typing.
    struct BoxInPlace
    {
        const char* Position;
        Currency Amount;
    };
    TXsdElement* Named(const char* name) const;
    Currency AmountOf(const char* name, const BoxInPlace* inPlace) const;
    // A total over the other positions; past the amounts' reach refused (ERangeError).
    Currency Computed(const char* total, const BoxInPlace* inPlace) const;
    Currency Sum(const JpkV7Sum& sum, const BoxInPlace* inPlace) const;
    void Store(const char* name, Currency amount);

    std::array<TXsdElement*, std::size(kJpkV7Positions)> FByRow{};
};

template <JpkV7Schema S> class JpkV7Declaration : public TXsdElement
{
public:
    JpkV7Declaration(TXsdAtom* parent, const QString& name);

    JpkV7DeclarationHeader<S>& Naglowek;
    JpkV7Positions<S>& PozycjeSzczegolowe;
    TXsdElement& Pouczenia;
};

// The sales (Kind 0) or purchase (Kind 1) rows: unwrapped, filled by the record builders with
// rows named like the list.
template <JpkV7Schema S, int Kind> class JpkV7RowList : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
};

// A control element: the row count and the tax sum of one register.
template <JpkV7Schema S, int Kind> class JpkV7Control : public TXsdElement
{
public:
    JpkV7Control(TXsdAtom* parent, const QString& name);

    TXsdElement& Count;
    TXsdElement& Tax;
};

template <JpkV7Schema S> class JpkV7SalesControl : public JpkV7Control<S, 0>
{
public:
    using JpkV7Control<S, 0>::JpkV7Control;
    TXsdElement& LiczbaWierszySprzedazy = this->Count;
    TXsdElement& PodatekNalezny = this->Tax;
};

template <JpkV7Schema S> class JpkV7PurchaseControl : public JpkV7Control<S, 1>
{
public:
    using JpkV7Control<S, 1>::JpkV7Control;
    TXsdElement& LiczbaWierszyZakupow = this->Count;
    TXsdElement& PodatekNaliczony = this->Tax;
};

template <JpkV7Schema S> class JpkV7Records : public TXsdElement
{
public:
    JpkV7Records(TXsdAtom* parent, const QString& name);

    JpkV7RowList<S, 0>& SprzedazWiersz;
    JpkV7SalesControl<S>& SprzedazCtrl;
    JpkV7RowList<S, 1>& ZakupWiersz;
    JpkV7PurchaseControl<S>& ZakupCtrl;
};

// The document root "JPK"; its namespaces are declared by the binding's form operation.
template <JpkV7Schema S> class JpkV7Root : public TXsdDocument
{
public:
    JpkV7Root(const QString& name, TXsdStructure* structure);

    JpkV7Header<S>& Naglowek;
    JpkV7Taxpayer<S>& Podmiot1;
    JpkV7Declaration<S>& Deklaracja; // optional
    JpkV7Records<S>& Ewidencja;      // optional
};

// The binding of one schema version: Initialize builds the factory chain and the whole tree
// with both forms' alternatives; one of the form operations then declares the namespaces and
// omits the other form's elements (called once, before filling).
template <JpkV7Schema S> class JpkV7Binding : public TXsdStructure
{
public:
    // The root; null before Initialize.
    JpkV7Root<S>* GetJPK() const;
    void SetupJpkV7M() { SetupForm(true); }
    void SetupJpkV7K() { SetupForm(false); }

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override;
    std::unique_ptr<TXsdDocument> CreateDocument() override;

private:
    void SetupForm(bool monthly);
};
