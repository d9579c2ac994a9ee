/*
 * Loads and saves the main program's settings by walking one table that ties each section and key
 * name to a member of MySettingsValues. The member's type picks the read or write call, and the
 * row's rule corrects what was read. Numbering templates, page layouts, window sizes and book
 * views handle their own sections, after the plain keys on loading and in a slightly different
 * order on saving. HoldsEverySettingsSection relies on that saving order: it saves a default
 * object to learn which sections a whole text must have. One object serves the process through
 * Settings() until RecreateSettings() replaces it.
 */
#include "AppSettings.h"

#include "CountedSections.h"
#include "DBSafeIniFiles.h"
#include "DataProtection.h"
#include "Exception.h"
#include "KsefSecretFields.h"
#include "Stream.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using V = MySettingsValues;
using Field =
    std::variant<std::int32_t V::*, std::uint32_t V::*, bool V::*, double V::*, QString V::*>;

// The rules act on reading only; WriteKey stores a member just as it stands.
enum class Check
{
    None,
    Range,     // outside Min..Max becomes Fallback
    EvenRange, // also an odd value becomes Fallback
    Trim,      // texts: blanks around are dropped
    FloatText  // date-times read as text with SafeIniStrToFloat
};

// Min, Max and Fallback count only under Range and EvenRange; with the other rules they stay 0 and
// are ignored.
struct Key
{
    const char16_t* Section;
    const char16_t* Name;
    Field Member;
    Check Rule = Check::None;
    std::int64_t Min = 0, Max = 0, Fallback = 0;
};

// The lower limit doubles as the fallback, which need not be the member's default:
// BookItemPurchaseAccount starts as 6 and keeps 6 when its key is missing, but a stored 9 lies
// outside 1..6 and becomes 1.
constexpr Key Range(const char16_t* section, const char16_t* name, Field member, std::int64_t min,
                    std::int64_t max)
{
    return {section, name, member, Check::Range, min, max, min};
}

// The fallback 1 is itself odd, so a stored 1 survives by being replaced with 1. With limits 1 and
// 1024, 6 stays 6, while 3 (odd) and 1026 (too large) both become 1.
constexpr Key Even(const char16_t* section, const char16_t* name, Field member, std::int64_t min,
                   std::int64_t max)
{
    return {section, name, member, Check::EvenRange, min, max, min};
}

// Every key of lg.ini but the templates and layouts, in reading order. Writing moves
// "SEQNOS"/"Mode" (and the templates after it) in front of "BILLWISE".
const Key kKeys[] = {
    Range(u"GENERAL", u"View", &V::View, 0, 1),
    {u"COMPANY", u"Partnership", &V::CompanyPartnership},
    {u"COMPANY", u"FirstName", &V::CompanyFirstName},
    {u"COMPANY", u"LastName", &V::CompanyLastName},
    {u"COMPANY", u"FullName", &V::CompanyFullName},
    {u"COMPANY", u"Vatid", &V::CompanyVatid},
    {u"COMPANY", u"Regon", &V::CompanyRegon},
    {u"COMPANY", u"Pesel", &V::CompanyPesel},
    {u"COMPANY", u"BirthDate", &V::CompanyBirthDate},
    {u"COMPANY", u"State", &V::CompanyState},
    {u"COMPANY", u"Voivodship", &V::CompanyVoivodship},
    {u"COMPANY", u"County", &V::CompanyCounty},
    {u"COMPANY", u"Commune", &V::CompanyCommune},
    {u"COMPANY", u"Street", &V::CompanyStreet},
    {u"COMPANY", u"House", &V::CompanyHouse},
    {u"COMPANY", u"Flat", &V::CompanyFlat},
    {u"COMPANY", u"City", &V::CompanyCity},
    {u"COMPANY", u"Zip", &V::CompanyZip},
    {u"COMPANY", u"Post", &V::CompanyPost},
    {u"COMPANY", u"Email", &V::CompanyEmail},
    {u"COMPANY", u"Phone", &V::CompanyPhone},
    {u"DECLARATIONS", u"Vat7TaxOffice", &V::Vat7TaxOffice},
    {u"DECLARATIONS", u"Vat7FirstName", &V::Vat7FirstName},
    {u"DECLARATIONS", u"Vat7LastName", &V::Vat7LastName},
    {u"DECLARATIONS", u"Vat7Phone", &V::Vat7Phone},
    {u"DECLARATIONS", u"Vat7Email", &V::Vat7Email},
    {u"DECLARATIONS", u"ChosenReportMonth", &V::ChosenReportMonth},
    {u"DECLARATIONS", u"ReportMonthEntries", &V::EntriesAtChosenReportMonth},
    {u"JPK_PKPIR", u"JpkPkpirTaxOffice", &V::JpkPkpirTaxOffice},
    {u"JPK_V7", u"JpkV7TaxOffice", &V::JpkV7TaxOffice},
    {u"JPK_V7", u"JpkV7Phone", &V::JpkV7Phone},
    {u"JPK_V7", u"JpkV7Email", &V::JpkV7Email},
    Range(u"JPK_V7", u"JpkV7BooksKind", &V::JpkV7BooksKind, 0, 1),
    Range(u"BOOKS", u"BookItemSalesAccount", &V::BookItemSalesAccount, 1, 6),
    Range(u"BOOKS", u"BookItemPurchaseAccount", &V::BookItemPurchaseAccount, 1, 6),
    Even(u"BOOKS", u"BookItemSalesVatQualification", &V::BookItemSalesVatQualification, 1, 1024),
    Even(u"BOOKS", u"BookItemPurchaseVatQualification", &V::BookItemPurchaseVatQualification, 1,
         1024),
    Range(u"BOOKS", u"BookItemVatSalesType", &V::BookItemVatSalesType, 1, 3),
    {u"BOOKS", u"BookItemVatRate", &V::BookItemVatRate},
    Even(u"EWBOOKS", u"EwBookItemSalesVatQualification", &V::EwBookItemSalesVatQualification, 1,
         1024),
    Even(u"EWBOOKS", u"EwBookItemPurchaseVatQualification", &V::EwBookItemPurchaseVatQualification,
         1, 1024),
    Range(u"EWBOOKS", u"EwBookItemVatSalesType", &V::EwBookItemVatSalesType, 1, 3),
    {u"EWBOOKS", u"EwBookItemVatRate", &V::EwBookItemVatRate},
    {u"EWBOOKS", u"EwVatPurchaseSkipInBook", &V::EwVatPurchaseSkipInBook},
    {u"REPORTS", u"ReportFontName", &V::ReportFontName},
    {u"REPORTS", u"ReportFontSize", &V::ReportFontSize},
    {u"REPORTS", u"ReportMarginLeft", &V::ReportMarginLeft},
    {u"REPORTS", u"ReportMarginTop", &V::ReportMarginTop},
    {u"REPORTS", u"ReportMarginRight", &V::ReportMarginRight},
    {u"REPORTS", u"ReportMarginBottom", &V::ReportMarginBottom},
    {u"REPORTS", u"VatRegisterFontName", &V::VatRegisterFontName},
    Range(u"REPORTS", u"VatRegisterFontSize", &V::VatRegisterFontSize, 1, 10),
    {u"REPORTS", u"VatRegisterMarginLeft", &V::VatRegisterMarginLeft},
    {u"REPORTS", u"VatRegisterMarginTop", &V::VatRegisterMarginTop},
    {u"REPORTS", u"VatRegisterMarginRight", &V::VatRegisterMarginRight},
    {u"REPORTS", u"VatRegisterMarginBottom", &V::VatRegisterMarginBottom},
    {u"GENERAL", u"DoAutobackup", &V::DoAutobackup},
    {u"GENERAL", u"CompressAutobackup", &V::CompressAutobackup},
    {u"GENERAL", u"CustomersAutoSave", &V::CustomersAutoSave},
    {u"BILLWISE", u"Directory", &V::FvDirectory},
    {u"BILLWISE", u"ServerPath", &V::FvServerPath},
    {u"BILLWISE", u"ServerPort", &V::FvServerPort},
    {u"BILLWISE", u"UseSSL", &V::FvServerUseSSL},
    {u"BILLWISE", u"App", &V::FvApp},
    {u"KSEF", u"KsefConfigure", &V::KsefConfigure},
    {u"KSEF", u"KsefStoreSession", &V::KsefStoreSession},
    Range(u"KSEF", u"KsefMode", &V::KsefMode, 2, 3),
    Range(u"KSEF", u"KsefCredentialType", &V::KsefCredentialType, 1, 2),
    {u"KSEF", u"KsefCredentialToken", &V::KsefCredentialToken, Check::Trim},
    {u"KSEF", u"KsefAccessCerFilePath", &V::KsefAccessCerFilePath, Check::Trim},
    {u"KSEF", u"KsefAccessKeyFilePath", &V::KsefAccessKeyFilePath, Check::Trim},
    {u"KSEF", u"KsefOfflineCerFilePath", &V::KsefOfflineCerFilePath, Check::Trim},
    {u"KSEF", u"KsefOfflineKeyFilePath", &V::KsefOfflineKeyFilePath, Check::Trim},
    Range(u"KSEF", u"KsefDemoCredentialType", &V::KsefDemoCredentialType, 1, 2),
    {u"KSEF", u"KsefDemoCredentialToken", &V::KsefDemoCredentialToken, Check::Trim},
    {u"KSEF", u"KsefDemoAccessCerFilePath", &V::KsefDemoAccessCerFilePath, Check::Trim},
    {u"KSEF", u"KsefDemoAccessKeyFilePath", &V::KsefDemoAccessKeyFilePath, Check::Trim},
    {u"KSEF", u"KsefDemoOfflineCerFilePath", &V::KsefDemoOfflineCerFilePath, Check::Trim},
    {u"KSEF", u"KsefDemoOfflineKeyFilePath", &V::KsefDemoOfflineKeyFilePath, Check::Trim},
    {u"KSEF", u"KsefStoredAccessToken", &V::KsefStoredAccessToken, Check::Trim},
    {u"KSEF", u"KsefStoredAccessTokenValidity", &V::KsefStoredAccessTokenValidity,
     Check::FloatText},
    {u"KSEF", u"KsefStoredRefreshToken", &V::KsefStoredRefreshToken, Check::Trim},
    {u"KSEF", u"KsefStoredRefreshTokenValidity", &V::KsefStoredRefreshTokenValidity,
     Check::FloatText},
    // 1 (test) is a mode the e-invoicing client records, so it is kept; others fall back to demo.
    {u"KSEF", u"KsefStoredMode", &V::KsefStoredMode, Check::Range, 1, 3, 2},
    Range(u"KSEF", u"KsefStoredContextType", &V::KsefStoredContextType, 1, 3),
    {u"KSEF", u"KsefStoredContextId", &V::KsefStoredContextId, Check::Trim},
    {u"HINTS", u"Welcome", &V::ShowWelcomeScreen},
    {u"HINTS", u"TR", &V::ShowTRHint},
    {u"HINTS", u"FV", &V::ShowFVHint},
    {u"HINTS", u"Backup", &V::ShowBackupHint},
    {u"HINTS", u"OnlineBackup", &V::ShowOnlineBackupHint},
    {u"HINTS", u"Autonumbering", &V::ShowAutonumberingHint},
    {u"HINTS", u"GUI", &V::ShowGUIHint},
    Range(u"SEQNOS", u"Mode", &V::SeqNoMode, 0, 2),
};

// Compares in 64 bits so that large unsigned values are not taken for negative ones: a stored -1
// in an unsigned key arrives as 4294967295, exceeds Max and gives Fallback.
template <typename T> T Checked(T value, const Key& key)
{
    const auto wide = std::int64_t(value);
    const bool outside = wide < key.Min || wide > key.Max;
    const bool odd = key.Rule == Check::EvenRange && wide % 2 != 0;
    return (key.Rule == Check::Range || key.Rule == Check::EvenRange) && (outside || odd)
               ? T(key.Fallback)
               : value;
}

// The member's present value is passed as the default, so a key missing from the file leaves the
// member unchanged. On a new object that is the default declared in MySettingsValues.
void ReadKey(const TCustomIniFile& ini, V& values, const Key& key)
{
    const QString section = SettingsName(key.Section);
    const QString name = SettingsName(key.Name);
    std::visit(
        [&](auto member) {
            auto& field = values.*member;
            using T = std::decay_t<decltype(field)>;
            // The branches must be chosen at compile time, since the lambda is instantiated for
            // every member type in Field and a text read would not compile for a number.
            if constexpr (std::is_same_v<T, QString>) {
                field = ini.ReadString(section, name, field);
                if (key.Rule == Check::Trim)
                    field = field.trimmed();
            } else if constexpr (std::is_same_v<T, double>) {
                // The text route needs a text default, so the present value is converted with
                // SafeIniFloatToStr and comes back through SafeIniStrToFloat when the key is
                // missing.
                field =
                    key.Rule == Check::FloatText
                        ? SafeIniStrToFloat(ini.ReadString(section, name, SafeIniFloatToStr(field)))
                        : ini.ReadFloat(section, name, field);
            } else if constexpr (std::is_same_v<T, bool>) {
                field = ini.ReadBool(section, name, field);
            } else {
                // Unsigned values travel as their 32-bit pattern, as the file has always held them.
                field = Checked(T(ini.ReadInteger(section, name, std::int32_t(field))), key);
            }
        },
        key.Member);
}

// The cast to 32 bits loses nothing for unsigned members: 3000000000 is written as -1294967296,
// and ReadKey's conversion back to the unsigned type restores 3000000000.
void WriteKey(TCustomIniFile& ini, const V& values, const Key& key)
{
    const QString section = SettingsName(key.Section);
    const QString name = SettingsName(key.Name);
    std::visit(
        [&](auto member) {
            const auto& field = values.*member;
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, QString>)
                ini.WriteString(section, name, field);
            else if constexpr (std::is_same_v<T, double>)
                ini.WriteFloat(section, name, field);
            else if constexpr (std::is_same_v<T, bool>)
                ini.WriteBool(section, name, field);
            else
                ini.WriteInteger(section, name, std::int32_t(field));
        },
        key.Member);
}

// Must match the section name used in kKeys, because DoSave finds the numbering rows by comparing
// with it.
const QString kSeqNosSection = QStringLiteral("SEQNOS");
const QString kWindowsSection = QStringLiteral("WINDOWS");
const QString kBookViewsSection = QStringLiteral("BOOKVIEWS");
// Texts with this key always hold the counted sections: earlier ones wrote them only when
// something was kept there, and without a count.
const QString kFormSection = QStringLiteral("GENERAL");
const QString kFormKey = QStringLiteral("SettingsForm");
// The check accepts this number or a higher one as the counted form; a text without the key reads
// as 0 and is judged by the older rules.
constexpr int kCountedSectionsForm = 2;

// A section that is not in the table gives 0, which would make DoSave put the numbering in front
// of the very first key.
std::size_t FirstKeyOf(QStringView section)
{
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        if (QStringView(kKeys[i].Section) == section)
            return i;
    return 0;
}
// Has to stay below kKeys, since objects in one source file are initialised in the order of their
// definitions.
const std::size_t kFirstBillwiseKey = FirstKeyOf(u"BILLWISE");

bool IsSection(const Key& key, QStringView section)
{
    return QStringView(key.Section) == section;
}

} // namespace

// Creates every owned part at once, so the accessors can dereference their pointers without a
// test.
TMySettings::TMySettings()
    : FSeqNoTemplates(std::make_unique<TSeqNoTemplates>()),
      FInternalReceiptLayout(std::make_unique<TPageLayoutParams>()),
      FBookLayout(std::make_unique<TBookLayoutParams>()),
      FEwBookLayout(std::make_unique<TEwBookLayoutParams>()),
      FFixedAssetsLayout(std::make_unique<TFixedAssetsLayoutParams>()),
      FEquipmentLayout(std::make_unique<TPageLayoutParams>()),
      FBookSummaryLayout(std::make_unique<TPageLayoutParams>()),
      FCashRegisterLayout(std::make_unique<TCashRegisterLayoutParams>())
{
    FLazyWrite = false;
    FIncludeHeader = false;
    // A new object already has the default templates, so saving one that was never loaded passes
    // them to the file as well.
    AddDefaultSeqNoTemplates(*FSeqNoTemplates);
}

TMySettings::~TMySettings() = default;

// The pointers stay owned by this object. The order is the order of the sections in the file, and
// KeepValues also pairs its copies with the layouts by index, so it must be the same on every
// call.
std::array<std::pair<const char16_t*, TPageLayoutParams*>, 7> TMySettings::Layouts() const
{
    return {{{u"INTERNALRECEIPTLAYOUT", FInternalReceiptLayout.get()},
             {u"BOOKLAYOUT", FBookLayout.get()},
             {u"EWBOOKLAYOUT", FEwBookLayout.get()},
             {u"FIXEDASSETSLAYOUT", FFixedAssetsLayout.get()},
             {u"EQUIPMENTLAYOUT", FEquipmentLayout.get()},
             {u"BOOKSUMMARYLAYOUT", FBookSummaryLayout.get()},
             {u"CASHREGISTERLAYOUT", FCashRegisterLayout.get()}}};
}

// Members change one after another, so an exception midway leaves the earlier ones already
// replaced; a function obtained from KeepValues beforehand can put them back.
void TMySettings::DoLoad(TCustomIniFile& iniFile)
{
    for (const Key& key : kKeys)
        ReadKey(iniFile, *this, key);
    FSeqNoTemplates->LoadFromIni(iniFile, kSeqNosSection, AppSettingsEscaping());
    for (const auto& [section, layout] : Layouts())
        layout->LoadFromIni(iniFile, SettingsName(section));
    WindowPlacements.LoadFromIni(iniFile, kWindowsSection);
    BookViews.LoadFromIni(iniFile, kBookViewsSection);
}

// The returned function holds this as a plain pointer and must not be called after the object is
// destroyed.
std::function<void()> TMySettings::KeepValues()
{
    struct Kept
    {
        MySettingsValues Values;
        TSeqNoTemplates SeqNoTemplates;
        std::vector<std::unique_ptr<TPageLayoutParams>> Layouts;
    };
    // Shared because std::function requires a copyable callable, while Kept holds unique pointers
    // and cannot be copied.
    auto kept = std::make_shared<Kept>();
    // Copies only the MySettingsValues part of the object, which includes the window placements
    // and book views; the templates and layouts sit behind pointers and need the separate copies
    // below.
    kept->Values = *this;
    kept->SeqNoTemplates.Copy(*FSeqNoTemplates);
    for (const auto& [section, layout] : Layouts())
        kept->Layouts.push_back(layout->Prolifer());
    return [this, kept] {
        static_cast<MySettingsValues&>(*this) = kept->Values;
        FSeqNoTemplates->Copy(kept->SeqNoTemplates);
        // Assigns into the existing layouts instead of swapping pointers, so references handed out
        // by BookLayout() and its siblings stay valid.
        const auto layouts = Layouts();
        for (std::size_t i = 0; i < layouts.size(); ++i)
            layouts[i].second->Assign(*kept->Layouts[i]);
    };
}

void TMySettings::DoSave(TCustomIniFile& iniFile)
{
    // Written on every save, even when no window size or book view is kept, so that the check can
    // demand the counted sections of any text carrying this mark.
    iniFile.WriteInteger(kFormSection, kFormKey, kCountedSectionsForm);
    // The numbering section goes before "BILLWISE", unlike its place in the reading order.
    for (const Key& key : kKeys) {
        // These rows stand at the end of the table and have already been written in front of
        // "BILLWISE" when the loop reaches them; without the skip they would be written twice.
        if (IsSection(key, kSeqNosSection))
            continue;
        // Comparing addresses matches a single row, so the numbering is written once although five
        // rows belong to "BILLWISE".
        if (&key == &kKeys[kFirstBillwiseKey]) {
            for (const Key& seqNo : kKeys)
                if (IsSection(seqNo, kSeqNosSection))
                    WriteKey(iniFile, *this, seqNo);
            FSeqNoTemplates->SaveToIni(iniFile, kSeqNosSection, AppSettingsEscaping());
        }
        WriteKey(iniFile, *this, key);
    }
    // HoldsEverySettingsSection saves through here too, so while a key is set with a section of
    // its own, that section is also demanded of the texts it checks.
    if (const TAppendedSettingsKey& appended = AppendedSettingsKey(); !appended.Section.isEmpty())
        iniFile.WriteString(appended.Section, appended.Name, appended.Value);
    for (const auto& [section, layout] : Layouts())
        layout->SaveToIni(iniFile, SettingsName(section));
    // These two must remain last: for texts of the older form, the check takes the section before
    // them as the end of the file.
    WindowPlacements.SaveToIni(iniFile, kWindowsSection);
    BookViews.SaveToIni(iniFile, kBookViewsSection);
}

bool TMySettings::CompanyDataFilled() const
{
    return !CompanyFirstName.isEmpty() || !CompanyLastName.isEmpty() || !CompanyFullName.isEmpty();
}

// A partnership gets its full name even if that is empty. For a person the final trim removes the
// joining space when one part is missing: an empty first name and the last name "Nowak" give
// "Nowak", and two empty names give an empty text.
QString TMySettings::CompanyDescriptiveName() const
{
    if (CompanyPartnership || !CompanyFullName.trimmed().isEmpty())
        return CompanyFullName;
    return (CompanyFirstName + u' ' + CompanyLastName).trimmed();
}

QString TMySettings::KsefSecret(QString MySettingsValues::*field) const
{
    return KsefSecretOf<MySettingsValues>(*this, field);
}

// Tokens have to be set through here and not by assigning the member, because WriteKey stores
// whatever text the member holds and would put a clear token in the file.
void TMySettings::SetKsefSecret(QString MySettingsValues::*field, const QString& token)
{
    SetKsefSecretOf<MySettingsValues>(*this, field, token);
}

namespace {

// A local static is built on first use, so the holder is ready even if another source file asks
// for the settings during its own static initialisation.
std::unique_ptr<TMySettings>& SettingsHolder()
{
    static std::unique_ptr<TMySettings> settings;
    return settings;
}

} // namespace

TMySettings& Settings()
{
    auto& holder = SettingsHolder();
    // Empty before the first use, and also if RecreateSettings dropped the old object and making
    // the new one threw.
    if (!holder)
        holder = std::make_unique<TMySettings>();
    return *holder;
}

// References obtained from Settings() before this call, and restore functions made by the old
// object, are dangling afterwards; callers must ask Settings() again.
void RecreateSettings()
{
    auto& holder = SettingsHolder();
    holder.reset();
    holder = std::make_unique<TMySettings>();
}

TAppendedSettingsKey& AppendedSettingsKey()
{
    static TAppendedSettingsKey key;
    return key;
}

bool HoldsEverySettingsSection(const TCustomIniFile& text)
{
    TMemoryStream stream;
    // Saving a default object runs the real DoSave, so a section added there is demanded here
    // without a second list to maintain.
    TMySettings().SaveToStream(stream);
    TDBSafeMemIniFile written;
    written.SetBytes(stream.Bytes());
    const bool counted = text.ReadInteger(kFormSection, kFormKey, 0) >= kCountedSectionsForm;
    // Sections are written in one order: a text cut at a line end lacks the sections after the
    // cut, or ends inside the last one. Keys that an earlier version did not write yet are no
    // cut.
    QString last;
    // For example, a text without the form mark that breaks off inside "CASHREGISTERLAYOUT" still
    // has every section and passes this loop; only the final test for that section's last key
    // rejects it.
    for (const QString& section : written.ReadSections()) {
        const bool countedSection = section == kWindowsSection || section == kBookViewsSection;
        // In the older form a missing counted section proves nothing, so it is passed over and
        // does not become the last section either.
        if (countedSection && !counted)
            continue;
        // Ordinary sections need only exist, because keys missing inside them may simply be newer
        // than the text; counted ones must also hold as many items as they state.
        if (countedSection ? !CountedSectionWhole(text, section) : !text.SectionExists(section))
            return false;
        last = section;
    }
    // The counted sections come last and prove themselves whole; the earlier form ends with a
    // section of fixed keys, whole with its last one.
    return counted || last.isEmpty() || text.ValueExists(last, written.ReadSection(last).last());
}
