#pragma once

// The calculators' rounding: value × 10^decimals + 0.5 taken in 80-bit precision, rounded to the
// nearest double, then floored. Halves go up (towards plus infinity), also a decimal half that a
// double cannot hold exactly: 16.665 gives 16.67 where double arithmetic alone gives 16.66.
double RoundHalfUp(double value, int decimals);
