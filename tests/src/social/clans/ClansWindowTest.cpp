/*
 * Tests the clans window and the views it switches between, with requests recorded and the
 * server's answers injected by event name. A test opens the window, calls the views' click
 * handlers directly, and then checks the window's state, the number of requests sent under an
 * event name and the message keys collected in shown. A typical exchange is click, check the
 * request, inject the reply, check the view. The controller, the services and the recorded lists
 * are shared through a whole test, so expected counts are cumulative unless the test clears them.
 */
#include <algorithm>
#include <stdexcept>

#include "ClansFixture.h"
#include "bootstrap/ModuleList.h"
#include "net/AuthorizationState.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ToolkitComponents.h"
#include "social/clans/ClanCountrySelectorView.h"
#include "social/clans/ClanCurrentWindow.h"
#include "social/clans/ClanIconSelectorView.h"
#include "social/clans/ClanEditWindow.h"
#include "social/clans/ClanMemberWrapGridItem.h"
#include "social/clans/ClanSearchWindow.h"
#include "social/clans/ClanSearchWrapGridItem.h"
#include "social/clans/ClansMainWindow.h"
#include "social/clans/ClansService.h"
#include "social/clans/NoClanWindow.h"
#include "platform/localisation/Localization.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

using Engine::Json;
using Quillory::Clans::Clan;
using Quillory::Clans::ClanEditWindow;
using Quillory::Clans::ClansMainWindow;
using Quillory::Clans::ClanWindowState;
using State = Quillory::Clans::ClanWindowState;

namespace {

// The clans window made from its template for a signed-in player.
class ClansWindowTest : public ClansFixture {
protected:
    // Component and module types are registered first because the window is built from a template
    // that uses them. The controller and the authorised state must also be there before a test
    // opens the window.
    ClansWindowTest() {
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Bootstrap::RegisterModuleTypes(tw.world().Registry());
        Quillory::Clans::ClansController::EnsureInstance();
        Quillory::AuthorizationState::Current().EnterAuthorized();
    }
    ClansMainWindow& Open() {
        ClansMainWindow::Open();
        auto* window = ClansMainWindow::Instance();
        // If the window could not be made, the error lines logged by the world become test
        // failures, so the cause appears in the test output.
        if (!window) {
            for (const auto& line : tw.Lines(Engine::LogType::Error)) ADD_FAILURE() << line;
        }
        if (window) {
            // The tests reach straight through these four links, so a broken binding is reported
            // here and not at some later click.
            EXPECT_TRUE(window->noClanWindow && window->editWindow && window->searchWindow && window->clanWindow);
        }
        return *window;
    }
    // Builds a clan as the lists carry it: the core alone, with the number of members in
    // members_cnt instead of a member list. ShortClan("2", 90) is a clan named C2 with 90 trophies
    // and 3 of 25 members.
    static Json ShortClan(const std::string& id, int32_t trophies, int32_t type = 1, int32_t members = 3) {
        return Json{{"clan_core",
                     {{"id", id}, {"name", "C" + id}, {"creator_id", "x"}, {"limit", 25}, {"type", type},
                      {"scores", trophies}, {"members_cnt", members}}}};
    }
    // Suggestions and search results both arrive as an array under "data".
    void Found(const std::string& event, Json clans) { Reply(event, Json{{"data", std::move(clans)}}); }
    // Edit and Search go through the current instance, so the window must have been opened first.
    ClanEditWindow& Edit() { return *ClansMainWindow::Instance()->editWindow.Get(); }
    Quillory::Clans::ClanSearchWindow& Search() { return *ClansMainWindow::Instance()->searchWindow.Get(); }
    // Rows are found by name and numbered from 1, so the first result is Row1. Gives null when the
    // list has no such row.
    Engine::GameObject* Row(Engine::GameObject* list, int32_t i) {
        auto* t = list->transform()->Find("Row" + std::to_string(i));
        return t ? t->gameObject() : nullptr;
    }
    // The ASSERT leaves only this helper, not the calling test; after a missing row the test goes
    // on and its next checks fail too.
    void TapRow(Engine::GameObject* list, int32_t i) {
        auto* row = Row(list, i);
        ASSERT_NE(row, nullptr);
        row->GetComponent<Quillory::Clans::ClanSearchWrapGridItem>()->OnClick();
    }
    // Setting the value is followed by a submit, as when a player finishes typing, so the form
    // reacts to the text before the next check.
    void Type(Gui::InputField* field, const std::string& text) {
        field->SetValue(text);
        field->Submit();
    }
};

TEST_F(ClansWindowTest, WithoutAClanTheWindowOpensOnTheNoClanViewAndSearchRoundTripsAsTheRulesSay) {
    auto& window = Open();
    EXPECT_EQ(window.State(), State::NoClan);
    EXPECT_EQ(Sent("get_full_clan"), 1u);  // once at creation
    EXPECT_EQ(Sent("get_possible_clans"), 1u);
    // Suggestions: equal trophies keep the server order, positions without gaps.
    Found("get_possible_clans", Json::array({ShortClan("1", 50), ShortClan("2", 90), ShortClan("3", 50)}));
    // With 90, C2 moves to the front; C1 and C3 tie at 50 and stay as received, yet take places 2
    // and 3 instead of sharing one. The 3/25 is members_cnt over limit.
    EXPECT_EQ(window.noClanWindow->Describe(),
              "suggestions: 1. C2 90 trophies, 3/25; 2. C1 50 trophies, 3/25; 3. C3 50 trophies, 3/25");

    window.noClanWindow->OnSearchClick();
    EXPECT_EQ(window.State(), State::SearchClan);
    Type(Search().searchInput.Get(), "cats");
    EXPECT_TRUE(Search().searchButton->isEnabled());
    Search().OnSearchClick();
    ASSERT_EQ(Sent("get_clan_info_by_param"), 1u);
    Found("get_clan_info_by_param", Json::array());
    EXPECT_TRUE(Search().clansNotFound->activeSelf());
    // An empty input recalls the last text and sends nothing.
    Search().searchInput->SetValue("", false);
    Search().OnSearchClick();
    EXPECT_EQ(Search().searchInput->value(), "cats");
    EXPECT_EQ(Sent("get_clan_info_by_param"), 1u);
    // The click before only put "cats" back into the field, so a second one is needed to search.
    Search().OnSearchClick();
    Found("get_clan_info_by_param", Json::array({ShortClan("5", 10)}));
    EXPECT_FALSE(Search().clansNotFound->activeSelf());

    // Search -> a foreign page -> back returns to the search.
    TapRow(Search().searchWrapGrid.Get(), 1);
    EXPECT_EQ(window.State(), State::CurrentClan);
    // A search result holds just the core, so opening a foreign clan asks the server for its
    // details.
    EXPECT_EQ(Sent("get_clan_info"), 1u);
    window.clanWindow->OnBackClick();
    EXPECT_EQ(window.State(), State::SearchClan);
    // Coming back empties the list; the next choice from the search closes the window instead.
    EXPECT_EQ(Search().Describe(), "search \"cats\": no results");
    Type(Search().searchInput.Get(), "cats");
    Search().OnSearchClick();
    Found("get_clan_info_by_param", Json::array({ShortClan("5", 10)}));
    TapRow(Search().searchWrapGrid.Get(), 1);
    EXPECT_FALSE(ClansMainWindow::IsOpen());
    EXPECT_EQ(&Open(), &window);  // a second opening only reactivates the window
    // The window object survives closing, but its navigation starts afresh: it is back on the
    // no-clan view, and the tap on a result further down opens the page again instead of closing
    // the window.
    EXPECT_EQ(window.State(), State::NoClan);
    EXPECT_EQ(Sent("get_full_clan"), 1u);
    window.noClanWindow->OnSearchClick();
    Type(Search().searchInput.Get(), "cats");
    Search().OnSearchClick();
    Found("get_clan_info_by_param", Json::array({ShortClan("5", 10)}));
    TapRow(Search().searchWrapGrid.Get(), 1);
    EXPECT_EQ(window.State(), State::CurrentClan);
    EXPECT_TRUE(ClansMainWindow::IsOpen());
}

TEST_F(ClansWindowTest, APlayerWithAClanSeesItsPageWithNoWayBackAndLosesItOnRemovedClan) {
    // Applied before the window opens, because the first view is chosen by whether the controller
    // has a current clan.
    FullServerClanApply();
    auto& window = Open();
    EXPECT_EQ(window.State(), State::CurrentClan);
    EXPECT_EQ(Sent("get_clan_info"), 0u);  // the own clan is not fetched again
    EXPECT_NE(window.clanWindow->Describe().find("own-clan buttons, leader buttons"), std::string::npos);
    // Settings -> the edit form; leaving it for the page after saving does not come back to it.
    window.clanWindow->OnSettingsClick();
    EXPECT_EQ(window.State(), State::CreateEditClan);
    EXPECT_EQ(Edit().Mode(), ClanEditWindow::OpenMode::edit);
    ClansMainWindow::ShowHome();
    // For a player with a clan, home is the clan's page; without one it is the no-clan view. Going
    // back from home has nowhere to lead and closes the window.
    EXPECT_EQ(window.State(), State::CurrentClan);
    ClansMainWindow::GoBack();
    EXPECT_FALSE(ClansMainWindow::IsOpen());

    Open();
    // 77 is the id of the clan applied by the fixture. It comes as a number here, although clan
    // ids are strings in the clan data.
    const Json removed{{"removed_clan", 77}};
    // Fired with no request behind it, as a message the server sends by itself. The open window
    // must leave the clan page without a click.
    Quillory::WebSocketCallbacks::Fire("change_clan_state", &removed, {}, {});
    EXPECT_EQ(window.State(), State::NoClan);
    EXPECT_EQ(Quillory::Clans::ClansController::CurrentClan(), nullptr);
    // A state without a view (the choosers and the chat now have theirs) is refused.
    EXPECT_THROW(ClansMainWindow::GoToState(State::None, nullptr, false), std::logic_error);
}

TEST_F(ClansWindowTest, TheEditFormStepsWrapAndChecksItsConfirm) {
    Open();
    ClansMainWindow::GoToState(State::CreateEditClan, nullptr, false);
    auto& edit = Edit();
    EXPECT_EQ(edit.Mode(), ClanEditWindow::OpenMode::create);
    const auto& steps = ClanEditWindow::TrophySteps();
    // The value must be one of the trophy steps: the loop goes forward, wrapping at the end, until
    // it meets it.
    auto stepTo = [&](int32_t value) {
        while (edit.Working().MinimumRank() != value) edit.OnNextTrophies();
    };
    // The three pairs cover the different moves: a step of 500, a step of 1000 above 10000, and
    // the wrap from the highest value to 0.
    for (const auto& [from, next] : std::vector<std::pair<int32_t, int32_t>>{{3000, 3500}, {10000, 11000}, {25000, 0}}) {
        stepTo(from);
        edit.OnNextTrophies();
        EXPECT_EQ(edit.Working().MinimumRank(), next) << from;
    }
    // The last pair left the form at 0, so one step back must wrap the other way, to 25000.
    edit.OnPreviousTrophies();
    EXPECT_EQ(edit.Working().MinimumRank(), 25000);
    EXPECT_EQ(steps.size(), 45u);
    EXPECT_EQ(edit.Working().Type(), Clan::ClanType::Public);
    // Public is the first type and Invites the last, so one step back wraps to the end and one
    // step forward wraps to the start.
    edit.OnPreviousType();
    EXPECT_EQ(edit.Working().Type(), Clan::ClanType::Invites);
    edit.OnNextType();
    EXPECT_EQ(edit.Working().Type(), Clan::ClanType::Public);

    auto* create = edit.createBtn->button();
    EXPECT_FALSE(create->isEnabled());
    Type(edit.nameInput.Get(), "  ");
    EXPECT_TRUE(create->isEnabled());  // spaces are a name
    Type(edit.nameInput.Get(), "");
    EXPECT_FALSE(create->isEnabled());
    // Called directly, past the disabled button, to show that the confirm handler checks the name
    // itself and sends nothing without one.
    edit.OnConfirmClick();
    EXPECT_EQ(Sent("create_clan"), 0u);
    Type(edit.nameInput.Get(), "Walkers");
    edit.OnConfirmClick();
    ASSERT_EQ(Sent("create_clan"), 1u);
    // No slogan was typed, so the request carries the default text of the form.
    EXPECT_EQ(Last("create_clan")["slogan"], "Welcome to our clan!");
    // The form stays busy from the request until a reply comes or the guard time runs out.
    EXPECT_TRUE(edit.Busy());
}

TEST_F(ClansWindowTest, ChoosingALogoThenACountryKeepsTheTypedNameAndBackFromAChooserReturnsToTheForm) {
    auto& window = Open();
    window.noClanWindow->OnCreateClick();
    ASSERT_EQ(window.State(), State::CreateEditClan);
    Type(Edit().nameInput.Get(), "Paws");
    Edit().OnLogoClick();
    ASSERT_EQ(window.State(), State::SelectLogo);
    // The window holds the choosers under a more general type, so the cast also checks that the
    // right view was bound.
    auto* logos = dynamic_cast<Quillory::Clans::ClanIconSelectorView*>(window.logoWindow.Get());
    ASSERT_NE(logos, nullptr);
    // Choosing index 2 needs at least three logos.
    ASSERT_GT(logos->wrap->transform()->childCount(), 2);
    logos->Choose(2);
    ASSERT_EQ(window.State(), State::CreateEditClan);
    EXPECT_EQ(Edit().Working().LogoIndex(), 2);
    Edit().OnRegionClick();
    ASSERT_EQ(window.State(), State::SelectCountry);
    auto* countries = dynamic_cast<Quillory::Clans::ClanCountrySelectorView*>(window.countryWindow.Get());
    ASSERT_NE(countries, nullptr);
    ASSERT_GT(countries->wrap->transform()->childCount(), 10);
    countries->Choose("DE");
    EXPECT_EQ(Edit().Working().Country, "DE");
    // The form's working copy has to live through both round trips: the country chooser may change
    // Country only, leaving the logo picked before it and the typed name as they were.
    EXPECT_EQ(Edit().Working().LogoIndex(), 2);
    EXPECT_EQ(Edit().nameInput->value(), "Paws");
    // The chooser's back returns to the form with its values.
    Edit().OnLogoClick();
    ClansMainWindow::GoBack();
    EXPECT_EQ(window.State(), State::CreateEditClan);
    EXPECT_EQ(Edit().nameInput->value(), "Paws");
}

TEST_F(ClansWindowTest, AnyReplyStopsTheCreateGuardSoNoFalseTimeOutFollows) {
    Open();
    ClansMainWindow::GoToState(State::CreateEditClan, nullptr, false);
    Type(Edit().nameInput.Get(), "Taken");
    Edit().OnConfirmClick();
    // A refusal is a reply too: it ends the busy state and leaves the form open, with no time-out
    // message to follow.
    Reply("create_clan", Json{{"err_code", 1708}});
    EXPECT_FALSE(Edit().Busy());
    // Runs one second past the guard at 60 steps a second, so a guard that was still running would
    // have fired by now.
    tw.Step(static_cast<int>((ClanEditWindow::kGuardSeconds + 1.0f) * 60));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "key_0646"), 0);
    EXPECT_EQ(ClansMainWindow::Instance()->State(), State::CreateEditClan);
    // Without a reply the guard answers and goes home.
    Edit().OnConfirmClick();
    tw.Step(static_cast<int>((ClanEditWindow::kGuardSeconds + 1.0f) * 60));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "key_0646"), 1);
    EXPECT_EQ(ClansMainWindow::Instance()->State(), State::NoClan);
}

TEST_F(ClansWindowTest, JoinChecksRunInOrderAndSendWhatTheClanTypeAsks) {
    Open();
    auto* page = ClansMainWindow::Instance()->clanWindow.Get();
    // One join attempt: the clan and the player's earlier request go in, and the last message
    // shown and the last event sent are expected out. An empty shown or sent means that nothing of
    // that kind happened.
    struct Case {
        const char* name;
        Clan::ClanType type;
        int32_t members;
        int32_t minimum;
        bool asked;
        std::string shown;
        std::string sent;
    };
    // The rows fix the order of the checks. An Invites clan would normally be asked, but an
    // earlier request answers first, and so does a full clan with 25 of 25 members. A public clan
    // with a minimum of 500 answers with that number and sends nothing. Invites is the one row
    // that both shows a message and sends a request.
    const std::vector<Case> cases = {
        {"asked", Clan::ClanType::Invites, 1, 0, true, "key_0113", ""},
        {"full even for invites", Clan::ClanType::Invites, 25, 0, false, "key_0648", ""},
        {"below the minimum", Clan::ClanType::Public, 1, 500, false, "key_0649 500", ""},
        {"invites", Clan::ClanType::Invites, 1, 0, false, "key_0651", "ask_to_join_clan"},
        {"private", Clan::ClanType::Private, 1, 0, false, "key_0650", ""},
        {"public", Clan::ClanType::Public, 1, 0, false, "", "join_clan"},
    };
    auto& asks = Quillory::Clans::ClansService::Instance().JoinRequests();
    for (const auto& c : cases) {
        auto clan = std::make_shared<Clan>("9", "Nine", "x", 25, c.type);
        clan->SetMembersCount(c.members);
        clan->SetMinimumRank(c.minimum);
        // The clans in the table share the id "9", so the mark left by the first row would
        // otherwise make the later rows look already asked. The two lists are cleared for the same
        // reason.
        asks.ClearAsked();
        if (c.asked) asks.AddAsked("9");
        shown.clear();
        sent.clear();
        page->Enter(clan);
        page->OnJoinClick();
        EXPECT_EQ(shown.empty() ? "" : shown.back(), c.shown) << c.name;
        EXPECT_EQ(sent.empty() ? "" : sent.back().first, c.sent) << c.name;
    }
    // A private clan hides the join button; an asked invites clan reads "key_0113".
    page->Enter(std::make_shared<Clan>("9", "Nine", "x", 25, Clan::ClanType::Private));
    EXPECT_FALSE(page->joinButton->activeSelf());
    asks.AddAsked("9");
    page->Enter(std::make_shared<Clan>("9", "Nine", "x", 25, Clan::ClanType::Invites));
    EXPECT_TRUE(page->joinButton->activeSelf());
    // The label shows the localised text, not the key.
    EXPECT_EQ(page->joinButtonLabel->text(), "Request already sent");
}

TEST_F(ClansWindowTest, MembersRankByTrophiesStablyAndOwnClanInSearchOnlyAnswers) {
    using Quillory::Clans::ClanMember;
    std::vector<Clan::MemberPtr> members;
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int32_t>>{{"a", 5}, {"b", 9}, {"c", 5}}) {
        auto m = std::make_shared<ClanMember>(id, nullptr);
        m->SetTrophiesCount(trophies);
        members.push_back(m);
    }
    // Ranks by trophies, highest first: b has 9 and leads, while a and c tie at 5 and keep their
    // given order. That makes "bac", with c at position 3 instead of sharing position 2.
    const auto ranked = Quillory::Clans::ClanMemberWrapGridItem::Ranked(members);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(*ranked[0].Id + *ranked[1].Id + *ranked[2].Id, "bac");
    EXPECT_EQ(ranked[2].Position, 3);

    FullServerClanApply();
    auto& window = Open();
    window.clanWindow->OnSearchClick();
    Type(Search().searchInput.Get(), "Cats");
    Search().OnSearchClick();
    // 77 is the player's own clan, so the tap brings a message while the search stays open.
    Found("get_clan_info_by_param", Json::array({ShortClan("77", 10)}));
    TapRow(Search().searchWrapGrid.Get(), 1);
    EXPECT_EQ(shown.back(), "key_0706");
    EXPECT_EQ(window.State(), State::SearchClan);
}

}  // namespace

namespace {

TEST_F(ClansWindowTest, TheRoleDialogSkipsTheCurrentRoleAndChecksTheOfficerLimit) {
    using Quillory::Clans::ClanMember;
    FullServerClanApply();
    Open();
    auto member = std::make_shared<ClanMember>(std::string("cat"), nullptr);
    member->SetClanRole(ClanMember::Role::Member);
    ClansMainWindow::OpenRoleChange(member);
    auto* dialog = ClansMainWindow::Instance()->clanWindow->changeRoleWindow.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // The dialog opens on the role the member already has.
    EXPECT_EQ(dialog->Selected(), ClanMember::Role::Member);
    std::vector<ClanMember::Role> seen;
    // From Member the steps go to Admin and to ClanLeader; the third would reach Member, the
    // current role, and moves on to Admin. Admin is therefore selected when the change is
    // confirmed below.
    for (int i = 0; i < 3; ++i) {
        dialog->OnNextClick();
        seen.push_back(dialog->Selected());
    }
    EXPECT_EQ(seen, (std::vector<ClanMember::Role>{ClanMember::Role::Admin, ClanMember::Role::ClanLeader,
                                                    ClanMember::Role::Admin}));
    // No room for another officer: the answer and nothing sent.
    auto clan = Quillory::Clans::ClansController::CurrentClan();
    // This is the controller's own clan object, not a copy, so the new limit and count are what
    // the dialog checks.
    clan->SetLimitClanOfficers(2);
    clan->SetOfficersCount(2);
    dialog->OnChangeClick();
    EXPECT_EQ(shown.back(), "key_0647");
    EXPECT_EQ(Sent("change_clan_role"), 0u);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // With one officer of two there is room. The dialog then closes as soon as the request is
    // sent, before any reply.
    clan->SetOfficersCount(1);
    dialog->OnChangeClick();
    ASSERT_EQ(Sent("change_clan_role"), 1u);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(ClansWindowTest, AFellowMembersMenuFollowsTheRightsAndItsRoleEntryOpensTheDialog) {
    using Quillory::Clans::ClanMember;
    using Item = Quillory::Clans::ClanMemberWrapGridItem;
    using E = Item::MenuEntry;
    using R = ClanMember::Role;
    // One combination of rights: whether the viewer is the creator, both roles, whether the two
    // are not yet friends, and the menu entries expected in order.
    struct Case {
        const char* name;
        bool creator;
        R viewer, member;
        bool notFriend;
        std::vector<E> entries;
    };
    // Profile is in every row, and Friend only where the two are not friends yet. An admin may
    // kick a member but not another admin. The leader role alone adds nothing: changing roles and
    // kicking a fellow admin come with being the creator.
    const Case cases[] = {
        {"a member over a member", false, R::Member, R::Member, true, {E::Friend, E::Profile}},
        {"an admin over a member, already friends", false, R::Admin, R::Member, false, {E::Profile, E::Kick}},
        {"an admin over an admin", false, R::Admin, R::Admin, true, {E::Friend, E::Profile}},
        {"a leader who is not the creator", false, R::ClanLeader, R::Member, false, {E::Profile}},
        {"the creator over an admin", true, R::ClanLeader, R::Admin, true, {E::Friend, E::Profile, E::ChangeRole, E::Kick}},
    };
    for (const auto& c : cases) EXPECT_EQ(Item::MenuEntries(c.creator, c.viewer, c.member, c.notFriend), c.entries) << c.name;

    // The creator's own page: a fellow member's row opens the menu (no friends list bound here, so
    // no friend entry), the role entry opens the dialog on that member; the own row only answers.
    const Json reply{{"clan", {{"clan_core", Core("77", Json{{"creator_id", kMe}, {"limit_clan_officers", 2}})},
                               {"clan_members", Json::array({Member(kMe, 1), Member("cat", 0)})}}}};
    Quillory::Clans::FullServerClan parser;
    Quillory::Clans::ClansController::Instance()->ApplyClanUpdate(&reply, &parser);
    auto& window = Open();
    Item* mine = nullptr;
    Item* cat = nullptr;
    for (auto* item : window.clanWindow->membersWrapGrid->GetComponentsInChildren<Item>()) {
        ASSERT_TRUE(item->Member());
        (item->Member()->Id == std::string(kMe) ? mine : cat) = item;
    }
    ASSERT_TRUE(mine && cat && cat->actionButton);
    cat->OnActionClick();
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    auto* panel = PlayerContextActionPanel::Current();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> captions;
    Gui::Button* roleEntry = nullptr;
    for (size_t i = 0; i < panel->buttons.size(); ++i) {
        // Buttons and labels are parallel lists, so one index serves both. Buttons that are not
        // bound or not active are not part of this menu and are skipped.
        if (!panel->buttons[i] || !panel->buttons[i]->gameObject()->activeSelf()) continue;
        captions.push_back(panel->labels[i]->Text());
        if (captions.back() == Localisation::Localization::Get("key_0230")) roleEntry = panel->buttons[i].Get();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{Localisation::Localization::Get("key_0116"),
                                                  Localisation::Localization::Get("key_0230"),
                                                  Localisation::Localization::Get("key_0231")}));
    ASSERT_NE(roleEntry, nullptr);
    roleEntry->Click();
    auto* dialog = window.clanWindow->changeRoleWindow.Get();
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // Moves off the role the member already has before confirming.
    dialog->OnNextClick();
    dialog->OnChangeClick();
    ASSERT_EQ(Sent("change_clan_role"), 1u);
    // The request must name the member whose row was clicked, which shows that the row, the menu
    // and the dialog passed the same member along.
    EXPECT_NE(Last("change_clan_role").dump().find("\"cat\""), std::string::npos) << Last("change_clan_role").dump();
    mine->OnActionClick();
    EXPECT_EQ(shown.back(), "key_0653");
}

}  // namespace
