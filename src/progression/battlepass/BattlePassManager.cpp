/*
 * Owns the running season and decides which one that is. A new config, synchronised progress or a
 * changed unlock state leads to RefreshSeason(), which waits until the server time is known and
 * the battle-pass window is closed, and then ChooseSeason() sets or drops season_. Queries and
 * purchases forward to season_ and fall back to neutral values without one, while its events are
 * relayed to the static events of S(), so listeners stay subscribed across a change of season. The
 * config text is kept in the preferences so a season can be finished after the config drops it.
 */
#include "progression/battlepass/BattlePassManager.h"

#include <exception>

#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/ZenithTime.h"
#include "net/config/BaseRemoteConfig.h"
#include "net/config/ConfigId.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressBatch.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/battlepass/BattlePassManagerUi.h"
#include "signin/AuthSceneController.h"

namespace Quillory {

namespace {

BattlePassSlot* BpSlot() { return ProgressSlotRegistry::GetAs<BattlePassSlot>(ProgressSlotId::BattlePass); }
int32_t SlotSeason() {
    auto* slot = BpSlot();
    return slot ? slot->CurrentSeason() : 0;
}

// Lets the destructor skip its clean-up while the world is quitting or gone, since that clean-up
// reaches into other services.
bool Alive() {
    auto* world = Engine::World::CurrentOrNull();
    return world && !world->IsQuitting();
}

bool IsCurrency(const ItemParamsPtr& price) {
    return price && price->ItemType() == ItemType::Currency && InventoryManager::Instance().HasEnough(price);
}

// True while the window is open. The choice of season waits for it to close, so that it does not
// swap the season under an open window.
bool WindowShowsRunningSeason() { return BattlePassManagerUi::IsShowing(); }

}  // namespace

BattlePassManager::Statics& BattlePassManager::S() { return Engine::World::Current().Statics<BattlePassManager>(); }

void BattlePassManager::CreateInstance() {
    auto& s = S();
    if (s.instance) return;
    s.instance = std::make_unique<BattlePassManager>();
    s.instance->Init();
}

BattlePassManager::BattlePassManager() = default;

BattlePassManager::~BattlePassManager() {
    if (!Alive()) return;
    if (ItemEnvironment::Current().battlePass == this) ItemEnvironment::Current().battlePass = nullptr;
    // The waiting choice captures this and must not outlive the manager.
    Core::CoroutineRunner::StopAndClear(pendingChoice_);
    if (subscribed_) {
        AuthSceneController::ProgressSynchronized().Remove(syncToken_);
        ConfigSystem::RemoveConfigReceived(configToken_);
        Match::PlayerStatistics::Changed().Remove(statisticsToken_);
    }
}

void BattlePassManager::Init() {
    ItemEnvironment::Current().battlePass = this;
    syncToken_ = AuthSceneController::ProgressSynchronized().Add([this] { ParseConfig(); }).Detach();
    configToken_ = ConfigSystem::AddConfigReceived([this](const ConfigDescriptor& d) {
        if (d.ConfigId() == ConfigId::BattlePass) ParseConfig();
    });
    // Both wait for the server time like every other choice of the season.
    BaseRemoteConfig::AddConfigChanged([](ConfigId id) {
        if (id != ConfigId::MetaUnlocking) return;
        if (auto* manager = Instance()) manager->RefreshSeason();
    });
    // More ranked battles can reach the unlock threshold, so a season is looked for here while
    // there is none; once one is set, statistics changes leave it alone.
    statisticsToken_ = Match::PlayerStatistics::Changed().Add([this] {
        if (IsUnlocked() && !season_) RefreshSeason();
    }).Detach();
    subscribed_ = true;
}

int64_t BattlePassManager::Now() { return ZenithTime::ServerNowSeconds(); }

int64_t BattlePassManager::ServerTimeSeconds() {
    const int64_t now = Now();
    return now > 0 ? now : 0;
}

std::optional<IBattlePassQueries::Season> BattlePassManager::CurrentSeason() {
    if (!season_) return std::nullopt;
    return IBattlePassQueries::Season{season_->StartTime(), season_->MaxLevel()};
}

// Replaces root_ and text_ together: a text that fails to parse clears both instead of leaving an
// older pair. The season is refreshed even then, as the copy in the preferences may still serve.
void BattlePassManager::ParseConfig() {
    const std::string text = ConfigSystem::GetConfigJson(ConfigId::BattlePass);
    try {
        root_ = BattlePassRootConfig::Parse(text);
        text_ = text;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[BattlePass] ---- Battle pass parse error, message below");
        Engine::Debug::LogError(e.what());
        root_.reset();
        text_.reset();
    }
    RefreshSeason();
}

// The earlier wait is cancelled first, so at most one choice is pending however often this is
// called. A Now() of 0 or less counts as an unknown server time.
void BattlePassManager::RefreshSeason() {
    Core::CoroutineRunner::StopAndClear(pendingChoice_);
    if (Now() > 0 && !WindowShowsRunningSeason()) {
        ChooseSeason();
        return;
    }
    pendingChoice_ = Core::CoroutineRunner::RunWhen([] { return Now() >= 1 && !WindowShowsRunningSeason(); },
                                                    [this] { ChooseSeason(); });
}

// A season the player has open comes first. Say the slot holds season 3 and the config lists only
// 4: if the preference copy still has 3, it is marked ended and set, so the player can finish it.
// Without the copy, 3 is closed in the slot and the second pass, finding no open season, sets 4.
// If the slot still reports 3 then, the loop gives up and no season is set.
void BattlePassManager::ChooseSeason() {
    pendingChoice_ = {};
    // The player's season is closed here at most once per choice.
    for (int pass = 0; pass < 2; ++pass) {
        if (!IsUnlocked()) break;
        const BattlePassSeasonConfig* found = FindSeason(Root());
        const int32_t current = SlotSeason();
        if (current != 0) {
            if (found && found->Number == current) {
                SetSeason(*found, text_);
                return;
            }
            if (auto copy = LoadPreferenceCopy()) {
                const BattlePassSeasonConfig* kept = FindSeason(&*copy);
                if (kept && kept->Number == current) {
                    const BattlePassSeasonConfig season = *kept;
                    MarkSeasonEnded();
                    SetSeason(season, std::nullopt);
                    return;
                }
            }
            if (pass == 1) break;
            ProgressOperations::BattlePassEndSeason(Now());
            continue;
        }
        if (found) {
            SetSeason(*found, text_);
            return;
        }
        break;
    }
    // Raised even when there was no season before, so listeners redraw after each choice;
    // SetSeason() raises it on the other paths.
    DropSeason();
    S().SeasonChanged.Raise();
}

// The season open in the slot wins whatever its end time. Otherwise the first listed one that is
// newer than LastSeason() and not yet over is taken, even if it has not started: with last 3, now
// 150, season 4 ending at 100 and season 5 at 200, the answer is 5. The pointer refers into root
// and lives no longer than it.
const BattlePassSeasonConfig* BattlePassManager::FindSeason(const BattlePassRootConfig* root) const {
    if (!root || root->ListBattlePassSettings.empty()) return nullptr;
    const auto& list = root->ListBattlePassSettings;
    auto* slot = BpSlot();
    const int32_t current = slot ? slot->CurrentSeason() : 0;
    if (current != 0) {
        for (const auto& season : list) {
            if (season.Number == current) return &season;
        }
    }
    const int32_t last = slot ? slot->LastSeason() : 0;
    const int64_t now = Now();
    for (const auto& season : list) {
        if (season.Number > last && now < season.EndTime) return &season;
    }
    return nullptr;
}

std::optional<BattlePassRootConfig> BattlePassManager::LoadPreferenceCopy() const {
    const std::string text = PrefsStorage::Instance().GetStringOrEmpty(kPreferenceKey);
    if (text.empty()) return std::nullopt;
    try {
        return BattlePassRootConfig::Parse(text);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[BattlePass] ---- Battle pass parse from prefs error, message below");
        Engine::Debug::LogError(e.what());
        return std::nullopt;
    }
}

void BattlePassManager::DropSeason() {
    if (!season_) return;
    // The relays come off before Shutdown(), so nothing it may raise reaches outside listeners. No
    // event is raised here; callers announce the change.
    season_->TokensChanged().Remove(tokensRelay_);
    season_->LevelChanged().Remove(levelRelay_);
    season_->UnlockedLevelChanged().Remove(unlockRelay_);
    season_->Shutdown();
    season_.reset();
}

// Must not be given the config held by the current season_, which DropSeason() destroys first.
// SeasonChanged is raised last, when the new season is in place and its relays are connected.
void BattlePassManager::SetSeason(const BattlePassSeasonConfig& season, const std::optional<std::string>& text) {
    DropSeason();
    const int32_t gems = root_ ? root_->CountTokenInGem : kDefaultGemsPerToken;
    season_ = std::make_unique<BattlePassSeasonProgress>(season, gems);
    // Init may already level up: its events are not relayed yet.
    season_->Init();
    if (text && !text->empty()) {
        auto& prefs = PrefsStorage::Instance();
        if (prefs.GetStringOrEmpty(kPreferenceKey) != *text) prefs.SetString(kPreferenceKey, *text);
    }
    tokensRelay_ = season_->TokensChanged().Add([](int32_t tokens) { S().TokensChanged.Raise(tokens); }).Detach();
    levelRelay_ = season_->LevelChanged().Add([this] { S().LevelChanged.Raise(Level()); }).Detach();
    unlockRelay_ = season_->UnlockedLevelChanged().Add([](int32_t level) { S().UnlockedLevelChanged.Raise(level); }).Detach();
    S().SeasonChanged.Raise();
}

// Returns false when the mark is already there, so choosing an ended season again does not raise
// SeasonMarkedEnded a second time.
bool BattlePassManager::MarkSeasonEnded() {
    auto* slot = BpSlot();
    if (!slot || slot->EndMarked()) return false;
    ProgressOperations::BattlePassMarkEndSeason();
    S().SeasonMarkedEnded.Raise();
    return true;
}

// A missing unlocking config counts as locked. If the threshold were 10, 9 ranked battles would
// keep the pass locked and 10 would open it.
bool BattlePassManager::IsUnlocked() const {
    const auto* unlocking = RemoteConfigs::MetaUnlocking<MetaUnlockingConfig>();
    if (!unlocking) return false;
    using Stats = Match::PlayerStatistics;
    return Stats::Get(Stats::RankedBattles) >= unlocking->Get("BP");
}

// The forwarding getters below give 0, null, false or an empty result without a season;
// GemsPerToken() gives its default.
int32_t BattlePassManager::Level() const { return season_ ? season_->Level() : 0; }
int32_t BattlePassManager::Tokens() const { return season_ ? season_->Tokens() : 0; }
int32_t BattlePassManager::NextLevelTokens() const { return season_ ? season_->NextLevelTokens() : 0; }
int32_t BattlePassManager::TokensToNextLevel() const { return season_ ? season_->TokensToNextLevel() : 0; }
int32_t BattlePassManager::MaxLevel() const { return season_ ? season_->MaxLevel() : 0; }
ItemParamsPtr BattlePassManager::CurrentLevelTokenCost() const {
    return season_ ? season_->LevelTokenCost(season_->Level()) : nullptr;
}
int32_t BattlePassManager::SeasonNumber() const { return season_ ? season_->SeasonNumber() : 0; }
std::optional<std::string> BattlePassManager::SeasonName() const {
    return season_ ? std::optional<std::string>(season_->SeasonName()) : std::nullopt;
}
int64_t BattlePassManager::StartTime() const { return season_ ? season_->StartTime() : 0; }
int64_t BattlePassManager::EndTime() const { return season_ ? season_->EndTime() : 0; }
int64_t BattlePassManager::TimeToStart() const { return season_ ? season_->TimeToStart() : 0; }
int64_t BattlePassManager::TimeLeft() const { return season_ ? season_->TimeLeft() : 0; }
int64_t BattlePassManager::TimeToNextLevelUnlock() const { return season_ ? season_->TimeToNextLevelUnlock() : 0; }
int32_t BattlePassManager::UnlockedLevel() const { return season_ ? season_->UnlockedLevel() : 0; }
int32_t BattlePassManager::GemsPerToken() const {
    return season_ && root_ ? root_->CountTokenInGem : kDefaultGemsPerToken;
}
bool BattlePassManager::HasPremium() const { return season_ && season_->HasPremium(); }
bool BattlePassManager::IsSeasonStarted() const { return season_ && season_->IsStarted(); }
bool BattlePassManager::CanStartSeason() const { return season_ && season_->CanStartSeason(); }
bool BattlePassManager::IsSeasonOver() const { return season_ && season_->IsSeasonOver(); }
bool BattlePassManager::IsFinishPending() const { return season_ && season_->IsFinishPending(); }
bool BattlePassManager::IsSeasonRunning() const {
    return season_ && season_->IsStarted() && !season_->IsSeasonOver() && !season_->IsFinishPending();
}
bool BattlePassManager::CanCompleteSeason() const {
    return season_ && season_->IsStarted() && !season_->CanTakeMaxLevelReward() && !season_->IsFinishRequested();
}
bool BattlePassManager::IsRewardTaken(int32_t level, TypeReward track) const {
    return season_ && season_->IsRewardTaken(level, track);
}
const BattlePassSeasonConfig::RewardTable* BattlePassManager::RewardsOfTrack(TypeReward track) const {
    return season_ ? &season_->RewardsOfTrack(track) : nullptr;
}
ItemParamsPtr BattlePassManager::RewardOf(int32_t level, TypeReward track) const {
    return season_ ? season_->RewardOf(level, track) : nullptr;
}
// Null without a season. The list belongs to the season, so copy it, as
// BattlePassContentUi::ShowLevels() does, rather than keep the pointer past a change of season.
const std::vector<BattlePassLevelEntry>* BattlePassManager::LevelEntries() const {
    return season_ ? &season_->LevelEntries() : nullptr;
}
// Null has two causes: no season, or a season that holds no list of special levels.
const std::vector<int32_t>* BattlePassManager::SpecialRewardLevels() const {
    if (!season_) return nullptr;
    const auto& levels = season_->SpecialRewardLevels();
    return levels ? &*levels : nullptr;
}
ItemParamsPtr BattlePassManager::PremiumPrice() const { return season_ ? season_->PremiumPrice() : nullptr; }
ItemParamsPtr BattlePassManager::LevelsGemPrice(int32_t count) const {
    if (!season_ || count < 0) return nullptr;
    return season_->LevelsGemPrice(count);
}
ItemParamsPtr BattlePassManager::MaxLevelReward() const { return season_ ? season_->MaxLevelReward() : nullptr; }
ItemParamsPtr BattlePassManager::MatchTokenReward(int32_t key) const {
    if (!season_) return nullptr;
    const int32_t tokens = season_->Config().UsualTokens(key);
    return tokens > 0 ? ItemParams::Create(BattlePassSeasonProgress::kPassTokens, tokens) : nullptr;
}
std::vector<BattlePassRewardEntryPtr> BattlePassManager::GetRewards(const std::vector<TypeReward>& tracks) const {
    return season_ ? season_->CollectRewards(tracks) : std::vector<BattlePassRewardEntryPtr>{};
}

// The price is checked before the batch opens, and a refused exchange returns before analytics and
// sound. Level and season number are sent as they stand after the exchange. The inner braces end
// the batch before the sound plays.
bool BattlePassManager::BuyPremium() {
    if (!season_ || season_->HasPremium()) return false;
    const auto price = PremiumPrice();
    if (!price || !IsCurrency(price)) return false;
    {
        ProgressBatch batch(ProgressOperation::BattlePassBuyPremiumAccess);
        if (!InventoryManager::Instance().Exchange(ItemParams::Create(BattlePassSeasonProgress::kPassItem, 1),
                                                   price->Clone(), ItemObtainSource::BattlePass,
                                                   ItemSpendReason::BuyBattlePass)) {
            return false;
        }
        Analytics::AnalyticsEvents::SendBattlePassBought(Analytics::InhouseAnalytics::Instance(), price->Count(),
                                                         Level(), SeasonNumber(), season_->SeasonName());
    }
    if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayBattlePassBuyGold();
    return true;
}

bool BattlePassManager::BuyLevels(int32_t count) {
    if (!season_) return false;
    const auto price = LevelsGemPrice(count);
    if (!price || !IsCurrency(price)) return false;
    {
        ProgressBatch batch(ProgressOperation::BattleEnd_BuyLevel);
        // The season adds the levels first and may refuse; the price is spent after it agrees, so
        // a refusal costs nothing.
        if (!season_->BuyLevels(count, price)) return false;
        InventoryManager::Instance().Spend(price->Clone(), ItemSpendReason::BPBuyLevel);
    }
    if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance()) sounds->PlayBattlePassBuyLevel();
    return true;
}

ItemParamsPtr BattlePassManager::TakeReward(int32_t level, TypeReward track) {
    if (!season_) return nullptr;
    auto reward = season_->TakeLevelReward(level, track);
    // Raised even when the reward is null, so listeners should refresh from the manager and not
    // count it as one reward.
    S().RewardTaken.Raise();
    return reward;
}

// Takes at most one reward per call, trying levels upwards and free before paid. With just the
// paid reward of level 2 left, the tries are 1 free, 1 paid, 2 free, 2 paid, and the fourth
// succeeds. The slot is saved after the batch has ended.
bool BattlePassManager::TakeFirstAvailableReward() {
    bool taken = false;
    {
        ProgressBatch batch(ProgressOperation::BattlePassGetAllReward);
        for (int32_t level = 1; !taken && level <= Level(); ++level) {
            taken = TakeReward(level, TypeReward::Free) != nullptr;
            if (!taken) taken = TakeReward(level, TypeReward::Paid) != nullptr;
        }
    }
    if (taken) {
        if (auto* slot = BpSlot()) slot->Save();
    }
    return taken;
}

bool BattlePassManager::TakeMaxLevelReward() { return season_ && season_->TakeMaxLevelReward(); }
bool BattlePassManager::MarkRewardGiven(int32_t level, TypeReward track) {
    return season_ && season_->MarkRewardGiven(level, track);
}
bool BattlePassManager::AddTokens(const ItemParamsPtr& item) { return season_ && season_->AddTokens(item); }
void BattlePassManager::RequestSeasonFinish() {
    if (season_) season_->RequestFinish();
}

bool BattlePassManager::StartSeason() {
    ProgressBatch batch(ProgressOperation::BattlePassStartSeason);
    if (!season_ || !season_->StartSeason()) return false;
    S().SeasonStarted.Raise();
    return true;
}

// season_ is dropped before SeasonEnded is raised, so handlers already find no season;
// RefreshSeason() then looks for the next one, at once or when its wait is over. The batch lasts
// until the method returns.
bool BattlePassManager::EndSeason() {
    ProgressBatch batch(ProgressOperation::BattlePassEndSeason);
    if (!season_ || !season_->EndSeason()) return false;
    DropSeason();
    S().SeasonEnded.Raise();
    RefreshSeason();
    return true;
}

}  // namespace Quillory
