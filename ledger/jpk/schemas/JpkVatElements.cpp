/*
 * Builds the fixed part of a JPK_VAT(3) document from the child rows of the tables, and the
 * factory chain behind its value types. CreateDocument makes the root, whose constructor makes the
 * header, subject, row lists and controls, each adding its own children. C++ initialises members
 * in the order they are declared, so the member order in the classes is what puts the elements in
 * schema order.
 */
#include "JpkVatElements.h"

#include "Edelem_v4_0e.h"
#include "Edkodykraj_v4_1e.h"
#include "Edus_v4_0e.h"

using namespace jpkvat;

JpkVatHeader::JpkVatHeader(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), KodFormularza(JpkAddChild(this, kHeader[0])),
      WariantFormularza(JpkAddChild(this, kHeader[1])), CelZlozenia(JpkAddChild(this, kHeader[2])),
      DataWytworzeniaJPK(JpkAddChild(this, kHeader[3])), DataOd(JpkAddChild(this, kHeader[4])),
      DataDo(JpkAddChild(this, kHeader[5])), NazwaSystemu(JpkAddChild(this, kHeader[6]))
{
    // The initialisers pick rows by position, so a row added to or dropped from the table must
    // stop the build here.
    static_assert(std::size(kHeader) == 7);
    JpkAddAttributes(KodFormularza, kFileCode);
    JpkAddIntegerItem(WariantFormularza, kFormVariant);
}

JpkVatSubject::JpkVatSubject(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), NIP(JpkAddChild(this, kSubject[0])),
      PelnaNazwa(JpkAddChild(this, kSubject[1])), Email(JpkAddChild(this, kSubject[2]))
{}

template <int Kind>
JpkVatControl<Kind>::JpkVatControl(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      Count(JpkAddChild(this, (Kind == 0 ? kSalesControl : kPurchaseControl)[0])),
      Tax(JpkAddChild(this, (Kind == 0 ? kSalesControl : kPurchaseControl)[1]))
{}

// The constructor template is defined in this file alone, so both kinds that the derived controls
// inherit are instantiated here.
template class JpkVatControl<0>;
template class JpkVatControl<1>;

JpkVatRoot::JpkVatRoot(const QString& name, TXsdStructure* structure)
    : TXsdDocument(name, structure), Naglowek(JpkMake<JpkVatHeader>(this, "Naglowek")),
      Podmiot1(JpkMake<JpkVatSubject>(this, "Podmiot1")),
      SprzedazWiersz(*new JpkVatRowList<0>(this, QStringLiteral("SprzedazWiersz"))),
      SprzedazCtrl(JpkMake<JpkVatSalesControl>(this, "SprzedazCtrl")),
      ZakupWiersz(*new JpkVatRowList<1>(this, QStringLiteral("ZakupWiersz"))),
      ZakupCtrl(JpkMake<JpkVatPurchaseControl>(this, "ZakupCtrl"))
{
    // The lists stand for their rows and not for an element of their own, and a register may have
    // no rows.
    SprzedazWiersz.Transparent = true;
    ZakupWiersz.Transparent = true;
    SprzedazWiersz.Required = 0;
    ZakupWiersz.Required = 0;
}

JpkVatRoot* JpkVatBinding::GetJPK() const
{
    // The cast gives null both for no document and for a root of another class.
    return dynamic_cast<JpkVatRoot*>(Document());
}

std::unique_ptr<TXsdValueFactory> JpkVatBinding::CreateValueFactory()
{
    // Factories are chained in this order: elementary types, tax offices, countries, then this
    // schema's own ids 272 to 282.
    auto head = std::make_unique<TXsdValueFactory>();
    head->AddFactory(std::make_unique<eDElem_v4_0E::TeDElemValueFactory>());
    head->AddFactory(std::make_unique<eDUs_v4_0E::TeDUsValueFactory>());
    head->AddFactory(std::make_unique<eDKodyKraj_v4_1E::TeDKodyKrajValueFactory>());
    head->AddFactory(std::make_unique<JpkTypeFactory<JpkVatTable>>());
    return head;
}

std::unique_ptr<TXsdDocument> JpkVatBinding::CreateDocument()
{
    auto root = std::make_unique<JpkVatRoot>(QStringLiteral("JPK"), this);
    // Relaxed here and not in the constructor, which makes only the row lists optional.
    root->SprzedazCtrl.Required = 0;
    root->ZakupCtrl.Required = 0;
    for (const char* declaration : kNamespaces)
        root->Namespaces << QString::fromLatin1(declaration);
    return root;
}
