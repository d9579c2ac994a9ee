/*
 * Declares the C interface through which a host program loads languages, puts their texts into its
 * windows, looks texts up and edits them. The host hands over its application object, resource
 * module and stream decoder; loads fill the active shell, and later calls work on that shell or,
 * with _2, on one chosen by index. Sections and values are addressed by 8-bit name or by position,
 * and editing can shift positions. C linkage keeps the exported symbols equal to the names in the
 * table at the end, so an added or renamed entry point must change in both places.
 */
#pragma once

// The entry points of lingo.so. Programs load the library at run time and resolve each name;
// these declarations give the types (decltype(&GTL_LoadShell)). Sizes of result buffers count
// characters (bytes, or UTF-16 units for wide texts) including the terminator; a longer text is
// cut. 8-bit texts are Windows-1250. Exports ending in _2 take a shell index and run under the
// library's lock; an invalid index gives false or -1 and leaves buffers untouched.

#include "LingoTypes.h"

#include "Export.h"

// Just pointers to it cross this interface, so the declaration is enough here.
class QObject;

extern "C" {

// Settings of the host; the library never frees what they point to.
LG_EXPORT void GTL_SetAppObject(QObject* app) noexcept;
// The numbers passed as resid further down are asked of this module: FindData answers for an
// embedded language, LoadString for a string-table text.
LG_EXPORT void GTL_SetResourceModule(const LingoResourceModule* rm) noexcept;
// With resultsize 4, at most three characters of the name fit beside the terminator.
LG_EXPORT void GTL_GetDefaultFileName(char* result, unsigned resultsize) noexcept;
// The decoder works on the bytes before they are parsed, so setting it has no effect on languages
// already read. A host that keeps its languages encoded must set it before loading them.
LG_EXPORT void GTL_SetStreamDecoder(FnStreamDecoder sd) noexcept;

// Headers
LG_EXPORT bool GTL_LoadShellHdr(const char* pathfile, LangHeader* hdr) noexcept;
// The header's fields are Qt strings that get assigned, so hdr must point to a constructed
// LangHeader; memory that was merely allocated does not hold valid strings to assign to.
LG_EXPORT bool GTL_LoadShellHdrRes(int resid, LangHeader* hdr) noexcept;
// A false result does not mean hdr is unchanged. The stream reader has to answer as ParseHeader
// does, which for a HEAD with Symbol=PL and an empty Name returns false with Symbol already set to
// PL.
LG_EXPORT bool GTL_LoadShellHdrMem(TMemoryStream* stream, LangHeader* hdr) noexcept;
// There is no result to tell whether a header was found; a caller can judge by the fields alone.
LG_EXPORT void GTL_GetLangHeader(LangHeader* hdr) noexcept;

// Loading into the active shell; a successful load applies it to every window at once.
LG_EXPORT bool GTL_LoadShell(const char* pathfile) noexcept;
// Applying the loaded shell runs host code before the call returns: UpdateAll invokes the forms'
// OnBeforeShellLoad and OnShellLoaded hooks directly. It also sets widget texts, which Qt allows
// on the GUI thread only, so loads belong on that thread too.
LG_EXPORT bool GTL_LoadMultiPartShell(const char* const* pathfiles, unsigned count) noexcept;
LG_EXPORT bool GTL_LoadShellRes(int resid) noexcept;
LG_EXPORT bool GTL_LoadMultiPartShellRes(const int* resids, unsigned count) noexcept;
LG_EXPORT bool GTL_LoadShellMem(TMemoryStream* stream) noexcept;
// The array holds count pointers to streams, whereas the resource variant above takes the numbers
// themselves.
LG_EXPORT bool GTL_LoadMultiPartShellMem(TMemoryStream* const* streams, unsigned count) noexcept;
LG_EXPORT unsigned GTL_GetAvailableShellsCount() noexcept;
LG_EXPORT void GTL_GetAvailableShellHdr_Indx(unsigned index, LangHeader* hdr) noexcept;
LG_EXPORT void GTL_GetAvailableShellHdr_File(const char* filename, LangHeader* hdr) noexcept;
LG_EXPORT unsigned GTL_LoadAvailableShellsHdrs(const char* pathmask) noexcept;
LG_EXPORT bool GTL_RestoreDefaultLngFile(const char* dir) noexcept;
LG_EXPORT bool GTL_RestoreLngFile(const char* pathfile, int resid) noexcept;

// Windows: form is a TBaseForm (a QWidget whose class chain names it); controls are found by
// objectName.
LG_EXPORT bool GTL_UpdateMe(QObject* form) noexcept;
// ApplyByTag is the pass that fills components by string-table number. It leaves a component alone
// when its Tag is 0 or unset or when the text comes out empty, but still goes on to its children.
LG_EXPORT void GTL_UpdateMeRes(QObject* form) noexcept;
// UpdateAll does nothing without an application object, so GTL_SetAppObject has to come first. A
// component is touched when a section bears its objectName and its class chain names TEditMenu or
// TBaseForm.
LG_EXPORT void GTL_UpdateAll() noexcept;

// Look-up
LG_EXPORT bool GTL_GetStringW_2(unsigned shell, const char* secname, const char* fldname,
                                const char16_t* const* args, unsigned argc, char16_t* result,
                                unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetStringW(const char* secname, const char* fldname, const char16_t* const* args,
                              unsigned argc, char16_t* result, unsigned resultsize) noexcept;
// A character that Windows-1250 lacks turns into "?" on conversion, so a text such as "Ж" needs
// the wide variant.
LG_EXPORT bool GTL_GetString_2(unsigned shell, const char* secname, const char* fldname,
                               const char* const* args, unsigned argc, char* result,
                               unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetString(const char* secname, const char* fldname, const char* const* args,
                             unsigned argc, char* result, unsigned resultsize) noexcept;
// GetResourceText takes no shell, so the text found does not depend on the index; a bad index
// still makes the call fail.
LG_EXPORT bool GTL_GetStringResW_2(unsigned shell, int resid, const char16_t* const* args,
                                   unsigned argc, char16_t* result, unsigned resultsize) noexcept;
// The table's text counts as raw form: "||" becomes a line break and a single "#" cuts off the
// rest, so "Total: 5 # note" yields "Total: 5 " with the blank kept.
LG_EXPORT bool GTL_GetStringResW(int resid, const char16_t* const* args, unsigned argc,
                                 char16_t* result, unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetStringRes_2(unsigned shell, int resid, const char* const* args, unsigned argc,
                                  char* result, unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetStringRes(int resid, const char* const* args, unsigned argc, char* result,
                                unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetListItemW_2(unsigned shell, const char* secname, const char* fldname,
                                  unsigned index, char16_t* result, unsigned resultsize) noexcept;
// Indexes start at 0. An index past the end and an empty item both give an empty text: in "a;;b;"
// item 1 is empty, and so is item 3, which does not exist. GTL_GetListItemCount tells the two
// apart.
LG_EXPORT bool GTL_GetListItemW(const char* secname, const char* fldname, unsigned index,
                                char16_t* result, unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetListItem_2(unsigned shell, const char* secname, const char* fldname,
                                 unsigned index, char* result, unsigned resultsize) noexcept;
LG_EXPORT bool GTL_GetListItem(const char* secname, const char* fldname, unsigned index,
                               char* result, unsigned resultsize) noexcept;
// The comparison ignores case, so "BLUE" finds item 2 of "red;green;blue;". An unknown section and
// an unknown item both give -1.
LG_EXPORT int GTL_GetListItemIndexW_2(unsigned shell, const char* secname, const char* fldname,
                                      const char16_t* item) noexcept;
LG_EXPORT int GTL_GetListItemIndexW(const char* secname, const char* fldname,
                                    const char16_t* item) noexcept;
LG_EXPORT int GTL_GetListItemIndex_2(unsigned shell, const char* secname, const char* fldname,
                                     const char* item) noexcept;
LG_EXPORT int GTL_GetListItemIndex(const char* secname, const char* fldname,
                                   const char* item) noexcept;
// Takes the section by position, unlike the other list calls, which take its name. A wrong
// position or an absent key gives -1. Text after the last ";" does not count, so "red;green" has
// one item and a text without ";" has none.
LG_EXPORT int GTL_GetListItemCount_2(unsigned shell, unsigned section,
                                     const char* fldname) noexcept;
LG_EXPORT int GTL_GetListItemCount(unsigned section, const char* fldname) noexcept;

// The registry
LG_EXPORT unsigned GTL_CreateNewShell() noexcept;
LG_EXPORT unsigned GTL_GetShellCount() noexcept;
// Calls without _2 follow the active shell, so this changes which shell later look-ups, edits and
// saves reach.
LG_EXPORT bool GTL_ActivateShell(unsigned index) noexcept;
LG_EXPORT bool GTL_GetShellHdr(unsigned index, LangHeader* hdr) noexcept;
LG_EXPORT unsigned GTL_GetActiveShell() noexcept;
LG_EXPORT bool GTL_FreeShell(unsigned index) noexcept;
LG_EXPORT bool GTL_FreeAllShells() noexcept;

// Browsing the active shell by position
LG_EXPORT unsigned GTL_GetSectionCount() noexcept;
// Positions are valid until the next edit: adding a name that exists, deleting and moving all
// shift other sections, so an index should be fetched again afterwards.
LG_EXPORT void GTL_GetSectionName(unsigned index, char* result, unsigned resultsize) noexcept;
// Names are matched without regard to case over the whole of Windows-1250, so "łódź" finds "ŁÓDŹ".
LG_EXPORT int GTL_GetSectionIndex(const char* name) noexcept;
LG_EXPORT unsigned GTL_GetValueCount(unsigned section) noexcept;
LG_EXPORT void GTL_GetValueName(unsigned section, unsigned value, char* result,
                                unsigned resultsize) noexcept;
LG_EXPORT int GTL_GetValueIndex(unsigned section, const char* value) noexcept;
LG_EXPORT void GTL_GetValue(unsigned section, unsigned value, char* result,
                            unsigned resultsize) noexcept;
// resultsize counts UTF-16 units, not bytes: a char16_t[64] buffer is passed as 64, although
// sizeof gives 128.
LG_EXPORT void GTL_GetValueW(unsigned section, unsigned value, char16_t* result,
                             unsigned resultsize) noexcept;

// Editing, saving, backup
LG_EXPORT bool GTL_SetValue(unsigned section, unsigned value, const char* text) noexcept;
// SetValue takes its input in text form and doubles lone percent signs, so "50%" is kept as
// "50%%". The wide variant is the one for texts with characters outside Windows-1250.
LG_EXPORT bool GTL_SetValueW(unsigned section, unsigned value, const char16_t* text) noexcept;
// Here index is the value's position within the section, the same number other calls name value.
LG_EXPORT bool GTL_SetValueName(unsigned section, unsigned index, const char* name) noexcept;
// Renaming does not look for an equal name, so two sections may end up sharing one. A later
// GTL_AddSection with that name replaces both, and a restore from backup keeps the later of them.
LG_EXPORT bool GTL_SetSectionName(unsigned index, const char* name) noexcept;
// Values are written in raw form, so a CR LF goes out as "||" and a "#" as "##". A lone CR or LF
// in a value comes back as CR LF after reading.
LG_EXPORT bool GTL_SaveShell(const char* pathfile) noexcept;
LG_EXPORT bool GTL_SaveShellMem(TMemoryStream* stream) noexcept;
LG_EXPORT bool GTL_SaveShell_2(unsigned shell, const char* pathfile) noexcept;
LG_EXPORT bool GTL_SaveShellMem_2(unsigned shell, TMemoryStream* stream) noexcept;
LG_EXPORT void GTL_BackupShell() noexcept;
// A restore uses the backup up: a second one without a new GTL_BackupShell in between returns
// false.
LG_EXPORT bool GTL_RestoreShell() noexcept;
LG_EXPORT void GTL_BackupShell_2(unsigned shell) noexcept;
LG_EXPORT bool GTL_RestoreShell_2(unsigned shell) noexcept;
// Adding replaces: sections of the same name go, with their values, and the new empty one is put
// last. The result is its position after that removal, so it can be lower than the former count.
LG_EXPORT unsigned GTL_AddSection(const char* name) noexcept;
// Sections behind the deleted one move down by one, so a loop that deletes by index should run
// from the end.
LG_EXPORT bool GTL_DeleteSection(unsigned index) noexcept;
// The text is stored as given, without the percent doubling of GTL_SetValueW. A value of the same
// name is removed first and the new one goes to the end; an invalid section gives -1.
LG_EXPORT int GTL_AddValue(unsigned section, const char* name, const char16_t* text) noexcept;
LG_EXPORT bool GTL_DeleteValue(unsigned section, unsigned index) noexcept;
// A newindex past the end means the last place: with three sections, moving 0 to 1000 returns 2.
// An invalid section gives -1.
LG_EXPORT int GTL_SetSectionIndex(unsigned section, unsigned newindex) noexcept;
// The value moves within its section; there is no parameter for another one.
LG_EXPORT int GTL_SetValueIndex(unsigned section, unsigned value, unsigned newindex) noexcept;
// Takes the form used in language files: "a||b # note" is stored as "a", CR LF, "b" and a blank,
// since the comment is cut. GTL_SetValue would keep the bars and the "#" as plain text.
LG_EXPORT bool GTL_SetValueFromRaw(unsigned section, unsigned value, const char* text) noexcept;
// Same decoding as the 8-bit variant, for texts that Windows-1250 cannot hold.
LG_EXPORT bool GTL_SetValueFromRawW(unsigned section, unsigned value,
                                    const char16_t* text) noexcept;

} // extern "C"

// Every entry point's name, in the order the programs bind them.
inline constexpr const char* kLingoEntryNames[] = {"GTL_SetAppObject",
                                                   "GTL_SetResourceModule",
                                                   "GTL_LoadShellHdr",
                                                   "GTL_LoadShellHdrRes",
                                                   "GTL_LoadShellHdrMem",
                                                   "GTL_LoadShell",
                                                   "GTL_LoadMultiPartShell",
                                                   "GTL_LoadShellRes",
                                                   "GTL_LoadMultiPartShellRes",
                                                   "GTL_LoadShellMem",
                                                   "GTL_LoadMultiPartShellMem",
                                                   "GTL_UpdateMe",
                                                   "GTL_UpdateMeRes",
                                                   "GTL_UpdateAll",
                                                   "GTL_GetStringW_2",
                                                   "GTL_GetStringW",
                                                   "GTL_GetString_2",
                                                   "GTL_GetString",
                                                   "GTL_GetStringResW_2",
                                                   "GTL_GetStringResW",
                                                   "GTL_GetStringRes_2",
                                                   "GTL_GetStringRes",
                                                   "GTL_GetLangHeader",
                                                   "GTL_GetAvailableShellsCount",
                                                   "GTL_GetAvailableShellHdr_Indx",
                                                   "GTL_GetAvailableShellHdr_File",
                                                   "GTL_LoadAvailableShellsHdrs",
                                                   "GTL_RestoreDefaultLngFile",
                                                   "GTL_RestoreLngFile",
                                                   "GTL_GetDefaultFileName",
                                                   "GTL_SetStreamDecoder",
                                                   "GTL_CreateNewShell",
                                                   "GTL_GetShellCount",
                                                   "GTL_ActivateShell",
                                                   "GTL_GetShellHdr",
                                                   "GTL_GetActiveShell",
                                                   "GTL_FreeShell",
                                                   "GTL_FreeAllShells",
                                                   "GTL_GetSectionCount",
                                                   "GTL_GetSectionName",
                                                   "GTL_GetSectionIndex",
                                                   "GTL_GetValueCount",
                                                   "GTL_GetValueName",
                                                   "GTL_GetValueIndex",
                                                   "GTL_GetValue",
                                                   "GTL_GetValueW",
                                                   "GTL_GetListItemW_2",
                                                   "GTL_GetListItemW",
                                                   "GTL_GetListItem_2",
                                                   "GTL_GetListItem",
                                                   "GTL_GetListItemIndexW_2",
                                                   "GTL_GetListItemIndexW",
                                                   "GTL_GetListItemIndex_2",
                                                   "GTL_GetListItemIndex",
                                                   "GTL_SetValue",
                                                   "GTL_SetValueW",
                                                   "GTL_SetValueName",
                                                   "GTL_SetSectionName",
                                                   "GTL_SaveShell",
                                                   "GTL_SaveShellMem",
                                                   "GTL_SaveShell_2",
                                                   "GTL_SaveShellMem_2",
                                                   "GTL_BackupShell",
                                                   "GTL_RestoreShell",
                                                   "GTL_BackupShell_2",
                                                   "GTL_RestoreShell_2",
                                                   "GTL_AddSection",
                                                   "GTL_DeleteSection",
                                                   "GTL_AddValue",
                                                   "GTL_DeleteValue",
                                                   "GTL_GetListItemCount_2",
                                                   "GTL_GetListItemCount",
                                                   "GTL_SetSectionIndex",
                                                   "GTL_SetValueIndex",
                                                   "GTL_SetValueFromRaw",
                                                   "GTL_SetValueFromRawW"};
