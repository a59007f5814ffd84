/*
 * Computes the SHA-256 digest of a whole byte view in one call. The complete 64-byte blocks are
 * read straight from the input, and the leftover bytes, with the padding and the bit length, go
 * through a 128-byte local buffer as one or two more blocks. PrzetworzBlok folds each block into
 * an eight-word state, which ends as 64 hex digits.
 */
#include "common/sha256.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<uint32_t, 64> k = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right by n. n must be 1 … 31, because a shift by 32 is undefined, and every call here
// uses 2 … 25.
constexpr uint32_t Obrot(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

using TStan = std::array<uint32_t, 8>;

// One 64-byte block into the state.
void PrzetworzBlok(TStan& stan, const unsigned char* blok) {
    // The first 16 schedule words are the block's bytes read big-endian, and the other 48 are
    // derived from earlier words.
    std::array<uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(blok[4 * i]) << 24 | uint32_t(blok[4 * i + 1]) << 16 |
               uint32_t(blok[4 * i + 2]) << 8 | uint32_t(blok[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Obrot(w[i - 15], 7) ^ Obrot(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Obrot(w[i - 2], 17) ^ Obrot(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    TStan v = stan;
    for (int i = 0; i < 64; ++i) {
        const uint32_t S1 = Obrot(v[4], 6) ^ Obrot(v[4], 11) ^ Obrot(v[4], 25);
        const uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const uint32_t t1 = v[7] + S1 + ch + k[i] + w[i];
        const uint32_t S0 = Obrot(v[0], 2) ^ Obrot(v[0], 13) ^ Obrot(v[0], 22);
        const uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const uint32_t t2 = S0 + maj;
        // The right side is built from the old v before it is assigned, so each round shifts the
        // eight words one place, replacing the first and the fifth.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) stan[i] += v[i];
}

}  // namespace

std::string Sha256Hex(std::string_view bajty) {
    TStan stan = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* dane = reinterpret_cast<const unsigned char*>(bajty.data());
    const size_t n = bajty.size();
    size_t i = 0;
    for (; i + 64 <= n; i += 64) PrzetworzBlok(stan, dane + i);
    // The tail, the 0x80 byte, zeros and the length in bits, big-endian, make
    // one or two last blocks.
    std::array<unsigned char, 128> ogon{};
    const size_t reszta = n - i;
    for (size_t j = 0; j < reszta; ++j) ogon[j] = dane[i + j];
    ogon[reszta] = 0x80;
    // For n = 100, one block is read at i = 0 and reszta = 36; 36 + 9 ≤ 64 gives one last block.
    // For n = 120, reszta = 56, and 65 > 64 needs two.
    const size_t dlugosc = reszta + 1 + 8 <= 64 ? 64 : 128;
    const uint64_t bity = uint64_t(n) * 8;
    for (int j = 0; j < 8; ++j) ogon[dlugosc - 1 - j] = static_cast<unsigned char>(bity >> (8 * j));
    for (size_t j = 0; j < dlugosc; j += 64) PrzetworzBlok(stan, ogon.data() + j);

    static constexpr char cyfry[] = "0123456789abcdef";
    std::string wynik;
    wynik.reserve(64);
    for (uint32_t s : stan)
        for (int b = 28; b >= 0; b -= 4) wynik += cyfry[(s >> b) & 0xF];
    return wynik;
}
