#pragma once

#include "AppSettingsBase.h"
#include "InvoicingTemplates.h"
#include "MessageTemplates.h"
#include "SecretBytes.h"
#include "SeqNoTemplates.h"
#include "TemplateLists.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMemoryStream;
class TStringList;

namespace Invoicing {

enum TSettingsSubGroup
{
    ssgServer,
    ssgFiscal,
    ssgSales,
    ssgPayments,
    ssgPaymentReceipts,
    ssgRemittances,
    ssgLocalization,
    ssgInvoices,
    ssgDocuments,
    ssgSeller,
    ssgInventory,
    ssgOrders,
    ssgPdf,
    ssgEmail,
    ssgVindication,
    ssgUserInterface,
    ssgHints
};
// Bit n stands for the sub-group of value n; the empty set means all groups.
using TSettingsSubGroups = std::uint32_t;
constexpr TSettingsSubGroups SubGroups(std::initializer_list<TSettingsSubGroup> groups)
{
    TSettingsSubGroups set = 0;
    for (const TSettingsSubGroup g : groups)
        set |= TSettingsSubGroups(1) << g;
    return set;
}

// The values of the invoicing product's settings, in the order of their file. The constructor of
// TMySettings gives them their defaults from the key table.
struct FvSettingsValues
{
    std::int32_t GUILanguage, DocsLanguage, DocsLanguage2;
    bool UseDocsLanguage2, EnforcePolishHeaders, EnforcePolishHeadersIfNeeded;
    std::int32_t DefaultCountry;
    bool DefaultCountryAutoSearch;
    std::int32_t CountryPrintMode, View, CustomersListView, FiscalHandler, FiscalPaymentMode;

    QString SellerName, SellerAddress;
    std::int32_t SellerCountry;
    QString SellerCorrespondenceAddress;
    std::int32_t SellerCorrespondenceCountry;
    QString SellerNIP;
    std::int32_t SellerNIPFormat = 0; // held in memory only
    QString SellerEORI, SellerKRS, SellerREGON, SellerBDO;
    std::int32_t SellerAddStateStr, SellerAddKsefTaxpayerPrefix;
    QString SellerPESEL, SellerPhone, SellerFax, SellerWebsite, SellerEmail, SellerIDNo,
        SellerIDIssuer;
    double SellerIDDate;
    std::int32_t SellerTaxPayerStatus;
    QString SellerGLN, ActualIssuerName1, ActualIssuerAddress1, ActualIssuerNIP1, ActualIssuerName2,
        ActualIssuerAddress2, ActualIssuerNIP2;
    bool UseActualIssuers;

    QString PlaceOfIssue;
    QString KsefFooter;
    std::int32_t InvoiceType, RRInvPrintedBy, Currency, Territoriality;
    bool ContinuousSale, PeriodicalSale, SkipUnspecificDateOfSale, RenderKsefAdditionalDescriptions,
        KsefNumbersMimicRender, KsefExchangeRateInclDenominator;
    std::int32_t PaymentMode, PaymentTiming, PaymentTimingCount;
    bool PaymentTimingAsDate, DelayedOwnership;
    double DiscountValue;
    std::int32_t DiscountType, PriceListId, PriceListRelation;
    bool CompensateVatRRFund;
    std::int32_t VatRRFund;
    bool ApproximateVatRRFund;
    std::int32_t MarginProcedure;
    double TaxRate, TaxRateRR, EuTransactionRate, ExportTransactionRate;
    bool TaxatedByCustomer, Isg, Oss;
    QString ProductUnit;
    std::int32_t InvoiceMode;
    bool Exempted, ReverseCharge;
    std::int32_t ExemptionTitle;
    QString ExemptionTitleDescription;
    bool SplitPayment, RenderProductGroups, RenderProcedures;
    std::int64_t DefaultProcedures; // the file keeps the low 32 bits
    bool ProductGroupsAutoAppend;

    bool ShowWelcomeScreen, TRHint, LGHint, FocusTransmissionHint, NipChangesHint, ContextMenusHint,
        GridNavigationHint, SerialNoTemplatesHint, AutonumberingHint, SpecimenHint, LayoutHint,
        InternationalHint, BackupHint, OnlineBackupHint, AutosaveHint, DocTranslHint, GUIHint,
        PdfHint, PaymentsHint, CyclicInvoicesHint, FiscalReceiptsNote, SettingsHint;

    std::int32_t CopyHeaders, CopyCount;
    bool CustomersAutoSave, ProductsAutoSave, ExchangeRatesAutoUpdate, DoAutobackup,
        CompressAutobackup;
    std::int32_t SeqNoMode;

    std::int32_t TaxationPeriod;
    bool ShowPaymentTerms, ShowOrderTerms, ShowAccountingInformation;
    std::int32_t PaymentOverdue;
    bool HilightOverduePayments;
    std::int32_t CompletionOverdue;
    bool HilightOverdueCompletions;

    QString ReportFontName;
    std::int32_t ReportFontSize, ReportMarginLeft, ReportMarginTop, ReportMarginRight,
        ReportMarginBottom;
    QString SalesReportFontName;
    std::int32_t SalesReportFontSize, SalesReportMarginLeft, SalesReportMarginTop,
        SalesReportMarginRight, SalesReportMarginBottom;
    QString StockTakingFontName;
    std::int32_t StockTakingFontSize, StockTakingMarginLeft, StockTakingMarginTop,
        StockTakingMarginRight, StockTakingMarginBottom;

    QString JpkFaTaxOffice, JpkFaFullName, JpkFaNIP, JpkFaREGON, JpkFaVoivodship, JpkFaCounty,
        JpkFaCommune, JpkFaStreet, JpkFaHouse, JpkFaFlat, JpkFaCity, JpkFaZip, JpkFaPost;

    bool StorePaymentInformation, PaymentsOnInvoice, CashAutoPaid, AccountAutoPaid,
        PaidInCashAutoPaid, AccountSettledAutoPaid, CompensationAutoPaid, CashOnDeliveryAutoPaid,
        CardAutoPaid, CheckqueAutoPaid, CreditAutoPaid, VoucherAutoPaid, OnlineAutoPaid,
        MobileAutoPaid, SkipAutoPaid;

    std::int32_t RemittanceType, RemittancePurpose, RemittancePaymentMode;
    bool RemittancePrintWithParent, RemittancePrintOnForm;
    std::int32_t RemittanceTop, RemittanceLeft, RemittanceCopyCount;
    bool RemittanceAutoCreate;
    std::int32_t RemittanceAutoCreateOption;
    bool PaymentReceiptPrintWithParent, PaymentReceiptAutoCreate;
    std::int32_t PaymentReceiptAutoCreateOption;

    std::int32_t ReminderAppointedDateCounter, ReminderAppointedDateTiming,
        ReminderRequestedPaymentDateMode, InterestNotePaymentMode, InterestNotePaymentCounter,
        InterestNotePaymentTiming;
    QString VindicationPlaceOfIssue;
    bool ReminderHideSerialNo;
    double VindicationSingleInterestRate;
    std::int32_t VindicationInterestMode;

    std::int32_t GDNHeader, GRNHeader;
    bool GRNIncludePurchasePrices;
    std::int32_t InventoryHistoryMode, InventoryHistoryItemLimit, OrderType, OrderStatus,
        OrderDocsLanguage, OrderDocsLanguage2;
    bool UseOrderDocsLanguage2;
    std::int32_t OrderCompletionDate, OrderItemStatus, OrderItemDispatchedStatus,
        OrderItemReturnedStatus, OrderStocksAvailability, OrderStocksAvailabilityOrdered,
        OrderStocksAvailabilitySupplies;

    // The certificate may carry its private key: never logged or shown.
    QString CertificateFile, CertificateContent, SignatureReason, SignatureLocation,
        SignatureContact;
    bool AutoOpenPDF;
    QString PDFMultipleSaveDirectory;

    std::int32_t SessionTimeout;

    bool ConfigureSMTP;
    QString EmailLogin;
    // The enciphered form the file holds, never the password (EmailPasswordText).
    QString EmailPassword;
    QString EmailFrom, EmailReplyTo, EmailDescriptiveName, EmailHost;
    std::int32_t EmailPort;
    bool EmailUseSSL, EmailReturnReceipt;
    std::int32_t EmailPriority, EmailSecurityOption;
    std::int32_t EmailEncoding = 0; // held in memory only
    QString EmailDefaultFontFace;
    std::int32_t EmailDefaultFontSize;

    bool KsefConfigure, KsefStoreSession;
    std::int32_t KsefMode, KsefCredentialType;
    // The four tokens hold their protected text form only (KsefSecret), never a token.
    QString KsefCredentialToken, KsefAccessCerFilePath, KsefAccessKeyFilePath,
        KsefOfflineCerFilePath, KsefOfflineKeyFilePath;
    std::int32_t KsefDemoCredentialType;
    QString KsefDemoCredentialToken, KsefDemoAccessCerFilePath, KsefDemoAccessKeyFilePath,
        KsefDemoOfflineCerFilePath, KsefDemoOfflineKeyFilePath, KsefStoredAccessToken;
    double KsefStoredAccessTokenValidity;
    QString KsefStoredRefreshToken;
    double KsefStoredRefreshTokenValidity;
    std::int32_t KsefStoredMode, KsefStoredContextType;
    QString KsefStoredContextId, KsefInvoiceFontName;
    std::int32_t KsefInvoiceFontSize, KsefInvoiceMarginTop, KsefInvoiceMarginBottom,
        KsefInvoiceMarginLeft, KsefInvoiceMarginRight;

    std::int32_t EmailDefaultTemplate = 0;
};

// What the two storage libraries' settings differ in. Both read and write the same key tables.
struct SettingsVariant
{
    const char16_t* ProductName;        // in the default page footer
    const char16_t* ProductWebsite;     // ends the default page footer
    const char16_t* LanguageSection;    // of "GUILanguage"
    const char16_t* SellerLocalSection; // of "StateCode", "KsefTaxpayerPrefix"
    // Sections such as "EMAIL" or a template's are read only when the file has them.
    bool ReadsPresentSectionsOnly;
    bool LegacyAccountsNeedFirstKey;
    bool CorrectsCertificatePath;
    // "GENERAL" auto-save and backup keys and the KSeF configuration keys.
    bool WritesProgramKeys;
    bool WarehouseNumbering; // numbering templates of orders, supplies and stock-taking
};
const SettingsVariant& InvoicingSettingsVariant();  // billvault's bw.ini
const SettingsVariant& StockvaultSettingsVariant(); // stockvault's wmclient.ini

// The invoicing product's settings with their document templates and template lists. The
// storage libraries create it with its defaults; they never load or save it.
class TMySettings : public TAppSettingsBase, public FvSettingsValues
{
public:
    explicit TMySettings(const SettingsVariant& variant = InvoicingSettingsVariant());
    ~TMySettings() override;

    const SettingsVariant& Variant() const { return FVariant; }
    TSettingsSubGroups SubGroupsOfLastSave() const { return FSubGroups; }

    // The base's forms write every group; these write the given groups only (the empty set:
    // all). The file is replaced atomically and readable by the user alone; sections and keys
    // the save does not touch stay as the file held them.
    void SaveToFile(const QString& path);
    void SaveToFile(const QString& path, TSettingsSubGroups subGroups);
    void SaveToStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream, TSettingsSubGroups subGroups);
    void AsStrings(TStringList& list);
    void AsStrings(TStringList& list, TSettingsSubGroups subGroups);
    QString AsString();
    QString AsString(TSettingsSubGroups subGroups);

    // The twenty hints are marked shown; the two notes keep their state. Saves nothing.
    void SetHintsAsShown();
    QString GetKsefDefaultContextId() const { return SellerNIP; }

    QString GetDefaultAdFooter() const { return FFooterRule.DefaultAdFooter; }
    virtual QString GetDefaultReminderForeText() const;
    virtual QString GetDefaultReminderAfterText() const;
    virtual QString GetDefaultDemandForeText() const;
    virtual QString GetDefaultDemandAfterText() const;
    virtual QString GetDefaultInterestNoteForeText() const;
    virtual void SetDefaultReminderTemplateAttributes(TReminderTemplate& t) const;
    virtual void SetDefaultDemandTemplateAttributes(TReminderTemplate& t) const;
    virtual void SetDefaultInterestNoteTemplateAttributes(TInterestNoteTemplate& t) const;
    virtual void SetDefaultAccountingNoteTemplateAttributes(TAccountingNoteTemplate& t) const;
    virtual void SetDefaultOrderTemplateAttributes(TOrderTemplate& t) const;
    virtual void
    SetDefaultGoodsDispatchedNoteTemplateAttributes(TGoodsDispatchedNoteTemplate& t) const;
    virtual void SetDefaultGoodsReceivedNoteTemplateAttributes(TGoodsReceivedNoteTemplate& t) const;

    // The mail password in clear, wiped when the caller lets it go; empty when none is stored.
    // Both throw EInvalidOperation while no settings cipher is installed.
    SecretBytes EmailPasswordText() const;
    void SetEmailPasswordText(QByteArrayView password);
    // A KSeF token in clear; field is one of the four token fields (else EArgumentException).
    // A stored form that does not open (another machine's key) reads as empty.
    QString KsefSecret(QString FvSettingsValues::*field) const;
    // Throws EInvalidOperation when the token cannot be protected.
    void SetKsefSecret(QString FvSettingsValues::*field, const QString& token);

    // Old-form seller accounts, held only while a file is read; and remarks read from old keys.
    const QStringList& SellerAccounts() const { return FSellerAccounts; }
    const QStringList& DocumentRemarks() const { return FDocumentRemarks; }
    TSeqNoTemplates& SeqNoTemplates() const { return *FSeqNoTemplates; }
    TMessageTemplates& EmailTemplates() const { return *FEmailTemplates; }
    TInvoiceTemplate& InvoiceTemplate() const { return *FInvoiceTemplate; }
    TReminderTemplate& ReminderTemplate() const { return *FReminderTemplate; }
    TReminderTemplate& DemandTemplate() const { return *FDemandTemplate; }
    TInterestNoteTemplate& InterestNoteTemplate() const { return *FInterestNoteTemplate; }
    TAccountingNoteTemplate& AccountingNoteTemplate() const { return *FAccountingNoteTemplate; }
    TOrderTemplate& OrderTemplate() const { return *FOrderTemplate; }
    TGoodsDispatchedNoteTemplate& GoodsDispatchedNoteTemplate() const
    {
        return *FGoodsDispatchedNoteTemplate;
    }
    TGoodsReceivedNoteTemplate& GoodsReceivedNoteTemplate() const
    {
        return *FGoodsReceivedNoteTemplate;
    }
    TCustomFieldTemplates& SellerCustomFields() const { return *FSellerCustomFields; }
    TDefaultRemarks& DefaultRemarks() const { return *FDefaultRemarks; }
    TThirdPartyTemplates& SellerThirdParties() const { return *FSellerThirdParties; }
    TAuthorizedPartyTemplates& SellerAuthorizedParties() const { return *FSellerAuthorizedParties; }
    TKsefAdditionalDescriptionTemplates& KsefAdditionalDescriptionTemplates() const
    {
        return *FKsefAdditionalDescriptionTemplates;
    }
    TBankAccountTemplates& BankAccountTemplates() const { return *FBankAccountTemplates; }

    // Where the tables put each key: how many load steps read it and how many save blocks write
    // it, and the sub-group of its block (none: written whatever the groups).
    struct KeyPlacement
    {
        QString Section;
        QString Key;
        int LoadSteps = 0;
        int SaveBlocks = 0;
        std::optional<TSettingsSubGroup> SubGroup;
    };
    static std::vector<KeyPlacement> KeyPlacements();

    // The read-only defaults of the e-invoice printout.
    static constexpr const char16_t* kKsefInvoiceDefaultFontName = u"Arial";
    static constexpr std::int32_t kKsefInvoiceDefaultFontSize = 8;
    static constexpr std::int32_t kKsefInvoiceDefaultMargin = 15;

protected:
    void DoLoad(TCustomIniFile& iniFile) override;
    void DoSave(TCustomIniFile& iniFile) override;
    // A copy of the values, templates and lists themselves.
    std::function<void()> KeepValues() override;

private:
    void SetDefaultInvoiceTemplateAttributes();
    struct Engine; // the key tables, the load order, the save blocks and the hooks
    friend struct Engine;

    const SettingsVariant& FVariant;
    AdFooterRule FFooterRule;
    TSettingsSubGroups FSubGroups = 0;
    QStringList FSellerAccounts;
    QStringList FDocumentRemarks;
    std::unique_ptr<TInvoiceTemplate> FInvoiceTemplate;
    std::unique_ptr<TReminderTemplate> FReminderTemplate;
    std::unique_ptr<TReminderTemplate> FDemandTemplate;
    std::unique_ptr<TInterestNoteTemplate> FInterestNoteTemplate;
    std::unique_ptr<TAccountingNoteTemplate> FAccountingNoteTemplate;
    std::unique_ptr<TOrderTemplate> FOrderTemplate;
    std::unique_ptr<TGoodsDispatchedNoteTemplate> FGoodsDispatchedNoteTemplate;
    std::unique_ptr<TGoodsReceivedNoteTemplate> FGoodsReceivedNoteTemplate;
    std::unique_ptr<TSeqNoTemplates> FSeqNoTemplates;
    std::unique_ptr<TMessageTemplates> FEmailTemplates;
    std::unique_ptr<TCustomFieldTemplates> FSellerCustomFields;
    std::unique_ptr<TDefaultRemarks> FDefaultRemarks;
    std::unique_ptr<TThirdPartyTemplates> FSellerThirdParties;
    std::unique_ptr<TAuthorizedPartyTemplates> FSellerAuthorizedParties;
    std::unique_ptr<TKsefAdditionalDescriptionTemplates> FKsefAdditionalDescriptionTemplates;
    std::unique_ptr<TBankAccountTemplates> FBankAccountTemplates;
};

// The process's invoicing settings, made with their defaults on the first call.
TMySettings& Settings();
// Replaces them by a new object with the defaults; the old one and all it owned are gone.
TMySettings& RecreateSettings();

} // namespace Invoicing
