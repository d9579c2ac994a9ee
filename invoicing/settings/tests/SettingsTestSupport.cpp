/*
 * Supplies the settings tests with a string cipher from the real typeset library, INI objects made
 * from literal text, one shared footer rule and a compact text form of a template's grid. A
 * TypesetCipherScope binds the library, builds the cipher from its entry points and registers it
 * with TAppSettingsBase. That registration is shared by the whole process, so scopes must not
 * overlap: the first to end clears it for the other.
 */
#include "SettingsTestSupport.h"

#include "TypesetApi.h"
#include "TypesetSettingsCipher.h"

#include <algorithm>
#include <iterator>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

template <typename Fn> Fn Entry(const LibraryBinding& binding, const char* name)
{
    const auto* at = std::find_if(std::begin(kTypesetEntryPoints), std::end(kTypesetEntryPoints),
                                  [&](const char* n) { return std::string_view(n) == name; });
    // The position in kTypesetEntryPoints doubles as the index into the binding, so name must be
    // in that table.
    return reinterpret_cast<Fn>(binding.Entry(std::size_t(at - std::begin(kTypesetEntryPoints))));
}

} // namespace

TypesetCipherScope::TypesetCipherScope()
{
    FBinding.Bind(QStringLiteral(LG_BINARY_DIR "/typeset.so"), kTypesetEntryPoints,
                  {u"Cannot initialize typeset.so"_s, u"Cannot initialize typeset.so."_s});
    FCipher = std::make_unique<TypesetSettingsCipher>(
        Entry<TypesetSettingsCipher::TTypeset_SetKey>(FBinding, "Typeset_SetKey"),
        Entry<TypesetSettingsCipher::TTypeset_Encode>(FBinding, "Typeset_Encode"),
        Entry<TypesetSettingsCipher::TTypeset_Decode>(FBinding, "Typeset_Decode"));
    TAppSettingsBase::SetStringCipher(FCipher.get());
}

TypesetCipherScope::~TypesetCipherScope()
{
    // Unregistered before the members go. FCipher is then destroyed ahead of FBinding, the reverse
    // of their declaration, so the cipher does not outlive the library it calls.
    TAppSettingsBase::SetStringCipher(nullptr);
}

TDBSafeMemIniFile IniOf(const QString& text)
{
    TDBSafeMemIniFile ini;
    ini.SetText(text);
    return ini;
}

const AdFooterRule& TestFooterRule()
{
    static const AdFooterRule rule{u"Wydruk z programu Testowy"_s, {u"varsona.pl"_s}};
    return rule;
}

QString GridOf(const TDocumentTemplate& t)
{
    QStringList rows;
    for (int y = 0; y < t.GetMatrixHeight(); ++y) {
        QStringList cells;
        for (int x = 0; x < t.GetMatrixWidth(); ++x)
            cells << QString::number(TDocumentTemplate::DocItemCodeToInteger(t.GetMatrix(x, y)));
        rows << cells.join(u' ');
    }
    return rows.join(u'|');
}
