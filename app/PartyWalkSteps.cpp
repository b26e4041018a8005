// The lobby walk's party steps: two clients form a squad, talk in its chat room, search together,
// stop the search and part.
#include <algorithm>
#include <string>

#include "LobbyWalk.h"

#include "TrainingRoad.h"
#include "platform/realtime/RealtimeClient.h"
#include "modes/GlobalGameModeInfo.h"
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
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "social/friends/FriendWrapGridItem.h"
#include "social/friends/FriendsWindowController.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/SquadChatPanel.h"
#include "social/party/SquadControlPanel.h"
#include "social/party/SquadInviteWindow.h"
#include "social/party/SquadStatusEntry.h"
#include "social/party/SquadController.h"
#include "social/party/SquadStatusTexts.h"
#include "core/tools/NicknameText.h"

// Drives one squad step at a time for a scripted client: it taps the real lobby widgets, then
// waits until squad, chat, search or match state shows the effect. A caller can test an action
// name with IsPartyAction and hand the step to RunPartyStep, which is built to be called
// repeatedly and keeps its place in the StepState between calls. Helpers in the unnamed namespace
// look up panels and buttons and put the squad into words for the verdicts. What one client must
// know of the other passes through the shared_ map: player ids, the room found and the match
// results. That makes the order of steps across clients matter, since a step may wait for an entry
// that another client's step writes.
Engine::GameObject* WalkFind(const std::string& path);
// Both declarations stay at global scope. Inside the unnamed namespace below they would name new
// functions local to this translation unit, and the calls would not link.
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Quillory::Party::SquadController;
using Quillory::Party::SquadMemberStatus;

// This list and the if chain in RunPartyStep must hold the same names. A name found only here is
// accepted by IsPartyAction but falls through to the final return false; a branch whose name is
// not listed is not recognised as a party action.
const char* const kPartyActions[] = {"grantModes", "invite",       "acceptInvite",  "squad",       "chatSend",
                                     "chatReceived", "squadReady",    "squadSearch", "joinSquadRoom",
                                     "stopSearch",   "searchCancelled", "leaveSquad", "squadLeft"};

// The id of the client whose turn it is. It is asked for afresh on each call and never cached,
// because two clients run through this same code.
std::string Me() { return Quillory::MyPlayerInfo::PlayerId(); }

// The squad as a client sees it: its members in order with their statuses, the master, the chat room.
std::string DescribeSquad() {
    // Having no squad is an ordinary answer here, not an error: the squadLeft verdict relies on it
    // and reads "no squad, the stage shows 0 previews" when the stage is hidden.
    if (!SquadController::IsInSquad()) return "no squad";
    const auto& squad = SquadController::Current();
    std::string members;
    for (const auto& id : squad.memberIds) {
        // Any id that is not this client's own is called mate, so a squad of three would list two
        // mates. For two members the text reads "squad of 2 (me X, mate Y), master me, chat
        // joined", where X and Y are the status names.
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
    // A stage object that exists but is not active counts as 0, so its previews cannot satisfy the
    // squad step while nothing is on show.
    if (!stage || !stage->gameObject()->activeInHierarchy()) return 0;
    return stage->MemberIndices().size();
}

bool Searching() { return Quillory::MatchmakingController::IsSearching(); }

constexpr const char* kChatButton = "MainSlide/Content/SquadBottom/ControlPanel/Buttons/ChatButton";
constexpr const char* kSendButton = "MainSlide/Content/SquadBottom/ControlPanel/Chat/Container/ChatPage/SendButton";

Quillory::Party::SquadControlPanel* ControlPanel() {
    return Engine::World::Current().FindObjectOfType<Quillory::Party::SquadControlPanel>(true);
}
Quillory::Party::Chat::SquadChatPanel* ChatPanel() {
    // The chat panel is reached through the control panel, so null means that either of the two is
    // absent. Callers treat both cases alike and wait.
    auto* panel = ControlPanel();
    return panel ? panel->squadChatPanel.Get() : nullptr;
}
// Null covers a lobby, a window object or a component that is not there. A window that is returned
// may still be inactive, so acceptInvite checks activeInHierarchy itself before it taps.
Quillory::Party::SquadInviteWindow* InviteWindow() {
    auto* lobby = Quillory::Lobby::LobbyController::Instance();
    auto* go = lobby ? lobby->squadInviteWindow.Get() : nullptr;
    return go ? go->GetComponent<Quillory::Party::SquadInviteWindow>() : nullptr;
}
// The invitation button of the player's row in the shown friends window.
Gui::Button* FriendRowInvite(const std::string& playerId) {
    using Quillory::Friends::FriendsWindowController;
    auto* window = FriendsWindowController::Instance();
    if (!window || !FriendsWindowController::IsShown()) return nullptr;
    // Rows are matched by player id, not by the name they display. With no matching row the result
    // is null, the same as for a closed window, and the invite step keeps waiting in either case.
    for (auto* row : window->gameObject()->GetComponentsInChildren<Quillory::Friends::FriendWrapGridItem>(false)) {
        if (row->Row().Id == playerId) return row->inviteButton.Get();
    }
    return nullptr;
}
// The squad panel's shown status rows.
std::string StatusRows() {
    auto* panel = ControlPanel();
    std::string out;
    if (panel) {
        for (auto* row : panel->gameObject()->GetComponentsInChildren<Quillory::Party::SquadStatusEntry>(false))
            out += (out.empty() ? "" : "; ") + row->Describe();
    }
    return out.empty() ? std::string("none") : out;
}
// Finds the object by path and demands an enabled button before tapping. On false, why holds the
// path when the button is absent or disabled; otherwise the tap itself was refused and WalkTap was
// given why to fill.
bool TapPath(const std::string& path, std::string& why) {
    Engine::GameObject* go = WalkFind(path);
    auto* button = go ? go->GetComponent<Gui::Button>() : nullptr;
    if (!button || !button->isEnabled()) {
        why = "no active button at " + path;
        return false;
    }
    return WalkTap(go, why);
}

}  // namespace

bool LobbyWalk::IsPartyAction(const std::string& action) {
    // The value searched for is a std::string, so each entry is compared by its text and not by
    // its pointer. The match is exact, including upper and lower case.
    return std::find(std::begin(kPartyActions), std::end(kPartyActions), action) != std::end(kPartyActions);
}

// Three kinds of result come back. True with a verdict ends the step. False with a verdict gives
// the reason the step cannot go on. False with st.pending, or with no text right after a tap, asks
// for another call. st.phase records which taps are done, so a repeated call does not tap again.
bool LobbyWalk::RunPartyStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    // The step must carry "do" as a string, for which there is no default. The other keys read
    // below all fall back to one.
    const std::string action = step["do"].get<std::string>();
    const std::string client = step.value("client", std::string(kMainClient));
    // Each client's player id, for the other's steps.
    shared_[client + ".id"] = Me();
    if (action == "grantModes") {
        using Quillory::GameModesSelection::GameModeSlotsController;
        auto& inventory = Quillory::InventoryManager::Instance();
        const auto item = Quillory::ItemParams::Create(GameModeSlotsController::kGameModesItemId, 1);
        // Obtaining only at a count below 1 keeps this idempotent: while the step waits for a team
        // slot this line runs on every call, and the item must not pile up.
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
        // A taps the invitation on the other client's row of its friends window.
        const std::string other = step.value("other", std::string("B"));
        // Every party step stores its own client's id on entry, so this is empty until the other
        // client has run at least one party step. Looking up an absent key inserts an empty
        // string, which the next test catches.
        const std::string id = shared_[other + ".id"];
        if (id.empty()) {
            st.pending = "client " + other + " has not signed in";
            return false;
        }
        if (st.phase == 0) {
            auto* button = FriendRowInvite(id);
            if (!button || !button->isEnabled()) {
                st.pending = "the friends window shows no invitation button on client " + other + "'s row";
                return false;
            }
            std::string why;
            // The tap and the test of its effect fall in separate calls. The phase moves on only
            // after a successful tap, so the invitation is sent once however long the squad takes
            // to appear.
            if (!WalkTap(button->gameObject(), why)) {
                verdict = why;
                return false;
            }
            st.phase = 1;
            return false;
        }
        if (!SquadController::IsSquadMaster()) {
            st.pending = "no squad of this client's own";
            return false;
        }
        verdict = "passed (tapped the invitation on client " + other + "'s friend row; " + DescribeSquad() + ")";
        return true;
    }
    if (action == "acceptInvite") {
        auto* window = InviteWindow();
        if (st.phase == 0) {
            if (!window || !window->gameObject()->activeInHierarchy()) {
                st.pending = "no invitation window";
                return false;
            }
            // The window's text is saved before the tap because the verdict is written in a later
            // call, when the window may no longer show the invitation.
            st.before = window->Describe();
            Engine::Transform* accept = window->transform()->Find("Accept");
            std::string why;
            if (!accept || !WalkTap(accept->gameObject(), why)) {
                verdict = accept ? why : "the invitation window has no accept button";
                return false;
            }
            st.phase = 1;
            return false;
        }
        // A count of 2 is the smallest that proves the join, as a squad holding only this client
        // would give 1.
        if (SquadController::MemberCount() < 2) {
            st.pending = "not in the inviter's squad";
            return false;
        }
        verdict = "passed (accepted in the window: " + st.before + "; " + DescribeSquad() + ")";
        return true;
    }
    if (action == "squad") {
        // The checks go from the squad itself to what is drawn: members and chat room first, then
        // a status for each member, then the stage. The pending text therefore names the earliest
        // part that is still lacking.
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
        // Equality is needed, not just enough previews: for two members a stage showing 1 or 3
        // keeps the step waiting.
        if (StageMembers() != squad.memberIds.size()) {
            st.pending = "the squad stage does not show every member";
            return false;
        }
        verdict = "passed (" + DescribeSquad() + "; the stage shows " + std::to_string(StageMembers()) +
                  " previews; status rows: " + StatusRows() + ")";
        return true;
    }
    if (action == "chatSend") {
        // The chat button, the text typed into the panel's input, the send button.
        auto* panel = ChatPanel();
        const std::string text = step.value("text", std::string("meow"));
        // Tested on every call and not just the first, so losing the panel or the room halfway
        // through puts the step back to waiting.
        if (!panel || !SquadController::ChatRoom()) {
            st.pending = "no squad chat panel bound to the squad's room";
            return false;
        }
        std::string why;
        // Phases: 0 opens the chat, 1 selects the input, 2 types, 3 checks the text and taps send,
        // 4 waits for the input to empty. Each phase before the last returns after its action, so
        // the interface can react before the next call looks at it.
        if (st.phase == 0) {
            if (!TapPath(kChatButton, why)) {
                verdict = why;
                return false;
            }
            st.phase = 1;
            return false;
        }
        auto* input = panel->inputMessage.Get();
        if (st.phase == 1) {
            if (!panel->IsVisible() || !input) {
                st.pending = "the squad chat is not shown";
                return false;
            }
            if (!WalkTap(input->gameObject(), why)) {
                verdict = why;
                return false;
            }
            st.phase = 2;
            return false;
        }
        if (st.phase == 2) {
            // Text is queued for whatever input has the selection, so typing must wait until the
            // tap has really selected this one.
            if (!input->isSelected()) {
                st.pending = "the tap did not select the chat input";
                return false;
            }
            // The trailing line break ends the editing. Phase 3 expects the input to be deselected
            // and to hold the text without that break: "meow\n" is queued and "meow" must remain.
            Gui::Input::Current().QueueText(text + "\n");
            st.phase = 3;
            return false;
        }
        if (st.phase == 3) {
            if (input->isSelected() || input->value() != text) {
                st.pending = "the input shows \"" + input->value() + "\"";
                return false;
            }
            if (!TapPath(kSendButton, why)) {
                verdict = why;
                return false;
            }
            st.phase = 4;
            return false;
        }
        // An emptied input is the sign that the message went out. Its arrival in the room is left
        // to the chatReceived step.
        if (!input->value().empty()) {
            st.pending = "the text was not sent";
            return false;
        }
        verdict = "passed (typed \"" + text + "\" into the squad chat and sent it)";
        return true;
    }
    if (action == "chatReceived") {
        const auto& room = SquadController::ChatRoom();
        const std::string text = step.value("text", std::string("meow"));
        // The conditional yields a temporary vector, empty when there is no room. Binding it to a
        // const reference keeps it alive to the end of this block, which the iterator and the
        // message reference below depend on.
        const auto& messages = room ? room->Messages() : std::vector<Quillory::Chat::ChatRoom::MessagePtr>{};
        // The stored text is compared as it is, mark-up included, and the first equal message
        // wins. The sending and receiving steps must therefore name the same text, or both leave
        // it at the default.
        const auto it = std::find_if(messages.begin(), messages.end(), [&](const auto& m) { return m->Text == text; });
        if (it == messages.end()) {
            st.pending = "the message has not arrived";
            return false;
        }
        const auto& m = **it;
        // Other players' texts are shown without their mark-up.
        auto* chat = ChatPanel();
        const std::string view = chat && chat->_chatView ? chat->_chatView->Describe() : std::string("no chat view");
        verdict = "passed (\"" + Quillory::NicknameText::StripMarkup(m.Text) + "\" from " +
                  (m.IsMine() ? std::string("me") : "client " + std::string(m.SenderId == shared_["A.id"] ? "A" : "?")) +
                  ", " + std::to_string(messages.size()) + " in the room; the squad chat view holds " + view + ")";
        return true;
    }
    if (action == "squadReady") {
        // Unlike the waits elsewhere, this gives a verdict at once, so the step has to come after
        // the squad has formed.
        if (!SquadController::IsInSquad()) {
            verdict = "not in a squad";
            return false;
        }
        auto* panel = ControlPanel();
        if (st.phase == 0) {
            auto* ready = panel ? panel->btnReady.Get() : nullptr;
            if (!ready || !ready->isEnabled()) {
                st.pending = "the squad panel shows no ready button";
                return false;
            }
            // A room this client found before (a ranked battle's) stays the controller's answer
            // until a new one comes: the squad's search must bring another.
            shared_["roomBefore:" + Me()] = Quillory::MatchmakingController::FoundRoomId();
            std::string why;
            if (!WalkTap(ready->gameObject(), why)) {
                verdict = why;
                return false;
            }
            st.phase = 1;
            return false;
        }
        // Any of three signs proves the tap: the Ready status, the MatchFounded status or a
        // running search. Asking for Ready alone could miss it, since the status may have moved on
        // by the time of this call.
        if (SquadController::Current().GetMember(Me()) != SquadMemberStatus::Ready &&
            SquadController::Current().GetMember(Me()) != SquadMemberStatus::MatchFounded && !Searching()) {
            st.pending = "the ready tap did not take";
            return false;
        }
        verdict = "passed (tapped ready: " + DescribeSquad() + ")";
        return true;
    }
    if (action == "squadSearch") {
        // The room reply is kept after the search ends; the squad's status moves on once the room
        // is joined (or cannot be), so the room itself is what the step waits for.
        const std::string room = Quillory::MatchmakingController::FoundRoomId();
        // Without an earlier squadReady step the remembered room is an empty string, and only the
        // first test matters. With one, a client that knew room r1 before keeps waiting while the
        // answer is still r1 and goes on at r2.
        if (room.empty() || room == shared_["roomBefore:" + Me()]) {
            st.pending = Searching() ? "searching with the squad" : "the squad's search has not started";
            return false;
        }
        const std::string key = "room";
        // The key is common to both clients, so whoever gets here first stores its room and the
        // other is compared with it. If A stored r2, B passes with r2 and gets a mismatch verdict
        // with r3.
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
        // Returning true lets the walk go on without the realtime service, and the verdict says
        // skipped so that it does not read as a match played.
        if (Realtime::RealtimeClient::Of(Engine::World::Current()).ServiceAddress().empty()) {
            verdict = "skipped (the walk runs without the realtime service; the squad's room is joined on the "
                      "in-process realtime hub by the tests)";
            return true;
        }
        // Both members load the found room's map and play it to the result screen and back.
        std::string played;
        // One call advances both clients by one step each. They share a room, so running one to
        // its end before starting the other would leave its mate behind.
        for (const char* name : {"A", "B"}) {
            Engine::World* world = ClientWorld(name);
            if (!world) {
                verdict = std::string("the walk runs no client ") + name;
                return false;
            }
            // The scope object lives for a single pass of the loop, so it is gone before the next
            // client's world is taken.
            Engine::World::Scope scope(*world);
            auto& road = roads_[name];
            // The phase is still 0 for both passes of the first call, so A and B each get a road
            // there and neither is created again later.
            if (st.phase == 0) {
                const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
                if (!selection) {
                    verdict = std::string(name) + " has no mode selected for the squad's room";
                    return false;
                }
                road = std::make_unique<TrainingRoad>(TrainingRoad::Kind::Battle);
                road->FollowFoundMatch(selection->Map);
            }
            // A client that has finished has had its road reset. It is skipped while the other one
            // plays on.
            if (!road) continue;
            const auto outcome = road->Step(*world);
            if (outcome == TrainingRoad::Outcome::Failed) {
                verdict = std::string(name) + ": " + road->Reason();
                road.reset();
                return false;
            }
            if (outcome == TrainingRoad::Outcome::Finished) {
                // The last line of the road is taken as the result, so it has to be read before
                // the road is reset below.
                const std::string result = road->Lines().empty() ? std::string("no result") : road->Lines().back();
                Print(std::string("[") + name + "] squad match played: " + result + " | " + Describe());
                // Keeps the part before ", paid": "won, paid 20" becomes "won". Without that mark
                // find returns npos, and substr then keeps the whole line.
                shared_[std::string("squadResult:") + name] = result.substr(0, result.find(", paid"));
                road.reset();
            }
        }
        // Set after the loop and not inside it, because moving on during A's pass would leave B
        // without a road.
        st.phase = 1;
        // A road that still exists is a match still being played, so the step passes only when
        // both pointers are empty.
        if (roads_["A"] || roads_["B"]) return false;
        verdict = "passed (A " + shared_["squadResult:A"] + "; B " + shared_["squadResult:B"] + ")";
        return true;
    }
    if (action == "stopSearch") {
        if (st.phase == 0) {
            if (!Searching()) {
                st.pending = "not searching";
                return false;
            }
            std::string why;
            if (!TapPath("LobbyUI/MatchMaking/Cancel", why)) {
                verdict = why;
                return false;
            }
            // There is no return here: the check below runs in the same call, so a search that
            // stops at once passes without another round.
            st.phase = 1;
        }
        if (Searching()) {
            st.pending = "the search has not stopped";
            return false;
        }
        verdict = "passed (the master tapped the search window's cancel; " + DescribeSquad() + ")";
        return true;
    }
    // Runs on a client that taps nothing and only watches the cancel arrive. All three must hold:
    // no search, its own status back to InLobby, and the squad no longer all ready.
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
            auto* panel = ControlPanel();
            auto* leave = panel ? panel->btnLeave.Get() : nullptr;
            std::string why;
            if (!leave || !WalkTap(leave->gameObject(), why)) {
                verdict = leave ? why : "the squad panel has no leave button";
                return false;
            }
            st.phase = 1;
        }
        // Passes straight after the tap without waiting for the squad to dissolve, so the
        // description may still show the old squad. Waiting for the end is the job of squadLeft.
        verdict = "passed (tapped leave: " + DescribeSquad() + ")";
        return true;
    }
    if (action == "squadLeft") {
        // Serves the client that tapped leave as well as the one left behind, since it looks only
        // at whether this client is still in a squad.
        if (SquadController::IsInSquad()) {
            st.pending = "still in the squad";
            return false;
        }
        verdict = "passed (" + DescribeSquad() + ", the stage shows " + std::to_string(StageMembers()) + " previews)";
        return true;
    }
    // Reached only by an action that has no branch above. Neither a verdict nor a pending text is
    // set, so nothing tells the caller why.
    return false;
}
