#include "TypesetSettingsCipher.h"

#include "Exception.h"
#include "TypesetApi.h"

#include <type_traits>

static_assert(std::is_same_v<TypesetSettingsCipher::TTypeset_SetKey, ::TTypeset_SetKey>);
static_assert(std::is_same_v<TypesetSettingsCipher::TTypeset_Encode, ::TTypeset_Encode>);
static_assert(std::is_same_v<TypesetSettingsCipher::TTypeset_Decode, ::TTypeset_Decode>);

using namespace Qt::StringLiterals;

namespace {

const std::uint8_t* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const std::uint8_t*>(data.constData());
}

} // namespace

TypesetSettingsCipher::TypesetSettingsCipher(TTypeset_SetKey setKey, TTypeset_Encode encode,
                                             TTypeset_Decode decode)
    : FSetKey(setKey), FEncode(encode), FDecode(decode)
{}

void TypesetSettingsCipher::SetKey(const QByteArray& key)
{
    FSetKey(Bytes(key), std::int32_t(key.size()));
}

QByteArray TypesetSettingsCipher::Encode(const QByteArray& data)
{
    QByteArray out(data.size(), '\0');
    if (FEncode(Bytes(data), reinterpret_cast<std::uint8_t*>(out.data()),
                std::uint32_t(data.size())) != std::uint32_t(data.size()))
        throw EInvalidOperation(u"The settings text could not be enciphered."_s);
    return out;
}

QByteArray TypesetSettingsCipher::Decode(const QByteArray& data)
{
    QByteArray out(data.size(), '\0');
    FDecode(Bytes(data), reinterpret_cast<std::uint8_t*>(out.data()), std::uint32_t(data.size()));
    return out;
}
