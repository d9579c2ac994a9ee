#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

class TDocItem;
class TPropertyArena;
struct MarkupElement;

// Unit codes of lengths and angles.
enum : std::uint32_t
{
    kUnitMm = 1,
    kUnitCm = 2,
    kUnitIn = 3,
    kUnitPt = 4,
    kUnitPercent = 5,
    kUnitLn = 6,
    kUnitPx = 7,
    kUnitDeg = 8,
    kUnitRad = 9
};

// Keyword codes of the markup.
enum : std::uint32_t
{
    kwTop = 0,
    kwMiddle = 1,
    kwBottom = 2,
    kwLeft = 10,
    kwCenter = 11,
    kwRight = 12,
    kwOff = 20,
    kwOn = 21,
    kwNone = 25,
    kwAll = 26,
    kwAbsolute = 30,
    kwRelative = 31,
    kwWtoH = 40,
    kwHtoW = 41,
    kwFree = 42,
    kwFitToParent = 43,
    kwFast = 50,
    kwQuality = 51,
    kwSolid = 60,
    kwDash = 61,
    kwDot = 62,
    kwDashDot = 63,
    kwDashDotDot = 64,
    kwBelow = 70,
    kwAbove = 71,
    kwSoft = 80,
    kwHard = 81,
    kwBouncing = 90,
    kwCrossing = 91,
    kwDate = 100,
    kwTime = 101,
    kwDateTime = 102,
    kwPageNum = 103,
    kwPageCount = 104
};

// One attribute of an item or style class. The owner's property list owns it; a property in a
// shared set has no owner and is never changed. A shorthand's sides are the properties its owner
// made right after it.
class TTagProperty
{
public:
    TTagProperty(TDocItem* owner, QString name);
    virtual ~TTagProperty() = default;
    TTagProperty(const TTagProperty&) = delete;
    TTagProperty& operator=(const TTagProperty&) = delete;

    // Copies the other's value when it is of the same kind; otherwise nothing.
    virtual void Assign(const TTagProperty& other) = 0;
    virtual void Parse(const QString& text) = 0;
    virtual QString GetAsString() const = 0;
    // A copy of name and value made in the arena for another owner (none for a shared set).
    virtual TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const = 0;
    // Appends bytes that tell this property's kind, name, links and value apart from any other's.
    virtual void AppendKey(std::string& key) const = 0;
    bool ReadFromElement(const MarkupElement& element);
    // The owner's next count properties (made right after this one) take this one's value
    // whenever it is set.
    void LinkFollowing(int count);
    void NotifyLinked();

    const QString& Name() const;
    TDocItem* Owner() const { return FOwner; }

protected:
    TTagProperty(const TTagProperty& other, TDocItem* owner);
    void AppendBaseKey(std::string& key, char kind) const;

private:
    TDocItem* FOwner;
    // Every item has the same few dozen names: each is kept once for the process.
    std::uint16_t FNameIndex;
    std::uint8_t FLinkedCount = 0;
};

// The one lasting copy of a property name.
const QString& PropertyName(const QString& name);

class TScalarProperty final : public TTagProperty
{
public:
    TScalarProperty(const TScalarProperty& other, TDocItem* owner);
    // Other's name and settings with another value, for another owner.
    TScalarProperty(const TScalarProperty& other, TDocItem* owner, double value,
                    std::uint32_t unit);
    // From text: the unit starts as "pt" and the text is parsed.
    TScalarProperty(TDocItem* owner, QString name, const QString& text);
    TScalarProperty(TDocItem* owner, QString name, double value, std::uint32_t unit);

    void Assign(const TTagProperty& other) override;
    void Parse(const QString& text) override;
    QString GetAsString() const override;
    TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const override;
    void AppendKey(std::string& key) const override;

    double GetValue() const;
    double RawValue() const { return FValue; }
    void SetValue(double value) { FValue = value; }
    std::uint32_t Unit() const { return FUnit; }
    void SetUnit(std::uint32_t unit);
    void SetWholeNumber(bool on) { FWholeNumber = on; }
    void SetConvertible(bool on) { FConvertible = on; }
    bool IsConvertible() const { return FConvertible; }
    // In pixels and within the layout bounds: resolving leaves it as it is.
    bool IsInPixels() const;
    // Converts once to device pixels at the document's effective resolution; true when the
    // value is in pixels now.
    bool ResolveToPixels();

private:
    // The small fields first: they fill the room the base leaves.
    std::uint8_t FUnit = kUnitPt;
    bool FWholeNumber = false;
    bool FConvertible = true;
    double FValue = 0;
};

class TAngleProperty final : public TTagProperty
{
public:
    TAngleProperty(const TAngleProperty& other, TDocItem* owner);
    TAngleProperty(TDocItem* owner, QString name, const QString& text);

    void Assign(const TTagProperty& other) override;
    void Parse(const QString& text) override;
    QString GetAsString() const override;
    TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const override;
    void AppendKey(std::string& key) const override;

    void SetUnit(std::uint32_t unit);
    long double GetRadians() const;
    long double GetDegrees() const;

private:
    std::uint8_t FUnit = kUnitDeg;
    long double FValue = 0;
};

class TColorProperty final : public TTagProperty
{
public:
    TColorProperty(const TColorProperty& other, TDocItem* owner);
    TColorProperty(TDocItem* owner, QString name, const QString& text);

    void Assign(const TTagProperty& other) override;
    void Parse(const QString& text) override;
    QString GetAsString() const override;
    TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const override;
    void AppendKey(std::string& key) const override;

    // red + green * 256 + blue * 65536, as drawing code wants it.
    std::uint32_t ColorRef() const
    {
        return std::uint32_t(FRed) | std::uint32_t(FGreen) << 8 | std::uint32_t(FBlue) << 16;
    }

private:
    std::uint8_t FBlue = 0, FGreen = 0, FRed = 0;
};

class TConstantProperty final : public TTagProperty
{
public:
    TConstantProperty(const TConstantProperty& other, TDocItem* owner);
    TConstantProperty(TDocItem* owner, QString name, std::uint32_t code);

    void Assign(const TTagProperty& other) override;
    void Parse(const QString& text) override;
    QString GetAsString() const override;
    TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const override;
    void AppendKey(std::string& key) const override;

    std::uint32_t Code() const { return FCode; }
    void SetCode(std::uint32_t code) { FCode = code; }
    bool IsOn() const { return FCode == kwOn; }

private:
    std::uint32_t FCode;
};

class TTextProperty final : public TTagProperty
{
public:
    TTextProperty(const TTextProperty& other, TDocItem* owner);
    TTextProperty(TDocItem* owner, QString name, QString text);

    void Assign(const TTagProperty& other) override;
    void Parse(const QString& text) override;
    QString GetAsString() const override;
    TTagProperty* Clone(TPropertyArena& arena, TDocItem* owner) const override;
    void AppendKey(std::string& key) const override;

    const QString& Text() const { return FText; }

private:
    QString FText;
};

// Room for properties, handed out in blocks and given back all at once: properties are many and
// small, and a heap block each would cost more than most of them hold. The arena ends none of
// them; whoever made them does.
class TPropertyArena
{
public:
    TPropertyArena() = default;
    TPropertyArena(const TPropertyArena&) = delete;
    TPropertyArena& operator=(const TPropertyArena&) = delete;

    template <typename P, typename... Args> P* Make(Args&&... args)
    {
        return new (Allocate(sizeof(P), alignof(P))) P(std::forward<Args>(args)...);
    }

    // Makes the first block hold bytes.
    void Reserve(std::size_t bytes);
    // Forgets everything made, keeping the largest block for what comes next.
    void Reset();
    std::size_t Used() const { return FTotal; }

private:
    void* Allocate(std::size_t size, std::size_t alignment);

    struct Block
    {
        std::unique_ptr<std::byte[]> Data;
        std::size_t Size = 0;
    };
    std::vector<Block> FBlocks;
    std::size_t FUsed = 0;
    std::size_t FTotal = 0;
};

// Keyword code of a markup keyword, or -1.
int KeywordCode(QStringView keyword);
