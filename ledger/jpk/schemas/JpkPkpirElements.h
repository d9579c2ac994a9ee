#pragma once

#include "EdStructures.h"
#include "JpkPkpirTables.h"
#include "JpkTypes.h"

// The JPK_PKPIR(2) binding: its simple types, the element tree of a document and the two row
// elements that the book appends. Each constructor makes its children in schema order from the
// rows of JpkPkpirTables.h and keeps a member per child, named like the child; the tree owns them.

struct JpkPkpirTable
{
    static constexpr int FirstId = jpkpkpir::kFirstTypeId;
    static constexpr int LastId = jpkpkpir::kLastTypeId;
    static constexpr EdVersion Elementary = EdVersion::Elem4;
    static constexpr EdCountryList Countries = EdCountryList::V4_1;
    static constexpr JpkTypeRow Row(int id) { return XsdTypeRowOf(jpkpkpir::kTypes, id); }
};

// The file header; KodFormularza carries the system code and the schema version.
class JpkPkpirHeader : public TXsdElement
{
public:
    JpkPkpirHeader(TXsdAtom* parent, const QString& name);

    TXsdElement& KodFormularza;
    TXsdElement& WariantFormularza;
    TXsdElement& CelZlozenia;
    TXsdElement& DataWytworzeniaJPK;
    TXsdElement& DataOd;
    TXsdElement& DataDo;
    TXsdElement& DomyslnyKodWaluty;
    TXsdElement& KodUrzedu;
};

// The taxpayer's address: the country and the town required, the rest optional.
class JpkPkpirAddress : public TXsdElement
{
public:
    JpkPkpirAddress(TXsdAtom* parent, const QString& name);

    TXsdElement& KodKraju;
    TXsdElement& Wojewodztwo;
    TXsdElement& Powiat;
    TXsdElement& Gmina;
    TXsdElement& Ulica;
    TXsdElement& NrDomu;
    TXsdElement& NrLokalu;
    TXsdElement& Miejscowosc;
    TXsdElement& KodPocztowy;
    TXsdElement& Poczta;
};

class JpkPkpirSubject : public TXsdElement
{
public:
    JpkPkpirSubject(TXsdAtom* parent, const QString& name);

    eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej& IdentyfikatorPodmiotu;
    JpkPkpirAddress& AdresPodmiotu;
};

// The year's stock-takings and figures.
class JpkPkpirInfo : public TXsdElement
{
public:
    JpkPkpirInfo(TXsdAtom* parent, const QString& name);

    TXsdElement& P_1;
    TXsdElement& P_2;
    TXsdElement& P_3;
    TXsdElement& P_4;
};

class JpkPkpirControl : public TXsdElement
{
public:
    JpkPkpirControl(TXsdAtom* parent, const QString& name);

    TXsdElement& LiczbaWierszy;
    TXsdElement& SumaPrzychodow;
};

// The stock-takings (Kind 0) or the book rows (Kind 1): unwrapped, filled with rows named like
// the list.
template <int Kind> class JpkPkpirRowList : public TXsdElementsList
{
public:
    using TXsdElementsList::TXsdElementsList;
};

// A stock-taking during the year: its date and value.
class JpkPkpirStockTaking : public TXsdElement
{
public:
    JpkPkpirStockTaking(TXsdAtom* parent, const QString& name);

    TXsdElement& P_5A;
    TXsdElement& P_5B;
};

// One row of the book; K_16A, K_16B and K_17 optional.
class JpkPkpirRow : public TXsdElement
{
    // Made first; the members refer into it.
    std::array<TXsdElement*, std::size(jpkpkpir::kRow)> FChildren;

public:
    JpkPkpirRow(TXsdAtom* parent, const QString& name);

    TXsdElement& K_1;
    TXsdElement& K_2;
    TXsdElement& K_3;
    TXsdElement& K_4;
    TXsdElement& K_5;
    TXsdElement& K_6;
    TXsdElement& K_7;
    TXsdElement& K_8;
    TXsdElement& K_9;
    TXsdElement& K_10;
    TXsdElement& K_11;
    TXsdElement& K_12;
    TXsdElement& K_13;
    TXsdElement& K_14;
    TXsdElement& K_15;
    TXsdElement& K_16A;
    TXsdElement& K_16B;
    TXsdElement& K_17;
};

// The document root "JPK" with its namespaces.
class JpkPkpirRoot : public TXsdDocument
{
public:
    JpkPkpirRoot(const QString& name, TXsdStructure* structure);

    JpkPkpirHeader& Naglowek;
    JpkPkpirSubject& Podmiot1;
    JpkPkpirInfo& PKPIRInfo;
    JpkPkpirRowList<0>& PKPIRSpis;
    JpkPkpirRowList<1>& PKPIRWiersz;
    JpkPkpirControl& PKPIRCtrl;
};

class JpkPkpirBinding : public TXsdStructure
{
public:
    // The root; null before Initialize.
    JpkPkpirRoot* GetJPK() const;

protected:
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override;
    std::unique_ptr<TXsdDocument> CreateDocument() override;
};
