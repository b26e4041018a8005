#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "social/party/SquadInfo.h"
#include "social/party/SquadMemberStatus.h"

namespace Quillory {

// The pre-match party as the game modes use it: the least stand-in until the party itself exists.
// It is never in a squad on its own; its state is set by whoever plays the party (tests), and what
// the modes send to the squad is recorded instead of being sent.
class SquadController {
public:
    struct SentParams {
        int32_t index = 0;
        std::optional<Engine::Json> mode;  // none: no mode sent
        std::string playerId;
        std::string text;
        bool flag = false;
    };
    struct Statics {
        std::optional<std::string> lobbyId;  // the squad's lobby; none outside a squad
        bool isMaster = false;
        std::vector<std::string> memberIds;
        std::string master;
        std::map<std::string, SquadInfo::Member> members;
        std::vector<SquadMemberStatus> sentStatuses;
        std::vector<SentParams> sentParams;
        Engine::Event<> OnLobbyUpdated;
    };
    static Statics& S();

    static bool IsInSquad() { return S().lobbyId.has_value() && !S().lobbyId->empty(); }
    static bool IsSquadMaster() { return IsInSquad() && S().isMaster; }
    static std::vector<std::string> MemberIds() { return S().memberIds; }
    // The squad as its views read it; an empty id outside a squad.
    static SquadInfo Current();
    static Engine::Event<>& OnLobbyUpdated() { return S().OnLobbyUpdated; }
    // With no mode, no "mode" parameters are sent.
    static void SendSquadParams(int32_t index, const std::optional<Engine::Json>& mode, const std::string& playerId,
                                const std::string& text, bool flag);
    // `ChoosingMode` is sent only by the squad master.
    static void SetMyStatus(SquadMemberStatus status);
};

}  // namespace Quillory
