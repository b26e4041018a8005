/*
 * Draws the battle pass slide from the manager's current state and keeps it up to date while the
 * component is enabled. OnEnable subscribes to the pass, lobby, language and item events, and
 * OnDisable removes the same handlers. FullRefresh chooses between the locked panel and the season
 * view, and sets isShowing_, which IsShowing() exposes to other code. The smaller refresh methods
 * mostly do nothing while the holder is inactive, so the holder has to be switched on before they
 * run.
 */
#include "progression/battlepass/BattlePassManagerUi.h"

#include <algorithm>
#include <string>

#include "lobby/LobbyController.h"
#include "lobby/characters/CharacterPreviewPool.h"
#include "match/stats/PlayerStatistics.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progression/battlepass/BattlePassBannerManager.h"
#include "progression/battlepass/BattlePassContentUi.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

namespace {
constexpr int32_t kQuestTrophies = 80;
// Accepts null, so a reference that is not assigned simply leaves that part of the slide
// untouched.
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(Gui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string Localize(const char* key) { return Localisation::Localization::Get(key); }
}  // namespace

bool BattlePassManagerUi::IsShowing() {
    auto* ui = Instance();
    return ui && ui->isShowing_;
}

// Each world has its own slot, and with no current world the answer is null, so static callers
// need no check of their own first.
BattlePassManagerUi* BattlePassManagerUi::Instance() {
    auto* world = Engine::World::CurrentOrNull();
    return world ? world->Statics<BattlePassManagerUi>().instance.Get() : nullptr;
}

// Looks only at the holder's own flag, not its parents. The holder can therefore count as active
// while the slide around it is hidden.
bool BattlePassManagerUi::HolderActive() const {
    auto* holder = _holder.Get();
    return holder && holder->activeSelf();
}

void BattlePassManagerUi::Awake() {
    // The latest instance to awake takes the slot, even if an older one still exists; OnDestroy
    // relies on this.
    world()->Statics<BattlePassManagerUi>().instance = this;
    auto* manager = BattlePassManager::Instance();
    // Without a manager the player counts as not having premium, so the effect is shown.
    SetShown(BuyPassEffectObj.Get(), !(manager && manager->HasPremium()));
    RefreshHeader();
}

void BattlePassManagerUi::Start() {
    SetShown(_holder.Get(), false);
    isShowing_ = false;
    FullRefresh();
}

void BattlePassManagerUi::OnEnable() {
    // A second subscription would overwrite the tokens and leave the first handlers with no way to
    // be removed.
    if (subscribed_) return;
    // The handlers capture this, so the detached tokens must be kept for OnDisable to remove them
    // before the object goes away.
    tokensToken_ = BattlePassManager::TokensChanged().Add([this](int32_t) { RefreshProgress(); }).Detach();
    levelToken_ = BattlePassManager::LevelChanged().Add([this](int32_t level) {
        RefreshLevel(level);
        RefreshProgress();
        RefreshList(false, false);
    }).Detach();
    unlockToken_ = BattlePassManager::UnlockedLevelChanged().Add([this](int32_t) { RefreshList(false, false); }).Detach();
    // Closing the banner without having premium changes nothing on the slide, so the refresh is
    // skipped.
    purchaseClosedToken_ = BattlePassBannerManager::PurchaseBannerClosed().Add([this] {
        auto* manager = BattlePassManager::Instance();
        if (!manager || !manager->HasPremium()) return;
        SetShown(BuyPassObj.Get(), false);
        FullRefresh();
    }).Detach();
    slideToken_ = Lobby::LobbyController::CurrentSlideTypeChanged().Add([this](UI::SlideType t) { OnSlideChanged(t); }).Detach();
    languageToken_ = Localisation::Localization::AddLanguageChangedHandler([this] { RefreshHeader(); }).Detach();
    // Reacts only to the pass item, and only once the manager confirms premium; until both hold,
    // the watch stays armed for the next change.
    itemToken_ = DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& item) {
        if (!premiumWatch_ || !item || item->Id() != BattlePassSeasonProgress::kPassItem) return;
        auto* manager = BattlePassManager::Instance();
        if (!manager || !manager->HasPremium()) return;
        // Once per window: premium arrived.
        premiumWatch_ = false;
        if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowBattlePassSlide();
        SetShown(BuyPassEffectObj.Get(), false);
        ++particlesPlayed_;
    }).Detach();
    // Armed again with each new subscription, so disabling and enabling the slide allows one more
    // reaction.
    premiumWatch_ = true;
    subscribed_ = true;
}

void BattlePassManagerUi::OnDisable() {
    if (!subscribed_) return;
    BattlePassManager::TokensChanged().Remove(tokensToken_);
    BattlePassManager::LevelChanged().Remove(levelToken_);
    BattlePassManager::UnlockedLevelChanged().Remove(unlockToken_);
    BattlePassBannerManager::PurchaseBannerClosed().Remove(purchaseClosedToken_);
    Lobby::LobbyController::CurrentSlideTypeChanged().Remove(slideToken_);
    Localisation::Localization::RemoveLanguageChangedHandler(languageToken_);
    DeferredItemsChangingManager::Instance().OnChanged.Remove(itemToken_);
    subscribed_ = false;
}

void BattlePassManagerUi::OnDestroy() {
    // Clears the slot only if it still points here. If a newer slide has already awoken, its
    // registration must survive the destruction of this one.
    auto& slot = world()->Statics<BattlePassManagerUi>().instance;
    if (slot == this) slot.Reset();
}

void BattlePassManagerUi::OnSlideChanged(UI::SlideType type) {
    if (type == UI::SlideType::BattlePass) {
        FullRefresh();
        return;
    }
    // Leaving the slide gives back the character previews but does not hide the holder, so later
    // token and level events still update the labels.
    Lobby::CharacterPreviewPool::Release(Lobby::PreviewUsageSource::BattlePass);
    isShowing_ = false;
}

// The holder is switched on before the partial refreshes, because the season, level and progress
// ones return early while it is inactive. Without a running season only the header is filled in,
// since it also serves the locked state.
void BattlePassManagerUi::FullRefresh() {
    auto* manager = BattlePassManager::Instance();
    if (!manager || !manager->IsSeasonRunning()) {
        SetShown(_holder.Get(), false);
        SetShown(lockedContainer.Get(), true);
        isShowing_ = false;
        RefreshHeader();
        return;
    }
    SetShown(_holder.Get(), true);
    SetShown(lockedContainer.Get(), false);
    Match::PlayerStatistics::SetBattlePassFlag(1);
    isShowing_ = true;
    RefreshSeasonInfo();
    RefreshLevel(manager->Level());
    RefreshProgress();
    RefreshList(true, true);
    RefreshQuestsButton();
    RefreshExchangeButton();
}

void BattlePassManagerUi::RefreshHeader() {
    auto* manager = BattlePassManager::Instance();
    if ((!manager || !manager->IsUnlocked()) && _battlesCounterLabel.Get()) {
        const auto* unlocking = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
        const int32_t needed = unlocking ? unlocking->Get("BP") : 0;
        using Stats = Match::PlayerStatistics;
        // Battles still to play, never below zero: with 50 needed, 20 played gives 30 and 70
        // played gives 0. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires.
        const int32_t left = std::clamp(needed - Stats::Get(Stats::RankedBattles), 0, std::max(0, needed));
        SetText(_battlesCounterLabel.Get(), Engine::Format(Localize("key_0736"), left));
    }
    const auto name = manager ? manager->SeasonName() : std::nullopt;
    SetText(_nameLabel.Get(), name.value_or(""));
    SetText(_seasonNumberLabel.Get(), Engine::Format(Localize("key_0266"), manager ? manager->SeasonNumber() : 0));
    SetText(questsButtonTrophiesLabel.Get(), Engine::Format(Localize("key_0366"), kQuestTrophies));
}

void BattlePassManagerUi::RefreshSeasonInfo() {
    if (!HolderActive()) return;
    RefreshHeader();
    auto* manager = BattlePassManager::Instance();
    // A reading taken at this refresh, in whole seconds; it does not count down between refreshes.
    timerSeconds_ = manager ? manager->TimeLeft() : 0;
    SetText(_timerLabel.Get(), std::to_string(timerSeconds_));
    SetShown(BuyPassObj.Get(), !(manager && manager->HasPremium()));
}

// Shows one of three panels according to the next level. With a maximum of 30, level 28 shows
// "29", level 29 shows the max-level panel, and level 30 shows the exchange reward.
void BattlePassManagerUi::RefreshLevel(int32_t level) {
    if (!HolderActive()) return;
    auto* manager = BattlePassManager::Instance();
    const int32_t max = manager ? manager->MaxLevel() : 0;
    // All three go off first, so a panel from the previous level cannot remain beside the new one.
    SetShown(_levelContainer.Get(), false);
    SetShown(_maxLevelContainer.Get(), false);
    SetShown(_rewardContainer.Get(), false);
    exchangeReward_.reset();
    const int32_t next = level + 1;
    if (next < max) {
        SetShown(_levelContainer.Get(), true);
        SetText(_levelLabel.Get(), std::to_string(next));
    } else if (next == max) {
        SetShown(_maxLevelContainer.Get(), true);
    } else {
        SetShown(_rewardContainer.Get(), true);
        exchangeReward_ = manager ? manager->MaxLevelReward() : nullptr;
    }
}

void BattlePassManagerUi::RefreshProgress() {
    if (!HolderActive()) return;
    auto* manager = BattlePassManager::Instance();
    const int32_t tokens = manager ? manager->Tokens() : 0;
    const int32_t next = manager ? manager->NextLevelTokens() : 0;
    SetText(_progressLabel.Get(), std::to_string(tokens) + "/" + std::to_string(next));
    auto* label = _notIssuedRewardsLavel.Get();
    if (label) label->gameObject()->SetActive(false);
    if (manager && manager->Level() == manager->MaxLevel()) {
        // Whole exchanges the tokens pay for: 250 tokens at 100 each give 2, and 90 give 0, which
        // keeps the label hidden. A price of 0 counts as none and avoids dividing by zero.
        const int32_t exchanges = next == 0 ? 0 : tokens / next;
        if (label) {
            label->SetText(std::to_string(exchanges));
            label->gameObject()->SetActive(exchanges > 0);
        }
    }
    RefreshExchangeButton();
}

void BattlePassManagerUi::RefreshList(bool scroll, bool force) {
    auto* content = _contentUi.Get();
    if (!content || !_holder.Get()) return;
    // Event handlers pass force as false, so a hidden list is not rebuilt; FullRefresh forces the
    // rebuild when the slide is entered. Force skips only these visibility checks, not the null
    // checks above.
    if (!force && (!HolderActive() || !content->gameObject()->activeInHierarchy())) return;
    auto* manager = BattlePassManager::Instance();
    if (!manager) return;
    content->ShowLevels(manager->LevelEntries(), manager->SpecialRewardLevels(), scroll);
}

// RefreshHeader writes the same trophies label. In FullRefresh this runs later, so its text stands
// while tasks are inactive.
void BattlePassManagerUi::RefreshQuestsButton() {
    auto* tasks = GameTasksManager::Instance();
    const bool active = tasks && tasks->IsActive();
    SetShown(questsButtonUnlockHolder.Get(), !active);
    if (!active) SetText(questsButtonTrophiesLabel.Get(), Engine::Format("reach {0} trophies to unlock", kQuestTrophies));
}

void BattlePassManagerUi::RefreshExchangeButton() {
    auto* manager = BattlePassManager::Instance();
    bool on = false;
    if (manager && manager->HasPremium()) {
        // Counts the tokens in the inventory, not the manager's Tokens(). The button needs
        // premium, a known cost and at least that many tokens: owning exactly the cost is enough.
        // The owned > 0 test keeps it off for an empty inventory even at a cost of 0.
        const int32_t owned = InventoryManager::Instance().GetCount(*ItemParams::Create(BattlePassSeasonProgress::kPassTokens));
        const auto cost = manager->CurrentLevelTokenCost();
        on = owned > 0 && cost && owned >= cost->Count();
    }
    SetShown(_buyLevelContainer.Get(), on);
}

void BattlePassManagerUi::U_ShowPurchaseWindow() { BattlePassBannerManager::ShowPurchaseBanner(); }

bool BattlePassManagerUi::U_GiveRewardMaxLevel() {
    auto* manager = BattlePassManager::Instance();
    // Goes to the season directly, so both the manager and its season are checked; false means
    // that either is absent or the season refused.
    return manager && manager->Season() && manager->Season()->TakeMaxLevelReward();
}

void BattlePassManagerUi::U_Hide() {
    Lobby::CharacterPreviewPool::Release(Lobby::PreviewUsageSource::BattlePass);
    isShowing_ = false;
}

// The result says whether the name was recognised, not whether the action worked: a refused
// max-level reward still returns true.
bool BattlePassManagerUi::InvokeClick(std::string_view method) {
    if (method == "U_ShowPurchaseWindow") U_ShowPurchaseWindow();
    else if (method == "U_GiveRewardMaxLevel") U_GiveRewardMaxLevel();
    else if (method == "U_Hide") U_Hide();
    else return false;
    return true;
}

void BattlePassManagerUi::Register(Engine::ComponentRegistry& registry) {
    using U = BattlePassManagerUi;
    // The strings are separate from the C++ names, so renaming a field does not rename its key. A
    // new reference field needs its own entry here.
    registry.Register<U>("BattlePassManagerUi")
        .Reference("_holder", &U::_holder)
        .Reference("lockedContainer", &U::lockedContainer)
        .Reference("_battlesCounterLabel", &U::_battlesCounterLabel)
        .Reference("_nameLabel", &U::_nameLabel)
        .Reference("_seasonNumberLabel", &U::_seasonNumberLabel)
        .Reference("_timerLabel", &U::_timerLabel)
        .Reference("_progressLabel", &U::_progressLabel)
        .Reference("_contentUi", &U::_contentUi)
        .Reference("_levelContainer", &U::_levelContainer)
        .Reference("_levelLabel", &U::_levelLabel)
        .Reference("_maxLevelContainer", &U::_maxLevelContainer)
        .Reference("_rewardContainer", &U::_rewardContainer)
        .Reference("BuyPassObj", &U::BuyPassObj)
        .Reference("BuyPassEffectObj", &U::BuyPassEffectObj)
        .Reference("_buyLevelContainer", &U::_buyLevelContainer)
        .Reference("questsButtonUnlockHolder", &U::questsButtonUnlockHolder)
        .Reference("questsButtonTrophiesLabel", &U::questsButtonTrophiesLabel)
        .Reference("_notIssuedRewardsLavel", &U::_notIssuedRewardsLavel);
}

}  // namespace Quillory
