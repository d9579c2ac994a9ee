/*
 * Builds the element tree of a JPK_PKPIR document and the chain of value factories behind it.
 * CreateDocument makes the root, whose constructor makes the fixed sections and the two row lists,
 * and each section's constructor makes its own children from a row table. The members are
 * references bound by table index, so a table, the member declarations and the initializers must
 * keep the same order. The elements take their values by type id while they are being made, so the
 * factory chain has to be in place before the document.
 */
#include "JpkPkpirElements.h"

#include "Edelem_v4_0e.h"
#include "Edkodycechkraj_v3_0e.h"
#include "Edkodykraj_v4_1e.h"
#include "Edus_v4_0e.h"

using namespace jpkpkpir;

// Members are initialized in the order of their declaration in the class, whatever the order
// written here. Since each initializer also appends a child, that declaration order decides the
// order of the elements in the file.
JpkPkpirHeader::JpkPkpirHeader(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), KodFormularza(JpkAddChild(this, kHeader[0])),
      WariantFormularza(JpkAddChild(this, kHeader[1])), CelZlozenia(JpkAddChild(this, kHeader[2])),
      DataWytworzeniaJPK(JpkAddChild(this, kHeader[3])), DataOd(JpkAddChild(this, kHeader[4])),
      DataDo(JpkAddChild(this, kHeader[5])), DomyslnyKodWaluty(JpkAddChild(this, kHeader[6])),
      KodUrzedu(JpkAddChild(this, kHeader[7]))
{
    // Stops the build when a row is added or dropped without its member; two swapped rows would
    // pass unnoticed.
    static_assert(std::size(kHeader) == 8);
    JpkAddAttributes(KodFormularza, kFileCode);
    // Adds 2 to the items of an element whose type is a plain byte, so the variant is bound to
    // this element and not to the type.
    JpkAddIntegerItem(WariantFormularza, kFormVariant);
}

// Whether a child is optional comes with its row: kAddress[1] clears the required flag of
// Wojewodztwo, while kAddress[7] leaves Miejscowosc required.
JpkPkpirAddress::JpkPkpirAddress(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), KodKraju(JpkAddChild(this, kAddress[0])),
      Wojewodztwo(JpkAddChild(this, kAddress[1])), Powiat(JpkAddChild(this, kAddress[2])),
      Gmina(JpkAddChild(this, kAddress[3])), Ulica(JpkAddChild(this, kAddress[4])),
      NrDomu(JpkAddChild(this, kAddress[5])), NrLokalu(JpkAddChild(this, kAddress[6])),
      Miejscowosc(JpkAddChild(this, kAddress[7])), KodPocztowy(JpkAddChild(this, kAddress[8])),
      Poczta(JpkAddChild(this, kAddress[9]))
{
    static_assert(std::size(kAddress) == 10);
}

// Both children have children of their own, so they are made as classes and not from rows with a
// type id.
JpkPkpirSubject::JpkPkpirSubject(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0),
      IdentyfikatorPodmiotu(JpkMake<eDStruct_v4_0E::TeDIdentyfikatorOsobyNiefizycznej>(
          this, "IdentyfikatorPodmiotu")),
      AdresPodmiotu(JpkMake<JpkPkpirAddress>(this, "AdresPodmiotu"))
{}

// All four rows have the type 290, so a mixed-up index would still compile and give valid values
// under the wrong names.
JpkPkpirInfo::JpkPkpirInfo(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), P_1(JpkAddChild(this, kInfo[0])),
      P_2(JpkAddChild(this, kInfo[1])), P_3(JpkAddChild(this, kInfo[2])),
      P_4(JpkAddChild(this, kInfo[3]))
{
    static_assert(std::size(kInfo) == 4);
}

JpkPkpirControl::JpkPkpirControl(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), LiczbaWierszy(JpkAddChild(this, kControl[0])),
      SumaPrzychodow(JpkAddChild(this, kControl[1]))
{}

JpkPkpirStockTaking::JpkPkpirStockTaking(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), P_5A(JpkAddChild(this, kStockTaking[0])),
      P_5B(JpkAddChild(this, kStockTaking[1]))
{
    // The attribute goes on the row element itself, not on one of its children.
    JpkAddAttributes(*this, kRowKind);
}

// FChildren is declared before the references, so all the children exist when the references are
// bound. Up to K_15 the index is the number less one; K_16A and K_16B take 15 and 16, which leaves
// 17 for K_17.
JpkPkpirRow::JpkPkpirRow(TXsdAtom* parent, const QString& name)
    : TXsdElement(parent, name, 0), FChildren(JpkAddChildren(this, kRow)), K_1(*FChildren[0]),
      K_2(*FChildren[1]), K_3(*FChildren[2]), K_4(*FChildren[3]), K_5(*FChildren[4]),
      K_6(*FChildren[5]), K_7(*FChildren[6]), K_8(*FChildren[7]), K_9(*FChildren[8]),
      K_10(*FChildren[9]), K_11(*FChildren[10]), K_12(*FChildren[11]), K_13(*FChildren[12]),
      K_14(*FChildren[13]), K_15(*FChildren[14]), K_16A(*FChildren[15]), K_16B(*FChildren[16]),
      K_17(*FChildren[17])
{
    static_assert(std::size(kRow) == 18);
    JpkAddAttributes(*this, kRowKind);
}

JpkPkpirRoot::JpkPkpirRoot(const QString& name, TXsdStructure* structure)
    : TXsdDocument(name, structure), Naglowek(JpkMake<JpkPkpirHeader>(this, "Naglowek")),
      Podmiot1(JpkMake<JpkPkpirSubject>(this, "Podmiot1")),
      PKPIRInfo(JpkMake<JpkPkpirInfo>(this, "PKPIRInfo")),
      PKPIRSpis(*new JpkPkpirRowList<0>(this, QStringLiteral("PKPIRSpis"))),
      PKPIRWiersz(*new JpkPkpirRowList<1>(this, QStringLiteral("PKPIRWiersz"))),
      PKPIRCtrl(JpkMake<JpkPkpirControl>(this, "PKPIRCtrl"))
{
    // A transparent list adds no element of its own around its rows. With Required at 0 as well, a
    // document may have no stock-takings or no book rows.
    PKPIRWiersz.Transparent = true;
    PKPIRSpis.Transparent = true;
    PKPIRSpis.Required = 0;
    PKPIRWiersz.Required = 0;
}

// Null also when the document is of another class, because of the dynamic cast.
JpkPkpirRoot* JpkPkpirBinding::GetJPK() const
{
    return dynamic_cast<JpkPkpirRoot*>(Document());
}

std::unique_ptr<TXsdValueFactory> JpkPkpirBinding::CreateValueFactory()
{
    // The plain factory heads the chain and the others are added to it; the last one answers the
    // schema's own ids, 288 to 292.
    auto head = std::make_unique<TXsdValueFactory>();
    head->AddFactory(std::make_unique<eDElem_v4_0E::TeDElemValueFactory>());
    head->AddFactory(std::make_unique<eDUs_v4_0E::TeDUsValueFactory>());
    head->AddFactory(std::make_unique<eDKodyCechKraj_v3_0E::TeDKodyCechKrajValueFactory>());
    head->AddFactory(std::make_unique<eDKodyKraj_v4_1E::TeDKodyKrajValueFactory>());
    head->AddFactory(std::make_unique<JpkTypeFactory<JpkPkpirTable>>());
    return head;
}

std::unique_ptr<TXsdDocument> JpkPkpirBinding::CreateDocument()
{
    auto root = std::make_unique<JpkPkpirRoot>(QStringLiteral("JPK"), this);
    // The declarations are copied in table order; the finished root then passes to the caller.
    for (const char* declaration : kNamespaces)
        root->Namespaces << QString::fromLatin1(declaration);
    return root;
}
