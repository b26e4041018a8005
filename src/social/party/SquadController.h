#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "modes/GameModeSlotInfo.h"
#include "net/WebSocketCallback.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "social/chat/ChatRoom.h"
#include "social/party/ISquadTransport.h"
#include "social/party/SquadInfo.h"
#include "social/party/SquadMemberStatus.h"

namespace Quillory::Party {

// The client side of the party: the requests, the server's squad pushes, the squad chat room, the
// invitation time-out, the squad's common search and the automatic squad with the last teammate.
// A persistent object of its world; its state and events are the world's.
class SquadController : public Engine::Behaviour {
public:
    static constexpr float kDefaultTimeToResponseToInvite = 5.0f;

    // An invitation waiting for the player's answer (the lobby's invitation window shows it).
    struct Invitation {
        std::string inviterId;
        std::string squadId;
    };

    struct Statics {
        Engine::Ref<SquadController> instance;
        SquadInfo squad;
        bool teammateSquad = false;
        std::string lastSquadId;
        int32_t gamesTogether = 0;
        std::shared_ptr<Quillory::Chat::ChatRoom> chatRoom;
        std::unordered_set<std::string> leftSquadIds;
        std::optional<double> inviteDeadline;  // the invite time-out, on the unscaled clock
        std::optional<Invitation> invitation;
        std::unique_ptr<ISquadTransport> transport;
        Engine::Event<> OnLobbyUpdated;
        Engine::Event<const Invitation&> InvitationReceived;
        std::vector<std::pair<std::string, WebSocketCallback>> callbacks;
        bool subscribed = false;
    };
    static void Register(Engine::ComponentRegistry& registry);
    static Statics& S();
    static SquadController* Instance();
    // The controller of the current world, made on a kept-alive object when there is none.
    static SquadController& EnsureInstance();
    static void SetTransport(std::unique_ptr<ISquadTransport> transport);

    // Queries.
    static bool IsInSquad() { return !S().squad.id.empty(); }
    static bool IsSquadMaster();
    static int32_t MemberCount() { return static_cast<int32_t>(S().squad.memberIds.size()); }
    static std::vector<std::string> MemberIds() { return S().squad.memberIds; }
    static bool CanInvite();
    static const SquadInfo& Current() { return S().squad; }
    static bool IsTeammateSquad() { return S().teammateSquad; }
    static int32_t GamesTogether() { return S().gamesTogether; }
    static const std::shared_ptr<Quillory::Chat::ChatRoom>& ChatRoom() { return S().chatRoom; }
    static const std::optional<Invitation>& PendingInvitation() { return S().invitation; }
    static bool HasLeft(const std::string& squadId) { return S().leftSquadIds.count(squadId) > 0; }
    // Raised whenever the squad or its members' public information changed.
    static Engine::Event<>& OnLobbyUpdated() { return S().OnLobbyUpdated; }
    static Engine::Event<const Invitation&>& InvitationReceived() { return S().InvitationReceived; }

    // Commands.
    static void InvitePlayers(const std::vector<std::string>& playerIds);
    static void JoinSquad(const std::string& squadId);
    static void JoinIfNotInSquad(const std::string& squadId);
    // Joins the squad of the pending invitation; false when there is none.
    static bool AcceptInvitation();
    static void DeclineInvitation() { S().invitation.reset(); }
    static void LeaveCurrent();
    static void LeaveSquad(const std::string& squadId);
    static void KickPlayer(const std::string& playerId);
    // `ChoosingMode` is sent by the squad master only.
    static void SetMyStatus(SquadMemberStatus status);
    static void SendReadyState(SquadMemberStatus status);
    // -1 for either integer, and no selection or message, leave that item out.
    static void SendSquadParams(int32_t catRecommendation, const std::optional<Modes::GameModeSlotInfo>& selection,
                                const std::string& playerId, const std::optional<std::string>& shortMessage,
                                int32_t start);
    static void RequestSquadStatus();
    // Closes the windows in front of the lobby and shows its main slide, where the squad stands.
    static void CloseWindowsForNewSquad();

    // Registers the party's server handlers and topics; again after every authorisation.
    static void RegisterCallbacks();
    // The neighbours' events the controller follows for the whole run.
    static void Subscribe();

    // The server's events.
    static void OnInviteToSquad(const Engine::Json* data);
    static void OnJoinToSquad(const Engine::Json* data);
    static void OnPartyStatus(const Engine::Json* data);
    static void OnPartyStatusReply(const Engine::Json* data);
    // What a started match means for the automatic squad with the last teammate.
    enum class TeammateAction { None, Invite, Forget };
    static TeammateAction TeammateActionFor(bool inSquad, bool battleRoyale, bool someTeamAboveOne,
                                            const std::string& myId, const std::string& teammateId);
    // The neighbours' events.
    static void OnAnyMatchStarted();
    static void OnLobbyShown();
    static void OnFriendRemoved(const std::string& playerId);
    static void OnChatRoomJoined(const std::shared_ptr<Quillory::Chat::ChatRoom>& room);

    // How long an invitation is shown, and how long a master waits alone in a new squad.
    float timeToResponseToInvite = kDefaultTimeToResponseToInvite;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Send(const std::string& event, Engine::Json payload);
    static void ResetSquad(const std::string& squadId);
    static void OnSquadJoined();
    static void ApplySquadMode();
    static void CoordinateMatchmaking();
    static void ShowError(const char* title, const char* text, const char* button);
    static SquadMemberStatus LobbyOrBattle();
};

}  // namespace Quillory::Party
