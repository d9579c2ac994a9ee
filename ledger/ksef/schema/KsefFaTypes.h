#pragma once

#include "Edelem_v10_0e.h"
#include "KsefFaTypeTable.h"
#include "Xsd.h"

#include <type_traits>

// Puts the facets and enumeration of a row on a value, over what its bases set: blocks shared by
// every value of the type, made on first use.
void ApplyKsefFaType(TXsdValue& value, int id);

// The value class of each base a row names.
using KsefFaBaseClasses = XsdBaseClasses<
    TXsdString, XsdBaseClass<KsefFaBase::Token, TXsdToken>,
    XsdBaseClass<KsefFaBase::NormalizedString, TXsdNormalizedString>,
    XsdBaseClass<KsefFaBase::Decimal, TXsdDecimal>, XsdBaseClass<KsefFaBase::Integer, TXsdInteger>,
    XsdBaseClass<KsefFaBase::Byte, TXsdByte>,
    XsdBaseClass<KsefFaBase::Naturalny, eDElem_v10_0E::TeDNaturalny>,
    XsdBaseClass<KsefFaBase::Data, eDElem_v10_0E::TeDData>,
    XsdBaseClass<KsefFaBase::DataCzas, eDElem_v10_0E::TeDDataCzas>,
    XsdBaseClass<KsefFaBase::NrIdPodatkowej, eDElem_v10_0E::TeDNrIdentyfikacjiPodatkowej>>;

template <int Id> class KsefFaType;

template <int Id> struct KsefFaTypeBase
{
    static constexpr KsefFaTypeRow Row = KsefFaTypeRowOf(Id);
    using type = std::conditional_t<Row.Parent == 0, KsefFaBaseClasses::Of<Row.Base>,
                                    KsefFaType<Row.Parent>>;
};

// One FA(3) simple type: its base's facets, then its own.
template <int Id> class KsefFaType : public KsefFaTypeBase<Id>::type
{
public:
    explicit KsefFaType(TXsdAtom* owner) : KsefFaTypeBase<Id>::type(owner)
    {
        ApplyKsefFaType(*this, Id);
    }
};

// The FA(3) types as a table: every id from the first to the last has a row.
struct KsefFaTable
{
    static constexpr int FirstId = kKsefFaFirstTypeId;
    static constexpr int LastId = kKsefFaLastTypeId;
    static constexpr bool Has(int) { return true; }
    template <int Id> using Type = KsefFaType<Id>;
};

namespace KsefFa_v3_0 {

using TKsefFa_KodyKrajowUe = KsefFaType<298>;
using TKsefFa_KodWaluty = KsefFaType<299>;
using TKsefFa_KodFormularza = KsefFaType<300>;
using TKsefFa_Znakowy512 = KsefFaType<301>;
using TKsefFa_Znakowy50 = KsefFaType<302>;
using TKsefFa_Znakowy20 = KsefFaType<303>;
using TKsefFa_GLN = KsefFaType<304>;
using TKsefFa_Kwotowy = KsefFaType<305>;
using TKsefFa_Kwotowy2 = KsefFaType<306>;
using TKsefFa_Naturalny = KsefFaType<307>;
using TKsefFa_Znakowy = KsefFaType<308>;
using TKsefFa_Znakowy2 = KsefFaType<309>;
using TKsefFa_NumerKSeF = KsefFaType<310>;
using TKsefFa_Ilosci = KsefFaType<311>;
using TKsefFa_Data = KsefFaType<312>;
using TKsefFa_DataT = KsefFaType<313>;
using TKsefFa_DataU = KsefFaType<314>;
using TKsefFa_DataWytworzeniaFa = KsefFaType<315>;
using TKsefFa_NrVatUE = KsefFaType<316>;
using TKsefFa_NIPIdWew = KsefFaType<317>;
using TKsefFa_NrRB = KsefFaType<318>;
using TKsefFa_SWIFTType = KsefFaType<319>;
using TKsefFa_FormaPlatnosci = KsefFaType<320>;
using TKsefFa_Ladunek = KsefFaType<321>;
using TKsefFa_Procentowy = KsefFaType<322>;
using TKsefFa_RachunekWlasnyBanku = KsefFaType<323>;
using TKsefFa_NrID = KsefFaType<324>;
using TKsefFa_StatusInfoPodatnika = KsefFaType<325>;
using TKsefFa_RolaPodmiotuUpowaznionego = KsefFaType<326>;
using TKsefFa_RolaPodmiotu3 = KsefFaType<327>;
using TKsefFa_NumerTelefonu = KsefFaType<328>;
using TKsefFa_RodzajFaktury = KsefFaType<329>;
using TKsefFa_TypKorekty = KsefFaType<330>;
using TKsefFa_StawkaPodatku = KsefFaType<331>;
using TKsefFa_OznaczenieProcedury = KsefFaType<332>;
using TKsefFa_OznaczenieProceduryZ = KsefFaType<333>;
using TKsefFa_GTU = KsefFaType<334>;
using TKsefFa_RodzajTransportu = KsefFaType<335>;
using TKsefFa_WariantFormularza = KsefFaType<336>;
using TKsefFa_FakturaPodmiot3IDNabywcy = KsefFaType<337>;
using TKsefFa_FakturaPodmiot2IDNabywcy = KsefFaType<338>;
using TKsefFa_FakturaPodmiot2JST = KsefFaType<339>;
using TKsefFa_FakturaPodmiot2GV = KsefFaType<340>;
using TKsefFa_FakturaPodmiot2KIDNabywcy = KsefFaType<341>;
using TKsefFa_IPKSeF = KsefFaType<342>;
using TKsefFa_DataCzas = KsefFaType<343>;
using TKsefFa_NrBDO = KsefFaType<344>;
using TKsefFa_KolTyp = KsefFaType<345>;

// The value factory of the FA(3) schema: ids 298 to 345, none else.
class TKsefFaValueFactory : public XsdTypeTableFactory<KsefFaTable>
{
};

} // namespace KsefFa_v3_0
