#pragma once

#include "DataVersions.h"
#include "LedgerValues.h"
#include "VatItem.h"
#include "VatVocabulary.h"

namespace Lgdataspace {

// The VAT part of a ledger entry: dates, qualification and markings, and the lines by rate.
class TVatRecord : public TBasicDataObject
{
public:
    explicit TVatRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false);

    TBooleanProperty SkipVatAccounting{this, false, 1172};
    TDateProperty VatDate{this, Today(), 1173};
    TDateProperty InvoiceDate{this, Today(), 1174};
    // One VatQualification code.
    TUnsignedIntegerProperty VatQualification{this, 1, 1175};
    TUnsignedIntegerProperty SpecialVatQualifications{this, 40, 1176,
                                                      Sign(DataVersion::LG410VAR17)};
    // 1 taxed, 2 exempt, 3 mixed.
    TUnsignedIntegerProperty VatSalesType{this, 1, 1177};
    TUnsignedIntegerProperty ReservedValue{this, 0, 1178};
    TDateProperty DateOfSale{this, Today(), 1179, Sign(DataVersion::LG500VAR18)};
    TDateProperty ReceptionDate{this, Today(), 1180, Sign(DataVersion::LG500VAR18)};
    TUnsignedIntegerProperty Procedures{this, 0, 1181, Sign(DataVersion::LG730VAR20)};
    TUnsignedIntegerProperty ProductGroups{this, 0, 1182, Sign(DataVersion::LG730VAR20)};
    // 1 automatic; 2 the exclusions of VatQualificationOptions apply as well.
    TUnsignedIntegerProperty VatQualificationMode{this, 1, 1183, Sign(DataVersion::LG730VAR20)};
    // Bit 1 off the sales side, bit 2 off the purchase side.
    TUnsignedIntegerProperty VatQualificationOptions{this, 0, 1184, Sign(DataVersion::LG730VAR20)};
    TUnsignedIntegerProperty SalesDocumentOptions{this, 0, 1185, Sign(DataVersion::LG730VAR20)};
    TUnsignedIntegerProperty PurchaseDocumentOptions{this, 0, 1186, Sign(DataVersion::LG730VAR20)};
    TDateProperty Corr89A1MaturityDate{this, 0.0, 1187, Sign(DataVersion::LG800VAR22)};
    TDateProperty Corr89A4PaidDate{this, 0.0, 1188, Sign(DataVersion::LG800VAR22)};
    // 1 KSeF online, 2 KSeF offline, 3 traditional invoice, 4 other evidence.
    TUnsignedIntegerProperty VatDocumentType{this, 3, 1189, Sign(DataVersion::LG1210VR26)};

    // Owned; null for a bare object.
    TVatItemsList* Items = nullptr;

    // The stored codes and bit sets, typed.
    VatQualificationCode Qualification() const
    {
        return VatQualificationCode(VatQualification.GetValue());
    }
    SpecialQualifications Specials() const
    {
        return SpecialQualifications::FromStored(SpecialVatQualifications.GetValue());
    }
    VatBits<SalesDocumentMarker> SalesMarkers() const
    {
        return VatBits<SalesDocumentMarker>::FromStored(SalesDocumentOptions.GetValue());
    }
    VatBits<PurchaseDocumentMarker> PurchaseMarkers() const
    {
        return VatBits<PurchaseDocumentMarker>::FromStored(PurchaseDocumentOptions.GetValue());
    }
    RelatedSales RelatedSalesKind() const { return RelatedSales(VatSalesType.GetValue()); }
    void AddSalesMarkers(VatBits<SalesDocumentMarker> markers)
    {
        SalesDocumentOptions.SetValue(SalesDocumentOptions.GetValue() | markers.Stored());
    }
    void AddPurchaseMarkers(VatBits<PurchaseDocumentMarker> markers)
    {
        PurchaseDocumentOptions.SetValue(PurchaseDocumentOptions.GetValue() | markers.Stored());
    }

    // What an entry copied from another entry or a template takes over: its VAT lines as new
    // lines and the qualifications.
    void CopyReusableFrom(const TVatRecord& source);
    // Output-tax side.
    virtual bool IsInSalesSettlement() const;
    // Input-tax side.
    virtual bool IsInPurchaseSettlement() const;
    // The special-qualification bits valid with the record's qualification.
    virtual std::uint32_t GetEffectiveSpecialQualifications() const;
    virtual TBookItem* GetBookItem() const;
    virtual TEwBookItem* GetEwBookItem() const;
};

} // namespace Lgdataspace
