#pragma once

#include "IdentifierCheck.h"

class QLineEdit;
class UiServices;

// Warns when the user leaves edit holding a Polish identifier of kind typed wrong. The text stays
// as typed: the warning tells, the user decides.
void WarnOfMistypedIdentifier(UiServices& ui, QLineEdit& edit, TIdentifierKind kind);
