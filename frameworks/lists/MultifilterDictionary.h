#pragma once

#include "CommonContainer.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TMultifilterDictItem
{
    QString Name;    // the value exactly as in the column
    QString Caption; // the value, or "(pusty)" for the empty one
    bool Checked = false;
};

// The values a multi-value filter offers, each with its tick, kept across reloads of the list.
// Names compare without regard to letter case. The two queues lend items and hold as of the last
// SplitByState.
class TMultifilterDict : public CommonContainer<TMultifilterDictItem>
{
public:
    ~TMultifilterDict() override;

    virtual int GetCheckedCount() const { return int(CheckedItems.size()); }
    virtual int GetUncheckedCount() const { return int(UncheckedItems.size()); }
    virtual TMultifilterDictItem* GetCheckedItem(unsigned i) const { return CheckedItems.at(i); }
    virtual TMultifilterDictItem* GetUncheckedItem(unsigned i) const
    {
        return UncheckedItems.at(i);
    }
    // Rebuilds the items from values, keeping the ticks of the values seen before; new values take
    // the majority's state (defaultChecked when there was nothing).
    virtual void LoadItems(const QStringList& values, bool defaultChecked);
    // Restores ticks saved as the shorter list plus the count of all values at saving time.
    virtual void ApplySavedState(const QStringList& saved, unsigned total, bool savedAreChecked,
                                 bool defaultChecked);
    virtual TMultifilterDictItem* Find(const QString& name) const;
    virtual TMultifilterDictItem* FirstChecked() const;
    virtual TMultifilterDictItem* CheckName(const QString& name);
    virtual void UncheckAll();
    virtual void CheckAll();
    virtual void SplitByState();

    static QString CaptionOf(const QString& name);

private:
    TMultifilterDictItem& Append(const QString& name, bool checked);

    std::vector<TMultifilterDictItem*> CheckedItems;
    std::vector<TMultifilterDictItem*> UncheckedItems;
};
