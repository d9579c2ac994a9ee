/*
 * Expands date tokens in document number templates and reads the running counter back out of
 * finished numbers. The counter is whatever lies between a known prefix and suffix, which
 * SeqNoMatchesTemplate checks and GetSeqNoCounter turns into a value.
 */
#include "DBStorage.h"

using namespace Qt::StringLiterals;

namespace Dbstorage {

namespace {

// Every 18-digit number fits in a signed 64-bit integer, so the multiplication in GetSeqNoCounter
// cannot overflow.
constexpr int kMaxCounterDigits = 18;

QStringView CounterPart(QStringView number, QStringView prefix, QStringView suffix)
{
    // With number "FV/12/2024", prefix "FV/" and suffix "/2024" this is 10 - 3 - 5 = 2, giving
    // "12". It is negative when prefix and suffix overlap in a short number.
    const qsizetype length = number.size() - prefix.size() - suffix.size();
    return length > 0 ? number.mid(prefix.size(), length) : QStringView();
}

} // namespace

QString TDBStorage::ExpandSeqNoTemplate(const QString& templateText, TDateTime date) const
{
    // For 5 March 2024, "#M#/#RR#" becomes "3/24" and "#MM#/#RRRR#" becomes "03/2024".
    const DateParts parts = DecodeDate(date);
    const QString year4 = QString::number(parts.Year);
    const QString year2 = year4.mid(2, 2);
    const QString month = QString::number(parts.Month);
    const QString day = QString::number(parts.Day);
    const QString month2 = month.rightJustified(2, u'0');
    const QString day2 = day.rightJustified(2, u'0');
    const std::pair<QStringView, const QString&> tokens[] = {
        {u"#RRRR#", year4}, {u"#RR#", year2}, {u"#YYYY#", year4}, {u"#YY#", year2},
        {u"#MM#", month2},  {u"#M#", month},  {u"#DD#", day2},    {u"#D#", day},
    };
    QString text = templateText;
    for (const auto& [token, value] : tokens)
        ReplaceSeqNoToken(text, token, value);
    return text;
}

void TDBStorage::ReplaceSeqNoToken(QString& text, QStringView token, const QString& value) const
{
    const qsizetype at = text.indexOf(token, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, token.size(), value);
}

bool TDBStorage::SeqNoMatchesTemplate(QStringView number, QStringView prefix,
                                      QStringView suffix) const
{
    if (!prefix.isEmpty() && !number.startsWith(prefix))
        return false;
    if (!suffix.isEmpty() && !number.endsWith(suffix))
        return false;
    // An empty counter part passes, and a minus sign does not, although GetSeqNoCounter accepts
    // one.
    for (const QChar c : CounterPart(number, prefix, suffix))
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<std::int64_t> TDBStorage::GetSeqNoCounter(QStringView number, QStringView prefix,
                                                        QStringView suffix) const
{
    bool negative = false;
    bool digits = false;
    int significant = 0;
    std::int64_t value = 0;
    for (const QChar c : CounterPart(number, prefix, suffix)) {
        // A minus counts only ahead of the first digit. Other characters are skipped, so "1-2"
        // reads as 12.
        if (c == u'-' && !digits) {
            negative = true;
        } else if (c >= u'0' && c <= u'9') {
            digits = true;
            // Leading zeros do not use up the digit limit: "0012" has two significant digits.
            if (value == 0 && c == u'0')
                continue;
            if (++significant > kMaxCounterDigits)
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
    }
    // A counter part without digits gives 0; only too many digits give no value.
    return negative ? -value : value;
}

} // namespace Dbstorage
