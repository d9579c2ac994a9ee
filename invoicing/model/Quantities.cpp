/*
 * Stores a quantity as one double and turns it into text and back. A flag tells whether that
 * double is a plain number or hours, so both text forms share one value. SetFromText picks the
 * form from the text and sets value, flag and precision together; Text reads the three again.
 */
#include "Quantities.h"

#include "InvoicingHelpers.h"
#include "NumberUtils.h"

#include <cmath>

const FvClassDecl& TProductQuantity::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

QString HoursAndMinutesText(double hours)
{
    // Rounded on the whole time in minutes: 1.9999 h is 2:00, not 1:60.
    const double minutesTotal = std::floor(std::fabs(hours) * 60 + 0.5);
    const auto whole = static_cast<long long>(minutesTotal);
    const long long h = whole / 60;
    const long long m = whole % 60;
    const QString minutes = QString::number(m).rightJustified(2, u'0');
    QString text = QString::number(h) + u':' + minutes;
    // The minus stays only if something is left after rounding: -0.005 h is 0.3 minutes and shows
    // as 0:00, not -0:00.
    return hours < 0 && whole != 0 ? u'-' + text : text;
}

QString TProductQuantity::Text(bool localSeparators) const
{
    const double value = Value().GetValue();
    if (!IsDecimal().GetValue())
        return HoursAndMinutesText(value);
    const int precision = Precision().GetValue();
    if (precision >= 0)
        return FloatToText(value, precision, localSeparators, false);
    return TrimTrailingZeros(FloatToText(value, 15, localSeparators, false));
}

QString TProductQuantity::GetText() const
{
    return Text(false);
}

QString TProductQuantity::GetLocalText() const
{
    return Text(true);
}

double TProductQuantity::SetFromText(const QString& text, bool keepPrecision)
{
    const bool isTime = text.count(u':') == 1;
    double value = 0;
    if (isTime) {
        const qsizetype colon = text.indexOf(u':');
        double h = std::trunc(std::fabs(TextToFloat(text.left(colon))));
        double m = std::trunc(std::fabs(TextToFloat(text.mid(colon + 1))));
        // 1:75 gives h = 1 + 1 and m = 15, stored as 2.25.
        h += std::floor(m / 60);
        m = std::fmod(m, 60);
        value = h + m / 60;
    } else {
        value = TextToFloat(text);
    }
    Value().SetValue(value);
    IsDecimal().SetValue(!isTime);
    // A kept precision preserves typed zeros: 2.50 shows two decimals again.
    Precision().SetValue(keepPrecision ? CountFractionDigits(text) : -1);
    return value;
}
