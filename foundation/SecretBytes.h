#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Secret bytes (a key, a plain text) wiped from memory when their owner lets them go. Moves only:
// a copy would be a second clear copy that nobody wipes. Hand them on as a view; whoever copies
// them out owns that copy.
class SecretBytes
{
public:
    SecretBytes() = default;
    // size zero bytes, to be filled through Data().
    explicit SecretBytes(qsizetype size);
    // Takes bytes over. Bytes that another QByteArray still shares are copied instead: wiping
    // them is that owner's business.
    explicit SecretBytes(QByteArray bytes);
    ~SecretBytes();
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    char* Data() { return FBytes.data(); }
    const char* Data() const { return FBytes.constData(); }
    qsizetype Size() const { return FBytes.size(); }
    QByteArrayView View() const { return FBytes; }

private:
    QByteArray FBytes; // never shared, so that wiping reaches the only copy
};

// Overwrites the bytes with zeros, keeping the size, unless another QByteArray shares them (wiping
// would then only detach a copy, and the other owner's would stay as it is).
void WipeBytes(QByteArray& bytes);
