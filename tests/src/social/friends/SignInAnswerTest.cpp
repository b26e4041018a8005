/*
 * Pins how RemoveFriend::SignInAnswer behaves: a known token has one fixed answer under the
 * default key, 200 different tokens give 200 different strings of digits, and replacing the shared
 * key changes the answer.
 */
#include <gtest/gtest.h>

#include <set>

#include "social/friends/RemoveFriend.h"
#include "support/TestWorld.h"

using Quillory::RemoveFriend;

namespace {

TEST(SignInAnswerTest, TwelveDigitsKeyedOnTheTokenAndTheSharedKey) {
    Testing::TestWorld tw;
    // The local game server computes the same answer for this token under the default key.
    EXPECT_EQ(RemoveFriend::SignInAnswer("abc"), "307427235770");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto a = RemoveFriend::SignInAnswer("token-" + std::to_string(i));
        ASSERT_EQ(a.size(), RemoveFriend::AnswerDigits);
        EXPECT_EQ(a.find_first_not_of("0123456789"), std::string::npos);
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(RemoveFriend::SignInAnswer(""), RemoveFriend::SignInAnswer(""));
    // Taken before the key is replaced, so the token stays equal and the key is the only
    // difference.
    const auto before = RemoveFriend::SignInAnswer("abc");
    RemoveFriend::SetAnswerKey("another deployment");
    EXPECT_NE(RemoveFriend::SignInAnswer("abc"), before);
}

}  // namespace
