/*
 * Computes MD5 and SHA-256 digests through OpenSSL's EVP interface; both go through Digest, which
 * differs only by the algorithm it is given.
 */
#include "Hash.h"

#include "Exception.h"

#include <openssl/evp.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

QByteArray Digest(const EVP_MD* md, QByteArrayView data)
{
    // The unique_ptr frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The || chain stops at the first failure, so a null context is never used and out is read
    // only once it is filled.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), size_t(data.size())) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &len) != 1)
        throw Exception(u"Digest computation failed"_s);
    return QByteArray(reinterpret_cast<const char*>(out), qsizetype(len));
}

} // namespace

QByteArray Md5(QByteArrayView data)
{
    return Digest(EVP_md5(), data);
}
QByteArray Sha256(QByteArrayView data)
{
    return Digest(EVP_sha256(), data);
}
QByteArray Md5Hex(QByteArrayView data)
{
    return Md5(data).toHex();
}
QByteArray Sha256Hex(QByteArrayView data)
{
    return Sha256(data).toHex();
}
