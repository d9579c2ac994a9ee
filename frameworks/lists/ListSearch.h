#pragma once

#include <QString>

#include <functional>

class SelectResultGrid;
class TSelectRecord;

// What the search engine asks of the search strip.
class ListSearchStrip
{
public:
    virtual ~ListSearchStrip() = default;
    virtual QString GetPhrase() const = 0;
    virtual int GetColumn() const = 0; // 0 when none is chosen
};

// Finds the first row (or the next after the selection) whose text in the strip's column holds
// the strip's phrase, ignoring letter case, and selects it. Never wraps around.
class TListSearch
{
public:
    virtual ~TListSearch() = default;

    virtual bool SearchFrom(unsigned start);
    virtual bool FindFirst();
    virtual bool FindNext();
    virtual bool Matches(const TSelectRecord& record, int columnIndex, const QString& phrase) const;

    SelectResultGrid* ResultFrame = nullptr; // the grid searched, set by its owner
    ListSearchStrip* SearchStrip = nullptr;  // not owned; null until linked
    std::function<void()> OnFound;           // gives the grid's view the focus
};
