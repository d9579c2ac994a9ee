#include "Properties.h"

#include "AtomicFile.h"
#include "Codepage.h"
#include "Currency.h"
#include "DataObject.h"
#include "DateTime.h"
#include "Exception.h"
#include "IntegerText.h"
#include "ObjectArena.h"
#include "ObjectFactory.h"
#include "Rounding.h"
#include "StoredValues.h"
#include "Stream.h"
#include "TextTrim.h"
#include "XmlEscape.h"

#include <QDateTime>
#include <QtEndian>

#include <cstring>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

void WriteBytes(TStream& stream, const void* data, qint64 size)
{
    if (size > 0)
        stream.WriteBuffer(data, size);
}

void ReadBytes(TStream& stream, void* data, qint64 size)
{
    if (size > 0)
        stream.ReadBuffer(data, size);
}

template <typename T> void WriteLE(TStream& stream, T value)
{
    if constexpr (std::is_same_v<T, double>) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        WriteLE(stream, bits);
    } else if constexpr (std::is_same_v<T, Currency>) {
        WriteLE(stream, value.Raw());
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::uint8_t b = value ? 1 : 0;
        WriteBytes(stream, &b, 1);
    } else {
        const T le = qToLittleEndian(value);
        WriteBytes(stream, &le, sizeof le);
    }
}

template <typename T> T ReadLE(TStream& stream)
{
    if constexpr (std::is_same_v<T, double>) {
        const auto bits = ReadLE<std::uint64_t>(stream);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    } else if constexpr (std::is_same_v<T, Currency>) {
        return Currency::FromRaw(ReadLE<std::int64_t>(stream));
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadLE<std::uint8_t>(stream) != 0;
    } else {
        T le{};
        ReadBytes(stream, &le, sizeof le);
        return qFromLittleEndian(le);
    }
}

// A length read from a stream must not make us allocate more than the stream still holds.
void CheckRemaining(TStream& stream, qint64 size)
{
    const TMemoryStream* memory = stream.AsMemoryStream();
    if (size > (memory ? memory->Remaining() : stream.Size() - stream.Position()))
        throw EReadError(u"Stream read error"_s);
}

QByteArray ReadBlock(TStream& stream, qint64 size)
{
    CheckRemaining(stream, size);
    // An empty text stays in Qt's shared empty array: asking for its data would give every
    // empty value of a loaded store a heap block of its own.
    QByteArray bytes(size, Qt::Uninitialized);
    if (size > 0)
        ReadBytes(stream, bytes.data(), size);
    return bytes;
}

// The current local date and time as a day count: a new date or time property starts there.
TDateTime NowValue()
{
    const QDateTime now = QDateTime::currentDateTime();
    TDateTime date = 0.0;
    TDateTime time = 0.0;
    TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
    TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), now.time().msec(),
                  time);
    return date + time;
}

QString Latin1(const QByteArray& text)
{
    return QString::fromLatin1(text);
}

QByteArray CrLfToSpace(QByteArray bytes)
{
    return bytes.replace("\r\n", " ");
}

} // namespace

// --- TObjectProperty

TObjectProperty::TObjectProperty(TBasicDataObject* owner, unsigned id, int typeCode,
                                 const QByteArray& versionSign, const QByteArray& wmVersionSign)
    : FPropertyId(static_cast<std::uint16_t>(id))
{
    RegisterMetaProperty(id, typeCode, versionSign, wmVersionSign);
    if (owner)
        owner->AddNewProperty(this, FPropertyId);
}

QByteArray TObjectProperty::GetAsUTF8() const
{
    return GetAsString().toUtf8();
}

QByteArray TObjectProperty::GetAsXMLValue() const
{
    return XmlAttributeValue(GetAsString());
}

void TObjectProperty::SetAsUTF8(const QByteArray& text)
{
    SetAsString(QString::fromUtf8(text));
}

void TObjectProperty::Assign(const TObjectProperty& other)
{
    SetAsString(other.GetAsString());
}

void TObjectProperty::SwapValue(TObjectProperty& other)
{
    const QString mine = GetAsString();
    Assign(other);
    other.SetAsString(mine);
}

bool TObjectProperty::IsInDataVersion(const QByteArray& dataVersion) const
{
    if (TDataVersionScope* scope = TDataVersionScope::For(dataVersion))
        return scope->Holds(*this);
    return IsPropertyInVersion(GetVersionSign(), dataVersion);
}

// --- TDataVersionScope

thread_local TDataVersionScope* TDataVersionScope::FActive = nullptr;

TDataVersionScope::TDataVersionScope(const QByteArray& dataVersion)
    : FPrevious(FActive), FVersion(dataVersion)
{
    FActive = this;
}

TDataVersionScope::~TDataVersionScope()
{
    FActive = FPrevious;
}

bool TDataVersionScope::Learn(const TObjectProperty& property)
{
    const bool present = IsPropertyInVersion(property.GetVersionSign(), FVersion);
    FStates[property.PropertyId()] = present ? kPresent : kAbsent;
    return present;
}

// --- fixed-size kinds

template <typename T, int Code> void TValueProperty<T, Code>::WriteToStream(TStream& stream) const
{
    WriteLE<T>(stream, FValue);
}

template <typename T, int Code>
void TValueProperty<T, Code>::ReadFromStream(TStream& stream, const QByteArray& dataVersion)
{
    if (IsInDataVersion(dataVersion))
        FValue = Normalized(ReadLE<T>(stream));
}

template <typename T, int Code> void TValueProperty<T, Code>::Assign(const TObjectProperty& other)
{
    // Copies between properties of one class are the common case (loading a stored object):
    // comparing the classes costs less than the cast's search through the hierarchy.
    if (typeid(other) == typeid(*this))
        FValue = static_cast<const TValueProperty&>(other).FValue;
    else if (const auto* same = dynamic_cast<const TValueProperty<T, Code>*>(&other))
        FValue = same->FValue;
    else
        TObjectProperty::Assign(other);
}

template <typename T, int Code> void TValueProperty<T, Code>::SwapValue(TObjectProperty& other)
{
    if (typeid(other) == typeid(*this))
        std::swap(FValue, static_cast<TValueProperty&>(other).FValue);
    else
        TObjectProperty::SwapValue(other);
}

template class TValueProperty<bool, 1>;
template class TValueProperty<std::int32_t, 2>;
template class TValueProperty<std::uint32_t, 3>;
template class TValueProperty<double, 4>;
template class TValueProperty<Currency, 5>;
template class TValueProperty<double, 7>;
template class TValueProperty<double, 8>;
template class TValueProperty<double, 9>;
template class TValueProperty<std::uint8_t, 13>;
template class TValueProperty<std::uint16_t, 14>;

QString TBooleanProperty::GetAsString() const
{
    return FValue ? u"1"_s : u"0"_s;
}

void TBooleanProperty::SetAsString(const QString& text)
{
    SetValue(TextToInt(text) != 0);
}

QString TIntegerProperty::GetAsString() const
{
    return QString::number(FValue);
}

void TIntegerProperty::SetAsString(const QString& text)
{
    FValue = TextToInt(text);
}

TIntegerProperty& TIntegerProperty::Add(std::int32_t value)
{
    FValue = std::int32_t(std::uint32_t(FValue) + std::uint32_t(value));
    return *this;
}

TIntegerProperty& TIntegerProperty::Subtract(std::int32_t value)
{
    FValue = std::int32_t(std::uint32_t(FValue) - std::uint32_t(value));
    return *this;
}

QString TUnsignedIntegerProperty::GetAsString() const
{
    return QString::number(FValue);
}

void TUnsignedIntegerProperty::SetAsString(const QString& text)
{
    SetValue(std::uint32_t(TextToInt(text)));
}

QString TDoubleProperty::GetAsString() const
{
    return Latin1(FormatFixed(FValue, -1));
}

void TDoubleProperty::SetAsString(const QString& text)
{
    SetValue(DBTextToFloat(text));
}

void TDoubleProperty::Round(unsigned decimals)
{
    FValue = RoundToDecimals(FValue, decimals);
}

TDoubleProperty& TDoubleProperty::Add(double value)
{
    FValue += value;
    return *this;
}

TDoubleProperty& TDoubleProperty::Subtract(double value)
{
    FValue -= value;
    return *this;
}

QString TCurrencyProperty::GetAsString() const
{
    // The "%f" form of the amount, from its count: a double would lose the last places of an
    // amount beyond some 900 billion.
    return QString::fromLatin1(CurrencyToDBText(FValue)) + u"00"_s;
}

void TCurrencyProperty::SetAsString(const QString& text)
{
    if (const auto exact = DBTextToExactCurrency(text)) {
        SetValue(*exact);
        return;
    }
    // money-double: a stored form the exact reader does not take (an exponent), read as ever
    SetValue(FloatToCurr(DBTextToFloat(text)));
}

void TCurrencyProperty::Round(unsigned decimals)
{
    FValue = RoundCurrency(FValue, int(decimals));
}

TCurrencyProperty& TCurrencyProperty::Add(Currency amount)
{
    FValue += amount;
    return *this;
}

TCurrencyProperty& TCurrencyProperty::Subtract(Currency amount)
{
    FValue -= amount;
    return *this;
}

QString TDateTimeProperty::GetAsString() const
{
    return Latin1(DateTimeToDBText(FValue));
}

void TDateTimeProperty::SetAsString(const QString& text)
{
    FValue = DBTextToDateTime(text);
}

TDateProperty::TDateProperty(TBasicDataObject* owner, double value, unsigned id,
                             const QByteArray& sign, const QByteArray& wmSign)
    : TValueProperty(owner, DateOf(value), id, sign, wmSign)
{}

QString TDateProperty::GetAsString() const
{
    return Latin1(DateToDBText(FValue));
}

QByteArray TDateProperty::GetAsUTF8() const
{
    return DateToDBText(FValue);
}

void TDateProperty::SetAsString(const QString& text)
{
    FValue = DBTextToDate(text);
}

double TDateProperty::Normalized(double value) const
{
    return DateOf(value);
}

TTimeProperty::TTimeProperty(TBasicDataObject* owner, double value, unsigned id,
                             const QByteArray& sign, const QByteArray& wmSign)
    : TValueProperty(owner, TimeOf(value), id, sign, wmSign)
{}

QString TTimeProperty::GetAsString() const
{
    return Latin1(TimeToDBText(FValue));
}

void TTimeProperty::SetAsString(const QString& text)
{
    FValue = DBTextToTime(text);
}

double TTimeProperty::Normalized(double value) const
{
    return TimeOf(value);
}

QString TByteProperty::GetAsString() const
{
    return QString::number(FValue);
}

void TByteProperty::SetAsString(const QString& text)
{
    FValue = std::uint8_t(TextToInt(text));
}

QString TWordProperty::GetAsString() const
{
    return QString::number(FValue);
}

void TWordProperty::SetAsString(const QString& text)
{
    FValue = std::uint16_t(TextToInt(text));
}

// --- text kinds

TStringProperty::TStringProperty(TBasicDataObject* owner, const QString& text, unsigned id,
                                 int typeCode, const QByteArray& sign, const QByteArray& wmSign,
                                 std::uint16_t maxBytes)
    : TObjectProperty(owner, id, typeCode, sign, wmSign), FMaxBytes(maxBytes)
{
    if (!text.isNull())
        SetBytes(text.toUtf8());
}

namespace {

// Every empty text points here, so that only a null one has no data, as with QByteArray.
char gEmptyText[1] = {};

// A loaded store's texts are cut from its arena beside their objects, as they are read.
char* AllocateText(qsizetype size)
{
    return size > 0 ? static_cast<char*>(TObjectArena::Allocate(std::size_t(size))) : gEmptyText;
}

} // namespace

void TStringProperty::ReleaseBytes() noexcept
{
    if (FData != gEmptyText)
        TObjectArena::Free(FData);
    FData = nullptr;
    FSize = 0;
}

char* TStringProperty::ResizeBytes(qsizetype size)
{
    char* data = AllocateText(size);
    ReleaseBytes();
    FData = data;
    FSize = std::uint32_t(size);
    return data;
}

void TStringProperty::SetBytes(const QByteArray& bytes)
{
    if (bytes.isNull())
        return ReleaseBytes();
    // A raw array may point into this text: its bytes are copied before the old ones go.
    char* data = AllocateText(bytes.size());
    std::memcpy(data, bytes.constData(), std::size_t(bytes.size()));
    ReleaseBytes();
    FData = data;
    FSize = std::uint32_t(bytes.size());
}

QString TStringProperty::GetAsString() const
{
    return FData ? QString::fromUtf8(Bytes()) : QString();
}

QByteArray TStringProperty::GetAsUTF8() const
{
    return FData ? QByteArray(FData, qsizetype(FSize)) : QByteArray();
}

void TStringProperty::Assign(const TObjectProperty& other)
{
    if (const auto* text = typeid(other) == typeid(*this)
                               ? static_cast<const TStringProperty*>(&other)
                               : dynamic_cast<const TStringProperty*>(&other)) {
        if (!text->FData)
            ReleaseBytes();
        else if (text != this)
            std::memcpy(ResizeBytes(text->FSize), text->FData, text->FSize);
    } else {
        TObjectProperty::Assign(other);
    }
}

void TStringProperty::SwapValue(TObjectProperty& other)
{
    if (auto* text = dynamic_cast<TStringProperty*>(&other)) {
        std::swap(FData, text->FData);
        std::swap(FSize, text->FSize);
    } else {
        TObjectProperty::SwapValue(other);
    }
}

void TStringProperty::WriteToStream(TStream& stream) const
{
    const auto n = std::min<qsizetype>(qsizetype(FSize), FMaxBytes);
    if (FMaxBytes <= 255)
        WriteLE<std::uint8_t>(stream, std::uint8_t(n));
    else
        WriteLE<std::uint16_t>(stream, std::uint16_t(n));
    WriteBytes(stream, FData, n);
}

void TStringProperty::ReadFromStream(TStream& stream, const QByteArray& dataVersion)
{
    if (!IsInDataVersion(dataVersion))
        return;
    const qint64 n = FMaxBytes <= 255 ? qint64(ReadLE<std::uint8_t>(stream))
                                      : qint64(ReadLE<std::uint16_t>(stream));
    CheckRemaining(stream, n);
    ReadBytes(stream, ResizeBytes(n), n);
}

bool TStringProperty::IsBlank() const
{
    // In UTF-8 a character up to a space is one byte up to it, and every byte of any other
    // character (an undecodable one too) lies above it: the bytes answer without decoding (a
    // register query asks this of texts in every row).
    return std::all_of(FData, FData + FSize,
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

QString TStringProperty::GetTrimmed() const
{
    const QString text = GetAsString();
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= u' ')
        ++from;
    while (to > from && text[to - 1].unicode() <= u' ')
        --to;
    return text.mid(from, to - from);
}

QByteArray TStringProperty::GetAnsiValue() const
{
    return UnicodeToCp1250(GetAsString());
}

char16_t TStringProperty::GetChar(int index) const
{
    const QString text = GetAsString();
    if (index < 1 || index > text.size())
        throw ERangeError(u"Range check error"_s);
    return text[index - 1].unicode();
}

TVarcharProperty::TVarcharProperty(TBasicDataObject* owner, const QString& text, unsigned id,
                                   const QByteArray& sign, const QByteArray& wmSign)
    : TStringProperty(owner, text.contains(u'\r') ? QString(text).replace(u"\r\n"_s, u" "_s) : text,
                      id, kTypeCode, sign, wmSign, 255)
{}

void TVarcharProperty::SetAsString(const QString& text)
{
    SetAsUTF8(text.toUtf8());
}

void TVarcharProperty::SetAsUTF8(const QByteArray& text)
{
    QByteArray bytes = CrLfToSpace(text);
    TruncateAnsi(bytes, FMaxBytes);
    SetBytes(bytes);
}

TTextProperty::TTextProperty(TBasicDataObject* owner, const QString& text, unsigned id,
                             const QByteArray& sign, const QByteArray& wmSign)
    : TStringProperty(owner, text, id, kTypeCode, sign, wmSign, 65535)
{}

void TTextProperty::SetAsString(const QString& text)
{
    SetAsUTF8(text.toUtf8());
}

void TTextProperty::SetAsUTF8(const QByteArray& text)
{
    QByteArray bytes = text;
    TruncateAnsi(bytes, FMaxBytes);
    SetBytes(bytes);
}

// --- blob

TBlobProperty::TBlobProperty(TBasicDataObject* owner, unsigned id, const QByteArray& sign,
                             const QByteArray& wmSign)
    : TObjectProperty(owner, id, kTypeCode, sign, wmSign)
{}

QString TBlobProperty::GetAsString() const
{
    TMemoryStream bytes(FBytes);
    return Latin1(StreamToHex(bytes));
}

QByteArray TBlobProperty::GetAsUTF8() const
{
    return GetAsString().toLatin1();
}

void TBlobProperty::SetAsString(const QString& text)
{
    TMemoryStream bytes;
    HexToStream(text, bytes);
    FBytes = bytes.Bytes();
}

void TBlobProperty::SetAsUTF8(const QByteArray& text)
{
    SetAsString(QString::fromLatin1(text));
}

void TBlobProperty::WriteToStream(TStream& stream) const
{
    WriteLE<std::uint32_t>(stream, std::uint32_t(FBytes.size()));
    WriteBytes(stream, FBytes.constData(), FBytes.size());
}

void TBlobProperty::ReadFromStream(TStream& stream, const QByteArray& dataVersion)
{
    if (!IsInDataVersion(dataVersion))
        return;
    FBytes = ReadBlock(stream, ReadLE<std::uint32_t>(stream));
}

void TBlobProperty::Assign(const TObjectProperty& other)
{
    if (const auto* blob = dynamic_cast<const TBlobProperty*>(&other))
        FBytes = blob->FBytes;
    else
        TObjectProperty::Assign(other);
}

void TBlobProperty::SwapValue(TObjectProperty& other)
{
    if (auto* blob = dynamic_cast<TBlobProperty*>(&other))
        FBytes.swap(blob->FBytes);
    else
        TObjectProperty::SwapValue(other);
}

void TBlobProperty::SetAsBase64(const QByteArray& text)
{
    FBytes = QByteArray::fromBase64(text);
}

QByteArray TBlobProperty::GetAsBase64() const
{
    return FBytes.toBase64();
}

void TBlobProperty::SaveToStream(TStream& stream) const
{
    WriteBytes(stream, FBytes.constData(), FBytes.size());
}

void TBlobProperty::LoadFromStream(TStream& stream)
{
    stream.SetPosition(0);
    FBytes = stream.ReadAll();
}

void TBlobProperty::SaveToFile(const QString& fileName) const
{
    AtomicWriteFile(fileName, FBytes);
}

void TBlobProperty::LoadFromFile(const QString& fileName)
{
    FBytes = ReadWholeFile(fileName);
}

std::unique_ptr<TObjectProperty> CreatePropertyOfType(int typeCode, TBasicDataObject* owner,
                                                      unsigned id)
{
    switch (typeCode) {
    case 1:
        return std::make_unique<TBooleanProperty>(owner, false, id);
    case 2:
        return std::make_unique<TIntegerProperty>(owner, 0, id);
    case 3:
        return std::make_unique<TUnsignedIntegerProperty>(owner, 0, id);
    case 4:
        return std::make_unique<TDoubleProperty>(owner, 0.0, id);
    case 5:
        return std::make_unique<TCurrencyProperty>(owner, Currency(), id);
    case 6:
        return std::make_unique<TVarcharProperty>(owner, QString(), id);
    case 7:
        return std::make_unique<TDateTimeProperty>(owner, NowValue(), id);
    case 8:
        return std::make_unique<TDateProperty>(owner, NowValue(), id);
    case 9:
        return std::make_unique<TTimeProperty>(owner, NowValue(), id);
    case 10:
        return std::make_unique<TTextProperty>(owner, QString(), id);
    case 11:
        return std::make_unique<TBlobProperty>(owner, id);
    case 13:
        return std::make_unique<TByteProperty>(owner, 0, id);
    case 14:
        return std::make_unique<TWordProperty>(owner, 0, id);
    default:
        return nullptr;
    }
}
