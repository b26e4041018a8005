/*
 * Raises the player to the level at which clans open, and checks that the clans leaderboard shows
 * the player's own clan. Both actions wait until the clans controller is ready. The level action
 * grants and verifies within one call, while the board action is polled until the rows have
 * arrived. A settled result returns true, with the verdict's text telling a pass from a failure.
 */
#include "LobbyWalk.h"

#include <string>

#include "lobby/players/LeaderboardsUI.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClansController.h"

namespace {

using Quillory::Clans::ClansController;

constexpr int32_t kLevelItem = 1003;
}  // namespace

bool LobbyWalk::RunClansStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    auto* controller = ClansController::Instance();
    if (!controller || !controller->IsReady()) {
        st.pending = "the clans controller is not ready";
        return false;
    }
    if (action == "clansLevel") {
        // A new player is below the clans level: the walk grants the missing levels.
        const int32_t before = Quillory::Player::MyPlayerInfo::Level();
        // With clans opening at 5 and a player at 2 this is 3. At or above the unlock level it is
        // zero or negative, and no batch is opened.
        const int32_t missing = ClansController::UnlockLevel() - before;
        if (missing > 0) {
            auto& sync = Quillory::ProgressSyncManager::Instance();
            // The grant gets a batch of its own marked Test, which EndChanges must close before
            // the level is read again.
            sync.BeginChanges(Quillory::ProgressOperation::Test);
            Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(kLevelItem, missing), nullptr,
                                                          Quillory::ItemObtainSource::None);
            sync.EndChanges();
        }
        // Read again rather than computed, so the check sees what the grant really did to the
        // player's level.
        const int32_t after = Quillory::Player::MyPlayerInfo::Level();
        if (after < ClansController::UnlockLevel()) {
            verdict = "the level stays " + std::to_string(after) + ", below the clans level";
            return true;
        }
        verdict = "passed (level " + std::to_string(before) + " -> " + std::to_string(after) + "; clans open at " +
                  std::to_string(ClansController::UnlockLevel()) + ")";
        return true;
    }
    if (action == "clansBoard") {
        using Quillory::Lobby::LeaderboardsUI;
        auto* ui = LeaderboardsUI::Instance();
        if (!ui || !LeaderboardsUI::IsShown()) {
            st.pending = "the leaderboards are not shown";
            return false;
        }
        const auto& shown = ui->ShownClans();
        // An empty board is taken as not loaded yet, so the step waits instead of failing.
        if (shown.rows.empty()) {
            st.pending = "the clans board has not arrived";
            return false;
        }
        // Null for a player without a clan; then no row is marked as theirs, and the search for it
        // does not apply.
        const auto own = ClansController::CurrentClan();
        std::string rows;
        bool ownShown = false;
        // The printed place comes from the index, so a null row leaves a gap instead of shifting
        // the others: with the second row null, the text goes from "1." to "3.".
        for (size_t i = 0; i < shown.rows.size(); ++i) {
            const auto& r = shown.rows[i];
            if (!r) continue;
            const bool mine = own && r->id == own->Id();
            ownShown = ownShown || mine;
            rows += (rows.empty() ? "" : ", ") + std::to_string(i + 1) + ". " + r->name + " " + std::to_string(r->score) +
                    " (" + std::to_string(r->members) + " member(s))" + (mine ? " (yours)" : "");
        }
        // Every row has been looked at by now, so a clan still not found is truly absent from the
        // rows shown.
        if (own && !ownShown) {
            verdict = "the clans board does not show the player's clan";
            return true;
        }
        // The number of rows includes null ones, so it can be higher than the number of rows
        // listed.
        verdict = "passed (clans board, region " + ui->Region() + ", " + std::to_string(shown.rows.size()) +
                  " rows: " + rows + ")";
        return true;
    }
    // An action not handled above returns false without a verdict.
    return false;
}
