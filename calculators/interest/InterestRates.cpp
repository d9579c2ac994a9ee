#include "InterestRates.h"

#include "AtomicFile.h"
#include "Exception.h"
#include "InterestCalculation.h"
#include "NumberUtils.h"
#include "WholeFile.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace Vartaxcalc {

namespace {

// The number text's digits make: every character an ASCII digit, none missing; else nothing.
std::optional<long long> DigitsNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A line as the user sees it in a message: blanks for control characters, the length cut.
QString ShownLine(QStringView line)
{
    QString shown = line.left(40).toString();
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = u' ';
    return line.size() > 40 ? shown + u'…' : shown;
}

QString Padded(long long value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// A rate's field holds width digits: a wider or negative figure would make a line that no
// loading reads back, and the next start would put the default table in place of the user's.
long long FileMillionths(double rate, int width)
{
    const long long millionths = RateMillionths(rate);
    if (millionths < 0 || QString::number(millionths).size() > width)
        throw ERangeError(RateOutOfRangeMessage(rate));
    return millionths;
}

void AppendUtf16(QByteArray& bytes, const QString& text)
{
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

void CCalcDate::Set(int year, int month, int day)
{
    Year = std::int16_t(year);
    Month = std::int16_t(month);
    Day = std::int16_t(day);
}

void CCalcDate::Set(TDateTime value)
{
    const DateParts parts = DecodeDate(DateOf(value));
    Set(parts.Year, parts.Month, parts.Day);
}

bool CCalcDate::IsValid() const
{
    TDateTime unused = 0;
    return TryEncodeDate(Year, Month, Day, unused);
}

TDateTime CCalcDate::ToDateTime() const
{
    return EncodeDate(Year, Month, Day);
}

CCalcDate& CCalcDate::NextDay()
{
    Set(ToDateTime() + 1);
    return *this;
}

CCalcDate CCalcDate::PreviousDay() const
{
    CCalcDate before;
    before.Set(ToDateTime() - 1);
    return before;
}

int CCalcDate::DaysInclusive(const CCalcDate& first, const CCalcDate& last)
{
    return int(std::lround(last.ToDateTime() - first.ToDateTime())) + 1;
}

double CInterestRatesArray::MaxRate() const
{
    return (std::pow(10.0, FRateWidth) - 1) / 1e6;
}

CInterestRate& CInterestRatesArray::AddRate(const CCalcDate& firstDay, double rate,
                                            std::uint8_t basePeriod)
{
    auto period = std::make_unique<CInterestRate>();
    period->FirstDay = firstDay;
    period->Rate = rate;
    period->BasePeriod = basePeriod;
    CInterestRate& added = *period;
    Add(std::move(period));
    return added;
}

bool CInterestRatesArray::LoadFromStream(QIODevice& stream)
{
    FLoadFault.clear();
    if (stream.read(2) != QByteArray("\xFF\xFE", 2)) {
        FLoadFault = u"Plik nie jest tekstem UTF-16 ze znacznikiem kolejności bajtów."_s;
        return false;
    }
    Clear();
    const QByteArray bytes = stream.readAll();
    QString text;
    text.reserve(bytes.size() / 2 + 1);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const std::uint8_t high = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : 0;
        text.append(QChar(char16_t(std::uint8_t(bytes[i]) | high << 8)));
    }
    QList<QStringView> lines = QStringView(text).split(u"\r\n");
    // The last line may end as the others do.
    if (lines.back().isEmpty())
        lines.removeLast();
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line = lines[n];
        while (!line.isEmpty() && line.front().unicode() <= 32)
            line = line.sliced(1);
        while (!line.isEmpty() && line.back().unicode() <= 32)
            line.chop(1);
        const auto refuse = [&](const QString& why) {
            FLoadFault = u"Wiersz %1 („%2”) %3"_s.arg(n + 1).arg(ShownLine(line), why);
            return false;
        };
        // "ddmmyyyy", a blank, the rate, a blank, "/d" or "/y". A period must start on a real
        // day and say its base period: the computation could not count its days, nor the editor
        // show it. Before 1900 no rate applies, and a first day in year 1 would end the period
        // before it on a day that does not exist.
        const bool shaped =
            line.size() >= 12 && line[8] == u' ' && line[line.size() - 3] == u' ' &&
            std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 32; });
        const std::optional<long long> day = DigitsNumber(line.mid(0, 2));
        const std::optional<long long> month = DigitsNumber(line.mid(2, 2));
        const std::optional<long long> year = DigitsNumber(line.mid(4, 4));
        const CCalcDate firstDay(int(year.value_or(0)), int(month.value_or(0)),
                                 int(day.value_or(0)));
        const QString marker = line.right(2).toString().toLower();
        if (!shaped || !firstDay.IsValid() || firstDay.Year < 1900 ||
            (marker != u"/d" && marker != u"/y"))
            return refuse(u"nie jest okresem tabeli stawek („ddmmrrrr stawka /y” lub „/d”)."_s);
        // The rate is the field's digits, all of them: a text read by its leading digits would
        // be written back at close as that figure, the user's rate lost.
        const QStringView rateText = line.sliced(9, line.size() - 12);
        const std::optional<long long> millionths =
            rateText.size() == FRateWidth ? DigitsNumber(rateText) : std::nullopt;
        if (!millionths)
            return refuse(u"ma stawkę „%1”, która nie jest liczbą %2 cyfr (milionowych części)."_s
                              .arg(ShownLine(rateText))
                              .arg(FRateWidth));
        AddRate(firstDay, double(*millionths) / 1e6,
                marker == u"/d" ? CInterestRate::PerDay : CInterestRate::PerYear);
    }
    return true;
}

bool CInterestRatesArray::LoadFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromStream(buffer);
}

bool CInterestRatesArray::LoadFromFile(const QString& fileName)
{
    // Read whole first: a read failing midway must not pass for a shorter table.
    const TWholeFile file = TryReadWholeFile(fileName);
    if (file.Error != 0) {
        FLoadFault.clear();
        return false;
    }
    try {
        return LoadFromBytes(file.Bytes);
    } catch (const Exception&) {
        return false;
    }
}

QByteArray CInterestRatesArray::ToBytes() const
{
    QByteArray bytes("\xFF\xFE", 2);
    for (int i = 0; i < Count(); ++i) {
        const CInterestRate& p = *Item(i);
        QString line = Padded(p.FirstDay.Day, 2) + Padded(p.FirstDay.Month, 2) +
                       Padded(p.FirstDay.Year, 4) + u' ' +
                       Padded(FileMillionths(p.Rate, FRateWidth), FRateWidth);
        if (p.BasePeriod == CInterestRate::PerDay)
            line += QStringLiteral(" /d");
        else if (p.BasePeriod == CInterestRate::PerYear)
            line += QStringLiteral(" /y");
        if (i > 0)
            AppendUtf16(bytes, QStringLiteral("\r\n"));
        AppendUtf16(bytes, line);
    }
    return bytes;
}

bool CInterestRatesArray::SaveToFile(const QString& fileName) const
{
    try {
        AtomicWriteFile(fileName, ToBytes());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void CInterestRatesArray::Sort(bool ascending)
{
    for (int i = 0; i < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j) {
            const CCalcDate& a = Item(i)->FirstDay;
            const CCalcDate& b = Item(j)->FirstDay;
            if (ascending ? a > b : a < b)
                Swap(Item(i), Item(j));
        }
}

void CInterestRatesArray::SetPeriodEnds()
{
    Sort(true);
    for (int i = 0; i < Count(); ++i) {
        if (i + 1 < Count())
            Item(i)->LastDay = Item(i + 1)->FirstDay.PreviousDay();
        else
            Item(i)->LastDay = CCalcDate(9999, 12, 31);
    }
}

ExactInterest::ExactInterest(const ExactDecimal& numerator, std::int64_t divisor)
    : FNumerator(numerator), FDivisor(divisor)
{}

ExactInterest ExactInterest::operator+(const ExactInterest& other) const
{
    // Over the least common divisor: 365 and 366 give 133590 at most.
    const std::int64_t divisor = std::lcm(FDivisor, other.FDivisor);
    return ExactInterest(FNumerator * ExactDecimal::FromInteger(divisor / FDivisor) +
                             other.FNumerator * ExactDecimal::FromInteger(divisor / other.FDivisor),
                         divisor);
}

Currency ExactInterest::ToAmount(int decimals) const
{
    try {
        return FNumerator.DividedToAmount(ExactDecimal::FromInteger(FDivisor), decimals,
                                          ExactDecimal::Rounding::HalfAwayFromZero);
    } catch (const ERangeError&) {
        throw ERangeError(OutOfRangeMessage());
    }
}

QString ExactInterest::OutOfRangeMessage()
{
    return QStringLiteral("Obliczone odsetki przekraczają zakres kwot.");
}

void CInterestRatesArray::ComputeInterest(CInterestCalculation& c)
{
    SetPeriodEnds();
    c.Interest = ExactInterest();
    if (c.Lines)
        c.Lines->Clear();
    const CCalcDate& f = c.FirstDay;
    const CCalcDate& l = c.LastDay;
    auto within = [&f, &l](const CCalcDate& d) { return d >= f && d <= l; };
    // The capital and the rates as the decimals typed or tabled, not their binary neighbours.
    const ExactDecimal capital = ExactDecimal::FromDouble(c.Capital);
    for (int i = 0; i < Count(); ++i) {
        const CInterestRate& p = *Item(i);
        // Two periods from one day: the one that ends before it starts is replaced by the
        // other, and counting both would charge those days twice.
        if (p.LastDay < p.FirstDay)
            continue;
        const bool firstInside = within(p.FirstDay);
        const bool lastInside = within(p.LastDay);
        if (!firstInside && !lastInside && !(f > p.FirstDay && l < p.LastDay))
            continue;
        const CCalcDate s = firstInside ? p.FirstDay : f;
        const CCalcDate e = lastInside ? p.LastDay : l;
        CInterestAmount* line = nullptr;
        if (c.Lines) {
            auto added = std::make_unique<CInterestAmount>();
            added->FirstDay = s;
            added->LastDay = e;
            added->Rate = p.Rate;
            added->BasePeriod = p.BasePeriod;
            line = added.get();
            c.Lines->Add(std::move(added));
        }
        const ExactDecimal rate = ExactDecimal::FromDouble(p.Rate);
        ExactInterest interest;
        if (p.BasePeriod == CInterestRate::PerDay) {
            interest = ExactInterest(
                (capital * rate) * ExactDecimal::FromInteger(CCalcDate::DaysInclusive(s, e)), 1);
        } else {
            for (int year = s.Year; year <= e.Year; ++year) {
                const CCalcDate from = year == s.Year ? s : CCalcDate(year, 1, 1);
                const CCalcDate to = year == e.Year ? e : CCalcDate(year, 12, 31);
                const std::int64_t divisor = IsLeap(year) && c.LeapYears ? 366 : 365;
                interest += ExactInterest(
                    (rate * ExactDecimal::FromInteger(CCalcDate::DaysInclusive(from, to))) *
                        capital,
                    divisor);
            }
        }
        if (line)
            line->Interest = interest;
        c.Interest += interest;
    }
}

void CInterestCalculation::Compute()
{
    if (RatesTable)
        RatesTable->ComputeInterest(*this);
}

double RateOfPercent(double percent)
{
    const ExactDecimal rate = ExactDecimal::FromDouble(percent) * ExactDecimal::FromDouble(0.01);
    return rate.NearestDouble();
}

long long RateMillionths(double rate)
{
    try {
        return ExactDecimal::FromDouble(rate).ScaledToWhole(
            6, ExactDecimal::Rounding::HalfAwayFromZero);
    } catch (const ERangeError&) {
        throw ERangeError(RateOutOfRangeMessage(rate));
    }
}

QString RateOutOfRangeMessage(double rate)
{
    return u"Stawka %1 % wykracza poza zakres stawek, jakie program może zapisać."_s.arg(
        FloatToText(rate * 100, 4, true, false));
}

CInterestRatesArray* GetRatesTable(std::uint8_t kind)
{
    static std::array<std::unique_ptr<CInterestRatesArray>, 5> tables;
    if (kind < 1 || kind > 5)
        return nullptr;
    std::unique_ptr<CInterestRatesArray>& table = tables[kind - 1];
    if (!table)
        table = std::make_unique<CInterestRatesArray>(kind == 1 ? 6 : 7);
    return table.get();
}

void RestoreDefaultRatesTable(std::uint8_t kind)
{
    CInterestRatesArray* table = GetRatesTable(kind);
    const QByteArray bytes = DefaultRatesTableFile(kind);
    if (!table || bytes.isEmpty())
        return;
    // Read aside first: a default that did not load leaves the table as it was.
    CInterestRatesArray fresh(table->RateWidth());
    if (!fresh.LoadFromBytes(bytes))
        return;
    table->Clear();
    while (fresh.Count() > 0)
        table->Add(fresh.Remove(0));
}

} // namespace Vartaxcalc
