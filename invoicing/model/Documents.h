#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TCustomer;
class TActualIssuer;
class TThirdPartiesList;
class TAuthorizedPartiesList;
class TRegularInvoiceRecordsListBase;
class TStockManagingRecordsListBase;

using ActualIssuersList = TItemsListBase<TActualIssuer, 91, 96>;

// The header every document owns: type, number, dates, place, currencies and exchange rate,
// language, and the issuer and recipient as they stood on the document.
class TBasicDocumentData : public FvClass<TBasicDocumentData>
{
public:
    static constexpr std::uint16_t kClassId = 20;
    // The home currency's id.
    static constexpr std::uint32_t kHomeCurrency = 1;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1792).Caption("BASICDOCUMENTDATA_DOCUMENT_TYPE"),
        FvProp::Varchar(1793).Caption("BASICDOCUMENTDATA_SERIAL_NO"),
        FvProp::Bool(1794).Since(FvVersion::FV200VAR12, WmVersion::None),
        FvProp::DateToday(1795).Caption("BASICDOCUMENTDATA_DATE_OF_ISSUE"),
        FvProp::Varchar(1796).Caption("BASICDOCUMENTDATA_PLACE_OF_ISSUE"),
        FvProp::Varchar(1797).Caption("BASICDOCUMENTDATA_AGREEMENT"),
        FvProp::UInt(1798).Caption("BASICDOCUMENTDATA_PRINTED_BY"),
        FvProp::Bool(1799).Caption("BASICDOCUMENTDATA_DUPLICATE"),
        FvProp::DateToday(1800).Caption("BASICDOCUMENTDATA_DUPLICATE_DATE"),
        FvProp::Text(1801).Caption("BASICDOCUMENTDATA_REMARKS"),
        FvProp::UInt(1802).Caption("BASICDOCUMENTDATA_BASE_CURRENCY"),
        FvProp::Bool(1803).Caption("BASICDOCUMENTDATA_RECALC_BETWEEN_CURRENCIES"),
        FvProp::UInt(1804).Caption("BASICDOCUMENTDATA_RECALC_CURRENCY"),
        FvProp::Double(1805, 1.0).Caption("BASICDOCUMENTDATA_EXCHANGE_RATE"),
        FvProp::Int(1806, 1).Caption("BASICDOCUMENTDATA_DENOMINATOR"),
        FvProp::Date(1807).Caption("BASICDOCUMENTDATA_EXCHANGE_RATE_DATE"),
        FvProp::UInt(1808, 1).Since(FvVersion::FV1910VR11, WmVersion::None),
        FvProp::UInt(1809).Caption("BASICDOCUMENTDATA_LANGUAGE"),
        FvProp::UInt(1810).Caption("BASICDOCUMENTDATA_ISSUER"),
        FvProp::UInt(1811).Caption("BASICDOCUMENTDATA_RECIPIENT"),
        FvProp::Bool(1812).Caption("BASICDOCUMENTDATA_UNDEFINED_RECIPIENT"),
        FvProp::Bool(1813),
        FvProp::Bool(1814).Since(FvVersion::FV262VAR15, WmVersion::WM110VAR16),
        FvProp::Bool(1815, true).Since(FvVersion::FV344VAR19, WmVersion::WM142VAR19),
        FvProp::UInt(1816).Since(FvVersion::FV380VAR21, WmVersion::WM161VAR21),
        FvProp::Bool(1817).Since(FvVersion::FV380VAR21, WmVersion::WM161VAR21),
        FvProp::Varchar(1818).Since(FvVersion::FV390VAR23, WmVersion::WM170VAR23),
        FvProp::UInt(1819, 1).Since(FvVersion::FV390VAR23, WmVersion::WM170VAR23),
    };
    static const FvClassDecl& Decl();
    explicit TBasicDocumentData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TUnsignedIntegerProperty& DocumentType() const { return P<1792>(); }
    TVarcharProperty& Number() const { return P<1793>(); }
    TDateProperty& IssueDate() const { return P<1795>(); }
    TVarcharProperty& Agreement() const { return P<1797>(); }
    TUnsignedIntegerProperty& PrintedBy() const { return P<1798>(); }
    TBooleanProperty& Duplicate() const { return P<1799>(); }
    TDateProperty& DuplicateDate() const { return P<1800>(); }
    TUnsignedIntegerProperty& BaseCurrency() const { return P<1802>(); }
    TBooleanProperty& Recalculate() const { return P<1803>(); }
    TUnsignedIntegerProperty& RecalcCurrency() const { return P<1804>(); }
    TDoubleProperty& ExchangeRate() const { return P<1805>(); }
    TIntegerProperty& Denominator() const { return P<1806>(); }
    TUnsignedIntegerProperty& RecalculationType() const { return P<1808>(); }
    TUnsignedIntegerProperty& Language() const { return P<1809>(); }
    TBooleanProperty& UndefinedRecipient() const { return P<1812>(); }
    TBooleanProperty& RecalculationShown() const { return P<1815>(); }
    TUnsignedIntegerProperty& RecalculationShownAs() const { return P<1819>(); }

    // Null for a bare header.
    TCustomer* Issuer() const;
    TCustomer* Recipient() const;
    ActualIssuersList* ActualIssuers() const;
    TThirdPartiesList* ThirdParties() const;
    TAuthorizedPartiesList* AuthorizedParties() const;
};

// The document types a document class writes on a new document and keeps: any other value
// written later is replaced by the current type, or by the first type where the class says so.
struct DocumentTypeRule
{
    std::uint16_t ClassId = 0;
    // The first is the one written; 0 ends the list.
    std::array<std::uint8_t, 4> Types{};
    bool OtherBecomesFirst = false;

    bool Keeps(std::uint32_t type) const;
};
std::span<const DocumentTypeRule> DocumentTypeRules();
// Null for a class that fixes no type.
const DocumentTypeRule* FindDocumentTypeRule(std::uint16_t classId);

class TBasicDocument;
// Process-wide hooks called after a document was filled from another (conversion) or made as
// a correction of another; unset by default.
using DocumentHook = void (*)(const TBasicDocument& source, TBasicDocument& target);
void SetDocumentConversionHook(DocumentHook hook);
void SetDocumentCorrectionHook(DocumentHook hook);
void CallDocumentConversionHook(const TBasicDocument& source, TBasicDocument& target);
void CallDocumentCorrectionHook(const TBasicDocument& source, TBasicDocument& target);

// The base of every document: it owns the header. Abstract: the factory never makes one.
class TBasicDocument : public FvClass<TBasicDocument>
{
public:
    static constexpr std::uint16_t kClassId = 21;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2762)};

    // Null for a bare document.
    TBasicDocumentData* Header() const;

    // The document of an object's owner chain, levels up; null when it is none.
    static TBasicDocument* Above(const TBasicDataObject* object, int levels);

    // The same trimmed number, neither of the two a duplicate copy.
    bool IsDuplicate(const TBasicDataObject& other) const override;

    virtual TCustomer* GetIssuer() const;
    virtual TCustomer* GetRecipient() const;
    virtual ActualIssuersList* GetActualIssuers() const;
    virtual TThirdPartiesList* GetThirdParties() const;
    virtual TAuthorizedPartiesList* GetAuthorizedParties() const;
    // Bit 1: no number.
    virtual std::uint32_t GetMissingDataFlags() const;
    virtual bool UsesHomeCurrency() const;
    virtual bool IsRecalculated() const;
    virtual bool IsRecalculationShown() const;
    virtual bool IsRecalculationShownAs2() const;
    virtual bool IsRecalculationShownAs1() const;

protected:
    TBasicDocument(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn, bool bare,
                   bool referential)
        : FvClass(decl, owner, linkColumn, bare, referential)
    {}
    // Writes the class's document type and keeps it among the class's types (its rule in
    // DocumentTypeRules); nothing for a bare document.
    void FixDocumentType();
};

// A document that moves stock: its line list and five invoice settings that stock handling
// reads, pointed at by the derived class.
class TStockManagingDocument : public TBasicDocument
{
public:
    TUnsignedIntegerProperty* GetStockSetting1() const { return FStockSetting1; }
    TUnsignedIntegerProperty* GetStockSetting2() const { return FStockSetting2; }
    TUnsignedIntegerProperty* GetDiscountTypeProperty() const { return FDiscountType; }
    TDoubleProperty* GetDiscountProperty() const { return FDiscount; }
    TUnsignedIntegerProperty* GetCalculationModeProperty() const { return FCalculationMode; }
    TStockManagingRecordsListBase* GetLines() const { return FLines; }

protected:
    using TBasicDocument::TBasicDocument;

    TStockManagingRecordsListBase* FLines = nullptr;
    TUnsignedIntegerProperty* FStockSetting1 = nullptr;
    TUnsignedIntegerProperty* FStockSetting2 = nullptr;
    TUnsignedIntegerProperty* FDiscountType = nullptr;
    TDoubleProperty* FDiscount = nullptr;
    TUnsignedIntegerProperty* FCalculationMode = nullptr;
};
