#pragma once

#include "Vat7Forms.h"

#include <functional>

class TStringList;

namespace Lgdataspace {
class Vat7Declaration;
}

// Where the printouts of the VAT-7 forms plug in: each form's script writes the markup of a
// declaration of that form. Until one is registered a form has nothing to print.
using Vat7ScriptMaker =
    std::function<void(const Lgdataspace::Vat7Declaration& declaration, TStringList& markup)>;

void SetVat7ScriptMaker(Vat7Version version, Vat7ScriptMaker maker);
// False, writing nothing, when the declaration's form has no script.
bool MakeVat7Script(const Lgdataspace::Vat7Declaration& declaration, TStringList& markup);
