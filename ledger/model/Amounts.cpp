#include "Amounts.h"

namespace Lgdataspace {

Currency RoundToZloty(Currency value)
{
    constexpr std::int64_t kZloty = Currency::kScale;
    const std::int64_t raw = value.Raw();
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    const std::int64_t rounded = (magnitude + kZloty / 2) / kZloty * kZloty;
    return Currency::FromRaw(raw < 0 ? -rounded : rounded);
}

} // namespace Lgdataspace
