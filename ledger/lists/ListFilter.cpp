/*
 * Keeps a header filter's choice as a set of listed texts plus a sign, and tests row texts against
 * it. Every change of that choice ends in Changed, which derives FActive and then notifies the
 * grid. The offered values are separate and are fetched lazily.
 */
#include "ListFilter.h"

void THeaderMultiFilter::Changed()
{
    // A positive empty list is active and matches nothing; a negative empty list matches
    // everything, so it counts as inactive.
    FActive = FPositive || !FListed.empty();
    if (OnChange)
        OnChange();
}

void THeaderMultiFilter::SetActive(bool active)
{
    // Passing true only re-derives the state: with nothing chosen the filter stays inactive.
    if (!active) {
        FListed.clear();
        FPositive = false;
    }
    Changed();
}

void THeaderMultiFilter::SetFilterText(const QString& text)
{
    FListed = {text};
    FPositive = true;
    Changed();
}

void THeaderMultiFilter::Reset()
{
    SetActive(false);
}

void THeaderMultiFilter::TakeValues(std::function<QStringList()> values)
{
    // FListed is kept, so the user's choice survives a new set of offered values.
    FValueSource = std::move(values);
    FValues.clear();
    FValuesRead = false;
}

const QStringList& THeaderMultiFilter::Values() const
{
    if (!FValuesRead && FValueSource) {
        FValues = FValueSource();
        FValuesRead = true;
    }
    return FValues;
}

bool THeaderMultiFilter::Matches(QStringView text) const
{
    if (!FActive)
        return true;
    return IsChecked(text);
}

bool THeaderMultiFilter::IsChecked(QStringView value) const
{
    const bool listed = FListed.find(value) != FListed.end();
    return FPositive ? listed : !listed;
}

void THeaderMultiFilter::SetChecked(const QString& value, bool checked)
{
    // With FPositive false, unchecking "A" inserts it and checking it again erases it; with
    // FPositive true it is the reverse.
    if (checked == FPositive)
        FListed.insert(value);
    else
        FListed.erase(value);
    Changed();
}

void THeaderMultiFilter::SetAllChecked(bool checked)
{
    FListed.clear();
    FPositive = !checked;
    Changed();
}

QStringList THeaderMultiFilter::CheckedValues() const
{
    QStringList out;
    for (const QString& v : Values())
        if (IsChecked(v))
            out.append(v);
    return out;
}

QStringList THeaderMultiFilter::UncheckedValues() const
{
    QStringList out;
    for (const QString& v : Values())
        if (!IsChecked(v))
            out.append(v);
    return out;
}

void THeaderMultiFilter::RestoreState(const QStringList& values, int /*rows*/, bool positive)
{
    FListed = TextSet(values.begin(), values.end());
    FPositive = positive;
    Changed();
}
