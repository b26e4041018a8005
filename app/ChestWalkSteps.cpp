/*
 * Earns a lobby chest by granting tokens, and taps through an open chest screen to its summary.
 * Both actions are polled over many calls, with st.phase marking what has already been done. The
 * chest part first prints rewards issued since the previous call, then taps at intervals, and
 * passes once the screen has closed after the summary. It does not open the screen itself, so the
 * screen must be open before that action starts.
 */
#include "LobbyWalk.h"

#include "economy/TokensManager.h"
#include "economy/chests/ChestRewardElementUI.h"
#include "economy/chests/ChestRewardUI.h"
#include "economy/chests/ChestRewardsViewer.h"
#include "economy/chests/ChestsManager.h"
#include "economy/rewards/TotalRewardsUI.h"
#include "economy/rewardviews/ChestSmallRewardElementUI.h"
#include "platform/engine/GameObject.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"

// The walk's own lookups and taps (LobbyWalk.cpp).
Engine::GameObject* WalkFind(const std::string& path);
bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

constexpr int32_t kTokens = 3001;
constexpr int32_t kSmallLobbyChest = 3006;
constexpr int32_t kBigLobbyChest = 4006;
constexpr const char* kTapArea = "LobbyUI/ChestRewardUI/Container/TapArea";
constexpr const char* kClose = "LobbyUI/ChestRewardUI/Container/Summary/CloseButton";
// Gap between taps, counted in st.frames.
constexpr int32_t kFramesBetweenTaps = 10;

// The card that shows the latest reward, and its count or bar.
std::string CardText(const Quillory::ChestRewardUI& screen) {
    // With no reward window or no current card the text is empty, and the reward line is printed
    // without it.
    const auto* area = screen.rewardWindow.Get();
    const auto* card = area ? area->CurrentCard() : nullptr;
    if (!card) return std::string();
    std::string text = " on card " + card->gameObject()->name();
    if (const auto* bar = card->indicationProgressBar.Get()) {
        const auto* container = bar->progressBar.Get();
        const auto* label = container ? container->progressLabel.Get() : nullptr;
        // The card count is added only while its bar is visible, since a hidden bar says nothing
        // about this reward.
        if (label && bar->gameObject()->activeInHierarchy()) text += " (cards " + label->text() + ")";
    }
    return text;
}

// The summary's rows as TotalRewardsUI laid them out: each row's count, in the small or the bonus grid.
std::string SummaryText(const Quillory::ChestRewardUI& screen) {
    const auto* summary = screen.totalRewardsUI.Get();
    if (!summary) return "no summary view";
    std::string rows;
    int32_t shown = 0;
    for (const auto& ref : summary->Elements()) {
        const Engine::GameObject* go = ref.Get();
        // Inactive rows are left out of both the text and the count.
        if (!go || !go->activeInHierarchy()) continue;
        ++shown;
        const auto* row = go->GetComponent<Quillory::ChestSmallRewardElementUI>();
        const auto* label = row ? row->rewardCountLabel.Get() : nullptr;
        // A row is a bonus when its direct parent is the bonus grid; without such a grid every row
        // counts as an ordinary one.
        const bool bonus = go->transform()->parent() && summary->bonusRewardsGrid &&
                           go->transform()->parent() == summary->bonusRewardsGrid->transform();
        rows += (rows.empty() ? "" : ", ") + (row && row->Item() ? Quillory::ChestRewardUI::Describe(row->Item()) : std::string("?")) +
                " \"" + (label ? label->text() : std::string()) + "\"" + (bonus ? " (bonus)" : "");
    }
    return "summary through TotalRewardsUI, " + std::to_string(shown) + " rows: " + rows;
}

int32_t Owned(int32_t id) { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(id, 1)); }

}  // namespace

bool LobbyWalk::RunChestStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    const std::string action = step["do"].get<std::string>();
    auto* manager = Quillory::ChestsManager::Instance();
    // Without a manager or its screen both actions are skipped rather than failed.
    auto* screen = manager ? manager->chestRewardUI.Get() : nullptr;
    if (!manager || !screen) {
        verdict = "skipped (the lobby has no chests manager)";
        return true;
    }
    if (action == "grantTokens") {
        // A new player owns no tokens before a rewarded match: the walk grants one lobby chest's
        // worth through the inventory, in its own batch, without touching the earnable limit.
        const int32_t count = step.value("count", Quillory::ChestsManager::TokensPerSmallChest());
        if (st.phase == 0) {
            // Number of small chests before the grant, kept in st.clicks so that the later calls
            // can tell a new one from those already owned.
            st.clicks = Owned(kSmallLobbyChest);
            auto& sync = Quillory::ProgressSyncManager::Instance();
            sync.BeginChanges(Quillory::ProgressOperation::Test);
            {
                // Acts for as long as it is in scope, so the inner braces limit it to this one
                // grant. Tokens obtained after the block are counted as usual.
                Quillory::TokensManager::NotCounted off;
                Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(kTokens, count), nullptr,
                                                              Quillory::ItemObtainSource::None);
            }
            sync.EndChanges();
            Print("walk's grant: " + std::to_string(count) + " tokens (batch Test) | " + Describe());
            st.phase = 1;
            return false;
        }
        st.pending = "the tokens did not become a small lobby chest";
        Engine::GameObject* view = WalkFind("MainSlide/Content/SmallLobbyChest/Count");
        // The tokens are turned into a chest elsewhere, so this waits for its result: more chests
        // than before, say 1 after 0, and the lobby's counter visible.
        if (Owned(kSmallLobbyChest) > st.clicks && view && view->activeInHierarchy()) {
            verdict = "passed (small lobby chests " + std::to_string(Owned(kSmallLobbyChest)) + ", tokens " +
                      std::to_string(Owned(kTokens)) + ")";
            return true;
        }
        return false;
    }
    // openChest: tap through every reward, then close the summary.
    if (!screen->IsOpen()) {
        if (st.phase == 2) {
            const auto* viewer = Quillory::ChestRewardsViewer::Instance();
            const auto* model = viewer ? viewer->CurrentView() : nullptr;
            // The model and camera are described for the reader of the verdict; their state does
            // not decide the result.
            const auto* camera = viewer ? viewer->camera.Get() : nullptr;
            verdict = "passed (" + std::to_string(st.issued) + " rewards, chest model " +
                      (model ? model->gameObject()->name() : std::string("none")) + ", chest camera " +
                      (camera ? (camera->enabled() ? "on" : "off") : "missing") +
                      "; " + (st.text ? *st.text : std::string("no summary")) + "; summary closed, small lobby chests " + std::to_string(Owned(kSmallLobbyChest)) + ", big " +
                      std::to_string(Owned(kBigLobbyChest)) + ")";
            return true;
        }
        verdict = "the chest screen is not open";
        return false;
    }
    // Print what the screen has issued since the last frame.
    while (st.issued < screen->NextIndex()) {
        const auto& rewards = screen->Rewards();
        Print("  reward " + std::to_string(st.issued + 1) + "/" + std::to_string(rewards.size()) + ": " +
              Quillory::ChestRewardUI::Describe(rewards[static_cast<size_t>(st.issued)]) +
              (st.issued + 1 == screen->NextIndex() ? CardText(*screen) : std::string()) + " | " + Describe());
        ++st.issued;
    }
    // Printing above happens on every call, tapping only on each tenth frame, which leaves the
    // screen time to react between taps.
    if (st.frames % kFramesBetweenTaps != 0) return false;
    std::string why;
    if (screen->SummaryShown()) {
        // The rows are read before the tap on the close button, since the verdict is written only
        // when the screen is already closed.
        st.text = std::make_shared<std::string>(SummaryText(*screen));
        Engine::GameObject* close = WalkFind(kClose);
        if (!close || !WalkTap(close, why)) {
            verdict = close ? why : std::string("no close button on the summary");
            return false;
        }
        // From here a closed screen means success. If it is still open at the next interval, the
        // button is tapped again.
        st.phase = 2;
        return false;
    }
    // Each tap here moves the chest on towards its next reward or the summary; the loop above
    // picks up the result on a later call.
    Engine::GameObject* area = WalkFind(kTapArea);
    if (!area || !WalkTap(area, why)) {
        verdict = area ? why : std::string("no tap area on the chest screen");
        return false;
    }
    return false;
}
