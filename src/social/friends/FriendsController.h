#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "social/friends/FriendsListService.h"
#include "social/friends/SuggestionOrigin.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Friends {

// The friends feature's shared rules: the capacity, the friend test, sending an invitation, saving
// the sent invitations; the run-long component also drives the rejected invitations' expiry.
class FriendsController : public Engine::Behaviour {
public:
    using InviteCallback = FriendsListService<class OutgoingFriendInvites>::ResultCallback;
    static constexpr const char* kKeyConfirmedEarlier = "key_0113";
    static constexpr const char* kKeyOwnId = "key_0653";
    static constexpr const char* kKeyAlreadyFriend = "key_0719";
    static constexpr const char* kKeySent = "key_0112";

    struct Statics {
        Engine::Ref<FriendsController> instance;
        bool refreshAllInfos = false;
        Engine::Event<> OnFriendsChanged;
    };
    static void Register(Engine::ComponentRegistry& registry);
    static FriendsController& EnsureInstance();
    static Statics& S();

    static bool IsFriendsListFull();
    static bool IsFriend(const std::string& id);
    static void SendInvite(const std::string& id, SuggestionOrigin origin, InviteCallback callback);
    // The key of the feedback an invitation to this player shows.
    static const char* InviteFeedbackKey(const std::string& id);
    // The feedback goes to the clans window's bubble while it is open, else to the friends window's.
    static void ShowFeedback(const std::string& key);
    static void SaveSentInvites();
    static bool& RefreshAllInfos() { return S().refreshAllInfos; }
    static Engine::Event<>& OnFriendsChanged() { return S().OnFriendsChanged; }
    static void RaiseFriendsChanged() { S().OnFriendsChanged.Raise(); }

    static int64_t ServerNow();
    static bool InRealtimeRoom();
    static bool InMatch();
    static void UnwatchOnline(const std::string& id);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    float sinceExpiryCheck_ = 0.0f;
};

}  // namespace Quillory::Friends
