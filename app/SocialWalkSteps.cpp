/*
 * Checks and operates the clan and friends windows of the lobby walk, with steps that involve a
 * second client. RunSocialStep hands four actions to their own methods and treats the remaining
 * case as a wait for a state of the clans window. Other clients are addressed by a short name,
 * whose player id is read from shared_ under that name plus ".id". Steps that tap keep their
 * progress in st.phase and wait in later calls for the effect, while the others compare what is
 * shown with what the step asks for.
 */
#include "LobbyWalk.h"

#include <string>

#include "net/storage/PrefsStorage.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanWindowState.h"
#include "social/clans/ClansController.h"
#include "social/friends/FriendsWindowController.h"
#include "social/clans/ClansMainWindow.h"
#include "social/chat/ClanMessageItem.h"
#include "social/clans/Clan.h"
#include "social/clans/ClanMemberWrapGridItem.h"
#include "platform/localisation/Localization.h"
#include "core/tools/NicknameText.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Quillory::Clans::ClansController;
using Quillory::Clans::ClansMainWindow;
using Quillory::Clans::ClanWindowState;
using Quillory::Clans::ClanWindowStateName;

// Turns a state's name from the step into the enum value by comparing it with the name of each
// value from 0 to Chat. This relies on the values being consecutive and Chat being the highest; a
// state placed after it would not be found.
std::optional<ClanWindowState> StateNamed(const std::string& name) {
    for (int32_t s = 0; s <= static_cast<int32_t>(ClanWindowState::Chat); ++s) {
        const auto state = static_cast<ClanWindowState>(s);
        if (ClanWindowStateName(state) == name) return state;
    }
    return std::nullopt;
}

}  // namespace

// This list and the dispatch in RunSocialStep belong together. A new action needs its name here
// and a branch there, or it would be handled as clansWindow.
bool LobbyWalk::IsSocialAction(const std::string& action) {
    return action == "clansWindow" || action == "friendsWindow" || action == "clanChatAccept" ||
           action == "clanMemberMenu" || action == "clanRole";
}

// Waits until the clans window shows the step's state (and, with "shows", a text in it), then prints it.
bool LobbyWalk::RunSocialStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    // The specific actions return first, so the rest of this method is the clansWindow step
    // without testing for its name.
    if (step["do"] == "friendsWindow") return FriendsWindowStep(step, st, verdict);
    if (step["do"] == "clanChatAccept") return ClanChatAcceptStep(step, st, verdict);
    if (step["do"] == "clanMemberMenu") return ClanMemberMenuStep(step, st, verdict);
    if (step["do"] == "clanRole") return ClanRoleStep(step, st, verdict);
    const auto* window = ClansMainWindow::Instance();
    if (!window || !ClansMainWindow::IsOpen()) {
        st.pending = "the clans window is not open";
        return false;
    }
    const std::string wanted = step.value("state", std::string());
    const auto state = StateNamed(wanted);
    if (!state) {
        // Returns true because waiting cannot make a misspelt name valid; the verdict carries the
        // name that was not recognised.
        verdict = "unknown clans window state " + wanted;
        return true;
    }
    const std::string shown = window->Describe();
    const std::string text = step.value("shows", std::string());
    // The state must match, and a given text must occur somewhere in the window's description. It
    // is a plain substring search, so "12" is also found in "120". Until both hold, the
    // description becomes the waiting message.
    if (window->State() != *state || (!text.empty() && shown.find(text) == std::string::npos)) {
        st.pending = "the clans window shows " + shown;
        return false;
    }
    std::string cache;
    // "cache": true also prints what the device keeps of the player's clan.
    if (step.value("cache", false)) {
        // The key is built from the local player's id, so the text printed is the cache entry of
        // this player.
        cache = "; the clan cache holds " + Quillory::PrefsStorage::Instance().GetStringOrEmpty(
                                                 ClansController::CacheKey(Quillory::MyPlayerInfo::PlayerId()));
    }
    verdict = "passed (" + shown + cache + ")";
    return true;
}

// A leader taps the accept of another client's join request in the clan chat, and waits for the
// clan to count the new member.
bool LobbyWalk::ClanChatAcceptStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string other = step.value("other", std::string("B"));
    // For the default client the key is "B.id". The entry must have been stored earlier in the
    // walk, because requests and members are matched by this id.
    const std::string id = shared_[other + ".id"];
    auto* window = ClansMainWindow::Instance();
    // Tested in both phases, so the chat has to stay open until the new member is counted, not
    // just until the tap.
    if (!window || !ClansMainWindow::IsOpen() || window->State() != ClanWindowState::Chat) {
        st.pending = "the clans window does not show the clan chat";
        return false;
    }
    if (st.phase == 0) {
        Engine::GameObject* accept = nullptr;
        for (auto* item : window->gameObject()->GetComponentsInChildren<Quillory::Chat::ClanMessageItem>(false)) {
            auto* request = item->requestMessage.Get();
            // Items without a visible request or without a message are passed over before the
            // sender's id is compared with the other client's.
            if (!request || !request->gameObject()->activeInHierarchy() || !request->Message()) continue;
            if (request->Message()->TargetID != id) continue;
            // The loop does not stop at a match, so if the client has several requests showing,
            // the last one's button is tapped.
            if (auto* t = request->transform()->Find("AcceptButton")) accept = t->gameObject();
        }
        if (!accept) {
            st.pending = "the clan chat shows no join request of client " + other;
            return false;
        }
        // Described before the tap, so that the verdict shows the chat as it was with the request
        // still open.
        st.before = window->Describe();
        std::string why;
        if (!WalkTap(accept, why)) {
            verdict = why;
            return false;
        }
        st.phase = 1;
        return false;
    }
    const auto clan = ClansController::CurrentClan();
    // The tap alone proves nothing; the step passes when the player's clan holds the other
    // client's id. A clan that is not loaded counts as still waiting.
    if (!clan || !clan->MemberById(id)) {
        st.pending = "client " + other + " is not a member yet";
        return false;
    }
    verdict = "passed (tapped accept on client " + other + "'s request in " + st.before + "; the clan has " +
              std::to_string(clan->MembersCount()) + " members)";
    return true;
}

// Taps another client's row on the clan page, then the entry of the menu it opens whose caption is
// the text of the step's key; prints the row and the menu's entries.
bool LobbyWalk::ClanMemberMenuStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    const std::string other = step.value("member", std::string("B"));
    const std::string id = shared_[other + ".id"];
    // The step names a localisation key, and the menu shows translated text, so the key is
    // resolved here and compared with the labels in the current language.
    const std::string caption = Localisation::Localization::Get(step.value("entry", std::string()));
    auto* window = ClansMainWindow::Instance();
    if (!window || !ClansMainWindow::IsOpen() || window->State() != ClanWindowState::CurrentClan) {
        st.pending = "the clans window does not show a clan's page";
        return false;
    }
    std::string why;
    if (st.phase == 0) {
        for (auto* item : window->gameObject()->GetComponentsInChildren<Quillory::Clans::ClanMemberWrapGridItem>(false)) {
            // Rows without a member are skipped, and the id is compared rather than the name shown
            // in the row.
            if (!item->Member() || item->Member()->Id.value_or("") != id) continue;
            Engine::GameObject* button = item->actionButton.Get();
            // A row that cannot be tapped yet is a wait: the phase stays 0 and the row is searched
            // for again in the next call.
            if (!button || !WalkTap(button, why)) {
                st.pending = "the row of client " + other + " cannot be tapped: " + why;
                return false;
            }
            st.before = item->Describe();
            st.phase = 1;
            return false;
        }
        st.pending = "the clan page shows no row of client " + other;
        return false;
    }
    auto* panel = PlayerContextActionPanel::Current();
    // Phase 2 must be handled before the test for an open menu below, because here the closed menu
    // is the wanted result and there it is what the step waits on.
    if (st.phase == 2) {
        // The entry's tap lands a frame later, and the menu closes with it.
        if (panel && panel->gameObject()->activeInHierarchy()) {
            st.pending = "the menu's entry has not been taken";
            return false;
        }
        verdict = st.before;
        return true;
    }
    if (!panel || !panel->gameObject()->activeInHierarchy()) {
        st.pending = "the row's tap opened no menu";
        return false;
    }
    std::string entries;
    Engine::GameObject* target = nullptr;
    for (size_t i = 0; i < panel->buttons.size(); ++i) {
        auto* button = panel->buttons[i].Get();
        if (!button || !button->gameObject()->activeSelf()) continue;
        // Labels are matched to buttons by index. A button without a label gets an empty text
        // instead of a read past the end of the shorter list.
        const auto* label = i < panel->labels.size() ? panel->labels[i].Get() : nullptr;
        const std::string text = label ? label->Text() : std::string();
        entries += (entries.empty() ? "" : ", ") + text;
        // The search goes on after a match so that entries lists the whole visible menu for the
        // verdict.
        if (text == caption) target = button->gameObject();
    }
    if (!target) {
        verdict = "the menu of client " + other + " offers no \"" + caption + "\" (entries: " + entries + ")";
        // The menu is open and lacks the entry, so the step ends here and reports what the menu
        // did offer.
        return true;
    }
    if (!WalkTap(target, why)) {
        st.pending = "the menu's entry cannot be tapped: " + why;
        return false;
    }
    // Up to here st.before held the row's description; now it is wrapped into the finished
    // verdict. Phase 2 returns it unchanged, as the menu can no longer be read by then.
    st.before = "passed (tapped \"" + caption + "\" in the menu of row " + st.before + "; entries: " + entries + ")";
    st.phase = 2;
    return false;
}

// Waits until the player's clan gives another client the step's role, then prints the member.
bool LobbyWalk::ClanRoleStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string other = step.value("member", std::string("B"));
    const std::string id = shared_[other + ".id"];
    const std::string wanted = step.value("role", std::string());
    const auto clan = ClansController::CurrentClan();
    const auto* member = clan ? clan->MemberById(id) : nullptr;
    // A missing clan and a client missing from it both read as "no member", which lets the waiting
    // message say something in either case.
    const std::string role = member ? member->RoleLabel() : std::string("no member");
    if (role != wanted) {
        st.pending = "client " + other + " is " + role + " in the player's clan";
        return false;
    }
    // The clan's name may carry markup, which is removed so that the verdict stays plain text.
    verdict = "passed (client " + other + " is " + role + " in " + Quillory::NicknameText::StripMarkup(clan->Name()) +
              ", " + std::to_string(clan->OfficersCount()) + " officer(s))";
    return true;
}

// Waits until the friends window shows a text (the tab's name by default), then prints the tab's rows.
bool LobbyWalk::FriendsWindowStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using Quillory::Friends::FriendsWindowController;
    const auto* window = FriendsWindowController::Instance();
    if (!window || !FriendsWindowController::IsShown()) {
        st.pending = "the friends window is not shown";
        return false;
    }
    const std::string shown = window->Describe();
    const std::string text = step.value("shows", std::string());
    // Searches for the text anywhere in the window's description. Without "shows" the text is
    // empty, and find reports that at position 0, so an open window is enough.
    if (shown.find(text) == std::string::npos) {
        st.pending = "the friends window shows " + shown;
        return false;
    }
    verdict = "passed (" + shown + ")";
    return true;
}
