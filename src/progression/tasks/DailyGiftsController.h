#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progression/tasks/DailyGiftsConfig.h"

namespace Quillory {

enum class DailyGiftState : int32_t { None = 0, Taken = 1, NotAvailable = 2, Available = 3 };

// The chain of daily gifts (rotating sets, one gift after another) and the bonus gifts bought with
// quest tokens (item 7001). Days are UTC dates of the server time; all times are server seconds.
class DailyGiftsController {
public:
    static constexpr int32_t kQuestTokens = 7001;
    using Items = std::vector<ItemParamsPtr>;

    // What lives beside or above the tasks; empty ones give the running program's answer.
    struct Links {
        std::function<int64_t()> serverNow;      // none: the server clock
        std::function<bool()> isTaskWindowOpen;  // none: closed
        std::function<bool()> isMatchRunning;    // none: the progress operations' answer
    };
    // The world's controller until the task manager owns it.
    struct Statics {
        std::unique_ptr<DailyGiftsController> current;
        Links links;
        Engine::Event<>::Token syncToken = 0;
    };
    static Statics& S();
    static Links& GetLinks() { return S().links; }
    static DailyGiftsController* Current() { return S().current.get(); }
    // Creates the world's controller; it reads the quests document at every full synchronisation.
    static void Start();

    DailyGiftsController();
    ~DailyGiftsController();
    DailyGiftsController(const DailyGiftsController&) = delete;
    DailyGiftsController& operator=(const DailyGiftsController&) = delete;

    void Init(std::optional<DailyGiftsConfig> daily, std::optional<BonusGiftsConfig> bonus);
    void ReloadGifts();

    int32_t TimeOpenGifts() const { return daily_ ? daily_->_timeOpenGifts : 0; }
    std::vector<Items> DailyGiftLists() const;
    const std::vector<DailyGiftSetting>& CurrentSet() const { return currentSet_; }
    DailyGiftState GiftState(int32_t index) const;
    bool CanOpenGift(int32_t index) const;
    int32_t SecondsUntilNextGift() const;
    std::optional<Items> GiveDailyGift(int32_t index);

    int32_t QuestTokenCount() const;
    int32_t BonusGiftCost() const { return currentBonus_ ? currentBonus_->_countQuestTokens : 0; }
    std::optional<Items> BonusGifts() const;
    bool CanTakeBonusGift() const;
    std::optional<Items> TakeBonusGift();

    // The day of the year (1..366) of server time read as a UTC date.
    static int32_t DayOfYear(int64_t unixSeconds);
    // Whether the stored day lies before today, across the turn of the year too (-1: never stored).
    static bool IsDayBefore(int32_t stored, int32_t today);
    // The next UTC midnight after the time.
    static int64_t NextDayStart(int64_t unixSeconds) { return (unixSeconds / 86400 + 1) * 86400; }

    Engine::Event<int32_t> QuestTokensChanged;
    Engine::Event<const BonusGiftSetting&> BonusGiftChanged;
    Engine::Event<const std::vector<DailyGiftSetting>&> DailyGiftsChanged;
    Engine::Event<int32_t> DailyGiftAvailable;
    Engine::Event<int32_t> DailyGiftGiven;
    Engine::Event<> BonusGiftTaken;

private:
    void LoadDailyGiftSets();
    void LoadBonusGifts();
    void UpdateGiftsWhenPossible();
    void SelectBonusWhenPossible();
    void UpdateDailyGifts(bool nextDay);
    void SelectBonusGift(bool advance);
    void StartDayWatch();
    void StartNextGiftWatch();
    Engine::Routine WatchDay();
    Engine::Routine WatchNextGift();
    Engine::Routine WaitThen(std::function<void()> run);
    bool CanRunNow() const;
    static int64_t Now();

    std::optional<DailyGiftsConfig> daily_;
    std::optional<BonusGiftsConfig> bonus_;
    std::vector<std::vector<DailyGiftSetting>> sets_;
    std::vector<DailyGiftSetting> currentSet_;
    std::vector<BonusGiftSetting> bonusGifts_;
    std::optional<BonusGiftSetting> currentBonus_ = BonusGiftSetting{};
    Engine::RoutineHandle updateWait_;
    Engine::RoutineHandle bonusWait_;
    Engine::RoutineHandle nextGiftWatch_;
    Engine::RoutineHandle dayWatch_;
    Engine::Event<const ItemParamsPtr&>::Token itemToken_ = 0;
};

}  // namespace Quillory
