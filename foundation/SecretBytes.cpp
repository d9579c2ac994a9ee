#include "SecretBytes.h"

#include <openssl/crypto.h>

#include <utility>

void WipeBytes(QByteArray& bytes)
{
    if (bytes.isEmpty() || !bytes.isDetached())
        return;
    OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
}

SecretBytes::SecretBytes(qsizetype size) : FBytes(size, '\0')
{}

SecretBytes::SecretBytes(QByteArray bytes)
    : FBytes(bytes.isDetached() ? std::move(bytes) : QByteArray(bytes.constData(), bytes.size()))
{}

SecretBytes::~SecretBytes()
{
    WipeBytes(FBytes);
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : FBytes(std::move(other.FBytes))
{}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept
{
    if (this != &other) {
        WipeBytes(FBytes);
        FBytes = std::move(other.FBytes);
    }
    return *this;
}
