/*
 * Turns a run of type ids into one text listing that can be compared as a whole. A binding that
 * takes over the given factory makes a value per id, and the facets of that value become labelled
 * fields joined by single spaces, with the enumerated items after them. The lines are joined by
 * line feeds, a last one is added, and the result is UTF-8.
 */
#include "TypeFacetsDump.h"

#include "EdOracle.h"
#include "LocaleScope.h"

#include <QStringList>

namespace {

// Puts the kind before the text, so two values that read alike but are held as different kinds
// still differ in the listing.
QString Text(const TMultiVar& value)
{
    return value.Kind() == 0
               ? QStringLiteral("-")
               : QString::number(value.Kind()) + QLatin1Char(':') + value.GetAsString();
}

} // namespace

QByteArray TypeFacetsDump(std::unique_ptr<TXsdValueFactory> factory, int first, int last)
{
    // Range values are dates and numbers shown as the user's locale writes them; the golden files
    // hold the C locale's form, whatever locale the tests run in.
    const LocaleScope pointLocale("C.UTF-8", QLocale::c());
    EdBinding binding(std::move(factory));
    QStringList lines;
    // Both ends count: 3 to 5 gives three lines, and a first above last gives a lone line feed.
    for (int id = first; id <= last; ++id) {
        const TXsdValue* value = binding.NewValue(id);
        if (!value) {
            lines << QString::number(id) + QStringLiteral(" -");
            continue;
        }
        const XsdFacets& f = value->Facets();
        // Bit 1 of the range mode lets the lower bound through and bit 2 the upper, so mode 1
        // shows the minimum and then a dash. The brackets keep an empty pattern or format visible
        // as [].
        QStringList parts{QString::number(id),
                          QStringLiteral("length"),
                          QString::number(f.MinLength),
                          QString::number(f.MaxLength),
                          QStringLiteral("pattern [") + f.Pattern + QLatin1Char(']'),
                          QStringLiteral("correct"),
                          QString::number(int(f.AutoCorrect)),
                          QStringLiteral("range"),
                          QString::number(f.RangeMode),
                          Text(f.RangeMode & 1 ? f.MinValue : TMultiVar()),
                          Text(f.RangeMode & 2 ? f.MaxValue : TMultiVar()),
                          QStringLiteral("digits"),
                          QString::number(f.TotalDigits),
                          QString::number(f.FractionDigits),
                          QStringLiteral("format [") + f.DateTimeFormat + QLatin1Char(']')};
        for (std::size_t i = 0; i < value->GetEnumeratedItemCount(); ++i) {
            const TXsdEnumeratedItem& item = value->GetEnumeratedItem(i);
            parts << QStringLiteral("|") << Text(item.Value)
                  << QLatin1Char('[') + item.Description + QLatin1Char(']')
                  << QLatin1Char('[') + item.ShortDescription + QLatin1Char(']');
        }
        lines << parts.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}
