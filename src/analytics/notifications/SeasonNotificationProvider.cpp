/*
 * Supplies five reminder kinds for the battle pass and trophy road seasons. Each Delay reads the
 * current facts and returns a span, zero standing for no reminder, and Init registers the kinds
 * under their names.
 */
#include "analytics/notifications/SeasonNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class UnlockLevelBattlePass final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return DelayFromSeconds(Facts().SecondsToNextLevelUnlock());
    }
};

class UpdateSeasonBattlePass final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        auto& f = Facts();
        // Once the season is marked its start needs no reminder, whatever the seconds left.
        return f.IsSeasonMarked() ? Engine::TimeSpan(0) : DelayFromSeconds(f.SecondsToSeasonStart());
    }
};

class CompleteSeasonBattlePass final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        auto& f = Facts();
        // The season's end counts only while the season can be completed; otherwise the remaining
        // seconds are not even read.
        return f.CanCompleteSeason() ? DelayFromSeconds(f.SecondsToSeasonEnd()) : Engine::TimeSpan(0);
    }
};

class UpdateSeasonTrophyRoad final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return DelayFromSeconds(Facts().SecondsToTrophyRoadSeasonEnd());
    }
};

class HaveNotIssuedRewards final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        // Rewards not yet issued are a yes or no fact, so 1 second stands for yes.
        return DelayFromSeconds(Facts().HasNotIssuedPassRewards() ? 1 : 0);
    }
};

}  // namespace

void SeasonNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<UnlockLevelBattlePass>("UnlockLevelBattlePass");
    AddKind<UpdateSeasonBattlePass>("UpdateSeasonBattlePass");
    AddKind<CompleteSeasonBattlePass>("CompleteSeasonBattlePass");
    AddKind<UpdateSeasonTrophyRoad>("UpdateSeasonTrophyRoad");
    AddKind<HaveNotIssuedRewards>("HaveNotIssuedRewards");
}

}  // namespace LocalNotifications
