#pragma once

#include "DBSafeIniFiles.h"
#include "SettingsEscaping.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class TMemoryStream;
class TStringList;

// The block cipher of the enciphered settings texts (Blowfish, ECB, 8-byte blocks), supplied by
// the renderer library once it is bound.
class SettingsCipher
{
public:
    virtual ~SettingsCipher() = default;
    virtual void SetKey(const QByteArray& key) = 0;
    // data.size() is a multiple of 8; the result has the same size.
    virtual QByteArray Encode(const QByteArray& data) = 0;
    virtual QByteArray Decode(const QByteArray& data) = 0;
};

// The settings' escaping for the classes that write their own keys (numbering templates,
// fiscal drivers).
class AppSettingsEscaping final : public SettingsEscaping
{
public:
    QString EncodeSpecialChars(const QString& text) const override;
    QString DecodeSpecialChars(const QString& text) const override;
};

// A key or section name from a table of string literals as a text, without a copy: settings are
// read and written name by name, and the literals live as long as the program.
inline QString SettingsName(const char16_t* literal)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(literal),
                                qsizetype(std::char_traits<char16_t>::length(literal)));
}

// Persistence of one settings object as an INI text: file, stream, line list and one-text forms,
// the optional header, load and save hooks, and the helpers every settings reader uses.
class TAppSettingsBase
{
public:
    using TOnExtSettingsIniLoadProc = void (*)(TAppSettingsBase* sender, TCustomIniFile& iniFile);
    using TOnExtSettingsIniLoadEvent = std::function<void(TAppSettingsBase*, TCustomIniFile&)>;
    using TOnExtSettingsIniSaveProc = TOnExtSettingsIniLoadProc;
    using TOnExtSettingsIniSaveEvent = TOnExtSettingsIniLoadEvent;

    TAppSettingsBase() = default;
    virtual ~TAppSettingsBase() = default;
    TAppSettingsBase(const TAppSettingsBase&) = delete;
    TAppSettingsBase& operator=(const TAppSettingsBase&) = delete;

    bool LazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool value) { FLazyWrite = value; }
    bool IncludeHeader() const { return FIncludeHeader; }
    void SetIncludeHeader(bool value) { FIncludeHeader = value; }
    void SetOnExtSettingsIniLoadProc(TOnExtSettingsIniLoadProc proc)
    {
        FOnExtSettingsIniLoadProc = proc;
    }
    void SetOnExtSettingsIniLoadEvent(TOnExtSettingsIniLoadEvent event)
    {
        FOnExtSettingsIniLoadEvent = std::move(event);
    }
    void SetOnExtSettingsIniSaveProc(TOnExtSettingsIniSaveProc proc)
    {
        FOnExtSettingsIniSaveProc = proc;
    }
    void SetOnExtSettingsIniSaveEvent(TOnExtSettingsIniSaveEvent event)
    {
        FOnExtSettingsIniSaveEvent = std::move(event);
    }

    // A missing file changes nothing. A load that fails part-way (unreadable file, a reader or a
    // hook throwing) restores the values held before and passes the error on; that file is then
    // kept as an unread file (UnreadFiles.h: FindUnreadFile tells where it stays), written over
    // only after a checked copy of it was kept.
    void LoadFromFile(const QString& path);
    // Keeps the sections and keys of an existing file that the settings do not write; the file
    // is replaced atomically. Throws EWriteError for a file whose last load failed and of which
    // no copy could be kept.
    void SaveToFile(const QString& path);
    // The same INI text (UTF-8) as a stream's content, a line list or one text (CR LF lines).
    void LoadFromStream(TMemoryStream& stream);
    void SaveToStream(TMemoryStream& stream);
    void AsStrings(TStringList& list);
    void FromStrings(const TStringList& list);
    QString AsString();
    void FromString(const QString& text);

    // Escaping of texts for INI values: LF, CR, space and '"' become U+00FA, U+0171, U+00F7 and
    // U+016F. A text that holds one of those four, or another control character, has it written
    // after a '"' (control characters as '"' + the character plus 0x40), which the plain form
    // never produces, so every text comes back while files in the plain form read as before.
    static QString EncodeSpecialChars(const QString& text);
    static QString DecodeSpecialChars(const QString& text);

    // Confidential 8-bit texts: zero-padded to 8-byte blocks, enciphered under the settings key,
    // written as upper-case hexadecimal. Decoding ignores case, gives an empty result for a text
    // whose length is 0 or not a multiple of 16, and cuts at the first zero byte. Both throw
    // EInvalidOperation when no cipher is installed.
    static QByteArray EncodeString(const QByteArray& text);
    static QByteArray DecodeString(const QByteArray& text);
    // Copies the configured key into the working key (before every encode and decode).
    static void SetStringEncodingKey();
    // The cipher to use (not owned; null uninstalls it). The renderer binding installs its own.
    static void SetStringCipher(SettingsCipher* cipher);
    // The settings key: a configuration value whose default is the suite's fixed 8 bytes, so that
    // stored texts keep deciphering. Throws EArgumentException unless key has 8 bytes.
    static void SetConfiguredStringEncodingKey(const QByteArray& key);
    static QByteArray ConfiguredStringEncodingKey();
    static QByteArray DefaultStringEncodingKey();

    // A value outside minimum..maximum becomes minimum.
    static void EnsureIntegralRange(std::int32_t& value, std::int32_t minimum,
                                    std::int32_t maximum);
    static void EnsureIntegralRange(std::uint32_t& value, std::uint32_t minimum,
                                    std::uint32_t maximum);
    // Also an odd value becomes minimum.
    static void EnsureIntegralExponentialRange(std::int32_t& value, std::int32_t minimum,
                                               std::int32_t maximum);
    static void EnsureIntegralExponentialRange(std::uint32_t& value, std::uint32_t minimum,
                                               std::uint32_t maximum);

protected:
    virtual void DoLoad(TCustomIniFile& iniFile) = 0;
    virtual void DoSave(TCustomIniFile& iniFile) = 0;
    // The values in force, kept by a load to come back to when it fails part-way: the step that
    // puts them back. By default they are kept as INI text (DoSave, and DoLoad to put back).
    virtual std::function<void()> KeepValues();
    // "HEAD" / "CreationDateTime" with the local time of writing.
    virtual void DoWriteHeader(TCustomIniFile& iniFile);

    bool FLazyWrite = true;
    bool FIncludeHeader = true;

private:
    void LoadFromIni(TDBSafeMemIniFile& iniFile);
    void SaveIntoIni(TDBSafeMemIniFile& iniFile);
    void LoadFromBytes(const QByteArray& bytes);
    QByteArray SaveToBytes();

    TOnExtSettingsIniLoadProc FOnExtSettingsIniLoadProc = nullptr;
    TOnExtSettingsIniLoadEvent FOnExtSettingsIniLoadEvent;
    TOnExtSettingsIniSaveProc FOnExtSettingsIniSaveProc = nullptr;
    TOnExtSettingsIniSaveEvent FOnExtSettingsIniSaveEvent;
};
