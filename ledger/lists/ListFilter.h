#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <unordered_set>

struct TListFilter;

// What the grid asks of a filter window. The window holds what the user chose; matching reads
// the shown text of the filter's column.
class TListFilterWindow
{
public:
    virtual ~TListFilterWindow() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual void SetFilterText(const QString& text) = 0;
    virtual void Reset() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The values to offer, asked for only when the window needs them (they walk every row).
    virtual void TakeValues(std::function<QStringList()> values) = 0;
    virtual bool Matches(QStringView text) const = 0;

    TListFilter* Entry = nullptr;   // the grid's entry of this window, not owned
    std::function<void()> OnChange; // bound by the grid to its re-filtering
};

struct TListFilter
{
    TListFilterWindow* Window = nullptr; // owned by the grid for header filters, else by the owner
    int Kind = 0; // 0 text, 1 integer, 2 decimal, 3 boolean, 4 date, 23 range
    int ColumnId = 0;
    int SourceColumnId = 0; // 0: the column itself
    int ColumnIndex = -1;   // position in the current result
    int Group = 0;          // 0 all must match, 1 at least one, 2 exactly one
    bool Header = false;    // the grid's own multi-value header filter
};

struct QStringViewHash
{
    using is_transparent = void;
    std::size_t operator()(QStringView text) const { return qHash(text); }
};
struct QStringViewEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};
using TextSet = std::unordered_set<QString, QStringViewHash, QStringViewEqual>;

// The state of a multi-value header filter: every offered value is checked or not, held as the
// listed values and whether they are the checked ones, so that a restore needs no value list.
class THeaderMultiFilter : public TListFilterWindow
{
public:
    bool IsActive() const override { return FActive; }
    void SetActive(bool active) override;
    void SetLocked(bool locked) override { FLocked = locked; }
    bool IsLocked() const { return FLocked; }
    void SetFilterText(const QString& text) override;
    void Reset() override;
    void SetCaption(const QString& caption) override { FCaption = caption; }
    const QString& Caption() const { return FCaption; }
    void TakeValues(std::function<QStringList()> values) override;
    bool Matches(QStringView text) const override;

    // Offered values, distinct and sorted; computed on first use after TakeValues.
    const QStringList& Values() const;
    bool IsChecked(QStringView value) const;
    void SetChecked(const QString& value, bool checked);
    void SetAllChecked(bool checked);
    QStringList CheckedValues() const;
    QStringList UncheckedValues() const;
    // positive: values are the checked ones; otherwise the unchecked ones. rows is passed on
    // unchanged by the saved state; values not offered now still count.
    void RestoreState(const QStringList& values, int rows, bool positive);

private:
    void Changed();

    mutable std::function<QStringList()> FValueSource;
    mutable QStringList FValues;
    mutable bool FValuesRead = false;
    TextSet FListed;
    bool FPositive = false; // listed = unchecked: nothing listed means all checked
    bool FActive = false;
    bool FLocked = false;
    QString FCaption;
};
