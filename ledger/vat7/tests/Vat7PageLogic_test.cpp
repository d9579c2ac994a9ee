/*
 * Checks the rules behind the VAT-7 pages without opening a window: reading and showing whole
 * złoty, the order of page rows, the check questions and the limit of a box. Several tests make a
 * declaration, put amounts into it through Data() and read back texts, totals, questions or
 * refusals. Tests that loop over versions take positions from the form, since the same amount has
 * different numbers in different versions. One test reads the schema files instead and compares
 * their digit limit with the one in the code.
 */
#include "Vat7Declarations.h"
#include "Vat7PageLogic.h"

#include "LedgerTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Switches the default locale, which the whole process shares, for the length of one test and then
// puts back the C locale, so later tests do not inherit the Polish one. The aliases below name
// this same class, which gives the amounts and the checks separate suite names.
class PolishLocale : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using Vat7Amounts = PolishLocale;
using Vat7Checks = PolishLocale;

} // namespace

// Reading rounds to whole złoty with halves going away from zero: 0,5 gives 1, -0,5 gives -1 and
// 2,49 gives 2. Text without a usable number gives 0, so the result alone does not tell "abc" from
// an empty box.
TEST_F(Vat7Amounts, TypedTextGivesWholeZloty)
{
    const struct
    {
        const char16_t* Text;
        double Expected;
    } kCases[] = {
        {u"1 234,56", 1235},
        {u"1\u00a0234,56", 1235},
        {u"0,5", 1},
        {u"-0,5", -1},
        {u"2,49", 2},
        {u"", 0},
        {u"abc", 0},
        {u"-", 0},
        {u"1-2", 0},
        {u"100 zł", 100},
        {u"-150", -150},
        // a lone "." is the decimal point the user meant
        {u"12.50", 13},
        {u"12.49", 12},
        {u"0.5", 1},
        // more than one: grouping, dropped
        {u"1.234.567", 1234567},
        // a decimal comma with a "." before it: the "." is grouping
        {u"1.234,56", 1235},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        EXPECT_EQ(ReadVat7Amount(QString::fromUtf16(c.Text)), Amount(c.Expected));
    }
    EXPECT_EQ(ShowVat7Amount(Amount(12345.67)), u"12\u00a0346"_s);
    EXPECT_EQ(ShowVat7Amount(Amount(-150)), u"-150"_s);
}

// A row can carry a net and a tax position together, or none when it is a caption. In version 18
// row 5 pairs net 15 with tax 16, and row 21 is the computed total, which is not among the form's
// Fields.
TEST(Vat7Pages, RowsFollowTheFormOrderWithTheComputedOnesInPlace)
{
    const Vat7Form& v18 = Vat7FormOf(Vat7Version::V18);
    const auto output = Vat7PageRows(v18, Vat7Page::OutputTax);
    ASSERT_EQ(output.size(), 22u);
    EXPECT_EQ(output[0].NetPosition, 10);
    EXPECT_TRUE(output[2].Indented); // 2a.
    EXPECT_EQ(output[5].NetPosition, 15);
    EXPECT_EQ(output[5].TaxPosition, 16);
    EXPECT_EQ(output[20].TaxPosition, 39);
    EXPECT_EQ(output[21].Caption, u"RAZEM"_s);
    EXPECT_TRUE(output[21].Computed);
    EXPECT_EQ(output[21].NetPosition, 40);
    EXPECT_EQ(output[21].TaxPosition, 41);

    // payable: 52, 53, [54], 55, [56], [57], "w tym", 58, 59, 60, 61, [62]
    std::vector<std::pair<int, bool>> payable;
    for (const Vat7PageRow& row : Vat7PageRows(v18, Vat7Page::PayableTax))
        payable.push_back({row.TaxPosition, row.Computed});
    // 57 is computed yet stands before 58, one of the amounts it adds up, so totals cannot simply
    // be placed after their terms. The 0 is the caption row, which has no box.
    EXPECT_EQ(payable, (std::vector<std::pair<int, bool>>{{52, false},
                                                          {53, false},
                                                          {54, true},
                                                          {55, false},
                                                          {56, true},
                                                          {57, true},
                                                          {0, false},
                                                          {58, false},
                                                          {59, false},
                                                          {60, false},
                                                          {61, false},
                                                          {62, true}}));
    // oldest input: 47, 48, 49/50, 51/52, 53, 54, [55]
    const auto input = Vat7PageRows(Vat7FormOf(Vat7Version::Oldest), Vat7Page::InputTax);
    ASSERT_EQ(input.size(), 7u);
    EXPECT_EQ(input[2].NetPosition, 49);
    EXPECT_EQ(input[2].TaxPosition, 50);
    EXPECT_EQ(input[6].TaxPosition, 55);
    EXPECT_EQ(input[6].Caption, u"Razem kwota podatku naliczonego do odliczenia"_s);
}

// Showing a position must leave the declaration as it is: 1234.56 is shown as 1 235 but still
// counts as 1234.56 in the net total. Storing the shown text back is what replaces it, and the
// total becomes 1235.
TEST_F(Vat7Amounts, StoringAndShowingAPosition)
{
    const auto d = MakeVat7Declaration(Vat7FormOf(Vat7Version::V18));
    d->Data()->Amount(19)->SetValue(FloatToCurr(1234.56));
    EXPECT_EQ(Vat7PositionText(*d, 19), u"1\u00a0235"_s); // shown rounded
    EXPECT_EQ(d->GetOutputNetTotal(), Amount(1234.56));   // kept until stored
    StoreVat7Position(*d, 19, Vat7PositionText(*d, 19));
    EXPECT_EQ(d->GetOutputNetTotal(), Amount(1235));
    // Position 38 is subtracted in the output tax total: with no other tax entered, 0 - 500 gives
    // -500 at 41.
    StoreVat7Position(*d, 38, u"500"_s);
    EXPECT_EQ(Vat7PositionText(*d, 41), u"-500"_s);
    StoreVat7Position(*d, 41, u"7"_s); // a computed position stores nothing
    EXPECT_EQ(Vat7PositionText(*d, 41), u"-500"_s);
}

TEST(Vat7Texts, TrimsBlanksAndControls)
{
    EXPECT_EQ(TrimVat7Text(u" \tJan Maria\r\n\u0001"_s), u"Jan Maria"_s);
    // A null and an empty QString compare equal, so either result passes.
    EXPECT_EQ(TrimVat7Text(u"   "_s), QString());
}

// Out, In, cash registers (A), abandoned (B), C and the refunds: which questions fire.
struct CheckCase
{
    Vat7Version Version;
    double Out, In, A, B, C, Refund;
    std::vector<int> Fired; // 1, 2, 3
};

TEST_F(Vat7Checks, FireOnTheFormsConditionsWithTheirPositions)
{
    using V = Vat7Version;
    // With Out 1000 and In 400, question 1 fires once A passes 600; with A at 100, question 2
    // fires once B passes 1000 - 400 - 100 = 500. With Out 400 and In 1000, question 3 fires once
    // the refund passes the surplus of 600. A negative difference counts as 0, so there A = 0
    // stays quiet and A = 1 fires. On equal totals C is the surplus in version 15 but not in the
    // oldest form.
    const CheckCase kCases[] = {
        {V::V18, 1000, 400, 600, 0, 0, 0, {}}, // equal to the difference: no question
        {V::V18, 1000, 400, 601, 0, 0, 0, {1}},
        {V::V18, 400, 1000, 0, 0, 0, 0, {}},
        {V::V18, 400, 1000, 1, 0, 0, 0, {1}},
        {V::V18, 1000, 400, 100, 500, 0, 0, {}},
        {V::V18, 1000, 400, 100, 501, 0, 0, {2}},
        {V::V18, 400, 1000, 0, 0, 0, 600, {}},
        {V::V18, 400, 1000, 0, 0, 0, 601, {3}},
        {V::V18, 1000, 400, 0, 0, 0, 0, {}},
        {V::V18, 1000, 400, 700, 100, 0, 1, {1, 2, 3}},
        {V::Oldest, 500, 500, 0, 0, 100, 1, {3}}, // no surplus on equal totals
        {V::V15, 500, 500, 0, 0, 100, 100, {}},   // surplus C
        {V::V16, 500, 500, -10, -20, 0, -5, {}},  // negatives never fire
    };
    for (const CheckCase& c : kCases) {
        const auto d = MakeVat7Declaration(Vat7FormOf(c.Version));
        const Vat7Form& f = d->Form();
        Vat7Data& data = *d->Data();
        // Out on the first output tax, In on the carried surplus.
        data.Amount(f.OutputTaxTerms.front().Position)->SetValue(FloatToCurr(c.Out));
        data.Amount(f.InputTaxTerms.front().Position)->SetValue(FloatToCurr(c.In));
        data.Amount(f.CashRegistersDeducted)->SetValue(FloatToCurr(c.A));
        data.Amount(f.AbandonedCollection)->SetValue(FloatToCurr(c.B));
        data.Amount(f.CashRegistersRefunded)->SetValue(FloatToCurr(c.C));
        data.Amount(f.RefundTerms.front().Position)->SetValue(FloatToCurr(c.Refund));
        const QStringList questions = Vat7CheckQuestions(*d);
        SCOPED_TRACE(questions.join(u'\n').toStdString());
        std::vector<int> fired;
        // Whatever starts with neither opening counts as question 3, so changing the first words
        // of question 1 or 2 shows up here as a wrong number.
        for (const QString& q : questions)
            fired.push_back(q.startsWith(u"Kwota wydatkowana"_s) ? 1
                            : q.startsWith(u"Kwota objęta"_s)    ? 2
                                                                 : 3);
        EXPECT_EQ(fired, c.Fired) << c.Out << " " << c.In << " " << c.A;
    }
}

TEST(Vat7Texts, QuestionsNameEachFormsPositions)
{
    const auto v18 = MakeVat7Declaration(Vat7FormOf(Vat7Version::V18));
    // One złoty is enough: the other boxes are empty, so the limit is 0 and just this question
    // fires.
    v18->Data()->Amount(53)->SetValue(FloatToCurr(1));
    ASSERT_EQ(Vat7CheckQuestions(*v18).size(), 1);
    EXPECT_EQ(Vat7CheckQuestions(*v18)[0],
              u"Kwota objęta zaniechaniem poboru (poz. 53) nie powinna być większa niż różnica "
              "pomiędzy podatkiem należnym (poz. 41) a sumą podatku naliczonego do odliczenia "
              "(poz. 51) i kwoty wydatkowanej na zakup kas rejestrujących podlegającej odliczeniu "
              "(poz. 52). Mimo to kontynuować?"_s);
    const auto oldest = MakeVat7Declaration(Vat7FormOf(Vat7Version::Oldest));
    oldest->Data()->Amount(56)->SetValue(FloatToCurr(1));
    oldest->Data()->Amount(57)->SetValue(FloatToCurr(1));
    // 62 is one refund box, while question 3 names the total of the refunds, 61, and the surplus,
    // 60.
    oldest->Data()->Amount(62)->SetValue(FloatToCurr(1));
    const QStringList q = Vat7CheckQuestions(*oldest);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q[0], u"Kwota wydatkowana na zakup kas rejestrujących do odliczenia (poz. 56) nie "
                    "powinna być większa niż różnica podatku należnego (poz. 46) i podatku "
                    "naliczonego do odliczenia (poz. 55). Mimo to kontynuować?"_s);
    EXPECT_TRUE(q[1].contains(u"pomiędzy podatku należnym (poz. 46)"_s));
    EXPECT_EQ(q[2], u"Kwota podatku do zwrotu na rachunek bankowy podatnika (poz. 61) nie "
                    "powinna być wyższa od nadwyżki podatku naliczonego nad należnym (poz. 60). "
                    "Mimo to kontynuować?"_s);
}

// A box takes at most what its form's box holds, and a total the form computes from the boxes
// never passes what its own box holds: beside a box at the most, one more złoty is refused,
// naming the total, and every box at the most never throws on the way.
TEST_F(Vat7Amounts, NoTotalPassesWhatItsBoxHolds)
{
    const QString most = QString::number(Vat7BoxMostZloty());
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.Name);
        const auto declaration = MakeVat7Declaration(form);
        Vat7Data& data = *declaration->Data();
        ASSERT_GE(form.OutputNetTerms.size(), 2u);
        const int first = form.OutputNetTerms[0].Position;
        const int second = form.OutputNetTerms[1].Position;
        EXPECT_EQ(Vat7TotalsRefusal(*declaration, first, most), QString());
        EXPECT_EQ(Vat7TotalsRefusal(*declaration, first, u'-' + most), QString());
        data.Amount(first)->SetValue(Currency::FromUnits(Vat7BoxMostZloty(), 0));
        // With the first box at the most, 1 would bring the net total to 100 000 000 000 000, one
        // past its box, while 0 and -1 keep it within.
        EXPECT_EQ(Vat7TotalsRefusal(*declaration, second, u"0"_s), QString());
        EXPECT_EQ(Vat7TotalsRefusal(*declaration, second, u"-1"_s), QString());
        const QString refused = Vat7TotalsRefusal(*declaration, second, u"1"_s);
        // The space after the number keeps a longer position number with the same first digits
        // from matching.
        EXPECT_TRUE(refused.contains(u"poz. %1 "_s.arg(form.OutputNetTotalPosition)))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(u"najwyżej 99\u00a0999\u00a0999\u00a0999\u00a0999 zł"_s))
            << refused.toStdString();
        // Text that is no amount is the box's own rule's to tell.
        EXPECT_EQ(Vat7TotalsRefusal(*declaration, second, u"1,5,5"_s), QString());

        // Every box at the most: the sums pass the amounts' reach on the way, refused all the
        // same.
        const std::vector<int> boxes = Vat7EditablePositions(form, Vat7Page::OutputTax);
        // Ten such boxes already add up to 999 999 999 999 990, more than the 922 337 203 685 477
        // that is the amounts' reach. The overflow has to come back as a refusal, not as an
        // exception.
        for (const int position : boxes)
            data.Amount(position)->SetValue(Currency::FromUnits(Vat7BoxMostZloty(), 0));
        EXPECT_NE(Vat7TotalsRefusal(*declaration, boxes.back(), most), QString());
        EXPECT_NE(Vat7TotalsRefusal(*declaration, boxes.back(), u"922337203685477"_s), QString());
    }
}

// The digits a box holds are the schemas': every VAT-7 position of every JPK_V7 schema is a whole
// złoty amount (TKwotaC or its non-negative form), a choice or a text, and every e-declaration
// types file gives TKwotaC the same digits.
TEST(Vat7Schemas, ABoxHoldsTheSchemasDigits)
{
    const QDir schemas(QStringLiteral(LG_SCHEMAS_DIR));
    QStringList v7;
    for (const QString& name : QDir(schemas.filePath(u"jpk"_s)).entryList({u"Schemat_JPK_V7*"_s}))
        v7 << schemas.filePath(u"jpk/"_s + name);
    // A fixed count: adding or removing a JPK_V7 schema fails here until the number is changed.
    ASSERT_EQ(v7.size(), 6);
    // The delimiter x is needed because the pattern contains a bracket followed by a quote, which
    // would end a plain raw string.
    const QRegularExpression position(uR"x(name="P_\d+" type="etd:(\w+)")x"_s);
    for (const QString& path : v7) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        int amounts = 0;
        for (const auto& m : position.globalMatch(text)) {
            const QString type = m.captured(1);
            EXPECT_TRUE(type == u"TKwotaC" || type == u"TKwotaCNieujemna" || type == u"TWybor1" ||
                        type == u"TZnakowy")
                << type.toStdString();
            amounts += type.startsWith(u"TKwotaC") ? 1 : 0;
        }
        // Without this a pattern that matched nothing would pass, as the checks in the loop would
        // not run.
        EXPECT_GT(amounts, 40);
    }
    // The dot has to cross line breaks to get from the type's name to its totalDigits, and the
    // lazy match stops at the first one after the name.
    const QRegularExpression digits(uR"x(name="TKwotaC">.*?totalDigits value="(\d+)")x"_s,
                                    QRegularExpression::DotMatchesEverythingOption);
    int typesFiles = 0;
    QDirIterator it(schemas.filePath(u"edeklaracje"_s), {u"*.xsd"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch m = digits.match(QString::fromUtf8(file.readAll()));
        // A file that does not define TKwotaC is passed over; the count at the end keeps the test
        // from passing when too few do.
        if (!m.hasMatch())
            continue;
        ++typesFiles;
        EXPECT_EQ(m.captured(1).toInt(), kVat7BoxDigits) << file.fileName().toStdString();
    }
    EXPECT_GE(typesFiles, 5);
}

// What a print or a PDF stops at: the first stored box past what a box holds, or else the first
// amount the form computes past it (or past the amounts' reach on the way), in every form.
TEST_F(Vat7Amounts, TheFirstPositionPastItsBox)
{
    const Currency most = Currency::FromUnits(Vat7BoxMostZloty(), 0);
    const Currency oneMore = Currency::FromUnits(Vat7BoxMostZloty() + 1, 0);
    const Currency reach = Currency::FromUnits(922'337'203'685'477, 0);
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.Name);
        const int first = form.OutputNetTerms[0].Position;
        const int second = form.OutputNetTerms[1].Position;
        // Past is 0 when everything fits, as for most and -most, which sum to 0. One too many is
        // told at its own box, also when negative. With most and 1 both boxes fit, so the total is
        // told. In the last case both boxes and their sum are past, and the first stored box comes
        // first.
        const struct
        {
            Currency First, Second;
            int Past;
        } kCases[] = {
            {Currency(), Currency(), 0},
            {most, -most, 0},
            {oneMore, Currency(), first},
            {Currency(), -oneMore, second},
            {most, Currency::FromUnits(1, 0), form.OutputNetTotalPosition},
            {reach, reach, first},
        };
        for (const auto& c : kCases) {
            // A fresh declaration per case, so amounts from the case before do not count.
            const auto declaration = MakeVat7Declaration(form);
            declaration->Data()->Amount(first)->SetValue(c.First);
            declaration->Data()->Amount(second)->SetValue(c.Second);
            EXPECT_EQ(Vat7FirstPositionPastItsBox(*declaration), c.Past);
        }
    }
}
