// The lobby walk's party steps: two clients form a squad, talk in its chat room, search together,
// stop the search and part.
#include <algorithm>
#include <string>

#include "LobbyWalk.h"
#include "lobby/LobbyController.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/SquadController.h"
#include "social/party/SquadStatusTexts.h"
#include "ui/choice/NicknameText.h"

namespace {

using Quillory::Party::SquadController;
using Quillory::Party::SquadMemberStatus;

const char* const kPartyActions[] = {"grantModes", "invite",       "acceptInvite",  "squad",       "chatSend",
                                     "chatReceived", "squadReady",    "squadSearch", "joinSquadRoom",
                                     "stopSearch",   "searchCancelled", "leaveSquad", "squadLeft"};

std::string Me() { return Quillory::MyPlayerInfo::PlayerId(); }

// The squad as a client sees it: its members in order with their statuses, the master, the chat room.
std::string DescribeSquad() {
    if (!SquadController::IsInSquad()) return "no squad";
    const auto& squad = SquadController::Current();
    std::string members;
    for (const auto& id : squad.memberIds) {
        members += (members.empty() ? "" : ", ") + std::string(id == Me() ? "me" : "mate") + " " +
                   Quillory::Party::NameOf(squad.GetMember(id));
    }
    const auto& room = SquadController::ChatRoom();
    return "squad of " + std::to_string(squad.memberIds.size()) + " (" + members + "), master " +
           (squad.master == Me() ? "me" : "mate") + ", chat " + (room ? "joined" : "not joined");
}

// How many members the squad stage on the lobby shows.
size_t StageMembers() {
    auto* stage = Engine::World::Current().FindObjectOfType<Quillory::UI::SquadCharactersPreview>(true);
    if (!stage || !stage->gameObject()->activeInHierarchy()) return 0;
    return stage->MemberIndices().size();
}

bool Searching() { return Quillory::MatchmakingController::IsSearching(); }

}  // namespace

bool LobbyWalk::IsPartyAction(const std::string& action) {
    return std::find(std::begin(kPartyActions), std::end(kPartyActions), action) != std::end(kPartyActions);
}

bool LobbyWalk::RunPartyStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    const std::string client = step.value("client", std::string(kMainClient));
    // Each client's player id, for the other's steps.
    shared_[client + ".id"] = Me();
    const bool first = st.frames == 0;
    if (action == "grantModes") {
        using Quillory::GameModesSelection::GameModeSlotsController;
        auto& inventory = Quillory::InventoryManager::Instance();
        const auto item = Quillory::ItemParams::Create(GameModeSlotsController::kGameModesItemId, 1);
        if (inventory.GetCount(*item) < 1) inventory.Obtain(item, nullptr, Quillory::ItemObtainSource::None);
        auto* slots = GameModeSlotsController::Existing();
        if (!slots || !slots->HasTeamSlot()) {
            st.pending = "no mode slot with a team";
            return false;
        }
        verdict = "passed (the game modes of the rotation, with a team slot)";
        return true;
    }
    if (action == "invite") {
        const std::string other = step.value("other", std::string("B"));
        Engine::World* otherWorld = ClientWorld(other);
        if (!otherWorld) {
            verdict = "skipped (the walk runs no client " + other + " to invite)";
            return true;
        }
        std::string id;
        {
            Engine::World::Scope scope(*otherWorld);
            id = Me();
        }
        if (id.empty()) {
            st.pending = "client " + other + " has not signed in";
            return false;
        }
        if (first || st.phase == 0) {
            SquadController::InvitePlayers({id});
            st.phase = 1;
        }
        if (!SquadController::IsSquadMaster()) {
            st.pending = "no squad of this client's own";
            return false;
        }
        verdict = "passed (invited client " + other + "; " + DescribeSquad() + ")";
        return true;
    }
    if (action == "acceptInvite") {
        const auto& invitation = SquadController::PendingInvitation();
        if (st.phase == 0) {
            if (!invitation) {
                st.pending = "no invitation";
                return false;
            }
            st.before = invitation->inviterId;
            SquadController::AcceptInvitation();
            st.phase = 1;
        }
        if (SquadController::MemberCount() < 2) {
            st.pending = "not in the inviter's squad";
            return false;
        }
        const bool fromA = st.before == shared_[std::string(kMainClient) + ".id"];
        verdict = std::string("passed (the invitation of ") + (fromA ? "client A" : "another player") + " accepted; " +
                  DescribeSquad() + ")";
        return true;
    }
    if (action == "squad") {
        if (SquadController::MemberCount() < 2 || !SquadController::ChatRoom()) {
            st.pending = "the squad of two with its chat room is not there";
            return false;
        }
        const auto& squad = SquadController::Current();
        const bool statuses = std::all_of(squad.memberIds.begin(), squad.memberIds.end(),
                                          [&](const std::string& id) { return squad.GetMember(id) != SquadMemberStatus::None; });
        if (!statuses) {
            st.pending = "a member's status has not arrived";
            return false;
        }
        if (StageMembers() != squad.memberIds.size()) {
            st.pending = "the squad stage does not show every member";
            return false;
        }
        verdict = "passed (" + DescribeSquad() + "; the stage shows " + std::to_string(StageMembers()) + " previews)";
        return true;
    }
    if (action == "chatSend") {
        const auto& room = SquadController::ChatRoom();
        if (!room) {
            verdict = "no squad chat room";
            return false;
        }
        const std::string text = step.value("text", std::string("meow"));
        Quillory::Chat::ChatSystemController::SendMessage(room->ChatId(), text);
        verdict = "passed (sent \"" + text + "\" to the squad chat)";
        return true;
    }
    if (action == "chatReceived") {
        const auto& room = SquadController::ChatRoom();
        const std::string text = step.value("text", std::string("meow"));
        const auto& messages = room ? room->Messages() : std::vector<Quillory::Chat::ChatRoom::MessagePtr>{};
        const auto it = std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return m->Text == text; });
        if (it == messages.end()) {
            st.pending = "the message has not arrived";
            return false;
        }
        const auto& m = **it;
        // Other players' texts are shown without their mark-up.
        verdict = "passed (\"" + Quillory::NicknameText::StripMarkup(m.Text) + "\" from " +
                  (m.IsMine() ? std::string("me") : "client " + std::string(m.SenderId == shared_["A.id"] ? "A" : "?")) +
                  ", " + std::to_string(messages.size()) + " in the room)";
        return true;
    }
    if (action == "squadReady") {
        if (!SquadController::IsInSquad()) {
            verdict = "not in a squad";
            return false;
        }
        if (st.phase == 0) {
            SquadController::SetMyStatus(SquadMemberStatus::Ready);
            st.phase = 1;
        }
        verdict = "passed (" + DescribeSquad() + ")";
        return true;
    }
    if (action == "squadSearch") {
        // The room reply is kept after the search ends; the squad's status moves on once the room
        // is joined (or cannot be), so the room itself is what the step waits for.
        const std::string room = Quillory::MatchmakingController::FoundRoomId();
        if (room.empty()) {
            st.pending = Searching() ? "searching with the squad" : "the squad's search has not started";
            return false;
        }
        const std::string key = "room";
        const bool second = shared_.count(key) > 0;
        if (second && shared_[key] != room) {
            verdict = "a room other than the squad mate's (" + room + " / " + shared_[key] + ")";
            return false;
        }
        shared_[key] = room;
        verdict = "passed (match found: room " + room + (second ? ", the squad mate's room" : std::string()) + "; " +
                  DescribeSquad() + ")";
        return true;
    }
    if (action == "joinSquadRoom") {
        verdict = "skipped (the local game server has no battle-royale room plugin; the squad's room is joined on the "
                  "in-process realtime hub by the tests)";
        return true;
    }
    if (action == "stopSearch") {
        auto* window = Quillory::GameConnectionController::Instance();
        if (st.phase == 0) {
            if (!Searching()) {
                st.pending = "not searching";
                return false;
            }
            if (window) window->CancelStartGame();
            else Quillory::MatchmakingController::Stop();
            st.phase = 1;
        }
        if (Searching()) {
            st.pending = "the search has not stopped";
            return false;
        }
        verdict = "passed (the master stopped the squad's search; " + DescribeSquad() + ")";
        return true;
    }
    if (action == "searchCancelled") {
        if (Searching() || SquadController::Current().GetMember(Me()) != SquadMemberStatus::InLobby ||
            SquadController::Current().AllMembersReady()) {
            st.pending = "the search is not cancelled";
            return false;
        }
        verdict = "passed (search cancelled; " + DescribeSquad() + ")";
        return true;
    }
    if (action == "leaveSquad") {
        if (st.phase == 0) {
            SquadController::LeaveCurrent();
            st.phase = 1;
        }
        verdict = "passed (left: " + DescribeSquad() + ")";
        return true;
    }
    if (action == "squadLeft") {
        if (SquadController::IsInSquad()) {
            st.pending = "still in the squad";
            return false;
        }
        verdict = "passed (" + DescribeSquad() + ", the stage shows " + std::to_string(StageMembers()) + " previews)";
        return true;
    }
    return false;
}
