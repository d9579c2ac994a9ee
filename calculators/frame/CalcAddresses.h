#pragma once

#include <QString>

// The maker's calculator pages, all on the host of the identity's publisher website.
QString CalculatorsWebHost();
// The calculators' page written without scheme: host + "/kalkulatory".
QString CalculatorsPageText();
// The on-line version of one calculator: "http://" host "/runcalc.php?id=" calcId.
QString OnlineCalcAddress(int calcId);
