#pragma once

#include "Currency.h"

// The one way to the double of a shown amount, for the functions that format, paint or export a
// number and nothing else (tools/check_money.py keeps it there): what they make of it is text or
// a picture, never an amount or a figure computed on.
struct DisplayDoubleReader
{
    static constexpr double Read(DisplayDouble shown) { return shown.FValue; }
};
