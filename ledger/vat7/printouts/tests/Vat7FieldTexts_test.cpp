// The texts of the numbered fields of the VAT-7 printouts, for every form version through its
// descriptor.
#include "Vat7FieldTexts.h"
#include "Vat7PrintoutTestSupport.h"
#include "Vat7Scripts.h"

#include "Vat7Declarations.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

class Vat7FieldTexts : public testing::Test
{
protected:
    void SetUp() override { SetUpVat7Printouts(); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

QMap<QString, QString> Taxpayer(const Vat7Declaration& d)
{
    std::vector<TDeclarationValue> values;
    AppendVat7TaxpayerValues(d, values);
    return ValueMap(values);
}

std::vector<TDeclarationValue> AmountPairs(const Vat7Declaration& d)
{
    std::vector<TDeclarationValue> values;
    AppendVat7AmountValues(d, Vat7PrintoutOf(d.Form().Version).FirstClosingKey, values);
    return values;
}

QMap<QString, QString> Closing(const Vat7Declaration& d)
{
    std::vector<TDeclarationValue> values;
    AppendVat7ClosingValues(d, Vat7PrintoutOf(d.Form().Version).FirstClosingKey, values);
    return ValueMap(values);
}

QString K(int n)
{
    return u"#%1#"_s.arg(n);
}

QString K(int n, int cell)
{
    return u"#%1.%2#"_s.arg(n).arg(cell);
}

QStringList Cells(const QMap<QString, QString>& map, int n, int count)
{
    QStringList cells;
    for (int i = 1; i <= count; ++i)
        cells << map.value(K(n, i), u"<none>"_s);
    return cells;
}

void SetAmount(Vat7Declaration& d, int position, std::int64_t raw)
{
    TCurrencyProperty* amount = d.Data()->Amount(position);
    ASSERT_NE(amount, nullptr) << position;
    amount->SetValue(Currency::FromRaw(raw));
}

double Day(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

} // namespace

TEST_F(Vat7FieldTexts, AmountsAreWholeUnitsFromTheExactValue)
{
    struct Case
    {
        std::int64_t Raw;
        const char16_t* Polish;
        const char16_t* English;
    };
    const Case cases[] = {
        {0, u"0", u"0"},
        {4999, u"0", u"0"},
        {5000, u"1", u"1"},
        {-5000, u"-1", u"-1"},
        {-4000, u"0", u"0"},
        {25000, u"3", u"3"},
        {-25000, u"-3", u"-3"},
        {15000, u"2", u"2"},
        {12345675000, u"1\u00A0234\u00A0568", u"1,234,568"},
        {9995000, u"1\u00A0000", u"1,000"},
        {9994000, u"999", u"999"},
        {1000 * 10000, u"1\u00A0000", u"1,000"},
        {std::numeric_limits<std::int64_t>::max(), u"922\u00A0337\u00A0203\u00A0685\u00A0478",
         u"922,337,203,685,478"},
        {std::numeric_limits<std::int64_t>::min(), u"-922\u00A0337\u00A0203\u00A0685\u00A0478",
         u"-922,337,203,685,478"},
        // A double would see .5 here and round up.
        {9007199254740994, u"900\u00A0719\u00A0925\u00A0474", u"900,719,925,474"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Raw);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(Vat7AmountText(Currency::FromRaw(c.Raw)), QString::fromUtf16(c.Polish));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(Vat7AmountText(Currency::FromRaw(c.Raw)), QString::fromUtf16(c.English));
    }
}

TEST_F(Vat7FieldTexts, NipFillsTenCellsWithLettersAndDigits)
{
    struct Case
    {
        const char16_t* Nip;
        const char16_t* Cells;
    };
    const Case cases[] = {
        {u"123-456-32-18", u"1234563218"}, {u"PL1234567890", u"PL12345678"}, {u"", u"          "},
        {u"12 34", u"1234      "},         {u"ab1ą2.3", u"ab123     "},
    };
    for (const Vat7Form& form : kVat7Forms)
        for (const Case& c : cases) {
            SCOPED_TRACE(form.PrintScript);
            SCOPED_TRACE(QString::fromUtf16(c.Nip).toStdString());
            auto d = MakeVat7(form, false);
            d->GetDeclarationData()->Vatid.SetAsString(QString::fromUtf16(c.Nip));
            QStringList expected;
            for (const QChar ch : QString::fromUtf16(c.Cells))
                expected << QString(ch);
            EXPECT_EQ(Cells(Taxpayer(*d), 1, 10), expected);
        }
}

TEST_F(Vat7FieldTexts, PeriodKeysFollowThePeriodKind)
{
    struct Case
    {
        bool Quarterly;
        std::uint32_t Number;
        std::uint32_t Year;
        QStringList Period;
        QStringList YearCells;
    };
    const Case cases[] = {
        {false, 7, 2018, {u"0"_s, u"7"_s}, {u"2"_s, u"0"_s, u"1"_s, u"8"_s}},
        {false, 12, 2019, {u"1"_s, u"2"_s}, {u"2"_s, u"0"_s, u"1"_s, u"9"_s}},
        {true, 3, 0, {u"3"_s}, {u"0"_s, QString(), QString(), QString()}},
        {true, 12, 12345, {u"1"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
    };
    for (const Vat7Form& form : kVat7Forms)
        for (const Case& c : cases) {
            SCOPED_TRACE(form.PrintScript);
            SCOPED_TRACE(c.Number);
            auto d = MakeVat7(form, c.Quarterly);
            (c.Quarterly ? d->Data()->Quarter : d->Data()->Month).SetValue(c.Number);
            d->Data()->Year.SetValue(c.Year);
            const auto map = Taxpayer(*d);
            EXPECT_EQ(map.contains(K(4)), c.Quarterly);
            EXPECT_EQ(map.contains(K(4, 1)), !c.Quarterly);
            EXPECT_EQ(map.contains(K(4, 2)), !c.Quarterly);
            EXPECT_EQ(c.Quarterly ? QStringList{map.value(K(4))} : Cells(map, 4, 2), c.Period);
            EXPECT_EQ(Cells(map, 5, 4), c.YearCells);
        }
}

TEST_F(Vat7FieldTexts, PurposeKindAndNameOfTheTaxpayer)
{
    struct Case
    {
        bool Correction;
        bool Partnership;
        const char16_t* FullName;
        const char16_t* Regon;
        const char16_t* LastName;
        const char16_t* FirstName;
        int BirthYear; // 0: no birth date
        const char16_t* Name;
    };
    const Case cases[] = {
        {false, true, u"Żółw & Syn sp. j.", u"472836141", u"", u"", 0,
         u"Żółw & Syn sp. j. 472836141"},
        {true, true, u"Żółw", u"", u"", u"", 0, u"Żółw "},
        {false, true, u"", u"472836141", u"", u"", 0, u" 472836141"},
        {false, false, u"", u"", u"Kowalski", u"Jan", 1975, u"Kowalski Jan 03.03.1975"},
        {false, false, u"", u"", u"Kowalski", u"Jan", 0, u"Kowalski Jan"},
        {false, false, u"", u"", u"", u"Jan", 0, u"Jan"},
        {false, false, u"", u"", u"Kowalski", u"", 1975, u"Kowalski  03.03.1975"},
    };
    for (const Vat7Form& form : kVat7Forms)
        for (const Case& c : cases) {
            SCOPED_TRACE(form.PrintScript);
            SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
            auto d = MakeVat7(form, false);
            d->Data()->Correction.SetValue(c.Correction);
            TCompany& company = *d->GetDeclarationData();
            company.Partnership.SetValue(c.Partnership);
            company.FullName.SetAsString(QString::fromUtf16(c.FullName));
            company.Regon.SetAsString(QString::fromUtf16(c.Regon));
            company.LastName.SetAsString(QString::fromUtf16(c.LastName));
            company.FirstName.SetAsString(QString::fromUtf16(c.FirstName));
            company.BirthDate.SetValue(c.BirthYear ? Day(c.BirthYear, 3, 3) : 0.0);
            const auto map = Taxpayer(*d);
            EXPECT_EQ(Cells(map, 7, 2), c.Correction ? QStringList({QString(), u"X"_s})
                                                     : QStringList({u"X"_s, QString()}));
            EXPECT_EQ(Cells(map, 8, 2), c.Partnership ? QStringList({u"X"_s, QString()})
                                                      : QStringList({QString(), u"X"_s}));
            EXPECT_EQ(map.value(K(9)), QString::fromUtf16(c.Name));
            EXPECT_EQ(map.value(K(6)), u"Drugi Urząd Skarbowy Łódź-Bałuty"_s);
        }
}

TEST_F(Vat7FieldTexts, AmountSectionHasEveryKeyOnceInOrder)
{
    // Amount keys and checkboxes of each form version.
    const int sizes[kVat7VersionCount][2] = {{46, 4}, {49, 4}, {50, 4}, {52, 4}, {53, 6}};
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const auto d = MakeVat7(form, false);
        const auto pairs = AmountPairs(*d);
        const int first = form.Fields.front().Position;
        const int closing = Vat7PrintoutOf(form.Version).FirstClosingKey;
        ASSERT_EQ(int(pairs.size()), closing - first);
        int amounts = 0;
        int boxes = 0;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(pairs[i].Key, K(first + int(i)));
            if (pairs[i].Value == u"0"_s)
                ++amounts;
            else if (pairs[i].Value.isEmpty())
                ++boxes;
        }
        EXPECT_EQ(amounts, sizes[int(form.Version)][0]);
        EXPECT_EQ(boxes, sizes[int(form.Version)][1]);
    }
}

TEST_F(Vat7FieldTexts, TotalsArePrintedFromTheExactAmounts)
{
    constexpr std::int64_t zl = Currency::kScale;
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const int out = form.OutputTaxTerms.front().Position;
        const int in = form.InputTaxTerms.back().Position;
        const int subtracted = form.OutputTaxTerms.back().Position;
        const auto value = [&](const Vat7Declaration& d, int key) {
            return ValueMap(AmountPairs(d)).value(K(key));
        };

        // Parts of a total each rounded, the total from the exact sum.
        auto d = MakeVat7(form, false);
        SetAmount(*d, form.OutputNetTerms[0].Position, 104000);
        SetAmount(*d, form.OutputNetTerms[1].Position, 104000);
        EXPECT_EQ(value(*d, form.OutputNetTerms[0].Position), u"10"_s);
        EXPECT_EQ(value(*d, form.OutputNetTotalPosition), u"21"_s);

        // Equal output and input tax: nothing payable; the surplus counts from zero on (the
        // oldest form's only above zero).
        d = MakeVat7(form, false);
        SetAmount(*d, out, 500 * zl);
        SetAmount(*d, in, 500 * zl);
        SetAmount(*d, form.CashRegistersRefunded, 3 * zl);
        EXPECT_EQ(value(*d, form.TaxPayablePosition), u"0"_s);
        EXPECT_EQ(value(*d, form.SurplusPosition), form.SurplusOnEqual ? u"3"_s : u"0"_s);

        // Deductions above a positive difference make the payable amount negative.
        d = MakeVat7(form, false);
        SetAmount(*d, out, 500 * zl);
        SetAmount(*d, in, 400 * zl);
        SetAmount(*d, form.CashRegistersDeducted, 80 * zl);
        SetAmount(*d, form.AbandonedCollection, 70 * zl);
        SetAmount(*d, form.CashRegistersRefunded, 9 * zl);
        EXPECT_EQ(value(*d, form.TaxPayablePosition), u"-50"_s);
        EXPECT_EQ(value(*d, form.SurplusPosition), u"0"_s);

        // A subtracted output tax alone: a negative total and a surplus of its size, of which
        // refunds above it leave a negative amount to carry forward.
        d = MakeVat7(form, false);
        SetAmount(*d, subtracted, 1234 * zl);
        for (const Vat7Term& refund : form.RefundTerms)
            SetAmount(*d, refund.Position, 1000 * zl);
        const int refunds = int(form.RefundTerms.size()) * 1000;
        EXPECT_EQ(value(*d, form.OutputTaxTotalPosition), u"-1\u00A0234"_s);
        EXPECT_EQ(value(*d, form.TaxPayablePosition), u"0"_s);
        EXPECT_EQ(value(*d, form.SurplusPosition), u"1\u00A0234"_s);
        EXPECT_EQ(value(*d, form.RefundTotalPosition),
                  Vat7AmountText(Currency::FromRaw(std::int64_t(refunds) * zl)));
        EXPECT_EQ(value(*d, form.CarryForwardPosition),
                  Vat7AmountText(Currency::FromRaw(std::int64_t(1234 - refunds) * zl)));
    }
}

TEST_F(Vat7FieldTexts, ClosingFieldsOfANewDeclaration)
{
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        auto d = MakeVat7(form, false);
        const auto map = Closing(*d);
        int pairs = 0;
        for (const Vat7Field& field : form.Fields) {
            if (field.Kind != Vat7FieldKind::Flag && field.Kind != Vat7FieldKind::VatZdFlag)
                continue;
            if (field.Position < Vat7PrintoutOf(form.Version).FirstClosingKey)
                continue;
            ++pairs;
            // A flag that is not set marks "nie".
            EXPECT_EQ(Cells(map, field.Position, 2), QStringList({QString(), u"X"_s}));
        }
        EXPECT_EQ(pairs, form.Version <= Vat7Version::V16 ? 4 : 3);
        const int date = form.Fields.back().Position;
        EXPECT_EQ(Cells(map, date, 8).join(QString()),
                  QDate::currentDate().toString(u"ddMMyyyy"_s));

        d->Data()->Field(date)->Clear();
        static_cast<TDateProperty*>(d->Data()->Field(date))->SetValue(0);
        EXPECT_EQ(Cells(Closing(*d), date, 8), QStringList(8, QString()));
    }
}

TEST_F(Vat7FieldTexts, VatZdCountStandsRightAlignedInTwoCells)
{
    struct Case
    {
        bool VatZd;
        std::uint32_t Count;
        QStringList Cells;
    };
    const Case cases[] = {
        {false, 5, {QString(), QString()}},    {true, 0, {QString(), u"0"_s}},
        {true, 7, {QString(), u"7"_s}},        {true, 10, {u"1"_s, u"0"_s}},
        {true, 42, {u"4"_s, u"2"_s}},          {true, 123, {u"1"_s, u"2"_s}},
        {true, 4294967295u, {u"4"_s, u"2"_s}},
    };
    for (const Vat7Form& form : kVat7Forms) {
        SCOPED_TRACE(form.PrintScript);
        const Vat7Field* count = nullptr;
        const Vat7Field* vatZd = nullptr;
        for (const Vat7Field& field : form.Fields) {
            if (field.Kind == Vat7FieldKind::Count)
                count = &field;
            if (field.Kind == Vat7FieldKind::VatZdFlag)
                vatZd = &field;
        }
        ASSERT_NE(vatZd, nullptr);
        if (!count) {
            EXPECT_EQ(form.Version, Vat7Version::V18);
            continue;
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Count);
            auto d = MakeVat7(form, false);
            d->Data()->Flag(vatZd->Position)->SetValue(c.VatZd);
            static_cast<TUnsignedIntegerProperty*>(d->Data()->Field(count->Position))
                ->SetValue(c.Count);
            EXPECT_EQ(Cells(Closing(*d), count->Position, 2), c.Cells);
        }
    }
}

TEST_F(Vat7FieldTexts, PersonAndDateOfEveryForm)
{
    struct Case
    {
        Vat7Version Version;
        int FirstName, LastName, Email, Phone, Date;
    };
    const Case cases[] = {
        {Vat7Version::Oldest, 75, 76, 0, 78, 79}, {Vat7Version::V15, 68, 69, 0, 71, 72},
        {Vat7Version::V16, 69, 70, 0, 72, 73},    {Vat7Version::V17, 70, 71, 0, 73, 74},
        {Vat7Version::V18, 72, 73, 74, 75, 76},
    };
    for (const Case& c : cases) {
        const Vat7Form& form = Vat7FormOf(c.Version);
        SCOPED_TRACE(form.PrintScript);
        auto d = MakeVat7(form, false);
        FillEveryField(*d);
        std::vector<TDeclarationValue> pairs;
        AppendVat7ClosingValues(*d, Vat7PrintoutOf(c.Version).FirstClosingKey, pairs);
        const auto map = ValueMap(pairs);
        EXPECT_EQ(map.value(K(c.FirstName)), u"Józef"_s);
        EXPECT_EQ(map.value(K(c.LastName)), u"Gęślak-Źdźbło"_s);
        EXPECT_EQ(map.value(K(c.Phone)), u"+48 42 123 45 67"_s);
        EXPECT_EQ(Cells(map, c.Date, 8).join(u','), u"0,5,0,3,2,0,1,9"_s);
        if (c.Email) {
            EXPECT_EQ(map.value(K(c.Email)), u"biuro@zolw.example.pl"_s);
        } else {
            // Nothing for the signature box or the text the older forms keep unused.
            EXPECT_FALSE(map.contains(K(c.Phone - 1)));
        }
        EXPECT_EQ(pairs.back().Key, K(c.Date, 8));
        EXPECT_EQ(int(pairs.size()), c.Version == Vat7Version::V18   ? 18
                                     : c.Version == Vat7Version::V17 ? 19
                                                                     : 21);
    }
}
