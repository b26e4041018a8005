/*
 * Checks the elements that show squad members as cats with their labels, and the list that hands
 * members out to elements. The list is driven either by Refresh with a SquadInfo or by the squad
 * controller's update event, and its index map tells which element each member holds. Other tests
 * fill single elements through Setup or SetMember and read the labels, the shown cat and the
 * active flags, or tap an element to open the context menu. The objects are put together by hand
 * in a world that Bootstrap has set up first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bootstrap/Bootstrap.h"
#include "lobby/characters/CharacterPreview.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/SquadController.h"
#include "social/party/UICharacterPreview.h"
#include "lobby/players/PlayersInfoService.h"
#include "social/party/SquadCharacterViewElement.h"
#include "social/party/SquadStatusTexts.h"
#include "social/party/UISquadLobbyCharacterPreview.h"
#include "support/TestWorld.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

using namespace Quillory;
using namespace Quillory::Party;
using Quillory::UI::SquadCharactersPreview;
using Quillory::UI::UICharacterPreview;

namespace {

// The squad stage as the lobby scene lays it out: a list with three member elements, each with its
// labels and a character preview.
class SquadPreviews : public ::testing::Test {
protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        MyPlayerInfo::SetPlayerId("me");
        auto* root = Engine::GameObject::Create("Stage");
        for (int i = 0; i < 3; ++i) {
            auto* go = Engine::GameObject::Create("Member" + std::to_string(i), root->transform());
            auto* e = go->AddComponent<UICharacterPreview>();
            auto* info = Engine::GameObject::Create("Info", go->transform());
            // The three labels hang under this object, so switching it off hides them together
            // while the cat preview beside it stays.
            e->containerInfo = info;
            e->userNameLabel = Engine::GameObject::Create("Name", info->transform())->AddComponent<Gui::Label>();
            e->trophiesLabel = Engine::GameObject::Create("Trophies", info->transform())->AddComponent<Gui::Label>();
            e->levelLabel = Engine::GameObject::Create("Level", info->transform())->AddComponent<Gui::Label>();
            auto* preview = Engine::GameObject::Create("Preview", go->transform())->AddComponent<Lobby::CharacterPreview>();
            preview->characterPoint = Engine::GameObject::Create("Point", preview->transform())->transform();
            e->characterPreview = preview;
            elements.push_back(e);
        }
        list = root->AddComponent<SquadCharactersPreview>();
        // The elements can only be handed over after AddComponent has made the list. The step that
        // follows runs one frame with them in place, and the tests start from there with the
        // elements expected to be hidden.
        for (auto* e : elements) list->memberElements.emplace_back(e);
        tw.Step();
    }
    // The ids stay in the order given, since no Parse is involved to move the local player.
    // Putting "me" at index 0 is therefore up to the list. Cats and statuses are empty unless a
    // test adds them.
    static SquadInfo Squad(std::vector<std::string> ids, std::string master = "a") {
        SquadInfo s;
        s.id = "squad";
        s.master = std::move(master);
        s.memberIds = ids;
        return s;
    }
    Testing::TestWorld tw;
    std::vector<UICharacterPreview*> elements;
    SquadCharactersPreview* list = nullptr;
};

TEST_F(SquadPreviews, MembersKeepTheirElementWhileTheyStayAndTheLocalPlayerComesFirst) {
    for (auto* e : elements) EXPECT_FALSE(e->gameObject()->activeSelf()) << "hidden at creation";
    // a stands first in the ids and still gets index 1, because index 0 goes to the local player.
    list->Refresh(Squad({"a", "me"}));
    EXPECT_EQ(list->MemberIndices(), (std::map<std::string, int>{{"me", 0}, {"a", 1}}));
    EXPECT_EQ(elements[1]->MemberId(), "a");
    EXPECT_TRUE(elements[1]->Leader());
    EXPECT_FALSE(elements[0]->Leader());

    // One leaves as another joins: the newcomer takes a free element, the leaver's is hidden.
    elements[1]->Show();
    list->Refresh(Squad({"me", "b"}));
    // b gets index 2 and not index 1, although a leaves in the same refresh: the leaver's element
    // is not handed on at once.
    EXPECT_EQ(list->MemberIndices(), (std::map<std::string, int>{{"me", 0}, {"b", 2}}));
    EXPECT_FALSE(elements[1]->gameObject()->activeSelf());

    // A squad of one changes nothing; no squad hides and forgets every member.
    list->Refresh(Squad({"me"}));
    // Still me and b from the refresh before, as a squad with a single member is ignored.
    EXPECT_EQ(list->MemberIndices().size(), 2u);
    elements[0]->Show();
    list->Refresh(SquadInfo{});
    EXPECT_TRUE(list->MemberIndices().empty());
    EXPECT_FALSE(elements[0]->gameObject()->activeSelf());
    // A member without an element gives a zero position instead of failing.
    EXPECT_EQ(list->MemberScreenPosition("me"), glm::vec3(0.0f));
}

TEST_F(SquadPreviews, TheStagesListFollowsTheSquadsUpdates) {
    // A reference to the controller's own squad, not a copy. The test never calls Refresh here, so
    // the list must react to the raised event and read the squad from the controller.
    auto& s = SquadController::S().squad;
    s.id = "squad";
    s.memberIds = {"me", "c"};
    s.master = "me";
    SquadController::OnLobbyUpdated().Raise();
    EXPECT_EQ(list->MemberIndices(), (std::map<std::string, int>{{"me", 0}, {"c", 1}}));
    EXPECT_TRUE(elements[0]->Leader());
}

// The lobby stage's element and the plain cat element follow the member's chosen cat; the stage
// element also its readiness (not while in the lobby) and the leader's star; a member without a
// choice hides the plain element.
TEST_F(SquadPreviews, StageElementsShowTheChosenCatTheReadinessAndTheLeadersStar) {
    auto preview = [](Engine::GameObject* parent) {
        auto* p = Engine::GameObject::Create("Preview", parent->transform())->AddComponent<Lobby::CharacterPreview>();
        p->characterPoint = Engine::GameObject::Create("Point", p->transform())->transform();
        return p;
    };
    auto* go = Engine::GameObject::Create("StageMember");
    auto* stage = go->AddComponent<UI::UISquadLobbyCharacterPreview>();
    // Goes over the addresses of the label fields, so one loop body creates and assigns all four.
    for (auto* label : {&stage->userNameLabel, &stage->levelLabel, &stage->trophiesLabel, &stage->readyStatus}) {
        *label = Engine::GameObject::Create("Label", go->transform())->AddComponent<Gui::Label>();
    }
    stage->leaderStar = Engine::GameObject::Create("Star", go->transform());
    stage->characterPreview = preview(go);
    auto info = std::make_shared<Lobby::PlayerPublicInfo>();
    info->Id = "bob";
    info->Nick = "[ff0000]Bob[-]";
    info->CurrentCat = Lobby::CatShortInfo(9002, 3, 40, 1);
    // Setup is given only the player's id, so name, level and trophies have to come from this
    // record, stored under the same id. The colour tag in Nick must be gone from the shown name.
    Lobby::PlayersInfoService::Instance().FriendInfos["bob"] = info;
    SquadInfo squad = Squad({"me", "bob"}, "bob");
    squad.data.cats["bob"] = SquadCatChoice{9002, ""};
    squad.data.statuses["bob"] = SquadMemberStatus::Ready;
    stage->Setup(squad, "bob", true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(stage->Describe(), "Bob, level 3, trophies 40, " + SquadStatusTexts::Text(SquadMemberStatus::Ready) + ", leader");
    EXPECT_TRUE(stage->leaderStar->activeSelf());
    EXPECT_EQ(stage->characterPreview->ShownName(), "Archer");
    squad.data.statuses["bob"] = SquadMemberStatus::InLobby;
    // bob is still the squad's master here, yet the star goes out: the last argument decides about
    // it, not squad.master.
    stage->Setup(squad, "bob", false);
    EXPECT_FALSE(stage->readyStatus->gameObject()->activeSelf());
    EXPECT_FALSE(stage->leaderStar->activeSelf());

    auto* plainGo = Engine::GameObject::Create("Plain");
    auto* plain = plainGo->AddComponent<SquadCharacterViewElement>();
    plain->_characterPreview = preview(plainGo);
    plain->Setup(squad, "bob", false);
    EXPECT_TRUE(plainGo->activeSelf());
    EXPECT_EQ(plain->_characterPreview->ShownName(), "Archer");
    // The bubble anchor is the very transform the preview uses as its character point, not a copy
    // of its position.
    EXPECT_EQ(plain->BubbleAnchor(), plain->_characterPreview->characterPoint.Get());
    plain->Setup(squad, "me", false);
    EXPECT_FALSE(plainGo->activeSelf());
}

TEST_F(SquadPreviews, AMembersLabelsShowItsCatsTrophiesAndLevel) {
    struct Case {
        const char* name;
        bool withCat;
        std::string character;
        std::string trophies, level, shown;
    };
    // The trophies are the cat's 40 plus the 5 passed to SetMember, so 45; without a cat only the
    // 5 remain and the level falls back to 1. A given character replaces the shown cat only: level
    // and trophies still come from the cat in the record.
    const std::vector<Case> cases = {
        {"its current cat", true, "", "45", "3", "Archer"},
        {"the given cat", true, "Bomber", "45", "3", "Bomber"},
        {"no cat in the record", false, "Bomber", "5", "1", "Bomber"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so no cat is left over from the one before. The element is
        // reused, so SetMember has to overwrite all it showed earlier.
        Lobby::PlayerPublicInfo info;
        info.Id = "bob";
        info.Nick = "Bob";
        if (c.withCat) info.CurrentCat = Lobby::CatShortInfo(9002, 3, 40, 1);
        UICharacterPreview& e = *elements[0];
        e.SetMember(info, false, SquadInfo{}, 5, c.character);
        EXPECT_EQ(e.userNameLabel->text(), "Bob") << c.name;
        EXPECT_EQ(e.trophiesLabel->text(), c.trophies) << c.name;
        EXPECT_EQ(e.levelLabel->text(), c.level) << c.name;
        EXPECT_EQ(e.characterPreview->ShownName(), c.shown) << c.name;
        // The second argument of SetMember is false here, which leaves the container inactive even
        // though its labels are filled.
        EXPECT_FALSE(e.containerInfo->activeSelf()) << c.name;
        EXPECT_EQ(e.PlayerId(), "bob");
    }
}

TEST_F(SquadPreviews, ATapOnAnotherMemberOpensTheMenuWithAnInviteOnlyForNonFriends) {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    auto& links = UICharacterPreview::S().links;
    std::vector<std::string> opened;
    std::vector<std::string> friends;
    // The links hold opened and friends by reference, so the taps must happen while this test's
    // locals exist. Adding to friends later changes the answer without setting the link again.
    links.openProfile = [&](const std::string& id, Engine::Transform*) { opened.push_back(id); };
    links.sendFriendInvite = [](const std::string&) {};
    links.isFriend = [&](const std::string& id) { return std::find(friends.begin(), friends.end(), id) != friends.end(); };
    auto entries = [] {
        int n = 0;
        if (auto* panel = PlayerContextActionPanel::Current()) {
            // The conditional applies to the whole && expression, so an empty slot or an inactive
            // button adds 0. Without an open menu the result is 0 as well.
            for (const auto& b : panel->buttons) n += b && b->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    };
    Lobby::PlayerPublicInfo info;
    UICharacterPreview& e = *elements[1];

    info.Id = "ME";  // the local player, whatever the case
    e.SetMember(info, true, SquadInfo{}, 0, "Archer");
    e.U_ClickOnPlayer();
    EXPECT_EQ(PlayerContextActionPanel::Current(), nullptr);

    info.Id = "bob";
    e.SetMember(info, true, SquadInfo{}, 0, "Archer");
    e.U_ClickOnPlayer();
    ASSERT_NE(PlayerContextActionPanel::Current(), nullptr);
    // The profile and the invite. The first button is the profile, as the click on it shows.
    EXPECT_EQ(entries(), 2);
    PlayerContextActionPanel::Current()->buttons[0]->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"bob"});

    // Closes the old menu so that the next count comes from a newly opened one. The friendship is
    // asked at the tap, so no second SetMember is needed for the invite to disappear.
    PlayerContextActionPanel::Hide();
    friends.push_back("bob");
    e.U_ClickOnPlayer();
    EXPECT_EQ(entries(), 1);
}

}  // namespace
