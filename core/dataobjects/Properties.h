#pragma once

#include "Currency.h"
#include "ObjectArena.h"
#include "PropertyIndex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>

class TStream;
class TBasicDataObject;

// One typed value of a data object. A property registers its id's metadata in the process-wide
// index and itself with its owner (which only refers to it: properties are members of their
// data object). Stream readers skip a property that the stream's data version lacks.
class TObjectProperty
{
public:
    virtual ~TObjectProperty() = default;
    TObjectProperty(const TObjectProperty&) = delete;
    TObjectProperty& operator=(const TObjectProperty&) = delete;

    unsigned PropertyId() const { return FPropertyId; }

    virtual int GetTypeCode() const { return Meta().TypeCode; }
    virtual QByteArray GetVersionSign() const { return Meta().VersionSign; }
    virtual QByteArray GetWmVersionSign() const { return Meta().WmVersionSign; }
    virtual QString GetAsString() const = 0;
    virtual QByteArray GetAsUTF8() const;
    // The UTF-8 text with the markup characters as entities.
    virtual QByteArray GetAsXMLValue() const;
    virtual void SetAsString(const QString& text) = 0;
    virtual void SetAsUTF8(const QByteArray& text);
    virtual void WriteToStream(TStream& stream) const = 0;
    // Throws EReadError when the stream ends inside the value.
    virtual void ReadFromStream(TStream& stream, const QByteArray& dataVersion) = 0;
    // Another kind is copied through its text form.
    virtual void Assign(const TObjectProperty& other);
    // Exchanges the values, with no copy for the common case of the same kind.
    virtual void SwapValue(TObjectProperty& other);
    virtual void Clear() = 0;

protected:
    // Registers the metadata (ERangeError for an id above 4096), then with the owner when given.
    TObjectProperty(TBasicDataObject* owner, unsigned id, int typeCode,
                    const QByteArray& versionSign, const QByteArray& wmVersionSign);
    bool IsInDataVersion(const QByteArray& dataVersion) const;

private:
    // The index keeps every registration for the life of the process, so the id alone finds
    // the metadata: no pointer per property.
    const TObjectMetaProperty& Meta() const { return *GetMetaProperty(FPropertyId); }

    std::uint16_t FPropertyId;
};

// While one class's section is read, whether its data version holds each property id: the
// factory is asked once per id and section instead of once per stored value. Only reads given
// this very version object use it; metadata belongs to the id for the whole process, so the
// answer cannot change within the scope. Scopes nest per thread.
class TDataVersionScope
{
public:
    explicit TDataVersionScope(const QByteArray& dataVersion);
    ~TDataVersionScope();
    TDataVersionScope(const TDataVersionScope&) = delete;
    TDataVersionScope& operator=(const TDataVersionScope&) = delete;

    // Null when no scope is open or it is for another version object.
    static TDataVersionScope* For(const QByteArray& dataVersion)
    {
        return FActive && &FActive->FVersion == &dataVersion ? FActive : nullptr;
    }
    bool Holds(const TObjectProperty& property)
    {
        const std::int8_t state = FStates[property.PropertyId()];
        return state == kUnknown ? Learn(property) : state == kPresent;
    }

private:
    bool Learn(const TObjectProperty& property);

    enum : std::int8_t
    {
        kUnknown,
        kAbsent,
        kPresent
    };
    static thread_local TDataVersionScope* FActive;
    TDataVersionScope* FPrevious;
    const QByteArray& FVersion;
    std::array<std::int8_t, TObjectPropertiesIndex::kMaxId + 1> FStates{};
};

// A property's change handler: one pointer while none is set, since most properties never get
// one. Set, tested and called like a std::function. Classes that set one on every object do so
// as a store loads them: the function then comes from the store's arena with its objects.
template <typename T> class TChangeHandler
{
public:
    using TFunction = std::function<void(T&)>;
    TChangeHandler() = default;
    TChangeHandler(std::nullptr_t) {}
    template <typename F>
    requires std::is_invocable_v<F&, T&> &&
        (!std::is_same_v<std::decay_t<F>, TChangeHandler>)TChangeHandler(F function)
    {
        TFunction f(std::move(function));
        if (f)
            FFunction = Make(std::move(f));
    }
    TChangeHandler(const TChangeHandler& other)
        : FFunction(other.FFunction ? Make(*other.FFunction) : nullptr)
    {}
    TChangeHandler(TChangeHandler&&) noexcept = default;
    TChangeHandler& operator=(const TChangeHandler& other)
    {
        if (this != &other)
            FFunction = other.FFunction ? Make(*other.FFunction) : nullptr;
        return *this;
    }
    TChangeHandler& operator=(TChangeHandler&&) noexcept = default;

    explicit operator bool() const { return FFunction != nullptr; }
    void operator()(T& value) const { (*FFunction)(value); }

private:
    struct TDelete
    {
        void operator()(TFunction* function) const noexcept
        {
            function->~TFunction();
            TObjectArena::Free(function);
        }
    };
    using TPointer = std::unique_ptr<TFunction, TDelete>;
    static TPointer Make(TFunction function)
    {
        return TPointer(new (TObjectArena::Allocate(sizeof(TFunction)))
                            TFunction(std::move(function)));
    }

    TPointer FFunction;
};

// Fixed-size kinds: the value, its little-endian stream form and same-kind copying.
template <typename T, int Code> class TValueProperty : public TObjectProperty
{
public:
    static constexpr int kTypeCode = Code;
    T GetValue() const { return FValue; }
    void WriteToStream(TStream& stream) const override;
    void ReadFromStream(TStream& stream, const QByteArray& dataVersion) override;
    void Assign(const TObjectProperty& other) override;
    void SwapValue(TObjectProperty& other) override;
    void Clear() override { FValue = T{}; }

protected:
    TValueProperty(TBasicDataObject* owner, T value, unsigned id, const QByteArray& sign,
                   const QByteArray& wmSign)
        : TObjectProperty(owner, id, Code, sign, wmSign), FValue(value)
    {}
    virtual T Normalized(T value) const { return value; }

    T FValue;
};

// Kinds whose owning class may adjust each new value before it is stored.
template <typename T, int Code> class TObservedProperty : public TValueProperty<T, Code>
{
public:
    TChangeHandler<T> OnChange;
    void SetValue(T value)
    {
        if (OnChange)
            OnChange(value);
        this->FValue = value;
    }

protected:
    using TValueProperty<T, Code>::TValueProperty;
};

class TBooleanProperty final : public TObservedProperty<bool, 1>
{
public:
    TBooleanProperty(TBasicDataObject* owner, bool value, unsigned id, const QByteArray& sign = {},
                     const QByteArray& wmSign = {})
        : TObservedProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    bool operator!() const { return !FValue; }
};

class TIntegerProperty final : public TValueProperty<std::int32_t, 2>
{
public:
    TIntegerProperty(TBasicDataObject* owner, std::int32_t value, unsigned id,
                     const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TValueProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    void SetValue(std::int32_t value) { FValue = value; }
    // 32-bit wrap-around.
    virtual TIntegerProperty& Add(std::int32_t value);
    virtual TIntegerProperty& Subtract(std::int32_t value);
    bool operator==(std::int32_t v) const { return FValue == v; }
    bool operator<(std::int32_t v) const { return FValue < v; }
    bool operator>(std::int32_t v) const { return FValue > v; }
};

class TUnsignedIntegerProperty final : public TObservedProperty<std::uint32_t, 3>
{
public:
    TUnsignedIntegerProperty(TBasicDataObject* owner, std::uint32_t value, unsigned id,
                             const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TObservedProperty(owner, value, id, sign, wmSign)
    {}
    using TValueProperty::Assign;
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    void Assign(const TUnsignedIntegerProperty& other) { SetValue(other.FValue); }
    std::uint32_t HasFlags(std::uint32_t mask) const { return FValue & mask; }
    bool operator==(std::uint32_t v) const { return FValue == v; }
    bool operator!=(std::uint32_t v) const { return FValue != v; }
    bool operator>(std::uint32_t v) const { return FValue > v; }
};

class TDoubleProperty final : public TObservedProperty<double, 4>
{
public:
    TDoubleProperty(TBasicDataObject* owner, double value, unsigned id, const QByteArray& sign = {},
                    const QByteArray& wmSign = {})
        : TObservedProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    // Halves away from zero; no change handler.
    virtual void Round(unsigned decimals);
    virtual TDoubleProperty& Add(double value);
    virtual TDoubleProperty& Subtract(double value);
    TDoubleProperty& operator+=(double v)
    {
        FValue += v;
        return *this;
    }
    TDoubleProperty& operator-=(double v)
    {
        FValue -= v;
        return *this;
    }
    double operator+(double v) const { return FValue + v; }
    double operator-(double v) const { return FValue - v; }
    double operator*(double v) const { return FValue * v; }
    double operator-() const { return -FValue; }
    bool operator==(double v) const { return FValue == v; }
    bool operator!=(double v) const { return FValue != v; }
    bool operator>(double v) const { return FValue > v; }
    bool operator<(double v) const { return FValue < v; }
    bool operator<=(double v) const { return FValue <= v; }
};

// Stored as the amount's count of ten-thousandths.
class TCurrencyProperty final : public TObservedProperty<Currency, 5>
{
public:
    TCurrencyProperty(TBasicDataObject* owner, Currency value, unsigned id,
                      const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TObservedProperty(owner, value, id, sign, wmSign)
    {}
    using TValueProperty::Assign;
    QString GetAsString() const override;
    // EConvertError for an amount outside the count's range; the value then stays.
    void SetAsString(const QString& text) override;
    void Assign(const TCurrencyProperty& other) { SetValue(other.FValue); }
    virtual void Round(unsigned decimals);
    virtual TCurrencyProperty& Add(Currency amount);
    virtual TCurrencyProperty& Subtract(Currency amount);
    Currency operator-(Currency amount) const { return FValue - amount; }
    bool operator==(Currency amount) const { return FValue == amount; }
    bool operator>(Currency amount) const { return FValue > amount; }
    bool operator<(Currency amount) const { return FValue < amount; }
};

class TDateTimeProperty final : public TValueProperty<double, 7>
{
public:
    TDateTimeProperty(TBasicDataObject* owner, double value, unsigned id,
                      const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TValueProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    void SetValue(double value) { FValue = value; }
};

// Whole days only.
class TDateProperty final : public TValueProperty<double, 8>
{
public:
    TDateProperty(TBasicDataObject* owner, double value, unsigned id, const QByteArray& sign = {},
                  const QByteArray& wmSign = {});
    QString GetAsString() const override;
    QByteArray GetAsUTF8() const override;
    void SetAsString(const QString& text) override;
    void SetValue(double value) { FValue = Normalized(value); }
    double operator+(double days) const { return FValue + days; }
    double operator-(double days) const { return FValue - days; }
    bool operator==(double v) const { return FValue == Normalized(v); }
    bool operator!=(double v) const { return FValue != Normalized(v); }
    bool operator>(double v) const { return FValue > Normalized(v); }
    bool operator>=(double v) const { return FValue >= Normalized(v); }
    bool operator<=(double v) const { return FValue <= Normalized(v); }

protected:
    double Normalized(double value) const override;
};

// The time of day only.
class TTimeProperty final : public TValueProperty<double, 9>
{
public:
    TTimeProperty(TBasicDataObject* owner, double value, unsigned id, const QByteArray& sign = {},
                  const QByteArray& wmSign = {});
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;

protected:
    double Normalized(double value) const override;
};

class TByteProperty final : public TValueProperty<std::uint8_t, 13>
{
public:
    TByteProperty(TBasicDataObject* owner, std::uint8_t value, unsigned id,
                  const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TValueProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    void SetValue(std::uint8_t value) { FValue = value; }
};

class TWordProperty final : public TValueProperty<std::uint16_t, 14>
{
public:
    TWordProperty(TBasicDataObject* owner, std::uint16_t value, unsigned id,
                  const QByteArray& sign = {}, const QByteArray& wmSign = {})
        : TValueProperty(owner, value, id, sign, wmSign)
    {}
    QString GetAsString() const override;
    void SetAsString(const QString& text) override;
    void SetValue(std::uint16_t value) { FValue = value; }
};

// Text kinds keep UTF-8 bytes, cut to their byte limit at a character boundary. A store holds
// millions of texts, nearly all empty: the bytes are one pointer and a length beside the id (half
// a QByteArray's size), null for a text never set, and a block of their own (from the arena while
// a store loads) only for a text with bytes.
class TStringProperty : public TObjectProperty
{
public:
    ~TStringProperty() override { ReleaseBytes(); }
    QString GetAsString() const override;
    QByteArray GetAsUTF8() const override;
    void Assign(const TObjectProperty& other) override;
    void SwapValue(TObjectProperty& other) override;
    void Clear() override { SetBytes(QByteArray()); }
    void WriteToStream(TStream& stream) const override;
    void ReadFromStream(TStream& stream, const QByteArray& dataVersion) override;

    virtual QString GetLowerCase() const { return GetAsString().toLower(); }
    virtual QString GetUpperCase() const { return GetAsString().toUpper(); }
    virtual QString GetTrimmed() const;
    virtual bool IsEmpty() const { return FSize == 0; }
    // Nothing but characters up to a space, as GetTrimmed trims them.
    virtual bool IsBlank() const;
    virtual int GetLength() const { return int(GetAsString().size()); }
    // 1-based; ERangeError outside 1..GetLength.
    virtual char16_t GetChar(int index) const;

    QString GetValue() const { return GetAsString(); }
    // In the system code page (Windows-1250); characters it lacks become "?".
    QByteArray GetAnsiValue() const;
    bool operator==(const QString& text) const { return text.toUtf8() == Bytes(); }
    bool operator!=(const QString& text) const { return !(*this == text); }

protected:
    TStringProperty(TBasicDataObject* owner, const QString& text, unsigned id, int typeCode,
                    const QByteArray& sign, const QByteArray& wmSign, std::uint16_t maxBytes);
    QByteArrayView Bytes() const { return {FData, FSize}; }
    // A null array leaves the text null, an empty one empty, as QByteArray tells them apart.
    void SetBytes(const QByteArray& bytes);
    const std::uint16_t FMaxBytes;

private:
    // Room for size bytes in place of the text's, for the caller to fill.
    char* ResizeBytes(qsizetype size);
    void ReleaseBytes() noexcept;

    // Beside the id, in the base's padding.
    std::uint32_t FSize = 0;
    // Null for a null text; the shared empty text for an empty one.
    char* FData = nullptr;
};

// Up to 255 bytes; a CR LF pair becomes one space.
class TVarcharProperty final : public TStringProperty
{
public:
    static constexpr int kTypeCode = 6;
    TVarcharProperty(TBasicDataObject* owner, const QString& text, unsigned id,
                     const QByteArray& sign = {}, const QByteArray& wmSign = {});
    void SetAsString(const QString& text) override;
    void SetAsUTF8(const QByteArray& text) override;
    TVarcharProperty& operator=(const QString& text)
    {
        SetAsString(text);
        return *this;
    }
};

// Up to 65535 bytes; line breaks are kept.
class TTextProperty final : public TStringProperty
{
public:
    static constexpr int kTypeCode = 10;
    TTextProperty(TBasicDataObject* owner, const QString& text, unsigned id,
                  const QByteArray& sign = {}, const QByteArray& wmSign = {});
    void SetAsString(const QString& text) override;
    void SetAsUTF8(const QByteArray& text) override;
    TTextProperty& operator=(const QString& text)
    {
        SetAsString(text);
        return *this;
    }
};

class TBlobProperty final : public TObjectProperty
{
public:
    static constexpr int kTypeCode = 11;
    // The default text of other kinds has no meaning for a blob: it starts empty.
    TBlobProperty(TBasicDataObject* owner, unsigned id, const QByteArray& sign = {},
                  const QByteArray& wmSign = {});
    QString GetAsString() const override;
    QByteArray GetAsUTF8() const override;
    QByteArray GetAsXMLValue() const override { return GetAsUTF8(); }
    void SetAsString(const QString& text) override;
    void SetAsUTF8(const QByteArray& text) override;
    void WriteToStream(TStream& stream) const override;
    void ReadFromStream(TStream& stream, const QByteArray& dataVersion) override;
    void Assign(const TObjectProperty& other) override;
    void SwapValue(TObjectProperty& other) override;
    void Clear() override { FBytes.clear(); }

    virtual std::int64_t GetSize() const { return FBytes.size(); }
    virtual void SetAsBase64(const QByteArray& text);
    virtual QByteArray GetAsBase64() const;
    virtual void SaveToStream(TStream& stream) const;
    virtual void LoadFromStream(TStream& stream);
    // Throws EFCreateError/EWriteError (atomic write) or EFOpenError.
    virtual void SaveToFile(const QString& fileName) const;
    virtual void LoadFromFile(const QString& fileName);

    const QByteArray& Bytes() const { return FBytes; }
    void SetBytes(const QByteArray& bytes) { FBytes = bytes; }

private:
    QByteArray FBytes;
};

// The property as a T when it is one, else null. The kinds are final, so comparing the classes
// tells the same as a cast at a fraction of its search through the hierarchy, which a query pays
// on every cell.
template <class T>
requires std::is_final_v<T>
const T* PropertyAs(const TObjectProperty* property)
{
    return property && typeid(*property) == typeid(T) ? static_cast<const T*>(property) : nullptr;
}

// Makes a new property of a type code for a generic object; null for an unknown code.
std::unique_ptr<TObjectProperty> CreatePropertyOfType(int typeCode, TBasicDataObject* owner,
                                                      unsigned id);
