/*
 * Drives the lobby walk through the trophy road, the battle pass and the daily gifts, granting
 * what a match would have paid and claiming rewards by tapping their views. A step spans several
 * calls: it takes a baseline, acts, moves st.phase on and later compares the live state with the
 * baseline. StepState's general fields change meaning from action to action, so st.clicks may hold
 * a trophy total, an owned count, a level or a gift index. Claim steps try a second tap as well
 * and check that the owned count does not move. The helpers turn null views and items into null or
 * "none", so the steps can report instead of stopping short.
 */
#include "LobbyWalk.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/battlepass/BattlePassContentUi.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/BattlePassManagerUi.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/ui/DailyGiftsWindow.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"
#include "progression/trophyroad/TrophyRoadElementView.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "progression/trophyroad/TrophyRoadReward.h"
#include "progression/trophyroad/TrophyRoadView.h"

bool WalkTap(Engine::GameObject* go, std::string& why);

namespace {

using Sources::Scripts::TrophyRoad::TrophyRoadElementView;
using Sources::Scripts::TrophyRoad::TrophyRoadModel;
using Sources::Scripts::TrophyRoad::TrophyRoadView;

// Item id of the trophies that GrantSelectedCatTrophies creates. The item says nothing about who
// earns them; the owner set on it does.
constexpr int32_t kCatTrophies = 7003;

std::string ItemText(const Quillory::ItemParamsPtr& item) { return item ? item->ToString() : std::string("none"); }

// Amount of the item in the inventory, 0 for a null item. The claim steps compare this figure
// before and after their taps.
int32_t Owned(const Quillory::ItemParamsPtr& item) {
    return item ? Quillory::InventoryManager::Instance().GetCount(*item) : 0;
}

// The road's element view bound to the reward at the threshold, among those the list shows.
TrophyRoadElementView* ElementAt(int32_t threshold) {
    auto* road = TrophyRoadView::Instance();
    auto* grid = road ? road->wrapGrid.Get() : nullptr;
    if (!grid) return nullptr;
    for (auto* view : grid->ElementViews()) {
        // Inactive views and views without a reward are passed over before Trophies() is read. A
        // step that the list does not currently show therefore gives null, even though it exists
        // on the road.
        if (view->gameObject()->activeInHierarchy() && view->Reward() && view->Reward()->Trophies() == threshold) return view;
    }
    return nullptr;
}

// Accepts a null view, so the result of ElementAt can be passed straight in. Of several claim
// buttons it takes the first, and it gives null when the view has none.
Gui::Button* ClaimButton(TrophyRoadElementView* view) {
    return view && !view->claimBtns.empty() ? view->claimBtns.front().Get() : nullptr;
}

const char* StateName(Quillory::DailyGiftState state) {
    switch (state) {
        case Quillory::DailyGiftState::Taken: return "taken";
        case Quillory::DailyGiftState::NotAvailable: return "not available";
        case Quillory::DailyGiftState::Available: return "available";
        // Also covers a state outside the three named ones, so the report text is defined for
        // whatever value comes in.
        default: return "none";
    }
}

// One cell of a level row: its reward and the marks a player would see.
std::string CellText(const Quillory::BattlePassRewardCellUi& cell) {
    if (!cell.item) return "none";
    std::string text = ItemText(cell.item);
    // The marks are independent and add up in this order: an item with both the lock and the
    // not-issued container set reads as its text followed by "locked takeable".
    if (cell.lockContainer) text += " locked";
    if (cell.issuedContainer) text += " taken";
    if (cell.notIssuedContainer) text += " takeable";
    return text;
}

// Follows window, content and grid, giving null as soon as one link is missing. Callers have to
// test just the final pointer.
Quillory::BattlePassContentWrapGrid* PassGrid() {
    auto* window = Quillory::BattlePassManagerUi::Instance();
    auto* content = window ? window->_contentUi.Get() : nullptr;
    return content ? content->_wrapGrid.Get() : nullptr;
}

// Summary of the running season. It is also used in waiting messages, so it must cope with a
// missing manager or season. Level 4 of 30 with 5 of 20 tokens reads "level 4/30, tokens 5/20".
std::string PassText() {
    auto* m = Quillory::BattlePassManager::Instance();
    if (!m || !m->Season()) return "no season";
    return "season " + std::to_string(m->SeasonNumber()) + " \"" + m->SeasonName().value_or("") + "\", level " +
           std::to_string(m->Level()) + "/" + std::to_string(m->MaxLevel()) + ", tokens " + std::to_string(m->Tokens()) +
           "/" + std::to_string(m->NextLevelTokens()) + ", unlocked by time " + std::to_string(m->UnlockedLevel()) +
           (m->HasPremium() ? ", premium" : ", free");
}

}  // namespace

// Gives trophies to the selected character and returns its name, or an empty string when none is
// selected and nothing was granted. It opens no change batch itself; RunProgressionStep puts
// BeginChanges and EndChanges around the call.
std::string LobbyWalk::GrantSelectedCatTrophies(int32_t count) {
    using namespace Quillory;
    auto cat = Player::MyPlayerInfo::SelectedCatItem();
    if (!cat) return {};
    auto trophies = ItemParams::Create(kCatTrophies, count);
    // The owner has to be set before Obtain, since it is what ties the trophies to the selected
    // character.
    trophies->SetOwner(cat->Id());
    InventoryManager::Instance().Obtain(trophies, nullptr, ItemObtainSource::None);
    return cat->Name();
}

// Picks the branch by the step's "do" text, as the profile steps do. An action without a branch
// reaches the last line, which returns false with verdict and st.pending untouched.
bool LobbyWalk::RunProgressionStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using namespace Quillory;
    const std::string action = step["do"].get<std::string>();
    if (action == "grantRoadTrophies") {
        // The rewarded match that would bring these trophies is not played on the online walk: the
        // walk grants them to the selected character, as a match's reward does, in its own batch.
        const int32_t count = step.value("count", 25);
        if (st.phase == 0) {
            // Baseline for phase 1, read before the grant. With 100 trophies and a count of 25,
            // the step waits until the road reports at least 125.
            st.clicks = Player::MyPlayerInfo::Trophies();
            auto& sync = ProgressSyncManager::Instance();
            sync.BeginChanges(ProgressOperation::Test);
            const std::string cat = GrantSelectedCatTrophies(count);
            // The batch is closed before the result is looked at, so the early return for a
            // missing character does not leave it open.
            sync.EndChanges();
            if (cat.empty()) {
                verdict = "no selected character to grant trophies to";
                return false;
            }
            Print("walk's grant: " + std::to_string(count) + " trophies to " + cat +
                  " (batch Test; the rewarded match is skipped on the online walk) | " + Describe());
            st.phase = 1;
            return false;
        }
        st.pending = "the road has not followed the trophies";
        // The road's own count is asked here, not the player's total used for the baseline, so the
        // step proves that the road followed the grant. More trophies than expected also pass.
        if (TrophyRoadModel::TrophiesCount() < st.clicks + count) return false;
        verdict = "passed (trophies " + std::to_string(TrophyRoadModel::TrophiesCount()) + ", reached index " +
                  std::to_string(TrophyRoadModel::ReachedIndex()) + ", claimable " +
                  std::to_string(TrophyRoadModel::ReachedUnclaimedRewards().size()) + ")";
        return true;
    }
    if (action == "trophyRoad") {
        auto* road = TrophyRoadView::Instance();
        if (!road || !TrophyRoadView::View::IsShown()) {
            st.pending = "the trophy road is not shown";
            return false;
        }
        const auto* grid = road->wrapGrid.Get();
        // The list must hold as many entries as the road has rewards before the cells are read. A
        // half-filled list would make steps look as if they had no cell.
        if (!grid || grid->ContentCount() != static_cast<int32_t>(TrophyRoadModel::RoadRewards().size())) {
            st.pending = "the road's list does not hold the ladder";
            return false;
        }
        const int32_t trophies = Player::MyPlayerInfo::Trophies();
        int32_t reachable = 0, taken = 0;
        for (const auto& [threshold, reward] : TrophyRoadModel::RoadRewards()) {
            const bool reached = trophies >= threshold;
            // Each bool adds 0 or 1. With 120 trophies and steps at 50 (taken), 100 and 150,
            // reachable ends at 1 and taken at 1; the step at 150 is printed as ahead. In the
            // printed state, taken wins over reachable.
            reachable += reached && !reward->IsTaken();
            taken += reward->IsTaken();
            std::string cell = "road step " + std::to_string(threshold) + " " + ItemText(reward->Item()) + " " +
                               (reward->IsSpecial() ? "seasonal" : "constant") + ": " +
                               (reward->IsTaken() ? "taken" : reached ? "reachable" : "ahead");
            if (reward->League() > 0) cell += ", league " + std::to_string(reward->League());
            if (reward->IsNext()) cell += ", next";
            if (reward->ShowsCurrentTrophies()) cell += ", marker";
            // Steps whose view is not active in the list get no cell text. Their absence from the
            // print is no failure; the verdict counts come from the model.
            if (auto* view = ElementAt(threshold)) {
                auto* button = ClaimButton(view);
                cell += std::string(", cell shown, claim ") + (button && button->isEnabled() ? "on" : "off");
            }
            Print(cell + " | " + Describe());
        }
        const int32_t league = TrophyRoadModel::GetLeague(trophies);
        verdict = "passed (" + std::to_string(TrophyRoadModel::RoadRewards().size()) + " steps, " + std::to_string(reachable) +
                  " reachable, " + std::to_string(taken) + " taken; trophies " + std::to_string(trophies) + ", league " +
                  std::to_string(league) + " (" + TrophyRoadModel::LeagueName(league) + "), season " +
                  std::to_string(TrophyRoadModel::SlotSeasonId()) + ")";
        return true;
    }
    if (action == "claimTrophyReward") {
        // A reached reward's claim button, tapped; then tapped again, which gives nothing.
        if (st.phase == 0) {
            const auto claimable = TrophyRoadModel::ReachedUnclaimedRewards();
            if (claimable.empty()) {
                verdict = "no reached reward to claim";
                return false;
            }
            // The highest reached reward: the road opens at the current step, and the cells far
            // below it are off the screen.
            TrophyRoadModel::RewardPtr reward;
            Gui::Button* button = nullptr;
            // Walks from the back of the list and stops at the first reward whose cell is shown
            // with an enabled claim button. Rewards without such a cell are passed over, so the
            // tap goes to something a player could press.
            for (auto r_it = claimable.rbegin(); r_it != claimable.rend(); ++r_it) {
                const auto& r = *r_it;
                auto* b = ClaimButton(ElementAt(r->Trophies()));
                if (b && b->isEnabled()) {
                    reward = r;
                    button = b;
                    break;
                }
            }
            if (!button) {
                // Rewards are claimable but their cells are not ready, so this is a wait and not a
                // verdict; the search starts over in the next call.
                st.pending = "no reached reward's cell shows an enabled claim button";
                return false;
            }
            // Keeps the threshold as the key for finding the reward again in later calls. The
            // owned count and its text must be taken before the tap, as they are the left side of
            // the arrow in the final verdict.
            st.issued = reward->Trophies();
            st.before = ItemText(reward->Item()) + " owned " + std::to_string(Owned(reward->Item()));
            st.clicks = Owned(reward->Item());
            std::string why;
            if (!WalkTap(button->gameObject(), why)) {
                verdict = why;
                return false;
            }
            st.phase = 1;
            return false;
        }
        const auto& ladder = TrophyRoadModel::RoadRewards();
        // Phases 1 and 2 look the reward up again by its threshold, and a step that has
        // disappeared ends in a verdict before the iterator is used.
        auto it = ladder.find(st.issued);
        if (it == ladder.end()) {
            verdict = "the claimed step left the ladder";
            return false;
        }
        const auto& reward = it->second;
        auto* slot = ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy);
        if (st.phase == 1) {
            st.pending = "the tapped reward is not taken";
            // Both the road's reward and the trophy slot must record the claim. One of them alone
            // keeps the step waiting, so the second tap does not come early.
            if (!reward->IsTaken() || !slot || !slot->IsRewardClaimed(st.issued)) return false;
            st.text = std::make_shared<std::string>(ItemText(reward->Item()) + " owned " + std::to_string(Owned(reward->Item())));
            // Replaces the baseline with the count after the first claim, so the last check
            // measures the second tap alone. If 5 owned became 15, the count must still be 15 at
            // the end.
            st.clicks = Owned(reward->Item());
            auto* button = ClaimButton(ElementAt(st.issued));
            // The second tap is made if the button is still found enabled. A disabled or vanished
            // button already refuses it, and the step goes on to the same count check.
            if (button && button->isEnabled()) {
                std::string why;
                if (!WalkTap(button->gameObject(), why)) {
                    verdict = why;
                    return false;
                }
            }
            st.phase = 2;
            // Restarts the frame count so that the wait of 10 is measured from the second tap.
            // This function does not advance the counter; it relies on being called again with a
            // higher value.
            st.frames = 0;
            return false;
        }
        // A few frames for the second tap to land: it must give nothing.
        if (st.frames < 10) return false;
        // Compares with the count taken after the first claim; a difference in either direction
        // fails the step.
        if (Owned(reward->Item()) != st.clicks) {
            verdict = "the second tap gave the reward again";
            return false;
        }
        verdict = "passed (step " + std::to_string(st.issued) + ": " + st.before + " -> " + *st.text +
                  "; a second tap is refused, the reward is taken; claimable now " +
                  std::to_string(TrophyRoadModel::ReachedUnclaimedRewards().size()) + ")";
        return true;
    }
    if (action == "battlePass") {
        // The battle-pass slide as a player sees it: the season, the level, the tokens and the
        // first levels' cells.
        auto* window = BattlePassManagerUi::Instance();
        auto* grid = PassGrid();
        // At least two rows are needed because the row at index 0 is skipped below, leaving one
        // level to print.
        if (!window || !window->Showing() || !grid || grid->Rows().size() < 2) {
            st.pending = "the battle-pass slide shows no running season (" + PassText() + ")";
            return false;
        }
        // Limits the request to the rows behind index 0. With 4 levels asked for and 3 rows
        // present, min(4, 2) prints rows 1 and 2.
        const int32_t shown = std::min<int32_t>(step.value("levels", 4), static_cast<int32_t>(grid->Rows().size()) - 1);
        for (int32_t i = 1; i <= shown; ++i) {
            const auto& row = grid->Rows()[static_cast<size_t>(i)];
            std::string line = "pass level " + std::to_string(row.levelLabel) + (row.levelLockContainer ? " (ahead)" : " (reached)") +
                               ": free " + CellText(row.freeRewardCell) + "; premium " + CellText(row.paidRewardCell);
            // The buy price and the remaining lock time are added just for rows that show the
            // matching container, so a plain row ends after its two cells.
            if (row.splitBuyContainer) line += "; buy for " + ItemText(row.buyPrice);
            if (row.splitLockContainer) line += "; opens in " + std::to_string(row.lockTimerSeconds) + " s";
            Print(line + " | " + Describe());
        }
        verdict = "passed (" + PassText() + ")";
        return true;
    }
    if (action == "takePassReward") {
        // The first open free reward, its cell tapped; then tapped again, which gives nothing.
        auto* grid = PassGrid();
        auto* m = BattlePassManager::Instance();
        // Checked in each phase, since the cell view and the taken state are both read again after
        // the tap.
        if (!grid || !m) {
            verdict = "the battle-pass slide has no level list";
            return false;
        }
        if (st.phase == 0) {
            for (auto& row : grid->Rows()) {
                auto& cell = row.freeRewardCell;
                // Open means a real level from 1 up with an item that is pressable and neither
                // taken nor locked. Testing row.entry first keeps the level read from going
                // through null.
                if (!row.entry || row.entry->level < 1 || !cell.item || !cell.pressable || cell.issuedContainer ||
                    cell.lockContainer)
                    continue;
                // The first open row decides the call: whether its view is missing, its tap fails
                // or its tap lands, the loop returns and later rows are not tried.
                Engine::GameObject* view = grid->CellView(row.levelLabel, TypeReward::Free);
                if (!view) {
                    st.pending = "the open free reward of level " + std::to_string(row.levelLabel) + " is out of sight";
                    return false;
                }
                std::string why;
                if (!WalkTap(view, why)) {
                    // The slide may still be sliding in.
                    st.pending = "the cell's tap does not land yet: " + why;
                    return false;
                }
                st.issued = row.levelLabel;
                // Keeps the item itself across calls, because the row's cell may look different
                // once the reward is taken. The field is untyped, so the cast in the later phases
                // must name this same type, ItemParamsPtr.
                st.kept = std::make_shared<ItemParamsPtr>(cell.item);
                st.clicks = Owned(cell.item);
                st.phase = 1;
                return false;
            }
            verdict = "no open free reward in the level list";
            return false;
        }
        // Filled in phase 0 before the phase moves on, so it is set whenever this line is reached
        // through the phases.
        const auto& item = *std::static_pointer_cast<ItemParamsPtr>(st.kept);
        if (st.phase == 1) {
            st.pending = "the tapped reward of level " + std::to_string(st.issued) + " is not taken";
            // The manager's record of the free reward decides, not the look of the cell, so the
            // owned count is read after the claim was registered.
            if (!m->IsRewardTaken(st.issued, TypeReward::Free)) return false;
            // The count after the first take is stored as text, leaving st.clicks with the count
            // before the tap. The verdict needs both, for example 40 -> 60.
            st.text = std::make_shared<std::string>(std::to_string(Owned(item)));
            Engine::GameObject* view = grid->CellView(st.issued, TypeReward::Free);
            auto* button = view ? view->GetComponent<Gui::Button>() : nullptr;
            // A cell that is out of sight or whose button is disabled gets no second tap; the wait
            // and the count check follow all the same.
            if (button && button->isEnabled()) {
                std::string why;
                if (!WalkTap(view, why)) {
                    verdict = why;
                    return false;
                }
            }
            st.phase = 2;
            st.frames = 0;
            return false;
        }
        // A few frames for the second tap to land: it must give nothing.
        if (st.frames < 10) return false;
        // Both sides are compared as decimal text because the count was stored that way. After 40
        // -> 60 the owned count must still read "60".
        if (std::to_string(Owned(item)) != *st.text) {
            verdict = "the second press gave the reward again";
            return false;
        }
        verdict = "passed (level " + std::to_string(st.issued) + " free " + ItemText(item) + ": owned " +
                  std::to_string(st.clicks) + " -> " + *st.text + " by a tap on its cell; a second press is refused)";
        return true;
    }
    if (action == "premium") {
        // What the premium button's banner bought.
        auto* m = BattlePassManager::Instance();
        // HasPremium is the condition for passing. The price is read afterwards for the report and
        // takes no part in the decision.
        if (!m || !m->HasPremium()) {
            st.pending = "premium is not bought (" + PassText() + ")";
            return false;
        }
        const auto price = m->PremiumPrice();
        verdict = "passed (premium bought for " + ItemText(price) + " through the purchase banner; " + PassText() + ")";
        return true;
    }
    if (action == "grantPassTokens") {
        // The rewarded match that pays pass tokens is not played on the online walk: the walk grants them.
        const int32_t count = step.value("count", 20);
        auto* m = BattlePassManager::Instance();
        // Also tested after the grant, so a season that ends during the wait gives a verdict
        // instead of an endless wait for a level.
        if (!m || !m->Season()) {
            verdict = "no season to grant pass tokens for";
            return false;
        }
        if (st.phase == 0) {
            st.clicks = m->Level();
            auto& sync = ProgressSyncManager::Instance();
            sync.BeginChanges(ProgressOperation::Test);
            // The tokens are obtained inside a batch of their own, opened and closed in this one
            // call, and the phase moves on right after so that they are not granted twice.
            InventoryManager::Instance().Obtain(ItemParams::Create(BattlePassSeasonProgress::kPassTokens, count), nullptr,
                                                ItemObtainSource::None);
            sync.EndChanges();
            Print("walk's grant: " + std::to_string(count) +
                  " pass tokens (batch Test; the rewarded match is skipped on the online walk) | " + Describe());
            st.phase = 1;
            return false;
        }
        st.pending = "the pass has not levelled up with the tokens (" + PassText() + ")";
        // The step passes once the level is above the stored one, so the count has to be large
        // enough to cross a level. Starting from level 3, it waits at 3 and passes at 4 or higher.
        if (m->Level() <= st.clicks) return false;
        verdict = "passed (level " + std::to_string(st.clicks) + " -> " + std::to_string(m->Level()) + "; " + PassText() + ")";
        return true;
    }
    if (action == "dailyGifts") {
        // The day's state as the task screen's gifts panel shows it; the available gift is taken by
        // a tap on its view.
        auto* gifts = DailyGiftsController::Current();
        auto* screen = GameTasksManagerUi::Instance();
        DailyGiftsWindow* panel = screen ? screen->_dailyGiftsWindow.Get() : nullptr;
        if (!panel || !panel->IsOpen()) {
            st.pending = "the daily gifts panel is not open";
            return false;
        }
        // Judged before the current set is read below: taking a gift may change that set, and the
        // checks there could then stop a tap that had worked.
        if (st.phase == 1) {
            // The tap lands on the next frame's input pass.
            const int32_t open = st.clicks;
            const auto& views = panel->Views();
            // The stored index is checked against the current views, which may have changed since
            // the tap. Index 2 with 2 views gives null and keeps the step waiting.
            DailyGiftsItemView* view = open < static_cast<int32_t>(views.size()) ? views[static_cast<size_t>(open)].Get() : nullptr;
            st.pending = "the tapped gift " + std::to_string(open) + " is not taken";
            // The controller and the panel's view must both say taken, so a claim that is recorded
            // but not yet drawn does not pass.
            if (!gifts || !view || gifts->GiftState(open) != DailyGiftState::Taken || view->State() != DailyGiftState::Taken)
                return false;
            verdict = "passed (gift " + std::to_string(open) + " taken by a tap: " + st.before + "; gift " +
                      std::to_string(open + 1) + " " + StateName(gifts->GiftState(open + 1)) + ", next in " +
                      std::to_string(gifts->SecondsUntilNextGift()) + " s)";
            return true;
        }
        if (!gifts || gifts->CurrentSet().empty()) {
            st.pending = "the day's gifts are not chosen";
            return false;
        }
        const auto& set = gifts->CurrentSet();
        // Index of the first available gift, or -1 when there is none. States of taken, available,
        // not available give 1. The loop still runs to the end so that the other gifts are printed
        // too.
        int32_t open = -1;
        for (size_t i = 0; i < set.size(); ++i) {
            const auto state = gifts->GiftState(static_cast<int32_t>(i));
            std::string items;
            for (const auto& g : set[i].Gifts) items += (items.empty() ? "" : " ") + ItemText(g);
            if (st.issued == 0) Print("gift " + std::to_string(i) + " [" + items + "]: " + StateName(state) + " | " + Describe());
            if (state == DailyGiftState::Available && open < 0) open = static_cast<int32_t>(i);
        }
        std::string bonus;
        // There may be no bonus gifts; the text then stays empty and the line below prints empty
        // brackets.
        if (auto items = gifts->BonusGifts()) {
            for (const auto& g : *items) bonus += (bonus.empty() ? "" : " ") + ItemText(g);
        }
        if (st.issued == 0)
            Print("bonus gift [" + bonus + "] for " + std::to_string(gifts->BonusGiftCost()) + " quest tokens, owned " +
                  std::to_string(gifts->QuestTokenCount()) + " | " + Describe());
        st.issued = 1;  // the states are printed once, before the tap
        if (open < 0) {
            verdict = "no gift of the day is available";
            return false;
        }
        const auto& views = panel->Views();
        DailyGiftsItemView* view = open < static_cast<int32_t>(views.size()) ? views[static_cast<size_t>(open)].Get() : nullptr;
        // The controller already calls this gift available; its view must agree and have a
        // collider, which is the object that gets tapped.
        if (!view || view->State() != DailyGiftState::Available || !view->_boxCollider) {
            verdict = "the panel does not show gift " + std::to_string(open) + " as available";
            return false;
        }
        // Read before the tap: taking the last gift may choose the next set.
        st.before.clear();
        // The text is cleared first because a tap that does not land brings the step back here,
        // and the items would otherwise be appended a second time.
        for (const auto& g : set[static_cast<size_t>(open)].Gifts) st.before += (st.before.empty() ? "" : " ") + ItemText(g);
        std::string why;
        if (!WalkTap(view->_boxCollider.Get(), why)) {
            // The quests slide may still be sliding in.
            st.pending = "the gift's tap does not land yet: " + why;
            return false;
        }
        // Here st.clicks holds the index of the tapped gift, not a count; phase 1 reads it back
        // under the name open.
        st.clicks = open;
        st.phase = 1;
        return false;
    }
    return false;
}
