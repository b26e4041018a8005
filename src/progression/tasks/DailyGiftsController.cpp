/*
 * Runs the chain of daily gifts and the choice of the bonus gift bought with tokens. Start builds
 * the controller and loads the config when progress is synchronised; Init then fills the pools,
 * from which UpdateDailyGifts and SelectBonusGift pick by indices kept in the progress slot. After
 * a load, picking waits until the server time is known and the task window is closed. One routine
 * looks for a new day each second, another for the moment the next gift opens. Positions and times
 * are read from the slot again at each use and written through ProgressOperations.
 */
#include "progression/tasks/DailyGiftsController.h"

#include <algorithm>
#include <exception>

#include "core/singletons/CoroutineRunner.h"
#include "core/time/HollTime.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/data/EnumText.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/RewardGiver.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressBatch.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTasksConfig.h"
#include "signin/AuthSceneController.h"

namespace Quillory {

namespace {

constexpr const char* kInvalid = "[GameTasks] giftSetting invalid";

const GameTasksSystemData* Stored() {
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    return slot ? &slot->Record() : nullptr;
}

// Gives a copy, so a record taken before a write does not show that write; code that needs the new
// values calls this again. Without a slot it is a default record.
GameTasksSystemData StoredOrDefault() {
    const auto* r = Stored();
    return r ? *r : GameTasksSystemData{};
}

// Turns a read error into a log line and no value, and a null document part into no value without
// a log. Start calls Init only when both parts were read, so one broken part leaves both earlier
// configs in place.
template <class T>
std::optional<T> ReadPart(const Engine::Json& j, const char* name) {
    if (j.is_null()) return std::nullopt;
    try {
        return j.get<T>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[GameTasks] the ") + name + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace

DailyGiftsController::Statics& DailyGiftsController::S() {
    return Engine::World::Current().Statics<DailyGiftsController>();
}

void DailyGiftsController::Start() {
    auto& s = S();
    // A second call returns here, so the synchronisation event gets no second subscriber.
    if (s.current) return;
    s.current = std::make_unique<DailyGiftsController>();
    // Captures no controller but looks up the current one on each call, so it returns quietly once
    // that controller is gone.
    auto load = [] {
        auto* gifts = Current();
        if (!gifts) return;
        auto config = GameTasksConfig::Parse(ConfigSystem::GetConfigJson(ConfigId::QuestsSystem));
        if (!config) return;
        auto daily = ReadPart<DailyGiftsConfig>(config->DailyGistsConfig, "daily gifts");
        auto bonus = ReadPart<BonusGiftsConfig>(config->BonusGistsConfig, "bonus gifts");
        if (daily && bonus) gifts->Init(std::move(daily), std::move(bonus));
    };
    s.syncToken = AuthSceneController::ProgressSynchronized().Add(load).Detach();
    // The event may have fired before this subscription, so an already synchronised progress is
    // loaded at once.
    if (AuthSceneController::IsProgressSynchronized()) load();
}

DailyGiftsController::DailyGiftsController() {
    itemToken_ = InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (!item) return;
        // Lets through any currency and the quest tokens. The event raised below carries the token
        // count even when another currency changed.
        if (item->ItemType() != ItemType::Currency && item->Id() != kQuestTokens) return;
        auto& inventory = InventoryManager::Instance();
        auto tokens = ItemParams::Create(kQuestTokens);
        if (!inventory.Contains(tokens)) return;
        QuestTokensChanged.Raise(inventory.GetCount(*tokens));
    }).Detach();
}

DailyGiftsController::~DailyGiftsController() {
    InventoryManager::Instance().ItemChanged.Remove(itemToken_);
    // These routines work on this object, so they are stopped before its members go.
    for (auto* handle : {&updateWait_, &bonusWait_, &nextGiftWatch_, &dayWatch_}) Core::CoroutineRunner::StopAndClear(*handle);
}

// Results below 1 are treated by the callers as a clock that is not known yet.
int64_t DailyGiftsController::Now() {
    const auto& now = S().links.serverNow;
    return now ? now() : ZenithTime::ServerNowSeconds();
}

int32_t DailyGiftsController::DayOfYear(int64_t unixSeconds) {
    const auto date = Core::HollTime::FromUnixSeconds(unixSeconds);
    const auto start = Engine::DateTime(date.Year(), 1, 1, 0, 0, 0, 0, date.Kind());
    // Whole days since 1 January, plus one: on 1 February 31 days have passed, which gives 32.
    return static_cast<int32_t>((date.Date().Ticks() - start.Ticks()) / Engine::TimeSpan::TicksPerDay) + 1;
}

bool DailyGiftsController::IsDayBefore(int32_t stored, int32_t today) {
    if (stored < 1) return true;
    int32_t delta = today - stored;
    // Days of the year wrap at the new year: a stored day far ahead is last year's.
    if (delta < -183) delta += 366;
    // The reverse wrap: stored 1 and today 365 gives 364, then -2, so a day stored ahead over the
    // new year does not count as past. Stored 365 and today 1 gives -364, then 2, which does.
    if (delta > 183) delta -= 366;
    return delta > 0;
}

void DailyGiftsController::Init(std::optional<DailyGiftsConfig> daily, std::optional<BonusGiftsConfig> bonus) {
    daily_ = std::move(daily);
    bonus_ = std::move(bonus);
    LoadDailyGiftSets();
    LoadBonusGifts();
}

void DailyGiftsController::ReloadGifts() {
    LoadDailyGiftSets();
    LoadBonusGifts();
}

void DailyGiftsController::LoadDailyGiftSets() {
    // With no sets in the config, the earlier sets and the running day watch stay as they are.
    if (!daily_ || daily_->DailyGiftsSettings.empty()) return;
    sets_.clear();
    for (const auto& set : daily_->DailyGiftsSettings) {
        // Empty sets are left out, so the stored index counts only the kept ones: with A, empty,
        // B, index 1 is B.
        if (set.empty()) {
            Engine::Debug::LogError(kInvalid);
            continue;
        }
        sets_.push_back(set);
    }
    UpdateGiftsWhenPossible();
    if (!dayWatch_.IsRunning()) StartDayWatch();
}

void DailyGiftsController::LoadBonusGifts() {
    if (!bonus_ || bonus_->BonusGiftsSettings.empty()) return;
    bonusGifts_.clear();
    for (const auto& gift : bonus_->BonusGiftsSettings) {
        if (!gift) {
            Engine::Debug::LogError(kInvalid);
            continue;
        }
        bonusGifts_.push_back(*gift);
    }
    SelectBonusWhenPossible();
}

bool DailyGiftsController::CanRunNow() const {
    const auto& open = S().links.isTaskWindowOpen;
    return Now() > 0 && !(open && open());
}

// The function is taken by value so that it lives in the routine's own frame; a reference could
// dangle after the caller returns. The condition is tested before the first wait.
Engine::Routine DailyGiftsController::WaitThen(std::function<void()> run) {
    while (!CanRunNow()) co_await Engine::NextFrame{};
    run();
}

void DailyGiftsController::UpdateGiftsWhenPossible() {
    // Drops a wait that is still pending. WatchDay can come here every second while the window is
    // open, and without this the waits would pile up.
    Core::CoroutineRunner::StopAndClear(updateWait_);
    if (CanRunNow()) {
        UpdateDailyGifts(false);
        return;
    }
    updateWait_ = Core::CoroutineRunner::Start(WaitThen([this] { UpdateDailyGifts(false); }));
}

void DailyGiftsController::SelectBonusWhenPossible() {
    Core::CoroutineRunner::StopAndClear(bonusWait_);
    if (CanRunNow()) {
        SelectBonusGift(false);
        return;
    }
    bonusWait_ = Core::CoroutineRunner::Start(WaitThen([this] { SelectBonusGift(false); }));
}

void DailyGiftsController::StartDayWatch() {
    Core::CoroutineRunner::StopAndClear(dayWatch_);
    dayWatch_ = Core::CoroutineRunner::Start(WatchDay());
}

Engine::Routine DailyGiftsController::WatchDay() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0f);
        const int64_t now = Now();
        if (now < 1) continue;
        const auto& match = S().links.isMatchRunning;
        const auto& hooks = ProgressOperations::GetHooks();
        const bool inMatch = match ? match() : (hooks.isMatchRunning && hooks.isMatchRunning());
        // No change of set during a match. The stored day stays old meanwhile, so the first tick
        // after the match still finds the new day.
        if (inMatch) continue;
        if (IsDayBefore(StoredOrDefault()._lastDayGenerateDailyGifts, DayOfYear(now))) UpdateGiftsWhenPossible();
    }
}

// Picks the current set. With nextDay the choice is made for tomorrow and tomorrow's day is
// stored, so WatchDay does not advance a second time when that day arrives.
void DailyGiftsController::UpdateDailyGifts(bool nextDay) {
    currentSet_.clear();
    if (!sets_.empty()) {
        const auto stored = StoredOrDefault();
        // Tomorrow's own day of the year, so that 31 December's next day is 1, not 366 or 367.
        const int64_t now = Now();
        const int32_t d = DayOfYear(nextDay ? NextDayStart(now) : now);
        const bool newDay = IsDayBefore(stored._lastDayGenerateDailyGifts, d);
        // A new day moves one set on, the same day keeps the set. With three sets and stored index
        // 2, a new day gives 3, which is out of range and wraps to 0.
        const int32_t i = stored._lastIndexGenerateDailyGifts + (newDay ? 1 : 0);
        const int32_t count = static_cast<int32_t>(sets_.size());
        const int32_t index = i >= 0 && i < count ? i : 0;
        currentSet_ = sets_[static_cast<size_t>(index)];
        if (!currentSet_.empty()) {
            // Written only when the day changed or the stored index lies past a shortened list, so
            // a reload within the day writes nothing.
            if (newDay || i >= count) ProgressOperations::UpdateCurrentDailyGifts(d, index);
            // A shorter set than the chain's position restarts the chain at its first gift.
            const auto opened = StoredOrDefault();
            if (opened._lastIndexOpenedDailyGifts >= static_cast<int32_t>(currentSet_.size())) {
                ProgressOperations::UpdateOpenedDailyGifts(0, opened._lastTimeOpenedDailyGifts);
            }
            DailyGiftsChanged.Raise(currentSet_);
            if (!nextGiftWatch_.IsRunning()) StartNextGiftWatch();
            return;
        }
    }
    // Reached with no set to offer; the empty list is still announced so that listeners can clear
    // what they show.
    DailyGiftsChanged.Raise(currentSet_);
}

std::vector<DailyGiftsController::Items> DailyGiftsController::DailyGiftLists() const {
    std::vector<Items> lists;
    for (const auto& gift : currentSet_) lists.push_back(gift.Gifts);
    return lists;
}

DailyGiftState DailyGiftsController::GiftState(int32_t index) const {
    // The stored index is the chain's position: gifts before it are taken, those after it must
    // wait their turn, and the one at it depends on the time.
    const int32_t k = StoredOrDefault()._lastIndexOpenedDailyGifts;
    if (index < k) return DailyGiftState::Taken;
    if (index > k) return DailyGiftState::NotAvailable;
    return CanOpenGift(k) ? DailyGiftState::Available : DailyGiftState::NotAvailable;
}

bool DailyGiftsController::CanOpenGift(int32_t index) const {
    const auto stored = StoredOrDefault();
    if (index != stored._lastIndexOpenedDailyGifts) return false;
    // An unknown clock makes SecondsUntilNextGift return -1, not 0, so a gift with a stored
    // opening time stays closed until the time is known.
    return stored._lastTimeOpenedDailyGifts < 1 || SecondsUntilNextGift() == 0;
}

int32_t DailyGiftsController::SecondsUntilNextGift() const {
    // Despite its name the field holds the time at which the next gift opens: with 1000 stored and
    // 400 now, 600 seconds remain.
    const int32_t at = StoredOrDefault()._lastTimeOpenedDailyGifts;
    if (at < 1) return 0;
    const int64_t now = Now();
    if (now < 1) return -1;
    return static_cast<int32_t>(std::max<int64_t>(0, at - now));
}

std::optional<DailyGiftsController::Items> DailyGiftsController::GiveDailyGift(int32_t index) {
    if (!CanOpenGift(index) || index < 0 || index >= static_cast<int32_t>(currentSet_.size())) return std::nullopt;
    // Copied, along with the size below, because UpdateDailyGifts(true) can replace currentSet_
    // before the items are reported and returned.
    Items given = currentSet_[static_cast<size_t>(index)].Gifts;
    const int32_t size = static_cast<int32_t>(currentSet_.size());
    {
        // Lives to the end of this block, so the rewards, the new position and a change of set all
        // happen within one batch.
        ProgressBatch batch(ProgressOperation::GiveDailyGifts);
        RewardGiver::GiveRewards(given, nullptr, ItemObtainSource::Gift, ProgressOperation::GiveDailyGifts);
        // Raised before the new position is stored, so a listener that asks for the chain's
        // position still gets the one before this gift.
        DailyGiftGiven.Raise(index);
        const bool last = index + 1 >= size;
        const int32_t next = last ? 0 : index + 1;
        const int64_t now = Now();
        // At 90000 with a gap of 3600 the next gift opens at 93600; after the last gift the chain
        // waits for midnight, 172800.
        const int64_t at = last ? NextDayStart(now) : now + TimeOpenGifts();
        ProgressOperations::UpdateOpenedDailyGifts(next, static_cast<int32_t>(at));
        // Must follow the write above: UpdateDailyGifts compares the stored position with the size
        // of the new set, and needs to see 0 there.
        if (last) UpdateDailyGifts(true);
        int32_t tokens = 0;
        for (const auto& item : given) {
            // The first token item's count is sent along with each of the other items. A gift of
            // tokens alone therefore sends nothing.
            if (item && item->Id() == kQuestTokens) {
                tokens = item->Count();
                break;
            }
        }
        for (const auto& item : given) {
            if (!item || item->Id() == kQuestTokens) continue;
            Analytics::AnalyticsEvents::SendDailyGiftItem(Analytics::InhouseAnalytics::Instance(), item->Count(), tokens,
                                                          EnumText::Name(item->ItemType()), item->Name());
        }
    }
    // A watch that still runs needs no restart, since it reads the stored time on every tick.
    if (!nextGiftWatch_.IsRunning()) StartNextGiftWatch();
    return given;
}

void DailyGiftsController::StartNextGiftWatch() {
    Core::CoroutineRunner::StopAndClear(nextGiftWatch_);
    nextGiftWatch_ = Core::CoroutineRunner::Start(WatchNextGift());
}

Engine::Routine DailyGiftsController::WatchNextGift() {
    while (true) {
        const int64_t now = Now();
        // An unknown clock neither raises nor ends the watch; it tries again a second later.
        if (now >= 1) {
            const auto stored = StoredOrDefault();
            if (stored._lastTimeOpenedDailyGifts < 1) co_return;
            if (now >= stored._lastTimeOpenedDailyGifts) {
                DailyGiftAvailable.Raise(stored._lastIndexOpenedDailyGifts);
                // Ends after one announcement, so each opening time needs a watch started for it.
                co_return;
            }
        }
        co_await Engine::WaitForSeconds(1.0f);
    }
}

int32_t DailyGiftsController::QuestTokenCount() const {
    return InventoryManager::Instance().GetCount(*ItemParams::Create(kQuestTokens));
}

std::optional<DailyGiftsController::Items> DailyGiftsController::BonusGifts() const {
    if (!currentBonus_) return std::nullopt;
    return currentBonus_->Gifts;
}

bool DailyGiftsController::CanTakeBonusGift() const {
    if (!currentBonus_) return false;
    // Compares with the visible count from the deferred changes, not with the inventory count that
    // QuestTokenCount returns.
    return DeferredItemsChangingManager::Instance().GetVisibleCount(ItemParams::Create(kQuestTokens)) >= BonusGiftCost();
}

std::optional<DailyGiftsController::Items> DailyGiftsController::TakeBonusGift() {
    if (!CanTakeBonusGift()) return std::nullopt;
    // Copied now, because SelectBonusGift(true) replaces currentBonus_ before the gifts are
    // returned.
    Items gifts = currentBonus_->Gifts;
    {
        ProgressBatch batch(ProgressOperation::GiveBonusGifts);
        // The price is fixed here for the same reason: after the selection BonusGiftCost speaks
        // for the next gift.
        auto cost = ItemParams::Create(kQuestTokens, BonusGiftCost());
        // A refused trade neither advances nor hands anything out.
        if (!InventoryManager::Instance().Exchange(gifts, {cost}, ItemObtainSource::Gift,
                                                   ItemSpendReason::TradeQuestTokensToGifts)) {
            Engine::Debug::LogError("[GameTasks] the bonus gift trade was refused");
            return std::nullopt;
        }
        SelectBonusGift(true);
        // Raised after the selection, so listeners already see the next bonus gift.
        BonusGiftTaken.Raise();
    }
    return gifts;
}

void DailyGiftsController::SelectBonusGift(bool advance) {
    currentBonus_.reset();
    if (bonusGifts_.empty()) return;
    const int32_t s = StoredOrDefault()._lastIndexGenerateBonusGifts;
    const int32_t step = advance ? 1 : 0;
    // A stored -1 means that nothing was selected yet: a plain selection then gives 0. With three
    // gifts, stored 2 and advance, p is 3 and wraps to 0.
    const int32_t p = s == -1 ? step : s + step;
    const int32_t count = static_cast<int32_t>(bonusGifts_.size());
    const int32_t index = p >= 0 && p < count ? p : 0;
    currentBonus_ = bonusGifts_[static_cast<size_t>(index)];
    BonusGiftChanged.Raise(*currentBonus_);
    // Written on the first selection, on an advance and when the index lay past the list;
    // reselecting the same valid gift writes nothing.
    if (p >= count || s == -1 || advance) ProgressOperations::UpdateCurrentBonusGifts(index);
}

}  // namespace Quillory
