#pragma once

#include "IniFile.h"

#include <QString>

#include <map>

// Where the user left a book: its month and view.
struct BookView
{
    int Month = 0; // 1-12
    int View = 0;  // the book window's view: 0 book, 1 VAT
    friend bool operator==(const BookView&, const BookView&) = default;
};

// The books' last months and views by a key of their kind and id ("Book12", "EwBook3"), kept in
// an INI section of their own, one key per book: "month,view".
class TBookViews
{
public:
    // Null for a book not kept yet.
    const BookView* Find(const QString& key) const;
    // Keys other than plain identifiers, months outside 1-12 and views outside 0-2 are not kept.
    void Set(const QString& key, const BookView& view);

    // Replaces the kept views by the section's; values that do not read as a view are skipped.
    void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    // The section is written even when empty and ends with the count of its items.
    void SaveToIni(TCustomIniFile& iniFile, const QString& section) const;

    friend bool operator==(const TBookViews&, const TBookViews&) = default;

private:
    std::map<QString, BookView> FItems;
};
