#include "ChosenCertificate.h"

#include <cstddef>
#include <cstdint>

// Any file a user picks as an account's certificate must be taken or refused without a crash;
// one that is taken comes back the same from its stored form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ChosenCertificate> chosen = ChosenCertificate::FromFile(bytes);
    if (!chosen)
        return 0;
    const std::optional<ChosenCertificate> again = ChosenCertificate::FromStored(chosen->Stored());
    if (!again || again->Sha256Fingerprint() != chosen->Sha256Fingerprint() ||
        again->Pem() != chosen->Pem())
        __builtin_trap();
    return 0;
}
