/*
 * Answers the gem-grab decisions: which pickable to go for, where to head, and whether to follow,
 * fight or retreat. While the end-round timer runs, the point, follow and engage answers compare
 * two gem totals and skip chance. At other times the level's chance checks come first, and for
 * following and fighting the bot's own gem count is weighed after them. The settings supply the
 * ranges and checks, the links the live facts of the match.
 */
#include "bots/GemsGrabBotParameters.h"

#include "bots/BaseBotAIController.h"
#include "bots/planner/BotRandom.h"

namespace BotAI {

using GL = BotAISettings::GemsGrabAILevelSettings;

GemsGrabBotParameters::GemsGrabBotParameters(BaseBotAIController* controller, Links links)
    : BotParameters(controller, std::move(links)) {}

const BotAISettings::GemsGrabAISettings& GemsGrabBotParameters::ModeSettings() {
    if (!modeSettings_) modeSettings_ = &Settings().gemsGrabSettings;
    return *modeSettings_;
}

const BotAISettings::GemsGrabAILevelSettings* GemsGrabBotParameters::ModeLevelSettings() const {
    // Null when the current level settings are of another type.
    return dynamic_cast<const GL*>(&LevelSettings());
}

void GemsGrabBotParameters::CreateChecks() {
    BotParameters::CreateChecks();
    GoToControlPoint = MakeCheck(&GL::goToControlPoint);
    GoToAttackPoint = MakeCheck(&GL::goToAttackPoint);
    UseNotUltimateAbility = MakeCheck(&GL::useNotUltimateAbility);
}

void GemsGrabBotParameters::SetLevel(int32_t level) {
    if (level == Level()) return;
    SetLevelSettings(level, &Settings().GemsGrabLevel(level));
}

float GemsGrabBotParameters::RandomDelayBeforeWalkOnSpot() {
    return BotRandom::Range(ModeSettings().minDelayBeforeWalkOnSpot, ModeSettings().maxDelayBeforeWalkOnSpot);
}

int32_t GemsGrabBotParameters::RandomPointsInPath() {
    return BotRandom::Range(ModeSettings().minPointsInPath, ModeSettings().maxPointsInPath);
}

float GemsGrabBotParameters::RandomTimeAtPointOfInterest() {
    return BotRandom::Range(ModeSettings().minTimeAtPointOfInterest, ModeSettings().maxTimeAtPointOfInterest);
}

// An unset link counts as no timer running, which leaves the chance-based answers in force.
bool GemsGrabBotParameters::IsEndRoundTimer() { return links.isEndRoundTimer && links.isEndRoundTimer(); }

bool GemsGrabBotParameters::ChoosePickableType(PickableType& type) {
    const BaseBotAIController* c = Controller();
    for (PickableType t : PickableTypePriority) {
        // Types are tried in priority order, and one whose check fails gives way to the next; the
        // output is written only on success.
        if (!links.anyPickableOf || !links.anyPickableOf(t)) continue;
        bool chosen = false;
        switch (t) {
            case PickableType::Gem:
                chosen = Chance(GoForImportantPickable);
                break;
            case PickableType::HealthPack:
            case PickableType::HealthPackFromPlayer:
                // A health pack comes into question only below the threshold; at exactly
                // LowHealthThreshold it is passed over.
                if (c && Me(CostlyFacts::None).health < c->LowHealthThreshold()) chosen = Chance(GoForHealthPack);
                break;
            case PickableType::DamagePack:
                chosen = Chance(GoForBonus);
                break;
            default:
                break;
        }
        if (chosen) {
            type = t;
            return true;
        }
    }
    return false;
}

int32_t GemsGrabBotParameters::GemsOf(ITargetable* unit) const {
    return links.currentGems ? links.currentGems(unit) : 0;
}

int32_t GemsGrabBotParameters::MyGems() const {
    const BaseBotAIController* c = Controller();
    return GemsOf(c ? static_cast<ITargetable*>(c->Entity()) : nullptr);
}

bool GemsGrabBotParameters::ShouldRetreatWithGems() {
    if (MyGems() < 1) return false;
    return Chance(RetreatIfLessHp);
}

bool GemsGrabBotParameters::ChooseTargetPoint(int32_t& kind, bool enemyTeam) {
    if (IsEndRoundTimer()) {
        // A tie goes to the attack point: a first total of 4 against 5 defends, 5 against 5
        // attacks.
        kind = SideGems(enemyTeam, true) < SideGems(enemyTeam, false) ? kTargetDefencePoint : kTargetAttackPoint;
        return true;
    }
    if (Chance(GoToAttackPoint)) {
        kind = kTargetAttackPoint;
        return true;
    }
    if (Chance(GoToControlPoint)) {
        kind = kTargetControlPoint;
        return true;
    }
    return false;
}

bool GemsGrabBotParameters::ShouldFollow(ITargetable*, float myHealth, float enemyHealth, bool enemyTeam) {
    if (IsEndRoundTimer()) return SideGems(enemyTeam, true) >= SideGems(enemyTeam, false);
    if (!Chance(FollowTarget)) return false;
    const int32_t gems = MyGems();
    // With 0 to 4 gems the bot follows, with 5 to 9 it doesn't. From 10 on it needs more health
    // than the enemy: 60 against 50 follows, 50 against 50 doesn't.
    if (gems < 10) return gems < 5;
    return myHealth > 0 && myHealth > enemyHealth;
}

bool GemsGrabBotParameters::ShouldEngage(ITargetable* player, bool enemyTeam) {
    if (IsEndRoundTimer()) return SideGems(enemyTeam, true) >= SideGems(enemyTeam, false);
    if (!Chance(JoinFight)) return false;
    const int32_t gems = MyGems();
    // From 10 gems on the bot stays out of the fight, and up to 4 it joins. In between it engages
    // only a player who carries more: with 6 gems, one who has 7 but not one who has 6.
    if (gems >= 10) return false;
    if (gems <= 4) return true;
    return gems < GemsOf(player);
}

}  // namespace BotAI
