#include "Vat7Scripts.h"

#include "Vat7Declarations.h"
#include "Vat7FieldTexts.h"
#include "Vat7PrintScripts.h"

#include "Exception.h"
#include "StringList.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// The resources are the forms tools/gen_vat7_templates.py generates at build time.
constexpr Vat7Printout kPrintouts[kVat7VersionCount] = {
    {Vat7Version::Oldest, 11001, 11002, 11003, 11004, 70},
    {Vat7Version::V15, 11005, 11006, 11007, 11008, 63},
    {Vat7Version::V16, 11009, 11010, 11011, 11012, 64},
    {Vat7Version::V17, 11013, 11014, 11015, 11016, 66},
    {Vat7Version::V18, 11017, 11018, 11019, 11020, 69},
};

} // namespace

const Vat7Printout& Vat7PrintoutOf(Vat7Version version)
{
    return kPrintouts[std::size_t(version)];
}

Vat7Script::Vat7Script(Vat7Version version, const Vat7Declaration& declaration)
    : FPrintout(Vat7PrintoutOf(version)), FDeclaration(declaration)
{
    if (declaration.Form().Version != version || !declaration.Data())
        throw Exception(u"Deklaracja nie pasuje do wzoru wydruku %1."_s.arg(
            QString::fromUtf8(Vat7FormOf(version).PrintScript)));
}

void Vat7Script::Make(TScriptLines& output)
{
    const bool quarterly = FDeclaration.Data()->Quarterly.GetValue();
    FTemplateId = quarterly ? FPrintout.QuarterlyTemplate : FPrintout.MonthlyTemplate;
    FStylesId = quarterly ? FPrintout.QuarterlyStyles : FPrintout.MonthlyStyles;
    FTitle = quarterly ? u"Deklaracja VAT-7K"_s : u"Deklaracja VAT-7"_s;
    TDeclarationScript::Make(output);
}

void Vat7Script::FillValues()
{
    AppendVat7TaxpayerValues(FDeclaration, FValues);
    AppendVat7AmountValues(FDeclaration, FPrintout.FirstClosingKey, FValues);
    AppendVat7ClosingValues(FDeclaration, FPrintout.FirstClosingKey, FValues);
}

std::unique_ptr<Vat7Script> MakeVat7PrintScript(const Vat7Declaration& declaration)
{
    return std::make_unique<Vat7Script>(declaration.Form().Version, declaration);
}

void RegisterVat7Printouts()
{
    for (const Vat7Printout& printout : kPrintouts)
        SetVat7ScriptMaker(printout.Version,
                           [](const Vat7Declaration& declaration, TStringList& markup) {
                               MakeVat7PrintScript(declaration)->MakeInto(markup);
                           });
}
