#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class TSelectRecord;
class TSelectResult;

// The text a viewer shows for a cell, empty when it shows the stored text; the core's records
// carry stored texts only, so the viewer that sets display texts answers for them.
using CellDisplayText = std::function<QString(const TSelectRecord&, int fieldIndex)>;

// Kinds of comparison a column filter is registered with.
enum : int
{
    lfkText = 0,
    lfkInteger = 1,
    lfkDecimal = 2,
    lfkBoolean = 3,
    lfkDate = 4,
    lfkFirstRange = 21,
    lfkDateRange = 23,
    lfkLastRange = 25,
};

// What a filter window holds and reports, without its controls: the windows derive from a widget
// and from this, so the matching rules below run in tests without any window.
class TListFilterBaseFrame
{
public:
    virtual ~TListFilterBaseFrame() = default;

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual unsigned GetValueCount() const = 0;
    virtual QString GetValue(unsigned index) const = 0;
    virtual unsigned GetExcludedCount() const = 0;
    virtual QString GetExcludedValue(unsigned index) const = 0;
    // The distinct texts of a column, ignoring case, in case-insensitive order; each spelled as
    // its first occurrence after sorting.
    virtual void GetColumnValues(const TSelectResult& result, int columnId,
                                 QStringList& list) const;

    // Display texts of the viewer whose result this window filters; none by default.
    CellDisplayText DisplayText;
    virtual void SetLocked(bool locked) = 0;
    virtual QString GetDescription() const = 0;
    virtual void SetDescription(const QString& text) = 0;
    virtual void TransformValue(QString& value) const;
    virtual void LoadValues(const TSelectResult& result, int columnId) = 0;
    virtual void SetValue(const QString& text) = 0;
    virtual void ClearValue() = 0;

    // Fires OnChange with this window as sender when it is assigned.
    void FireChange();

    std::function<void(TListFilterBaseFrame*)> OnChange;
    std::function<void(TListFilterBaseFrame*, QString&)> OnTransformValue;
    bool Locked = false;
    bool SearchMode = false;      // text values are phrases matched by MatchMode
    int MatchMode = 0;            // 0 contains, 1 begins, 2 ends, 3 equals a line
    bool ValuesLowerCase = false; // the values are lower-cased already
    bool UseExcluded = false;     // the window knows its excluded values
    bool AllowExcluded = true;    // they may stand in for the chosen ones
    int FilterKind = lfkText;     // the kind the grid registered this window with
};

// Whether a cell text passes the window's choice, compared as the kind says.
bool ListFilterAcceptsText(const TListFilterBaseFrame& window, int kind, QStringView cellText);
// The record passes when columnIndex is negative; otherwise its cell decides: the display text
// (from the window's DisplayText) for the text kind on columns other than dates and times when
// there is one, else the stored text.
bool ListFilterAcceptsRecord(const TListFilterBaseFrame& window, int kind, int columnIndex,
                             const TSelectRecord& record);
