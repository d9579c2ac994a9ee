#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class TLibraryUnit;

// The client of lingo.so: its binding and look-ups that return strings. Up to nine arguments
// fill the text's "%s" placeholders in order. Section and key are 8-bit names. While the library
// is unbound every look-up gives the empty text.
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

QByteArray GTL_GetSectionName2(std::uint32_t section);
QByteArray GTL_GetValueName2(std::uint32_t section, std::uint32_t value);
QString GTL_GetValueW2(std::uint32_t section, std::uint32_t value);
QString GTL_GetListItemW2(const char* section, const char* key, std::uint32_t index);

// Makes the foundation's language texts come from the bound library.
void InstallLingoLanguageTexts();
