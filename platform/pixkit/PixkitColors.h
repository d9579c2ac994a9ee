#pragma once

#include "PixkitApi.h"

// The colour helpers of the module. Ratios are percentages, above 100 taken as 100; results
// have the reserved byte 0.
tagRGBQUAD LightenColor(tagRGBQUAD color, unsigned ratio); // towards white
tagRGBQUAD DarkenColor(tagRGBQUAD color, unsigned ratio);  // towards black
tagRGBQUAD DimColor(tagRGBQUAD color, unsigned ratio);     // towards its own grey (less saturated)
tagRGBQUAD GrayColor(tagRGBQUAD color);                    // the grey of the same luminance
