// The GTL_ entry points: each checks its arguments, picks the shell and hands the work to the
// core. No exception leaves the library: the shared entry guard turns it into the entry's failure
// result.
#include "LingoExports.h"

#include "AnsiCodePage.h"
#include "EntryGuard.h"
#include "HostSettings.h"
#include "LanguageShell.h"
#include "ShellBuilder.h"
#include "ShellEditor.h"
#include "ShellLoader.h"
#include "ShellRegistry.h"
#include "TextLookup.h"
#include "ValueEscapes.h"
#include "WindowTexts.h"

#include <QObject>

#include <algorithm>
#include <mutex>
#include <vector>

using namespace Guilingo;

namespace {

ShellRegistry& Registry()
{
    return ShellRegistry::Instance();
}

LanguageShell& Active()
{
    return Registry().Active();
}

// Runs work on shell number index under the lock; invalid gives failure.
template <class R, class Work> R OnShell(unsigned index, R failure, Work&& work) noexcept
{
    return GuardedEntry(failure, [&]() -> R {
        const std::lock_guard lock(Registry().Lock());
        if (!Registry().Valid(index))
            return failure;
        return work(Registry().Shell(index));
    });
}

template <class C> void CopyOut(const C* text, qsizetype length, C* result, unsigned resultsize)
{
    if (!result || resultsize == 0)
        return;
    const std::size_t n = std::min<std::size_t>(std::size_t(length) + 1, resultsize);
    std::copy_n(text, n - 1, result);
    result[n - 1] = C(0);
}

void CopyOut(const QString& text, char16_t* result, unsigned resultsize)
{
    CopyOut(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), result, resultsize);
}

void CopyOut(const QByteArray& text, char* result, unsigned resultsize)
{
    CopyOut(text.constData(), text.size(), result, resultsize);
}

void CopyOut(const QString& text, char* result, unsigned resultsize)
{
    CopyOut(AnsiFromWide(text), result, resultsize);
}

QByteArray Ansi(const char* text)
{
    return QByteArray(text);
}

QString Wide(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

void CopyHeader(const LangHeader& from, LangHeader* to)
{
    if (!to)
        return;
    to->Symbol = from.Symbol;
    to->Name = from.Name;
    to->FileName = from.FileName;
}

bool AppliedToWindows(bool loaded)
{
    if (loaded)
        UpdateAll(Active(), Host().App);
    return loaded;
}

template <class Buffer>
bool StringOut(unsigned shell, const char* secname, const char* fldname, const TArgsList& args,
               Buffer* result, unsigned resultsize)
{
    return OnShell(shell, false, [&](LanguageShell& s) {
        CopyOut(GetText(s, Ansi(secname), Ansi(fldname), args), result, resultsize);
        return true;
    });
}

template <class Buffer>
bool ResourceStringOut(unsigned shell, int resid, const TArgsList& args, Buffer* result,
                       unsigned resultsize)
{
    return OnShell(shell, false, [&](LanguageShell&) {
        CopyOut(GetResourceText(resid, args), result, resultsize);
        return true;
    });
}

template <class Buffer>
bool ListItemOut(unsigned shell, const char* secname, const char* fldname, unsigned index,
                 Buffer* result, unsigned resultsize)
{
    return OnShell(shell, false, [&](LanguageShell& s) {
        CopyOut(GetListItem(s, Ansi(secname), Ansi(fldname), index), result, resultsize);
        return true;
    });
}

int ListItemIndex(const LanguageShell& shell, const char* secname, const char* fldname,
                  const QString& item)
{
    return GetListItemIndex(shell, Ansi(secname), Ansi(fldname), item);
}

QString RawValue(unsigned section, unsigned value)
{
    const LanguageShell& shell = Active();
    if (!shell.ValidLine(section, value))
        return {};
    QString raw = shell.sections.At(section).At(value).value;
    EncodeRawValue(raw);
    return raw;
}

} // namespace

extern "C" {

void GTL_SetAppObject(QObject* app) noexcept
{
    Host().App = app;
}

void GTL_SetResourceModule(const LingoResourceModule* rm) noexcept
{
    Host().Resources = rm;
}

void GTL_GetDefaultFileName(char* result, unsigned resultsize) noexcept
{
    CopyOut("", 0, result, resultsize);
}

void GTL_SetStreamDecoder(FnStreamDecoder sd) noexcept
{
    Host().Decoder = sd;
}

bool GTL_LoadShellHdr(const char* pathfile, LangHeader* hdr) noexcept
{
    return hdr && GuardedEntry(false, [&] { return LoadHeaderFromFile(Ansi(pathfile), *hdr); });
}

bool GTL_LoadShellHdrRes(int resid, LangHeader* hdr) noexcept
{
    return hdr && GuardedEntry(false, [&] { return LoadHeaderFromResource(resid, *hdr); });
}

bool GTL_LoadShellHdrMem(TMemoryStream* stream, LangHeader* hdr) noexcept
{
    return stream && hdr &&
           GuardedEntry(false, [&] { return LoadHeaderFromStream(*stream, *hdr); });
}

void GTL_GetLangHeader(LangHeader* hdr) noexcept
{
    GuardedEntry([&] { CopyHeader(Active().header, hdr); });
}

bool GTL_LoadShell(const char* pathfile) noexcept
{
    return GuardedEntry(false,
                        [&] { return AppliedToWindows(LoadShellFile(Active(), Ansi(pathfile))); });
}

bool GTL_LoadMultiPartShell(const char* const* pathfiles, unsigned count) noexcept
{
    return pathfiles && GuardedEntry(false, [&] {
               const std::vector<QByteArray> paths(pathfiles, pathfiles + count);
               return AppliedToWindows(LoadShellFiles(Active(), paths));
           });
}

bool GTL_LoadShellRes(int resid) noexcept
{
    return GuardedEntry(false,
                        [&] { return AppliedToWindows(LoadShellResource(Active(), resid)); });
}

bool GTL_LoadMultiPartShellRes(const int* resids, unsigned count) noexcept
{
    return resids && GuardedEntry(false, [&] {
               return AppliedToWindows(LoadShellResources(Active(), {resids, resids + count}));
           });
}

bool GTL_LoadShellMem(TMemoryStream* stream) noexcept
{
    return stream && GuardedEntry(false, [&] {
               return AppliedToWindows(LoadShellStream(Active(), *stream));
           });
}

bool GTL_LoadMultiPartShellMem(TMemoryStream* const* streams, unsigned count) noexcept
{
    return streams && GuardedEntry(false, [&] {
               return AppliedToWindows(LoadShellStreams(Active(), {streams, streams + count}));
           });
}

unsigned GTL_GetAvailableShellsCount() noexcept
{
    return unsigned(Registry().Available().size());
}

void GTL_GetAvailableShellHdr_Indx(unsigned index, LangHeader* hdr) noexcept
{
    // An index past the list leaves the record as it was.
    GuardedEntry([&] {
        const auto& list = Registry().Available();
        if (index < list.size())
            CopyHeader(list[index], hdr);
    });
}

void GTL_GetAvailableShellHdr_File(const char* filename, LangHeader* hdr) noexcept
{
    GuardedEntry([&] {
        const QByteArray wanted = AnsiLower(Ansi(filename));
        for (const LangHeader& h : Registry().Available()) {
            if (AnsiLower(h.FileName) == wanted) {
                CopyHeader(h, hdr);
                return;
            }
        }
    });
}

unsigned GTL_LoadAvailableShellsHdrs(const char* pathmask) noexcept
{
    return GuardedEntry(
        0u, [&] { return LoadAvailableHeaders(Registry().Available(), Ansi(pathmask)); });
}

bool GTL_RestoreDefaultLngFile(const char* /*dir*/) noexcept
{
    return true;
}

bool GTL_RestoreLngFile(const char* pathfile, int resid) noexcept
{
    return GuardedEntry(false, [&] { return RestoreLngFile(Ansi(pathfile), resid); });
}

bool GTL_UpdateMe(QObject* form) noexcept
{
    return GuardedEntry(false, [&] { return UpdateMe(Active(), form); });
}

void GTL_UpdateMeRes(QObject* form) noexcept
{
    if (form)
        GuardedEntry([&] { ApplyByTag(form); });
}

void GTL_UpdateAll() noexcept
{
    GuardedEntry([&] { UpdateAll(Active(), Host().App); });
}

bool GTL_GetStringW_2(unsigned shell, const char* secname, const char* fldname,
                      const char16_t* const* args, unsigned argc, char16_t* result,
                      unsigned resultsize) noexcept
{
    return GuardedEntry(false, [&] {
        return StringOut(shell, secname, fldname, ArgsFromWide(args, argc), result, resultsize);
    });
}

bool GTL_GetStringW(const char* secname, const char* fldname, const char16_t* const* args,
                    unsigned argc, char16_t* result, unsigned resultsize) noexcept
{
    return GTL_GetStringW_2(GTL_GetActiveShell(), secname, fldname, args, argc, result, resultsize);
}

bool GTL_GetString_2(unsigned shell, const char* secname, const char* fldname,
                     const char* const* args, unsigned argc, char* result,
                     unsigned resultsize) noexcept
{
    return GuardedEntry(false, [&] {
        return StringOut(shell, secname, fldname, ArgsFromAnsi(args, argc), result, resultsize);
    });
}

bool GTL_GetString(const char* secname, const char* fldname, const char* const* args, unsigned argc,
                   char* result, unsigned resultsize) noexcept
{
    return GTL_GetString_2(GTL_GetActiveShell(), secname, fldname, args, argc, result, resultsize);
}

bool GTL_GetStringResW_2(unsigned shell, int resid, const char16_t* const* args, unsigned argc,
                         char16_t* result, unsigned resultsize) noexcept
{
    return GuardedEntry(false, [&] {
        return ResourceStringOut(shell, resid, ArgsFromWide(args, argc), result, resultsize);
    });
}

bool GTL_GetStringResW(int resid, const char16_t* const* args, unsigned argc, char16_t* result,
                       unsigned resultsize) noexcept
{
    return GTL_GetStringResW_2(GTL_GetActiveShell(), resid, args, argc, result, resultsize);
}

bool GTL_GetStringRes_2(unsigned shell, int resid, const char* const* args, unsigned argc,
                        char* result, unsigned resultsize) noexcept
{
    return GuardedEntry(false, [&] {
        return ResourceStringOut(shell, resid, ArgsFromAnsi(args, argc), result, resultsize);
    });
}

bool GTL_GetStringRes(int resid, const char* const* args, unsigned argc, char* result,
                      unsigned resultsize) noexcept
{
    return GTL_GetStringRes_2(GTL_GetActiveShell(), resid, args, argc, result, resultsize);
}

bool GTL_GetListItemW_2(unsigned shell, const char* secname, const char* fldname, unsigned index,
                        char16_t* result, unsigned resultsize) noexcept
{
    return ListItemOut(shell, secname, fldname, index, result, resultsize);
}

bool GTL_GetListItemW(const char* secname, const char* fldname, unsigned index, char16_t* result,
                      unsigned resultsize) noexcept
{
    return GTL_GetListItemW_2(GTL_GetActiveShell(), secname, fldname, index, result, resultsize);
}

bool GTL_GetListItem_2(unsigned shell, const char* secname, const char* fldname, unsigned index,
                       char* result, unsigned resultsize) noexcept
{
    return ListItemOut(shell, secname, fldname, index, result, resultsize);
}

bool GTL_GetListItem(const char* secname, const char* fldname, unsigned index, char* result,
                     unsigned resultsize) noexcept
{
    return GTL_GetListItem_2(GTL_GetActiveShell(), secname, fldname, index, result, resultsize);
}

int GTL_GetListItemIndexW_2(unsigned shell, const char* secname, const char* fldname,
                            const char16_t* item) noexcept
{
    return OnShell(shell, -1, [&](LanguageShell& s) {
        return ListItemIndex(s, secname, fldname, Wide(item));
    });
}

int GTL_GetListItemIndexW(const char* secname, const char* fldname, const char16_t* item) noexcept
{
    return GuardedEntry(-1, [&] { return ListItemIndex(Active(), secname, fldname, Wide(item)); });
}

int GTL_GetListItemIndex_2(unsigned shell, const char* secname, const char* fldname,
                           const char* item) noexcept
{
    return OnShell(shell, -1, [&](LanguageShell& s) {
        return ListItemIndex(s, secname, fldname, WideFromAnsi(item));
    });
}

int GTL_GetListItemIndex(const char* secname, const char* fldname, const char* item) noexcept
{
    return GuardedEntry(
        -1, [&] { return ListItemIndex(Active(), secname, fldname, WideFromAnsi(item)); });
}

int GTL_GetListItemCount_2(unsigned shell, unsigned section, const char* fldname) noexcept
{
    return OnShell(shell, -1,
                   [&](LanguageShell& s) { return GetListItemCount(s, section, Ansi(fldname)); });
}

int GTL_GetListItemCount(unsigned section, const char* fldname) noexcept
{
    return GuardedEntry(-1, [&] { return GetListItemCount(Active(), section, Ansi(fldname)); });
}

unsigned GTL_CreateNewShell() noexcept
{
    return GuardedEntry(0u, [] { return Registry().CreateNewShell(); });
}

unsigned GTL_GetShellCount() noexcept
{
    return GuardedEntry(0u, [] {
        const std::lock_guard lock(Registry().Lock());
        return Registry().ShellCount();
    });
}

bool GTL_ActivateShell(unsigned index) noexcept
{
    return GuardedEntry(false, [&] {
        const std::lock_guard lock(Registry().Lock());
        return Registry().Activate(index);
    });
}

bool GTL_GetShellHdr(unsigned index, LangHeader* hdr) noexcept
{
    return hdr && OnShell(index, false, [&](LanguageShell& s) {
               CopyHeader(s.header, hdr);
               return true;
           });
}

unsigned GTL_GetActiveShell() noexcept
{
    return GuardedEntry(0u, [] {
        const std::lock_guard lock(Registry().Lock());
        return Registry().ActiveIndex();
    });
}

bool GTL_FreeShell(unsigned index) noexcept
{
    return GuardedEntry(false, [&] {
        const std::lock_guard lock(Registry().Lock());
        return Registry().FreeShell(index);
    });
}

bool GTL_FreeAllShells() noexcept
{
    return GuardedEntry(false, [] { return Registry().FreeAllShells(); });
}

unsigned GTL_GetSectionCount() noexcept
{
    return unsigned(Active().sections.Count());
}

void GTL_GetSectionName(unsigned index, char* result, unsigned resultsize) noexcept
{
    GuardedEntry([&] {
        const LanguageShell& shell = Active();
        CopyOut(shell.ValidSection(index) ? shell.sections.At(index).name : QByteArray(), result,
                resultsize);
    });
}

int GTL_GetSectionIndex(const char* name) noexcept
{
    return GuardedEntry(-1, [&] {
        const LanguageShell& shell = Active();
        return shell.sections.IndexOf(FindSection(shell.sections, Ansi(name)));
    });
}

unsigned GTL_GetValueCount(unsigned section) noexcept
{
    const LanguageShell& shell = Active();
    return shell.ValidSection(section) ? unsigned(shell.sections.At(section).Count()) : 0u;
}

void GTL_GetValueName(unsigned section, unsigned value, char* result, unsigned resultsize) noexcept
{
    GuardedEntry([&] {
        const LanguageShell& shell = Active();
        CopyOut(shell.ValidLine(section, value) ? shell.sections.At(section).At(value).key
                                                : QByteArray(),
                result, resultsize);
    });
}

int GTL_GetValueIndex(unsigned section, const char* value) noexcept
{
    return GuardedEntry(-1, [&] {
        const LanguageShell& shell = Active();
        if (!shell.ValidSection(section))
            return -1;
        const LanguageShell::Section& s = shell.sections.At(section);
        return s.IndexOf(FindLine(s, Ansi(value), false));
    });
}

void GTL_GetValue(unsigned section, unsigned value, char* result, unsigned resultsize) noexcept
{
    GuardedEntry([&] { CopyOut(RawValue(section, value), result, resultsize); });
}

void GTL_GetValueW(unsigned section, unsigned value, char16_t* result, unsigned resultsize) noexcept
{
    GuardedEntry([&] { CopyOut(RawValue(section, value), result, resultsize); });
}

bool GTL_SetValue(unsigned section, unsigned value, const char* text) noexcept
{
    return GuardedEntry(
        false, [&] { return SetValue(Active(), section, value, WideFromAnsi(text), false); });
}

bool GTL_SetValueW(unsigned section, unsigned value, const char16_t* text) noexcept
{
    return GuardedEntry(false,
                        [&] { return SetValue(Active(), section, value, Wide(text), false); });
}

bool GTL_SetValueName(unsigned section, unsigned index, const char* name) noexcept
{
    return GuardedEntry(false, [&] { return SetValueName(Active(), section, index, Ansi(name)); });
}

bool GTL_SetSectionName(unsigned index, const char* name) noexcept
{
    return GuardedEntry(false, [&] { return SetSectionName(Active(), index, Ansi(name)); });
}

bool GTL_SaveShell(const char* pathfile) noexcept
{
    return GuardedEntry(false, [&] { return SaveShellToFile(Active(), Ansi(pathfile)); });
}

bool GTL_SaveShellMem(TMemoryStream* stream) noexcept
{
    return stream && GuardedEntry(false, [&] { return SaveShellToStream(Active(), *stream); });
}

bool GTL_SaveShell_2(unsigned shell, const char* pathfile) noexcept
{
    return OnShell(shell, false,
                   [&](LanguageShell& s) { return SaveShellToFile(s, Ansi(pathfile)); });
}

bool GTL_SaveShellMem_2(unsigned shell, TMemoryStream* stream) noexcept
{
    return stream &&
           OnShell(shell, false, [&](LanguageShell& s) { return SaveShellToStream(s, *stream); });
}

void GTL_BackupShell() noexcept
{
    GuardedEntry([] { TakeBackup(Active()); });
}

bool GTL_RestoreShell() noexcept
{
    return GuardedEntry(false, [] { return RestoreBackup(Active()); });
}

void GTL_BackupShell_2(unsigned shell) noexcept
{
    OnShell(shell, false, [](LanguageShell& s) {
        TakeBackup(s);
        return true;
    });
}

bool GTL_RestoreShell_2(unsigned shell) noexcept
{
    return OnShell(shell, false, [](LanguageShell& s) { return RestoreBackup(s); });
}

unsigned GTL_AddSection(const char* name) noexcept
{
    return GuardedEntry(0u, [&] { return AddSection(Active(), Ansi(name)); });
}

bool GTL_DeleteSection(unsigned index) noexcept
{
    return GuardedEntry(false, [&] { return DeleteSection(Active(), index); });
}

int GTL_AddValue(unsigned section, const char* name, const char16_t* text) noexcept
{
    return GuardedEntry(-1, [&] { return AddValue(Active(), section, Ansi(name), Wide(text)); });
}

bool GTL_DeleteValue(unsigned section, unsigned index) noexcept
{
    return GuardedEntry(false, [&] { return DeleteValue(Active(), section, index); });
}

int GTL_SetSectionIndex(unsigned section, unsigned newindex) noexcept
{
    return GuardedEntry(-1, [&] { return SetSectionIndex(Active(), section, newindex); });
}

int GTL_SetValueIndex(unsigned section, unsigned value, unsigned newindex) noexcept
{
    return GuardedEntry(-1, [&] { return SetValueIndex(Active(), section, value, newindex); });
}

bool GTL_SetValueFromRaw(unsigned section, unsigned value, const char* text) noexcept
{
    return GuardedEntry(
        false, [&] { return SetValue(Active(), section, value, WideFromAnsi(text), true); });
}

bool GTL_SetValueFromRawW(unsigned section, unsigned value, const char16_t* text) noexcept
{
    return GuardedEntry(false,
                        [&] { return SetValue(Active(), section, value, Wide(text), true); });
}

} // extern "C"
