// The printed forms of the five VAT-7 versions: the templates against their table, and whole
// printouts of filled declarations rendered to PDF.
#include "Vat7FieldTexts.h"
#include "Vat7PrintoutTestSupport.h"
#include "Vat7Scripts.h"

#include "Vat7Declarations.h"
#include "Vat7PrintScripts.h"

#include "Exception.h"
#include "PrintingTestEnvironment.h"
#include "StringList.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

struct TemplateCase
{
    int Id;
    Vat7Version Version;
    bool Quarterly;
    int Lines;
    int Placeholders;
    const char* Corner; // the form and its number in the page corner
};

const TemplateCase kTemplates[] = {
    {11001, Vat7Version::Oldest, false, 286, 93, "VAT-7 (14)"},
    {11003, Vat7Version::Oldest, true, 286, 92, "VAT-7K (8)"},
    {11005, Vat7Version::V15, false, 291, 96, "VAT-7 (15)"},
    {11007, Vat7Version::V15, true, 291, 95, "VAT-7K (9)"},
    {11009, Vat7Version::V16, false, 294, 97, "VAT-7 (16)"},
    {11011, Vat7Version::V16, true, 294, 96, "VAT-7K (10)"},
    {11013, Vat7Version::V17, false, 298, 97, "VAT-7 (17)"},
    {11015, Vat7Version::V17, true, 298, 96, "VAT-7K (11)"},
    {11017, Vat7Version::V18, false, 287, 99, "VAT-7 (18)"},
    {11019, Vat7Version::V18, true, 287, 98, "VAT-7K (12)"},
};

class Vat7Printouts : public testing::Test
{
protected:
    void SetUp() override { SetUpVat7Printouts(); }
};

const QRegularExpression& PlaceholderPattern()
{
    static const QRegularExpression pattern(u"#[0-9.]+#"_s);
    return pattern;
}

// The printed number of a key: the oldest form prints numbers from 10 on ten lower.
QString PrintedName(const QString& key, Vat7Version version)
{
    QString number = key.mid(1, key.size() - 2);
    const qsizetype dot = number.indexOf(u'.');
    const int head = number.left(dot < 0 ? number.size() : dot).toInt();
    if (version == Vat7Version::Oldest && head >= 20)
        number = QString::number(head - 10) + (dot < 0 ? QString() : number.mid(dot));
    return number;
}

QString Squeezed(QString text)
{
    return text.replace(QRegularExpression(u"\\s+"_s), u" "_s);
}

// Prints the declaration to a PDF file and expects every non-blank field text whole on one line
// inside its own field box; the file's text.
QString PrintEveryTextInItsBox(const Vat7Declaration& d, int templateId, const QString& pdf)
{
    auto script = MakeVat7PrintScript(d);
    TScriptLines markup;
    script->Make(markup);
    const QString text = Squeezed(RenderToPdfText(markup, pdf));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(PdfInfoPageCount(pdf), 2);
    const std::vector<PdfWord> words = PdfWords(pdf);
    const auto boxes = FieldBoxes(LoadResourceLines(templateId), 595 * 25.4 / 72);
    for (const TDeclarationValue& value : script->Values()) {
        if (value.Value.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(boxes.contains(value.Key)) << value.Key.toStdString();
        EXPECT_TRUE(PrintedInside(words, value.Value, boxes.value(value.Key)))
            << value.Key.toStdString() << " " << value.Value.toStdString();
    }
    // The check tells one box from the next.
    const auto first = std::find_if(script->Values().begin(), script->Values().end(),
                                    [](const TDeclarationValue& v) { return v.Key == u"#6#"_s; });
    EXPECT_FALSE(PrintedInside(words, first->Value, boxes.value(u"#9#"_s)));
    return text;
}

} // namespace

TEST_F(Vat7Printouts, TemplatesHoldEveryFieldOnce)
{
    static const QRegularExpression text(
        uR"re(<text class="([a-z]+)" name="([0-9.]+)"[^>]*>(#[0-9.]+#)</text>)re"_s);
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.Id);
        const TScriptLines lines = LoadResourceLines(c.Id);
        EXPECT_EQ(lines.size(), c.Lines);
        const QStringList keys = TemplateKeys(lines);
        EXPECT_EQ(keys.size(), c.Placeholders);
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        int texts = 0;
        for (const QByteArray& line : lines) {
            const QString l = QString::fromUtf8(line);
            const qsizetype placeholders = l.count(PlaceholderPattern());
            EXPECT_LE(placeholders, 1) << line.toStdString();
            const auto m = text.match(l);
            if (!m.hasMatch()) {
                EXPECT_EQ(placeholders, 0) << line.toStdString();
                continue;
            }
            ++texts;
            EXPECT_EQ(m.captured(2), PrintedName(m.captured(3), c.Version));
        }
        EXPECT_EQ(texts, c.Placeholders);
        // The oldest form's box 10 is key 20 and its last date cell is key 79.8.
        if (c.Version == Vat7Version::Oldest) {
            EXPECT_FALSE(keys.contains(u"#10#"_s));
            EXPECT_TRUE(keys.contains(u"#20#"_s));
            EXPECT_EQ(keys.back(), u"#79.8#"_s);
        }

        const TScriptLines styles = LoadResourceLines(c.Id + 1);
        ASSERT_EQ(styles.size(), 19);
        for (const QByteArray& line : styles)
            EXPECT_TRUE(line.startsWith("<class name=\"") && line.endsWith(" />"));
        // The two style sheets of a version are one.
        EXPECT_EQ(styles, LoadResourceLines(c.Quarterly ? c.Id - 1 : c.Id + 3));
        const bool oldest = c.Version == Vat7Version::Oldest;
        EXPECT_TRUE(styles[1].contains(oldest ? "3.75mm" : "3.5mm"));
        EXPECT_TRUE(styles[4].contains(c.Version == Vat7Version::V18 ? "2.5mm" : "1.75mm"));
    }
}

TEST_F(Vat7Printouts, MonthlyAndQuarterlyFormsDifferOnlyInThePeriodParts)
{
    // What may differ: the form symbol, the period field, the legal basis, the filer and the
    // page corner.
    static const QRegularExpression allowed(
        u"VAT-7K?<|>4\\. (Miesiąc|Kwartał)<|>5\\. Rok<|#4(\\.[12])?#|"
        u"Podstawa prawna|Składający|okresy kwartalne|fontsize=\"2.2mm\">\\(\\d+\\)<"_s);
    for (std::size_t i = 0; i < std::size(kTemplates); i += 2) {
        SCOPED_TRACE(kTemplates[i].Id);
        const TScriptLines month = LoadResourceLines(kTemplates[i].Id);
        const TScriptLines quarter = LoadResourceLines(kTemplates[i + 1].Id);
        const QSet<QByteArray> inMonth(month.begin(), month.end());
        const QSet<QByteArray> inQuarter(quarter.begin(), quarter.end());
        for (const QByteArray& line : inMonth - inQuarter)
            EXPECT_TRUE(QString::fromUtf8(line).contains(allowed)) << line.toStdString();
        for (const QByteArray& line : inQuarter - inMonth)
            EXPECT_TRUE(QString::fromUtf8(line).contains(allowed)) << line.toStdString();
    }
}

TEST_F(Vat7Printouts, EveryFieldOfEveryFormIsFilled)
{
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.Id);
        auto d = MakeVat7(Vat7FormOf(c.Version), c.Quarterly);
        FillEveryField(*d);
        auto script = MakeVat7PrintScript(*d);
        TScriptLines output;
        script->Make(output);
        EXPECT_EQ(output.size(), 23 + c.Lines + 1);
        EXPECT_EQ(output[0], c.Quarterly ? "<document><head><title>Deklaracja VAT-7K</title>"
                                         : "<document><head><title>Deklaracja VAT-7</title>");
        EXPECT_EQ(output.mid(2, 19), LoadResourceLines(c.Id + 1));
        // The template's keys are exactly the pairs' keys.
        const QStringList keys = TemplateKeys(LoadResourceLines(c.Id));
        const auto values = ValueMap(script->Values());
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
                  QSet<QString>(values.keyBegin(), values.keyEnd()));
        // The company's name holds "#40#", which stays as it is.
        int left = 0;
        for (const QByteArray& line : output.mid(23))
            left += int(QString::fromUtf8(line).count(PlaceholderPattern()));
        EXPECT_EQ(left, 1);
        EXPECT_EQ(XmllintErrors(output), QString());
    }
}

TEST_F(Vat7Printouts, FilledFormsPrintTheirTextsInPlace)
{
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.Id);
        auto d = MakeVat7(Vat7FormOf(c.Version), c.Quarterly);
        FillEveryField(*d);
        const QString pdf = ScratchFile(u"vat7-%1.pdf"_s.arg(c.Id));
        const QString text = PrintEveryTextInItsBox(*d, c.Id, pdf);
        for (const QString& expected :
             {u"Urząd skarbowy, do którego adresowana"_s,
              u"DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"_s, u"C. ROZLICZENIE PODATKU NALEŻNEGO"_s,
              QString::fromUtf8(c.Corner), c.Quarterly ? u"4. Kwartał"_s : u"4. Miesiąc"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(Vat7Printouts, EmptyAndLargestAmountsStayInTheirBoxes)
{
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const int id = Vat7PrintoutOf(form.Version).MonthlyTemplate;
        auto d = MakeVat7(form, false);
        PrintEveryTextInItsBox(*d, id, ScratchFile(u"empty-%1.pdf"_s.arg(id)));
        // Thirteen-digit amounts in every box (no total leaves the currency's range), the
        // longest a company name fits its box with.
        for (const Vat7Field& field : form.Fields)
            if (field.Kind == Vat7FieldKind::Amount)
                d->Data()
                    ->Amount(field.Position)
                    ->SetValue(Currency::FromRaw(-9999999999999 * Currency::kScale));
        d->GetDeclarationData()->FullName.SetAsString(
            u"Przedsiębiorstwo Handlowo-Usługowe „Żółw & Syn” <Łódź> spółka jawna"_s);
        const QString text =
            PrintEveryTextInItsBox(*d, id, ScratchFile(u"largest-%1.pdf"_s.arg(id)));
        EXPECT_TRUE(text.contains(u"-9 999 999 999 999"_s));
    }
}

TEST_F(Vat7Printouts, WindowsGetTheScriptOfTheDeclarationsForm)
{
    RegisterVat7Printouts();
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.Id);
        auto d = MakeVat7(Vat7FormOf(c.Version), c.Quarterly);
        TStringList markup;
        ASSERT_TRUE(MakeVat7Script(*d, markup));
        EXPECT_EQ(markup.Count(), 23 + c.Lines + 1);
        const QString corner = QString::fromUtf8(c.Corner).section(u' ', 1);
        EXPECT_TRUE(markup.Text().contains(u">"_s + corner + u"<"_s));
    }
    // A declaration prints only on its own form.
    auto v15 = MakeVat7(Vat7FormOf(Vat7Version::V15), false);
    EXPECT_THROW(TVat7_v18Script script(*v15), Exception);
}
