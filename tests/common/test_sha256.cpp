#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/sha256.h"

namespace {

struct TWektorSha {
    std::string wejscie;
    const char* skrot;
};

// The published test vectors, and lengths around the 55/56/64-byte edges
// where the padding takes one or two blocks.
TEST(Sha256, WektoryWzorcowe) {
    const TWektorSha wektory[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrl"
         "mn"
         "opqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& w : wektory)
        EXPECT_EQ(Sha256Hex(w.wejscie), w.skrot) << "length " << w.wejscie.size();
}

// Every byte value counts as itself (zero and above 0x7F too), and the
// padding is right on both sides of the 55/56-byte edge where it takes a
// second block. Digests of the bytes (37·i + 1) mod 256.
std::string Bajty(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 37 + 1) % 256);
    return s;
}

TEST(Sha256, KrawedzieDopelnienia) {
    const std::pair<size_t, const char*> przypadki[] = {
        {55, "46c21af296bc9f725c4479f9c25f712984de38fd90005c59e90b2eb9a8ca8ca2"},
        {56, "a5a4f40e0cf5592a6df90de66cf1f7d86e748470f6e59580c26a3b7284e266e9"},
        {63, "9308ae5d157190bd0eadca7e344a1f1f743493b47ff1fe4a60ae7aa7720fee66"},
        {64, "5bb66824a76ee67111e30e192307e440af023bc8267a6c264ad416ddc50385d9"},
        {119, "b5e0ac9b60d6272e1311257c1ecba8e9438f9bef1f1428e96060c447288531d1"},
        {120, "b3b2ce14909341ef336135887393f2ef31f26e07a0d07d3bc957f786cfdd1af8"},
    };
    for (const auto& [n, skrot] : przypadki)
        EXPECT_EQ(Sha256Hex(Bajty(n)), skrot) << "length " << n;
    EXPECT_EQ(Sha256Hex(std::string("\xff\x00\x80", 3)),
              "ef192b7af54e943f206ab27075ec1805384c972c9959fc5820f1fa7d5268fcef");
}

}  // namespace
