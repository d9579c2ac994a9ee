#pragma once

#include "AppSettingsBase.h"
#include "BookViews.h"
#include "PageLayoutParams.h"
#include "SeqNoTemplates.h"
#include "WindowPlacements.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

// The values of the main program's settings, read and written as plain members. Defaults are
// those of a new company.
struct MySettingsValues
{
    std::int32_t View = 0;
    bool CompanyPartnership = false;
    QString CompanyFirstName, CompanyLastName, CompanyFullName, CompanyVatid, CompanyRegon,
        CompanyPesel;
    double CompanyBirthDate = 0;
    QString CompanyState, CompanyVoivodship, CompanyCounty, CompanyCommune, CompanyStreet,
        CompanyHouse, CompanyFlat, CompanyCity, CompanyZip, CompanyPost, CompanyEmail, CompanyPhone;
    QString Vat7TaxOffice, Vat7FirstName, Vat7LastName, Vat7Phone, Vat7Email;
    QString JpkPkpirTaxOffice;
    QString JpkV7TaxOffice, JpkV7Phone, JpkV7Email;
    // The JPK_V7 source last chosen: 0 the revenue-and-expense books, 1 the lump-sum records.
    std::int32_t JpkV7BooksKind = 0;
    // The month the period dialogs were last confirmed on, and the books' last month with entries
    // at that time, each as year × 100 + month (0 for none); section "DECLARATIONS".
    std::int32_t ChosenReportMonth = 0, EntriesAtChosenReportMonth = 0;
    std::uint32_t BookItemSalesAccount = 1;
    std::uint32_t BookItemPurchaseAccount = 6;
    std::uint32_t BookItemSalesVatQualification = 1;
    std::uint32_t BookItemPurchaseVatQualification = 1024;
    std::uint32_t BookItemVatSalesType = 1;
    double BookItemVatRate = 23.0;
    std::uint32_t EwBookItemSalesVatQualification = 1;
    std::uint32_t EwBookItemPurchaseVatQualification = 1024;
    std::uint32_t EwBookItemVatSalesType = 1;
    double EwBookItemVatRate = 23.0;
    bool EwVatPurchaseSkipInBook = true;
    QString ReportFontName = QStringLiteral("Arial");
    std::int32_t ReportFontSize = 9;
    std::uint32_t ReportMarginLeft = 20, ReportMarginTop = 20, ReportMarginRight = 20,
                  ReportMarginBottom = 20;
    QString VatRegisterFontName = QStringLiteral("Times New Roman");
    std::int32_t VatRegisterFontSize = 7;
    std::uint32_t VatRegisterMarginLeft = 10, VatRegisterMarginTop = 10,
                  VatRegisterMarginRight = 10, VatRegisterMarginBottom = 10;
    bool DoAutobackup = true;
    bool CompressAutobackup = false;
    bool CustomersAutoSave = true;
    QString FvDirectory;
    QString FvServerPath = QStringLiteral("localhost");
    std::uint32_t FvServerPort = 4501;
    bool FvServerUseSSL = false;
    std::uint32_t FvApp = 15;
    bool KsefConfigure = false;
    bool KsefStoreSession = true;
    std::int32_t KsefMode = 2;
    std::int32_t KsefCredentialType = 1;
    // The four tokens below hold the protected text form only (ProtectText), never a token.
    QString KsefCredentialToken;
    QString KsefAccessCerFilePath, KsefAccessKeyFilePath, KsefOfflineCerFilePath,
        KsefOfflineKeyFilePath;
    std::int32_t KsefDemoCredentialType = 1;
    QString KsefDemoCredentialToken;
    QString KsefDemoAccessCerFilePath, KsefDemoAccessKeyFilePath, KsefDemoOfflineCerFilePath,
        KsefDemoOfflineKeyFilePath;
    QString KsefStoredAccessToken;
    double KsefStoredAccessTokenValidity = 0;
    QString KsefStoredRefreshToken;
    double KsefStoredRefreshTokenValidity = 0;
    std::int32_t KsefStoredMode = 2; // 1 test, 2 demo, 3 production
    std::int32_t KsefStoredContextType = 1;
    QString KsefStoredContextId;
    bool ShowWelcomeScreen = true, ShowTRHint = true, ShowFVHint = true, ShowBackupHint = true,
         ShowOnlineBackupHint = true, ShowAutonumberingHint = true, ShowGUIHint = true;
    std::uint32_t SeqNoMode = 0;
    // The sizes the user gave the resizable windows, section "WINDOWS".
    TWindowPlacements WindowPlacements;
    // The month and view each book was left on, section "BOOKVIEWS".
    TBookViews BookViews;
};

// The main program's settings of one company, kept in its lg.ini. Unlike the base, it writes no
// header unless asked.
class TMySettings : public TAppSettingsBase, public MySettingsValues
{
public:
    TMySettings();
    ~TMySettings() override;

    TSeqNoTemplates& SeqNoTemplates() const { return *FSeqNoTemplates; }
    TPageLayoutParams& InternalReceiptLayout() const { return *FInternalReceiptLayout; }
    TBookLayoutParams& BookLayout() const { return *FBookLayout; }
    TEwBookLayoutParams& EwBookLayout() const { return *FEwBookLayout; }
    TFixedAssetsLayoutParams& FixedAssetsLayout() const { return *FFixedAssetsLayout; }
    TPageLayoutParams& EquipmentLayout() const { return *FEquipmentLayout; }
    TPageLayoutParams& BookSummaryLayout() const { return *FBookSummaryLayout; }
    TCashRegisterLayoutParams& CashRegisterLayout() const { return *FCashRegisterLayout; }

    // A first, last or full name is filled in.
    bool CompanyDataFilled() const;
    // The full name of a partnership; of a person the full name unless blank, else first and
    // last name.
    QString CompanyDescriptiveName() const;
    QString KsefDefaultContextId() const { return CompanyVatid; }

    // The KSeF tokens in clear. The settings hold only their protected form; field is one of
    // KsefCredentialToken, KsefDemoCredentialToken, KsefStoredAccessToken,
    // KsefStoredRefreshToken (else EArgumentException). An empty token is stored empty.
    // A stored form that no longer opens (another machine's key) reads as empty.
    QString KsefSecret(QString MySettingsValues::*field) const;
    // Throws EInvalidOperation when the token cannot be protected (the key cannot be made).
    void SetKsefSecret(QString MySettingsValues::*field, const QString& token);

protected:
    void DoLoad(TCustomIniFile& iniFile) override;
    void DoSave(TCustomIniFile& iniFile) override;
    // A copy of the values, the numbering templates and the layouts themselves.
    std::function<void()> KeepValues() override;

private:
    // The seven layouts with their sections, in file order.
    std::array<std::pair<const char16_t*, TPageLayoutParams*>, 7> Layouts() const;

    std::unique_ptr<TSeqNoTemplates> FSeqNoTemplates;
    std::unique_ptr<TPageLayoutParams> FInternalReceiptLayout;
    std::unique_ptr<TBookLayoutParams> FBookLayout;
    std::unique_ptr<TEwBookLayoutParams> FEwBookLayout;
    std::unique_ptr<TFixedAssetsLayoutParams> FFixedAssetsLayout;
    std::unique_ptr<TPageLayoutParams> FEquipmentLayout;
    std::unique_ptr<TPageLayoutParams> FBookSummaryLayout;
    std::unique_ptr<TCashRegisterLayoutParams> FCashRegisterLayout;
};

// The process's settings object, made with its defaults on the first call.
TMySettings& Settings();
// Replaces it by a new object with the defaults; loads nothing.
void RecreateSettings();

// Whether an INI text offered as the program's settings, with no list of its sections (a
// settings file, an archive of an earlier version), is whole: every section this version writes
// is there and the last one ends whole, those of one key per item with as many items as they
// count. A text of an earlier version may lack keys this one added (they keep their defaults);
// one of the form that wrote the counted sections only when they held something, and without a
// count, ends with the last key of the section before them.
bool HoldsEverySettingsSection(const TCustomIniFile& text);

// A key appended to the end of a section as a later version would append one, written with
// value; none while Section is empty. For the tests that stand for such a build.
struct TAppendedSettingsKey
{
    QString Section;
    QString Name;
    QString Value;
};
TAppendedSettingsKey& AppendedSettingsKey();
