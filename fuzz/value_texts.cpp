// Readers of stored and typed values: any text must give a value or the documented
// EConvertError (ERangeError for an amount past the reach), and never read out of bounds.
#include "DateUtils.h"
#include "Exception.h"
#include "NumberUtils.h"
#include "SeqNoTemplates.h"
#include "StoredValues.h"
#include "StringUtils.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        DBTextToFloat(text);
    } catch (const EConvertError&) {
    }
    DBTextToDateTime(text);
    DBTextToDate(text);
    DBTextToTime(text);
    TextToFloat(text);
    try {
        TextToCurrency(text);
    } catch (const ERangeError&) {
    }
    DBTextToExactCurrency(text);
    TrimTrailingZeros(text);
    TSeqNoTemplates::GetSeqNoCounter(text, u"A/", u"/B");
    TSeqNoTemplates::ExpandSeqNoTemplate(text, 45000);
    TextList pieces;
    SplitTextBy(u"||", text, pieces);
    try {
        TextToInt64(text);
    } catch (const EConvertError&) {
    }
    try {
        TDateTime value = 0;
        TryIsoTextToDateTime(text, value);
    } catch (const EConvertError&) {
    }
    return 0;
}
