#include "SeqNoTemplates.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Marks escaped texts so the tests see where escaping was applied.
class BracketEscaping final : public SettingsEscaping
{
public:
    QString EncodeSpecialChars(const QString& text) const override { return u'[' + text + u']'; }
    QString DecodeSpecialChars(const QString& text) const override
    {
        return text.mid(1, text.size() - 2);
    }
};

TEST(SeqNoTemplates, ExpandsDateTokens)
{
    const TDateTime march5 = EncodeDate(2024, 3, 5);
    struct Case
    {
        const char16_t* Template;
        TDateTime Date;
        const char16_t* Text;
    };
    const Case cases[] = {
        {u"/#MM#/#RRRR#", march5, u"/03/2024"},
        {u"#D#.#M#.#yy#", march5, u"5.3.24"},
        {u"#rrrr#-#Rr#", march5, u"2024-24"},
        {u"#YYYY##DD#", march5, u"202405"},
        {u"#MM#|#M#", EncodeDate(2024, 1, 31), u"01|1"},
        {u"#DD#", EncodeDate(2024, 1, 31), u"31"},
        {u"#Q# # ## #nn# #MMM#", march5, u"#Q# # ## #nn# #MMM#"},
        {u"KZ\u017b/\U0001F600/#MM#", march5, u"KZ\u017b/\U0001F600/03"},
        {u"", march5, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSeqNoTemplates::ExpandSeqNoTemplate(QString::fromUtf16(c.Template), c.Date),
                  QString::fromUtf16(c.Text))
            << QString::fromUtf16(c.Template).toStdString();
}

TEST(SeqNoTemplates, MatchesAndCounters)
{
    const QString prefix = u"DW/"_s;
    const QString suffix = u"/03/2024"_s;
    struct Case
    {
        const char16_t* Number;
        bool Matches;
        std::uint32_t Counter;
    };
    const Case cases[] = {
        {u"DW/7/03/2024", true, 7},
        {u"DW/007/03/2024", true, 7},
        {u"DW/7a/03/2024", false, 7},
        {u"dw/7/03/2024", false, 7},
        {u"DW//03/2024", true, 0},
        {u"DW/12x3/03/2024", false, 123},
        {u"DW/12345678901/03/2024", true, 0},
        {u"DW/2147483647/03/2024", true, 2147483647},
        {u"DW/#MM#/03/2024", false, 0}, // a number is never expanded
        {u"DW/\U0001F600/03/2024", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Number).toStdString());
        EXPECT_EQ(TSeqNoTemplates::SeqNoMatchesTemplate(c.Number, prefix, suffix), c.Matches);
        EXPECT_EQ(TSeqNoTemplates::GetSeqNoCounter(c.Number, prefix, suffix), c.Counter);
    }
    EXPECT_TRUE(TSeqNoTemplates::SeqNoMatchesTemplate(u"123", u"", u""));
    EXPECT_TRUE(TSeqNoTemplates::SeqNoMatchesTemplate(u"", u"", u""));
    EXPECT_FALSE(TSeqNoTemplates::SeqNoMatchesTemplate(u"12a", u"", u""));
}

TEST(SeqNoTemplates, SetOperations)
{
    TSeqNoTemplates set;
    AddDefaultSeqNoTemplates(set);
    ASSERT_EQ(set.getCount(), 5);
    EXPECT_EQ(set.FindByType(3)->Prefix(), u"KZM/"_s);
    EXPECT_EQ(set.Last()->DocumentType(), 5u);
    EXPECT_EQ(set.FindByType(5)->Prefix(), u"KZP/"_s);
    EXPECT_EQ(set.FindByType(9), nullptr);
    EXPECT_EQ(set.getPointer(5), nullptr);
    set.AddItem(3, u"second"_s, QString(), 4);
    EXPECT_EQ(set.FindByType(3)->Prefix(), u"KZM/"_s);

    TSeqNoTemplates copy;
    copy.AddItem(1, u"old"_s, QString(), 0);
    copy.Copy(set);
    ASSERT_EQ(copy.getCount(), 6);
    EXPECT_NE(copy.First(), set.First());
    EXPECT_EQ(copy.Last()->Padding(), 4u);
    copy.Add(std::make_unique<TObject>());
    EXPECT_THROW(copy.getPointer(6), EInvalidCast);
}

TEST(SeqNoTemplates, IniRoundTrip)
{
    const BracketEscaping escaping;
    TSeqNoTemplates set;
    AddDefaultSeqNoTemplates(set);
    set.getPointer(1)->SetPadding(3);
    TMemIniFile ini;
    set.SaveToIni(ini, u"SEQNOS"_s, escaping);
    EXPECT_EQ(ini.ReadSection(u"SEQNOS"_s).size(), 15);
    EXPECT_EQ(ini.ReadString(u"SEQNOS"_s, u"Template0Prefix"_s, QString()), u"[DW/]"_s);
    EXPECT_EQ(ini.ReadString(u"SEQNOS"_s, u"Template4LPadding"_s, QString()), u"0"_s);

    ini.WriteString(u"SEQNOS"_s, u"Template0Prefix"_s, u"[X\u017b/]"_s);
    ini.WriteString(u"SEQNOS"_s, u"Template7Prefix"_s, u"[ignored]"_s);
    ini.DeleteKey(u"SEQNOS"_s, u"Template1LPadding"_s);
    ini.WriteString(u"SEQNOS"_s, u"Template1Prefix"_s, u"[changed]"_s);
    TSeqNoTemplates loaded;
    AddDefaultSeqNoTemplates(loaded);
    loaded.LoadFromIni(ini, u"seqnos"_s, escaping);
    EXPECT_EQ(loaded.getCount(), 5);
    EXPECT_EQ(loaded.getPointer(0)->Prefix(), u"X\u017b/"_s);
    EXPECT_EQ(loaded.getPointer(1)->Prefix(), u"DW/"_s); // one key missing: kept
    EXPECT_EQ(loaded.getPointer(1)->Padding(), 0u);
    EXPECT_EQ(loaded.getPointer(2)->Suffix(), u"/#MM#/#RRRR#"_s);
}

} // namespace
