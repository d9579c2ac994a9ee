/*
 * Checks the functions of UiServices that need no window: flags to a message box layout, filter
 * text to filters and on to Qt's form, and targets to URLs. They keep no state, so each test only
 * compares results with expected values, two of them over a table of cases.
 */
#include "UiServices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MessageBoxLayout, FlagsTheSystemUses)
{
    struct Case
    {
        unsigned Flags;
        MessageIcon Icon;
        std::vector<int> Buttons;
        // Default and Escape are both plain ints filled by position, so the compiler would not
        // notice them swapped in a row.
        int Default;
        int Escape;
    };
    // The decimal flags add an icon to a button set: 52 is 0x34, the warning icon with Yes and No.
    // In 0x2 | 0x30 | 0x100 the default position is 1, so Retry is the default while Escape still
    // answers Abort.
    const Case cases[] = {
        {16, MessageIcon::Error, {kIdOk}, kIdOk, kIdOk},
        {36, MessageIcon::Question, {kIdYes, kIdNo}, kIdYes, kIdNo},
        {48, MessageIcon::Warning, {kIdOk}, kIdOk, kIdOk},
        {52, MessageIcon::Warning, {kIdYes, kIdNo}, kIdYes, kIdNo},
        {64, MessageIcon::Information, {kIdOk}, kIdOk, kIdOk},
        {0x2 | 0x30 | 0x100,
         MessageIcon::Warning,
         {kIdAbort, kIdRetry, kIdIgnore},
         kIdRetry,
         kIdAbort},
        {0x3 | 0x20 | 0x200,
         MessageIcon::Question,
         {kIdYes, kIdNo, kIdCancel},
         kIdCancel,
         kIdCancel},
        {0x4 | 0x200, MessageIcon::None, {kIdYes, kIdNo}, kIdYes, kIdNo}, // no third button
        {0xE, MessageIcon::None, {kIdOk}, kIdOk, kIdOk},                  // unknown set
    };
    for (const Case& k : cases) {
        // The trace shows the flags in decimal: 0x2 | 0x30 | 0x100 appears as 306.
        SCOPED_TRACE(k.Flags);
        const MessageBoxLayout layout = LayoutOfMessageBox(k.Flags);
        EXPECT_EQ(layout.Icon, k.Icon);
        EXPECT_EQ(layout.Buttons, k.Buttons);
        EXPECT_EQ(layout.Default, k.Default);
        EXPECT_EQ(layout.Escape, k.Escape);
    }
}

TEST(FileFilter, ParsesDescriptionPatternPairs)
{
    // Seven parts make three pairs, and the last description has no partner. The blank after ';'
    // must not end up in the pattern "*.txt".
    const auto filters = ParseFileFilter(
        u"Pliki XML (*.xml)|*.xml|Arkusze|*.csv; *.txt|Wszystkie pliki|*.*|Bez wzorca"_s);
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].Description, u"Pliki XML (*.xml)"_s);
    EXPECT_EQ(filters[1].Patterns, (QStringList{u"*.csv"_s, u"*.txt"_s}));
    EXPECT_EQ(filters[2].Patterns, QStringList{u"*"_s});
    // A description that already names its pattern keeps it, so "(*.xml)" appears twice.
    EXPECT_EQ(ToQtNameFilters(filters),
              (QStringList{u"Pliki XML (*.xml) (*.xml)"_s, u"Arkusze (*.csv *.txt)"_s,
                           u"Wszystkie pliki (*)"_s}));
    EXPECT_TRUE(ParseFileFilter(QString()).empty());
    EXPECT_EQ(ParseFileFilter(u"Any|"_s).front().Patterns, QStringList{u"*"_s});
}

TEST(ShellOpenTarget, OnlyWebMailAndLocalFiles)
{
    struct Case
    {
        QString Target;
        bool Accepted;
    };
    for (const Case& k :
         {Case{u"https://www.example.com/a?b=1&c=2"_s, true}, Case{u"http://example.com"_s, true},
          Case{u"mailto:biuro@example.com"_s, true}, Case{u"/home/user/faktura ż.pdf"_s, true},
          Case{u"file:///tmp/a.pdf"_s, true}, Case{u"javascript:alert(1)"_s, false},
          Case{u"smb://server/share"_s, false}, Case{u"http://"_s, false},
          Case{u"relative/file.pdf"_s, false}, Case{u""_s, false},
          Case{u"file://remote/share/a.pdf"_s, false}}) {
        SCOPED_TRACE(k.Target.toStdString());
        EXPECT_EQ(ShellOpenTarget(k.Target).has_value(), k.Accepted);
    }
    // The blank must survive the way into a URL and back to a path.
    EXPECT_EQ(ShellOpenTarget(u"/tmp/a b.pdf"_s)->toLocalFile(), u"/tmp/a b.pdf"_s);
}

} // namespace
