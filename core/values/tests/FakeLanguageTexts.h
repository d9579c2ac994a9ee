/*
 * Gives tests language texts without real language data: constructing the object installs it as
 * the current source, Set and SetList fill its tables, and the destructor installs null. Because
 * the destructor does not restore an earlier source, objects must not overlap.
 */
#pragma once

#include "LanguageTexts.h"

#include <QHash>
#include <QStringList>

// Language texts from a table, installed for the life of the object.
class FakeLanguageTexts final : public LanguageTexts
{
public:
    FakeLanguageTexts() { InstallLanguageTexts(this); }
    ~FakeLanguageTexts() override { InstallLanguageTexts(nullptr); }
    // The installed pointer is this very object, so it is not copied.
    FakeLanguageTexts(const FakeLanguageTexts&) = delete;
    FakeLanguageTexts& operator=(const FakeLanguageTexts&) = delete;

    void Set(const QString& section, const QString& key, const QString& text)
    {
        FTexts[Key(section, key)] = text;
    }
    void SetList(const QString& section, const QString& key, const QStringList& items)
    {
        FLists[Key(section, key)] = items;
    }

    QString Text(QStringView section, QStringView key) const override
    {
        return FTexts.value(Key(section, key));
    }
    // An unknown list or an index outside it gives an empty text.
    QString ListItem(QStringView section, QStringView key, int index) const override
    {
        return FLists.value(Key(section, key)).value(index);
    }

private:
    static QString Key(QStringView section, QStringView key)
    {
        return section.toString() + u'/' + key.toString();
    }
    QHash<QString, QString> FTexts;
    QHash<QString, QStringList> FLists;
};
