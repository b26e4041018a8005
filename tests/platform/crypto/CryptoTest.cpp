/*
 * Checks the crypto helpers against published test vectors, then by round trips and bad input. Hex
 * and Bytes turn text into byte vectors, and Digest::ToHex turns results back into text for
 * comparison. AES and PBKDF2 report bad input by throwing CryptoError, whereas Base64 decoding
 * returns false and empties its output. Objects that can be reused are called several times in a
 * row, to show that one call leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/ConstantTime.h"
#include "platform/crypto/Crc32.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"

using namespace Crypto;

namespace {
// Reads two digits per byte, so "0b0c" gives 11 and 12. An odd digit at the end is dropped without
// an error.
std::vector<uint8_t> Hex(const std::string& h) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}
// Copies the characters alone, with no terminating null, so "abc" gives three bytes.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Aes256CbcTest, MatchesTheStandardVectorAndPadsWithAFullBlock) {
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto pt = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    Aes256Cbc aes;
    const auto ct = aes.Encrypt(key, iv, pt);
    ASSERT_EQ(ct.size(), 48u);  // two blocks plus a whole block of padding
    // Only the first 32 bytes are compared, because the published vector has no padding. In CBC a
    // block does not depend on later ones, so the padding block leaves these unchanged; decryption
    // below checks it.
    EXPECT_EQ(Digest::ToHex(std::span(ct).first(32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(aes.Decrypt(key, iv, ct), pt);
}

TEST(Aes256CbcTest, RoundTripsEveryLengthAroundABlock) {
    std::vector<uint8_t> key(32, 7), iv(16, 9);
    Aes256Cbc aes;
    // Padding adds at least one byte, so 15 bytes become 16 but 16 become 32. The lengths sit on
    // both sides of those jumps, and 0 still gives a whole block.
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        std::vector<uint8_t> pt(n, 0xAB);
        const auto ct = aes.Encrypt(key, iv, pt);
        EXPECT_EQ(ct.size(), Aes256Cbc::CiphertextSize(n)) << n;
        EXPECT_EQ(ct.size() % 16, 0u);
        EXPECT_EQ(aes.Decrypt(key, iv, ct), pt) << n;
    }
}

TEST(Aes256CbcTest, RejectsBadInputWithoutWritingPastBuffers) {
    std::vector<uint8_t> key(32, 1), iv(16, 2);
    Aes256Cbc aes;
    // One byte short of the single block that three bytes of input need.
    std::vector<uint8_t> small(15);
    EXPECT_THROW(aes.Encrypt(key, iv, std::vector<uint8_t>(3), small), CryptoError);
    // Sixteen bytes is a valid AES key length, but not for AES-256, which takes 32.
    EXPECT_THROW(aes.Encrypt(std::vector<uint8_t>(16), iv, std::vector<uint8_t>(3)), CryptoError);
    EXPECT_THROW(aes.Decrypt(key, iv, std::vector<uint8_t>(15)), CryptoError);
    // Even an empty message encrypts to one block, so empty ciphertext cannot be valid, though its
    // length is a multiple of 16.
    EXPECT_THROW(aes.Decrypt(key, iv, std::vector<uint8_t>{}), CryptoError);
    // A wrong key almost always leaves invalid padding; the context stays usable afterwards.
    auto ct = aes.Encrypt(key, iv, Bytes("secret"));
    // The text fits in one block, so changing its last byte scrambles the whole decrypted block,
    // padding included. Key, IV and text are fixed, so the outcome is the same on every run.
    ct.back() ^= 0x55;
    EXPECT_THROW(aes.Decrypt(key, iv, ct), CryptoError);
    EXPECT_EQ(aes.Decrypt(key, iv, aes.Encrypt(key, iv, Bytes("again"))), Bytes("again"));
}

TEST(HmacSha1Test, MatchesRfc2202) {
    EXPECT_EQ(Digest::ToHex(HmacSha1::Compute(std::vector<uint8_t>(20, 0x0b), Bytes("Hi There"))),
              "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(Digest::ToHex(HmacSha1::Compute(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // Empty key and data are valid inputs.
    EXPECT_EQ(Digest::ToHex(HmacSha1::Compute({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
    // A reused instance gives the same tags as the one-shot form, key after key.
    HmacSha1 h;
    EXPECT_EQ(Digest::ToHex(h.Mac(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // An 80-byte key is longer than SHA-1's 64-byte block, so HMAC hashes it down first. The
    // instance held a short key just before.
    EXPECT_EQ(h.Mac(std::vector<uint8_t>(80, 0xaa), Bytes("x")), HmacSha1::Compute(std::vector<uint8_t>(80, 0xaa), Bytes("x")));
    EXPECT_EQ(Digest::ToHex(h.Mac({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(Pbkdf2Test, MatchesRfc6070AndIsPrefixStable) {
    struct Case {
        int iterations;
        const char* hex;
    } cases[] = {{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
                 {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
                 {4096, "4b007901b765489abead49d926f721d065a429c1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::ToHex(Pbkdf2::HmacSha1(Bytes("password"), Bytes("salt"), c.iterations, 20)), c.hex);
    }
    // PBKDF2 builds its output from separate 20-byte SHA-1 blocks, so asking for more must not
    // change the earlier bytes. 48 bytes take three blocks and 32 take two, with the cut inside
    // the second.
    const auto longer = Pbkdf2::HmacSha1(Bytes("k"), Bytes("12345678"), 1, 48);
    const auto shorter = Pbkdf2::HmacSha1(Bytes("k"), Bytes("12345678"), 1, 32);
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
    EXPECT_NO_THROW(Pbkdf2::HmacSha1({}, Bytes("12345678"), 1, 32));
    // At least one iteration is required; zero is refused rather than giving some output.
    EXPECT_THROW(Pbkdf2::HmacSha1(Bytes("p"), Bytes("s"), 0, 32), CryptoError);
}

TEST(DigestTest, KnownDigests) {
    EXPECT_EQ(Digest::ToHex(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::ToHex(Digest::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::ToHex(Digest::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::ToHex(Digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crc32Test, CheckValueAndContinuation) {
    EXPECT_EQ(Crc32::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32::Compute(""), 0u);
    // The second argument is the finished CRC of the data so far, so a long input can be fed in
    // pieces.
    EXPECT_EQ(Crc32::Compute("6789", Crc32::Compute("12345")), 0xCBF43926u);
}

TEST(Base64Test, Rfc4648VectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},         {"f", "Zg=="},       {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    // The lengths run from 0 to 6 and cover each remainder of three: one byte left over gives two
    // "=" signs, two give one, and none gives no padding.
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), text);
        std::vector<uint8_t> out;
        ASSERT_TRUE(Base64::TryDecode(text, out)) << text;
        EXPECT_EQ(out, Bytes(plain));
    }
    // Covers every byte value, so a mistake with bytes above 127, which are negative in a signed
    // char, would show.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> back;
    ASSERT_TRUE(Base64::TryDecode(Base64::Encode(all), back));
    EXPECT_EQ(back, all);
}

TEST(Base64Test, RejectsMalformedText) {
    // Besides wrong padding and stray characters, this refuses unused bits that are not zero.
    // "Zg==" is the one accepted spelling of "f"; "Zh==" carries the same eight bits but ends in
    // 0001.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zh==", "Zm9=", "Zm9v!A==", "=Zm9", "Zm 9", "Zm9v\n"}) {
        // Starts out filled, so the check for emptiness proves that a failed decode clears old
        // content.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64::TryDecode(bad, out)) << bad;
        EXPECT_TRUE(out.empty());
    }
}

TEST(SecureRandomTest, FillsAndDiffers) {
    std::vector<uint8_t> a(32), b(32);
    SecureRandom::Fill(a);
    SecureRandom::Fill(b);
    // Two equal draws of 32 random bytes are too unlikely to make this test flaky.
    EXPECT_NE(a, b);
    SecureRandom::Fill({});
}

TEST(ConstantTimeTest, EqualsNeedsSameLengthAndBytes) {
    EXPECT_TRUE(ConstantTime::Equals(Bytes("abc"), Bytes("abc")));
    EXPECT_FALSE(ConstantTime::Equals(Bytes("abc"), Bytes("abd")));
    // Different lengths compare as unequal; they are not an error.
    EXPECT_FALSE(ConstantTime::Equals(Bytes("abc"), Bytes("ab")));
    EXPECT_TRUE(ConstantTime::Equals({}, {}));
}
