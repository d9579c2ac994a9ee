#pragma once

#include "DeclarationScript.h"

#include "Vat7Forms.h"

#include <memory>

namespace Lgdataspace {
class Vat7Declaration;
}

// What a form version prints on: its monthly (VAT-7) and quarterly (VAT-7K) template with their
// style sheets, and the first key of the closing fields.
struct Vat7Printout
{
    Vat7Version Version;
    int MonthlyTemplate;
    int MonthlyStyles;
    int QuarterlyTemplate;
    int QuarterlyStyles;
    int FirstClosingKey;
};

const Vat7Printout& Vat7PrintoutOf(Vat7Version version);

// The printout of one VAT-7 declaration on the form of its version, monthly or quarterly as its
// period is. The declaration is only read and stays its owner's; it must outlive the script.
class Vat7Script : public TDeclarationScript
{
public:
    // Throws Exception when the declaration is of another form version or has no data part.
    Vat7Script(Vat7Version version, const Lgdataspace::Vat7Declaration& declaration);
    void Make(TScriptLines& output) override;

protected:
    void FillValues() override;

private:
    const Vat7Printout& FPrintout;
    const Lgdataspace::Vat7Declaration& FDeclaration;
};

// The scripts by their names: one binding per form version.
template <Vat7Version V> class Vat7ScriptOf : public Vat7Script
{
public:
    explicit Vat7ScriptOf(const Lgdataspace::Vat7Declaration& declaration)
        : Vat7Script(V, declaration)
    {}
};

using TVat7Script = Vat7ScriptOf<Vat7Version::Oldest>;
using TVat7_v15Script = Vat7ScriptOf<Vat7Version::V15>;
using TVat7_v16Script = Vat7ScriptOf<Vat7Version::V16>;
using TVat7_v17Script = Vat7ScriptOf<Vat7Version::V17>;
using TVat7_v18Script = Vat7ScriptOf<Vat7Version::V18>;

// The script of the declaration's own form version.
std::unique_ptr<Vat7Script> MakeVat7PrintScript(const Lgdataspace::Vat7Declaration& declaration);

// Hands the VAT-7 windows the scripts of all five form versions. Safe to call more than once.
void RegisterVat7Printouts();
