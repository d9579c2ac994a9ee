#pragma once

#include "Currency.h"

#include <QStringView>

#include <optional>

// A number the user typed (NumberUtils.h reads it), as a Currency exactly, halves to even past its
// fourth decimal; nothing when the text holds no number or one beyond what a Currency holds.
std::optional<Currency> TextToExactCurrency(QStringView text);
