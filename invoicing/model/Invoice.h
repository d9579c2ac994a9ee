/*
 * Declares how an invoice-like document is laid out and what it can be asked. TBasicInvoiceData
 * lists its stored properties in a compile-time table and reaches them by numeric id, and it also
 * hands out the lists and terms belonging to the invoice. TBasicInvoice sits on top of the
 * stock-managing document, reaches that data through InvoiceData(), and offers virtual methods
 * that document classes override. A bare invoice has no data object, so code going through
 * InvoiceData() must test the pointer first. The KSeF link bases are shared by the installation
 * and are not stored in an invoice.
 */
#pragma once

#include "Currency.h"
#include "Documents.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// Forward declarations are enough here because these types appear only as pointers, references or
// template arguments. Code that calls their methods has to include their own headers.
class TCrtDocument;
class TInvoiceChainItemsList;
class TInvoicePaymentsList;
class TKsefAdditionalDescriptionsList;
class TKsefTransactionTerms;
class TOrderSpecificationItemsList;
class TPaymentDocument;
class TPaymentReceipt;
class TRegularInvoiceRecordsListBase;
class TRemittanceForm;
class TSettlementsList;

using PaymentReceiptsList = TItemsListBase<TPaymentReceipt, 52, 56>;
using RemittanceFormsList = TItemsListBase<TRemittanceForm, 51, 57>;

namespace FvSince {
// Takes a property declaration by value and returns it with a version pair attached, so further
// calls can be chained, as in V192(FvProp::Bool(1859)).Caption(...). It must stay constexpr
// because the property tables are built at compile time. This is the one helper here that passes
// WmVersion::None; the others give a version on both sides.
constexpr FvPropertyDecl V192(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV192VAR11, WmVersion::None);
}
// The two version numbers run on separate scales, here 271 beside 120, so neither can be worked
// out from the other.
constexpr FvPropertyDecl V271(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV271VAR16, WmVersion::WM120VAR16);
}
constexpr FvPropertyDecl V300(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV300VAR17, WmVersion::WM130VAR17);
}
constexpr FvPropertyDecl V344(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV344VAR19, WmVersion::WM142VAR19);
}
constexpr FvPropertyDecl V360(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV360VAR20, WmVersion::WM151VAR20);
}
constexpr FvPropertyDecl V400(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV400VAR25, WmVersion::WM200VAR25);
}
constexpr FvPropertyDecl V410(FvPropertyDecl d)
{
    return d.Since(FvVersion::FV410VAR26, WmVersion::WM210VAR26);
}
} // namespace FvSince

// What every invoice-like document keeps beyond its header: its payment documents, the VAT
// treatment, the advance-invoice scope, JPK markers and its state in KSeF.
class TBasicInvoiceData : public FvClass<TBasicInvoiceData>
{
public:
    static constexpr std::uint16_t kClassId = 22;
    // Each entry joins an id to a value type and, where needed, a version pair and a caption key.
    // The order is not numeric: 1872 and 1873 stand before 1869, so position 17 holds 1872 and not
    // 1852 + 17 = 1869. Look entries up by id, never by offset. Version pairs without a helper in
    // FvSince are written out with Since, such as FV343VAR19 with WM141VAR19 for 1874.
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1852),
        FvProp::UInt(1853),
        FvProp::UInt(1854).Caption("BASICINVOICEDATA_REMITTANCE"),
        FvProp::UInt(1855).Caption("BASICINVOICEDATA_TERRITORIALITY"),
        FvProp::Double(1856).Caption("BASICINVOICEDATA_DISCOUNT"),
        FvProp::UInt(1857).Caption("BASICINVOICEDATA_DISCOUNT_TYPE"),
        FvProp::DateToday(1858).Caption("BASICINVOICEDATA_VAT_DATE"),
        FvSince::V192(FvProp::Bool(1859)).Caption("BASICINVOICEDATA_STORE_PAYMENT_INFORMATION"),
        FvSince::V192(FvProp::UInt(1860, 3)),
        FvProp::Bool(1861).Since(FvVersion::FV230VAR12, WmVersion::None),
        FvProp::UInt(1862).Since(FvVersion::FV230VAR12, WmVersion::None),
        FvProp::UInt(1863).Since(FvVersion::FV230VAR12, WmVersion::None),
        FvProp::Bool(1864)
            .Since(FvVersion::FV240VAR12, WmVersion::None)
            .Caption("BASICINVOICEDATA_REVERSE_CHARGE"),
        FvProp::Bool(1865)
            .Since(FvVersion::FV240VAR12, WmVersion::None)
            .Caption("BASICINVOICEDATA_SIMPLIFIED"),
        FvProp::Bool(1866).Since(FvVersion::FV260VAR13, WmVersion::None),
        FvSince::V271(FvProp::UInt(1867)),
        FvSince::V271(FvProp::UInt(1868)).Caption("BASICINVOICEDATA_SCOPE"),
        FvProp::UInt(1872).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvProp::UInt(1873).Since(FvVersion::FV310VAR18, WmVersion::WM130VAR17),
        FvSince::V300(FvProp::UInt(1869, 1)),
        FvSince::V300(FvProp::Varchar(1870)),
        FvSince::V300(FvProp::Double(1871)),
        FvProp::Bool(1874).Since(FvVersion::FV343VAR19, WmVersion::WM141VAR19),
        FvSince::V344(FvProp::UInt(1875, 3)),
        FvSince::V344(FvProp::Bool(1876)),
        FvSince::V344(FvProp::UInt(1877, 3)),
        FvSince::V344(FvProp::Bool(1878)),
        FvSince::V360(FvProp::UInt(1879)).Caption("BASICINVOICEDATA_PRODUCT_GROUPS"),
        FvSince::V360(FvProp::Bool(1880)),
        FvSince::V360(FvProp::UInt(1881)).Caption("BASICINVOICEDATA_PROCEDURES"),
        FvSince::V360(FvProp::Bool(1882)),
        FvProp::Bool(1883).Since(FvVersion::FV382VAR22, WmVersion::WM164VAR22),
        FvSince::V400(FvProp::Bool(1884)),
        FvSince::V400(FvProp::Bool(1885)),
        FvSince::V400(FvProp::Bool(1886)),
        FvSince::V400(FvProp::Bool(1887)),
        FvSince::V400(FvProp::Bool(1888)),
        FvSince::V400(FvProp::Bool(1889)),
        FvSince::V400(FvProp::Bool(1890)),
        FvSince::V400(FvProp::Varchar(1891)),
        FvSince::V400(FvProp::Text(1892)),
        FvSince::V400(FvProp::UInt(1893)).Caption("BASICINVOICEDATA_KSEF_STATUS"),
        FvSince::V400(FvProp::Varchar(1894)),
        FvSince::V400(FvProp::Varchar(1895)),
        FvSince::V400(FvProp::DateTime(1896)),
        FvSince::V400(FvProp::Varchar(1897)),
        FvSince::V400(FvProp::Varchar(1898)),
        FvSince::V400(FvProp::Text(1899)),
        FvSince::V400(FvProp::UInt(1900)),
        FvSince::V400(FvProp::DateTime(1901)),
        FvSince::V400(FvProp::DateTime(1902)),
        FvSince::V400(FvProp::Bool(1903, true)),
        FvSince::V400(FvProp::Varchar(1904)),
        FvSince::V400(FvProp::Date(1905)),
        FvSince::V400(FvProp::UInt(1906)),
        FvSince::V400(FvProp::UInt(1907)),
        FvSince::V400(FvProp::Varchar(1908)),
        FvSince::V400(FvProp::Varchar(1909)),
        FvSince::V400(FvProp::Text(1910)),
        FvSince::V400(FvProp::Text(1911)),
        FvSince::V400(FvProp::Bool(1912)),
        FvSince::V400(FvProp::Text(1913)),
        FvSince::V410(FvProp::Bool(1914)),
        FvSince::V410(FvProp::Bool(1915)),
        FvSince::V410(FvProp::Double(1916)),
        FvProp::UInt(1917).Since(FvVersion::FV430VAR26, WmVersion::WM230VAR26),
    };
    static const FvClassDecl& Decl();
    // Explicit, so a plain owner pointer is not silently converted into invoice data. All
    // arguments have defaults, and the two flags at the end are both bool, so swapping them by
    // mistake still compiles.
    explicit TBasicInvoiceData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    // The id in P<> selects the entry of kProperties, and the return type has to fit that entry:
    // 1855 is a UInt, 1856 a Double, 1858 a date. The method is const but returns a changeable
    // reference, so a caller holding const invoice data can still alter its values. Some ids in
    // the table, such as 1852, 1880 and 1917, have no named accessor here.
    TUnsignedIntegerProperty& Territoriality() const { return P<1855>(); }
    // A fraction, kept within 0..1.
    TDoubleProperty& Discount() const { return P<1856>(); }
    TUnsignedIntegerProperty& DiscountType() const { return P<1857>(); }
    TDateProperty& VatDate() const { return P<1858>(); }
    TBooleanProperty& StorePaymentInformation() const { return P<1859>(); }
    TUnsignedIntegerProperty& CalculationMode() const { return P<1860>(); }
    // The source document is described by two properties, this id and the type in 1863. Code that
    // points the invoice at another source has to keep both in step.
    TUnsignedIntegerProperty& SourceDocumentId() const { return P<1862>(); }
    TUnsignedIntegerProperty& SourceDocumentType() const { return P<1863>(); }
    TBooleanProperty& ReverseCharge() const { return P<1864>(); }
    TBooleanProperty& Simplified() const { return P<1865>(); }
    TBooleanProperty& Exempt() const { return P<1866>(); }
    TUnsignedIntegerProperty& OrderId() const { return P<1867>(); }
    TUnsignedIntegerProperty& Scope() const { return P<1868>(); }
    TUnsignedIntegerProperty& FurtherValue() const { return P<1869>(); }
    TVarcharProperty& FurtherText() const { return P<1870>(); }
    TDoubleProperty& IntraCommunityRate() const { return P<1871>(); }
    TUnsignedIntegerProperty& FirstStockSetting() const { return P<1872>(); }
    TUnsignedIntegerProperty& SecondStockSetting() const { return P<1873>(); }
    TBooleanProperty& SplitPayment() const { return P<1874>(); }
    TUnsignedIntegerProperty& OrderSpecificationMode() const { return P<1875>(); }
    TBooleanProperty& HasOrderSpecification() const { return P<1876>(); }
    TUnsignedIntegerProperty& InvoiceChainMode() const { return P<1877>(); }
    TBooleanProperty& HasInvoiceChain() const { return P<1878>(); }
    TUnsignedIntegerProperty& ProductGroups() const { return P<1879>(); }
    TUnsignedIntegerProperty& Procedures() const { return P<1881>(); }
    TBooleanProperty& IntraCommunityVatNotApplicable() const { return P<1883>(); }
    TBooleanProperty& IntraCommunityNoDocumentRate() const { return P<1884>(); }
    TBooleanProperty& IntraCommunityZeroRate() const { return P<1885>(); }
    TBooleanProperty& TpProcedure() const { return P<1887>(); }
    // Procedures and product groups have separate by-hand flags, 1889 and 1890, so one can be
    // marked while the other is not.
    TBooleanProperty& ProceduresByHand() const { return P<1889>(); }
    TBooleanProperty& ProductGroupsByHand() const { return P<1890>(); }
    // KSeF is the Polish national e-invoicing system. The number and the state (1893) are separate
    // properties, so writing one does not by itself say anything about the other.
    TVarcharProperty& KsefNumber() const { return P<1891>(); }
    TUnsignedIntegerProperty& KsefState() const { return P<1893>(); }
    // Not to be confused with OfflineInvoiceHash: this one is a Varchar under 1897, the offline
    // one a Text under 1913, and the two can hold different values.
    TVarcharProperty& AcceptedInvoiceHash() const { return P<1897>(); }
    // The tax id and issue date for the QR link have properties of their own. QrIssueDate is 1905,
    // while VatDate is 1858, so the two dates must not be used in place of each other.
    TVarcharProperty& QrSellerTaxId() const { return P<1904>(); }
    TDateProperty& QrIssueDate() const { return P<1905>(); }
    // Kept with each invoice as a number, whereas KsefQrLinkBases holds texts for just two
    // environments, Demo and Production. Supporting a further environment there would take a new
    // field.
    TUnsignedIntegerProperty& KsefEnvironment() const { return P<1906>(); }
    TUnsignedIntegerProperty& ContextIdType() const { return P<1907>(); }
    TVarcharProperty& ContextIdValue() const { return P<1908>(); }
    TVarcharProperty& CertificateSerialNumber() const { return P<1909>(); }
    TTextProperty& CertificateLinkSignature() const { return P<1911>(); }
    TBooleanProperty& RejectedKeepsOfflineLinks() const { return P<1912>(); }
    TTextProperty& OfflineInvoiceHash() const { return P<1913>(); }
    TBooleanProperty& SaleDateIsIssueDate() const { return P<1914>(); }
    TDoubleProperty& ExportRate() const { return P<1916>(); }

    // Null for bare invoice data.
    TKsefTransactionTerms* KsefTransactionTerms() const;
    // These accessors return pointers, unlike the property accessors, which return references.
    // Check for null before use wherever the data may be bare.
    PaymentReceiptsList* PaymentReceipts() const;
    RemittanceFormsList* RemittanceForms() const;
    TInvoicePaymentsList* Payments() const;
    TOrderSpecificationItemsList* OrderSpecification() const;
    TInvoiceChainItemsList* InvoiceChain() const;
    TKsefAdditionalDescriptionsList* KsefAdditionalDescriptions() const;
    TSettlementsList* Settlements() const;
};

// The verification-link bases of the KSeF environments: settings of the installation.
struct KsefQrLinkBases
{
    QString Demo;
    QString Production;
};
// Returns the whole pair by const reference, so changes cannot be made through it; they go through
// SetKsefQrLinkBases.
const KsefQrLinkBases& GetKsefQrLinkBases();
// Replaces both bases in one call. To change only Demo, copy the current pair, change Demo in the
// copy and pass that; a fresh struct with only Demo filled would carry an empty Production.
void SetKsefQrLinkBases(const KsefQrLinkBases& bases);

// The base of every invoice-like document. Totals and rates are 0 here; the document classes
// answer them from their lines.
class TBasicInvoice : public FvClass<TBasicInvoice, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t kClassId = 23;
    // Starts from the table of TBasicDocument, although the direct base is TStockManagingDocument,
    // and adds id 2702. A property added to TBasicDocument therefore arrives here on recompiling,
    // but one placed in a separate table of TStockManagingDocument would have to be joined in by
    // hand.
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(2702)});

    // Null for a bare invoice.
    TBasicInvoiceData* InvoiceData() const;

    // These methods have default answers instead of being pure virtual. A new document class that
    // forgets an override still compiles and then reports 0, so check each total when adding a
    // class.
    virtual Currency GetNetValue() const;
    virtual Currency GetTaxAmount() const;
    virtual Currency GetGrossValue() const;
    virtual Currency GetRecalcNetValue() const;
    virtual Currency GetRecalcTaxAmount() const;
    virtual Currency GetRecalcGrossValue() const;
    virtual TCustomer* GetInvoiceRecipient() const;
    virtual TCustomer* GetInvoiceIssuer() const;
    virtual Currency GetGrossWithSettlements() const;
    virtual Currency GetRecalcGrossWithSettlements() const;
    virtual Currency GetRecalcBalanceBase() const;
    virtual Currency GetBalanceBase() const;
    virtual int GetTaxRateCount() const;
    virtual double GetTaxRate(int index) const;
    virtual Currency GetLargestAmount() const;
    // The empty date unless the class knows a due date.
    virtual TDateTime GetPaymentDate() const;
    // From here the invoice offers virtual counterparts to the accessors of TBasicInvoiceData.
    // Code that holds just a TBasicInvoice should prefer them to InvoiceData(), because a document
    // class may answer from somewhere else.
    virtual TKsefTransactionTerms* GetKsefTransactionTerms() const;
    virtual PaymentReceiptsList* GetPaymentReceipts() const;
    virtual RemittanceFormsList* GetRemittanceForms() const;
    virtual TRemittanceForm* GetFirstRemittanceForm() const;
    virtual TPaymentReceipt* GetFirstReceiptIn() const;
    virtual TPaymentReceipt* GetFirstReceiptOut() const;
    virtual TInvoicePaymentsList* GetInvoicePayments() const;
    virtual TOrderSpecificationItemsList* GetOrderSpecification() const;
    virtual TInvoiceChainItemsList* GetInvoiceChain() const;
    virtual TKsefAdditionalDescriptionsList* GetKsefAdditionalDescriptions() const;
    virtual TSettlementsList* GetSettlements() const;
    virtual double GetDocumentVatRate() const;
    virtual QString GetKsefInvoiceQrLink() const;
    virtual QString GetKsefOfflineInvoiceQrLink() const;
    virtual QString GetKsefCertificateQrLink() const;
    // The other invoice's values and those of its owned objects, marked as a duplicate copy of
    // today without payments.
    virtual void MakeDuplicateOf(const TBasicInvoice& other);
    // Writes into a list the caller supplies. GetNamesUtf8 matches the case where unique is false,
    // so the same name can occur there more than once.
    virtual void GetNames(QStringList& names, bool unique) const;
    // The names GetNames gives (not made unique) in UTF-8.
    virtual QByteArrayList GetNamesUtf8() const;
    // The corrected document's number and date, the VAT flags a correction keeps, and the
    // party (recipient or issuer) the correction is addressed to.
    virtual void FillCorrectionData(TCrtDocument& correction, bool fromRecipient) const;
    // Takes the same arguments as FillCorrectionData. The correction is the object being written,
    // while this invoice is only the const source.
    virtual void FillCorrectionReference(TCrtDocument& correction, bool fromRecipient) const;
    // Nothing here; sale documents fill a new correction from themselves.
    virtual void InitCorrection(TCrtDocument& correction, bool zeroAfter) const;
    // The rate is a double, so pass a value obtained from GetTaxRate where possible. One reached
    // by arithmetic can differ in its last bits, just as 0.1 + 0.2 is not equal to 0.3.
    virtual Currency GetNetValueForRate(double rate) const;
    virtual Currency GetTaxAmountForRate(double rate) const;
    virtual Currency GetGrossValueForRate(double rate) const;
    virtual Currency GetRecalcNetValueForRate(double rate) const;
    virtual Currency GetRecalcTaxAmountForRate(double rate) const;
    virtual Currency GetRecalcGrossValueForRate(double rate) const;
    virtual TRemittanceForm* AddRemittanceForm();
    virtual TPaymentReceipt* AddReceiptIn();
    virtual TPaymentReceipt* AddReceiptOut();
    // The argument names the document to be deleted, so the reference may be dangling afterwards.
    // Read whatever is still needed from it before the call.
    virtual void DeletePaymentDocument(const TPaymentDocument& document);
    virtual bool IsCyclic() const;
    virtual bool MakeSimplified();
    virtual bool ClearSimplified();
    virtual bool SetExempt();
    virtual bool ClearExempt();
    virtual bool CanHaveOrderSpecification() const;
    virtual bool CanHaveInvoiceChain() const;
    virtual void ResetOrderSpecification();
    virtual void ResetInvoiceChain();
    // Shares its name with the accessor in TBasicInvoiceData but differs in kind: this is an
    // overridable question with a plain bool answer, while the other returns the stored property
    // 1876, which can be assigned. HasInvoiceChain has the same split, with property 1878.
    virtual bool HasOrderSpecification() const;
    virtual bool HasInvoiceChain() const;
    virtual int GetJpkInvoiceType(int variant) const;
    virtual int GetKsefInvoiceKind(int variant) const;
    virtual QString GetMarkersText() const;
    // Ask this before relying on GetDocumentVatRate, since a returned 0 alone cannot tell a true
    // zero rate from a document that has no rate of its own.
    virtual bool HasDocumentVatRate() const;
    virtual bool HasLineWithOtherRate() const;
    virtual bool HasTaxRate(double rate) const;
    virtual void UpdateProcedures();
    virtual void UpdateProductGroups();
    virtual void UpdateProceduresAndGroups();
    virtual void ResetManualProceduresAndGroups();
    virtual void ClearOfflineKsefData();
    virtual void ClearKsefData();

    // Not virtual, and neither is InvoiceLines, so a document class cannot change these answers by
    // overriding them.
    std::uint32_t DocumentType() const;
    // The item lines as invoice lines; null when the class has none.
    TRegularInvoiceRecordsListBase* InvoiceLines() const;

protected:
    // Protected, so an invoice is created only through a derived class, which passes its own class
    // declaration. There are no default arguments, so each derived constructor must decide on bare
    // and referential itself; with bare set, InvoiceData() gives null.
    TBasicInvoice(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                  bool referential);

private:
    // Takes the kind of receipt as a number. Being private, it is out of reach for document
    // classes, which use GetFirstReceiptIn and GetFirstReceiptOut instead; AddReceipt is closed to
    // them in the same way.
    TPaymentReceipt* FirstReceipt(std::uint32_t type) const;
    TPaymentReceipt* AddReceipt(std::uint32_t type);
    // Returns its text by value, so the caller can append to the result without changing the
    // installation's link bases.
    QString QrLinkStart() const;
};

// Copies the property of an id from one object to another when both have it.
void CopyPropertyValue(TBasicDataObject& target, const TBasicDataObject& source, unsigned id);
// The values of the source and, pair by pair in order, of its children (a list's items);
// nothing for objects of different classes. Object ids stay those of the target.
void CopyValuesDeep(TBasicDataObject& target, const TBasicDataObject& source, bool restricted);
// Takes every item out of a list for good (the copies of a new object).
void RemoveAllItems(TBasicObjectList* list);

// Base64url (RFC 4648) without the trailing "=" of a Base64 text.
QString Base64ToBase64Url(const QString& base64);
