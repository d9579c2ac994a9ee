#pragma once

#include <QString>

// The number of full days of a trip as the per-diem printouts write it: "1 pełna doba",
// "3 pełne doby", "21 pełnych dób" (2 to 4 against 5 and more, whatever the last digits).
QString FullDaysText(int days);
