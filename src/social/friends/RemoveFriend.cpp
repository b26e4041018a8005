#include "social/friends/RemoveFriend.h"

#include <cstdint>
#include <span>

#include "net/SignInNeighbours.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
RemoveFriend::Statics& S() { return Engine::World::Current().Statics<RemoveFriend>(); }

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
}  // namespace

std::string RemoveFriend::SignInAnswer(const std::string& token) {
    const auto tag = Crypto::HmacSha1::Compute(Bytes(S().answerKey), Bytes(token));
    uint64_t n = 0;
    for (size_t i = 0; i < 8; ++i) n = (n << 8) | tag[i];
    n %= 1000000000000ull;
    std::string digits(AnswerDigits, '0');
    for (size_t i = AnswerDigits; i-- > 0 && n > 0;) {
        digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return digits;
}

void RemoveFriend::SetAnswerKey(const std::string& key) { S().answerKey = key; }

void RemoveFriend::RegisterSignInAnswer() { SignInNeighbours::Current().signInAnswer = &RemoveFriend::SignInAnswer; }

}  // namespace Quillory
