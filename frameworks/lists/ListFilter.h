#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <unordered_set>

struct TListFilter;

// What the grid asks of a filter window. The window holds what the user chose; the grid hands it
// the cell text that ListFilterUsesStoredText picks.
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
    // A header multi-value window's checked and unchecked values, and the restore of a saved
    // state from the listed values, the count of all values and whether the listed are checked.
    virtual QStringList CheckedValues() const { return {}; }
    virtual QStringList UncheckedValues() const { return {}; }
    virtual void RestoreState(const QStringList& values, int rows, bool positive)
    {
        (void)values, (void)rows, (void)positive;
    }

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

// Filters compare the stored text of a cell, not the shown one, for every kind but text and on
// date and time columns: the kinds read stored numbers and dates.
bool ListFilterUsesStoredText(int kind, std::uint32_t columnType);
