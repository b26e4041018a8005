/*
 * Ends a match by showing the result and score table, or by going straight to the reward step.
 * Show is the entry point: it fills missing links, builds and sorts the table, and stores the
 * result and rewards that OkButtonClick later hands to the reward window. The reward, window and
 * disconnect steps are reached through replaceable callbacks in links, with world-wide defaults.
 */
#include "modes/hud/GemsGrabMatchResultsUI.h"

#include "core/scene/SceneLoader.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/StatsTableController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

GemsGrabMatchResultsUI::Statics& GemsGrabMatchResultsUI::S() { return Engine::World::Current().Statics<GemsGrabMatchResultsUI>(); }

using Modes::ScoreType;

namespace {
// Takes the fallback only where nothing is set, so a link assigned on this instance wins over the
// default, and filling twice changes nothing.
template <class F>
void Fill(F& mine, const F& fallback) {
    if (!mine) mine = fallback;
}
}  // namespace

void GemsGrabMatchResultsUI::Awake() { FillLinks(); }

// The screen waits inactive in its template, so it may be shown before its Awake ran.
void GemsGrabMatchResultsUI::FillLinks() {
    const Links& d = world()->Statics<GemsGrabMatchResultsUI>().defaults;
    Fill(links.calculateRewards, d.calculateRewards);
    Fill(links.rewardWindowOpen, d.rewardWindowOpen);
    Fill(links.openRewardWindow, d.openRewardWindow);
    Fill(links.disconnect, d.disconnect);
}

// Without a table the place counts as 1. With one, the answer is read from the table, so Show asks
// after adding and sorting the rows.
int32_t GemsGrabMatchResultsUI::LocalPlayerPlace() const {
    const auto* table = statsTable.Get();
    return table ? table->LocalPlayerPlace() : 1;
}

void GemsGrabMatchResultsUI::Show(MatchResult result, const std::string& text, const Gui::Color& colour, bool showTable) {
    FillLinks();
    // A screen that is already active or an open reward window makes Show do nothing, so a
    // repeated call can't add every player to the table a second time. An unset rewardWindowOpen
    // counts as not open.
    if (gameObject()->activeSelf() || (links.rewardWindowOpen && links.rewardWindowOpen())) return;
    // Without the table the screen stays inactive. The rewards and result must be stored before
    // OkButtonClick, which reads both.
    if (!showTable) {
        rewards = links.calculateRewards ? links.calculateRewards(result, 1, LocalPlayerPlace()) : std::any();
        matchResult = result;
        OkButtonClick();
        return;
    }
    gameObject()->SetActive(true);
    if (auto* label = wonTeamLabel.Get()) {
        label->SetText(text);
        label->SetColor(colour);
    }
    auto* mode = Modes::BaseGameModeController::Instance();
    auto* table = statsTable.Get();
    if (table && mode) {
        if (const auto* targets = Match::InGameTargets::Instance()) {
            for (const auto& [id, p] : targets->Players()) {
                auto* e = dynamic_cast<Match::PlayerBaseEntity*>(p);
                // Targets that aren't player entities get no row.
                if (!e) continue;
                const std::string& pid = e->PlayerId();
                table->AddRow(pid, e->Nickname(), mode->GetScore(pid, ScoreType::Kills),
                              mode->GetScore(pid, ScoreType::Deaths), mode->GetScore(pid, ScoreType::GemsPickedUp),
                              mode->GetScore(pid, ScoreType::CommonScore), e->PlayerTeam(), e->IsLocalPlayer());
            }
        }
        table->Sort();
    }
    // The rewards depend on the local player's place, so they are computed after the sort. The 1
    // is the playersPerTeam argument.
    rewards = links.calculateRewards ? links.calculateRewards(result, 1, LocalPlayerPlace()) : std::any();
    matchResult = result;
}

void GemsGrabMatchResultsUI::OkButtonClick() {
    auto* root = InGameUI::Instance();
    // Without an InGameUI the window is opened with a null parent.
    if (links.openRewardWindow) links.openRewardWindow(root ? root->transform() : nullptr, matchResult, LocalPlayerPlace(), rewards);
    ++opened_;
}

void GemsGrabMatchResultsUI::RestartButtonClick() {
    if (auto* mode = Modes::BaseGameModeController::Instance()) mode->SendStartGame();
}

void GemsGrabMatchResultsUI::ExitToLobbyButtonClick() {
    // The disconnect comes before the lobby scene is loaded.
    if (links.disconnect) links.disconnect();
    if (auto* loader = Core::SceneLoader::Instance()) loader->LoadLobby();
}

// Maps a method name to its button handler and returns false for a name this screen doesn't
// handle.
bool GemsGrabMatchResultsUI::InvokeClick(std::string_view method) {
    if (method == "OkButtonClick") {
        OkButtonClick();
    } else if (method == "RestartButtonClick") {
        RestartButtonClick();
    } else if (method == "ExitToLobbyButtonClick") {
        ExitToLobbyButtonClick();
    } else {
        return false;
    }
    return true;
}

void GemsGrabMatchResultsUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GemsGrabMatchResultsUI>("GemsGrabMatchResultsUI")
        .Reference("wonTeamLabel", &GemsGrabMatchResultsUI::wonTeamLabel)
        .Reference("statsTable", &GemsGrabMatchResultsUI::statsTable)
        .Reference("blockerObj", &GemsGrabMatchResultsUI::blockerObj);
}

}  // namespace Quillory::Hud
