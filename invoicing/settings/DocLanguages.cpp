/*
 * Loads a document language from its file into a shell of its own and repairs it against the
 * language of code 0. DocLanguageLoader::Load registers the record first, then takes one of four
 * paths: file missing, unreadable, not loadable, or loaded and checked. On the last path
 * VerifyStrictValues walks a table of rules and copies the reference's text over values that fail.
 * The lingo calls work on whichever shell is active, a state all this code shares, so a record has
 * to be activated before its shell is read, written or saved. A LoadPolicy decides which checks
 * run and whether files are written and messages shown.
 */
#include "DocLanguages.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "GuiLingo.h"
#include "InvoicingSettings.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "MessageBoxes.h"
#include "Stream.h"
#include "UiServices.h"
#include "UnreadFiles.h"
#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

#define GTL(name) LG_ENTRY(Guilingo(), name)

// ---- embedded data

QByteArray InvoicingLanguageData(int id)
{
    // The id is the file name: 20111 opens :/invoicinglanguages/20111.lng. A resource that does
    // not open gives an empty array, which the callback below takes as a miss.
    QFile file(u":/invoicinglanguages/%1.lng"_s.arg(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void InstallInvoicingLanguageResources()
{
    // Static, so the pointer handed to the library still points to a live object after this
    // function returns.
    static const LingoResourceModule resources{nullptr,
                                               [](void*, int id, QByteArray* out) {
                                                   *out = InvoicingLanguageData(id);
                                                   // The invoicing data wins; an id it lacks falls
                                                   // through to the program's own, and false is
                                                   // answered only when both are empty.
                                                   if (out->isEmpty())
                                                       *out = EmbeddedLanguageData(id);
                                                   return !out->isEmpty();
                                               },
                                               nullptr};
    GTL(GTL_SetResourceModule)(&resources);
}

QString LanguageCodeToStringEx(int code)
{
    if (const QString symbol = LanguageCodeToString(code); !symbol.isEmpty())
        return symbol;
    // 31 gives "U1" and 33 gives "U3"; 34 is outside the range and gives an empty string.
    return code >= 31 && code <= 33 ? u"U"_s + QString::number(code - 30) : QString();
}

TLanguageRecord* GetReferentialRes()
{
    return DocLanguages().FindByCode(0);
}

bool RestoreDefaultDocLang(TLanguageRecord& language)
{
    const TLanguageRecord* reference = GetReferentialRes();
    // Checked before the shell is activated, so a missing reference or a resource id of 0 leaves
    // both the shell and the active one as they were.
    if (!reference || reference->GetResID() == 0)
        return false;
    // Loading the reference's resource into the language's own shell is what setting the
    // language's resource id and loading it does, without touching its file name.
    language.Activate();
    return GTL(GTL_LoadShellRes)(reference->GetResID());
}

// ---- the check of the values

namespace {

// Restores the active shell on every path out.
struct ActiveShellGuard
{
    // Read when the guard is constructed, so the guard has to be declared before anything
    // activates another shell.
    unsigned Shell = GTL(GTL_GetActiveShell)();
    // An exception leaving a destructor would end the program, so a failed activation is
    // swallowed.
    ~ActiveShellGuard()
    {
        try {
            GTL(GTL_ActivateShell)(Shell);
        } catch (...) {
        }
    }
};

// Values of one language's shell; the shell is activated before every access, so reading the
// reference in between needs nothing more.
class ShellValues
{
public:
    explicit ShellValues(TLanguageRecord& language) : FLanguage(language) {}

    bool HasSection(const char* section) const { return SectionIndex(section) >= 0; }
    // A missing section, a missing key and an empty value all read as an empty string; the rules
    // cannot tell them apart.
    QString Read(const char* section, const char* key) const
    {
        const auto at = Find(section, key);
        return at ? GTL_GetValueW2(unsigned(at->first), unsigned(at->second)) : QString();
    }
    // False when the language lacks the key: a check adds nothing.
    bool Write(const char* section, const char* key, const QString& text) const
    {
        const auto at = Find(section, key);
        return at && GTL(GTL_SetValueW)(unsigned(at->first), unsigned(at->second),
                                        reinterpret_cast<const char16_t*>(text.utf16()));
    }
    // The -1 for a missing section can never equal an expected length such as 12, so the check
    // that asks fails.
    int ListCount(const char* section, const char* key) const
    {
        const int s = SectionIndex(section);
        return s < 0 ? -1 : GTL(GTL_GetListItemCount)(unsigned(s), key);
    }

private:
    int SectionIndex(const char* section) const
    {
        // Read, Write, HasSection and ListCount all come through here before they use an index,
        // which is what lets two ShellValues be used in turn.
        FLanguage.Activate();
        return GTL(GTL_GetSectionIndex)(section);
    }
    // Looks up the section index and then the value index inside it; a negative index at either
    // step means absent.
    std::optional<std::pair<int, int>> Find(const char* section, const char* key) const
    {
        const int s = SectionIndex(section);
        if (s < 0)
            return std::nullopt;
        const int v = GTL(GTL_GetValueIndex)(unsigned(s), key);
        return v < 0 ? std::nullopt : std::optional(std::pair{s, v});
    }
    TLanguageRecord& FLanguage;
};

// How a value is judged; CheckOne maps each kind to its test.
enum class Rule
{
    Separators,   // one character each, different from each other
    NumbersGroup, // positions, month and digit lists and the amounts-in-words language together
    DateFormat,   // only the characters of a date format
    Words,        // one of the languages of the words routines
    Placeholder   // "%s" and no other "%"
};

// One row of the table of checks; InvoicingOnly rows are skipped unless CountriesAndDrawerTexts is
// set.
struct ValueCheck
{
    const char* Section;
    const char* Key;
    Rule Kind;
    bool InvoicingOnly;
};

// The DecimalSeparator and CurrencySignPos rows each stand for a whole group: their checks name
// the keys themselves and do not use the row's Key. For the other rows, Section and Key are the
// value that is tested and replaced.
constexpr ValueCheck kValueChecks[] = {
    {"Numbers", "DecimalSeparator", Rule::Separators, false},
    {"Numbers", "CurrencySignPos", Rule::NumbersGroup, false},
    {"Numbers", "DateFormat", Rule::DateFormat, false},
    {"Countries", "Dictionary", Rule::Words, true},
    {"Payments", "PaymentDateToWords", Rule::Words, false},
    {"Commons", "DrawerVatID", Rule::Placeholder, false},
    {"Commons", "DrawerName", Rule::Placeholder, true},
    {"Commons", "DrawerAddress", Rule::Placeholder, true},
};

// Kept in lower case, because IsWordLanguage lowers the value before it compares: "PL" passes, an
// empty value does not.
constexpr const char16_t* kWordLanguages[] = {u"pl", u"en", u"de", u"nl", u"generic"};
// The keys replaced together when one test of the group fails.
constexpr const char* kGroupKeys[] = {"CurrencySignPos", "CurrencyISOCodePos", "NumbersToWords",
                                      "Months", "Digits"};

bool IsWordLanguage(const QString& value)
{
    const QString lower = value.toLower();
    return std::any_of(std::begin(kWordLanguages), std::end(kWordLanguages),
                       [&](const char16_t* w) { return lower == QStringView(w); });
}

bool IsPosition(const QString& value)
{
    const QString lower = value.toLower();
    return lower == u"after" || lower == u"before";
}

// Day, month and year letters and the separators of the embedded formats, and a blank.
bool IsDateFormatChar(QChar c)
{
    return QStringView(u"dmyDMY-/. ").contains(c);
}

bool HasOnePlaceholder(const QString& value)
{
    // "VAT: %s" passes; "%s 5%" has two percent signs and fails, and so does "%d".
    return value.contains(u"%s"_s) && value.count(u'%') == 1;
}

// Each check answers whether it replaced anything.
bool CheckSeparators(const ShellValues& language, const ShellValues& reference)
{
    const char* section = "Numbers";
    const QString storedDecimal = language.Read(section, "DecimalSeparator");
    const QString storedThousand = language.Read(section, "ThousandSeparator");
    // Only the first character counts: a stored ",," becomes "," and, being different from the
    // stored text, is written back below.
    QString decimal = storedDecimal.left(1);
    QString thousand = storedThousand.left(1);
    // Equal separators would make numbers ambiguous, so both are replaced, even if just one was
    // changed by the user. Two missing values are equal as well and take this path.
    if (decimal == thousand) {
        decimal = reference.Read(section, "DecimalSeparator");
        thousand = reference.Read(section, "ThousandSeparator");
    }
    bool changed = false;
    // Write stands before "|| changed" so that it runs even when changed is already true; the
    // other loops and checks here keep the same order.
    if (decimal != storedDecimal)
        changed = language.Write(section, "DecimalSeparator", decimal) || changed;
    if (thousand != storedThousand)
        changed = language.Write(section, "ThousandSeparator", thousand) || changed;
    return changed;
}

bool CheckNumbersGroup(const ShellValues& language, const ShellValues& reference)
{
    const char* section = "Numbers";
    // With 11 months in the list and all else in order, passes is false and all five keys are
    // taken from the reference, so the group never mixes the user's values with the reference's.
    const bool passes = IsPosition(language.Read(section, "CurrencyISOCodePos")) &&
                        IsPosition(language.Read(section, "CurrencySignPos")) &&
                        language.ListCount(section, "Months") == 12 &&
                        language.ListCount(section, "Digits") == 10 &&
                        IsWordLanguage(language.Read(section, "NumbersToWords"));
    if (passes)
        return false;
    bool changed = false;
    for (const char* key : kGroupKeys)
        changed = language.Write(section, key, reference.Read(section, key)) || changed;
    return changed;
}

bool CheckOne(const ValueCheck& check, const ShellValues& language, const ShellValues& reference)
{
    const QString value = language.Read(check.Section, check.Key);
    bool passes = true;
    switch (check.Kind) {
    case Rule::Separators:
        return CheckSeparators(language, reference);
    case Rule::NumbersGroup:
        return CheckNumbersGroup(language, reference);
    case Rule::DateFormat:
        // True for an empty value, so a missing date format is left alone; "yyyy-mm-dd" passes,
        // while "dd/mm/yyyy h" fails on the h.
        passes = std::all_of(value.begin(), value.end(), IsDateFormatChar);
        break;
    case Rule::Words:
        passes = IsWordLanguage(value);
        break;
    case Rule::Placeholder:
        passes = HasOnePlaceholder(value);
        break;
    }
    // The reference is read only after a failed test. If the language lacks the key, Write adds
    // nothing and the answer stays false, so no change is reported.
    return !passes &&
           language.Write(check.Section, check.Key, reference.Read(check.Section, check.Key));
}

} // namespace

bool VerifyStrictValues(TLanguageRecord& language, TLanguageRecord& reference,
                        const DocLangChecks& checks)
{
    // Declared first and so destroyed last, after the checks have switched between the two shells.
    const ActiveShellGuard restore;
    const ShellValues own(language);
    const ShellValues model(reference);
    bool changed = false;
    for (const ValueCheck& check : kValueChecks) {
        if (check.InvoicingOnly && !checks.CountriesAndDrawerTexts)
            continue;
        // A section the language does not have is passed over rather than repaired.
        if (own.HasSection(check.Section))
            changed = CheckOne(check, own, model) || changed;
    }
    return changed;
}

// ---- loading

namespace {

// The outcomes Load can report; each has its row in kMessages.
enum class Message
{
    ErrorDocTranslInaccessible,
    DocTranslRestorePrompt,
    ErrorCannotRestoreDocTransl,
    WarnDocTranslAdjusted,
    WarnDocTranslAdjustedCantSave,
    WarnCantSaveCreatedDocTransl
};

// The messages are texts of the invoicing GUI language (kDocLangMessagesPolish and -English),
// not of the main program's; DocLangMessageKeys() lists them for the tests that check both parts.
constexpr const char* kMessageSection = "INIT";

struct MessageRow
{
    Message Id;
    const char* Key;
    unsigned Flags;
};
// Tell dereferences its search in this table without testing for the end, so a new Message needs a
// row here.
constexpr MessageRow kMessages[] = {
    {Message::ErrorDocTranslInaccessible, "ErrorDocTranslInaccessible", MessageFlags::kIconWarning},
    {Message::DocTranslRestorePrompt, "DocTranslRestorePrompt",
     MessageFlags::kYesNo | MessageFlags::kIconQuestion},
    {Message::ErrorCannotRestoreDocTransl, "ErrorCannotRestoreDocTransl",
     MessageFlags::kIconWarning},
    {Message::WarnDocTranslAdjusted, "WarnDocTranslAdjusted", MessageFlags::kIconInformation},
    {Message::WarnDocTranslAdjustedCantSave, "WarnDocTranslAdjustedCantSave",
     MessageFlags::kIconWarning},
    {Message::WarnCantSaveCreatedDocTransl, "WarnCantSaveCreatedDocTransl",
     MessageFlags::kIconWarning},
};

// What differs between the two libraries' loaders.
struct LoadPolicy
{
    DocLangChecks Checks;
    UiServices* Ui; // null: nothing is told and nothing is written
    // Read only by Tell once Ui is known to be set, so a policy without Ui can pass any number, as
    // the -1 below.
    int GuiLanguage;
};

class DocLanguageLoader
{
public:
    DocLanguageLoader(const LoadPolicy& policy, QString fileName)
        : FPolicy(policy), FFileName(std::move(fileName))
    {}

    // The record is registered and given its shell before the file is touched, so every return
    // below leaves a language of this code in the list.
    void Load(int code)
    {
        auto owned = std::make_unique<TLanguageRecord>(FFileName.toUtf8(), 0, code);
        TLanguageRecord& record = *owned;
        DocLanguages().Add(std::move(owned));
        record.SetDLLIndex(int(GTL(GTL_CreateNewShell)()));
        record.Activate();
        // Looked up after the record was added: when the first language of code 0 is loading, this
        // is the record itself.
        TLanguageRecord* reference = GetReferentialRes();

        // A missing file is created from the reference's text; the user is told only if that
        // cannot be saved.
        if (!QFileInfo::exists(FFileName)) {
            RestoreDefaultDocLang(record);
            if (Writes() && !Save(record))
                Tell(Message::WarnCantSaveCreatedDocTransl);
            return;
        }
        const std::optional<QByteArray> bytes = ReadFile();
        // An unreadable file is not written over: the default text lives in the shell alone.
        if (!bytes) {
            KeepUnreadFile(FFileName);
            Tell(Message::ErrorDocTranslInaccessible);
            RestoreDefaultDocLang(record);
            return;
        }
        TMemoryStream stream(*bytes);
        if (!GTL(GTL_LoadShellMem)(&stream)) {
            // The restored file replaces this one only once a checked copy of it is kept.
            KeepUnreadFile(FFileName);
            RestoreDefaultDocLang(record);
            // The default text is already in the shell, so the answer decides only about the file.
            // Anything but yes leaves the file as it is, and Save runs only after a yes.
            if (Writes() && Tell(Message::DocTranslRestorePrompt) == kIdYes && !Save(record))
                Tell(Message::ErrorCannotRestoreDocTransl);
            return;
        }
        ForgetUnreadFile(FFileName);
        // The reference is not compared with itself.
        if (!reference || reference == &record)
            return; // nothing to check against
        bool changed = VerifyResource(*reference, record);
        if (!changed)
            changed = VerifyStrictValues(record, *reference, FPolicy.Checks);
        // The checks may have left another shell active; callers expect the loaded language's.
        record.Activate();
        if (changed && Writes())
            Tell(Save(record) ? Message::WarnDocTranslAdjusted
                              : Message::WarnDocTranslAdjustedCantSave);
    }

private:
    bool Writes() const { return FPolicy.Ui != nullptr; }

    std::optional<QByteArray> ReadFile() const
    {
        TWholeFile file = TryReadWholeFile(FFileName);
        // Any error code becomes an empty optional, while an empty file that was read without
        // error still gives bytes.
        if (file.Error != 0)
            return std::nullopt;
        return std::move(file.Bytes);
    }

    // The shell as a language file, replacing the old one atomically; false when it cannot.
    bool Save(TLanguageRecord& record) const
    {
        // GTL_SaveShellMem takes no shell, so the record's own has to be the active one.
        record.Activate();
        TMemoryStream stream;
        // The text is built in memory first; if that fails, the file on disk has not been touched.
        if (!GTL(GTL_SaveShellMem)(&stream))
            return false;
        try {
            AtomicWriteFile(FFileName, stream.Bytes());
            return true;
        } catch (const Exception&) {
            return false;
        }
    }

    // The text in the user's GUI language, the file name in its placeholder; the answer.
    int Tell(Message message) const
    {
        // Without a Ui the answer is no, so a question counts as refused.
        if (!FPolicy.Ui)
            return kIdNo;
        const MessageRow& row = *std::find_if(std::begin(kMessages), std::end(kMessages),
                                              [&](const MessageRow& r) { return r.Id == message; });
        // Needed because the message texts belong to the GUI language. BackToDocLang has to follow
        // on both ways out, so the catch calls it before rethrowing.
        SwitchToGUILang(FPolicy.GuiLanguage);
        int answer = kIdNo;
        try {
            answer =
                MsgBox(*FPolicy.Ui, GTL_LngStrW(kMessageSection, row.Key, {FFileName}), row.Flags);
        } catch (...) {
            BackToDocLang();
            throw;
        }
        BackToDocLang();
        return answer;
    }

    LoadPolicy FPolicy;
    QString FFileName;
};

} // namespace

std::vector<const char*> DocLangMessageKeys()
{
    std::vector<const char*> keys;
    for (const MessageRow& row : kMessages)
        keys.push_back(row.Key);
    return keys;
}

void Fvlanguagesex::LoadDocLang(UiServices& ui, int guiLanguage, int code, const QString& fileName)
{
    DocLanguageLoader({kInvoicingDocLangChecks, &ui, guiLanguage}, fileName).Load(code);
}

// Takes the GUI language from the settings at the time of the call, then goes through the overload
// above.
void Fvlanguagesex::LoadDocLang(UiServices& ui, int code, const QString& fileName)
{
    LoadDocLang(ui, Invoicing::Settings().GUILanguage, code, fileName);
}

void Wmlanguagesex::LoadDocLang(int code, const QString& fileName)
{
    // The null Ui turns off messages and file writes together, so repairs stay in the shell.
    DocLanguageLoader({kStockvaultDocLangChecks, nullptr, -1}, fileName).Load(code);
}
