#include "Languages.h"

#include "AppTexts.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"

#include <QFile>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSymbols[] = {"PL", "EN", "DE", "IT", "SE", "NL", "ES", "FI", "FR"};
constexpr std::uint8_t kNoLanguage = 255;

} // namespace

QString LanguageCodeToString(int code)
{
    return code >= 0 && code < int(std::size(kSymbols)) ? QString::fromLatin1(kSymbols[code])
                                                        : QString();
}

std::uint8_t StringToLanguageCode(const QByteArray& text)
{
    const QByteArray symbol = TrimBlankBytes(text).toUpper();
    for (std::size_t code = 0; code < std::size(kSymbols); ++code)
        if (symbol == kSymbols[code])
            return std::uint8_t(code);
    return kNoLanguage;
}

// ---- language records

namespace {

#define GTL(name) LG_ENTRY(Guilingo(), name)

constexpr unsigned kNameSize = 8192;

QByteArray SectionName(unsigned index)
{
    QByteArray name(kNameSize, '\0');
    GTL(GTL_GetSectionName)(index, name.data(), kNameSize);
    return QByteArray(name.constData());
}

QByteArray ValueName(unsigned section, unsigned index)
{
    QByteArray name(kNameSize, '\0');
    GTL(GTL_GetValueName)(section, index, name.data(), kNameSize);
    return QByteArray(name.constData());
}

std::unique_ptr<TLanguageRecord> MakeRecord(int code, const std::vector<int>& resIds)
{
    auto record = std::make_unique<TComplexLanguageRecord>(code);
    for (const int id : resIds)
        record->AddResID(id);
    return record;
}

int& RememberedDocLanguage()
{
    static int code = -1;
    return code;
}

void Activate(TLanguageContainer& languages, int code)
{
    if (TLanguageRecord* record = languages.FindByCode(code))
        record->Activate();
}

// Restores the active shell on every path out.
struct ActiveShellGuard
{
    unsigned Shell = GTL(GTL_GetActiveShell)();
    ~ActiveShellGuard()
    {
        try {
            GTL(GTL_ActivateShell)(Shell);
        } catch (...) {
        }
    }
};

} // namespace

TLanguageRecord::TLanguageRecord(QByteArray fileName, int resId, int code)
    : FFileName(std::move(fileName)), FResID(resId), FCode(code)
{}

bool TLanguageRecord::Activate()
{
    return FDLLIndex >= 0 && GTL(GTL_ActivateShell)(unsigned(FDLLIndex));
}

bool TLanguageRecord::TakeHeader(bool loaded)
{
    LangHeader header;
    GTL(GTL_GetLangHeader)(&header);
    if (!loaded)
        return false;
    FName = header.Name;
    FISOCode = header.Symbol;
    if (!FFileName.isEmpty())
        FFileName = header.FileName;
    return true;
}

bool TLanguageRecord::Load()
{
    bool loaded = false;
    if (!FFileName.isEmpty())
        loaded = GTL(GTL_LoadShell)(FFileName.constData());
    else if (FResID != 0)
        loaded = GTL(GTL_LoadShellRes)(FResID);
    return TakeHeader(loaded);
}

bool TLanguageRecord::LoadHeader()
{
    LangHeader header;
    bool loaded = false;
    if (const QByteArray file = GetFileName(); !file.isEmpty())
        loaded = GTL(GTL_LoadShellHdr)(file.constData(), &header);
    else if (const int id = GetResID(); id != 0)
        loaded = GTL(GTL_LoadShellHdrRes)(id, &header);
    if (!loaded)
        return false;
    FName = header.Name;
    FISOCode = header.Symbol;
    FFileName = header.FileName;
    return true;
}

QByteArray TComplexLanguageRecord::GetFileName() const
{
    return FFileNames.empty() ? QByteArray() : FFileNames.front();
}

int TComplexLanguageRecord::GetResID() const
{
    return FResIDs.empty() ? 0 : FResIDs.front();
}

bool TComplexLanguageRecord::Load()
{
    bool loaded = false;
    if (!FFileNames.empty()) {
        std::vector<const char*> names;
        for (const QByteArray& name : FFileNames)
            names.push_back(name.constData());
        loaded = GTL(GTL_LoadMultiPartShell)(names.data(), unsigned(names.size()));
    } else if (!FResIDs.empty()) {
        loaded = GTL(GTL_LoadMultiPartShellRes)(FResIDs.data(), unsigned(FResIDs.size()));
    }
    return TakeHeader(loaded);
}

TLanguageRecord* TLanguageContainer::GetActive() const
{
    const unsigned active = GTL(GTL_GetActiveShell)();
    for (int i = 0; i < getCount(); ++i)
        if (TLanguageRecord* r = getPointer(i);
            r->DLLIndex() >= 0 && unsigned(r->DLLIndex()) == active)
            return r;
    return nullptr;
}

TLanguageRecord* TLanguageContainer::FindByCode(int code) const
{
    for (int i = 0; i < getCount(); ++i)
        if (TLanguageRecord* r = getPointer(i); r->Code() == code)
            return r;
    return nullptr;
}

TLanguageRecord* TLanguageContainer::FindByDLLIndex(int index) const
{
    for (int i = 0; i < getCount(); ++i)
        if (TLanguageRecord* r = getPointer(i); r->DLLIndex() == index)
            return r;
    return nullptr;
}

TLanguageContainer& GUILanguages()
{
    static TLanguageContainer languages;
    return languages;
}

TLanguageContainer& DocLanguages()
{
    static TLanguageContainer languages;
    return languages;
}

void ResetLanguages()
{
    GUILanguages().Clear();
    DocLanguages().Clear();
    RememberedDocLanguage() = -1;
}

void ActivateGUILang(int code)
{
    Activate(GUILanguages(), code);
}

void ActivateDocLang(int code)
{
    Activate(DocLanguages(), code);
}

void LoadEmbeddedGUILang(int code, int resId)
{
    auto record = std::make_unique<TLanguageRecord>(QByteArray(), resId, code);
    record->LoadHeader();
    record->SetDLLIndex(0); // every GUI language shares the library's first shell
    GUILanguages().Add(std::move(record));
}

void LoadEmbeddedGUILang(int code, const std::vector<int>& resIds)
{
    auto record = MakeRecord(code, resIds);
    record->LoadHeader();
    record->SetDLLIndex(0);
    GUILanguages().Add(std::move(record));
}

namespace {

bool RegisterDocLang(std::unique_ptr<TLanguageRecord> owned)
{
    TLanguageRecord& record = *owned;
    DocLanguages().Add(std::move(owned));
    record.SetDLLIndex(int(GTL(GTL_CreateNewShell)()));
    record.Activate();
    return record.Load();
}

} // namespace

bool LoadEmbeddedDocLang(int code, int resId)
{
    return RegisterDocLang(std::make_unique<TLanguageRecord>(QByteArray(), resId, code));
}

bool LoadEmbeddedDocLang(int code, const std::vector<int>& resIds)
{
    return RegisterDocLang(MakeRecord(code, resIds));
}

void SwitchToGUILang(int code)
{
    const TLanguageRecord* active = DocLanguages().GetActive();
    if (!active)
        return;
    RememberedDocLanguage() = active->Code();
    ActivateGUILang(code);
}

void BackToDocLang()
{
    int& remembered = RememberedDocLanguage();
    if (remembered < 0)
        return;
    ActivateDocLang(remembered);
    remembered = -1;
}

bool VerifyResource(TLanguageRecord& reference, TLanguageRecord& language)
{
    const ActiveShellGuard restore;
    bool changed = false;
    reference.Activate();
    const unsigned sections = GTL(GTL_GetSectionCount)();
    for (unsigned i = 0; i < sections; ++i) {
        reference.Activate();
        const QByteArray section = SectionName(i);
        const unsigned values = GTL(GTL_GetValueCount)(i);
        std::vector<std::pair<QByteArray, QString>> entries;
        for (unsigned k = 0; k < values; ++k)
            entries.emplace_back(ValueName(i, k), GTL_GetValueW2(i, k));
        language.Activate();
        int j = GTL(GTL_GetSectionIndex)(section.constData());
        if (j < 0) {
            j = int(GTL(GTL_AddSection)(section.constData()));
            changed = true;
        }
        for (const auto& [name, text] : entries) {
            if (GTL(GTL_GetValueIndex)(unsigned(j), name.constData()) < 0) {
                GTL(GTL_AddValue)
                (unsigned(j), name.constData(), reinterpret_cast<const char16_t*>(text.utf16()));
                changed = true;
            }
        }
    }
    for (unsigned i = 0;;) {
        language.Activate();
        if (i >= GTL(GTL_GetSectionCount)())
            break;
        const QByteArray section = SectionName(i);
        std::vector<QByteArray> names;
        for (unsigned k = 0; k < GTL(GTL_GetValueCount)(i); ++k)
            names.push_back(ValueName(i, k));
        reference.Activate();
        const int r = GTL(GTL_GetSectionIndex)(section.constData());
        std::vector<bool> known;
        for (const QByteArray& name : names)
            known.push_back(r >= 0 && GTL(GTL_GetValueIndex)(unsigned(r), name.constData()) >= 0);
        language.Activate();
        if (r < 0) {
            GTL(GTL_DeleteSection)(i);
            changed = true;
            continue; // the next section moved into place i
        }
        unsigned k = 0;
        for (const bool keep : known) {
            if (keep) {
                ++k;
            } else {
                GTL(GTL_DeleteValue)(i, k);
                changed = true;
            }
        }
        ++i;
    }
    return changed;
}

// ---- embedded language data

QByteArray EmbeddedLanguageData(int id)
{
    QFile file(u":/languages/%1.lng"_s.arg(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void InstallProgramLanguageResources()
{
    static const LingoResourceModule resources{nullptr,
                                               [](void*, int id, QByteArray* out) {
                                                   *out = EmbeddedLanguageData(id);
                                                   return !out->isEmpty();
                                               },
                                               nullptr};
    GTL(GTL_SetResourceModule)(&resources);
}
