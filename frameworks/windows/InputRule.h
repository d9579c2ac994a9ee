#pragma once

#include <QString>

#include <functional>

// What a field or grid cell takes from the keyboard. A check answers with an empty text when it
// takes the text, else with the sentence that tells the user why not. Every editor and grid of
// numbers uses one: a text it refuses never reaches the data (see InputGuard.h).
using TInputCheck = std::function<QString(const QString& text)>;

// Amounts and quantities written the way the user's regional settings write them: digits, the
// locale's decimal separator once (where a fraction is allowed), groups of three split by the
// locale's group separator or a space, a leading minus where allowed; spaces around the number and
// an empty text (zero) pass. "2500N", "12.50" under a decimal comma and "handlowych z Niemiec" do
// not.
TInputCheck NumberInputCheck(bool negativeAllowed = true, bool fractionAllowed = true);

// The check's own verdict on text.
bool IsNumberInput(const QString& text, bool negativeAllowed = true, bool fractionAllowed = true);
