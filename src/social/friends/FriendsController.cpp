/*
 * Holds the rules that the friends code shares and a component that does its periodic work. The
 * static methods answer questions from the friend list, the outgoing invitations and the match
 * state, and SendInvite ties them together: it picks the feedback, sends within a progress batch,
 * then shows the feedback. Update ticks the online status each frame and checks rejected
 * invitations about once a second. The component survives scene loads and is found through the
 * world's statics.
 */
#include "social/friends/FriendsController.h"

#include "core/settings/Defs.h"
#include "match/scene/GameController.h"
#include "net/ZenithTime.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClansMainWindow.h"
#include "social/friends/FriendsList.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"

namespace Quillory::Friends {

void FriendsController::Register(Engine::ComponentRegistry& registry) { registry.Register<FriendsController>("FriendsController"); }

FriendsController::Statics& FriendsController::S() { return Engine::World::Current().Statics<FriendsController>(); }

FriendsController& FriendsController::EnsureInstance() {
    // An instance that is still alive is reused; otherwise a new object is made, and Awake records
    // its component as the instance.
    if (auto* c = S().instance.Get()) return *c;
    auto* go = Engine::GameObject::Create("FriendsController");
    Engine::World::Current().DontDestroyOnLoad(go);
    return *go->AddComponent<FriendsController>();
}

void FriendsController::Awake() { S().instance = this; }

void FriendsController::OnDestroy() {
    // Only the recorded instance clears the reference, so destroying a duplicate leaves the
    // current one in place.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void FriendsController::Update() {
    // Existing is used here so that ticking never creates a service nobody has asked for.
    if (auto* status = OnlineStatusService::Existing()) status->Tick(Engine::Time::deltaTime());
    // Unscaled time keeps the expiry check running when the game's time scale is zero.
    sinceExpiryCheck_ += Engine::Time::unscaledDeltaTime();
    if (sinceExpiryCheck_ < 1.0f) return;
    // Reset to zero rather than reduced by one: a frame of five seconds leads to one check, not
    // five.
    sinceExpiryCheck_ = 0.0f;
    if (auto* outgoing = OutgoingFriendInvites::Existing()) outgoing->ExpireRejected(ServerNow(), InMatch());
}

bool FriendsController::IsFriendsListFull() {
    // The limit itself counts as full: with room for 50 friends, the 50th fills the list.
    return static_cast<int64_t>(FriendsList::Instance().FriendIds.size()) >= Core::Defs::MaxFriends;
}

bool FriendsController::IsFriend(const std::string& id) { return FriendsList::Instance().FriendIds.count(id) > 0; }

// The order sets the priority: a recorded invitation, whatever its status, wins over the own-id
// and already-friend answers.
const char* FriendsController::InviteFeedbackKey(const std::string& id) {
    if (OutgoingFriendInvites::Instance().TryGetSent(id)) return kKeyConfirmedEarlier;
    if (id == MyPlayerInfo::PlayerId()) return kKeyOwnId;
    if (IsFriend(id)) return kKeyAlreadyFriend;
    return kKeySent;
}

void FriendsController::SendInvite(const std::string& id, SuggestionOrigin origin, InviteCallback callback) {
    // Nothing happens without an id or a connection: no feedback is shown and the callback is not
    // called.
    if (id.empty() || !FriendsTransport::Get().IsReady()) return;
    // The key reads the table as it was before this request's reply.
    const char* key = InviteFeedbackKey(id);
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Friend);
    Analytics::AnalyticsEvents::SendEvent31(Analytics::InhouseAnalytics::Instance(), id, "send invite");
    OutgoingFriendInvites::Instance().SendInvite(id, origin, std::move(callback));
    // Closes the batch opened above; the analytics event and the invitation must both be issued
    // between the two calls.
    sync.EndChanges();
    ShowFeedback(key);
}

void FriendsController::ShowFeedback(const std::string& key) {
    if (Clans::ClansMainWindow::IsOpen()) Clans::ClansMainWindow::ShowInfo(key);
    else FriendsWindowController::ShowInfo(key);
}

void FriendsController::SaveSentInvites() {
    auto* outgoing = OutgoingFriendInvites::Existing();
    // If the invitations were never loaded there is nothing newer to write, and the stored text
    // stays as it is.
    if (!outgoing) return;
    PrefsStorage::Instance().SetString(OutgoingFriendInvites::kStoredKey, outgoing->ToJson().dump());
}

int64_t FriendsController::ServerNow() { return ZenithTime::ServerNowSeconds(); }

bool FriendsController::InRealtimeRoom() { return Realtime::RealtimeClient::Instance().InRoom(); }

// A match is taken to be running for as long as a GameController instance exists.
bool FriendsController::InMatch() { return Match::GameController::Instance() != nullptr; }

void FriendsController::UnwatchOnline(const std::string& id) {
    if (auto* status = OnlineStatusService::Existing()) status->Unwatch({id});
}

}  // namespace Quillory::Friends
