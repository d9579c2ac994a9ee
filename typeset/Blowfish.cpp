/*
 * Enciphers and deciphers 8-byte blocks, each on its own, with the 16 rounds of Blowfish. SetKey
 * works the key into the tables FP and FS, which the block methods then only read; Encode and
 * Decode turn bytes into pairs of words and back around them. Before SetKey the tables hold just
 * their initial values, so a result does not depend on any key.
 */
#include "Blowfish.h"

#include "Exception.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

#include "BlowfishTables.inc"

std::uint32_t ReadLe(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void WriteLe(std::uint32_t v, std::uint8_t* p)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

} // namespace

CBlowFish::CBlowFish()
{
    std::copy(std::begin(kInitialP), std::end(kInitialP), FP);
    std::memcpy(FS, kInitialS, sizeof(FS));
}

// Each byte of x, from the highest down, picks an entry from its own box. The unsigned sums must
// wrap at 32 bits.
std::uint32_t CBlowFish::F(std::uint32_t x) const
{
    return ((FS[0][x >> 24] + FS[1][(x >> 16) & 0xFF]) ^ FS[2][(x >> 8) & 0xFF]) + FS[3][x & 0xFF];
}

void CBlowFish::EncipherBlock(std::uint32_t& left, std::uint32_t& right) const
{
    std::uint32_t l = left;
    std::uint32_t r = right;
    for (int i = 0; i < 16; ++i) {
        l ^= FP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    // Undoes the swap of the last round before the two remaining subkeys go in.
    std::swap(l, r);
    r ^= FP[16];
    l ^= FP[17];
    left = l;
    right = r;
}

void CBlowFish::DecipherBlock(std::uint32_t& left, std::uint32_t& right) const
{
    std::uint32_t l = left;
    std::uint32_t r = right;
    // The same steps as in EncipherBlock with the subkeys in reverse, from 17 down to 0.
    for (int i = 17; i > 1; --i) {
        l ^= FP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= FP[1];
    l ^= FP[0];
    left = l;
    right = r;
}

void CBlowFish::SetKey(std::span<const std::uint8_t> key)
{
    if (key.empty())
        throw EArgumentException(u"The cipher key is empty"_s);
    // Starts from the initial tables again, so that a second key does not build on the first.
    std::copy(std::begin(kInitialP), std::end(kInitialP), FP);
    std::memcpy(FS, kInitialS, sizeof(FS));
    std::size_t k = 0;
    for (auto& p : FP) {
        std::uint32_t word = 0;
        for (int b = 0; b < 4; ++b) {
            // Key bytes enter highest first, unlike in ReadLe: the key 1, 2, 3 gives 0x01020301,
            // then 0x02030102.
            word = word << 8 | key[k];
            k = (k + 1) % key.size();
        }
        p ^= word;
    }
    // Each result is the input of the next step and is stored at once, so later steps already use
    // the changed tables. The order cannot be altered.
    std::uint32_t l = 0;
    std::uint32_t r = 0;
    for (int i = 0; i < 18; i += 2) {
        EncipherBlock(l, r);
        FP[i] = l;
        FP[i + 1] = r;
    }
    for (auto& box : FS) {
        for (int i = 0; i < 256; i += 2) {
            EncipherBlock(l, r);
            box[i] = l;
            box[i + 1] = r;
        }
    }
    FKeyed = true;
}

void CBlowFish::Encode(const std::uint8_t* input, std::uint8_t* output, std::size_t size) const
{
    for (std::size_t pos = 0; pos < size; pos += 8) {
        // For a size of 10 the second block holds 2 bytes and 6 zeros, and 16 bytes are written.
        // The true length is not stored, so Decode returns the zeros too.
        std::uint8_t block[8] = {};
        std::memcpy(block, input + pos, std::min<std::size_t>(8, size - pos));
        std::uint32_t l = ReadLe(block);
        std::uint32_t r = ReadLe(block + 4);
        EncipherBlock(l, r);
        WriteLe(l, output + pos);
        WriteLe(r, output + pos + 4);
    }
}

void CBlowFish::Decode(const std::uint8_t* input, std::uint8_t* output, std::size_t size) const
{
    if (size % 8 != 0)
        throw EArgumentException(u"The enciphered length is not a multiple of 8"_s);
    for (std::size_t pos = 0; pos < size; pos += 8) {
        // Both words are read before either is written, which lets output equal input.
        std::uint32_t l = ReadLe(input + pos);
        std::uint32_t r = ReadLe(input + pos + 4);
        DecipherBlock(l, r);
        WriteLe(l, output + pos);
        WriteLe(r, output + pos + 4);
    }
}
