// Invoicing settings files from outside: any bytes load as settings (the stockvault variant too)
// or fail with the platform's exception, and what loaded saves and loads again to the same text.
#include "Exception.h"
#include "InvoicingSettings.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Stands for the renderer's block cipher: enough to reach the keys after the password.
class XorCipher final : public SettingsCipher
{
public:
    void SetKey(const QByteArray&) override {}
    QByteArray Encode(const QByteArray& data) override { return Flip(data); }
    QByteArray Decode(const QByteArray& data) override { return Flip(data); }

private:
    static QByteArray Flip(QByteArray data)
    {
        for (char& c : data)
            c = char(c ^ 0x5A);
        return data;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static XorCipher cipher;
    TAppSettingsBase::SetStringCipher(&cipher);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const Invoicing::SettingsVariant* variant :
         {&Invoicing::InvoicingSettingsVariant(), &Invoicing::StockvaultSettingsVariant()}) {
        Invoicing::TMySettings settings(*variant);
        try {
            TMemoryStream stream(bytes);
            settings.LoadFromStream(stream);
        } catch (const Exception&) {
            continue;
        }
        const QString saved = settings.AsString();
        Invoicing::TMySettings again(*variant);
        again.FromString(saved);
        if (again.AsString() != saved)
            std::abort();
    }
    return 0;
}
