/*
 * Tests the chat as the player sees it, in the clans window's chat view and in the separate panel
 * beside it. Each test fills the store, opens the window on a clan built from a server reply, and
 * reads the result from the displayed list, the description text or the requests sent. The clan
 * must be applied before the window opens, since that decides which view it starts in. What is
 * shown is not simply what is stored: a redraw sorts the entries, leaves out join requests that no
 * longer apply and recounts the unread ones.
 */
#include "ClansFixture.h"
#include "bootstrap/ModuleList.h"
#include "net/AuthorizationState.h"
#include "platform/engine/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ToolkitComponents.h"
#include "social/chat/ChatMessageWrapGridCell.h"
#include "social/chat/ClanChatController.h"
#include "social/chat/ClanChatWindow.h"
#include "ui/BackSystem.h"
#include "social/chat/ClanLocalStore.h"
#include "social/chat/ClanMessageItem.h"
#include "social/chat/ClanTextMessageElementView.h"
#include "social/clans/ClanCurrentWindow.h"
#include "social/clans/ClansMainWindow.h"

using Engine::Json;
using Quillory::Chat::ClanChatWindow;
using Quillory::Chat::ClanLocalStore;
using Quillory::Chat::ClanServiceMessage;
using Quillory::Chat::ClanTextMessage;
using Quillory::Clans::ClansMainWindow;
using State = Quillory::Clans::ClanWindowState;

namespace {

// In seconds, like the message times; the wall clock takes milliseconds, hence the factor of 1000
// in the fixture.
constexpr int64_t kNow = 1'700'000'000;

// The clans window with its chat view, for a player in clan "77" whose role the test picks; the
// clock stands at kNow.
class ClanChatWindowTest : public ClansFixture {
protected:
    // The component types are registered and the clans controller exists before any window opens,
    // so that the template's components can be created and find it.
    ClanChatWindowTest() {
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Bootstrap::RegisterModuleTypes(tw.world().Registry());
        Quillory::Clans::ClansController::EnsureInstance();
        Quillory::AuthorizationState::Current().EnterAuthorized();
        tw.world().Get<Engine::WallClock>().utcNowUnixMs = [] { return kNow * 1000; };
    }
    // The player's clan with its incoming join requests, then the window on its chat view.
    ClanChatWindow& OpenChat(int32_t role, Json requests = Json::array()) {
        // Role 0 is a plain member and 1 is a role that may see join requests. The second member
        // gives the clan someone else who can write.
        const Json reply = ServerClan(Json::array({Member(kMe, role), Member("p2", 0)}),
                                      Json{{"clan_incoming_requests", std::move(requests)}});
        Quillory::Clans::FullServerClan parser;
        Quillory::Clans::ClansController::Instance()->ApplyClanUpdate(&reply, &parser);
        ClansMainWindow::Open();
        auto* window = ClansMainWindow::Instance();
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window->State(), State::CurrentClan);
        // The chat is reached from the clan's page as a player would reach it, so the state is
        // checked before and after the click.
        window->clanWindow->OnChatClick();
        EXPECT_EQ(window->State(), State::Chat);
        return *dynamic_cast<ClanChatWindow*>(window->chatWindow.Get());
    }
    static std::shared_ptr<ClanTextMessage> Text(double time, const std::string& sender, const std::string& text,
                                                 bool read) {
        return std::make_shared<ClanTextMessage>(time, sender, sender + "-name", text, false, read);
    }
    static std::shared_ptr<ClanServiceMessage> Request(double time, const std::string& target) {
        // There is no sender: the person asking to join is the target, and that id is what is
        // compared with the clan's open requests.
        return std::make_shared<ClanServiceMessage>(time, std::nullopt, std::nullopt, target, target + "-name", "hi", 99,
                                                    false);
    }
    ClanLocalStore& store = ClanLocalStore::Instance();
};

TEST_F(ClanChatWindowTest, RedrawSortsNewestFirstDropsAnsweredRequestsAndRecountsTheUnread) {
    // The times are deliberately out of display order. By age the entries are 90, 60, 50 and 30
    // seconds old, and the pending one lies ahead of the clock.
    store.Messages() = {Text(kNow - 90, "p2", "[ff0000]old[-]", true), Text(kNow - 30, "p2", "new", false)};
    store.ServiceMessages() = {Request(kNow - 60, "p3"), Request(kNow - 50, "p4")};
    // A stamp far in the future puts the pending message on top, and its age reads as "Now".
    store.PendingMessages() = {Text(kNow + 10'000'000, kMe, "mine", true)};
    // The reply names p3 alone, so of the five entries in the store p4's request is left out and
    // four are shown.
    auto& chat = OpenChat(1, Json::array({Json{{"id", "p3"}, {"name", "Cy"}, {"message", "let me in"}}}));
    // p4's request was answered already (the clan no longer holds it).
    const auto& shown = chat.Displayed();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->TextMessage, "mine");
    EXPECT_EQ(shown[1]->TextMessage, "new");
    // The displayed entry keeps its mark-up; it is removed when the line is written out, as the
    // description below shows.
    EXPECT_EQ(shown[3]->TextMessage, "[ff0000]old[-]");
    EXPECT_EQ(store.UnreadCount(), 2);  // "new" and p3's request
    const std::string text = chat.Describe();
    EXPECT_NE(text.find("You ("), std::string::npos) << text;
    EXPECT_NE(text.find(", Now): mine"), std::string::npos) << text;  // the pending one
    // Taken from the same function the view uses, so the check does not depend on the wording of
    // the current language.
    const std::string minute = Quillory::Chat::ClanTextMessageElementView::AgeText(kNow - 90, kNow);
    EXPECT_NE(text.find(", " + minute + "): old"), std::string::npos) << text;
    EXPECT_NE(text.find("): old"), std::string::npos) << text;  // mark-up removed
    EXPECT_NE(text.find("request: "), std::string::npos) << text;
    // A plain member never sees join requests.
    ClansMainWindow::CloseClick();
    // Set to zero so that the 1 below can come only from the recount on reopening.
    store.SetUnreadCount(0);
    auto& member = OpenChat(0, Json::array({Json{{"id", "p3"}, {"name", "Cy"}, {"message", "let me in"}}}));
    EXPECT_EQ(member.Displayed().size(), 3u);
    // "new" is still unread, and p3's request no longer counts because the member cannot see it.
    EXPECT_EQ(store.UnreadCount(), 1);
}

TEST_F(ClanChatWindowTest, TheRequestLineAcceptsAndDeclinesAndTheInputSendsOnSubmitOrClearsWhenRefused) {
    store.ServiceMessages() = {Request(kNow - 60, "p3")};
    auto& chat = OpenChat(1, Json::array({Json{{"id", "p3"}, {"name", "Cy"}, {"message", "let me in"}}}));
    // The grid's views can be inactive, and an active item shows either a text or a request line.
    // Both flags are therefore checked to find the one request on display.
    Quillory::Chat::ClanServiceMessageElementView* request = nullptr;
    for (auto* view : chat.chatWrapGrid->Views()) {
        auto* item = dynamic_cast<Quillory::Chat::ClanMessageItem*>(view);
        if (item && item->gameObject()->activeSelf() && item->requestMessage->gameObject()->activeSelf())
            request = item->requestMessage.Get();
    }
    ASSERT_NE(request, nullptr);
    request->U_AcceptClicked();
    ASSERT_EQ(Sent("accept_request_to_join_clan"), 1u);
    // The person addressed is the target of the request.
    EXPECT_EQ(Last("accept_request_to_join_clan")["receiver_id"], "p3");
    // The line still reacts after the acceptance, because the list is not redrawn by the click.
    request->U_DeclineClicked();
    ASSERT_EQ(Sent("reject_request_to_join_clan"), 1u);
    // The answered request goes at the next redraw, though the store still holds it.
    chat.Redraw();
    EXPECT_TRUE(chat.Displayed().empty());
    EXPECT_EQ(store.ServiceMessages().size(), 1u);

    auto* input = chat.chatInput.Get();
    // One character over the limit. This view empties the input even when the text is refused,
    // whereas the older panel keeps it.
    input->SetValue(std::string(51, 'a'));
    input->Submit();
    EXPECT_EQ(input->value(), "");
    EXPECT_TRUE(store.PendingMessages().empty());
    // Leaving the field with text in it sends the text.
    input->Select();
    input->SetValue("  meow ");
    input->Unselect();
    EXPECT_EQ(input->value(), "");
    ASSERT_EQ(store.PendingMessages().size(), 1u);
    EXPECT_EQ(store.PendingMessages()[0]->TextMessage, "meow");
    // The pending message alone: the answered request does not come back with this redraw.
    ASSERT_EQ(chat.Displayed().size(), 1u);
    EXPECT_EQ(chat.Displayed()[0]->TextMessage, "meow");
    // Back returns to the clan's page.
    chat.U_Back();
    EXPECT_EQ(ClansMainWindow::Instance()->State(), State::CurrentClan);
}

// The older panel beside the window, opened from the clans window's template: its tabs, the smile
// panel, the send button following the input, the back registration, and what it sends.
TEST_F(ClanChatWindowTest, TheOlderPanelSwitchesTabsAndSendsTheTextOrElseThePreset) {
    using Quillory::Chat::ClanChatController;
    OpenChat(1);
    // The panel is part of the window's template but starts inactive, so it has to be found by
    // name and switched on.
    auto* go = ClansMainWindow::Instance()->transform()->Find("ChatPanel");
    ASSERT_NE(go, nullptr);
    go->gameObject()->SetActive(true);
    // Gives the panel a few frames to start; its instance and the private chat object are looked
    // up only after that.
    tw.Step(3);
    auto* panel = ClanChatController::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->ScrollPanel(), nullptr);
    EXPECT_NE(go->Find("Chats/PrivateClanChat"), nullptr) << "the private chat object is made at start";
    EXPECT_TRUE(panel->ClanTabSelected());
    EXPECT_TRUE(panel->_generalChatGo->activeSelf());
    // Switching tabs swaps the general chat object and the selected and unselected looks of both
    // buttons, so one call changes several objects together.
    panel->OpenPrivateChat();
    EXPECT_FALSE(panel->_generalChatGo->activeSelf());
    EXPECT_TRUE(panel->_clanPrivateChatButtonSelectedGo->activeSelf());
    EXPECT_FALSE(panel->_clanPrivateChatButtonNotSelectedGo->activeSelf());
    EXPECT_FALSE(panel->_clanChatButtonSelectedGo->activeSelf());
    panel->OpenGeneralChat();
    EXPECT_TRUE(panel->_clanChatButtonSelectedGo->activeSelf());
    EXPECT_NE(Quillory::UI::BackSystem::Instance()->ToString().find("Clan Chat"), std::string::npos);

    auto* input = panel->chatInput.Get();
    // Filled first, so that emptying it is a real change for the button to react to.
    input->SetValue("a");
    input->SetValue("");
    EXPECT_FALSE(panel->chatSendButton->isEnabled());
    input->SetValue(std::string(51, 'a'));
    // The button follows whether there is text, not whether the text is acceptable: 51 characters
    // enable it although a plain send would refuse them.
    EXPECT_TRUE(panel->chatSendButton->isEnabled());
    panel->U_ToggleSmiles();
    EXPECT_TRUE(panel->_panelSmiles->activeSelf());
    // Too long without a preset: nothing sent, the input kept, the smiles stay open.
    panel->SendChatMessage(input->value(), "");
    EXPECT_TRUE(store.PendingMessages().empty());
    EXPECT_TRUE(panel->SmilesOpen());
    // With a preset the long text goes, the input empties, the smiles close.
    panel->SendChatMessage(input->value(), "l_s_c_1");
    ASSERT_EQ(store.PendingMessages().size(), 1u);
    // The typed text wins over the preset, and a preset being given lifts the length limit.
    EXPECT_EQ(store.PendingMessages()[0]->TextMessage, std::string(51, 'a'));
    EXPECT_FALSE(store.PendingMessages()[0]->HasRead);
    EXPECT_EQ(input->value(), "");
    EXPECT_FALSE(panel->SmilesOpen());
    // No text: the preset as it stands; the input's own send trims.
    panel->SendChatMessage("   ", "l_s_c_1");
    // Three spaces count as no text, so the preset is sent in their place.
    ASSERT_EQ(store.PendingMessages().size(), 2u);
    EXPECT_EQ(store.PendingMessages()[1]->TextMessage, "l_s_c_1");
    input->SetValue("  purr ");
    // The path of the send button reads the input itself and passes no preset, so the usual
    // trimming turns "  purr " into "purr".
    panel->HandleSendMesssage();
    ASSERT_EQ(store.PendingMessages().size(), 3u);
    EXPECT_EQ(store.PendingMessages()[2]->TextMessage, "purr");
    EXPECT_EQ(input->value(), "");
    // Hiding both deactivates the panel and takes its entry off the back system; otherwise the
    // back key would still be aimed at a hidden panel.
    panel->U_Hide();
    EXPECT_FALSE(go->gameObject()->activeSelf());
    EXPECT_EQ(Quillory::UI::BackSystem::Instance()->ToString().find("\"Clan Chat\""), std::string::npos);
}

TEST(ClanChatAgeText, DaysRoundHoursAndMinutesShowAndUnderAMinuteOrAheadReadsNow) {
    using Quillory::Chat::ClanTextMessageElementView;
    // 59 seconds is the last whole second that still reads as now; 90 seconds already shows an
    // age.
    EXPECT_EQ(ClanTextMessageElementView::AgeText(kNow - 59, kNow), "Now");
    // A time ahead of the clock is not shown as a negative age, which is the case for pending
    // messages.
    EXPECT_EQ(ClanTextMessageElementView::AgeText(kNow + 100, kNow), "Now");
    EXPECT_NE(ClanTextMessageElementView::AgeText(kNow - 90, kNow), "Now");
    // 100,000 seconds is one day, 3 hours, 46 minutes and 40 seconds. Rounded to days it gives the
    // same text as exactly 86,400 seconds.
    EXPECT_EQ(ClanTextMessageElementView::AgeText(kNow - 100'000, kNow),
              ClanTextMessageElementView::AgeText(kNow - 86'400, kNow));  // one day either way
}

}  // namespace
