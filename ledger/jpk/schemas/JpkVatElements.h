#pragma once

#include "JpkTypes.h"
#include "JpkVatTables.h"

// The JPK_VAT(3) binding: its simple types and the fixed element tree of a document. Each
// constructor makes its children in schema order from the rows of JpkVatTables.h and keeps a
// member per child, named like the child; the tree owns them. The rows are the builder's.

struct JpkVatTable
{
    static constexpr int FirstId = jpkvat::kFirstTypeId;
    static constexpr int LastId = jpkvat::kLastTypeId;
    static constexpr EdVersion Elementary = EdVersion::Elem4;
    static constexpr EdCountryList Countries = EdCountryList::V4_1;
    static constexpr JpkTypeRow Row(int id) { return XsdTypeRowOf(jpkvat::kTypes, id); }
};

class JpkVatHeader : public TXsdElement
{
public:
    JpkVatHeader(TXsdAtom* parent, const QString& name);

    TXsdElement& KodFormularza;
    TXsdElement& WariantFormularza;
    TXsdElement& CelZlozenia;
    TXsdElement& DataWytworzeniaJPK;
    TXsdElement& DataOd;
    TXsdElement& DataDo;
    TXsdElement& NazwaSystemu;
};

class JpkVatSubject : public TXsdElement
{
public:
    JpkVatSubject(TXsdAtom* parent, const QString& name);

    TXsdElement& NIP;
    TXsdElement& PelnaNazwa;
    TXsdElement& Email; // optional
};

// The sales (Kind 0) or purchase (Kind 1) rows: unwrapped, filled by the builder with rows named
// like the list.
template <int Kind> class JpkVatRowList : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
};

// A control element: the row count and the tax sum of one register.
template <int Kind> class JpkVatControl : public TXsdElement
{
public:
    JpkVatControl(TXsdAtom* parent, const QString& name);

    TXsdElement& Count;
    TXsdElement& Tax;
};

class JpkVatSalesControl : public JpkVatControl<0>
{
public:
    using JpkVatControl<0>::JpkVatControl;
    TXsdElement& LiczbaWierszySprzedazy = Count;
    TXsdElement& PodatekNalezny = Tax;
};

class JpkVatPurchaseControl : public JpkVatControl<1>
{
public:
    using JpkVatControl<1>::JpkVatControl;
    TXsdElement& LiczbaWierszyZakupow = Count;
    TXsdElement& PodatekNaliczony = Tax;
};

// The document root "JPK" with its namespaces; the controls are optional.
class JpkVatRoot : public TXsdDocument
{
public:
    JpkVatRoot(const QString& name, TXsdStructure* structure);

    JpkVatHeader& Naglowek;
    JpkVatSubject& Podmiot1;
    JpkVatRowList<0>& SprzedazWiersz;
    JpkVatSalesControl& SprzedazCtrl;
    JpkVatRowList<1>& ZakupWiersz;
    JpkVatPurchaseControl& ZakupCtrl;
};

class JpkVatBinding : public TXsdStructure
{
public:
    // The root; null before Initialize.
    JpkVatRoot* GetJPK() const;

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override;
    std::unique_ptr<TXsdDocument> CreateDocument() override;
};
