#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Blowfish in ECB mode for the programs' short enciphered settings. A block is two 32-bit words
// read little-endian (bytes 0-3 the left half): stored texts depend on this order, which differs
// from the usual big-endian reading.
class CBlowFish
{
public:
    CBlowFish();

    // Runs the key schedule; the key bytes are used cyclically. Throws EArgumentException for an
    // empty key and leaves the cipher as it was.
    void SetKey(std::span<const std::uint8_t> key);
    bool HasKey() const { return FKeyed; }

    // Enciphered length of size bytes: rounded up to whole blocks.
    static std::size_t PaddedSize(std::size_t size) { return (size + 7) / 8 * 8; }
    // Enciphers size bytes into output (PaddedSize(size) bytes of room); a short last block is
    // completed with zero bytes. output may equal input.
    void Encode(const std::uint8_t* input, std::uint8_t* output, std::size_t size) const;
    // Deciphers whole blocks; throws EArgumentException when size is not a multiple of 8.
    void Decode(const std::uint8_t* input, std::uint8_t* output, std::size_t size) const;

    void EncipherBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecipherBlock(std::uint32_t& left, std::uint32_t& right) const;

private:
    std::uint32_t F(std::uint32_t x) const;

    std::uint32_t FP[18];
    std::uint32_t FS[4][256];
    bool FKeyed = false;
};
