/*
 * Ends a friendship in two steps: Remove sends the request, and the step that HandleResponse
 * passes to Conclude takes the player out of the local lists. It also computes the sign-in answer,
 * which the socket sign-in reaches through a function pointer and which depends on the key held in
 * the world's statics.
 */
#include "social/friends/RemoveFriend.h"

#include <cstdint>
#include <span>

#include "net/SignInNeighbours.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/OutgoingFriendInvites.h"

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
    // The first byte ends up highest: bytes 0x01, 0x02 would give 0x0102. Eight bytes fill the 64
    // bits exactly.
    for (size_t i = 0; i < 8; ++i) n = (n << 8) | tag[i];
    n %= 1000000000000ull;
    std::string digits(AnswerDigits, '0');
    // Digits are written from the right and the loop ends once n is 0, so the zeros already in the
    // string stay in front: 4205 becomes 000000004205.
    for (size_t i = AnswerDigits; i-- > 0 && n > 0;) {
        digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return digits;
}

void RemoveFriend::SetAnswerKey(const std::string& key) { S().answerKey = key; }

// Only the function is stored; the key is read at each call, so a later SetAnswerKey still takes
// effect.
void RemoveFriend::RegisterSignInAnswer() { SignInNeighbours::Current().signInAnswer = &RemoveFriend::SignInAnswer; }

int32_t RemoveFriend::Remove(const std::string& id, ResultCallback callback) {
    auto& sync = ProgressSyncManager::Instance();
    // The batch encloses both the analytics event and the request, so it must be closed before the
    // request id is returned.
    sync.BeginChanges(ProgressOperation::Friend);
    Analytics::AnalyticsEvents::SendEvent31(Analytics::InhouseAnalytics::Instance(), id, "remove friend");
    const int32_t reqId = SendWithId("reject_friendship", id, "rejectee_id", std::move(callback));
    sync.EndChanges();
    return reqId;
}

void RemoveFriend::RegisterCallbacks() { On("reject_friendship", &RemoveFriend::OnEvent); }

uint32_t RemoveFriend::HandleResponse(const Engine::Json* reply, const SocketPayload& sent, const SocketAttachments&) {
    return Conclude(reply, sent, [](const Engine::Json& payload) {
        const auto id = payload.contains("rejectee_id") ? Friends::IdText(payload["rejectee_id"]) : std::string();
        Friends::FriendsList::Instance().FriendIds.erase(id);
        Friends::FriendsController::UnwatchOnline(id);
        // An empty id skips only this erase; the sent invites are saved either way.
        if (!id.empty()) Friends::OutgoingFriendInvites::Instance().SentInvites.erase(id);
        Friends::FriendsController::SaveSentInvites();
    });
}

}  // namespace Quillory
