#pragma once

#include <QString>

// Captions of stored code values in the current GUI language; the empty text for a value
// without one (a combination of VAT qualification bits included).
QString VatQualificationAlias(int value);
QString BookAccountAlias(int value);
// The e-invoice marker of an imported book entry: "KSEF", "OFF", "BFK", "DI".
QString KsefMarkerToStr(int marker);
