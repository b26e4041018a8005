#include "analytics/notifications/SeasonNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void SeasonNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("UnlockLevelBattlePass", [] {
        return DelayFromSeconds(Facts().SecondsToNextLevelUnlock());
    });
    AddKind("UpdateSeasonBattlePass", [] {
        auto& f = Facts();
        return f.IsSeasonMarked() ? Engine::TimeSpan(0) : DelayFromSeconds(f.SecondsToSeasonStart());
    });
    AddKind("CompleteSeasonBattlePass", [] {
        auto& f = Facts();
        return f.CanCompleteSeason() ? DelayFromSeconds(f.SecondsToSeasonEnd()) : Engine::TimeSpan(0);
    });
    AddKind("UpdateSeasonTrophyRoad", [] {
        return DelayFromSeconds(Facts().SecondsToTrophyRoadSeasonEnd());
    });
    AddKind("HaveNotIssuedRewards", [] {
        return DelayFromSeconds(Facts().HasNotIssuedPassRewards() ? 1 : 0);
    });
}

}  // namespace LocalNotifications
