// Ticks of the multi-value filters across reloads and saved states.
#include "MultifilterDictionary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes one character per item in the dictionary's order, so a whole state compares as a string
// such as "x-x".
QString Ticks(const TMultifilterDict& dict)
{
    QString ticks;
    for (int i = 0; i < dict.Count(); ++i)
        ticks += dict.Item(i)->Checked ? u'x' : u'-';
    return ticks;
}

// Sets the ticks by position, so the string needs a character for each loaded item. Checked is
// written directly, and SplitByState then brings the checked and unchecked groups into line with
// it.
void Load(TMultifilterDict& dict, const QStringList& values, const QString& ticks)
{
    dict.LoadItems(values, false);
    for (int i = 0; i < dict.Count(); ++i)
        dict.Item(i)->Checked = ticks.at(i) == u'x';
    dict.SplitByState();
}

} // namespace

TEST(MultifilterDict, ReloadKeepsTicksAndNewValuesFollowTheMajority)
{
    const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
    // The small "a" differs from the loaded "A" only in case: it counts as the same value and
    // keeps its tick, but the name takes the new spelling.
    const QStringList abcd{u"a"_s, u"B"_s, u"C"_s, u"D"_s};
    struct Case
    {
        QString before;
        QString after;
    };
    const Case cases[] = {
        {u"-x-"_s, u"-x--"_s}, // fewer ticked: new values unticked
        {u"xx-"_s, u"xx-x"_s}, // more ticked: new values ticked
        {u"x-x"_s, u"x-xx"_s}, {u"xxx"_s, u"xxxx"_s}, {u"---"_s, u"----"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        TMultifilterDict dict;
        Load(dict, abc, c.before);
        // The flag is false, yet with "xxx" before it the new "D" comes up ticked: the majority of
        // the old ticks outweighs the flag.
        dict.LoadItems(abcd, false);
        EXPECT_EQ(Ticks(dict), c.after);
        EXPECT_EQ(dict.Item(0)->Name, u"a"_s);
    }
    TMultifilterDict fresh;
    // With nothing loaded earlier there is no majority, so the flag decides.
    fresh.LoadItems(abc, true);
    EXPECT_EQ(Ticks(fresh), u"xxx"_s);
}

TEST(MultifilterDict, FindCheckAndEmptyValue)
{
    TMultifilterDict dict;
    Load(dict, {u"ABC"_s, u""_s}, u"--"_s);
    EXPECT_EQ(dict.Find(u"abc"_s), dict.Item(0));
    EXPECT_EQ(dict.Item(1)->Caption, u"(pusty)"_s);
    EXPECT_EQ(dict.Find(u""_s), dict.Item(1));
    EXPECT_EQ(dict.FirstChecked(), nullptr);
    EXPECT_EQ(dict.CheckName(u""_s), dict.Item(1));
    // A name not in the dictionary is appended as a ticked item instead of being refused.
    TMultifilterDictItem* added = dict.CheckName(u"new"_s);
    EXPECT_EQ(dict.Count(), 3);
    EXPECT_TRUE(added->Checked);
    EXPECT_EQ(dict.FirstChecked(), dict.Item(1));
    dict.SplitByState();
    // The empty value and "new" are ticked, which leaves "ABC" as the first unticked item.
    EXPECT_EQ(dict.GetCheckedCount(), 2);
    EXPECT_EQ(dict.GetUncheckedItem(0), dict.Item(0));
}

TEST(MultifilterDict, ApplySavedState)
{
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten.append(u"v%1"_s.arg(i));
    struct Case
    {
        QStringList saved;
        unsigned total;
        bool savedChecked;
        QString ticks;
    };
    // The saved list holds one side and the total tells the size of the other. In the first case 4
    // of 10 were unticked, so 6 were ticked and the values not listed become ticked; "V1" still
    // finds "v1". In the second, 2 of 4 were ticked, a tie.
    const Case cases[] = {
        {{u"v0"_s, u"V1"_s, u"v2"_s, u"v3"_s}, 10, false, u"----xxxxxx"_s},
        {{u"v0"_s, u"v1"_s}, 4, true, u"xx--------"_s}, // a tie gives unticked
        {{u"v0"_s}, 10, true, u"x---------"_s},
        {{}, 10, false, u"xxxxxxxxxx"_s},               // nothing unticked
        {{}, 0, false, u"xxxxxxxxxx"_s},                // default ticked
        {{u"v0"_s, u"v1"_s}, 1, true, u"xxxxxxxxxx"_s}, // fewer declared: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks.toStdString());
        TMultifilterDict dict;
        dict.LoadItems(ten, true);
        dict.ApplySavedState(c.saved, c.total, c.savedChecked, true);
        EXPECT_EQ(Ticks(dict), c.ticks);
    }
}
