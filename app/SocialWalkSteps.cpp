#include "LobbyWalk.h"

#include <string>

#include "net/storage/PrefsStorage.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanWindowState.h"
#include "social/clans/ClansController.h"
#include "social/friends/FriendsWindowController.h"
#include "social/clans/ClansMainWindow.h"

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

bool LobbyWalk::IsSocialAction(const std::string& action) { return action == "clansWindow" || action == "friendsWindow"; }

// Waits until the clans window shows the step's state (and, with "shows", a text in it), then prints it.
bool LobbyWalk::RunSocialStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    if (step["do"] == "friendsWindow") return FriendsWindowStep(step, st, verdict);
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
