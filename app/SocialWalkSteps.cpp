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

bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Quillory::Clans::ClansController;
using Quillory::Clans::ClansMainWindow;
using Quillory::Clans::ClanWindowState;
using Quillory::Clans::ClanWindowStateName;

std::optional<ClanWindowState> StateNamed(const std::string& name) {
    for (int32_t s = 0; s <= static_cast<int32_t>(ClanWindowState::Chat); ++s) {
        const auto state = static_cast<ClanWindowState>(s);
        if (ClanWindowStateName(state) == name) return state;
    }
    return std::nullopt;
}

}  // namespace

bool LobbyWalk::IsSocialAction(const std::string& action) {
    return action == "clansWindow" || action == "friendsWindow" || action == "clanChatAccept";
}

// Waits until the clans window shows the step's state (and, with "shows", a text in it), then prints it.
bool LobbyWalk::RunSocialStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    if (step["do"] == "friendsWindow") return FriendsWindowStep(step, st, verdict);
    if (step["do"] == "clanChatAccept") return ClanChatAcceptStep(step, st, verdict);
    const auto* window = ClansMainWindow::Instance();
    if (!window || !ClansMainWindow::IsOpen()) {
        st.pending = "the clans window is not open";
        return false;
    }
    const std::string wanted = step.value("state", std::string());
    const auto state = StateNamed(wanted);
    if (!state) {
        verdict = "unknown clans window state " + wanted;
        return true;
    }
    const std::string shown = window->Describe();
    const std::string text = step.value("shows", std::string());
    if (window->State() != *state || (!text.empty() && shown.find(text) == std::string::npos)) {
        st.pending = "the clans window shows " + shown;
        return false;
    }
    std::string cache;
    // "cache": true also prints what the device keeps of the player's clan.
    if (step.value("cache", false)) {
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
    const std::string id = shared_[other + ".id"];
    auto* window = ClansMainWindow::Instance();
    if (!window || !ClansMainWindow::IsOpen() || window->State() != ClanWindowState::Chat) {
        st.pending = "the clans window does not show the clan chat";
        return false;
    }
    if (st.phase == 0) {
        Engine::GameObject* accept = nullptr;
        for (auto* item : window->gameObject()->GetComponentsInChildren<Quillory::Chat::ClanMessageItem>(false)) {
            auto* request = item->requestMessage.Get();
            if (!request || !request->gameObject()->activeInHierarchy() || !request->Message()) continue;
            if (request->Message()->TargetID != id) continue;
            if (auto* t = request->transform()->Find("AcceptButton")) accept = t->gameObject();
        }
        if (!accept) {
            st.pending = "the clan chat shows no join request of client " + other;
            return false;
        }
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
    if (!clan || !clan->MemberById(id)) {
        st.pending = "client " + other + " is not a member yet";
        return false;
    }
    verdict = "passed (tapped accept on client " + other + "'s request in " + st.before + "; the clan has " +
              std::to_string(clan->MembersCount()) + " members)";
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
    if (shown.find(text) == std::string::npos) {
        st.pending = "the friends window shows " + shown;
        return false;
    }
    verdict = "passed (" + shown + ")";
    return true;
}
