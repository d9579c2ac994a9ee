#pragma once

#include <QList>

#include <array>
#include <memory>

// Member set of the column ids 0..4096.
class TLargeSet
{
public:
    static constexpr unsigned kLow = 0;
    static constexpr unsigned kHigh = 4096;
    static constexpr unsigned kSize = kHigh - kLow + 1;

    bool Contains(unsigned id) const { return id <= kHigh && FMembers[id - kLow] != 0; }
    void Include(unsigned id)
    {
        if (id <= kHigh)
            FMembers[id - kLow] = 1;
    }
    void Exclude(unsigned id)
    {
        if (id <= kHigh)
            FMembers[id - kLow] = 0;
    }
    bool IsEmpty() const;
    const std::array<unsigned char, kSize>& Bytes() const { return FMembers; }
    std::array<unsigned char, kSize>& Bytes() { return FMembers; }

private:
    std::array<unsigned char, kSize> FMembers{};
};

// A column range holds its set only once it has been written. For the data objects an empty
// selecting range, or one that holds column 0, means "all columns".
class TColsRange
{
public:
    virtual ~TColsRange() = default;
    virtual bool Contains(unsigned id) const = 0;
    virtual bool IsEmpty() const = 0;
    virtual void GetIds(QList<unsigned>& ids) const = 0;
};

class TSmartColsRange : public TColsRange
{
public:
    TSmartColsRange() = default;
    TSmartColsRange(const TSmartColsRange& other);
    TSmartColsRange& operator=(const TSmartColsRange& other);
    TSmartColsRange& operator=(const TLargeSet& set) { return AssignSet(set); }
    ~TSmartColsRange() override = default;

    void Assign(const TSmartColsRange& other);
    TSmartColsRange& AssignSet(const TLargeSet& set);
    void Clear() { FSet.reset(); }
    bool Contains(unsigned id) const override;
    void GetIds(QList<unsigned>& ids) const override;
    QList<unsigned> Ids() const;
    bool IsEmpty() const override;
    void Reset();
    TSmartColsRange& Include(unsigned id);
    TSmartColsRange& Exclude(unsigned id);
    TSmartColsRange& Union(const TSmartColsRange& other);
    bool HasSet() const { return FSet != nullptr; }

protected:
    virtual void CreateSet();
    TLargeSet& Set();

    std::unique_ptr<TLargeSet> FSet;
};

// Its set starts with column 0, so a retrieve range asks for all columns until 0 is excluded.
class TRetrieveColsRange : public TSmartColsRange
{
public:
    TRetrieveColsRange() = default;
    TRetrieveColsRange(const TRetrieveColsRange& other) : TSmartColsRange(other) {}
    TRetrieveColsRange& operator=(const TSmartColsRange& other)
    {
        Assign(other);
        return *this;
    }

protected:
    void CreateSet() override;
};
