#include "GeomNumbers.h"

#include <cmath>

namespace shapemath {

void ScaleAreaByPerCent(double& x, double& y, double factor) noexcept
{
    // x = 0 divides by zero, y = 0 gives 0 / 0 and a negative factor a negative square: each
    // would leave NaN behind, so the pair is kept as it was.
    if (x == 0.0)
        return;
    const double area = x * y * factor;
    const double ratio = y / x;
    const double square = area / ratio;
    if (!(square >= 0.0))
        return;
    x = std::sqrt(square);
    y = ratio * x;
}

void NormalizeDoublePrecisionSet(std::span<double> values, double total) noexcept
{
    if (values.empty() || !(total > 0.0))
        return;
    double sum = 0.0;
    for (const double v : values)
        sum += v;
    if (sum == 0.0 || !std::isfinite(sum))
        return;
    const double factor = total / sum;
    for (double& v : values)
        v *= factor;
}

double RadToDeg(double radians) noexcept
{
    return radians * 180 * 0.3183098861837907;
}

double DegToRad(double degrees) noexcept
{
    return degrees * 0.017453292519943295;
}

} // namespace shapemath
