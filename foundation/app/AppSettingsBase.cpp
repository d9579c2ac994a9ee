/*
 * Keeps a settings object as INI text and supplies the text helpers its readers use. The load
 * forms all end in LoadFromIni, which snapshots the current values, runs DoLoad and the hooks, and
 * puts the snapshot back if one of them throws; the save forms all end in SaveIntoIni. The string
 * form passes through the line list, the stream and plain bytes on its way. The enciphering
 * helpers share one process-wide cipher and key, so a cipher must be installed before a non-empty
 * text is enciphered.
 */
#include "AppSettingsBase.h"

#include "Exception.h"
#include "Stream.h"
#include "StringList.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The escaped characters and their substitutes, single bytes of Windows-1250 so that an escaped
// value survives a file stored in that code page.
struct Substitute
{
    char16_t Plain;
    char16_t Stored;
};
// Encoding searches the first column and decoding the second, so no character may occur twice in a
// column. Changing a pair makes values already stored read back differently.
constexpr std::array<Substitute, 4> kSubstitutes{{
    {u'\n', u'\u00FA'},
    {u'\r', u'\u0171'},
    {u' ', u'\u00F7'},
    {u'"', u'\u016F'},
}};
// Never produced by the plain form (it stores '"' as U+016F), so it can introduce a literal.
constexpr char16_t kLiteral = u'"';
// Moves the control characters 0x00-0x1F to 0x40-0x5F. None of the four stored characters lies
// there, so the character after a literal mark tells which of the two escapes it is.
constexpr char16_t kControlOffset = 0x40;

// The suite's fixed settings key: texts stored by earlier versions decipher only under it.
constexpr std::array<std::uint8_t, 8> kDefaultKey{0x4C, 0x67, 0x53, 0x65, 0x74, 0x4B, 0x65, 0x79};

struct CipherState
{
    SettingsCipher* Cipher = nullptr;
    QByteArray Configured = QByteArray(reinterpret_cast<const char*>(kDefaultKey.data()),
                                       qsizetype(kDefaultKey.size()));
    QByteArray FStringEncodingKey; // the working key, empty until the first use
};

CipherState& State()
{
    static CipherState state;
    return state;
}

SettingsCipher& Cipher()
{
    SettingsCipher* cipher = State().Cipher;
    if (!cipher)
        throw EInvalidOperation(u"Settings texts cannot be enciphered: typeset.so is not bound."_s);
    // The key is set again on every use, so a key configured in the meantime takes effect with the
    // next text.
    TAppSettingsBase::SetStringEncodingKey();
    cipher->SetKey(State().FStringEncodingKey);
    return *cipher;
}

const Substitute* FindPlain(QChar c)
{
    for (const Substitute& s : kSubstitutes)
        if (c == s.Plain)
            return &s;
    return nullptr;
}

const Substitute* FindStored(QChar c)
{
    for (const Substitute& s : kSubstitutes)
        if (c == s.Stored)
            return &s;
    return nullptr;
}

// Expects lower case, which DecodeString provides. '0' also gets its value from the last return.
int HexDigit(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0; // as the stored form has always read it: anything else counts as 0
}

template <typename T> void EnsureRange(T& value, T minimum, T maximum, bool evenOnly)
{
    // A value that is too large also falls to minimum, not to maximum: 40 in 1..31 becomes 1.
    if (value < minimum || value > maximum || (evenOnly && value % 2 != 0))
        value = minimum;
}

} // namespace

// ---- persistence

std::function<void()> TAppSettingsBase::KeepValues()
{
    // Shared ownership, because std::function needs a copyable callable. The returned step also
    // holds this, so it must run while the object lives. Neither direction runs the hooks.
    auto previous = std::make_shared<TDBSafeMemIniFile>();
    DoSave(*previous);
    return [this, previous] { DoLoad(*previous); };
}

void TAppSettingsBase::LoadFromIni(TDBSafeMemIniFile& iniFile)
{
    std::function<void()> restore;
    try {
        // A snapshot that fails with an Exception does not stop the load; restore then stays empty
        // and a failing load has nothing to put back.
        restore = KeepValues();
    } catch (const Exception&) {
    }
    try {
        DoLoad(iniFile);
        if (FOnExtSettingsIniLoadProc)
            FOnExtSettingsIniLoadProc(this, iniFile);
        if (FOnExtSettingsIniLoadEvent)
            FOnExtSettingsIniLoadEvent(this, iniFile);
    } catch (...) {
        if (restore)
            restore();
        throw;
    }
}

void TAppSettingsBase::SaveIntoIni(TDBSafeMemIniFile& iniFile)
{
    if (FIncludeHeader)
        DoWriteHeader(iniFile);
    DoSave(iniFile);
    if (FOnExtSettingsIniSaveProc)
        FOnExtSettingsIniSaveProc(this, iniFile);
    if (FOnExtSettingsIniSaveEvent)
        FOnExtSettingsIniSaveEvent(this, iniFile);
}

void TAppSettingsBase::LoadFromFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    const QString absolute = info.absoluteFilePath();
    try {
        TDBSafeMemIniFile iniFile(path);
        LoadFromIni(iniFile);
    } catch (...) {
        // From here on SaveToFile refuses this path, since saving would replace settings that were
        // never read. A later successful load of the same file lifts the block.
        FUnreadFile = absolute;
        throw;
    }
    if (FUnreadFile == absolute)
        FUnreadFile.clear();
}

void TAppSettingsBase::SaveToFile(const QString& path)
{
    if (!FUnreadFile.isEmpty() && QFileInfo(path).absoluteFilePath() == FUnreadFile)
        throw EInvalidOperation(
            u"Nie udało się odczytać pliku ustawień „%1”; program go nie nadpisze, aby nie "
            u"utracić zapisanych w nim ustawień."_s.arg(path));
    // Opened on the existing file, unlike in SaveToBytes, which starts from an empty INI.
    TDBSafeMemIniFile iniFile(path);
    SaveIntoIni(iniFile);
    iniFile.UpdateFile();
}

// The stream forms keep the INI text in memory: no temporary file, so nothing can stay behind
// and nothing needs retrying.
void TAppSettingsBase::LoadFromBytes(const QByteArray& bytes)
{
    TDBSafeMemIniFile iniFile;
    iniFile.SetBytes(bytes);
    LoadFromIni(iniFile);
}

QByteArray TAppSettingsBase::SaveToBytes()
{
    TDBSafeMemIniFile iniFile;
    SaveIntoIni(iniFile);
    return iniFile.Bytes();
}

void TAppSettingsBase::LoadFromStream(TMemoryStream& stream)
{
    LoadFromBytes(stream.Bytes());
}

void TAppSettingsBase::SaveToStream(TMemoryStream& stream)
{
    const QByteArray bytes = SaveToBytes();
    // The bytes are complete before the stream is touched, so a failing save leaves its content
    // alone. Emptying it first leaves no tail of a longer old text.
    stream.SetSize(0);
    stream.WriteBuffer(bytes.constData(), bytes.size());
    stream.SetPosition(0);
}

void TAppSettingsBase::AsStrings(TStringList& list)
{
    TMemoryStream stream;
    SaveToStream(stream);
    list.LoadFromStream(stream);
}

void TAppSettingsBase::FromStrings(const TStringList& list)
{
    TMemoryStream stream;
    list.SaveToStream(stream);
    LoadFromStream(stream);
}

QString TAppSettingsBase::AsString()
{
    TStringList list;
    AsStrings(list);
    return list.Text();
}

void TAppSettingsBase::FromString(const QString& text)
{
    TStringList list;
    list.Add(text);
    FromStrings(list);
}

void TAppSettingsBase::DoWriteHeader(TCustomIniFile& iniFile)
{
    iniFile.WriteString(u"HEAD"_s, u"CreationDateTime"_s,
                        QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
}

// ---- escaping

QString TAppSettingsBase::EncodeSpecialChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // The order matters: LF and CR are below 0x20 too and must take their substitutes, not the
        // control form. A tab (0x09) becomes '"' and 'I' (0x49), and a U+00FA in the text becomes
        // '"' and U+00FA.
        if (const Substitute* s = FindPlain(c))
            result += QChar(s->Stored);
        else if (FindStored(c))
            result.append(QChar(kLiteral)).append(c);
        else if (c.unicode() < 0x20)
            result.append(QChar(kLiteral)).append(QChar(char16_t(c.unicode() + kControlOffset)));
        else
            result += c;
    }
    return result;
}

QString TAppSettingsBase::DecodeSpecialChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A '"' that starts neither escape, or ends the text, falls through and is kept as it
        // stands.
        if (c == kLiteral && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (FindStored(next)) {
                result += next;
                ++i;
                continue;
            }
            if (next.unicode() >= kControlOffset && next.unicode() < kControlOffset + 0x20) {
                result += QChar(char16_t(next.unicode() - kControlOffset));
                ++i;
                continue;
            }
        }
        const Substitute* s = FindStored(c);
        result += s ? QChar(s->Plain) : c;
    }
    return result;
}

QString AppSettingsEscaping::EncodeSpecialChars(const QString& text) const
{
    return TAppSettingsBase::EncodeSpecialChars(text);
}

QString AppSettingsEscaping::DecodeSpecialChars(const QString& text) const
{
    return TAppSettingsBase::DecodeSpecialChars(text);
}

// ---- enciphered texts

void TAppSettingsBase::SetStringEncodingKey()
{
    State().FStringEncodingKey = State().Configured;
}

void TAppSettingsBase::SetStringCipher(SettingsCipher* cipher)
{
    State().Cipher = cipher;
}

void TAppSettingsBase::SetConfiguredStringEncodingKey(const QByteArray& key)
{
    if (key.size() != 8)
        throw EArgumentException(u"The settings key must have 8 bytes."_s);
    State().Configured = key;
}

QByteArray TAppSettingsBase::ConfiguredStringEncodingKey()
{
    return State().Configured;
}

QByteArray TAppSettingsBase::DefaultStringEncodingKey()
{
    return QByteArray(reinterpret_cast<const char*>(kDefaultKey.data()),
                      qsizetype(kDefaultKey.size()));
}

QByteArray TAppSettingsBase::EncodeString(const QByteArray& text)
{
    if (text.isEmpty())
        return {};
    QByteArray buffer = text;
    // The outer remainder keeps full blocks unpadded: 10 bytes get 6 zeros and become 32
    // hexadecimal digits, 16 bytes get none.
    buffer.append((8 - text.size() % 8) % 8, '\0');
    return Cipher().Encode(buffer).toHex().toUpper();
}

QByteArray TAppSettingsBase::DecodeString(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    // 16 digits make one 8-byte block. This return comes before the cipher is needed, so it works
    // without one installed.
    if (lower.isEmpty() || lower.size() % 16 != 0)
        return {};
    QByteArray bytes(lower.size() / 2, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(HexDigit(lower[2 * i]) * 16 + HexDigit(lower[2 * i + 1]));
    const QByteArray plain = Cipher().Decode(bytes);
    // Drops the padding; a text that itself held a zero byte comes back only up to it.
    const qsizetype zero = plain.indexOf('\0');
    return zero < 0 ? plain : plain.first(zero);
}

// ---- range checks

void TAppSettingsBase::EnsureIntegralRange(std::int32_t& value, std::int32_t minimum,
                                           std::int32_t maximum)
{
    EnsureRange(value, minimum, maximum, false);
}

void TAppSettingsBase::EnsureIntegralRange(std::uint32_t& value, std::uint32_t minimum,
                                           std::uint32_t maximum)
{
    EnsureRange(value, minimum, maximum, false);
}

// Beyond the range only evenness is tested: in 2..64, 6 stays and 7 becomes 2.
void TAppSettingsBase::EnsureIntegralExponentialRange(std::int32_t& value, std::int32_t minimum,
                                                      std::int32_t maximum)
{
    EnsureRange(value, minimum, maximum, true);
}

void TAppSettingsBase::EnsureIntegralExponentialRange(std::uint32_t& value, std::uint32_t minimum,
                                                      std::uint32_t maximum)
{
    EnsureRange(value, minimum, maximum, true);
}
