#include "LobbyWalk.h"

#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsUI.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace {

using Quillory::Lobby::LeaderboardsUI;

// The shown players list: place, name and score of each row around the local row, the local row marked.
std::string BoardText(const LeaderboardsUI& ui) {
    const auto& shown = ui.ShownPlayers();
    const std::string me = Quillory::MyPlayerInfo::PlayerId();
    std::string rows;
    for (size_t i = 0; i < shown.rows.size(); ++i) {
        const auto& r = shown.rows[i];
        if (!r) continue;
        rows += (rows.empty() ? "" : ", ") + std::to_string(i + 1) + ". " + r->name + " " + std::to_string(r->score) +
                (r->id == me ? " (you)" : "");
    }
    std::string out = "region " + ui.Region() + ", " + std::to_string(shown.rows.size()) + " rows: " + rows;
    if (shown.outOfList && ui.LocalRow()) {
        out += "; you under the list: -- " + ui.LocalRow()->name + " " + std::to_string(ui.LocalRow()->score);
    }
    return out;
}

}  // namespace

bool LobbyWalk::RunProfileStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    if (action == "ownProfile") {
        auto* window = Quillory::Lobby::MyPlayerProfileWindow::Instance();
        if (!window || !Quillory::Lobby::MyPlayerProfileWindow::IsShown()) {
            st.pending = "the own profile is not shown";
            return false;
        }
        verdict = "passed (" + window->Describe() + ")";
        return true;
    }
    if (action == "leaderboards") {
        auto* ui = LeaderboardsUI::Instance();
        if (!ui || !LeaderboardsUI::IsShown()) {
            st.pending = "the leaderboards are not shown";
            return false;
        }
        const auto& local = ui->LocalRow();
        if (!local) {
            st.pending = "the trophies board has not arrived";
            return false;
        }
        bool inList = ui->ShownPlayers().outOfList;
        for (const auto& r : ui->ShownPlayers().rows) inList = inList || r == local;
        if (!inList) {
            verdict = "the trophies board does not show the local row";
            return false;
        }
        verdict = "passed (trophies board, " + BoardText(*ui) + ")";
        return true;
    }
    if (action == "reviewPrompt") {
        verdict = "skipped (the big lobby chest that brings the review prompt stays locked for a new player until enough "
                  "ranked battles; a test opens it and rates five stars)";
        return true;
    }
    return false;
}
