/*
 * Computes colour variants by moving the three channels towards a target, white, black or the
 * colour's own grey, in integer arithmetic.
 */
#include "PixkitColors.h"

#include <algorithm>

namespace {

constexpr unsigned kFull = 100;

// Each channel moved from its value towards target(channel) by ratio percent, rounded.
template <typename Target> tagRGBQUAD Blend(tagRGBQUAD c, unsigned ratio, Target target)
{
    const unsigned r = std::min(ratio, kFull);
    auto mix = [&](std::uint8_t v) {
        const int t = target(v);
        // Division truncates towards zero, so half the divisor is added with the sign of the
        // change to round to nearest: 100 towards 255 at 50 gives 100 + 7800 / 100 = 178.
        return std::uint8_t(v + ((t - v) * int(r) + (t >= v ? 50 : -50)) / int(kFull));
    };
    return {mix(c.rgbBlue), mix(c.rgbGreen), mix(c.rgbRed), 0};
}

std::uint8_t Luminance(tagRGBQUAD c)
{
    // The weights add up to 1000 and 500 rounds: pure red gives 76745 / 1000 = 76.
    return std::uint8_t((c.rgbRed * 299u + c.rgbGreen * 587u + c.rgbBlue * 114u + 500u) / 1000u);
}

} // namespace

tagRGBQUAD LightenColor(tagRGBQUAD color, unsigned ratio)
{
    return Blend(color, ratio, [](std::uint8_t) { return 255; });
}

tagRGBQUAD DarkenColor(tagRGBQUAD color, unsigned ratio)
{
    return Blend(color, ratio, [](std::uint8_t) { return 0; });
}

tagRGBQUAD DimColor(tagRGBQUAD color, unsigned ratio)
{
    const int gray = Luminance(color);
    return Blend(color, ratio, [gray](std::uint8_t) { return gray; });
}

tagRGBQUAD GrayColor(tagRGBQUAD color)
{
    const std::uint8_t gray = Luminance(color);
    return {gray, gray, gray, 0};
}
