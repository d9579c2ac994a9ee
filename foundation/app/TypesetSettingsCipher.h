#pragma once

#include "AppSettingsBase.h"

#include <cstdint>

// The settings' cipher through the renderer library's Blowfish (the three entry points of a
// bound typeset.so). The library's cipher is one per process: the key is set before each use.
class TypesetSettingsCipher final : public SettingsCipher
{
public:
    // The types of Typeset_SetKey, Typeset_Encode and Typeset_Decode.
    using TTypeset_SetKey = void (*)(const std::uint8_t* lpKey, std::int32_t nKeyBytes);
    using TTypeset_Encode = std::uint32_t (*)(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                                              std::uint32_t dwSize);
    using TTypeset_Decode = void (*)(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                                     std::uint32_t dwSize);

    TypesetSettingsCipher(TTypeset_SetKey setKey, TTypeset_Encode encode, TTypeset_Decode decode);

    void SetKey(const QByteArray& key) override;
    // Throw EInvalidOperation when the library enciphers nothing (no key was taken).
    QByteArray Encode(const QByteArray& data) override;
    QByteArray Decode(const QByteArray& data) override;

private:
    TTypeset_SetKey FSetKey;
    TTypeset_Encode FEncode;
    TTypeset_Decode FDecode;
};
