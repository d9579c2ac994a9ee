// The FA(3) e-invoice reader on arbitrary bytes, with handlers that tolerate every report as the
// e-invoice import sets them: it may refuse the text (not UTF-8, not XML, not FA(3)), never
// crash; whatever it read is written as XML that a new binding reads again.
#include "KsefFa.h"
#include "XsdLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class Binding : public KsefFa_v3_0::TKsefFa
{
public:
    Binding()
    {
        Initialize();
        OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        OnNoRequiredElement = [](TXsdElement*, bool& raise) { raise = false; };
        OnNoRequiredAttribute = [](TXsdAttribute*, bool& raise) { raise = false; };
        OnTooManyOccurrences = [](TXsdElement*, int, bool& raise) { raise = false; };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Binding binding;
    if (!binding.ReadInvoice(std::string_view(reinterpret_cast<const char*>(data), size)).isEmpty())
        return 0;
    XsdLines lines;
    binding.Document()->SaveToStrings(lines);
    const QByteArray text = lines.Text();
    Binding again;
    if (!again.ReadInvoice(std::string_view(text.constData(), std::size_t(text.size()))).isEmpty())
        std::abort();
    return 0;
}
