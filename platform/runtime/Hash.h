#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Digests over OpenSSL. The raw forms return the digest bytes; the Hex forms lower-case hex.
QByteArray Md5(QByteArrayView data);
QByteArray Sha256(QByteArrayView data);
QByteArray Md5Hex(QByteArrayView data);
QByteArray Sha256Hex(QByteArrayView data);
