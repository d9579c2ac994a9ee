#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class TLibraryUnit;

// The client of lingo.so: its binding and look-ups that return strings. Up to nine arguments
// fill the text's "%s" placeholders in order. Section and key are 8-bit names. While the library
// is unbound the wide look-up by section and key gives the installed language texts (those of a
// program without the library, LanguageTexts.h) and every other look-up the empty text.
TLibraryUnit& Guilingo();
// Throws Exception "Cannot initialize lingo.so." when the file does not load or lacks an entry.
void InitGUILingo(const QString& path);
void FreeGUILingo();

inline constexpr int kMaxLookupArgs = 9;

// Wide look-ups from the active shell, or from a given shell (the _2 forms).
QString GTL_LngStrW(const char* section, const char* key, const QStringList& args = {});
QString GTL_LngStrW_2(std::uint32_t shell, const char* section, const char* key,
                      const QStringList& args = {});
QString GTL_LngStrW(int textId, const QStringList& args = {});
// 8-bit look-ups: the same texts in the system code page.
QByteArray GTL_LngStr(const char* section, const char* key, const QList<QByteArray>& args = {});
QByteArray GTL_LngStr_2(std::uint32_t shell, const char* section, const char* key,
                        const QList<QByteArray>& args = {});
QByteArray GTL_LngStr(int textId, const QList<QByteArray>& args = {});

// The process-wide argument lists: GTL_StrArgsA/W overwrite all nine slots (the ones not given
// with the empty text) and return the list, which a look-up made right after reads up to the
// count it is given. Nothing may pack arguments between the packing and that look-up.
using NarrowArgList = std::array<QByteArray, kMaxLookupArgs>;
using WideArgList = std::array<QString, kMaxLookupArgs>;
const NarrowArgList* GTL_StrArgsA(const QByteArray& a1 = {}, const QByteArray& a2 = {},
                                  const QByteArray& a3 = {}, const QByteArray& a4 = {},
                                  const QByteArray& a5 = {}, const QByteArray& a6 = {},
                                  const QByteArray& a7 = {}, const QByteArray& a8 = {},
                                  const QByteArray& a9 = {});
const WideArgList* GTL_StrArgsW(const QString& a1 = {}, const QString& a2 = {},
                                const QString& a3 = {}, const QString& a4 = {},
                                const QString& a5 = {}, const QString& a6 = {},
                                const QString& a7 = {}, const QString& a8 = {},
                                const QString& a9 = {});
QString GTL_LngStrW(const char* section, const char* key, const WideArgList* list, unsigned count);
QString GTL_LngStrW_2(std::uint32_t shell, const char* section, const char* key,
                      const WideArgList* list, unsigned count);
QString GTL_LngStrW(int textId, const WideArgList* list, unsigned count);
QByteArray GTL_LngStr(const char* section, const char* key, const NarrowArgList* list,
                      unsigned count);
QByteArray GTL_LngStr_2(std::uint32_t shell, const char* section, const char* key,
                        const NarrowArgList* list, unsigned count);
QByteArray GTL_LngStr(int textId, const NarrowArgList* list, unsigned count);

QByteArray GTL_GetSectionName2(std::uint32_t section);
QByteArray GTL_GetValueName2(std::uint32_t section, std::uint32_t value);
QString GTL_GetValueW2(std::uint32_t section, std::uint32_t value);
QByteArray GTL_GetValue2(std::uint32_t section, std::uint32_t value);
// One item of a list value, from the active shell or from a given shell.
QString GTL_GetListItemW2(const char* section, const char* key, std::uint32_t index);
QString GTL_GetListItemW2(std::uint32_t shell, const char* section, const char* key,
                          std::uint32_t index);
QByteArray GTL_GetListItem2(const char* section, const char* key, std::uint32_t index);
QByteArray GTL_GetListItem2(std::uint32_t shell, const char* section, const char* key,
                            std::uint32_t index);

// Makes the foundation's language texts come from the bound library.
void InstallLingoLanguageTexts();
