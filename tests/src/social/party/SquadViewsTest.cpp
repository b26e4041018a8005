/*
 * Tests the squad views from the outside: the control panel with its ready buttons, status rows
 * and chat, the invitation window, and the bubbles over members. The panels are instantiated from
 * their templates, server answers are played in through the web socket callbacks, and outgoing
 * requests land in a recorded list. The bubbles are created bare and fed a SquadInfo through Setup
 * and then Refresh. Time passes only through tw.Step, so the locks and waits are counted in steps
 * of the length that each fixture sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/Bootstrap.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatMessageWrapGridCell.h"
#include "social/chat/ChatSystemController.h"
#include "social/party/ChatMessageSquadWrapGridCell.h"
#include "social/party/ChatSquadShortMessage.h"
#include "social/party/SquadCatRecomendationPanel.h"
#include "social/party/SquadChatPanel.h"
#include "social/party/SquadModeRecomendationPanel.h"
#include "social/party/SquadShortMessageBubbleElement.h"
#include "social/party/SquadStatusController.h"
#include "social/party/SquadStatusEntry.h"
#include "social/party/SquadControlPanel.h"
#include "social/party/SquadController.h"
#include "social/party/SquadInviteWindow.h"
#include "lobby/players/PlayersInfoService.h"
#include "progress/player/MyPlayerInfo.h"
#include "support/TestWorld.h"
#include "ui/markers/MarkersController.h"

using Engine::Json;
using namespace Quillory::Party;
using Quillory::Chat::ChatSystemController;

namespace {

// The lobby's squad panel and invitation window made from their templates, for "me" in a squad of
// two led by "a", with every party and chat request kept instead of sent.
class SquadViews : public ::testing::Test {
protected:
    // Both recorders write into one list, so the order between a party request and a chat request
    // can be checked too.
    struct Sent {
        std::vector<std::pair<std::string, Json>> list;
        size_t Count(const std::string& event) const {
            size_t n = 0;
            // The comparison binds tighter than +=, so each matching event adds 1.
            for (const auto& [e, p] : list) n += e == event;
            return n;
        }
    };
    struct PartyRecorder : ISquadTransport {
        // The recorder itself is given away to the controller, so the test keeps sight of the
        // requests through this shared pointer.
        explicit PartyRecorder(std::shared_ptr<Sent> s) : sent(std::move(s)) {}
        void Send(const std::string& event, Json payload) override { sent->list.emplace_back(event, std::move(payload)); }
        void Subscribe(const std::string&) override {}
        std::shared_ptr<Sent> sent;
    };
    struct ChatRecorder : Quillory::Chat::IChatTransport {
        explicit ChatRecorder(std::shared_ptr<Sent> s) : sent(std::move(s)) {}
        void Send(const std::string& event, Json payload) override { sent->list.emplace_back(event, std::move(payload)); }
        void Subscribe(const std::string&, Json) override {}
        std::shared_ptr<Sent> sent;
    };

    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::MyPlayerInfo::SetPlayerId("me");
        // The recorders are in place before a test makes its first panel, so the requests of that
        // panel end up in the list.
        SquadController::SetTransport(std::make_unique<PartyRecorder>(sent));
        ChatSystemController::SetTransport(std::make_unique<ChatRecorder>(sent));
        ChatSystemController::RegisterCallbacks();
        // Written straight into the controller's squad, without a status message, so no update
        // event is raised. A test that needs one raises it itself.
        auto& squad = SquadController::S().squad;
        squad.id = "s1";
        squad.master = "a";
        squad.chatId = "c1";
        squad.memberIds = {"me", "a"};
        // Ten steps make one second.
        tw.clock().SetStep(0.1);
    }
    // Gives null when the template is missing or its root object has no T; a missing template also
    // fails the test with its path. Callers check the result before they use it.
    template <class T>
    T* Make(const std::string& path) {
        auto& res = Engine::Resources::Current();
        auto t = res.LoadTemplate(path);
        EXPECT_NE(t, nullptr) << path;
        auto* go = t ? res.Instantiate(*t) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Plays the server's answer to joining a squad room. Chat type 1 is the squad's; which squad
    // it belongs to is told by the chat id alone.
    static void Joined(const std::string& chatId) {
        const Json data{{"chat_type", 1}, {"chat_id", chatId}};
        Quillory::WebSocketCallbacks::Fire("join_chat", &data, {}, {});
    }
    // The sender's name is the id with "-name" added, so a cell can be traced back to its sender:
    // a shows as a-name.
    static void Message(const std::string& chatId, const std::string& from, const std::string& text) {
        const Json data{{"player", {{"id", from}, {"name", from + "-name"}}}, {"msg", text}, {"chat_id", chatId}, {"time", 1700000000}};
        Quillory::WebSocketCallbacks::Fire("chat_messages", &data, {}, {});
    }
    static int32_t Badges() {
        return Quillory::Markers::MarkersController::Instance().CountMarkers(
            "squad.chat.new", ZAZozidur::TagCompareMethod::ExactAll, Quillory::Markers::MarkerStorageKind::Progress);
    }
    // Lists the texts of the visible cells in message order. The order of the grid's views is not
    // relied on: the cells are sorted by wrapIndex, and the index is dropped afterwards. Inactive
    // views and views of another cell type are left out.
    static std::vector<std::string> Cells(Chat::SquadChatPanel& panel) {
        std::vector<std::pair<int32_t, std::string>> cells;
        for (auto* view : panel._chatView->wrapGrid->Views()) {
            auto* cell = dynamic_cast<Quillory::Chat::ChatMessageWrapGridCell*>(view);
            if (cell && cell->gameObject()->activeSelf()) cells.emplace_back(cell->wrapIndex, cell->Describe());
        }
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> out;
        for (auto& [i, text] : cells) out.push_back(text);
        return out;
    }

    Testing::TestWorld tw;
    // Created with the fixture object, so it exists by the time SetUp hands it to both recorders.
    std::shared_ptr<Sent> sent = std::make_shared<Sent>();
};

TEST_F(SquadViews, ARoomJoinedAfterThePanelIsBoundAndItsMessagesShowOnceTheChatOpens) {
    auto* control = Make<SquadControlPanel>("UI/Squad/SquadControlPanel");
    ASSERT_NE(control, nullptr);
    auto& panel = *control->squadChatPanel.Get();
    // No room has been joined yet, so the panel starts unbound and has to pick the room up when
    // the join arrives.
    EXPECT_EQ(panel.Room(), nullptr);
    Joined("c1");
    ASSERT_NE(panel.Room(), nullptr);
    Message("c1", "a", "while hidden");
    // The message came from another member while the chat was hidden, so it counts as one unseen.
    EXPECT_EQ(Badges(), 1);
    control->ShowChat();
    tw.Step();
    EXPECT_EQ(Cells(panel).size(), 1u) << panel._chatView->Describe();
}

TEST_F(SquadViews, ReadyLocksBothButtonsForASecondAndTheStatusDecidesWhichShows) {
    auto* panel = Make<SquadControlPanel>("UI/Squad/SquadControlPanel");
    ASSERT_NE(panel, nullptr);
    tw.Step();
    EXPECT_TRUE(panel->btnReady->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnNotReady->gameObject()->activeSelf());
    panel->SquadReady();
    ASSERT_EQ(sent->Count("update_party_player"), 1u);
    // The request goes out on the press, and the buttons change over right away without an answer
    // from the server.
    EXPECT_EQ(sent->list.back().second["ready"], static_cast<int32_t>(SquadMemberStatus::Ready));
    EXPECT_TRUE(panel->btnNotReady->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnNotReady->isEnabled());
    panel->btnNotReady->Click();  // a second press within the second does nothing
    EXPECT_EQ(sent->Count("update_party_player"), 1u);
    // 0.8 seconds have passed, so the lock still holds. Three more steps make 1.1 seconds, just
    // past the end of it.
    tw.Step(8);
    EXPECT_FALSE(panel->btnNotReady->isEnabled());
    tw.Step(3);
    EXPECT_TRUE(panel->btnNotReady->isEnabled());
    // Enabled again while ready, the panel offers ready until the next squad update redraws it.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->btnReady->gameObject()->activeSelf());
    // No new status has come in: the event alone makes the panel draw again from what is already
    // known.
    SquadController::OnLobbyUpdated().Raise();
    EXPECT_TRUE(panel->btnNotReady->gameObject()->activeSelf());
    EXPECT_FALSE(panel->btnReady->gameObject()->activeSelf());
    // Leaving asks the server.
    panel->SquadLeave();
    EXPECT_EQ(sent->Count("leave_party"), 1u);
}

TEST_F(SquadViews, StatusRowsWaitForTheCatChoiceAndTheOwnRowHasNoName) {
    auto* panel = Make<SquadControlPanel>("UI/Squad/SquadControlPanel");
    ASSERT_NE(panel, nullptr);
    auto* list = panel->gameObject()->GetComponentInChildren<SquadStatusController>(true);
    ASSERT_NE(list, nullptr);
    // auto makes a copy here, so the edits below reach the rows only through Refresh and the
    // controller's squad stays as it was.
    auto squad = SquadController::Current();
    squad.data.cats["me"] = SquadCatChoice{10002, ""};
    squad.data.statuses["me"] = SquadMemberStatus::Ready;
    list->Refresh(squad);
    // Looks the index up at each call, since a Refresh may change who has which row. The result is
    // null for a player without a row, and also when the element is not a status entry.
    auto row = [&](const std::string& id) {
        const auto it = list->MemberIndices().find(id);
        return it == list->MemberIndices().end() ? nullptr
                                                 : dynamic_cast<SquadStatusEntry*>(list->memberElements[it->second].Get());
    };
    ASSERT_NE(row("me"), nullptr);
    ASSERT_NE(row("a"), nullptr);
    EXPECT_TRUE(row("me")->gameObject()->activeSelf());
    EXPECT_FALSE(row("me")->labelName->gameObject()->activeSelf());
    EXPECT_EQ(row("me")->statusLabel->text(), "Ready");
    // The row is already assigned to a, which is why the lookup above succeeds, but it stays
    // inactive until a cat is known.
    EXPECT_FALSE(row("a")->gameObject()->activeSelf()) << "no cat choice yet";
    squad.data.cats["a"] = SquadCatChoice{10002, ""};
    list->Refresh(squad);
    EXPECT_TRUE(row("a")->gameObject()->activeSelf());
    EXPECT_TRUE(row("a")->labelName->gameObject()->activeSelf());
    // a has a cat now but no entry in the statuses, which reads as None, so the row shows without
    // a status text.
    EXPECT_FALSE(row("a")->statusLabel->gameObject()->activeSelf()) << "status None";
    EXPECT_TRUE(row("a")->leaderStar->activeSelf());
    // The squad ends: every row hides.
    list->Refresh(SquadInfo{});
    // Once the member is forgotten the lookup gives null, and the check must pass then as well.
    // The empty index map below confirms that nobody is left.
    EXPECT_FALSE(row("a") && row("a")->gameObject()->activeSelf());
    EXPECT_TRUE(list->MemberIndices().empty());
}

TEST_F(SquadViews, AnInvitationWaitsItsTimeAndANewOneRestartsTheWait) {
    auto* window = Make<SquadInviteWindow>("UI/Squad/SquadInviteWindow");
    ASSERT_NE(window, nullptr);
    // The fixture has already put the local player in a squad. An empty one replaces it, so the
    // invitations reach a player without a squad.
    SquadController::S().squad = SquadInfo{};
    window->Show("a", "s1");
    EXPECT_TRUE(window->gameObject()->activeSelf());
    tw.Step(30);
    window->Show("b", "s2");
    // Six seconds after the first invitation but only three after the second. The window must
    // still wait, and for s2.
    tw.Step(30);
    EXPECT_TRUE(window->Waiting());
    EXPECT_EQ(window->SquadId(), "s2");
    // Now 5.5 seconds since the second invitation, so its wait has run out. Closing also clears
    // the squad id.
    tw.Step(25);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->SquadId(), "");
    // Accepting joins the invitation's squad; cancelling sends nothing.
    window->Show("a", "s1");
    window->U_Cancel();
    EXPECT_EQ(sent->Count("join_party"), 0u);
    window->Show("a", "s1");
    window->U_Accept();
    ASSERT_EQ(sent->Count("join_party"), 1u);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

// The inviter's record gives the window its name, trophies and avatar picture.
TEST_F(SquadViews, TheInvitationShowsTheInvitersAvatarFromItsRecord) {
    auto* window = Make<SquadInviteWindow>("UI/Squad/SquadInviteWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->playerAvatarTexture.Get(), nullptr);
    // Picture 1 is used below, so there must be at least two.
    ASSERT_GT(Quillory::Player::MyPlayerInfo::AvatarTextures().size(), 1u);
    auto info = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
    info->Id = "a";
    info->Nick = "[ff0000]Tom[-]";
    info->AvatarIndex = 1;
    // Stored under the inviter's id, the only thing besides the squad id that Show is given. The
    // name label must lose the colour tag.
    Quillory::Lobby::PlayersInfoService::Instance().FriendInfos["a"] = info;
    window->Show("a", "s1");
    const auto& texture = window->playerAvatarTexture->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, Quillory::Player::MyPlayerInfo::AvatarTexture(1));
    EXPECT_EQ(window->playerNameLabel->text(), "Tom");
}

TEST_F(SquadViews, TheChatPanelBindsOnlyTheSquadRoomShowsItsMessagesAndSendsQuickMessagesTwice) {
    Joined("c1");  // joined before the panel exists
    auto* control = Make<SquadControlPanel>("UI/Squad/SquadControlPanel");
    ASSERT_NE(control, nullptr);
    auto& panel = *control->squadChatPanel.Get();
    ASSERT_NE(panel.Room(), nullptr);
    EXPECT_EQ(panel.Room()->ChatId(), "c1");
    // Another type, or a squad room of another chat id, is not bound.
    const Json custom{{"chat_type", 99}, {"chat_id", "x"}};
    Quillory::WebSocketCallbacks::Fire("join_chat", &custom, {}, {});
    // The right chat type but not the squad's chat id, so c1 has to stay bound.
    Joined("c2");
    EXPECT_EQ(panel.Room()->ChatId(), "c1");

    control->ShowChat();
    tw.Step();
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(Cells(panel).empty());
    Message("c1", "a", "[ff0000]hi[-]");
    Message("c1", "me", "l_s_c_1");
    // Sent to c2, so only the two messages before it may appear as cells.
    Message("c2", "a", "elsewhere");
    const auto cells = Cells(panel);
    ASSERT_EQ(cells.size(), 2u);
    // Compares the text up to the first " (" and ignores what the cell's description adds after
    // it.
    EXPECT_EQ(cells[0].substr(0, cells[0].find(" (")), "a-name: \"hi\"");
    // rfind with position 0 looks at the start only, so this asks whether the text begins with
    // "mine ".
    EXPECT_EQ(cells[1].rfind("mine ", 0), 0u) << cells[1];
    // The message travels as the key l_s_c_1 and is translated when it is shown.
    EXPECT_NE(cells[1].find(": \"Let's go!\""), std::string::npos) << cells[1];
    EXPECT_EQ(Badges(), 0) << "seen while the panel shows";
    auto* cell = dynamic_cast<Chat::ChatMessageSquadWrapGridCell*>(panel._chatView->wrapGrid->Views()[0]);
    ASSERT_NE(cell, nullptr);
    // The message came from a, the squad's master, so the cell names the role.
    EXPECT_EQ(cell->roleLabel->text(), "Leader");
    // Unseen messages of others count up the badge.
    panel.HideChat();
    Message("c1", "a", "later");
    EXPECT_EQ(Badges(), 1);
    // One's own message is not news, so the badge stays at 1 even with the chat hidden.
    Message("c1", "me", "mine");
    EXPECT_EQ(Badges(), 1);

    // An empty input sends nothing and keeps the input; a text goes to the room and empties it.
    control->ShowChat();
    sent->list.clear();
    panel.Send();
    EXPECT_TRUE(sent->list.empty());
    panel.inputMessage->SetValue("meow");
    panel.Send();
    ASSERT_EQ(sent->Count("send_chat_message"), 1u);
    EXPECT_EQ(sent->list.back().second["msg"], "meow");
    EXPECT_EQ(panel.inputMessage->value(), "");
    // A quick message: the squad parameter "sm" and the same key in the room.
    sent->list.clear();
    panel.ShowShortMessage();
    auto* quick = panel.shortMsgContainer->GetComponentInChildren<Chat::ChatSquadShortMessage>();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->Translated(), "Let's go!");
    quick->U_Click();
    ASSERT_EQ(sent->list.size(), 2u);
    // The squad parameter goes out first and the chat message second. Both carry the key, not the
    // translated text.
    EXPECT_EQ(sent->list[0].first, "update_party_params");
    EXPECT_EQ(sent->list[0].second.dump().find("l_s_c_1") != std::string::npos, true) << sent->list[0].second.dump();
    EXPECT_EQ(sent->list[1].second["msg"], "l_s_c_1");
    EXPECT_TRUE(panel.chatContainer->activeSelf());

    // Closing the room unbinds the view: later messages do not reach it.
    auto room = panel.Room();
    room->Close();
    EXPECT_EQ(panel._chatView->Room(), nullptr);
    EXPECT_EQ(panel.Room(), nullptr);
    // The input is filled on purpose: an empty one would stop the sending by itself and hide
    // whether the missing room does.
    panel.inputMessage->SetValue("gone");
    sent->list.clear();
    panel.Send();
    EXPECT_TRUE(sent->list.empty());
}

}  // namespace

namespace {

using Quillory::Party::SquadInfo;

// One bubble of each kind on its own object, for the member the test names.
class SquadBubbles : public ::testing::Test {
protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::MyPlayerInfo::SetPlayerId("me");
        // Two steps make one second in the bubble tests.
        tw.clock().SetStep(0.5);
        squad.id = "s1";
        squad.master = "a";
        squad.memberIds = {"me", "a"};
    }
    template <class B>
    B* Make() {
        auto* go = Engine::GameObject::Create("Bubble");
        // Switched off before the component is added, so a bubble found active later was shown by
        // its own Setup or Refresh.
        go->SetActive(false);
        return go->AddComponent<B>();
    }
    // Does what a squad status does to a bubble: Setup with the member and whether it leads, then
    // Refresh. Calling it again stands for a second status arriving, and the result is whether the
    // bubble is visible afterwards.
    template <class B>
    bool Shows(B* bubble, const std::string& member) {
        bubble->Setup(squad, member, member == squad.master);
        bubble->Refresh(squad);
        return bubble->gameObject()->activeSelf();
    }
    Testing::TestWorld tw;
    SquadInfo squad;
};

TEST_F(SquadBubbles, AQuickMessageShowsItsTimeWithoutRestartingAndNoSquadHidesIt) {
    auto* bubble = Make<Quillory::Party::SquadShortMessageBubbleElement>();
    bubble->label = Engine::GameObject::Create("Label", bubble->transform())->AddComponent<Gui::Label>();
    EXPECT_FALSE(Shows(bubble, "a"));
    squad.data.shortMessages["a"] = "[ff0000]go[-]";
    EXPECT_TRUE(Shows(bubble, "a"));
    EXPECT_EQ(bubble->label->text(), "go");
    tw.Step(4);  // 2 s
    EXPECT_TRUE(Shows(bubble, "a"));  // a second status within the time restarts nothing
    // 3.5 seconds since the message first appeared, and it is gone. Had the second status at 2
    // seconds restarted the time, only 1.5 would have passed and it could still be showing.
    tw.Step(3);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // The message is still in the squad data, so a status that comes after the time has run out
    // shows it once more.
    EXPECT_TRUE(Shows(bubble, "a"));
    // An empty id means no squad, and the bubble must go at once without waiting for its time.
    squad.id.clear();
    EXPECT_FALSE(Shows(bubble, "a"));
    EXPECT_FALSE(bubble->Showing());
}

TEST_F(SquadBubbles, CatSuggestionsShowToTheirTargetAndToTheirSuggesterOnly) {
    // a suggests cat 10002 to the local player, and b suggests 5002 to a. The target is the outer
    // key and the suggester the inner one.
    squad.data.catRecommendations["me"]["a"] = 10002;
    squad.data.catRecommendations["a"]["b"] = 5002;
    auto* own = Make<Quillory::Party::SquadCatRecomendationPanel>();
    EXPECT_TRUE(Shows(own, "me"));
    EXPECT_EQ(own->ShownCat(), 10002);
    auto* mate = Make<Quillory::Party::SquadCatRecomendationPanel>();
    EXPECT_FALSE(Shows(mate, "a"));  // b's suggestion to a is not the local player's
    // Both b and the local player now suggest a cat to a, and the bubble must pick the local
    // player's 38002, not 5002.
    squad.data.catRecommendations["a"]["me"] = 38002;
    EXPECT_TRUE(Shows(mate, "a"));
    EXPECT_EQ(mate->ShownCat(), 38002);
}

TEST_F(SquadBubbles, AModeProposalShowsOnAMembersOwnElementAndOnlyForAKnownMap) {
    // The local player is a member (a is the master): another member's proposal shows nowhere here.
    SquadController::S().squad = squad;
    squad.data.modeProposals["a"] = Quillory::Party::SquadModeChoice{4, "BattleRoyale_aership2_final2"};
    EXPECT_FALSE(Shows(Make<Quillory::Party::SquadModeRecomendationPanel>(), "a"));
    auto* own = Make<Quillory::Party::SquadModeRecomendationPanel>();
    squad.data.modeProposals["me"] = Quillory::Party::SquadModeChoice{4, "BattleRoyale_aership2_final2"};
    EXPECT_TRUE(Shows(own, "me"));
    EXPECT_EQ(own->ShownMap(), "BattleRoyale_aership2_final2");
    // A path, an unknown name and an empty name must all stay hidden. Mode 4 is the same as in the
    // case that shows, so the map alone makes the difference, and each name gets a new panel with
    // nothing shown before.
    for (const char* map : {"../UI/Clan_UI", "NoSuchMap", ""}) {
        squad.data.modeProposals["me"] = Quillory::Party::SquadModeChoice{4, map};
        EXPECT_FALSE(Shows(Make<Quillory::Party::SquadModeRecomendationPanel>(), "me")) << map;
    }
}

}  // namespace
