#pragma once
#include <string>

#include "social/friends/FriendsListService.h"

namespace Quillory {

// Ends a friendship on the server. Also holds the sign-in's genuineness answer: the "return" field
// of the socket sign-in, derived from the server's one-time token.
class RemoveFriend : public Friends::FriendsListService<RemoveFriend> {
public:
    struct Statics {
        // The key shared with the server; a setting so that a deployment can choose its own.
        std::string answerKey = kDefaultAnswerKey;
    };
    static constexpr const char* kDefaultAnswerKey = "quillory-sign-in-answer-v1";
    static constexpr size_t AnswerDigits = 12;

    // HMAC-SHA1 of the token under the answer key; the first 8 bytes as a big-endian number modulo
    // 10^12, as 12 decimal digits with leading zeros.
    static std::string SignInAnswer(const std::string& token);
    static void SetAnswerKey(const std::string& key);
    // Makes the socket sign-in send this answer.
    static void RegisterSignInAnswer();

    // Ends the friendship inside a progress batch, with the friend-action analytics event.
    int32_t Remove(const std::string& id, ResultCallback callback);

protected:
    void RegisterCallbacks() override;
    uint32_t HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments& a) override;
};

}  // namespace Quillory
