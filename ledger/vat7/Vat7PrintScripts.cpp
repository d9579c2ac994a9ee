#include "Vat7PrintScripts.h"

#include "Vat7Declarations.h"

#include <array>

namespace {

std::array<Vat7ScriptMaker, kVat7VersionCount>& Makers()
{
    static std::array<Vat7ScriptMaker, kVat7VersionCount> makers;
    return makers;
}

} // namespace

void SetVat7ScriptMaker(Vat7Version version, Vat7ScriptMaker maker)
{
    Makers()[std::size_t(version)] = std::move(maker);
}

bool MakeVat7Script(const Lgdataspace::Vat7Declaration& declaration, TStringList& markup)
{
    const Vat7ScriptMaker& maker = Makers()[std::size_t(declaration.Form().Version)];
    if (!maker)
        return false;
    maker(declaration, markup);
    return true;
}
